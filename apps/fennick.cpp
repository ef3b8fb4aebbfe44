/*
 * Starts fennick: it registers its own two windows and shows the purchase window as the start
 * window, so closing that window ends the program.
 */
#include "companions/Program.h"
#include "companions/Registration.h"
#include "companions/fennick/Form1.h"
#include "platform/Errors.h"
#include "platform/FormRegistry.h"

#include <QApplication>

// fennick: the purchase window.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("fennick"));
    plat::setProgramTitle(QStringLiteral("fennick"));
    registerFennickForms();
    companions::runAsStartWindow(plat::forms<fennick::Form1>());
    return plat::execProgram();
}
