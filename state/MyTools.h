#pragma once
#include <string>

// Random numbers with inclusive ranges and the fixed table rows that the modes spawn by index.
// Draws come from the engine's global generator (engine::Random), so a seeded run repeats.
class MyTools {
public:
    // Rows of the fighter, scroll and summon tables of 预制体池.
    static constexpr int 暂无序号常量 = 15;      // the empty (暂无) entry
    static constexpr int 六道Varreth序号常量 = 3;  // the first of the invasion stage's eight rows
    static constexpr int 通用秘卷常量 = 23;      // scroll table: the general scroll
    static constexpr int 乱入秘卷常量 = 28;      // scroll table: the intruder's scroll
    static constexpr int 通用通灵常量 = 16;      // summon table: the general summon
    static constexpr int 乱入通灵常量 = 36;      // summon table: the intruder's summon

    // Fighter-table rows of the mobs of the war and endless modes.
    static constexpr int Melvrik序号 = 16;  // white clone, the foot soldier
    static constexpr int Orrisk序号 = 17;   // red clone
    static constexpr int 武士序号 = 18;     // samurai
    static constexpr int 小Polvrin序号 = 19;  // small Polvrin
    static constexpr int 魔像序号 = 20;     // golem

    // A uniformly drawn integer from i to j, both included. With j below i the result is i.
    static int 生成随机数(int i, int j);
    // The engine's uniform float draw between i and j + 1, both ends included (the upper end is
    // j + 1, not j: callers rely on that reach).
    static float 生成随机小数(float i, float j);

    // A number as captions and log lines write it: general format, at most seven significant
    // digits, no trailing zeros (0.15 x 100 gives "15", 2.5 gives "2.5").
    static std::string 数字文本(float value);
};
