#include <string>

#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "roster/guests2/Istovar/Istovar.h"
#include "roster/guests2/Istovar/Wolstrin特效脚本.h"
#include "roster/placeholder/占位角色.h"
#include "tests/roster/RosterTestTools.h"

// Istovar: a move tour through its buttons (the entrance and a walk, both chains held to their
// ends, both cross-links caught and missed, the charge, the burst form with both burst skills and
// their finishers, the leg skill caught and missed, both ultimates with their grabs and
// follow-ups and missed, the burst fist skill left to run) that fires every row of the fighter's and its effect's frame tables, and the clip
// timelines the jumps rely on.
namespace {

class IstovarTourTest : public RosterDuelTourTest<Istovar> {
protected:
    IstovarTourTest() : RosterDuelTourTest("Istovar", true) {}
    // Full meter and points; the opponent up, open to hits, 3 ahead.
    void Fresh() {
        engine::Time::SetTimeScale(1);
        own->当前能量 = 100;
        own->当前奥义点数 = 4;
        foe->无敌层数 = 0;
        foe->是否无敌 = false;
        foe->无敌持续计时 = 0;
        foe->是否时停 = false;
        FoeAt(3);
    }
    // Waits for a window while the opponent is kept in front (it may be held by a grab).
    bool Wait(bool Istovar::*window, int frames = 150) {
        return arena.Until([&] { return own->*window; }, frames);
    }
    // The opponent out of reach.
    void FoeAway() {
        FoeAt(3);
        foe->底座位置->SetPosition({own->底座位置->position().x + 30 * own->攻击方向.x, -2, 0});
    }
};

TEST_F(IstovarTourTest, EveryButtonFiresEveryRowOfBothFrameTables) {
    own->攻击转阶段("出场", "出场", 0);
    ASSERT_TRUE(Idle());
    Walk(1, 0, 40);
    Walk(-1, 0, 40);

    // Both chains held to their fourth stage and round to the first again.
    for (int button : {1, 2}) {
        Fresh();
        auto press = [&] { button == 1 ? own->使用一技能() : own->使用二技能(); FoeAt(2); };
        const char* last = button == 1 ? "拳普攻4段" : "腿普攻4段";
        ASSERT_TRUE(Hold(press, [&] { return In(last); }));
        ASSERT_TRUE(Hold(press, [&] { return In(button == 1 ? "拳普攻1段" : "腿普攻1段"); }, 60));
        ASSERT_TRUE(Idle());
    }

    // The cross-links: the fist-to-leg link caught (its grab jumps to frame 80) and missed, and
    // the leg-to-fist link.
    for (bool caught : {true, false}) {
        Fresh();
        own->使用一技能();
        ASSERT_TRUE(Wait(&Istovar::二技能可接));
        if (!caught) FoeAway();
        own->使用二技能();
        ASSERT_TRUE(In("拳接腿普攻"));
        if (caught) {
            ASSERT_TRUE(arena.Until([&] { return ClipFrame(*own) >= 80; }, 60)) << "the grab caught";
        }
        ASSERT_TRUE(Idle());
    }
    Fresh();
    own->使用二技能();
    ASSERT_TRUE(Wait(&Istovar::一技能可接));
    own->使用一技能();
    ASSERT_TRUE(In("腿接拳普攻"));
    ASSERT_TRUE(Idle());

    // The charge, left to run.
    Fresh();
    own->使用子技能一();
    ASSERT_TRUE(In("集气"));
    ASSERT_TRUE(Idle());

    // The burst, the fist skill with its pillars and the fist finisher with its fires; then the
    // fist skill left to run, which ends on the label that puts the normal icons back.
    for (bool linked : {true, false}) {
        SCOPED_TRACE(linked ? "fist finisher" : "fist skill left to run");
        Fresh();
        own->使用普攻();
        ASSERT_TRUE(In("爆气"));
        ASSERT_TRUE(Wait(&Istovar::一技能可接));
        own->使用一技能();
        ASSERT_TRUE(In("拳技能"));
        if (linked) {
            ASSERT_TRUE(Wait(&Istovar::组合技可接));
            own->使用二技能();
            ASSERT_TRUE(In("拳技能接奥义"));
        }
        ASSERT_TRUE(Idle());
        arena.Frames(60);
    }

    // The burst leg skill missed (nobody to detect or grab), then caught, with the leg finisher.
    for (bool caught : {false, true}) {
        Fresh();
        if (!caught) foe->底座位置->SetPosition({own->底座位置->position().x - 40 * own->攻击方向.x, 4, 0});
        else FoeAt(10);
        own->使用普攻();
        ASSERT_TRUE(Wait(&Istovar::二技能可接));
        own->使用二技能();
        ASSERT_TRUE(In("腿技能"));
        if (caught) {
            ASSERT_TRUE(arena.Until([&] { return ClipFrame(*own) >= 105; }, 90)) << "the grab caught";
            ASSERT_TRUE(Wait(&Istovar::组合技可接));
            own->使用一技能();
            ASSERT_TRUE(In("腿技能接奥义"));
        }
        ASSERT_TRUE(Idle());
    }

    // The plain ultimate caught, with its follow-up and the large pillar; then missed, ending on
    // the label that puts the normal icons back.
    for (bool caught : {true, false}) {
        SCOPED_TRACE(caught ? "ultimate caught" : "ultimate missed");
        Fresh();
        if (!caught) FoeAway();
        own->使用奥义();
        ASSERT_TRUE(In("奥义"));
        if (caught) {
            ASSERT_TRUE(arena.Until([&] { return ClipFrame(*own) >= 65; }, 120)) << "the grab caught";
            ASSERT_TRUE(Wait(&Istovar::组合技可接));
            own->使用奥义();
            ASSERT_TRUE(In("奥义接奥义"));
        }
        ASSERT_TRUE(Idle());
        arena.Frames(60);
    }

    // The burst ultimate caught, with its follow-up; then missed.
    for (bool caught : {true, false}) {
        SCOPED_TRACE(caught ? "burst ultimate caught" : "burst ultimate missed");
        Fresh();
        own->使用普攻();
        ASSERT_TRUE(Wait(&Istovar::奥义可接));
        arena.Frames(20);  // the entry's freeze of the opponent is over
        if (caught) FoeAt(3);
        else FoeAway();
        own->使用奥义();
        ASSERT_TRUE(In("爆气奥义"));
        if (caught) {
            ASSERT_TRUE(arena.Until([&] { return ClipFrame(*own) >= 375; }, 120)) << "the grab caught";
            ASSERT_TRUE(Wait(&Istovar::组合技可接));
            own->当前能量 = 100;
            own->使用奥义();
            ASSERT_TRUE(In("爆气奥义接奥义"));
        }
        ASSERT_TRUE(Idle());
        arena.Frames(60);
    }

    ExpectEveryRowFired("Istovar帧表");
    ExpectEveryRowFired("Wolstrin特效帧表");
}

// The jumps of the grab callbacks land inside their clips, after the labels that lead to them and
// before the labels of the hit sequence; each miss path ends its stage before the jump target.
TEST_F(IstovarTourTest, TheClipsCarryTheirJumpTargets) {
    struct Case {
        const char* clip;
        ClipJump jump;
    };
    const Case cases[] = {
        {"拳接腿普攻", {"A动画事件", 80, {1, 2}, {3, 22}, false, true}},
        {"腿技能", {"A动画事件", 105, {11, 0, 1, 2, 22}, {3, 33, 111}, false, true}},
        {"奥义", {"A动画事件", 65, {1111, 111, 0}, {1, 11, 2, 33, 3, 4}, false, true}},
        {"爆气奥义", {"A动画事件", 375, {1, 11, 2}, {3, 22, 111, 33, 1111, 4}, false, true}},
    };
    for (const Case& c : cases) {
        engine::ClipPtr clip = FindClip("Istovar", c.clip);
        ASSERT_NE(clip, nullptr) << c.clip;
        for (const std::string& fault : JumpFaults(*clip, c.jump)) ADD_FAILURE() << fault;
    }
    // The charge starts the ultimate at frame 20, before the ultimate's grab.
    engine::ClipPtr ultimate = FindClip("Istovar", "奥义");
    ASSERT_NE(ultimate, nullptr);
    EXPECT_GT(LabelFrame(*ultimate, "A动画事件", 0), 20);
    EXPECT_LT(LabelFrame(*ultimate, "A动画事件", 111), 20);
    // The leg skill's detection comes before the jump that reads it.
    engine::ClipPtr leg = FindClip("Istovar", "腿技能");
    ASSERT_NE(leg, nullptr);
    EXPECT_LT(LabelFrame(*leg, "A动画事件", 11), LabelFrame(*leg, "A动画事件", 0));
    ExpectStagesEndOnTheirLastFrame("Istovar", {"爆气", "集气", "拳普攻1段", "拳普攻4段", "腿普攻1段", "腿普攻4段", "拳接腿普攻",
                                                "腿接拳普攻", "拳技能", "拳技能接奥义", "腿技能", "腿技能接奥义", "奥义",
                                                "奥义接奥义", "爆气奥义", "爆气奥义接奥义"});
}

}  // namespace
