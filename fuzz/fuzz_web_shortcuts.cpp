// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzTargets.h"

#include "web/WebShortcuts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace dialtaly;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    int lines = -1;
    const WebShortcuts read = WebShortcuts::parse(bytes, &lines);
    if (lines < 0 || lines > 2 * WebShortcutCount)
        __builtin_trap();
    // Saved, the list is whole: all ten lines, each entry where it was.
    int linesAgain = -1;
    const WebShortcuts again = WebShortcuts::parse(read.serialize(), &linesAgain);
    if (linesAgain != 2 * WebShortcutCount || !(again == read))
        __builtin_trap();
    return 0;
}
