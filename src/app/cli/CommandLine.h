// SPDX-License-Identifier: GPL-3.0-or-later
// What the command line asks for, read before any window or display is needed: the window
// (the usual start), a text printed (help, version), this month's figures, or a request to the
// copy already running on the data folder.
#pragma once

#include <QString>
#include <QStringList>

namespace dialtaly {

enum class CommandMode { Window, Help, Version, Status, Start, Stop, Toggle };

struct CommandLine {
    CommandMode mode = CommandMode::Window;
    bool json = false; // --status --json
    QString dataDir;   // --data-dir, made absolute; empty for the folder the program chooses
    QString error;     // the one line to say when the arguments cannot be taken (exit 2)
};

// Exit codes of the command line: done, the copy running could not do it, bad arguments.
constexpr int ExitDone = 0;
constexpr int ExitFailed = 1;
constexpr int ExitUsage = 2;

// arguments: the program's name first, as QCoreApplication::arguments() gives them. The
// options Qt's own windowing takes (-platform, -style, -session ...) are left for the
// application: a session manager restarts the program with them.
CommandLine readCommandLine(const QStringList& arguments);

// "dialtaly 1.5": what --version prints, the first line in the form help2man reads.
QString versionText();
// What --help prints, in the language installed.
QString helpText();

} // namespace dialtaly
