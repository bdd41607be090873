// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop fonts and languages every window is fitted under: the design face, two DejaVu
// faces a desktop may bring, a large Liberation Sans, each in English and the translations.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace dialtaly::test {

struct FontCase {
    const char* name;
    const char* family;
    int points;
};

// A font, and a language ("" for English).
using FitCase = std::tuple<FontCase, const char*>;

inline auto fitCases()
{
    return ::testing::Combine(
        ::testing::Values(FontCase{"Design", "Arial", 8},
                          FontCase{"DejaVuSans10", "DejaVu Sans", 10},
                          FontCase{"DejaVuSerif11", "DejaVu Serif", 11},
                          FontCase{"LiberationSans14", "Liberation Sans", 14}),
        ::testing::Values("", "de", "fr", "it"));
}

// "LiberationSans14_de", "Design".
inline std::string fitCaseName(const ::testing::TestParamInfo<FitCase>& info)
{
    const char* language = std::get<1>(info.param);
    return std::string(std::get<0>(info.param).name) + (*language ? "_" : "") + language;
}

} // namespace dialtaly::test
