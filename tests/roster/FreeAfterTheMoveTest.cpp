#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "fighter/Attack.h"
#include "fighter/Character.h"
#include "fighter/攻击特效脚本.h"
#include "fighter/攻击框行.h"
#include "roster/placeholder/占位角色.h"
#include "tests/roster/FreeFighterChecks.h"
#include "tests/roster/RosterTestTools.h"

// Moves played through the buttons as a player presses them, with the opponent near (the move
// hits) or far (it misses), waited out or walked out: once the fighter is free, none of its own
// boxes is open, it is seen, and two frames on the opponent's strike lands and its grab holds.
namespace {

using B = Character::出招按键;

// What a case sets before the first press (points, meters), through the fighter's own fields.
using Prep = void (*)(RosterArena&, Character&);

struct FreeCase {
    const char* name;
    const char* fighter;
    std::vector<ButtonStep> steps;
    bool near;  // the opponent stands 3 ahead (the move hits) or deep in the stage (it misses)
    WayOut way;
    Prep prep = nullptr;
};

void PrintTo(const FreeCase& c, std::ostream* os) {
    *os << c.fighter << " " << c.steps.back().stage << (c.near ? " near, " : " far, ") << WayOutName(c.way);
}

// The probe the opponent makes once the fighter is free.
enum class Probe { Strike, Grab };

class FreeAfterTheMoveTest : public ::testing::TestWithParam<FreeCase> {
protected:
    void Play(Probe probe) {
        const FreeCase& c = GetParam();
        RosterArena arena;
        Character* own = arena.Spawn<Character>(c.fighter, "己方", 0);
        占位角色* foe = arena.Spawn<占位角色>("占位角色", "敌方", 3);
        ASSERT_NE(own, nullptr);
        ASSERT_NE(foe, nullptr);
        own->是否主控 = true;
        foe->总血量 = foe->当前血量 = 1000000;
        arena.Frames(1);
        own->攻击状态 = foe->攻击状态 = "无";
        own->受击状态 = foe->受击状态 = "无";
        if (c.prep) c.prep(arena, *own);
        foe->底座位置->SetPosition({BaseX(own), 4.5f, 0});
        // Near, the foe is kept 3 ahead and on its feet unless held; far, it is left deep in the stage.
        auto keepFoe = [&] {
            foe->当前血量 = foe->总血量;
            if (!c.near || foe->受击状态 == "抓取") return;
            foe->攻击状态 = "无";
            foe->受击状态 = "无";
            foe->是否无敌 = false;
            foe->落地();
            const engine::Vec3 p = own->底座位置->position();
            foe->底座位置->SetPosition({p.x + 3 * own->攻击方向.x, p.y, 0});
        };
        keepFoe();
        ASSERT_TRUE(PlayThroughTheButtons(arena, *own, c.steps, c.way, keepFoe));

        arena.Frames(1);
        const std::vector<std::string> boxes = OwnBoxesOpen(arena.world, *own);
        EXPECT_TRUE(boxes.empty()) << "a frame after it is free, its box " << boxes.front() << " is still open";
        arena.Frames(1);
        EXPECT_FALSE(own->是否消失) << "free while hidden";
        if (probe == Probe::Strike) ExpectARealStrikeLands(arena, *foe, *own);
        else ExpectARealGrabHolds(arena, *foe, *own);
    }
};

TEST_P(FreeAfterTheMoveTest, TheOpponentsStrikeLands) { Play(Probe::Strike); }
TEST_P(FreeAfterTheMoveTest, TheOpponentsGrabHolds) { Play(Probe::Grab); }

std::string CaseName(const ::testing::TestParamInfo<FreeCase>& info) { return info.param.name; }

void UltimatePoints(RosterArena&, Character& c) { c.当前奥义点数 = 4; }
void TwoPoints(RosterArena&, Character& c) { c.当前奥义点数 = 2; }
// The sand shield is a lasting buff of its own; with the meter empty it is down.
void ShieldDown(RosterArena&, Character& c) { c.当前能量 = 0; }
// Skill two with the stick held is the charging run, which the next normal attack spends.
void ChargingRun(RosterArena& arena, Character& c) {
    arena.director->己方移动按键输入 = {1, 0};
    arena.Frames(1);
    c.按下(B::二技能);
    arena.Frames(1);
    arena.director->己方移动按键输入 = {0, 0};
    arena.Frames(1);
}

const std::vector<ButtonStep> kTervoltSkillTwo{{B::二技能, "二技能1段"}, {B::二技能, "二技能2段"}};
const std::vector<ButtonStep> kRolvaneSkillTwo{{B::二技能, "二技能1段"}, {B::二技能, "二技能2段"}};
const std::vector<ButtonStep> kArvostNormalThree{{B::普攻, "普攻1段"}, {B::普攻, "普攻2段"}, {B::普攻, "普攻3段"}};
const std::vector<ButtonStep> kUlrevinNormalFour{
    {B::普攻, "普攻1段"}, {B::普攻, "普攻2段"}, {B::普攻, "普攻3段"}, {B::普攻, "普攻4段"}};
const std::vector<ButtonStep> kTamrennSkillOne{{B::一技能, "一技能1段"}, {B::一技能, "一技能2段"}, {B::一技能, "一技能3段"}};
const std::vector<ButtonStep> kOlvrenNormalFour{
    {B::普攻, "普攻1段"}, {B::普攻, "普攻2段"}, {B::普攻, "普攻3段"}, {B::普攻, "普攻4段"}};
const std::vector<ButtonStep> kOlvrenNormalFive{
    {B::普攻, "普攻1段"}, {B::普攻, "普攻2段"}, {B::普攻, "普攻3段"}, {B::普攻, "普攻4段"}, {B::普攻, "普攻5段"}};

INSTANTIATE_TEST_SUITE_P(
    Moves, FreeAfterTheMoveTest,
    ::testing::Values(
        // Untouchable or hidden after the move.
        FreeCase{"TervoltSkillTwoSecondHitWaited", "Tervolt", kTervoltSkillTwo, true, WayOut::Waited},
        FreeCase{"TervoltSkillTwoSecondMissWaited", "Tervolt", kTervoltSkillTwo, false, WayOut::Waited},
        FreeCase{"TervoltSkillTwoSecondHitWalked", "Tervolt", kTervoltSkillTwo, true, WayOut::WalkedOut},
        FreeCase{"RendiskUltimateMissWaited", "Rendisk", {{B::奥义, "奥义"}}, false, WayOut::Waited, UltimatePoints},
        FreeCase{"ArvostNormalThirdHitWalked", "Arvost", kArvostNormalThree, true, WayOut::WalkedOut},
        FreeCase{"ArvostNormalThirdMissWalked", "Arvost", kArvostNormalThree, false, WayOut::WalkedOut},
        FreeCase{"RolvaneSkillTwoSecondMissWalked", "Rolvane", kRolvaneSkillTwo, false, WayOut::WalkedOut},
        FreeCase{"RolvaneSkillTwoSecondHitWalked", "Rolvane", kRolvaneSkillTwo, true, WayOut::WalkedOut},
        FreeCase{"UlrevinNormalFourthHitWaited", "Ulrevin", kUlrevinNormalFour, true, WayOut::Waited, ShieldDown},
        FreeCase{"UlrevinNormalFourthMissWaited", "Ulrevin", kUlrevinNormalFour, false, WayOut::Waited, ShieldDown},
        FreeCase{"UlrevinNormalFourthHitWalked", "Ulrevin", kUlrevinNormalFour, true, WayOut::WalkedOut, ShieldDown},
        // Skill one's third stage leaves nothing behind (a fighter struck down out of it gets up
        // with the get-up invincibility, which is the framework's); its miss has no walk window.
        FreeCase{"TamrennSkillOneThirdHitWaited", "Tamrenn", kTamrennSkillOne, true, WayOut::Waited},
        FreeCase{"TamrennSkillOneThirdMissWaited", "Tamrenn", kTamrennSkillOne, false, WayOut::Waited},
        FreeCase{"TamrennSkillOneThirdHitWalked", "Tamrenn", kTamrennSkillOne, true, WayOut::WalkedOut},
        // A walk-out closes the stage's own boxes.
        FreeCase{"OlvrenNormalFourthWalked", "Olvren", kOlvrenNormalFour, false, WayOut::WalkedOut},
        FreeCase{"OlvrenNormalFifthWalked", "Olvren", kOlvrenNormalFive, false, WayOut::WalkedOut},
        FreeCase{"OlvrenSkillOneFirstCaughtWalked", "Olvren", {{B::一技能, "一技能1段"}}, true, WayOut::WalkedOut},
        FreeCase{"OlvrenSkillOneUpgradeWalked", "Olvren", {{B::一技能, "一技能1段"}, {B::奥义, "一技能奥义"}}, false,
                 WayOut::WalkedOut, TwoPoints},
        FreeCase{"ZenvrikEnhancedNormalCaughtWalked", "Zenvrik", {{B::普攻, "强化普攻"}}, true, WayOut::WalkedOut,
                 ChargingRun},
        FreeCase{"OstellanSkillOneThirdWalked", "Ostellan",
                 {{B::一技能, "一技能1段"}, {B::一技能, "一技能2段"}, {B::一技能, "一技能3段"}}, false,
                 WayOut::WalkedOut}),
    CaseName);

// A walk-out ends its stage's own boxes and nothing else: a box an effect of the fighter opened
// in that stage flies on with its effect, and a box the fighter opens once free stays open.
TEST(AWalkOutTest, ClosesTheStagesOwnBoxesOnly) {
    RosterArena arena;
    Character* own = arena.Spawn<Character>("Olvren", "己方", 0);
    ASSERT_NE(own, nullptr);
    own->是否主控 = true;
    arena.Frames(1);
    own->攻击状态 = "无";
    own->受击状态 = "无";
    const 攻击框行 lasting{.说明 = "舞台框", .伤害 = 10, .宽 = 2, .深 = 2, .持续 = 2, .高度 = {false, 0, 5}};
    const 攻击框行 effects{.说明 = "特效框", .伤害 = 10, .宽 = 2, .深 = 2, .持续 = 2, .高度 = {false, 0, 5}};
    const 攻击框行 later{.说明 = "空闲框", .伤害 = 10, .宽 = 2, .深 = 2, .持续 = 2, .高度 = {false, 0, 5}};
    own->攻击转阶段("普攻1段", "普攻1段", 0);
    arena.Frames(1);
    own->生成攻击框(lasting);
    engine::GameObject* fx = own->生成攻击特效(own->技能特效(2), {20, -2}, {1, 1}, 1, "二技能木人陷阱", own, own->角色归属, "暂无", 0);
    ASSERT_NE(fx, nullptr);
    攻击特效脚本* effect = fx->GetComponentInChildren<攻击特效脚本>(true);
    ASSERT_NE(effect, nullptr);
    effect->生成攻击框(effects);
    auto open = [&](const std::string& label) {
        for (Attack* a : arena.world.FindObjectsOfType<Attack>())
            if (a->说明 == label && !a->gameObject()->destroyRequested()) return true;
        return false;
    };
    ASSERT_TRUE(open("舞台框"));
    ASSERT_TRUE(open("特效框"));
    ASSERT_TRUE(arena.Until([&] { return own->攻击转阶段保护计时 <= 0; }, 30));  // past the stage's guard
    ASSERT_EQ(own->攻击状态, "普攻1段");
    own->后摇移动可接(1);
    arena.director->己方移动按键输入 = {-1, 0};
    ASSERT_TRUE(arena.Until([&] { return own->攻击状态 == "无"; }, 5));
    own->生成攻击框(later);
    arena.Frames(1);
    arena.director->己方移动按键输入 = {0, 0};
    EXPECT_FALSE(open("舞台框")) << "the stage's own box outlived the walk-out";
    EXPECT_TRUE(open("特效框")) << "the effect's box went with the stage";
    EXPECT_TRUE(open("空闲框")) << "a box opened once free was closed";
}

}  // namespace
