#pragma once
#include <string>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "fighter/攻击特效脚本.h"

namespace engine {
class Transform;
}
struct 攻击框行;
struct 抓取框行;

// The scroll effect object. Every scroll's template carries it; the clip that plays selects the
// scroll. The frame script dispatches on the current clip and then the frame number; the boxes a
// frame spawns are rows of 秘卷框表, and what the rows cannot say (counters, one-shot flags, clip
// jumps, homing, portals, blessings) is written here.
//
// The own fields keep their values when the effect goes back to the pool: every clip resets what
// it relies on in its first frames.
class 秘卷特效脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(秘卷特效脚本)
public:
    int 循环计数变量 = 0;                       // loops and stages of the looping clips
    bool 是否触发 = false;                      // one-shot flag of a clip
    bool 是否触发2 = false;                     // second one-shot flag ("八连臭火攻击")
    engine::Ref<engine::Transform> 追踪位置;    // homing target of "八连臭火攻击"
    engine::Ref<Character> 追踪目标;            // homing target of the water tornado
    float 传送门冷却 = 0;                       // seconds until this portal may teleport again

    // Base per-frame step, then the homing of two clips and the portal cooldown.
    void Update() override;
    void B动画事件(int 触发帧) override;
    void 命中回调(const std::string& 回调效果, Character* 特效绑定角色, Character* 命中目标) override;
    void 抓取回调(const std::string& 回调效果, Character* 特效绑定角色, Character* 命中目标) override;

    // The rage routine for the owner, not yet started: +0.2 damage bonus and +10 critical chance
    // for `time` scaled seconds, then both back and the effect back to the pool. An owner gone
    // meanwhile is left alone.
    engine::Routine 怒强化攻击协程(float time);
    // Snaps the root onto the nearest opponent when it lies within 10.5 across and 3.5 in depth.
    void 雷电击追踪();
    // The nearest opponent by horizontal distance (within 100), the later one of equals; or null.
    Character* 追踪最近敌方();

    // Spawns every row of the table for this clip, frame and variant, in table order.
    void 生成表中框体(const std::string& 片段, int 帧, int 变体 = 0);

private:
    // The side opposite to 归属, or "" when 归属 is neither side.
    std::string 敌对归属() const;
    engine::Vec3 底座世界位置() const;
    // Re-parents this object under `parent`, keeping its world position.
    void 挂到(engine::Transform* parent);

    // Handlers of clips with rules beyond their rows.
    void 时空间(int 帧);
    void 火炎阵(const std::string& 片段, int 帧);
    void 反(int 帧);
    void 风杀阵(const std::string& 片段, int 帧);
    void 粽子(const std::string& 片段, int 帧);
    void 粽子祝福(const std::string& 片段);
    void 幻分身(int 帧);
    void 八连臭火(const std::string& 片段, int 帧);
    void 水龙卷(int 帧);
    void 传送门(int 帧);
    void 传送门循环(int 帧);
    void 子弹弹墙();
};
