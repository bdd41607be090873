// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests of the program's owners (the call session, the month watch, the follow gate)
// start from, without a window: a data folder with the default tariff files loaded, a fake
// clock at Wednesday 26 November 1997 07:50, scripted questions and British money.
#pragma once

#include "FakeClock.h"
#include "ScriptedQuestions.h"
#include "TempDataDir.h"

#include "Locales.h"
#include "common/Regional.h"
#include "tariff/TariffFiles.h"
#include "tariff/TariffStore.h"

#include <QLocale>

namespace dialtaly::test {

struct OwnersHarness {
    OwnersHarness()
    {
        TariffFiles files(data.dir(), questions);
        files.writeMissingDefaults();
        files.loadWithRepair(tariffs);
    }

    TempDataDir data;
    FakeClock clock;
    ScriptedQuestions questions;
    Regional regional = test::british();
    TariffStore tariffs;
};

} // namespace dialtaly::test
