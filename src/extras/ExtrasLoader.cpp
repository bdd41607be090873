// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExtrasLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QPluginLoader>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace dialtaly {

namespace {

// What runs as the user may have been made or changed by the user or root alone.
bool ownedByAnother(const struct stat& status)
{
    return status.st_uid != ::geteuid() && status.st_uid != 0;
}

bool writableByOthers(const struct stat& status)
{
    return (status.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

QString errnoReason(int error)
{
    if (error == ENOENT || error == ENOTDIR)
        return QCoreApplication::translate("ExtrasLoader", "not found");
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

QString extrasFolder(const QString& programDir)
{
    const QDir dir(programDir);
    // The same sign of an installed copy as the data folder's choice takes.
    if (QFileInfo(dir.filePath(QStringLiteral(DIALTALY_INSTALLED_MARKER))).isFile())
        return QDir::cleanPath(dir.filePath(QStringLiteral(DIALTALY_EXTRAS_INSTALLED_DIR)));
    return QDir::cleanPath(programDir);
}

QString extrasRefusal(const QString& path)
{
    struct stat status = {};
    if (::stat(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), &status) != 0)
        return errnoReason(errno);
    if (!S_ISDIR(status.st_mode))
        return QCoreApplication::translate("ExtrasLoader", "not found");
    // Whoever may write the folder may put another file in the module's place.
    if (ownedByAnother(status))
        return QCoreApplication::translate("ExtrasLoader", "its folder is owned by another user");
    if (writableByOthers(status))
        return QCoreApplication::translate("ExtrasLoader", "its folder is writable by others");

    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return errnoReason(errno);
    // A link could lead anywhere, a FIFO would hold the program up as it is read.
    if (S_ISLNK(status.st_mode))
        return QCoreApplication::translate("ExtrasLoader", "a link, not the module itself");
    if (S_ISFIFO(status.st_mode))
        return QCoreApplication::translate("ExtrasLoader", "a FIFO, not a module");
    if (!S_ISREG(status.st_mode))
        return QCoreApplication::translate("ExtrasLoader", "not an ordinary file");
    if (ownedByAnother(status))
        return QCoreApplication::translate("ExtrasLoader", "owned by another user");
    if (writableByOthers(status))
        return QCoreApplication::translate("ExtrasLoader", "writable by others");
    return {};
}

Extras* loadExtras(QString* error, const QString& folder)
{
    for (QObject* linked : QPluginLoader::staticInstances())
        if (auto* extras = qobject_iid_cast<Extras>(linked, DIALTALY_EXTRAS_IID))
            return extras;

    // The folder's real path, so that the checks and the load see the same file.
    const QString realFolder = QFileInfo(folder).canonicalFilePath();
    const QString path = QDir(realFolder.isEmpty() ? folder : realFolder)
                             .filePath(QStringLiteral(DIALTALY_EXTRAS_FILE_NAME));
    QString reason = extrasRefusal(path);
    if (reason.isEmpty()) {
        QPluginLoader loader(path);
        // Read from the file without loading it: a module of another build, or one built
        // with other options, may crash as it is loaded.
        const QJsonObject about = loader.metaData();
        if (about.isEmpty()) {
            reason =
                QCoreApplication::translate("ExtrasLoader", "damaged, or not a module of Dialtaly");
        } else if (about.value(QLatin1String("IID")).toString() !=
                       QLatin1String(DIALTALY_EXTRAS_IID) ||
                   about.value(QLatin1String("MetaData"))
                           .toObject()
                           .value(QLatin1String("build"))
                           .toString() != QLatin1String(DIALTALY_EXTRAS_BUILD)) {
            reason = QCoreApplication::translate("ExtrasLoader",
                                                 "from another version or build of Dialtaly");
        } else if (auto* extras =
                       qobject_iid_cast<Extras>(loader.instance(), DIALTALY_EXTRAS_IID)) {
            // Qt keeps a module loaded once, and hands out its one instance again.
            return extras;
        } else {
            reason = loader.errorString();
        }
    }
    *error = QStringLiteral("\"%1\": %2").arg(QDir::toNativeSeparators(path), reason);
    return nullptr;
}

} // namespace dialtaly
