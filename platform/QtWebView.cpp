/*
 * Implements WebView on a QWebEngineView that it creates and deletes, keeping the requested
 * address, a busy flag and the zoom percent itself. Page edits are sent as JavaScript text whose
 * strings are quoted by jsString. createWebView uses the factory set by setWebViewFactory when one
 * is set, otherwise this class.
 */
#include "platform/WebView.h"

#include <QPointer>
#include <QWebEnginePage>
#include <QWebEngineView>

// The web engine behind WebView. Zoom is re-applied after each load, since
// the engine may reset it when the page's origin changes.
namespace plat {
namespace {

// Backslashes are escaped before quotes, so the backslash added for a quote is not doubled: a'b
// becomes 'a\'b'.
QString jsString(const QString &text)
{
    QString out = text;
    out.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return QLatin1Char('\'') + out + QLatin1Char('\'');
}

class QtWebView : public WebView
{
public:
    explicit QtWebView(QWidget *parent) : view_(new QWebEngineView(parent))
    {
        connect(view_, &QWebEngineView::loadStarted, this, [this] { busy_ = true; });
        connect(view_, &QWebEngineView::loadFinished, this, [this](bool ok) {
            busy_ = false;
            view_->setZoomFactor(zoom_ / 100.0);
            emit loadFinished(ok);
        });
    }
    // The view is parented to the given widget; if that parent has already destroyed it, the
    // QPointer is null and this delete does nothing.
    ~QtWebView() override { delete view_.data(); }

    QWidget *widget() override { return view_; }
    void navigate(const QUrl &url) override
    {
        url_ = url;
        // Set at once rather than on loadStarted, so isBusy is already true straight after
        // navigate returns.
        busy_ = true;
        view_->setUrl(url);
    }
    QUrl requestedUrl() const override { return url_; }
    bool isBusy() const override { return busy_; }
    void setZoomPercent(int percent) override
    {
        zoom_ = percent;
        view_->setZoomFactor(percent / 100.0);
    }
    int zoomPercent() const override { return zoom_; }
    void queryBody(BodyCallback callback) override
    {
        // The answer can arrive after this object is gone; the guard then drops it instead of
        // calling back.
        QPointer<QtWebView> self(this);
        view_->page()->runJavaScript(QStringLiteral("document.body !== null"), [self, callback](const QVariant &v) {
            if (self)
                callback(v.toBool());
        });
    }
    void setBodyStyle(const QString &property, const QString &value) override
    {
        view_->page()->runJavaScript(
            QStringLiteral("if (document.body) document.body.style[%1] = %2;").arg(jsString(property), jsString(value)));
    }
    void appendElement(const QString &tag, const QList<QPair<QString, QString>> &style) override
    {
        // Wrapped in a function so that the early return can stop it when the page has no body
        // yet.
        QString js = QStringLiteral("(function(){ if (!document.body) return; var e = document.createElement(%1);")
                         .arg(jsString(tag));
        for (const auto &[property, value] : style)
            js += QStringLiteral("e.style[%1] = %2;").arg(jsString(property), jsString(value));
        js += QStringLiteral("document.body.appendChild(e); })();");
        view_->page()->runJavaScript(js);
    }

private:
    QPointer<QWebEngineView> view_;
    QUrl url_;
    bool busy_ = false;
    int zoom_ = 100;
};

WebViewFactory &factory()
{
    static WebViewFactory value;
    return value;
}

} // namespace

void setWebViewFactory(WebViewFactory f) { factory() = std::move(f); }

std::unique_ptr<WebView> createWebView(QWidget *parent)
{
    if (factory())
        return factory()(parent);
    return std::make_unique<QtWebView>(parent);
}

} // namespace plat
