// SPDX-License-Identifier: GPL-3.0-or-later
// The display preferences and their file "Dialtaly.ini": the clock format on the first
// line ("Clock=24" or "Clock=12") and the update interval on the second ("Update=1", 2, 5
// or 10 seconds), CR LF line ends.
#pragma once

#include "common/SafeFile.h"

#include <QByteArray>
#include <QString>

namespace dialtaly {

class DataDir;

inline const QString PreferencesFileName = QStringLiteral("Dialtaly.ini");

struct DisplayPreferences {
    bool twentyFourHour = false;
    int updateSeconds = 1; // 1, 2, 5 or 10
    bool operator==(const DisplayPreferences& other) const
    {
        return twentyFourHour == other.twentyFourHour && updateSeconds == other.updateSeconds;
    }
};

// The file's text. An interval other than 1, 2, 5 or 10 is written as 1.
QByteArray preferencesFileText(const DisplayPreferences& preferences);

// What the file's first two fields select: exactly "Clock=24" gives the 24-hour clock,
// exactly "Update=2", "Update=5" or "Update=10" that interval (blanks around a field do not
// count). Anything else, and a field the text lacks, keeps the default.
DisplayPreferences parsePreferences(const QByteArray& contents);

// Creates the file with the defaults when it is missing, then reads it. A failure to create
// or read it is returned in problem (the defaults are returned then).
DisplayPreferences Read_INI(const DataDir& dir, IoResult* problem = nullptr);

// Replaces the file whole.
IoResult Write_INI(const DataDir& dir, const DisplayPreferences& preferences);

} // namespace dialtaly
