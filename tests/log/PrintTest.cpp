/*
 * Prints a loaded call log to PDF and checks the words that come back out of the file. The fixture
 * writes a March log into a temporary data directory, a test loads it into the panel and prints
 * it, and pdftotext turns the PDF into placed words from which the lines are rebuilt, blanks
 * included. The expected body comes from the panel's own lines, so the log has to be written and
 * loaded before the printing and the comparison. The last tests go through the functions that save
 * a PDF into the data directory and check what the user is told.
 */
#include "log/LogPanel.h"
#include "log/LogPrinting.h"

#include "ScriptedQuestions.h"
#include "TempDataDir.h"
#include "common/NumberText.h"
#include "common/Regional.h"
#include "tariff/TariffStore.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

const QString Header = QStringLiteral("     Cost   Time   Date                          Duration");
const QString PrintedRule = QStringLiteral("   ") + QString(55, QLatin1Char('-'));

// One call as the log holds it, without its line end: the cost takes 8 characters, the time 7 and
// the date 30, so the duration starts at column 45 here and at column 49 once printed behind four
// blanks.
QString call(const QString& cost, const QString& duration)
{
    return padRight(cost, 8) + padRight(QStringLiteral("14:05"), 7) +
           padRight(QStringLiteral("Wednesday, November 25 1997"), 30) + duration;
}

// What a PDF says, page by page. Each line is rebuilt from the places of its words on a
// grid of fixed-pitch characters, the pitch and the left edge taken from the printed rule
// (three blanks and 55 hyphens), so the blanks of the listing can be counted.
struct PdfText {
    QList<QStringList> pages;
    QList<QList<double>> tops; // of each line, in points from the top of its page

    QStringList allLines() const
    {
        QStringList all;
        for (const QStringList& page : pages)
            all += page;
        return all;
    }
};

struct PlacedWord {
    double x = 0;
    double y = 0;
    QString text;
};

// Collects the words of all pages first and builds lines only afterwards, because the title stands
// above the rule that gives the pitch and the later pages have no rule of their own. If pdftotext
// gives no output the result has no pages, so callers check for that before they index.
PdfText readPdf(const QString& pdf)
{
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"),
                                             QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    tool.waitForFinished();
    const QString html = QString::fromUtf8(tool.readAllStandardOutput());

    // Matches either the start of a page or one word. For a word the groups are 1 its left edge, 2
    // its top, 3 its right edge and 4 its text.
    static const QRegularExpression tag(
        QString::fromLatin1(R"re(<page |<word xMin="([0-9.]+)" yMin="([0-9.]+)" )re"
                            R"re(xMax="([0-9.]+)"[^>]*>([^<]*)</word>)re"));
    QList<QList<PlacedWord>> pages;
    double pitch = 0;
    double left = 0;
    for (auto match = tag.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        if (found.captured(0).startsWith(QStringLiteral("<page"))) {
            pages.append(QList<PlacedWord>());
            continue;
        }
        PlacedWord word{found.captured(1).toDouble(), found.captured(2).toDouble(),
                        found.captured(4)};
        // Only the first rule found sets the grid. A rule from x = 72 to x = 402 gives a pitch of
        // 330 / 55 = 6 and a left edge of 72 - 18 = 54, so a word at x = 78 stands in column 4.
        if (pitch == 0 && word.text == QString(55, QLatin1Char('-'))) {
            pitch = (found.captured(3).toDouble() - word.x) / 55;
            left = word.x - 3 * pitch;
        }
        if (!pages.isEmpty())
            pages.last().append(word);
    }

    PdfText result;
    for (QList<PlacedWord>& words : pages) {
        // The tool gives the words of a page column by column; a line is a row of them.
        std::sort(words.begin(), words.end(), [](const PlacedWord& a, const PlacedWord& b) {
            return a.y != b.y ? a.y < b.y : a.x < b.x;
        });
        QStringList lines;
        QList<double> tops;
        for (const PlacedWord& word : words) {
            // The words are sorted by their tops, so comparing with the latest line is enough. A
            // top more than one point away from that line's first word begins a new line.
            if (lines.isEmpty() || qAbs(word.y - tops.last()) > 1) {
                lines.append(QString());
                tops.append(word.y);
            }
            QString& line = lines.last();
            // Without a rule the pitch stays 0 and all words count as column 0; they are then
            // joined by single blanks instead of being placed.
            const int column = pitch > 0 ? qRound((word.x - left) / pitch) : 0;
            // Pads up to the word's column: after "    £0.05", 9 characters long, a time in column
            // 12 gets three blanks. A word whose column is already reached still gets one blank,
            // so that two words never run together.
            if (line.size() < column)
                line += QString(column - line.size(), QLatin1Char(' '));
            else if (!line.isEmpty())
                line += QLatin1Char(' ');
            line += word.text;
        }
        result.pages.append(lines);
        result.tops.append(tops);
    }
    return result;
}

