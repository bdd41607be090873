// SPDX-License-Identifier: GPL-3.0-or-later
// What the ISP charges for a month's online time under its plan.
#pragma once

#include "TariffStore.h"

#include <QtGlobal>

namespace dialtaly {

// The plan's fee, plus its hourly rate for every started hour beyond the included minutes.
double IspCharge(const IspPlan& plan, qint64 minutes);

} // namespace dialtaly
