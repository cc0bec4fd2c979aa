#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "control/人机控制脚本.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "fighter/抓取框.h"
#include "fighter/攻击框.h"
#include "fighter/纯特效脚本.h"
#include "roster/organisation/Tamrenn/Tamrenn.h"
#include "roster/organisation/Tamrenn/Tamrenn技能.h"
#include "roster/placeholder/占位角色.h"
#include "tests/roster/RosterTestTools.h"

// Tamrenn: the move tour through every chain, the skill-two gauge, the staged windows, the fourth
// stages and the ultimate entries, the strengthened mode, the marked teleport, the filters, the
// target search, the armour by clip and the clip timelines.
namespace {

class TamrennTest : public RosterDuelTest<Tamrenn> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SpawnDuel("Tamrenn", 5, 1000000));
        arena.Frames(1);
        own->攻击状态 = "无";
        own->受击状态 = "无";
    }
    // The fighter back at x -20 facing right, the partner up and `dx` in front of it.
    void Ready(float dx = 4) {
        FoeUpInFront(dx, true);
        own->一技能冷却计时 = own->二技能冷却计时 = own->奥义冷却计时 = 0;
        own->一技能2段可接计时 = own->一技能3段可接计时 = own->三技能2段可接计时 = own->三技能3段可接计时 = 0;
        own->二技能能量 = own->二技能满值();
        arena.Frames(1);
    }
    bool WaitIdle(int frames = 900) { return WaitSettled(frames); }
    void Normal() { own->使用普攻(); }
    void One() { own->使用一技能(); }
    void Two() { own->使用二技能(); }
    void Three() { own->使用奥义(); }
    std::string Clip() const { return own->当前片段名(); }
    // A new sparring partner in place of the old one.
    void FreshFoe() {
        arena.world.Destroy(foe->底座对象());
        foe = arena.Spawn<占位角色>("占位角色", "敌方", 0);
        ASSERT_NE(foe, nullptr);
        foe->总血量 = foe->当前血量 = 1000000;
        arena.Frames(2);
        foe->攻击状态 = "无";
    }
    bool UntilClipFrame(const char* clip, float frame, int frames = 120) {
        return arena.Until([&] { return own->当前动画名 == clip && ClipFrame(*own) >= frame; }, frames);
    }
};

