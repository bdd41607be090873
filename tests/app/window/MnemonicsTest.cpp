// SPDX-License-Identifier: GPL-3.0-or-later
// Alt and a letter in every language the program speaks: every item of the menu bar, of each
// menu and of the tray's menu, every button of each dialog and the main window's timer buttons
// have a mnemonic, and no two in one menu, one dialog or the menu bar with a view's buttons
// share one.
#include "EveryDialog.h"
#include "MainHarness.h"

#include "app/desktop/CallTray.h"
#include "app/desktop/DesktopIntegration.h"
#include "ui/Language.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <gtest/gtest.h>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

// The captions of one place where Alt and a letter choose among them.
struct Group {
    QString where;
    QStringList captions;
};

// Each caption without a mnemonic, and each mnemonic two captions share.
QStringList clashesIn(const Group& group)
{
    QStringList problems;
    QMap<QString, QString> taken;
    for (const QString& caption : group.captions) {
        const QString key = QKeySequence::mnemonic(caption).toString();
        if (key.isEmpty()) {
            problems << group.where + QStringLiteral(": \"%1\" has no mnemonic").arg(caption);
            continue;
        }
        if (taken.contains(key))
            problems << group.where + QStringLiteral(": \"%1\" and \"%2\" share %3")
                                          .arg(taken.value(key), caption, key);
        taken.insert(key, caption);
    }
    return problems;
}

QStringList visibleCaptions(const QList<QAction*>& items)
{
    QStringList captions;
    for (const QAction* item : items)
        if (!item->isSeparator() && item->isVisible() && !item->text().isEmpty())
            captions << item->text();
    return captions;
}

void addMenus(const QMenu& menu, std::vector<Group>& groups)
{
    groups.push_back({menu.objectName(), visibleCaptions(menu.actions())});
    for (const QAction* item : menu.actions())
        if (item->menu())
            addMenus(*item->menu(), groups);
}

// A dialog's buttons, and its labels that lead to a box by their mnemonic.
Group dialogGroup(const char* item, const QWidget* dialog)
{
    Group group{QString::fromLatin1(item), {}};
    for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
        if (!button->text().isEmpty())
            group.captions << button->text();
    for (const QLabel* label : dialog->findChildren<QLabel*>())
        if (label->buddy() && !QKeySequence::mnemonic(label->text()).isEmpty())
            group.captions << label->text();
    return group;
}

class Mnemonics : public ::testing::TestWithParam<const char*>, public MainHarness {
protected:
    void SetUp() override
    {
        const QString language = QString::fromLatin1(GetParam());
        if (language != QLatin1String("en")) {
            ASSERT_TRUE(installLanguage(*QCoreApplication::instance(), language));
        }
        start().desktop().useTray();
        window->show();
    }
    void TearDown() override
    {
        window.reset();
        removeLanguage();
    }
    static void expectNoClashes(const std::vector<Group>& groups)
    {
        QStringList problems;
        for (const Group& group : groups)
            problems << clashesIn(group);
        EXPECT_TRUE(problems.isEmpty()) << problems.join(QStringLiteral("\n")).toStdString();
    }
};

TEST_P(Mnemonics, EveryMenuAndTheTrayHaveTheirOwn)
{
    std::vector<Group> groups{
        {QStringLiteral("menu bar"), visibleCaptions(window->menuBar()->actions())}};
    for (const QAction* title : window->menuBar()->actions())
        if (title->menu())
            addMenus(*title->menu(), groups);
    ASSERT_NE(window->desktop().tray(), nullptr);
    addMenus(*window->desktop().tray()->menu(), groups);
    // A walk that missed the menus would pass for the wrong reason.
    ASSERT_GE(groups.size(), 7u);
    expectNoClashes(groups);
}

TEST_P(Mnemonics, TheLogsPanelAndTheMenuBarShareNone)
{
    trigger("FileLoad");
    const QWidget* log = window->findChild<QWidget*>(QStringLiteral("Frame3"));
    ASSERT_NE(log, nullptr);
    Group group{QStringLiteral("log view"), visibleCaptions(window->menuBar()->actions())};
    for (const QAbstractButton* button : log->findChildren<QAbstractButton*>())
        if (button->isVisibleTo(window.get()) && !button->text().isEmpty())
            group.captions << button->text();
    ASSERT_GT(group.captions.size(), window->menuBar()->actions().size());
    expectNoClashes({group});
}

// Alt+S and Alt+T, Start timer and Stop timer, beside the menu bar's titles in both views
// that show the buttons.
TEST_P(Mnemonics, TheTimerButtonsAndTheMenuBarShareNone)
{
    for (const char* view : {"WindowBig", "WindowSmall"}) {
        trigger(view);
        Group group{QString::fromLatin1(view), visibleCaptions(window->menuBar()->actions())};
        for (const char* button : {"Command2", "Command3"}) {
            const auto* found = window->findChild<QAbstractButton*>(QString::fromLatin1(button));
            ASSERT_NE(found, nullptr) << button;
            group.captions << found->text();
        }
        expectNoClashes({group});
    }
}

TEST_P(Mnemonics, EveryDialogHasItsOwn)
{
    std::vector<Group> groups;
    for (const char* item : DialogItems)
        whileOpen(*this, item, [&groups, item](QWidget* dialog) {
            groups.push_back(dialogGroup(item, dialog));
        });
    ASSERT_EQ(groups.size(), std::size(DialogItems));
    expectNoClashes(groups);
}

// The telephone charges' last page names its button anew.
TEST_P(Mnemonics, TheChargesLastPageToo)
{
    whileOpen(*this, "EditPhone", [](QWidget* dialog) {
        auto* next = dialog->findChild<QAbstractButton*>(QStringLiteral("Command1"));
        ASSERT_NE(next, nullptr);
        for (int day = 0; day < 6; ++day)
            next->click();
        expectNoClashes({dialogGroup("EditPhone on Sunday", dialog)});
    });
}

INSTANTIATE_TEST_SUITE_P(Languages, Mnemonics, ::testing::Values("en", "de", "fr", "it"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
