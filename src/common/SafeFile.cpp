#include "SafeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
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

IoResult writeFileWhole(const QString& path, const QByteArray& data)
{
    // QSaveFile follows a link and renames its new file over the link's target: a data file
    // that is a link to a device or a pipe would have that replaced. Only an ordinary file
    // (or none) is replaced.
    struct stat status = {};
    if (::stat(QFile::encodeName(path).constData(), &status) == 0 && !S_ISREG(status.st_mode))
        return IoResult::failure(notRegularReason(status.st_mode));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return IoResult::failure(file.errorString());
    if (file.write(data) != data.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return IoResult::failure(reason);
    }
    // The new contents reach the disk before they replace the old, so a power cut cannot
    // leave an empty file behind the new name.
    if (::fsync(file.handle()) != 0) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        file.cancelWriting();
        return IoResult::failure(reason);
    }
    if (!file.commit())
        return IoResult::failure(file.errorString());
    return IoResult::success();
}

IoResult writeOwnFileWhole(const QString& path, const QByteArray& data)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat status = {};
    if (::lstat(native.constData(), &status) != 0 || !S_ISLNK(status.st_mode))
        return writeFileWhole(path, data);
    // QSaveFile resolves links; here the new file is made beside the link, under the name a
    // whole write's temporary file has, and renamed over the link itself.
    QByteArray temporary = native + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return IoResult::failure(errnoText(errno));
    const auto fail = [&](int error) {
        ::close(fd);
        ::unlink(temporary.constData());
        return IoResult::failure(errnoText(error));
    };
    for (qsizetype done = 0; done < data.size();) {
        const ssize_t wrote =
            ::write(fd, data.constData() + done, static_cast<size_t>(data.size() - done));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return fail(wrote < 0 ? errno : EIO);
        done += wrote;
    }
    if (::fsync(fd) != 0)
        return fail(errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return IoResult::failure(errnoText(error));
    }
    if (::rename(temporary.constData(), native.constData()) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return IoResult::failure(errnoText(error));
    }
    return IoResult::success();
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

bool isLeftoverTemporaryOf(const QString& name, const QString& target)
{
    // QSaveFile and writeOwnFileWhole both name their new file so.
    constexpr int Random = 6;
    if (name.size() != target.size() + 1 + Random || !name.startsWith(target) ||
        name.at(target.size()) != QLatin1Char('.'))
        return false;
    bool lower = false;
    bool upper = false;
    bool digit = false;
    for (const QChar c : QStringView(name).right(Random)) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            lower = true;
        else if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            upper = true;
        else if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digit = true;
        else
            return false;
    }
    return digit || (lower && upper);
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
        const QString target = name.left(name.lastIndexOf(QLatin1Char('.')));
        if (!isLeftoverTemporaryOf(name, target) ||
            std::none_of(own.begin(), own.end(), [&](const QRegularExpression& pattern) {
                return pattern.match(target).hasMatch();
            }))
            continue;
        const QString path = dir + QLatin1Char('/') + name;
        struct stat status = {};
        if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
            continue;
        if (::unlink(QFile::encodeName(path).constData()) != 0) {
            if (result.ok())
                result = IoResult::failure(
                    QCoreApplication::translate("SafeFile", "\"%1\" could not be removed: %2")
                        .arg(path, errnoText(errno)));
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
