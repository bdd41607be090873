// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests of the main window start from: a data folder of their own, a fake clock at
// Wednesday 26 November 1997 07:50, scripted questions, a recording opener and British money.
#pragma once

#include "app/owners/CallSession.h"
#include "app/owners/MonthWatch.h"
#include "app/window/Main.h"
#include "app/window/Views.h"

#include "FakeClock.h"
#include "LocalZone.h"
#include "MenuTrigger.h"
#include "RecordingOpener.h"
#include "ScriptedQuestions.h"
#include "TempDataDir.h"

#include "Locales.h"
#include "common/Regional.h"
#include "log/AccessLog.h"
#include "log/MonthFigures.h"
#include "log/MonthPace.h"
#include "meter/CallMeter.h"
#include "net/ConnectionFollower.h"
#include "tariff/TariffFiles.h"
#include "tariff/TariffFormats.h"
#include "tariff/TariffStore.h"

#include <QAction>
#include <QDateTime>
#include <QLocale>
#include <gtest/gtest.h>

#include <memory>

namespace dialtaly::test {

class MainHarness {
public:
    // The window, not yet started up, for a test that sets something on it first.
    Main& create()
    {
        window = std::make_unique<Main>(data.dir(), clock, questions, regional, opener);
        return *window;
    }
    Main& start()
    {
        create().startUp();
        return *window;
    }
    // Time passes a second at a time, the timer ticking each second.
    void tickFor(int seconds)
    {
        for (int i = 0; i < seconds; ++i) {
            clock.advance(1);
            window->session().Tick();
        }
    }
    // Every test reaches a menu item through this, as a user would: it must be there and
    // enabled.
    void trigger(const char* name)
    {
        ASSERT_TRUE(triggerEnabledItem(*window, QString::fromLatin1(name)))
            << name << " is missing or disabled";
    }
    QAction* item(const char* name) const
    {
        QAction* found = window->action(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    TempDataDir data;
    FakeClock clock{QDateTime(QDate(1997, 11, 26), QTime(7, 50))};
    ScriptedQuestions questions;
    RecordingOpener opener;
    Regional regional = test::british();
    std::unique_ptr<Main> window;
};

// Put before MainHarness among a fixture's bases, so that the clock's first moment is
// already taken in the zone.
struct LondonTime {
    LocalZone zone{"Europe/London"};
};

} // namespace dialtaly::test
