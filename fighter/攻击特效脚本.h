#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "fighter/服务参数.h"

namespace engine {
class Animator;
class BoxTrigger;
class Transform;
}  // namespace engine

class Character;
struct 攻击框行;
struct 抓取框行;

// The base of every animated attack object that a fighter, scroll or summon puts on the stage:
// projectiles, beams, clones, pillars, scroll and summon effects and the fighters' own effects.
//
// An effect is a pooled object tree: the root `特效底座` (what the pool hands out and takes back)
// and this component on the root or on a child (the visual body with its animator `特效动画`).
// Horizontal travel moves the root; vertical travel moves this component's own object.
//
// Life of one use: the fighter's spawner takes the root from ObjectPool and calls 初始化; the
// clips' frame events call B动画事件, in which the subclass spawns boxes and pure effects through
// the forwarders, plays sounds, starts travel, arms the timers, changes clips and finally returns
// the effect (对象池销毁, 定时销毁 or 定时销毁协程). Returning deactivates the root, which stops
// every routine running on it.
//
// Derived classes (the summon effect among them) override the per-frame hook (calling this
// Update or Move), 特效事件, B动画事件, 命中回调 and 抓取回调, and may add hooks of their own; an
// override of Awake, OnEnable or Update calls this version.
class 攻击特效脚本 : public engine::Component {
    ENGINE_COMPONENT(攻击特效脚本)
public:
    engine::Ref<Character> 绑定角色;         // owner; set by 初始化 (empty once the owner is gone)
    engine::Ref<engine::GameObject> 特效底座;  // the root; found at creation when not assigned
    std::string 归属;                        // "己方" or "敌方"; boxes spawned with this effect take it
    std::string 特殊功能;                    // variant chosen by the spawner; "" after a return
    std::string 当前动画名;                  // clip playing on layer 0, refreshed every frame
    std::string 特效事件效果;                // key handed to 特效事件 when the event timer fires
    int 攻击方向 = 0;                        // +1 right, -1 left
    int 特殊序号 = 0;                        // variant index; 0 after a return
    engine::Ref<engine::Animator> 特效动画;   // the animator of this object, found when first enabled
    float 水平移动速度 = 0;
    float 水平移动距离 = 0;
    float 初始水平位置 = 0;
    float 竖直移动速度 = 0;
    float 竖直移动距离 = 0;
    float 初始竖直位置 = 0;
    float 消失计时 = 0;
    float 特效事件计时 = 0;
    bool 是否时停 = false;                     // kept for subclasses
    engine::Ref<engine::BoxTrigger> 底座碰撞;  // collider of the root, kept for subclasses
    float 下落速度 = 0;                        // kept for subclasses
    float 下落加速度 = -20;                    // kept for subclasses
    bool 是否落地 = false;                     // vertical travel finished
    bool 是否停止移动 = false;                 // horizontal travel finished
    bool 特效限位 = false;                     // clamp the root to the stage every frame
    bool 是否飞行物 = false;                   // a projectile: walls that block attacks stop it
    bool 是否开始消失 = false;                 // the return timer runs
    bool 是否开始特效事件 = false;             // the event timer runs
    float 特效限位裕度 = 0;                    // how far beyond the stage edges the clamp lets it go
    // Templates the subclass spawns; also the "自定义" sparks of the boxes bound to this effect.
    // Resolved at creation from the authored names.
    std::vector<engine::Ref<const engine::GameObject>> 通用特效预制体;
    std::vector<std::string> 通用特效预制体名称;
    // Clip names. When left empty, the sound lists of the same names of the effect's template.
    std::vector<std::string> 特效音频;  // played by 播放音效
    std::vector<std::string> 命中音效;  // hit sounds of the boxes bound to this effect

    // Grows by one at every 初始化 and every return to the pool. Whoever keeps this effect across
    // frames on behalf of one use (a box bound to it, a pending callback) remembers the value and
    // checks it with 是否同一次出池 before acting: a pooled effect taken again by another owner is
    // not the old use's any more.
    int 出池代数 = 0;
    bool 是否同一次出池(int 代数) const { return 代数 == 出池代数; }

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;

