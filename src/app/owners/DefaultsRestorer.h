// SPDX-License-Identifier: GPL-3.0-or-later
// Edit > Restore defaults: asks first when anything would be lost (a tariff, plan, data tariff
// or web sites file that holds more than its defaults, or another clock or update interval),
// keeps each file it replaces as "<name>.before-defaults", writes the defaults, switches data
// charges off, sets the default clock and interval, and tells the user of a file it had to
// leave alone.
#pragma once

#include "common/DataDir.h"

namespace dialtaly {

class CallSession;
class GoMenuSites;
class Questions;
class TariffFiles;

class DefaultsRestorer {
public:
    DefaultsRestorer(const DataDir& dir, Questions& questions, CallSession& session,
                     TariffFiles& tariffFiles, GoMenuSites& sites);

    // False when the user chose to keep everything as it is. On true the tariff files hold
    // the defaults, except one whose copy could not be kept, and the Go menu is read again.
    bool restore();

private:
    DataDir m_dir;
    Questions& m_questions;
    CallSession& m_session;
    TariffFiles& m_tariffFiles;
    GoMenuSites& m_sites;
};

} // namespace dialtaly
