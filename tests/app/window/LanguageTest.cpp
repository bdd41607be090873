// SPDX-License-Identifier: GPL-3.0-or-later
// Dialtaly in German, French and Italian: the windows speak the language, and what it writes
// to its files stays as it is in English, byte for byte.
#include "MainHarness.h"

#include "CaseName.h"
#include "Locales.h"
#include "log/LogCsv.h"
#include "log/TariffComparison.h"
#include "meter/CallMeter.h"
#include "ui/Language.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

// One row per language, holding what the window must show under it. The texts are compared as
// UTF-8 and character for character, so the & of a mnemonic and the space that opens a dialog
// title belong to the expected value.
struct LanguageCase {
    const char* language;
    const char* startButton;
    const char* fileMenu;
    const char* heading; // of the This call panel
    const char* chargesTitle;
    const char* cancel;
    const char* rate; // under the language's own regional settings
};

// Failure messages name the rows.
using dialtaly::test::operator<<;

// Joins the gtest parameter with the harness that owns the window, so a test body calls start()
// and reads the controls while SetUp() and TearDown() put the language in and take it out around
// it.
class Translated : public ::testing::TestWithParam<LanguageCase>, public MainHarness {
protected:
    void SetUp() override
    {
        // The language goes in before any test body calls start(), so the window is built under
        // it. If it cannot be installed, the fatal failure here keeps the body from running
        // against English texts.
        ASSERT_TRUE(installLanguage(*QCoreApplication::instance(),
                                    QString::fromLatin1(GetParam().language)));
    }
    void TearDown() override
    {
        // The window goes first, so it is not alive while its translation is taken away. Without
        // removeLanguage() the translation would stay on the application object, which the tests
        // after this one share.
        window.reset();
        removeLanguage();
    }
};

TEST_P(Translated, TheMainWindowAndTheChargesDialogSpeakIt)
{
    const LanguageCase& c = GetParam();
    start();
    EXPECT_EQ(window->findChild<QPushButton*>("Command2")->text(),
              QString::fromUtf8(c.startButton));
    EXPECT_EQ(window->findChild<QLabel*>("Label18(0)")->text(), QString::fromUtf8(c.heading));
    const QMenu* file = window->menuBar()->findChild<QMenu*>("File");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->title(), QString::fromUtf8(c.fileMenu));
    // Not one menu item is left in English ("Budget" is the word in every one of them).
    std::map<QString, QString> englishItems;
    {
        // The English captions come from a second window, built while the translation is out; the
        // first window stays open beside it. The language must be back before this block ends,
        // because the charges dialog opened further down has to speak it.
        removeLanguage();
        MainHarness english;
        english.start();
        for (const QAction* action : english.window->menuBar()->findChildren<QAction*>())
            englishItems[action->objectName()] = action->text();
        ASSERT_TRUE(
            installLanguage(*QCoreApplication::instance(), QString::fromLatin1(c.language)));
    }
    for (const QMenu* menu : window->menuBar()->findChildren<QMenu*>()) {
        for (const QAction* action : menu->actions()) {
            // The GoWeb items show captions from the user's website list, not words of the
            // program, so they can be the same in every language and are left out of the
            // comparison.
            if (!action->isSeparator() &&
                !action->objectName().startsWith(QLatin1String("GoWeb")) &&
                action->objectName() != QLatin1String("EditBudget")) {
                EXPECT_NE(action->text(), englishItems[action->objectName()])
                    << action->objectName().toStdString();
            }
        }
    }

    bool seen = false;
    // The check is queued before the menu item is triggered, because trigger() does not return
    // until the dialog is closed. The timer fires inside the dialog's own event loop, where it is
    // the active modal widget, and close() lets the test go on.
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        seen = true;
        EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(c.chargesTitle));
        // The main window has a Command2 of its own, the start button. Searching below the dialog
        // keeps the two apart.
        const QPushButton* cancel = dialog->findChild<QPushButton*>("Command2");
        ASSERT_NE(cancel, nullptr);
        EXPECT_EQ(cancel->text(), QString::fromUtf8(c.cancel));
        dialog->close();
    });
    trigger("EditPhone");
    // Without this check the test would pass when no dialog opened, as the expectations in the
    // timer's function would not have run.
    EXPECT_TRUE(seen);
}

