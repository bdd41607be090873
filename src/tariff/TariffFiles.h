// SPDX-License-Identifier: GPL-3.0-or-later
// The one owner of "TelCost.txt" and "ISPcost.txt" on disk: it writes their defaults (at the
// first start and for Restore defaults), loads them into the tariff store or into an editor,
// and offers to replace a damaged one with the defaults. Every failure is told to the user.
#pragma once

#include "TariffFormats.h"
#include "common/DataDir.h"
#include "common/SafeFile.h"

#include <QStringList>

#include <optional>

namespace dialtaly {

class Questions;
class TariffStore;
struct TariffLoadError;

class TariffFiles {
public:
    TariffFiles(const DataDir& dir, Questions& questions);

    // Overwrite the file with the defaults, in compact number text; nothing is told.
    static IoResult WriteDefaultTelephoneTariff(const DataDir& dir);
    static IoResult WriteDefaultIspPlan(const DataDir& dir);

    // First start: writes the defaults of each file that is not there. A file that cannot be
    // written is told of, and the store meters with its own defaults meanwhile.
    void writeMissingDefaults();

    // Restore defaults: writes the defaults over both files, except those named in
    // leftAlone (their copy could not be kept). A file that cannot be written is told of.
    void writeDefaults(const QStringList& leftAlone);

    // Loads the store. For each file that cannot be read, tells the user which and why and
    // offers to replace it with the defaults, keeping the damaged one under another name.
    // Declined, the store keeps what it held for that file.
    void loadWithRepair(TariffStore& store);

    // An editor's copy of a file (TelephoneTariffFile or IspPlanFile). A file that cannot
    // be read is offered for replacement as at start-up: replaced, the copy holds the
    // defaults; otherwise there is none, and the editor must not open.
    template <typename File> std::optional<File> loadForEditor();

    // Tells the user which file cannot be read and why, and offers to replace it with the
    // defaults, keeping the damaged file under another name. True when it was replaced.
    bool offerRepair(const TariffLoadError& error);

private:
    DataDir m_dir;
    Questions& m_questions;
};

} // namespace dialtaly
