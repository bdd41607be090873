// The directory that holds every data file; files are named by their bare names in it.
#pragma once

#include <QString>

namespace dialtaly {

class DataDir {
public:
    explicit DataDir(QString path);

    // The program's own directory, or the per-user data location where that one cannot be
    // written (an installed copy).
    static QString forProgram();

    const QString& path() const { return m_path; }
    QString filePath(const QString& name) const;
    bool exists(const QString& name) const;

private:
    QString m_path;
};

} // namespace dialtaly
