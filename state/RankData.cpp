#include "state/RankData.h"

#include <nlohmann/json.hpp>

#include "engine/JsonReader.h"
#include "engine/JsonWriter.h"

void RankData::WriteJson(engine::JsonWriter& writer) const {
    writer.BeginObject();
    writer.Key("rankPoint");
    writer.Value(rankPoint);
    writer.Key("winStreak");
    writer.Value(winStreak);
    writer.EndObject();
}

RankData RankData::ReadJson(const nlohmann::json& object) {
    RankData data;
    if (!object.is_object()) return data;
    if (object.contains("rankPoint")) engine::ReadField(object, "rankPoint", data.rankPoint);
    if (object.contains("winStreak")) engine::ReadField(object, "winStreak", data.winStreak);
    return data;
}
