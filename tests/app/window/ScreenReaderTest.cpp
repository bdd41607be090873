// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as a screen reader meets it, in each of its views and in English and
// German: every control named, every figure heard with its value, each bar one object, the
// headings in words, a panel out of sight left out, and a changed figure told once.
#include "AccessibleTree.h"
#include "MainHarness.h"

#include "CaseName.h"
#include "app/window/ReaderParts.h"
#include "ui/Language.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

// A text without its blanks, so that "T h i s    c a l l" and "This call" compare alike.
QString squeezed(const QString& text)
{
    QString kept;
    for (const QChar c : text)
        if (!c.isSpace())
            kept += c;
    return kept;
}

struct ViewCase {
    const char* name;
    const char* language; // "" for English
    const char* menuItem; // that opens the view
    bool callPanelHeard;
    bool monthPanelHeard;
    bool logHeard;
};

using dialtaly::test::operator<<;

class ScreenReader : public ::testing::TestWithParam<ViewCase>,
                     public LondonTime,
                     public MainHarness {
protected:
    void SetUp() override
    {
        if (*GetParam().language) {
            ASSERT_TRUE(installLanguage(*QCoreApplication::instance(),
                                        QString::fromLatin1(GetParam().language)));
        }
        data.write("DialtalyLog.11", "£1.00   14:05  Tuesday, November 25 1997    00:10:00\r\n");
        start();
        window->show();
        trigger(GetParam().menuItem);
        // A call runs, so that its figures have something to say.
        window->session().start();
        tickFor(75);
    }
    void TearDown() override
    {
        questions.answer(false);
        window.reset();
        if (*GetParam().language)
            removeLanguage();
    }
};

TEST_P(ScreenReader, HearsEveryControlByNameAndEveryFigureWithItsValue)
{
    const std::vector<AccessibleNode> nodes = accessibleTree(window.get());
    const std::string tree = describe(nodes);
    for (const AccessibleNode& node : nodes)
        EXPECT_FALSE(announcedWithoutName(node)) << node << "\n" << tree;

    std::set<const QObject*> walked;
    for (const AccessibleNode& node : nodes)
        walked.insert(node.object);
    // Every label shown in a part the reader walks is heard, by itself or, for a caption, by
    // the figure beside it.
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window.get()) || label->text().trimmed().isEmpty() ||
            !walked.count(label->parentWidget()))
            continue;
        bool heard = false;
        for (const AccessibleNode& node : nodes)
            if (node.object && node.object->parent() == label->parentWidget() &&
                squeezed(spoken(node)).contains(squeezed(label->text())))
                heard = true;
        EXPECT_TRUE(heard) << label->objectName().toStdString() << " '"
                           << label->text().toStdString() << "' is not heard\n"
                           << tree;
    }
    // A figure carries its value, as its name and as its value.
    for (const char* figure : {"Label3", "Label4", "Label5", "Label10", "Label1"}) {
        const auto* label = window->findChild<QLabel*>(QString::fromLatin1(figure));
        const AccessibleNode* node = nodeOf(nodes, label);
        if (!GetParam().callPanelHeard) {
            EXPECT_EQ(node, nullptr) << figure << " is under the log viewer";
            continue;
        }
        ASSERT_NE(node, nullptr) << figure << "\n" << tree;
        EXPECT_EQ(node->value, label->text().trimmed()) << *node;
        EXPECT_TRUE(node->name.endsWith(label->text().trimmed())) << *node;
        EXPECT_GT(node->name.size(), label->text().trimmed().size() + 1) << *node;
    }
    // Each bar is one progress bar with a value: its track; the green box over it is left out.
    for (const auto& [track, fill] :
         {std::pair("Shape3", "Shape4"), std::pair("Shape1", "Shape2")}) {
        const AccessibleNode* bar =
            nodeOf(nodes, window->findChild<QWidget*>(QString::fromLatin1(track)));
        EXPECT_EQ(nodeOf(nodes, window->findChild<QWidget*>(QString::fromLatin1(fill))), nullptr)
            << fill;
        if (!GetParam().monthPanelHeard) {
            EXPECT_EQ(bar, nullptr) << track << " is out of sight";
            continue;
        }
        ASSERT_NE(bar, nullptr) << track << "\n" << tree;
        EXPECT_EQ(bar->role, QAccessible::ProgressBar);
        EXPECT_FALSE(bar->value.isEmpty()) << *bar;
        EXPECT_FALSE(bar->description.isEmpty()) << *bar;
    }
    EXPECT_EQ(nodeOf(nodes, window->findChild<QWidget*>("ThisCallPanel")) != nullptr,
              GetParam().callPanelHeard)
        << tree;
    EXPECT_EQ(nodeOf(nodes, window->findChild<QWidget*>("ThisMonthPanel")) != nullptr,
              GetParam().monthPanelHeard)
        << tree;
    EXPECT_EQ(nodeOf(nodes, window->findChild<QWidget*>("Frame3")) != nullptr, GetParam().logHeard)
        << tree;
}

