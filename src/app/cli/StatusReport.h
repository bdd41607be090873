// SPDX-License-Identifier: GPL-3.0-or-later
// This month's figures for --status: what the "This month" panel shows, read from the data
// folder without writing to it, and the call of a copy running there; as lines in the user's
// language and locale, or as JSON with plain numbers for scripts.
#pragma once

#include "app/desktop/SingleInstance.h"
#include "log/MonthFigures.h"
#include "log/MonthPace.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace dialtaly {

class Clock;
class DataDir;
class Regional;

struct StatusReport {
    QString dataDir;
    QDateTime now;
    MonthFigures figures;
    MonthPace pace;
    double includedMinutes = 0;
    double budget = 0;
    // Whether a copy runs on the folder and answered, and its call when one runs.
    bool copyAnswered = false;
    bool copySilent = false; // a copy holds the folder's lock but could not be asked
    RunningCall call;
    double totalNow = 0; // the recorded calls and the running one
    // Files that could not be read (the figures then leave them out, as the panel does).
    QStringList problems;
};

// Reads the folder's ISP plan, budget and this month's log; copyCall: what the running copy
// said of its call, none when no copy answered.
StatusReport readStatus(const DataDir& dir, const Clock& clock, const Regional& regional,
                        const std::optional<RunningCall>& copyCall);

QString statusText(const StatusReport& report, const Regional& regional);
QByteArray statusJson(const StatusReport& report, const Regional& regional);

} // namespace dialtaly
