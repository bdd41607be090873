#include "Regional.h"

namespace dialtaly {

Regional::Regional(const QLocale& locale) : m_locale(locale) {}

QLocale Regional::effectiveLocale(const QLocale& system)
{
    if (system.language() == QLocale::C)
        return QLocale(QLocale::English, QLocale::UnitedKingdom);
    return system;
}

Regional Regional::fromSystem()
{
    return Regional(effectiveLocale(QLocale::system()));
}

QString Regional::currencyText(double pounds) const
{
    return m_locale.toCurrencyString(pounds, m_locale.currencySymbol(), 2);
}

QString Regional::currencySymbol() const
{
    return effectiveLocale(m_locale).currencySymbol();
}

QString Regional::fixedForm(double value) const
{
    QLocale plain = m_locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(value, 'f', 2);
}

QString Regional::shortTime(const QTime& time) const
{
    return time.toString(QStringLiteral("HH:mm"));
}

QString Regional::mediumTime(const QTime& time) const
{
    int hour = time.hour() % 12;
    if (hour == 0)
        hour = 12;
    const QString designator = (time.hour() < 12 ? m_locale.amText() : m_locale.pmText()).toUpper();
    return QStringLiteral("%1:%2 %3")
        .arg(hour, 2, 10, QLatin1Char('0'))
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(designator);
}

QString Regional::clockWithSeconds(const QTime& time) const
{
    return time.toString(QStringLiteral("HH:mm:ss"));
}

QString Regional::longDate(const QDate& date) const
{
    return m_locale.dayName(date.dayOfWeek(), QLocale::LongFormat) + QStringLiteral(", ") +
           m_locale.monthName(date.month(), QLocale::LongFormat) + QLatin1Char(' ') +
           QString::number(date.day()) + QLatin1Char(' ') + QString::number(date.year());
}

} // namespace dialtaly
