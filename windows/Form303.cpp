/*
 * Shows the glossary page in a web view with a close button. initialize prepares the view and
 * gives it a callback that opens the page. onLoad opens the page again whenever the window loads.
 */
#include "windows/Form303.h"

#include "data/PrepareWebView.h"
#include "platform/Paths.h"

namespace {

using plat::Design;
using plat::Kind;

const Design kDesign[] = {
    {Kind::Web, "WebBrowser1", 120, 120, 12975, 9855},
    {Kind::Button, "Command1", 12000, 9360, 1095, 615, "CLOSE"},
};

} // namespace

Form303::Form303() : plat::Form(QString::fromUtf8(kName))
{
    setFormSize(13230, 10140);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

// Built by plat::paths::driveUrl from a fixed path, so initialize and onLoad open the same page.
QUrl Form303::glossaryUrl() { return plat::paths::driveUrl(QStringLiteral("c:/torvela/html/@YOUGO.html")); }

plat::DesignTable Form303::design() const { return kDesign; }

void Form303::initialize()
{
    // Touching the view loads the window, whose load handler opens the page;
    // the main program's selection is left as it is.
    plat::WebView &view = web(QStringLiteral("WebBrowser1"))->view();
    // The false argument and the navigation callback are passed straight to data::PrepareWebView.
    data::PrepareWebView(view, false, [this] { web(QStringLiteral("WebBrowser1"))->navigate(glossaryUrl()); });
}

void Form303::onLoad()
{
    setCaption(QStringLiteral("用語解説"));
    // Fixes the window at the size set in the constructor, so it can't be resized.
    setFixedSize(size());
    web(QStringLiteral("WebBrowser1"))->navigate(glossaryUrl());
}

void Form303::connectEvents()
{
    connect(button(QStringLiteral("Command1")), &QPushButton::clicked, this, [this] { closeForm(); });
}
