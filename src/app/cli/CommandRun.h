// SPDX-License-Identifier: GPL-3.0-or-later
// Carries out what the command line asks without a window or a display: help, version, the
// month's figures, and the call requests to the copy running on the data folder.
#pragma once

#include "app/cli/CommandLine.h"
#include "app/desktop/SingleInstance.h"

#include <QString>

#include <cstdio>
#include <optional>

namespace dialtaly {

class Clock;
class Regional;
struct ProgramPlaces;

// The folder the program would keep its files in, found as DataDir::choose finds it but
// without making a folder or trying a file in one.
QString lookUpDataDir(const ProgramPlaces& places);

// The exit code; none when the window is to start after all (--start with no copy running,
// or the usual start). dataDirPath: the folder the program would use (or --data-dir's).
std::optional<int> runWithoutWindow(const CommandLine& line, const QString& dataDirPath,
                                    const Clock& clock, const Regional& regional, std::FILE* out,
                                    std::FILE* err);

// What a call request's answer means for the user (said on the error output when it failed),
// and its exit code; none when no copy answered and --start is to start the window.
std::optional<int> tellCallReply(CommandMode mode, const CallReply& reply,
                                 const QString& dataDirPath, std::FILE* out, std::FILE* err);

} // namespace dialtaly
