// SPDX-License-Identifier: GPL-3.0-or-later
// The user's regional forms of money, times and dates, and of numbers typed into boxes.
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringView>
#include <QTime>

#include <optional>

namespace dialtaly {

class Regional {
public:
    explicit Regional(const QLocale& locale);
    // The system's locale, or British English where the system has only the C/POSIX one.
    static Regional fromSystem();
    static QLocale effectiveLocale(const QLocale& system);

    // Symbol first, two decimals, thousands separator: £0.05, £1,000.00.
    QString currencyText(double pounds) const;
    // The locale's currency symbol, whole and wherever it stands: £, €, CHF. The C locale
    // is taken as British.
    QString currencySymbol() const;
    // At least one digit before and exactly two after the decimal point: 5 -> 5.00.
    QString fixedForm(double value) const;

    // A number as the editors' boxes show it: the locale's decimal separator, no group
    // separators and no exponent, with as few digits as give the value back exactly:
    // 1.65 -> "1,65" in German, 5 -> "5", 0.00001 -> "0.00001".
    QString entryForm(double value) const;
    // Money as the boxes show it: pounds and pence (fixedForm), unless the value is finer,
    // which entryForm then keeps whole: 5 -> "5.00", 12.345 -> "12.345".
    QString moneyEntryForm(double value) const;
    // A number typed into a box: digits with the locale's decimal separator or ".", and the
    // locale's group separators between thousands (where that is the Swiss ’, the ' typed
    // for it too). Blanks around it are skipped and nothing
    // typed is 0. Nothing for any other text (signs, exponents, letters, misplaced group
    // separators) and for one that reads two ways: where "," is the decimal separator,
    // "1.234" is refused rather than taken for 1.234 or for 1234.
    std::optional<double> typedNumber(QStringView text) const;

    // 24-hour hours and minutes: 14:05.
    QString shortTime(const QTime& time) const;
    // 12-hour hours and minutes with the locale's own AM/PM markers, where its own 12-hour
    // format puts them: 02:05 PM, 02:05 p.m. (Canadian French), 오후 02:05 (Korean). English
    // keeps its markers in capitals, as the clock has always shown them.
    QString mediumTime(const QTime& time) const;
    // 24-hour clock with seconds: 14:05:09.
    QString clockWithSeconds(const QTime& time) const;
    // The access log's date field: Wednesday, November 25 1997, in this order in every
    // language (Mittwoch, November 25 1997), as other programs read it.
    QString longDate(const QDate& date) const;
    // A date as a window shows it, in the locale's long form: Dienstag, 15. Dezember 2026;
    // mardi 15 décembre 2026. English keeps the log's form: Tuesday, December 15 2026.
    QString shownDate(const QDate& date) const;
    // Whether shownDate is the log's form: under English.
    bool showsDatesAsLogged() const;
    // A month's name standing alone, as in a list or a heading, not inside a date: March,
    // März, mars. month is 1..12.
    QString monthName(int month) const;

    // A count of bytes in decimal units, as providers bill them, two decimals in the locale's
    // form: 999 bytes, 1.50 MB, 1,50 MB, 1,50 Mo. A figure that would round to 1000 of a unit
    // is 1 of the next: 999,999 bytes are 1.00 MB.
    QString dataSize(quint64 bytes) const;

    const QLocale& locale() const { return m_locale; }

private:
    QLocale m_locale;
};

} // namespace dialtaly
