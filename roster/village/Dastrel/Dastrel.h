#pragma once
#include <string>

#include "engine/Math.h"
#include "engine/Object.h"
#include "fighter/Character.h"
#include "fighter/角色钩子.h"

namespace engine {
class Animator;
}
struct 抓取框行;
class 攻击特效脚本;

// The two-blade fighter. The lightning blade is the form "暂无", the black-flame blade the form
// "炎刀" (its clips and stages carry the suffix "（炎刀）"). Each blade has its own normal chain,
// skill one and skill two and its own pair of skill cooldowns; the pair of the blade not in hand
// keeps running in the background, so a switch gives a second set of skills.
//
// The ultimate button switches blades (1 s cooldown) from idle or out of a normal attack, and
// cancels a running skill into a follow-up: "切刀技" (1 point) after a plain skill, "小奥义"
// (2 points) after an enhanced one. A follow-up switches the blade again during its clip and
// enhances both skills of the new blade for 3 s. The full ultimate "奥义" (4 points) sits on
// sub-skill one. The strong variant ("强者") has 5 s shorter skill cooldowns and pays one point
// less for each follow-up.
//
// The frame-event tables of the fighter's clips are in Dastrel帧表.cpp; its effect objects are
// Dastrel特效脚本.
class Dastrel : public Character {
    ENGINE_COMPONENT(Dastrel)
public:
    float 切刀技能强化计时 = 0;   // enhancement left after a follow-up switch
    float 移动切刀保护计时 = 0;   // the moving switch clip keeps playing while above 0
    float 后台一技能冷却计时 = 0;  // skill-one cooldown of the blade not in hand
    float 后台二技能冷却计时 = 0;  // skill-two cooldown of the blade not in hand
    bool 切刀技抓取是否命中 = false;  // a follow-up's grab caught somebody
    engine::Ref<engine::Animator> 二技能黑炎动画;
    bool 奥义是否开启 = false;     // the sub-skill-one (full ultimate) button is shown
    bool 是否强化技能图标 = false;
    bool 是否切刀技图标 = false;
    bool 是否小奥义图标 = false;
    int 小奥义循环次数 = 0;

    INKSTORM_OVERRIDES(Start, 切换上场, Update, 默认状态维护, 霸体更新, 使用普攻, 使用一技能, 使用二技能, 使用奥义, 使用子技能一, 命中回调, 抓取回调, A动画事件,
                       困难人机自定义)

    // Follow-up switch: the other blade with both skills enhanced for 3 s.
    void 技能形态切换();
    // The follow-up icon on the ultimate button: "切刀技" or "小奥义".
    void 奥义图标切换(const std::string& 类型);

    // ---- helpers of the frame tables (Dastrel帧表.cpp) ----
    bool 是炎刀() const { return 特殊形态 == "炎刀"; }
    float 朝向() const { return 攻击方向.x < 0 ? -1.0f : 1.0f; }
    // The base (底座位置) and the body sprite (角色位置) plus (dx × facing, dy).
    engine::Vec2 底座偏移(float dx, float dy = 0) const;
    engine::Vec2 角色偏移(float dx, float dy = 0) const;
    // A grab row; a hold time of 0 or less holds only until the next tick.
    void 出抓取(const 抓取框行& 行);
    // An effect object of 技能预制体[序号] playing 片段 at the base + dx × facing.
    void 出特效(int 序号, const char* 片段, float dx, int 特殊序号 = 0);
    // A visual-only effect of 技能预制体[序号]: at the base + dx × facing, or on the camera.
    void 出纯特效(int 序号, const char* 片段, float dx, engine::Vec2 大小, 跟随类型值 跟随类型);
    void 出相机滤镜(int 序号, const char* 片段);
    void 抖动(抖动类型值 类型, int 参数);
    void 镜头特写(engine::Vec2 位置, float 速度, float 时间, float 缩放倍数, float 缩放速度, bool 不限位);
    void 镜头恢复();
    void 径向模糊(float 强度, float 时间);
    void 反色(float 时间);
    void 黑白化(float 时间);
    // The full ultimate's burst (event 2 of "奥义"), kept to know whether it can still resume
    // the clip that event 3 stops.
    void 出奥义特效();
    // The full ultimate's blade switch (event 4 of "奥义"): no enhancement.
    void 奥义切刀();

    // The skill icons (a negative index leaves that icon as it is) and the energy-bar icon.
    void 显示技能图标(int 一技能, int 二技能, int 奥义);
    void 显示能量条图标(int 序号);
    // The live and background cooldown pairs change places.
    void 交换冷却();

private:
    // The ultimate button's plain switch (no enhancement).
    void 切刀();
    float 技能冷却时间() const;
    float 空中技能冷却时间() const;
    bool 强者() const { return 强化形态 == "强者"; }
    // The full ultimate stops its own clip until its burst resumes it; this releases the stop
    // when the burst can no longer do so (a hit reaction, death, leaving the battle, another
    // stage, the burst gone). A hit the armour shrugs off leaves the wait to the burst.
    void 奥义停止检查();

    engine::Ref<攻击特效脚本> 奥义特效;  // the burst of the running full ultimate
    int 奥义特效代数 = 0;
};
