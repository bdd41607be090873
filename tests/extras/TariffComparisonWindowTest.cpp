// SPDX-License-Identifier: GPL-3.0-or-later
#include "extras/TariffComparisonWindow.h"

#include "FiguresShown.h"
#include "Locales.h"
#include "ScriptedQuestions.h"
#include "TempDataDir.h"
#include "common/NumberText.h"
#include "common/Regional.h"
#include "log/DataUseText.h"
#include "log/LogRecord.h"
#include "tariff/DataTariff.h"
#include "tariff/TariffStore.h"

#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSemaphore>
#include <QStyle>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <map>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

// Pinned, because the logs are named by month number alone. Seen from 15 January 2026, the twelve
// months end with this January, so log 12 is read as December 2025 and both of the fixture's calls
// fall inside the year compared.
const QDate Today(2026, 1, 15);

// Builds one log record with padded columns of 8, 7 and 30 characters, then the duration; "£6.00",
// for instance, takes five characters and three blanks. The date is always written the British
// way, whatever locale the tests run under.
QByteArray callLine(const QString& cost, const QDateTime& start, const QString& duration)
{
    const Regional british = test::british();
    return logRecordBytes({padRight(cost, 8),
                           padRight(start.time().toString(QStringLiteral("HH:mm")), 7),
                           padRight(british.longDate(start.date()), 30), duration});
}

// A December of ten hours online and a January of one, with the shipped tariff and plan in
// use; beside them, a plan of £8 with twenty hours, and the user's own files.
class TariffComparisonWindowTest : public ::testing::Test {
protected:
    // Runs after the members are built, so the window already exists when these files are written;
    // they are in place before a test calls compare.
    void SetUp() override
    {
        // Ten hours for £6.00 and, below, one hour for £0.60: both work out at 60p an hour, which
        // keeps the expected telephone charges easy to check by hand.
        data.write(LogFileName(12),
                   callLine(QStringLiteral("£6.00"), QDateTime(QDate(2025, 12, 6), QTime(0, 0)),
                            QStringLiteral("10:00:00")));
        data.write(LogFileName(1),
                   callLine(QStringLiteral("£0.60"), QDateTime(QDate(2026, 1, 10), QTime(12, 0)),
                            QStringLiteral("01:00:00")) +
                       "damaged\r\n");
        data.write(QStringLiteral("TelCost.txt"),
                   TelephoneTariffFile::defaults().serialize(NumberStyle::Compact));
        // £5 covers the first five hours and each further hour costs £1.85, so December's ten
        // hours come to 5 + 5 × 1.85 = £14.25, while January's single hour costs the bare £5.
        data.write(QStringLiteral("ISPcost.txt"), "5,5\r\n1.85,999\r\n");
        offers.write(QStringLiteral("plan.txt"), "8,20\r\n1,999\r\n");
        offers.write(QStringLiteral("broken.txt"), "8,twenty\r\n");
        // Reads chosen at the moment the window asks, not now: a test sets chosen first and then
        // calls one of the choose methods.
        window.setFileChooser(
            [this](QWidget*, const QString&, const QString&, const QString&) { return chosen; });
    }

    // The name and bytes of each file in the data folder, hidden ones included, so comparing two
    // of these maps shows a file added, removed or altered.
    std::map<QString, QByteArray> userFiles() const
    {
        std::map<QString, QByteArray> files;
        for (const QString& name : QDir(data.dir().path()).entryList(QDir::Files | QDir::Hidden))
            files[name] = data.read(name);
        return files;
    }

    // Finds the label by its object name, as the tests do for the other widgets; a name changed in
    // the window must be changed here too.
    QString summary() const
    {
        return window.findChild<QLabel*>(QStringLiteral("CompareSummary"))->text();
    }

    // Declaration order matters: the window is built from data, current, regional and questions,
    // so it comes last, and is destroyed first, before anything it was given goes away.
    TempDataDir data;
    TempDataDir offers;
    QString chosen;
    ScriptedQuestions questions;
    Regional regional = test::british();
    TariffStore current;
    TariffComparisonWindow window{data.dir(), current, regional, questions};
};

