#include "LogCsv.h"

#include "LogRecord.h"

#include <QDate>
#include <QString>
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

void addRow(LogCsv* csv, QStringView line, const ParsedLogRecord& call, int month,
            const QLocale& locale)
{
    QString date;
    QString start;
    const qsizetype firstColon = line.indexOf(QLatin1Char(':'));
    const qsizetype durationStart = line.lastIndexOf(QLatin1Char(' '));
    if (firstColon >= 0) {
        start = startTimeOf(line, firstColon);
        if (durationStart > firstColon + 3) {
            const QDate day =
                dateOf(line.mid(firstColon + 3, durationStart - firstColon - 3), month, locale);
            if (day.isValid())
                date = day.toString(Qt::ISODate);
        }
    }
    const QString row = csvField(date) + QLatin1Char(',') + csvField(start) + QLatin1Char(',') +
                        QString::number(call.seconds) + QLatin1Char(',') +
                        QString::number(call.cost, 'f', 2) + QStringLiteral("\r\n");
    csv->text += row.toUtf8();
    ++csv->calls;
}

void addLine(LogCsv* csv, QByteArrayView bytes, int month, const QLocale& locale)
{
    const std::optional<ParsedLogRecord> call = ParseLogRecordUtf8(bytes);
    if (!call) {
        ++csv->notCalls;
        return;
    }
    QString line = LogLineText(bytes);
    while (!line.isEmpty() && line.back().isSpace())
        line.chop(1);
    addRow(csv, line, *call, month, locale);
}

} // namespace

QString csvField(QStringView field)
{
    static const QString special = QStringLiteral(",\"\r\n");
    bool quote = false;
    for (const QChar c : field)
        quote = quote || special.contains(c);
    if (!quote)
        return field.toString();
    QString quoted = field.toString();
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

LogCsv logAsCsv(QByteArrayView log, int month, const QLocale& locale)
{
    LogCsv csv;
    csv.text = LogCsvHeader + "\r\n";
    qsizetype start = 0;
    for (qsizetype i = 0; i < log.size(); ++i) {
        if (log[i] != '\r' && log[i] != '\n')
            continue;
        addLine(&csv, log.sliced(start, i - start), month, locale);
        if (log[i] == '\r' && i + 1 < log.size() && log[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // A last line without its line end may have been cut by a crash while it was written.
    if (start < log.size()) {
        const QByteArrayView last = log.sliced(start);
        if (isWholeLastLine(last))
            addLine(&csv, last, month, locale);
        else
            ++csv.notCalls;
    }
    return csv;
}

IoResult exportLogCsv(const QString& logPath, int month, const QLocale& locale,
                      const QString& target, LogCsv* csv)
{
    *csv = LogCsv{};
    QByteArray log;
    const IoResult read = readWholeFile(logPath, &log);
    if (!read.ok())
        return IoResult::failure(
            QStringLiteral("the access log \"%1\" could not be read: %2").arg(logPath, read.error));
    LogCsv made = logAsCsv(log, month, locale);
    const IoResult written = writeFileWhole(target, made.text);
    if (!written.ok())
        return written;
    *csv = std::move(made);
    return IoResult::success();
}

} // namespace dialtaly
