#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "fighter/Attack.h"
#include "fighter/墙体框.h"
#include "fighter/抓取框.h"
#include "fighter/攻击框.h"
#include "control/人机控制脚本.h"
#include "roster/placeholder/占位角色.h"
#include "roster/village/Olvren/Olvren.h"
#include "roster/village/Olvren/Olvren特效脚本.h"
#include "state/E_人机难度.h"
#include "tests/roster/RosterTestTools.h"

// Olvren: its moves through the frame script, the point-paid upgrades, its own scroll, the
// callbacks, the wooden-man trap and the homing of the wooden man.
namespace {

using engine::Vec3;

class OlvrenTest : public ::testing::Test {
protected:
    RosterArena arena;
    Olvren* own = nullptr;
    占位角色* foe = nullptr;

    void SetUp() override {
        own = arena.Spawn<Olvren>("Olvren", "己方", 0);
        ASSERT_NE(own, nullptr);
        arena.Frames(1);
        Ready(*own);
    }

    static void Ready(Character& c) {
        c.攻击状态 = "无";  // skip the entrance
        c.受击状态 = "无";
    }

    占位角色* SpawnFoe(float x, float y = -2) {
        占位角色* f = arena.Spawn<占位角色>("占位角色", "敌方", x, y);
        arena.Frames(1);
        if (f) Ready(*f);
        return f;
    }

    void FinishStage(int frames = 400) {
        arena.Until([&] { return own->攻击状态 == "无"; }, frames);
    }
    std::string Clip() const { return own->角色动画 ? own->角色动画->CurrentStateName() : ""; }

    // The wooden man of the fighter's skill list, playing `clip` at (x, y).
    Olvren特效脚本* WoodenMan(const std::string& clip, float x, float y = -2, int facing = 1) {
        engine::GameObject* object =
            own->生成攻击特效(own->技能特效(2), {x, y}, {1, 1}, facing, clip, own, own->角色归属, "暂无", 0);
        EXPECT_NE(object, nullptr);
        return object ? object->GetComponentInChildren<Olvren特效脚本>(true) : nullptr;
    }

