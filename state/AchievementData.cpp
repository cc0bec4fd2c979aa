/*
 * Writes an achievement record as a JSON object of four fields and reads it back field by field,
 * so a bad field costs only its own value.
 */
#include "state/AchievementData.h"

#include <nlohmann/json.hpp>

#include "engine/JsonReader.h"
#include "engine/JsonWriter.h"

void AchievementData::WriteJson(engine::JsonWriter& writer) const {
    writer.BeginObject();
    writer.Key("isComplete");
    writer.Value(isComplete);
    writer.Key("rewardClaimed");
    writer.Value(rewardClaimed);
    writer.Key("currentProgress");
    writer.Value(currentProgress);
    writer.Key("targetProgress");
    writer.Value(targetProgress);
    writer.EndObject();
}

AchievementData AchievementData::ReadJson(const nlohmann::json& object, int* faults) {
    AchievementData data;
    // A value that is not an object starts the count at 1; each read below that returns false adds
    // another.
    int found = object.is_object() ? 0 : 1;
    if (!engine::ReadFieldIfPresent(object, "isComplete", data.isComplete)) ++found;
    if (!engine::ReadFieldIfPresent(object, "rewardClaimed", data.rewardClaimed)) ++found;
    if (!engine::ReadFieldIfPresent(object, "currentProgress", data.currentProgress)) ++found;
    if (!engine::ReadFieldIfPresent(object, "targetProgress", data.targetProgress)) ++found;
    // Added to the caller's total, not assigned, so one counter can run over many records.
    if (faults) *faults += found;
    return data;
}
