// SPDX-License-Identifier: GPL-3.0-or-later
// A private runtime folder (0700) named by XDG_RUNTIME_DIR while it lives, where the program
// makes its socket; the test process and the copies it starts share it.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

namespace dialtaly::test {

class RuntimeDir {
public:
    RuntimeDir()
        : m_had(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")),
          m_previous(qgetenv("XDG_RUNTIME_DIR"))
    {
        use(m_temp.path());
    }
    ~RuntimeDir()
    {
        if (m_had)
            qputenv("XDG_RUNTIME_DIR", m_previous);
        else
            qunsetenv("XDG_RUNTIME_DIR");
    }
    RuntimeDir(const RuntimeDir&) = delete;
    RuntimeDir& operator=(const RuntimeDir&) = delete;

    QString path() const { return m_temp.path(); }
    QString path(const QString& name) const { return QDir(m_temp.path()).filePath(name); }
    // Names another folder (or nothing, or anything) as the runtime folder.
    static void use(const QString& folder)
    {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
    }

private:
    QTemporaryDir m_temp;
    bool m_had;
    QByteArray m_previous;
};

} // namespace dialtaly::test
