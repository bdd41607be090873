// SPDX-License-Identifier: GPL-3.0-or-later
// The budget bar's even-pace mark and month-end estimate, and the budget alerts, in the
// running program.
#include "CaseName.h"
#include "MainHarness.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

// The clock stands 25 days and 7 h 50 min into a 30-day month.
class PaceAndAlertsTest : public ::testing::Test, public LondonTime, public MainHarness {
protected:
    // Created and started with the alert signal already watched, so that nothing said
    // during start-up is missed.
    void start()
    {
        create();
        alerts = std::make_unique<QSignalSpy>(window.get(), &Main::budgetAlert);
        window->startUp();
    }
    QFrame* frame(const char* name) const { return window->findChild<QFrame*>(name); }

    std::unique_ptr<QSignalSpy> alerts;
    // The line at the window's foot; empty when none is shown.
    QString alertText() const
    {
        const auto* line = window->findChild<QStatusBar*>("BudgetAlertLine");
        if (!line || line->isHidden())
            return {};
        return window->findChild<QLabel*>("BudgetAlertText")->text();
    }
};

struct PaceCase {
    const char* name;
    const char* log;
    bool ahead;
    const char* estimate;
};

// Failure messages name the rows.
using dialtaly::test::operator<<;

class PaceMark : public PaceAndAlertsTest, public ::testing::WithParamInterface<PaceCase> {};

// The green bar shows what is left of the budget: spending ahead of an even pace takes its
// edge left of the mark.
TEST_P(PaceMark, StandsWhereAnEvenPaceWouldHaveSpent)
{
    const PaceCase& c = GetParam();
    data.write("DialtalyLog.11", c.log);
    start();
    QFrame* mark = frame("BudgetPace");
    QFrame* green = frame("Shape2");
    ASSERT_TRUE(mark && green);
    EXPECT_FALSE(mark->isHidden());
    const int edge = green->x() + green->width();
    const int markCentre = mark->x() + mark->width() / 2;
    EXPECT_EQ(edge < markCentre, c.ahead) << "edge " << edge << ", mark " << markCentre;

    const QString pace = QStringLiteral("By today an even pace would have spent £16.88 of £20.00");
    EXPECT_EQ(mark->accessibleDescription(), pace);
    // The words, then what the colours and the mark mean.
    const QString legend = QStringLiteral(
        "Green: what is left of this month's budget. Red: what is spent. The black mark: where "
        "the green would end had the budget been spent at an even pace through the month.");
    for (const char* bar : {"Shape1", "Shape2", "BudgetPace"})
        EXPECT_EQ(frame(bar)->toolTip(),
                  pace + QLatin1Char('\n') + QString::fromUtf8(c.estimate) + "\n\n" + legend)
            << bar;
}

INSTANTIATE_TEST_SUITE_P(
    Spending, PaceMark,
    ::testing::Values(
        // £5 fee and £13: £18 of £20 where an even pace had spent £16.88.
        PaceCase{"ahead", "£13.00  14:05  Tuesday, November 25 1997    01:00:00\r\n", true,
                 "Month-end estimate at this pace: £20.40 (telephone £15.40, ISP £5.00)"},
        PaceCase{"behind", "£1.00   14:05  Tuesday, November 25 1997    00:10:00\r\n", false,
                 "Month-end estimate at this pace: £6.18 (telephone £1.18, ISP £5.00)"}));

TEST_F(PaceAndAlertsTest, TheMarkMovesOnAsTheMonthPasses)
{
    start();
    QFrame* mark = frame("BudgetPace");
    const int before = mark->x();
    clock.advance(2 * 24 * 3600 + 3600); // into the 28th
    window->session().Tick();
    EXPECT_LT(mark->x(), before);
}

