#pragma once
#include <nlohmann/json_fwd.hpp>

namespace engine {
class JsonWriter;
}

// The player's ladder standing.
class RankData {
public:
    int rankPoint = 0;
    int winStreak = 0;

    // {"rankPoint":..,"winStreak":..}
    void WriteJson(engine::JsonWriter& writer) const;
    // Fields missing from `object` keep their defaults; a field of the wrong type is logged, skipped
    // and counted in *faults (a value that is not an object counts too).
    static RankData ReadJson(const nlohmann::json& object, int* faults = nullptr);

    bool operator==(const RankData&) const = default;
};
