/*
 * Converts the ladder record between JSON text and memory, and between the stored lists and the
 * maps used for lookup. FromJson fills only the lists, so RebuildMapsFromLists has to run before
 * any Find call can succeed. In the other direction ToJson writes only the lists, so entries put
 * into the maps reach the text only after RebuildListsFromMaps. Lists and maps share the record
 * objects, so an edit inside an existing record shows through both without a rebuild.
 */
#include "state/GameSaveData.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/JsonReader.h"
#include "engine/JsonWriter.h"
#include "engine/Log.h"
#include "state/SaveSystem.h"

namespace {

// The entries of list `name` that read as pairs; a missing list is empty, a value that is not a
// list is logged and read as empty.
template <class Pair>
std::vector<Pair> ReadPairs(const nlohmann::json& root, const char* name, int& faults) {
    std::vector<Pair> pairs;
    auto list = root.find(name);
    // A JSON null counts as a missing list and adds no fault, unlike any other value that is not
    // an array.
    if (list == root.end() || list->is_null()) return pairs;
    if (!list->is_array()) {
        engine::Log::Warning(std::string("排位存档的") + name + "不是列表，已忽略");
        ++faults;
        return pairs;
    }
    // The reader of each entry gets the same counter, so faults inside an entry and skipped
    // entries end up in one total.
    for (const nlohmann::json& entry : *list)
        if (std::optional<Pair> pair = Pair::ReadJson(entry, &faults)) pairs.push_back(std::move(*pair));
    return pairs;
}

}  // namespace

std::shared_ptr<RoleBattleData> GameSaveData::FindRoleBattle(std::string_view roleId) const {
    return roleBattleDic.Find(roleId);
}

std::shared_ptr<AchievementData> GameSaveData::FindAchievement(std::string_view achId) const {
    return achievementDic.Find(achId);
}

void GameSaveData::PutRoleBattle(const std::string& roleId, std::shared_ptr<RoleBattleData> data) {
    roleBattleDic.Put(roleId, std::move(data));
}

void GameSaveData::PutAchievement(const std::string& achId, std::shared_ptr<AchievementData> data) {
    achievementDic.Put(achId, std::move(data));
}

// With list ids "3", "5", "3" the map ends as "3" (the third pair's record), then "5"; rebuilding
// the lists afterwards therefore yields two pairs, not three.
void GameSaveData::RebuildMapsFromLists() {
    roleBattleDic.clear();
    for (const RoleBattlePair& pair : roleBattleList) PutRoleBattle(pair.roleId, pair.data);
    achievementDic.clear();
    for (const AchievementPair& pair : achievementList) PutAchievement(pair.achId, pair.data);
}

void GameSaveData::RebuildListsFromMaps() {
    roleBattleList.clear();
    for (const auto& [id, data] : roleBattleDic) roleBattleList.push_back(RoleBattlePair{id, data});
    achievementList.clear();
    for (const auto& [id, data] : achievementDic) achievementList.push_back(AchievementPair{id, data});
}

std::string GameSaveData::ToJson() const {
    engine::JsonWriter writer;
    writer.BeginObject();
    writer.Key("saveVersion");
    writer.Value(saveVersion);
    writer.Key("roleBattleList");
    writer.BeginArray();
    for (const RoleBattlePair& pair : roleBattleList) pair.WriteJson(writer);
    writer.EndArray();
    // A null rankData is written as a default RankData, so the key is present in the text either
    // way.
    writer.Key("rankData");
    (rankData ? *rankData : RankData{}).WriteJson(writer);
    writer.Key("achievementList");
    writer.BeginArray();
    for (const AchievementPair& pair : achievementList) pair.WriteJson(writer);
    writer.EndArray();
    writer.EndObject();
    return writer.Text();
}

std::string GameSaveData::ToIndentedJson() const {
    // Our own compact text, parsed back keeping the key order of the stored form.
    std::string compact = ToJson();
    // With exceptions turned off, a failed parse gives a discarded value instead of throwing; the
    // compact text is then returned, so the log still gets something.
    nlohmann::ordered_json document = nlohmann::ordered_json::parse(compact, nullptr, false);
    if (document.is_discarded()) return compact;
    return document.dump(4, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::shared_ptr<GameSaveData> GameSaveData::FromJson(std::string_view text, int* faults) {
    std::optional<nlohmann::json> root = engine::ParseJson(text);
    if (!root) return nullptr;
    if (!root->is_object()) {
        engine::Log::Warning("排位存档不是JSON对象");
        return nullptr;
    }
    auto record = std::make_shared<GameSaveData>();
    int found = 0;
    // A damaged key name at the root would read as a missing list and be dropped by the next save.
    SaveSystem::ReportKeyFaults(*root, {"saveVersion", "roleBattleList", "rankData", "achievementList"}, "排位存档",
                                &found);
    if (!engine::ReadFieldIfPresent(*root, "saveVersion", record->saveVersion)) ++found;
    record->roleBattleList = ReadPairs<RoleBattlePair>(*root, "roleBattleList", found);
    // Without the key, the record keeps the default RankData it was constructed with.
    if (auto rank = root->find("rankData"); rank != root->end()) {
        record->rankData = std::make_shared<RankData>(RankData::ReadJson(*rank, &found));
    }
    record->achievementList = ReadPairs<AchievementPair>(*root, "achievementList", found);
    // Set only on success: the null returns above leave *faults untouched, so a caller must test
    // the pointer before reading the count.
    if (faults) *faults = found;
    return record;
}
