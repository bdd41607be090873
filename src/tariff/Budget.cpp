// SPDX-License-Identifier: GPL-3.0-or-later
#include "Budget.h"

#include "common/DataDir.h"
#include "common/FieldReader.h"
#include "common/NumberText.h"
#include "common/Questions.h"
#include "common/Regional.h"

#include <QCoreApplication>
#include <QDir>

#include <cmath>

namespace dialtaly {

namespace {

// All three texts go into one arg call, which fills the places in a single pass. In chained calls,
// a "%2" within the path would be taken for a place to fill.
void tellDamaged(Questions& questions, const QString& path, const QString& reason)
{
    questions.tell(
        QStringLiteral(" Dialtaly"),
        QCoreApplication::translate("Budget",
                                    "The budget file \"%1\" cannot be used:\n%2\n\n"
                                    "The budget is taken as %3 until a new one is set with "
                                    "Edit > Budget.")
            .arg(QDir::toNativeSeparators(path), reason, plainNumberText(DefaultBudget)));
}

} // namespace

// A missing file is the ordinary case before any budget is set and gives the default without a
// word. A file that is there but cannot be used gives the default too, and the user is told why.
// The file itself is left as it is.
double readBudget(const DataDir& dir, Questions& questions)
{
    if (!dir.exists(BudgetFileName))
        return DefaultBudget;
    const QString path = dir.filePath(BudgetFileName);
    QByteArray contents;
    const IoResult read = readWholeFile(path, &contents, MaxBudgetFileBytes);
    if (!read.ok()) {
        tellDamaged(questions, path, read.error);
        return DefaultBudget;
    }
    FieldReader reader(QString::fromUtf8(contents));
    const std::optional<double> budget = reader.nextNumber();
    // Infinity is turned away here with NaN, so the range message below only ever shows a finite
    // number.
    if (!budget || !std::isfinite(*budget)) {
        tellDamaged(questions, path,
                    QCoreApplication::translate("Budget", "it does not begin with a number"));
        return DefaultBudget;
    }
    // Edit > Budget takes no other budget, so no other was written by it.
    if (!(*budget > 0 && *budget <= MaxBudget)) {
        tellDamaged(questions, path,
                    QCoreApplication::translate(
                        "Budget", "it holds %1, and a budget is more than 0 and at most %2")
                        .arg(plainNumberText(*budget), plainNumberText(MaxBudget)));
        return DefaultBudget;
    }
    return *budget;
}

// The range is not checked here: a caller that passes 0 or more than MaxBudget gets it written,
// and the next readBudget reports the file as unusable.
IoResult saveBudget(const DataDir& dir, double budget)
{
    return writeFileWhole(dir.filePath(BudgetFileName),
                          (spacedNumberText(budget) + QStringLiteral("\r\n")).toUtf8());
}

QString budgetCaption(double budget, const Regional& regional)
{
    return QCoreApplication::translate("Budget", "Budget  (%1)").arg(regional.currencyText(budget));
}

} // namespace dialtaly
