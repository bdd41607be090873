// SPDX-License-Identifier: GPL-3.0-or-later
#include "MonthFigures.h"

#include "LogBlockReader.h"
#include "LogDataUse.h"
#include "LogRecord.h"
#include "common/DataDir.h"
#include "common/NumberText.h"
#include "common/Regional.h"
#include "tariff/DataPrice.h"
#include "tariff/IspCharge.h"
#include "tariff/TariffStore.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cmath>

namespace dialtaly {

namespace {

// Turns the sums of a month's log into amounts, texts and bar widths. MonthCost reads the log
// through readMonth into a LogSums, and monthFigures then passes it down through monthTotals and
// monthCharges to chargeAmounts, which does the arithmetic. LogSummary enters at monthCharges, so
// its lines carry the same numbers as the panel. addAppendedLine carries existing sums on by one
// record instead of reading the log again. Nothing is kept between calls here; with data charged,
// the caller's DataPrice is used for one call after another, in log order.
QString hoursAndMinutes(double minutes)
{
    return twoDigit(wholeDiv(minutes, 60)) + QLatin1Char(':') + twoDigit(wholeMod(minutes, 60));
}

} // namespace

// The sums are cleared before the file is opened, so a failed open leaves zeros and not the
// figures of an earlier read.
IoResult sumLogFile(const QString& path, LogSums* sums, const CountedCalls& counted)
{
    *sums = LogSums{};
    QFile file;
    // Unbuffered, because the block reader already takes the file in large blocks and a second
    // buffer in QFile would only add a copy.
    const IoResult opened = openForReading(path, file, QIODevice::Unbuffered);
    if (!opened.ok())
        return opened;
    blockreader::NoLineEnds noEnds;
    return blockreader::readLogFile(file, counted, noEnds, sums);
}

void addAppendedLine(LogSums* sums, QByteArrayView record, const CountedCalls& counted)
{
    // Counted before the line end is cut off, since the size is the file's: 5,000 bytes and a
    // record of 53 characters with its CR LF make 5,055.
    const qint64 bytes = sums->bytes + record.size();
    QByteArrayView line = record;
    if (line.endsWith("\r\n"))
        line.chop(2);
    blockreader::Sums resumed = blockreader::Sums::resume(*sums, counted);
    resumed.add(line.data(), line.size());
    // The result below replaces the whole struct, so the data cost and its bytes are set aside
    // here and put back afterwards, together with the new size.
    const std::optional<qint64> dataPence = sums->dataPence;
    const quint64 dataBytes = sums->dataBytes;
    *sums = resumed.result();
    sums->bytes = bytes;
    sums->dataPence = dataPence;
    sums->dataBytes = dataBytes;
}

int freeTimeBarWidth(qint64 minutes, double includedMinutes)
{
    // Tested first, as UNLIMITED_MINUTES is a marker and not a number of minutes to calculate
    // with.
    if (includedMinutes == UNLIMITED_MINUTES)
        return FreeTimeBarWidth;
    const double used = static_cast<double>(minutes);
    // Written as a negation so that a NaN is caught as well as zero and less; this also keeps the
    // division below from a zero divisor.
    if (!(includedMinutes > 0) || used > includedMinutes)
        return 0;
    // With 600 minutes included and 120 used, 480 * 2175 / 600 gives a width of 1740.
    return static_cast<int>(wholeDiv((includedMinutes - used) * FreeTimeBarWidth, includedMinutes));
}

int budgetBarWidth(double total, double budget)
{
    if (!(budget > 0))
        return 0;
    // The pence of the budget don't count in the scale: £20.00 and £20.75 both give floor(2175 /
    // 20) = 108 twips a pound, so £5 spent leaves 2175 - 540 = 1635. A budget of £0.50 has no
    // whole pound and takes 2175 / 0.5 = 4350 twips a pound.
    const double wholePounds = std::trunc(budget);
    // Twips per pound: whole numbers as the bar has always been scaled, unless that would
    // divide by nothing.
    const double per =
        wholePounds >= 1 ? std::floor(BudgetBarWidth / wholePounds) : BudgetBarWidth / budget;
    // The clamp holds the width between 0 and BudgetBarWidth: a total over the budget empties the
    // bar and doesn't make it negative.
    const qint64 spent = std::clamp<qint64>(roundHalfEven(total * per), 0, BudgetBarWidth);
    return static_cast<int>(BudgetBarWidth - spent);
}

MonthCharges chargeAmounts(const LogSums& sums, const IspPlan& plan)
{
    MonthCharges charges;
    charges.tel = sums.tel;
    // Rounded up once for the whole month, not for each call: two calls of 61 seconds are 122
    // seconds and make 3 minutes, where rounding each would make 4.
    charges.minutes = RoundUpMinutes(sums.seconds);
    charges.isp = IspCharge(plan, charges.minutes);
    charges.data = sums.dataPence ? static_cast<double>(*sums.dataPence) / 100 : 0;
    charges.total = charges.isp + charges.tel;
    // Added only when charged, so that a month without data keeps its total to the last bit.
    if (sums.dataPence)
        charges.total += charges.data;
    charges.calls = sums.calls;
    return charges;
}

MonthCharges monthCharges(const LogSums& sums, const IspPlan& plan, const Regional& regional)
{
    MonthCharges charges = chargeAmounts(sums, plan);
    // Hours aren't carried into days: 1,505 minutes read as 25:05.
    charges.timeText =
        twoDigit(charges.minutes / 60) + QLatin1Char(':') + twoDigit(charges.minutes % 60);
    charges.telText = regional.currencyText(charges.tel);
    charges.ispText = regional.currencyText(charges.isp);
    charges.totalText = regional.currencyText(charges.total);
    return charges;
}

MonthTotals monthTotals(const LogSums& sums, const IspPlan& plan, double budget,
                        const Regional& regional)
{
    const MonthCharges charges = monthCharges(sums, plan, regional);
    MonthTotals totals;
    totals.tel = charges.tel;
    totals.minutes = charges.minutes;
    totals.isp = charges.isp;
    totals.data = charges.data;
    totals.total = charges.total;

    totals.totalTimeText =
        QCoreApplication::translate("MonthSummary", "Total time: %1").arg(charges.timeText);
    totals.telCostText =
        QCoreApplication::translate("MonthSummary", "Tel cost: %1").arg(charges.telText);
    totals.ispCostText =
        QCoreApplication::translate("MonthSummary", "ISP cost: %1").arg(charges.ispText);
    totals.totalCostText =
        QCoreApplication::translate("MonthSummary", "Total cost: %1").arg(charges.totalText);
    // Both bars use the same numbers as the texts: the rounded-up minutes, and the total with any
    // data cost in it.
    totals.freeTimeBar = freeTimeBarWidth(totals.minutes, plan.includedMinutes());
    totals.budgetBar = budgetBarWidth(totals.total, budget);
    return totals;
}

QStringList LogSummary(const LogSums& sums, const IspPlan& plan, const Regional& regional)
{
    const MonthCharges charges = monthCharges(sums, plan, regional);
    // Where a line has two values, one arg call fills both in a single pass, so a percent sign in
    // a currency text can't be taken for a place marker.
    return {
        QString(53, QLatin1Char('-')),
        //: Under the listed log, in a fixed-pitch font: the four words before the colons
        //: end in the same column, so all four lines start with as many characters.
        QCoreApplication::translate("MonthSummary", "      Time: %1").arg(charges.timeText),
        QCoreApplication::translate("MonthSummary", "  Tel cost: %1    (%2 calls)")
            .arg(charges.telText, QString::number(charges.calls)),
        QCoreApplication::translate("MonthSummary", "  ISP cost: %1").arg(charges.ispText),
        QCoreApplication::translate("MonthSummary", "Total cost: %1", "under the log")
            .arg(charges.totalText),
    };
}

namespace {

// A null price means that data isn't charged. The log is read once either way, and a month without
// a log goes on with empty sums.
MonthFigures readMonth(const DataDir& dir, const QDate& today, const IspPlan& plan, double budget,
                       const Regional& regional, DataPrice* price)
{
    // The name holds the month but no year, so the file can hold the same month of several years;
    // CountedCalls picks out today's.
    const QString name = LogFileName(today.month());
    LogSums sums;
    QString problem;
    qint64 dataPence = 0;
    quint64 dataBytes = 0;
    if (dir.exists(name)) {
        const CountedCalls counted(today.year(), today.month(), regional.locale());
        LogDataUse data;
        const IoResult read = price ? readLogDataUse(dir.filePath(name), &data, &sums, counted)
                                    : sumLogFile(dir.filePath(name), &sums, counted);
        if (!read.ok()) {
            // A read that fails part way may have added some lines already; they are dropped so
            // that the figures are those of an empty month.
            sums = LogSums{};
            problem = QCoreApplication::translate("MonthSummary",
                                                  "The access log \"%1\" could not be read:\n%2\n\n"
                                                  "This month's figures leave it out.")
                          .arg(dir.filePath(name), read.error);
        } else if (price) {
            // The log holds this month of other years too; a call started in the month
            // before was recorded in this one.
            const QDate first(today.year(), today.month(), 1);
            // The order of the log must be kept, as what a call costs can depend on how much of
            // the allowance the calls before it took.
            for (const CallDataUse& call : data.calls) {
                const std::optional<DataUse> use = data.use(call);
                if (!use)
                    continue;
                if (!use->parts.empty()) {
                    // Compared as a local date, like today. On 15 March the calls started from 1
                    // February up to 31 March are kept; a year-old March call is passed over. A
                    // use without parts has no start to test and is priced as it is.
                    const QDate started = use->parts.front().start.toLocalTime().date();
                    if (started < first.addMonths(-1) || started >= first.addMonths(1))
                        continue;
                }
                dataPence += recordedCallDataPence(price, *use);
                dataBytes += use->total();
            }
        }
    }
    // Set even when there is no log or it couldn't be read: a dataPence of 0 says that data is
    // charged and cost nothing, while an unset one says that it isn't charged.
    if (price) {
        sums.dataPence = dataPence;
        sums.dataBytes = dataBytes;
    }
    MonthFigures figures = monthFigures(sums, plan, budget, regional);
    figures.problem = problem;
    return figures;
}

} // namespace

MonthFigures MonthCost(const DataDir& dir, const QDate& today, const IspPlan& plan, double budget,
                       const Regional& regional)
{
    return readMonth(dir, today, plan, budget, regional, nullptr);
}

MonthFigures MonthCost(const DataDir& dir, const QDate& today, const IspPlan& plan, double budget,
                       const Regional& regional, DataPrice* price)
{
    return readMonth(dir, today, plan, budget, regional, price);
}

// Prices one call and so moves price on; call it once for each recorded call, in order. A use
// without parts is priced with a null end time.
qint64 recordedCallDataPence(DataPrice* price, const DataUse& use)
{
    // The log line's end is not read with the byte figures; the last part's start has the
    // end's rate, as a part starts at each change of rate.
    const QDateTime end = use.parts.empty() ? QDateTime() : use.parts.back().start;
    return price->price(use, end).pence;
}

MonthFigures monthFigures(const LogSums& sums, const IspPlan& plan, double budget,
                          const Regional& regional)
{
    MonthFigures figures;
    figures.sums = sums;
    figures.totals = monthTotals(sums, plan, budget, regional);
    const double included = plan.includedMinutes();
    // Taken from the rounded-up minutes, like the bar. With 600 included and 475 used, 125 are
    // left and shown as 02:05; at exactly 600 used nothing is left.
    const double left = included - static_cast<double>(figures.totals.minutes);
    if (included == UNLIMITED_MINUTES)
        figures.freeTimeText = QCoreApplication::translate("MonthSummary", "No time limit");
    else if (left > 0)
        figures.freeTimeText = QCoreApplication::translate("MonthSummary", "Free time left: %1")
                                   .arg(hoursAndMinutes(left));
    else
        figures.freeTimeText = QCoreApplication::translate("MonthSummary", "No free time left!");
    return figures;
}

} // namespace dialtaly
