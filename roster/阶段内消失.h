// Timed vanishes and timed invincibility that belong to the stage that starts them.
#pragma once
#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/Routine.h"
#include "fighter/Character.h"

namespace 阶段内消失细节 {

// Waits until the timed layer is over or the fighter has left the stage; a layer still running
// then is ended, so it is not taken a second time when its timer runs out. `要消失` says whether
// the layer is a vanish (hidden and untouchable) or only untouchable.
inline engine::Routine 随阶段结束(Character& c, std::string 阶段, bool 要消失) {
    auto 仍在 = [&] { return 要消失 ? c.是否消失 : c.是否无敌; };
    while (仍在() && c.攻击状态 == 阶段) co_await engine::NextFrame{};
    if (!仍在() || !(c.无敌持续计时 > 0)) co_return;
    c.无敌持续计时 = 0;
    if (要消失)
        c.消失解除();
    else
        c.无敌解除();
}

}  // namespace 阶段内消失细节

// Hidden and untouchable for at most `time` seconds, and never past the running stage: a vanish
// timed for longer than its clip would otherwise leave a fighter back at "无" free to act while
// nothing can see or hit it.
inline void 阶段内定时消失(Character& c, float time) {
    c.定时消失(time);
    c.StartRoutine(阶段内消失细节::随阶段结束(c, c.攻击状态, true));
}

// Untouchable for at most `time` seconds, and never past the running stage, for the same reason:
// a fighter back at "无" must be hittable again.
inline void 阶段内定时无敌(Character& c, float time) {
    c.定时无敌(time);
    c.StartRoutine(阶段内消失细节::随阶段结束(c, c.攻击状态, false));
}

namespace 阶段内消失细节 {

// Waits until the timed invincibility is over or the fighter is in none of `招式` (the stages of
// one move); a layer still running then is ended, as in 随阶段结束.
inline engine::Routine 随招式结束(Character& c, std::vector<std::string> 招式) {
    auto 在招式中 = [&] { return std::find(招式.begin(), 招式.end(), c.攻击状态) != 招式.end(); };
    while (c.是否无敌 && 在招式中()) co_await engine::NextFrame{};
    if (!c.是否无敌 || !(c.无敌持续计时 > 0)) co_return;
    c.无敌持续计时 = 0;
    c.无敌解除();
}

}  // namespace 阶段内消失细节

// Untouchable for at most `time` seconds, and never past the move: the move is the running stage
// and the stages it goes on in (`后续阶段`, such as the same stage of another form that continues
// its clip at the same point); once the fighter is in none of them it can be hit again.
inline void 招式内定时无敌(Character& c, float time, std::initializer_list<const char*> 后续阶段) {
    c.定时无敌(time);
    std::vector<std::string> 招式{c.攻击状态};
    招式.insert(招式.end(), 后续阶段.begin(), 后续阶段.end());
    c.StartRoutine(阶段内消失细节::随招式结束(c, std::move(招式)));
}
