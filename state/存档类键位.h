#pragma once
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Math.h"

// The key-layout section: the desktop key bindings and the phone button layout.
class 存档类键位 {
public:
    std::vector<int> 电脑按键;             // key codes by action index
    std::vector<engine::Vec2> 手机键位;    // on-screen button positions
    std::vector<float> 手机按键缩放;       // on-screen button scales

    // Compact JSON with the keys in declaration order; a position is {"x":..,"y":..}.
    std::string ToJson() const;
    // Overwrites every field whose key the object holds; other fields keep their value.
    void ReadJson(const nlohmann::json& object);

    bool operator==(const 存档类键位&) const = default;
};
