#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Math.h"
#include "state/存档类基本.h"
#include "state/存档类奖励.h"
#include "state/存档类玩法.h"
#include "state/存档类设置.h"
#include "state/存档类键位.h"

namespace engine {
class JsonWriter;
}

// The five section files under <data folder>/game_SaveData, each one string record (NrbfString)
// holding the JSON of one section record. Stateless: every call opens, writes or reads a whole
// file and is done with it.
//
// Writes go through a temporary file renamed over the old one. A read of a missing file logs the
// section's line and gives null. A damaged file (cut short, a bad length, a root that is not a
// string, text that is not a JSON object or nests too deep, larger than kMaxFileBytes, not a
// regular file: a named pipe is never opened) logs an error, gives null and is moved aside to
// "<file>.bad" (or the next free name), so that the next save does not silently replace what the
// player may want back. A file with a field of the wrong type gives its record with that field at
// its default and keeps a copy under the same names, as does a file with a key the record does not
// know (a damaged name) or without a field the record reads, down to the keys of each position
// in a list of positions ({"x":..,"y":..}); the one line names each such field. An
// older copy is never replaced. A file that cannot be read, moved or copied is left as it is and no
// later save writes over it.
//
// A run that only looks (engine::DataFolder::LookOnly, as --help) reads the same way but moves and
// copies nothing: a damaged file stays as it is (its line says so), its record reads as null or
// with the defaults where it is damaged, and the fault is noted for LookedAtFaults.
class SaveSystem {
public:
    static constexpr const char* kFolderName = "game_SaveData";
    static constexpr const char* kBaseFile = "game_Base101.txt";
    static constexpr const char* kSettingsFile = "game_Setting101.txt";
    static constexpr const char* kKeyLayoutFile = "game_Key130.txt";
    static constexpr const char* kRewardFile = "game_Reward101.txt";
    static constexpr const char* kPlayFile = "game_Play130.txt";
    static constexpr const char* kDamagedSuffix = ".bad";
    // The largest section file read (the game writes a few kilobytes).
    static constexpr size_t kMaxFileBytes = size_t{16} << 20;
    // Deepest nesting of arrays and objects a section's JSON may have.
    static constexpr int kMaxJsonDepth = 64;

    // A section file a run that only looks found damaged or could not read: its name and what is
    // wrong (as its log line puts it).
    struct LookedAtFault {
        std::string file;
        std::string problem;
    };
    // Every such fault of this run, in the order found.
    static std::vector<LookedAtFault> LookedAtFaults();

    // <data folder>/game_SaveData
    static std::string FolderPath();
    // <data folder>/game_SaveData/<fileName>
    static std::string FilePath(std::string_view fileName);

    // Logs the data folder; creates the save folder when it is missing.
    static void 创建存档文件夹();

    // Writes the record to its section file; false (with an error line) when the write failed.
    // Writing the key layout also reloads it into the global state when that exists.
    static bool 创建具体存档(const 存档类基本& record);
    static bool 创建具体存档(const 存档类设置& record);
    static bool 创建具体存档(const 存档类键位& record);
    static bool 创建具体存档(const 存档类奖励& record);
    static bool 创建具体存档(const 存档类玩法& record);

    // A fresh record overwritten by the fields the file holds; null when the file is missing or
    // damaged.
    static std::shared_ptr<存档类基本> 读取基本存档();
    static std::shared_ptr<存档类设置> 读取设置存档();
    static std::shared_ptr<存档类键位> 读取键位存档();
    static std::shared_ptr<存档类奖励> 读取奖励存档();
    static std::shared_ptr<存档类玩法> 读取玩法存档();

    // The bytes of a section file for a record's JSON text.
    static std::string EncodeSectionFile(std::string_view jsonText);
    // The JSON object of a section file's bytes; nullopt with the reason when they are damaged.
    // Touches no file, so it can be driven from a byte buffer alone.
    static std::optional<nlohmann::json> DecodeSectionFile(std::string_view bytes, std::string& reason);

    // Field helpers of the record classes. A key that is absent leaves `out` alone; a value of
    // the wrong type leaves it alone and logs a warning; a list is taken whole or not at all.
    static void ReadIfPresent(const nlohmann::json& object, std::string_view name, int& out);
    static void ReadIfPresent(const nlohmann::json& object, std::string_view name, float& out);
    static void ReadIfPresent(const nlohmann::json& object, std::string_view name, bool& out);
    static void ReadIfPresent(const nlohmann::json& object, std::string_view name, std::string& out);
    static void ReadIfPresent(const nlohmann::json& object, std::string_view name, std::vector<int>& out);
    static void ReadIfPresent(const nlohmann::json& object, std::string_view name, std::vector<float>& out);
    static void ReadIfPresent(const nlohmann::json& object, std::string_view name, std::vector<bool>& out);
    static void ReadIfPresent(const nlohmann::json& object, std::string_view name,
                              std::vector<engine::Vec2>& out);
    // The keys of `object` that are not among `names` (unknown: a damaged key name) and the names
    // it lacks (missing), as one phrase naming each ("有未知字段"纹X数量"，缺少字段"纹印数量""); empty
    // when the keys are exactly the names.
    static std::string KeyFaults(const nlohmann::json& object, const std::vector<std::string>& names);
    // For an entry of a stored list: logs "<what><KeyFaults>" as a warning and counts one fault in
    // *faults when the keys are not exactly the names.
    static void ReportKeyFaults(const nlohmann::json& object, const std::vector<std::string>& names,
                                const std::string& what, int* faults);
    static void WriteList(engine::JsonWriter& writer, const std::vector<int>& list);
    static void WriteList(engine::JsonWriter& writer, const std::vector<float>& list);
    static void WriteList(engine::JsonWriter& writer, const std::vector<bool>& list);
    static void WriteList(engine::JsonWriter& writer, const std::vector<engine::Vec2>& list);
};
