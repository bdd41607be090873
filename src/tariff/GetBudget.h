// The budget dialog: asks how much the internet may cost per month and writes
// "Budget.txt". It has no Cancel: it closes only by a valid OK.
#pragma once

#include "common/DataDir.h"

#include <QDialog>

class QLineEdit;

namespace dialtaly {

class Questions;
class Regional;

class GetBudget : public QDialog {
    Q_OBJECT

public:
    GetBudget(const DataDir& dir, Questions& questions, const Regional& regional,
              QWidget* parent = nullptr);

    // True once OK has written "Budget.txt".
    bool saved() const { return m_saved; }

    // Escape and the window manager's close do nothing: only OK closes the dialog.
    void reject() override {}

    // The prompt of Label2, ending in the currency symbol.
    static QString prompt(const Regional& regional);

private:
    void confirm();

    DataDir m_dir;
    Questions& m_questions;
    QLineEdit* m_amount = nullptr;
    bool m_saved = false;
};

} // namespace dialtaly
