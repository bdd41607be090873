// SPDX-License-Identifier: GPL-3.0-or-later
#include "LogRecord.h"

#include "UsualLogLine.h"

#include "common/NumberText.h"

#include <QVarLengthArray>

#include <limits>
#include <type_traits>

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
inline unsigned unit(char c)
{
    return static_cast<unsigned char>(c);
}
inline unsigned unit(char16_t c)
{
    return c;
}

// Windows-1252 differs from Latin-1 only in 0x80 to 0x9F; its five unused bytes keep their
// Latin-1 meaning, as the system decoders do.
constexpr char16_t Windows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

inline char16_t fromWindows1252(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 ? Windows1252High[byte - 0x80] : char16_t(byte);
}

inline bool isDigit(unsigned u)
{
    return u >= '0' && u <= '9';
}

// The characters of a cost field, whatever the line's encoding.
using CostChars = QVarLengthArray<char32_t, 64>;

inline int digitOf(char32_t c)
{
    if (c >= '0' && c <= '9')
        return static_cast<int>(c - '0');
    return c > 0x7F && QChar::isDigit(c) ? QChar::digitValue(c) : -1;
}

// Marks that may stand between the digits of an amount: one of the first three may be the
// decimal mark, the others only group digits.
inline bool mayBeDecimalMark(char32_t c)
{
    return c == '.' || c == ',' || c == 0x066B; // Arabic decimal separator
}
inline bool groupsOnly(char32_t c)
{
    // Blank, apostrophe, no-break, thin and narrow no-break spaces, right single quote, Arabic
    // group separator, reversed comma (Adlam).
    return c == ' ' || c == '\'' || c == 0x00A0 || c == 0x2009 || c == 0x202F || c == 0x2019 ||
           c == 0x066C || c == 0x2E41;
}

// Hyphen-minus, minus sign, and their small and full-width forms.
inline bool isMinusSign(char32_t c)
{
    return c == '-' || c == 0x2212 || c == 0xFE63 || c == 0xFF0D;
}

// The amount in a cost field, in any locale's currency text: whatever stands before the first
// digit or after the number (the currency's symbol or code) is passed over. Between digits
// every mark is grouping, except that the last "." or "," that one or two digits end the
// number after is the decimal mark.
std::optional<double> readCostField(const char32_t* field, qsizetype size)
{
    // No call costs less than nothing: a sign is damage, and read without it the line would
    // add its cost where it should take it off.
    for (qsizetype i = 0; i < size; ++i)
        if (isMinusSign(field[i]))
            return std::nullopt;
    qsizetype first = 0;
    while (first < size && digitOf(field[first]) < 0)
        ++first;
    if (first == size)
        return std::nullopt;
    qsizetype end = first;
    while (end < size) {
        if (digitOf(field[end]) >= 0 || ((mayBeDecimalMark(field[end]) || groupsOnly(field[end])) &&
                                         end + 1 < size && digitOf(field[end + 1]) >= 0))
            ++end;
        else
            break;
    }
    // ".50" has its decimal mark before the first digit.
    const qsizetype begin = first > 0 && mayBeDecimalMark(field[first - 1]) ? first - 1 : first;
    qsizetype mark = end;
    for (qsizetype i = end - 1; i >= begin; --i) {
        if (digitOf(field[i]) < 0) {
            if (mayBeDecimalMark(field[i]) && end - i - 1 <= 2)
                mark = i;
            break;
        }
    }
    qint64 mantissa = 0;
    int digits = 0;
    int decimals = 0;
    for (qsizetype i = first; i < end; ++i) {
        const int digit = digitOf(field[i]);
        if (digit < 0)
            continue;
        if (++digits > MaxCostDigits)
            return std::nullopt;
        mantissa = mantissa * 10 + digit;
        decimals += i > mark;
    }
    // Both operands are exact, so the quotient is the double nearest the decimal text.
    return static_cast<double>(mantissa) / powersOfTen[decimals];
}