// The rate stands below the money in the same form: "1,65" beside "0,00 €".
TEST_P(Translated, TheRateIsWrittenAsTheMoneyBesideIt)
{
    const LanguageCase& c = GetParam();
    // The settings must be replaced before start(), so that the window writes its first labels
    // with the decimal comma of the language.
    regional = Regional(QLocale(QString::fromLatin1(c.language)));
    start();
    EXPECT_EQ(window->findChild<QLabel*>("Label20")->text(), QString::fromUtf8(c.rate));
    // Just the amount is compared: the space and the currency sign that follow it are left open.
    EXPECT_TRUE(window->findChild<QLabel*>("Label10")->text().startsWith(QStringLiteral("0,00")));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, Translated,
    ::testing::Values(LanguageCase{"de", "&Starten", "&Datei", "V e r b i n d u n g",
                                   " Telefongebühren", "&Abbrechen", "Tarif: 1,65 ct pro Minute"},
                      LanguageCase{"fr", "Dé&marrer", "&Fichier", "C o m m u n i c a t i o n",
                                   " Tarifs téléphoniques", "A&nnuler",
                                   "Tarif\u00a0: 1,65 c la minute"},
                      LanguageCase{"it", "Avvia &timer", "&File", "Q u e s t a  c h i a m a t a",
                                   " Tariffe telefoniche", "&Annulla",
                                   "Tariffa: 1,65 cent. al minuto"}),
    test::caseNames);

// The same frame as Translated, but the rows are locales. A row with an empty language installs no
// translation, so its window stays in English under that locale's settings.
class LocaleFormsShown : public ::testing::TestWithParam<LocaleForms>, public MainHarness {
protected:
    void SetUp() override
    {
        const QString language = QString::fromLatin1(GetParam().language);
        if (!language.isEmpty()) {
            ASSERT_TRUE(installLanguage(*QCoreApplication::instance(), language));
        }
    }
    void TearDown() override
    {
        window.reset();
        removeLanguage();
    }
};

// The rate, the date under This month, the clock and the comparison's percentage as the
// locale writes them, in the language it gives.
TEST_P(LocaleFormsShown, InTheLanguageTheLocaleGives)
{
    const LocaleForms& row = GetParam();
    regional = Regional(row.regional());
    // One second before the minute changes: the single tick below brings the clock to 14:05:00,
    // and the call is started after it. The clock label and the start time must therefore both
    // show the row's afternoon text.
    clock.set(QDateTime(QDate(2026, 12, 15), QTime(14, 4, 59)));
    start();
    tickFor(1);
    QTest::mouseClick(window->findChild<QPushButton*>("Command2"), Qt::LeftButton);
    const auto label = [this](const char* name) { return window->findChild<QLabel*>(name); };
    EXPECT_EQ(label("Label1")->text(), row.afternoon);
    EXPECT_EQ(label("Label3")->text(), row.afternoon);
    EXPECT_EQ(label("Label2")->text(), QLatin1Char(' ') + QString::fromUtf16(row.date));
    // The clock and the start time fit their places at the design font.
    for (const char* name : {"Label1", "Label3"}) {
        // A locale with a long form of the time would be cut off in the label, so the width of the
        // text is measured against the room inside the label's margins.
        const QLabel* shown = label(name);
        EXPECT_LE(shown->fontMetrics().horizontalAdvance(shown->text()),
                  shown->contentsRect().width())
            << name;
    }
    EXPECT_EQ(CallMeter::RateLabel(0.0165, regional), row.rate);

    TariffComparison cheaper;
    // A year at 49.6 against one at 100 is 50.4 less, or 50.4 percent of the current cost before
    // any rounding. The row gives the form that must close the sentence, ahead of its full stop.
    cheaper.year.current.isp = 100;
    cheaper.year.other.isp = 49.6;
    const QString summary = comparisonSummary(cheaper, regional);
    EXPECT_TRUE(summary.endsWith(QString::fromUtf16(row.percent) + QLatin1Char('.')))
        << summary.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Locales, LocaleFormsShown, ::testing::ValuesIn(localeForms()),
                         test::caseNames);

