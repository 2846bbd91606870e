// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace heartpost {

inline constexpr const char* kQuizSuffix = ".qtn";

// The name a quiz is saved under: a plain name, with no ending of its own, gets ".qtn", so
// the quiz chooser lists it; a name the teacher gave an ending keeps it.
std::string WithQuizSuffix(const std::string& path);

} // namespace heartpost
