// File reading and writing that never leaves a torn file behind and never hides a failure.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

class QFile;

namespace dialtaly {

// Empty error means success; otherwise the reason, fit to show the user.
struct IoResult {
    QString error;
    bool ok() const { return error.isEmpty(); }
    static IoResult success() { return {}; }
    static IoResult failure(const QString& reason)
    {
        return {reason.isEmpty() ? QStringLiteral("unknown error") : reason};
    }
};

// Replaces the file whole: afterwards it holds the old contents or the new, never a mix.
IoResult writeFileWhole(const QString& path, const QByteArray& data);

// As writeFileWhole, for a file that is the program's alone (a call left over, a note of its
// own): a link at path is replaced by the new file, never written through, so what it points
// at stays as it was.
IoResult writeOwnFileWhole(const QString& path, const QByteArray& data);

// Appends and syncs to disk before reporting success. With startOnNewLine, a file whose
// last line has no line end (CR, LF or CR LF; torn by a crash) first gets CR LF so the new
// data starts a line.
// Anything but a regular file is refused, as openForReading does.
IoResult appendDurably(const QString& path, const QByteArray& data, bool startOnNewLine);

// Opens a data file for reading into file (which must not be open), in mode (ReadOnly, and
// flags such as Unbuffered). Anything but a regular file is refused with a reason fit to show
// the user: a FIFO would hold the program until someone wrote into it, and a device such as
// /dev/zero never ends. The open does not wait, and the check is made on what was opened, so
// nothing can be swapped in between.
IoResult openForReading(const QString& path, QFile& file,
                        QIODevice::OpenMode mode = QIODevice::ReadOnly);

// Reads a whole file of at most maxBytes, opened as openForReading opens it. A larger file
// is refused, not cut.
IoResult readWholeFile(const QString& path, QByteArray* contents,
                       qint64 maxBytes = 64 * 1024 * 1024);

// Whether name is what a whole write of a file named target leaves behind when the program
// is killed between writing the new contents and renaming them over target: target, ".",
// and six random letters or digits. Six letters of one case are taken for a word, not for a
// random name ("TelCost.txt.backup" is someone's copy).
bool isLeftoverTemporaryOf(const QString& name, const QString& target);

// At start-up: removes from the folder dir (not its subfolders) the regular files that are
// leftover temporaries of the program's own files, ownNames, where "*" stands for any
// characters ("kept-call-*.txt"). Nothing else is touched. removed, if given, gets the names
// removed; a failure gives the first file that could not be removed and why.
IoResult removeLeftoverTemporaryFiles(const QString& dir, const QStringList& ownNames,
                                      QStringList* removed = nullptr);

// Removes the file; a file that is not there is a success.
IoResult removeFile(const QString& path);

} // namespace dialtaly

namespace dialtaly {

// Renames a damaged file out of the way, to "<name>.damaged" or, when that is taken,
// "<name>.damaged-2" and so on. On success newPath holds the name it was given.
IoResult moveAside(const QString& path, QString* newPath);

} // namespace dialtaly
