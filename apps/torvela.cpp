#include "companions/Registration.h"
#include "data/ProgramTitle.h"
#include "main/Form500.h"
#include "platform/Errors.h"
#include "platform/FormRegistry.h"
#include "regions/Registration.h"
#include "search/Registration.h"
#include "windows/Registration.h"

#include <QApplication>
#include <QIcon>

// Torvela: the opening window, then the main window.
int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("torvela"));
    plat::setProgramTitle(QString::fromUtf8(data::kProgramTitle));
    registerWindowForms();
    registerSearchForms();
    registerEightVesselsForm();
    registerRegionForms();
    app.setWindowIcon(QIcon(QStringLiteral(":/design/icon.png")));
    // The opening animation is the start window; it shows the main window.
    plat::forms<Form500>().showForm();
    return plat::execProgram();
}
