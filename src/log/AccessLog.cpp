#include "AccessLog.h"

#include "LogRecord.h"
#include "common/Clock.h"
#include "common/DataDir.h"
#include "common/Questions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace dialtaly {

namespace {

const QString ProblemTitle = QStringLiteral(" Dialtaly");

const QString CrashQuestion =
    QStringLiteral(" The program quit unexpectedly \r\n last time without saving the \r\n "
                   "access log. Do you want to \r\n save it now?\r\n");
const QString KeptCallQuestion =
    QStringLiteral(" The call could not be added to the \r\n access log last time, so it "
                   "was kept. \r\n Do you want to add it now?\r\n");

// A left-over autosave is one line of a few dozen bytes; this much is plenty to find it.
constexpr qint64 AutosaveReadLimit = 64 * 1024;

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QByteArray withoutLineEnd(QByteArray line)
{
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return line;
}

} // namespace

AccessLog::AccessLog(const DataDir& dir, Questions& questions, const Clock& clock)
    : m_dir(dir), m_questions(questions), m_clock(clock)
{
}

QString AccessLog::LogPathForToday() const
{
    return m_dir.filePath(LogFileName(m_clock.now().date().month()));
}

IoResult AccessLog::WriteAutosave(const QByteArray& line)
{
    return writeFileWhole(m_dir.filePath(AutosaveFileName), line);
}

void AccessLog::TellProblem(const QString& text)
{
    m_questions.tell(ProblemTitle, text);
}

bool AccessLog::KeepQuietly(const LogFields& call)
{
    return WriteAutosave(LogRecordBytes(call)).ok();
}

bool AccessLog::Autosave(const LogFields& call)
{
    const IoResult result = WriteAutosave(LogRecordBytes(call));
    if (result.ok()) {
        m_autosaveFailureTold = false;
        return true;
    }
    // Set before telling: ticks go on while the message is open.
    if (!m_autosaveFailureTold) {
        m_autosaveFailureTold = true;
        TellProblem(QStringLiteral("The call in progress could not be saved to \"%1\":\n%2\n\n"
                                   "If Dialtaly stops unexpectedly, this call cannot be "
                                   "recovered. Saving is tried again at every autosave.")
                        .arg(shown(m_dir.filePath(AutosaveFileName)), result.error));
    }
    return false;
}

bool AccessLog::KeepStoppedCall(const LogFields& call)
{
    const IoResult result = WriteAutosave(LogRecordBytes(call));
    if (result.ok())
        return true;
    TellProblem(QStringLiteral("The stopped call could not be saved to \"%1\":\n%2\n\n"
                               "If Dialtaly stops before the call is recorded, it is lost.")
                    .arg(shown(m_dir.filePath(AutosaveFileName)), result.error));
    return false;
}

bool AccessLog::AutosaveHolds(const QByteArray& line) const
{
    QFile file(m_dir.filePath(AutosaveFileName));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return file.read(AutosaveReadLimit).startsWith(line);
}

bool AccessLog::RecordCall(const LogFields& call)
{
    const QByteArray line = LogRecordBytes(call);
    const QString logPath = LogPathForToday();
    const IoResult appended = appendDurably(logPath, line, true);
    if (!appended.ok()) {
        // Should the marked copy fail, the line left there by the stop still keeps the call;
        // the next start then asks as after a crash.
        const bool kept =
            WriteAutosave(line + KeptAfterFailedWriteLine).ok() || AutosaveHolds(line);
        TellProblem(QStringLiteral("The call could not be added to the access log \"%1\":\n%2\n\n")
                        .arg(shown(logPath), appended.error) +
                    (kept ? QStringLiteral("It is kept in \"%1\" and will be offered again when "
                                           "Dialtaly next starts.")
                                .arg(shown(m_dir.filePath(AutosaveFileName)))
                          : QStringLiteral("It could not be kept in \"%1\" either, so it is not "
                                           "recorded.")
                                .arg(shown(m_dir.filePath(AutosaveFileName)))));
        return false;
    }
    // Should this fail, the next start finds the line already at the end of the log and
    // does not add it twice.
    const IoResult removed = removeFile(m_dir.filePath(AutosaveFileName));
    if (!removed.ok())
        TellProblem(QStringLiteral("The call was added to the access log, but \"%1\" could not "
                                   "be removed:\n%2")
                        .arg(shown(m_dir.filePath(AutosaveFileName)), removed.error));
    return true;
}

bool AccessLog::DiscardAutosave()
{
    const IoResult removed = removeFile(m_dir.filePath(AutosaveFileName));
    if (removed.ok())
        return true;
    TellProblem(QStringLiteral("\"%1\" could not be removed:\n%2\n\n"
                               "Dialtaly will offer to record this call at its next start.")
                    .arg(shown(m_dir.filePath(AutosaveFileName)), removed.error));
    return false;
}

bool AccessLog::OfferToRecord(const LogFields& call)
{
    KeepStoppedCall(call);
    const bool yes =
        m_questions.askYesNo(QStringLiteral("Record this call?"),
                             QStringLiteral(" Do you want to add this ") + QStringLiteral("\n\r") +
                                 QStringLiteral(" call to the access log? "));
    if (yes)
        return RecordCall(call);
    DiscardAutosave();
    return false;
}