TEST_F(TariffComparisonWindowTest, ComparesTheOfferInUseWithItselfUntilAFileIsChosen)
{
    window.compare(Today);
    ASSERT_TRUE(figuresShown(window));
    EXPECT_EQ(summary(),
              QStringLiteral("Over the last 12 months the alternative would have cost the same."));
    auto* table = window.findChild<QTableWidget*>(QStringLiteral("CompareTable"));
    // Months without calls get no row, though the figures cover twelve months.
    ASSERT_EQ(table->rowCount(), 3); // December, January, the year
    EXPECT_EQ(table->item(2, 0)->text(), QStringLiteral("Year"));
    EXPECT_TRUE(window.findChild<QLabel*>(QStringLiteral("CompareNotes"))
                    ->text()
                    .contains(QStringLiteral("1 log line could not be read as a call")));
}

// A penny a megabyte in use; the alternative's ten pence.
DataTariffFile dataAt(double pence)
{
    DataTariffFile file = DataTariffFile::defaults();
    file.on = true;
    // Days count from 1 here, and each gets the same price in its first band, so the charge does
    // not depend on the weekday of the call.
    for (int day = 1; day <= DaysPerWeek; ++day)
        file.band(day, 0) = {pence, 0};
    return file;
}

// With a price of 1p a megabyte in use and 10p in the alternative, January's 5 MB costs 5p against
// 50p. Everything else is equal under both offers, so the year's difference comes from the data
// alone.
TEST_F(TariffComparisonWindowTest, WithDataChargedTheTableGainsTheDataAndTheTotalsCountIt)
{
    // January's call moved 5 MB; December's has no byte figure.
    const QByteArray january =
        callLine(QStringLiteral("£0.60"), QDateTime(QDate(2026, 1, 10), QTime(12, 0)),
                 QStringLiteral("01:00:00"));
    DataUse use;
    use.received = 4000000;
    use.sent = 1000000;
    use.parts = {{QDateTime(QDate(2026, 1, 10), QTime(12, 0)), 5000000}};
    // The same text as January's line in the log, less the two bytes of its line end; the two must
    // stay alike if the fixture's call is changed.
    data.write(ByteFileName(1), byteFileLine(0, use, january.chopped(2)));
    data.write(DataTariffFileName, dataAt(1).serialize(NumberStyle::Compact));
    offers.write(QStringLiteral("data.txt"), dataAt(10).serialize(NumberStyle::Compact));
    offers.write(QStringLiteral("data-broken.txt"), "1,x\r\n");

    window.compare(Today);
    ASSERT_TRUE(figuresShown(window));
    auto* table = window.findChild<QTableWidget*>(QStringLiteral("CompareTable"));
    // Eleven columns without data, and three more with it: the data used, its cost now and its
    // cost under the alternative.
    ASSERT_EQ(table->columnCount(), 14);
    const QStringList heading = window.tableText().section(QLatin1Char('\n'), 0, 0).split('\t');
    EXPECT_EQ(heading.mid(3, 1), QStringList{QStringLiteral("Data used")});
    EXPECT_EQ(heading[7], QStringLiteral("Data now"));
    EXPECT_EQ(heading[11], QStringLiteral("Data alternative"));
    // Reads the table afresh at each call, so the same helper serves after every new comparison.
    const auto cells = [table](int row) {
        QStringList texts;
        for (int column = 0; column < table->columnCount(); ++column)
            texts << table->item(row, column)->text();
        return texts;
    };
    // December has no byte figure: blank, not nothing moved.
    EXPECT_EQ(cells(0)[3], QString());
    EXPECT_EQ(cells(0)[7], QString());
    EXPECT_EQ(cells(1)[3], QStringLiteral("5.00 MB"));
    EXPECT_EQ(cells(1)[7], QStringLiteral("£0.05"));
    // No other data tariff has been chosen yet, so the alternative charges what the one in use
    // does.
    EXPECT_EQ(cells(1)[11], QStringLiteral("£0.05"));
    // The months run from the oldest to the current one, so index 11 is January 2026.
    EXPECT_EQ(window.figures().months[11].current.dataPence, 5);
    auto* sources = window.findChild<QLabel*>(QStringLiteral("CompareSources"));
    // A line for the data's file only once one is chosen.
    EXPECT_FALSE(sources->text().contains(QStringLiteral("data charges")))
        << sources->text().toStdString();

    chosen = offers.path(QStringLiteral("data-broken.txt"));
    // A file that cannot be read as a tariff is reported once, with its path, and the choice
    // fails.
    EXPECT_FALSE(window.chooseDataTariff());
    ASSERT_EQ(questions.told.size(), 1u);
    EXPECT_TRUE(questions.told[0].text.contains(chosen));

    chosen = offers.path(QStringLiteral("data.txt"));
    ASSERT_TRUE(window.chooseDataTariff());
    ASSERT_TRUE(figuresShown(window));
    EXPECT_EQ(cells(1)[11], QStringLiteral("£0.50"));
    EXPECT_EQ(cells(2)[11], QStringLiteral("£0.50")); // the year
    // The difference is in pounds: 0.50 - 0.05 = 0.45, rounded to whole pence so that
    // floating-point error cannot fail the test.
    EXPECT_EQ(std::llround(window.figures().year.difference() * 100), 45);
    EXPECT_TRUE(sources->text().endsWith(QStringLiteral("Alternative data charges: ") + chosen))
        << sources->text().toStdString();

    // An alternative with data charges switched off charges no data.
    DataTariffFile off = dataAt(10);
    off.on = false;
    offers.write(QStringLiteral("data.txt"), off.serialize(NumberStyle::Compact));
    // Takes the path directly, without the file chooser. The path is the one already in use, so
    // the file has to be read again for the switched-off charges to count.
    ASSERT_TRUE(window.useDataTariff(chosen));
    ASSERT_TRUE(figuresShown(window));
    // Zero and not blank: January does have a byte figure, it is just not charged for.
    EXPECT_EQ(cells(1)[11], QStringLiteral("£0.00"));
    EXPECT_EQ(window.figures().year.other.dataPence, 0);
}

