// SPDX-License-Identifier: GPL-3.0-or-later
#include "extras/LogPrinting.h"
#include "extras/PrintService.h"
#include "log/LogPanel.h"

#include "CaseName.h"
#include "Locales.h"
#include "PrivateCups.h"
#include "ScriptedQuestions.h"
#include "TempDataDir.h"
#include "common/NumberText.h"
#include "common/Regional.h"
#include "log/DataUseText.h"
#include "tariff/DataTariff.h"
#include "tariff/TariffStore.h"
#include "ui/Language.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

// Time, Date and Duration start at columns 12, 19 and 49, which are the columns 8, 15 and 45 of
// call() moved right by the four blanks put before each printed line.
const QString Header = QStringLiteral("     Cost   Time   Date                          Duration");
// Runs from column 3 to 57, one column wider on each side than a printed call, which fills 4 to
// 56. readPdf() measures its grid by these three blanks and 55 hyphens, so a change here has to be
// made there too.
const QString PrintedRule = QStringLiteral("   ") + QString(55, QLatin1Char('-'));

QString call(const QString& cost, const QString& duration)
{
    // Columns of 8, 7 and 30 characters, then the duration: 53 in all with a duration such as
    // 00:05:23. The same text serves as a line of the log file and as the line the panel is
    // expected to list.
    return padRight(cost, 8) + padRight(QStringLiteral("14:05"), 7) +
           padRight(QStringLiteral("Wednesday, November 25 1997"), 30) + duration;
}

// What a PDF says, page by page. Each line is rebuilt from the places of its words on a
// grid of fixed-pitch characters, the pitch and the left edge taken from the printed rule
// (three blanks and 55 hyphens, or more), so the blanks of the listing can be counted.
struct PdfText {
    QList<QStringList> pages;
    // Runs parallel to pages: tops[p][i] belongs to pages[p][i].
    QList<QList<double>> tops; // of each line, in points from the top of its page