    template <class T>
    std::vector<T*> Boxes() {
        return arena.world.FindObjectsOfType<T>();
    }
};

// Drives every move (the normal chain held, both skills with a foe caught and missed, both
// upgrades, the ultimate, the own scroll, the sub-skill and the entrance) and then the wooden
// man's clips, so that every row of both frame tables runs.
TEST_F(OlvrenTest, TheMoveTourFiresEveryRowOfBothFrameTables) {
    foe = SpawnFoe(2.5f);
    ASSERT_NE(foe, nullptr);
    auto keepFoeThere = [&] {
        Ready(*foe);
        foe->当前血量 = foe->总血量;
        if (foe->底座位置) foe->底座位置->SetPosition({own->底座位置->position().x + 2.5f * own->攻击方向.x, -2, 0});
    };
    // The entrance.
    own->攻击转阶段("出场", "出场", 0);
    FinishStage();
    // The normal chain, held.
    for (int i = 0; i < 400 && own->攻击状态 != "普攻5段"; ++i) {
        own->使用普攻();
        arena.Frames(1);
    }
    FinishStage();
    // Skill one catching the foe, then skill one upgraded.
    for (int pass = 0; pass < 2; ++pass) {
        keepFoeThere();
        own->一技能冷却计时 = 0;
        own->使用一技能();
        ASSERT_EQ(own->攻击状态, "一技能1段");
        if (pass == 1) {
            own->当前奥义点数 = 2;
            ASSERT_TRUE(arena.Until([&] { return own->组合技可接; }, 120));
            own->使用奥义();
            ASSERT_EQ(own->攻击状态, "一技能奥义");
        }
        arena.Until([&] {
            keepFoeThere();
            return own->攻击状态 == "无";
        }, 600);
    }
    // Skill two hitting, skill two missing, skill two upgraded.
    for (int pass = 0; pass < 3; ++pass) {
        if (pass == 1) foe->底座位置->SetPosition({30, 4.5f, 0});
        else keepFoeThere();
        own->二技能冷却计时 = 0;
        own->使用二技能();
        ASSERT_EQ(own->攻击状态, "二技能1段");
        if (pass == 2) {
            own->当前奥义点数 = 2;
            ASSERT_TRUE(arena.Until([&] { return own->组合技可接; }, 120));
            own->使用奥义();
            ASSERT_EQ(own->攻击状态, "二技能奥义");
        }
        FinishStage(600);
    }
    // The ultimate, the own scroll and the sub-skill.
    own->当前奥义点数 = 4;
    own->使用奥义();
    ASSERT_EQ(own->攻击状态, "奥义");
    FinishStage(600);
    own->绑定秘卷 = "扦插";
    own->秘卷冷却计时 = 0;
    own->使用秘卷();
    FinishStage();
    own->使用子技能一();
    FinishStage();
    ExpectEveryRowFired("Olvren帧表");

    // The wooden man's own clips, each played through on a fresh object of the pool.
    for (const char* clip : {"二技能木人陷阱", "一技能木龙", "一技能木龙防反", "一技能木龙大佛", "二技能木人飞行",
                             "二技能木人下砸", "二技能木人结印", "二技能木人转刀", "二技能小手大佛", "二技能木人强化",
                             "大佛普攻1", "大佛普攻2", "大佛普攻3", "普攻木人1", "普攻木人2", "普攻木遁",
                             "组合技特效", "奥义特效"}) {
        keepFoeThere();
        ASSERT_NE(WoodenMan(clip, own->底座位置->position().x + 1), nullptr);
        arena.Frames(150);
    }
    // The flying wooden man's catch path: its air grab caught someone, so label 2 jumps past the
    // miss end.
    Olvren特效脚本* flyer = WoodenMan("二技能木人飞行", own->底座位置->position().x + 1);
    ASSERT_NE(flyer, nullptr);
    arena.Frames(6);  // past label 1, which clears the catch
    flyer->抓取回调("二技能木人抓取检测", own, foe);
    EXPECT_TRUE(flyer->二技能是否抓取命中);
    arena.Frames(90);
    ExpectEveryRowFired("Olvren特效帧表");
}

// The upgrades cost 2 points inside the skill's combo window and win over the full ultimate; the
// full ultimate needs 4 and spends them all.
TEST_F(OlvrenTest, UltimatePointsPayForTheUpgradesFirstAndTheFullUltimateTakesAll) {
    struct Case {
        const char* skill;
        int points;
        bool comboWindow;
        bool ultimateWindow;
        const char* stageAfter;
        int pointsAfter;
    };
    const Case cases[] = {
        {"一技能1段", 2, true, false, "一技能奥义", 0}, {"一技能1段", 3, true, false, "一技能奥义", 1},
        {"一技能1段", 4, true, true, "一技能奥义", 2},  {"一技能1段", 4, false, true, "奥义", 0},
        {"一技能1段", 1, true, true, "一技能1段", 1},   {"二技能1段", 2, true, false, "二技能奥义", 0},
        {"二技能1段", 3, false, false, "二技能1段", 3}, {"无", 4, false, false, "奥义", 0},
        {"无", 3, false, false, "无", 3},
    };
    for (const Case& c : cases) {
        own->攻击状态 = c.skill;
        own->当前奥义点数 = c.points;
        own->组合技可接 = c.comboWindow;
        own->奥义可接 = c.ultimateWindow;
        own->霸体等级 = 0;
        own->使用奥义();
        EXPECT_EQ(own->攻击状态, c.stageAfter) << c.skill << " with " << c.points;
        EXPECT_EQ(own->当前奥义点数, c.pointsAfter) << c.skill << " with " << c.points;
        if (std::string(c.stageAfter) != c.skill) {
            EXPECT_EQ(own->霸体等级, 3);
        }
        own->攻击状态 = "无";
        own->组合技可接 = own->奥义可接 = false;
    }
}

TEST_F(OlvrenTest, TheNormalChainStopsAtStageFiveAndWaitsForItsWindow) {
    own->攻击状态 = "普攻5段";
    own->普攻可接 = true;
    own->使用普攻();
    EXPECT_EQ(own->攻击状态, "普攻5段");
    own->攻击状态 = "普攻3段";
    own->普攻可接 = false;
    own->使用普攻();
    EXPECT_EQ(own->攻击状态, "普攻3段");
    own->普攻可接 = true;
    own->使用普攻();
    EXPECT_EQ(own->攻击状态, "普攻4段");
    EXPECT_FALSE(own->普攻可接);
}

// "扦插" is its own scroll: a flat 25 s cooldown whatever the reduction, refused while hit, in a
// time stop or in the Buddha form; any other scroll goes to the service.
TEST_F(OlvrenTest, TheOwnScrollSetsAFlatCooldownAndIsRefusedWhenNotFree) {
    own->绑定秘卷 = "扦插";
    struct Case {
        const char* name;
        受击状态值 hit;
        bool frozen;
        const char* form;
        bool starts;
    };
    const Case cases[] = {
        {"free", "无", false, "暂无", true},      {"being hit", "僵直", false, "暂无", false},
        {"time-stopped", "无", true, "暂无", false}, {"Buddha form", "无", false, "大佛", false},
    };
    for (const Case& c : cases) {
        own->攻击状态 = "无";
        own->受击状态 = c.hit;
        own->是否时停 = c.frozen;
        own->特殊形态 = c.form;
        own->秘卷冷却计时 = 0;
        own->使用秘卷();
        EXPECT_EQ(own->攻击状态 == "秘卷镇神门", c.starts) << c.name;
        EXPECT_FLOAT_EQ(own->秘卷冷却计时, c.starts ? 25 : 0) << c.name;
    }
    own->受击状态 = "无";
    own->是否时停 = false;
    own->特殊形态 = "暂无";
    own->攻击状态 = "无";
    own->绑定秘卷 = "雷电击";
    own->使用秘卷();
    EXPECT_EQ(own->攻击状态, "秘卷") << "another scroll is the base's";
    EXPECT_GT(own->秘卷冷却计时, 0);
}

TEST_F(OlvrenTest, TheSkillTwoHitDashesOnceAndOtherKeysAreIgnored) {
    own->二技能是否命中 = false;
    own->命中回调("二技能命中检测", own, nullptr);
    EXPECT_TRUE(own->二技能是否命中);
    const float dash = own->冲刺距离;
    own->冲刺距离 = 0;
    own->命中回调("二技能命中检测", own, nullptr);
    EXPECT_FLOAT_EQ(own->冲刺距离, 0) << "a second hit of the same use does not dash again";
    EXPECT_GT(dash, 0);
    own->一技能是否抓取命中 = false;
    own->抓取回调("别的", own, nullptr);
    EXPECT_FALSE(own->一技能是否抓取命中);
    own->抓取回调("一技能抓取命中检测", own, nullptr);
    EXPECT_TRUE(own->一技能是否抓取命中);
}

// Label 3 of "二技能1段": the heavy strike only after the dash strike hit; a miss jumps to frame 18.
TEST_F(OlvrenTest, SkillTwoFollowsUpOnlyAHit) {
    for (bool hit : {true, false}) {
        own->攻击状态 = "无";
        own->二技能冷却计时 = 0;
        own->使用二技能();
        arena.Frames(1);
        own->当前动画名 = "二技能1段";
        own->A动画事件(1);
        if (hit) {
            own->命中回调("二技能命中检测", own, nullptr);
        }
        const auto before = Boxes<攻击框>().size();
        own->A动画事件(3);
        arena.Frames(1);
        bool heavy = false;
        for (攻击框* box : Boxes<攻击框>()) heavy = heavy || box->攻击伤害 == 800;
        EXPECT_EQ(heavy, hit);
        if (!hit) {
            EXPECT_EQ(Boxes<攻击框>().size(), before);
            ASSERT_NE(own->角色动画, nullptr);
            EXPECT_NEAR(own->角色动画->NormalizedTime() * (36.0f / 30), 18.0f / 30, 0.05f) << "jumped to frame 18";
        }
        arena.Frames(120);
    }
}

// Label 5 of "一技能奥义": the bouncing wall 0.7 outside the edge the fighter faces, pushing back
// toward it; label 6 moves the fighter 8 inside that edge.
TEST_F(OlvrenTest, TheWallAndTheEdgeMoveMirrorWithTheFacing) {
    for (int facing : {1, -1}) {
        own->设置朝向(facing);
        own->当前动画名 = "一技能奥义";
        own->A动画事件(5);
        own->A动画事件(6);
        arena.Frames(1);
        std::vector<墙体框*> walls = Boxes<墙体框>();
        ASSERT_EQ(walls.size(), 1u) << facing;
        const float edge = facing > 0 ? arena.director->地图x轴边缘[1] : arena.director->地图x轴边缘[0];
        EXPECT_NEAR(walls[0]->transform()->position().x, edge + 0.7f * facing, 1e-3f);
        EXPECT_EQ(walls[0]->击退方向, -facing);
        EXPECT_EQ(walls[0]->墙体类型, "反弹");
        EXPECT_NEAR(own->底座位置->position().x, edge - 8 * facing, 1e-3f);
        arena.Frames(60);
    }
}

// The trap springs when a foe stands in its area between labels 2 and 3: the clip jumps to frame
// 105 and strikes; the area itself never hurts, and once the window is over nobody springs it.
TEST_F(OlvrenTest, TheTrapSpringsOnlyInsideItsWindowAndItsAreaNeverHurts) {
    foe = SpawnFoe(1);
    ASSERT_NE(foe, nullptr);
    Olvren特效脚本* trap = WoodenMan("二技能木人陷阱", 0);
    ASSERT_NE(trap, nullptr);
    const int health = foe->当前血量;
    ASSERT_TRUE(arena.Until([&] { return trap->是否可以陷阱; }, 30));
    EXPECT_TRUE(arena.Until([&] { return !trap->是否可以陷阱; }, 10)) << "the foe inside sprang it at once";
    EXPECT_EQ(foe->当前血量, health) << "the detection area dealt damage";
    EXPECT_EQ(foe->受击状态, 受击态::无);
    ASSERT_NE(trap->特效动画.Get(), nullptr);
    EXPECT_GE(trap->特效动画->NormalizedTime() * (130.0f / 30), 104.0f / 30) << "the clip jumped to frame 105";
    arena.Frames(20);
    EXPECT_LT(foe->当前血量, health) << "the strike missed";

    // A trap whose window is over: a foe walking in does nothing.
    arena.Frames(120);
    Ready(*foe);
    foe->底座位置->SetPosition({30, -2, 0});
    Olvren特效脚本* late = WoodenMan("二技能木人陷阱", 20);
    ASSERT_NE(late, nullptr);
    arena.Frames(70);  // past label 3
    EXPECT_FALSE(late->是否可以陷阱);
    foe->底座位置->SetPosition({20.5f, -2, 0});
    const int before = foe->当前血量;
    arena.Frames(20);
    late->命中回调("木人陷阱", own, foe);
    arena.Frames(40);
    EXPECT_EQ(foe->当前血量, before);
}

TEST(OlvrenHomingTest, TheWoodenManHomesOntoTheNearestFoeWithinItsRange) {
    struct Foe {
        float x, y;
    };
    struct Case {
        const char* name;
        std::vector<Foe> foes;
        float range;
        bool moves;
        Vec3 to;
    };
    const Case cases[] = {
        {"in range", {{5, -2}}, 9, true, {5, -2, 0}},
        {"9.5 across with range 9", {{9.5f, -2}}, 9, false, {}},
        {"more than 1 in depth", {{3, -0.5f}}, 9, false, {}},
        {"the later of two equal", {{4, -2}, {-4, -2}}, 9, true, {-4, -2, 0}},
        {"no foe", {}, 9, false, {}},
    };
    for (const Case& c : cases) {
        RosterArena scene(3);
        Olvren* o = scene.Spawn<Olvren>("Olvren", "己方", -30);
        for (const Foe& f : c.foes) scene.Spawn<占位角色>("占位角色", "敌方", f.x, f.y);
        scene.Frames(1);
        engine::GameObject* object =
            o->生成攻击特效(o->技能特效(2), {0, -2}, {1, 1}, 1, "二技能木人结印", o, "己方", "暂无", 0);
        ASSERT_NE(object, nullptr);
        auto* man = object->GetComponentInChildren<Olvren特效脚本>(true);
        engine::LogCapture log;
        man->木人追踪(c.range);
        const Vec3 at = man->底座变换()->position();
        if (c.moves) {
            EXPECT_NEAR(at.x, c.to.x, 1e-3f) << c.name;
            EXPECT_NEAR(at.y, c.to.y, 1e-3f) << c.name;
        } else {
            EXPECT_NEAR(at.x, 0, 1e-3f) << c.name;
            EXPECT_NEAR(at.y, -2, 1e-3f) << c.name;
        }
        EXPECT_EQ(log.Contains("追踪距离x："), !c.foes.empty()) << c.name;
    }
}

// Olvren against the placeholder fighter, both under computer control, for a minute of battle.
TEST_F(OlvrenTest, FightsUnderComputerControlWithoutAnErrorLine) {
    foe = SpawnFoe(6);
    ASSERT_NE(foe, nullptr);
    engine::LogCapture log;
    UnderComputerControl(arena.world, E_人机难度::困难);
    own->当前奥义点数 = 4;
    const StageTrail trail = FightFor(arena, *own, kFightMinute, [&] {
        KeepFighting(*own, 2000);
        KeepFighting(*foe, 2000);
    });
    ExpectNoErrorLine(log);
    EXPECT_TRUE(trail.HasPrefix("一技能") || trail.HasPrefix("二技能")) << "the computer never used a skill";
}

}  // namespace
