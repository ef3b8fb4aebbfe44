#pragma once

#include "TestSupport.h"
#include "platform/ProgramStart.h"

#include <QCoreApplication>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

// Windows afresh, errors and starts recorded.
class CompanionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::resetForms();
        testsupport::errors().clear();
        plat::recordStartsForTesting(&starts);
    }
    void TearDown() override
    {
        plat::recordStartsForTesting(nullptr);
        testsupport::resetForms();
    }

    // Runs the event loop with `action` as its first event: true when the
    // program ends by itself, false when the loop had to be stopped.
    static bool endsProgram(const std::function<void()> &action)
    {
        bool stopped = false;
        QTimer::singleShot(0, action);
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [&stopped] {
            stopped = true;
            QCoreApplication::quit();
        });
        guard.start(5000);
        QCoreApplication::exec();
        return !stopped;
    }

    QList<plat::StartRecord> starts;
};
