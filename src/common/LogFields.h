// SPDX-License-Identifier: GPL-3.0-or-later
// The four texts of a call's log line: the meter fills them, the access log writes them.
#pragma once

#include <QString>

namespace dialtaly {

struct LogFields {
    QString cost;      // cost text padded to 8
    QString startTime; // 24-hour start time padded to 7
    QString startDate; // long start date padded to 30
    QString duration;  // hh:mm:ss, not padded
};

} // namespace dialtaly
