#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "roster/organisation/Quarrik/Jolvane地石笋特效.h"
#include "roster/organisation/Quarrik/Quarrik.h"
#include "roster/placeholder/占位角色.h"
#include "tests/roster/RosterTestTools.h"

// Quarrik: the move tour through the three forms, the form-driven chain, the skills by skill form,
// the combination, the stalagmites, the air skill one's teleport, the ground reset of the scroll,
// the armour by clip and the clip timelines.
namespace {

class QuarrikTest : public RosterDuelTest<Quarrik> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SpawnDuel("Quarrik", 5, 1000000));
        arena.Frames(1);
        own->攻击状态 = "无";
        own->受击状态 = "无";
    }
    void Ready(float dx = 4) {
        FoeUpInFront(dx, true);
        own->一技能冷却计时 = own->二技能冷却计时 = 0;
        arena.Frames(1);
    }
    bool WaitIdle(int frames = 900) { return WaitSettled(frames); }
    void Normal() { own->使用普攻(); }
    void Stick(float y) { arena.director->己方移动按键输入 = {0, y}; }
    // The normal chain held with the stick at `y` until `stage` starts.
    bool ChainTo(float y, const char* stage) {
        Stick(y);
        const bool ok = Hold([&] { Normal(); }, [&] { return In(stage); }, 400);
        Stick(0);
        return ok;
    }
};

TEST_F(QuarrikTest, TheMoveTourFiresEveryRowOfBothFrameTables) {
    for (const char* clip : {"出场", "普攻落地", "空中2技能落地", "替身", "起身"}) {
        own->攻击转阶段(clip, clip, 0);
        arena.Frames(30);
        own->攻击状态 = "无";
    }
    // The three chains.
    Ready(3);
    ASSERT_TRUE(ChainTo(0, "普攻4段"));
    ASSERT_TRUE(WaitIdle());
    Ready(3);
    ASSERT_TRUE(ChainTo(-1, "重岩普攻3段"));
    ASSERT_TRUE(WaitIdle());
    for (float dx : {3.0f, 40.0f}) {
        Ready(dx);
        ASSERT_TRUE(ChainTo(1, "空中普攻4段"));
        ASSERT_TRUE(WaitIdle());
    }
    // The skills of every form, caught and missed.
    for (int form : {0, 1, 2}) {
        for (float dx : {3.0f, -30.0f}) {
            Ready(dx);
            own->当前技能形态 = form;
            own->使用一技能();
            ASSERT_FALSE(In("无"));
            if (form == 1 && dx > 0) {  // the combination out of the caught slam
                ASSERT_TRUE(arena.Until([&] { return own->组合技可接; }, 30));
                own->使用二技能();
            }
            ASSERT_TRUE(WaitIdle());
        }
        Ready(4);
        own->当前技能形态 = form;
        own->使用二技能();
        ASSERT_FALSE(In("无"));
        ASSERT_TRUE(WaitIdle());
        arena.Frames(120);
    }
    // The ultimate, catching and into nothing.
    for (float dx : {4.0f, -30.0f}) {
        Ready(dx);
        own->当前奥义点数 = 4;
        own->使用奥义();
        ASSERT_TRUE(In("奥义"));
        ASSERT_TRUE(WaitIdle());
    }
    ExpectEveryRowFired("Quarrik帧表");
    ExpectEveryRowFired("Quarrik特效帧表");
}

// The form window of "普攻1段" reads the stick: up gives the air chain after "普攻2段", down the
// heavy-rock chain, at rest the ground chain; the chain form is copied into the skill form.
TEST_F(QuarrikTest, TheStickPicksTheChainAndTheSkillForm) {
    struct Case {
        float stick;
        int form;
        const char* third;
        const char* skill;
    };
    for (const Case& c : {Case{0, 0, "普攻3段", "一技能1段"}, Case{-1, 1, "重岩普攻1段", "重岩一技能"},
                          Case{1, 2, "空中普攻1段", "空中一技能"}}) {
        SCOPED_TRACE(c.third);
        Ready(30);
        Stick(c.stick);
        Normal();
        ASSERT_TRUE(In("普攻1段"));
        ASSERT_TRUE(Hold([&] { Normal(); }, [&] { return In("普攻2段"); }, 60));
        EXPECT_EQ(own->当前形态, c.form);
        // Past the copy into the skill form, still inside the next-stage window.
        ASSERT_TRUE(arena.Until([&] { return ClipFrame(*own) >= 15; }, 30));
        EXPECT_EQ(own->当前技能形态, c.form);
        Normal();
        Stick(0);
        EXPECT_TRUE(In(c.third)) << own->攻击状态;
        ASSERT_TRUE(WaitIdle());
        own->一技能冷却计时 = 0;
        own->使用一技能();
        EXPECT_TRUE(In(c.skill));
        ASSERT_TRUE(WaitIdle());
        own->当前形态 = own->当前技能形态 = 0;
    }
}

// "空中二技能" at exactly 1.5 goes on into the heavy chain in form 1, else into the air chain.
TEST_F(QuarrikTest, TheAirSkillTwoContinuesByHeight) {
    for (int form : {1, 2}) {
        own->攻击状态 = "空中二技能";
        own->普攻可接 = true;
        own->浮空高度 = 1.5f;
        own->当前形态 = form;
        Normal();
        EXPECT_TRUE(In(form == 1 ? "重岩普攻1段" : "空中普攻2段")) << form << " " << own->攻击状态;
        own->攻击状态 = "无";
    }
}

