#pragma once
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "state/AchievementData.h"

namespace engine {
class JsonWriter;
}

// One stored entry of the achievements: the achievement id and its progress.
class AchievementPair {
public:
    std::string achId;
    std::shared_ptr<AchievementData> data;  // shared with the working map

    // {"achId":..,"data":{..}}; an entry without a record writes a fresh one.
    void WriteJson(engine::JsonWriter& writer) const;
    // nullopt (and a warning) for an entry that is not an object or has no string "achId"; a
    // missing or damaged "data" gives a fresh record (target 1). Each of these faults is counted in
    // *faults.
    static std::optional<AchievementPair> ReadJson(const nlohmann::json& object, int* faults = nullptr);
};
