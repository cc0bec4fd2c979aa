#include <functional>
#include <ostream>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "engine/Transform.h"
#include "fighter/Character.h"
#include "fighter/抓取框行.h"
#include "tests/roster/RosterTestTools.h"

// Moves played through the buttons that used to leave their fighter back at "无" hidden, hanging
// in the air, shielded or guarding. Each path is pressed as a player presses it (with the foe near
// when the move should land, far when it misses; waited out, or walked out as soon as the clip lets
// the fighter move); two frames after the fighter is free the foe strikes it, or grabs it, or the
// fighter's height is watched: the strike must hurt and stagger it, the grab must hold it, and it
// must stand on its base or fall to it.
namespace {

using 键 = Character::出招按键;

// What the foe does to the freed fighter.
enum class Probe { Strike, Grab, Landing };

const char* ProbeName(Probe p) {
    switch (p) {
    case Probe::Strike: return "Strike";
    case Probe::Grab: return "Grab";
    case Probe::Landing: return "Landing";
    }
    return "";
}

// A plain grab of the placeholder's that holds a grounded fighter at rest.
constexpr 抓取框行 kFoeGrab{.说明 = "抓取", .给豆类型 = "普攻", .伤害 = 10, .强度 = 2, .宽 = 4, .深 = 3,
                            .高度 = {false, 0, 6}, .抓取标志 = "试抓", .受击动作 = "抓取受击1", .抓取时间 = 0.5f};

class HoverGuardAndVanishEndTest;

struct MovePath {
    const char* name;
    const char* fighter;
    float foeX;    // near: the move reaches the foe; far: it misses
    bool walkOut;  // the stick is held from the moment the clip lets the fighter move
    // Presses the path's buttons from rest; false when the path never got under way.
    std::function<bool(HoverGuardAndVanishEndTest&)> play;
};

void PrintTo(const MovePath& c, std::ostream* os) { *os << c.fighter << " " << c.name; }

class HoverGuardAndVanishEndTest : public RosterDuelTest<Character>,
                             public ::testing::WithParamInterface<std::tuple<MovePath, Probe>> {
public:
    using RosterDuelTest<Character>::own;
    using RosterDuelTest<Character>::foe;
    using RosterDuelTest<Character>::arena;

    bool Free() const { return own->攻击状态 == "无" && own->受击状态 == "无"; }
    bool InStage(const char* stage) const { return own->攻击状态 == stage; }
    void Press(键 k) { own->按下(k); }
    // Presses `k` every frame until the fighter is in `stage`.
    bool HoldInto(键 k, const char* stage, int frames = 300) {
        return Hold([&] { Press(k); }, [&] { return InStage(stage); }, frames);
    }
    // Waits, with no button held, until the fighter is in `stage`.
    bool WaitFor(const char* stage, int frames = 600) {
        return arena.Until([&] { return InStage(stage); }, frames);
    }
    bool WaitFree(int frames = 900) { return arena.Until([&] { return Free(); }, frames); }
    float Height() const { return own->角色位置->position().y - own->底座位置->position().y; }
};

TEST_P(HoverGuardAndVanishEndTest, TheFreeFighterCanBeStruckGrabbedAndStandsOnItsBase) {
    const auto& [path, probe] = GetParam();
    ASSERT_NO_FATAL_FAILURE(SpawnIdleDuel(path.fighter, path.foeX));
    arena.Frames(30);  // past the entrance
    own->攻击状态 = "无";
    own->受击状态 = "无";
    ASSERT_TRUE(path.play(*this)) << "the path never got under way";
    const bool freed = arena.Until(
        [&] {
            arena.director->己方移动按键输入 = path.walkOut && own->移动可接 ? engine::Vec2{-1, 0} : engine::Vec2{0, 0};
            return Free();
        },
        1800);
    arena.director->己方移动按键输入 = {0, 0};
    ASSERT_TRUE(freed) << "the move never ended";
    arena.Frames(2);
    ASSERT_TRUE(Free()) << "it started another move by itself: " << own->攻击状态;
    EXPECT_FALSE(own->是否消失) << "hidden while free";

    // The sparring partner, wherever the move left it, is back on its feet to test the fighter.
    foe->受击状态 = "无";
    foe->攻击状态 = "无";
    foe->是否时停 = false;
    foe->落地();
    switch (probe) {
    case Probe::Strike: {
        const int hp = own->当前血量;
        StrikeFromAhead(*foe, *own, PlaceholderStrike());
        // A box tests what it touches every few frames.
        arena.Until([&] { return own->当前血量 < hp; }, 10);
        EXPECT_LT(own->当前血量, hp) << "the strike dealt no damage";
        EXPECT_NE(own->受击状态, 受击态::无) << "the strike did not stagger it";
        break;
    }
    case Probe::Grab: {
        const engine::Vec3 p = own->底座位置->position();
        foe->底座位置->SetPosition({p.x + 1, p.y, 0});
        foe->生成抓取框(kFoeGrab);
        arena.Until([&] { return own->受击状态 == "抓取"; }, 10);
        EXPECT_EQ(own->受击状态, 受击态::抓取) << "the grab did not hold it";
        break;
    }
    case Probe::Landing: {
        float last = Height();
        bool rose = false;
        for (int i = 0; i < 60 && Free(); ++i) {
            arena.Frames(1);
            rose = rose || Height() > last + 1e-3f;
            last = Height();
        }
        EXPECT_FALSE(rose) << "it rose while free";
        EXPECT_LT(Height(), 0.05f) << "still " << Height() << " above its base a second after it was free";
        break;
    }
    }
}

bool Points(HoverGuardAndVanishEndTest& t, int n) {
    t.own->当前奥义点数 = n;
    return true;
}

// Holds `k` until the fighter is in `stage`, then lets go.
std::function<bool(HoverGuardAndVanishEndTest&)> Chain(键 k, const char* stage) {
    return [=](HoverGuardAndVanishEndTest& t) { return t.HoldInto(k, stage); };
}

// The ultimate with its four points.
bool Ultimate(HoverGuardAndVanishEndTest& t) {
    Points(t, 4);
    t.Press(键::奥义);
    return t.InStage("奥义");
}

// Rastrell's time stop out of a full energy meter; with `waitFree` the fighter is free again when
// this returns, the stop still running.
bool RastrellTimeStop(HoverGuardAndVanishEndTest& t, bool waitFree) {
    t.own->当前能量 = 99.9f;
    t.arena.Frames(2);  // the meter fills and opens the sub-skill
    t.Press(键::子技能一);
    if (!t.InStage("子技能一1段")) return false;
    if (!waitFree) return true;
    return t.WaitFree();
}

// Rastrell's time-stop move of button `k`, walked out of the time stop's clip first.
std::function<bool(HoverGuardAndVanishEndTest&)> InTheTimeStop(键 k, const char* stage) {
    return [=](HoverGuardAndVanishEndTest& t) {
        if (!RastrellTimeStop(t, false)) return false;
        const bool out = t.arena.Until(
            [&] {
                t.arena.director->己方移动按键输入 = t.own->移动可接 ? engine::Vec2{-1, 0} : engine::Vec2{0, 0};
                return t.Free();
            },
            300);
        t.arena.director->己方移动按键输入 = {0, 0};
        if (!out) return false;
        t.Press(k);
        return t.InStage(stage);
    };
}

// Yorrand's guard out of its one point, and the counter pressed at once inside it.
bool YorrandEarlyCounter(HoverGuardAndVanishEndTest& t) {
    Points(t, 1);
    t.Press(键::奥义);
    if (!t.InStage("防御")) return false;
    return t.HoldInto(键::普攻, "普攻防反", 30);
}

const MovePath kPaths[] = {
    // The flame blade's full ultimate hides the fighter in its last part.
    {"DastrelFlameUltimate", "Dastrel", 5, false,
     [](HoverGuardAndVanishEndTest& t) {
         t.Press(键::奥义);  // the standing switch to the flame blade
         if (!t.WaitFree() || t.own->特殊形态 != "炎刀") return false;
         Points(t, 4);
         t.Press(键::子技能一);
         return t.InStage("奥义");
     }},
    // The counter taken early out of the guard, past the label that lowers the guard's shield.
    {"YorrandEarlyCounter", "Yorrand", 5, false, YorrandEarlyCounter},
    {"YorrandEarlyCounterWalkedOut", "Yorrand", 5, true, YorrandEarlyCounter},
    // Moves that end in the air: a hover or a jump with nothing to bring the fighter down.
    {"QuarrikCaughtUltimate", "Quarrik", 3, false, Ultimate},
    {"QuarrikMissedUltimate", "Quarrik", 30, false, Ultimate},
    {"KorvaltFifthNormal", "Korvalt", 3, false, Chain(键::普攻, "普攻5段")},
    {"KorvaltFifthNormalMissed", "Korvalt", 30, false, Chain(键::普攻, "普攻5段")},
    {"RastrellUltimate", "Rastrell", 3, false, Ultimate},
    {"RastrellUltimateMissed", "Rastrell", 30, false, Ultimate},
    {"IlvoskSkillOne", "Ilvosk", 3, false, Chain(键::一技能, "一技能1段")},
    {"IlvoskSkillTwoSecond", "Ilvosk", 3, false, Chain(键::二技能, "二技能2段")},
    {"IlvoskSkillTwoSecondMissed", "Ilvosk", 30, false, Chain(键::二技能, "二技能2段")},
    {"JendrashSixthNormal", "Jendrash", 3, false, Chain(键::普攻, "普攻6段")},
    {"JendrashSixthNormalMissed", "Jendrash", 30, false, Chain(键::普攻, "普攻6段")},
    // Untouchable past the time stop's clip, also into the moves of the stop.
    {"RastrellTimeStop", "Rastrell", 30, false, [](HoverGuardAndVanishEndTest& t) { return RastrellTimeStop(t, false); }},
    {"RastrellTimeStopWalkedOut", "Rastrell", 30, true,
     [](HoverGuardAndVanishEndTest& t) { return RastrellTimeStop(t, false); }},
    {"RastrellTimeStopNormalWalkedOut", "Rastrell", 30, true, InTheTimeStop(键::普攻, "时停普攻")},
    {"RastrellTimeStopSkillOneWalkedOut", "Rastrell", 30, true, InTheTimeStop(键::一技能, "时停一技能")},
    // Guards longer than their stage.
    {"RastrellSkillTwo", "Rastrell", 30, false, Chain(键::二技能, "二技能1段")},
    {"RastrellSkillTwoWalkedOut", "Rastrell", 30, true, Chain(键::二技能, "二技能1段")},
    {"RastrellTimeStopSkillTwo", "Rastrell", 30, false, InTheTimeStop(键::二技能, "时停二技能")},
    {"RastrellTimeStopSkillTwoWalkedOut", "Rastrell", 30, true, InTheTimeStop(键::二技能, "时停二技能")},
    {"UmrathFourthNormal", "Umrath", 3, false, Chain(键::普攻, "普攻4段")},
    {"UmrathFourthNormalWalkedOut", "Umrath", 3, true, Chain(键::普攻, "普攻4段")},
    {"BelkarnHeldGuardWalkedOut", "Belkarn", 30, true,
     [](HoverGuardAndVanishEndTest& t) {
         t.own->当前能量 = 100;
         t.Press(键::二技能);
         return t.WaitFor("二技能持续防反", 60);
     }},
};

std::string PathName(const ::testing::TestParamInfo<std::tuple<MovePath, Probe>>& info) {
    return std::string(std::get<0>(info.param).name) + ProbeName(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Moves, HoverGuardAndVanishEndTest,
                         ::testing::Combine(::testing::ValuesIn(kPaths),
                                            ::testing::Values(Probe::Strike, Probe::Grab, Probe::Landing)),
                         PathName);

}  // namespace
