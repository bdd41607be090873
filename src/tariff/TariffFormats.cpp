#include "TariffFormats.h"

#include "common/DataDir.h"
#include "common/FieldReader.h"
#include "common/NumberText.h"
#include "common/SafeFile.h"

#include <cmath>
#include <limits>

namespace dialtaly {

namespace {

QString numberText(double value, NumberStyle style)
{
    return style == NumberStyle::Compact ? compactNumberText(value) : spacedNumberText(value);
}

void setReason(QString* reason, const QString& text)
{
    if (reason)
        *reason = text;
}

// The data files are a few hundred bytes; anything far larger is not one of them.
constexpr qint64 MaxTariffFileBytes = 1024 * 1024;

template <typename File>
std::optional<File> readFile(const DataDir& dir, const QString& name, QString* reason)
{
    QByteArray contents;
    const IoResult read = readWholeFile(dir.filePath(name), &contents, MaxTariffFileBytes);
    if (!read.ok()) {
        setReason(reason, read.error);
        return std::nullopt;
    }
    return File::parse(contents, reason);
}

} // namespace

std::optional<qint16> startFromNumber(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const qint64 whole = roundHalfEven(value);
    if (whole < std::numeric_limits<qint16>::min() || whole > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return static_cast<qint16>(whole);
}

TelephoneTariffFile TelephoneTariffFile::defaults()
{
    TelephoneTariffFile file;
    file.minimumPence = 5;
    for (int day = 1; day <= DaysPerWeek; ++day) {
        const bool weekend = day == 1 || day == 7;
        if (weekend) {
            file.band(day, 0) = {1, 0};
        } else {
            file.band(day, 0) = {1.65, 0};
            file.band(day, 1) = {3.95, 800};
            file.band(day, 2) = {1.65, 1800};
        }
        for (int row = weekend ? 1 : 3; row < RowsPerDay; ++row)
            file.band(day, row) = {0, -1};
    }
    return file;
}

std::optional<TelephoneTariffFile> TelephoneTariffFile::parse(const QByteArray& contents,
                                                              QString* reason)
{
    FieldReader reader(QString::fromUtf8(contents));
    TelephoneTariffFile file;
    int fieldNumber = 1;
    const auto next = [&](double* value) {
        const std::optional<double> number = reader.nextNumber();
        if (!number) {
            setReason(
                reason,
                reader.atEnd() && fieldNumber > 1
                    ? QStringLiteral("it ends after %1 of its 85 numbers").arg(fieldNumber - 1)
                    : QStringLiteral("number %1 of 85 is missing or not a number")
                          .arg(fieldNumber));
            return false;
        }
        *value = *number;
        ++fieldNumber;
        return true;
    };
    if (!next(&file.minimumPence))
        return std::nullopt;
    for (int day = 1; day <= DaysPerWeek; ++day) {
        for (int row = 0; row < RowsPerDay; ++row) {
            double start = 0;
            if (!next(&file.band(day, row).pence) || !next(&start))
                return std::nullopt;
            const std::optional<qint16> whole = startFromNumber(start);
            if (!whole) {
                setReason(
                    reason,
                    QStringLiteral("number %1 of 85 is not a start time").arg(fieldNumber - 1));
                return std::nullopt;
            }
            file.band(day, row).start = *whole;
        }
    }
    return file;
}

std::optional<TelephoneTariffFile> TelephoneTariffFile::read(const DataDir& dir, QString* reason)
{
    return readFile<TelephoneTariffFile>(dir, TelephoneTariffFileName, reason);
}

std::optional<IspPlanFile> IspPlanFile::read(const DataDir& dir, QString* reason)
{
    return readFile<IspPlanFile>(dir, IspPlanFileName, reason);
}

QByteArray TelephoneTariffFile::serialize(NumberStyle style) const
{
    QString text = numberText(minimumPence, style) + QStringLiteral("\r\n");
    for (int day = 1; day <= DaysPerWeek; ++day) {
        for (int row = 0; row < RowsPerDay; ++row) {
            const BandEntry& entry = band(day, row);
            text += numberText(entry.pence, style) + QLatin1Char(',') +
                    numberText(entry.start, style) + QStringLiteral("\r\n");
        }
    }
    return text.toUtf8();
}

IspPlanFile IspPlanFile::defaults()
{
    IspPlanFile file;
    file.rows[0] = {5, 5};
    file.rows[1] = {1.85, 999};
    return file;
}

std::optional<IspPlanFile> IspPlanFile::parse(const QByteArray& contents, QString* reason)
{
    FieldReader reader(QString::fromUtf8(contents));
    IspPlanFile file;
    int fieldNumber = 1;
    for (IspPlanRow& row : file.rows) {
        for (double* value : {&row.pounds, &row.hours}) {
            const std::optional<double> number = reader.nextNumber();
            if (!number) {
                setReason(
                    reason,
                    QStringLiteral("number %1 of 4 is missing or not a number").arg(fieldNumber));
                return std::nullopt;
            }
            *value = *number;
            ++fieldNumber;
        }
    }
    return file;
}

QByteArray IspPlanFile::serialize(NumberStyle style) const
{
    QString text;
    for (const IspPlanRow& row : rows)
        text += numberText(row.pounds, style) + QLatin1Char(',') + numberText(row.hours, style) +
                QStringLiteral("\r\n");
    return text.toUtf8();
}

} // namespace dialtaly
