// SPDX-License-Identifier: GPL-3.0-or-later
#include "LogDate.h"

#include "LogRecord.h"
#include "common/NumberText.h"
#include "common/Regional.h"

#include <QHash>
#include <QList>
#include <QTime>

#include <array>
#include <cstring>
#include <optional>

namespace dialtaly {

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The digits of text[begin, end) as a number; they are few, as the caller checked.
int numberIn(QStringView text)
{
    int value = 0;
    for (const QChar c : text)
        value = value * 10 + (c.unicode() - '0');
    return value;
}

// "hh:mm" around the line's first colon, as the recorder writes the start time.
QString startTimeOf(QStringView line, qsizetype firstColon)
{
    qsizetype begin = firstColon;
    while (begin > 0 && firstColon - begin < 2 && isAsciiDigit(line[begin - 1]))
        --begin;
    const qsizetype end = firstColon + 3;
    if (begin == firstColon || end > line.size() || !isAsciiDigit(line[firstColon + 1]) ||
        !isAsciiDigit(line[firstColon + 2]))
        return {};
    const QTime time(numberIn(line.mid(begin, firstColon - begin)),
                     numberIn(line.mid(firstColon + 1, 2)));
    return time.isValid() ? time.toString(QStringLiteral("HH:mm:ss")) : QString();
}

// The names of months and weekdays in English and in the locale's language, as a log is mostly
// read in one of them.
struct LocaleNames {
    QLocale locale;
    std::array<std::array<QString, 3>, 12> ofMonth;
    std::array<std::array<QString, 3>, 7> ofWeekday; // Monday first
};

const LocaleNames& localeNames(const QLocale& locale)
{
    // Those of the locale last asked for, as a log's dates are read with one locale.
    thread_local std::optional<LocaleNames> names;
    if (!names || names->locale != locale) {
        static const QLocale english(QLocale::English, QLocale::UnitedKingdom);
        names.emplace(LocaleNames{locale, {}, {}});
        // A name twice (English is the locale's, or the standalone name is the other) is
        // looked for once.
        const auto once = [](std::array<QString, 3>& three) {
            if (three[2] == three[1] || three[2] == three[0])
                three[2].clear();
            if (three[1] == three[0])
                three[1].clear();
        };
        for (int month = 1; month <= 12; ++month) {
            auto& three = names->ofMonth[month - 1];
            three = {english.monthName(month), locale.monthName(month),
                     locale.standaloneMonthName(month)};
            once(three);
        }
        for (int day = 1; day <= 7; ++day) {
            auto& three = names->ofWeekday[day - 1];
            three = {english.dayName(day), locale.dayName(day), locale.standaloneDayName(day)};
            once(three);
        }
    }
    return *names;
}

// The month whose name the text holds, in English or in the locale's language; the longest
// name found wins, so that no name is taken for a shorter one inside it.
std::optional<int> monthNamed(QStringView text, const LocaleNames& names)
{
    int found = 0;
    qsizetype foundLength = 0;
    for (int month = 1; month <= 12; ++month) {
        for (const QString& name : names.ofMonth[month - 1]) {
            if (!name.isEmpty() && name.size() > foundLength &&
                text.contains(name, Qt::CaseInsensitive)) {
                found = month;
                foundLength = name.size();
            }
        }
    }
    return found > 0 ? std::optional<int>(found) : std::nullopt;
}

// The weekday (1 = Monday) the text names in English or in the locale's language.
std::optional<int> weekdayNamed(QStringView text, const LocaleNames& names)
{
    for (int day = 1; day <= 7; ++day)
        for (const QString& name : names.ofWeekday[day - 1])
            if (!name.isEmpty() && text.compare(name, Qt::CaseInsensitive) == 0)
                return day;
    return std::nullopt;
}

// The names of months and weekdays in every language Qt knows, case-folded, each with the
// months (or weekdays, Monday in bit 0) it may stand for: a log may come from any system.
// Made once, when a date is met that English and the locale's language do not name.
struct EveryLanguage {
    QHash<QString, quint16> months;
    QHash<QString, quint8> weekdays;
};

const EveryLanguage& everyLanguage()
{
    static const EveryLanguage names = [] {
        EveryLanguage made;
        const QList<QLocale> locales = QLocale::matchingLocales(
            QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
        for (const QLocale& locale : locales) {
            for (int month = 1; month <= 12; ++month) {
                made.months[locale.monthName(month).toCaseFolded()] |= 1u << (month - 1);
                made.months[locale.standaloneMonthName(month).toCaseFolded()] |= 1u << (month - 1);
            }
            for (int day = 1; day <= 7; ++day) {
                made.weekdays[locale.dayName(day).toCaseFolded()] |= 1u << (day - 1);
                made.weekdays[locale.standaloneDayName(day).toCaseFolded()] |= 1u << (day - 1);
            }
        }
        made.months.remove(QString());
        made.weekdays.remove(QString());
        return made;
    }();
    return names;
}

// The parts of a date field.
struct DateTexts {
    QStringView weekday;    // before the comma
    QStringView afterComma; // the rest
    QStringView beforeDay;  // between the comma and the day: the month's name
    QStringView beforeYear; // between the day and the year, where a hand may put the name
};

// The month of a date "weekday, month day year" whose day and year are read. A name is
// looked for in English and the locale's language first; where they do not name both the
// month and its weekday, in every language. A few names mean different months in two
// languages ("listopad" is November in Polish and Czech, October in Croatian): the weekday
// tells which. Nothing when no language names the month.
std::optional<int> monthOf(const DateTexts& texts, int year, int day, int logMonth,
                           const QLocale& locale)
{
    const LocaleNames& names = localeNames(locale);
    const std::optional<int> named = monthNamed(texts.afterComma, names);
    const auto weekdayIn = [&](int month) {
        const QDate date(year, month, day);
        return date.isValid() ? date.dayOfWeek() : 0;
    };
    if (named && weekdayIn(*named) != 0 && weekdayNamed(texts.weekday, names) == weekdayIn(*named))
        return named;

    const EveryLanguage& every = everyLanguage();
    const auto lookUp = [](const auto& hash, QStringView text) {
        return hash.value(text.trimmed().toString().toCaseFolded());
    };
    quint16 months = lookUp(every.months, texts.beforeDay);
    if (months == 0)
        months = lookUp(every.months, texts.beforeYear);
    if (named)
        months |= 1u << (*named - 1);
    const quint8 weekdays = lookUp(every.weekdays, texts.weekday);
    quint16 valid = 0;
    quint16 agreeing = 0;
    for (int month = 1; month <= 12; ++month) {
        const int weekday = weekdayIn(month);
        if (!(months & 1u << (month - 1)) || weekday == 0)
            continue;
        valid |= 1u << (month - 1);
        if (weekdays & 1u << (weekday - 1))
            agreeing |= 1u << (month - 1);
    }
    const quint16 candidates = agreeing ? agreeing : valid;
    // A month named without the day (30 February) gives no date.
    if (candidates == 0)
        return months ? std::optional<int>(qCountTrailingZeroBits(months) + 1) : std::nullopt;
    if (named && (candidates & 1u << (*named - 1)))
        return named;
    // Of names that still read two ways, the month nearest before the log's: a call is
    // recorded in the month it ends in.
    for (int back = 0; back < 12; ++back) {
        const int month = (logMonth - 1 - back + 12) % 12 + 1;
        if (candidates & 1u << (month - 1))
            return month;
    }
    return std::nullopt;
}

// The date in the field between the start time and the duration: "Wednesday, November 26
// 1997" in the language the line was written in. The year is the last run of four digits,
// the day the run of one or two before it.
QDate dateOf(QStringView field, int logMonth, const QLocale& locale)
{
    struct Run {
        qsizetype begin, end;
    };
    std::optional<Run> year;
    std::optional<Run> day;
    qsizetype i = field.size();
    while (i > 0) {
        while (i > 0 && !isAsciiDigit(field[i - 1]))
            --i;
        const qsizetype end = i;
        while (i > 0 && isAsciiDigit(field[i - 1]))
            --i;
        const Run run{i, end};
        if (!year) {
            if (end - i == 4)
                year = run;
        } else if (end > i) {
            if (end - i <= 2)
                day = run;
            break;
        }
    }
    if (!year || !day)
        return {};
    const int y = numberIn(field.mid(year->begin, year->end - year->begin));
    const int d = numberIn(field.mid(day->begin, day->end - day->begin));
    // The weekday's name comes first; only what follows its comma can name the month, and
    // what stands between that and the day is the month's name.
    const qsizetype comma = field.indexOf(QLatin1Char(','));
    DateTexts texts;
    texts.weekday = comma >= 0 ? field.first(comma).trimmed() : QStringView();
    texts.afterComma = field.sliced(comma + 1);
    if (comma < day->begin)
        texts.beforeDay = field.sliced(comma + 1, day->begin - comma - 1);
    texts.beforeYear = field.sliced(day->end, year->begin - day->end);
    if (const std::optional<int> named = monthOf(texts, y, d, logMonth, locale))
        return QDate(y, *named, d);
    // A call is recorded in the month it ends in: a day this month does not have is the
    // month before's.
    const QDate inLogMonth(y, logMonth, d);
    if (inLogMonth.isValid())
        return inLogMonth;
    return QDate(y, logMonth == 1 ? 12 : logMonth - 1, d);
}

// Whether the bytes are UTF-8, quickly for ASCII and two-byte characters (the pound sign).
bool validUtf8(QByteArrayView bytes)
{
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte < 0x80)
            continue;
        if (byte >= 0xC2 && byte <= 0xDF && i + 1 < bytes.size() &&
            (static_cast<unsigned char>(bytes[i + 1]) & 0xC0) == 0x80) {
            ++i;
            continue;
        }
        return bytes.sliced(i).isValidUtf8();
    }
    return true;
}