TEST_F(TamrennTest, TheMoveTourFiresEveryRowOfTheFrameTable) {
    own->攻击转阶段("出场", "出场", 0);
    ASSERT_TRUE(WaitIdle());

    // The six-stage chain: the fourth stage marks the partner, so the fifth and sixth follow.
    Ready(3);
    ASSERT_TRUE(Hold([&] { Normal(); }, [&] { return In("普攻6段"); }, 600)) << own->攻击状态;
    ASSERT_TRUE(WaitIdle());

    // Skill two on the ground, its cancel out of a normal, and in the air into the fourth normal.
    Ready();
    Two();
    ASSERT_TRUE(In("二技能"));
    ASSERT_TRUE(WaitIdle());
    Ready();
    ASSERT_TRUE(Hold([&] { Normal(); }, [&] { return In("普攻2段"); }, 90));
    ASSERT_TRUE(arena.Until([&] { return own->二技能可接; }, 60));
    own->二技能冷却计时 = 0;
    Two();
    ASSERT_TRUE(In("二技能3"));
    ASSERT_TRUE(WaitIdle());
    own->iskong = true;
    Ready();
    Two();
    ASSERT_TRUE(In("二技能2"));
    ASSERT_TRUE(Hold([&] { Normal(); }, [&] { return In("普攻4段"); }, 60));
    ASSERT_TRUE(WaitIdle());

    // Skill one's three stages, the third catching, then a third stage into nothing, strengthened.
    own->iskong = false;
    Ready(3);
    One();
    ASSERT_TRUE(In("一技能1段"));
    ASSERT_TRUE(Hold([&] { One(); }, [&] { return In("一技能2段"); }, 90));
    ASSERT_TRUE(WaitIdle());
    Ready(17);  // past the leap's first grab and blow, inside its last grab
    own->一技能3段可接计时 = 3;
    One();
    ASSERT_TRUE(In("一技能3段"));
    ASSERT_TRUE(arena.Until([&] { return own->一技能抓取 || In("无"); }, 90));
    EXPECT_TRUE(own->一技能抓取) << "the leaping grab missed";
    ASSERT_TRUE(WaitIdle());
    Ready(-30);
    own->是否强化 = true;
    own->一技能3段可接计时 = 3;
    One();
    ASSERT_TRUE(In("一技能3段"));
    ASSERT_TRUE(WaitIdle());
    own->是否强化 = false;
    own->当前能量 = 0;

    // The fourth stages, each played through, and the ultimate out of each.
    Ready(4);
    One();
    ASSERT_TRUE(In("一技能1段"));
    Two();
    ASSERT_TRUE(In("一技能4段"));
    ASSERT_TRUE(WaitIdle());
    Ready(4);
    Three();
    ASSERT_TRUE(In("三技能1段"));
    Two();
    ASSERT_TRUE(In("三技能4段"));
    ASSERT_TRUE(WaitIdle());
    for (const char* from : {"一技能4段", "三技能4段"}) {
        Ready(30);
        own->当前奥义点数 = 4;
        own->攻击转阶段(from, from, 0);
        ASSERT_TRUE(UntilClipFrame(from, 1));
        if (std::string(from) == "一技能4段") Three();
        else One();
        ASSERT_TRUE(In("奥义"));
        EXPECT_EQ(own->当前奥义点数, 2);
        ASSERT_TRUE(WaitIdle());
    }
    // The ultimate's grab catching, plain and strengthened.
    for (bool strong : {false, true}) {
        if (strong) FreshFoe();
        Ready(4);
        own->奥义命中 = false;
        own->是否强化 = strong;
        own->当前能量 = strong ? 100 : 0;
        own->奥义抓取 = nullptr;
        own->攻击转阶段("奥义", strong ? "奥义2" : "奥义1", 0);
        ASSERT_TRUE(arena.Until([&] { return own->奥义命中 || !In("奥义"); }, 60));
        EXPECT_TRUE(own->奥义命中) << "the ultimate's grab missed";
        ASSERT_TRUE(WaitIdle());
        own->是否强化 = false;
        own->当前能量 = 0;
    }
    // The air third stage from its first frame, as only the clip itself plays it.
    own->攻击转阶段("三技能3段", "三技能3段", 0);
    ASSERT_TRUE(WaitIdle());

    // The third skill's three stages, on the ground and in the air.
    for (bool air : {false, true}) {
        own->iskong = air;
        Ready(4);
        Three();
        ASSERT_TRUE(In("三技能1段"));
        ASSERT_TRUE(Hold([&] { Three(); }, [&] { return In("三技能2段"); }, 90));
        ASSERT_TRUE(Hold([&] { Three(); }, [&] { return In(air ? "三技能3段" : "三技能3段2"); }, 90));
        ASSERT_TRUE(WaitIdle());
        arena.Frames(30);
    }
    ExpectEveryRowFired("Tamrenn帧表");
}

// The gauge holds two uses of cd2 seconds and refills by the frame time; the 0.8-s cooldown only
// spaces two uses; the strengthened mode keeps it full; the scroll "复" adds one use.
// A box carries the spark and the shake of its row: a "单次" shake of strength 0 is still a
// shake, and only the rows written without a spark leave it out.
TEST_F(TamrennTest, BoxesCarryTheSparkAndTheShakeOfTheirRows) {
    struct Case {
        const char* stage;
        int label, damage;
        const char* spark;
        int sparkStrength;
        const char* shake;
        int shakeStrength;
    };
    for (const Case& c : {Case{"一技能1段", 3, 120, "打击", 1, "暂无", 0}, Case{"三技能2段", 2, 390, "打击", 1, "单次", 0},
                          Case{"三技能3段", 2, 300, "打击", 1, "单次", 0}, Case{"普攻4段", 6, 70, "暂无", 0, "暂无", 0}}) {
        SCOPED_TRACE(testing::Message() << c.stage << " " << c.label);
        Ready();
        own->攻击状态 = own->当前动画名 = c.stage;
        own->A动画事件(c.label);
        const 攻击框* box = nullptr;
        for (const 攻击框* b : arena.world.FindObjectsOfType<攻击框>())
            if (b->攻击伤害 == c.damage && b->gameObject()->activeSelf()) box = b;
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->命中特效类型, c.spark);
        EXPECT_EQ(box->命中特效参数, c.sparkStrength);
        EXPECT_EQ(box->抖动类型, c.shake);
        EXPECT_EQ(box->抖动参数, c.shakeStrength);
        own->攻击状态 = "无";
        arena.Frames(30);
    }
}

