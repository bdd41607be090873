// SPDX-License-Identifier: GPL-3.0-or-later
// "Read the manual": the user's manual ships inside the program. It is written out as a
// file and opened with the desktop's viewer; where the desktop cannot open it, it is shown
// in a window of the program's own, so it can always be read.
//
// The file goes into a directory of the program's own, made for the run where only the user
// can enter it, never into the data directory: a link planted there under the manual's name
// would have the program write over whatever file it points to.
#pragma once

#include <QByteArray>
#include <QDialog>
#include <QString>

namespace dialtaly {

class Opener;

inline const QString ManualFileName = QStringLiteral("manual.html");

// The manual in folder for the language ("de"): manual_de.html where there is one, else the
// English manual.html.
QString manualPath(const QString& folder, const QString& language);

// The manual's HTML as built into the program, in the language Dialtaly speaks where there is
// a manual in it (see currentLanguage()), else in English.
QByteArray manualHtml();

// A plain reader for the manual, closed by its button or the window's close box.
class ManualWindow : public QDialog {
    Q_OBJECT

public:
    explicit ManualWindow(QWidget* parent = nullptr);
};

// The manual as a file for the desktop's viewer: ManualFileName (manual_de.html and the like
// in another language) in a directory made for this run (mode 0700, removed when the program
// ends), created there once (mode 0600) and never through a link. Empty, with the reason in
// error, when it cannot be written.
QString privateManualFile(QString* error = nullptr);

// Hands privateManualFile to the opener. When the file cannot be written or the desktop
// does not open it, opens a ManualWindow instead (not modal: the program does not wait for
// the reader; it deletes itself when closed), at once or once the desktop has said so.
void showManual(Opener& opener, QWidget* parent);

} // namespace dialtaly
