/*
 * Lowers skill cooldowns without passing 0: 0.3 lowered by 0.5 ends at 0 and clears the hit flag.
 */
#include "fighter/技能冷却.h"

#include "fighter/Character.h"
#include "fighter/角色面板.h"

void 技能冷却下降(float& 计时, bool& 首次命中, float 下降量) {
    if (!(计时 > 0)) return;
    计时 -= 下降量;
    if (计时 <= 0) {
        计时 = 0;
        首次命中 = false;
    }
}

void 时停冷却维护(Character& 角色, float dt) {
    角色面板::冷却UI更新(角色);
    技能冷却下降(角色.一技能冷却计时, 角色.一技能命中, 0.5f * dt);
    技能冷却下降(角色.二技能冷却计时, 角色.二技能命中, 0.5f * dt);
}
