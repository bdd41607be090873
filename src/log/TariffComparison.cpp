// SPDX-License-Identifier: GPL-3.0-or-later
#include "TariffComparison.h"

#include "LogBlockReader.h"
#include "LogDataUse.h"
#include "LogDate.h"
#include "LogRecord.h"
#include "common/DataDir.h"
#include "common/Regional.h"
#include "common/SafeFile.h"
#include "tariff/CallPrice.h"
#include "tariff/DataPrice.h"
#include "tariff/IspCharge.h"
#include "tariff/TariffStore.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QTime>

#include <algorithm>
#include <cmath>

namespace dialtaly {

namespace {

// The bytes of a line from just after the start time, "hh:mm", to the duration's blank: the
// date field as LogLineDate reads it, which the calls of a day share, so that its date is read
// once for them. Empty where LogLineDate finds no field; the line's start time is read.
QByteArrayView dateField(QByteArrayView line, QByteArrayView* duration)
{
    qsizetype end = line.size();
    while (end > 0 && (line[end - 1] == ' ' || line[end - 1] == '\r'))
        --end;
    const qsizetype from = line.indexOf(':') + 3;
    qsizetype blank = end;
    while (blank > 0 && line[blank - 1] != ' ')
        --blank;
    if (blank - 1 <= from)
        return {};
    *duration = line.sliced(blank, end - blank);
    return line.sliced(from, blank - from);
}

bool isAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The start time "hh:mm" around the line's first colon, read from the bytes as LogLineStartTime
// reads it from the line's text: a colon and ASCII digits are the same bytes in UTF-8 and in
// Windows-1252. Seconds since midnight; -1 when it is no time.
int startSecond(QByteArrayView line)
{
    const qsizetype colon = line.indexOf(':');
    if (colon < 0 || colon + 3 > line.size() || !isAsciiDigit(line[colon + 1]) ||
        !isAsciiDigit(line[colon + 2]))
        return -1;
    int hour = 0;
    qsizetype begin = colon;
    while (begin > 0 && colon - begin < 2 && isAsciiDigit(line[begin - 1]))
        --begin;
    if (begin == colon)
        return -1;
    for (qsizetype i = begin; i < colon; ++i)
        hour = hour * 10 + (line[i] - '0');
    const int minute = (line[colon + 1] - '0') * 10 + (line[colon + 2] - '0');
    if (hour > 23 || minute > 59)
        return -1;
    return hour * 3600 + minute * 60;
}

bool isAscii(QByteArrayView bytes)
{
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

class MonthPricing {
public:
    MonthPricing(const QDate& month, const CallPrice& current, const CallPrice& other,
                 const QLocale& locale, ComparedMonth* figures, qint64* leftOut,
                 const std::atomic<bool>* stop)
        : m_counted(month.year(), month.month(), locale), m_logMonth(month.month()),
          m_locale(locale), m_current(current), m_other(other), m_figures(figures),
          m_leftOut(leftOut), m_stop(stop)
    {
    }

    // The calls' byte figures and each offer's data tariff; the allowance starts with the month.
    void priceData(const LogDataUse* data, const DataOffers& offers)
    {
        m_data = data;
        if (offers.current)
            m_currentData.emplace(*offers.current);
        if (offers.other)
            m_otherData.emplace(*offers.other);
    }

    // The next line of the log, a call or not, numbered as the byte figures number them.
    void add(QByteArrayView line)
    {
        price(line);
        ++m_line;
    }
    void skip() { ++m_line; }

private:
    // Whether the line is a call; a call of another month's year is passed over.
    void price(QByteArrayView line)
    {
        // Stopped, the rest of the file is only read through.
        if (m_stop && m_stop->load(std::memory_order_relaxed))
            return;
        const std::optional<ParsedLogRecord> record = parseLogRecordUtf8(line);
        if (!record || record->seconds > LongestCallSeconds) {
            ++*m_leftOut;
            return;
        }
        const int year = m_counted.year();
        if (record->year != 0 && record->year != year &&
            !(record->year == year - 1 && m_counted.laterMonthOfYearBefore(line)))
            return;
        const int second = startSecond(line);
        const QDate date = second < 0 ? QDate() : startDate(line);
        if (!date.isValid()) {
            ++*m_leftOut;
            return;
        }
        const QTime start = QTime::fromMSecsSinceStartOfDay(second * 1000);
        ++m_figures->calls;
        m_figures->seconds += record->seconds;
        m_figures->recordedTel += record->cost;
        m_figures->current.telHundredths +=
            std::llround(m_current.cost(date, start, record->seconds) * 100);
        m_figures->other.telHundredths +=
            std::llround(m_other.cost(date, start, record->seconds) * 100);
        if (!m_data)
            return;
        const std::optional<DataUse> use = m_data->forLine(m_line);
        if (!use)
            return;
        m_figures->dataBytes = m_figures->dataBytes.value_or(0) + use->total();
        const QDateTime end =
            (use->parts.empty() ? QDateTime(date, start) : use->parts.front().start)
                .addSecs(record->seconds);
        if (m_currentData)
            m_figures->current.dataPence += m_currentData->price(*use, end).pence;
        if (m_otherData)
            m_figures->other.dataPence += m_otherData->price(*use, end).pence;
    }

    // The date is kept by the date field's bytes where they alone decide it: a duration of
    // printable ASCII after it, so that the field ends where LogLineDate ends it, and a field
    // whose characters do not depend on how the line as a whole is decoded (ASCII, or the
    // lines of each reading kept apart).
    QDate startDate(QByteArrayView line)
    {
        QByteArrayView duration;
        const QByteArrayView field = dateField(line, &duration);
        const bool plainDuration = std::all_of(duration.begin(), duration.end(),
                                               [](char c) { return c > ' ' && c < 0x7F; });
        if (field.isEmpty() || !plainDuration)
            return logLineDate(logLineText(line), m_logMonth, m_locale);
        QHash<QByteArray, QDate>& dates = m_dates[!isAscii(field) && !line.isValidUtf8() ? 1 : 0];
        // A key over the line's own bytes, for the look-up alone.
        const QByteArray key = QByteArray::fromRawData(field.data(), field.size());
        if (const auto found = dates.constFind(key); found != dates.constEnd())
            return *found;
        const QDate date = logLineDate(logLineText(line), m_logMonth, m_locale);
        dates.insert(field.toByteArray(), date);
        return date;
    }

    CountedCalls m_counted;
    int m_logMonth;
    QLocale m_locale;
    const CallPrice& m_current;
    const CallPrice& m_other;
    ComparedMonth* m_figures;
    qint64* m_leftOut;
    const std::atomic<bool>* m_stop;
    const LogDataUse* m_data = nullptr;
    std::optional<DataPrice> m_currentData;
    std::optional<DataPrice> m_otherData;
    qsizetype m_line = 0;
    // By the date field's bytes: a log has few dates. The second holds the fields with other
    // than ASCII of lines read as Windows-1252.
    std::array<QHash<QByteArray, QDate>, 2> m_dates;
};

// Every line of the log, read as the month figures read it (blockreader::readLogFile): each
// line is priced; a line too long to be a call, or a torn last line, is left out.
class PricedLines : public blockreader::NoLineEnds {
public:
    PricedLines(MonthPricing& pricing, qint64* leftOut) : m_pricing(pricing), m_leftOut(leftOut) {}

    void lineRead(const char* data, qsizetype size) { m_pricing.add(QByteArrayView(data, size)); }
    void lineUnread()
    {
        ++*m_leftOut;
        m_pricing.skip();
    }

private:
    MonthPricing& m_pricing;
    qint64* m_leftOut;
};

IoResult priceLog(const QString& path, MonthPricing& pricing, qint64* leftOut)
{
    QFile file;
    const IoResult opened = openForReading(path, file, QIODevice::Unbuffered);
    if (!opened.ok())
        return opened;
    PricedLines lines(pricing, leftOut);
    LogSums sums;
    return blockreader::readLogFile(file, CountedCalls(), lines, &sums);
}

void addInto(ComparedMonth* sum, const ComparedMonth& month)
{
    sum->calls += month.calls;
    sum->seconds += month.seconds;
    sum->minutes += month.minutes;
    sum->recordedTel += month.recordedTel;
    if (month.dataBytes)
        sum->dataBytes = sum->dataBytes.value_or(0) + *month.dataBytes;
    sum->current.dataPence += month.current.dataPence;
    sum->other.dataPence += month.other.dataPence;
    sum->current.telHundredths += month.current.telHundredths;
    sum->current.isp += month.current.isp;
    sum->other.telHundredths += month.other.telHundredths;
    sum->other.isp += month.other.isp;
}

template <typename File>
std::optional<File> readOther(const QString& path, qint64 maxBytes, const QString& what,
                              QString* problem)
{
    QByteArray contents;
    QString reason;
    std::optional<File> file;
    const IoResult read = readWholeFile(path, &contents, maxBytes);
    if (!read.ok())
        reason = read.error;
    else
        file = File::parse(contents, &reason);
    if (!file && problem)
        *problem = QCoreApplication::translate("TariffComparison",
                                               "The %1 file \"%2\" cannot be read: %3.")
                       .arg(what, path, reason);
    return file;
}

} // namespace

TariffComparison compareTariffs(const DataDir& dir, const QDate& today, const TariffStore& current,
                                const TariffStore& other, const Regional& regional,
                                const std::atomic<bool>* stop)
{
    const std::optional<DataTariff> inUse = loadDataTariff(dir).tariff;
    return compareOffers(dir, today, current, other, regional, {inUse, inUse}, stop);
}

TariffComparison compareOffers(const DataDir& dir, const QDate& today, const TariffStore& current,
                               const TariffStore& other, const Regional& regional,
                               const DataOffers& data, const std::atomic<bool>* stop)
{
    TariffComparison comparison;
    comparison.dataCharged = data.current || data.other;
    const CallPrice currentPrice(current);
    const CallPrice otherPrice(other);
    const QDate thisMonth(today.year(), today.month(), 1);
    size_t firstInUse = comparison.months.size() - 1;
    for (size_t i = 0; i < comparison.months.size(); ++i) {
        ComparedMonth& month = comparison.months[i];
        month.month = thisMonth.addMonths(static_cast<int>(i) - 11);
        month.label = regional.locale().toString(month.month, QStringLiteral("MMM yyyy"));
        const QString name = LogFileName(month.month.month());
        if (stop && stop->load(std::memory_order_relaxed))
            return comparison;
        if (dir.exists(name)) {
            MonthPricing pricing(month.month, currentPrice, otherPrice, regional.locale(), &month,
                                 &comparison.leftOut, stop);
            LogDataUse figures;
            if (comparison.dataCharged && readLogDataUse(dir.filePath(name), &figures).ok())
                pricing.priceData(&figures, data);
            const qint64 leftOutBefore = comparison.leftOut;
            const IoResult read = priceLog(dir.filePath(name), pricing, &comparison.leftOut);
            if (!read.ok()) {
                const ComparedMonth empty{};
                month.calls = empty.calls;
                month.seconds = empty.seconds;
                month.recordedTel = empty.recordedTel;
                month.dataBytes = empty.dataBytes;
                month.current = empty.current;
                month.other = empty.other;
                comparison.leftOut = leftOutBefore;
                comparison.problems
                    << QCoreApplication::translate("TariffComparison",
                                                   "The access log \"%1\" could not be read: %2")
                           .arg(dir.filePath(name), read.error);
            }
        }
        if (month.calls > 0 && i < firstInUse)
            firstInUse = i;
    }
    for (size_t i = firstInUse; i < comparison.months.size(); ++i) {
        ComparedMonth& month = comparison.months[i];
        month.shown = true;
        month.minutes = RoundUpMinutes(month.seconds);
        month.current.isp = IspCharge(current.plan(), month.minutes);
        month.other.isp = IspCharge(other.plan(), month.minutes);
        addInto(&comparison.year, month);
    }
    comparison.year.shown = true;
    return comparison;
}

QString comparisonSummary(const TariffComparison& comparison, const Regional& regional)
{
    const double current = comparison.year.current.total();
    const double difference = comparison.year.difference();
    // Pennies of difference are what the table shows; less is the same cost.
    if (std::llround(difference * 100) == 0)
        return QCoreApplication::translate(
            "TariffComparison",
            "Over the last 12 months the alternative would have cost the same.");
    const QString percent =
        current > 0
            ? QCoreApplication::translate("TariffComparison", " (%1%)")
                  .arg(regional.locale().toString(std::abs(difference) / current * 100, 'f', 1))
            : QString();
    const QString amount = regional.currencyText(std::abs(difference));
    //: %2 is the difference in percent, " (5.2%)", or nothing.
    return (difference < 0
                ? QCoreApplication::translate(
                      "TariffComparison",
                      "Over the last 12 months the alternative would have cost %1 less%2.")
                : QCoreApplication::translate(
                      "TariffComparison",
                      "Over the last 12 months the alternative would have cost %1 more%2."))
        .arg(amount, percent);
}

std::optional<TelephoneTariffFile> readOtherTelephoneTariff(const QString& path, QString* problem)
{
    return readOther<TelephoneTariffFile>(
        path, MaxTelephoneTariffFileBytes,
        QCoreApplication::translate("TariffComparison", "telephone tariff"), problem);
}

std::optional<DataTariffFile> readOtherDataTariff(const QString& path, QString* problem)
{
    return readOther<DataTariffFile>(
        path, MaxDataTariffFileBytes,
        QCoreApplication::translate("TariffComparison", "data charges"), problem);
}

std::optional<IspPlanFile> readOtherIspPlan(const QString& path, QString* problem)
{
    return readOther<IspPlanFile>(path, MaxIspPlanFileBytes,
                                  QCoreApplication::translate("TariffComparison", "ISP plan"),
                                  problem);
}

} // namespace dialtaly
