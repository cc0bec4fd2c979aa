#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "fighter/攻击特效脚本.h"
#include "fighter/角色钩子.h"

namespace engine {
class ShapeMask;
class Transform;
}  // namespace engine

class Rastrell;

// The one effect script of Rastrell: the familiar (its sprite object Javrik), the companion
// figure, the laser eyes, the knives, the ice burst, the falling boulder, the time-stop object and
// the road sign all carry it, and its frame script switches on the effect's own clip. The
// familiar follows the fighter's base or sprite, carries opponents during the time-stop normal
// attack and leaves a bounce wall beyond the stage edge it faces; knives and blood spurts wait in
// their first clip while the fighter's time stop runs. Two optional masks copy the fighter's and
// the familiar's sprites every frame.
class Rastrell特效脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Rastrell特效脚本)
public:
    engine::Ref<engine::GameObject> 黑白遮挡层;  // child of that name, when there is one
    engine::Ref<engine::GameObject> 时灵遮挡层;  // child of that name, when there is one
    engine::Ref<engine::GameObject> Javrik;      // child of that name, else this object
    engine::Ref<engine::Transform> 跟随物体;     // what the follow modes move: the root
    bool 是否自由移动 = false;
    bool 是否跟随Hestrel = false;
    bool 是否跟随Hestrel角色 = false;
    engine::Vec2 偏移;
    engine::Ref<engine::ShapeMask> mask;
    engine::Ref<engine::ShapeMask> JavrikMask;

    INKSTORM_OVERRIDES(Awake, OnEnable, Update, B动画事件, 命中回调)

    void Rastrell复活();
    void Rastrell强化普攻();
    bool OnAnimationEvent(const std::string& function, const engine::ClipEventArg& arg) override;

    // The fighter this effect serves, when it is a Rastrell.
    Rastrell* 主人() const;
    // "release": the fighter stops holding this effect as its familiar.
    void 释放();
    // Returns this effect to its pool unless it is back there already.
    void 归池();
    // The damaging bounce wall just beyond the stage edge the effect faces.
    void 弹墙(int 强度, float 持续时间, float 击飞力度, bool 表B);
    // The carry's per-frame pull box at the root.
    void 搬运吸附();
    engine::Vec3 根() const;
};
