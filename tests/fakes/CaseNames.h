// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace heartpost::testing {

// A text as a test case's name: letters and digits kept, any other character an underscore,
// so "my.quiz.qtn" names the case "my_quiz_qtn".
inline std::string TestNameOf(std::string_view text)
{
    std::string name;
    for (const char c : text)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name.empty() ? "Empty" : name;
}

// Names each case of a parameterised test by its `name` field: CTest then lists
// "Suite/Test.Behaviour/CaseName".
struct ByCaseName {
    template <class Info> std::string operator()(const Info& info) const
    {
        return std::string(info.param.name);
    }
};

} // namespace heartpost::testing
