// SPDX-License-Identifier: GPL-3.0-or-later
// The directory that holds every data file; files are named by their bare names in it.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace dialtaly {

class Questions;

// Why the data files are where they are.
enum class DataDirReason {
    ProgramFolder,         // beside the program, whose folder can be written
    Installed,             // an installed copy: always the per-user folder
    ProgramFolderReadOnly, // the program's folder cannot be written: the per-user folder
};

struct DataDirChoice {
    QString path;
    DataDirReason reason = DataDirReason::ProgramFolder;
};

// Where the program runs from, what it is told by, and how a folder is tried for writing:
// main() fills it in for the running program, tests with temporary folders.
struct ProgramPlaces {
    QString programDir;
    // A file that only an installation puts there (the desktop entry); empty for none.
    QString installedMarker;
    // The per-user data location (QStandardPaths::AppDataLocation).
    QString perUserDir;
    // True when a file can be made in the folder; a test may answer for it (chmod does
    // not stop root).
    std::function<bool(const QString& dir)> canWrite;
};

class DataDir {
public:
    explicit DataDir(QString path);

    // The program's own directory, or the per-user data location for an installed copy or
    // where the program's directory cannot be written. Makes the per-user folder.
    static DataDirChoice choose(const ProgramPlaces& places);

    // Tries to make a file in the folder: permission bits are not enough (read-only mounts,
    // ACLs, root). Leaves nothing behind.
    static bool canWrite(const QString& dir);

    const QString& path() const { return m_path; }
    QString filePath(const QString& name) const;
    bool exists(const QString& name) const;

private:
    QString m_path;
};

// A call that could not be added to the access log waits in "kept-call-" + number + ".txt"
// until a start offers it, oldest (lowest number) first. Numbers run from 1 to
// MaxKeptCallNumber, nine digits: the names made and the names read are the same.
constexpr int MaxKeptCallNumber = 999999999;
QString keptCallFileName(int number);
// The number in a kept call's file name; 0 for any other name.
int keptCallNumber(const QString& name);
// Whatever stands at a kept call's name in the folder (a file, a link, a folder...), lowest
// number first.
QStringList keptCallFiles(const QString& dir);
// The number for the next kept call in the folder: after the last one, so that they are
// offered in the order they were kept; once the numbers run out, the lowest one free. No
// name in the folder is taken for it, whatever it is.
int nextKeptCallNumber(const QString& dir);

// Records which program folder the user was told about, in the per-user folder.
inline const QString MovedToldFileName = QStringLiteral(".program-folder-told");

// When the data files moved to the per-user folder because the program's folder cannot be
// written, tells the user once (once for each program folder) where they are and why, and
// copies the calls left waiting in the program's folder (waitingCallFile and the kept calls)
// into the data folder, for the start-up recovery to offer: all of them or, when a call
// already waits in the data folder's waitingCallFile or a copy fails, none until a later
// start. The kept calls get numbers after the data folder's own. Their bytes
// (waitingBytesFile) come with them, after the data folder's own entries. Nothing for any
// other choice.
void tellOfMovedDataDir(const ProgramPlaces& places, const DataDirChoice& choice,
                        const QString& waitingCallFile, const QString& waitingBytesFile,
                        Questions& questions);

} // namespace dialtaly
