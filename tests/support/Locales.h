// The regional settings tests pin where they check money, dates or numbers: British English,
// so that an amount reads £0.05 whatever the machine's locale, and the other locales the
// tests read and write in again and again.
#pragma once

#include "common/Regional.h"

#include <QLocale>

namespace dialtaly::test {

inline QLocale britishLocale()
{
    return QLocale(QLocale::English, QLocale::UnitedKingdom);
}

inline QLocale americanLocale()
{
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

// A decimal comma, and the euro after the number.
inline QLocale germanLocale()
{
    return QLocale(QLocale::German, QLocale::Germany);
}

inline QLocale frenchLocale()
{
    return QLocale(QLocale::French, QLocale::France);
}

inline QLocale italianLocale()
{
    return QLocale(QLocale::Italian, QLocale::Italy);
}

// A decimal point, the apostrophe between thousands, and CHF of three letters.
inline QLocale swissLocale()
{
    return QLocale(QLocale::German, QLocale::Switzerland);
}

// Made once, so that a window or an editor may keep a reference to it.
inline const Regional& british()
{
    static const Regional regional(britishLocale());
    return regional;
}

inline const Regional& german()
{
    static const Regional regional(germanLocale());
    return regional;
}

} // namespace dialtaly::test
