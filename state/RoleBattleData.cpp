#include "state/RoleBattleData.h"

#include <nlohmann/json.hpp>

#include "engine/JsonReader.h"
#include "engine/JsonWriter.h"

float RoleBattleData::GetWinRate() const {
    if (totalBattleCount < 1) return 0;
    return static_cast<float>(winCount) / static_cast<float>(totalBattleCount);
}

void RoleBattleData::WriteJson(engine::JsonWriter& writer) const {
    writer.BeginObject();
    writer.Key("totalBattleCount");
    writer.Value(totalBattleCount);
    writer.Key("winCount");
    writer.Value(winCount);
    writer.EndObject();
}

RoleBattleData RoleBattleData::ReadJson(const nlohmann::json& object) {
    RoleBattleData data;
    if (!object.is_object()) return data;
    if (object.contains("totalBattleCount")) engine::ReadField(object, "totalBattleCount", data.totalBattleCount);
    if (object.contains("winCount")) engine::ReadField(object, "winCount", data.winCount);
    return data;
}
