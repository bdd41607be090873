// SPDX-License-Identifier: GPL-3.0-or-later
// Every test process runs in British time and a plain UTF-8 locale unless the caller chose
// others (to try the tests under another locale, say): set here rather than through CTest,
// whose discovered tests take only one environment entry, and before anything reads them.
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <ctime>

namespace dialtaly::test {

inline void pinTestEnvironment()
{
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", QByteArray("Europe/London"));
    tzset();
    if (!qEnvironmentVariableIsSet("LC_ALL") && !qEnvironmentVariableIsSet("LANG"))
        qputenv("LC_ALL", QByteArray("C.UTF-8"));
}

} // namespace dialtaly::test
