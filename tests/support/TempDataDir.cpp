// SPDX-License-Identifier: GPL-3.0-or-later
#include "TempDataDir.h"

#include <QDir>
#include <QFile>

namespace dialtaly::test {

// Keeps a test's files in a temporary folder that goes when the object does; m_temp is declared
// before m_dir because m_dir is built from its path.
TempDataDir::TempDataDir() : m_dir(m_temp.path()) {}

QByteArray TempDataDir::read(const QString& name) const
{
    QFile file(path(name));
    // A missing file reads as empty; exists() tells the two apart.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void TempDataDir::write(const QString& name, const QByteArray& contents) const
{
    QFile file(path(name));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(contents);
}

QStringList TempDataDir::files() const
{
    return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace dialtaly::test
