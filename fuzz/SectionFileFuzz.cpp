// Feeds arbitrary bytes to the section file reader. Damaged bytes must be refused with a reason;
// accepted bytes fill every section record, and what a record then writes must read back to the
// same text.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "state/SaveSystem.h"

namespace {

template <class Record>
void CheckRecord(const nlohmann::json& object) {
    Record record;
    record.ReadJson(object);
    std::string text = record.ToJson();

    std::string reason;
    std::optional<nlohmann::json> again = SaveSystem::DecodeSectionFile(SaveSystem::EncodeSectionFile(text), reason);
    if (!again) __builtin_trap();
    Record reread;
    reread.ReadJson(*again);
    // Compared as text, so that -0 and 0 do not pass for each other.
    if (reread.ToJson() != text) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Log::SetStderrLevel(engine::LogLevel::Error), true);
    (void)quiet;
    std::string_view bytes(reinterpret_cast<const char*>(data), size);

    std::string reason;
    std::optional<nlohmann::json> object = SaveSystem::DecodeSectionFile(bytes, reason);
    if (!object) {
        if (reason.empty()) __builtin_trap();
        return 0;
    }
    if (!object->is_object()) __builtin_trap();
    CheckRecord<存档类基本>(*object);
    CheckRecord<存档类设置>(*object);
    CheckRecord<存档类键位>(*object);
    CheckRecord<存档类奖励>(*object);
    CheckRecord<存档类玩法>(*object);
    return 0;
}
