// The regional settings tests pin where they check money, dates or numbers: British English,
// so that an amount reads £0.05 whatever the machine's locale.
#pragma once

#include "common/Regional.h"

#include <QLocale>

namespace dialtaly::test {

inline QLocale britishLocale()
{
    return QLocale(QLocale::English, QLocale::UnitedKingdom);
}

inline Regional british()
{
    return Regional(britishLocale());
}

} // namespace dialtaly::test
