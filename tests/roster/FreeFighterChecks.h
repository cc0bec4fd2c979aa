#pragma once
// A fighter played through its buttons, and what the opponent finds once it is free again: a real
// strike and a real grab of the placeholder at its body, and the boxes of its own still open.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "fighter/Attack.h"
#include "fighter/Character.h"
#include "fighter/抓取框行.h"
#include "fighter/攻击框行.h"
#include "tests/roster/RosterTestTools.h"

// A plain grab of the placeholder's: held on the ground for half a second.
inline constexpr 抓取框行 kProbeGrab{.说明 = "普攻", .给豆类型 = "普攻", .伤害 = 10, .强度 = 2, .宽 = 4, .深 = 3,
                                   .高度 = {false, 0, 6}, .抓取标志 = "探手抓取", .抓取高度 = 0.1f,
                                   .受击动作 = "地面受击1", .抓取时间 = 0.5f, .持续 = 0.2f};

// One button pressed (held, every frame) until the fighter is in `stage`.
struct ButtonStep {
    Character::出招按键 button;
    const char* stage;
};

// The two ways out of a move: waited out to its last frame, or walked out as soon as the clip
// lets the fighter move.
enum class WayOut { Waited, WalkedOut };

inline const char* WayOutName(WayOut w) { return w == WayOut::Waited ? "waited out" : "walked out"; }

// Plays `steps` through the buttons, then leaves the last stage `way`; false (with a failure)
// when a stage is never reached or the fighter never becomes free. `keepFoe` runs every frame
// (it places the foe near for a hit or far for a miss).
inline bool PlayThroughTheButtons(RosterArena& arena, Character& fighter, const std::vector<ButtonStep>& steps,
                                  WayOut way, const std::function<void()>& keepFoe) {
    for (const ButtonStep& s : steps) {
        const bool reached = arena.Hold(
            [&] {
                keepFoe();
                fighter.按下(s.button);
            },
            [&] { return fighter.攻击状态 == s.stage; }, 600);
        if (!reached) {
            ADD_FAILURE() << "never reached " << s.stage << " (in " << fighter.攻击状态 << ")";
            return false;
        }
    }
    if (way == WayOut::WalkedOut) {
        // The stick held back from the facing: the stage ends the frame its clip allows a move.
        const std::string last = fighter.攻击状态;
        arena.director->己方移动按键输入 = {-fighter.攻击方向.x, 0};
        const bool walked = arena.Until([&] {
            keepFoe();
            return fighter.攻击状态 != last;
        }, 900);
        arena.director->己方移动按键输入 = {0, 0};
        // The stage must have ended by the walk, not at its last frame.
        if (!walked || fighter.攻击状态 != "无" || fighter.移动取消阶段序号 != fighter.阶段序号) {
            ADD_FAILURE() << "never walked out of " << last << " (in " << fighter.攻击状态 << ")";
            return false;
        }
    }
    const bool free = arena.Until([&] {
        keepFoe();
        return fighter.攻击状态 == "无" && fighter.受击状态 == "无";
    }, 900);
    if (!free) ADD_FAILURE() << "never free (in " << fighter.攻击状态 << ", " << fighter.受击状态 << ")";
    return free;
}

// How long a probe has to land: a box lists the fighters in it at the next physics step and tests
// them every 0.04 s, so a fighter open to hits is reached within 0.1 s (6 frames at 60 a second).
inline constexpr int kProbeFrames = 6;

// The placeholder `striker` steps 1 ahead of `target` and opens a plain strike; within
// kProbeFrames it must have dealt damage and staggered the fighter.
inline void ExpectARealStrikeLands(RosterArena& arena, Character& striker, Character& target) {
    striker.攻击状态 = "无";
    striker.受击状态 = "无";
    striker.落地();
    const int hp = target.当前血量;
    StrikeFromAhead(striker, target, PlaceholderStrike());
    bool staggered = false;
    arena.Until([&] {
        staggered = staggered || target.受击状态 != "无";
        return target.当前血量 < hp && staggered;
    }, kProbeFrames);
    EXPECT_LT(target.当前血量, hp) << "the strike dealt no damage";
    EXPECT_TRUE(staggered) << "the strike did not stagger the fighter";
}

// The same with a plain grab: within kProbeFrames the fighter must be held.
inline void ExpectARealGrabHolds(RosterArena& arena, Character& grabber, Character& target) {
    grabber.攻击状态 = "无";
    grabber.受击状态 = "无";
    grabber.落地();
    const engine::Vec3 p = target.底座位置->position();
    grabber.底座位置->SetPosition({p.x + 1, p.y, 0});
    grabber.生成抓取框(kProbeGrab);
    const bool held = arena.Until([&] { return target.受击状态 == "抓取"; }, kProbeFrames);
    EXPECT_TRUE(held) << "the grab did not hold the fighter (" << target.受击状态 << ")";
}

// The labels of the fighter's own attack and grab boxes still open (an effect's boxes are the
// effect's and left out).
inline std::vector<std::string> OwnBoxesOpen(engine::World& world, const Character& fighter) {
    std::vector<std::string> out;
    for (Attack* box : world.FindObjectsOfType<Attack>())
        if (box->绑定角色.Get() == &fighter && !box->绑定过特效() && !box->gameObject()->destroyRequested())
            out.push_back(box->说明);
    return out;
}
