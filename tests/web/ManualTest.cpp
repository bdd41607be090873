// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/Manual.h"

#include "ui/Language.h"

#include "AccessibleTree.h"
#include "RecordingOpener.h"
#include "TempDataDir.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include <memory>

using namespace dialtaly;
using dialtaly::test::RecordingOpener;
using dialtaly::test::TempDataDir;

namespace {

// Goes through the application's top-level widgets, which include hidden windows and windows that
// have a parent. A window created but never shown is therefore counted too.
QList<ManualWindow*> manualWindows()
{
    QList<ManualWindow*> found;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<ManualWindow*>(widget))
            found.append(window);
    return found;
}

qsizetype ownManualWindows()
{
    return manualWindows().size();
}

// The one manual window open, or nullptr.
ManualWindow* onlyManualWindow()
{
    const QList<ManualWindow*> found = manualWindows();
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function must return
    // one. Callers check for nullptr themselves before using the window.
    EXPECT_EQ(found.size(), 1);
    return found.size() == 1 ? found[0] : nullptr;
}

TEST(ManualText, IsBuiltInAndNamesEveryFileTheProgramKeeps)
{
    const QString html = QString::fromUtf8(manualHtml());
    EXPECT_FALSE(html.contains("missing from this copy"));
    for (const char* name : {"TelCost.txt", "ISPcost.txt", "Budget.txt", "websites.txt",
                             "Dialtaly.ini", "DialtalyLog.1", "DialtalyLog.12", "autosave.txt",
                             "Window.ini", "Connection.ini", "Dialtaly.lock"})
        EXPECT_TRUE(html.contains(QLatin1String(name))) << name;
}

// A link within the manual that leads nowhere leaves the reader at the top of a long page.
TEST(ManualText, EveryLinkWithinItLeadsToAPlaceInIt)
{
    const QString html = QString::fromUtf8(manualHtml());
    // All ids are collected before any link is looked at, so a link may lead forwards or backwards
    // in the text.
    QSet<QString> ids;
    for (const QRegularExpressionMatch& id :
         QRegularExpression(QStringLiteral("\\bid=\"([^\"]+)\"")).globalMatch(html))
        ids.insert(id.captured(1));
    int links = 0;
    // The pattern also accepts an empty target: href="#" captures "", which is never in the set
    // because an id needs at least one character, so such a link fails the test.
    for (const QRegularExpressionMatch& link :
         QRegularExpression(QStringLiteral("\\bhref=\"#([^\"]*)\"")).globalMatch(html)) {
        ++links;
        EXPECT_TRUE(ids.contains(link.captured(1))) << "#" << link.captured(1).toStdString();
    }
    // Without this count, a manual with no inner links would pass, as the loop above would have
    // nothing to check.
    EXPECT_GT(links, 0);
}

// The manual goes to the desktop's viewer as a file of the program's own: in a directory only
// the user can enter, readable by the user alone, never in the data directory.
struct ManualLanguageCase {
    // The language handed to manualPath(); the empty string is the case where no language is
    // given.
    const char* language;
    const char* file;
};

class ManualLanguage : public ::testing::TestWithParam<ManualLanguageCase> {};

// A manual in the user's language is taken where there is one; English is there always.
TEST_P(ManualLanguage, ChoosesTheTranslatedManualWhereThereIsOne)
{
    // Only these two files exist in the directory, so "de" finds manual_de.html, while "fr" has no
    // file of its own and must fall back to manual.html.
    TempDataDir dir;
    dir.write(QStringLiteral("manual.html"), "<html>English</html>");
    dir.write(QStringLiteral("manual_de.html"), "<html>Deutsch</html>");
    EXPECT_EQ(manualPath(dir.dir().path(), QString::fromLatin1(GetParam().language)),
              dir.path(QString::fromLatin1(GetParam().file)));
}

INSTANTIATE_TEST_SUITE_P(Languages, ManualLanguage,
                         ::testing::Values(ManualLanguageCase{"de", "manual_de.html"},
                                           ManualLanguageCase{"fr", "manual.html"},
                                           ManualLanguageCase{"", "manual.html"}),
                         [](const auto& info) {
                             // GoogleTest does not accept an empty test name, so the row with the
                             // empty language is called "English".
                             return std::string(*info.param.language ? info.param.language
                                                                     : "English");
                         });

// Each language Dialtaly speaks has a manual of its own built in, and back in English the
// English one shows again.
TEST(ManualText, EachLanguageShowsItsOwnAndEnglishComesBack)
{
    const QByteArray english = manualHtml();
    ASSERT_TRUE(english.contains("<html lang=\"en\">"));
    for (const QString& language : translatedLanguages()) {
        ASSERT_TRUE(installLanguage(*QCoreApplication::instance(), language));
        const QByteArray shown = manualHtml();
        removeLanguage();
        EXPECT_TRUE(shown.contains("<html lang=\"" + language.toLatin1() + "\">"))
            << language.toStdString();
        EXPECT_EQ(manualHtml(), english) << language.toStdString();
    }
}

