#include "app/window/ThisMonthPanel.h"

#include "CaseName.h"
#include "Locales.h"
#include "log/MonthFigures.h"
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

} // namespace
