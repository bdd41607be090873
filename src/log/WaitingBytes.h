// SPDX-License-Identifier: GPL-3.0-or-later
// "waiting-bytes.txt": the data use of each call that is not yet in a log, by the call's line,
// so that a call recovered after a crash or kept after a failed write keeps its bytes. The
// running call's figures are written before each autosave of its line, with those of the line
// the autosave holds until then, so that whichever line a crash leaves has its own figures.
// Written whole; an entry goes once its call's figures are in a byte file or the call is
// declined, and at start-up those of calls no file holds any more.
#pragma once

#include "DataUseText.h"
#include "common/DataDir.h"
#include "common/SafeFile.h"

#include <vector>

namespace dialtaly {

class WaitingBytes {
public:
    explicit WaitingBytes(const DataDir& dir) : m_dir(dir) {}

    // What an earlier run left; a file Dialtaly cannot have written, or a bad line, holds
    // nothing.
    void load();
    // Before the running call's line is autosaved.
    IoResult keepRunning(QByteArrayView line, const DataUse& use);
    // The autosave of line succeeded: it is the line a crash would leave.
    void saved(QByteArrayView line) { m_savedLine = line.toByteArray(); }
    // The running call is answered for: recorded or declined (its figures go), or kept in a
    // file for the next start (the figures of its last line stay, for that file).
    IoResult callEnded(bool kept);

    std::optional<DataUse> find(QByteArrayView line) const;
    // The call's figures are in its byte file, or the call is gone.
    IoResult drop(QByteArrayView line);
    // Keeps only the entries of these lines.
    IoResult keepOnly(const std::vector<QByteArray>& lines);

private:
    struct Entry {
        QByteArray line;
        DataUse use;
        bool running = false;
    };
    IoResult write();

    DataDir m_dir;
    std::vector<Entry> m_entries;
    QByteArray m_savedLine;
};

} // namespace dialtaly
