// The Ravindt summon: probe, chains and pull, the grab and the combo branches, the nearest-opponent
// snap, the lists that one use must not leave to the next, and the stretched chains.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/战斗通用事件.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/headless/HeadlessRunner.h"
#include "fighter/Attack.h"
#include "fighter/帧表统计.h"
#include "fighter/抓取框.h"
#include "fighter/纯特效脚本.h"
#include "state/ObjectPool.h"
#include "summon/Ravindt特效脚本.h"
#include "summon/Ravindt闪电脚本.h"
#include "summon/秘卷通灵功能.h"
#include "tests/support/TestFighter.h"
#include "tests/summon/SummonTestScene.h"

namespace {

using engine::Vec3;

// The tests reach a summon in two ways: through the service, which lets it run its whole course
// from the probe on, or placed by hand on a chosen clip, which fixes its position and facing and
// skips the stages before that clip.
class RavindtScriptTest : public summon_test::SummonTestScene {
protected:
    static void SetUpTestSuite() { summon_test::准备通灵印("Ravindt"); }

    void SetUp() override { OpenScene(21, {-60, 60}, {-6, 6}); }

    // The summon as the service spawns it, before its first frame.
    Ravindt特效脚本* Summon() {
        service->通灵("Ravindt", owner);
        std::vector<Ravindt特效脚本*> all = world.FindObjectsOfType<Ravindt特效脚本>();
        // ASSERT_ macros need a function returning void, so a wrong count is only recorded here
        // and an empty result comes back as nullptr; callers stop on that with ASSERT_NE before
        // they use the pointer.
        EXPECT_EQ(all.size(), 1u);
        return all.empty() ? nullptr : all.front();
    }
    // The summon placed at `at` facing `facing`, playing `clip` (current after one frame).
    Ravindt特效脚本* Placed(Vec3 at, int facing, const std::string& clip) {
        return summon_test::生成特效<Ravindt特效脚本>(owner, "Ravindt", clip, at, facing);
    }
    static std::string Clip(const Ravindt特效脚本* s) { return s->特效动画->CurrentStateName(); }

