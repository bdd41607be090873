// The monthly access logs as the running program writes them: the call in progress kept in
// "autosave.txt", a stopped call appended to the log of the month it is recorded in, and
// the start-up offer to record a call that a crash left behind.
//
// A call's line stays in "autosave.txt" from its first autosave until it is safely in the
// log or the user has declined it, so no crash and no failed write loses it unseen.
#pragma once

#include "common/DataDir.h"
#include "common/LogFields.h"
#include "common/SafeFile.h"

#include <QByteArray>
#include <QString>

namespace dialtaly {

class Clock;
class Questions;

inline const QString AutosaveFileName = QStringLiteral("autosave.txt");

// The line that follows the call's in "autosave.txt" when the program kept the call there
// because the access log could not be written, so the next start does not speak of a crash.
// Recovery takes only the first line as the call.
inline const QByteArray KeptAfterFailedWriteLine =
    QByteArrayLiteral("kept: the access log could not be written\r\n");

enum class RecoveryOutcome {
    NothingLeft,     // no "autosave.txt"
    Recorded,        // the left-over call was appended to this month's log
    Declined,        // the user said No; the file is gone
    AlreadyRecorded, // the line was already the log's last line, or its torn start, which its
                     // rest now finishes; the file is gone, no question
    Damaged,         // the file held no call line; the user was told and the file is gone
    Failed,          // it could not be read or appended; the user was told, the file is kept
};

class AccessLog {
public:
    // Today's date, for the month a call is recorded in, comes from the clock.
    AccessLog(const DataDir& dir, Questions& questions, const Clock& clock);

    // Every 60th tick of a call: rewrites "autosave.txt" whole with the call's line. A
    // failure is told once, not again until an autosave has succeeded. True when written.
    bool Autosave(const LogFields& call);

    // Right after the call is stopped, before asking whether to record it: the final line
    // goes to "autosave.txt", so a crash while the question is open still leaves the call
    // for recovery. A failure is told. True when written.
    bool KeepStoppedCall(const LogFields& call);

    // The session ends or the program is told to end: the call's line goes to "autosave.txt"
    // for the next start to offer. No one can answer a message then, so none is shown.
    bool KeepQuietly(const LogFields& call);

    // On Yes: appends the call's line to the log of today's month, then removes
    // "autosave.txt". True when the call is in the log (refresh the month figures then).
    // When the append fails the user is told which file and why, and the line is left in
    // "autosave.txt", followed by KeptAfterFailedWriteLine, for the next start to offer.
    bool RecordCall(const LogFields& call);

    // On No: removes "autosave.txt". A failure is told. True when it is gone.
    bool DiscardAutosave();

    // The whole of what follows a stop: KeepStoppedCall, the question "Record this call?",
    // then RecordCall or DiscardAutosave. True when the call was recorded.
    bool OfferToRecord(const LogFields& call);

    // Last step of start-up: offers to append a call left in "autosave.txt" to the log of
    // today's month. The question tells a call kept after a failed write from one left by a
    // crash.
    RecoveryOutcome OfferRecovery();

    QString LogPathForToday() const;

private:
    IoResult WriteAutosave(const QByteArray& line);
    bool AutosaveHolds(const QByteArray& line) const;
    bool IsLastLineOf(const QString& logPath, const QByteArray& line) const;
    // How many bytes of record end the log as a last line without its line end: what a
    // crash while record was being appended leaves. 0 when the log does not end so.
    qsizetype TornStartOf(const QString& logPath, const QByteArray& record) const;
    void TellProblem(const QString& text);

    DataDir m_dir;
    Questions& m_questions;
    const Clock& m_clock;
    bool m_autosaveFailureTold = false;
};

} // namespace dialtaly
