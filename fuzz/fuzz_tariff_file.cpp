/*
 * Feeds arbitrary bytes to the telephone tariff parser and, when they load, traps unless the saved
 * text parses again and saves to the very same bytes; refused input returns 0.
 */
#include "FuzzTargets.h"

#include "tariff/TariffFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (const auto file = dialtaly::TelephoneTariffFile::parse(bytes)) {
        // What loads, saves and loads again to the same tariff.
        const QByteArray saved = file->serialize(dialtaly::NumberStyle::Spaced);
        const auto again = dialtaly::TelephoneTariffFile::parse(saved);
        if (!again || again->serialize(dialtaly::NumberStyle::Spaced) != saved)
            __builtin_trap();
    }
    return 0;
}
