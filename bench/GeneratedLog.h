// Access logs for the benchmarks, written as the program writes them and the same every
// run, and the baseline that only reads such a file and counts its lines.
#pragma once

#include "common/Regional.h"

#include <QDate>
#include <QString>
#include <QTemporaryDir>

namespace dialtaly::bench {

inline const QDate Today(2025, 4, 15);

const Regional& british();

// Where the logs are written, kept for the whole run.
QTemporaryDir& tempDir();

// A log of the given number of calls, written once per size and kept for the whole run.
QString logOfLines(qint64 lines);

// The baseline: QFile, unbuffered, 256 KiB blocks into a buffer allocated per call, '\n'
// found with memchr.
qint64 countLines(const QString& path);

} // namespace dialtaly::bench