// A quick hash of a date field, eight bytes at a time.
size_t dateHash(QByteArrayView date)
{
    quint64 hash = static_cast<quint64>(date.size());
    qsizetype i = 0;
    for (; i + 8 <= date.size(); i += 8) {
        quint64 word;
        std::memcpy(&word, date.data() + i, sizeof word);
        hash = (hash ^ word) * 0x9E3779B97F4A7C15ull;
    }
    if (i < date.size() && date.size() >= 8) {
        quint64 word; // the last eight, overlapping those before
        std::memcpy(&word, date.data() + date.size() - 8, sizeof word);
        hash = (hash ^ word) * 0x9E3779B97F4A7C15ull;
    } else {
        for (; i < date.size(); ++i)
            hash = (hash ^ static_cast<unsigned char>(date[i])) * 0x100000001B3ull;
    }
    hash = (hash ^ (hash >> 33)) * 0xFF51AFD7ED558CCDull;
    hash = (hash ^ (hash >> 33)) * 0xC4CEB9FE1A85EC53ull;
    return static_cast<size_t>(hash ^ (hash >> 33));
}

// The line without the blanks and line end after its duration.
QStringView trimmedEnd(QStringView line)
{
    while (!line.isEmpty() && line.back().isSpace())
        line.chop(1);
    return line;
}

} // namespace

