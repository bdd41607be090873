// SPDX-License-Identifier: GPL-3.0-or-later
// What the windows show follows the data: the log viewer's listing, and what Export and Print
// take from it, and the year overview and the tariff comparison while they stay open.
#include "DialogDriver.h"
#include "FiguresShown.h"
#include "MainHarness.h"

#include "CaseName.h"
#include "extras/TariffComparisonWindow.h"
#include "extras/YearOverviewWindow.h"
#include "log/LogPanel.h"

#include <QAbstractBarSeries>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXYSeries>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include <cups/cups.h>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

// Two calls of this November, £1.25 in all, as the month's log holds them.
const QByteArray TwoCalls("£0.05   14:05  Wednesday, November 5 1997    00:05:23\r\n"
                          "£1.20   14:05  Wednesday, November 12 1997    00:40:00\r\n");

void typeInto(QWidget* dialog, const char* name, const char* text)
{
    auto* box = dialog->findChild<QLineEdit*>(name);
    ASSERT_NE(box, nullptr) << name;
    box->clear();
    QTest::keyClicks(box, QString::fromLatin1(text));
}

class CurrentFigures : public ::testing::Test, public MainHarness {
public:
    CurrentFigures()
    {
        data.write("DialtalyLog.11", TwoCalls);
        data.write("DialtalyLog.10", "£2.00   14:05  Sunday, October 26 1997       01:40:00\r\n");
        // Print finds no print service and keeps the listing as a PDF file instead.
        qputenv("CUPS_SERVER", QFile::encodeName(nowhere.filePath(QStringLiteral("cups.sock"))));
        cupsSetServer(nullptr);
    }
    ~CurrentFigures() override
    {
        qunsetenv("CUPS_SERVER");
        cupsSetServer(nullptr);
    }

    Main& start()
    {
        create().setFileChooser([this](QWidget*, const QString&, const QString&, const QString&) {
            return data.path("out.csv");
        });
        window->startUp();
        return *window;
    }

    // The editors, each changing what it edits, as a user would.
    void editTelephoneMinimum(const char* pence)
    {
        whenDialogOpens([pence](QWidget* dialog) {
            typeInto(dialog, "Text2", pence);
            for (int day = 0; day < 7; ++day) // "Next Day" to Sunday, then "Done"
                click(dialog, "Command1");
        });
        trigger("EditPhone");
    }
    void editIspFee(const char* fee)
    {
        whenDialogOpens([fee](QWidget* dialog) {
            typeInto(dialog, "Text2(2)", fee);
            click(dialog, "Command1");
        });
        trigger("EditISP");
    }
    void editBudget(const char* amount)
    {
        whenDialogOpens([amount](QWidget* dialog) {
            typeInto(dialog, "Text1", amount);
            click(dialog, "Command1");
        });
        trigger("EditBudget");
    }
    // A call of two minutes, £0.05, answered Yes.
    void recordACall()
    {
        window->session().start();
        tickFor(2 * 60);
        questions.answer(true);
        window->session().stop();
    }

    QComboBox* monthSelector() const { return window->findChild<QComboBox*>("Combo1"); }
    LogPanel& panel() const { return *window->findChild<LogPanel*>(); }

    // What the viewer lists of November's log as it is now, with the plan in use now.
    QStringList freshListing()
    {
        ScriptedQuestions quiet;
        LogPanel fresh(data.dir(), regional, window->tariffs(), quiet);
        fresh.fillMonths(11);
        fresh.LoadAccessLog();
        return fresh.lines();
    }

    QTemporaryDir nowhere;
};

// The written CSV file's calls, without its header.
int exportedCalls(const QByteArray& csv)
{
    return static_cast<int>(csv.count("\r\n")) - 1;
}

// The PDF's lines, each with its runs of blanks made one.
QStringList pdfLines(const QString& pdf)
{
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                             QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    tool.waitForFinished();
    QStringList lines;
    for (const QString& line : QString::fromUtf8(tool.readAllStandardOutput()).split('\n'))
        if (!line.simplified().isEmpty())
            lines << line.simplified();
    return lines;
}

struct ListingCase {
    const char* name;
    bool typeIntoMonth; // "x" in the month box once November is listed
    bool closeMeanwhile;
    std::function<void(CurrentFigures&)> change;
    const char* telLine; // the summary's, once reopened or changed
    const char* ispLine;
};

// Failure messages name the rows.
using dialtaly::test::operator<<;

class ListingFollowsTheFile : public CurrentFigures,
                              public ::testing::WithParamInterface<ListingCase> {};