    // Joins the pages in order with nothing between them, so a listing can be compared without
    // knowing where its pages break.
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

// Works in two passes: the first collects the words of each page and measures the grid, the second
// sets them in lines. The title and header come before the rule that gives the grid, so they could
// not be placed while reading.
PdfText readPdf(const QString& pdf)
{
    QProcess tool;
    // With -bbox the tool writes each word with its box, and the last hyphen sends this to
    // standard output. If the tool fails there is no page in the result, which is why the tests
    // check for pages or lines before they index them.
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"),
                                             QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    tool.waitForFinished();
    const QString html = QString::fromUtf8(tool.readAllStandardOutput());

    // Matches either the start of a page or a word. For a word the captures are left edge, top,
    // right edge and text; for a page they are empty.
    static const QRegularExpression tag(
        QString::fromLatin1(R"re(<page |<word xMin="([0-9.]+)" yMin="([0-9.]+)" )re"
                            R"re(xMax="([0-9.]+)"[^>]*>([^<]*)</word>)re"));
    QList<QList<PlacedWord>> pages;
    double pitch = 0;
    double left = 0;
    for (auto match = tag.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        // A page tag opens a new list, and the words that follow go to the last one opened.
        if (found.captured(0).startsWith(QStringLiteral("<page"))) {
            pages.append(QList<PlacedWord>());
            continue;
        }
        PlacedWord word{found.captured(1).toDouble(), found.captured(2).toDouble(),
                        found.captured(4)};
        // The rule is longer where the data's columns are printed.
        if (pitch == 0 && word.text.size() >= 55 &&
            word.text == QString(word.text.size(), QLatin1Char('-'))) {
            // Only the first rule found is measured. With 55 hyphens from x 90 to x 420 the pitch
            // is 330 / 55 = 6 points, and the left edge, three blanks before the rule, is 90 - 18
            // = 72. A word at x 96 then stands in column (96 - 72) / 6 = 4.
            pitch = (found.captured(3).toDouble() - word.x) / static_cast<double>(word.text.size());
            left = word.x - 3 * pitch;
        }
        if (!pages.isEmpty())
            pages.last().append(word);
    }

    PdfText result;
    for (QList<PlacedWord>& words : pages) {
        // The tool gives the words of a page column by column; a line is a row of them.
        std::sort(words.begin(), words.end(), [](const PlacedWord& a, const PlacedWord& b) {
            // Top first, then left edge, so that the words of one line follow each other from left
            // to right for the loop below.
            return a.y != b.y ? a.y < b.y : a.x < b.x;
        });
        QStringList lines;
        QList<double> tops;
        for (const PlacedWord& word : words) {
            // A word within one point of the line's first word belongs to that line; the margin
            // takes up small differences between tops. The top kept for a line is that of its
            // first word.
            if (lines.isEmpty() || qAbs(word.y - tops.last()) > 1) {
                lines.append(QString());
                tops.append(word.y);
            }
            QString& line = lines.last();
            // With no rule found the pitch is 0: each word gets column 0, and the words of a line
            // are joined by single blanks.
            const int column = pitch > 0 ? qRound((word.x - left) / pitch) : 0;
            // Fills with blanks up to the word's column: after a cost of £0.05 at column 4 the
            // line has 9 characters, and a time at column 12 gets three blanks before it. A word
            // whose column is already reached, as can happen in text wider than the grid, gets one
            // blank so that it does not run into the last.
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
            // Stops here, as one lost line would shift all that follow and report each of them.
            return;
        }
    }
    // Reached only when the shared part is equal, so a failure here means lines missing or added
    // at the end.
    EXPECT_EQ(printed.size(), expected.size());
}

void typeIntoSelector(LogPanel& panel, const QString& text)
{
    // Found by its object name, so renaming the selector breaks this helper at run time and not
    // when it is compiled.
    auto* selector = panel.findChild<QComboBox*>(QStringLiteral("Combo1"));
    // Selected first, so that the typed text replaces the month shown and is not added to it.
    selector->lineEdit()->selectAll();
    // No Enter follows: the text is typed but not confirmed.
    QTest::keyClicks(selector, text);
}

class PrintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip in SetUp() keeps the test body from running. This holds for the classes derived
        // from this one too, also for their tests that do not read a PDF back.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
        // Month 3 goes with the file DialtalyLog.3 below and with the March in the titles.
        panel.fillMonths(3);
        data.write(
            QStringLiteral("DialtalyLog.3"),
            (call("£0.05", "00:05:23") + "\r\n" + call("£1.20", "00:40:00") + "\r\n").toUtf8());
    }

    // Prints the panel as it stands to a PDF file and reads it back, so a test has to load or
    // arrange its listing first.
    PdfText print()
    {
        const QString pdf = output.filePath(QStringLiteral("printed.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        // An ASSERT cannot be used in a function that returns a value; a failed print is noted and
        // the reading goes on.
        EXPECT_TRUE(panel.PrintList(printer));
        return readPdf(pdf);
    }

    // What should follow the title, built from the panel's own lines: the printout is held against
    // the listing on screen, and tests that care about its figures check those on their own.
    QStringList expectedBody() const
    {
        QStringList body{Header, PrintedRule};
        for (const QString& line : panel.lines())
            body.append(QStringLiteral("    ") + line);
        return body;
    }

    QTemporaryDir output;
    TempDataDir data;
    ScriptedQuestions questions;
    TariffStore tariffs;
    Regional regional = test::british();
    // Comes last because it is built from the members above, and members are made in the order
    // they are declared.
    LogPanel panel{data.dir(), regional, tariffs, questions};
};

TEST_F(PrintTest, TitleHeaderRuleAndEveryLineWithFourBlanks)
{
    panel.LoadAccessLog();
    // The two calls and five lines the panel adds.
    ASSERT_EQ(panel.lines().size(), 7);
    const PdfText printed = print();
    ASSERT_EQ(printed.pages.size(), 1);
    const QStringList lines = printed.pages[0];
    ASSERT_FALSE(lines.isEmpty());
    // The title does not follow the grid of the listing, so the number of blanks readPdf() puts
    // before it means nothing; simplified() drops them.
    EXPECT_EQ(lines.first().simplified(), u"Access log for March");
    expectSameLines(lines.mid(1), expectedBody());
    EXPECT_EQ(lines.last(), u"    Total cost: £6.25");

    // Two empty 24-point lines above the title, one between it and the header.
    const QList<double>& tops = printed.tops[0];
    // Both tops are read below, and a missing one would be an index out of range.
    ASSERT_GE(tops.size(), 2);
    EXPECT_GT(tops[0], 2 * 24);
    // More than 48 points from the title's top to the header's: the title's own line and the empty
    // one under it.
    EXPECT_GT(tops[1] - tops[0], 2 * 24);
}

// Lines ended by a CR alone print one to a line, as those ended by CR LF do.
TEST_F(PrintTest, LinesEndedByACrAlonePrintEachOnItsOwnLine)
{
    // Replaces the file SetUp() wrote, with the same two calls, so the count and total expected
    // are those of the test above. It has to be written before the log is loaded.
    data.write(QStringLiteral("DialtalyLog.3"),
               (call("£0.05", "00:05:23") + "\r" + call("£1.20", "00:40:00") + "\r").toUtf8());
    panel.LoadAccessLog();
    ASSERT_EQ(panel.lines().size(), 7);
    const PdfText printed = print();
    ASSERT_EQ(printed.pages.size(), 1);
    expectSameLines(printed.pages[0].mid(1), expectedBody());
    EXPECT_EQ(printed.pages[0].last(), u"    Total cost: £6.25");
}

TEST_F(PrintTest, ALongListingGoesOnOverSeveralPagesWithoutLosingALine)
{
    QByteArray log;
    // Cost repeats after 100 calls and duration after 60, so the two together repeat only after
    // 300: each of the 150 rows is different, and a lost, doubled or swapped one is seen. Call 100
    // has £0.00 and 00:00:40.
    for (int pence = 1; pence <= 150; ++pence)
        log += call(QStringLiteral("£0.%1").arg(pence % 100, 2, 10, QLatin1Char('0')),
                    QStringLiteral("00:00:%1").arg(pence % 60, 2, 10, QLatin1Char('0')))
                   .toUtf8() +
               "\r\n";
    data.write(QStringLiteral("DialtalyLog.3"), log);
    panel.LoadAccessLog();
    // 150 calls and the same five added lines as with two calls.
    ASSERT_EQ(panel.lines().size(), 155);

    const PdfText printed = print();
    // A lower bound, as the exact number depends on how many lines fit on a page.
    EXPECT_GE(printed.pages.size(), 3);
    const QStringList lines = printed.allLines();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first().simplified(), u"Access log for March");
    // Title, header and rule are expected once, so the later pages have to go straight on with the
    // listing.
    expectSameLines(lines.mid(1), expectedBody());
}

