#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "fighter/角色钩子.h"

namespace engine {
class TriggerArea;
}
class Holmreck;
class 攻击特效脚本;

// Holmreck's counter trigger, on the third child of the fighter's root. Armed by the scroll "反"
// while "防反1" plays, an opposing box that touches it is countered (a projectile is taken over,
// a strike answered from behind); during the stance of sub-skill two an opposing box starts the
// teleport strike "二技能3段", at most twice per stance.
class Holmreck导雷 : public engine::Component {
    ENGINE_COMPONENT(Holmreck导雷)
public:
    bool 防反 = false;
    engine::Ref<攻击特效脚本> 防反特效;
    int 防反特效代数 = -1;
    engine::Ref<Holmreck> 绑定角色;

    INKSTORM_OVERRIDES(Start, OnBoxEnter)
    // "防反2" event 1: the taken-over projectile stops one unit behind the nearest opponent.
    void 导雷2();
    engine::Routine 抖动协程();
};

// Holmreck's entrance film: plays its clip on the film player of `vedio` and removes itself at
// 98 % of the clip (at once without a clip).
class Holmreck出场 : public engine::Component {
    ENGINE_COMPONENT(Holmreck出场)
public:
    double t = 0;
    engine::Ref<engine::GameObject> vedio;  // found as the child "出场视频" of this object when unset
    std::string vc;                         // the clip as text, "name:seconds"

    INKSTORM_OVERRIDES(VisitFields, Start, Update)

private:
    bool 已结束 = false;
};

// Turns a flash sprite to a random angle when a clip event calls 旋转.
class Holmreck闪光 : public engine::Component {
    ENGINE_COMPONENT(Holmreck闪光)
public:
    void 旋转();
    bool OnAnimationEvent(const std::string& function, const engine::ClipEventArg& arg) override;
};
