/*
 * A fixed-size chart window. buildExtra makes one PictureBox per kChartLabels entry and registers
 * it by name, so registerTooltips and connectEvents reach it through picture(name). A Row label's
 * click finds its BackChartRow, writes the point into KeyState and drives PointWindow. Timer1
 * keeps the hidden panel in step with KeyState, and paintEvent draws only the chart image beneath
 * the child controls.
 */
#include "keypoints/BackChart.h"

#include "data/MeridianTable.h"
#include "data/PointPageTable.h"
#include "keypoints/KeyState.h"
#include "keypoints/PointWindow.h"
#include "keypoints/Reading.h"
#include "platform/FormRegistry.h"
#include "platform/Pictures.h"
#include "platform/Twips.h"

#include <QPainter>

using keypoints::BackChartRow;
using keypoints::ChartLabel;
using keypoints::Click;

namespace {

constexpr double kLeft = 1815, kTop = 780; // client area on the screen, twips

// The chart's panel: seven fields, the reading first.
// clang-format off
constexpr data::PanelTarget kChartPanel[] = {
    {data::Field::Reading, "Picture125", true}, {data::Field::Source, "Text1"},
    {data::Field::Location, "Text3"},           {data::Field::Crossings, "Text6"},
    {data::Field::Anatomy, "Text4"},            {data::Field::LocatingMethod, "Text5"},
    {data::Field::Indications, "Text7"},
};
// clang-format on

// Balloons: blue text on this window's labels only, no wrapping.
constexpr const char *kBalloonStyle = "QToolTip { color: #0000ff; }";

} // namespace

BackChart::BackChart() : plat::Form(QString::fromUtf8(kName))
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // setFixedSize reads size() after setFormSize, so this order makes the 12345 by 9375 twip size
    // the one that gets fixed.
    setFormSize(12345, 9375);
    setFixedSize(size());
    setCaption(QStringLiteral("背候診"));
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setStyleSheet(QString::fromUtf8(kBalloonStyle));
    setWindowIcon(QIcon(QStringLiteral(":/design/Form18_icon.png")));
}

void BackChart::buildExtra()
{
    // The chart image is loaded only while still null, so a later build reuses it.
    if (chart_.isNull())
        chart_ = plat::loadDesignPicture(QString::fromUtf8(keypoints::kChartPicture));
    for (const ChartLabel &label : keypoints::kChartLabels) {
        auto *box = new plat::PictureBox(surface());
        box->setPlace(label.left, label.top, label.width, label.height);
        box->setPicture(plat::loadDesignPicture(keypoints::labelPicture(label)));
        box->show();
        addControl(QString::fromUtf8(label.name), box);
    }
}

void BackChart::onLoad()
{
    // The client area's corner, not the frame's.
    setGeometry(plat::twipsToPixels(kLeft), plat::twipsToPixels(kTop), width(), height());
    // Picture1 prints nothing: its stored picture stays as it is.
    for (const char *box : {"Text1", "Text3", "Text6", "Text4", "Text5", "Text7"})
        textBox(QString::fromUtf8(box))->setText(QString());
    plat::FormRegistry::instance().close<PointWindow>();
    registerTooltips();
}

void BackChart::registerTooltips()
{
    for (const keypoints::BackChartTooltip &tip : keypoints::kBackChartTooltips) {
        if (plat::PictureBox *box = picture(QString::fromUtf8(tip.label)))
            box->setToolTip(keypoints::tooltipText(tip));
    }
}

void BackChart::connectEvents()
{
    connect(button(QStringLiteral("Command1")), &plat::CommandButton::clicked, this, &BackChart::Command1_Click);
    connect(timer(QStringLiteral("Timer1")), &plat::Timer::timeout, this, &BackChart::Timer1_Timer);
    for (const ChartLabel &label : keypoints::kChartLabels) {
        // Click::None labels get no connection. Click::Nothing labels are connected, but
        // Picture_Click ignores them.
        if (label.click == Click::None)
            continue;
        const QString name = QString::fromUtf8(label.name);
        connect(picture(name), &plat::PictureBox::clicked, this, [this, name] { Picture_Click(name); });
    }
}

void BackChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 0, chart_);
}

void BackChart::findrecord(int meridian, int point)
{
    keypoints::readIntoPanel(*this, meridian, point, kChartPanel);
}

void BackChart::SHUJI_SARCE()
{
    const keypoints::KeyState &s = keypoints::keyState();
    data::SHUJI_SARCE(data::kBackChartPages, s.meridian_no, s.point_no,
                      []() -> plat::WebView & { return plat::forms<PointWindow>().view(); });
}

void BackChart::Picture_Click(const QString &label)
{
    const ChartLabel *chartLabel = keypoints::chartLabel(label);
    // Unknown names and non-Row labels stop here, and a Row label without a table row also does
    // nothing.
    if (!chartLabel || chartLabel->click != Click::Row)
        return;
    if (const BackChartRow *row = keypoints::backChartRow(label))
        rowClick(*row);
}

void BackChart::rowClick(const BackChartRow &row)
{
    // The order of the steps decides what each window shows.
    CT = 0;
    keypoints::KeyState &s = keypoints::keyState();
    // A new selection value empties the set used by reportOncePerSelection, so failures are
    // reported again for this point.
    ++s.selection;
    // This reads the row's own point before KeyState changes. A row with readsRecord false leaves
    // the panel to Timer1, which reads from KeyState once it holds this point.
    if (row.readsRecord)
        findrecord(row.meridian, row.point);
    // KeyState must hold the new point before SHUJI_SARCE and the point window's timers run,
    // because they all read it.
    s.point_no = row.point;
    s.meridian_no = row.meridian;
    combo(QStringLiteral("Combo1"))->setText(data::fullName(row.meridian));
    PointWindow &pointWindow = plat::forms<PointWindow>();
    pointWindow.showPointPicture(data::pointPicture(row.meridian, row.point));
    pointWindow.startRecordCycle();
    SHUJI_SARCE();
    pointWindow.showForm();
}

void BackChart::Command1_Click()
{
    closeForm();
    plat::FormRegistry::instance().close<PointWindow>();
}

void BackChart::Timer1_Timer()
{
    ++CT;
    const keypoints::KeyState &s = keypoints::keyState();
    // Ticks alternate: at CT 1 the record is read when data::meridian accepts the current number,
    // and at CT 2 the counter resets to 0. With the 1000 ms interval, that is one read every two
    // seconds.
    if (CT < 2 && data::meridian(s.meridian_no))
        findrecord(s.meridian_no, s.point_no);
    if (CT == 2)
        CT = 0;
}
