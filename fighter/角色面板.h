#pragma once
// A fighter's own panel of the HUD. The HUD binds each panel to a fighter by that fighter's
// 角色控制方: in a two-player war the second player fights on the own side (角色归属 "己方") and has
// the opposing panel. These updates take the fighter and name its panel that way, so no caller
// can name another; a fighter that is bound to no panel (a clone, a companion, a squad member off
// the field) changes nothing. Without a HUD they do nothing.
#include <string>
#include <vector>

#include "fighter/服务参数.h"

class Character;
class 显示UI脚本;

namespace 角色面板 {

// The battle's HUD, or nullptr where there is none.
显示UI脚本* 界面();

// Entry 序号 of the fighter's 技能图标, or "" where it has none (an empty sprite leaves the HUD's
// current one in place).
const std::string& 图标(const Character& 角色, int 序号);
// The same for any list of icons.
const std::string& 图标(const std::vector<std::string>& 图标表, int 序号);

void 技能图标更新(Character& 角色, const 技能图标组& 图标);
void 普攻图标更新(Character& 角色, const std::string& 普攻图标);
void 替身图标更新(Character& 角色, const std::string& 替身图标);
void 能量条图标更新(Character& 角色, const std::string& 能量条图标);
void 秘卷通灵图标更新(Character& 角色, const 秘卷通灵图标组& 图标);
void 子技能启用(Character& 角色, const 子技能图标组& 图标);
void 子技能一启用(Character& 角色, const std::string& 子技能一图标);
void 子技能二启用(Character& 角色, const std::string& 子技能二图标);
// 序号 1 closes sub-skill one, 2 sub-skill two, any other value both.
void 子技能关闭(Character& 角色, int 序号);
// Once, while the fighter has its own exclusive scroll 秘卷 equipped: its panel's scroll slot shows
// the fighter's icon 序号 in place of the scroll's. 已替换 is the fighter's once-only flag; it is set
// when the swap is made.
void 专属秘卷图标替换(Character& 角色, bool& 已替换, const std::string& 秘卷, int 序号);
// Redraws the cooldowns of the panel the fighter's side is shown on.
void 冷却UI更新(const Character& 角色);

}  // namespace 角色面板