QString logLineStartTime(QStringView line)
{
    const qsizetype firstColon = line.indexOf(QLatin1Char(':'));
    return firstColon >= 0 ? startTimeOf(line, firstColon) : QString();
}

QDate logLineDate(QStringView line, int logMonth, const QLocale& locale)
{
    line = trimmedEnd(line);
    const qsizetype firstColon = line.indexOf(QLatin1Char(':'));
    const qsizetype durationStart = line.lastIndexOf(QLatin1Char(' '));
    if (firstColon < 0 || durationStart <= firstColon + 3)
        return {};
    return dateOf(line.mid(firstColon + 3, durationStart - firstColon - 3), logMonth, locale);
}

QString shownLogLine(const QString& line, int logMonth, const Regional& regional)
{
    if (regional.showsDatesAsLogged() || !ParseLogRecord(line))
        return line;
    const QDate date = logLineDate(line, logMonth, regional.locale());
    if (!date.isValid())
        return line;
    // Where logLineDate found the field: after the start time's "hh:mm", up to the blank
    // before the duration.
    const QStringView text = trimmedEnd(line);
    const qsizetype firstColon = text.indexOf(QLatin1Char(':'));
    const qsizetype durationStart = text.lastIndexOf(QLatin1Char(' '));
    qsizetype dateStart = firstColon + 3;
    while (dateStart < durationStart && text[dateStart].isSpace())
        ++dateStart;
    if (dateStart >= durationStart)
        return line;
    const QString shown = regional.shownDate(date);
    return line.left(dateStart) + padRight(shown, static_cast<int>(durationStart - dateStart)) +
           line.mid(durationStart);
}

