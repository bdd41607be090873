// SPDX-License-Identifier: GPL-3.0-or-later
#include "FieldReader.h"

#include <charconv>
#include <cmath>
#include <string>

namespace dialtaly {

namespace {
// Walks one text from front to back, with m_pos as the only state that moves. Each nextField call
// cuts out the stretch up to the next separator, steps past that separator and trims blanks;
// nextNumber hands the result to parseNumberField. A field that is no number is still used up, so
// the next call goes on after it.
bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}
} // namespace

FieldReader::FieldReader(QString text) : m_text(std::move(text)) {}

std::optional<QString> FieldReader::nextField()
{
    if (atEnd())
        return std::nullopt;
    const qsizetype start = m_pos;
    qsizetype end = start;
    while (end < m_text.size() && m_text[end] != QLatin1Char(',') &&
           m_text[end] != QLatin1Char('\r') && m_text[end] != QLatin1Char('\n'))
        ++end;
    m_pos = end;
    // CR LF counts as one separator, or an empty field would appear between the two. "a,,b" gives
    // an empty middle field, but "a," gives no field after the comma.
    if (m_pos < m_text.size()) {
        if (m_text[m_pos] == QLatin1Char('\r')) {
            ++m_pos;
            if (m_pos < m_text.size() && m_text[m_pos] == QLatin1Char('\n'))
                ++m_pos;
        } else {
            ++m_pos;
        }
    }
    qsizetype first = start;
    qsizetype last = end;
    while (first < last && isBlank(m_text[first]))
        ++first;
    while (last > first && isBlank(m_text[last - 1]))
        --last;
    return m_text.mid(first, last - first);
}

std::optional<double> FieldReader::nextNumber()
{
    const std::optional<QString> field = nextField();
    if (!field)
        return std::nullopt;
    return parseNumberField(*field);
}

std::optional<double> parseNumberField(const QString& field)
{
    if (field.isEmpty() || field.size() > 64)
        return std::nullopt;
    std::string chars;
    for (QChar c : field) {
        const char16_t u = c.unicode();
        const bool allowed =
            (u >= '0' && u <= '9') || u == '.' || u == '-' || u == '+' || u == 'e' || u == 'E';
        if (!allowed)
            return std::nullopt;
        chars += static_cast<char>(u);
    }
    const char* first = chars.data();
    const char* last = first + chars.size();
    // from_chars accepts no leading plus sign.
    if (*first == '+')
        ++first;
    if (first == last || *first == '+')
        return std::nullopt;
    double value = 0.0;
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    // Stopping short refuses "1.2.3", of which only 1.2 is read.
    if (error != std::errc() || end != last || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace dialtaly
