// Feeds arbitrary bytes to the endless backup reader. Whatever it accepts must survive a write and
// a second read unchanged; whatever it refuses must come with a reason.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "state/EndlessSaveMgr.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Log::SetStderrLevel(engine::LogLevel::Error), true);
    (void)quiet;
    std::string_view bytes(reinterpret_cast<const char*>(data), size);

    std::string error;
    std::optional<EndlessSaveMgr::Slots> slots = EndlessSaveMgr::Parse(bytes, error);
    if (!slots) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    const auto& s = *slots;
    std::string written = EndlessSaveMgr::Serialize(s[0], s[1], s[2]);
    if (written.size() > bytes.size()) __builtin_trap();  // never more than what was read

    std::string again;
    std::optional<EndlessSaveMgr::Slots> reread = EndlessSaveMgr::Parse(written, again);
    if (!reread) __builtin_trap();
    const auto& r = *reread;
    // Compared as bytes, so that NaN floats count as equal when their bits are.
    if (EndlessSaveMgr::Serialize(r[0], r[1], r[2]) != written) __builtin_trap();
    return 0;
}