// With data charged the printout has the listing's data columns under their headings, and
// its rule runs under them too.
TEST_F(PrintTest, ChargedDataIsPrintedAsListed)
{
    DataTariffFile tariff = DataTariffFile::defaults();
    tariff.on = true;
    // Tariff and byte file both have to be on disk before LoadAccessLog(), which lists the data
    // from them.
    data.write(DataTariffFileName, tariff.serialize(NumberStyle::Compact));
    DataUse use;
    use.received = 2500000;
    // One part holding all the bytes, at the day and time of the call it belongs to.
    use.parts = {{QDateTime(QDate(1997, 11, 25), QTime(14, 5), Qt::UTC), use.received}};
    // Carries the text of the first call exactly as the log file has it. The second call gets no
    // such line and so is listed without a figure.
    data.write(QStringLiteral("DialtalyBytes.3"),
               byteFileLine(0, use, call("£0.05", "00:05:23").toUtf8()));
    panel.LoadAccessLog();
    // 2,500,000 bytes are listed as 2.50 MB, a megabyte being a million bytes here. The two data
    // columns add 22 characters to the 53 of the call.
    ASSERT_EQ(panel.lines().first(), call("£0.05", "00:05:23") + "    2.50 MB      £0.03");

    const PdfText printed = print();
    ASSERT_EQ(printed.pages.size(), 1);
    // The headings add the same 22 characters, so the rule grows from 55 to 77 hyphens. It is
    // still all hyphens and at least 55 long, as readPdf() needs to measure by it.
    QStringList body{Header + "       Data       Cost",
                     QStringLiteral("   ") + QString(77, QLatin1Char('-'))};
    // A row without a figure ends in blanks, which the PDF's text leaves out.
    for (QString line : panel.lines()) {
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        body.append(QStringLiteral("    ") + line);
    }
    expectSameLines(printed.pages[0].mid(1), body);
    // The £6.25 of the same two calls without data, and the £0.03 charged for it.
    EXPECT_EQ(printed.pages[0].last(), u"    Total cost: £6.28");
}

