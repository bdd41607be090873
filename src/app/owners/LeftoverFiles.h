// SPDX-License-Identifier: GPL-3.0-or-later
// The temporary files a whole write leaves when the program is killed before its rename,
// removed at the next start for the program's own files only.
#pragma once

#include <QStringList>

namespace dialtaly {

class DataDir;

// Every file the program writes whole in its data folder ("*" for any characters).
QStringList filesWrittenWhole();

// Removes their leftover temporaries from dir; quietly, as they hold nothing the file itself
// does not. Only while this copy holds the data folder's lock.
void removeOwnLeftovers(const DataDir& dir);

} // namespace dialtaly
