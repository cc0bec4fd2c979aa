// Feeds arbitrary text to the ladder record reader. A record it accepts must go through the working
// maps and back to text, and that text must read back to the same record.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "state/GameSaveData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Log::SetStderrLevel(engine::LogLevel::Error), true);
    (void)quiet;
    std::string_view text(reinterpret_cast<const char*>(data), size);

    std::shared_ptr<GameSaveData> record = GameSaveData::FromJson(text);
    if (!record) return 0;
    record->RebuildMapsFromLists();
    record->RebuildListsFromMaps();
    std::string written = record->ToJson();

    std::shared_ptr<GameSaveData> reread = GameSaveData::FromJson(written);
    if (!reread) __builtin_trap();
    reread->RebuildMapsFromLists();
    reread->RebuildListsFromMaps();
    if (reread->ToJson() != written) __builtin_trap();
    (void)record->ToIndentedJson();
    return 0;
}
