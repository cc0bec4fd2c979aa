/*
 * Passes a fighter's icon and cooldown changes on to the battle's current HUD. Each update asks
 * for the HUD afresh and names the panel by running 角色控制方 through 阵营of, so no pointer to the HUD
 * is kept between calls.
 */
#include "fighter/角色面板.h"

#include <cstddef>

#include "fighter/战斗服务.h"
#include "fighter/Character.h"

namespace 角色面板 {

const std::string& 图标(const std::vector<std::string>& 图标表, int 序号) {
    // Static, so the reference returned for an index out of range stays valid after the call.
    static const std::string none;
    // The sign is tested before the cast, because -1 as size_t would be a huge number. With three
    // icons, 2 gives the last and 3 gives the empty string.
    return 序号 >= 0 && static_cast<std::size_t>(序号) < 图标表.size() ? 图标表[static_cast<std::size_t>(序号)] : none;
}

const std::string& 图标(const Character& 角色, int 序号) { return 图标(角色.技能图标, 序号); }

void 技能图标更新(Character& 角色, const 技能图标组& 图标组) {
    if (面板接口* hud = 面板接口::当前()) hud->技能图标更新(&角色, 阵营of(角色.角色控制方), 图标组);
}

void 普攻图标更新(Character& 角色, const std::string& 普攻图标) {
    if (面板接口* hud = 面板接口::当前()) hud->普攻图标更新(&角色, 阵营of(角色.角色控制方), 普攻图标);
}

void 替身图标更新(Character& 角色, const std::string& 替身图标) {
    if (面板接口* hud = 面板接口::当前()) hud->替身图标更新(&角色, 阵营of(角色.角色控制方), 替身图标);
}

void 能量条图标更新(Character& 角色, const std::string& 能量条图标) {
    if (面板接口* hud = 面板接口::当前()) hud->能量条图标更新(&角色, 阵营of(角色.角色控制方), 能量条图标);
}

void 秘卷通灵图标更新(Character& 角色, const 秘卷通灵图标组& 图标组) {
    if (面板接口* hud = 面板接口::当前()) hud->秘卷通灵图标更新(&角色, 阵营of(角色.角色控制方), 图标组);
}

void 子技能启用(Character& 角色, const 子技能图标组& 图标组) {
    if (面板接口* hud = 面板接口::当前()) hud->子技能启用(&角色, 阵营of(角色.角色控制方), 图标组);
}

void 子技能一启用(Character& 角色, const std::string& 子技能一图标) {
    if (面板接口* hud = 面板接口::当前()) hud->子技能一启用(&角色, 阵营of(角色.角色控制方), 子技能一图标);
}

void 子技能二启用(Character& 角色, const std::string& 子技能二图标) {
    if (面板接口* hud = 面板接口::当前()) hud->子技能二启用(&角色, 阵营of(角色.角色控制方), 子技能二图标);
}

void 子技能关闭(Character& 角色, int 序号) {
    if (面板接口* hud = 面板接口::当前()) hud->子技能关闭(&角色, 阵营of(角色.角色控制方), 序号);
}

void 专属秘卷图标替换(Character& 角色, bool& 已替换, const std::string& 秘卷, int 序号) {
    // Another scroll leaves the flag alone, so a later call can still make the swap.
    if (已替换 || 角色.绑定秘卷 != 秘卷) return;
    秘卷通灵图标更新(角色, {.秘卷 = 图标(角色, 序号), .通灵 = ""});
    已替换 = true;
}

void 冷却UI更新(const Character& 角色) {
    if (面板接口* hud = 面板接口::当前()) hud->冷却UI更新(阵营of(角色.角色控制方));
}

}  // namespace 角色面板
