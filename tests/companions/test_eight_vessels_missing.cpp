/*
 * Checks that, with no chart resources linked, Form1300 reports each missing chart as exactly one
 * error carrying the chart's number, while its picture stays empty and the window stays shown and
 * loaded.
 */
#include "CompanionTest.h"
#include "companions/Form1300.h"
#include "platform/FormRegistry.h"

// Linked without any resources: every chart is missing.
using MissingCharts = CompanionTest;

TEST_F(MissingCharts, AMissingChartIsOneMessageAndAnEmptyChart)
{
    Form1300 &w = plat::forms<Form1300>();
    w.showForm();
    ASSERT_EQ(testsupport::errors().size(), 1);
    EXPECT_TRUE(testsupport::errors().first().contains(QStringLiteral("5004")));
    EXPECT_TRUE(w.picture(QStringLiteral("Picture1"))->picture().isNull());

    // Clearing the collected errors first makes the count below cover only what Command4's click
    // reports.
    testsupport::errors().clear();
    w.button(QStringLiteral("Command4"))->click();
    ASSERT_EQ(testsupport::errors().size(), 1);
    EXPECT_TRUE(testsupport::errors().first().contains(QStringLiteral("9999")));
    EXPECT_TRUE(w.picture(QStringLiteral("Picture1"))->picture().isNull());
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.isLoaded());
}
