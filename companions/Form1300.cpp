#include "companions/Form1300.h"

#include <vector>

namespace {

using plat::Design;
using plat::Kind;

// The eight buttons without a chart name the other seven vessels and the
// vessels' confluence points; the second chart writes 督脉 with 脉.
const Form1300::ChartRow kCharts[] = {
    {"Command1", "督脈１", 5004},
    {"Command2", "督脉２", 5005},
    {"Command3", "任脈", 9999},
    {"Command4", "衝脈", 9999},
    {"Command5", "帯脈", 9999},
    {"Command6", "陰蹻脈", 9999},
    {"Command7", "陽蹻脈", 9999},
    {"Command8", "陰維脈", 9999},
    {"Command9", "陽維脈", 9999},
    {"Command10", "八脈交会穴", 9999},
};

// One row of buttons above the chart; the window holds the widest chart
// (1000 x 650 pixels).
constexpr double kMargin = 120;
constexpr double kButtonStep = 1500;
constexpr double kButtonWidth = 1440;
constexpr double kButtonHeight = 495;
constexpr double kChartTop = kMargin + kButtonHeight + 120;
constexpr double kChartWidth = 1000 * 15.0;
constexpr double kChartHeight = 650 * 15.0;

} // namespace

Form1300::Form1300() : plat::Form(QString::fromUtf8(kName))
{
    setFormSize(kChartWidth + 2 * kMargin, kChartTop + kChartHeight + kMargin);
}

std::span<const Form1300::ChartRow> Form1300::charts() { return kCharts; }

plat::DesignTable Form1300::design() const
{
    static const std::vector<Design> rows = [] {
        std::vector<Design> table;
        double left = kMargin;
        for (const ChartRow &chart : kCharts) {
            table.push_back({Kind::Button, chart.button, left, kMargin, kButtonWidth, kButtonHeight, chart.caption});
            left += kButtonStep;
        }
        table.push_back({Kind::Picture, "Picture1", kMargin, kChartTop, kChartWidth, kChartHeight});
        return table;
    }();
    return rows;
}

void Form1300::onLoad()
{
    setCaption(QStringLiteral("奇経八脈　デモ版"));
    setFixedSize(size());
    img_.emplace();
    picture(QStringLiteral("Picture1"))->setAutoSize(true);
    Command_Click(QString::fromUtf8(kCharts[0].button));
}

void Form1300::connectEvents()
{
    for (const ChartRow &chart : kCharts) {
        const QString name = QString::fromUtf8(chart.button);
        connect(button(name), &QPushButton::clicked, this, [this, name] { Command_Click(name); });
    }
}

void Form1300::Command_Click(const QString &buttonName)
{
    for (const ChartRow &chart : kCharts) {
        if (buttonName != QString::fromUtf8(chart.button))
            continue;
        plat::PictureBox *box = picture(QStringLiteral("Picture1"));
        // A missing chart is reported once by the provider and leaves the box empty.
        box->setPicture(img_->GetImage(chart.resource));
        box->setPictureSource(QStringLiteral("#%1").arg(chart.resource));
        return;
    }
}
