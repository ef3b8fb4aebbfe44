/*
 * Fixture for the main-window tests. Each test starts with no forms, a default ProgramState, an
 * emptied "form" setting, and a private drive with a torvela_demo folder and nine point records.
 * Helpers reach Form1's controls by name and read its fake web view's navigations.
 */
#pragma once

#include "TestSupport.h"
#include "data/PointRecord.h"
#include "main/Form1.h"
#include "main/ProgramState.h"
#include "platform/FormRegistry.h"
#include "platform/SettingsStore.h"
#include "support/FakeWebView.h"

#include <QDir>
#include <gtest/gtest.h>

// A fresh main window over a private drive holding a few point records.
class MainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::resetForms();
        program() = ProgramState{};
        // Empties the stored "form" setting, so no value left by an earlier test is read back.
        plat::settings::set(QStringLiteral("form"), QString());
        QDir().mkpath(drive.path(QStringLiteral("torvela_demo")));
        // Record n of meridian m numbered "m-n", read "reading m-n".
        for (auto [m, n] : {std::pair{1, 1}, {1, 3}, {1, 5}, {4, 1}, {11, 1}, {11, 20}, {13, 1}, {14, 1}, {14, 3}}) {
            data::PointRecord record;
            record[data::Field::Number] = QStringLiteral("%1-%2").arg(m).arg(n);
            record[data::Field::Reading] = QStringLiteral("reading %1-%2").arg(m).arg(n);
            // The pairs give sparse records, for example points 1, 3 and 5 of meridian 1, so the
            // tests meet both stored and absent points.
            data::writePoint(m, n, record);
        }
        // Clears errors raised during setup, so a test only sees errors from its own steps.
        testsupport::errors().clear();
    }
    void TearDown() override { testsupport::resetForms(); }

    Form1 &f() { return plat::forms<Form1>(); }
    testsupport::FakeWebView &page()
    {
        return static_cast<testsupport::FakeWebView &>(f().web(QStringLiteral("WebBrowser1"))->view());
    }
    QString text(const char *box) { return f().textBox(QString::fromUtf8(box))->text().trimmed(); }
    QString source(const char *box) { return f().picture(QString::fromUtf8(box))->pictureSource(); }
    bool shown(const char *control)
    {
        auto *w = qobject_cast<QWidget *>(f().anyControl(QString::fromUtf8(control)));
        // A missing control counts as not shown.
        return w && !w->isHidden();
    }
    // Control positions are kept in twips; dividing by 15 gives pixels, so 300 twips read as 20.
    double image1() { return f().picture(QStringLiteral("Image1"))->top() / 15.0; }
    double image2() { return f().picture(QStringLiteral("Image2"))->top() / 15.0; }
    // Returns an empty string when the view has navigated nowhere.
    QString lastPage() { return page().navigations.isEmpty() ? QString() : page().navigations.last().toString(); }
    // Chooses a meridian as code does: the name, then the switch.
    void choose(const char *name)
    {
        // Setting the text alone does not switch; Combo1_Click must follow, as in the window's own
        // code.
        f().combo(QStringLiteral("Combo1"))->setText(QString::fromUtf8(name));
        f().Combo1_Click();
    }

    // Held for the whole test, so the point records written in SetUp stay readable.
    testsupport::TempDrive drive;
};
