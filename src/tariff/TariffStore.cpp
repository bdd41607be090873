#include "TariffStore.h"

#include "common/Clock.h"
#include "common/DataDir.h"
#include "common/Questions.h"

#include <QFileInfo>

namespace dialtaly {

TariffStore::TariffStore()
{
    setTelephoneTariff(TelephoneTariffFile::defaults());
    setIspPlan(IspPlanFile::defaults());
}

IoResult TariffStore::WriteDefaultTelephoneTariff(const DataDir& dir)
{
    return writeFileWhole(dir.filePath(TelephoneTariffFileName),
                          TelephoneTariffFile::defaults().serialize(NumberStyle::Compact));
}

IoResult TariffStore::WriteDefaultIspPlan(const DataDir& dir)
{
    return writeFileWhole(dir.filePath(IspPlanFileName),
                          IspPlanFile::defaults().serialize(NumberStyle::Compact));
}

void TariffStore::setTelephoneTariff(const TelephoneTariffFile& file)
{
    m_minCallCost = file.minimumPence / 100;
    for (int day = 1; day <= DaysPerWeek; ++day)
        for (int row = 0; row < RowsPerDay; ++row) {
            const BandEntry& entry = file.band(day, row);
            m_bands[static_cast<size_t>(day - 1)][static_cast<size_t>(row)] = {entry.start,
                                                                              entry.pence / 100};
        }
}

void TariffStore::setIspPlan(const IspPlanFile& file)
{
    for (size_t row = 0; row < 2; ++row)
        m_plan.rows[row] = {file.rows[row].pounds, file.rows[row].hours * 60};
}

std::optional<TariffLoadError> TariffStore::loadTelephoneTariff(const DataDir& dir)
{
    QString reason;
    const std::optional<TelephoneTariffFile> file = TelephoneTariffFile::read(dir, &reason);
    if (!file)
        return TariffLoadError{TelephoneTariffFileName, reason};
    setTelephoneTariff(*file);
    return std::nullopt;
}

std::optional<TariffLoadError> TariffStore::loadIspPlan(const DataDir& dir)
{
    QString reason;
    const std::optional<IspPlanFile> file = IspPlanFile::read(dir, &reason);
    if (!file)
        return TariffLoadError{IspPlanFileName, reason};
    setIspPlan(*file);
    return std::nullopt;
}

std::vector<TariffLoadError> TariffStore::LoadTariffs(const DataDir& dir)
{
    std::vector<TariffLoadError> errors;
    if (auto error = loadTelephoneTariff(dir))
        errors.push_back(*error);
    if (auto error = loadIspPlan(dir))
        errors.push_back(*error);
    return errors;
}

std::optional<double> TariffStore::RateInForce(const QDateTime& now) const
{
    const int day = DayIndex(now.date());
    const int time = hhmmNumber(now.time());
    std::optional<double> rate;
    for (const RateBand& row : m_bands[static_cast<size_t>(day - 1)])
        if (row.start >= 0 && time >= row.start)
            rate = row.rate;
    return rate;
}

bool repairDamagedTariffFile(const DataDir& dir, const TariffLoadError& error, Questions& questions)
{
    const bool telephone = error.fileName == TelephoneTariffFileName;
    const QString what = telephone ? QStringLiteral("telephone charges") : QStringLiteral("ISP charges");
    const QString path = dir.filePath(error.fileName);
    const bool replace = questions.askYesNo(
        QStringLiteral("Damaged file"),
        QStringLiteral("The %1 file \"%2\" cannot be read: %3.\n\n"
                       "Replace it with the default %1? The damaged file will be kept beside it.\n"
                       "If you answer No, the file is left as it is and Dialtaly uses the %1 "
                       "it already holds until the file is mended.")
            .arg(what, path, error.reason));
    if (!replace)
        return false;
    QString keptAs;
    IoResult result = QFileInfo::exists(path) ? moveAside(path, &keptAs) : IoResult::success();
    if (result.ok())
        result = telephone ? TariffStore::WriteDefaultTelephoneTariff(dir)
                           : TariffStore::WriteDefaultIspPlan(dir);
    if (!result.ok()) {
        questions.tell(QStringLiteral("Damaged file"),
                       QStringLiteral("\"%1\" could not be replaced: %2.").arg(path, result.error));
        return false;
    }
    if (!keptAs.isEmpty())
        questions.tell(QStringLiteral("Damaged file"),
                       QStringLiteral("The default %1 are in place. The damaged file was kept as \"%2\".")
                           .arg(what, keptAs));
    return true;
}

void loadTariffsWithRepair(TariffStore& store, const DataDir& dir, Questions& questions)
{
    for (const TariffLoadError& error : store.LoadTariffs(dir)) {
        if (!repairDamagedTariffFile(dir, error, questions))
            continue;
        const bool telephone = error.fileName == TelephoneTariffFileName;
        const std::optional<TariffLoadError> again =
            telephone ? store.loadTelephoneTariff(dir) : store.loadIspPlan(dir);
        if (again)
            questions.tell(QStringLiteral("Damaged file"),
                           QStringLiteral("\"%1\" still cannot be read: %2.")
                               .arg(dir.filePath(error.fileName), again->reason));
    }
}

} // namespace dialtaly