// Names the first line that differs rather than printing two long lists.
void expectSameLines(const QStringList& printed, const QStringList& expected)
{
    for (qsizetype i = 0; i < qMin(printed.size(), expected.size()); ++i) {
        if (printed[i] != expected[i]) {
            ADD_FAILURE() << "line " << i << " printed as\n[" << printed[i].toStdString()
                          << "]\ninstead of\n[" << expected[i].toStdString() << "]";
            return;
        }
    }
    // Reached only when the common part agrees, so a failure here means lines missing or added at
    // the end.
    EXPECT_EQ(printed.size(), expected.size());
}

// The selection makes the typed text replace what the selector shows. No Enter follows, so the
// text is left as typed and not confirmed.
void typeIntoSelector(LogPanel& panel, const QString& text)
{
    auto* selector = panel.findChild<QComboBox*>(QStringLiteral("Combo1"));
    selector->lineEdit()->selectAll();
    QTest::keyClicks(selector, text);
}

class PrintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Skipping in SetUp also keeps the test's body from running, since print() could not read
        // anything back.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
        panel.FillMonths(3);
        data.write(
            QStringLiteral("DialtalyLog.3"),
            (call("£0.05", "00:05:23") + "\r\n" + call("£1.20", "00:40:00") + "\r\n").toUtf8());
    }

    // Uses EXPECT_TRUE because a fatal assertion cannot stand in a function that returns a value;
    // the callers check the pages themselves. The file is read while the printer still exists, so
    // PrintList must have finished the document by the time it returns.
    PdfText print()
    {
        const QString pdf = output.filePath(QStringLiteral("printed.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        EXPECT_TRUE(panel.PrintList(printer));
        return readPdf(pdf);
    }

    // The whole listing below the title, which callers drop with mid(1). It is taken from the
    // panel as it is now, so the tests also assert the number of lines: two empty lists would
    // agree.
    QStringList expectedBody() const
    {
        QStringList body{Header, PrintedRule};
        for (const QString& line : panel.Lines())
            body.append(QStringLiteral("    ") + line);
        return body;
    }

    QTemporaryDir output;
    TempDataDir data;
    ScriptedQuestions questions;
    TariffStore tariffs;
    Regional regional{QLocale(QLocale::English, QLocale::UnitedKingdom)};
    // Declared last because its initializer uses the members above, which are constructed before
    // it and destroyed after it.
    LogPanel panel{data.dir(), regional, tariffs, questions};
};

TEST_F(PrintTest, TitleHeaderRuleAndEveryLineWithFourBlanks)
{
    panel.LoadAccessLog();
    // Two calls and the five lines that the panel adds below them.
    ASSERT_EQ(panel.Lines().size(), 7);
    const PdfText printed = print();
    ASSERT_EQ(printed.pages.size(), 1);
    const QStringList lines = printed.pages[0];
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first().simplified(), u"Access log for March");
    expectSameLines(lines.mid(1), expectedBody());
    // £0.05 and £1.20 of calls make £1.25; the other £5.00 is the monthly fee of the default plan.
    EXPECT_EQ(lines.last(), u"    Total cost: £6.25");

    // Two empty 24-point lines above the title, one between it and the header.
    const QList<double>& tops = printed.tops[0];
    ASSERT_GE(tops.size(), 2);
    EXPECT_GT(tops[0], 2 * 24);
    // The distance between the two tops covers the title's own line as well as the empty one,
    // hence twice 24 points.
    EXPECT_GT(tops[1] - tops[0], 2 * 24);
}

// Lines ended by a CR alone print one to a line, as those ended by CR LF do.
TEST_F(PrintTest, LinesEndedByACrAlonePrintEachOnItsOwnLine)
{
    data.write(QStringLiteral("DialtalyLog.3"),
               (call("£0.05", "00:05:23") + "\r" + call("£1.20", "00:40:00") + "\r").toUtf8());
    panel.LoadAccessLog();
    ASSERT_EQ(panel.Lines().size(), 7);
    const PdfText printed = print();
    ASSERT_EQ(printed.pages.size(), 1);
    expectSameLines(printed.pages[0].mid(1), expectedBody());
    EXPECT_EQ(printed.pages[0].last(), u"    Total cost: £6.25");
}

