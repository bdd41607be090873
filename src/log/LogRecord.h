// One recorded call as a fixed-layout text line, the monthly log file names, and the
// reading of a line back into cost and duration.
#pragma once

#include "common/LogFields.h"

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <optional>

namespace dialtaly {

struct IspPlan;

// "DialtalyLog." + month number 1..12.
QString LogFileName(int month);

// The four fields joined, followed by CR LF: cost in columns 1-8, start time 9-15, start
// date 16-45, duration from 46 on.
QString LogRecord(const LogFields& fields);

struct ParsedLogRecord {
    double cost = 0;     // pounds
    qint64 seconds = 0;  // duration
};

// Cost and duration of a log line; nothing for a line that cannot be read as a call.
std::optional<ParsedLogRecord> ParseLogRecord(QStringView line);

// (seconds + 59) div 60
qint64 RoundUpMinutes(qint64 seconds);

// The plan's fee, plus its hourly rate for every started hour beyond the included minutes.
double IspCharge(const IspPlan& plan, qint64 minutes);

} // namespace dialtaly
