/*
 * Stores the save as separate section files, each a JSON text wrapped by NrbfString, and turns
 * them back into records. A write goes through WriteSection, which replaces the file in one step.
 * A read goes through ReadRecord: ReadSection fetches and decodes the file, then the record's
 * ReadJson pulls its fields through the ReadIfPresent overloads, which leave asked names and
 * faults in file-level variables for ReadRecord to judge. Files that cannot be decoded are moved
 * aside, and files with single bad fields are copied aside and loaded with defaults. When the data
 * folder is in look-only mode, those problems are listed instead and the files stay put.
 */
#include "state/SaveSystem.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/AtomicFile.h"
#include "engine/DataFolder.h"
#include "engine/JsonReader.h"
#include "engine/JsonWriter.h"
#include "engine/Log.h"
#include "state/NrbfString.h"
#include "state/全局管理脚本.h"

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// A section file with its log lines.
struct Section {
    const char* file = nullptr;
    const char* written = nullptr;      // after a write
    const char* read = nullptr;         // after a read
    const char* readFailed = nullptr;   // stem of the missing and damaged lines
};

// The readFailed texts carry no closing marks because the readers append either the marks alone or
// a reason first.
const Section kBase{SaveSystem::kBaseFile, "基本存档完成！！", "基本部分读档完成！！", "基本部分读档失败"};
const Section kSettings{SaveSystem::kSettingsFile, "设置存档完成！！", "设置部分读档完成！！", "设置部分读档失败"};
const Section kKeyLayout{SaveSystem::kKeyLayoutFile, "键位存档完成！！", "键位部分读档完成！！", "键位部分读档失败"};
const Section kReward{SaveSystem::kRewardFile, "奖励存档完成！！", "奖励读档完成！！", "奖励读档失败"};
const Section kPlay{SaveSystem::kPlayFile, "玩法存档完成！！", "玩法读档完成！！", "玩法读档失败"};

// A folder that could not be made is only logged by the folder step; the result comes from the
// file write alone.
bool WriteSection(const Section& section, const std::string& jsonText) {
    SaveSystem::创建存档文件夹();
    if (!engine::WriteFileAtomic(SaveSystem::FilePath(section.file), SaveSystem::EncodeSectionFile(jsonText))) {
        engine::Log::Error(std::string(section.file) + " 写入失败，原存档保持不变！！");
        return false;
    }
    engine::Log::Info(section.written);
    return true;
}

// Fields of the record being read that held a value of the wrong type, and, while a section file
// is read (ReadRecord), the names the record asked for.
int gTypeFaults = 0;
// These variables are shared without a lock, so section reads must not overlap. A record's
// ReadJson must not read another section either: the inner ReadRecord would reset the count and
// leave both pointers null for the rest of the outer read.
std::vector<std::string>* gAskedNames = nullptr;
// While a section file is read, the key faults found inside the items of its lists, each named
// with its field and item ("手机键位"[3]有未知字段"Q"，缺少字段"x").
std::vector<std::string>* gItemKeyFaults = nullptr;

// Does nothing outside ReadRecord, so the ReadIfPresent overloads also work on JSON that did not
// come from a section file.
void NoteAskedName(std::string_view name) {
    if (gAskedNames) gAskedNames->emplace_back(name);
}

// The bytes of a section file and its JSON object.
struct SectionText {
    // Kept next to the parsed object because ReadRecord may have to copy aside exactly what the
    // file held, including the parts that parsing or the record drops.
    std::string bytes;
    json object;
};

// What a run that only looks found (see SaveSystem::LookedAtFaults).
std::vector<SaveSystem::LookedAtFault>& LookedAt() {
    // Grows for the whole run and is not cleared here, so reading the same bad section twice lists
    // it twice.
    static std::vector<SaveSystem::LookedAtFault> faults;
    return faults;
}

bool LookingOnly() { return engine::DataFolder::LookOnly(); }

// Does nothing in a normal run, which lets the readers call it without checking the mode first.
void NoteLookedAt(const Section& section, std::string problem) {
    if (LookingOnly()) LookedAt().push_back({section.file, std::move(problem)});
}

