// SPDX-License-Identifier: GPL-3.0-or-later
// The names of a table's cases. A row names itself by the first text member it has of
// `name`, `description`, `what`, `locale`, `language` and `control`; a pair by its first; a
// table of plain strings by the string; a table of tuples by its parts' names joined with "_".
//
//     INSTANTIATE_TEST_SUITE_P(Table, Suite, ::testing::ValuesIn(Cases), test::caseNames);
//
// and, in the rows' own namespace, so that a failure's "where GetParam() = ..." names the row
// rather than dumping its bytes:
//
//     using dialtaly::test::operator<<;
#pragma once

#include <QString>

#include <cctype>
#include <ostream>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

namespace dialtaly::test {

// A description as a GoogleTest name: its letters, digits and underscores only.
inline std::string caseName(const std::string& description)
{
    std::string name;
    for (const char c : description)
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '_')
            name += c;
    return name;
}

namespace rows {

inline std::string text(const char* label)
{
    return label ? std::string(label) : std::string();
}
inline std::string text(const std::string& label)
{
    return label;
}
inline std::string text(const QString& label)
{
    return label.toStdString();
}

// Has_<member><Row>: whether Row has that member, holding text.
#define DIALTALY_ROW_MEMBER_TEST(member)                                                           \
    template <typename Row, typename = void> struct Has_##member : std::false_type {               \
    };                                                                                             \
    template <typename Row>                                                                        \
    struct Has_##member<Row, std::void_t<decltype(text(std::declval<const Row&>().member))>>       \
        : std::true_type {                                                                         \
    };
DIALTALY_ROW_MEMBER_TEST(name)
DIALTALY_ROW_MEMBER_TEST(description)
DIALTALY_ROW_MEMBER_TEST(what)
DIALTALY_ROW_MEMBER_TEST(locale)
DIALTALY_ROW_MEMBER_TEST(language)
DIALTALY_ROW_MEMBER_TEST(control)
#undef DIALTALY_ROW_MEMBER_TEST

template <typename Row>
constexpr bool isNamed =
    Has_name<Row>::value || Has_description<Row>::value || Has_what<Row>::value ||
    Has_locale<Row>::value || Has_language<Row>::value || Has_control<Row>::value;

template <typename T> struct IsTuple : std::false_type {
};
template <typename... T> struct IsTuple<std::tuple<T...>> : std::true_type {
};
template <typename T> struct IsPair : std::false_type {
};
template <typename First, typename Second>
struct IsPair<std::pair<First, Second>> : std::true_type {
};

} // namespace rows

// What a row, a string, a pair or a tuple of them is called, as written in the table.
template <typename Row> std::string rowLabel(const Row& row)
{
    if constexpr (rows::Has_name<Row>::value) {
        return rows::text(row.name);
    } else if constexpr (rows::Has_description<Row>::value) {
        return rows::text(row.description);
    } else if constexpr (rows::Has_what<Row>::value) {
        return rows::text(row.what);
    } else if constexpr (rows::Has_locale<Row>::value) {
        return rows::text(row.locale);
    } else if constexpr (rows::Has_language<Row>::value) {
        return rows::text(row.language);
    } else if constexpr (rows::Has_control<Row>::value) {
        return rows::text(row.control);
    } else if constexpr (rows::IsPair<Row>::value) {
        return rowLabel(row.first);
    } else if constexpr (rows::IsTuple<Row>::value) {
        std::string joined;
        std::apply(
            [&](const auto&... part) {
                for (const std::string& label : {rowLabel(part)...})
                    if (!label.empty())
                        joined += (joined.empty() ? "" : "_") + label;
            },
            row);
        return joined;
    } else {
        return rows::text(row);
    }
}

// INSTANTIATE_TEST_SUITE_P's fourth argument for any table rowLabel reads.
struct CaseNames {
    template <typename Info> std::string operator()(const Info& info) const
    {
        return caseName(rowLabel(info.param));
    }
};
inline constexpr CaseNames caseNames{};

// A named row as GoogleTest prints it; brought into the rows' namespace with a using
// declaration, since GoogleTest finds it there only.
template <typename Row, typename = std::enable_if_t<rows::isNamed<Row>>>
std::ostream& operator<<(std::ostream& out, const Row& row)
{
    return out << rowLabel(row);
}

} // namespace dialtaly::test
