// SPDX-License-Identifier: GPL-3.0-or-later
// Every dialog by the keyboard alone: Tab goes through its controls in reading order, Enter
// presses its one default button and Esc leaves it (or, in the telephone charges, opens and
// then closes the help, as the first version did).
#include "CaseName.h"
#include "EveryDialog.h"
#include "MainHarness.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <vector>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

class DialogKeys : public ::testing::Test, public MainHarness {
protected:
    void SetUp() override
    {
        start();
        window->show();
    }
};

// The controls Tab reaches, in the order it reaches them from the dialog's first one.
std::vector<QWidget*> tabChain(QWidget* dialog)
{
    std::vector<QWidget*> chain;
    for (QWidget* w = dialog->nextInFocusChain(); w && w != dialog; w = w->nextInFocusChain())
        if (w->window() == dialog && w->isVisibleTo(dialog) && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus))
            chain.push_back(w);
    return chain;
}

QRect placeIn(const QWidget* dialog, const QWidget* w)
{
    return QRect(w->mapTo(dialog, QPoint(0, 0)), w->size());
}

// Read as a page is: the next control stands on a line further down, or on the same line
// further right.
bool comesAfter(const QRect& before, const QRect& after)
{
    const bool lineBelow = after.center().y() > before.bottom();
    const bool sameLine = after.center().y() >= before.top() &&
                          after.center().y() <= before.bottom() && after.left() > before.left();
    return lineBelow || sameLine;
}

TEST_F(DialogKeys, TabFollowsTheReadingOrder)
{
    for (const char* item : DialogItems)
        whileOpen(*this, item, [item](QWidget* dialog) {
            const std::vector<QWidget*> chain = tabChain(dialog);
            ASSERT_FALSE(chain.empty()) << item;
            for (size_t n = 1; n < chain.size(); ++n)
                EXPECT_TRUE(comesAfter(placeIn(dialog, chain[n - 1]), placeIn(dialog, chain[n])))
                    << item << ": Tab goes from " << chain[n - 1]->objectName().toStdString()
                    << " to " << chain[n]->objectName().toStdString();
        });
}

TEST_F(DialogKeys, EnterPressesTheOneDefaultButton)
{
    for (const char* item : DialogItems)
        whileOpen(*this, item, [item](QWidget* dialog) {
            std::vector<QPushButton*> defaults;
            for (QPushButton* button : dialog->findChildren<QPushButton*>())
                if (button->isVisibleTo(dialog) && button->isDefault())
                    defaults.push_back(button);
            ASSERT_EQ(defaults.size(), 1u) << item;
            // From the first box or check box Tab reaches; a button or a link takes Enter
            // for itself, so a dialog of those alone is given it with nothing in focus.
            QWidget* from = dialog;
            for (QWidget* control : tabChain(dialog))
                if (qobject_cast<QLineEdit*>(control) || qobject_cast<QCheckBox*>(control)) {
                    from = control;
                    break;
                }
            QSignalSpy pressed(defaults[0], &QPushButton::clicked);
            QTest::keyClick(from, Qt::Key_Return);
            EXPECT_EQ(pressed.count(), 1) << item;
        });
}

// Failure messages name the rows.
using dialtaly::test::operator<<;

// With an editor's help open, Tab stays in the help and does not wander under it; closed,
// the page's controls are all reached again.
TEST_F(DialogKeys, TabStaysInTheOpenHelp)
{
    for (const char* item : {"EditPhone", "EditISP"})
        whileOpen(*this, item, [item](QWidget* dialog) {
            const size_t onPage = tabChain(dialog).size();
            auto* help = dialog->findChild<QPushButton*>(QStringLiteral("Command3"));
            ASSERT_NE(help, nullptr) << item;
            help->click();
            auto* close = dialog->findChild<QPushButton*>(QStringLiteral("Command4"));
            ASSERT_NE(close, nullptr) << item;
            EXPECT_EQ(tabChain(dialog), std::vector<QWidget*>{close}) << item;
            close->click();
            EXPECT_EQ(tabChain(dialog).size(), onPage) << item;
        });
}

struct EscCase {
    const char* name;
    const char* item;
    bool opensHelp; // the first Esc opens the help and a second one closes it
};

class DialogEsc : public DialogKeys, public ::testing::WithParamInterface<EscCase> {};

TEST_P(DialogEsc, LeavesTheDialog)
{
    const EscCase& entry = GetParam();
    bool left = false;
    whileOpen(*this, entry.item, [&](QWidget* dialog) {
        const std::vector<QWidget*> chain = tabChain(dialog);
        ASSERT_FALSE(chain.empty());
        QTest::keyClick(chain.front(), Qt::Key_Escape);
        if (entry.opensHelp) {
            auto* close = dialog->findChild<QPushButton*>(QStringLiteral("Command4"));
            ASSERT_NE(close, nullptr);
            ASSERT_TRUE(close->isVisible()) << "Esc did not open the help";
            QTest::keyClick(close, Qt::Key_Escape);
            EXPECT_FALSE(close->isVisible()) << "Esc did not close the help";
            EXPECT_TRUE(dialog->isVisible());
            return;
        }
        left = !dialog->isVisible();
    });
    EXPECT_TRUE(left || entry.opensHelp);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogEsc,
                         ::testing::Values(EscCase{"TelephoneCharges", "EditPhone", true},
                                           EscCase{"IspCharges", "EditISP", false},
                                           EscCase{"Budget", "EditBudget", false},
                                           EscCase{"FollowConnection", "EditFollowConnection",
                                                   false},
                                           EscCase{"WebSites", "EditWebsites", false},
                                           EscCase{"Upgrades", "HelpUpgrade", false},
                                           EscCase{"About", "HelpAbout", false}),
                         test::caseNames);

} // namespace
