// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessLog.h"

#include "LogDataUse.h"
#include "LogRecord.h"
#include "common/Clock.h"
#include "common/DataDir.h"
#include "common/Questions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace dialtaly {

namespace {

const QString ProblemTitle = QStringLiteral(" Dialtaly");

// Translated where they are asked, once the language is chosen. The line breaks are the
// question's own, kept in every language.
const char* const CrashQuestion =
    QT_TRANSLATE_NOOP("AccessLog", " The program quit unexpectedly \r\n last time without saving "
                                   "the \r\n access log. Do you want to \r\n save it now?\r\n");
const char* const KeptCallQuestion =
    QT_TRANSLATE_NOOP("AccessLog", " The call could not be added to the \r\n access log last "
                                   "time, so it was kept. \r\n Do you want to add it now?\r\n");

// A left-over call is one line of a few dozen bytes and a note; this much is plenty.
constexpr qint64 LeftFileReadLimit = 64 * 1024;

const QByteArray NoteStart = QByteArrayLiteral("appending to ");
const QByteArray NoteMiddle = QByteArrayLiteral(" after byte ");

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

bool isLineEnd(char byte)
{
    return byte == '\n' || byte == '\r';
}

QByteArray withoutLineEnd(QByteArray line)
{
    while (!line.isEmpty() && isLineEnd(line.back()))
        line.chop(1);
    return line;
}

// The first line (ended by CR, LF or CR LF) and what follows its line end.
std::pair<QByteArray, QByteArray> firstLineAndRest(const QByteArray& contents)
{
    qsizetype end = 0;
    while (end < contents.size() && !isLineEnd(contents[end]))
        ++end;
    qsizetype next = end;
    if (next < contents.size() && contents[next] == '\r')
        ++next;
    if (next < contents.size() && contents[next] == '\n')
        ++next;
    return {contents.left(end), contents.mid(next)};
}

struct NotedPlace {
    QString logName;
    qint64 sizeBefore = 0;
};

// Only a month's log is taken as the place, so that a damaged note names no other file.
std::optional<NotedPlace> parseNote(const QByteArray& rest)
{
    const QByteArray note = firstLineAndRest(rest).first;
    if (!note.startsWith(NoteStart))
        return std::nullopt;
    const qsizetype middle = note.indexOf(NoteMiddle, NoteStart.size());
    if (middle < 0)
        return std::nullopt;
    const QString name = QString::fromLatin1(note.mid(NoteStart.size(), middle - NoteStart.size()));
    const QByteArray digits = note.mid(middle + NoteMiddle.size());
    if (digits.isEmpty() || digits.size() > 18 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    for (int month = 1; month <= 12; ++month)
        if (name == LogFileName(month))
            return NotedPlace{name, digits.toLongLong()};
    return std::nullopt;
}

// Replaces to, if there, in one step.
IoResult renameOver(const QString& from, const QString& to)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        return IoResult::failure(QString::fromLocal8Bit(std::strerror(errno)));
    return IoResult::success();
}

bool present(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Whether anything after a left call's line reads as a call too: a log, or a copy of one,
// never a file the program left, which holds one call and at most a note.
bool holdsAnotherCall(QByteArray rest)
{
    while (!rest.isEmpty()) {
        auto [line, next] = firstLineAndRest(rest);
        if (!line.isEmpty() && parseLogRecordUtf8(line))
            return true;
        rest = next;
    }
    return false;
}

// Which call a left line is, in words: its start date and time, duration and cost, as the
// line has them. Empty when the line cannot be cut so.
QString callInWords(const QByteArray& line)
{
    const QString text = logLineText(line).trimmed();
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    const qsizetype durationStart = text.lastIndexOf(QLatin1Char(' ')) + 1;
    if (colon < 1 || durationStart <= colon + 3)
        return QString();
    qsizetype timeStart = colon;
    while (timeStart > 0 && text.at(timeStart - 1).isDigit())
        --timeStart;
    const QString cost = text.left(timeStart).trimmed();
    const QString date = text.mid(colon + 3, durationStart - colon - 3).trimmed();
    if (cost.isEmpty() || date.isEmpty())
        return QString();
    return QCoreApplication::translate("AccessLog",
                                       " The call started on %1 at %2, \r\n lasted %3 and "
                                       "cost %4.\r\n")
        .arg(date, text.mid(timeStart, colon + 3 - timeStart), text.mid(durationStart), cost);
}

} // namespace

QByteArray recordingNote(const QString& logName, qint64 sizeBefore)
{
    return NoteStart + logName.toLatin1() + NoteMiddle + QByteArray::number(sizeBefore) + "\r\n";
}

AccessLog::AccessLog(const DataDir& dir, Questions& questions, const Clock& clock)
    : m_dir(dir), m_questions(questions), m_clock(clock), m_waiting(dir)
{
}

QString AccessLog::logPathForToday() const
{
    return m_dir.filePath(LogFileName(m_clock.now().date().month()));
}

IoResult AccessLog::writeAutosave(const QByteArray& line)
{
    // The figures first: whichever line a crash leaves in the autosave has its own beside it.
    if (m_callData)
        m_waiting.keepRunning(withoutLineEnd(line), *m_callData);
    const IoResult written = writeOwnFileWhole(m_dir.filePath(AutosaveFileName), line);
    if (written.ok())
        m_waiting.saved(withoutLineEnd(line));
    return written;
}

bool AccessLog::writeBytes(const QString& logPath, const QByteArray& record, qint64 lineOffset)
{
    const QByteArray line = withoutLineEnd(record);
    const std::optional<DataUse> use = m_waiting.find(line);
    if (!use)
        return true;
    if (lineOffset < 0)
        lineOffset = QFileInfo(logPath).size() - record.size();
    const QString bytePath = byteFilePathFor(logPath);
    const QByteArray byteLine = byteFileLine(lineOffset, *use, line);
    if (!endsWithByteLine(bytePath, byteLine)) {
        bool notOwn = false;
        const IoResult appended = appendByteLine(bytePath, byteLine, &notOwn);
        if (!appended.ok()) {
            tellProblem(QCoreApplication::translate(
                            "AccessLog", "The call was added to the access log, but the bytes it "
                                         "moved could not be written to \"%1\":\n%2")
                            .arg(shown(bytePath), appended.error));
            // A file in the way that is none of Dialtaly's stays so: nothing to try again.
            if (!notOwn)
                return false;
        }
    }
    m_waiting.drop(line);
    return true;
}

void AccessLog::tellProblem(const QString& text)
{
    m_questions.tell(ProblemTitle, text);
}

void AccessLog::tellNotOffered(const QString& path, const QString& reason)
{
    tellProblem(QCoreApplication::translate(
                    "AccessLog", "\"%1\" is not a call that Dialtaly kept: %2.\n\nIt is not "
                                 "offered for the access log, and the file is left as it is.")
                    .arg(shown(path), reason));
}

bool AccessLog::keepQuietly(const LogFields& call)
{
    return writeAutosave(logRecordBytes(call)).ok();
}

bool AccessLog::Autosave(const LogFields& call)
{
    const IoResult result = writeAutosave(logRecordBytes(call));
    if (result.ok()) {
        m_autosaveFailureTold = false;
        return true;
    }
    // Set before telling: ticks go on while the message is open.
    if (!m_autosaveFailureTold) {
        m_autosaveFailureTold = true;
        tellProblem(QCoreApplication::translate(
                        "AccessLog", "The call in progress could not be saved to \"%1\":\n%2\n\n"
                                     "If Dialtaly stops unexpectedly, this call cannot be "
                                     "recovered. Saving is tried again at every autosave.")
                        .arg(shown(m_dir.filePath(AutosaveFileName)), result.error));
    }
    return false;
}

bool AccessLog::keepStoppedCall(const LogFields& call)
{
    const IoResult result = writeAutosave(logRecordBytes(call));
    if (result.ok())
        return true;
    tellProblem(QCoreApplication::translate(
                    "AccessLog", "The stopped call could not be saved to \"%1\":\n%2\n\n"
                                 "If Dialtaly stops before the call is recorded, it is lost.")
                    .arg(shown(m_dir.filePath(AutosaveFileName)), result.error));
    return false;
}

bool AccessLog::holds(const QString& path, const QByteArray& record) const
{
    // A link or a second name holds nothing of the program's, whatever it reads as.
    QFile file;
    bool notOwn = false;
    if (!openOwnForReading(path, file, &notOwn).ok())
        return false;
    return firstLineAndRest(file.read(LeftFileReadLimit)).first == withoutLineEnd(record);
}

QString AccessLog::keepAside(const QString& path, const QByteArray& record)
{
    if (!holds(path, record))
        return QString();
    if (keptCallNumber(QFileInfo(path).fileName()) > 0)
        return path;
    const QString keptPath = m_dir.filePath(keptCallFileName(nextKeptCallNumber(m_dir.path())));
    if (!renameOver(path, keptPath).ok())
        return path;
    // The note of a recording no longer applies; this says why the call is here. Should it
    // fail, the file's name says as much.
    writeOwnFileWhole(keptPath, record + KeptAfterFailedWriteLine);
    return keptPath;
}

AccessLog::Appending AccessLog::appendRecorded(const QString& source, const QByteArray& record,
                                               const QString& logPath)
{
    const QString recording = m_dir.filePath(RecordingFileName);
    if (source != recording && present(recording)) {
        const IoResult settled = settleRecording();
        if (!settled.ok())
            return {
                IoResult::failure(
                    QCoreApplication::translate(
                        "AccessLog", "\"%1\", left by an earlier call, could not be settled: %2")
                        .arg(shown(recording), settled.error)),
                keepAside(source, record)};
    }
    const QByteArray note = recordingNote(QFileInfo(logPath).fileName(), QFileInfo(logPath).size());
    // The source was only read: a link there is replaced, never written through (it may
    // point at a log, or out of the data folder).
    IoResult step = writeOwnFileWhole(source, record + note);
    if (!step.ok()) {
        step = IoResult::failure(
            QCoreApplication::translate("AccessLog", "\"%1\" could not be written: %2")
                .arg(shown(source), step.error));
    } else if (source != recording) {
        step = renameOver(source, recording);
        if (!step.ok())
            step = IoResult::failure(QCoreApplication::translate(
                                         "AccessLog", "\"%1\" could not be renamed to \"%2\": %3")
                                         .arg(shown(source), shown(recording), step.error));
    }
    if (!step.ok())
        return {step, keepAside(source, record)};
    const IoResult appended = appendDurably(logPath, record, true);
    if (!appended.ok()) {
        // A failed append is cut back off; should a part of it have stayed all the same, the
        // recording is left to finish it (the next start, or the next call's recording).
        const LeftCall left{recording, withoutLineEnd(record), note};
        const bool begun = progressOf(left).state != Progress::NotBegun;
        return {appended, begun ? recording : keepAside(recording, record)};
    }
    // The call is recorded; its figures, should they not get there, wait with the recording
    // for the next start.
    if (!writeBytes(logPath, record, -1))
        return {IoResult::success(), QString()};
    // Should this fail, the note tells the next start that the line is in the log.
    const IoResult removed = removeFile(recording);
    if (!removed.ok())
        tellProblem(QCoreApplication::translate(
                        "AccessLog", "The call was added to the access log, but \"%1\" could not "
                                     "be removed:\n%2")
                        .arg(shown(recording), removed.error));
    return {IoResult::success(), QString()};
}

bool AccessLog::RecordCall(const LogFields& call)
{
    const QByteArray record = logRecordBytes(call);
    const QString logPath = logPathForToday();
    const QString autosavePath = m_dir.filePath(AutosaveFileName);
    const Appending appending = appendRecorded(autosavePath, record, logPath);
    // The figures stay while a file holds the call, or a recording that waits for them.
    m_waiting.callEnded(!appending.result.ok() || present(m_dir.filePath(RecordingFileName)));
    if (appending.result.ok())
        return true;
    QString error = appending.result.error;
    if (appending.keptIn.isEmpty()) {
        // No file could hold the call while it was appended, and none holds it now: it is
        // appended all the same, as nothing else would keep it.
        const IoResult appended = appendDurably(logPath, record, true);
        if (appended.ok()) {
            writeBytes(logPath, record, -1);
            m_waiting.callEnded(false);
            // An earlier line of this call, left there, must not be offered again.
            const IoResult removed = removeFile(autosavePath);
            if (!removed.ok())
                tellProblem(QCoreApplication::translate(
                                "AccessLog", "The call was added to the access log, but an "
                                             "earlier copy of it in \"%1\" could not be removed:\n"
                                             "%2\n\nAnswer No when Dialtaly offers it at its "
                                             "next start.")
                                .arg(shown(autosavePath), removed.error));
            return true;
        }
        error = appended.error;
    }
    tellProblem(
        QCoreApplication::translate("AccessLog",
                                    "The call could not be added to the access log \"%1\":\n%2\n\n")
            .arg(shown(logPath), error) +
        (appending.keptIn.isEmpty()
             ? QCoreApplication::translate(
                   "AccessLog", "It could not be kept in \"%1\" either, so it is not recorded.")
                   .arg(shown(autosavePath))
             : QCoreApplication::translate(
                   "AccessLog", "It is kept in \"%1\" and will be offered again when Dialtaly "
                                "next starts.")
                   .arg(shown(appending.keptIn))));
    return false;
}

bool AccessLog::DiscardAutosave()
{
    const IoResult removed = removeFile(m_dir.filePath(AutosaveFileName));
    if (removed.ok())
        return true;
    tellProblem(QCoreApplication::translate(
                    "AccessLog", "\"%1\" could not be removed:\n%2\n\n"
                                 "Dialtaly will offer to record this call at its next start.")
                    .arg(shown(m_dir.filePath(AutosaveFileName)), removed.error));
    return false;
}

bool AccessLog::offerToRecord(const LogFields& call, const std::function<bool()>& ended)
{
    keepStoppedCall(call);
    const bool yes = m_questions.askYesNo(
        QCoreApplication::translate("AccessLog", "Record this call?"),
        QCoreApplication::translate("AccessLog", " Do you want to add this \n\r call to "
                                                 "the access log? "));
    // A question closed by the session's end comes back as a No nobody gave.
    if (ended && ended())
        return false;
    if (yes)
        return RecordCall(call);
    // Its figures go after the call: a crash between leaves them with no call to join.
    m_waiting.callEnded(!DiscardAutosave());
    return false;
}

bool AccessLog::isLastLineOf(const QString& logPath, const QByteArray& line) const
{
    QFile log;
    if (!openForReading(logPath, log).ok())
        return false;
    const qint64 size = log.size();
    // The line, its CR LF and the line end before it.
    const qint64 from = std::max<qint64>(0, size - line.size() - 3);
    if (!log.seek(from))
        return false;
    const QByteArray tail = withoutLineEnd(log.read(size - from));
    if (!tail.endsWith(line))
        return false;
    const qsizetype before = tail.size() - line.size();
    return before == 0 ? from == 0 : isLineEnd(tail.at(before - 1));
}

qsizetype AccessLog::tornStartOf(const QString& logPath, const QByteArray& record) const
{
    QFile log;
    if (!openForReading(logPath, log).ok())
        return 0;
    const qint64 size = log.size();
    const qint64 from = std::max<qint64>(0, size - record.size());
    if (!log.seek(from))
        return 0;
    const QByteArray tail = log.read(size - from);
    if (tail.isEmpty() || isLineEnd(tail.back()))
        return 0;
    qsizetype lineStart = tail.size();
    while (lineStart > 0 && !isLineEnd(tail[lineStart - 1]))
        --lineStart;
    // A last line that began before the tail is longer than the record.
    if (lineStart == 0 && from > 0)
        return 0;
    const QByteArray piece = tail.mid(lineStart);
    return record.startsWith(piece) ? piece.size() : 0;
}

std::optional<AccessLog::LeftCall> AccessLog::readLeftCall(const QString& path,
                                                           RecoveryOutcome* problem)
{
    QByteArray contents;
    {
        QFile file;
        bool notOwn = false;
        const IoResult opened = openOwnForReading(path, file, &notOwn);
        if (notOwn) {
            tellNotOffered(path, opened.error);
            *problem = RecoveryOutcome::NotOffered;
            return std::nullopt;
        }
        if (opened.ok())
            contents = file.read(LeftFileReadLimit);
        if (!opened.ok() || file.error() != QFileDevice::NoError) {
            tellProblem(QCoreApplication::translate(
                            "AccessLog", "\"%1\", which holds a call that was not recorded, could "
                                         "not be read:\n%2\n\nThe file is left in place.")
                            .arg(shown(path), opened.ok() ? file.errorString() : opened.error));
            *problem = RecoveryOutcome::Failed;
            return std::nullopt;
        }
    }
    auto [line, rest] = firstLineAndRest(contents);
    if (line.isEmpty() || !parseLogRecordUtf8(line)) {
        const IoResult removed = removeFile(path);
        tellProblem(QCoreApplication::translate(
                        "AccessLog", "\"%1\" was left by a call that was not recorded, but it is "
                                     "damaged and holds no call to add to the access log.\n\n")
                        .arg(shown(path)) +
                    (removed.ok()
                         ? QCoreApplication::translate("AccessLog", "The file has been removed.")
                         : QCoreApplication::translate("AccessLog", "It could not be removed:\n%1")
                               .arg(removed.error)));
        *problem = RecoveryOutcome::Damaged;
        return std::nullopt;
    }
    if (holdsAnotherCall(rest)) {
        tellNotOffered(path,
                       QCoreApplication::translate(
                           "AccessLog", "it holds more than one call, as an access log does"));
        *problem = RecoveryOutcome::NotOffered;
        return std::nullopt;
    }
    return LeftCall{path, line, rest};
}

AccessLog::Progress AccessLog::progressOf(const LeftCall& recording) const
{
    const QByteArray record = recording.line + "\r\n";
    Progress progress;
    progress.expected = record;
    const std::optional<NotedPlace> place = parseNote(recording.rest);
    if (!place) {
        // Its note damaged from outside: the line was recorded if it ends today's log.
        progress.logPath = logPathForToday();
        progress.written = tornStartOf(progress.logPath, record);
        progress.state = progress.written > 0                             ? Progress::Torn
                         : isLastLineOf(progress.logPath, recording.line) ? Progress::Whole
                                                                          : Progress::NotBegun;
        return progress;
    }
    progress.logPath = m_dir.filePath(place->logName);
    QFile log;
    if (!openForReading(progress.logPath, log).ok() || log.isSequential())
        return progress;
    const qint64 size = log.size();
    const qint64 before = place->sizeBefore;
    // Cut shorter since, the log cannot tell: the call is offered.
    if (size < before)
        return progress;
    const qint64 from = std::max<qint64>(0, before - 1);
    if (!log.seek(from))
        return progress;
    const QByteArray bytes = log.read(before - from + 2 + record.size());
    if (bytes.size() < before - from)
        return progress;
    // The append starts a line of its own after a last line without its line end.
    if (before > 0 && !isLineEnd(bytes.front()))
        progress.expected = "\r\n" + record;
    const QByteArray written = bytes.mid(before - from);
    if (written.isEmpty())
        return progress;
    progress.lineOffset = before + (progress.expected.size() - record.size());
    if (written.startsWith(progress.expected)) {
        progress.state = Progress::Whole;
    } else if (progress.expected.startsWith(written) && from + bytes.size() == size) {
        progress.state = Progress::Torn;
        progress.written = written.size();
    }
    return progress;
}

IoResult AccessLog::finishRecording(const Progress& progress)
{
    if (progress.state == Progress::Torn) {
        const IoResult appended =
            appendDurably(progress.logPath, progress.expected.mid(progress.written), false);
        if (!appended.ok())
            return appended;
    }
    // Its figures not written, the recording stays for the next start to try again.
    if (!writeBytes(progress.logPath,
                    progress.expected.mid(progress.expected.startsWith("\r\n") ? 2 : 0),
                    progress.lineOffset))
        return IoResult::success();
    const QString recording = m_dir.filePath(RecordingFileName);
    const IoResult removed = removeFile(recording);
    if (!removed.ok())
        tellProblem(QCoreApplication::translate("AccessLog", "\"%1\" could not be removed:\n%2")
                        .arg(shown(recording), removed.error));
    return IoResult::success();
}

IoResult AccessLog::settleRecording()
{
    const QString recording = m_dir.filePath(RecordingFileName);
    // A link is no recording of the program's: the new recording replaces it, never what it
    // points at.
    if (QFileInfo(recording).isSymLink())
        return IoResult::success();
    QByteArray contents;
    {
        QFile file;
        bool notOwn = false;
        const IoResult opened = openOwnForReading(recording, file, &notOwn);
        if (!opened.ok())
            return opened;
        contents = file.read(LeftFileReadLimit);
        if (file.error() != QFileDevice::NoError)
            return IoResult::failure(file.errorString());
    }
    const auto [line, rest] = firstLineAndRest(contents);
    if (line.isEmpty() || !parseLogRecordUtf8(line))
        return IoResult::failure(QCoreApplication::translate("AccessLog", "it holds no call"));
    const Progress progress = progressOf({recording, line, rest});
    if (progress.state != Progress::NotBegun)
        return finishRecording(progress);
    // Never added to the log: kept for the next start, like any call that could not be.
    if (keepAside(recording, line + "\r\n") == recording)
        return IoResult::failure(
            QCoreApplication::translate("AccessLog", "it could not be moved aside"));
    return IoResult::success();
}

RecoveryOutcome AccessLog::offerLeftCall(const LeftCall& left, bool kept)
{
    const bool keptAfterFailedWrite =
        kept || withoutLineEnd(left.rest) == withoutLineEnd(KeptAfterFailedWriteLine);
    // Which call it is, as there may be more than one.
    QString question = QCoreApplication::translate(
        "AccessLog", keptAfterFailedWrite ? KeptCallQuestion : CrashQuestion);
    const QString which = callInWords(left.line);
    if (!which.isEmpty())
        question += QStringLiteral("\r\n") + which;
    const bool yes = m_questions.askYesNo(QStringLiteral(" Dialtaly"), question);
    if (!yes) {
        const IoResult removed = removeFile(left.path);
        if (!removed.ok())
            tellProblem(QCoreApplication::translate("AccessLog", "\"%1\" could not be removed:\n%2")
                            .arg(shown(left.path), removed.error));
        else
            m_waiting.drop(left.line);
        return RecoveryOutcome::Declined;
    }
    const QString logPath = logPathForToday();
    const Appending appending = appendRecorded(left.path, left.line + "\r\n", logPath);
    if (appending.result.ok())
        return RecoveryOutcome::Recorded;
    tellProblem(QCoreApplication::translate(
                    "AccessLog", "The call could not be added to the access log \"%1\":\n%2\n\n")
                    .arg(shown(logPath), appending.result.error) +
                (appending.keptIn.isEmpty()
                     ? QCoreApplication::translate(
                           "AccessLog", "It could not be kept either, so it is not recorded.")
                     : QCoreApplication::translate(
                           "AccessLog", "It is kept in \"%1\" and will be offered again when "
                                        "Dialtaly next starts.")
                           .arg(shown(appending.keptIn))));
    return RecoveryOutcome::Failed;
}

RecoveryOutcome AccessLog::recoverRecording()
{
    RecoveryOutcome problem = RecoveryOutcome::Failed;
    const std::optional<LeftCall> left = readLeftCall(m_dir.filePath(RecordingFileName), &problem);
    if (!left)
        return problem;
    const Progress progress = progressOf(*left);
    if (progress.state == Progress::NotBegun)
        return offerLeftCall(*left, false);
    // Recorded when the program stopped, or part way: the user had said Yes to it.
    const IoResult finished = finishRecording(progress);
    if (finished.ok())
        return RecoveryOutcome::AlreadyRecorded;
    tellProblem(QCoreApplication::translate(
                    "AccessLog", "The call that was being added to the access log \"%1\" when "
                                 "Dialtaly stopped could not be finished:\n%2\n\nIt is kept in "
                                 "\"%3\", and Dialtaly tries again at its next start.")
                    .arg(shown(progress.logPath), finished.error, shown(left->path)));
    return RecoveryOutcome::Failed;
}

RecoveryOutcome AccessLog::OfferRecovery()
{
    m_waiting.load();
    std::vector<RecoveryOutcome> outcomes;
    if (present(m_dir.filePath(RecordingFileName)))
        outcomes.push_back(recoverRecording());
    // Kept calls are older than a call left in "autosave.txt": offered first.
    QStringList left = keptCallFiles(m_dir.path());
    const QString autosavePath = m_dir.filePath(AutosaveFileName);
    if (present(autosavePath))
        left << autosavePath;
    for (const QString& path : left) {
        RecoveryOutcome problem = RecoveryOutcome::Failed;
        const std::optional<LeftCall> call = readLeftCall(path, &problem);
        outcomes.push_back(call ? offerLeftCall(*call, path != autosavePath) : problem);
    }
    // The figures of calls no file holds any more (recorded or declined when the program
    // stopped) could only attach to another call: they go.
    std::vector<QByteArray> waiting;
    QStringList holding = keptCallFiles(m_dir.path());
    holding << m_dir.filePath(RecordingFileName) << autosavePath;
    for (const QString& path : holding) {
        QFile file;
        bool notOwn = false;
        if (openOwnForReading(path, file, &notOwn).ok())
            waiting.push_back(firstLineAndRest(file.read(LeftFileReadLimit)).first);
    }
    m_waiting.keepOnly(waiting);
    for (const RecoveryOutcome outcome :
         {RecoveryOutcome::Recorded, RecoveryOutcome::AlreadyRecorded, RecoveryOutcome::Failed,
          RecoveryOutcome::Declined, RecoveryOutcome::Damaged, RecoveryOutcome::NotOffered})
        if (std::find(outcomes.begin(), outcomes.end(), outcome) != outcomes.end())
            return outcome;
    return RecoveryOutcome::NothingLeft;
}

} // namespace dialtaly
