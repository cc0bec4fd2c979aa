#pragma once
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "fighter/攻击特效脚本.h"

class Character;
struct 攻击框行;
struct 抓取框行;

// The summon effect object. Every summon's template carries it; the clip the animator plays is the
// summon's name (a few summons play one clip per phase), and the frame script B动画事件 dispatches
// on that clip and then on the frame label. The boxes a frame spawns are rows of 通灵框表; what
// the rows cannot say (counters, flags, clip jumps, heals, marks, companions) is written in the
// per-summon handlers.
//
// Enabled, a summon lists itself in 战斗对象缓存 (the computer opponent looks for summons there);
// disabled, it takes itself off again.
//
// The own fields keep their values when the object goes back to the pool and is taken again: each
// summon clears in its first frames what it relies on.
class 通灵特效脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(通灵特效脚本)
public:
    int 循环计数 = 0;                             // loops and phases of the summon's clips
    bool 是否专属强化 = false;                    // the summoner is the summon's exclusive partner
    bool 是否触发效果 = false;                    // one-shot flag; also the Dalvrok pulse is running
    bool 是否触发效果2 = false;                   // second one-shot flag ("鹰命中")
    float 效果计时器 = 0;                         // countdown of the Dalvrok protection pulse
    engine::Ref<Character> 追踪目标;              // the fighter the summon has locked on
    std::vector<engine::Ref<Character>> 命中目标列表;  // fighters already affected once
    std::vector<std::string> 图标贴图;            // HUD icon sprites of the evolving summon

    通灵特效脚本();

    void VisitFields(engine::FieldVisitor& v) override;

    // ---- virtual operations, in slot order ----
    // Base step, then (only while "Dalvrok" plays) the protection pulse and the slowdown while the
    // summoner is time-stopped.
    void Update() override;
    // The summon frame script: 定制帧事件 first; when it did not handle the event, the common
    // dispatch over the catalogue.
    void B动画事件(int 触发帧) override;
    void 命中回调(const std::string& 回调效果, Character* 特效绑定角色, Character* 命中目标) override;
    void 抓取回调(const std::string& 回调效果, Character* 特效绑定角色, Character* 命中目标) override;
    void OnEnable() override;
    void OnDisable() override;

    // ---- operations of the frame script ----
    // Every fighter of the summon's side within 水平范围 across and 竖直范围 in depth of the root
    // (inclusive) heals 总血量 × 回血比例, truncated.
    void 通灵范围回血(float 水平范围, float 竖直范围, float 回血比例);
    // Snaps the root onto the nearest opposing fighter (within 100, the later one of equals) when
    // it lies within 追踪x across and 追踪y in depth.
    void 追踪(float 追踪x, float 追踪y);

    // Summons whose rules go beyond the common dispatch (defined in summon/通灵特效定制.cpp).
    // Returns true when it handled the clip's event.
    bool 定制帧事件(const std::string& 片段, int 帧);

    // Spawns every row of both row tables for this clip, label and variant, in table order.
    void 生成表中框体(const std::string& 片段, int 帧, int 变体 = 0);

    // ---- helpers shared by the handlers ----
    // Reverses the facing in one step: 攻击方向 d becomes -d and the root turns to face it (d -1:
    // identity; d 1: half turn about the vertical axis; any other d: only the field changes).
    void 反转朝向();
    // Faces +x (攻击方向 1, root unrotated) when 目标x is greater than the root's x, else -x
    // (攻击方向 -1, root turned half about the vertical axis).
    void 面向(float 目标x);
    // A pure effect of template 通用特效预制体[预制体序号] at (dx × 攻击方向, dy) from the root,
    // facing 攻击方向, bound to this summon. A missing template spawns nothing.
    void 生成通用纯特效(const std::string& 动画, float dx, float dy, engine::Vec2 大小, 跟随类型值 跟随类型,
                        int 预制体序号 = 0);
    // The battle director's shake; nothing when there is no director.
    void 屏幕抖动(抖动类型值 抖动类型, int 抖动参数);
    // The main camera's full-screen effects; nothing when the camera has none.
    void 径向模糊(float 强度, float 时间);
    void 波动(float 时间, float 波动等级);
    void 反色(float 时间);
    // The side opposite to 归属, or "" when 归属 is neither side.
    std::string 敌对归属() const;
    // World position of the root.
    engine::Vec3 底座世界位置() const;
    // Whether 命中目标列表 holds this fighter (a destroyed entry matches nothing).
    bool 已命中(const Character* 目标) const;
};
