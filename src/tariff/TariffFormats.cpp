// SPDX-License-Identifier: GPL-3.0-or-later
#include "TariffFormats.h"

#include "common/DataDir.h"
#include "common/FieldReader.h"
#include "common/NumberText.h"
#include "common/SafeFile.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>

namespace dialtaly {

namespace {

// Both serialize methods go through here for every number, so one style holds for a whole file.
QString numberText(double value, NumberStyle style)
{
    return style == NumberStyle::Compact ? compactNumberText(value) : spacedNumberText(value);
}

// The parse methods may be called without a reason, so the null check sits here and not at each
// failure.
void setReason(QString* reason, const QString& text)
{
    if (reason)
        *reason = text;
}

// Written so that a value that is not a number fails too.
bool within(double value, double most)
{
    return value >= 0 && value <= most;
}

// The path shared by both file types: a failed read passes on the error text of readWholeFile,
// while a failed parse has its reason set by File::parse.
template <typename File>
std::optional<File> readFile(const DataDir& dir, const QString& name, qint64 maxBytes,
                             QString* reason)
{
    QByteArray contents;
    const IoResult read = readWholeFile(dir.filePath(name), &contents, maxBytes);
    if (!read.ok()) {
        setReason(reason, read.error);
        return std::nullopt;
    }
    return File::parse(contents, reason);
}

} // namespace

std::optional<qint16> startFromNumber(double value)
{
    // NaN and the infinities have no whole number, so they are turned away before the rounding.
    if (!std::isfinite(value))
        return std::nullopt;
    // 800.5 gives 800 and 801.5 gives 802. -0.5 gives 0, which parse takes as midnight, while -1.5
    // gives -2, which parse refuses.
    const qint64 whole = roundHalfEven(value);
    // Compared in 64 bits, before the cast: 66336 cast straight to 16 bits would turn into 800.
    if (whole < std::numeric_limits<qint16>::min() || whole > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return static_cast<qint16>(whole);
}

std::optional<qint16> startFromEntry(const QString& text)
{
    // An empty box means a start at midnight, not an unused row. No text gives -1 here, so a
    // caller has to mark unused rows itself.
    if (text.isEmpty())
        return qint16(0);
    if (text.size() != 4)
        return std::nullopt;
    // toInt would take a sign or a leading space, so "+800" would pass for 800 without this check.
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    const int hours = text.left(2).toInt();
    const int minutes = text.mid(2).toInt();
    // "1830" splits into 18 and 30 and gives 1830; "1860" fails on its minutes. "2400" fails here,
    // though parse accepts it from a file.
    if (hours > 23 || minutes > 59)
        return std::nullopt;
    return static_cast<qint16>(hours * 100 + minutes);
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
            // Rows stand in rising order of start because TariffStore::RateInForce takes the last
            // row that applies: 1.65 pence from midnight, 3.95 from 0800 and 1.65 again from 1800.
            file.band(day, 0) = {1.65, 0};
            file.band(day, 1) = {3.95, 800};
            file.band(day, 2) = {1.65, 1800};
        }
        for (int row = weekend ? 1 : 3; row < RowsPerDay; ++row)
            file.band(day, row) = {0, -1};
    }
    return file;
}

