#pragma once
#include "fighter/Character.h"
#include "fighter/角色钩子.h"

// A fighter with the skeleton of a kit: a five-stage normal chain, a three-stage skill one that
// plays one clip for all its stages, a skill two with a held follow-up, and the base's scroll,
// summon, ultimate and substitution. It has no frame script and spawns no hit box; its clips only
// change stages and open windows through the base's clip events.
class Navrick : public Character {
    ENGINE_COMPONENT(Navrick)
public:
    INKSTORM_OVERRIDES(Start, 切换上场, 霸体更新, 使用普攻, 使用一技能, 使用二技能)
};
