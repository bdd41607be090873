// SPDX-License-Identifier: GPL-3.0-or-later
// Access logs for the benchmarks, written as the program writes them and the same every
// run, and the baseline that only reads such a file and counts its lines.
#pragma once

#include "Locales.h"

#include <QDate>
#include <QRandomGenerator>
#include <QString>
#include <QTemporaryDir>

#include <functional>

namespace dialtaly::bench {

inline const QDate Today(2025, 4, 15);

using test::british;

// Where the logs are written, kept for the whole run.
QTemporaryDir& tempDir();

// Writes lines calls to path as the program writes them, each on a day chosen by day from the
// generator seeded with seed, so that the file is the same every run.
void writeLog(const QString& path, qint64 lines, quint32 seed,
              const std::function<QDate(QRandomGenerator&)>& day);

// A log of the given number of calls, written once per size and kept for the whole run.
QString logOfLines(qint64 lines);

// The baseline: QFile, unbuffered, 256 KiB blocks into a buffer allocated per call, '\n'
// found with memchr.
qint64 countLines(const QString& path);

} // namespace dialtaly::bench
