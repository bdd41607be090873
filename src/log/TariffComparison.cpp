#include "TariffComparison.h"

#include "LogBlockReader.h"
#include "LogDate.h"
#include "LogRecord.h"
#include "common/DataDir.h"
#include "common/Regional.h"
#include "common/SafeFile.h"
#include "tariff/CallPrice.h"
#include "tariff/IspCharge.h"
#include "tariff/TariffStore.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QTime>

#include <cmath>

namespace dialtaly {

namespace {

// The bytes of a line from the start time's colon to the duration's blank: the date field,
// which the calls of a day share, so that its date is read once for them.
QByteArrayView dateField(QByteArrayView line)
{
    qsizetype end = line.size();
    while (end > 0 && (line[end - 1] == ' ' || line[end - 1] == '\r'))
        --end;
    const qsizetype colon = line.indexOf(':');
    qsizetype blank = end;
    while (blank > 0 && line[blank - 1] != ' ')
        --blank;
    if (colon < 0 || blank <= colon)
        return {};
    return line.sliced(colon, blank - colon);
}

class MonthPricing {
public:
    MonthPricing(const QDate& month, const CallPrice& current, const CallPrice& other,
                 const QLocale& locale, ComparedMonth* figures, qint64* leftOut)
        : m_counted(month.year(), month.month(), locale), m_logMonth(month.month()),
          m_locale(locale), m_current(current), m_other(other), m_figures(figures),
          m_leftOut(leftOut)
    {
    }

    // Whether the line is a call; a call of another month's year is passed over.
    void add(QByteArrayView line)
    {
        const std::optional<ParsedLogRecord> record = ParseLogRecordUtf8(line);
        if (!record) {
            ++*m_leftOut;
            return;
        }
        const int year = m_counted.year();
        if (record->year != 0 && record->year != year &&
            !(record->year == year - 1 && m_counted.laterMonthOfYearBefore(line)))
            return;
        const QString text = LogLineText(line);
        const QDate date = startDate(line, text);
        const QString time = LogLineStartTime(text); // "HH:mm:ss"
        if (!date.isValid() || time.isEmpty()) {
            ++*m_leftOut;
            return;
        }
        const QTime start(time.left(2).toInt(), time.mid(3, 2).toInt());
        ++m_figures->calls;
        m_figures->seconds += record->seconds;
        m_figures->recordedTel += record->cost;
        m_figures->current.telHundredths +=
            std::llround(m_current.cost(date, start, record->seconds) * 100);
        m_figures->other.telHundredths +=
            std::llround(m_other.cost(date, start, record->seconds) * 100);
    }

private:
    QDate startDate(QByteArrayView line, const QString& text)
    {
        const QByteArrayView field = dateField(line);
        if (field.isEmpty())
            return LogLineDate(text, m_logMonth, m_locale);
        const QByteArray key = field.toByteArray();
        if (const auto found = m_dates.constFind(key); found != m_dates.constEnd())
            return *found;
        const QDate date = LogLineDate(text, m_logMonth, m_locale);
        m_dates.insert(key, date);
        return date;
    }

    CountedCalls m_counted;
    int m_logMonth;
    QLocale m_locale;
    const CallPrice& m_current;
    const CallPrice& m_other;
    ComparedMonth* m_figures;
    qint64* m_leftOut;
    QHash<QByteArray, QDate> m_dates; // by the date field's bytes: a log has few dates
};

// A log is read whole; one far larger than years of calls make is told of, not read.
constexpr qint64 MaxComparedLogBytes = qint64(1) << 30;

// Every line of the log, as the month figures read them: a line ends at CR LF, LF or a CR
// alone; a last line without its line end counts only when whole; a line longer than the
// month figures' reading block is no call.
IoResult priceLog(const QString& path, MonthPricing& pricing, qint64* leftOut)
{
    QByteArray contents;
    const IoResult read = readWholeFile(path, &contents, MaxComparedLogBytes);
    if (!read.ok())
        return read;
    const QByteArrayView all(contents);
    qsizetype at = 0;
    while (at < all.size()) {
        const char* found = blockreader::findLineEndByte(all.data() + at, all.size() - at);
        const qsizetype end = found ? found - all.data() : all.size();
        const QByteArrayView line = all.sliced(at, end - at);
        if (!found && !isWholeLastLine(line))
            ++*leftOut;
        else if (line.size() >= blockreader::BlockSize)
            ++*leftOut;
        else
            pricing.add(line);
        at = end + 1;
        if (found && *found == '\r' && at < all.size() && all[at] == '\n')
            ++at;
    }
    return IoResult::success();
}

void addInto(ComparedMonth* sum, const ComparedMonth& month)
{
    sum->calls += month.calls;
    sum->seconds += month.seconds;
    sum->minutes += month.minutes;
    sum->recordedTel += month.recordedTel;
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
                                const TariffStore& other, const Regional& regional)
{
    TariffComparison comparison;
    const CallPrice currentPrice(current);
    const CallPrice otherPrice(other);
    const QDate thisMonth(today.year(), today.month(), 1);
    size_t firstInUse = comparison.months.size() - 1;
    for (size_t i = 0; i < comparison.months.size(); ++i) {
        ComparedMonth& month = comparison.months[i];
        month.month = thisMonth.addMonths(static_cast<int>(i) - 11);
        month.label = regional.locale().toString(month.month, QStringLiteral("MMM yyyy"));
        const QString name = LogFileName(month.month.month());
        if (dir.exists(name)) {
            MonthPricing pricing(month.month, currentPrice, otherPrice, regional.locale(), &month,
                                 &comparison.leftOut);
            const qint64 leftOutBefore = comparison.leftOut;
            const IoResult read = priceLog(dir.filePath(name), pricing, &comparison.leftOut);
            if (!read.ok()) {
                const ComparedMonth empty{};
                month.calls = empty.calls;
                month.seconds = empty.seconds;
                month.recordedTel = empty.recordedTel;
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
        month.current.isp = IspCharge(current.Plan(), month.minutes);
        month.other.isp = IspCharge(other.Plan(), month.minutes);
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
            ? QCoreApplication::translate("TariffComparison", " (%1 %)")
                  .arg(regional.locale().toString(std::abs(difference) / current * 100, 'f', 1))
            : QString();
    const QString amount = regional.currencyText(std::abs(difference));
    //: %2 is the difference in percent, " (5.2 %)", or nothing.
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

std::optional<IspPlanFile> readOtherIspPlan(const QString& path, QString* problem)
{
    return readOther<IspPlanFile>(path, MaxIspPlanFileBytes,
                                  QCoreApplication::translate("TariffComparison", "ISP plan"),
                                  problem);
}

} // namespace dialtaly
