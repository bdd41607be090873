// SPDX-License-Identifier: GPL-3.0-or-later
// The manual in each language Dialtaly speaks: chosen as the program's texts are, with the
// English manual's chapters in its order, and naming every menu item as that language's menus
// show it.
#include "MainHarness.h"

#include "app/desktop/CallTray.h"
#include "app/desktop/DesktopIntegration.h"
#include "ui/Language.h"
#include "ui/Mnemonics.h"
#include "web/Manual.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTextBrowser>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

struct LanguageCase {
    const char* language;
    QLocale chooser; // a user's regional settings that choose it
    QLocale home;    // the amounts the manual shows are written as here
    // Words the language's glossary (translations/glossary_xx.md) rules out, as whole words.
    std::vector<const char*> ruledOut;
};

// Austrian, Canadian and Swiss settings too: a region without a manual of its own takes its
// language's.
const LanguageCase languageCases[] = {
    {"de",
     QLocale(QLocale::German, QLocale::Austria),
     germanLocale(),
     {"Anruf", "Anrufe", "Gehe zu"}},
    {"fr", QLocale(QLocale::French, QLocale::Canada), frenchLocale(), {"appel", "appels"}},
    {"it", QLocale(QLocale::Italian, QLocale::Switzerland), italianLocale(), {"Giorno dopo"}},
};

void PrintTo(const LanguageCase& language, std::ostream* out)
{
    *out << language.language;
}

QStringList matches(const QString& html, const char* pattern)
{
    QStringList found;
    for (const QRegularExpressionMatch& match :
         QRegularExpression(QString::fromLatin1(pattern)).globalMatch(html))
        found << match.captured(1);
    return found;
}

// The manual as a reader sees it: no tags, entities read, and white space as HTML shows it.
QString plainText(const QByteArray& html)
{
    QTextDocument document;
    document.setHtml(QString::fromUtf8(html));
    return document.toPlainText().simplified();
}

class TranslatedManual : public ::testing::TestWithParam<LanguageCase>, public MainHarness {
protected:
    void SetUp() override
    {
        english = manualHtml();
        const QString chosen = chooseLanguage(GetParam().chooser);
        ASSERT_EQ(chosen, QString::fromLatin1(GetParam().language));
        ASSERT_TRUE(installLanguage(*QCoreApplication::instance(), chosen));
        translated = manualHtml();
    }
    void TearDown() override
    {
        window.reset();
        removeLanguage();
    }
    QByteArray english;
    QByteArray translated;
};

TEST_P(TranslatedManual, HasTheEnglishChaptersInTheirOrderAndSaysItsLanguage)
{
    const QString html = QString::fromUtf8(translated);
    EXPECT_NE(translated, english);
    EXPECT_TRUE(html.contains(QStringLiteral("<html lang=\"%1\"").arg(GetParam().language)));
    const char* ids = "\\bid=\"([^\"]+)\"";
    EXPECT_EQ(matches(html, ids), matches(QString::fromUtf8(english), ids));
    // The table of contents and the cross references lead where the English ones do.
    const char* links = "\\bhref=\"#([^\"]*)\"";
    EXPECT_EQ(matches(html, links), matches(QString::fromUtf8(english), links));
    EXPECT_EQ(matches(html, "<(h[1-3])\\b").join(u' '),
              matches(QString::fromUtf8(english), "<(h[1-3])\\b").join(u' '));
}

// One term for each thing: the manual says what the program's texts say.
TEST_P(TranslatedManual, KeepsToTheGlossary)
{
    const QString manual = plainText(translated);
    for (const char* word : GetParam().ruledOut) {
        const QRegularExpression whole(QStringLiteral("\\b%1\\b").arg(word),
                                       QRegularExpression::CaseInsensitiveOption);
        EXPECT_FALSE(manual.contains(whole)) << word;
    }
}

TEST_P(TranslatedManual, NamesEveryFileTheProgramKeeps)
{
    const QString html = QString::fromUtf8(translated);
    for (const char* name : {"TelCost.txt", "ISPcost.txt", "Budget.txt", "websites.txt",
                             "Dialtaly.ini", "DialtalyLog.1", "DialtalyLog.12", "autosave.txt",
                             "recording.txt", "kept-call-1.txt", "Window.ini", "Connection.ini",
                             "Dialtaly.lock", ".before-defaults", "dialtaly-extras.so"})
        EXPECT_TRUE(html.contains(QLatin1String(name))) << name;
}

