// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzTargets.h"

#include "common/NumberText.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const double value = dialtaly::numberFromText(text);
    if (std::isnan(value))
        __builtin_trap();
    // Whatever is read back from its own spaced text is the same number.
    if (std::isfinite(value) && dialtaly::numberFromText(dialtaly::spacedNumberText(value)) !=
                                    dialtaly::numberFromText(dialtaly::plainNumberText(value)))
        __builtin_trap();
    dialtaly::roundHalfEven(value);
    return 0;
}
