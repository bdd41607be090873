// The budget dialog: asks how much the internet may cost per month and writes
// "Budget.txt" on a valid OK. Escape and the close box leave the budget as it was.
#pragma once

#include "common/DataDir.h"

#include <QDialog>
#include <QLocale>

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

    // The prompt of Label2, ending in the currency symbol.
    static QString prompt(const Regional& regional);

private:
    void confirm();

    DataDir m_dir;
    Questions& m_questions;
    QLocale m_locale;
    QLineEdit* m_amount = nullptr;
    bool m_saved = false;
};

} // namespace dialtaly
