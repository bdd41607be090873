// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveFileChooser.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace dialtaly {

// Wraps Qt's static file dialogs as callables that block until the user answers, and finds the
// folder a suggested path can start in.
SaveFileChooser saveFileDialog()
{
    return [](QWidget* parent, const QString& caption, const QString& suggestedPath,
              const QString& filter) {
        return QFileDialog::getSaveFileName(parent, caption, suggestedPath, filter);
    };
}

OpenFileChooser openFileDialog()
{
    return [](QWidget* parent, const QString& caption, const QString& suggestedPath,
              const QString& filter) {
        return QFileDialog::getOpenFileName(parent, caption, suggestedPath, filter);
    };
}

QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The desktop may name a documents folder that does not exist on disk, so the path must also
    // be a directory.
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

} // namespace dialtaly