// A dark palette, whether it was in use before the figures came or comes while they show, darkens
// the chart as it does the year overview's; a light one brings the light chart back.
TEST_F(TariffComparisonWindowTest, ChartTakesTheThemeOfThePalette)
{
    // The palette belongs to the whole application, so it is put back at the end for the tests
    // that follow.
    const QPalette saved = QApplication::palette();
    QPalette dark(QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Base, QColor(40, 40, 40));
    const QPalette light = QApplication::style()->standardPalette();
    const auto use = [](const QPalette& palette) {
        QApplication::setPalette(palette);
        // Lets the window handle the change of palette before the chart's theme is looked at.
        QApplication::processEvents();
    };

    use(dark);
    window.compare(Today);
    ASSERT_TRUE(figuresShown(window));
    EXPECT_EQ(window.chart()->theme(), QChart::ChartThemeDark);
    use(light);
    EXPECT_EQ(window.chart()->theme(), QChart::ChartThemeLight);
    use(dark);
    EXPECT_EQ(window.chart()->theme(), QChart::ChartThemeDark);
    // Worked out again after a choice, the new chart keeps the palette's theme.
    chosen = offers.path(QStringLiteral("plan.txt"));
    ASSERT_TRUE(window.chooseIspPlan());
    ASSERT_TRUE(figuresShown(window));
    EXPECT_EQ(window.chart()->theme(), QChart::ChartThemeDark);
    use(saved);
}

TEST_F(TariffComparisonWindowTest, ChosenPlanIsComparedAndCopiedAsTabSeparatedRows)
{
    window.compare(Today);
    ASSERT_TRUE(figuresShown(window));
    chosen = offers.path(QStringLiteral("plan.txt"));
    ASSERT_TRUE(window.chooseIspPlan());
    ASSERT_TRUE(figuresShown(window));
    // Now: December 6.00 + 14.25 and January 0.60 + 5.00, together £25.85. With the £8 plan, whose
    // twenty hours cover both months: 14.00 + 8.60 = £22.60. That is £3.25 less, and 3.25 / 25.85
    // is 12.6%.
    EXPECT_EQ(summary(), QStringLiteral("Over the last 12 months the alternative would have cost "
                                        "£3.25 less (12.6%)."));

    window.copyTable();
    const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 5); // heading, two months, the year, and the last line's end
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Month\tCalls\tTime online\t")));
    EXPECT_EQ(lines[1], QStringLiteral("Dec 2025\t1\t10:00\t£6.00\t£6.00\t£14.25\t£20.25\t£6.00\t"
                                       "£8.00\t£14.00\t-£6.25"));
    // The year's row: December saves £6.25, but January costs £3.00 more (8.60 against 5.60),
    // which leaves £3.25.
    EXPECT_EQ(lines[3].split(QLatin1Char('\t')).back(), QStringLiteral("-£3.25"));
}

