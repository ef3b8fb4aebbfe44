#include "data/PrepareWebView.h"

#include "platform/WebView.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace data {
namespace {

constexpr int kPollMs = 20;

// Lives as a child of the view, so it dies with it and nothing runs after.
// The time limit has its own timer: a body query that is never answered
// still ends the wait.
class Preparation : public QObject
{
public:
    Preparation(plat::WebView &view, std::function<void()> lastSteps, int timeoutMs)
        : QObject(&view), view_(view), lastSteps_(std::move(lastSteps))
    {
        limit_.setSingleShot(true);
        connect(&limit_, &QTimer::timeout, this, [this] { finish(false); });
        limit_.start(std::max(timeoutMs, 0));
        QTimer::singleShot(0, this, [this] { poll(); });
    }

private:
    void poll()
    {
        if (done_)
            return;
        if (view_.isBusy()) {
            QTimer::singleShot(kPollMs, this, [this] { poll(); });
            return;
        }
        QPointer<Preparation> self(this);
        view_.queryBody([self](bool hasBody) {
            if (!self || self->done_)
                return;
            if (hasBody)
                self->finish(true);
            else
                QTimer::singleShot(kPollMs, self, [self] { self->poll(); });
        });
    }

    void finish(bool hasBody)
    {
        if (done_)
            return;
        done_ = true;
        limit_.stop();
        if (hasBody) {
            view_.setBodyStyle(QStringLiteral("borderStyle"), QStringLiteral("none"));
            view_.setBodyStyle(QStringLiteral("margin"), QStringLiteral("0px"));
            view_.setBodyStyle(QStringLiteral("overflow"), QStringLiteral("hidden"));
        }
        const auto steps = std::exchange(lastSteps_, nullptr);
        deleteLater();
        // The last steps may close the window and with it the view (and this).
        if (steps)
            steps();
    }

    plat::WebView &view_;
    std::function<void()> lastSteps_;
    QTimer limit_;
    bool done_ = false;
};

} // namespace

void PrepareWebView(plat::WebView &view, bool openBlank, std::function<void()> lastSteps, int timeoutMs)
{
    if (openBlank)
        view.navigate(QUrl(QStringLiteral("about:blank")));
    new Preparation(view, std::move(lastSteps), timeoutMs);
}

} // namespace data
