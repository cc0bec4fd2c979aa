#pragma once
// Small pieces the six-path frame tables share: box-row helpers and the director's camera and
// shake calls.
#include "battle/战斗通用事件.h"
#include "battle/镜头效果.h"
#include "engine/Transform.h"
#include "fighter/抓取框行.h"
#include "fighter/攻击框行.h"
#include "roster/celestial/six_path/Havrenn.h"

namespace 六道帧 {

constexpr 攻击框行 随底座(攻击框行 r) {
    r.跟随 = "跟随底座";
    return r;
}
constexpr 抓取框行 随底座(抓取框行 r) {
    r.跟随 = "跟随底座";
    return r;
}
constexpr 攻击框行::状态效果 飞(float p, const char* a = "空中受击1") { return {"击飞", p, a}; }

using 镜头效果::抖动;
using 镜头效果::镜头恢复;
using 镜头效果::径向模糊;
using 镜头效果::反色;

// A close-up without limits at (dx × facing, dy) from the base (or the sprite).
inline void 特写(Havrenn& h, float dx, float dy, float v, float t, float z, float s, bool 从角色位置 = false) {
    战斗通用事件* d = 战斗通用事件::Instance.Get();
    engine::Transform* o = 从角色位置 && h.角色位置 ? h.角色位置.Get() : h.底座位置.Get();
    if (!d || !o) return;
    const engine::Vec3 p = o->position();
    d->镜头特写不限位({p.x + dx * h.攻击方向.x, p.y + dy, 0}, v, t, z, s);
}

// The plain close-up (kept inside the stage) at (dx × facing, dy) from the sprite.
inline void 角色特写(Havrenn& h, float dx, float dy, float v, float t, float z, float s) {
    战斗通用事件* d = 战斗通用事件::Instance.Get();
    engine::Transform* o = h.角色位置 ? h.角色位置.Get() : h.底座位置.Get();
    if (!d || !o) return;
    const engine::Vec3 p = o->position();
    d->镜头特写({p.x + dx * h.攻击方向.x, p.y + dy, 0}, v, t, z, s);
}

// The close-up with edge and bottom limits at (dx × facing, dy) from the base.
inline void 限位特写(Havrenn& h, float dx, float dy, float v, float t, float z, float s, float edge, float bottom) {
    战斗通用事件* d = 战斗通用事件::Instance.Get();
    if (!d || !h.底座位置) return;
    const engine::Vec3 p = h.底座位置->position();
    d->镜头特写限位({p.x + dx * h.攻击方向.x, p.y + dy, 0}, v, t, z, s, edge, bottom);
}

}  // namespace 六道帧
