// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataUseText.h"

#include "LogRecord.h"

#include <QDir>
#include <QFileInfo>

#include <limits>

namespace dialtaly {

namespace {

// Turns a call's data use into one line of text, and such a line back into figures. Writing
// appends numbers, moments and the record to a byte array; byteFileLine puts the log offset in
// front and the line end behind. Reading moves a Reader along the text, taking a piece only if it
// stands next, and the first mismatch refuses the whole text. Both parsers also check that the
// parts' starts rise and that their bytes add up to the call's total.
constexpr quint64 Largest = std::numeric_limits<quint64>::max();

// value must lie in 0..99: 7 gives "07", while 100 would give ':' and '0'.
void appendTwo(QByteArray& out, int value)
{
    out += char('0' + value / 10);
    out += char('0' + value % 10);
}

// 2025-03-12T10:00:00+01:00: the wall clock at the moment, and its offset.
void appendMoment(QByteArray& out, const QDateTime& moment)
{
    const int offset = moment.offsetFromUtc();
    const QDateTime wall = moment.toOffsetFromUtc(offset);
    const QDate date = wall.date();
    const QTime time = wall.time();
    out += QByteArray::number(date.year()).rightJustified(4, '0');
    out += '-';
    appendTwo(out, date.month());
    out += '-';
    appendTwo(out, date.day());
    out += 'T';
    appendTwo(out, time.hour());
    out += ':';
    appendTwo(out, time.minute());
    out += ':';
    appendTwo(out, time.second());
    // The sign is written apart from the digits, which need a value of zero or more: -12600
    // seconds gives '-', then 210 minutes as 03:30.
    out += offset < 0 ? '-' : '+';
    const int minutes = std::abs(offset) / 60;
    appendTwo(out, minutes / 60);
    out += ':';
    appendTwo(out, minutes % 60);
}

// month must be 1..12, as it indexes the table; moment() tests it before it calls here.
int daysInMonth(int year, int month)
{
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : Days[month - 1];
}

// Days from 1970-01-01 to the date of the proleptic Gregorian calendar.
qint64 daysFromCivil(qint64 year, int month, int day)
{
    // Years are counted from March, so that a leap day falls at a year's end: January and February
    // belong to the year before.
    year -= month <= 2;
    const qint64 era = (year >= 0 ? year : year - 399) / 400;
    const qint64 yearOfEra = year - era * 400;
    // With March as month 0, 153 days to five months gives the days before each month. 2025-03-12
    // has dayOfYear 11 and dayOfEra 9142 in era 5: 730485 + 9142 - 719468 = 20159.
    const qint64 dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const qint64 dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// A cursor over text it does not own, which must outlive it. A failed number, fixed or expect
// leaves the cursor where it was; a failed moment may leave it partway, so callers give up after
// one.
class Reader {
public:
    explicit Reader(QByteArrayView text) : m_text(text) {}

    bool number(quint64* value, int maxDigits = 20)
    {
        quint64 result = 0;
        qsizetype i = m_at;
        while (i < m_text.size() && m_text[i] >= '0' && m_text[i] <= '9') {
            const unsigned digit = unsigned(m_text[i] - '0');
            // Tested before the multiplication, which would wrap around: at 1844674407370955161 a
            // digit 5 still fits, a 6 does not.
            if (result > (Largest - digit) / 10)
                return false;
            result = result * 10 + digit;
            ++i;
        }
        if (i == m_at || i - m_at > maxDigits)
            return false;
        m_at = i;
        *value = result;
        return true;
    }
    bool fixed(int digits, int* value)
    {
        if (m_at + digits > m_text.size())
            return false;
        int result = 0;
        for (int i = 0; i < digits; ++i) {
            const char c = m_text[m_at + i];
            if (c < '0' || c > '9')
                return false;
            result = result * 10 + (c - '0');
        }
        m_at += digits;
        *value = result;
        return true;
    }
    bool expect(char c)
    {
        if (m_at >= m_text.size() || m_text[m_at] != c)
            return false;
        ++m_at;
        return true;
    }
    bool peek(char c) const { return m_at < m_text.size() && m_text[m_at] == c; }
    bool moment(QDateTime* out)
    {
        int year, month, day, hour, minute, second, offsetHours, offsetMinutes;
        if (!fixed(4, &year) || !expect('-') || !fixed(2, &month) || !expect('-') ||
            !fixed(2, &day) || !expect('T') || !fixed(2, &hour) || !expect(':') ||
            !fixed(2, &minute) || !expect(':') || !fixed(2, &second))
            return false;
        const bool minus = peek('-');
        if (!expect('+') && !expect('-'))
            return false;
        if (!fixed(2, &offsetHours) || !expect(':') || !fixed(2, &offsetMinutes) ||
            offsetHours > 18 || offsetMinutes > 59)
            return false;
        if (year < 1 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month) ||
            hour > 23 || minute > 59 || second > 59)
            return false;
        // The sign applies to hours and minutes together: -00:30 is -1800 seconds, where a sign on
        // the hours alone would be lost.
        const int offset = (minus ? -1 : 1) * (offsetHours * 3600 + offsetMinutes * 60);
        // From the wall clock's seconds since the epoch: far quicker than a QDate and a QTime
        // a part, with a byte file of many calls.
        const qint64 wall =
            daysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
        *out = QDateTime::fromSecsSinceEpoch(wall - offset, Qt::OffsetFromUTC, offset);
        return true;
    }
    QByteArrayView rest() const { return m_text.sliced(m_at); }

private:
    QByteArrayView m_text;
    qsizetype m_at = 0;
};

} // namespace

QString ByteFileName(int month)
{
    return QStringLiteral("DialtalyBytes.") + QString::number(month);
}

QString byteFilePathFor(const QString& logPath)
{
    const QFileInfo log(logPath);
    for (int month = 1; month <= 12; ++month)
        if (log.fileName() == LogFileName(month))
            return log.dir().filePath(ByteFileName(month));
    return QString();
}

QByteArray dataUseText(const DataUse& use, QByteArrayView record)
{
    QByteArray out;
    out.reserve(40 + 36 * static_cast<qsizetype>(use.parts.size()) + record.size());
    out += QByteArray::number(use.received);
    out += ' ';
    out += QByteArray::number(use.sent);
    for (const DataPart& part : use.parts) {
        out += ' ';
        appendMoment(out, part.start);
        out += '=';
        out += QByteArray::number(part.bytes);
    }
    // Quotes inside the record stay as they are: the parser takes the first and the last quote as
    // its bounds.
    out += " \"";
    out += record;
    out += '"';
    return out;
}

QByteArray byteFileLine(qint64 logOffset, const DataUse& use, QByteArrayView record)
{
    // logOffset must not be negative: the parser takes digits only and would refuse the minus
    // sign.
    return QByteArray::number(logOffset) + ' ' + dataUseText(use, record) + "\r\n";
}

std::optional<DataUseEntry> parseDataUseText(QByteArrayView line, bool withOffset)
{
    QByteArrayView record;
    std::optional<DataUseEntry> entry = parseDataUseText(line, withOffset, &record);
    if (entry)
        entry->record = record.toByteArray();
    return entry;
}

// *record points into the bytes of line and is set only on success; entry.record stays empty.
std::optional<DataUseEntry> parseDataUseText(QByteArrayView line, bool withOffset,
                                             QByteArrayView* record)
{
    Reader reader(line);
    DataUseEntry entry;
    if (withOffset) {
        quint64 offset = 0;
        // Eighteen digits stay below 10^18, so the cast to qint64 cannot overflow.
        if (!reader.number(&offset, 18) || !reader.expect(' '))
            return std::nullopt;
        entry.logOffset = static_cast<qint64>(offset);
    }
    if (!reader.number(&entry.use.received) || !reader.expect(' ') ||
        !reader.number(&entry.use.sent) || entry.use.received > Largest - entry.use.sent)
        return std::nullopt;
    quint64 sum = 0;
    // The blank before the record is taken here too; peek leaves the quote itself for rest().
    while (reader.expect(' ')) {
        if (reader.peek('"'))
            break;
        DataPart part;
        if (!reader.moment(&part.start) || !reader.expect('=') || !reader.number(&part.bytes) ||
            part.bytes > Largest - sum)
            return std::nullopt;
        // Starts are compared as moments in time, whatever their offsets, and must strictly rise:
        // a repeated start refuses the line.
        if (!entry.use.parts.empty() && !(entry.use.parts.back().start < part.start))
            return std::nullopt;
        sum += part.bytes;
        entry.use.parts.push_back(std::move(part));
    }
    const QByteArrayView quoted = reader.rest();
    if (entry.use.parts.empty() || sum != entry.use.total() || quoted.size() < 3 ||
        quoted.front() != '"' || quoted.back() != '"')
        return std::nullopt;
    *record = quoted.sliced(1, quoted.size() - 2);
    return entry;
}

// On false, use->parts holds the parts read up to the failure, its old ones being gone.
bool readDataParts(QByteArrayView text, DataUse* use)
{
    use->parts.clear();
    Reader reader(text);
    quint64 sum = 0;
    // At least one part is needed, so empty text fails; so does a blank at the end, since another
    // moment must follow it.
    do {
        DataPart part;
        if (!reader.moment(&part.start) || !reader.expect('=') || !reader.number(&part.bytes) ||
            part.bytes > Largest - sum)
            return false;
        if (!use->parts.empty() && !(use->parts.back().start < part.start))
            return false;
        sum += part.bytes;
        use->parts.push_back(std::move(part));
    } while (reader.expect(' '));
    return reader.rest().isEmpty() && sum == use->total();
}

} // namespace dialtaly
