// SPDX-License-Identifier: GPL-3.0-or-later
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

// Replaces the file whole: afterwards it holds the old contents or the new, never a mix. The
// new contents go to a file of their own beside it (named as isOwnTemporaryName says), which
// is renamed over it. A link is written where it points, and stays.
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

// Opens for reading, as openForReading does, a file the program writes for itself alone (a
// call left for the next start), and only one it can have written: an ordinary file of this
// user's, not a link, with no other name (a hard link, to a log say). Anything else is
// refused with a reason fit to show, and *notOwn is set; a file that is not there or cannot
// be read is refused with *notOwn false.
IoResult openOwnForReading(const QString& path, QFile& file, bool* notOwn);

// Reads a whole file of at most maxBytes, opened as openForReading opens it. A larger file
// is refused, not cut.
IoResult readWholeFile(const QString& path, QByteArray* contents,
                       qint64 maxBytes = 64 * 1024 * 1024);

// Whether name is one a whole write gives its new file until it is renamed over its target:
// "." + the target's name + ".dialtaly-tmp-" + six random letters or digits, made beside the
// target and only if no file had the name. No one names a file so; a kill before the rename
// leaves it. target, if given, gets the target's name.
bool isOwnTemporaryName(const QString& name, QString* target = nullptr);

// At start-up: removes from the folder dir (not its subfolders) what killed whole writes of
// the program's own files, ownNames, left: files named as isOwnTemporaryName says, for a
// target that one of ownNames matches ("*" stands for any characters: "kept-call-*.txt"),
// that are ordinary files of this user's. Nothing else is touched, whatever its name.
// removed, if given, gets the names removed; a failure gives the first file that could not
// be removed and why.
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
