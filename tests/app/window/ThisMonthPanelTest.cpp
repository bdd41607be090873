// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/ThisMonthPanel.h"

#include "app/window/ThisCallPanel.h"
#include "tariff/DataUse.h"

#include "CaseName.h"
#include "Locales.h"
#include "log/MonthFigures.h"
#include "log/MonthPace.h"
#include "ui/Twips.h"

#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <gtest/gtest.h>

using namespace dialtaly;

namespace {

const Regional British = test::british();

class ThisMonthPanelTest : public ::testing::Test {
protected:
    QString text(const char* name) const { return area.findChild<QLabel*>(name)->text(); }
    QFrame* bar(const char* name) const { return area.findChild<QFrame*>(name); }

    QWidget area;
    ThisMonthPanel panel{British, &area};
};

TEST_F(ThisMonthPanelTest, ShowsEachFigureInItsOwnLabel)
{
    MonthFigures figures;
    figures.freeTimeText = QStringLiteral("Free time left: 04:58");
    figures.totals.totalTimeText = QStringLiteral("Total time: 00:02");
    figures.totals.telCostText = QStringLiteral("Tel cost: £0.05");
    figures.totals.ispCostText = QStringLiteral("ISP cost: £5.00");
    figures.totals.totalCostText = QStringLiteral("Total cost: £5.05");
    panel.showFigures(figures, 20);
    panel.showDate(QDate(1997, 11, 26));

    EXPECT_EQ(text("Label16"), u"Free time left: 04:58");
    EXPECT_EQ(text("Label13"), u"Total time: 00:02");
    EXPECT_EQ(text("Label14"), u"Tel cost: £0.05");
    EXPECT_EQ(text("Label15"), u"ISP cost: £5.00");
    EXPECT_EQ(text("Label17"), u"Total cost: £5.05");
    EXPECT_EQ(text("Label2"), u" Wednesday, November 26 1997");
}

struct BarCase {
    const char* name;
    int freeTimeBar; // twips
    int budgetBar;
};

// Failure messages name the rows.
using dialtaly::test::operator<<;

class ThisMonthPanelBars : public ThisMonthPanelTest,
                           public ::testing::WithParamInterface<BarCase> {};

// A green bar of no width is hidden, or its border would show as a sliver of green; one that
// has width again is shown again. Each bar starts from the other state.
TEST_P(ThisMonthPanelBars, ShowTheirWidthAndHideWhenEmpty)
{
    const BarCase& c = GetParam();
    MonthFigures figures;
    figures.totals.freeTimeBar = c.freeTimeBar > 0 ? 0 : 1000;
    figures.totals.budgetBar = c.budgetBar > 0 ? 0 : 1000;
    panel.showFigures(figures, 20);
    figures.totals.freeTimeBar = c.freeTimeBar;
    figures.totals.budgetBar = c.budgetBar;
    panel.showFigures(figures, 20);

    EXPECT_EQ(bar("Shape4")->isVisibleTo(&area), c.freeTimeBar > 0);
    EXPECT_EQ(bar("Shape2")->isVisibleTo(&area), c.budgetBar > 0);
    if (c.freeTimeBar > 0) {
        EXPECT_EQ(bar("Shape4")->width(), twips(c.freeTimeBar));
    }
    if (c.budgetBar > 0) {
        EXPECT_EQ(bar("Shape2")->width(), twips(c.budgetBar));
    }
    // The red bars behind them stay whole.
    EXPECT_TRUE(bar("Shape3")->isVisibleTo(&area));
    EXPECT_TRUE(bar("Shape1")->isVisibleTo(&area));
    EXPECT_EQ(bar("Shape3")->width(), twips(FreeTimeBarWidth));
    EXPECT_EQ(bar("Shape1")->width(), twips(BudgetBarWidth));
}

INSTANTIATE_TEST_SUITE_P(Table, ThisMonthPanelBars,
                         ::testing::Values(BarCase{"BothFull", FreeTimeBarWidth, BudgetBarWidth},
                                           BarCase{"NoFreeTimeLeft", 0, 1635},
                                           BarCase{"BudgetSpent", 2175, 0},
                                           BarCase{"NeitherLeft", 0, 0},
                                           BarCase{"Slivers", 15, 15}),
                         test::caseNames);

struct LegendCase {
    const char* name;
    const char* part; // a bar's track, its green box, or the mark
    bool budget;      // of the budget bar, else of the free-time bar
    bool heard;       // a screen reader hears it: its description says the same
};

class BarLegend : public ThisMonthPanelTest, public ::testing::WithParamInterface<LegendCase> {};

// Resting the mouse on a bar tells what its colours and the black mark stand for, before any
// figures are shown and after, the figures in words first.
TEST_P(BarLegend, SaysWhatTheColoursMean)
{
    const LegendCase& c = GetParam();
    const auto says = [&c](const QString& words, const char* when) {
        EXPECT_TRUE(words.contains(u"Green: ")) << when << ": " << words.toStdString();
        EXPECT_TRUE(words.contains(u"Red: ")) << when << ": " << words.toStdString();
        EXPECT_EQ(words.contains(u"black mark"), c.budget) << when << ": " << words.toStdString();
        EXPECT_TRUE(words.contains(c.budget ? u"budget" : u"free time")) << when;
    };
    says(bar(c.part)->toolTip(), "at first");

    MonthFigures figures;
    figures.freeTimeText = QStringLiteral("Free time left: 04:58");
    figures.totals.freeTimeBar = 1000;
    figures.totals.budgetBar = 1000;
    figures.totals.total = 5;
    panel.showFigures(figures, 20);
    panel.showPace(MonthPace{}, true, QStringLiteral("By today an even pace would have spent £8"),
                   QStringLiteral("Month-end estimate: too early to tell"));
    const QString tip = bar(c.part)->toolTip();
    says(tip, "with figures");
    EXPECT_TRUE(tip.startsWith(c.budget ? u"By today" : u"Free time left: 04:58"))
        << tip.toStdString();
    if (c.heard) {
        const QString heard = bar(c.part)->accessibleDescription();
        says(heard, "heard");
        EXPECT_TRUE(heard.startsWith(c.budget ? u"Month spent: 25% of £20.00 budget"
                                              : u"Free time left: 04:58"))
            << heard.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Parts, BarLegend,
                         ::testing::Values(LegendCase{"FreeTimeTrack", "Shape3", false, true},
                                           LegendCase{"FreeTimeGreen", "Shape4", false, false},
                                           LegendCase{"BudgetTrack", "Shape1", true, true},
                                           LegendCase{"BudgetGreen", "Shape2", true, false},
                                           LegendCase{"PaceMark", "BudgetPace", true, false}),
                         test::caseNames);

class ThisMonthDate : public ::testing::TestWithParam<test::LocaleForms> {};

// Every day of a year, in the locale's long form, fits the line under the figures at the
// design font ("Donnerstag, 30. September 2026" is German's longest).
TEST_P(ThisMonthDate, EveryDayOfTheYearFitsItsLine)
{
    const Regional regional(GetParam().regional());
    QWidget area;
    ThisMonthPanel shown(regional, &area);
    const auto* label = area.findChild<QLabel*>("Label2");
    ASSERT_NE(label, nullptr);
    for (QDate day(2026, 1, 1); day.year() == 2026; day = day.addDays(1)) {
        shown.showDate(day);
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()),
                  label->contentsRect().width())
            << label->text().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, ThisMonthDate, ::testing::ValuesIn(test::localeForms()),
                         test::caseNames);

// The rows of data figures in both panels: there only while data is charged, blank while there
// is no figure, each named with its value for a screen reader.
TEST_F(ThisMonthPanelTest, DataRowsShowOnlyWhileChargedWithTheAllowanceAsABar)
{
    MonthFigures figures;
    figures.sums.dataPence = 123;
    figures.sums.dataBytes = 500000000;
    panel.showData(false, figures, 2000000000);
    EXPECT_TRUE(area.findChild<QLabel*>("DataUsed")->isHidden());
    EXPECT_TRUE(bar("DataAllowance")->isHidden());
    EXPECT_EQ(panel.height(), twips(2400));

    panel.showData(true, figures, 2000000000);
    // The whole line where it fits the panel, else the figure alone; whole in its tooltip.
    const QLabel* used = area.findChild<QLabel*>("DataUsed");
    EXPECT_TRUE(text("DataUsed") == u"Data used: 500.00 MB of 2.00 GB" ||
                text("DataUsed") == u"Data used: 500.00 MB")
        << text("DataUsed").toStdString();
    EXPECT_LE(used->fontMetrics().horizontalAdvance(used->text()), used->width());
    EXPECT_EQ(used->toolTip(), u"Data used: 500.00 MB of 2.00 GB");
    EXPECT_EQ(text("DataCost"), u"Data cost: £1.23");
    EXPECT_FALSE(bar("DataAllowance")->isHidden());
    EXPECT_EQ(bar("DataAllowanceLeft")->width(), twips(1631)) << "three quarters left";
    EXPECT_EQ(panel.height(), twips(2400 + DataRowsHeight));

    figures.sums.dataBytes = 3000000000;
    panel.showData(true, figures, 2000000000);
    EXPECT_TRUE(bar("DataAllowanceLeft")->isHidden()) << "all used";
    panel.showData(true, figures, 0);
    EXPECT_EQ(text("DataUsed"), u"Data used: 3.00 GB");
    EXPECT_TRUE(bar("DataAllowance")->isHidden()) << "no allowance";
}

// The longest figures beside an allowance never leave the line cut at either end.
TEST_F(ThisMonthPanelTest, DataUsedLineIsNeverCut)
{
    MonthFigures figures;
    figures.sums.dataPence = 0;
    for (const quint64 bytes : {quint64(0), quint64(999990), quint64(999990000000)}) {
        figures.sums.dataBytes = bytes;
        panel.showData(true, figures, 999990000000);
        const QLabel* used = area.findChild<QLabel*>("DataUsed");
        EXPECT_LE(used->fontMetrics().horizontalAdvance(used->text()), used->width())
            << used->text().toStdString();
        EXPECT_TRUE(used->toolTip().endsWith(u"999.99 GB")) << used->toolTip().toStdString();
    }
}

TEST(ThisCallPanelData, RowsBlankWithoutAFigureAndNamedWithTheirValues)
{
    QWidget area;
    ThisCallPanel panel{British, &area};
    const auto row = [&](const char* name) { return area.findChild<QLabel*>(name); };
    EXPECT_TRUE(row("Received")->isHidden());
    panel.showData(true, std::nullopt, std::nullopt);
    EXPECT_FALSE(row("Received")->isHidden());
    EXPECT_EQ(row("Received")->text(), QString());
    EXPECT_EQ(row("DataCost")->text(), QString());

    panel.showData(true, DataUse{2000000, 1000, {}}, 5);
    EXPECT_EQ(row("Received")->text(), u"2.00 MB");
    EXPECT_EQ(row("Sent")->text(), u"1.00 kB");
    EXPECT_EQ(row("DataCost")->text(), u"£0.05");
    EXPECT_EQ(row("Received")->accessibleName(), u"Received: 2.00 MB");
    EXPECT_EQ(row("DataCost")->accessibleName(), u"Data cost: £0.05");
    panel.showData(true, DataUse{2000000, 1000, {}}, std::nullopt);
    EXPECT_EQ(row("DataCost")->text(), u"£0.05") << "a stopped call keeps its cost";
    panel.showData(false, std::nullopt, std::nullopt);
    EXPECT_TRUE(row("Sent")->isHidden());
}

} // namespace
