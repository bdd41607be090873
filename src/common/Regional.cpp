// SPDX-License-Identifier: GPL-3.0-or-later
#include "Regional.h"

#include <charconv>
#include <cmath>
#include <string>

#include <algorithm>

#include <limits>

namespace dialtaly {

namespace {

// A typed number with its characters sorted out: digits stay, the locale's decimal
// separator becomes 'D', a "." that is not it becomes 'P', and a group separator 'G'.
constexpr char Decimal = 'D';
constexpr char Point = 'P';
constexpr char Group = 'G';

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The digits of one reading of a sorted text, as "1234.5": decimal marks the one character
// taken for the decimal separator (none when 0), groups those taken for group separators,
// which must stand between groups of three digits after a first group of one to three that
// does not start with 0. Nothing when the text cannot be read this way.
std::optional<std::string> readAs(const std::string& sorted, char decimal,
                                  const std::string& groups)
{
    std::string whole;
    std::string fraction;
    bool inFraction = false;
    bool grouped = false;
    std::string group; // the digits since the last group separator
    for (const char c : sorted) {
        if (isDigit(c)) {
            (inFraction ? fraction : whole) += c;
            group += c;
        } else if (decimal != 0 && c == decimal && !inFraction) {
            inFraction = true;
            if (grouped && group.size() != 3)
                return std::nullopt;
        } else if (groups.find(c) != std::string::npos && !inFraction) {
            if (grouped ? group.size() != 3
                        : (group.empty() || group.size() > 3 || group.front() == '0'))
                return std::nullopt;
            grouped = true;
            group.clear();
        } else {
            return std::nullopt;
        }
    }
    if (grouped && !inFraction && group.size() != 3)
        return std::nullopt;
    if (whole.empty() && fraction.empty())
        return std::nullopt;
    return (whole.empty() ? std::string("0") : whole) +
           (fraction.empty() ? std::string() : "." + fraction);
}

// Whether a time format puts the AM/PM marker before the hour, as Korean's "AP h:mm" does.
// Quoted text is no field.
bool markerFirst(QStringView format)
{
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        else if (!quoted && (c == u'a' || c == u'A'))
            return true;
        else if (!quoted && (c == u'h' || c == u'H'))
            return false;
    }
    return false;
}

} // namespace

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

QString Regional::entryForm(double value) const
{
    QLocale plain = m_locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(value, 'f', QLocale::FloatingPointShortest);
}

QString Regional::moneyEntryForm(double value) const
{
    const QString pounds = fixedForm(value);
    return typedNumber(pounds) == value ? pounds : entryForm(value);
}

std::optional<double> Regional::typedNumber(QStringView text) const
{
    const QStringView typed = text.trimmed();
    if (typed.isEmpty())
        return 0.0;
    const QString decimalSeparator = m_locale.decimalPoint();
    const QString groupSeparator = m_locale.groupSeparator();
    const QChar decimal = decimalSeparator.size() == 1 ? decimalSeparator[0] : QChar(u'.');
    const QChar group = groupSeparator.size() == 1 ? groupSeparator[0] : QChar();
    // Where the locale groups with a space (a narrow no-break one in French), any space does;
    // where with a right single quote (Swiss), the apostrophe on the keyboard does too.
    const bool spaceGroups = !group.isNull() && group.isSpace();
    const bool quoteGroups = group == u'\u2019' || group == u'\'';

    std::string sorted;
    sorted.reserve(static_cast<size_t>(typed.size()));
    for (const QChar c : typed) {
        if (c >= u'0' && c <= u'9')
            sorted += static_cast<char>(c.unicode());
        else if (c == decimal)
            sorted += Decimal;
        else if (c == u'.')
            sorted += Point;
        else if (!group.isNull() && (c == group || (spaceGroups && c.isSpace()) ||
                                     (quoteGroups && (c == u'\u2019' || c == u'\''))))
            sorted += Group;
        else
            return std::nullopt;
    }

    std::optional<std::string> digits;
    const bool pointGroups = group == u'.';
    if (decimal == u'.' || sorted.find(Decimal) != std::string::npos) {
        // Where the decimal separator is typed, a "." can only group, and only where the locale
        // groups with it.
        digits = readAs(sorted, Decimal, pointGroups ? "GP" : "G");
    } else {
        // A "." where the decimal separator is another: the decimal point unless it stands
        // where a group separator would, as in "1.234", which is refused as it reads two ways.
        const std::optional<std::string> asDecimal = readAs(sorted, Point, "G");
        const std::optional<std::string> asGroups = readAs(sorted, 0, "GP");
        if (asDecimal && asGroups && *asDecimal != *asGroups)
            return std::nullopt;
        digits = asDecimal ? asDecimal : (pointGroups ? asGroups : std::nullopt);
    }
    if (!digits)
        return std::nullopt;
    double value = 0;
    const char* first = digits->data();
    const char* last = first + digits->size();
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::fixed);
    if (error != std::errc() || end != last || !std::isfinite(value))
        return std::nullopt;
    return value;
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
    const QString clock = QStringLiteral("%1:%2")
                              .arg(hour, 2, 10, QLatin1Char('0'))
                              .arg(time.minute(), 2, 10, QLatin1Char('0'));
    const QLocale::Language language = m_locale.language();
    QString marker = time.hour() < 12 ? m_locale.amText() : m_locale.pmText();
    if (language == QLocale::English || language == QLocale::C)
        marker = marker.toUpper();
    // Chinese and Japanese write the marker first, joined to the time, though Qt's formats
    // for them are 24-hour ones.
    if (language == QLocale::Chinese || language == QLocale::Japanese)
        return marker + clock;
    return markerFirst(m_locale.timeFormat(QLocale::ShortFormat))
               ? marker + QLatin1Char(' ') + clock
               : clock + QLatin1Char(' ') + marker;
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

QString Regional::shownDate(const QDate& date) const
{
    return showsDatesAsLogged() ? longDate(date) : m_locale.toString(date, QLocale::LongFormat);
}

bool Regional::showsDatesAsLogged() const
{
    return m_locale.language() == QLocale::English || m_locale.language() == QLocale::C;
}

QString Regional::monthName(int month) const
{
    return m_locale.standaloneMonthName(month, QLocale::LongFormat);
}

QString Regional::dataSize(quint64 bytes) const
{
    constexpr quint64 Largest = std::numeric_limits<qint64>::max();
    quint64 unit = 1;
    while (unit <= Largest / 1000 && bytes / unit >= 1000)
        unit *= 1000;
    // QLocale keeps the unit it chose before rounding: "1,000.00 kB".
    if (unit > 1 && unit <= Largest / 1000 && bytes / unit == 999 &&
        static_cast<double>(bytes % unit) / static_cast<double>(unit) >= 0.995)
        bytes = unit * 1000;
    return m_locale.formattedDataSize(static_cast<qint64>(std::min(bytes, Largest)), 2,
                                      QLocale::DataSizeSIFormat);
}

} // namespace dialtaly
