// SPDX-License-Identifier: GPL-3.0-or-later
// The regional settings tests pin where they check money, dates or numbers: British English,
// so that an amount reads £0.05 whatever the machine's locale, and the other locales the
// tests read and write in again and again.
#pragma once

#include "common/Regional.h"

#include <QLocale>
#include <QString>

#include <vector>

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

// What the windows show under a locale, and under the language it gives (none for English):
// a rate of 1.65p a minute, Tuesday 15 December 2026, 14:05 and 00:30 on the 12-hour clock,
// a difference of 50.4 per cent and 1234.50 pounds; and that date as the access log writes
// it, which no locale changes but for its words.
struct LocaleForms {
    const char* locale;
    const char* language;
    const char16_t* rate;
    const char16_t* date;
    const char16_t* afternoon;
    const char16_t* morning;
    const char16_t* percent;
    const char16_t* amount;
    const char16_t* logged;

    QLocale regional() const { return QLocale(QString::fromLatin1(locale)); }
};

inline const std::vector<LocaleForms>& localeForms()
{
    static const std::vector<LocaleForms> forms{
        {"en_GB", "", u"Call costs 1.65p a minute", u"Tuesday, December 15 2026", u"02:05 PM",
         u"12:30 AM", u" (50.4%)", u"£1,234.50", u"Tuesday, December 15 2026"},
        {"en_US", "", u"Call costs 1.65p a minute", u"Tuesday, December 15 2026", u"02:05 PM",
         u"12:30 AM", u" (50.4%)", u"$1,234.50", u"Tuesday, December 15 2026"},
        // German, French and Italian have no markers of their own: Qt's CLDR data gives them
        // AM and PM, as every program on their desktops shows.
        {"de_DE", "de", u"Tarif: 1,65 ct pro Minute", u"Dienstag, 15. Dezember 2026", u"02:05 PM",
         u"12:30 AM", u" (50,4\u00a0%)", u"1.234,50\u00a0€", u"Dienstag, Dezember 15 2026"},
        {"fr_FR", "fr", u"Tarif\u00a0: 1,65 c la minute", u"mardi 15 d\u00e9cembre 2026",
         u"02:05 PM", u"12:30 AM", u" (50,4\u00a0%)", u"1\u202f234,50\u00a0€",
         u"mardi, d\u00e9cembre 15 2026"},
        {"it_IT", "it", u"Tariffa: 1,65 cent. al minuto", u"marted\u00ec 15 dicembre 2026",
         u"02:05 PM", u"12:30 AM", u" (50,4%)", u"1.234,50\u00a0€",
         u"marted\u00ec, dicembre 15 2026"},
        // A point before the decimals and an apostrophe between thousands.
        {"de_CH", "de", u"Tarif: 1.65 ct pro Minute", u"Dienstag, 15. Dezember 2026", u"02:05 PM",
         u"12:30 AM", u" (50.4\u00a0%)", u"1\u2019234.50\u00a0CHF", u"Dienstag, Dezember 15 2026"},
        // Markers of its own, not in capitals.
        {"fr_CA", "fr", u"Tarif\u00a0: 1,65 c la minute", u"mardi 15 d\u00e9cembre 2026",
         u"02:05 p.m.", u"12:30 a.m.", u" (50,4\u00a0%)", u"1\u00a0234,50\u00a0$",
         u"mardi, d\u00e9cembre 15 2026"},
        // The marker before the time.
        {"ko_KR", "", u"Call costs 1.65p a minute",
         u"2026\ub144 12\uc6d4 15\uc77c \ud654\uc694\uc77c", u"\uc624\ud6c4 02:05",
         u"\uc624\uc804 12:30", u" (50.4%)", u"\u20a91,234.50",
         u"\ud654\uc694\uc77c, 12\uc6d4 15 2026"},
    };
    return forms;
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
