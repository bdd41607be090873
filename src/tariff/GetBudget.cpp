// SPDX-License-Identifier: GPL-3.0-or-later
#include "GetBudget.h"

#include "Budget.h"
#include "common/Questions.h"
#include "ui/DialogFrame.h"
#include "ui/EntryNote.h"
#include "ui/Look.h"
#include "ui/Twips.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace dialtaly {

QString GetBudget::prompt(const Regional& regional)
{
    //: Three lines broken by hand to fit the box; %1 is the currency symbol.
    return QCoreApplication::translate("GetBudget", " How do much do you want to\r\n spend on "
                                                    "the internet each\r\n month? Enter the "
                                                    "amount in %1")
        .arg(regional.currencySymbol());
}

GetBudget::GetBudget(const DataDir& dir, Questions& questions, const Regional& regional,
                     QWidget* parent)
    : QDialog(parent), m_dir(dir), m_questions(questions), m_regional(regional)
{
    // The controls fit the client area of 3240 x 2225 twips. The close box leaves the budget
    // as it was.
    setUpFixedDialog(this, QStringLiteral("GetBudget"),
                     QCoreApplication::translate("GetBudget", " Budget"), 3360, 2685,
                     CloseBox::Shown);

    QLabel* title =
        placeLabel(this, QStringLiteral("Label1"),
                   QCoreApplication::translate("GetBudget", "Monthly Budget"), 120, 120, 3000, 405);
    QFont titleFont = title->font();
    titleFont.setPointSizeF(headingPoints(14.25));
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);

    QLabel* question =
        placeLabel(this, QStringLiteral("Label2"), prompt(regional), 120, 570, 3000, 630);
    question->setTextFormat(Qt::PlainText);
    question->setAlignment(Qt::AlignCenter);
    setTextColour(question, Role::TitleText);

    m_amount = new QLineEdit(this);
    m_amount->setObjectName(QStringLiteral("Text1"));
    m_amount->setMaxLength(5);
    m_amount->setGeometry(twipsRect(1020, 1305, 1200, 315));
    question->setBuddy(m_amount);
    // The question above is three broken lines; a reader is told the box's meaning shortly.
    m_amount->setAccessibleName(QCoreApplication::translate("GetBudget", "Monthly budget in %1")
                                    .arg(regional.currencySymbol()));
    // The main window tells of a damaged file, on starting and when the dialog closes.
    SilentQuestions quiet;
    showWhole(m_amount, m_regional.moneyEntryForm(readBudget(dir, quiet)));

    auto* ok = new QPushButton(QCoreApplication::translate("GetBudget", "&OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setGeometry(twipsRect(1020, 1725, 1200, 375));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &GetBudget::confirm);
    m_note = new EntryNote(this);

    m_amount->setFocus();
    m_amount->selectAll();
}

void GetBudget::confirm()
{
    // An entry that is not read as a number counts as 0 and falls under the same refusal as 0
    // itself.
    const double amount = m_regional.typedNumber(m_amount->text()).value_or(0);
    // The first test is negated so that a value that is not a number is refused too. 200 is still
    // taken, 200.5 is not.
    if (!(amount > 0) || amount > MaxBudget) {
        // Over the prompt it answers: the OK button lies under the box.
        m_note->showFor(m_amount,
                        QCoreApplication::translate(
                            "GetBudget", "Enter an amount above 0 and up to %1, such as %2")
                            .arg(m_regional.entryForm(MaxBudget), m_regional.moneyEntryForm(25.5)),
                        EntryNote::Side::Above);
        return;
    }
    // A failed write is reported and leaves m_saved false, but the dialog closes all the same, so
    // the typed amount has to be entered again.
    const IoResult written = saveBudget(m_dir, amount);
    if (written.ok())
        m_saved = true;
    else
        m_questions.tell(
            QStringLiteral(" Dialtaly"),
            QCoreApplication::translate("GetBudget",
                                        "The budget could not be saved to \"%1\":\n%2\n\n"
                                        "The budget stays as it was.")
                .arg(QDir::toNativeSeparators(m_dir.filePath(BudgetFileName)), written.error));
    accept();
}

} // namespace dialtaly