// Keeps a damaged file for the player under "<file>.bad" or, when an older copy is there, the next
// free name; one that cannot be moved is left as it is and no save writes over it. A run that only
// looks leaves it where it is.
void MoveDamagedAside(const Section& section, const std::string& path, const std::string& reason) {
    std::string line = std::string(section.readFailed) + "：存档文件 " + section.file + " 已损坏（" + reason + "）";
    if (LookingOnly()) {
        NoteLookedAt(section, "已损坏（" + reason + "）");
        engine::Log::Error(line + "，只查看，未移动！！");
        return;
    }
    std::optional<std::string> aside = engine::MoveAside(path, SaveSystem::kDamagedSuffix);
    if (aside)
        line += "，已移至 " + fs::path(*aside).filename().string();
    else
        line += "，无法移至 " + std::string(section.file) + SaveSystem::kDamagedSuffix + "，原文件保持不变且不会被覆盖";
    engine::Log::Error(line + "！！");
}

// Each failure gives nullopt, but the file is treated by cause. A missing one is only an info
// line, one that cannot be checked or is a folder is reported and left, one whose read failed is
// also held from writing, and one that is not regular, too large or not decodable goes to
// MoveDamagedAside.
std::optional<SectionText> ReadSection(const Section& section) {
    std::string path = SaveSystem::FilePath(section.file);
    std::error_code error;
    // exists gives false both for a missing file and for a failed check. Only the failed check
    // sets error, so error has to be tested before the result is believed.
    const bool exists = fs::exists(path, error);
    if (error) {
        // Not known to be missing: the player's file may be there behind a folder we cannot enter.
        NoteLookedAt(section, "无法检查（" + error.message() + "）");
        engine::Log::Error(std::string(section.readFailed) + "：无法检查存档文件 " + section.file + "（" +
                           error.message() + "）！！");
        return std::nullopt;
    }
    if (!exists) {
        engine::Log::Info(std::string(section.readFailed) + "！！");
        return std::nullopt;
    }
    engine::FileRead read = engine::ReadFile(path, SaveSystem::kMaxFileBytes);
    switch (read.status) {
        case engine::ReadStatus::Ok: break;
        // The file can still vanish between the check above and this read, so it is handled like a
        // file that was never there.
        case engine::ReadStatus::Missing:
            engine::Log::Info(std::string(section.readFailed) + "！！");
            return std::nullopt;
        case engine::ReadStatus::Folder:
            NoteLookedAt(section, "无法读取（" + read.problem + "）");
            engine::Log::Error(std::string(section.readFailed) + "：无法读取存档文件 " + section.file + "（" +
                               read.problem + "）！！");
            return std::nullopt;
        // A failed read says nothing about the content, which may be a good save, so the file is
        // held from writing instead of being moved as damaged.
        case engine::ReadStatus::Failed:
            engine::HoldFromWriting(path);
            NoteLookedAt(section, "无法读取（" + read.problem + "）");
            engine::Log::Error(std::string(section.readFailed) + "：无法读取存档文件 " + section.file + "（" +
                               read.problem + "），原文件保持不变且不会被覆盖！！");
            return std::nullopt;
        case engine::ReadStatus::NotRegular:
            MoveDamagedAside(section, path, "不是普通文件");
            return std::nullopt;
        case engine::ReadStatus::TooLarge:
            MoveDamagedAside(section, path, "文件过大：" + read.problem);
            return std::nullopt;
    }
    std::string reason;
    std::optional<json> object = SaveSystem::DecodeSectionFile(read.bytes, reason);
    if (!object) {
        MoveDamagedAside(section, path, reason);
        return std::nullopt;
    }
    return SectionText{std::move(read.bytes), std::move(*object)};
}

