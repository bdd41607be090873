#include "DataDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace dialtaly {

DataDir::DataDir(QString path) : m_path(std::move(path)) {}

QString DataDir::forProgram()
{
    const QString own = QCoreApplication::applicationDirPath();
    {
        // Directory permission bits are not enough (read-only mounts, ACLs): try it.
        QTemporaryFile probe(own + QStringLiteral("/.dialtaly-probe-XXXXXX"));
        if (probe.open())
            return own;
    }
    const QString perUser = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(perUser);
    return perUser;
}

QString DataDir::filePath(const QString& name) const
{
    return m_path + QLatin1Char('/') + name;
}

bool DataDir::exists(const QString& name) const
{
    return QFileInfo::exists(filePath(name));
}

} // namespace dialtaly
