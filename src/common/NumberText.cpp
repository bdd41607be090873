// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace dialtaly {

// Turns doubles into text and back, and does whole-number arithmetic on them. The text forms build
// on one another: basicNumberText edits what plainNumberText gives, and spacedNumberText adds to
// that. wholeDiv and wholeMod pass both operands through roundHalfEven, so 7.5 div 2 is 8 / 2 = 4.
// Nothing here keeps state or reports a failure: input that cannot be used gives an ordinary value
// such as 0.
QString plainNumberText(double value)
{
    // Negative zero equals 0.0 as well, so "-0" is not written.
    if (value == 0.0 || std::isnan(value))
        return QStringLiteral("0");
    return QString::number(value, 'g', 15);
}

QString basicNumberText(double value)
{
    QString text = plainNumberText(value);
    // Needs the point after the zero: -0.5 becomes "-.5", while "0" keeps its only digit.
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0.")))
        text.remove(1, 1);
    if (!text.startsWith(QLatin1Char('-')))
        text.prepend(QLatin1Char(' '));
    return text;
}

QString spacedNumberText(double value)
{
    return basicNumberText(value) + QLatin1Char(' ');
}

QString compactNumberText(double value)
{
    return plainNumberText(value);
}

double numberFromText(QStringView text)
{
    // Keep the blank-free prefix that can belong to a number; from_chars then takes the
    // longest number at its front, independent of the process locale.
    std::string chars;
    chars.reserve(static_cast<size_t>(text.size()));
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == ' ' || u == '\t' || u == '\n')
            continue;
        // A d also marks an exponent: "1d3" is read as 1e3, 1000.
        if ((u >= '0' && u <= '9') || u == '.' || u == '+' || u == '-' || u == 'e' || u == 'E')
            chars += static_cast<char>(u);
        else if (u == 'd' || u == 'D')
            chars += 'e';
        else
            break;
    }
    const char* first = chars.data();
    const char* last = first + chars.size();
    // from_chars accepts no leading plus. One before a minus stays, so "+-5" gives 0 and not -5.
    if (first != last && *first == '+' && (last - first < 2 || first[1] != '-'))
        ++first;
    double value = 0.0;
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        const bool tiny = std::string_view(first, static_cast<size_t>(last - first)).find("e-") !=
                          std::string_view::npos;
        if (tiny)
            return 0.0;
        return *first == '-' ? -std::numeric_limits<double>::infinity()
                             : std::numeric_limits<double>::infinity();
    }
    if (error != std::errc())
        return 0.0;
    (void)end;
    return value;
}

qint64 roundHalfEven(double value)
{
    if (std::isnan(value))
        return 0;
    // Just below 2^63 (about 9.22e18), so the cast to qint64 below cannot overflow.
    constexpr double limit = 9.2e18;
    if (value >= limit)
        return std::numeric_limits<qint64>::max();
    if (value <= -limit)
        return std::numeric_limits<qint64>::min();
    const double whole = std::floor(value);
    const double fraction = value - whole;
    auto result = static_cast<qint64>(whole);
    // floor goes downwards for negatives too, so fraction is never negative: -2.5 gives -3 and
    // 0.5, and the odd -3 moves up to -2.
    if (fraction > 0.5 || (fraction == 0.5 && (result % 2 != 0)))
        ++result;
    return result;
}

qint64 wholeDiv(double dividend, double divisor)
{
    const qint64 d = roundHalfEven(divisor);
    if (d == 0)
        return 0;
    const qint64 n = roundHalfEven(dividend);
    // The lowest qint64 has no positive counterpart, so negating it would overflow.
    if (d == -1)
        return n == std::numeric_limits<qint64>::min() ? std::numeric_limits<qint64>::max() : -n;
    return n / d;
}

qint64 wholeMod(double dividend, double divisor)
{
    const qint64 d = roundHalfEven(divisor);
    // Any remainder by -1 is 0, and computing it for the lowest qint64 would overflow.
    if (d == 0 || d == -1)
        return 0;
    // The remainder takes the dividend's sign: -7 mod 3 is -1.
    return roundHalfEven(dividend) % d;
}

QString twoDigit(qint64 value)
{
    // Negative values get no zero: -5 stays "-5".
    if (value >= 0 && value < 10)
        return QLatin1Char('0') + QString::number(value);
    return QString::number(value);
}

QString padRight(const QString& text, int width)
{
    return text.size() >= width ? text : text.leftJustified(width, QLatin1Char(' '));
}

} // namespace dialtaly
