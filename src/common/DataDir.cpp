#include "DataDir.h"

#include "Questions.h"
#include "SafeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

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

void tellOfMovedDataDir(const ProgramPlaces& places, const DataDirChoice& choice,
                        const QString& waitingCallFile, Questions& questions)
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

    QString text = QStringLiteral("Dialtaly keeps its files in \"%1\", because its own folder "
                                  "\"%2\" cannot be written. Access logs, tariffs and settings "
                                  "in \"%2\" are not used; copy them into \"%1\" to go on with "
                                  "them.")
                       .arg(choice.path, places.programDir);
    // A call left beside the program (a crash before the folder became read-only) is carried
    // over once; the program's folder cannot lose its copy, so carrying it again would offer
    // the same call at every start. Until it is carried over the user is told again.
    bool carriedOver = true;
    const QString waiting = program.filePath(waitingCallFile);
    if (QFileInfo::exists(waiting)) {
        if (data.exists(waitingCallFile)) {
            carriedOver = false;
            text += QStringLiteral("\n\nThe call left waiting in \"%1\" is not copied yet, as "
                                   "another call waits in \"%2\"; it is copied at a start once "
                                   "that one is dealt with.")
                        .arg(waiting, choice.path);
        } else {
            // A call's line and a note; anything far larger is not one.
            QByteArray contents;
            IoResult copied = readWholeFile(waiting, &contents, 64 * 1024);
            if (copied.ok())
                copied = writeOwnFileWhole(data.filePath(waitingCallFile), contents);
            if (copied.ok()) {
                text += QStringLiteral("\n\nThe call left waiting in \"%1\" has been copied "
                                       "there, and you are asked about recording it next.")
                            .arg(waiting);
            } else {
                carriedOver = false;
                text += QStringLiteral("\n\nThe call left waiting in \"%1\" could not be copied "
                                       "there: %2. It is tried again at the next start.")
                            .arg(waiting, copied.error);
            }
        }
    }
    questions.tell(QStringLiteral("Dialtaly"), text);
    // Not remembered when this fails: the user is told again, which does no harm.
    if (carriedOver)
        writeOwnFileWhole(data.filePath(MovedToldFileName), toldLine);
}

} // namespace dialtaly
