#pragma once
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// The rewards section: unlock flags and gacha counters at fixed indexes (see 存档读档脚本).
class 存档类奖励 {
public:
    std::vector<bool> 是否解锁奖励;
    std::vector<int> 奖池抽奖次数;
    std::vector<float> 备用浮点存档数据;  // spare, carried through as it is

    // Compact JSON with the keys in declaration order.
    std::string ToJson() const;
    // Overwrites every field whose key the object holds; other fields keep their value.
    void ReadJson(const nlohmann::json& object);

    bool operator==(const 存档类奖励&) const = default;
};
