#include "MonthSummary.h"

#include "LogRecord.h"
#include "UsualLogLine.h"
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

constexpr qint64 BlockSize = 256 << 10;

QString hoursAndMinutes(double minutes)
{
    return twoDigit(wholeDiv(minutes, 60)) + QLatin1Char(':') + twoDigit(wholeMod(minutes, 60));
}

qint64 saturatedSum(qint64 a, qint64 b)
{
    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    return b > largest - a ? largest : a + b;
}

// The sums kept in locals while the file is read, so that they need not be stored after
// every line (a line's bytes might alias them as far as the compiler knows). The usual
// lines are added up exactly, their costs in hundredths; they are too small to overflow
// their sums short of some 10^13 lines.
struct Sums {
    int year = 0; // 0: every year
    quint32 yearText = 0;
    qint64 usualHundredths = 0;
    qint64 usualSeconds = 0;
    double otherTel = 0;
    qint64 otherSeconds = 0;
    qint64 lines = 0;
    qint64 unreadable = 0;
    qint64 otherYears = 0;

    bool counts(int lineYear)
    {
        const bool counted = year == 0 || lineYear == 0 || lineYear == year;
        otherYears += !counted;
        return counted;
    }

    void add(const char* data, qsizetype size)
    {
        ++lines;
        usual::Reading reading;
        if (usual::readLine(data, size, &reading)) {
            // Without a branch: lines of several years may alternate.
            const bool counted = year == 0 || reading.yearText == yearText;
            otherYears += !counted;
            const qint64 keep = -static_cast<qint64>(counted);
            usualHundredths += reading.hundredths & keep;
            usualSeconds += reading.seconds & keep;
        } else if (const std::optional<ParsedLogRecord> record =
                       ParseLogRecordUtf8(QByteArrayView(data, size))) {
            if (counts(record->year)) {
                otherTel += record->cost;
                otherSeconds = saturatedSum(otherSeconds, record->seconds);
            }
        } else {
            ++unreadable;
        }
    }
};

} // namespace

IoResult sumLogFile(const QString& path, LogSums* result, int year)
{
    *result = LogSums{};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return IoResult::failure(file.errorString());

    // One buffer for the whole file: the unfinished line of a block moves to the front and
    // the next block is read in after it. A "line" longer than a block is not a call; it is
    // counted once and skipped.
    QByteArray buffer(BlockSize, Qt::Uninitialized);
    char* const data = buffer.data();
    Sums sums;
    sums.year = year;
    sums.yearText = usual::yearText(year);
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
        // A log's lines are mostly of one length, their fields being padded: the next line
        // end is looked for first where the last one's was. Testing that spot does not wait
        // for a search to end, so the processor can work on several lines at once.
        qsizetype lastLength = -1;
        for (;;) {
            const char* newline;
            if (lastLength >= 0 && end - line > lastLength && line[lastLength] == '\n' &&
                !std::memchr(line, '\n', static_cast<size_t>(lastLength)))
                newline = line + lastLength;
            else
                newline = static_cast<const char*>(
                    std::memchr(line, '\n', static_cast<size_t>(end - line)));
            if (!newline)
                break;
            lastLength = newline - line;
            if (skippingLongLine)
                skippingLongLine = false;
            else
                sums.add(line, newline - line);
            line = newline + 1;
        }
        kept = end - line;
        if (kept == BlockSize) {
            if (!skippingLongLine) {
                ++sums.lines;
                ++sums.unreadable;
            }
            skippingLongLine = true;
            kept = 0;
        } else if (kept > 0 && line != data) {
            std::memmove(data, line, static_cast<size_t>(kept));
        }
    }
    // A last line without its line end may have been torn by a crash while it was being
    // appended (the call is then still in "autosave.txt", for the next start); torn, it
    // counts for nothing.
    if (kept > 0 && !skippingLongLine) {
        if (isWholeLastLine(QByteArrayView(data, kept))) {
            sums.add(data, kept);
        } else {
            ++sums.lines;
            ++sums.unreadable;
        }
    }
    result->tel = static_cast<double>(sums.usualHundredths) / 100 + sums.otherTel;
    result->seconds = saturatedSum(sums.usualSeconds, sums.otherSeconds);
    result->lines = sums.lines;
    result->unreadable = sums.unreadable;
    result->otherYears = sums.otherYears;
    return IoResult::success();
}

// The width shows what is left: with 300 of 1,200 minutes used, three quarters of the bar remain.
// The unlimited value is a marker and not an amount, so it is tested before any arithmetic.
// Writing the next test as a negated "greater than" makes it catch NaN as well as zero and less.
int freeTimeBarWidth(qint64 minutes, double includedMinutes)
{
    if (includedMinutes == UNLIMITED_MINUTES)
        return FreeTimeBarWidth;
    const double used = static_cast<double>(minutes);
    if (!(includedMinutes > 0) || used > includedMinutes)
        return 0;
    return static_cast<int>(wholeDiv((includedMinutes - used) * FreeTimeBarWidth, includedMinutes));
}

// Gives the part of the budget not yet spent: the full width at a total of 0, shrinking as the
// total grows.
int budgetBarWidth(double total, double budget)
{
    if (!(budget > 0))
        return 0;
    // A budget below one pound truncates to 0 here, which sends it to the second scale, worked out
    // from the exact budget.
    const double wholePounds = std::trunc(budget);
    // Twips per pound: whole numbers as the bar has always been scaled, unless that would
    // divide by nothing.
    const double per =
        wholePounds >= 1 ? std::floor(BudgetBarWidth / wholePounds) : BudgetBarWidth / budget;
    // The clamp keeps the bar between empty and full, so an overspent month gives 0 and not a
    // negative width.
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
    LogSums sums;
    if (dir.exists(name)) {
        const IoResult read = sumLogFile(dir.filePath(name), &sums, today.year());
        if (!read.ok()) {
            sums = LogSums{};
            figures.problem = QStringLiteral("The access log \"%1\" could not be read:\n%2\n\n"
                                             "This month's figures leave it out.")
                                  .arg(dir.filePath(name), read.error);
        }
    }
    figures.totals = monthTotals(sums, plan, budget, regional);
    const double included = plan.includedMinutes();
    const double left = included - static_cast<double>(figures.totals.minutes);
    if (included == UNLIMITED_MINUTES)
        figures.freeTimeText = QStringLiteral("No time limit");
    else if (left > 0)
        figures.freeTimeText = QStringLiteral("Free time left: ") + hoursAndMinutes(left);
    else
        figures.freeTimeText = QStringLiteral("No free time left!");
    return figures;
}

} // namespace dialtaly
