// SPDX-License-Identifier: GPL-3.0-or-later
#include "extras/YearOverviewWindow.h"

#include "CaseName.h"
#include "Locales.h"
#include "ScriptedQuestions.h"
#include "TempDataDir.h"
#include "common/Regional.h"
#include "extras/FiguresChartView.h"
#include "log/LogRecord.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFile>
#include <QImage>
#include <QLineSeries>
#include <QPushButton>
#include <QStackedBarSeries>
#include <QTest>
#include <QValueAxis>
#include <gtest/gtest.h>

#include <ostream>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

// Figures as yearFigures gives them: nothing before June, then a month a row.
YearFigures someYear(const Regional& regional)
{
    // The year runs from February 2025 (index 0) to January 2026 (index 11). June is index 4, the
    // first month with `shown` set, and the tests' expected values rest on these indexes.
    YearFigures figures;
    const QDate first(2025, 2, 1);
    for (int i = 0; i < 12; ++i) {
        YearMonth& month = figures.months[static_cast<size_t>(i)];
        month.month = first.addMonths(i);
        month.label = regional.locale().toString(month.month, QStringLiteral("MMM yyyy"));
        month.shown = i >= 4;
        // Months 0 to 3 keep their label but get no charges, so a test can tell a month left out
        // from one that cost nothing.
        if (!month.shown)
            continue;
        month.charges.tel = 0.25 * i;
        // October (index 8) has a different ISP charge, so a chart that repeated one month's fee
        // would fail. Its total is 2.00 + 6.85 = 8.85.
        month.charges.isp = i == 8 ? 6.85 : 5;
        month.charges.total = month.charges.tel + month.charges.isp;
        // Thirty minutes per index make the expected hours 0.5 * i: July (5) has 150 minutes,
        // drawn as 2.5.
        month.charges.minutes = 30 * i;
    }
    return figures;
}

// Matches the start of the name because a series name may go on with an amount, as in "Budget
// (£20.00)". The first match decides; the result is null when nothing matches or when the match is
// not a line series, so callers test it before use.
QLineSeries* lineNamed(QChart* chart, const QString& start)
{
    for (QAbstractSeries* series : chart->series())
        if (series->name().startsWith(start))
            return qobject_cast<QLineSeries*>(series);
    return nullptr;
}

bool costAxesHold(QStackedBarSeries* costs, QAbstractAxis* axis)
{
    return costs->attachedAxes().contains(axis);
}

// Members are built in the order declared and destroyed in reverse, so `questions` must stay above
// `window`, which is constructed from it.
class YearOverviewWindowTest : public ::testing::Test {
protected:
    ScriptedQuestions questions;
    Regional regional = test::british();
    YearOverviewWindow window{questions};
    TempDataDir folder;
};

TEST_F(YearOverviewWindowTest, StackedCostsHoursAndTheBudgetLine)
{
    window.showFigures(someYear(regional), 20, regional);
    QChart* chart = window.findChild<QChartView*>()->chart();
    ASSERT_NE(chart, nullptr);

    QStackedBarSeries* costs = nullptr;
    for (QAbstractSeries* series : chart->series())
        if (auto* bars = qobject_cast<QStackedBarSeries*>(series))
            costs = bars;
    ASSERT_NE(costs, nullptr);
    // Without data charged the stack has two sets, telephone first and ISP second; the indexes
    // below rely on that order.
    ASSERT_EQ(costs->count(), 2);
    QBarSet* tel = costs->barSets()[0];
    QBarSet* isp = costs->barSets()[1];
    EXPECT_EQ(tel->label(), YearOverviewWindow::telephoneName());
    EXPECT_EQ(isp->label(), YearOverviewWindow::ispName());
    ASSERT_EQ(tel->count(), 12);
    ASSERT_EQ(isp->count(), 12);
    for (int i = 0; i < 12; ++i) {
        // Hidden months are still present as zeros. Leaving them out would shift later bars under
        // the wrong month.
        EXPECT_DOUBLE_EQ(tel->at(i), i >= 4 ? 0.25 * i : 0) << i;
        EXPECT_DOUBLE_EQ(isp->at(i), i < 4 ? 0 : i == 8 ? 6.85 : 5) << i;
    }

    // `value(0)` gives null for an empty list and the cast passes null on, so a missing or
    // different axis fails the assertion instead of crashing the test.
    auto* months = qobject_cast<QBarCategoryAxis*>(chart->axes(Qt::Horizontal).value(0));
    ASSERT_NE(months, nullptr);
    EXPECT_EQ(months->categories().size(), 12);
    // The label from `someYear` is "Feb 2025" with a space; the axis shows it broken over two
    // lines.
    EXPECT_EQ(months->categories().front(), u"Feb<br>2025");
    EXPECT_EQ(months->categories().back(), u"Jan<br>2026");

    // No point for the months before the program was in use.
    QLineSeries* hours = lineNamed(chart, YearOverviewWindow::hoursName());
    ASSERT_NE(hours, nullptr);
    // Twelve months less the four hidden ones.
    ASSERT_EQ(hours->count(), 8);
    for (int n = 0; n < 8; ++n) {
        // x is the month's index, not the point's, so each point stands over its own bar: point 0
        // is June at x = 4.
        EXPECT_EQ(hours->at(n).x(), n + 4);
        EXPECT_DOUBLE_EQ(hours->at(n).y(), 0.5 * (n + 4));
    }
    // On a scale of its own, beside the money.
    const QList<QAbstractAxis*> hourAxes = hours->attachedAxes();
    const QList<QAbstractAxis*> costAxes = costs->attachedAxes();
    ASSERT_EQ(hourAxes.size(), 2);
    // The two series may share the month axis, but at least one of the hours' axes must not belong
    // to the costs.
    EXPECT_FALSE(costAxes.contains(hourAxes[0]) && costAxes.contains(hourAxes[1]));

    QLineSeries* budget = lineNamed(chart, YearOverviewWindow::budgetName());
    ASSERT_NE(budget, nullptr);
    EXPECT_EQ(budget->name(), u"Budget (£20.00)");
    ASSERT_EQ(budget->count(), 2);
    // Bar categories are centred on whole numbers 0 to 11, so running from -0.5 to 11.5 takes the
    // line across the full width of the first and last months.
    EXPECT_EQ(budget->at(0), QPointF(-0.5, 20));
    EXPECT_EQ(budget->at(1), QPointF(11.5, 20));
    // Unlike the hours, the budget is an amount of money and is comparable with the bars only on
    // the same axes.
    for (QAbstractAxis* axis : budget->attachedAxes())
        EXPECT_TRUE(costAxes.contains(axis));
}

