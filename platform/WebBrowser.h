#pragma once

#include "platform/Controls.h"
#include "platform/WebView.h"

#include <memory>

// The web view control of a window: a placed host around one WebView.
namespace plat {

class WebBrowser : public QWidget, public Placed
{
    Q_OBJECT
public:
    explicit WebBrowser(QWidget *parent = nullptr);
    ~WebBrowser() override;
    WebView &view() { return *view_; }
    void navigate(const QUrl &url) { view_->navigate(url); }

private:
    std::unique_ptr<WebView> view_;
};

} // namespace plat
