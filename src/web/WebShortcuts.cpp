// SPDX-License-Identifier: GPL-3.0-or-later
#include "WebShortcuts.h"

#include "common/DataDir.h"
#include "common/Questions.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace dialtaly {

namespace {

constexpr int LinesPerFile = 2 * WebShortcutCount;

// An address pasted as "a\r\nb" comes out as "a b".
QString oneLine(QString text)
{
    // The pair goes first. With the single characters replaced before it, one CR LF would leave
    // two blanks.
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

} // namespace

WebShortcuts WebShortcuts::defaults()
{
    WebShortcuts shortcuts;
    shortcuts.entries = {{
        {QStringLiteral("Alta Vista Search"), QStringLiteral("https://www.altavista.com/")},
        {QStringLiteral("Yahoo Search"), QStringLiteral("https://search.yahoo.com/")},
        {QStringLiteral("Yellow Pages"), QStringLiteral("https://www.yell.com/")},
        {QStringLiteral("Mr Showbiz"), QStringLiteral("https://abcnews.go.com/Entertainment")},
        {QStringLiteral("The Times"), QStringLiteral("https://www.thetimes.com/")},
    }};
    return shortcuts;
}

WebShortcuts WebShortcuts::parse(const QByteArray& contents, int* linesFound)
{
    const QString text = QString::fromUtf8(contents);
    QStringList lines;
    qsizetype start = 0;
    // An empty line counts as a line, but a line end that closes the text opens no further one:
    // "a\r\n" is one line. Text after the tenth line is ignored.
    while (start < text.size() && lines.size() < LinesPerFile) {
        qsizetype end = start;
        while (end < text.size() && text[end] != QLatin1Char('\r') &&
               text[end] != QLatin1Char('\n'))
            ++end;
        lines.append(text.mid(start, end - start));
        if (end < text.size() && text[end] == QLatin1Char('\r')) {
            // Takes CR LF as one end. Otherwise the LF would count as an empty line and shift all
            // that follow.
            ++end;
            if (end < text.size() && text[end] == QLatin1Char('\n'))
                ++end;
        } else if (end < text.size()) {
            ++end;
        }
        start = end;
    }

    WebShortcuts shortcuts;
    for (int i = 0; i < WebShortcutCount; ++i) {
        WebShortcut& entry = shortcuts.entries[static_cast<size_t>(i)];
        // value() gives an empty string past the end of the list. With three lines, entry 1 gets a
        // menu text and no address.
        entry.menuText = lines.value(2 * i);
        entry.address = lines.value(2 * i + 1);
    }
    if (linesFound)
        *linesFound = static_cast<int>(lines.size());
    return shortcuts;
}

QByteArray WebShortcuts::serialize() const
{
    QByteArray bytes;
    for (const WebShortcut& entry : entries) {
        // An empty text still writes its line end, so parse counts ten lines again.
        bytes += oneLine(entry.menuText).toUtf8() + "\r\n";
        bytes += oneLine(entry.address).toUtf8() + "\r\n";
    }
    return bytes;
}

IoResult WriteDefaultWebShortcuts(const DataDir& dir)
{
    return saveWebShortcuts(dir, WebShortcuts::defaults());
}

IoResult saveWebShortcuts(const DataDir& dir, const WebShortcuts& shortcuts)
{
    return writeFileWhole(dir.filePath(WebSitesFileName), shortcuts.serialize());
}

WebShortcutsLoad loadWebShortcuts(const DataDir& dir)
{
    WebShortcutsLoad load;
    const QString path = dir.filePath(WebSitesFileName);
    // After a successful write the new file is read back like any other.
    if (!QFileInfo::exists(path)) {
        load.io = WriteDefaultWebShortcuts(dir);
        if (!load.io.ok()) {
            load.shortcuts = WebShortcuts::defaults();
            // The full count keeps the default list from looking like a file cut short.
            load.linesFound = LinesPerFile;
            return load;
        }
    }
    QByteArray contents;
    load.io = readWholeFile(path, &contents, MaxWebSitesFileBytes);
    if (!load.io.ok()) {
        load.shortcuts = WebShortcuts::defaults();
        load.linesFound = LinesPerFile;
        return load;
    }
    load.shortcuts = WebShortcuts::parse(contents, &load.linesFound);
    return load;
}

WebShortcuts GetWebsites(const DataDir& dir, Questions& questions)
{
    const WebShortcutsLoad load = loadWebShortcuts(dir);
    const QString title = QCoreApplication::translate("WebShortcuts", "Go menu");
    if (!load.io.ok()) {
        // Both values go into one arg() call, so a "%2" in the folder's name is not taken for the
        // place of the error text.
        questions.tell(
            title, QCoreApplication::translate("WebShortcuts",
                                               "The web site list \"%1\" could not be read or "
                                               "written: %2.\nThe Go menu shows the default sites.")
                       .arg(dir.filePath(WebSitesFileName), load.io.error));
    } else if (load.linesFound < LinesPerFile) {
        questions.tell(title, QCoreApplication::translate(
                                  "WebShortcuts",
                                  "The web site list \"%1\" holds only %2 of its %3 lines; "
                                  "the Go menu entries it lacks are left empty.\nYou can fill "
                                  "them in with Edit, Go website list.")
                                  .arg(dir.filePath(WebSitesFileName))
                                  .arg(load.linesFound)
                                  .arg(LinesPerFile));
    }
    return load.shortcuts;
}

} // namespace dialtaly
