// SPDX-License-Identifier: GPL-3.0-or-later
#include "SafeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace dialtaly {

namespace {

QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString notRegularReason(mode_t mode)
{
    if (S_ISDIR(mode))
        return QCoreApplication::translate("SafeFile", "it is a folder, not a file");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("SafeFile", "it is a pipe (FIFO), not an ordinary file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("SafeFile", "it is a device, not an ordinary file");
    return QCoreApplication::translate("SafeFile", "it is not an ordinary file");
}

QString sizeText(qint64 bytes)
{
    if (bytes > 0 && bytes % (1024 * 1024) == 0)
        return QCoreApplication::translate("SafeFile", "%1 MiB").arg(bytes / (1024 * 1024));
    if (bytes > 0 && bytes % 1024 == 0)
        return QCoreApplication::translate("SafeFile", "%1 KiB").arg(bytes / 1024);
    return QCoreApplication::translate("SafeFile", "%1 bytes").arg(bytes);
}

// Opened without waiting (a FIFO would wait for its other end), then checked on the
// descriptor itself; file adopts the descriptor.
IoResult openRegular(const QString& path, int flags, QFile& file, QIODevice::OpenMode mode)
{
    const QByteArray native = QFile::encodeName(path);
    int fd;
    do
        fd = ::open(native.constData(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return IoResult::failure(errno == EISDIR ? notRegularReason(S_IFDIR) : errnoText(errno));
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        const int error = errno;
        ::close(fd);
        return IoResult::failure(errnoText(error));
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        return IoResult::failure(notRegularReason(status.st_mode));
    }
    // A regular file's reads and writes then behave as they always do.
    const int fdFlags = ::fcntl(fd, F_GETFL);
    if (fdFlags >= 0)
        ::fcntl(fd, F_SETFL, fdFlags & ~O_NONBLOCK);
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        const QString reason = file.errorString();
        ::close(fd);
        return IoResult::failure(reason);
    }
    return IoResult::success();
}

} // namespace

IoResult openForReading(const QString& path, QFile& file, QIODevice::OpenMode mode)
{
    return openRegular(path, O_RDONLY, file, mode | QIODevice::ReadOnly);
}

IoResult openOwnForReading(const QString& path, QFile& file, bool* notOwn)
{
    *notOwn = false;
    const QByteArray native = QFile::encodeName(path);
    struct stat status = {};
    if (::lstat(native.constData(), &status) == 0 && S_ISLNK(status.st_mode)) {
        *notOwn = true;
        const QString target = QFileInfo(path).symLinkTarget();
        if (::stat(native.constData(), &status) == 0 && !S_ISREG(status.st_mode))
            return IoResult::failure(
                QCoreApplication::translate("SafeFile", "it is a link to \"%1\" (%2)")
                    .arg(target, notRegularReason(status.st_mode)));
        return IoResult::failure(
            QCoreApplication::translate("SafeFile", "it is a link to \"%1\"").arg(target));
    }
    // Not followed should a link have come meanwhile: the check is made on what was opened.
    const IoResult opened = openRegular(path, O_RDONLY | O_NOFOLLOW, file, QIODevice::ReadOnly);
    if (!opened.ok()) {
        *notOwn = ::lstat(native.constData(), &status) == 0 && !S_ISREG(status.st_mode);
        return opened;
    }
    if (::fstat(file.handle(), &status) != 0) {
        const int error = errno;
        file.close();
        return IoResult::failure(errnoText(error));
    }
    QString reason;
    if (status.st_uid != ::geteuid())
        reason = QCoreApplication::translate("SafeFile", "it belongs to another user");
    else if (status.st_nlink > 1)
        reason = QCoreApplication::translate("SafeFile",
                                             "the same file has another name too (a hard link)");
    if (reason.isEmpty())
        return IoResult::success();
    file.close();
    *notOwn = true;
    return IoResult::failure(reason);
}

namespace {

const QString TemporaryMark = QStringLiteral(".dialtaly-tmp-");
constexpr int TemporaryRandom = 6;

const char TemporaryLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// Where a whole write of path puts its new contents: the file a chain of links ends at, so
// that the links stay (whether or not that file is there yet).
QString finalTarget(const QString& path)
{
    QFileInfo file(path);
    for (int depth = 0; depth < 40 && file.isSymLink(); ++depth)
        file.setFile(file.symLinkTarget());
    return file.isSymLink() ? path : file.filePath();
}

// Writes data to a new file beside target and renames it over target. The new file is
// made exclusively, under a name of the program's own that no one gives a file, so that a
// start-up after a kill can tell it apart from anything else in the folder. With
// keepMode, it gets those permissions (the file it replaces had them).
IoResult replaceWhole(const QString& target, const QByteArray& data, std::optional<mode_t> keepMode)
{
    const QFileInfo where(target);
    const QString prefix = where.path() + QStringLiteral("/.") + where.fileName() + TemporaryMark;
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        QString name = prefix;
        for (int i = 0; i < TemporaryRandom; ++i)
            name += QLatin1Char(TemporaryLetters[QRandomGenerator::global()->bounded(
                int(sizeof TemporaryLetters) - 1)]);
        temporary = QFile::encodeName(name);
        do
            fd = ::open(temporary.constData(),
                        O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY,
                        keepMode ? 0600 : 0666);
        while (fd < 0 && errno == EINTR);
        if (fd < 0 && errno != EEXIST)
            return IoResult::failure(errnoText(errno));
    }
    if (fd < 0)
        return IoResult::failure(errnoText(EEXIST));
    const auto fail = [&](int error) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(temporary.constData());
        return IoResult::failure(errnoText(error));
    };
    // Best effort, as a file system without permissions refuses it.
    if (keepMode)
        ::fchmod(fd, *keepMode);
    for (qsizetype done = 0; done < data.size();) {
        const ssize_t wrote =
            ::write(fd, data.constData() + done, static_cast<size_t>(data.size() - done));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return fail(wrote < 0 ? errno : EIO);
        done += wrote;
    }
    // The new contents reach the disk before they replace the old, so a power cut cannot
    // leave an empty file behind the name.
    if (::fsync(fd) != 0)
        return fail(errno);
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0)
        return fail(errno);
    if (::rename(temporary.constData(), QFile::encodeName(target).constData()) != 0)
        return fail(errno);
    return IoResult::success();
}

} // namespace

