// SPDX-License-Identifier: GPL-3.0-or-later
// A month's access log as a CSV file (RFC 4180) that any spreadsheet reads the same under
// any language: ISO dates, 24-hour times, whole seconds and costs with a "." before the
// pence, whatever the user's regional settings.
#pragma once

#include "LogDataCosts.h"
#include "common/SafeFile.h"
#include "tariff/DataTariff.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QLocale>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <optional>

namespace dialtaly {

struct LogCsv {
    QByteArray text;     // the header row, then a row a call; every row ends in CR LF
    qint64 calls = 0;    // rows after the header
    qint64 notCalls = 0; // lines that are not a call, left out
};

// The header row's names, in their order.
inline const QByteArray LogCsvHeader = QByteArrayLiteral("date,start,duration_seconds,cost");
// With data charged, two more: the call's bytes received and sent, and their cost.
inline const QByteArray LogCsvDataHeader = QByteArrayLiteral(",data_bytes,data_cost");

// One field as RFC 4180 writes it: quoted only when it holds a comma, a double quote, a CR or
// an LF, and then with each double quote doubled.
QString csvField(QStringView field);

// Every call in the bytes of the log of month (1..12), every year's, in the file's order:
// "yyyy-MM-dd", "HH:mm:ss", whole seconds, and the cost as "0.56". A line is a call when the
// month figures count it as one (a torn last line is not). The date is read as LogLineDate
// reads it, its month's name in any language. A date or start time that cannot be read
// leaves its field empty. Given data costs, each row adds the call's bytes as a whole
// number and their cost as "0.03", both empty for a call without a byte figure.
LogCsv logAsCsv(QByteArrayView log, int month, const QLocale& locale,
                const LogDataCosts* data = nullptr);

// Reads the log at logPath and writes it as CSV to target, whole (the target holds the old
// file or the new, never part). *csv tells what was written; a failure gives the reason, fit
// to tell the user. Given a data tariff, the rows have the data's columns, priced from the
// byte file beside the log.
IoResult exportLogCsv(const QString& logPath, int month, const QLocale& locale,
                      const QString& target, LogCsv* csv,
                      const std::optional<DataTariff>& dataTariff = std::nullopt);

} // namespace dialtaly
