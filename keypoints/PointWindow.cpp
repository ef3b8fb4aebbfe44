/*
 * The point window: a record panel, two read-only number boxes, a web view and two timers, all
 * from one design table. BackChart drives it by writing KeyState and then calling
 * showPointPicture, startRecordCycle and showForm; from there the timers read KeyState themselves.
 * Timer1 runs a two-tick cycle that shows the numbers, reads the record once and starts Timer2.
 * Timer2 reloads the label strip for the current point each second.
 */
#include "keypoints/PointWindow.h"

#include "data/MeridianTable.h"
#include "data/PointPanel.h"
#include "data/PrepareWebView.h"
#include "keypoints/KeyState.h"
#include "keypoints/Reading.h"
#include "platform/Paths.h"
#include "platform/Pictures.h"

using plat::Design;
using plat::Kind;

namespace {

constexpr const char *kPGothic = "ＭＳ Ｐゴシック";

// clang-format off
// The main window's point-information panel, the two numbers beside the
// record number, and the page on the right.
const Design kDesign[] = {
    {.kind = Kind::Picture,   .name = "Picture6", .left = 120,  .top = 120,  .width = 3345, .height = 405},
    {.kind = Kind::Picture,   .name = "Picture9", .left = 120,  .top = 645,  .width = 1450, .height = 540},
    {.kind = Kind::Text,      .name = "Text9",    .left = 1690, .top = 750,  .width = 1000, .height = 330,
     .caption = "No", .tooltip = "経穴ナンバー", .font = kPGothic, .fontSize = 11.25},
    {.kind = Kind::Text,      .name = "Text10",   .left = 2810, .top = 750,  .width = 600,  .height = 330,
     .font = kPGothic, .fontSize = 9},
    {.kind = Kind::Text,      .name = "Text11",   .left = 3530, .top = 750,  .width = 600,  .height = 330,
     .font = kPGothic, .fontSize = 9},
    {.kind = Kind::Text,      .name = "Text1",    .left = 120,  .top = 1305, .width = 4560, .height = 405,
     .font = kPGothic, .fontSize = 14.25},
    {.kind = Kind::Text,      .name = "Text2",    .left = 120,  .top = 1800, .width = 4560, .height = 405,
     .font = kPGothic, .fontSize = 12},
    {.kind = Kind::TextMulti, .name = "Text6",    .left = 120,  .top = 2295, .width = 4560, .height = 765,
     .font = kPGothic, .fontSize = 14.25},
    {.kind = Kind::TextMulti, .name = "Text3",    .left = 120,  .top = 3150, .width = 4560, .height = 1200,
     .font = kPGothic, .fontSize = 14.25},
    {.kind = Kind::TextMulti, .name = "Text5",    .left = 120,  .top = 4440, .width = 4560, .height = 1000,
     .font = kPGothic, .fontSize = 14.25},
    {.kind = Kind::TextMulti, .name = "Text4",    .left = 120,  .top = 5530, .width = 4560, .height = 1200,
     .font = kPGothic, .fontSize = 12.75},
    {.kind = Kind::TextMulti, .name = "Text7",    .left = 120,  .top = 6820, .width = 4560, .height = 1560,
     .font = kPGothic, .fontSize = 12},
    {.kind = Kind::Web,       .name = "WebBrowser1", .left = 4800, .top = 120, .width = 7200, .height = 8260},
    {.kind = Kind::Timer,     .name = "Timer1",   .interval = 300},
    {.kind = Kind::Timer,     .name = "Timer2",   .interval = 1000},
};
// clang-format on

} // namespace

PointWindow::PointWindow() : plat::Form(QString::fromUtf8(kName))
{
    setFormSize(12120, 8500);
    setCaption(QStringLiteral("経穴情報"));
}

void PointWindow::initialize()
{
    // Naming the view loads the window, hidden; no page until a row asks.
    plat::WebView &page = view();
    // The callback sets the start zoom on this same view, and Timer1 sets it again on each record
    // read.
    data::PrepareWebView(page, true, [&page] { page.setZoomPercent(data::kStartZoomPercent); });
}

plat::DesignTable PointWindow::design() const
{
    return kDesign;
}

void PointWindow::buildExtra()
{
    // These two boxes only display KeyState's numbers, which Timer1 writes on each tick.
    for (const char *name : {"Text10", "Text11"})
        textBox(QString::fromUtf8(name))->setReadOnly(true);
}

void PointWindow::connectEvents()
{
    connect(timer(QStringLiteral("Timer1")), &plat::Timer::timeout, this, &PointWindow::Timer1_Timer);
    connect(timer(QStringLiteral("Timer2")), &plat::Timer::timeout, this, &PointWindow::Timer2_Timer);
}

plat::WebView &PointWindow::view()
{
    return web(QStringLiteral("WebBrowser1"))->view();
}

void PointWindow::findrecord(int meridian, int point)
{
    // Same reader as the chart, but with the main panel's target table.
    keypoints::readIntoPanel(*this, meridian, point, data::kMainPanel);
}

void PointWindow::showPointPicture(const QString &name)
{
    plat::PictureBox *box = picture(QStringLiteral("Picture9"));
    box->setPicture(plat::loadPictureFile(name));
    // The file name is stored beside the image.
    box->setPictureSource(name);
}

void PointWindow::startRecordCycle()
{
    CT = 0;
    timer(QStringLiteral("Timer1"))->setEnabled(true); // restarts the interval too
}

void PointWindow::Timer1_Timer()
{
    const keypoints::KeyState &s = keypoints::keyState();
    textBox(QStringLiteral("Text10"))->setText(QString::number(s.meridian_no));
    textBox(QStringLiteral("Text11"))->setText(QString::number(s.point_no));
    // Trace after startRecordCycle: tick one makes CT 1, reads the record and resets the zoom.
    // Tick two makes CT 2, skips the read, stops Timer1 and zeroes CT. At 300 ms per tick, that
    // gives one read about 300 ms after a selection.
    ++CT;
    if (CT < 2) {
        // The read is skipped when data::meridian rejects the number.
        if (data::meridian(s.meridian_no))
            findrecord(s.meridian_no, s.point_no);
        view().setZoomPercent(data::kStartZoomPercent);
    }
    // Enabling a running timer would restart its interval.
    if (plat::Timer *strip = timer(QStringLiteral("Timer2")); !strip->isEnabled())
        strip->setEnabled(true);
    // Stopping here keeps the cycle to two ticks; the next startRecordCycle re-enables Timer1.
    if (CT >= 2) {
        timer(QStringLiteral("Timer1"))->setEnabled(false);
        CT = 0;
    }
}

void PointWindow::Timer2_Timer()
{
    const keypoints::KeyState &s = keypoints::keyState();
    // Nothing loads until data::meridian accepts the current number.
    if (!data::meridian(s.meridian_no))
        return;
    // A strip that is missing stays reported once until the next selection.
    const QString name = data::labelStrip(s.meridian_no, s.point_no);
    plat::PictureBox *box = picture(QStringLiteral("Picture6"));
    // The load is skipped only while the strip is already marked for this selection and still not
    // found. Once the file appears, loading resumes.
    if (keypoints::reportedThisSelection(name) && plat::paths::findProgramFile(name).isEmpty())
        return;
    const QImage strip = plat::loadPictureFile(name);
    // This marks the name without reporting it, so later ticks take the early return above while
    // the file stays missing.
    if (strip.isNull())
        keypoints::markReported(name);
    // The box gets the result even when it is null.
    box->setPicture(strip);
    box->setPictureSource(name);
}