    std::vector<Ravindt闪电脚本*> ActiveChains() { return world.FindObjectsOfType<Ravindt闪电脚本>(); }
};

TEST_F(RavindtScriptTest, AProbeTouchingTwoFightersHangsTwoChainsThenTheGrabTakesThemBack) {
    TestFighter* a = Spawn("敌方", {12, 0, 0});
    TestFighter* b = Spawn("敌方", {24, 1, 0});
    runner.Run(1);
    Ravindt特效脚本* s = Summon();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(runner.RunUntil([&] { return !ActiveChains().empty(); }, 30));
    std::vector<Ravindt闪电脚本*> chains = ActiveChains();
    ASSERT_EQ(chains.size(), 2u);
    ASSERT_EQ(s->Ravindt吸取链.size(), 2u);
    std::vector<engine::Transform*> ends;
    for (Ravindt闪电脚本* c : chains) {
        ends.push_back(c->敌方tr.Get());
        EXPECT_EQ(c->我方tr.Get(), s->transform());
        EXPECT_FLOAT_EQ(c->x偏差, 7.5f);
        EXPECT_FLOAT_EQ(c->y偏差, 5.7f);
    }
    EXPECT_NE(std::find(ends.begin(), ends.end(), a->transform()), ends.end());
    EXPECT_NE(std::find(ends.begin(), ends.end(), b->transform()), ends.end());

    // The pull drags them in, the near probe touches one: the grab, which takes the chains back.
    ASSERT_TRUE(runner.RunUntil([&] { return Clip(s) == "Ravindt抓"; }, 60));
    // The clip can be current before its frame 0 event has run, and that event is what takes the
    // chains back and empties both lists, so one more frame is run before the checks.
    runner.Run(1);
    EXPECT_TRUE(ActiveChains().empty());
    EXPECT_TRUE(s->Ravindt吸取链.empty());
    EXPECT_TRUE(s->Ravindt吸取目标.empty());
    ASSERT_TRUE(runner.RunUntil([&] { return a->受击状态 == "抓取" || b->受击状态 == "抓取"; }, 30))
        << "the grab holds a fighter";
    runner.Run(120);
    EXPECT_FALSE(s->特效底座->activeSelf()) << "the grab ends by returning the summon";
}

TEST_F(RavindtScriptTest, WithNobodyNearTheSummonRunsTheComboOnTheNearestOpponent) {
    TestFighter* far = Spawn("敌方", {40, 0, 0});
    runner.Run(1);
    Ravindt特效脚本* s = Summon();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(runner.RunUntil([&] { return Clip(s) == "Ravindt连抓"; }, 90));
    EXPECT_TRUE(s->Ravindt吸取目标.empty());
    const int health = far->当前血量;
    runner.Run(120);
    EXPECT_EQ(far->当前血量, health) << "out of reach of the snap: the combo hits the air";
    EXPECT_FALSE(s->特效底座->activeSelf());
}

TEST_F(RavindtScriptTest, TheComboSnapsOntoTheNearestOpponentOnlyWithinItsReach) {
    struct Case {
        // The limits passed below, 12 in x and 4 in y, are inclusive and apply to each axis by
        // itself: (-8, 4) snaps although it is behind a summon facing right and about 8.9 away,
        // while (3, 4.1) does not although it is only about 5.1 away.
        Vec3 opponent;
        bool snaps;
    } cases[] = {{{12, 0, 0}, true}, {{12.5f, 0, 0}, false}, {{-8, 4, 0}, true}, {{3, 4.1f, 0}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opponent.x);
        TestFighter* enemy = Spawn("敌方", c.opponent);
        // It stands 1 away, nearer than each of the opponents, so a search that took allies in
        // would move the summon to x 1.
        TestFighter* ally = Spawn("己方", {1, 0, 0});  // never a candidate
        runner.Run(1);
        Ravindt特效脚本* s = Placed({0, 0, 0}, 1, "Ravindt连抓");
        s->追踪(12, 4);
        const Vec3 at = s->底座变换()->position();
        EXPECT_FLOAT_EQ(at.x, c.snaps ? c.opponent.x : 0);
        EXPECT_FLOAT_EQ(at.y, c.snaps ? c.opponent.y : 0);
        s->对象池销毁();
        world.Destroy(enemy->底座位置->gameObject());
        world.Destroy(ally->底座位置->gameObject());
        // Destroy takes effect at the end of a frame, so without this step the next case would
        // still find the old fighters.
        runner.Run(1);
    }
    // Two at the same distance: the later one found wins.
    TestFighter* first = Spawn("敌方", {-5, 0, 0});
    TestFighter* second = Spawn("敌方", {5, 0, 0});
    runner.Run(1);
    Ravindt特效脚本* s = Placed({0, 0, 0}, 1, "Ravindt连抓");
    s->追踪(12, 4);
    // The summon is expected to keep the last of equally near fighters in the order of the world
    // search. That order is read from the same search here instead of being taken to match the
    // order of spawning.
    Character* later = nullptr;
    for (Character* f : world.FindObjectsOfType<Character>())
        if (f == first || f == second) later = f;
    EXPECT_FLOAT_EQ(s->底座变换()->position().x, later->底座位置->position().x);
}

TEST_F(RavindtScriptTest, OneUseNeverSeesTheListsOfAnother) {
    // The wide probe is centred 10 ahead and is 40 wide, so from x 0 it covers -10 to 30; fighters
    // at 45 and 50 stay out of it, and the lists hold just what the calls below report.
    TestFighter* enemy = Spawn("敌方", {45, 0, 0});  // beyond the probes
    runner.Run(1);
    Ravindt特效脚本* s = Placed({0, 0, 0}, 1, "Ravindt吸");
    runner.Run(1);
    // What a use cut short leaves: a reported fighter since gone, another one, a chain still out.
    TestFighter* gone = Spawn("敌方", {50, 0, 0});
    runner.Run(1);
    s->命中回调("Ravindt吸检测对方", owner, gone);
    s->命中回调("Ravindt吸检测对方", owner, enemy);
    s->命中回调("Ravindt吸检测对方", owner, enemy);  // listed twice: two chains
    s->命中回调("Ravindt吸检测对方", owner, nullptr);
    world.Destroy(gone->底座位置->gameObject());
    runner.Run(1);
    // Of the four reports the one with a null fighter is dropped, which leaves gone, enemy and
    // enemy. The entry of the destroyed fighter stays in the list as an empty reference and is
    // passed over when the chains are hung: three targets, two chains.
    ASSERT_EQ(s->Ravindt吸取目标.size(), 3u);
    s->挂链();
    EXPECT_EQ(s->Ravindt吸取链.size(), 2u) << "no chain for the fighter that is gone";
    EXPECT_EQ(ActiveChains().size(), 2u);

    // The next use starts with both lists empty and the old chains back in the pool.
    s->特效转阶段("Ravindt吸", 0);
    runner.Run(1);
    s->B动画事件(0);
    EXPECT_TRUE(s->Ravindt吸取目标.empty());
    EXPECT_TRUE(s->Ravindt吸取链.empty());
    EXPECT_TRUE(ActiveChains().empty());

    // Both branches empty them when the chains go back.
    for (const char* clip : {"Ravindt抓", "Ravindt连抓"}) {
        SCOPED_TRACE(clip);
        s->命中回调("Ravindt吸检测对方", owner, enemy);
        s->挂链();
        ASSERT_EQ(ActiveChains().size(), 1u);
        s->特效转阶段(clip, 0);
        runner.Run(1);
        s->B动画事件(0);
        EXPECT_TRUE(s->Ravindt吸取目标.empty());
        EXPECT_TRUE(s->Ravindt吸取链.empty());
        EXPECT_TRUE(ActiveChains().empty());
    }
}

TEST_F(RavindtScriptTest, BoxRowsSitAlongTheFacingAndGiveSummonBeans) {
    struct Case {
        const char* clip;
        int frame;
        bool grab;
        // Both dx and offset are written for a summon facing right and are multiplied by the
        // facing in the checks. With the summon at x 5, dx 3 puts the box at 8 when it faces right
        // and at 2 when it faces left; the width keeps its size.
        float dx, width;
        int damage;
        const char* callback;
        float hold, offset;
    } cases[] = {
        {"Ravindt吸", 0, false, 10, 40, 0, "Ravindt吸检测对方", 0, 0},
        {"Ravindt吸", 1, false, 2, 10, 0, "Ravindt抓检测对方", 0, 0},
        {"Ravindt吸", 3, false, 10, 40, 0, "暂无", 0, 0},
        {"Ravindt抓", 1, true, 3, 16, 150, "暂无", 4, 1},
        {"Ravindt抓", 5, true, 2, 16, 150, "暂无", 8, 0.5f},
        {"Ravindt抓", 7, false, -6, 18, 300, "暂无", 0, 0},
        {"Ravindt抓", 61, false, -4.5f, 10, 50, "暂无", 0, 0},
        {"Ravindt连抓", 2, false, 0, 13, 50, "暂无", 0, 0},
        {"Ravindt连抓", 6, true, -2, 12, 100, "暂无", 4, -2},
        {"Ravindt连抓", 7, false, -2, 10, 200, "暂无", 0, 0},
    };
    for (int facing : {1, -1}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.clip) + " " + std::to_string(c.frame) + " facing " + std::to_string(facing));
            Ravindt特效脚本* s = Placed({5, 1, 0}, facing, c.clip);
            runner.Run(1);
            // The frame just run may have spawned boxes from the clip itself. They are removed at
            // once rather than at the end of the frame, so that the single box counted below comes
            // from the direct call.
            for (Attack* box : world.FindObjectsOfType<Attack>()) world.DestroyImmediate(box->gameObject());
            s->生成框(c.clip, c.frame);
            std::vector<Attack*> boxes = world.FindObjectsOfType<Attack>();
            ASSERT_EQ(boxes.size(), 1u);
            const Attack* box = boxes[0];
            // Grab boxes are a kind of Attack, so one search finds both kinds and the cast tells
            // them apart.
            EXPECT_EQ(dynamic_cast<const 抓取框*>(box) != nullptr, c.grab);
            EXPECT_NEAR(box->transform()->position().x, 5 + c.dx * facing, 1e-3f);
            EXPECT_NEAR(std::fabs(box->transform()->lossyScale().x), c.width, 1e-3f);
            EXPECT_EQ(box->攻击伤害, c.damage);
            EXPECT_EQ(box->给豆类型, "通灵");
            EXPECT_EQ(box->命中回调, c.callback);
            EXPECT_EQ(box->绑定特效.Get(), s);
            if (c.grab) {
                EXPECT_FLOAT_EQ(box->抓取时间, c.hold);
                EXPECT_NEAR(box->抓取水平偏移, c.offset * facing, 1e-4f);
                EXPECT_EQ(box->抓取标志, "Ravindt抓取");
                EXPECT_EQ(box->击退效果, "水平击退");
                EXPECT_FLOAT_EQ(box->击退速度, 30);
                EXPECT_FLOAT_EQ(box->击退阻力, 50);
                EXPECT_FLOAT_EQ(box->持续时间, 0.2f);
                EXPECT_EQ(box->transform()->parent(), s->底座变换());
            }
            for (Attack* b : world.FindObjectsOfType<Attack>()) world.DestroyImmediate(b->gameObject());
            s->对象池销毁();
            runner.Run(1);
        }
    }
}

