// SPDX-License-Identifier: GPL-3.0-or-later
#include "Preferences.h"

#include "common/DataDir.h"
#include "common/FieldReader.h"

#include <QFileInfo>

namespace dialtaly {

namespace {

// Two short lines; anything far larger is not this file.
constexpr qint64 MaxFileBytes = 4 * 1024;

bool isUpdateChoice(int seconds)
{
    return seconds == 1 || seconds == 2 || seconds == 5 || seconds == 10;
}

} // namespace

QByteArray preferencesFileText(const DisplayPreferences& preferences)
{
    // Checked on writing as well, so the file never names an interval the reader would pass over:
    // 3 becomes "Update=1".
    const int seconds = isUpdateChoice(preferences.updateSeconds) ? preferences.updateSeconds : 1;
    return QByteArray(preferences.twentyFourHour ? "Clock=24" : "Clock=12") +
           "\r\nUpdate=" + QByteArray::number(seconds) + "\r\n";
}

DisplayPreferences parsePreferences(const QByteArray& contents)
{
    DisplayPreferences preferences;
    FieldReader reader(QString::fromUtf8(contents));
    // Fields count by position, not by name. With "Update=5" first and "Clock=24" second, neither
    // matches and both defaults stay.
    if (reader.nextField() == QStringLiteral("Clock=24"))
        preferences.twentyFourHour = true;
    const std::optional<QString> update = reader.nextField();
    // 1 is not tried because it is the default already. A missing second field is an empty
    // optional, which equals none of these strings.
    for (int seconds : {2, 5, 10})
        if (update == QStringLiteral("Update=%1").arg(seconds))
            preferences.updateSeconds = seconds;
    return preferences;
}

DisplayPreferences Read_INI(const DataDir& dir, IoResult* problem)
{
    const QString path = dir.filePath(PreferencesFileName);
    IoResult result;
    QByteArray contents;
    if (!QFileInfo::exists(path))
        result = Write_INI(dir, DisplayPreferences());
    else
        result = readWholeFile(path, &contents, MaxFileBytes);
    if (problem)
        *problem = result;
    // When the file was just created, contents is still empty, and parsing it gives the same
    // defaults that were written, with no need to read them back.
    return parsePreferences(contents);
}

IoResult Write_INI(const DataDir& dir, const DisplayPreferences& preferences)
{
    return writeFileWhole(dir.filePath(PreferencesFileName), preferencesFileText(preferences));
}

} // namespace dialtaly