// Null means that no JSON object could be had from the file. A record with faulty fields is still
// returned, so a result that is not null may hold defaults in places.
template <class Record>
std::shared_ptr<Record> ReadRecord(const Section& section) {
    std::optional<SectionText> text = ReadSection(section);
    if (!text) return nullptr;
    auto record = std::make_shared<Record>();
    // ReadIfPresent calls made outside a section read raise the same count, so it starts again
    // from 0 here.
    gTypeFaults = 0;
    std::vector<std::string> asked;
    std::vector<std::string> itemKeyFaults;
    gAskedNames = &asked;
    gItemKeyFaults = &itemKeyFaults;
    record->ReadJson(text->object);
    // Both pointers aim at local vectors and must be cleared before this function returns, or the
    // next ReadIfPresent would write through a dangling pointer.
    gAskedNames = nullptr;
    gItemKeyFaults = nullptr;
    // A key the record does not know (a damaged name) is dropped by the next save, and a field it
    // asks for but does not find takes its default (so does a key inside a list's item): either
    // way the file as it was is kept first.
    std::string keyFaults = SaveSystem::KeyFaults(text->object, asked);
    for (const std::string& fault : itemKeyFaults) keyFaults += (keyFaults.empty() ? "" : "，") + fault;
    if (gTypeFaults > 0 || !keyFaults.empty()) {
        std::string path = SaveSystem::FilePath(section.file);
        std::string faults;
        if (gTypeFaults > 0) faults = "有" + std::to_string(gTypeFaults) + "个字段类型不符";
        // Two wrong types and a missing "x" give: 有2个字段类型不符，缺少字段"x".
        if (!keyFaults.empty()) faults += (gTypeFaults > 0 ? "，" : "") + keyFaults;
        std::string line = std::string(section.file) + " " + faults + "，已使用默认值";
        // The file could be decoded, so it keeps its name and only a copy goes aside, made from
        // the bytes already read. MoveDamagedAside takes the file itself away.
        if (LookingOnly()) {
            NoteLookedAt(section, faults);
            line += "，只查看，未复制";
        } else if (std::optional<std::string> aside =
                       engine::KeepCopyAside(path, text->bytes, SaveSystem::kDamagedSuffix)) {
            line += "，原文件已复制到 " + fs::path(*aside).filename().string();
        } else {
            line += "，原文件无法复制，保持不变且不会被覆盖";
        }
        engine::Log::Error(line + "！！");
    }
    engine::Log::Info(section.read);
    return record;
}

template <class T>
void ReadFieldIfPresent(const json& object, std::string_view name, T& out) {
    // Noted before the read and whatever its outcome: a field of the wrong type would otherwise
    // also be reported as an unknown key.
    NoteAskedName(name);
    if (!engine::ReadFieldIfPresent(object, name, out)) ++gTypeFaults;
}

}  // namespace

std::string SaveSystem::FolderPath() { return engine::DataFolder::FilePath(kFolderName); }

// Returns a copy, so later reads do not change the list a caller holds.
std::vector<SaveSystem::LookedAtFault> SaveSystem::LookedAtFaults() { return LookedAt(); }

std::string SaveSystem::FilePath(std::string_view fileName) {
    return FolderPath() + "/" + std::string(fileName);
}

void SaveSystem::创建存档文件夹() {
    engine::Log::Info(engine::DataFolder::Path());
    std::string folder = FolderPath();
    std::error_code error;
    // A failed check counts as no folder; create_directories then sets error afresh, and that
    // value is the one reported.
    if (fs::is_directory(folder, error)) {
        engine::Log::Info("获取到存档文件夹");
        return;
    }
    fs::create_directories(folder, error);
    if (error) {
        engine::Log::Error("无法创建存档文件夹 " + folder + "：" + error.message());
        return;
    }
    engine::Log::Info("创建新的存档文件夹");
}

bool SaveSystem::创建具体存档(const 存档类基本& record) { return WriteSection(kBase, record.ToJson()); }
bool SaveSystem::创建具体存档(const 存档类设置& record) { return WriteSection(kSettings, record.ToJson()); }
bool SaveSystem::创建具体存档(const 存档类奖励& record) { return WriteSection(kReward, record.ToJson()); }
bool SaveSystem::创建具体存档(const 存档类玩法& record) { return WriteSection(kPlay, record.ToJson()); }

