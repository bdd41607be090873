// SPDX-License-Identifier: GPL-3.0-or-later
#include "SavePicture.h"

#include "common/Questions.h"
#include "common/SafeFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QWidget>

namespace dialtaly {

bool isOwnFile(const QString& path, const QString& ownFolder)
{
    const QFileInfo chosen(path);
    if (!chosen.exists() || ownFolder.isEmpty())
        return false;
    // Links are followed: a new file is written in place of the file a link points to.
    const QString folder = QFileInfo(ownFolder).canonicalFilePath();
    return !folder.isEmpty() && QFileInfo(chosen.canonicalFilePath()).absolutePath() == folder;
}

namespace {

// A link to no file would have the picture made wherever it points, perhaps as a file the
// program has yet to make in its data folder: the link itself is replaced by the picture.
bool leadsNowhere(const QString& path)
{
    const QFileInfo chosen(path);
    return chosen.isSymLink() && !chosen.exists();
}

} // namespace

QString savePictureAsPng(QWidget& shown, const SaveFileChooser& choose, Questions& questions,
                         const PictureSave& save)
{
    const QString target =
        choose(&shown, QCoreApplication::translate("SavePicture", "Save the chart as PNG"),
               QDir(documentsFolder()).filePath(save.suggestedName),
               QCoreApplication::translate("SavePicture", "PNG pictures (*.png);;All files (*)"));
    if (target.isEmpty())
        return {};
    if (isOwnFile(target, save.ownFolder)) {
        questions.tell(save.title,
                       QCoreApplication::translate("SavePicture",
                                                   "\"%1\" is one of Dialtaly's own files. Choose "
                                                   "another name for the picture.")
                           .arg(target));
        return {};
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    IoResult result;
    if (!shown.grab().save(&buffer, "PNG"))
        result = IoResult::failure(
            QCoreApplication::translate("SavePicture", "the picture could not be made"));
    else if (leadsNowhere(target))
        result = writeOwnFileWhole(target, png);
    else
        result = writeFileWhole(target, png);
    if (!result.ok()) {
        questions.tell(save.title, QCoreApplication::translate(
                                       "SavePicture", "The chart was not saved as \"%1\": %2.")
                                       .arg(target, result.error));
        return {};
    }
    questions.informCopyable(
        save.title, QCoreApplication::translate("SavePicture", "The chart was saved as:"), target);
    return target;
}

} // namespace dialtaly
