#include "MonthSummary.h"

#include "LogRecord.h"
#include "common/DataDir.h"
#include "common/NumberText.h"
#include "common/Regional.h"
#include "tariff/TariffStore.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace dialtaly {

namespace {

constexpr qint64 BlockSize = 1 << 20;

QString hoursAndMinutes(double minutes)
{
    return twoDigit(wholeDiv(minutes, 60)) + QLatin1Char(':') + twoDigit(wholeMod(minutes, 60));
}

void addLine(const char* data, qsizetype size, LogSums* sums)
{
    ++sums->lines;
    const std::optional<ParsedLogRecord> record = ParseLogRecordUtf8(QByteArrayView(data, size));
    if (!record) {
        ++sums->unreadable;
        return;
    }
    sums->tel += record->cost;
    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    sums->seconds =
        record->seconds > largest - sums->seconds ? largest : sums->seconds + record->seconds;
}

} // namespace

IoResult sumLogFile(const QString& path, LogSums* sums)
{
    *sums = LogSums{};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return IoResult::failure(file.errorString());

    // One buffer for the whole file: the unfinished line of a block moves to the front and
    // the next block is read in after it. A "line" longer than a block is not a call; it is
    // counted once and skipped.
    QByteArray buffer(BlockSize, Qt::Uninitialized);
    char* const data = buffer.data();
    qint64 kept = 0;
    bool skippingLongLine = false;
    for (;;) {
        const qint64 got = file.read(data + kept, BlockSize - kept);
        if (got < 0)
            return IoResult::failure(file.errorString());
        if (got == 0)
            break;
        const char* const end = data + kept + got;
        const char* line = data;
        while (const char* newline = static_cast<const char*>(
                   std::memchr(line, '\n', static_cast<size_t>(end - line)))) {
            if (skippingLongLine)
                skippingLongLine = false;
            else
                addLine(line, newline - line, sums);
            line = newline + 1;
        }
        kept = end - line;
        if (kept == BlockSize) {
            if (!skippingLongLine) {
                ++sums->lines;
                ++sums->unreadable;
            }
            skippingLongLine = true;
            kept = 0;
        } else if (kept > 0 && line != data) {
            std::memmove(data, line, static_cast<size_t>(kept));
        }
    }
    if (kept > 0 && !skippingLongLine)
        addLine(data, kept, sums);
    return IoResult::success();
}

QString freeTimeWithoutLog(const IspPlan& plan)
{
    return QStringLiteral("Free time left: ") + hoursAndMinutes(plan.includedMinutes());
}

int freeTimeBarWidth(qint64 minutes, double includedMinutes)
{
    if (includedMinutes == UNLIMITED_MINUTES)
        return FreeTimeBarWidth;
    const double used = static_cast<double>(minutes);
    if (!(includedMinutes > 0) || used > includedMinutes)
        return 0;
    return static_cast<int>(wholeDiv((includedMinutes - used) * FreeTimeBarWidth, includedMinutes));
}

int budgetBarWidth(double total, double budget)
{
    if (!(budget > 0))
        return 0;
    const double wholePounds = std::trunc(budget);
    // Twips per pound: whole numbers as the bar has always been scaled, unless that would
    // divide by nothing.
    const double per =
        wholePounds >= 1 ? std::floor(BudgetBarWidth / wholePounds) : BudgetBarWidth / budget;
    const qint64 spent = std::clamp<qint64>(roundHalfEven(total * per), 0, BudgetBarWidth);
    return static_cast<int>(BudgetBarWidth - spent);
}

MonthTotals monthTotals(const LogSums& sums, const IspPlan& plan, double budget,
                        const Regional& regional)
{
    MonthTotals totals;
    totals.tel = sums.tel;
    totals.minutes = RoundUpMinutes(sums.seconds);
    totals.isp = IspCharge(plan, totals.minutes);
    totals.total = totals.isp + totals.tel;

    totals.telCostText = QStringLiteral("Tel cost: ") + regional.currencyText(totals.tel);
    totals.totalTimeText =
        QStringLiteral("Total time: ") + hoursAndMinutes(static_cast<double>(totals.minutes));
    totals.freeTimeBar = freeTimeBarWidth(totals.minutes, plan.includedMinutes());
    totals.ispCostText = QStringLiteral("ISP cost: ") + regional.currencyText(totals.isp);
    totals.totalCostText = QStringLiteral("Total cost: ") + regional.currencyText(totals.total);
    totals.budgetBar = budgetBarWidth(totals.total, budget);
    return totals;
}

MonthFigures MonthCost(const DataDir& dir, const QDate& today, const IspPlan& plan, double budget,
                       const Regional& regional)
{
    MonthFigures figures;
    const QString name = LogFileName(today.month());
    if (!dir.exists(name)) {
        figures.freeTimeText = freeTimeWithoutLog(plan);
        return figures;
    }
    LogSums sums;
    const IoResult read = sumLogFile(dir.filePath(name), &sums);
    if (!read.ok()) {
        figures.freeTimeText = freeTimeWithoutLog(plan);
        figures.problem = QStringLiteral("The access log \"%1\" could not be read:\n%2\n\n"
                                         "This month's figures leave it out.")
                              .arg(dir.filePath(name), read.error);
        return figures;
    }
    MonthTotals totals = monthTotals(sums, plan, budget, regional);
    const double included = plan.includedMinutes();
    const double left = included - static_cast<double>(totals.minutes);
    if (included == UNLIMITED_MINUTES)
        figures.freeTimeText = QStringLiteral("No time limit");
    else if (left > 0)
        figures.freeTimeText = QStringLiteral("Free time left: ") + hoursAndMinutes(left);
    else
        figures.freeTimeText = QStringLiteral("No free time left!");
    figures.totals = std::move(totals);
    return figures;
}

} // namespace dialtaly