TEST_F(TamrennTest, TheSkillTwoGaugePaysForItsUses) {
    const float cd2 = own->cd2;
    ASSERT_GT(cd2, 0);
    EXPECT_FLOAT_EQ(own->二技能能量, 2 * cd2);
    Ready(30);
    Two();
    ASSERT_TRUE(In("二技能"));
    EXPECT_NEAR(own->二技能能量, cd2, 0.05f);
    ASSERT_TRUE(WaitIdle());
    own->二技能冷却计时 = 0;
    own->二技能能量 = cd2;
    Two();
    ASSERT_TRUE(In("二技能"));
    arena.Frames(1);
    EXPECT_TRUE(own->二技能禁用);
    EXPECT_NEAR(own->二技能黄条值, own->二技能能量 / (2 * cd2), 0.01f);
    ASSERT_TRUE(WaitIdle());
    own->二技能冷却计时 = 0;
    Two();
    EXPECT_TRUE(In("无")) << "a gauge below one use";
    ASSERT_TRUE(arena.Until([&] { return !own->二技能禁用; }, static_cast<int>(60 * cd2) + 10));
    EXPECT_GE(own->二技能能量, cd2);

    // Strengthened: full every frame.
    own->当前能量 = own->总能量;
    arena.Frames(1);
    ASSERT_TRUE(own->是否强化);
    own->二技能能量 = 0;
    arena.Frames(1);
    EXPECT_FLOAT_EQ(own->二技能能量, 2 * cd2);
    own->是否强化 = false;
    own->当前能量 = 0;

    // The scroll "复".
    own->绑定秘卷 = "复";
    own->秘卷冷却计时 = 0;
    own->二技能能量 = 1;
    ASSERT_TRUE(WaitIdle());
    own->使用秘卷();
    EXPECT_FLOAT_EQ(own->二技能能量, 1 + cd2);
    EXPECT_FLOAT_EQ(own->秘卷冷却计时, 30);
}

// A gauge of no size: the bar reads full and nothing divides by zero.
TEST_F(TamrennTest, AGaugeOfNoSizeShowsAFullBar) {
    own->cd2 = 0;
    own->二技能能量 = 0;
    arena.Frames(2);
    EXPECT_FALSE(std::isnan(own->二技能黄条值));
    EXPECT_FLOAT_EQ(own->二技能黄条值, 1);
    EXPECT_FALSE(own->二技能禁用);
}

// Skill one's later stages start inside their windows whatever the cooldown; the first needs the
// cooldown at exactly 0. Skill two turns the first stages into the fourth only within 0.3 / 0.35 s.
TEST_F(TamrennTest, TheStageWindowsAndTheFourthStages) {
    Ready(30);
    own->一技能冷却计时 = 5;
    One();
    EXPECT_TRUE(In("无"));
    own->一技能冷却计时 = 0;
    One();
    ASSERT_TRUE(In("一技能1段"));
    EXPECT_FLOAT_EQ(own->一技能2段可接计时, 3);
    EXPECT_FLOAT_EQ(own->组合技1, 0.3f);
    arena.Frames(20);  // past 0.3 s
    own->二技能冷却计时 = 0;
    Two();
    EXPECT_FALSE(In("一技能4段"));
    ASSERT_TRUE(WaitIdle());
    EXPECT_GT(own->一技能冷却计时, 0);
    own->攻击状态 = "无";
    own->一技能2段可接计时 = 2;
    One();
    EXPECT_TRUE(In("一技能2段"));
    EXPECT_FLOAT_EQ(own->一技能3段可接计时, 3);
    ASSERT_TRUE(WaitIdle());

    // Skill two refreshes an open window to 3.
    own->一技能3段可接计时 = 1;
    own->二技能冷却计时 = 0;
    own->二技能能量 = own->二技能满值();
    Two();
    EXPECT_FLOAT_EQ(own->一技能3段可接计时, 3);
}

