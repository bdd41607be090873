// SPDX-License-Identifier: GPL-3.0-or-later
// The walker that the screen reader tests share: what it lists of a small window, and which
// objects it takes for ones a reader would announce without a name.
#include "AccessibleTree.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

// A small real window with a captioned box, an uncaptioned one, a progress bar, a button and a
// hidden button gives the accessibility walk one example of each case. Each test builds its own,
// walks it from the top widget into a list of nodes, and looks nodes up by the widget they came
// from. The list holds what was true at the time of the walk, so a test that changes a widget has
// to walk again. The window must outlive the nodes, which point back to its widgets.
struct SmallWindow {
    SmallWindow()
    {
        top.setObjectName(QStringLiteral("Top"));
        top.setWindowTitle(QStringLiteral("Small"));
        auto* layout = new QVBoxLayout(&top);
        caption = new QLabel(QStringLiteral("&Budget:"), &top);
        caption->setObjectName(QStringLiteral("Caption"));
        named = new QLineEdit(QStringLiteral("20.00"), &top);
        named->setObjectName(QStringLiteral("Named"));
        // The buddy link is what gives this box its name for a reader: it has none of its own and
        // takes the caption's text. The next box gets no such link and so stays without a name.
        caption->setBuddy(named);
        nameless = new QLineEdit(QStringLiteral("0000"), &top);
        nameless->setObjectName(QStringLiteral("Nameless"));
        bar = new QProgressBar(&top);
        bar->setObjectName(QStringLiteral("Bar"));
        bar->setRange(0, 100);
        bar->setValue(63);
        button = new QPushButton(QStringLiteral("&Save"), &top);
        button->setObjectName(QStringLiteral("Button"));
        hidden = new QPushButton(&top);
        hidden->setObjectName(QStringLiteral("Hidden"));
        for (QWidget* widget :
             std::initializer_list<QWidget*>{caption, named, nameless, bar, button, hidden})
            layout->addWidget(widget);
        // Children of a window that has not been shown are not visible, and the default walk
        // leaves out what is invisible.
        top.show();
        hidden->hide();
    }

    // Owns the widgets below as their parent and deletes them with itself, so the plain pointers
    // stay valid as long as this struct and need no delete.
    QWidget top;
    QLabel* caption;
    QLineEdit* named;
    QLineEdit* nameless;
    QProgressBar* bar;
    QPushButton* button;
    QPushButton* hidden;
};

TEST(AccessibleTree, ListsWhatAReaderMeetsWithRoleNameValueAndFocus)
{
    SmallWindow small;
    const std::vector<AccessibleNode> nodes = accessibleTree(&small.top);
    // Stops the test here, because front() on an empty vector is undefined.
    ASSERT_FALSE(nodes.empty());
    EXPECT_EQ(nodes.front().object, &small.top);
    // A plain widget made a window is a "filler" to a reader, not a window: the walk says so.
    EXPECT_EQ(nodes.front().role, QAccessible::Client);
    EXPECT_EQ(nodes.front().name, QStringLiteral("Small"));

    const AccessibleNode* named = nodeOf(nodes, small.named);
    ASSERT_NE(named, nullptr) << describe(nodes);
    EXPECT_EQ(named->role, QAccessible::EditableText);
    EXPECT_EQ(named->name, QStringLiteral("Budget:")) << "a buddy's caption, without its &";
    EXPECT_EQ(named->text, QStringLiteral("20.00"));
    EXPECT_TRUE(named->focusable);
    EXPECT_TRUE(named->editable);
    EXPECT_EQ(named->path, QStringLiteral("Top/Named"));
    EXPECT_EQ(named->depth, 1);
    // The parent is an index into the same list, so comparing addresses shows that it leads to the
    // top node itself and not to an equal copy.
    EXPECT_EQ(&nodes[std::size_t(named->parent)], &nodes.front());

    const AccessibleNode* bar = nodeOf(nodes, small.bar);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->role, QAccessible::ProgressBar);
    EXPECT_EQ(bar->value, QStringLiteral("63"));

    const AccessibleNode* caption = nodeOf(nodes, small.caption);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->role, QAccessible::StaticText);
    EXPECT_FALSE(caption->focusable);

    EXPECT_EQ(nodeOf(nodes, small.hidden), nullptr) << "a hidden button is not walked";
    // Passing true keeps invisible objects, which shows that the button was absent above for being
    // hidden and not for lacking a text.
    EXPECT_NE(nodeOf(accessibleTree(&small.top, true), small.hidden), nullptr)
        << "unless the walk keeps the invisible";
}

TEST(AccessibleTree, FlagsTheControlsAReaderWouldAnnounceWithoutAName)
{
    SmallWindow small;
    const std::vector<AccessibleNode> nodes = accessibleTree(&small.top);
    // Collected in the order of the walk, and the comparison below depends on it: the box was
    // added to the window before the bar.
    QStringList flagged;
    for (const AccessibleNode& node : nodes)
        if (announcedWithoutName(node))
            flagged << node.path;
    // The nameless box, and the bar, which has a value but nothing saying what it measures.
    EXPECT_EQ(flagged, QStringList({QStringLiteral("Top/Nameless"), QStringLiteral("Top/Bar")}))
        << describe(nodes);

    small.bar->setAccessibleName(QStringLiteral("Month spent"));
    small.nameless->setAccessibleName(QStringLiteral("Rate"));
    // A fresh walk, since the earlier nodes still carry the empty names. With both names set, no
    // node may be flagged any more.
    for (const AccessibleNode& node : accessibleTree(&small.top))
        EXPECT_FALSE(announcedWithoutName(node)) << node;
}

TEST(AccessibleTree, SaysWhatAReaderSpeaks)
{
    SmallWindow small;
    const std::vector<AccessibleNode> nodes = accessibleTree(&small.top);
    // Name and content are joined by a blank: "Budget:" and "20.00". Without a name only the
    // content "0000" is left, with no blank before it, and the button speaks its text without the
    // shortcut mark.
    EXPECT_EQ(spoken(*nodeOf(nodes, small.named)), QStringLiteral("Budget: 20.00"));
    EXPECT_EQ(spoken(*nodeOf(nodes, small.nameless)), QStringLiteral("0000"));
    EXPECT_EQ(spoken(*nodeOf(nodes, small.button)), QStringLiteral("Save"));
    EXPECT_TRUE(showsValue(*nodeOf(nodes, small.bar), QStringLiteral("63")));
    // The caption names the box that holds 20.00 but does not show that amount itself, so a value
    // is not credited to a neighbour.
    EXPECT_FALSE(showsValue(*nodeOf(nodes, small.caption), QStringLiteral("20.00")));
}

} // namespace
