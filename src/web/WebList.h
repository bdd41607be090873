// SPDX-License-Identifier: GPL-3.0-or-later
// The editor of the Go menu entries: five menu texts and addresses, read from
// "websites.txt" when it opens and written back whole on OK.
#pragma once

#include "WebShortcuts.h"
#include "common/DataDir.h"

#include <QDialog>

#include <array>

class QLineEdit;

namespace dialtaly {

class Questions;

class weblist : public QDialog {
    Q_OBJECT

public:
    weblist(const DataDir& dir, Questions& questions, QWidget* parent = nullptr);

    // What the boxes hold now.
    WebShortcuts shortcuts() const;

private slots:
    void saveAndClose();

private:
    void buildControls();
    void loadFile();

    DataDir m_dir;
    Questions& m_questions;
    int m_narrowed = 0; // twips the picture strip gives up on a narrow screen
    std::array<QLineEdit*, WebShortcutCount> m_menuTexts{};
    std::array<QLineEdit*, WebShortcutCount> m_addresses{};
};

} // namespace dialtaly
