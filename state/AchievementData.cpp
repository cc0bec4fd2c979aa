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

AchievementData AchievementData::ReadJson(const nlohmann::json& object) {
    AchievementData data;
    if (!object.is_object()) return data;
    if (object.contains("isComplete")) engine::ReadField(object, "isComplete", data.isComplete);
    if (object.contains("rewardClaimed")) engine::ReadField(object, "rewardClaimed", data.rewardClaimed);
    if (object.contains("currentProgress")) engine::ReadField(object, "currentProgress", data.currentProgress);
    if (object.contains("targetProgress")) engine::ReadField(object, "targetProgress", data.targetProgress);
    return data;
}
