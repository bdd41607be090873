// SPDX-License-Identifier: GPL-3.0-or-later
// Each recorded call's data use, read from the byte file beside its month's log and joined to
// the log's lines: a byte line belongs to the log line at its offset when that line is its
// record. Where the two files no longer agree (lines taken out of the log by hand, the log
// begun again), each byte line goes to the first line of its record not yet taken, in order,
// so that no figure attaches to two calls or to a call of another record. A month without a
// byte file reads as before: no call has a figure.
#pragma once

#include "LogDate.h"
#include "MonthFigures.h"
#include "common/SafeFile.h"
#include "tariff/DataUse.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace dialtaly {

// A call's figures as joined; its parts are read when asked for.
struct CallDataUse {
    qsizetype line = 0; // the line's number in its log, from 0, as the viewer lists them
    qint64 offset = 0;  // where the line starts in the log
    quint64 received = 0;
    quint64 sent = 0;
    qsizetype partsAt = 0; // its parts' text in LogDataUse's store
    qsizetype partsLength = 0;
};

struct LogDataUse {
    std::vector<CallDataUse> calls; // in the log's order
    qint64 badLines = 0;            // byte lines skipped: damaged, torn, of no record
    qint64 unmatched = 0;           // byte lines whose call the log holds no more
    // Why the byte file, which is there, could not be read; no call has a figure then.
    QString problem;
    QByteArray partsText; // the calls' parts as the byte file writes them, one after another

    // The call's data use; nothing for a line without a figure, or one whose parts are
    // damaged.
    std::optional<DataUse> forLine(qsizetype line) const;
    std::optional<DataUse> use(const CallDataUse& call) const;
};

// Reads the log once (with the month figures' block reading, summed into sums when given, as
// sumLogFile sums) and its byte file beside it, both in large blocks, side by side. A log that
// cannot be read fails as sumLogFile does.
IoResult readLogDataUse(const QString& logPath, LogDataUse* data, LogSums* sums = nullptr,
                        const CountedCalls& counted = {});

// Appends a byte line, synced, on a line of its own; a last line that a crash left torn while
// this very line was appended is finished instead. Only a file Dialtaly can have made is
// written: an ordinary file of this user's with no other name, or none yet; a link (to a log,
// say) is never written through, and *notOwn is set then.
IoResult appendByteLine(const QString& path, const QByteArray& line, bool* notOwn = nullptr);
// Whether the byte file's last line is line (with its line end).
bool endsWithByteLine(const QString& path, const QByteArray& line);

} // namespace dialtaly
