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
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append))
        return IoResult::failure(file.errorString());
    QByteArray bytes;
    if (startOnNewLine && file.size() > 0) {
        char last = '\n';
        if (!file.seek(file.size() - 1) || file.read(&last, 1) != 1)
            return IoResult::failure(file.errorString());
        if (last != '\n')
            bytes = "\r\n";
    }
    bytes += data;
    if (file.write(bytes) != bytes.size() || !file.flush())
        return IoResult::failure(file.errorString());
    if (::fsync(file.handle()) != 0)
        return IoResult::failure(QString::fromLocal8Bit(std::strerror(errno)));
    file.close();
    if (file.error() != QFileDevice::NoError)
        return IoResult::failure(file.errorString());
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
