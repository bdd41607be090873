// SPDX-License-Identifier: GPL-3.0-or-later
// Edit > Follow connection: whether the timer starts and stops with a network interface,
// and its name. OK checks the name and writes "Connection.ini"; Cancel, Escape and the
// close box leave the settings as they were.
#pragma once

#include "FollowSettings.h"
#include "common/DataDir.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;

namespace dialtaly {

class Questions;

class FollowConnectionDialog : public QDialog {
    Q_OBJECT

public:
    FollowConnectionDialog(const DataDir& dir, Questions& questions, const FollowSettings& current,
                           QWidget* parent = nullptr);

    // True once OK has written the file; settings() then holds what it wrote.
    bool saved() const { return m_saved; }
    const FollowSettings& settings() const { return m_settings; }

private:
    void confirm();

    DataDir m_dir;
    Questions& m_questions;
    FollowSettings m_settings;
    QCheckBox* m_follow = nullptr;
    QLineEdit* m_name = nullptr;
    bool m_saved = false;
};

} // namespace dialtaly
