// SPDX-License-Identifier: GPL-3.0-or-later
#include "tariff/IspCharge.h"
#include "CaseName.h"

#include <gtest/gtest.h>

#include <ostream>

namespace dialtaly {
namespace {

// Prices minutes online against a two-row plan, one table row per test. The fee of 5 covers the
// included minutes, and each hour started beyond them adds 1.85. With 300 included, 361 minutes is
// 61 over, which starts two hours: 5 + 2 * 1.85 = 8.70.
struct IspCase {
    const char* name;
    double includedMinutes;
    qint64 minutes;
    double charge;
};

// Failure messages name the rows.
using dialtaly::test::operator<<;

class IspChargeRule : public ::testing::TestWithParam<IspCase> {};

TEST_P(IspChargeRule, FeePlusStartedHoursBeyondIncluded)
{
    IspPlan plan;
    plan.rows[0] = {5, GetParam().includedMinutes};
    // Fee and hourly rate are fixed here, so the charges in the table hold only for 5 and 1.85.
    plan.rows[1] = {1.85, 0};
    // Sums of 1.85 aren't exact in binary, hence the tolerance.
    EXPECT_NEAR(IspCharge(plan, GetParam().minutes), GetParam().charge, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(DefaultPlan, IspChargeRule,
                         ::testing::Values(IspCase{"Nothing", 300, 0, 5},
                                           IspCase{"AllIncluded", 300, 300, 5},
                                           IspCase{"OneMinuteOver", 300, 301, 6.85},
                                           IspCase{"OneHourOver", 300, 360, 6.85},
                                           IspCase{"JustIntoSecondHour", 300, 361, 8.70},
                                           IspCase{"UnlimitedWithinLimit", 59940, 59940, 5},
                                           IspCase{"UnlimitedExceeded", 59940, 59941, 6.85},
                                           IspCase{"NothingIncluded", 0, 1, 6.85}),
                         test::caseNames);

} // namespace
} // namespace dialtaly
