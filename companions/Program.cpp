#include "companions/Program.h"

#include "platform/Form.h"

#include <QApplication>

namespace companions {

void runAsStartWindow(plat::Form &start)
{
    QObject::connect(&start, &plat::Form::loadedChanged, qApp, [](bool loaded) {
        if (!loaded)
            endProgram();
    });
    start.showForm();
}

void endProgram()
{
    // Hidden rather than closed: the button that asked for the end is still
    // on the stack, and no other window must outlive the start window.
    for (QWidget *window : QApplication::topLevelWidgets())
        window->hide();
    QCoreApplication::quit();
}

} // namespace companions
