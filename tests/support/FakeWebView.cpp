/*
 * Test double for the platform web view that records navigations, body styles and appended tags
 * instead of rendering. Every live fake is kept in a shared static list so tests can reach the
 * views a window created, and install points the platform's factory at this class. Body queries
 * answer from the event loop, so a test must let the loop run before it sees the callback.
 */
#include "support/FakeWebView.h"

#include <QTimer>

namespace testsupport {

FakeWebView::FakeWebView(QWidget *parent) : widget_(new QWidget(parent))
{
    // Added on construction and removed in the destructor, so the list holds only live fakes.
    instances().append(this);
}

FakeWebView::~FakeWebView()
{
    instances().removeAll(this);
    // widget_ is a QPointer, so if the parent already deleted the widget this deletes null and
    // does nothing.
    delete widget_;
}

QList<FakeWebView *> &FakeWebView::instances()
{
    static QList<FakeWebView *> list;
    return list;
}

void FakeWebView::install()
{
    plat::setWebViewFactory([](QWidget *parent) { return std::unique_ptr<plat::WebView>(new FakeWebView(parent)); });
}

void FakeWebView::navigate(const QUrl &url)
{
    url_ = url;
    navigations.append(url);
}

void FakeWebView::queryBody(BodyCallback callback)
{
    ++bodyQueries;
    // The query is still counted, so a test can see it was asked and left unanswered.
    if (!answersQueries)
        return;
    // Answers from the event loop, as the engine does.
    QTimer::singleShot(0, this, [this, callback] { callback(hasBody); });
}

void FakeWebView::setBodyStyle(const QString &property, const QString &value)
{
    bodyStyles.append({property, value});
}

void FakeWebView::appendElement(const QString &tag, const QList<QPair<QString, QString>> &)
{
    appended.append(tag);
}

} // namespace testsupport
