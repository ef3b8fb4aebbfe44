/*
 * Provides the shared gtest fixture for the keypoints windows. Each suite gets one temporary drive
 * filled with point records in which every field holds a marker naming its field, meridian and
 * point, so an assertion can tell which record landed in which box. Each test starts with the
 * forms reset, the global key state cleared, the drive root pointed at that drive and the error
 * list empty. Helpers open the back chart from the category window, click labels with real mouse
 * events, read the fake web view's navigations, and fire the form timers by hand so that tests
 * control the timing.
 */
#pragma once

#include "TestSupport.h"
#include "data/MeridianTable.h"
#include "data/PointRecord.h"
#include "keypoints/BackChart.h"
#include "keypoints/CategoryWindow.h"
#include "keypoints/KeyState.h"
#include "keypoints/PointWindow.h"
#include "platform/FormRegistry.h"
#include "platform/Paths.h"
#include "support/FakeWebView.h"

#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// brenmoor afresh over one private drive, whose records say which point
// and field they are: record p of meridian m holds "<field>:m-p".
class KeypointsTest : public ::testing::Test
{
public:
    static void SetUpTestSuite()
    {
        drive_ = std::make_unique<testsupport::TempDrive>();
        // Only these six meridians get records, and each gets recordCount of them, numbered from
        // 1.
        for (int m : {1, 6, 7, 10, 11, 13}) {
            for (int p = 1; p <= data::meridian(m)->recordCount; ++p) {
                data::PointRecord record;
                for (const data::FieldLayout &f : data::kFieldLayout)
                    record[f.field] = marked(f.field, m, p);
                data::writePoint(m, p, record);
            }
        }
    }
    static void TearDownTestSuite() { drive_.reset(); }

    static QString marked(data::Field field, int m, int p)
    {
        // For example, a field whose enum value is 3, at meridian 7 and point 13, gives "3:7-13".
        return QStringLiteral("%1:%2-%3").arg(int(field)).arg(m).arg(p);
    }

protected:
    void SetUp() override
    {
        testsupport::resetForms();
        // keyState is global, so clearing it keeps the point one test selected out of the next
        // test.
        keypoints::keyState() = {};
        plat::paths::setDriveRoot(drive_->root());
        testsupport::errors().clear();
    }
    void TearDown() override { testsupport::resetForms(); }

    CategoryWindow &menu() { return plat::forms<CategoryWindow>(); }
    BackChart &chart() { return plat::forms<BackChart>(); }
    PointWindow &point() { return plat::forms<PointWindow>(); }
    bool exists(const char *form) { return plat::FormRegistry::instance().exists(QString::fromUtf8(form)); }

    // brenmoor's start and its button "背候診".
    BackChart &openChart()
    {
        menu().showForm();
        menu().button(QStringLiteral("Command4"))->click();
        return chart();
    }
    // A click on a label, as the user makes it.
    void click(const char *label)
    {
        // Pressing at (2, 2) keeps both press and release inside even a small label, so the click
        // counts as a release over it.
        QTest::mouseClick(chart().picture(QString::fromUtf8(label)), Qt::LeftButton, {}, QPoint(2, 2));
    }
    // The cast expects point().view() to be a testsupport::FakeWebView, whose navigations list
    // pages() reads in order.
    testsupport::FakeWebView &pointView() { return static_cast<testsupport::FakeWebView &>(point().view()); }
    QStringList pages()
    {
        QStringList list;
        for (const QUrl &url : pointView().navigations)
            list << url.toString();
        return list;
    }
    static QString pageUrl(const QString &file)
    {
        return plat::paths::driveUrl(QStringLiteral("c:/torvela_demo/html/") + file).toString();
    }
    QString chartText(const char *box) { return chart().textBox(QString::fromUtf8(box))->text().trimmed(); }
    QString pointText(const char *box) { return point().textBox(QString::fromUtf8(box))->text().trimmed(); }
    QString pointPicture(const char *box) { return point().picture(QString::fromUtf8(box))->pictureSource(); }
    void tickPoint() { point().timer(QStringLiteral("Timer1"))->fire(); }
    void tickStrip() { point().timer(QStringLiteral("Timer2"))->fire(); }
    void tickChart() { chart().timer(QStringLiteral("Timer1"))->fire(); }

    static inline std::unique_ptr<testsupport::TempDrive> drive_;
};