TEST_F(YearOverviewWindowTest, WithDataChargedTheDataCostIsStackedAndItsBytesALine)
{
    YearFigures figures = someYear(regional);
    figures.dataCharged = true;
    // June moved nothing that was counted; July has no figure; the rest 40 MB a month.
    for (size_t i = 4; i < 12; ++i) {
        // July's data fields stay unset, which is different from June's counted zero. The bars
        // draw both as 0; the line and the table must keep them apart.
        if (i == 5)
            continue;
        figures.months[i].dataBytes = i == 4 ? 0 : 40000000;
        // Pence, so 4000 is the £40.00 expected in the bars and the table.
        figures.months[i].dataPence = i == 4 ? 0 : 4000;
    }
    window.showFigures(figures, 20, regional);
    QChart* chart = window.chart();

    QStackedBarSeries* costs = nullptr;
    for (QAbstractSeries* series : chart->series())
        if (auto* bars = qobject_cast<QStackedBarSeries*>(series))
            costs = bars;
    ASSERT_NE(costs, nullptr);
    ASSERT_EQ(costs->count(), 3);
    QBarSet* data = costs->barSets()[2];
    EXPECT_EQ(data->label(), YearOverviewWindow::dataName());
    ASSERT_EQ(data->count(), 12);
    for (int i = 0; i < 12; ++i)
        EXPECT_DOUBLE_EQ(data->at(i), i >= 6 ? 40 : 0) << i;
    // The money scale reaches the highest month with its data.
    auto* money = qobject_cast<QValueAxis*>(costs->attachedAxes().value(1));
    ASSERT_NE(money, nullptr);
    // January is the dearest month: 2.75 + 5 + 40 = 47.75, well above the budget of 20.
    EXPECT_GE(money->max(), 0.25 * 11 + 5 + 40);

    // A point for each month with a figure, on a scale of its own.
    QLineSeries* used = lineNamed(chart, YearOverviewWindow::dataUsedName());
    ASSERT_NE(used, nullptr);
    // June and August to January. July has no point, so the second point is at x = 6, and y is in
    // megabytes.
    ASSERT_EQ(used->count(), 7);
    EXPECT_EQ(used->at(0), QPointF(4, 0));
    EXPECT_EQ(used->at(1), QPointF(6, 40));
    const QList<QAbstractAxis*> usedAxes = used->attachedAxes();
    QLineSeries* hours = lineNamed(chart, YearOverviewWindow::hoursName());
    ASSERT_NE(hours, nullptr);
    // Only vertical axes are compared, since the month axis may be shared. The data line's scale
    // must be neither that of the hours nor that of the money.
    for (QAbstractAxis* axis : usedAxes)
        if (axis->orientation() == Qt::Vertical) {
            EXPECT_FALSE(hours->attachedAxes().contains(axis));
            EXPECT_FALSE(costAxesHold(costs, axis));
        }

    // A reader hears the data's columns, blank for the month without a figure.
    const ChartFigures& read = window.findChild<FiguresChartView*>()->figures();
    ASSERT_EQ(read.headings.size(), 7);
    EXPECT_EQ(read.headings[3], YearOverviewWindow::dataName());
    EXPECT_EQ(read.headings[5], YearOverviewWindow::totalName());
    // One row per shown month, so row n is month n + 4: row 0 is June, row 1 July, row 2 August.
    ASSERT_EQ(read.rows.size(), 8);
    EXPECT_EQ(read.rows[0][3], u"£0.00");
    EXPECT_EQ(read.rows[0][4], regional.dataSize(0));
    EXPECT_EQ(read.rows[1][3], QString());
    EXPECT_EQ(read.rows[1][4], QString());
    EXPECT_EQ(read.rows[2][3], u"£40.00");
    EXPECT_EQ(read.rows[2][4], u"40.00 MB");
    // August's total includes its data: 1.50 + 5 + 40. The `charges.total` set in `someYear` is
    // 6.50 without it.
    EXPECT_EQ(read.rows[2][5], u"£46.50");
}

