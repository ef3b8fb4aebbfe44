#include "TestSupport.h"
#include "platform/Errors.h"
#include "support/FakeWebView.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// One QApplication for the whole test program, settings in a private
// folder, errors recorded instead of shown, and fake web views unless a
// test asks for the real engine.
int main(int argc, char **argv)
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    qputenv("HOME", config.path().toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    plat::setErrorSink([](const QString &message) { testsupport::errors().append(message); });
    testsupport::FakeWebView::install();
    ::testing::InitGoogleTest(&argc, argv);
    const int rc = RUN_ALL_TESTS();
    testsupport::resetForms();
    return rc;
}
