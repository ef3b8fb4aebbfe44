/*
 * Fills this widget edge to edge with the widget of the WebView made by createWebView.
 */
#include "platform/WebBrowser.h"

#include <QVBoxLayout>

namespace plat {

WebBrowser::WebBrowser(QWidget *parent) : QWidget(parent), Placed(this), view_(createWebView(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_->widget());
}

WebBrowser::~WebBrowser() = default;

} // namespace plat
