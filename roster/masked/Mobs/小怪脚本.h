#pragma once
#include <cstdint>

#include "fighter/Character.h"
#include "fighter/角色钩子.h"

// The small mobs of the wave mode: one class, six kinds chosen per template by 角色适用. A mob has
// a two-hit normal chain, two skills on fixed cooldowns and an ultimate; the kinds 暗卫, Polvrin盾
// and Polvrin锤 share the actions but spawn nothing from their clips. Its name (角色名称) is its
// template's, which is what the war director's kill rules read. The frame script is in
// 小怪脚本帧表.cpp; the thrown and slashing skills are 小怪特效脚本 objects (技能预制体 0).
class 小怪脚本 : public Character {
    ENGINE_COMPONENT(小怪脚本)
public:
    enum class E_角色适用 : std::int32_t { Melvrik = 0, 武士 = 1, 暗卫 = 2, Polvrin小怪 = 3, Polvrin盾 = 4, Polvrin锤 = 5 };

    E_角色适用 角色适用 = E_角色适用::Melvrik;

    INKSTORM_OVERRIDES(VisitFields, Start, 切换上场, Update, 霸体更新, 使用普攻, 使用一技能, 使用二技能, 使用奥义, A动画事件)

    // The strong 武士 (kind 武士 in the strong variant) carries an energy meter for skill one.
    bool 是强化武士() const;
};