// What the English manual names as it is, every language names so: folders, endings, commands,
// the licence and the saved printout's name in each language.
TEST_P(TranslatedManual, KeepsTheNamesTheEnglishGives)
{
    const QString manual = plainText(translated);
    const QString inEnglish = plainText(english);
    for (const char* name :
         {"lib/dialtaly", "/usr/lib/dialtaly", "/usr/local/lib/dialtaly", ".csv",
          "~/.local/share/Dialtaly/Dialtaly", "sudo apt remove dialtaly", "_amd64.deb",
          "GNU General Public License", "Access log for November.pdf",
          "Verbindungsprotokoll November.pdf", "Journal des connexions (novembre).pdf",
          "Registro delle connessioni di novembre.pdf"}) {
        EXPECT_TRUE(inEnglish.contains(QLatin1String(name))) << name << " (English)";
        EXPECT_TRUE(manual.contains(QLatin1String(name))) << name;
    }
}

// A text of the program the manuals quote, with the numbers it is shown with.
struct QuotedText {
    const char* context;
    const char* source;
    std::vector<int> numbers;
};

const QuotedText quotedTexts[] = {
    {"Charges", "Page %1 of %2", {1, 7}},    {"Charges", "Page %1 of %2", {7, 7}},
    {"Charges", "Keep the changes?", {}},    {"Charges", "&Next Day", {}},
    {"MessageBoxQuestions", "&Keep", {}},    {"MessageBoxQuestions", "&Discard", {}},
    {"MessageBoxQuestions", "&Go back", {}}, {"BudgetAlertLine", "Dismiss", {}},
    {"GetBudget", "Monthly Budget", {}},
};

QString quoted(const QuotedText& text, const QString& said)
{
    QString shown = shownText(said);
    for (int number : text.numbers)
        shown = shown.arg(number);
    return shown.simplified();
}

// The captions, buttons and questions the manual quotes, as the program shows them in that
// language (and in English in the English manual).
TEST_P(TranslatedManual, QuotesTheProgramsTextsAsItShowsThem)
{
    const QString manual = plainText(translated);
    const QString inEnglish = plainText(english);
    for (const QuotedText& text : quotedTexts) {
        const QString english = quoted(text, QString::fromUtf8(text.source));
        const QString shown = quoted(text, QCoreApplication::translate(text.context, text.source));
        EXPECT_NE(shown, english) << text.source << " is not translated";
        EXPECT_TRUE(inEnglish.contains(english)) << english.toStdString() << " (English)";
        EXPECT_TRUE(manual.contains(shown)) << shown.toStdString();
    }
}

// Each caption as that language's menu bar and tray menu show it, mnemonics left out, the
// amounts in the budget's caption in the language's own regional form.
TEST_P(TranslatedManual, NamesEveryMenuItemAsItsMenusShowIt)
{
    regional = Regional(GetParam().home);
    start().desktop().useTray();
    ASSERT_NE(window->desktop().tray(), nullptr);
    QStringList captions;
    QSet<QString> walked;
    std::function<void(const QAction&)> visit = [&](const QAction& item) {
        if (item.isSeparator() || !item.isVisible())
            return;
        const QString caption = shownText(item.text()).simplified();
        if (!caption.isEmpty() && !captions.contains(caption))
            captions << caption;
        if (QMenu* menu = item.menu()) {
            walked.insert(menu->objectName());
            for (const QAction* inner : menu->actions())
                visit(*inner);
        }
    };
    for (const QAction* title : window->menuBar()->actions())
        visit(*title);
    QMenu* trayMenu = window->desktop().tray()->menu();
    walked.insert(trayMenu->objectName());
    for (const QAction* item : trayMenu->actions())
        visit(*item);
    for (const char* name : {"File", "Edit", "Go", "Window", "Help", "TrayMenu"})
        EXPECT_TRUE(walked.contains(QString::fromLatin1(name))) << name << " not walked";
    // The captions were translated: the walk did not read the English menus.
    EXPECT_TRUE(
        captions.contains(shownText(QCoreApplication::translate("MainMenus", "Read the manual"))));
    EXPECT_NE(QCoreApplication::translate("MainMenus", "Read the manual"),
              QStringLiteral("Read the manual"));

    const QString manual = plainText(translated);
    QStringList missing;
    for (const QString& caption : captions)
        if (!manual.contains(caption))
            missing << u'"' + caption + u'"';
    EXPECT_TRUE(missing.isEmpty()) << "Menu items the manual does not name: "
                                   << missing.join(QStringLiteral(", ")).toStdString();
}

// What the desktop's viewer is given, and the program's own window, are in the language too.
TEST_P(TranslatedManual, IsWhatTheViewerAndTheOwnWindowShow)
{
    const QString path = privateManualFile();
    ASSERT_FALSE(path.isEmpty());
    EXPECT_EQ(QFileInfo(path).fileName(),
              QStringLiteral("manual_%1.html").arg(GetParam().language));
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), translated);

    ManualWindow own;
    auto* text = own.findChild<QTextBrowser*>("ManualText");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->toPlainText().simplified(), plainText(translated));
    EXPECT_EQ(own.windowTitle(), QCoreApplication::translate("Manual", "Dialtaly manual"));
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedManual, ::testing::ValuesIn(languageCases),
                         [](const auto& info) { return std::string(info.param.language); });

} // namespace
