// A timed vanish that belongs to the stage that starts it.
#pragma once
#include <string>

#include "engine/Routine.h"
#include "fighter/Character.h"

namespace 阶段内消失细节 {

// Waits until the vanish is over or the fighter has left the stage; a vanish still running then
// is ended with its timed layer, so the layer is not taken a second time when its timer runs out.
inline engine::Routine 随阶段结束(Character& c, std::string 阶段) {
    while (c.是否消失 && c.攻击状态 == 阶段) co_await engine::NextFrame{};
    if (!c.是否消失 || !(c.无敌持续计时 > 0)) co_return;
    c.无敌持续计时 = 0;
    c.消失解除();
}

}  // namespace 阶段内消失细节

// Hidden and untouchable for at most `time` seconds, and never past the running stage: a vanish
// timed for longer than its clip would otherwise leave a fighter back at "无" free to act while
// nothing can see or hit it.
inline void 阶段内定时消失(Character& c, float time) {
    c.定时消失(time);
    c.StartRoutine(阶段内消失细节::随阶段结束(c, c.攻击状态));
}