bool AccessLog::IsLastLineOf(const QString& logPath, const QByteArray& line) const
{
    QFile log(logPath);
    if (!log.open(QIODevice::ReadOnly))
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
    return before == 0 ? from == 0 : tail.at(before - 1) == '\n';
}

qsizetype AccessLog::TornStartOf(const QString& logPath, const QByteArray& record) const
{
    QFile log(logPath);
    if (!log.open(QIODevice::ReadOnly))
        return 0;
    const qint64 size = log.size();
    const qint64 from = std::max<qint64>(0, size - record.size());
    if (!log.seek(from))
        return 0;
    const QByteArray tail = log.read(size - from);
    if (tail.isEmpty() || tail.endsWith('\n'))
        return 0;
    const qsizetype lineStart = tail.lastIndexOf('\n') + 1;
    // A last line that began before the tail is longer than the record.
    if (lineStart == 0 && from > 0)
        return 0;
    const QByteArray piece = tail.mid(lineStart);
    return record.startsWith(piece) ? piece.size() : 0;
}

RecoveryOutcome AccessLog::OfferRecovery()
{
    const QString autosavePath = m_dir.filePath(AutosaveFileName);
    if (!QFileInfo::exists(autosavePath))
        return RecoveryOutcome::NothingLeft;

    QByteArray contents;
    {
        QFile file(autosavePath);
        if (!file.open(QIODevice::ReadOnly)) {
            TellProblem(QStringLiteral("\"%1\", which holds a call that was not recorded, could "
                                       "not be read:\n%2\n\nThe file is left in place.")
                            .arg(shown(autosavePath), file.errorString()));
            return RecoveryOutcome::Failed;
        }
        contents = file.read(AutosaveReadLimit);
        if (file.error() != QFileDevice::NoError) {
            TellProblem(QStringLiteral("\"%1\", which holds a call that was not recorded, could "
                                       "not be read:\n%2\n\nThe file is left in place.")
                            .arg(shown(autosavePath), file.errorString()));
            return RecoveryOutcome::Failed;
        }
    }
    const qsizetype lineEnd = contents.indexOf('\n');
    const QByteArray line = withoutLineEnd(lineEnd < 0 ? contents : contents.left(lineEnd));
    const QByteArray rest = lineEnd < 0 ? QByteArray() : contents.mid(lineEnd + 1);
    const bool keptAfterFailedWrite =
        withoutLineEnd(rest) == withoutLineEnd(KeptAfterFailedWriteLine);

    if (line.isEmpty() || !ParseLogRecordUtf8(line)) {
        const IoResult removed = removeFile(autosavePath);
        TellProblem(QStringLiteral("\"%1\" was left by a call that was not recorded, but it is "
                                   "damaged and holds no call to add to the access log.\n\n")
                        .arg(shown(autosavePath)) +
                    (removed.ok()
                         ? QStringLiteral("The file has been removed.")
                         : QStringLiteral("It could not be removed:\n%1").arg(removed.error)));
        return RecoveryOutcome::Damaged;
    }

    const QString logPath = LogPathForToday();
    const QByteArray record = line + "\r\n";
    const auto appendFailed = [&](const IoResult& appended) {
        TellProblem(QStringLiteral("The call could not be added to the access log \"%1\":\n%2\n\n"
                                   "It is kept in \"%3\" and will be offered again when "
                                   "Dialtaly next starts.")
                        .arg(shown(logPath), appended.error, shown(autosavePath)));
        return RecoveryOutcome::Failed;
    };
    const qsizetype torn = TornStartOf(logPath, record);
    if (torn > 0) {
        // The program stopped while this call was being appended, after the user had said
        // Yes to it: its rest finishes the line, which then counts once.
        const IoResult appended = appendDurably(logPath, record.mid(torn), false);
        if (!appended.ok())
            return appendFailed(appended);
    }
    if (torn > 0 || IsLastLineOf(logPath, line)) {
        // Recorded just before the program stopped; only the clean-up was missed.
        const IoResult removed = removeFile(autosavePath);
        if (!removed.ok())
            TellProblem(QStringLiteral("\"%1\" could not be removed:\n%2")
                            .arg(shown(autosavePath), removed.error));
        return RecoveryOutcome::AlreadyRecorded;
    }

    const bool yes = m_questions.askYesNo(QStringLiteral(" Dialtaly"),
                                          keptAfterFailedWrite ? KeptCallQuestion : CrashQuestion);
    if (yes) {
        const IoResult appended = appendDurably(logPath, record, true);
        if (!appended.ok())
            return appendFailed(appended);
    }
    const IoResult removed = removeFile(autosavePath);
    if (!removed.ok())
        TellProblem(QStringLiteral("\"%1\" could not be removed:\n%2")
                        .arg(shown(autosavePath), removed.error));
    return yes ? RecoveryOutcome::Recorded : RecoveryOutcome::Declined;
}

} // namespace dialtaly
