// Feeds arbitrary text to the roster table reader: it must either refuse it or give a table.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/Log.h"
#include "state/角色信息SO.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Log::SetStderrLevel(engine::LogLevel::Error), true);
    (void)quiet;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)角色信息SO::FromJsonText(text, "fuzz");
    return 0;
}
