// SPDX-License-Identifier: GPL-3.0-or-later
// The manual names every menu item the program offers, as the menu shows it: an item added
// or renamed without a word in the manual fails here, with its caption.
#include "MainHarness.h"

#include "app/desktop/CallTray.h"
#include "app/desktop/DesktopIntegration.h"
#include "ui/Mnemonics.h"
#include "web/Manual.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QStringList>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

// The manual as a reader sees it: no tags, entities read, and white space as HTML shows it.
QString manualText()
{
    QTextDocument document;
    document.setHtml(QString::fromUtf8(manualHtml()));
    return document.toPlainText().simplified();
}

// What the menu shows: no mnemonic marks, and blanks as the manual's HTML would show them.
QString shownCaption(const QAction& item)
{
    return shownText(item.text()).simplified();
}

struct Walk {
    QStringList captions; // each visible item's, in menu order
    QSet<QString> menus;  // object names of the menus walked
    void menu(const QMenu& menu)
    {
        menus.insert(menu.objectName());
        for (const QAction* item : menu.actions())
            action(*item);
    }
    void action(const QAction& item)
    {
        if (item.isSeparator() || !item.isVisible())
            return;
        const QString caption = shownCaption(item);
        if (!caption.isEmpty() && !captions.contains(caption))
            captions << caption;
        if (item.menu())
            menu(*item.menu());
    }
};

class MenusInTheManual : public ::testing::Test, public MainHarness {};

TEST_F(MenusInTheManual, EveryCaptionOfTheMenuBarAndTheTrayIsThere)
{
    start().desktop().useTray();
    ASSERT_NE(window->desktop().tray(), nullptr);
    Walk walk;
    for (const QAction* item : window->menuBar()->actions())
        walk.action(*item);
    walk.menu(*window->desktop().tray()->menu());
    // A walk that missed a menu would pass for the wrong reason.
    for (const char* name : {"File", "Edit", "Go", "Window", "Help", "TrayMenu"})
        EXPECT_TRUE(walk.menus.contains(QString::fromLatin1(name))) << name << " not walked";

    const QString manual = manualText();
    QStringList missing;
    for (const QString& caption : walk.captions)
        if (!manual.contains(caption))
            missing << u'"' + caption + u'"';
    EXPECT_TRUE(missing.isEmpty()) << "Menu items the manual does not name: "
                                   << missing.join(QStringLiteral(", ")).toStdString();
}

} // namespace
