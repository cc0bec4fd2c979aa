#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "fighter/Character.h"
#include "fighter/角色钩子.h"

class Cindrow蛤蟆脚本;
class 人机控制脚本;

// A two-form fighter. The default form ("暂无") and the Velgrim form ("Velgrim") each have their
// own idle and move clips, normal chain, skills, icons and skill cooldowns: a form change stores
// the live skill-one and skill-two cooldowns as the leaving form's pair and loads the other
// form's pair. In the Velgrim form a toad companion (Cindrow蛤蟆脚本) fights beside the fighter.
// Many hits mark the opponent for 1.5 s; the enhanced fifth stage teleports onto the mark and the
// Velgrim run turns into the giant ball with it.
//
// The frame script (A动画事件) is two tables in Cindrow帧表.cpp: the entrance, footsteps and both
// normal chains, then the skills and the ultimate.
class Cindrow : public Character {
    ENGINE_COMPONENT(Cindrow)
public:
    static constexpr const char* kVelgrim = "Velgrim";

    bool 二技能抓取命中 = false;        // the swing's grab caught someone (read at its event 3)
    bool 普攻可切换 = false;            // form-change window of the enhanced fifth stage
    bool Velgrim技能图标替换 = false;   // the Velgrim icons are on the HUD
    bool 一技能巨光玉强化 = false;      // skill one may turn the run into the giant ball
    bool Cindrow奥义抓取命中 = false;   // the ultimate's sound-wave grab caught someone
    int 一技能循环次数 = 0;
    int 二技能循环次数 = 0;
    int 奥义循环次数 = 0;
    float Cindrow后台一技能冷却 = 0;    // stored cooldowns of the default form
    float Cindrow后台二技能冷却 = 0;
    float Velgrim后台一技能冷却 = 0;    // stored cooldowns of the Velgrim form
    float Velgrim后台二技能冷却 = 0;
    float Cindrow普攻标记目标计时 = 0;
    engine::Ref<Character> Cindrow普攻标记目标;  // the marked opponent; empty = none
    float 一技能旋光丸黄条显示计时 = 0;
    float 二技能针甲黄条显示计时 = 0;
    // The toad taken from the pool at the last entry into Velgrim. Dropped when that toad goes
    // back to its pool (or is taken again for another use): read it through 当前蛤蟆().
    engine::Ref<engine::GameObject> Cindrow蛤蟆;
    int Cindrow蛤蟆出池代数 = 0;  // the toad's 出池代数 when this fighter took it

    bool 是Velgrim() const { return 特殊形态 == kVelgrim; }

    // The toad this fighter commands: the referenced toad while it is out of the pool for this
    // fighter's use; otherwise the reference is dropped and nullptr comes back.
    Cindrow蛤蟆脚本* 当前蛤蟆();
    // Called by a toad that returns to its pool: drops the reference when it is this fighter's.
    void 蛤蟆归池(const engine::GameObject* 蛤蟆);
    // Marks `目标` for 1.5 s (a later mark replaces it).
    void 标记目标(Character* 目标);

    // ---- overrides ----
    INKSTORM_OVERRIDES(Start, 切换上场, Update, 默认状态维护, 角色死亡, 霸体更新, 使用普攻, 使用一技能, 使用二技能, 使用奥义, 命中回调, 抓取回调, A动画事件,
                       困难人机自定义)

    // ---- steps shared by the frame tables and the actions ----
    // The HUD's three skill icons from 技能图标 (missing entries are left empty).
    void 刷新技能图标(int 一技能图标, int 二技能图标, int 奥义图标);
    // Turns the toad to the fighter's facing (only for a facing of 1 or -1) and sets its 攻击方向.
    void 蛤蟆转向();
    // "toad X": turns the toad, then switches it to clip X at frame 0. Nothing without a toad.
    void 蛤蟆动作(const char* 片段);
    // Switches the toad to clip X at frame n without turning it. Nothing without a toad.
    void 蛤蟆转阶段(const char* 片段, int 帧);
    // The pure effect X of 技能预制体 1 at (base x + dx × facing, base y + dy), not following.
    void 生成烟雾(const char* 片段, float dx = 0, float dy = 0);
    // The attack effect X of 技能预制体 `序号` at base x + dx × facing, bound to this fighter.
    void 生成特效(int 序号, const char* 片段, float dx = 0);
    // "mark jump": with a mark and the stick at rest, onto the marked base; the mark is cleared.
    void 标记跳跃();
    // The base (x, y) or (0, 0).
    engine::Vec3 底座坐标() const;

private:
    void 进入Velgrim();
    void 离开Velgrim交换();  // live pair → Velgrim pair, default pair → live
    void 进入Velgrim交换();  // live pair → default pair, Velgrim pair → live
    void 攻击人机(人机控制脚本* 人机, bool 追击);
    void 走位人机(人机控制脚本* 人机);
};
