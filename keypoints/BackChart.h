#pragma once

#include "keypoints/BackChartTables.h"
#include "platform/Form.h"

#include <QImage>

// brenmoor's back-diagnosis chart "背候診": the back with 124 label
// pictures over its dots and landmarks, each with a balloon; a click on a
// point's label selects it and opens the point window. A hidden record
// panel keeps the current point, read again every two seconds.
class BackChart : public plat::Form
{
    Q_OBJECT
public:
    static constexpr const char *kName = "Form18";
    BackChart();

    int CT = 0; // Timer1's tick counter; kept across a close

    // Reads the record of (meridian, point) into the hidden panel.
    void findrecord(int meridian, int point);
    // Opens the current point's page of the chart's table in the point window.
    void SHUJI_SARCE();

    // The row click: a label's row selects its point.
    void rowClick(const keypoints::BackChartRow &row);
    // A label's Click event, as the user raises it.
    void Picture_Click(const QString &label);
    void Command1_Click();
    void Timer1_Timer();

protected:
    plat::DesignTable design() const override;
    void buildExtra() override;
    void onLoad() override;
    void connectEvents() override;
    void paintEvent(QPaintEvent *event) override;

private:
    void registerTooltips();
    QImage chart_;
};
