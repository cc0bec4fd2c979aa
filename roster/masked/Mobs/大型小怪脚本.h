#pragma once
#include <cstdint>

#include "fighter/Character.h"
#include "fighter/角色钩子.h"

// The large mobs and bosses of the wave mode: one class, three kinds chosen per template by
// 角色适用 (the golem, the giant white clone, the giant spirit armour). A large mob never reacts
// to ordinary hits (armour 3 always), has no substitution, a two-hit normal chain (three for the
// spirit armour) and two skills on 10 s cooldowns; the strong golem calls in a small beast mob
// every 25 s. The frame script is in 大型小怪脚本帧表.cpp.
class 大型小怪脚本 : public Character {
    ENGINE_COMPONENT(大型小怪脚本)
public:
    enum class E_角色适用 : std::int32_t { 魔像 = 0, 大Melvrik = 1, Dunvrik大巨灵 = 2 };

    E_角色适用 角色适用 = E_角色适用::魔像;
    float 强者魔像小怪生成计时 = 0;  // seconds toward the strong golem's next call

    INKSTORM_OVERRIDES(VisitFields, Start, 切换上场, Update, 霸体更新, 使用普攻, 使用一技能, 使用二技能)
    void 使用替身() override {}
    void A动画事件(int 触发帧) override;

    bool 是强化魔像() const;

private:
    void 魔像召唤小怪();
};