    // ---- virtual operations, in slot order ----
    // The per-frame operation: Move(), then 当前动画名.
    void Update() override;
    // Called by the event timer with the armed key. Empty here.
    virtual void 特效事件(const std::string& 效果);
    // Called by the frame events of the effect's clips with the frame number. Empty here.
    virtual void B动画事件(int 触发帧);
    // Called by the hit boxes bound to this effect with the box's callback key. Empty here.
    virtual void 命中回调(const std::string& 回调效果, Character* 特效绑定角色, Character* 命中目标);
    // Called by the grab boxes bound to this effect. Empty here.
    virtual void 抓取回调(const std::string& 回调效果, Character* 特效绑定角色, Character* 命中目标);

    // Frame events bound by name: B动画事件, 停止移动, 水平瞬移, 飞行物, 特效滞空, 特效单次限位,
    // 定时销毁, 对象池销毁, 播放音效 and 播放片段 (plays the named clip from its start).
    bool OnAnimationEvent(const std::string& function, const engine::ClipEventArg& arg) override;

    // ---- binding, motion and timers ----
    void 初始化(Character* 绑定角色, const std::string& 归属, int 攻击方向, const std::string& 特殊功能,
                int 特殊序号);
    // Clamp, travel, return timer and event timer of one frame, in that order.
    void Move();
    void 水平移动(float 移动距离, float 移动速度);
    void 停止移动();
    void 水平瞬移(float 移动距离);
    void 竖直移动(float 移动距离, float 移动速度);
    void 斜向移动(float 移动距离, float 移动速度, float 移动角度);  // does nothing
    void 飞行物(int 是否);
    void 特效滞空(float 移动距离);
    // The stage clamp of the frame step once, with margin 允许超出距离 (特效限位 is left alone).
    void 特效单次限位(float 允许超出距离);
    void 定时销毁(float 消失时间);
    void 定时特效事件(float 时间, const std::string& 效果);
    // Back to the pool: variant, event key and both timers cleared, the boxes carried on the root
    // destroyed; owner, side, facing, travel and subclass state are left for the next 初始化.
    void 对象池销毁();
    // Plays clip 动画 on layer 0 from frame 动画帧; no clip of that name: nothing.
    void 特效转阶段(const std::string& 动画, int 动画帧);
    // Plays 特效音频[音频索引] at volume 1; an index outside the list plays nothing.
    void 播放音效(int 音频索引);
    // Routines for the caller to start: wait `time` scaled seconds, then switch clip / return.
    engine::Routine 动画切换协程(std::string 动画名, int 动画帧, float time);
    engine::Routine 定时销毁协程(float time);

    // Checked read of 通用特效预制体: nullptr for an index out of range or a missing template.
    const engine::GameObject* 通用特效(int 序号) const;
    // The root's transform (this object's when there is no root).
    engine::Transform* 底座变换() const;

    // ---- forwarders to the battle director's spawn services (bound to this effect) ----
    // Row forms (frame tables): the row's box at the root, or at the owner's base when the row says
    // 原点为角色; offsets and the pull position along this effect's facing; owned by the owner and
    // bound to this effect. A grab needs a live owner.
    void 生成攻击框(const 攻击框行& 行);
    void 生成抓取框(const 抓取框行& 行);
    // A row at a place the caller chose (the row's dx is the caller's to apply): the pull position
    // and the hold offset along 朝向, owned by the owner (even none) and bound to this effect.
    void 生成攻击框(const 攻击框行& 行, engine::Vec2 生成位置, float 朝向);
    void 生成抓取框(const 抓取框行& 行, engine::Vec2 生成位置, float 朝向);
    // A pure effect through the battle (fighter/服务参数.h), usually with 绑定特效 this.
    void 生成纯特效(const 纯特效参数& 参数);

private:
    // The clamp of the frame step with margin m.
    void 限位(float m);
};
