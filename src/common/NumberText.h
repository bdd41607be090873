// SPDX-License-Identifier: GPL-3.0-or-later
// Number texts in the forms the program's files and windows use, and the lenient
// reading of numbers typed by the user.
#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

namespace dialtaly {

// Up to 15 significant digits, no trailing zeros, no leading blank: 5, 1.65, 999.
QString plainNumberText(double value);
// Plain text with a leading blank for non-negative values and no zero before the
// decimal point: 1.65 -> " 1.65", 0.5 -> " .5", -1 -> "-1".
QString basicNumberText(double value);
// Basic text and one trailing blank: " 5 ", "-1 ". The editors write files in this form.
QString spacedNumberText(double value);
// No blanks, "." as the decimal point: 5, 1.65, -1. The default writers use it.
QString compactNumberText(double value);

// The value of a text read leniently: blanks, tabs and line feeds anywhere are
// skipped, reading stops at the first character that cannot continue a number, and a
// text without a number gives 0 ("1.2.3" -> 1.2, "12abc" -> 12, "1 2" -> 12).
double numberFromText(QStringView text);

// Whole-number rounding with halves to the even neighbour. Values beyond the 64-bit
// range saturate.
qint64 roundHalfEven(double value);
// "div" and "mod" on operands first rounded half to even; the quotient drops the
// remainder. A zero divisor gives 0 rather than a fault; callers that can meet one
// decide what it means.
qint64 wholeDiv(double dividend, double divisor);
qint64 wholeMod(double dividend, double divisor);

// At least two digits: 5 -> "05", 100 -> "100".
QString twoDigit(qint64 value);
// Blanks appended on the right up to width characters; longer texts are left as they are.
QString padRight(const QString& text, int width);

} // namespace dialtaly
