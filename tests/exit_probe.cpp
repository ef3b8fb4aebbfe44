#include "data/Form301.h"
#include "main/Form1.h"
#include "platform/FormRegistry.h"

#include <QApplication>
#include <QTimer>

// A program that opens the editor with its real web view, waits until its
// page is prepared and ends the way the main window ends the program, with
// the editor still loaded. The exit test reads what it prints.
int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    Form301 &editor = plat::forms<Form301>();
    editor.showForm();
    plat::WebView &view = editor.web(QStringLiteral("WebBrowser1"))->view();
    auto *poll = new QTimer(&app);
    QObject::connect(poll, &QTimer::timeout, [&view] {
        if (view.zoomPercent() == 80 && !view.isBusy())
            endProgram();
    });
    poll->start(100);
    QTimer::singleShot(60000, [] { QCoreApplication::exit(2); });
    return plat::execProgram();
}
