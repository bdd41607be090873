// SPDX-License-Identifier: GPL-3.0-or-later
// What the calls of the last twelve months cost under the telephone tariff and ISP plan in use,
// and what they would have cost under another offer: each call priced afresh under both
// tariffs (CallPrice), each month's online time charged under both plans (IspCharge). The
// months and their calls are those of the year overview (CountedCalls). Reads the logs only.
#pragma once

#include "tariff/DataTariff.h"
#include "tariff/TariffFormats.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <atomic>
#include <optional>

namespace dialtaly {

class DataDir;
class Regional;
class TariffStore;

// One side of the comparison, in pounds. Telephone costs are summed from each call's cost
// rounded to the penny, as the log would have recorded it.
// Data costs are summed from each call's, in the order the calls were made.
struct OfferCost {
    qint64 telHundredths = 0;
    double isp = 0;
    qint64 dataPence = 0; // 0 where the offer does not charge data
    double tel() const { return static_cast<double>(telHundredths) / 100; }
    double data() const { return static_cast<double>(dataPence) / 100; }
    double total() const { return tel() + isp + data(); }
};

struct ComparedMonth {
    QDate month;   // its first day
    QString label; // short month name and year, in the user's language
    // As in the year overview: months before the first with a call are not shown.
    bool shown = false;
    qint64 calls = 0;
    qint64 seconds = 0;
    qint64 minutes = 0;     // seconds rounded up to whole minutes, as the ISP counts them
    double recordedTel = 0; // the costs the log holds, as the meter worked them out
    // What the calls with a byte figure moved; nothing when none has one.
    std::optional<quint64> dataBytes;
    OfferCost current;
    OfferCost other;
    double difference() const { return other.total() - current.total(); }
};

struct TariffComparison {
    std::array<ComparedMonth, 12> months; // oldest first, today's month last
    ComparedMonth year;                   // the sums of the months shown
    // Lines that could not be priced: not a call (as the month figures count them, a "call"
    // longer than LongestCallSeconds too), or one whose start cannot be read. They are left
    // out of every column.
    qint64 leftOut = 0;
    // Logs that are there but could not be read, fit to tell the user.
    QStringList problems;
    // Either offer charges data: the months carry data costs.
    bool dataCharged = false;
};

// The data tariff of each offer; nothing: that offer does not charge data.
struct DataOffers {
    std::optional<DataTariff> current;
    std::optional<DataTariff> other;
};

// Takes time in proportion to the logs' lines, so that a window works it out on a thread of
// its own; once stop is set (from another thread) it ends early, with figures of no use.
// Each call with a byte figure has its data priced afresh under each offer's data tariff, the
// allowance taken in call order and afresh each month.
TariffComparison compareOffers(const DataDir& dir, const QDate& today, const TariffStore& current,
                               const TariffStore& other, const Regional& regional,
                               const DataOffers& data, const std::atomic<bool>* stop = nullptr);
// Both offers with the data tariff in use (DataCost.txt in dir), if one is on.
TariffComparison compareTariffs(const DataDir& dir, const QDate& today, const TariffStore& current,
                                const TariffStore& other, const Regional& regional,
                                const std::atomic<bool>* stop = nullptr);

// "Over the last 12 months the alternative would have cost £x less (y%)", or more, or the same.
QString comparisonSummary(const TariffComparison& comparison, const Regional& regional);

// A telephone tariff or an ISP plan in the form of "TelCost.txt" or "ISPcost.txt", read from
// anywhere; nothing, and a message naming the file and why, when it is not one.
std::optional<TelephoneTariffFile> readOtherTelephoneTariff(const QString& path, QString* problem);
std::optional<IspPlanFile> readOtherIspPlan(const QString& path, QString* problem);
// A data tariff in the form of "DataCost.txt"; one switched off charges no data.
std::optional<DataTariffFile> readOtherDataTariff(const QString& path, QString* problem);

} // namespace dialtaly