CountedCalls::CountedCalls(int year, int month, const QLocale& locale)
    : m_year(year), m_month(month), m_locale(locale)
{
}

bool CountedCalls::laterMonthOfYearBefore(QByteArrayView line)
{
    // No month is later than December.
    if (m_month >= 12)
        return false;
    qsizetype end = line.size();
    while (end > 0 && (line[end - 1] == ' ' || line[end - 1] == '\r'))
        --end;
    const qsizetype firstColon = line.indexOf(':');
    qsizetype durationStart = end;
    while (durationStart > 0 && line[durationStart - 1] != ' ')
        --durationStart;
    // The answer rests on the bytes of the date field alone (from the start time's minutes
    // to the duration's blank) when the line's text is cut the same way around them: the
    // minutes and the last byte are ASCII, the last no blank that trimming would take, and
    // it is known whether the rest of the line is UTF-8, which decides how the field is read.
    const auto ascii = [&](qsizetype i) { return static_cast<unsigned char>(line[i]) < 0x80; };
    if (firstColon < 0 || durationStart - 1 <= firstColon + 3 || !ascii(firstColon + 1) ||
        !ascii(firstColon + 2) || !ascii(end - 1) || line[end - 1] <= ' ')
        return laterMonth(line);
    const qsizetype dateStart = firstColon + 3;
    return laterMonthOfDate(line, line.sliced(dateStart, durationStart - 1 - dateStart),
                            validUtf8(line.first(dateStart)) &&
                                validUtf8(line.sliced(durationStart - 1)));
}

bool CountedCalls::laterMonth(QByteArrayView line) const
{
    const QDate day = logLineDate(logLineText(line), m_month, m_locale);
    return day.isValid() && day.year() == m_year - 1 && day.month() > m_month;
}

bool CountedCalls::laterMonthOfDate(QByteArrayView line, QByteArrayView date, bool validAround)
{
    if (m_month >= 12)
        return false;
    // Open addressing; a log whose dates overfill it (damaged, or years long) starts afresh.
    constexpr size_t Slots = 2048;
    if (m_known.empty() || m_knownCount >= Slots / 2) {
        m_known.assign(Slots, Known{});
        m_knownCount = 0;
    }
    const size_t hash = dateHash(date) ^ validAround;
    size_t slot = hash;
    for (;; ++slot) {
        const Known& known = m_known[slot % Slots];
        if (!known.used)
            break;
        if (known.hash == hash && known.date.size() == date.size() &&
            std::memcmp(known.date.constData(), date.data(), static_cast<size_t>(date.size())) ==
                0 &&
            known.validAround == validAround)
            return known.later;
    }
    Known& known = m_known[slot % Slots];
    known.hash = hash;
    known.date = date.toByteArray();
    known.validAround = validAround;
    known.later = laterMonth(line);
    known.used = true;
    ++m_knownCount;
    return known.later;
}

} // namespace dialtaly
