#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

class QWidget;

// The one small face of an embedded web view. Only QtWebView.cpp knows the
// web engine; tests use the recording FakeWebView.
namespace plat {

class WebView : public QObject
{
    Q_OBJECT
public:
    using BodyCallback = std::function<void(bool hasBody)>;

    virtual ~WebView() = default;
    virtual QWidget *widget() = 0;

    // Opens an address and returns at once; the last request wins.
    virtual void navigate(const QUrl &url) = 0;
    virtual QUrl requestedUrl() const = 0;
    virtual bool isBusy() const = 0;

    // Optical zoom in percent; kept across later page loads.
    virtual void setZoomPercent(int percent) = 0;
    virtual int zoomPercent() const = 0;

    // Asks whether the current document has a body; answers later.
    virtual void queryBody(BodyCallback callback) = 0;
    // One style property of the current page's body ("margin", "0px").
    virtual void setBodyStyle(const QString &property, const QString &value) = 0;
    // Creates an element, gives it a style and appends it to the body.
    virtual void appendElement(const QString &tag, const QList<QPair<QString, QString>> &style) = 0;

signals:
    void loadFinished(bool ok);

protected:
    explicit WebView(QObject *parent = nullptr) : QObject(parent) {}
};

// Makes the web view of a WebBrowser control; tests install the fake.
using WebViewFactory = std::function<std::unique_ptr<WebView>(QWidget *parent)>;
void setWebViewFactory(WebViewFactory factory); // empty: the real engine
std::unique_ptr<WebView> createWebView(QWidget *parent);

} // namespace plat