IoResult writeFileWhole(const QString& path, const QByteArray& data)
{
    // A data file that is a link is written where the link points, and stays a link; but
    // only an ordinary file (or none) is replaced, never a device or a pipe.
    struct stat status = {};
    if (::stat(QFile::encodeName(path).constData(), &status) == 0 && !S_ISREG(status.st_mode))
        return IoResult::failure(notRegularReason(status.st_mode));
    const QString target = finalTarget(path);
    std::optional<mode_t> keepMode;
    if (::stat(QFile::encodeName(target).constData(), &status) == 0)
        keepMode = status.st_mode & 07777;
    return replaceWhole(target, data, keepMode);
}

IoResult writeOwnFileWhole(const QString& path, const QByteArray& data)
{
    struct stat status = {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISLNK(status.st_mode))
        return writeFileWhole(path, data);
    // The new file replaces the link itself.
    return replaceWhole(path, data, std::nullopt);
}

IoResult appendDurably(const QString& path, const QByteArray& data, bool startOnNewLine)
{
    // Unbuffered, so that bytes a failed write left behind are not written after all when
    // the file is closed.
    const bool existed = QFileInfo::exists(path);
    QFile file;
    const IoResult opened =
        openRegular(path, O_RDWR | O_APPEND | O_CREAT, file,
                    QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered);
    if (!opened.ok())
        return opened;
    const qint64 sizeBefore = file.size();
    QByteArray bytes;
    if (startOnNewLine && sizeBefore > 0) {
        char last = '\n';
        if (!file.seek(sizeBefore - 1) || file.read(&last, 1) != 1)
            return IoResult::failure(file.errorString());
        // A lone CR ends a line too (logs written elsewhere may end their lines so).
        if (last != '\n' && last != '\r')
            bytes = "\r\n";
    }
    bytes += data;
    // A failed append is cut back off, so that what is reported as not added is not there,
    // whole or in part, to be found or added again later.
    const auto undo = [&](const QString& reason) {
        if (!existed) {
            file.close();
            QFile::remove(path);
        } else if (file.isOpen())
            file.resize(sizeBefore);
        else
            QFile::resize(path, sizeBefore);
        return IoResult::failure(reason);
    };
    if (file.write(bytes) != bytes.size())
        return undo(file.errorString());
    if (::fsync(file.handle()) != 0)
        return undo(QString::fromLocal8Bit(std::strerror(errno)));
    file.close();
    if (file.error() != QFileDevice::NoError)
        return undo(file.errorString());
    return IoResult::success();
}

