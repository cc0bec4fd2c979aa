#pragma once
// The skill cooldowns a fighter moves itself, outside the battle's 0.1-s cooldown tick.

class Character;

// A skill cooldown falls by 下降量 while it is above 0; the step that takes it to 0 or below stops it
// at 0 and clears the skill's first-hit flag 首次命中.
void 技能冷却下降(float& 计时, bool& 首次命中, float 下降量);

// A frame of the fighter's own time stop: its panel's cooldowns redraw, and the two skill
// cooldowns, the only ones that move while the battle's tick is paused, fall by half the frame
// time dt.
void 时停冷却维护(Character& 角色, float dt);
