#pragma once
#include <string>

#include "engine/Math.h"
#include "engine/Object.h"
#include "fighter/Character.h"

namespace engine {
class Transform;
}
class 人机控制脚本;

// The parry swordsman on a small energy pool (0 to about 12): it regenerates 0.3 a second below
// 12, every skill stage adds 1, every hit of an own box with a key 0.1, a parry 6; the two
// sub-skills spend 6 each and their buttons show above 6 energy. Skill one throws a slash and,
// within 2 s, teleports behind what the slash marked with a grabbing cut; a normal attack during
// its first stage is the parry stance ("防反"), whose counter ("防反1") repeats for 1.5 energy a hit
// while the normal button stays held. Skill two is a three-stage dash combo ending in a grab and
// its finisher. The ultimate stops the other side's time and releases a screen-wide strike.
//
// The frame script (A动画事件) is the table in Arvost帧表.cpp; every effect object carries
// Arvost一技能.
class Arvost : public Character {
    ENGINE_COMPONENT(Arvost)
public:
    // Set with the fighter's object.
    engine::Ref<engine::Transform> t2;  // where "二技能z2" moves the fighter (child "角色位置/t2")
    engine::Ref<engine::Transform> t3;  // where "一技能2" goes without a mark (child "角色位置/t3")
    bool zu1 = true;       // skill one out of skill two ("二技能z1", "二技能z2")
    bool pu = true;        // "二接a", the parry, the sub-skills
    bool fangfan1 = true;  // the held repeat parry
    float cd1 = 8;         // skill-one cooldown (the second stage: cd1 + 2)

    int fangfan = 0;  // 1 once the parry was used in this skill-one cycle
    engine::Ref<Character> 一技能追踪目标;
    bool 抓1 = false;
    bool 抓2 = false;
    float 防反长按 = 0;
    float 防反长按1 = 0;

    // The marked fighter while it is still on the stage (alive, active, with a base); else nullptr.
    Character* 追踪目标() const;
    engine::Vec3 底座() const;
    int 朝向() const { return 攻击方向.x < 0 ? -1 : 1; }

    void VisitFields(engine::FieldVisitor& v) override;

    // ---- overrides ----
    void Start() override;
    void 切换上场() override;
    void Update() override;
    void 霸体更新() override;
    void 冷却重置() override;
    void 使用普攻() override;
    void 使用一技能() override;
    void 使用二技能() override;
    void 使用子技能一() override;
    void 使用子技能二() override;
    void 受击事件() override;
    void 命中回调(const std::string& 回调效果, Character* 绑定角色, Character* 命中目标) override;
    void 抓取回调(const std::string& 回调效果, Character* 绑定角色, Character* 命中目标) override;
    void A动画事件(int 触发帧) override;
    void 困难人机自定义(人机控制脚本* 人机) override;

private:
    bool 自由(bool 窗口) const { return 受击状态 == "无" && (攻击状态 == "无" || 窗口); }
    void 图标刷新();
};
