// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataTariff.h"

#include "common/DataDir.h"
#include "common/FieldReader.h"
#include "common/NumberText.h"
#include "common/SafeFile.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cmath>

namespace dialtaly {

namespace {

QString numberText(double value, NumberStyle style)
{
    return style == NumberStyle::Compact ? compactNumberText(value) : spacedNumberText(value);
}

void setReason(QString* reason, const QString& text)
{
    // Callers that don't want the explanation pass a null reason.
    if (reason)
        *reason = text;
}

// Written so that a value that is not a number fails too.
bool within(double value, double least, double most)
{
    return value >= least && value <= most;
}

// Infinity equals its own floor and would pass here, so a caller has to test the range as well.
bool whole(double value)
{
    return std::floor(value) == value;
}

} // namespace

// Each day gets one band in force from 0000 at 1 penny a unit; a start of -1 marks the other rows
// unused. The settings outside the bands keep the values the struct gives them.
DataTariffFile DataTariffFile::defaults()
{
    DataTariffFile file;
    for (int day = 1; day <= DaysPerWeek; ++day) {
        file.band(day, 0) = {1, 0};
        for (int row = 1; row < RowsPerDay; ++row)
            file.band(day, row) = {0, -1};
    }
    return file;
}

// Takes the numbers in the order serialize() writes them: five settings, then a price and a start
// for each row of each day. The first bad number ends the parse, and the half-filled file is
// dropped, so a caller gets a complete tariff or none.
std::optional<DataTariffFile> DataTariffFile::parse(const QByteArray& contents, QString* reason)
{
    FieldReader reader(QString::fromUtf8(contents));
    DataTariffFile file;
    int fieldNumber = 0;
    double value = 0;
    const auto next = [&]() {
        const std::optional<double> number = reader.nextNumber();
        // Counted before the test, so a failure names the number being looked for. If the third is
        // missing at the end of the text, fieldNumber is 3 and the message says it ends after 2.
        // An empty text fails at 1 and gets the other wording.
        ++fieldNumber;
        if (!number) {
            setReason(reason, reader.atEnd() && fieldNumber > 1
                                  ? QCoreApplication::translate(
                                        "DataTariff", "it ends after %1 of its %2 numbers")
                                        .arg(fieldNumber - 1)
                                        .arg(DataTariffNumbers)
                                  : QCoreApplication::translate(
                                        "DataTariff", "number %1 of %2 is missing or not a number")
                                        .arg(fieldNumber)
                                        .arg(DataTariffNumbers));
            return false;
        }
        value = *number;
        return true;
    };
    // Reports the number last read, so it must run before another next(). Returning std::nullopt
    // lets parse() refuse and leave in one statement.
    const auto refuse = [&](const QString& what) {
        setReason(reason,
                  QCoreApplication::translate("DataTariff", "number %1 of %2, %3, is not %4")
                      .arg(fieldNumber)
                      .arg(DataTariffNumbers)
                      .arg(plainNumberText(value), what));
        return std::nullopt;
    };
    const auto price = [&]() {
        return QCoreApplication::translate("DataTariff", "a price of 0 to %1 pence a unit")
            .arg(plainNumberText(MaxDataPencePerUnit));
    };

    if (!next())
        return std::nullopt;
    if (value != 0 && value != 1)
        return refuse(QCoreApplication::translate("DataTariff", "0 (off) or 1 (on)"));
    file.on = value == 1;
    if (!next())
        return std::nullopt;
    // Exact comparison works because a double holds both sizes exactly.
    if (value != BytesPerMegabyte && value != BytesPerMebibyte)
        return refuse(QCoreApplication::translate(
            "DataTariff", "a unit of 1000000 bytes (MB) or 1048576 bytes (MiB)"));
    file.unitBytes = static_cast<quint64>(value);
    if (!next())
        return std::nullopt;
    // The range has to hold before the cast below, since converting a negative or too large double
    // to an unsigned integer is undefined. A block of 0 is refused because DataPrice::price()
    // divides by it.
    if (!within(value, 1, MaxDataBlockBytes) || !whole(value))
        return refuse(QCoreApplication::translate("DataTariff", "a block of 1 to %1 bytes")
                          .arg(plainNumberText(MaxDataBlockBytes)));
    file.blockBytes = static_cast<quint64>(value);
    if (!next())
        return std::nullopt;
    if (!within(value, 0, MaxDataAllowanceUnits))
        return refuse(QCoreApplication::translate("DataTariff", "an allowance of 0 to %1 units")
                          .arg(plainNumberText(MaxDataAllowanceUnits)));
    file.allowanceUnits = value;
    if (!next())
        return std::nullopt;
    if (!within(value, 0, MaxDataPencePerUnit))
        return refuse(price());
    file.overPence = value;
    for (int day = 1; day <= DaysPerWeek; ++day) {
        for (int row = 0; row < RowsPerDay; ++row) {
            BandEntry& band = file.band(day, row);
            if (!next())
                return std::nullopt;
            if (!within(value, 0, MaxDataPencePerUnit))
                return refuse(price());
            band.pence = value;
            if (!next())
                return std::nullopt;
            // -1 is let through as the mark of an unused row.
            const std::optional<qint16> start = startFromNumber(value);
            if (!start || *start < -1 || *start > LatestStartInFile)
                return refuse(QCoreApplication::translate("TariffFormats",
                                                          "a start time (0000 to %1, or -1 for an "
                                                          "unused row)")
                                  .arg(LatestStartInFile));
            band.start = *start;
        }
    }
    return file;
}

std::optional<DataTariffFile> DataTariffFile::read(const DataDir& dir, QString* reason)
{
    QByteArray contents;
    const IoResult read =
        readWholeFile(dir.filePath(DataTariffFileName), &contents, MaxDataTariffFileBytes);
    if (!read.ok()) {
        setReason(reason, read.error);
        return std::nullopt;
    }
    return parse(contents, reason);
}

// The first line holds the switch, unit and block, the second the allowance and the price over it,
// then comes one line per row. parse() depends on this order.
QByteArray DataTariffFile::serialize(NumberStyle style) const
{
    const QString lineEnd = QStringLiteral("\r\n");
    const QChar comma = QLatin1Char(',');
    QString text =
        numberText(on ? 1 : 0, style) + comma + numberText(static_cast<double>(unitBytes), style) +
        comma + numberText(static_cast<double>(blockBytes), style) + lineEnd +
        numberText(allowanceUnits, style) + comma + numberText(overPence, style) + lineEnd;
    for (int day = 1; day <= DaysPerWeek; ++day)
        for (int row = 0; row < RowsPerDay; ++row)
            text += numberText(band(day, row).pence, style) + comma +
                    numberText(band(day, row).start, style) + lineEnd;
    return text.toUtf8();
}

// Turns amounts into whole bytes and prices into whole millionths of a penny, so that DataPrice
// can add them up in integers. The on switch is not carried over; loadDataTariff() tests it first.
DataTariff DataTariff::fromFile(const DataTariffFile& file)
{
    DataTariff tariff;
    tariff.unitBytes = file.unitBytes;
    // A file filled in without parse() could hold 0, which would be a division by zero when a call
    // is rounded up.
    tariff.blockBytes = std::max<quint64>(1, file.blockBytes);
    // An allowance of 1.5 units of 1000000 bytes becomes 1500000 bytes. The floor of 0 comes
    // before the cast, which would turn a negative amount into a huge one.
    tariff.allowanceBytes = static_cast<quint64>(std::max<qint64>(
        0, roundHalfEven(file.allowanceUnits * static_cast<double>(file.unitBytes))));
    tariff.overRate = roundHalfEven(file.overPence * DataRateScale);
    // Both arrays count days from 0, while band() takes them from 1. A price of 0.25 pence becomes
    // 250000; it is stored as a double but already whole, so the cast in DataPrice::rateAt() loses
    // nothing.
    for (size_t day = 0; day < tariff.bands.size(); ++day)
        for (size_t row = 0; row < tariff.bands[day].size(); ++row)
            tariff.bands[day][row] = {
                file.days[day][row].start,
                static_cast<double>(roundHalfEven(file.days[day][row].pence * DataRateScale))};
    return tariff;
}

// Neither a tariff nor an error means data is not charged: the file is absent or switched off.
DataTariffLoad loadDataTariff(const DataDir& dir)
{
    const QString path = dir.filePath(DataTariffFileName);
    // exists() follows links and is false for one whose target is gone. Such a link goes on to
    // read(), rather than passing for a file that was never made.
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return {};
    QString reason;
    const std::optional<DataTariffFile> file = DataTariffFile::read(dir, &reason);
    if (!file)
        return {std::nullopt, TariffLoadError{DataTariffFileName, reason}};
    // Tested after the whole file has parsed, so a damaged file is reported even when its switch
    // is off.
    if (!file->on)
        return {};
    return {DataTariff::fromFile(*file), std::nullopt};
}

} // namespace dialtaly
