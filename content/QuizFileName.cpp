// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/QuizFileName.h"

namespace heartpost {

std::string WithQuizSuffix(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    if (nameStart >= path.size())
        return path;
    // A dot that only starts the name (".quiz") is no ending.
    const std::size_t dot = path.rfind('.');
    if (dot != std::string::npos && dot > nameStart && dot + 1 < path.size())
        return path;
    if (dot + 1 == path.size() && dot != std::string::npos && dot >= nameStart)
        return path.substr(0, dot) + kQuizSuffix;
    return path + kQuizSuffix;
}

} // namespace heartpost
