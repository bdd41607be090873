// SPDX-License-Identifier: GPL-3.0-or-later
// One recorded call as a fixed-layout text line, the monthly log file names, and the
// reading of a line back into cost and duration.
#pragma once

#include "common/LogFields.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <optional>

namespace dialtaly {

// "DialtalyLog." + month number 1..12.
QString LogFileName(int month);

// The four fields joined, followed by CR LF: cost in columns 1-8, start time 9-15, start
// date 16-45, duration from 46 on. Fields are padded to their widths here too. A cost text
// longer than its 8 columns, or a date that fills all 30 of its columns, is followed by
// one blank so that the line still reads back to the same cost and duration.
QString LogRecord(const LogFields& fields);
// The same line as the log files hold it (UTF-8).
QByteArray logRecordBytes(const LogFields& fields);

// No call lasts longer than the longest month: the figures take a line of a longer duration
// (999999999:59:59, say) for damage, a line that is no call, and leave it out. Pricing such a
// "call" would also take its length in time.
constexpr qint64 LongestCallSeconds = 31 * 24 * 3600;

struct ParsedLogRecord {
    double cost = 0;    // pounds
    qint64 seconds = 0; // duration
    int year = 0;       // of the start date; 0 when the date field names none
};

// Cost, duration and year of a log line (trailing blanks and CR LF are allowed); nothing for
// a line that cannot be read as a call: no start time's colon with a cost field before it,
// no digits in that field, no blank and "h:m:s" in digits at the end, or a number far too
// long to be a call's.
//
// The cost is read as any locale's currency text writes it, whatever the locale now is, since
// a log outlives a change of language: the currency symbol or code before or after the
// number is passed over; the last "." or "," with one or two digits after it ends the number
// is the decimal mark; every other mark between digits groups them ("£1,234.50",
// "1.234,50 €", "1 234,50 €", "CHF 1’234.50", "₹1,23,456.00", native digits too). The year
// is the last run of four digits in the date field.
std::optional<ParsedLogRecord> ParseLogRecord(QStringView line);
// The same for a line as the file holds it: UTF-8, or Windows-1252 where it is not valid
// UTF-8 (older copies wrote that).
std::optional<ParsedLogRecord> parseLogRecordUtf8(QByteArrayView line);

// The text of a log line as the file holds it, for showing and printing: UTF-8 when the
// bytes are valid UTF-8, else Windows-1252, in which older copies wrote "£" as one byte.
QString logLineText(QByteArrayView line);

// Whether a log's last line, found without its line end, holds its whole record: it ends
// in the two digits of the duration's seconds (blanks or a CR after them allowed). A crash
// while a line is appended can cut it anywhere; cut inside its seconds it would read as a
// shorter call.
inline bool isWholeLastLine(QByteArrayView line)
{
    qsizetype n = line.size();
    while (n > 0 && (line[n - 1] == ' ' || line[n - 1] == '\r'))
        --n;
    const auto digit = [&](qsizetype i) { return line[i] >= '0' && line[i] <= '9'; };
    return n >= 3 && line[n - 3] == ':' && digit(n - 2) && digit(n - 1);
}

// (seconds + 59) div 60
qint64 RoundUpMinutes(qint64 seconds);

} // namespace dialtaly
