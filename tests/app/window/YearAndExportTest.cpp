// SPDX-License-Identifier: GPL-3.0-or-later
// File > Year overview and File > Export access log, as the main window offers them.
#include "MainHarness.h"

#include "CaseName.h"
#include "Locales.h"
#include "extras/YearOverviewWindow.h"
#include "ui/SaveFileChooser.h"

#include <QAction>
#include <QApplication>
#include <QBarSet>
#include <QChart>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QStackedBarSeries>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

class YearAndExport : public ::testing::Test, public MainHarness {
protected:
    YearAndExport()
    {
        data.write("DialtalyLog.3", "£0.30   10:00  Monday, March 3 1997          00:03:00\r\n");
        data.write("DialtalyLog.5", "£0.50   10:00  Monday, May 5 1997            00:05:00\r\n");
        data.write("DialtalyLog.10", "£2.00   14:05  Sunday, October 26 1997       01:40:00\r\n");
        data.write("DialtalyLog.11", "£1.20   14:05  Wednesday, November 26 1997   00:40:00\r\n"
                                     "£9.00   14:05  Tuesday, November 26 1996     01:00:00\r\n");
        data.write("DialtalyLog.12", "£1.20   14:05  Thursday, December 26 1996    00:12:00\r\n");
    }

    Main& start()
    {
        create().setFileChooser(
            [this](QWidget*, const QString&, const QString& suggested, const QString&) {
                suggestions << suggested;
                return answer;
            });
        window->startUp();
        return *window;
    }
    QComboBox* monthSelector() const { return window->findChild<QComboBox*>("Combo1"); }
    // The rows after the header of the file written.
    QStringList writtenRows() const
    {
        QString text = QString::fromUtf8(data.read("out.csv"));
        QStringList rows = text.split(QStringLiteral("\r\n"));
        if (!rows.isEmpty() && rows.back().isEmpty())
            rows.removeLast();
        if (!rows.isEmpty())
            rows.removeFirst();
        return rows;
    }

    QString answer = data.path("out.csv");
    QStringList suggestions;
};

struct ExportCase {
    const char* name;
    bool viewerOpen;
    int selected;      // 1..12 in the viewer; 0: the one it opened on
    bool typedAfter;   // the user typed into the selector after loading
    const char* month; // as told
    const char* suggestedName;
    const char* firstRow;
    bool pressLoad = true; // after choosing the month; otherwise the viewer lists another
};

// Failure messages name the rows.
using dialtaly::test::operator<<;

class ExportMonth : public YearAndExport, public ::testing::WithParamInterface<ExportCase> {};

TEST_P(ExportMonth, TheViewersMonthElseThisOne)
{
    const ExportCase& c = GetParam();
    start();
    if (c.viewerOpen) {
        trigger("FileLoad");
        if (c.selected > 0) {
            monthSelector()->setCurrentIndex(c.selected - 1);
            if (c.pressLoad)
                QTest::mouseClick(window->findChild<QPushButton*>("Command5"), Qt::LeftButton);
        }
        if (c.typedAfter) {
            QTest::keyClicks(monthSelector()->lineEdit(), "x");
            ASSERT_EQ(monthSelector()->currentIndex(), -1);
        }
    }
    trigger("FileExport");

    ASSERT_EQ(suggestions.size(), 1);
    EXPECT_EQ(QFileInfo(suggestions[0]).fileName(), QString::fromLatin1(c.suggestedName));
    EXPECT_EQ(QFileInfo(suggestions[0]).absolutePath(), QDir(documentsFolder()).absolutePath());
    ASSERT_FALSE(writtenRows().isEmpty());
    EXPECT_EQ(writtenRows()[0], QString::fromLatin1(c.firstRow));
    ASSERT_EQ(questions.told.size(), 1u);
    EXPECT_TRUE(questions.told[0].text.contains(QString::fromLatin1(c.month)))
        << questions.told[0].text.toStdString();
    EXPECT_EQ(questions.told[0].copyable, answer);
    EXPECT_TRUE(questions.told[0].information) << "a success is no warning";
}

