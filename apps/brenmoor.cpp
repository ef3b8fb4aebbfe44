/*
 * Starts brenmoor: it registers the key-point windows, ends the program once its last window
 * closes, and shows the category window before entering the event loop.
 */
#include "keypoints/CategoryWindow.h"
#include "keypoints/Registration.h"
#include "platform/Errors.h"
#include "platform/FormRegistry.h"

#include <QApplication>
#include <QIcon>

// brenmoor: key points by category; opens with its category window.
int main(int argc, char **argv)
{
    // Qt reads this attribute only if it is set before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("brenmoor"));
    plat::setProgramTitle(QStringLiteral("brenmoor"));
    app.setWindowIcon(QIcon(QStringLiteral(":/design/Form18_icon.png")));
    registerKeypointForms();
    quitWhenLastWindowCloses(app);
    plat::forms<CategoryWindow>().showForm();
    return plat::execProgram();
}
