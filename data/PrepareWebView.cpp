#include "data/PrepareWebView.h"

#include "platform/WebView.h"

#include <QElapsedTimer>
#include <QTimer>

namespace data {
namespace {

constexpr int kPollMs = 20;

// Lives as a child of the view, so it dies with it and nothing runs after.
class Preparation : public QObject
{
public:
    Preparation(plat::WebView &view, std::function<void()> lastSteps, int timeoutMs)
        : QObject(&view), view_(view), lastSteps_(std::move(lastSteps)), timeoutMs_(timeoutMs)
    {
        clock_.start();
        QTimer::singleShot(0, this, [this] { poll(); });
    }

private:
    void poll()
    {
        if (clock_.elapsed() > timeoutMs_) {
            finish(false);
            return;
        }
        if (view_.isBusy()) {
            QTimer::singleShot(kPollMs, this, [this] { poll(); });
            return;
        }
        view_.queryBody([this](bool hasBody) {
            if (hasBody)
                finish(true);
            else
                QTimer::singleShot(kPollMs, this, [this] { poll(); });
        });
    }

    void finish(bool hasBody)
    {
        if (hasBody) {
            view_.setBodyStyle(QStringLiteral("borderStyle"), QStringLiteral("none"));
            view_.setBodyStyle(QStringLiteral("margin"), QStringLiteral("0px"));
            view_.setBodyStyle(QStringLiteral("overflow"), QStringLiteral("hidden"));
        }
        const auto steps = std::move(lastSteps_);
        deleteLater();
        if (steps)
            steps();
    }

    plat::WebView &view_;
    std::function<void()> lastSteps_;
    int timeoutMs_;
    QElapsedTimer clock_;
};

} // namespace

void PrepareWebView(plat::WebView &view, bool openBlank, std::function<void()> lastSteps, int timeoutMs)
{
    if (openBlank)
        view.navigate(QUrl(QStringLiteral("about:blank")));
    new Preparation(view, std::move(lastSteps), timeoutMs);
}

} // namespace data
