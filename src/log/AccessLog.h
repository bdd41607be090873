// SPDX-License-Identifier: GPL-3.0-or-later
// The monthly access logs as the running program writes them: the call in progress kept in
// "autosave.txt", a stopped call appended to the log of the month it is recorded in, and
// the start-up offer to record a call that a crash or a failed write left behind.
//
// A call's line stays in a file of its own from the call's start until it is safely in the
// log or the user has declined it, so no crash and no failed write loses it unseen:
//   "autosave.txt"     the call in progress, or stopped and not yet answered for;
//   "recording.txt"    the call while it is appended to a log, with a note of the log and
//                      of its size before, so that the next start knows whether the line
//                      got there, in part or whole;
//   "kept-call-N.txt"  a call that could not be added to the log, out of the way of the
//                      calls that follow it.
#pragma once

#include "common/DataDir.h"
#include "common/LogFields.h"
#include "common/SafeFile.h"
#include "log/WaitingBytes.h"
#include "tariff/DataUse.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace dialtaly {

class Clock;
class Questions;

inline const QString AutosaveFileName = QStringLiteral("autosave.txt");
inline const QString RecordingFileName = QStringLiteral("recording.txt");

// The line that follows the call's in a file the program kept it in because the access
// log could not be written, so the next start does not speak of a crash. Recovery takes
// only the first line as the call.
inline const QByteArray KeptAfterFailedWriteLine =
    QByteArrayLiteral("kept: the access log could not be written\r\n");

// The line that follows the call's in "recording.txt": the log it is appended to, and that
// log's size before the append.
QByteArray recordingNote(const QString& logName, qint64 sizeBefore);

enum class RecoveryOutcome {
    NothingLeft,     // no call left behind
    Recorded,        // a left-over call was appended to this month's log (the user said Yes)
    Declined,        // the user said No; the file is gone
    AlreadyRecorded, // a "recording.txt" whose line had reached its log, whole or in part
                     // (then finished now); the file is gone, no question
    Damaged,         // the file held no call line; the user was told and the file is gone
    Failed,          // it could not be read or appended; the user was told, the call is kept
    NotOffered,      // the file is none the program left (a link, a pipe, a folder, another
                     // user's, a second name of another file, or more than one call): the
                     // user was told, and it is left as it is
};

class AccessLog {
public:
    // Today's date, for the month a call is recorded in, comes from the clock.
    AccessLog(const DataDir& dir, Questions& questions, const Clock& clock);

    // At the start of a call and at least once a minute of it: rewrites "autosave.txt"
    // whole with the call's line. A failure is told once, not again until an autosave has
    // succeeded. True when written.
    bool Autosave(const LogFields& call);

    // Right after the call is stopped, before asking whether to record it: the final line
    // goes to "autosave.txt", so a crash while the question is open still leaves the call
    // for recovery. A failure is told. True when written.
    bool keepStoppedCall(const LogFields& call);

    // The session ends or the program is told to end: the call's line goes to "autosave.txt"
    // for the next start to offer. No one can answer a message then, so none is shown.
    bool keepQuietly(const LogFields& call);

    // On Yes: appends the call's line to the log of today's month, by way of
    // "recording.txt". True when the call is in the log (refresh the month figures then).
    // When the append fails the user is told which file and why, and the line is kept in a
    // "kept-call-N.txt", followed by KeptAfterFailedWriteLine, for the next start to offer.
    bool RecordCall(const LogFields& call);

    // On No: removes "autosave.txt". A failure is told. True when it is gone.
    bool DiscardAutosave();

    // The whole of what follows a stop: KeepStoppedCall, the question "Record this call?",
    // then RecordCall or DiscardAutosave. True when the call was recorded. When ended says,
    // once the question is over, that the program is ending (a logout came while it was
    // open), the answer counts for nothing: the call stays in "autosave.txt" for the next
    // start to offer.
    bool offerToRecord(const LogFields& call, const std::function<bool()>& ended = {});