TEST_F(TariffComparisonWindowTest, DamagedFileIsRefusedByNameAndTheAlternativeStays)
{
    window.compare(Today);
    ASSERT_TRUE(figuresShown(window));
    chosen = offers.path(QStringLiteral("broken.txt"));
    EXPECT_FALSE(window.chooseIspPlan());
    ASSERT_EQ(questions.told.size(), 1u);
    EXPECT_TRUE(questions.told[0].text.contains(chosen));
    // Still no difference, so the alternative is the plan in use, as before the refused choice.
    EXPECT_DOUBLE_EQ(window.figures().year.difference(), 0);
    EXPECT_TRUE(window.findChild<QLabel*>(QStringLiteral("CompareSources"))
                    ->text()
                    .contains(QStringLiteral("ISP plan: the one in use")));
}

TEST_F(TariffComparisonWindowTest, LeavesTheUsersFilesAsTheyWere)
{
    const std::map<QString, QByteArray> before = userFiles();
    window.compare(Today);
    ASSERT_TRUE(figuresShown(window));
    chosen = offers.path(QStringLiteral("plan.txt"));
    ASSERT_TRUE(window.chooseIspPlan());
    ASSERT_TRUE(figuresShown(window));
    // The user's own tariff file is picked as the alternative, so that reading it from the data
    // folder is also shown to leave it alone.
    chosen = data.path(QStringLiteral("TelCost.txt"));
    ASSERT_TRUE(window.chooseTelephoneTariff());
    ASSERT_TRUE(figuresShown(window));
    window.copyTable();
    EXPECT_EQ(userFiles(), before);
}

// Held until a timer on the window's thread lets it go: the figures are worked out beside the
// event loop, which serves its timers meanwhile (a running call's autosave, a signal's
// handler).
TEST_F(TariffComparisonWindowTest, FiguresComeWhileTheEventLoopGoesOn)
{
    // The comparer refers to this local, so the figures must have arrived before the test returns.
    QSemaphore held;
    window.setComparer([&held](const DataDir& dir, const QDate& today, const TariffStore& now,
                               const TariffStore& other, const Regional& regional,
                               const DataOffers& data, const std::atomic<bool>* stop) {
        // A bound only for a window that would wait for its figures itself.
        held.tryAcquire(1, 30000);
        return compareOffers(dir, today, now, other, regional, data, stop);
    });
    auto* copy = window.findChild<QPushButton*>(QStringLiteral("CompareCopy"));
    window.compare(Today);
    EXPECT_EQ(summary(), QStringLiteral("Working out the figures..."));
    EXPECT_FALSE(copy->isEnabled());
    bool served = false;
    // Cannot fire before figuresShown runs the event loop. If the window blocked its own thread
    // instead, the semaphore would stay held until the bound above ran out, and served would still
    // be false when the figures came.
    QTimer::singleShot(0, &window, [&] {
        served = true;
        held.release();
    });
    ASSERT_TRUE(figuresShown(window));
    EXPECT_TRUE(served);
    // The damaged line in January's log is not counted as a call.
    EXPECT_EQ(window.figures().year.calls, 2);
    EXPECT_EQ(summary(),
              QStringLiteral("Over the last 12 months the alternative would have cost the same."));
    EXPECT_TRUE(copy->isEnabled());
}

// Work that goes on until it is stopped, as the pricing of a huge log would.
TariffComparisonWindow::Comparer untilStopped(std::atomic<int>* stopped)
{
    return [stopped](const DataDir&, const QDate&, const TariffStore&, const TariffStore&,
                     const Regional&, const DataOffers&, const std::atomic<bool>* stop) {
        // Needs a stop flag, as it is read without a check for null, and returns only once that
        // flag is set. The counter goes up after that, so it tells how many runs were really
        // stopped; it must outlive the worker.
        while (!stop->load())
            QThread::yieldCurrentThread();
        ++*stopped;
        return TariffComparison{};
    };
}

