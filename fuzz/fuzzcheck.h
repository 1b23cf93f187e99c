// A violated property ends the fuzz run with a crash that libFuzzer
// reports, together with the input that caused it.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace fuzzcheck {

inline void expect(bool holds, const char *property)
{
    if (holds)
        return;
    std::fprintf(stderr, "property violated: %s\n", property);
    std::abort();
}

} // namespace fuzzcheck
