/*
 * Looks for the extras among the plugins linked into the process, then as a module file in each
 * folder in turn, and returns the first that offers the Extras interface. A folder without the
 * file is passed over, while a file that fails to load is noted and the search goes on.
 */
#include "ExtrasLoader.h"

#include "extras/Extras.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace dialtaly {

QStringList extrasFolders()
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    QStringList folders{programDir.path(),
                        programDir.filePath(QStringLiteral(DIALTALY_EXTRAS_INSTALLED_DIR))};
    // A copy of a built program taken elsewhere still finds its module.
    folders << QStringLiteral(DIALTALY_EXTRAS_BUILD_DIR);
    for (QString& folder : folders)
        folder = QDir::cleanPath(folder);
    // Works on the cleaned paths, so "/a/bin/../lib" and "/a/lib" count as one folder and a
    // failure there is reported once.
    folders.removeDuplicates();
    return folders;
}

// *error is written only on failure, so it must point to a string then; on success it keeps its
// old value.
Extras* loadExtras(QString* error, const QStringList& folders)
{
    for (QObject* linked : QPluginLoader::staticInstances())
        if (auto* extras = qobject_cast<Extras*>(linked))
            return extras;

    const QString name = QStringLiteral(DIALTALY_EXTRAS_FILE_NAME);
    QStringList tried;
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(name);
        if (!QFileInfo(path).isFile())
            continue;
        QPluginLoader loader(path);
        // Qt keeps a module loaded once, and hands out its one instance again.
        if (auto* extras = qobject_cast<Extras*>(loader.instance()))
            return extras;
        tried << QStringLiteral("\"%1\": %2")
                     .arg(QDir::toNativeSeparators(path), loader.errorString());
    }
    *error = tried.isEmpty()
                 ? QCoreApplication::translate("Dialogs", "\"%1\" was not found in %2.")
                       .arg(name, QDir::toNativeSeparators(folders.join(QStringLiteral(", "))))
                 : tried.join(QLatin1Char('\n'));
    return nullptr;
}

} // namespace dialtaly
