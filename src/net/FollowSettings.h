// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the timer starts and stops with a network interface, and which one. Kept in
// "Connection.ini" beside the other settings, two lines with CR LF ends:
//   Follow=1            (or Follow=0)
//   Interface=ppp0
// No file means off, as before the option existed; the file is written only by
// Edit > Follow connection.
#pragma once

#include "common/SafeFile.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace dialtaly {

class DataDir;
class Questions;

inline const QString FollowSettingsFileName = QStringLiteral("Connection.ini");
// Two short lines; anything far larger is not this file.
constexpr qint64 MaxFollowSettingsFileBytes = 4 * 1024;

struct FollowSettings {
    bool on = false;
    QString interfaceName = QStringLiteral("ppp0");
    bool operator==(const FollowSettings& other) const
    {
        return on == other.on && interfaceName == other.interfaceName;
    }
    bool operator!=(const FollowSettings& other) const { return !(*this == other); }
};

// An interface name the kernel takes: 1 to 15 bytes of UTF-8, no '/', ':', NUL or white
// space (as the kernel counts white space, byte by byte), and not "." or "..". Empty when
// it is one; otherwise why not, fit to show the user.
QString interfaceNameProblem(const QString& name);

QByteArray followSettingsFileText(const FollowSettings& settings);

// The settings the text holds, or nothing with the reason in *problem. Anything but the
// two lines exactly as written (either line end, a last line end or none) is refused.
std::optional<FollowSettings> parseFollowSettings(const QByteArray& contents, QString* problem);

// The settings in the file; the defaults (off) when there is none. A file that cannot be
// read or does not hold settings also gives off, and the user is told which file and why.
FollowSettings readFollowSettings(const DataDir& dir, Questions& questions);

// Replaces the file whole.
IoResult writeFollowSettings(const DataDir& dir, const FollowSettings& settings);

} // namespace dialtaly
