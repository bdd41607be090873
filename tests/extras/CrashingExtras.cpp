// SPDX-License-Identifier: GPL-3.0-or-later
// A module that passes every check made before a module is loaded, with this build's id, or
// with another build's (DIALTALY_OTHER_BUILD) for the check that refuses it; loaded, it ends
// the process at once, as a damaged module may.
#include "ExtrasIid.h"

#include <QObject>

#include <cstdlib>

namespace {

struct CrashAsLoaded {
    CrashAsLoaded() { std::abort(); }
} crashAsLoaded;

} // namespace

class CrashingExtras : public QObject {
    Q_OBJECT
#ifdef DIALTALY_OTHER_BUILD
    Q_PLUGIN_METADATA(IID DialtalyExtras_iid FILE "OtherBuild.json")
#else
    Q_PLUGIN_METADATA(IID DialtalyExtras_iid FILE "ExtrasBuild.json")
#endif
};

#include "CrashingExtras.moc"
