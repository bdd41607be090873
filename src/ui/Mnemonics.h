// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard mnemonics for menus: each item gets the first letter or digit no other item of
// its menu has taken, preferring one that starts a word. Captions from files may hold "&",
// which is shown as it is rather than taken as a mnemonic mark.
#pragma once

#include <QString>
#include <QStringList>

class QAction;
class QMenu;

namespace dialtaly {

QStringList withMnemonics(const QStringList& captions);

// What a caption with mnemonic marks shows: the marks gone, "&&" back to "&".
QString shownText(const QString& caption);

// Sets an item's caption and gives every item of its menu a mnemonic again.
void setCaption(QAction* item, const QString& caption);
// Gives the menu's items mnemonics, from the captions set with setCaption or at creation.
void giveMnemonics(QMenu* menu);

} // namespace dialtaly
