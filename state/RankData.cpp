/*
 * Turns the ladder standing into a two-key JSON object and back, gathering read faults in a local
 * count that reaches the caller only at the end.
 */
#include "state/RankData.h"

#include <nlohmann/json.hpp>

#include "engine/JsonReader.h"
#include "engine/JsonWriter.h"
#include "state/SaveSystem.h"

void RankData::WriteJson(engine::JsonWriter& writer) const {
    writer.BeginObject();
    writer.Key("rankPoint");
    writer.Value(rankPoint);
    writer.Key("winStreak");
    writer.Value(winStreak);
    writer.EndObject();
}

RankData RankData::ReadJson(const nlohmann::json& object, int* faults) {
    RankData data;
    int found = object.is_object() ? 0 : 1;
    SaveSystem::ReportKeyFaults(object, {"rankPoint", "winStreak"}, "排位存档的段位数据", &found);
    if (!engine::ReadFieldIfPresent(object, "rankPoint", data.rankPoint)) ++found;
    if (!engine::ReadFieldIfPresent(object, "winStreak", data.winStreak)) ++found;
    // Added rather than assigned, so one counter can run across several records.
    if (faults) *faults += found;
    return data;
}
