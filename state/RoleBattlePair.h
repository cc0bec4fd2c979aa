#pragma once
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "state/RoleBattleData.h"

namespace engine {
class JsonWriter;
}

// One stored entry of the per-fighter records: the fighter id and its record.
class RoleBattlePair {
public:
    std::string roleId;
    std::shared_ptr<RoleBattleData> data;  // shared with the working map

    // {"roleId":..,"data":{..}}; an entry without a record writes a zeroed one.
    void WriteJson(engine::JsonWriter& writer) const;
    // nullopt (and a warning) for an entry that is not an object or has no string "roleId"; a
    // missing or damaged "data" gives a zeroed record. A key of the entry or its record that is
    // not one of theirs, or one of theirs that is missing, is logged by name. Each of these faults
    // is counted in *faults.
    static std::optional<RoleBattlePair> ReadJson(const nlohmann::json& object, int* faults = nullptr);
};