// Every file of the data folder after a day's use: a call recorded, the clock set to 24
// hours, the month exported as CSV.
std::map<QString, QByteArray> filesAfterADay(MainHarness& h)
{
    // The export goes into the data folder itself, so the CSV is among the files read back at the
    // end.
    const QString csv = h.data.path(QStringLiteral("out.csv"));
    // The chooser answers with the fixed path, so the export opens no dialog that would wait for a
    // user. It is set between create() and startUp().
    h.create().setFileChooser(
        [csv](QWidget*, const QString&, const QString&, const QString&) { return csv; });
    h.window->startUp();
    QTest::mouseClick(h.window->findChild<QPushButton*>("Command2"), Qt::LeftButton);
    h.tickFor(2 * 60);
    // Stopping the call asks whether to record it, so the answer must be ready before the click.
    h.questions.answer(true);
    QTest::mouseClick(h.window->findChild<QPushButton*>("Command3"), Qt::LeftButton);
    h.trigger("Edit24Hour");
    h.trigger("FileExport");
    // The window is destroyed before the folder is read, so that what it writes on its way out is
    // in the result too.
    h.window.reset();
    std::map<QString, QByteArray> files;
    for (const QString& name : h.data.files())
        files[name] = h.data.read(name);
    return files;
}

TEST(TranslatedFiles, AreByteForByteTheEnglishOnes)
{
    MainHarness english;
    const std::map<QString, QByteArray> expected = filesAfterADay(english);
    // Pins the English result first, so that two runs that both wrote nothing cannot pass as
    // equal. Two minutes at 1.65p come to 3.3p, which the minimum charge raises to £0.05.
    ASSERT_EQ(expected.at(QStringLiteral("DialtalyLog.11")),
              QByteArray("£0.05   07:50  Wednesday, November 26 1997   00:02:00\r\n"));
    ASSERT_TRUE(expected.at(QStringLiteral("out.csv")).startsWith(LogCsvHeader + "\r\n"));
    for (const char* language : {"de", "fr", "it"}) {
        ASSERT_TRUE(installLanguage(*QCoreApplication::instance(), QString::fromLatin1(language)));
        MainHarness translated;
        const std::map<QString, QByteArray> files = filesAfterADay(translated);
        removeLanguage();
        // Comparing the whole maps also catches a file that one run wrote and the other did not,
        // not just a difference in contents.
        EXPECT_EQ(files, expected) << language;
    }
}

// Under German regional settings as well: the language changes nothing the files hold.
TEST(TranslatedFiles, UnderGermanSettingsAreTheOnesWrittenInEnglish)
{
    const Regional german = test::german();
    MainHarness english;
    // Both runs get the German settings, so the language is the one thing that differs and a
    // decimal comma cannot cause a mismatch by itself.
    english.regional = german;
    const std::map<QString, QByteArray> expected = filesAfterADay(english);
    ASSERT_TRUE(expected.at(QStringLiteral("out.csv")).startsWith(LogCsvHeader + "\r\n"));
    // Installed after the English run has finished and its window is gone.
    ASSERT_TRUE(installLanguage(*QCoreApplication::instance(), QStringLiteral("de")));
    MainHarness translated;
    translated.regional = german;
    const std::map<QString, QByteArray> files = filesAfterADay(translated);
    removeLanguage();
    EXPECT_EQ(files, expected);
}

} // namespace
