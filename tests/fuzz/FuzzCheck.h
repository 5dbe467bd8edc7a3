#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace norvex::fuzz {

// A broken promise ends the run: libFuzzer keeps the input that broke it as crash-<sha1>.
inline void Check(bool kept, std::string_view promise)
{
    if (kept)
        return;
    std::fprintf(stderr, "broken: %.*s\n", static_cast<int>(promise.size()), promise.data());
    std::abort();
}

} // namespace norvex::fuzz
