// SPDX-License-Identifier: GPL-3.0-or-later
#include "LeftoverFiles.h"

#include "app/owners/Preferences.h"
#include "app/owners/RestoreDefaults.h"
#include "app/owners/WindowPlace.h"
#include "common/DataDir.h"
#include "common/SafeFile.h"
#include "log/AccessLog.h"
#include "log/DataUseText.h"
#include "net/FollowSettings.h"
#include "tariff/Budget.h"
#include "tariff/DataTariff.h"
#include "tariff/TariffFormats.h"
#include "web/WebShortcuts.h"

namespace dialtaly {

// Names the files whose temporaries may be cleared at start-up; removeOwnLeftovers hands this
// list, patterns included, to the removal in the data folder.
QStringList filesWrittenWhole()
{
    // A file newly written whole belongs here too, or its leftovers stay. The pattern built on
    // BeforeDefaultsSuffix covers the copies DefaultsRestorer keeps, whatever file they came from.
    return {TelephoneTariffFileName,
            IspPlanFileName,
            BudgetFileName,
            WebSitesFileName,
            PreferencesFileName,
            WindowPlaceFileName,
            FollowSettingsFileName,
            AutosaveFileName,
            RecordingFileName,
            QStringLiteral("kept-call-*.txt"),
            WaitingBytesFileName,
            MovedToldFileName,
            QStringLiteral("*") + BeforeDefaultsSuffix,
            DataTariffFileName};
}

void removeOwnLeftovers(const DataDir& dir)
{
    removeLeftoverTemporaryFiles(dir.path(), filesWrittenWhole());
}

} // namespace dialtaly
