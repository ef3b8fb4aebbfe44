/*
 * Hosts the point page in its own web view with three buttons and a 100 ms timer. initialize
 * prepares the view, adding a full-size text area only when the requested page is the blank one
 * that onLoad opens. Timer1 keeps setting the zoom to 90 percent. Command1 stops the timer and
 * sets 115; Command2 restarts it after setting 100, so the next tick brings 90 back.
 */
#include "windows/Form18.h"

#include "data/PrepareWebView.h"
#include "windows/WindowSupport.h"

namespace {

using plat::Design;
using plat::Kind;

using windows::kPGothic;
// The blank page onLoad opens and the only address that receives the text area.
const QUrl kBlank(QStringLiteral("about:blank"));

// clang-format off
const Design kDesign[] = {
 {.kind = Kind::Web, .name = "WebBrowser1", .left = 0, .top = 0, .width = 7935, .height = 11655},
 {.kind = Kind::Button, .name = "Command1", .left = 7560, .top = 9000, .width = 615, .height = 735, .caption = "拡大", .font = kPGothic, .fontSize = 9.75},
 {.kind = Kind::Button, .name = "Command2", .left = 7560, .top = 9720, .width = 615, .height = 735, .caption = "100%", .font = kPGothic, .fontSize = 11.25},
 {.kind = Kind::Button, .name = "Command3", .left = 7560, .top = 10440, .width = 615, .height = 735, .caption = "閉", .font = kPGothic, .fontSize = 12},
 {.kind = Kind::Timer, .name = "Timer1", .interval = 100, .enabled = true},
};
// clang-format on

} // namespace

Form18::Form18() : plat::Form(QString::fromUtf8(kName))
{
    setFormSize(8130, 11370);
}

plat::DesignTable Form18::design() const
{
    return kDesign;
}

plat::WebView &Form18::view()
{
    return web(QStringLiteral("WebBrowser1"))->view();
}

void Form18::initialize()
{
    // The first use of the view loads the window (its load handler opens
    // the blank page). The text area belongs to the blank page only: a page
    // opened meanwhile stays as it is.
    plat::WebView &v = view();
    data::PrepareWebView(v, true, [&v] {
        if (v.requestedUrl() == kBlank)
            v.appendElement(QStringLiteral("TEXTAREA"), {{QStringLiteral("width"), QStringLiteral("100%")},
                                                         {QStringLiteral("height"), QStringLiteral("100%")}});
    });
}

void Form18::onLoad()
{
    setCaption(QStringLiteral("主治"));
    windows::placeAt(*this, 255, 600);
    view().navigate(kBlank);
}

void Form18::connectEvents()
{
    windows::connectButtons(*this, {{"Command1", &Form18::Command1_Click},
                                    {"Command2", &Form18::Command2_Click},
                                    {"Command3", &Form18::closeForm}});
    connect(timer(QStringLiteral("Timer1")), &plat::Timer::timeout, this, &Form18::Timer1_Timer);
}

void Form18::Timer1_Timer()
{
    // Fires every 100 ms while enabled, overriding any zoom set in between.
    view().setZoomPercent(kTimerZoom);
}

void Form18::Command1_Click()
{
    timer(QStringLiteral("Timer1"))->setEnabled(false);
    // The timer is stopped first so no later tick puts 90 back.
    view().setZoomPercent(kLargeZoom);
}

void Form18::Command2_Click()
{
    timer(QStringLiteral("Timer1"))->setEnabled(true);
    // The 100 percent holds only until the next tick, at most about 100 ms later.
    view().setZoomPercent(kFullZoom);
}