    // Last step of start-up: settles a "recording.txt" (its line reached the log: removed
    // quietly; it did not: offered) and offers to append each kept call, then a call left
    // in "autosave.txt", to the log of today's month. The question says which call it is,
    // and tells a call kept after a failed write from one left by a crash. Only a file the
    // program can have left is offered: an ordinary file of this user's, not a link, with no
    // second name and one call in it. With more than one file, the outcome is the first of
    // Recorded, AlreadyRecorded (either changed the log), Failed, Declined, Damaged and
    // NotOffered that one of them had.
    RecoveryOutcome OfferRecovery();

    QString logPathForToday() const;

    // The data use of the call the following writes are for, nothing for a call without a
    // figure: kept in "waiting-bytes.txt" before each of its autosaves, and written to the
    // byte file of its log in the same step as its line (DataUseText.h).
    void setCallData(std::optional<DataUse> data) { m_callData = std::move(data); }

private:
    // A call left in a file: its line without the line end, and what followed that line.
    struct LeftCall {
        QString path;
        QByteArray line;
        QByteArray rest;
    };
    // How far a recording file's line got into its log.
    struct Progress {
        enum State { NotBegun, Torn, Whole } state = NotBegun;
        QString logPath;
        QByteArray expected; // what the append writes: the record, after a CR LF if it adds one
        qsizetype written = 0;
        qint64 lineOffset = -1; // where the record starts in the log; -1: where it ends the log
    };
    struct Appending {
        IoResult result; // success: the line is in the log
        QString keptIn;  // otherwise the file that holds the call now; empty when none does
    };

    IoResult writeAutosave(const QByteArray& line);
    void tellProblem(const QString& text);
    void tellNotOffered(const QString& path, const QString& reason);

    // Appends record to the log at logPath by way of "recording.txt": source (which holds
    // the call) is rewritten with the record and a note of the log's size, renamed to
    // "recording.txt" (unless it is that file), the record appended, and the file removed.
    // Killed at any point, the call is left in source or in the recording file.
    Appending appendRecorded(const QString& source, const QByteArray& record,
                             const QString& logPath);
    // A "recording.txt" found before a new call is recorded: finished, or set aside when
    // its line never reached the log. Never written over before that.
    IoResult settleRecording();
    // Moves the file that holds record out of the way of later calls, to a new
    // "kept-call-N.txt"; where the call is now, or empty when the file does not hold it.
    QString keepAside(const QString& path, const QByteArray& record);
    bool holds(const QString& path, const QByteArray& record) const;

    // Reads a left file; nothing when it could not be read (told) or held no call (told and
    // removed), with the outcome in *problem.
    std::optional<LeftCall> readLeftCall(const QString& path, RecoveryOutcome* problem);
    Progress progressOf(const LeftCall& recording) const;
    // Writes the rest of a torn line and removes "recording.txt".
    IoResult finishRecording(const Progress& progress);
    RecoveryOutcome recoverRecording();
    RecoveryOutcome offerLeftCall(const LeftCall& left, bool kept);

    // Once the record is in the log: its figures, if any wait, go to the log's byte file,
    // unless a crash left them there already. False when they wait still, to be tried again
    // (the recording file stays for that).
    bool writeBytes(const QString& logPath, const QByteArray& record, qint64 lineOffset);

    bool isLastLineOf(const QString& logPath, const QByteArray& line) const;
    // How many bytes of record end the log as a last line without its line end: what a
    // crash while record was being appended leaves. 0 when the log does not end so.
    qsizetype tornStartOf(const QString& logPath, const QByteArray& record) const;

    DataDir m_dir;
    Questions& m_questions;
    const Clock& m_clock;
    bool m_autosaveFailureTold = false;
    WaitingBytes m_waiting;
    std::optional<DataUse> m_callData;
};

} // namespace dialtaly