INSTANTIATE_TEST_SUITE_P(
    Table, ExportMonth,
    ::testing::Values(ExportCase{"viewer_closed", false, 0, false, "November",
                                 "Dialtaly-1997-11.csv", "1997-11-26,14:05:00,2400,1.20"},
                      ExportCase{"viewer_on_this_month", true, 0, false, "November",
                                 "Dialtaly-1997-11.csv", "1997-11-26,14:05:00,2400,1.20"},
                      ExportCase{"march_selected", true, 3, false, "March", "Dialtaly-1997-03.csv",
                                 "1997-03-03,10:00:00,180,0.30"},
                      ExportCase{"march_selected_but_november_listed", true, 3, false, "November",
                                 "Dialtaly-1997-11.csv", "1997-11-26,14:05:00,2400,1.20", false},
                      ExportCase{"december_is_last_years", true, 12, false, "December",
                                 "Dialtaly-1996-12.csv", "1996-12-26,14:05:00,720,1.20"},
                      ExportCase{"typed_over_the_listed_may", true, 5, true, "May",
                                 "Dialtaly-1997-05.csv", "1997-05-05,10:00:00,300,0.50"}),
    test::caseNames);

TEST_F(YearAndExport, EveryYearOfTheMonthIsExportedAndNonCallsAreCounted)
{
    data.write("DialtalyLog.11", "£1.20   14:05  Wednesday, November 26 1997   00:40:00\r\n"
                                 "a note\r\n"
                                 "£9.00   14:05  Tuesday, November 26 1996     01:00:00\r\n"
                                 "\r\n");
    start();
    trigger("FileExport");
    EXPECT_EQ(writtenRows(),
              (QStringList{"1997-11-26,14:05:00,2400,1.20", "1996-11-26,14:05:00,3600,9.00"}));
    ASSERT_EQ(questions.told.size(), 1u);
    EXPECT_EQ(questions.told[0].text, u"2 calls of November's access log were exported to:\n\n"
                                      u"2 lines were not calls and were left out.");
}

TEST_F(YearAndExport, AFailedWriteIsToldNotReportedAsDone)
{
    data.write("a file", "x");
    answer = data.path("a file") + QStringLiteral("/out.csv");
    start();
    trigger("FileExport");
    ASSERT_EQ(questions.told.size(), 1u);
    EXPECT_TRUE(questions.told[0].copyable.isEmpty());
    EXPECT_TRUE(questions.told[0].text.startsWith(u"The access log for November was not exported"))
        << questions.told[0].text.toStdString();
    EXPECT_FALSE(questions.told[0].information);
    EXPECT_TRUE(questions.told[0].text.contains(answer));
    EXPECT_FALSE(QFileInfo::exists(answer));
}

// The month chosen by its German name in the viewer is exported by its number, and the
// messages name it as the viewer does.
TEST_F(YearAndExport, TheMonthIsNamedAsTheViewerNamesIt)
{
    regional = test::german();
    start();
    trigger("FileLoad");
    const int march = monthSelector()->findText(QStringLiteral("M\u00e4rz"));
    ASSERT_EQ(march, 2);
    monthSelector()->setCurrentIndex(march);
    QTest::mouseClick(window->findChild<QPushButton*>("Command5"), Qt::LeftButton);
    trigger("FileExport");
    ASSERT_EQ(suggestions.size(), 1);
    EXPECT_EQ(QFileInfo(suggestions[0]).fileName(), u"Dialtaly-1997-03.csv");
    ASSERT_EQ(writtenRows().size(), 1);
    ASSERT_EQ(questions.told.size(), 1u);
    EXPECT_TRUE(questions.told[0].text.startsWith(u"1 call of M\u00e4rz's access log"))
        << questions.told[0].text.toStdString();

    monthSelector()->setCurrentIndex(monthSelector()->findText(QStringLiteral("Juni")));
    QTest::mouseClick(window->findChild<QPushButton*>("Command5"), Qt::LeftButton);
    trigger("FileExport");
    ASSERT_EQ(questions.told.size(), 2u);
    EXPECT_EQ(questions.told[1].text, u"There is no access log for Juni to export.");
}

