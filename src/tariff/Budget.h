// SPDX-License-Identifier: GPL-3.0-or-later
// The monthly budget: how much the internet may cost per month. It scales the budget bar
// of the "This month" panel and shows in the caption of Edit > Budget. Kept in
// "Budget.txt", one line in spaced number text.
#pragma once

#include "common/SafeFile.h"

#include <QString>

namespace dialtaly {

class DataDir;
class Questions;
class Regional;

inline const QString BudgetFileName = QStringLiteral("Budget.txt");
constexpr double DefaultBudget = 20;
// The most Edit > Budget takes.
constexpr double MaxBudget = 200;
// One short line; anything far larger is not this file.
constexpr qint64 MaxBudgetFileBytes = 4 * 1024;

// The budget in "Budget.txt": its first field, or 20 when there is no file. A file that
// cannot be read or whose first field is not a budget Edit > Budget takes (more than 0, at
// most MaxBudget) also gives 20, and the user is told which file and why.
double readBudget(const DataDir& dir, Questions& questions);

// Writes the budget whole: its spaced number text and CR LF (" 12.5 " for 12.5).
IoResult saveBudget(const DataDir& dir, double budget);

// "Budget  (" + currency text + ")": the caption of Edit > Budget.
QString budgetCaption(double budget, const Regional& regional);

} // namespace dialtaly
