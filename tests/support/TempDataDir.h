// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh, empty data directory per test, with helpers to read and write its files.
#pragma once

#include "QtPrinting.h"
#include "common/DataDir.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace dialtaly::test {

class TempDataDir {
public:
    TempDataDir();
    const DataDir& dir() const { return m_dir; }
    QString path(const QString& name) const { return m_dir.filePath(name); }
    bool exists(const QString& name) const { return m_dir.exists(name); }
    QByteArray read(const QString& name) const;
    void write(const QString& name, const QByteArray& contents) const;
    // Sorted names of the files present.
    QStringList files() const;

private:
    QTemporaryDir m_temp;
    DataDir m_dir;
};

} // namespace dialtaly::test
