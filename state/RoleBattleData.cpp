/*
 * Writes and reads one fighter's battle counts as a JSON object and derives the win rate from
 * them.
 */
#include "state/RoleBattleData.h"

#include <nlohmann/json.hpp>

#include "engine/JsonReader.h"
#include "engine/JsonWriter.h"

float RoleBattleData::GetWinRate() const {
    // Below 1 rather than equal to 0, so a negative count also gives 0.
    if (totalBattleCount < 1) return 0;
    // 3 wins in 4 battles give 0.75; int division would give 0.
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

RoleBattleData RoleBattleData::ReadJson(const nlohmann::json& object, int* faults) {
    RoleBattleData data;
    int found = object.is_object() ? 0 : 1;
    if (!engine::ReadFieldIfPresent(object, "totalBattleCount", data.totalBattleCount)) ++found;
    if (!engine::ReadFieldIfPresent(object, "winCount", data.winCount)) ++found;
    if (faults) *faults += found;
    return data;
}
