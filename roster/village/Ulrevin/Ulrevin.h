#pragma once
#include <string>

#include "engine/Math.h"
#include "engine/Object.h"
#include "fighter/Character.h"
#include "fighter/角色钩子.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine
class Ulrevin特效脚本;

// The sand fighter. A five-stage normal chain whose second stage may turn into a sand dash and
// whose fifth stage raises the fighter on the sand platform (the form "沙底座", 5 s, in which the
// normal button loops three enhanced normals); two skills that each leave a sand pit which, for
// 3 s, lets the skill fire a second stage from the pit for 40 energy; a sand recall (sub-skill one)
// that strikes once more from every pit; and a sand shield fed by the energy meter: the meter
// fills by itself, the shield rises at 100 (armour 2, 99 % damage reduction), drains and falls at
// 75.
//
// Every hit, grab and pit is an instance of the one effect template (item 0 of 通用特效预制体)
// carrying Ulrevin特效脚本; the fighter's frame table (Ulrevin帧表.cpp) spawns them.
//
// Object tree (content/fighters/Ulrevin/Ulrevin.yaml): the body 角色位置 carries this class, the
// computer opponent, the animator and, below the body sprite, the child "沙底座" (the platform's
// animator) and the child "沙盾" (the shield, shown only while it is up).
class Ulrevin : public Character {
    ENGINE_COMPONENT(Ulrevin)
public:
    // Names of the children that hold the platform's animator and the shield object.
    static constexpr const char* k沙底座名 = "沙底座";
    static constexpr const char* k沙盾名 = "沙盾";

    // The live pits. Read them through 一技能沙坑有效() / 二技能沙坑有效(): a pit that went back
    // to the pool (or was taken again for another use) no longer counts.
    engine::Ref<Ulrevin特效脚本> 一技能沙坑;
    engine::Ref<Ulrevin特效脚本> 二技能沙坑;
    engine::Ref<engine::Animator> 沙底座;   // found at creation: the child k沙底座名
    engine::Ref<engine::GameObject> 沙盾;   // found at creation: the child k沙盾名
    float 强化普攻剩余时间 = 0;              // time left in the form
    int 当前强化普攻 = 0;                    // next enhanced normal: 0, 1 or 2
    bool 是否沙盾 = false;
    bool 是否可沙化 = false;                 // sand-dash window of the second normal stage
    bool 下沙判定 = false;                   // the move has passed the frame after which the form may end
    engine::Vec2 生成位置;                   // anchor of normal stages 3 and 4, recorded by stage 2

    // The pool generation each pit had when it was stored (攻击特效脚本::出池代数).
    int 一技能沙坑代数 = 0;
    int 二技能沙坑代数 = 0;

    INKSTORM_OVERRIDES(Awake, Start, 切换上场, Update, 霸体更新, 冷却重置, 使用普攻, 使用一技能, 使用二技能, 使用秘卷, 使用通灵, 使用奥义, 使用替身,
                       使用子技能一, 受击事件)
    void A动画事件(int 触发帧) override;  // Ulrevin帧表.cpp
    void 困难人机自定义(人机控制脚本* 人机) override;

    // Called by the effect script when a skill's sand lands: icons, the 3 s window, the recall
    // button and the pit itself at `b`, facing `攻击方向`.
    void 生成一技能沙坑(engine::Vec2 b, int 攻击方向);
    void 生成二技能沙坑(engine::Vec3 b, int 攻击方向);

    // The pit if it is still the live pit this fighter stored; otherwise the reference is cleared
    // and nullptr returned.
    Ulrevin特效脚本* 一技能沙坑有效();
    Ulrevin特效脚本* 二技能沙坑有效();

    // An effect of the shared template at 位置, facing this fighter, playing 片段; the effect's
    // script, or nullptr when the template or the pool gave none.
    Ulrevin特效脚本* 生成特效(const std::string& 片段, engine::Vec2 位置);
    // The icon 技能图标[序号], or "" (the HUD leaves that icon as it is) when the list is short.
    std::string 图标(int 序号) const;
    // The fighter's ground position (0, 0 without a base).
    engine::Vec3 底座坐标() const;

private:
    // Ends the form: back to "暂无", steering off, the platform plays its end clip.
    void 结束形态();
    // The form end of the scroll and summon: as above when a form runs, and the form timer and
    // the normal yellow bar cleared.
    void 秘卷通灵结束形态();
    void 能量与沙盾();
    void 沙底座计时();
    void 技能窗口();
    void 沙底座到期();
    void 显示沙盾(bool 显示);
    void 沙底座播放(const char* 片段);
    // Hides the recall button (序号 1).
    void 关闭收沙按钮();
    void 使用秘卷或通灵(bool 秘卷);
    Ulrevin特效脚本* 有效沙坑(engine::Ref<Ulrevin特效脚本>& 沙坑, int 代数);
    void 存沙坑(engine::GameObject* 对象, engine::Ref<Ulrevin特效脚本>& 沙坑, int& 代数);
};
