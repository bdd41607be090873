// SPDX-License-Identifier: GPL-3.0-or-later
#include "YearFigures.h"

#include "LogBlockReader.h"
#include "LogDataUse.h"
#include "LogRecord.h"
#include "common/DataDir.h"
#include "common/Regional.h"
#include "tariff/DataPrice.h"
#include "tariff/DataTariff.h"
#include "tariff/TariffStore.h"

#include <QCoreApplication>
#include <QFile>

#include <vector>

namespace dialtaly {

namespace {

// The length of each call the month counts, by its line's number, for the calls' ends.
class CountedLengths : public blockreader::NoLineEnds {
public:
    explicit CountedLengths(const CountedCalls& counted) : m_counted(counted) {}

    // The number goes up for lines that are not counted as well, since monthData() matches it with
    // the line numbers in the data use.
    void lineRead(const char* data, qsizetype size)
    {
        const blockreader::OtherLine line = blockreader::readOtherLine(m_counted, data, size);
        if (line.kind == blockreader::OtherLine::Counted)
            lengths.push_back({m_line, line.seconds});
        ++m_line;
    }
    void lineUnread() { ++m_line; }

    std::vector<std::pair<qsizetype, qint64>> lengths; // in line order

private:
    CountedCalls m_counted;
    qsizetype m_line = 0;
};

// An empty value means that no call was priced, which differs from a priced sum of 0.
struct MonthData {
    std::optional<quint64> bytes;
    std::optional<qint64> pence;
};

// The month's calls with a byte figure, priced in the order made, the allowance afresh.
// Sums the log as sumLogFile does.
IoResult monthData(const QString& logPath, const CountedCalls& counted, const DataTariff& tariff,
                   LogSums* sums, MonthData* month)
{
    LogDataUse data;
    const IoResult read = readLogDataUse(logPath, &data, sums, counted);
    // From here on the first reading's result is returned whatever follows: if the log cannot be
    // opened or read again, the sums stand and only the data figures stay empty.
    if (!read.ok() || data.calls.empty())
        return read;
    QFile log;
    if (!openForReading(logPath, log, QIODevice::Unbuffered).ok())
        return read;
    CountedLengths lengths(counted);
    LogSums unused;
    if (!blockreader::readLogFile(log, counted, lengths, &unused).ok())
        return read;
    // One object prices the whole month, as the allowance runs on from call to call.
    DataPrice price(tariff);
    auto length = lengths.lengths.cbegin();
    for (const CallDataUse& call : data.calls) {
        while (length != lengths.lengths.cend() && length->first < call.line)
            ++length;
        if (length == lengths.lengths.cend())
            break;
        // The length stays where it is, as it may belong to a later call.
        if (length->first != call.line)
            continue;
        // Without a part there is no start from which to work out the call's end.
        const std::optional<DataUse> use = data.use(call);
        if (!use || use->parts.empty())
            continue;
        // The call's end is its first part's start plus the logged length: 10:00:00 and 90 seconds
        // give 10:01:30.
        const DataCharge charge =
            price.price(*use, use->parts.front().start.addSecs(length->second));
        month->bytes = month->bytes.value_or(0) + use->total();
        month->pence = month->pence.value_or(0) + charge.pence;
    }
    return read;
}

} // namespace

YearFigures yearFigures(const DataDir& dir, const QDate& today, const IspPlan& plan,
                        const Regional& regional, const LogSums* thisMonthSums)
{
    YearFigures figures;
    figures.folder = dir.path();
    // Counting from the first of the month keeps addMonths() from shortening the day, and lets the
    // months be compared as dates below.
    const QDate thisMonth(today.year(), today.month(), 1);
    std::array<LogSums, 12> sums{};
    std::array<MonthData, 12> data{};
    const std::optional<DataTariff> tariff = loadDataTariff(dir).tariff;
    figures.dataCharged = tariff.has_value();
    // Starting at the last index keeps today's month shown even when no month has a call.
    size_t firstInUse = figures.months.size() - 1;
    for (size_t i = 0; i < figures.months.size(); ++i) {
        YearMonth& month = figures.months[i];
        // Index 0 lies eleven months back and index 11 is today's month: in March 2024 they run
        // from April 2023 to March 2024.
        month.month = thisMonth.addMonths(static_cast<int>(i) - 11);
        month.label = regional.locale().toString(month.month, QStringLiteral("MMM yyyy"));
        const QString name = LogFileName(month.month.month());
        const CountedCalls counted(month.month.year(), month.month.month(), regional.locale());
        const bool kept = thisMonthSums && month.month == thisMonth;
        if (kept)
            sums[i] = *thisMonthSums;
        // A month whose sums were given is read only for its data figures, so without a tariff its
        // log is left alone.
        if (dir.exists(name) && (tariff || !kept)) {
            LogSums read;
            const IoResult result =
                tariff ? monthData(dir.filePath(name), counted, *tariff, &read, &data[i])
                       : sumLogFile(dir.filePath(name), &read, counted);
            // Given sums are never overwritten, and a failed reading counts as zero even if it had
            // summed some lines.
            if (!kept)
                sums[i] = result.ok() ? read : LogSums{};
            if (!result.ok() && !kept)
                figures.problems << QCoreApplication::translate(
                                        "YearFigures",
                                        "The access log \"%1\" could not be read: %2")
                                        .arg(dir.filePath(name), result.error);
        }
        if (sums[i].calls > 0 && i < firstInUse)
            firstInUse = i;
    }
    // Months without calls after the first one in use are charged and shown too: with the first
    // call at index 8, indexes 8 to 11 are filled and the earlier ones keep their defaults.
    for (size_t i = firstInUse; i < figures.months.size(); ++i) {
        figures.months[i].shown = true;
        figures.months[i].charges = monthCharges(sums[i], plan, regional);
        figures.months[i].dataBytes = data[i].bytes;
        figures.months[i].dataPence = data[i].pence;
    }
    return figures;
}

} // namespace dialtaly