struct TitleCase {
    const char* name;
    // A plain function pointer is enough, since the lambdas in the rows capture nothing and get
    // the panel as argument.
    void (*arrange)(LogPanel&);
    const char* title;
};

// Failure messages name the rows.
using dialtaly::test::operator<<;

// PrintTest is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in the Test base a second time.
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
        TitleCase{"MonthSelectedButNotListedNamesTheListedOne",
                  [](LogPanel& panel) {
                      panel.LoadAccessLog();
                      // Setting the index from code does not emit activated(), so the selector
                      // shows another month while March stays listed. Months count from 0 here: 4
                      // is May.
                      panel.findChild<QComboBox*>(QStringLiteral("Combo1"))->setCurrentIndex(4);
                  },
                  "Access log for March"},
        TitleCase{"MonthChosenFromTheListIsListed",
                  [](LogPanel& panel) {
                      panel.LoadAccessLog();
                      auto* selector = panel.findChild<QComboBox*>(QStringLiteral("Combo1"));
                      selector->setCurrentIndex(4);
                      // Emitted by hand, as Qt does it only for a choice made by the user. This
                      // signal, and not the changed index, is what makes the panel list May.
                      emit selector->activated(4);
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
    test::caseNames);

// A print service that lists the printers it is given and answers every job the same way,
// keeping what it was sent.
class FakePrintService final : public PrintService {
public:
    struct Sent {
        QString printer;
        QString title;
        QByteArray pdf;
    };
    Printers printers() override { return listed; }
    Job print(const QString& printer, const QString& pdfFile, const QString& title) override
    {
        QFile file(pdfFile);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        // The content is read during the call, so the test can compare it later even if the caller
        // has removed the file by then.
        sent.push_back({printer, title, file.readAll()});
        return answer;
    }

    Printers listed;
    // In order: the job's number, why it was refused, and why it waits. This one is a job taken
    // and printed.
    Job answer{12, QString(), QString()};
    std::vector<Sent> sent;
};

const QString Office = QStringLiteral("Office");
// This and the next text are only handed to the fake service and looked for in the message; no
// printer or socket is asked.
const QString NotAccepting = QStringLiteral("Destination \"Office\" is not accepting jobs");
const QString NotRunning = QStringLiteral("the print service (CUPS, at /run/cups/cups.sock) is not "
                                          "running or cannot be reached");

struct OutcomeCase {
    const char* name;
    // Given in the rows as the printers' names, the default one, and the problem that kept them
    // from being listed.
    PrintService::Printers listed;
    PrintService::Job answer;
    const char* sentTo; // empty when nothing is sent
    bool keptAsPdf;     // in the data directory
    bool information;   // told as a success
    QStringList says;   // each in the message
};

class PrintOutcome : public PrintTest, public ::testing::WithParamInterface<OutcomeCase> {};

// Every outcome of Print is told: which printer the listing went to, or why it did not go and
// where it was saved instead.
TEST_P(PrintOutcome, IsToldAndTheListingKeptWhenItWasNotPrinted)
{
    const OutcomeCase& row = GetParam();
    FakePrintService service;
    service.listed = row.listed;
    service.answer = row.answer;
    panel.LoadAccessLog();
    printToDefaultPrinter(panel, data.dir(), questions, service);

    if (row.sentTo[0] == '\0') {
        EXPECT_TRUE(service.sent.empty());
    } else {
        // Exactly one job: a listing sent twice would be printed twice. It also guards the index
        // below.
        ASSERT_EQ(service.sent.size(), 1u);
        EXPECT_EQ(service.sent[0].printer, QString::fromLatin1(row.sentTo));
        EXPECT_EQ(service.sent[0].title, u"Access log for March");
        EXPECT_TRUE(service.sent[0].pdf.startsWith("%PDF"));
    }
    const QString pdf = QStringLiteral("Access log for March.pdf");
    EXPECT_EQ(data.exists(pdf), row.keptAsPdf);
    // The very bytes that were sent are kept, not a second rendering. Where nothing was sent there
    // is nothing to compare with.
    if (row.keptAsPdf && !service.sent.empty()) {
        EXPECT_EQ(data.read(pdf), service.sent[0].pdf) << "the listing the printer refused";
    }

    // One message for each outcome, neither silence nor a second one.
    ASSERT_EQ(questions.told.size(), 1u);
    const Asked& told = questions.told[0];
    EXPECT_EQ(told.information, row.information) << told.text.toStdString();
    // The path is offered for copying only when a file was kept; otherwise it has to be empty.
    EXPECT_EQ(told.copyable, row.keptAsPdf ? data.path(pdf) : QString());
    for (const QString& words : row.says)
        EXPECT_TRUE(told.text.contains(words))
            << told.text.toStdString() << "\nlacks " << words.toStdString();
}

// Two rows do not pair as one might expect: a job waiting on a stopped printer was taken, so no
// PDF is kept although it is not told as a success, while having no printer at all keeps a PDF and
// is told as plain information.
INSTANTIATE_TEST_SUITE_P(
    LogPanel, PrintOutcome,
    ::testing::Values(
        OutcomeCase{"PrintedOnTheDefault",
                    {{"Hall", Office}, Office, {}},
                    {12, {}, {}},
                    "Office",
                    false,
                    true,
                    {"\"Office\"", "job 12"}},
        OutcomeCase{"PrintedOnTheFirstWithoutADefault",
                    {{"Hall", Office}, {}, {}},
                    {3, {}, {}},
                    "Hall",
                    false,
                    true,
                    {"\"Hall\"", "job 3"}},
        OutcomeCase{"WaitsOnAStoppedPrinter",
                    {{Office}, Office, {}},
                    {4, {}, "the printer is stopped"},
                    "Office",
                    false,
                    false,
                    {"\"Office\"", "job 4", "the printer is stopped"}},
        OutcomeCase{"RefusedByThePrinter",
                    {{Office}, Office, {}},
                    {0, NotAccepting, {}},
                    "Office",
                    true,
                    false,
                    {"not printed", "\"Office\"", NotAccepting}},
        OutcomeCase{"PrintServiceNotRunning",
                    {{}, {}, NotRunning},
                    {},
                    "",
                    true,
                    false,
                    {"not printed", NotRunning}},
        OutcomeCase{"PrintServiceNotRunningNamesTheDefault",
                    {{}, Office, NotRunning},
                    {},
                    "",
                    true,
                    false,
                    {"not printed on \"Office\"", NotRunning}},
        OutcomeCase{
            "NoPrinterInstalled", {{}, {}, {}}, {}, "", true, true, {"No printer is installed"}}),
    test::caseNames);

TEST_F(PrintTest, TheSavedPdfHoldsTheListing)
{
    FakePrintService noPrinter;
    noPrinter.listed = {};
    panel.LoadAccessLog();
    printToDefaultPrinter(panel, data.dir(), questions, noPrinter);
    const QString saved = data.path(QStringLiteral("Access log for March.pdf"));
    // Checked before pdftotext is run on it, so a file that was not saved fails here and not as an
    // empty listing.
    ASSERT_TRUE(data.read(QStringLiteral("Access log for March.pdf")).startsWith("%PDF"));
    const QStringList lines = readPdf(saved).allLines();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first().simplified(), u"Access log for March");
    expectSameLines(lines.mid(1), expectedBody());
}

