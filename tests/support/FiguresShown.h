// SPDX-License-Identifier: GPL-3.0-or-later
// Waits until a tariff comparison window shows the figures its worker thread is working out.
#pragma once

#include "extras/TariffComparisonWindow.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace dialtaly::test {

inline ::testing::AssertionResult figuresShown(TariffComparisonWindow& window)
{
    if (!window.working())
        return ::testing::AssertionFailure() << "the window is not working the figures out";
    QSignalSpy shown(&window, &TariffComparisonWindow::figuresShown);
    // A bound for a hung worker only: a few lines of log take milliseconds.
    if (!shown.wait(30000))
        return ::testing::AssertionFailure() << "no figures came";
    return ::testing::AssertionSuccess();
}

// Waits for the figures when the window is working them out; at once when it is not.
inline ::testing::AssertionResult settled(TariffComparisonWindow& window)
{
    return window.working() ? figuresShown(window) : ::testing::AssertionSuccess();
}

} // namespace dialtaly::test