TEST_F(RavindtScriptTest, EveryRowButTheUnusedEmptyingFiresFromTheClips) {
    // The firing counts are not tied to this scene, so they are cleared before the three clips
    // play; otherwise firings from earlier tests could hide a row that these clips do not reach.
    帧表统计::清空();
    for (const char* clip : {"Ravindt吸", "Ravindt抓", "Ravindt连抓"}) {
        SCOPED_TRACE(clip);
        Ravindt特效脚本* s = Placed({0, 0, 0}, 1, clip);
        // The first clip hands over to one of the branches by itself, so its pass stops at the
        // change of clip, while a branch runs until the summon is returned. The frame limit ends a
        // pass that does neither.
        runner.RunUntil([&] { return !s->特效底座->activeSelf() || (std::string(clip) == "Ravindt吸" && Clip(s) != clip); },
                        240);
        if (s->特效底座->activeSelf()) s->对象池销毁();
        runner.Run(1);
    }
    // Row 4 is label 4 of "Ravindt吸", which its clip data does not carry.
    EXPECT_EQ(帧表统计::未触发("Ravindt帧表"), std::vector<int>{4});
}

TEST_F(RavindtScriptTest, FacingLeftTheAnchorsHangOnTheLeft) {
    TestFighter* enemy = Spawn("敌方", {-45, 0, 0});
    runner.Run(1);
    Ravindt特效脚本* s = Placed({0, 0, 0}, -1, "Ravindt连抓");
    s->命中回调("Ravindt吸检测对方", owner, enemy);
    s->挂链();
    std::vector<Ravindt闪电脚本*> chains = ActiveChains();
    ASSERT_EQ(chains.size(), 1u);
    EXPECT_FLOAT_EQ(chains[0]->x偏差, -7.5f);
    EXPECT_FLOAT_EQ(chains[0]->y偏差, 5.7f);
    EXPECT_EQ(chains[0]->敌方tr.Get(), enemy->transform());
}