// The listing shown, the CSV written and the printout are all the log and the plan as they
// are now, whatever the month box holds and whether the viewer was closed meanwhile.
TEST_P(ListingFollowsTheFile, AndExportAndPrintTakeWhatIsListed)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const ListingCase& c = GetParam();
    start();
    trigger("FileLoad");
    ASSERT_EQ(panel().lines().value(4), u"  Tel cost: £1.25    (2 calls)");
    if (c.typeIntoMonth) {
        QTest::keyClicks(monthSelector()->lineEdit(), "x");
        ASSERT_EQ(monthSelector()->currentIndex(), -1);
    }
    if (c.closeMeanwhile)
        trigger("FileClose");
    c.change(*this);
    if (c.closeMeanwhile)
        trigger("FileLoad");

    trigger("FileExport");
    trigger("FilePrint");

    const QStringList listed = panel().lines();
    EXPECT_EQ(listed, freshListing());
    EXPECT_EQ(listed.value(listed.size() - 3), QString::fromUtf8(c.telLine));
    EXPECT_EQ(listed.value(listed.size() - 2), QString::fromUtf8(c.ispLine));
    const int calls = static_cast<int>(listed.size()) - 5;
    EXPECT_EQ(exportedCalls(data.read("out.csv")), calls);

    ASSERT_TRUE(data.exists("Access log for November.pdf"));
    const QStringList printed = pdfLines(data.path("Access log for November.pdf"));
    ASSERT_EQ(printed.size(), 3 + listed.size()) << printed.join('\n').toStdString();
    EXPECT_EQ(printed[0], u"Access log for November");
    for (qsizetype i = 0; i < listed.size(); ++i)
        EXPECT_EQ(printed[3 + i], listed[i].simplified()) << "line " << i;
}

const char* const ThreeCalls = "  Tel cost: £1.30    (3 calls)";
const char* const TwoCallsTel = "  Tel cost: £1.25    (2 calls)";
const char* const DefaultIsp = "  ISP cost: £5.00";
const char* const EditedIsp = "  ISP cost: £9.80";

INSTANTIATE_TEST_SUITE_P(
    Table, ListingFollowsTheFile,
    ::testing::Values(
        ListingCase{"a call recorded while closed, the month box typed into", true, true,
                    [](CurrentFigures& t) { t.recordACall(); }, ThreeCalls, DefaultIsp},
        ListingCase{"a call recorded while open, the month box typed into", true, false,
                    [](CurrentFigures& t) { t.recordACall(); }, ThreeCalls, DefaultIsp},
        ListingCase{"the plan edited while closed, the month box typed into", true, true,
                    [](CurrentFigures& t) { t.editIspFee("9.80"); }, TwoCallsTel, EditedIsp},
        ListingCase{"the plan edited while open", false, false,
                    [](CurrentFigures& t) { t.editIspFee("9.80"); }, TwoCallsTel, EditedIsp},
        ListingCase{"the log written by another program while open", false, false,
                    [](CurrentFigures& t) {
                        t.data.write("DialtalyLog.11",
                                     TwoCalls + "£0.05   09:00  Wednesday, November 19 1997   "
                                                "00:01:00\r\n");
                    },
                    ThreeCalls, DefaultIsp}),
    test::caseNames);

// Everything a figure window shows, as text: its series' names and values and its months.
QString chartText(const QChart* chart)
{
    QStringList parts{chart->title()};
    for (QAbstractSeries* series : chart->series()) {
        parts << series->name();
        if (const auto* bars = qobject_cast<const QAbstractBarSeries*>(series))
            for (const QBarSet* set : bars->barSets()) {
                parts << set->label();
                for (int i = 0; i < set->count(); ++i)
                    parts << QString::number(set->at(i), 'f', 4);
            }
        if (const auto* points = qobject_cast<const QXYSeries*>(series))
            for (const QPointF& point : points->points())
                parts << QStringLiteral("%1,%2").arg(point.x()).arg(point.y(), 0, 'f', 4);
    }
    for (QAbstractAxis* axis : chart->axes())
        if (auto* months = qobject_cast<QBarCategoryAxis*>(axis))
            parts << months->categories();
    return parts.join(QLatin1Char('|'));
}

enum class Figures { Comparison, YearOverview };

void PrintTo(Figures figures, std::ostream* out)
{
    *out << (figures == Figures::Comparison ? "comparison" : "year overview");
}

struct EditCase {
    const char* name;
    std::function<void(CurrentFigures&)> change;
    bool changesComparison; // false: what it changes is not among the window's figures
    bool changesYearOverview;
    const char* ispFileBefore = nullptr; // what "ISPcost.txt" holds at the start
};

