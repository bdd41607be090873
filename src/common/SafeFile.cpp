#include "SafeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace dialtaly {

IoResult writeFileWhole(const QString& path, const QByteArray& data)
{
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

IoResult appendDurably(const QString& path, const QByteArray& data, bool startOnNewLine)
{
    // Unbuffered, so that bytes a failed write left behind are not written after all when
    // the file is closed.
    QFile file(path);
    const bool existed = file.exists();
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered))
        return IoResult::failure(file.errorString());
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
        if (!existed)
            file.remove();
        else if (file.isOpen())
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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return IoResult::failure(file.errorString());
    if (file.size() > maxBytes)
        return IoResult::failure(QStringLiteral("the file is too large"));
    *contents = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return IoResult::failure(file.errorString());
    return IoResult::success();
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