// The ultimate costs 2 points out of a fourth stage; with one point it does not start; with the
// setting off it never starts.
TEST_F(TamrennTest, TheUltimateIsAFollowUpForTwoPoints) {
    for (int points : {1, 2}) {
        Ready(30);
        own->当前奥义点数 = points;
        One();
        Two();
        ASSERT_TRUE(In("一技能4段"));
        ASSERT_TRUE(arena.Until([&] { return own->当前动画名 == "一技能4段"; }, 10));
        Three();
        EXPECT_EQ(In("奥义"), points == 2) << points << " " << own->当前动画名 << " " << own->奥义冷却计时;
        EXPECT_EQ(own->当前奥义点数, points == 2 ? 0 : 1);
        ASSERT_TRUE(WaitIdle());
    }
    own->大招可接 = false;
    Ready(30);
    own->当前奥义点数 = 4;
    One();
    Two();
    ASSERT_TRUE(arena.Until([&] { return own->当前动画名 == "一技能4段"; }, 10));
    Three();
    EXPECT_FALSE(In("奥义"));
    EXPECT_EQ(own->当前奥义点数, 4);
}

// "普攻2段" teleports three units short of the marked target when it stands ahead, facing either
// way; a target behind gives the plain blink.
TEST_F(TamrennTest, TheSecondNormalTeleportsOntoTheMarkFacingEitherWay) {
    struct Case {
        int facing;
        float foeDx;  // along the facing
        bool onto;
    };
    for (const Case& c : {Case{1, 8, true}, Case{-1, 8, true}, Case{1, -8, false}, Case{-1, -8, false}}) {
        SCOPED_TRACE(std::to_string(c.facing) + " " + std::to_string(c.foeDx));
        own->底座位置->SetPosition({0, -2, 0});
        own->设置朝向(c.facing);
        foe->底座位置->SetPosition({c.foeDx * c.facing, -2, 0});
        own->普攻命中 = foe;
        own->当前动画名 = "普攻2段";
        own->攻击状态 = "普攻2段";
        own->A动画事件(0);
        const float expected = c.onto ? (c.foeDx - 3) * c.facing : 3.5f * c.facing;
        EXPECT_NEAR(BaseX(own), expected, 1e-4f);
        EXPECT_EQ(own->普攻命中.Get() == nullptr, c.onto);
        own->攻击状态 = "无";
    }
}

// The strengthened mode: full energy while not hit starts it; it drains 18 a second (not while
// frozen) and ends at 0; energy that fills while hit waits for the fighter to be free.
TEST_F(TamrennTest, TheStrengthenedModeDrainsItsEnergy) {
    own->当前能量 = own->总能量;
    own->受击状态 = "僵直";
    own->僵直计时 = 0.5f;
    arena.Frames(1);
    EXPECT_FALSE(own->是否强化);
    ASSERT_TRUE(arena.Until([&] { return own->受击状态 == "无"; }, 120));
    own->当前能量 = own->总能量;
    arena.Frames(1);
    ASSERT_TRUE(own->是否强化);
    ASSERT_NE(own->有效滤镜(own->强化滤镜), nullptr);
    arena.Frames(60);
    EXPECT_NEAR(own->当前能量, 100 - 18 - 0.3f, 0.7f);
    own->是否时停 = true;
    const float frozen = own->当前能量;
    own->强化滤镜 = own->强化滤镜;
    arena.Frames(1);
    own->是否时停 = false;
    EXPECT_GE(own->当前能量, frozen - 0.01f);
    ASSERT_TRUE(arena.Until([&] { return !own->是否强化; }, 60 * 7));
    EXPECT_FLOAT_EQ(own->当前能量, 0);
}