// ---- the chain -------------------------------------------------------------------------------

class RavindtChainTest : public RavindtScriptTest {};

TEST_F(RavindtChainTest, AChainStretchesBetweenTheFighterAndTheAnchorAboveTheSummon) {
    struct Case {
        float enemyX, enemyY, selfX, selfY, xOffset;
        float scale;
    } cases[] = {
        {10, 0, 3, 0, 7.5f, 1.3f},
        {-20, 1, -4, 0, -7.5f, 2.4f},
        {2, -1, 6, 0.5f, -7.5f, 0.8f},
    };
    engine::GameObject* enemy = world.CreateObject("敌人");
    engine::GameObject* self = world.CreateObject("Ravindt");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.enemyX);
        enemy->transform()->SetPosition({c.enemyX, c.enemyY, 0});
        self->transform()->SetPosition({c.selfX, c.selfY, 0});
        engine::GameObject* chain = ObjectPool::Instance().GetObject(engine::Resources::Load("Ravindt吸取目标链"));
        ASSERT_NE(chain, nullptr);
        Ravindt闪电脚本* link = chain->GetComponent<Ravindt闪电脚本>();
        ASSERT_NE(link, nullptr);
        link->敌方tr = enemy->transform();
        link->我方tr = self->transform();
        link->x偏差 = c.xOffset;
        link->y偏差 = 5.7f;
        runner.Run(1);
        const float ax = c.selfX + c.xOffset, ay = c.selfY + 5.7f;
        // The difference runs from the right end to the left end whichever of them is the fighter,
        // so dx is never positive. In the first case the anchor is at (10.5, 5.7) and the fighter
        // at (10, 0): dx is -0.5, dy -5.7, theta about -95, and the chain must be turned by half
        // of that, about -47.5.
        const float dx = c.enemyX < ax ? c.enemyX - ax : ax - c.enemyX;
        const float dy = c.enemyX < ax ? c.enemyY - ay : ay - c.enemyY;
        const float theta = std::atan2(dy, dx) * 180.0f / 3.14159265f;
        EXPECT_NEAR(chain->transform()->localScale.x, c.scale, 1e-4f);
        EXPECT_NEAR(chain->transform()->localScale.y, c.scale, 1e-4f);
        EXPECT_NEAR(chain->transform()->eulerAngles().z, theta / 2, 1e-3f);
        // The chain sits midway between fighter and anchor: in the first case x is (10 + 7.5 + 3)
        // / 2 = 10.25 and y is 5.7 / 2 = 2.85.
        EXPECT_NEAR(chain->transform()->position().x, (c.enemyX + c.xOffset + c.selfX) / 2, 1e-4f);
        EXPECT_NEAR(chain->transform()->position().y, (c.enemyY + 5.7f + c.selfY) / 2, 1e-4f);
        ObjectPool::Instance().PushObject(chain);
    }
}

TEST_F(RavindtChainTest, AChainMissingAnEndStaysPut) {
    engine::GameObject* chain = ObjectPool::Instance().GetObject(engine::Resources::Load("Ravindt吸取目标链"));
    ASSERT_NE(chain, nullptr);
    chain->transform()->SetPosition({4, 2, 0});
    Ravindt闪电脚本* link = chain->GetComponent<Ravindt闪电脚本>();
    engine::GameObject* self = world.CreateObject("Ravindt");
    link->我方tr = self->transform();
    TestFighter* target = Spawn("敌方", {10, 0, 0});
    runner.Run(1);
    link->敌方tr = target->transform();
    world.Destroy(target->底座位置->gameObject());
    runner.Run(1);  // the fighter goes at the end of this frame
    // The fighter still existed during the frame just run, so the chain may have moved to it once
    // more. Putting it back here makes sure that the frames after this are the ones tested.
    chain->transform()->SetPosition({4, 2, 0});
    runner.Run(3);
    EXPECT_EQ(link->敌方tr, nullptr);
    EXPECT_FLOAT_EQ(chain->transform()->position().x, 4);
    EXPECT_FLOAT_EQ(chain->transform()->position().y, 2);
}

}  // namespace