TEST_F(TariffComparisonWindowTest, AskedAgainWhileWorkingItStopsAndWorksTheNewOfferOut)
{
    std::atomic<int> stopped{0};
    window.setComparer(untilStopped(&stopped));
    window.compare(Today);
    // Set while the first run is still working: that run keeps the comparer it started with, and
    // only the next one uses the real comparison.
    window.setComparer(compareOffers);
    chosen = offers.path(QStringLiteral("plan.txt"));
    ASSERT_TRUE(window.chooseIspPlan());
    QSignalSpy shown(&window, &TariffComparisonWindow::figuresShown);
    ASSERT_TRUE(figuresShown(window));
    EXPECT_EQ(stopped, 1);
    // One signal for two runs: the stopped run's empty result is never announced as figures.
    EXPECT_EQ(shown.size(), 1);
    EXPECT_EQ(summary(), QStringLiteral("Over the last 12 months the alternative would have cost "
                                        "£3.25 less (12.6%)."));
}

// Closed while it works, the window stops its worker and waits for it; what the worker reads
// is its own.
TEST_F(TariffComparisonWindowTest, ClosedWhileWorkingItStopsTheWork)
{
    std::atomic<int> stopped{0};
    // Becomes null when the window is destroyed, which is how the test sees the deletion. The
    // window is on the heap because it deletes itself on closing.
    QPointer<TariffComparisonWindow> closing =
        new TariffComparisonWindow(data.dir(), current, regional, questions);
    closing->setAttribute(Qt::WA_DeleteOnClose);
    closing->setComparer(untilStopped(&stopped));
    closing->show();
    closing->compare(Today);
    ASSERT_TRUE(closing->working());
    closing->close();
    // Closing only posts the deletion, and no event loop is running here to carry it out, so it is
    // delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closing.isNull());
    // Read straight after the deletion with no further waiting, so the worker must have finished
    // by the time the window is gone.
    EXPECT_EQ(stopped, 1);
}

} // namespace

namespace {

// The chart's bars are the months' totals under both offers; its picture is saved where
// chosen, never over one of the user's files.
TEST_F(TariffComparisonWindowTest, ChartOfBothTotalsSavedAsPngButNeverOverAUsersFile)
{
    window.compare(Today);
    ASSERT_TRUE(figuresShown(window));
    chosen = offers.path(QStringLiteral("plan.txt"));
    ASSERT_TRUE(window.chooseIspPlan());
    ASSERT_TRUE(figuresShown(window));
    QString target;
    window.setSaveFileChooser(
        [&target](QWidget*, const QString&, const QString&, const QString&) { return target; });

    QChart* chart = window.chart();
    ASSERT_EQ(chart->series().size(), 1);
    auto* bars = qobject_cast<QBarSeries*>(chart->series()[0]);
    ASSERT_NE(bars, nullptr);
    ASSERT_EQ(bars->count(), 2);
    EXPECT_EQ(bars->barSets()[0]->count(), 2);
    // December's totals, in pounds: 6.00 + 14.25 under the offer in use, 6.00 + 8.00 under the
    // alternative.
    EXPECT_DOUBLE_EQ(bars->barSets()[0]->at(0), 20.25);
    EXPECT_DOUBLE_EQ(bars->barSets()[1]->at(0), 14);

    const std::map<QString, QByteArray> before = userFiles();
    // One tariff file and one log: each attempt returns an empty path and tells the user once,
    // hence the two messages expected below.
    for (const QString& own : {QStringLiteral("ISPcost.txt"), LogFileName(1)}) {
        target = data.path(own);
        EXPECT_TRUE(window.saveAsPng().isEmpty()) << own.toStdString();
    }
    EXPECT_EQ(userFiles(), before);
    ASSERT_EQ(questions.told.size(), 2u);

    target = offers.path(QStringLiteral("chart.png"));
    EXPECT_EQ(window.saveAsPng(), target);
    // The opening bytes of the PNG signature, so the file holds a real picture and not just the
    // right name.
    EXPECT_TRUE(offers.read(QStringLiteral("chart.png")).startsWith("\x89PNG"));
}

} // namespace