TEST_F(YearOverviewWindowTest, WithoutDataChargedNoDataIsDrawnOrRead)
{
    YearFigures figures = someYear(regional);
    // August gets data figures while `dataCharged` stays off, so it is the flag, not the presence
    // of figures, that must decide what is drawn and read.
    figures.months[6].dataBytes = 40000000;
    figures.months[6].dataPence = 4000;
    window.showFigures(figures, 20, regional);
    EXPECT_EQ(lineNamed(window.chart(), YearOverviewWindow::dataUsedName()), nullptr);
    const ChartFigures& read = window.findChild<FiguresChartView*>()->figures();
    EXPECT_EQ(read.headings.size(), 5);
}

// Esc closes the window from wherever the focus is in it; other keys leave it open.
TEST_F(YearOverviewWindowTest, EscCloses)
{
    window.showFigures(someYear(regional), 20, regional);
    window.show();
    auto* save = window.findChild<QPushButton*>(QStringLiteral("SavePng"));
    ASSERT_NE(save, nullptr);
    QWidget* chart = window.findChild<QChartView*>();
    for (QWidget* focus : {static_cast<QWidget*>(save), chart, static_cast<QWidget*>(&window)}) {
        SCOPED_TRACE(focus->objectName().toStdString());
        // The last key of the previous round closed the window, so each round has to show it
        // again.
        window.show();
        QTest::keyClick(focus, Qt::Key_A);
        // Escape with Shift counts as another key; the window closes on the plain one.
        QTest::keyClick(focus, Qt::Key_Escape, Qt::ShiftModifier);
        EXPECT_TRUE(window.isVisible());
        QTest::keyClick(focus, Qt::Key_Escape);
        EXPECT_FALSE(window.isVisible());
    }
}

TEST_F(YearOverviewWindowTest, ShowingAgainReplacesTheFiguresAndNoBudgetDrawsNoLine)
{
    window.showFigures(someYear(regional), 20, regional);
    YearFigures later = someYear(regional);
    // January's telephone charge becomes 9 instead of 2.75, which tells the second set of figures
    // from the first.
    later.months.back().charges.tel = 9;
    // A budget of 0 means there is none to draw.
    window.showFigures(later, 0, regional);
    QChart* chart = window.chart();
    EXPECT_EQ(lineNamed(chart, YearOverviewWindow::budgetName()), nullptr);
    int bars = 0;
    for (QAbstractSeries* series : chart->series())
        if (auto* costs = qobject_cast<QStackedBarSeries*>(series)) {
            ++bars;
            EXPECT_DOUBLE_EQ(costs->barSets()[0]->at(11), 9);
        }
    // Two would mean that the series of the first call were left in the chart.
    EXPECT_EQ(bars, 1);
}

// A locale name and the printf-style label format expected for it. The format is read as UTF-8
// because the currency signs are not ASCII.
struct MoneyScaleCase {
    const char* locale;
    const char* format;
};

// Failure messages name the rows.
using dialtaly::test::operator<<;

class MoneyScale : public ::testing::TestWithParam<MoneyScaleCase> {};

// The chart writes the numbers in the user's form; the symbol stands where the user's money
// texts put it.
TEST_P(MoneyScale, InTheUsersCurrency)
{
    ScriptedQuestions questions;
    const Regional regional{QLocale(QString::fromLatin1(GetParam().locale))};
    YearOverviewWindow window(questions);
    window.showFigures(someYear(regional), 20, regional);
    QChart* chart = window.chart();
    EXPECT_TRUE(chart->localizeNumbers());
    EXPECT_EQ(chart->locale(), regional.locale());
    // The money axis is expected to be the first vertical one.
    auto* money = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).value(0));
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(money->labelFormat(), QString::fromUtf8(GetParam().format));
    // The dearest month here is October at 8.85, so the scale reaches 20 only if it takes the
    // budget line into account.
    EXPECT_GE(money->max(), 20);
}

