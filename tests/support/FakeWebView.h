#pragma once

#include "platform/WebView.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <QStringList>
#include <QWidget>

// A web view that records what it is asked to do and answers at once.
namespace testsupport {

class FakeWebView : public plat::WebView
{
    Q_OBJECT
public:
    explicit FakeWebView(QWidget *parent = nullptr);
    ~FakeWebView() override;

    QWidget *widget() override { return widget_; }
    void navigate(const QUrl &url) override;
    QUrl requestedUrl() const override { return url_; }
    bool isBusy() const override { return busy_; }
    void setZoomPercent(int percent) override { zoom_ = percent; }
    int zoomPercent() const override { return zoom_; }
    void queryBody(BodyCallback callback) override;
    void setBodyStyle(const QString &property, const QString &value) override;
    void appendElement(const QString &tag, const QList<QPair<QString, QString>> &style) override;

    // What tests read.
    QList<QUrl> navigations;
    QList<QPair<QString, QString>> bodyStyles;
    QStringList appended;
    bool busy_ = false;
    bool hasBody = true;
    bool answersQueries = true; // false: body queries are never answered
    int bodyQueries = 0;

    // Every fake created since the last reset, newest last.
    static QList<FakeWebView *> &instances();
    static void install(); // makes every WebBrowser control use a fake

private:
    QPointer<QWidget> widget_;
    QUrl url_;
    int zoom_ = 100;
};

} // namespace testsupport
