// The row forms of the box spawners: a frame-table row goes to the director's spawn service,
// placed along the spawner's facing.

#include <string>
#include <string_view>

#include "engine/Transform.h"
#include "engine/Wired.h"
#include "fighter/Character.h"
#include "fighter/战斗服务.h"
#include "fighter/抓取框行.h"
#include "fighter/攻击框行.h"
#include "fighter/攻击特效脚本.h"

namespace {

// 绑定特效 null means a fighter's own box; a box from a row needs a live owner. An owner destroyed while
// its effect flies, a battle whose director is gone, or an effect template shown unbound (a scene
// that lays out every template) spawns nothing: none is a fault.
engine::GameObject* 生成(const 攻击框行& r, engine::Vec3 原点, float f, Character* 角色, 攻击特效脚本* 特效) {
    战斗接口* director = 战斗接口::当前();
    if (!director || !角色) return nullptr;
    return director->生成攻击框(r, {原点.x + r.dx * f, 原点.y}, f, 角色, 特效);
}

void 生成(const 抓取框行& r, engine::Vec3 原点, float f, Character* 角色, 攻击特效脚本* 特效) {
    战斗接口* director = 战斗接口::当前();
    if (!director || !角色) return;  // a grab is held by its owner
    director->生成抓取框(r, {原点.x + r.dx * f, 原点.y}, f, 角色, 特效);
}

// What a wiring guard names: the row, and whose it is (built only when the guard trips).
[[maybe_unused]] std::string 无底座说明(const Character& 角色, std::string_view 说明) {
    return 角色.角色名称 + ": box row " + std::string(说明) + " spawned by a fighter with no base (底座位置)";
}

engine::Vec3 基座(const Character* 角色) {
    return 角色 && 角色->底座位置 ? 角色->底座位置->position() : engine::Vec3{};
}

}  // namespace

void 攻击特效脚本::生成攻击框(const 攻击框行& 行) {
    Character* owner = 绑定角色.Get();
    if (行.原点为角色 && (!owner || !owner->底座位置)) return;
    const engine::Vec3 origin = 行.原点为角色 ? 基座(owner) : 底座变换()->position();
    生成(行, origin, static_cast<float>(攻击方向), owner, this);
}

void 攻击特效脚本::生成抓取框(const 抓取框行& 行) {
    生成(行, 底座变换()->position(), static_cast<float>(攻击方向), 绑定角色.Get(), this);
}

engine::GameObject* Character::生成攻击框(const 攻击框行& 行) {
    if (!INKSTORM_WIRED(底座位置, 无底座说明(*this, 行.说明))) return nullptr;
    return 生成(行, 基座(this), 攻击方向.x, this, nullptr);
}

void Character::生成抓取框(const 抓取框行& 行) {
    if (!INKSTORM_WIRED(底座位置, 无底座说明(*this, 行.说明))) return;
    生成(行, 基座(this), 攻击方向.x, this, nullptr);
}

engine::GameObject* Character::生成攻击框(const 攻击框行& 行, engine::Vec2 生成位置, float 朝向) {
    战斗接口* director = 战斗接口::当前();
    return director ? director->生成攻击框(行, 生成位置, 朝向, this, nullptr) : nullptr;
}

void Character::生成抓取框(const 抓取框行& 行, engine::Vec2 生成位置, float 朝向) {
    if (战斗接口* director = 战斗接口::当前()) director->生成抓取框(行, 生成位置, 朝向, this, nullptr);
}
