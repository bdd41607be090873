// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzTargets.h"

#include "common/FieldReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    dialtaly::FieldReader reader(
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    // Every call consumes text, so this ends; a field never spans a separator.
    for (int guard = 0; guard <= static_cast<int>(size) + 1; ++guard) {
        const std::optional<QString> field = reader.nextField();
        if (!field)
            return 0;
        if (field->contains(QLatin1Char(',')) || field->contains(QLatin1Char('\n')))
            __builtin_trap();
        dialtaly::parseNumberField(*field);
    }
    __builtin_trap(); // the reader did not come to an end
}
