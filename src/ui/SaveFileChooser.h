// SPDX-License-Identifier: GPL-3.0-or-later
// Where the user wants a file saved, or which one read: a file dialog in the program, a fixed
// answer in tests.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace dialtaly {

// The path chosen, or empty when the user cancelled. suggestedPath is where the dialog
// starts, with its name; filter as QFileDialog takes it ("CSV files (*.csv)").
using SaveFileChooser = std::function<QString(QWidget* parent, const QString& caption,
                                              const QString& suggestedPath, const QString& filter)>;

// The desktop's save dialog, which asks before it replaces a file.
SaveFileChooser saveFileDialog();

// Which file the user wants read, chosen as a SaveFileChooser chooses: the path, or empty when
// the user cancelled.
using OpenFileChooser = SaveFileChooser;

// The desktop's open dialog.
OpenFileChooser openFileDialog();

// The user's documents folder, or the home folder where there is none.
QString documentsFolder();

} // namespace dialtaly
