// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzTargets.h"

#include "app/owners/Preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace dialtaly;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const DisplayPreferences read = parsePreferences(bytes);
    // Whatever the file holds, the timer gets one of the four intervals.
    const int seconds = read.updateSeconds;
    if (seconds != 1 && seconds != 2 && seconds != 5 && seconds != 10)
        __builtin_trap();
    // What is saved reads back the same.
    if (!(parsePreferences(preferencesFileText(read)) == read))
        __builtin_trap();
    return 0;
}
