// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandRun.h"

#include "app/cli/StatusReport.h"
#include "app/desktop/SingleInstance.h"
#include "common/DataDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/statvfs.h>
#include <unistd.h>

namespace dialtaly {

namespace {

// Whether a file could be made in dir, told by the permissions and the mount alone: a probe
// file would be a write.
bool looksWritable(const QString& dir)
{
    const QByteArray native = QFile::encodeName(dir);
    struct statvfs mount = {};
    // Making a file in a folder takes both the write and the search permission. A folder that does
    // not exist fails the first test and counts as not writable.
    return ::access(native.constData(), W_OK | X_OK) == 0 &&
           ::statvfs(native.constData(), &mount) == 0 && (mount.f_flag & ST_RDONLY) == 0;
}

// Adds a line end only where the text has none, so the help and version texts, which bring their
// own, get no blank line after them.
void say(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    if (!text.endsWith(QLatin1Char('\n')))
        std::fputc('\n', stream);
    // Flushed each time, so that lines on the output and the error stream come out in the order
    // they were said when both go to one place.
    std::fflush(stream);
}

QString shown(const QString& dir)
{
    return QDir::toNativeSeparators(dir);
}

// Only for Start, Stop and Toggle: any other mode would be sent as a toggle and change the call.
// runWithoutWindow deals with the rest before it gets here.
CallRequest requestFor(CommandMode mode)
{
    switch (mode) {
    case CommandMode::Start:
        return CallRequest::Start;
    case CommandMode::Stop:
        return CallRequest::Stop;
    default:
        return CallRequest::Toggle;
    }
}

} // namespace

QString lookUpDataDir(const ProgramPlaces& places)
{
    ProgramPlaces looked = places;
    // The check is filled in on a copy, so the caller's places stay as they were; a check the
    // caller brought is used as it is.
    looked.canWrite = places.canWrite ? places.canWrite : looksWritable;
    const bool installed =
        !looked.installedMarker.isEmpty() && QFileInfo(looked.installedMarker).isFile();
    // An installed program never uses its own folder, even a writable one, and the check is then
    // not made at all.
    if (!installed && looked.canWrite(looked.programDir))
        return looked.programDir;
    return looked.perUserDir;
}

// Looks first at whether the request got through, and only for an answered one at what the copy
// said; reply.answer is not read otherwise.
std::optional<int> tellCallReply(CommandMode mode, const CallReply& reply,
                                 const QString& dataDirPath, std::FILE* out, std::FILE* err)
{
    switch (reply.outcome) {
    case CallReply::Outcome::Absent:
        // The one case without an exit code: the caller goes on to start the window. Stop and
        // Toggle with no copy running are failures.
        if (mode == CommandMode::Start)
            return std::nullopt;
        say(err, QCoreApplication::translate("CommandLine",
                                             "Dialtaly is not running with its files in \"%1\".")
                     .arg(shown(dataDirPath)));
        return ExitFailed;
    case CallReply::Outcome::Silent:
        say(err, QCoreApplication::translate("CommandLine",
                                             "Dialtaly seems to be running here but does not "
                                             "answer (its files are in \"%1\").")
                     .arg(shown(dataDirPath)));
        return ExitFailed;
    case CallReply::Outcome::Unknown:
        say(err, QCoreApplication::translate("CommandLine",
                                             "The copy of Dialtaly running with its files in "
                                             "\"%1\" does not take this request.")
                     .arg(shown(dataDirPath)));
        return ExitFailed;
    case CallReply::Outcome::Interrupted:
        // The one failure that ends without a message.
        return ExitFailed;
    case CallReply::Outcome::Answered:
        break;
    }
    switch (reply.answer) {
    case CallAnswer::Started:
        say(out, QCoreApplication::translate("CommandLine", "The call is started."));
        return ExitDone;
    case CallAnswer::Stopped:
        say(out, QCoreApplication::translate(
                     "CommandLine", "The call is stopped; Dialtaly asks whether to record it."));
        return ExitDone;
    // Counts as done, since the call asked for is there; a script may repeat --start without an
    // error. The same holds for NotRunning below.
    case CallAnswer::AlreadyRunning:
        say(out, QCoreApplication::translate("CommandLine", "A call is running already."));
        return ExitDone;
    case CallAnswer::NotRunning:
        say(out, QCoreApplication::translate("CommandLine", "No call is running."));
        return ExitDone;
    case CallAnswer::Busy:
        break;
    }
    say(err, QCoreApplication::translate("CommandLine",
                                         "Dialtaly waits for an answer in one of its windows; "
                                         "the call is left as it is."));
    return ExitFailed;
}

std::optional<int> runWithoutWindow(const CommandLine& line, const QString& dataDirPath,
                                    const Clock& clock, const Regional& regional, std::FILE* out,
                                    std::FILE* err)
{
    // Comes before the mode, which may be set beside an error.
    if (!line.error.isEmpty()) {
        say(err, QStringLiteral("dialtaly: ") + line.error);
        return ExitUsage;
    }
    // Help and version return from here, so they work without looking at the data folder or asking
    // a running copy.
    switch (line.mode) {
    case CommandMode::Window:
        return std::nullopt;
    case CommandMode::Help:
        say(out, helpText());
        return ExitDone;
    case CommandMode::Version:
        say(out, versionText());
        return ExitDone;
    case CommandMode::Status:
    case CommandMode::Start:
    case CommandMode::Stop:
    case CommandMode::Toggle:
        break;
    }
    // A folder named on the command line that is not there is a mistake, not a new start.
    if (!line.dataDir.isEmpty() && !QFileInfo(line.dataDir).isDir()) {
        say(err, QCoreApplication::translate("CommandLine", "There is no folder \"%1\".")
                     .arg(shown(line.dataDir)));
        return ExitFailed;
    }
    // An empty result from tellCallReply is passed on as it is, and so --start with no copy
    // running leads to the window.
    if (line.mode != CommandMode::Status)
        return tellCallReply(line.mode, SingleInstance::ask(dataDirPath, requestFor(line.mode)),
                             dataDirPath, out, err);

    const CallReply asked = SingleInstance::ask(dataDirPath, CallRequest::Show);
    std::optional<RunningCall> call;
    // The call is taken only from a real answer; otherwise it stays empty, which readStatus takes
    // for "no copy answered".
    if (asked.outcome == CallReply::Outcome::Answered)
        call = asked.call;
    StatusReport report = readStatus(DataDir(dataDirPath), clock, regional, call);
    // Set here because readStatus is given only the call and cannot tell a silent copy from an
    // absent one.
    report.copySilent = asked.outcome == CallReply::Outcome::Silent;
    // Problems go to the error stream, so the JSON on the output stays readable for a script.
    for (const QString& problem : report.problems)
        say(err, problem);
    // Only the message is wanted: the exit code is dropped, and the figures read from the folder
    // are still printed.
    if (asked.outcome == CallReply::Outcome::Unknown)
        tellCallReply(line.mode, asked, dataDirPath, out, err);
    say(out,
        line.json ? QString::fromUtf8(statusJson(report, regional)) : statusText(report, regional));
    return ExitDone;
}

} // namespace dialtaly
