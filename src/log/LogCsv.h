// SPDX-License-Identifier: GPL-3.0-or-later
// A month's access log as a CSV file (RFC 4180) that any spreadsheet reads the same under
// any language: ISO dates, 24-hour times, whole seconds and costs with a "." before the
// pence, whatever the user's regional settings.
#pragma once

#include "common/SafeFile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QLocale>
#include <QString>
#include <QStringView>
#include <QtGlobal>

namespace dialtaly {

struct LogCsv {
    QByteArray text;     // the header row, then a row a call; every row ends in CR LF
    qint64 calls = 0;    // rows after the header
    qint64 notCalls = 0; // lines that are not a call, left out
};

// The header row's names, in their order.
inline const QByteArray LogCsvHeader = QByteArrayLiteral("date,start,duration_seconds,cost");

// One field as RFC 4180 writes it: quoted only when it holds a comma, a double quote, a CR or
// an LF, and then with each double quote doubled.
QString csvField(QStringView field);

// Every call in the bytes of the log of month (1..12), every year's, in the file's order:
// "yyyy-MM-dd", "HH:mm:ss", whole seconds, and the cost as "0.56". A line is a call when the
// month figures count it as one (a torn last line is not). The date is read as LogLineDate
// reads it, its month's name in any language. A date or start time that cannot be read
// leaves its field empty.
LogCsv logAsCsv(QByteArrayView log, int month, const QLocale& locale);

// Reads the log at logPath and writes it as CSV to target, whole (the target holds the old
// file or the new, never part). *csv tells what was written; a failure gives the reason, fit
// to tell the user.
IoResult exportLogCsv(const QString& logPath, int month, const QLocale& locale,
                      const QString& target, LogCsv* csv);

} // namespace dialtaly