// The saved listing in the user's language: its file named as its title is, the message
// giving that name, and its dates in the locale's long form.
struct SavedNameCase {
    const char* language;
    QLocale locale;
    // File and title are given separately because their wording can differ: in French the file is
    // "Journal des connexions (mars).pdf" and the title "Journal de mars".
    const char* file;
    const char* title;
    const char* date;
};

class SavedPdfName : public PrintTest, public ::testing::WithParamInterface<SavedNameCase> {
protected:
    // The language is installed on the application, which the other tests share. Done here and not
    // at the end of the test, it is also removed when an ASSERT leaves the test early.
    void TearDown() override { removeLanguage(); }
};

TEST_P(SavedPdfName, IsInTheUsersLanguage)
{
    const SavedNameCase& row = GetParam();
    ASSERT_TRUE(installLanguage(*QCoreApplication::instance(), QString::fromLatin1(row.language)));
    // A panel of its own, made after the language is installed and with the row's locale; the
    // fixture's was built before, with British settings. It reads the same log file, as both have
    // the same data folder.
    LogPanel translated(data.dir(), Regional(row.locale), tariffs, questions);
    translated.fillMonths(3);
    translated.LoadAccessLog();
    FakePrintService noPrinter;
    noPrinter.listed = {};
    printToDefaultPrinter(translated, data.dir(), questions, noPrinter);
    const QString file = QString::fromUtf8(row.file);
    ASSERT_TRUE(data.read(file).startsWith("%PDF"));
    // The English name must not appear beside the translated one.
    EXPECT_FALSE(data.exists(QStringLiteral("Access log for March.pdf")));
    ASSERT_EQ(questions.told.size(), 1u);
    EXPECT_EQ(questions.told[0].copyable, data.path(file));
    const QStringList lines = readPdf(data.path(file)).allLines();
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines.first().simplified(), QString::fromUtf8(row.title));
    EXPECT_TRUE(lines[3].contains(QString::fromUtf8(row.date))) << lines[3].toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Languages, SavedPdfName,
    ::testing::Values(SavedNameCase{"de", test::germanLocale(), "Verbindungsprotokoll März.pdf",
                                    "Verbindungsprotokoll März", "Dienstag, 25. November 1997"},
                      SavedNameCase{"fr", test::frenchLocale(), "Journal des connexions (mars).pdf",
                                    "Journal de mars", "mardi 25 novembre 1997"},
                      SavedNameCase{"it", test::italianLocale(),
                                    "Registro delle connessioni di marzo.pdf", "Registro di marzo",
                                    "martedì 25 novembre 1997"}),
    test::caseNames);

