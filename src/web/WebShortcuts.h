// SPDX-License-Identifier: GPL-3.0-or-later
// The five Go menu entries and their file "websites.txt": ten lines, each entry's menu
// text followed by its address, CR LF line ends.
#pragma once

#include "common/SafeFile.h"

#include <QByteArray>
#include <QString>

#include <array>

namespace dialtaly {

class DataDir;
class Questions;

inline const QString WebSitesFileName = QStringLiteral("websites.txt");

constexpr int WebShortcutCount = 5;
constexpr int MenuTextMaxLength = 30;
constexpr int AddressMaxLength = 60;
// Ten lines of at most 90 characters; anything far larger is not this file.
constexpr qint64 MaxWebSitesFileBytes = 64 * 1024;

struct WebShortcut {
    QString menuText;
    QString address;
    bool operator==(const WebShortcut& other) const
    {
        return menuText == other.menuText && address == other.address;
    }
};

struct WebShortcuts {
    // Entry n is shown by the Go menu item GoWeb(n + 1).
    std::array<WebShortcut, WebShortcutCount> entries{};

    static WebShortcuts defaults();
    // Reads the lines in order (CR LF, LF or CR ends; the last line may lack one). A file
    // cut short leaves the missing menu texts and addresses empty; linesFound tells how
    // many of the ten lines were there.
    static WebShortcuts parse(const QByteArray& contents, int* linesFound = nullptr);
    // Ten lines with CR LF. A line break inside a text would shift every later line, so
    // one is written as a blank.
    QByteArray serialize() const;

    bool operator==(const WebShortcuts& other) const { return entries == other.entries; }
};

// Replaces "websites.txt" with the default list.
IoResult WriteDefaultWebShortcuts(const DataDir& dir);

struct WebShortcutsLoad {
    WebShortcuts shortcuts;
    IoResult io;        // writing the missing file or reading it failed: the reason
    int linesFound = 0; // fewer than ten: the file was cut short
};

// Writes the default list when "websites.txt" is missing, then reads it. When the
// defaults cannot be written they are still returned, so the Go menu works this session.
WebShortcutsLoad loadWebShortcuts(const DataDir& dir);

// As loadWebShortcuts, telling the user which file failed and why, and when the file was
// cut short, which entries are left empty.
WebShortcuts GetWebsites(const DataDir& dir, Questions& questions);

// Writes the list whole, replacing the file only when all of it could be written.
IoResult saveWebShortcuts(const DataDir& dir, const WebShortcuts& shortcuts);

} // namespace dialtaly