// A filter that went back to its pool and serves another owner is left alone.
TEST_F(TamrennTest, AFilterTakenByAnotherOwnerIsLeftAlone) {
    own->是否强化 = true;
    own->当前动画名 = "一技能3段";
    own->攻击状态 = "一技能3段";
    own->A动画事件(12);
    纯特效脚本* filter = own->有效滤镜(own->滤镜);
    ASSERT_NE(filter, nullptr);
    filter->对象池销毁();
    engine::GameObject* again =
        foe->生成纯特效({.特效 = own->技能特效(2), .生成位置 = {0, 0}, .水平方向 = 1, .动画 = "Tamrenn滤镜1",
                         .跟随类型 = "跟随相机", .绑定角色 = foe});
    ASSERT_NE(again, nullptr);
    ASSERT_EQ(again->GetComponentInChildren<纯特效脚本>(true), filter) << "the pool handed the same object out";
    EXPECT_EQ(own->有效滤镜(own->滤镜), nullptr);
    own->滤镜时间 = 0;
    arena.Frames(2);
    engine::Animator* animator = again->GetComponentInChildren<engine::Animator>(true);
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->CurrentStateName(), "Tamrenn滤镜1");
    own->攻击状态 = "无";
}

// The search takes a target at either end of its span and not one exactly the tolerance higher.
TEST_F(TamrennTest, TheTargetSearchSpan) {
    own->底座位置->SetPosition({0, -2, 0});
    own->设置朝向(1);
    struct Case {
        float x, y;
        bool found;
    };
    for (const Case& c : {Case{17, -2, true}, Case{-0.5f, -2, true}, Case{17.1f, -2, false}, Case{5, -0.5f, false},
                          Case{5, -0.6f, true}}) {
        foe->底座位置->SetPosition({c.x, c.y, 0});
        EXPECT_EQ(own->搜索目标(17, 1.5f, 0, false) != nullptr, c.found) << c.x << ", " << c.y;
    }
}

// The sixth normal's burst appears only when its first box connected, and once.
TEST_F(TamrennTest, TheSixthNormalsBurstNeedsTheFirstBox) {
    own->普攻6a = true;
    own->命中回调("Tamrenn6a", own, foe);
    EXPECT_TRUE(own->普攻6a);
    own->普攻6a = false;
    const float before = own->当前能量;
    own->命中回调("Tamrenn6a", own, foe);
    EXPECT_TRUE(own->普攻6a);
    own->命中回调("Tamrenn6a", own, foe);
    EXPECT_NEAR(own->当前能量, before + 6, 1e-3f) << "3 energy a hit";
}

TEST_F(TamrennTest, ArmourByClip) {
    ExpectArmourByClip(*own, "一技能1段",
                       {{"奥义1", 0, false, 3},
                        {"奥义2", 2, true, 3},
                        {"一技能4段", 3, false, 1},
                        {"三技能3段2", 2, true, 2},
                        {"普攻6段", 1, false, 0},
                        {"普攻1段", 2, true, 2},
                        {"奥义取消", 2, false, 2}});
}

TEST_F(TamrennTest, TheClipTimelinesHoldTheFrameScriptsJumps) {
    const ClipMap clips = CopyClips("Tamrenn");
    auto check = [](const engine::AnimationClip& clip, const ClipJump& j) {
        for (const std::string& fault : JumpFaults(clip, j)) ADD_FAILURE() << fault;
    };
    check(clips.at("一技能3段"), {.function = "A动画事件", .target = 88, .before = {4, 7, 8, 9, 11, 12, 13, 14}, .after = {15},
                                .missEnds = true, .jumpLabel = 10});
    check(clips.at("普攻4段"), {.function = "A动画事件", .target = 10, .before = {0, 1, 10}, .after = {2, 3, 4, 5, 6, 7, 8, 9}});
    check(clips.at("三技能3段"), {.function = "A动画事件", .target = 13, .before = {0}, .after = {1, 2, 3, 4, 5, 6, 7, 8}});
    for (const char* u : {"奥义1", "奥义2"}) {
        EXPECT_LT(LabelFrame(clips.at(u), "A动画事件", 4), LabelFrame(clips.at(u), "A动画事件", 5));
        EXPECT_LT(LabelFrame(clips.at(u), "A动画事件", 4), LabelFrame(clips.at(u), "A动画事件", 0));
    }
    ExpectStagesEndOnTheirLastFrame("Tamrenn", {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段", "普攻6段", "二技能", "二技能2",
                                                "二技能3", "一技能1段", "一技能2段", "一技能3段", "一技能4段", "三技能1段",
                                                "三技能2段", "三技能3段", "三技能3段2", "三技能4段", "奥义1", "奥义2", "奥义取消",
                                                "出场"});
}

}  // namespace
