#pragma once
#include <optional>
#include <string>
#include <vector>

#include "state/玩法模式.h"

class 全局管理脚本;
class 预制体池;
class 角色信息SO;

// What the launcher was asked for, and how it becomes the global state the menus would have
// written before loading the battle: mode and sub-mode, two lineups of nine entries (fighters at
// 0-2, their scrolls at 3-5 and summons at 6-8; -1 an empty slot), the first fighters' templates,
// fresh carry-over records, the team slots at 0, the mode's parameters, and whether a second
// player picked (true only for two-player modes).
//
// A lineup is written "F[:S[:N]][,F[:S[:N]]...]": up to three members, each a fighter with its
// scroll and summon, every one a table name (图标名称 or 展示名称) or a row index. A member left
// out is empty (-1) in the single modes and a random fighter in the team modes; a scroll or
// summon left out is the general one. An empty lineup is a random fighter.
class 启动参数 {
public:
    std::string 玩法模式{玩法名(玩法::忍术对战)};  // a mode name, parsed when written
    std::string 玩法模式细分;  // empty: the mode's default
    std::string 己方阵容;
    std::string 敌方阵容;
    std::string 人机难度;  // an E_人机难度 name; empty: 简单
    std::string 地图;      // practice and test modes: a stage name or its practice number
    std::optional<float> 战斗时间;
    std::optional<float> 血量倍率;  // versus health multiplier; in the war mode the foes' multiplier
    // The multipliers accepted: the fighters' health (10,000 in versus, 1,500 to 20,000 for the war's
    // foes) stays between 1 and 10,000,000.
    static constexpr float k最小血量倍率 = 0.001f;
    static constexpr float k最大血量倍率 = 500;
    bool 双人 = false;
    bool 手机布局 = false;
    std::string 群战关卡;        // "Melvrik战场" (default) or "Varreth入侵"
    std::string 强者挑战难度;    // "普通" (default) or "困难"
    std::optional<int> 强者挑战目标序号;
    std::string 擂台阵容;        // four fighters "a,b,c,d": two own, two opposing
    std::optional<int> 擂台助威方;   // 0 backs the own side, 1 the opposing side
    std::optional<int> 擂台助威金币;  // the stake; the prize is twice the stake
    std::optional<int> 天梯积分;     // a ranked team battle ("人机小队") at these ladder points

    static const std::vector<std::string>& 玩法模式列表();
    // The sub-modes a mode accepts ("" where none is needed).
    static std::vector<std::string> 细分列表(const std::string& 玩法模式);
    static const std::vector<std::string>& 人机难度列表();
    // Practice stages by their number (演练模式地图序号), then the other stages.
    static const std::vector<std::string>& 地图列表();

    // Writes the global state. On a bad value it writes nothing and returns false with a one-line
    // message naming what is allowed. Random picks use the engine's generator.
    bool 写入(全局管理脚本& 全局, const 预制体池& 表, std::string& 错误) const;

    // The names for --list: fighters, scrolls, summons, stages and modes, one section each. A
    // fighter row that still plays the placeholder fighter is marked "(占位)".
    static std::string 列表文本(const 预制体池& 表);

    // The controls for --help, from the key layout in force (`全局.电脑按键`, the saved layout
    // over the defaults) and the battle's movement keys: both players' keys, the pause, the mouse
    // and touch use, and the keys of the practice and test modes.
    static std::string 操作说明(const 全局管理脚本& 全局);

    // Whether row `行` of the fighter table has a fighter of its own: a template that is not the
    // placeholder fighter's. Random picks come from these rows.
    static bool 已制作(const 角色信息SO& 表, int 行);
    static constexpr const char* k占位角色模板 = "占位角色";

    // The row of `表` that `名称` names (its 图标名称 or 展示名称, or a row index), or -1.
    static int 查找行(const 角色信息SO& 表, const std::string& 名称);
private:
    // The steps of 写入: each reads and checks its options into 读出 (false with the message on a
    // bad value), and the last writes the global state.
    struct 读出;
    bool 读模式(读出& r, std::string& 错误) const;
    bool 读数值(读出& r, std::string& 错误) const;
    bool 读地图(读出& r, std::string& 错误) const;
    bool 读阵容(const 预制体池& 表, 读出& r, std::string& 错误) const;
    void 写全局(const 预制体池& 表, const 读出& r, 全局管理脚本& 全局) const;
};
