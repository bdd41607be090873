// SPDX-License-Identifier: GPL-3.0-or-later
// "Save as PNG..." of the chart windows: asks where, writes the picture of a widget whole, and
// tells the user where it went or why it did not.
#pragma once

#include "SaveFileChooser.h"

#include <QString>

class QWidget;

namespace dialtaly {

class Questions;

struct PictureSave {
    QString title;         // of the dialog's window and the messages
    QString suggestedName; // offered in the documents folder
    // The program's data folder: a file already there is one of its own, or the user's
    // tariff or logs, and is never written over, nor through a link to it.
    QString ownFolder;
};

// Whether writing path would change a file in ownFolder.
bool isOwnFile(const QString& path, const QString& ownFolder);

// The path written; empty when nothing was (cancelled, refused, or failed and told).
QString savePictureAsPng(QWidget& shown, const SaveFileChooser& choose, Questions& questions,
                         const PictureSave& save);

} // namespace dialtaly