TEST(ShowManual, OpensAPrivateCopyInTheDesktopViewer)
{
    TempDataDir data;
    RecordingOpener opener;
    showManual(opener, nullptr);
    EXPECT_EQ(ownManualWindows(), 0);
    ASSERT_EQ(opener.opened.size(), 1u);
    ASSERT_TRUE(opener.opened[0].isLocalFile());
    const QFileInfo file(opener.opened[0].toLocalFile());
    EXPECT_TRUE(file.isFile());
    EXPECT_FALSE(file.isSymLink());
    // Every permission bit for group and others. The mask must leave nothing of the file's bits:
    // owner read and write alone gives zero, while an added ReadGroup would remain and fail. The
    // directory is held to the same rule.
    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                        QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_FALSE(file.permissions() & others);
    EXPECT_FALSE(QFileInfo(file.absolutePath()).permissions() & others);
    EXPECT_NE(file.absolutePath(), QFileInfo(data.dir().path()).absoluteFilePath());
    QFile opened(file.filePath());
    ASSERT_TRUE(opened.open(QIODevice::ReadOnly));
    EXPECT_EQ(opened.readAll(), manualHtml());
}

// A link under the manual's name, in the data directory where it was once written or in its
// own directory, is never written through: the file it points to keeps its contents.
TEST(ShowManual, NeverWritesThroughALink)
{
    TempDataDir data;
    data.write("victim.txt", "precious\r\n");
    // The first link stands in the data directory under the manual's name; the second, below,
    // takes the place of the private copy.
    ASSERT_TRUE(QFile::link(data.path("victim.txt"), data.path(ManualFileName)));
    const QString path = privateManualFile();
    ASSERT_FALSE(path.isEmpty());
    // Removing succeeds only if there is a file, so this also shows that privateManualFile() had
    // created one. The name must be free before a link can be made there.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::link(data.path("victim.txt"), path));

    RecordingOpener opener;
    showManual(opener, nullptr);

    EXPECT_EQ(data.read("victim.txt"), "precious\r\n");
    ASSERT_EQ(opener.opened.size(), 1u);
    // What the viewer is given must be a regular file with the full manual, so the link has to be
    // replaced and not merely left alone.
    const QFileInfo file(opener.opened[0].toLocalFile());
    EXPECT_FALSE(file.isSymLink());
    QFile opened(file.filePath());
    ASSERT_TRUE(opened.open(QIODevice::ReadOnly));
    EXPECT_EQ(opened.readAll(), manualHtml());
}

TEST(ShowManual, WithoutAViewerItOpensInItsOwnWindow)
{
    RecordingOpener opener(false);
    showManual(opener, nullptr);
    // The opener records the attempt even though it declines it.
    EXPECT_EQ(opener.opened.size(), 1u);
    // The window has no parent that would delete it, so the test takes ownership. Left alive, it
    // would be counted by the tests that follow.
    std::unique_ptr<ManualWindow> window(onlyManualWindow());
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    auto* text = window->findChild<QTextBrowser*>("ManualText");
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->toPlainText().contains("Start timer"));
}

// The desktop's viewer answers once its opener has ended: the program's own window comes then.
TEST(ShowManual, AViewerThatFailsLaterLeavesTheManualToItsOwnWindow)
{
    RecordingOpener opener(false);
    opener.setHolding(true);
    // The parent owns the window that appears later and deletes it at the end of the test, so no
    // smart pointer is needed here.
    QWidget parent;
    showManual(opener, &parent);
    EXPECT_EQ(ownManualWindows(), 0);
    opener.answerWaiting();
    ManualWindow* window = onlyManualWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->parentWidget(), &parent);
    EXPECT_TRUE(window->isVisible());
}

TEST(ShowManual, NoWindowComesForAWindowThatIsGone)
{
    RecordingOpener opener(false);
    opener.setHolding(true);
    auto parent = std::make_unique<QWidget>();
    showManual(opener, parent.get());
    // The parent goes while the answer is still outstanding. The late answer must notice this and
    // not use the deleted widget as a parent.
    parent.reset();
    opener.answerWaiting();
    EXPECT_EQ(ownManualWindows(), 0);
}

// A screen reader meets the manual's text by the window's name, and Esc closes the window.
TEST(ManualWindowContents, AReaderMeetsItNamedAndEscClosesIt)
{
    ManualWindow window;
    window.show();
    const std::vector<test::AccessibleNode> nodes = test::accessibleTree(&window);
    const test::AccessibleNode* text =
        test::nodeOf(nodes, window.findChild<QTextBrowser*>("ManualText"));
    ASSERT_NE(text, nullptr) << test::describe(nodes);
    EXPECT_EQ(text->name, u"Dialtaly manual");
    for (const test::AccessibleNode& node : nodes)
        EXPECT_FALSE(test::announcedWithoutName(node)) << node;
    QTest::keyClick(window.findChild<QTextBrowser*>("ManualText"), Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

TEST(ManualWindowContents, TheTableOfContentsLeadsToItsChapters)
{
    ManualWindow window;
    // Shown first so that the text is laid out and the scroll bar has a range to move in.
    window.show();
    auto* text = window.findChild<QTextBrowser*>("ManualText");
    ASSERT_NE(text, nullptr);
    QScrollBar* scroll = text->verticalScrollBar();
    ASSERT_EQ(scroll->value(), 0);
    // Emitting the signal stands in for a click on the link. The files chapter must land in the
    // lower half of the page; the about chapter then lies in the upper half but below the very
    // top, which tells it apart from a plain jump back to 0.
    emit text->anchorClicked(QUrl("#files"));
    EXPECT_GT(scroll->value(), scroll->maximum() / 2);
    emit text->anchorClicked(QUrl("#about"));
    EXPECT_LT(scroll->value(), scroll->maximum() / 2);
    EXPECT_GT(scroll->value(), 0);
}

} // namespace
