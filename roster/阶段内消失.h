// Timed vanishes, timed invincibility and guards that belong to the stage that starts them.
#pragma once
#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/Routine.h"
#include "fighter/Character.h"

namespace 阶段内消失细节 {

// Waits until the timed layer is over or the fighter has left the stages `阶段` (the running
// stage and any the move goes on in); a layer still running then is ended, so it is not taken a
// second time when its timer runs out. `要消失` says whether the layer is a vanish (hidden and
// untouchable) or only untouchable.
inline engine::Routine 随阶段结束(Character& c, std::vector<std::string> 阶段, bool 要消失) {
    auto 仍在 = [&] { return 要消失 ? c.是否消失 : c.是否无敌; };
    auto 招内 = [&] { return std::find(阶段.begin(), 阶段.end(), c.攻击状态) != 阶段.end(); };
    while (仍在() && 招内()) co_await engine::NextFrame{};
    if (!仍在() || !(c.无敌持续计时 > 0)) co_return;
    c.无敌持续计时 = 0;
    if (要消失)
        c.消失解除();
    else
        c.无敌解除();
}

// Waits while the fighter is hidden in the stage `阶段`; a vanish of no timer still on once the
// fighter has left it is ended.
inline engine::Routine 未定时随阶段结束(Character& c, std::string 阶段) {
    while (c.是否消失 && c.攻击状态 == 阶段) co_await engine::NextFrame{};
    if (c.是否消失) c.消失解除();
}

// Waits while the guard raised in the stages `阶段` is up; once the fighter has left them with
// that guard still running, it ends. A guard raised again meanwhile (its timer went up) belongs to
// the stage that raised it and is left alone.
inline engine::Routine 格挡随阶段结束(Character& c, std::vector<std::string> 阶段) {
    float 剩余 = c.格挡持续计时;
    for (;;) {
        co_await engine::NextFrame{};
        if (!c.是否格挡 || c.格挡持续计时 > 剩余) co_return;
        剩余 = c.格挡持续计时;
        if (std::find(阶段.begin(), 阶段.end(), c.攻击状态) == 阶段.end()) break;
    }
    if (c.格挡持续计时 > 0) c.格挡解除();
}

}  // namespace 阶段内消失细节

// Hidden and untouchable for at most `time` seconds, and never past the running stage: a vanish
// timed for longer than its clip would otherwise leave a fighter back at "无" free to act while
// nothing can see or hit it.
inline void 阶段内定时消失(Character& c, float time) {
    c.定时消失(time);
    c.StartRoutine(阶段内消失细节::随阶段结束(c, {c.攻击状态}, true));
}

// Untouchable for at most `time` seconds, and never past the running stage, for the same reason:
// a fighter back at "无" must be hittable again.
inline void 阶段内定时无敌(Character& c, float time) {
    c.定时无敌(time);
    c.StartRoutine(阶段内消失细节::随阶段结束(c, {c.攻击状态}, false));
}

// Hidden and untouchable with no timer until the running stage ends: nothing else would end it.
inline void 阶段内消失(Character& c) {
    c.消失();
    c.StartRoutine(阶段内消失细节::未定时随阶段结束(c, c.攻击状态));
}

// A guard (`Character::格挡`) of at most `time` seconds that never outlives the running stage: a
// guard timed for longer than its clip would leave a free fighter blocking hits and armoured.
inline void 阶段内格挡(Character& c, float time, int 次数, float 防御) {
    c.格挡(time, 次数, 防御);
    c.StartRoutine(阶段内消失细节::格挡随阶段结束(c, {c.攻击状态}));
}

// The same for a move that goes on from the running stage into the stages `后续阶段` (a missed
// grab's recovery, the later stages an effect moves the fighter to): untouchable until the move's
// last stage is over, and never past it.
inline void 阶段内定时无敌(Character& c, float time, std::initializer_list<const char*> 后续阶段) {
    std::vector<std::string> 阶段{c.攻击状态};
    阶段.insert(阶段.end(), 后续阶段.begin(), 后续阶段.end());
    c.定时无敌(time);
    c.StartRoutine(阶段内消失细节::随阶段结束(c, std::move(阶段), false));
}
