#pragma once
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// The play section: the running endless trial and the best results of the modes.
// A fresh record is all zeros and empty lists; the play record that the game starts with is set
// up by 存档读档脚本.
class 存档类玩法 {
public:
    int 无尽当前奥义点 = 0;
    int 无尽当前存档序号 = 0;
    int 无尽下局增幅 = 0;
    float 无尽当前能量 = 0;
    float 无尽当前血量比例 = 0;
    bool 无尽是否再战 = false;
    int 无尽试炼当前层 = 0;
    int 无尽试炼最高层 = 0;
    int 群雄大战最高分 = 0;
    std::vector<int> 无尽试炼小祝福;
    std::vector<int> 无尽试炼中祝福;
    std::vector<int> 无尽试炼大祝福;
    std::vector<int> 强者挑战最高分;
    std::vector<int> 肉鸽整型存档数据;
    std::vector<float> 肉鸽浮点存档数据;
    std::vector<bool> 肉鸽布尔存档数据;

    // Compact JSON with the keys in declaration order.
    std::string ToJson() const;
    // Overwrites every field whose key the object holds; other fields keep their value.
    void ReadJson(const nlohmann::json& object);

    bool operator==(const 存档类玩法&) const = default;
};
