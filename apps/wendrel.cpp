#include "companions/Form1300.h"
#include "companions/Program.h"
#include "companions/Registration.h"
#include "platform/Errors.h"
#include "platform/FormRegistry.h"

#include <QApplication>

// wendrel: the eight-vessels window as a program of its own.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("wendrel"));
    plat::setProgramTitle(QStringLiteral("wendrel"));
    registerEightVesselsForm();
    companions::runAsStartWindow(plat::forms<Form1300>());
    return plat::execProgram();
}
