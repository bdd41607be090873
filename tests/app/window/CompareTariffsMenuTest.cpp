// SPDX-License-Identifier: GPL-3.0-or-later
// File > Compare tariffs..., as the main window offers it.
#include "MainHarness.h"

#include "FiguresShown.h"

#include "extras/TariffComparisonWindow.h"

#include <QDir>
#include <QLabel>
#include <gtest/gtest.h>

#include <map>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

// Keeps the offered plan in a directory apart from the user's data, so that a snapshot of the data
// holds only the program's own files.
class CompareTariffsMenu : public ::testing::Test, public MainHarness {
protected:
    CompareTariffsMenu()
    {
        data.write("DialtalyLog.10", "£2.00   14:05  Sunday, October 26 1997       01:40:00\r\n");
        // The log's name carries the month without the year, so one file can hold calls of two
        // Novembers.
        data.write("DialtalyLog.11", "£1.20   14:05  Wednesday, November 26 1997   00:40:00\r\n"
                                     "£9.00   14:05  Tuesday, November 26 1996     01:00:00\r\n");
        offers.write("plan.txt", "20,150\r\n1,999\r\n");
    }

    // Maps each name to its bytes, hidden files too, so that comparing two snapshots shows a file
    // added, removed or altered.
    std::map<QString, QByteArray> dataFiles() const
    {
        std::map<QString, QByteArray> files;
        for (const QString& name : QDir(data.dir().path()).entryList(QDir::Files | QDir::Hidden))
            files[name] = data.read(name);
        return files;
    }

    TempDataDir offers;
};

TEST_F(CompareTariffsMenu, OpensOnTheOfferInUseAndReadsTheOtherWithoutWritingTheUsersFiles)
{
    // The chooser answers with the plan at once, so chooseIspPlan() below needs no dialog driven.
    create().setOpenFileChooser([this](QWidget*, const QString&, const QString&, const QString&) {
        return offers.path("plan.txt");
    });
    window->startUp();
    // Taken after startUp(), so that whatever starting writes does not count against the
    // comparison.
    const std::map<QString, QByteArray> before = dataFiles();

    trigger("FileCompareTariffs");
    auto* comparison = window->findChild<TariffComparisonWindow*>();
    ASSERT_NE(comparison, nullptr);
    EXPECT_TRUE(comparison->isVisible());
    // The figures can come after the window is visible, so they are waited for before each
    // reading.
    ASSERT_TRUE(figuresShown(*comparison));
    // November 1996's call is in November's log but not in the last twelve months.
    EXPECT_EQ(comparison->figures().year.calls, 2);
    // With no other offer chosen, both sides are priced by the one in use.
    EXPECT_DOUBLE_EQ(comparison->figures().year.difference(), 0);

    ASSERT_TRUE(comparison->chooseIspPlan());
    ASSERT_TRUE(figuresShown(*comparison));
    // £20 a month for both months instead of £5.
    EXPECT_NEAR(comparison->figures().year.difference(), 30, 1e-9);
    // A positive difference reads as "more". Only the start is compared, up to the opening
    // bracket.
    const QString summary = comparison->findChild<QLabel*>("CompareSummary")->text();
    EXPECT_TRUE(summary.startsWith(
        QStringLiteral("Over the last 12 months the alternative would have cost £30.00 more (")))
        << summary.toStdString();

    // Asked for again, the same window comes up with the other plan still chosen.
    trigger("FileCompareTariffs");
    // A second window would leave the pointer on the old one, and the checks below would say
    // nothing of the window just asked for.
    EXPECT_EQ(window->findChildren<TariffComparisonWindow*>().size(), 1);
    ASSERT_TRUE(figuresShown(*comparison));
    EXPECT_NEAR(comparison->figures().year.difference(), 30, 1e-9);
    // Checked last, so that it covers opening, choosing a plan and asking again.
    EXPECT_EQ(dataFiles(), before);
}

} // namespace