TEST_F(PrintTest, APdfThatCannotBeWrittenIsToldNotReportedAsSaved)
{
    FakePrintService refusing;
    // Printer and answer are those of a refusal, so the listing has to be saved, and the folder
    // below makes that fail too.
    refusing.listed = {{Office}, Office, {}};
    refusing.answer = {0, NotAccepting, {}};
    panel.LoadAccessLog();
    // A folder that does not exist inside the test's own, so the file cannot be created in it.
    const DataDir missing(data.path(QStringLiteral("missing")));
    printToDefaultPrinter(panel, missing, questions, refusing);
    ASSERT_EQ(questions.told.size(), 1u);
    EXPECT_FALSE(questions.told[0].information);
    // The message has to hold all three: where the file was to go, why the printer refused, and
    // that saving failed.
    EXPECT_TRUE(questions.told[0].text.contains(missing.filePath("Access log for March.pdf")));
    EXPECT_TRUE(questions.told[0].text.contains(NotAccepting));
    EXPECT_TRUE(questions.told[0].text.contains(u"could not be saved"));
    EXPECT_FALSE(QFileInfo::exists(missing.filePath("Access log for March.pdf")));
}

// The system's print service in each state it can be found in, and the printers and reason
// the program gets from it.
enum class Service { Stopped, WithoutPrinters, Refusing };

struct ServiceCase {
    const char* name;
    Service service;
    const char* userDefault; // PRINTER; none when empty
    const char* defaultName; // as told back
    // Compared as a whole in the test. A %1 in it stands for the socket's path.
    const char* problem;     // the start of the reason given; none when empty
};

class CupsPrintServiceTest : public ::testing::TestWithParam<ServiceCase> {
protected:
    // Where libcups is sent: a socket of the case's own kind. Empty when that cannot be had.
    QString server()
    {
        // start() and listen() give an empty text when they worked, else why not. Only in that
        // second case is the end of the function reached.
        QString why;
        switch (GetParam().service) {
        case Service::Stopped:
            // Nothing creates or listens on this path; being in a fresh temporary folder, it
            // cannot be a socket of the computer's own service.
            return nowhere.filePath(QStringLiteral("cups.sock"));
        case Service::WithoutPrinters:
            why = cupsd.start();
            if (why.isEmpty())
                return cupsd.socket();
            break;
        case Service::Refusing:
            // The status the server answers with; its word Forbidden is the one expected at the
            // end of the reason.
            why = refusing.listen("403 Forbidden");
            if (why.isEmpty())
                return refusing.socket();
            break;
        }
        // Kept for the test to give as its reason for skipping, which it does when the path
        // returned is empty.
        skipped = why;
        return {};
    }