// Skill two in "重岩一技能" only inside its combination window; the slam then hits for 900 and
// chains into "重岩二技能".
TEST_F(QuarrikTest, TheCombinationNeedsItsWindow) {
    own->当前技能形态 = 1;
    own->攻击状态 = "重岩一技能";
    own->组合技可接 = false;
    own->二技能可接 = false;
    own->使用二技能();
    EXPECT_FALSE(own->是否组合技);
    own->组合技可接 = true;
    own->使用二技能();
    EXPECT_TRUE(own->是否组合技);
    EXPECT_FLOAT_EQ(own->二技能冷却计时, 12);
}

// The air skill one's teleport: onto the opponent its first box hit while that one is still there,
// else a blink of 5.5.
TEST_F(QuarrikTest, TheAirSkillOneTeleportChecksItsTarget) {
    own->底座位置->SetPosition({0, -2, 0});
    own->设置朝向(1);
    own->当前动画名 = "空中一技能";
    own->是否自动拾取3 = true;
    own->Jolvane1技能命中敌方 = foe;
    foe->底座位置->SetPosition({9, -2, 0});
    own->A动画事件(3);
    EXPECT_NEAR(BaseX(own), 9, 1e-4f);
    own->底座位置->SetPosition({0, -2, 0});
    arena.world.Destroy(foe->底座对象());
    arena.Frames(1);
    own->当前动画名 = "空中一技能";
    own->A动画事件(3);
    EXPECT_NEAR(BaseX(own), 5.5f, 1e-4f) << "a target gone: the blink";
}

// A stalagmite taken from the pool again is not released until its "出场" says so.
TEST_F(QuarrikTest, AReusedStalagmiteStartsUnreleased) {
    engine::GameObject* o = own->生成攻击特效(own->技能特效(1), {0, -2}, {1, 1}, 1, "出场", own, own->角色归属, "暂无", 0);
    ASSERT_NE(o, nullptr);
    Jolvane地石笋特效* s = o->GetComponentInChildren<Jolvane地石笋特效>(true);
    arena.Frames(10);
    ASSERT_TRUE(s->是否开始移动到人物);
    s->对象池销毁();
    engine::GameObject* again = own->生成攻击特效(own->技能特效(1), {0, -2}, {1, 1}, 1, "飞天", own, own->角色归属, "暂无", 0);
    ASSERT_EQ(again, o) << "the pool handed the same object out";
    EXPECT_FALSE(s->是否开始移动到人物);
}

// The scroll returns the fighter to the ground forms.
TEST_F(QuarrikTest, TheScrollReturnsToTheGround) {
    own->当前形态 = own->当前技能形态 = 2;
    own->秘卷冷却计时 = 0;
    own->使用秘卷();
    EXPECT_TRUE(In("秘卷"));
    EXPECT_EQ(own->当前形态, 0);
    EXPECT_EQ(own->当前技能形态, 0);
}

TEST_F(QuarrikTest, ArmourByClip) {
    ExpectArmourByClip(*own, "一技能1段",
                       {{"奥义", 3, true, 3},
                        {"奥义", 0, false, 3},
                        {"空中2技能下落", 3, false, 1},
                        {"重岩一技能命中", 0, false, 1},
                        {"空中普攻4段命中", 2, false, 0},
                        {"普攻下落", 1, true, 1},
                        {"出场", 2, false, 2}});
}

TEST_F(QuarrikTest, TheClipTimelinesPutEveryCheckAfterWhatItReads) {
    const ClipMap clips = CopyClips("Quarrik");
    EXPECT_LT(LabelFrame(clips.at("空中普攻4段"), "A动画事件", 0), LabelFrame(clips.at("空中普攻4段"), "A动画事件", 5));
    EXPECT_LT(LabelFrame(clips.at("重岩一技能"), "A动画事件", 0), LabelFrame(clips.at("重岩一技能"), "A动画事件", 1));
    EXPECT_LT(LabelFrame(clips.at("空中一技能"), "A动画事件", 1), LabelFrame(clips.at("空中一技能"), "A动画事件", 3));
    EXPECT_LT(LabelFrame(clips.at("空中一技能"), "A动画事件", 3), LabelFrame(clips.at("空中一技能"), "A动画事件", 6));
    for (int label : {4, 5, 6, 7, 10, 11})
        EXPECT_LT(LabelFrame(clips.at("奥义"), "A动画事件", 8), LabelFrame(clips.at("奥义"), "A动画事件", label)) << label;
    ExpectStagesEndOnTheirLastFrame("Quarrik", {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "重岩普攻1段", "重岩普攻2段", "重岩普攻3段",
                                                "空中普攻1段", "空中普攻2段", "空中普攻3段", "空中普攻4段", "空中普攻4段命中", "一技能1段",
                                                "二技能1段", "重岩一技能", "重岩一技能命中", "重岩二技能", "空中一技能", "空中一技能命中",
                                                "空中二技能", "奥义", "出场"});
}

}  // namespace