TEST_F(PrintTest, ALongListingGoesOnOverSeveralPagesWithoutLosingALine)
{
    QByteArray log;
    // Cost and duration repeat together only after 300 calls, so the 150 lines all differ and a
    // lost or swapped one is noticed. Call 100 reads £0.00 and 00:00:40, call 150 £0.50 and
    // 00:00:30.
    for (int pence = 1; pence <= 150; ++pence)
        log += call(QStringLiteral("£0.%1").arg(pence % 100, 2, 10, QLatin1Char('0')),
                    QStringLiteral("00:00:%1").arg(pence % 60, 2, 10, QLatin1Char('0')))
                   .toUtf8() +
               "\r\n";
    data.write(QStringLiteral("DialtalyLog.3"), log);
    panel.LoadAccessLog();
    ASSERT_EQ(panel.Lines().size(), 155);

    const PdfText printed = print();
    EXPECT_GE(printed.pages.size(), 3);
    const QStringList lines = printed.allLines();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first().simplified(), u"Access log for March");
    expectSameLines(lines.mid(1), expectedBody());
}

// The name becomes part of the test's name, so it has to be unique and made of letters, digits or
// underscores. The arrange step is a plain function pointer, which allows only lambdas without
// captures.
struct TitleCase {
    const char* name;
    void (*arrange)(LogPanel&);
    const char* title;
};

void PrintTo(const TitleCase& row, std::ostream* out)
{
    *out << row.name;
}

// WithParamInterface adds the parameter alone; TestWithParam would bring in a second
// ::testing::Test beside the fixture's.
class PrintTitleTest : public PrintTest, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(PrintTitleTest, NamesTheMonth)
{
    GetParam().arrange(panel);
    const PdfText printed = print();
    ASSERT_FALSE(printed.pages.isEmpty());
    ASSERT_FALSE(printed.pages[0].isEmpty());
    EXPECT_EQ(printed.pages[0].first().simplified(), QString::fromUtf8(GetParam().title));
}

INSTANTIATE_TEST_SUITE_P(
    LogPanel, PrintTitleTest,
    ::testing::Values(
        TitleCase{"LoadedMonth", [](LogPanel& panel) { panel.LoadAccessLog(); },
                  "Access log for March"},
        TitleCase{"MonthChosenWithoutLoading",
                  [](LogPanel& panel) {
                      panel.LoadAccessLog();
                      // The selector counts from 0, so index 4 is May. The title follows this
                      // choice although the lines listed are still March's.
                      panel.findChild<QComboBox*>(QStringLiteral("Combo1"))->setCurrentIndex(4);
                  },
                  "Access log for May"},
        TitleCase{"TypedTextNamesTheListedMonth",
                  [](LogPanel& panel) {
                      panel.LoadAccessLog();
                      typeIntoSelector(panel, QStringLiteral("Smarch"));
                  },
                  "Access log for March"},
        TitleCase{"NothingChosenOrListed",
                  [](LogPanel& panel) { typeIntoSelector(panel, QStringLiteral("Smarch")); },
                  "Access log"}),
    [](const ::testing::TestParamInfo<TitleCase>& info) { return info.param.name; });

TEST_F(PrintTest, WithoutAPrinterTheLogIsSavedAsPdfInTheDataDirectory)
{
    panel.LoadAccessLog();
    const QString saved = saveLogAsPdf(panel, data.dir(), questions);
    EXPECT_EQ(saved, data.path(QStringLiteral("Access log for March.pdf")));
    ASSERT_TRUE(data.read(QStringLiteral("Access log for March.pdf")).startsWith("%PDF"));
    ASSERT_EQ(questions.told.size(), 1u);
    EXPECT_TRUE(questions.told[0].text.contains(saved));
    const QStringList lines = readPdf(saved).allLines();
    expectSameLines(lines.mid(1), expectedBody());
}

TEST_F(PrintTest, APdfThatCannotBeWrittenIsToldNotReportedAsSaved)
{
    panel.LoadAccessLog();
    // This directory is never created, so the PDF cannot be opened for writing.
    const DataDir missing(data.path(QStringLiteral("missing")));
    EXPECT_TRUE(saveLogAsPdf(panel, missing, questions).isEmpty());
    ASSERT_EQ(questions.told.size(), 1u);
    EXPECT_TRUE(questions.told[0].text.contains(missing.filePath("Access log for March.pdf")));
    EXPECT_TRUE(questions.told[0].text.contains(u"could not be saved"));
    EXPECT_FALSE(QFileInfo::exists(missing.filePath("Access log for March.pdf")));
}

TEST_F(PrintTest, TheProgramsPrintEntryFallsBackToPdfWhenNoPrinterIsInstalled)
{
    // Checked before anything is printed: with a printer installed the call below could put the
    // log on paper.
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "a printer is installed here";
    panel.LoadAccessLog();
    printToDefaultPrinter(panel, data.dir(), questions);
    EXPECT_TRUE(data.exists(QStringLiteral("Access log for March.pdf")));
    EXPECT_EQ(questions.told.size(), 1u);
}

} // namespace
