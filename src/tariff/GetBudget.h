// SPDX-License-Identifier: GPL-3.0-or-later
// The budget dialog: asks how much the internet may cost per month and writes
// "Budget.txt" on a valid OK. Escape and the close box leave the budget as it was. The
// amount is shown and read in the regional form of money.
#pragma once

#include "common/DataDir.h"
#include "common/Regional.h"

#include <QDialog>

class QLineEdit;

namespace dialtaly {

class EntryNote;
class Questions;

class GetBudget : public QDialog {
    Q_OBJECT

public:
    GetBudget(const DataDir& dir, Questions& questions, const Regional& regional,
              QWidget* parent = nullptr);

    // True once OK has written "Budget.txt".
    bool saved() const { return m_saved; }

    // The prompt of Label2, ending in the currency symbol.
    static QString prompt(const Regional& regional);

private:
    void confirm();

    DataDir m_dir;
    Questions& m_questions;
    Regional m_regional;
    QLineEdit* m_amount = nullptr;
    EntryNote* m_note = nullptr;
    bool m_saved = false;
};

} // namespace dialtaly
