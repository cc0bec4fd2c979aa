#pragma once
#include <nlohmann/json_fwd.hpp>

namespace engine {
class JsonWriter;
}

// Progress of one season achievement.
class AchievementData {
public:
    AchievementData() = default;
    explicit AchievementData(int target) : targetProgress(target) {}

    bool isComplete = false;
    bool rewardClaimed = false;
    int currentProgress = 0;
    int targetProgress = 1;

    // {"isComplete":..,"rewardClaimed":..,"currentProgress":..,"targetProgress":..}
    void WriteJson(engine::JsonWriter& writer) const;
    // Fields missing from `object` keep their defaults; a field of the wrong type is logged, skipped
    // and counted in *faults (a value that is not an object counts too).
    static AchievementData ReadJson(const nlohmann::json& object, int* faults = nullptr);

    bool operator==(const AchievementData&) const = default;
};
