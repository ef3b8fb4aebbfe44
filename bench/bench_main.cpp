#include "BenchSupport.h"
#include "support/FakeWebView.h"

#include <QApplication>

// The benchmarks run with a QApplication on the offscreen platform, with
// recording web views so that only the program's own work is timed.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchsupport::collectErrors();
    testsupport::FakeWebView::install();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
