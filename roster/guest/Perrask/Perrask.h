#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "fighter/Character.h"

class 人机控制脚本;

// The ray and taunt fighter. Skill one fires rays from a charge (+1 a second up to 14): a tap a
// small ray for 7, a hold the large ray for all of it with a 13-s cooldown. Skill two is a grab
// ending against a bounce wall; the skills chain into two combos, the second a flight in which
// skill one keeps firing. The substitution button, while free, is a dodge for 25 energy whose
// counter trigger (Perrask防反脚本) answers an opposing box in the next 0.8 s. Normal hits mark
// their target for 3 s; the later normals and the ultimate strike the mark.
//
// The frame script (A动画事件) is the table in Perrask帧表.cpp; the projectiles are
// Perrask技能特效脚本.
class Perrask : public Character {
    ENGINE_COMPONENT(Perrask)
public:
    bool 一技能可长按 = false;
    float 组合技飞行计时 = 0;
    float 一技能充能 = 0;
    engine::Ref<Character> 普攻标记目标;
    float 普攻标记计时 = 0;
    float 防反可触发计时 = 0;
    // The ultimate's object on a marked target, with its 出池代数.
    engine::Ref<engine::GameObject> 奥义特效;
    int 奥义特效出池代数 = 0;
    bool 二技能抓取命中 = false;

    void Lisvrat回能();
    void 触发防反();
    // The marked target while the mark runs and the target exists; otherwise nullptr.
    Character* 标记目标();
    engine::Vec3 底座() const;
    int 朝向() const { return 攻击方向.x < 0 ? -1 : 1; }

    // ---- overrides ----
    void Start() override;
    void 切换上场() override;
    void Update() override;
    void 霸体更新() override;
    void 冷却重置() override;
    void 使用普攻() override;
    void 使用一技能() override;
    void 使用二技能() override;
    void 使用秘卷() override;
    void 使用通灵() override;
    void 使用奥义() override;
    void 使用替身() override;
    void 使用子技能一() override;
    void 命中回调(const std::string& 回调效果, Character* 绑定角色, Character* 命中目标) override;
    void A动画事件(int 触发帧) override;
    void 困难人机自定义(人机控制脚本* 人机) override;

private:
    bool 自由(bool 窗口) const { return 攻击状态 == "无" || 窗口; }
};
