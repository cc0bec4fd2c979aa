#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

// The settings section: volumes, screen effects and menu options.
class 存档类设置 {
public:
    float 背景音量 = 1;
    float 音效音量 = 1;
    bool 是否动态模糊 = true;
    bool 是否屏幕抖动 = true;
    bool 是否练习场关闭暴击 = false;
    bool 是否无尽匹配乱入 = false;  // no global field mirrors it: carried through as it is
    int 主界面序号 = 0;
    int 摇杆模式 = 0;

    // Compact JSON with the keys in declaration order.
    std::string ToJson() const;
    // Overwrites every field whose key the object holds; other fields keep their value.
    void ReadJson(const nlohmann::json& object);

    bool operator==(const 存档类设置&) const = default;
};
