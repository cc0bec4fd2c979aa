#include "engine/Assert.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/Log.h"

namespace engine {

void AssertFailed(const char* condition, std::string_view what, const char* file, int line) {
    const std::string message = std::string(what) + " (" + condition + " broken at " + file + ":" +
                                std::to_string(line) + ")";
    Log::Error(message);
    // The log may hold its stderr lines back; this one must be seen before the program stops.
    std::fprintf(stderr, "%s\n", message.c_str());
    std::fflush(stderr);
    std::abort();
}

}  // namespace engine
