// SPDX-License-Identifier: GPL-3.0-or-later
// What Edit > Restore defaults replaces: the telephone tariff, the ISP plan, the data tariff
// (switched off) and the web sites, each compared with its defaults, and the copy of the user's
// file kept beside it as
// "<name>.before-defaults" before it is replaced.
#pragma once

#include "common/SafeFile.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace dialtaly {

class DataDir;

inline const QString BeforeDefaultsSuffix = QStringLiteral(".before-defaults");

struct DefaultedFile {
    QString name;
    const char* description; // what the question calls it, translated when asked
    // Whether the contents hold the default values, in whatever number style.
    bool (*holdsDefaults)(const QByteArray& contents);
    qint64 maxBytes; // the most its reader reads
};

// "TelCost.txt", "ISPcost.txt", "DataCost.txt" and "websites.txt", in the order the question names
// them.
const std::vector<DefaultedFile>& defaultedFiles();

// Whether restoring the file would lose something: it holds other values than the defaults,
// or it cannot be read as its kind of file at all. A missing file holds nothing to lose.
bool differsFromDefaults(const DataDir& dir, const DefaultedFile& file);

// Writes the file's present contents whole to "<name>.before-defaults", replacing an older
// copy. The file itself is left as it is.
IoResult keepBeforeDefaults(const DataDir& dir, const QString& name);

// The question asked before anything is replaced: what will be replaced and where the
// files' present contents are kept. preferencesChanged: the clock or the update interval is
// not the default.
QString restoreDefaultsQuestion(const DataDir& dir,
                                const std::vector<const DefaultedFile*>& changed,
                                bool preferencesChanged);

} // namespace dialtaly
