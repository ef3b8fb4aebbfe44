/*
 * Creates the application, shows Form1 through the form registry and returns the event loop's exit
 * code.
 */
#include "main/App.h"

#include "main/Form1.h"
#include "platform/FormRegistry.h"

#include <QApplication>

int torvelaMain(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("torvela"));
    plat::forms<Form1>().showForm();
    return app.exec();
}