TEST_F(PaceAndAlertsTest, ARunningCallThatCrossesEightyPerCentIsToldOnceWithoutABox)
{
    // £5 fee and £10.95: a call's minimum charge of 5p makes £16.00, 80% of £20.
    data.write("DialtalyLog.11", "£10.95  14:05  Tuesday, November 25 1997    01:00:00\r\n");
    start();
    const QString caption = window->windowTitle();
    const QSize size = window->size();
    window->session().start();
    EXPECT_EQ(alerts->count(), 0);
    tickFor(1);
    ASSERT_EQ(alerts->count(), 1);
    // The panel shows recorded calls only: the alert says that its total holds the call.
    const QString said = QStringLiteral(
        "80% of this month's budget is spent: £16.00 of £20.00, the call so far included");
    EXPECT_EQ(alerts->at(0).at(0).toString(), said);
    EXPECT_EQ(alertText(), said);
    EXPECT_EQ(window->windowTitle(), caption) << "the caption is not the alert's";
    EXPECT_GT(window->height(), size.height()) << "the window grows by the line";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(questions.told.empty());
    EXPECT_TRUE(window->session().meter().online());

    tickFor(120);
    EXPECT_EQ(alerts->count(), 1);
    EXPECT_EQ(alertText(), said) << "it stays";

    // Recorded, the call keeps the month past 80%: nothing new to tell, and the line stays.
    questions.answer(true);
    window->session().stop();
    tickFor(5);
    EXPECT_EQ(alerts->count(), 1);
    EXPECT_EQ(alertText(), said);

    QTest::mouseClick(window->findChild<QToolButton*>("DismissAlert"), Qt::LeftButton);
    EXPECT_TRUE(alertText().isEmpty());
    EXPECT_EQ(window->size(), size);
}

class AlertLineInView : public PaceAndAlertsTest,
                        public ::testing::WithParamInterface<const char*> {};

TEST_P(AlertLineInView, ShowsTheWholeAlertAndItsButtonInsideTheWindow)
{
    data.write("DialtalyLog.11", "£10.95  14:05  Tuesday, November 25 1997    01:00:00\r\n");
    start();
    trigger(GetParam());
    window->show();
    window->session().start();
    tickFor(1);
    ASSERT_FALSE(alertText().isEmpty());
    QApplication::processEvents();
    const auto* label = window->findChild<QLabel*>("BudgetAlertText");
    const auto* dismiss = window->findChild<QToolButton*>("DismissAlert");
    const QRect inside = window->rect();
    for (const QWidget* part :
         {static_cast<const QWidget*>(label), static_cast<const QWidget*>(dismiss)}) {
        const QRect placed(part->mapTo(window.get(), QPoint(0, 0)), part->size());
        EXPECT_TRUE(inside.contains(placed)) << part->objectName().toStdString();
    }
    const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, label->width(), 10000),
                                                           Qt::TextWordWrap, label->text());
    EXPECT_LE(needed.height(), label->height());
    EXPECT_LE(needed.width(), label->width());
    // The panels keep their places: the line takes room of its own.
    const QWidget* area = window->centralWidget();
    EXPECT_LE(area->mapTo(window.get(), QPoint(0, area->height())).y(),
              window->findChild<QStatusBar*>("BudgetAlertLine")->geometry().top());
}

INSTANTIATE_TEST_SUITE_P(Views, AlertLineInView, ::testing::Values("WindowBig", "WindowSmall"));

TEST_F(PaceAndAlertsTest, AMinimizedWindowKeepsTheRunningCostInItsCaptionDuringAnAlert)
{
    data.write("DialtalyLog.11", "£10.95  14:05  Tuesday, November 25 1997    01:00:00\r\n");
    start();
    window->show();
    window->setWindowState(Qt::WindowMinimized);
    window->session().start();
    tickFor(2);
    ASSERT_EQ(alerts->count(), 1);
    EXPECT_EQ(window->windowTitle(),
              QStringLiteral("Dialtaly ") + window->session().meter().costText());
}

TEST_F(PaceAndAlertsTest, AMonthAlreadyPastTheBudgetAtStartUpIsNotToldAgain)
{
    data.write("DialtalyLog.11", "£19.00  14:05  Tuesday, November 25 1997    01:00:00\r\n");
    start();
    tickFor(3);
    window->session().start();
    tickFor(60);
    EXPECT_EQ(alerts->count(), 0);
}

TEST_F(PaceAndAlertsTest, ACallNotRecordedFallsBackAndCanCrossAgain)
{
    data.write("DialtalyLog.11", "£10.95  14:05  Tuesday, November 25 1997    01:00:00\r\n");
    start();
    window->session().start();
    tickFor(1);
    ASSERT_FALSE(alertText().isEmpty());
    questions.answer(false);
    window->session().stop();
    EXPECT_TRUE(alertText().isEmpty()) << "the month fell back below 80%";
    window->session().start();
    tickFor(1);
    EXPECT_EQ(alerts->count(), 2);
}

} // namespace
