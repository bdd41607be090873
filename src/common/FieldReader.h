// SPDX-License-Identifier: GPL-3.0-or-later
// Reads comma- and line-separated fields from a small text file's contents, the way the
// tariff, plan, budget and settings files are read.
#pragma once

#include <QString>
#include <optional>

namespace dialtaly {

class FieldReader {
public:
    explicit FieldReader(QString text);

    // The next field's value with blanks around it removed. A comma or a line end (CR LF,
    // LF or CR) closes a field. Nothing when the text is used up.
    std::optional<QString> nextField();
    // The next field read as a number in compact or spaced number text (".5" included).
    // Nothing when the text is used up or the field is not wholly a number.
    std::optional<double> nextNumber();

    bool atEnd() const { return m_pos >= m_text.size(); }

private:
    QString m_text;
    qsizetype m_pos = 0;
};

// A whole field as a number: optional sign, digits with at most one decimal point, an
// optional exponent. Anything else around it makes it not a number.
std::optional<double> parseNumberField(const QString& field);

} // namespace dialtaly
