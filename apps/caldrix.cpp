/*
 * Starts caldrix: it registers only its own two windows, then shows the screen guide as the start
 * window, so closing the guide ends the program.
 */
#include "companions/Program.h"
#include "companions/Registration.h"
#include "companions/caldrix/Form1.h"
#include "platform/Errors.h"
#include "platform/FormRegistry.h"

#include <QApplication>

// caldrix: the guide to the main window's screen.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("caldrix"));
    plat::setProgramTitle(QStringLiteral("caldrix"));
    registerCaldrixForms();
    companions::runAsStartWindow(plat::forms<caldrix::Form1>());
    return plat::execProgram();
}
