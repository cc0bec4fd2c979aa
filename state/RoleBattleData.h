#pragma once
#include <nlohmann/json_fwd.hpp>

namespace engine {
class JsonWriter;
}

// One fighter's ladder battles.
class RoleBattleData {
public:
    int totalBattleCount = 0;
    int winCount = 0;

    // winCount / totalBattleCount, or 0 before the first battle.
    float GetWinRate() const;

    // {"totalBattleCount":..,"winCount":..}
    void WriteJson(engine::JsonWriter& writer) const;
    // Fields missing from `object` keep their defaults; a field of the wrong type is logged, skipped
    // and counted in *faults (a value that is not an object counts too).
    static RoleBattleData ReadJson(const nlohmann::json& object, int* faults = nullptr);

    bool operator==(const RoleBattleData&) const = default;
};
