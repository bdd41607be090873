// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs the menus open, each reached the way a user reaches it, and a look at one while
// it is open.
#pragma once

#include "MainHarness.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

namespace dialtaly::test {

// The menu items that open a dialog, in the order of the menus.
inline constexpr const char* DialogItems[] = {
    "EditPhone",    "EditISP",     "EditData", "EditBudget", "EditFollowConnection",
    "EditWebsites", "HelpUpgrade", "HelpAbout"};

// Opens the dialog from the menu and runs look on it while it is open; the dialog is closed
// afterwards unless look closed it.
inline void whileOpen(MainHarness& harness, const char* item, std::function<void(QWidget*)> look)
{
    bool seen = false;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr) << item;
        seen = true;
        look(dialog);
        if (QApplication::activeModalWidget() == dialog)
            dialog->close();
    });
    harness.trigger(item);
    EXPECT_TRUE(seen) << item << " opened no dialog";
}

} // namespace dialtaly::test