IoResult readWholeFile(const QString& path, QByteArray* contents, qint64 maxBytes)
{
    QFile file;
    const IoResult opened = openForReading(path, file);
    if (!opened.ok())
        return opened;
    const IoResult tooLarge = IoResult::failure(
        QCoreApplication::translate("SafeFile", "it is larger than %1").arg(sizeText(maxBytes)));
    const qint64 size = file.size();
    if (size > maxBytes)
        return tooLarge;
    // Read in blocks up to the limit, should the file grow meanwhile.
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(size));
    QByteArray block(16 * 1024, Qt::Uninitialized);
    for (;;) {
        const qint64 got = file.read(block.data(), block.size());
        if (got < 0)
            return IoResult::failure(file.errorString());
        if (got == 0)
            break;
        if (bytes.size() + got > maxBytes)
            return tooLarge;
        bytes.append(block.constData(), static_cast<qsizetype>(got));
    }
    *contents = bytes;
    return IoResult::success();
}

bool isOwnTemporaryName(const QString& name, QString* target)
{
    const qsizetype mark = name.size() - TemporaryRandom - TemporaryMark.size();
    if (mark < 2 || !name.startsWith(QLatin1Char('.')) ||
        QStringView(name).mid(mark, TemporaryMark.size()) != TemporaryMark)
        return false;
    for (const QChar c : QStringView(name).right(TemporaryRandom))
        if (c.unicode() > 127 || !std::strchr(TemporaryLetters, c.toLatin1()))
            return false;
    if (target)
        *target = name.mid(1, mark - 1);
    return true;
}

IoResult removeLeftoverTemporaryFiles(const QString& dir, const QStringList& ownNames,
                                      QStringList* removed)
{
    std::vector<QRegularExpression> own;
    for (const QString& name : ownNames)
        own.emplace_back(QRegularExpression::wildcardToRegularExpression(name));
    IoResult result = IoResult::success();
    const QStringList names =
        QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString& name : names) {
        QString target;
        if (!isOwnTemporaryName(name, &target) ||
            std::none_of(own.begin(), own.end(), [&](const QRegularExpression& pattern) {
                return pattern.match(target).hasMatch();
            }))
            continue;
        // Only what this user's copy made: an ordinary file of this user's.
        const QByteArray path = QFile::encodeName(dir + QLatin1Char('/') + name);
        struct stat status = {};
        if (::lstat(path.constData(), &status) != 0 || !S_ISREG(status.st_mode) ||
            status.st_uid != ::geteuid())
            continue;
        if (::unlink(path.constData()) != 0) {
            if (result.ok())
                result = IoResult::failure(
                    QCoreApplication::translate("SafeFile", "\"%1\" could not be removed: %2")
                        .arg(QFile::decodeName(path), errnoText(errno)));
            continue;
        }
        if (removed)
            *removed << name;
    }
    return result;
}

IoResult removeFile(const QString& path)
{
    QFile file(path);
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return IoResult::success();
    if (!file.remove())
        return IoResult::failure(file.errorString());
    return IoResult::success();
}

} // namespace dialtaly

namespace dialtaly {

IoResult moveAside(const QString& path, QString* newPath)
{
    QString target = path + QStringLiteral(".damaged");
    for (int n = 2; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++n)
        target = path + QStringLiteral(".damaged-%1").arg(n);
    QFile file(path);
    if (!file.rename(target))
        return IoResult::failure(file.errorString());
    if (newPath)
        *newPath = target;
    return IoResult::success();
}

} // namespace dialtaly
