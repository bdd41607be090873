// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzTargets.h"

#include "tariff/DataTariff.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // Input that parse refuses skips the block and counts as a pass, so only tariffs that load are
    // checked.
    if (const auto file = dialtaly::DataTariffFile::parse(bytes)) {
        // Only values the editor takes are loaded.
        const auto within = [](double value, double most) { return value >= 0 && value <= most; };
        // The ranges are tested through a negated within, so NaN traps too: NaN >= 0 is false,
        // within gives false and the ! turns that into a trap.
        if ((file->unitBytes != dialtaly::BytesPerMegabyte &&
             file->unitBytes != dialtaly::BytesPerMebibyte) ||
            file->blockBytes < 1 || file->blockBytes > dialtaly::MaxDataBlockBytes ||
            !within(file->allowanceUnits, dialtaly::MaxDataAllowanceUnits) ||
            !within(file->overPence, dialtaly::MaxDataPencePerUnit))
            __builtin_trap();
        // A start of -1 is let through beside 0 to LatestStartInFile; -2 traps.
        for (const auto& day : file->days)
            for (const auto& band : day)
                if (!within(band.pence, dialtaly::MaxDataPencePerUnit) || band.start < -1 ||
                    band.start > dialtaly::LatestStartInFile)
                    __builtin_trap();
        // What loads, saves and loads again to the same tariff.
        const QByteArray saved = file->serialize(dialtaly::NumberStyle::Spaced);
        // The second save is compared with the first, not with the input, so a file may be spelt
        // differently from what serialize writes.
        const auto again = dialtaly::DataTariffFile::parse(saved);
        if (!again || again->serialize(dialtaly::NumberStyle::Spaced) != saved)
            __builtin_trap();
    }
    return 0;
}
