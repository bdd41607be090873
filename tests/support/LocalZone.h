// SPDX-License-Identifier: GPL-3.0-or-later
// Sets the process's local time zone for one test and puts the old one back, so that the
// program's own local-time code runs under the real rules of that zone.
#pragma once

#include <QByteArray>

#include <cstdlib>
#include <ctime>

namespace dialtaly::test {

class LocalZone {
public:
    explicit LocalZone(const char* zone)
        : m_had(qEnvironmentVariableIsSet("TZ")), m_old(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~LocalZone()
    {
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }
    LocalZone(const LocalZone&) = delete;
    LocalZone& operator=(const LocalZone&) = delete;

private:
    bool m_had;
    QByteArray m_old;
};

} // namespace dialtaly::test
