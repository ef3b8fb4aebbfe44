#include "main/Form1.h"
#include "platform/FormRegistry.h"
#include "search/Registration.h"
#include "windows/Registration.h"

#include <QApplication>

// Torvela: the opening window, then the main window.
int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("torvela"));
    registerWindowForms();
    registerSearchForms();
    plat::forms<Form1>().showForm();
    return app.exec();
}
