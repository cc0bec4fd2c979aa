// Cooldowns and resources of Character: starting and ticking the cooldowns, the follow-up timers
// and the scroll charges, the cooldown reset and the ultimate points.
#include <algorithm>
#include <string>

#include "fighter/Character.h"
#include "fighter/Character内部.h"
#include "fighter/状态名.h"

using namespace 角色内部;

// ---- cooldowns and resources ------------------------------------------------------------------

void Character::技能冷却(const std::string& 类型, float 冷却时间) {
    const float t = 冷却时间;
    // Keeps a cooldown between its floor and 99 seconds: with a floor of 0.2, 0 becomes 0.2 and
    // 120 becomes 99.
    auto clampShort = [](float value, float low) { return value < low ? low : std::min(value, 99.0f); };
    // The reduction is a fraction of the time: 0.25 on 8 seconds leaves 6. The floor still holds
    // at a reduction of 1 or more.
    if (类型 == "一技能") 一技能冷却计时 = std::max((1 - 一技能冷却缩减比例) * t, 0.2f);
    else if (类型 == "二技能") 二技能冷却计时 = std::max((1 - 二技能冷却缩减比例) * t, 0.2f);
    else if (类型 == "奥义") 奥义冷却计时 = clampShort(t, 0.2f);
    else if (类型 == "替身") 替身冷却计时 = clampShort(t, 0.5f);
    else if (类型 == "秘卷") 秘卷冷却计时 = clampShort(t, 0.2f);
    else if (类型 == "通灵") 通灵冷却计时 = std::max(t - 通灵冷却缩减, 0.5f);
    else if (类型 == "切人1") 秘卷冷却计时 = std::max(t - 通灵冷却缩减 * 2.5f / 3.5f, 0.5f);
    else if (类型 == "切人2") 通灵冷却计时 = std::max(t - 通灵冷却缩减 * 2.5f / 3.5f, 0.5f);
    if (面板接口* hud = Hud()) hud->状态UI更新();
}

void Character::技能冷却刷新(float time) {
    auto countDown = [time](float& timer) {
        if (timer > 0) timer = std::max(timer - time, 0.0f);
    };
    countDown(替身冷却计时);
    // The hit flag falls in the tick that brings the cooldown to 0; a timer already at 0 leaves
    // the flag alone.
    if (一技能冷却计时 > 0) {
        countDown(一技能冷却计时);
        if (一技能冷却计时 <= 0) 一技能命中 = false;
    }
    if (二技能冷却计时 > 0) {
        countDown(二技能冷却计时);
        if (二技能冷却计时 <= 0) 二技能命中 = false;
    }

    // The third stage's window runs first and holds the second's still until it is over.
    if (一技能3段可接计时 > 0) countDown(一技能3段可接计时);
    else countDown(一技能2段可接计时);
    if (二技能3段可接计时 > 0) countDown(二技能3段可接计时);
    else countDown(二技能2段可接计时);
    三技能2段可接计时 = std::max(三技能2段可接计时 - time, 0.0f);
    三技能3段可接计时 = std::max(三技能3段可接计时 - time, 0.0f);

    countDown(奥义冷却计时);

    if (开启秘卷充能) {
        if (当前秘卷充能点 < 总秘卷充能点) {
            if (秘卷充能计时 < 秘卷充能总时间) 秘卷充能计时 += time;
            // One call adds at most one charge and drops the surplus: at 4.9 of 5 seconds, a step
            // of 0.3 gives a charge and restarts from 0.
            if (秘卷充能计时 >= 秘卷充能总时间) {
                秘卷充能计时 = 0;
                当前秘卷充能点 += 1;
            }
        }
        // Here the cooldown is only a gate for 使用秘卷: without a charge it is set to 0.2 again on
        // each call, so it cannot run out.
        秘卷冷却计时 = 当前秘卷充能点 >= 1 ? 0.0f : 0.2f;
    } else {
        countDown(秘卷冷却计时);
    }

    countDown(通灵冷却计时);

    if (面板接口* hud = Hud()) hud->冷却UI更新(阵营of(角色控制方));
}

void Character::冷却重置() {
    // Stopping above 0 lets the next ticks of 技能冷却刷新 finish the countdown and clear the skills'
    // hit flags.
    替身冷却计时 = 一技能冷却计时 = 二技能冷却计时 = 秘卷冷却计时 = 通灵冷却计时 = 0.1f;
    if (开启秘卷充能) {
        秘卷充能计时 = 0;
        当前秘卷充能点 = 总秘卷充能点;
    }
    if (奥义冷却计时 > 0.1f) 奥义冷却计时 = 0.1f;
    当前奥义点数 = std::min(当前奥义点数 + 2, 总奥义点数);
}

void Character::奥义点变动(int 变动值) {
    if (受击状态 == "死亡" || 当前血量 <= 0) return;
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    当前奥义点数 = std::clamp(当前奥义点数 + 变动值, 0, std::max(总奥义点数, 0));
    if (面板接口* hud = Hud()) hud->状态UI更新();
}