// Takes the numbers in the order serialize writes them: the minimum charge, then price and start
// for 6 rows on each of 7 days, 1 + 7 * 6 * 2 = 85. The first bad number ends the parse, so the
// reason names the earliest one and a half-filled tariff is never returned. Text after the last
// number is not looked at.
std::optional<TelephoneTariffFile> TelephoneTariffFile::parse(const QByteArray& contents,
                                                              QString* reason)
{
    FieldReader reader(QString::fromUtf8(contents));
    TelephoneTariffFile file;
    // Counts from 1 and names the number about to be read; once next succeeds, the number just
    // stored is fieldNumber - 1.
    int fieldNumber = 1;
    const auto next = [&](double* value) {
        const std::optional<double> number = reader.nextNumber();
        if (!number) {
            // "It ends after" needs at least one number read; a file with none is reported as
            // number 1 missing.
            setReason(reason,
                      reader.atEnd() && fieldNumber > 1
                          ? QCoreApplication::translate("TariffFormats",
                                                        "it ends after %1 of its 85 numbers")
                                .arg(fieldNumber - 1)
                          : QCoreApplication::translate(
                                "TariffFormats", "number %1 of 85 is missing or not a number")
                                .arg(fieldNumber));
            return false;
        }
        *value = *number;
        ++fieldNumber;
        return true;
    };
    // For a number that next has already stored and counted, hence the - 1: the first price is
    // number 2, and fieldNumber is 3 by the time it is checked.
    const auto refuse = [&](double value, const QString& what) {
        setReason(reason,
                  QCoreApplication::translate("TariffFormats", "number %1 of 85, %2, is not %3")
                      .arg(fieldNumber - 1)
                      .arg(plainNumberText(value), what));
        return std::nullopt;
    };
    if (!next(&file.minimumPence))
        return std::nullopt;
    if (!within(file.minimumPence, MaxMinimumPence))
        return refuse(file.minimumPence, QCoreApplication::translate(
                                             "TariffFormats", "a minimum charge of 0 to %1 pence")
                                             .arg(plainNumberText(MaxMinimumPence)));
    for (int day = 1; day <= DaysPerWeek; ++day) {
        for (int row = 0; row < RowsPerDay; ++row) {
            double start = 0;
            BandEntry& band = file.band(day, row);
            if (!next(&band.pence))
                return std::nullopt;
            if (!within(band.pence, MaxPencePerMinute))
                return refuse(band.pence, QCoreApplication::translate(
                                              "TariffFormats", "a charge of 0 to %1 pence a minute")
                                              .arg(plainNumberText(MaxPencePerMinute)));
            if (!next(&start))
                return std::nullopt;
            // Rounded before the range check, so -1.4 counts as an unused row and 2400.5 as 2400,
            // while 2401 is refused.
            const std::optional<qint16> whole = startFromNumber(start);
            if (!whole || *whole < -1 || *whole > LatestStartInFile)
                return refuse(start, QCoreApplication::translate(
                                         "TariffFormats", "a start time (0000 to %1, or -1 for an "
                                                          "unused row)")
                                         .arg(LatestStartInFile));
            band.start = *whole;
        }
    }
    return file;
}

std::optional<TelephoneTariffFile> TelephoneTariffFile::read(const DataDir& dir, QString* reason)
{
    return readFile<TelephoneTariffFile>(dir, TelephoneTariffFileName, MaxTelephoneTariffFileBytes,
                                         reason);
}

std::optional<IspPlanFile> IspPlanFile::read(const DataDir& dir, QString* reason)
{
    return readFile<IspPlanFile>(dir, IspPlanFileName, MaxIspPlanFileBytes, reason);
}

// Gives 43 lines, each ended by CR LF: the minimum charge alone, then 42 of price and start.
// Unused rows are written with their -1 as well, since parse knows a number only by its position.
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
    // 5 pounds a month with 5 hours included, then 1.85 pounds for each hour beyond them.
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
        // Both numbers of a row are read before either is checked for range, so a missing hours
        // field is reported ahead of pounds that are out of range.
        for (double* value : {&row.pounds, &row.hours}) {
            const std::optional<double> number = reader.nextNumber();
            if (!number) {
                setReason(reason, QCoreApplication::translate(
                                      "TariffFormats", "number %1 of 4 is missing or not a number")
                                      .arg(fieldNumber));
                return std::nullopt;
            }
            *value = *number;
            ++fieldNumber;
        }
        if (!within(row.pounds, MaxIspPounds) || !within(row.hours, MaxIspHours)) {
            const bool pounds = !within(row.pounds, MaxIspPounds);
            // fieldNumber has moved past the whole row, so pounds lie 2 back and hours 1. For bad
            // pounds in the second row it is 5 and the reason names number 3. When both are out of
            // range, only the pounds are reported.
            setReason(reason,
                      QCoreApplication::translate("TariffFormats", "number %1 of 4, %2, is not %3")
                          .arg(fieldNumber - (pounds ? 2 : 1))
                          .arg(plainNumberText(pounds ? row.pounds : row.hours),
                               pounds ? QCoreApplication::translate("TariffFormats",
                                                                    "an amount of 0 to %1 pounds")
                                            .arg(plainNumberText(MaxIspPounds))
                                      : QCoreApplication::translate(
                                            "TariffFormats", "a number of hours from 0 to %1")
                                            .arg(plainNumberText(MaxIspHours))));
            return std::nullopt;
        }
    }
    return file;
}

// Two lines of pounds and hours; the order must stay the one parse reads.
QByteArray IspPlanFile::serialize(NumberStyle style) const
{
    QString text;
    for (const IspPlanRow& row : rows)
        text += numberText(row.pounds, style) + QLatin1Char(',') + numberText(row.hours, style) +
                QStringLiteral("\r\n");
    return text.toUtf8();
}

} // namespace dialtaly
