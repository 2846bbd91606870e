// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/FailureLog.h"

#include <utility>

namespace heartpost {

namespace {

// Holds the program's one sink in a function-local static, so it is built on first use, even
// during static initialisation.
FailureSink& Sink()
{
    static FailureSink sink;
    return sink;
}

} // namespace

void SetFailureSink(FailureSink sink)
{
    Sink() = std::move(sink);
}

void LogFailure(LogArea area, const std::string& line)
{
    if (const FailureSink& sink = Sink())
        sink(area, line);
}

} // namespace heartpost
