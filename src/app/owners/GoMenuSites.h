// SPDX-License-Identifier: GPL-3.0-or-later
// The Go menu's five web sites: read from "websites.txt" (the defaults written where it is
// missing), the captions the items show, and the address an item opens, or what the user is
// told when it cannot be: an empty or refused address, or no browser that takes it.
#pragma once

#include "common/DataDir.h"
#include "web/WebShortcuts.h"

#include <QObject>
#include <QString>

namespace dialtaly {

class Opener;
class Questions;

class GoMenuSites : public QObject {
    Q_OBJECT

public:
    GoMenuSites(const DataDir& dir, Questions& questions, Opener& opener,
                QObject* parent = nullptr);

    // Reads the file again, telling the user what failed; emits changed.
    void read();
    const WebShortcuts& shortcuts() const { return m_shortcuts; }
    // Item number (1 to 5) as GoWeb(number) shows it.
    QString caption(int number) const;
    QString address(int number) const;
    // Hands item number's address to the desktop, or tells why it was not opened.
    void go(int number);

signals:
    // The sites as read, web site n as entry n - 1.
    void changed(const WebShortcuts& shortcuts);

private:
    const WebShortcut& entry(int number) const;

    DataDir m_dir;
    Questions& m_questions;
    Opener& m_opener;
    WebShortcuts m_shortcuts;
};

} // namespace dialtaly
