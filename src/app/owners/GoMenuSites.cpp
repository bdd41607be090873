// SPDX-License-Identifier: GPL-3.0-or-later
#include "GoMenuSites.h"

#include "web/Opener.h"

namespace dialtaly {

// Holds the web sites last read and serves them by menu number; read must run first, and again
// whenever the file changes.
GoMenuSites::GoMenuSites(const DataDir& dir, Questions& questions, Opener& opener, QObject* parent)
    : QObject(parent), m_dir(dir), m_questions(questions), m_opener(opener)
{
}

void GoMenuSites::read()
{
    m_shortcuts = GetWebsites(m_dir, m_questions);
    emit changed(m_shortcuts);
}

const WebShortcut& GoMenuSites::entry(int number) const
{
    // Number 1 is entry 0 and 5 is entry 4; 0 would wrap to a huge index.
    return m_shortcuts.entries.at(static_cast<size_t>(number - 1));
}

QString GoMenuSites::caption(int number) const
{
    return entry(number).menuText;
}

QString GoMenuSites::address(int number) const
{
    return entry(number).address;
}

void GoMenuSites::go(int number)
{
    openAddressOrTell(m_opener, m_questions, address(number));
}

} // namespace dialtaly
