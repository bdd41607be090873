#include "LogRecord.h"

#include "UsualLogLine.h"

#include "common/NumberText.h"
#include "tariff/TariffStore.h"

#include <limits>

namespace dialtaly {

namespace {

constexpr int CostWidth = 8;
constexpr int TimeWidth = 7;
constexpr int DateWidth = 30;

// Beyond these a "number" in a line is damage, not a call: 15 digits keep the cost exact
// in a double, 9 keep hours, minutes and seconds far from overflowing the sums.
constexpr int MaxCostDigits = 15;
constexpr int MaxTimeDigits = 9;

constexpr double powersOfTen[MaxCostDigits + 1] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// Code units of a line: UTF-8 bytes as the file holds them, or UTF-16 as QString does.
// A unit that continues a character (a UTF-8 continuation byte, a low surrogate) is not a
// column of its own.
inline unsigned unit(char c)
{
    return static_cast<unsigned char>(c);
}
inline unsigned unit(char16_t c)
{
    return c;
}
inline bool continuesCharacter(char c)
{
    return (unit(c) & 0xC0u) == 0x80u;
}
inline bool continuesCharacter(char16_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

inline bool isDigit(unsigned u)
{
    return u >= '0' && u <= '9';
}

// Index just past the first `characters` characters, at most size.
template <typename Char>
Q_ALWAYS_INLINE qsizetype afterCharacters(const Char* data, qsizetype size, int characters)
{
    qsizetype i = 0;
    for (int n = 0; n < characters && i < size; ++n) {
        ++i;
        while (i < size && continuesCharacter(data[i]))
            ++i;
    }
    return i;
}

struct CostReading {
    double value = 0;
    qsizetype end = 0; // where reading stopped
    bool ok = false;
};

// Digits with "," group separators and one ".", starting at begin, stopping at the first
// character that cannot continue the number or at limit.
template <typename Char>
Q_ALWAYS_INLINE CostReading readCost(const Char* data, qsizetype begin, qsizetype limit)
{
    CostReading reading;
    qint64 mantissa = 0;
    int digits = 0;
    int decimals = 0;
    bool point = false;
    qsizetype i = begin;
    for (; i < limit; ++i) {
        const unsigned u = unit(data[i]);
        if (isDigit(u)) {
            // Past the limit the run is still followed to its end, to know where it stops.
            if (digits <= MaxCostDigits && ++digits <= MaxCostDigits) {
                mantissa = mantissa * 10 + static_cast<qint64>(u - '0');
                if (point)
                    ++decimals;
            }
        } else if (u == '.' && !point) {
            point = true;
        } else if (u != ',' || point) {
            break;
        }
    }
    reading.end = i;
    if (digits == 0 || digits > MaxCostDigits)
        return reading;
    // Both operands are exact, so the quotient is the double nearest the decimal text.
    reading.value = static_cast<double>(mantissa) / powersOfTen[decimals];
    reading.ok = true;
    return reading;
}

// Digits from begin that end exactly at end; nothing when there are none, too many, or
// anything else in between (a line torn inside its duration).
template <typename Char>
Q_ALWAYS_INLINE std::optional<qint64> readWhole(const Char* data, qsizetype begin, qsizetype end)
{
    if (begin >= end || end - begin > MaxTimeDigits)
        return std::nullopt;
    qint64 value = 0;
    for (qsizetype i = begin; i < end; ++i) {
        if (!isDigit(unit(data[i])))
            return std::nullopt;
        value = value * 10 + static_cast<qint64>(unit(data[i]) - '0');
    }
    return value;
}

template <typename Char>
Q_ALWAYS_INLINE qsizetype findLeft(const Char* data, qsizetype from, unsigned wanted)
{
    qsizetype i = from;
    while (i >= 0 && unit(data[i]) != wanted)
        --i;
    return i;
}

template <typename Char> std::optional<ParsedLogRecord> parseLine(const Char* data, qsizetype size)
{
    while (size > 0 && (unit(data[size - 1]) == '\n' || unit(data[size - 1]) == '\r' ||
                        unit(data[size - 1]) == ' ' || unit(data[size - 1]) == '\t'))
        --size;
    if (size < 2)
        return std::nullopt;

    // Cost: after the one-character currency symbol, blanks skipped. A number that runs past
    // the cost field's 8 columns is the cost only when a blank ends it (the writer puts one
    // after a cost text too long for the field); otherwise it runs into the start time.
    qsizetype begin = afterCharacters(data, size, 1);
    while (begin < size && unit(data[begin]) == ' ')
        ++begin;
    CostReading cost = readCost(data, begin, size);
    // Every character takes at least one unit, so a run ending within 8 units ends within
    // the field.
    if (cost.end > CostWidth && (cost.end >= size || unit(data[cost.end]) != ' ')) {
        const qsizetype fieldEnd = afterCharacters(data, size, CostWidth);
        if (cost.end > fieldEnd)
            cost = readCost(data, begin, fieldEnd);
    }
    if (!cost.ok)
        return std::nullopt;

    // Duration, found from the right: ":" before the seconds, ":" before the minutes, and
    // a blank before the hours. Each part must be digits only, up to the next separator.
    const qsizetype secondsColon = findLeft(data, size - 2, ':');
    if (secondsColon < 0)
        return std::nullopt;
    const qsizetype minutesColon = findLeft(data, secondsColon - 1, ':');
    if (minutesColon < 0)
        return std::nullopt;
    const qsizetype hoursBlank = findLeft(data, minutesColon - 1, ' ');
    if (hoursBlank < 0)
        return std::nullopt;
    const std::optional<qint64> seconds = readWhole(data, secondsColon + 1, size);
    const std::optional<qint64> minutes = readWhole(data, minutesColon + 1, secondsColon);
    const std::optional<qint64> hours = readWhole(data, hoursBlank + 1, minutesColon);
    if (!seconds || !minutes || !hours)
        return std::nullopt;

    ParsedLogRecord record;
    record.cost = cost.value;
    record.seconds = *seconds + 60 * *minutes + 3600 * *hours;
    return record;
}

} // namespace

QString LogFileName(int month)
{
    return QStringLiteral("DialtalyLog.") + QString::number(month);
}

QString LogRecord(const LogFields& fields)
{
    QString cost = padRight(fields.cost, CostWidth);
    if (cost.size() > CostWidth && !cost.endsWith(QLatin1Char(' ')))
        cost += QLatin1Char(' ');
    QString date = padRight(fields.startDate, DateWidth);
    if (!date.endsWith(QLatin1Char(' ')))
        date += QLatin1Char(' ');
    return cost + padRight(fields.startTime, TimeWidth) + date + fields.duration +
           QStringLiteral("\r\n");
}

QByteArray LogRecordBytes(const LogFields& fields)
{
    return LogRecord(fields).toUtf8();
}

std::optional<ParsedLogRecord> ParseLogRecord(QStringView line)
{
    return parseLine(line.utf16(), line.size());
}

std::optional<ParsedLogRecord> ParseLogRecordUtf8(QByteArrayView line)
{
    usual::Reading reading;
    if (usual::readLine(line.data(), line.size(), &reading))
        return ParsedLogRecord{static_cast<double>(reading.hundredths) / 100, reading.seconds};
    return parseLine(line.data(), line.size());
}

qint64 RoundUpMinutes(qint64 seconds)
{
    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    if (seconds > largest - 59)
        return largest / 60;
    return (seconds + 59) / 60;
}

double IspCharge(const IspPlan& plan, qint64 minutes)
{
    const double over = static_cast<double>(minutes) - plan.includedMinutes();
    if (over <= 0)
        return plan.fee();
    return plan.fee() + plan.hourlyRate() * static_cast<double>(wholeDiv(over + 59, 60));
}

} // namespace dialtaly
