#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "fighter/攻击特效脚本.h"
#include "fighter/纯特效脚本.h"
#include "fighter/角色钩子.h"

namespace engine {
class TriggerArea;
}
class Character;
class Ostellan;

// Ostellan's effect objects: the fifth normal strike, the fire breath that throws the swallowed
// targets out, the ultimate strike and the space backdrop (which only plays its clips).
class Ostellan攻击特效 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Ostellan攻击特效)
public:
    std::vector<engine::Ref<Character>> 奥义抓取目标;

    INKSTORM_OVERRIDES(OnEnable, B动画事件, 命中回调, 抓取回调)
    // The Ostellan that owns this use, or nullptr.
    Ostellan* 主人() const;
};

// The banish overlay: its clip's events play the sound and kill the banished fighter.
class Ostellan放逐 : public 纯特效脚本 {
    ENGINE_COMPONENT(Ostellan放逐)
public:
    bool OnAnimationEvent(const std::string& function, const engine::ClipEventArg& arg) override;
    void 放逐音效();
    void 放逐伤害();
};

// The perfect-counter detector on Ostellan's child object: an opposing box entering it during a
// perfect window is the perfect phase, during the reflect window the reflect.
class Ostellan完美虚化 : public engine::Component {
    ENGINE_COMPONENT(Ostellan完美虚化)
public:
    engine::Ref<Ostellan> 绑定Ostellan;  // the fighter above this object, found at creation

    INKSTORM_OVERRIDES(Awake, OnBoxEnter)
};
