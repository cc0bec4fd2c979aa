#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

// The base section: coins and the save's own bookkeeping.
class 存档类基本 {
public:
    float 版本号 = 0;
    int 金币数量 = 0;
    int 纹印数量 = 0;
    std::string 存档验证;  // empty stands for none

    // Compact JSON with the keys in declaration order.
    std::string ToJson() const;
    // Overwrites every field whose key the object holds; other fields keep their value.
    void ReadJson(const nlohmann::json& object);

    bool operator==(const 存档类基本&) const = default;
};
