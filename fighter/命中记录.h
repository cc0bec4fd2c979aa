#pragma once
#include <string>

class Character;
class 攻击特效脚本;

// The hit trace: when the environment names a file in INKSTORM_HIT_TRACE, every hit a box lands
// appends one line to it: the frame, the attacker, the clip it is in (and, for an effect's box,
// "/" and the effect's clip, the clip its row is on), the box label, the box's damage, the target
// and the target's health after the hit. Two runs of one seeded battle write
// the same trace, so the first line that differs names the fighter, clip and row whose hit
// changed. Without the variable nothing is written. The variable is read once, when a start
// prepares its battle (开始): nothing reads the environment once the battle has started.
namespace 命中记录 {

// Reads INKSTORM_HIT_TRACE and opens (truncates) the file it names, closing the one before.
void 开始();

void 记录(const Character& 攻击方, const 攻击特效脚本* 特效, const Character& 目标, const std::string& 说明, int 伤害);

}  // namespace 命中记录
