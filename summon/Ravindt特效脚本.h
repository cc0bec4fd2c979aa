#pragma once
#include <string>
#include <vector>

#include "engine/Object.h"
#include "fighter/攻击特效脚本.h"

namespace engine {
class GameObject;
}

// The chain-grab summon "Ravindt". Its clips drive a three-stage attack: "Ravindt吸" probes for
// opponents, hangs a lightning chain on each one found and drags them in; when its second probe
// touches a fighter the summon grabs it ("Ravindt抓"), otherwise it runs a striking and grabbing
// combo on the nearest opponent ("Ravindt连抓").
//
// The found fighters and the chains in use are checked handles. Both lists are emptied when the
// summon starts (a chain still out from a use cut short goes back to the pool first) and when the
// chains go back at the start of either branch, so one use never sees another's fighters.
class Ravindt特效脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Ravindt特效脚本)
public:
    std::vector<engine::Ref<Character>> Ravindt吸取目标;        // fighters the first probe reported
    engine::Ref<const engine::GameObject> Ravindt吸取目标链;    // template of the chain object
    std::string Ravindt吸取目标链名称;                          // authored; resolved at creation
    std::vector<engine::Ref<engine::GameObject>> Ravindt吸取链;  // chain objects in use

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;

    void B动画事件(int 触发帧) override;
    // "Ravindt吸检测对方" lists the fighter; "Ravindt抓检测对方" switches to the grab.
    void 命中回调(const std::string& 回调效果, Character* 特效绑定角色, Character* 命中目标) override;
    void 抓取回调(const std::string& 回调效果, Character* 特效绑定角色, Character* 命中目标) override;
    // Snaps the root onto the nearest opponent when it lies within 追踪x across and 追踪y in depth.
    void 追踪(float 追踪x, float 追踪y);

    // ---- frame-script steps ----
    // Spawns every attack and grab row of this clip and frame, in table order.
    void 生成框(const char* 片段, int 帧);
    // Hangs one chain on each listed fighter.
    void 挂链();
    // Returns every chain in use to the pool and empties both lists.
    void 收链();
    // The ground crater: a pure effect 5 behind the root.
    void 砸地坑();
};