TEST_F(YearAndExport, TheLogItselfIsNeverWrittenOver)
{
    const QByteArray log = data.read("DialtalyLog.11");
    answer = data.path("DialtalyLog.11");
    start();
    trigger("FileExport");
    EXPECT_EQ(data.read("DialtalyLog.11"), log);
    ASSERT_EQ(questions.told.size(), 1u);
    EXPECT_TRUE(questions.told[0].copyable.isEmpty());
}

TEST_F(YearAndExport, NoLogOrACancelWritesNothing)
{
    QFile::remove(data.path("DialtalyLog.11"));
    start();
    trigger("FileExport");
    EXPECT_TRUE(suggestions.isEmpty()) << "nothing to ask about";
    ASSERT_EQ(questions.told.size(), 1u);
    EXPECT_EQ(questions.told[0].text, u"There is no access log for November to export.");

    data.write("DialtalyLog.11", "£1.20   14:05  Wednesday, November 26 1997   00:40:00\r\n");
    answer.clear();
    trigger("FileExport");
    EXPECT_EQ(suggestions.size(), 1);
    EXPECT_EQ(questions.told.size(), 1u);
    EXPECT_FALSE(data.exists("out.csv"));
}

TEST_F(YearAndExport, TheOverviewIsOneWindowBesideTheMainOne)
{
    start();
    window->show();
    trigger("FileYearOverview");
    const QList<YearOverviewWindow*> overviews = window->findChildren<YearOverviewWindow*>();
    ASSERT_EQ(overviews.size(), 1);
    YearOverviewWindow* overview = overviews[0];
    EXPECT_TRUE(overview->isVisible());
    EXPECT_TRUE(overview->isWindow());
    EXPECT_FALSE(overview->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // This year's calls of October and November under the plan in force, against the budget.
    QChart* chart = overview->chart();
    QStackedBarSeries* costs = nullptr;
    QLineSeries* budget = nullptr;
    for (QAbstractSeries* series : chart->series()) {
        if (auto* bars = qobject_cast<QStackedBarSeries*>(series))
            costs = bars;
        if (series->name().startsWith(YearOverviewWindow::budgetName()))
            budget = qobject_cast<QLineSeries*>(series);
    }
    ASSERT_NE(costs, nullptr);
    const QBarSet* tel = costs->barSets()[0];
    const QBarSet* isp = costs->barSets()[1];
    EXPECT_DOUBLE_EQ(tel->at(10), 2.00);
    EXPECT_DOUBLE_EQ(tel->at(11), 1.20);
    EXPECT_DOUBLE_EQ(isp->at(11), 5.00);
    EXPECT_DOUBLE_EQ(tel->at(0), 1.20) << "December 1996, the first month in use";
    EXPECT_DOUBLE_EQ(tel->at(9), 0) << "September: no log";
    EXPECT_DOUBLE_EQ(isp->at(9), 5.00) << "September: the fee";
    ASSERT_NE(budget, nullptr);
    EXPECT_DOUBLE_EQ(budget->at(0).y(), window->month().Budget());

    // Asked for again after a call was recorded: the same window, with the new figures.
    window->session().start();
    tickFor(600);
    questions.answer(true);
    window->session().stop();
    const double recorded = std::round(window->session().meter().CallCost() * 100) / 100;
    ASSERT_GT(recorded, 0);
    trigger("FileYearOverview");
    EXPECT_EQ(window->findChildren<YearOverviewWindow*>().size(), 1);
    for (QAbstractSeries* series : overview->chart()->series()) {
        if (auto* bars = qobject_cast<QStackedBarSeries*>(series)) {
            EXPECT_NEAR(bars->barSets()[0]->at(11), 1.20 + recorded, 1e-9);
        }
    }
}

TEST_F(YearAndExport, TheOverviewSavesItsPictureWhereTheMainWindowsChooserSays)
{
    start();
    trigger("FileYearOverview");
    YearOverviewWindow* overview = window->findChild<YearOverviewWindow*>();
    ASSERT_NE(overview, nullptr);
    answer = data.path("year.png");
    EXPECT_EQ(overview->saveAsPng(), answer);
    EXPECT_TRUE(data.exists("year.png"));
    EXPECT_EQ(QFileInfo(suggestions.value(0)).fileName(), u"Dialtaly-year-1997-11.png");
}

} // namespace
