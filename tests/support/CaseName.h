// A parameterised case's description as a GoogleTest name: its letters and digits only.
#pragma once

#include <cctype>
#include <string>

namespace dialtaly::test {

inline std::string caseName(const char* description)
{
    std::string name;
    for (const char* c = description; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c)))
            name += *c;
    return name;
}

} // namespace dialtaly::test
