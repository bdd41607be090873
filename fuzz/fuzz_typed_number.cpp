// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzTargets.h"

#include "Locales.h"
#include "common/Regional.h"

#include <QLocale>

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Static, so the four locales are built once, at the first input, and shared by all later
    // ones.
    static const dialtaly::Regional regionals[] = {
        dialtaly::test::british(),
        dialtaly::test::german(),
        dialtaly::Regional(dialtaly::test::frenchLocale()),
        dialtaly::Regional(dialtaly::test::swissLocale()),
    };
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const dialtaly::Regional& regional : regionals) {
        const std::optional<double> value = regional.typedNumber(text);
        if (!value)
            continue;
        // Only plain amounts are read, and what a box shows of one reads back the same.
        if (!std::isfinite(*value) || *value < 0)
            __builtin_trap();
        // The comparison is with the optional itself, so a form that cannot be read back traps
        // just as a different number does. Equality is exact, with no tolerance: both forms must
        // keep enough digits to give the same double.
        if (regional.typedNumber(regional.entryForm(*value)) != value ||
            regional.typedNumber(regional.moneyEntryForm(*value)) != value)
            __builtin_trap();
    }
    return 0;
}
