// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzTargets.h"

#include "tariff/TariffFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // Both ranges stand inside a negation so that NaN traps: NaN >= 0 is false, whereas a test for
    // pounds < 0 would let it pass.
    if (const auto file = dialtaly::IspPlanFile::parse(bytes)) {
        // Only values the editor takes are loaded.
        for (const auto& row : file->rows)
            if (!(row.pounds >= 0 && row.pounds <= dialtaly::MaxIspPounds) ||
                !(row.hours >= 0 && row.hours <= dialtaly::MaxIspHours))
                __builtin_trap();
        const QByteArray saved = file->serialize(dialtaly::NumberStyle::Spaced);
        // A saved text that parse refuses traps as well; !again is tested first because again is
        // dereferenced after it.
        const auto again = dialtaly::IspPlanFile::parse(saved);
        if (!again || again->serialize(dialtaly::NumberStyle::Spaced) != saved)
            __builtin_trap();
    }
    return 0;
}