bool SaveSystem::创建具体存档(const 存档类键位& record) {
    // The result is kept first because the layout step runs even after a failed write. The older
    // file is then still in place, and the caller still gets false.
    bool written = WriteSection(kKeyLayout, record.ToJson());
    // The global state lays its keys and buttons out from the file just written.
    if (全局管理脚本* global = 全局管理脚本::Instance.Get()) global->读取按键修改();
    return written;
}

// These readers keep no cache: each call goes to the disk again and builds a new record.
std::shared_ptr<存档类基本> SaveSystem::读取基本存档() { return ReadRecord<存档类基本>(kBase); }
std::shared_ptr<存档类设置> SaveSystem::读取设置存档() { return ReadRecord<存档类设置>(kSettings); }
std::shared_ptr<存档类键位> SaveSystem::读取键位存档() { return ReadRecord<存档类键位>(kKeyLayout); }
std::shared_ptr<存档类奖励> SaveSystem::读取奖励存档() { return ReadRecord<存档类奖励>(kReward); }
std::shared_ptr<存档类玩法> SaveSystem::读取玩法存档() { return ReadRecord<存档类玩法>(kPlay); }

std::string SaveSystem::EncodeSectionFile(std::string_view jsonText) { return NrbfString::Encode(jsonText); }

// Unwraps, parses, then checks the shape. reason is filled by NrbfString for a bad wrapper and
// here for the two later steps; it matters only when the result is nullopt.
std::optional<json> SaveSystem::DecodeSectionFile(std::string_view bytes, std::string& reason) {
    std::optional<std::string> text = NrbfString::Decode(bytes, reason);
    if (!text) return std::nullopt;
    std::optional<json> parsed = engine::ParseJson(*text, kMaxJsonDepth);
    if (!parsed) {
        reason = "文本不是有效的JSON或嵌套过深";
        return std::nullopt;
    }
    // Text such as [1,2] is valid JSON but has no keys for a record to look up.
    if (!parsed->is_object()) {
        reason = "文本不是JSON对象";
        return std::nullopt;
    }
    return parsed;
}

// The unqualified call, here and in the overloads up to the bool list, reaches this file's own
// template. Calling the engine function directly would skip the name, and ReadRecord would then
// report a known field as unknown.
void SaveSystem::ReadIfPresent(const json& object, std::string_view name, int& out) {
    ReadFieldIfPresent(object, name, out);
}
void SaveSystem::ReadIfPresent(const json& object, std::string_view name, float& out) {
    ReadFieldIfPresent(object, name, out);
}
void SaveSystem::ReadIfPresent(const json& object, std::string_view name, bool& out) {
    ReadFieldIfPresent(object, name, out);
}
void SaveSystem::ReadIfPresent(const json& object, std::string_view name, std::string& out) {
    ReadFieldIfPresent(object, name, out);
}
void SaveSystem::ReadIfPresent(const json& object, std::string_view name, std::vector<int>& out) {
    ReadFieldIfPresent(object, name, out);
}
void SaveSystem::ReadIfPresent(const json& object, std::string_view name, std::vector<float>& out) {
    ReadFieldIfPresent(object, name, out);
}
void SaveSystem::ReadIfPresent(const json& object, std::string_view name, std::vector<bool>& out) {
    ReadFieldIfPresent(object, name, out);
}

// With keys "a" and "c" in the object and names "a" and "b", the result is: 有未知字段"c"，缺少字段"b". An
// empty result means no key faults, but a value that is not an object gives it too, so callers
// must test for that themselves.
std::string SaveSystem::KeyFaults(const json& object, const std::vector<std::string>& names) {
    if (!object.is_object()) return {};
    auto quoted = [](std::string& list, std::string_view name) {
        list += (list.empty() ? "\"" : "、\"") + std::string(name) + "\"";
    };
    std::string unknown;
    for (const auto& [key, value] : object.items())
        if (std::find(names.begin(), names.end(), key) == names.end()) quoted(unknown, key);
    std::string missing;
    for (const std::string& name : names)
        if (!object.contains(name)) quoted(missing, name);
    std::string line;
    if (!unknown.empty()) line = "有未知字段" + unknown;
    if (!missing.empty()) line += (line.empty() ? "缺少字段" : "，缺少字段") + missing;
    return line;
}