// German and French put the symbol after the number, with a no-break space between; an ordinary
// space would not match.
INSTANTIATE_TEST_SUITE_P(Locales, MoneyScale,
                         ::testing::Values(MoneyScaleCase{"en_GB", "£%.2f"},
                                           MoneyScaleCase{"en_US", "$%.2f"},
                                           MoneyScaleCase{"de_DE", "%.2f\u00a0€"},
                                           MoneyScaleCase{"fr_FR", "%.2f\u00a0€"}),
                         test::caseNames);

TEST_F(YearOverviewWindowTest, SaveAsPngWritesThePictureWhereChosenAndSaysWhere)
{
    window.showFigures(someYear(regional), 20, regional);
    window.resize(800, 500);
    QString suggested;
    const QString target = folder.path("chart.png");
    // Stands in for the file dialog: it notes the path offered and answers with the test's own.
    window.setFileChooser([&](QWidget*, const QString&, const QString& path, const QString&) {
        suggested = path;
        return target;
    });
    QTest::mouseClick(window.findChild<QPushButton*>("SavePng"), Qt::LeftButton);

    // The suggested name carries the last month of the year shown, January 2026.
    EXPECT_TRUE(suggested.endsWith(u"/Dialtaly-year-2026-01.png")) << suggested.toStdString();
    const QImage saved(target);
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), window.findChild<QChartView*>()->size());
    ASSERT_EQ(questions.told.size(), 1u);
    EXPECT_EQ(questions.told[0].copyable, target);
    EXPECT_TRUE(questions.told[0].information) << "a success is no warning";
}

TEST_F(YearOverviewWindowTest, ASaveThatFailsIsToldAndACancelDoesNothing)
{
    window.showFigures(someYear(regional), 20, regional);
    folder.write("a file", "x");
    // "a file" is an ordinary file, so nothing can be created beneath it and the save has to fail.
    QString answer = folder.path("a file") + QStringLiteral("/chart.png");
    // `answer` is captured by reference, so clearing it further down turns the same chooser into a
    // cancelled one.
    window.setFileChooser(
        [&](QWidget*, const QString&, const QString&, const QString&) { return answer; });
    EXPECT_TRUE(window.saveAsPng().isEmpty());
    ASSERT_EQ(questions.told.size(), 1u);
    EXPECT_TRUE(questions.told[0].copyable.isEmpty());
    EXPECT_TRUE(questions.told[0].text.contains(answer)) << questions.told[0].text.toStdString();
    EXPECT_TRUE(questions.told[0].text.contains(u"not saved"));
    EXPECT_FALSE(questions.told[0].information);

    answer.clear();
    // An empty result stands for a cancel as well as a failure; the difference is that a cancel
    // adds no message, so the count stays at 1.
    EXPECT_TRUE(window.saveAsPng().isEmpty());
    EXPECT_EQ(questions.told.size(), 1u);
}

// The picture never goes over a file of the folder the figures were read from.
TEST_F(YearOverviewWindowTest, SaveAsPngLeavesTheProgramsOwnFilesAlone)
{
    folder.write(LogFileName(1), "a call\r\n");
    YearFigures figures = someYear(regional);
    // The window learns from `folder` which directory the figures came from; the chooser then
    // picks a log file in it.
    figures.folder = folder.dir().path();
    window.showFigures(figures, 20, regional);
    window.setFileChooser([&](QWidget*, const QString&, const QString&, const QString&) {
        return folder.path(LogFileName(1));
    });
    EXPECT_TRUE(window.saveAsPng().isEmpty());
    // The log must still hold its old bytes, so the refusal has to come before the file is opened
    // for writing.
    EXPECT_EQ(folder.read(LogFileName(1)), "a call\r\n");
    ASSERT_EQ(questions.told.size(), 1u);
    EXPECT_TRUE(questions.told[0].text.contains(u"one of Dialtaly's own files"));
}

TEST_F(YearOverviewWindowTest, ALogThatCouldNotBeReadIsTold)
{
    YearFigures figures = someYear(regional);
    figures.problems << QStringLiteral("The access log \"x\" could not be read: broken");
    window.showFigures(figures, 20, regional);
    // The problem is told by `showFigures` itself, without further action by the user.
    ASSERT_EQ(questions.told.size(), 1u);
    EXPECT_TRUE(questions.told[0].text.startsWith(figures.problems[0]));
}

} // namespace