    QTemporaryDir nowhere;
    // The servers are members, not locals of server(), so that they still run when the test asks
    // them for printers.
    PrivateCupsd cupsd;
    RefusingServer refusing;
    QString skipped;
};

// A service that answers with no printer is no fault; one that is not running is told as
// such and the printer meant named; a real refusal is told in the service's words.
TEST_P(CupsPrintServiceTest, ListsPrintersOrTellsTheRealReason)
{
    const ServiceCase& row = GetParam();
    const QString socket = server();
    if (socket.isEmpty())
        GTEST_SKIP() << skipped.toStdString();
    // Has to be a named variable standing before the service is asked: a temporary would be gone
    // at the end of its own line.
    const ScopedCupsServer scope(socket, QString::fromLatin1(row.userDefault));

    CupsPrintService cups;
    const PrintService::Printers printers = cups.printers();
    EXPECT_TRUE(printers.names.isEmpty());
    // A stopped service without a default set here gives whatever this computer's user set.
    if (row.userDefault[0] != '\0' || row.service != Service::Stopped) {
        EXPECT_EQ(printers.defaultName, QString::fromLatin1(row.defaultName));
    }
    QString problem = QString::fromLatin1(row.problem);
    // The path is known only once the test runs, so it is filled in here. QString::arg() warns
    // when there is no %1 to replace, hence the check.
    if (problem.contains(u"%1"))
        problem = problem.arg(socket);
    if (problem.isEmpty()) {
        EXPECT_TRUE(printers.problem.isEmpty()) << printers.problem.toStdString();
    } else {
        EXPECT_EQ(printers.problem, problem) << "the whole reason, and no other";
    }

    // Where no service can be reached or it refuses, a job must not count as taken either. The
    // file named does not exist.
    if (row.service != Service::WithoutPrinters) {
        const PrintService::Job job = cups.print(Office, QStringLiteral("/nonexistent.pdf"), "x");
        EXPECT_FALSE(job.taken());
    }
}

// The wording of NotRunning, with the path left open, since here the text comes from the real
// CupsPrintService and names the socket it was sent to.
const char* const NotRunningAt =
    "the print service (CUPS, at %1) is not running or cannot be reached";

INSTANTIATE_TEST_SUITE_P(
    LogPanel, CupsPrintServiceTest,
    ::testing::Values(
        ServiceCase{"StoppedIsToldAsNotRunning", Service::Stopped, "", "", NotRunningAt},
        ServiceCase{"StoppedNamesTheUsersDefault", Service::Stopped, "Office", "Office",
                    NotRunningAt},
        ServiceCase{"RunningWithoutPrintersIsNoFault", Service::WithoutPrinters, "", "", ""},
        ServiceCase{"RefusalInTheServicesWords", Service::Refusing, "", "",
                    "the print service did not list its printers: Forbidden"}),
    test::caseNames);

// Print log file on a print service that runs and has no printer saves the listing and says
// so calmly, as nothing went wrong.
TEST_F(PrintTest, ARunningServiceWithoutPrintersSavesAsPdfWithoutAWarning)
{
    // Declared before the scope below, so it is destroyed after it: the server runs for as long as
    // libcups is pointed at its socket.
    PrivateCupsd cupsd;
    const QString why = cupsd.start();
    if (!why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    // The second argument is empty, so no default printer is set for the user that the message
    // could name.
    const ScopedCupsServer scope(cupsd.socket(), {});
    panel.LoadAccessLog();
    // The real service class, unlike the fake in the outcomes above: this runs the whole way from
    // the answer of CUPS to the message told.
    CupsPrintService cups;
    printToDefaultPrinter(panel, data.dir(), questions, cups);

    ASSERT_EQ(questions.told.size(), 1u);
    // Told as information and with its PDF kept, the same outcome as the NoPrinterInstalled row
    // has with the fake service.
    EXPECT_TRUE(questions.told[0].information) << questions.told[0].text.toStdString();
    EXPECT_TRUE(questions.told[0].text.startsWith(u"No printer is installed"))
        << questions.told[0].text.toStdString();
    EXPECT_TRUE(data.read(QStringLiteral("Access log for March.pdf")).startsWith("%PDF"));
}

} // namespace