// The cost: the field before the start time, which is the two characters before the line's
// first colon. Characters, not code units, so that the UTF-16 and the file's reading find
// the same field.
std::optional<double> costBefore(const char16_t* data, qsizetype firstColon)
{
    qsizetype timeStart = firstColon;
    for (int n = 0; n < 2 && timeStart > 0; ++n) {
        --timeStart;
        if (timeStart > 0 && QChar::isLowSurrogate(data[timeStart]) &&
            QChar::isHighSurrogate(data[timeStart - 1]))
            --timeStart;
    }
    if (timeStart < 1 || firstColon < 2)
        return std::nullopt;
    CostChars field;
    for (qsizetype i = 0; i < timeStart; ++i) {
        const char16_t c = data[i];
        if (QChar::isHighSurrogate(c) && i + 1 < timeStart && QChar::isLowSurrogate(data[i + 1])) {
            field.append(QChar::surrogateToUcs4(c, data[i + 1]));
            ++i;
        } else {
            field.append(c);
        }
    }
    return readCostField(field.constData(), field.size());
}

std::optional<double> costBefore(const char* data, qsizetype size, qsizetype firstColon)
{
    bool ascii = true;
    for (qsizetype i = 0; i < firstColon && ascii; ++i)
        ascii = unit(data[i]) < 0x80;
    const bool utf8 = ascii || QByteArrayView(data, size).isValidUtf8();
    const auto continues = [&](qsizetype i) { return utf8 && (unit(data[i]) & 0xC0u) == 0x80u; };
    qsizetype timeStart = firstColon;
    for (int n = 0; n < 2 && timeStart > 0; ++n) {
        --timeStart;
        while (timeStart > 0 && continues(timeStart))
            --timeStart;
    }
    if (timeStart < 1 || firstColon < 2)
        return std::nullopt;
    CostChars field;
    for (qsizetype i = 0; i < timeStart;) {
        const unsigned lead = unit(data[i]);
        if (lead < 0x80) {
            field.append(lead);
            ++i;
        } else if (!utf8) {
            field.append(fromWindows1252(static_cast<unsigned char>(lead)));
            ++i;
        } else {
            // Valid UTF-8, and the field ends on a character's end.
            const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
            char32_t c = lead & (0x7Fu >> length);
            for (int k = 1; k < length; ++k)
                c = (c << 6) | (unit(data[i + k]) & 0x3Fu);
            field.append(c);
            i += length;
        }
    }
    return readCostField(field.constData(), field.size());
}

// The year in a date field: its last run of exactly four digits; 0 when there is none.
template <typename Char> int yearIn(const Char* data, qsizetype begin, qsizetype end)
{
    qsizetype i = end;
    while (i > begin) {
        while (i > begin && !isDigit(unit(data[i - 1])))
            --i;
        const qsizetype runEnd = i;
        while (i > begin && isDigit(unit(data[i - 1])))
            --i;
        if (runEnd - i == 4) {
            int year = 0;
            for (qsizetype k = i; k < runEnd; ++k)
                year = year * 10 + static_cast<int>(unit(data[k]) - '0');
            return year;
        }
    }
    return 0;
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

    // The start time "hh:mm" holds the line's first colon; the cost field is all before it.
    qsizetype firstColon = 0;
    while (firstColon < size && unit(data[firstColon]) != ':')
        ++firstColon;
    if (firstColon == size)
        return std::nullopt;
    std::optional<double> cost;
    if constexpr (std::is_same_v<Char, char>)
        cost = costBefore(data, size, firstColon);
    else
        cost = costBefore(data, firstColon);
    if (!cost)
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
    record.cost = *cost;
    record.seconds = *seconds + 60 * *minutes + 3600 * *hours;
    record.year = yearIn(data, firstColon + 1, hoursBlank);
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

QByteArray logRecordBytes(const LogFields& fields)
{
    return LogRecord(fields).toUtf8();
}

std::optional<ParsedLogRecord> ParseLogRecord(QStringView line)
{
    return parseLine(line.utf16(), line.size());
}

std::optional<ParsedLogRecord> parseLogRecordUtf8(QByteArrayView line)
{
    usual::Reading reading;
    if (usual::readLine(line.data(), line.size(), &reading))
        return ParsedLogRecord{static_cast<double>(reading.hundredths) / 100, reading.seconds,
                               usual::yearOf(reading.yearText)};
    return parseLine(line.data(), line.size());
}

QString logLineText(QByteArrayView line)
{
    if (line.isValidUtf8())
        return QString::fromUtf8(line);
    QString text(line.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (qsizetype i = 0; i < line.size(); ++i)
        out[i] = fromWindows1252(static_cast<unsigned char>(line[i]));
    return text;
}

qint64 RoundUpMinutes(qint64 seconds)
{
    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    if (seconds > largest - 59)
        return largest / 60;
    return (seconds + 59) / 60;
}

} // namespace dialtaly
