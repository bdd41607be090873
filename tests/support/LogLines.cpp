// SPDX-License-Identifier: GPL-3.0-or-later
#include "LogLines.h"

#include "common/NumberText.h"
#include "log/LogRecord.h"

namespace dialtaly::test {

QString durationText(qint64 seconds)
{
    // Only the hours lack a modulus, so a call longer than a day keeps counting up: 90061 seconds
    // gives 25, 1501 % 60 = 1 and 1, hence "25:01:01".
    return twoDigit(seconds / 3600) + QLatin1Char(':') + twoDigit(seconds / 60 % 60) +
           QLatin1Char(':') + twoDigit(seconds % 60);
}

QByteArray logLine(const Regional& regional, double cost, const QDateTime& start,
                   const QString& duration)
{
    return LogLine(regional).cost(cost).start(start).duration(duration).bytes();
}

// Keeps its own copy of the settings, so a temporary Regional may be passed.
LogLine::LogLine(const Regional& regional) : m_regional(regional) {}

LogLine& LogLine::cost(double pounds)
{
    return cost(m_regional.currencyText(pounds));
}

LogLine& LogLine::cost(const QString& asWritten)
{
    // The padding is applied here, so numeric and literal overloads both get it by ending in this
    // one; a later call replaces the field.
    m_fields.cost = padRight(asWritten, 8);
    return *this;
}

LogLine& LogLine::cost(const char* asWritten)
{
    // Read as Latin-1, the two UTF-8 bytes of a pound sign would become two characters and upset
    // the padding.
    return cost(QString::fromUtf8(asWritten));
}

LogLine& LogLine::start(const QTime& time)
{
    return start(m_regional.shortTime(time));
}

LogLine& LogLine::start(const QString& asWritten)
{
    m_fields.startTime = padRight(asWritten, 7);
    return *this;
}

LogLine& LogLine::start(const char* asWritten)
{
    return start(QString::fromUtf8(asWritten));
}

LogLine& LogLine::start(const QDateTime& start)
{
    // The parameter hides the method's name, hence this->.
    this->start(start.time());
    return date(start.date());
}

LogLine& LogLine::date(const QDate& date)
{
    return this->date(m_regional.longDate(date));
}

LogLine& LogLine::date(const QString& asWritten)
{
    m_fields.startDate = padRight(asWritten, 30);
    return *this;
}

LogLine& LogLine::duration(qint64 seconds)
{
    return duration(durationText(seconds));
}

LogLine& LogLine::duration(const QString& asWritten)
{
    // Stored without padding, unlike the other three fields.
    m_fields.duration = asWritten;
    return *this;
}

LogLine& LogLine::duration(const char* asWritten)
{
    return duration(QString::fromLatin1(asWritten));
}

QByteArray LogLine::bytes() const
{
    return logRecordBytes(m_fields);
}

QString LogLine::text() const
{
    return LogRecord(m_fields);
}

} // namespace dialtaly::test
