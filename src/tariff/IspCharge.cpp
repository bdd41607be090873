// SPDX-License-Identifier: GPL-3.0-or-later
#include "IspCharge.h"

#include "common/NumberText.h"

namespace dialtaly {

double IspCharge(const IspPlan& plan, qint64 minutes)
{
    const double over = static_cast<double>(minutes) - plan.includedMinutes();
    if (over <= 0)
        return plan.fee();
    // Adding 59 rounds up to started hours: 60 minutes over give 119 / 60 = 1, and 61 give 120 /
    // 60 = 2.
    return plan.fee() + plan.hourlyRate() * static_cast<double>(wholeDiv(over + 59, 60));
}

} // namespace dialtaly
