#include "state/RoleBattlePair.h"

#include <nlohmann/json.hpp>

#include "engine/JsonWriter.h"
#include "engine/Log.h"
#include "state/SaveSystem.h"

void RoleBattlePair::WriteJson(engine::JsonWriter& writer) const {
    writer.BeginObject();
    writer.Key("roleId");
    writer.Value(roleId);
    writer.Key("data");
    (data ? *data : RoleBattleData{}).WriteJson(writer);
    writer.EndObject();
}

std::optional<RoleBattlePair> RoleBattlePair::ReadJson(const nlohmann::json& object, int* faults) {
    auto id = object.is_object() ? object.find("roleId") : object.end();
    if (!object.is_object() || id == object.end() || !id->is_string()) {
        engine::Log::Warning("排位存档中有一条角色战绩没有roleId，已跳过");
        if (faults) ++*faults;
        return std::nullopt;
    }
    RoleBattlePair pair;
    pair.roleId = id->get<std::string>();
    // A damaged key name ("data" no longer "data") would read as a zeroed record and be dropped by
    // the next save: an unknown or missing key is a fault, named in its own line.
    const std::string what = "排位存档中角色" + pair.roleId + "的战绩";
    SaveSystem::ReportKeyFaults(object, {"roleId", "data"}, what, faults);
    auto data = object.find("data");
    if (data != object.end()) SaveSystem::ReportKeyFaults(*data, {"totalBattleCount", "winCount"}, what, faults);
    pair.data = std::make_shared<RoleBattleData>(data != object.end() ? RoleBattleData::ReadJson(*data, faults)
                                                                      : RoleBattleData{});
    return pair;
}
