// The names of a table's cases. A row names itself by its first member of `name`,
// `description` or `what`; a table of plain strings by the string; a table of tuples by its
// parts' names joined with "_".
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

template <typename Row, typename = void> struct HasName : std::false_type {
};
template <typename Row>
struct HasName<Row, std::void_t<decltype(text(std::declval<const Row&>().name))>> : std::true_type {
};
template <typename Row, typename = void> struct HasDescription : std::false_type {
};
template <typename Row>
struct HasDescription<Row, std::void_t<decltype(text(std::declval<const Row&>().description))>>
    : std::true_type {
};
template <typename Row, typename = void> struct HasWhat : std::false_type {
};
template <typename Row>
struct HasWhat<Row, std::void_t<decltype(text(std::declval<const Row&>().what))>> : std::true_type {
};

template <typename Row>
constexpr bool isNamed = HasName<Row>::value || HasDescription<Row>::value || HasWhat<Row>::value;

template <typename T> struct IsTuple : std::false_type {
};
template <typename... T> struct IsTuple<std::tuple<T...>> : std::true_type {
};

} // namespace rows

// What a row, a string or a tuple of them is called, as written in the table.
template <typename Row> std::string rowLabel(const Row& row)
{
    if constexpr (rows::HasName<Row>::value) {
        return rows::text(row.name);
    } else if constexpr (rows::HasDescription<Row>::value) {
        return rows::text(row.description);
    } else if constexpr (rows::HasWhat<Row>::value) {
        return rows::text(row.what);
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
