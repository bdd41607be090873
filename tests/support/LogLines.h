// SPDX-License-Identifier: GPL-3.0-or-later
// A call's line of an access log, as the recorder writes it: the cost, start time and date in
// the regional forms, each padded to its columns, and the duration in hours, minutes and
// seconds of two digits at least. Any field may be given as the log holds it instead, for
// lines of other writers or damaged ones.
//
//     LogLine().cost(0.05).start(QDateTime(day, QTime(14, 5))).duration(120).bytes()
#pragma once

#include "Locales.h"
#include "common/LogFields.h"
#include "common/Regional.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace dialtaly::test {

// 3725 -> "01:02:05"; hours grow past two digits: 360323 -> "100:05:23".
QString durationText(qint64 seconds);

// The usual line: what a call of cost pounds, started at start, cost under regional, for a
// duration as the log holds it ("00:05:23").
QByteArray logLine(const Regional& regional, double cost, const QDateTime& start,
                   const QString& duration);

class LogLine {
public:
    explicit LogLine(const Regional& regional = british());

    LogLine& cost(double pounds);
    LogLine& cost(const QString& asWritten);
    LogLine& cost(const char* asWritten); // UTF-8
    LogLine& start(const QTime& time);
    LogLine& start(const QString& asWritten);
    LogLine& start(const char* asWritten);
    LogLine& start(const QDateTime& start); // its time and its date
    LogLine& date(const QDate& date);
    LogLine& date(const QString& asWritten);
    LogLine& duration(qint64 seconds);
    LogLine& duration(const QString& asWritten);
    LogLine& duration(const char* asWritten);

    const LogFields& fields() const { return m_fields; }
    // As the log file holds it: UTF-8, ending in CR LF.
    QByteArray bytes() const;
    QString text() const;

private:
    Regional m_regional;
    LogFields m_fields;
};

} // namespace dialtaly::test