// The letter-spaced headings are headings in plain words, not letter by letter.
TEST_P(ScreenReader, ReadsTheHeadingsAsWords)
{
    const std::vector<AccessibleNode> nodes = accessibleTree(window.get());
    for (const char* heading : {"Label18(0)", "Label18(1)"}) {
        const auto* label = window->findChild<QLabel*>(QString::fromLatin1(heading));
        const AccessibleNode* node = nodeOf(nodes, label);
        const bool heard = QString::fromLatin1(heading) == u"Label18(0)"
                               ? GetParam().callPanelHeard
                               : GetParam().monthPanelHeard;
        if (!heard) {
            EXPECT_EQ(node, nullptr);
            continue;
        }
        ASSERT_NE(node, nullptr) << heading;
        EXPECT_EQ(node->role, QAccessible::Heading);
        EXPECT_EQ(squeezed(node->name), squeezed(label->text())) << *node;
        // Words, not letters: no two letters in a row stand apart.
        EXPECT_FALSE(node->name.contains(QRegularExpression(QStringLiteral("\\w \\w \\w"))))
            << *node;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Views, ScreenReader,
    ::testing::Values(ViewCase{"ThisMonth", "", "WindowBig", true, true, false},
                      ViewCase{"ThisCall", "", "WindowSmall", true, false, false},
                      ViewCase{"Log", "", "FileLoad", false, false, true},
                      ViewCase{"ThisMonth_de", "de", "WindowBig", true, true, false},
                      ViewCase{"ThisCall_de", "de", "WindowSmall", true, false, false},
                      ViewCase{"Log_de", "de", "FileLoad", false, false, true}),
    test::caseNames);

// What a reader hears of the running call, and when it is told of a change.
class ScreenReaderCall : public ::testing::Test, public LondonTime, public MainHarness {
protected:
    void SetUp() override
    {
        start();
        window->show();
        previous = setReaderListener(&ScreenReaderCall::record);
        told().clear();
    }
    void TearDown() override
    {
        setReaderListener(previous);
        told().clear();
        questions.answer(false);
        window.reset();
    }
    // The name changes a reader was told of, by object name.
    static std::vector<std::pair<QString, QString>>& told()
    {
        static std::vector<std::pair<QString, QString>> events;
        return events;
    }
    static void record(QAccessibleEvent* event)
    {
        if (event->type() == QAccessible::NameChanged && event->object()) {
            auto* widget = qobject_cast<QWidget*>(event->object());
            told().emplace_back(event->object()->objectName(),
                                widget ? widget->accessibleName() : QString());
        } else if (event->type() == QAccessible::ValueChanged && event->object()) {
            told().emplace_back(event->object()->objectName(), QStringLiteral("value"));
        }
    }
    int toldOf(const char* objectName) const
    {
        int count = 0;
        for (const auto& [name, text] : told())
            count += name == QLatin1String(objectName);
        return count;
    }
    QString heard(const char* objectName) const
    {
        const std::vector<AccessibleNode> nodes = accessibleTree(window.get());
        const AccessibleNode* node =
            nodeOf(nodes, window->findChild<QWidget*>(QString::fromLatin1(objectName)));
        return node ? spoken(*node) : QString();
    }

    ReaderListener previous = nullptr;
};

TEST_F(ScreenReaderCall, HearsTheCallsFiguresAndIsToldOfEachChangeOnce)
{
    window->session().start();
    EXPECT_EQ(heard("Label3"), u"Start time: 07:50 AM");
    EXPECT_EQ(heard("Label10"), u"Cost: £0.05");
    told().clear();

    // The cost stays at the minimum charge for the first minutes; the duration changes at
    // every tick.
    tickFor(10);
    EXPECT_EQ(heard("Label5"), u"Duration: 00:00:10");
    EXPECT_EQ(toldOf("Label5"), 10);
    EXPECT_EQ(toldOf("Label10"), 0) << "the cost did not change";
    EXPECT_EQ(toldOf("Label3"), 0) << "nor the start";

    tickFor(10 * 60);
    EXPECT_EQ(heard("Label10"), u"Cost: £0.17");
    EXPECT_GE(toldOf("Label10"), 1);
    EXPECT_LT(toldOf("Label10"), 20) << "told as the cost changes, not at every tick";
    for (const auto& [name, text] : told())
        if (name == u"Label10") {
            EXPECT_TRUE(text.startsWith(u"Cost: £")) << text.toStdString();
        }

    told().clear();
    questions.answer(true);
    window->session().stop();
    EXPECT_EQ(heard("Label4"), u"Stop time: 08:00 AM");
    EXPECT_EQ(toldOf("Label4"), 1);
    EXPECT_GE(toldOf("Shape1"), 1) << "the budget bar's value, as the call is recorded";
}

} // namespace
