// The user's regional forms of money, times and dates.
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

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

    // 24-hour hours and minutes: 14:05.
    QString shortTime(const QTime& time) const;
    // 12-hour hours and minutes with the AM/PM designator: 02:05 PM.
    QString mediumTime(const QTime& time) const;
    // 24-hour clock with seconds: 14:05:09.
    QString clockWithSeconds(const QTime& time) const;
    // Wednesday, November 25 1997
    QString longDate(const QDate& date) const;

    const QLocale& locale() const { return m_locale; }

private:
    QLocale m_locale;
};

} // namespace dialtaly
