// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataDir.h"

#include "Questions.h"
#include "SafeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <vector>

namespace dialtaly {

DataDir::DataDir(QString path) : m_path(std::move(path)) {}

DataDirChoice DataDir::choose(const ProgramPlaces& places)
{
    const bool installed =
        !places.installedMarker.isEmpty() && QFileInfo(places.installedMarker).isFile();
    if (!installed) {
        const bool writable =
            places.canWrite ? places.canWrite(places.programDir) : canWrite(places.programDir);
        if (writable)
            return {places.programDir, DataDirReason::ProgramFolder};
    }
    QDir().mkpath(places.perUserDir);
    return {places.perUserDir,
            installed ? DataDirReason::Installed : DataDirReason::ProgramFolderReadOnly};
}

bool DataDir::canWrite(const QString& dir)
{
    QTemporaryFile probe(dir + QStringLiteral("/.dialtaly-probe-XXXXXX"));
    return probe.open();
}

QString DataDir::filePath(const QString& name) const
{
    return m_path + QLatin1Char('/') + name;
}

bool DataDir::exists(const QString& name) const
{
    return QFileInfo::exists(filePath(name));
}

namespace {

const QString KeptCallPrefix = QStringLiteral("kept-call-");
const QString KeptCallSuffix = QStringLiteral(".txt");

// Every name: the callers keep those KeptCallNumber accepts. A name filter would be matched
// by a regular expression, compiled on every start just for this.
QStringList keptCallNames(const QString& dir, QDir::Filters filters)
{
    return QDir(dir).entryList(filters, QDir::Unsorted);
}

} // namespace

QString keptCallFileName(int number)
{
    return KeptCallPrefix + QString::number(number) + KeptCallSuffix;
}

int keptCallNumber(const QString& name)
{
    if (!name.startsWith(KeptCallPrefix) || !name.endsWith(KeptCallSuffix))
        return 0;
    const QString digits = name.mid(KeptCallPrefix.size(),
                                    name.size() - KeptCallPrefix.size() - KeptCallSuffix.size());
    if (digits.isEmpty() || digits.size() > 9 || digits.startsWith(QLatin1Char('0')))
        return 0;
    for (const QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    return digits.toInt();
}

QStringList keptCallFiles(const QString& dir)
{
    std::vector<std::pair<int, QString>> numbered;
    // Whatever stands at a kept call's name, so that the recovery can say why it is none.
    for (const QString& name :
         keptCallNames(dir, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot))
        if (const int number = keptCallNumber(name))
            numbered.emplace_back(number, dir + QLatin1Char('/') + name);
    std::sort(numbered.begin(), numbered.end());
    QStringList paths;
    for (const auto& [number, path] : numbered)
        paths << path;
    return paths;
}

int nextKeptCallNumber(const QString& dir)
{
    std::vector<int> taken;
    for (const QString& name :
         keptCallNames(dir, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot))
        if (const int number = keptCallNumber(name))
            taken.push_back(number);
    std::sort(taken.begin(), taken.end());
    if (taken.empty())
        return 1;
    if (taken.back() < MaxKeptCallNumber)
        return taken.back() + 1;
    int free = 1;
    for (const int number : taken) {
        if (number > free)
            break;
        free = number + 1;
    }
    return free;
}

namespace {

// The waiting calls' bytes: a few calls' entries; anything far larger is not Dialtaly's.
constexpr qint64 WaitingBytesLimit = 1 << 20;

// The program folder's waiting bytes, put after the data folder's own entries (those of its
// kept calls), so that the calls carried over keep their figures. Only files Dialtaly made
// are read or written: a link at either name is left as it is.
IoResult carryWaitingBytes(const QString& from, const QString& to)
{
    QFile source;
    bool notOwn = false;
    if (!QFileInfo(from).isSymLink() && !QFileInfo::exists(from))
        return IoResult::success();
    if (!openOwnForReading(from, source, &notOwn).ok() && notOwn)
        return IoResult::success();
    source.close();
    QByteArray carried;
    IoResult result = readWholeFile(from, &carried, WaitingBytesLimit);
    if (!result.ok() || carried.isEmpty())
        return result;
    QByteArray contents;
    if (QFileInfo(to).isSymLink() || QFileInfo::exists(to)) {
        QFile target;
        result = openOwnForReading(to, target, &notOwn);
        if (!result.ok())
            return result;
        target.close();
        result = readWholeFile(to, &contents, WaitingBytesLimit);
        if (!result.ok())
            return result;
        if (!contents.isEmpty() && !contents.endsWith('\n') && !contents.endsWith('\r'))
            contents += "\r\n";
    }
    return writeOwnFileWhole(to, contents + carried);
}

} // namespace

void tellOfMovedDataDir(const ProgramPlaces& places, const DataDirChoice& choice,
                        const QString& waitingCallFile, const QString& waitingBytesFile,
                        Questions& questions)
{
    if (choice.reason != DataDirReason::ProgramFolderReadOnly)
        return;
    const DataDir data(choice.path);
    const DataDir program(places.programDir);
    // The folder told about, so that a copy run from another read-only folder tells again.
    const QByteArray toldLine = places.programDir.toUtf8() + '\n';
    QByteArray told;
    if (readWholeFile(data.filePath(MovedToldFileName), &told, 64 * 1024).ok() && told == toldLine)
        return;

    QString text = QCoreApplication::translate(
                       "DataDir", "Dialtaly keeps its files in \"%1\", because its own folder "
                                  "\"%2\" cannot be written. Access logs, tariffs and settings "
                                  "in \"%2\" are not used; copy them into \"%1\" to go on with "
                                  "them.")
                       .arg(choice.path, places.programDir);
    // Calls left beside the program (a crash or a failed write before the folder became
    // read-only) are carried over once; the program's folder cannot lose its copies, so
    // carrying them again would offer the same calls at every start. Until they are carried
    // over the user is told again.
    bool carriedOver = true;
    const QString waiting = program.filePath(waitingCallFile);
    QStringList sources;
    if (QFileInfo::exists(waiting))
        sources << waiting;
    sources << keptCallFiles(places.programDir);
    // Only calls the program left: a link (to a log, say) or a second name of another file
    // would come over as a call of its own, to be recorded twice.
    sources.erase(std::remove_if(sources.begin(), sources.end(),
                                 [](const QString& path) {
                                     QFile file;
                                     bool notOwn = false;
                                     openOwnForReading(path, file, &notOwn);
                                     return notOwn;
                                 }),
                  sources.end());
    const auto shownList = [](const QStringList& paths) {
        return QStringLiteral("\"") + paths.join(QStringLiteral("\", \"")) + QLatin1Char('"');
    };
    if (!sources.isEmpty() && sources.first() == waiting && data.exists(waitingCallFile)) {
        carriedOver = false;
        text += (sources.size() == 1
                     ? QCoreApplication::translate(
                           "DataDir", "\n\nThe call left waiting in %1 is not copied yet, as "
                                      "another call waits in \"%2\"; it is copied at a start "
                                      "once that one is dealt with.")
                     : QCoreApplication::translate(
                           "DataDir", "\n\nThe calls left waiting in %1 are not copied yet, as "
                                      "another call waits in \"%2\"; they are copied at a start "
                                      "once that one is dealt with."))
                    .arg(shownList(sources), choice.path);
    } else if (!sources.isEmpty()) {
        QStringList made;
        IoResult copied = IoResult::success();
        QString failedSource;
        for (const QString& source : sources) {
            // A call's line and a note; anything far larger is not one.
            QByteArray contents;
            copied = readWholeFile(source, &contents, 64 * 1024);
            const QString target =
                source == waiting
                    ? data.filePath(waitingCallFile)
                    : data.filePath(keptCallFileName(nextKeptCallNumber(choice.path)));
            if (copied.ok())
                copied = writeOwnFileWhole(target, contents);
            if (!copied.ok()) {
                failedSource = source;
                break;
            }
            made << target;
        }
        // Last, so that a failure takes back only the calls' copies.
        if (copied.ok()) {
            copied = carryWaitingBytes(program.filePath(waitingBytesFile),
                                       data.filePath(waitingBytesFile));
            if (!copied.ok())
                failedSource = program.filePath(waitingBytesFile);
        }
        if (copied.ok()) {
            text += (sources.size() == 1
                         ? QCoreApplication::translate(
                               "DataDir", "\n\nThe call left waiting in %1 has been copied "
                                          "there, and you are asked about recording it next.")
                         : QCoreApplication::translate(
                               "DataDir", "\n\nThe %1 calls left waiting in %2 have been copied "
                                          "there, and you are asked about recording each next.")
                               .arg(sources.size()))
                        .arg(shownList(sources));
        } else {
            // None or all: the copies made are taken back, to be made again with the rest.
            for (const QString& target : made)
                removeFile(target);
            carriedOver = false;
            text += (sources.size() == 1
                         ? QCoreApplication::translate(
                               "DataDir", "\n\nThe call left waiting in \"%1\" could not be "
                                          "copied there: %2. It is tried again at the next start.")
                         : QCoreApplication::translate(
                               "DataDir", "\n\nThe call left waiting in \"%1\" could not be "
                                          "copied there: %2. The calls waiting there are tried "
                                          "again at the next start."))
                        .arg(failedSource, copied.error);
        }
    }
    questions.tell(QStringLiteral("Dialtaly"), text);
    // Not remembered when this fails: the user is told again, which does no harm.
    if (carriedOver)
        writeOwnFileWhole(data.filePath(MovedToldFileName), toldLine);
}

} // namespace dialtaly