class WindowFollows : public CurrentFigures,
                      public ::testing::WithParamInterface<std::tuple<EditCase, Figures>> {
protected:
    // The open window's figures, and those a window opened now would show.
    QString shown() const
    {
        if (figures() == Figures::Comparison) {
            auto* comparison = window->findChild<TariffComparisonWindow*>();
            EXPECT_TRUE(settled(*comparison));
            return comparison->tableText();
        }
        return chartText(window->findChild<YearOverviewWindow*>()->chart());
    }
    QString fresh()
    {
        ScriptedQuestions quiet;
        if (figures() == Figures::Comparison) {
            TariffComparisonWindow now(data.dir(), window->tariffs(), regional, quiet);
            now.compare(window->month().today());
            EXPECT_TRUE(figuresShown(now));
            return now.tableText();
        }
        YearOverviewWindow now(quiet);
        now.showFigures(window->month().year(), window->month().Budget(), regional);
        return chartText(now.chart());
    }
    Figures figures() const { return std::get<1>(GetParam()); }
};

TEST_P(WindowFollows, EveryChangeWhileItIsOpen)
{
    const EditCase& c = std::get<0>(GetParam());
    if (c.ispFileBefore)
        data.write("ISPcost.txt", c.ispFileBefore);
    start();
    trigger(figures() == Figures::Comparison ? "FileCompareTariffs" : "FileYearOverview");
    const QString before = shown();
    ASSERT_EQ(before, fresh());

    c.change(*this);

    EXPECT_EQ(shown(), fresh());
    const bool changes =
        figures() == Figures::Comparison ? c.changesComparison : c.changesYearOverview;
    if (changes) {
        EXPECT_NE(shown(), before) << "the change shows in the figures";
    }
    EXPECT_TRUE(questions.told.empty()) << questions.told[0].text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Table, WindowFollows,
    ::testing::Combine(
        ::testing::Values(
            // The overview shows the costs as recorded: a new tariff prices no call of it.
            EditCase{"telephone charges", [](CurrentFigures& t) { t.editTelephoneMinimum("99"); },
                     true, false},
            EditCase{"ISP charges", [](CurrentFigures& t) { t.editIspFee("9.80"); }, true, true},
            // The comparison has no budget.
            EditCase{"budget", [](CurrentFigures& t) { t.editBudget("3"); }, false, true},
            EditCase{"restore defaults",
                     [](CurrentFigures& t) {
                         t.questions.answer(true);
                         t.trigger("EditDefaultTel");
                     },
                     true, true, " 9.8 , 5 \r\n 1.85 , 999 \r\n"},
            EditCase{"a call recorded", [](CurrentFigures& t) { t.recordACall(); }, true, true},
            EditCase{"the month's turn",
                     [](CurrentFigures& t) {
                         t.clock.set(QDateTime(QDate(1997, 12, 1), QTime(0, 0, 5)));
                         t.window->session().Tick();
                     },
                     true, true}),
        ::testing::Values(Figures::Comparison, Figures::YearOverview)),
    [](const auto& info) {
        return caseName(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == Figures::Comparison ? "_Comparison" : "_YearOverview");
    });

// The offer chosen to compare with stays while the one in use follows its editor.
TEST_F(CurrentFigures, TheComparisonKeepsTheChosenOfferWhileTheOneInUseChanges)
{
    TempDataDir offers;
    offers.write("plan.txt", "20,150\r\n1,999\r\n");
    create().setOpenFileChooser([&offers](QWidget*, const QString&, const QString&,
                                          const QString&) { return offers.path("plan.txt"); });
    window->startUp();
    trigger("FileCompareTariffs");
    auto* comparison = window->findChild<TariffComparisonWindow*>();
    ASSERT_TRUE(settled(*comparison));
    ASSERT_TRUE(comparison->chooseIspPlan());
    ASSERT_TRUE(settled(*comparison));
    // £20 a month for October and November instead of £5.
    EXPECT_NEAR(comparison->figures().year.difference(), 30, 1e-9);

    editIspFee("9.80");
    ASSERT_TRUE(settled(*comparison));

    EXPECT_NEAR(comparison->figures().year.current.isp, 2 * 9.8, 1e-9);
    EXPECT_NEAR(comparison->figures().year.difference(), 2 * (20 - 9.8), 1e-9);
}

// A log that cannot be read is told of once, not again at each change.
TEST_F(CurrentFigures, AnUnreadableLogIsToldOnceByAWindowKeptOpen)
{
    QDir(data.dir().path()).mkdir(QStringLiteral("DialtalyLog.9"));
    start();
    trigger("FileYearOverview");
    trigger("FileCompareTariffs");
    auto* comparison = window->findChild<TariffComparisonWindow*>();
    ASSERT_TRUE(settled(*comparison));
    ASSERT_EQ(questions.told.size(), 2u);
    recordACall();
    ASSERT_TRUE(settled(*comparison));
    editIspFee("9.80");
    ASSERT_TRUE(settled(*comparison));
    EXPECT_EQ(questions.told.size(), 2u);
}

} // namespace