void SaveSystem::ReportKeyFaults(const json& object, const std::vector<std::string>& names, const std::string& what,
                                 int* faults) {
    const std::string keyFaults = KeyFaults(object, names);
    if (keyFaults.empty()) return;
    engine::Log::Warning(what + keyFaults);
    // One call adds at most 1, however many keys are wrong: two unknown and one missing still
    // count as a single fault.
    if (faults) ++*faults;
}

void SaveSystem::ReadIfPresent(const json& object, std::string_view name, std::vector<engine::Vec2>& out) {
    NoteAskedName(name);
    if (!object.is_object()) return;
    auto found = object.find(name);
    if (found == object.end()) return;
    const std::string field(name);
    if (!found->is_array()) {
        engine::Log::Warning("JSON field \"" + field + "\" should be a list of positions but is " +
                             found->type_name());
        ++gTypeFaults;
        return;
    }
    // Filled apart from out, so a bad item halfway leaves the caller's list as it was instead of
    // half replaced. The first bad item ends the read, which keeps this at one type fault per
    // field.
    std::vector<engine::Vec2> list;
    list.reserve(found->size());
    for (size_t index = 0; index < found->size(); ++index) {
        const json& item = (*found)[index];
        engine::Vec2 position;
        // A coordinate left out reads as 0, as the writer of the layout would have it; a key that
        // is not a coordinate (a damaged "x") or one left out is a key fault of the file.
        bool valid = item.is_object();
        // item is const, and operator[] on a const json needs the key to exist, hence contains
        // first.
        if (valid && item.contains("x")) valid = engine::JsonToFloat(item["x"], position.x);
        if (valid && item.contains("y")) valid = engine::JsonToFloat(item["y"], position.y);
        if (!valid) {
            engine::Log::Warning("JSON field \"" + field + "\" item " + std::to_string(index) +
                                 " should be a position {\"x\":number,\"y\":number}");
            ++gTypeFaults;
            return;
        }
        static const std::vector<std::string> kCoordinates{"x", "y"};
        // A key fault does not reject the item: {"x":5,"z":2} is still added with x 5, and the
        // line names "z" as unknown and "y" as missing.
        if (std::string keyFaults = KeyFaults(item, kCoordinates); !keyFaults.empty()) {
            const std::string fault = "\"" + field + "\"[" + std::to_string(index) + "]" + keyFaults;
            // During a section read the fault joins ReadRecord's error line and makes it keep a
            // copy of the file; otherwise a warning is all that remains.
            if (gItemKeyFaults) gItemKeyFaults->push_back(fault);
            else engine::Log::Warning(fault);
        }
        list.push_back(position);
    }
    out = std::move(list);
}

// An empty list still writes [], so the key written before it has a value.
void SaveSystem::WriteList(engine::JsonWriter& writer, const std::vector<int>& list) {
    writer.BeginArray();
    for (int value : list) writer.Value(value);
    writer.EndArray();
}

void SaveSystem::WriteList(engine::JsonWriter& writer, const std::vector<float>& list) {
    writer.BeginArray();
    for (float value : list) writer.Value(value);
    writer.EndArray();
}

// vector<bool> packs its values and has no bool elements to refer to, so they are taken by value.
void SaveSystem::WriteList(engine::JsonWriter& writer, const std::vector<bool>& list) {
    writer.BeginArray();
    for (bool value : list) writer.Value(value);
    writer.EndArray();
}

// Both coordinates are written even when 0, because the reader reports a left-out "x" or "y" as a
// key fault.
void SaveSystem::WriteList(engine::JsonWriter& writer, const std::vector<engine::Vec2>& list) {
    writer.BeginArray();
    for (const engine::Vec2& position : list) {
        writer.BeginObject();
        writer.Key("x");
        writer.Value(position.x);
        writer.Key("y");
        writer.Value(position.y);
        writer.EndObject();
    }
    writer.EndArray();
}
