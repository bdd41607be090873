#include "LogDate.h"

#include "LogRecord.h"

#include <QTime>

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

// The month whose name the date holds, in English or in the locale's language; the longest
// name found wins, so that no name is taken for a shorter one inside it.
std::optional<int> monthNamed(QStringView date, const QLocale& locale)
{
    static const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    int found = 0;
    qsizetype foundLength = 0;
    for (int month = 1; month <= 12; ++month) {
        for (const QString& name : {english.monthName(month), locale.monthName(month),
                                    locale.standaloneMonthName(month)}) {
            if (name.size() > foundLength && date.contains(name, Qt::CaseInsensitive)) {
                found = month;
                foundLength = name.size();
            }
        }
    }
    return found > 0 ? std::optional<int>(found) : std::nullopt;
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
    // The weekday's name comes first; only what follows its comma can name the month.
    const qsizetype comma = field.indexOf(QLatin1Char(','));
    if (const std::optional<int> named = monthNamed(field.mid(comma + 1), locale))
        return QDate(y, *named, d);
    // A call is recorded in the month it ends in: a day this month does not have is the
    // month before's.
    const QDate inLogMonth(y, logMonth, d);
    if (inLogMonth.isValid())
        return inLogMonth;
    return QDate(y, logMonth == 1 ? 12 : logMonth - 1, d);
}

// The line without the blanks and line end after its duration.
QStringView trimmedEnd(QStringView line)
{
    while (!line.isEmpty() && line.back().isSpace())
        line.chop(1);
    return line;
}

} // namespace

QString LogLineStartTime(QStringView line)
{
    const qsizetype firstColon = line.indexOf(QLatin1Char(':'));
    return firstColon >= 0 ? startTimeOf(line, firstColon) : QString();
}

QDate LogLineDate(QStringView line, int logMonth, const QLocale& locale)
{
    line = trimmedEnd(line);
    const qsizetype firstColon = line.indexOf(QLatin1Char(':'));
    const qsizetype durationStart = line.lastIndexOf(QLatin1Char(' '));
    if (firstColon < 0 || durationStart <= firstColon + 3)
        return {};
    return dateOf(line.mid(firstColon + 3, durationStart - firstColon - 3), logMonth, locale);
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
    // The date field alone is compared with the last one: the bytes between the start time's
    // colon and the duration's blank.
    qsizetype end = line.size();
    while (end > 0 && (line[end - 1] == ' ' || line[end - 1] == '\r'))
        --end;
    const qsizetype firstColon = line.indexOf(':');
    qsizetype durationStart = end;
    while (durationStart > 0 && line[durationStart - 1] != ' ')
        --durationStart;
    if (firstColon < 0 || durationStart <= firstColon)
        return false;
    const QByteArrayView date = line.sliced(firstColon, durationStart - firstColon);
    if (date == m_lastDate)
        return m_lastLater;
    const QDate day = LogLineDate(LogLineText(line), m_month, m_locale);
    m_lastDate = date.toByteArray();
    m_lastLater = day.isValid() && day.year() == m_year - 1 && day.month() > m_month;
    return m_lastLater;
}

} // namespace dialtaly
