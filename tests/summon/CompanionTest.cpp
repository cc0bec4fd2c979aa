// The Oskarn companion: created and commanded through the summon service, its walk back to the
// owner, the probe and the random choice of clips, the cheer, the owner's death, and the frame
// script of its strikes.
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/战斗通用事件.h"
#include "battle/显示UI脚本.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/Content.h"
#include "engine/ContentDir.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SpriteView.h"
#include "engine/Transform.h"
#include "engine/UIText.h"
#include "engine/World.h"
#include "engine/headless/HeadlessRunner.h"
#include "fighter/Attack.h"
#include "fighter/帧表统计.h"
#include "fighter/纯特效脚本.h"
#include "state/ObjectPool.h"
#include "summon/Nestrom脚本.h"
#include "summon/Oskarn脚本.h"
#include "summon/Ravindt特效脚本.h"
#include "summon/Ravindt闪电脚本.h"
#include "summon/Ulvick脚本.h"
#include "summon/秘卷通灵功能.h"
#include "tests/support/TestFighter.h"
#include "tests/summon/SummonTestScene.h"

namespace {

using engine::Vec3;

// Pure effects the companion and the service spawn that content leaves to the art: a stand-in
// with the clips they ask for.
void 准备纯特效模板() {
    // Loading happens once per process: the presence of the "Oskarn" template tells that an
    // earlier suite has already done it, so every suite that needs the content can call this
    // function first.
    if (!engine::Resources::Has("Oskarn")) engine::Resources::LoadAll();
    for (const char* name : {"灵能", "通灵印"}) summon_test::添加替身模板(name, {name}, true);
}

// The scene for tests of the companion script. The service spawns it, the runner steps frames, and
// the tests then set fields of the owner or the companion by hand and step one more frame. That
// frame matters: a newly requested clip is read only after it, while the state field can be read
// at once.
class OskarnCompanionTest : public summon_test::SummonTestScene {
protected:
    static void SetUpTestSuite() { 准备纯特效模板(); }

    void SetUp() override { OpenScene(42, {-50, 50}, {-5, 5}, {.hud = true}); }

    // The first summon: the companion, one frame later (its clip current).
    Oskarn脚本* Summon() {
        service->通灵("Oskarn", owner);
        runner.Run(1);
        // The count is an EXPECT because a function that returns a value cannot use ASSERT; with
        // nothing found the caller gets nullptr.
        std::vector<Oskarn脚本*> all = world.FindObjectsOfType<Oskarn脚本>();
        EXPECT_EQ(all.size(), 1u);
        return all.empty() ? nullptr : all.front();
    }
    // A companion that has finished its first strike and idles with a long countdown.
    Oskarn脚本* IdleCompanion() {
        Oskarn脚本* s = Summon();
        runner.RunUntil([&] { return s->行动状态 == "待机"; }, 120);
        // A countdown of 100 keeps the companion from starting its walk during a test. Tests that
        // want the walk set 0.001 instead, which a single frame of 1/60 s uses up.
        s->行动倒计时 = 100;
        return s;
    }

    static std::string Clip(const Oskarn脚本* s) { return s->特效动画->CurrentStateName(); }
    static Vec3 Root(const Oskarn脚本* s) { return s->底座变换()->position(); }

    // Boxes live now that the companion spawned.
    std::vector<Attack*> BoxesOf(const Oskarn脚本* s) {
        std::vector<Attack*> out;
        // The bound effect identifies the boxes, so those of fighters or of another summon do not
        // enter the counts.
        for (Attack* box : world.FindObjectsOfType<Attack>())
            if (box->绑定特效.Get() == s) out.push_back(box);
        return out;
    }
    void DestroyBoxes() {
        // The removal is immediate so that a search later in the same frame does not return boxes
        // left from an earlier step.
        for (Attack* box : world.FindObjectsOfType<Attack>()) world.DestroyImmediate(box->gameObject());
    }
};

// ---- creation and commands ---------------------------------------------------------------------

TEST_F(OskarnCompanionTest, TheFirstSummonCreatesAStrikingCompanionThatThenIdles) {
    Oskarn脚本* s = Summon();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->行动状态, "攻击");
    EXPECT_EQ(Clip(s), "电击");
    EXPECT_TRUE(s->是否启动);
    // Summon has already run one frame and the value is still exactly 8, so the countdown did not
    // run during that frame of the attack.
    EXPECT_FLOAT_EQ(s->行动倒计时, 8);
    EXPECT_EQ(s->绑定角色.Get(), owner);
    EXPECT_EQ(s->底座贴图->sprite, "Oskarn己方底座");
    EXPECT_NEAR(Root(s).x, 2, 1e-4f);
    EXPECT_TRUE(runner.RunUntil([&] { return s->行动状态 == "待机"; }, 120)) << "the strike ends the attack";
    runner.Run(1);
    EXPECT_EQ(Clip(s), "待机");
}

TEST_F(OskarnCompanionTest, AnOpposingOwnersCompanionWearsTheOtherMarker) {
    // The side of the marker comes from the fighter passed to the service, not from the scene's
    // usual owner, so this summon is made for a second fighter.
    TestFighter* enemy = Spawn("敌方", {10, 0, 0});
    runner.Run(1);
    service->通灵("Oskarn", enemy);
    std::vector<Oskarn脚本*> all = world.FindObjectsOfType<Oskarn脚本>();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0]->归属, "敌方");
    EXPECT_EQ(all[0]->底座贴图->sprite, "Oskarn敌方底座");
}

TEST_F(OskarnCompanionTest, LaterSummonsCommandTheOneCompanionInFrontOrBehindTheOwner) {
    Oskarn脚本* s = IdleCompanion();
    owner->设置朝向(-1);
    owner->底座位置->SetPosition({5, 1, 0});
    // Both values are cleared first, so that the 35 and the clamp found below can only come from
    // this summon.
    owner->通灵冷却计时 = 0;
    s->特效限位 = false;

    service->通灵("Oskarn", owner);
    EXPECT_EQ(world.FindObjectsOfType<Oskarn脚本>().size(), 1u) << "never a second companion";
    EXPECT_FLOAT_EQ(owner->通灵冷却计时, 35);
    EXPECT_EQ(s->攻击方向, -1);
    EXPECT_FLOAT_EQ(s->底座变换()->eulerAngles().y, 180);
    EXPECT_NEAR(Root(s).x, 2, 1e-4f);  // 3 in front of the owner, who faces left
    EXPECT_NEAR(Root(s).y, 1, 1e-4f);
    EXPECT_EQ(s->行动状态, "攻击");
    EXPECT_FLOAT_EQ(s->行动倒计时, 15);
    // The clamp is checked after a few frames of the strike. The counter-strike below gets the
    // same four frames, so its missing clamp is not just a matter of looking too early.
    runner.Run(4);
    EXPECT_EQ(Clip(s), "电击");
    EXPECT_TRUE(s->特效限位) << "the commanded strike clamps itself to the stage";

    // The first strike has to end before the second command, otherwise its clip and its clamp
    // could be mistaken for those of the counter-strike.
    runner.RunUntil([&] { return s->行动状态 == "待机"; }, 120);
    s->特效限位 = false;
    owner->通灵冷却计时 = 0;
    service->受击通灵("Oskarn", owner);
    EXPECT_FLOAT_EQ(owner->通灵冷却计时, 45);
    // The owner still stands at x = 5 and faces left, so behind is 5 + 3 = 8, where the ordinary
    // command gave 5 - 3 = 2.
    EXPECT_NEAR(Root(s).x, 8, 1e-4f) << "the counter-strike comes from behind";
    runner.Run(4);
    EXPECT_EQ(Clip(s), "蓄力电击");
    EXPECT_FALSE(s->特效限位) << "the counter-strike does not clamp";
}

// ---- walking, probing and choosing -------------------------------------------------------------

TEST_F(OskarnCompanionTest, WhenTheCountdownEndsItWalksBackToItsOwnerAndProbesOnArrival) {
    Oskarn脚本* s = IdleCompanion();
    // The start is off in both axes, so that the walk has to close a distance across and one in
    // depth.
    s->底座变换()->SetPosition({10, 2, 0});
    s->行动倒计时 = 0.001f;
    runner.Run(1);
    EXPECT_EQ(s->行动状态, "移动");
    EXPECT_FLOAT_EQ(s->行动倒计时, 15) << "the countdown reloads with the interval";

    // Each frame: 17 units/s across and half of it in depth, straight at the owner.
    const Vec3 before = Root(s);
    runner.Run(1);
    const Vec3 after = Root(s);
    EXPECT_NEAR(before.x - after.x, 17.0f / 60, 1e-4f);
    EXPECT_NEAR(before.y - after.y, 8.5f / 60, 1e-4f);
    EXPECT_EQ(s->攻击方向, -1) << "it turns toward its owner";

    // From x = 10 the walk covers 8 units to come within 2, about 29 frames at 17/60 each; the 1.4
    // in depth takes about 10. The bound of 120 therefore leaves ample room, and the two limits
    // below show that both axes must be near before the walk ends.
    ASSERT_TRUE(runner.RunUntil([&] { return s->行动状态 != "移动"; }, 120));
    EXPECT_LE(std::fabs(Root(s).x), 2);
    EXPECT_LE(std::fabs(Root(s).y), 0.6f);
    EXPECT_EQ(s->行动状态, "检测");
}

TEST_F(OskarnCompanionTest, ACompanionAlreadyBesideItsOwnerSkipsTheWalk) {
    Oskarn脚本* s = IdleCompanion();
    // This is exactly the edge of the arrival zone, 2 across and 0.6 in depth. Both limits are
    // inclusive, so the countdown leads straight to the probe with no frame of walking.
    s->底座变换()->SetPosition({2, 0.6f, 0});
    s->行动倒计时 = 0.001f;
    runner.Run(1);
    EXPECT_EQ(s->行动状态, "检测");
    runner.Run(1);
    EXPECT_EQ(Clip(s), "检测");
}

TEST_F(OskarnCompanionTest, TheProbeAtLabelOneDependsOnWhatTheOwnerIsDoing) {
    // Each row pairs the owner's hit state with its attack state. An owner who is hit selects
    // "Oskarn检测2", and the last row shows that this wins over an attack going on at the same time.
    // Without a hit only "普攻" places a box; "替身" counts as idle.
    struct Case {
        受击状态值 受击状态;
        const char* 攻击状态;
        const char* key;  // nullptr: no box, the idle choice at once
    } cases[] = {
        {"无", "无", nullptr},
        {"无", "替身", nullptr},
        {"无", "普攻", "Oskarn检测1"},
        {"僵直", "无", "Oskarn检测2"},
        {"抓取", "普攻", "Oskarn检测2"},
    };
    Oskarn脚本* s = IdleCompanion();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.受击状态.文本() + "/" + c.攻击状态);
        // Boxes of the previous case would spoil the count of exactly one.
        DestroyBoxes();
        s->Oskarn检测();
        runner.Run(1);
        ASSERT_EQ(Clip(s), "检测");
        // The owner's states are set after the frame and just before the label is called by hand,
        // so no update of the fighter can change them before the probe reads them.
        owner->受击状态 = c.受击状态;
        owner->攻击状态 = c.攻击状态;
        s->B动画事件(1);
        std::vector<Attack*> boxes = BoxesOf(s);
        if (!c.key) {
            EXPECT_TRUE(boxes.empty());
            EXPECT_NE(s->行动状态, "检测") << "it idles or cheers at once";
        } else {
            ASSERT_EQ(boxes.size(), 1u);
            const Attack* box = boxes[0];
            EXPECT_EQ(box->命中回调, c.key);
            EXPECT_EQ(box->说明, "检测");
            EXPECT_EQ(box->给豆类型, "普攻");
            EXPECT_EQ(box->攻击伤害, 50);
            EXPECT_EQ(box->攻击强度, 0);
            EXPECT_EQ(box->对站立效果, "检测");
            EXPECT_EQ(box->对空范围, (std::vector<float>{0, 7}));
            EXPECT_FLOAT_EQ(box->持续时间, 0.3f);
            EXPECT_NEAR(std::fabs(box->transform()->lossyScale().x), 20, 1e-4f);
            EXPECT_EQ(box->transform()->parent(), s->底座变换()) << "carried by the companion";
            EXPECT_EQ(s->行动状态, "检测") << "it waits for a touch";
            s->B动画事件(2);  // nobody touched in time
            EXPECT_NE(s->行动状态, "检测");
        }
        // The owner and the companion go back to rest, so that the next case starts its probe from
        // the same state as the first.
        owner->受击状态 = "无";
        owner->攻击状态 = "无";
        s->行动状态 = "待机";
    }
}

TEST_F(OskarnCompanionTest, ATouchPicksTheNextClipFromTheTableOfTheOwnersState) {
    // The key selects the table, and "Oskarn检测2" splits further on the owner's means. With the
    // substitution cooldown at 0 and one point the first set applies; a cooldown of 3 or no points
    // at all leads to the other set, so both conditions have to hold.
    struct Case {
        const char* key;
        float 替身冷却计时;
        int 奥义点数;
        std::set<std::string> clips;
    } cases[] = {
        {"Oskarn检测1", 0, 2, {"三连击", "甩尾", "卖萌", "雷球"}},
        {"Oskarn检测2", 0, 1, {"头槌", "雷球", "甩尾", "待机2"}},
        {"Oskarn检测2", 3, 2, {"雷电甩尾", "连续雷球", "待机2"}},
        {"Oskarn检测2", 0, 0, {"雷电甩尾", "连续雷球", "待机2"}},
    };
    Oskarn脚本* s = IdleCompanion();
    TestFighter* target = Spawn("敌方", {-6, 0, 0});
    runner.Run(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.替身冷却计时) + " " + std::to_string(c.奥义点数));
        std::set<std::string> seen;
        // The choice is random, so the test draws often and compares sets, which catches a missing
        // clip as well as an unexpected one. If four clips were equally likely, 60 draws would
        // miss one of them with a chance of about one in ten million.
        for (int i = 0; i < 60; ++i) {
            // The conditions are written again before each draw because a frame runs in between,
            // and frames may change the cooldown or the points.
            owner->替身冷却计时 = c.替身冷却计时;
            owner->当前奥义点数 = c.奥义点数;
            // Facing right again with the target at x = -6 makes each pass prove the turn to -1
            // afresh.
            s->底座变换()->SetEulerAngles({0, 0, 0});
            s->攻击方向 = 1;
            // A touch is accepted only while the probe is running, and the previous pass has left
            // that state.
            s->行动状态 = "检测";
            s->命中回调(c.key, owner, target);
            EXPECT_EQ(s->攻击方向, -1) << "it turns toward the fighter it touched";
            runner.Run(1);
            const std::string clip = Clip(s);
            seen.insert(clip);
            // "待机2" is an idle clip and leaves the companion idle; the other clips in these tables
            // count as attacks, the cheer "卖萌" included.
            EXPECT_EQ(s->行动状态, clip == "待机2" ? "待机" : "攻击");
        }
        EXPECT_EQ(seen, c.clips);
    }
    // A touch once the probe is over changes nothing.
    s->行动状态 = "攻击";
    // The clip is put in place directly. Neither a known key nor an unknown one may replace it
    // once the state is no longer "检测".
    s->特效转阶段("甩尾", 0);
    runner.Run(1);
    s->命中回调("Oskarn检测1", owner, target);
    s->命中回调("其他", owner, target);
    runner.Run(1);
    EXPECT_EQ(Clip(s), "甩尾");
    EXPECT_EQ(s->行动状态, "攻击");
}

TEST_F(OskarnCompanionTest, TheIdleChoiceCheersOrIdles) {
    Oskarn脚本* s = IdleCompanion();
    std::set<std::string> seen;
    // As in the touch test, repeated draws gather the set of clips. With three equally likely
    // clips, 40 draws would miss one less than once in a million runs.
    for (int i = 0; i < 40; ++i) {
        s->Oskarn攻击(0);
        runner.Run(1);
        seen.insert(Clip(s));
        EXPECT_EQ(s->行动状态, Clip(s) == "卖萌" ? "攻击" : "待机");
    }
    EXPECT_EQ(seen, (std::set<std::string>{"卖萌", "待机2", "待机"}));
    s->行动状态 = "待机";
    s->Oskarn攻击(4);
    s->Oskarn攻击(-1);
    EXPECT_EQ(s->行动状态, "待机") << "unknown kinds do nothing";
}

TEST_F(OskarnCompanionTest, TheCheerRaisesTheOwnersAttackForNineSecondsOrGivesAPoint) {
    Oskarn脚本* s = IdleCompanion();
    bool attack = false, point = false;
    // Each cheer draws one of the two gifts, and the loop ends as soon as both were seen. At even
    // odds, 20 cheers would give only one kind about twice in a million runs.
    for (int i = 0; i < 20 && !(attack && point); ++i) {
        s->特效转阶段("卖萌", 0);
        runner.Run(1);
        // The points start at 1 on every pass, so a gained point reads 2 whatever the earlier
        // cheers gave.
        owner->当前奥义点数 = 1;
        // The bonus is taken just before the label, so the test measures what this cheer adds and
        // later checks that exactly this amount goes away.
        const float bonus = owner->伤害加成;
        s->B动画事件(2);
        if (owner->伤害加成 > bonus) {
            attack = true;
            EXPECT_FLOAT_EQ(owner->伤害加成 - bonus, 0.2f);
            EXPECT_EQ(owner->当前奥义点数, 1);
            EXPECT_EQ(hud->字幕显示文本->text, "受到鼓舞，攻击力增加");
            // 9 * 60 + 2 is 542 frames: the nine seconds and two frames more, so that the end does
            // not depend on the exact frame in which the timer runs out.
            runner.Run(9 * 60 + 2);
            EXPECT_FLOAT_EQ(owner->伤害加成, bonus) << "taken back after 9 s";
        } else {
            point = true;
            EXPECT_EQ(owner->当前奥义点数, 2);
            EXPECT_EQ(hud->字幕显示文本->text, "受到鼓舞，恢复1奥义点");
        }
    }
    EXPECT_TRUE(attack);
    EXPECT_TRUE(point);
}

// ---- the owner ---------------------------------------------------------------------------------

TEST_F(OskarnCompanionTest, AnOwnerWhoDiesStopsTheCompanionAndASummonOfTheRevivedOwnerRestartsIt) {
    Oskarn脚本* s = IdleCompanion();
    owner->受击状态 = "死亡";
    runner.Run(1);
    EXPECT_EQ(s->行动状态, "死亡");
    EXPECT_FALSE(s->是否启动);
    runner.Run(1);
    EXPECT_EQ(Clip(s), "死亡");
    // A running countdown would end on the next frame and start the walk, so 30 frames without a
    // change of state show that it is really halted.
    s->行动倒计时 = 0.001f;
    runner.Run(30);
    EXPECT_EQ(s->行动状态, "死亡") << "a stopped companion no longer walks";

    owner->受击状态 = "无";
    // The same summon call that commands a live companion also starts a stopped one again; no new
    // companion is needed.
    service->通灵("Oskarn", owner);
    EXPECT_TRUE(s->是否启动);
    EXPECT_EQ(s->行动状态, "攻击");
}

TEST_F(OskarnCompanionTest, AnOwnerThatIsGoneStopsTheCompanionWhichStaysOnTheStage) {
    Oskarn脚本* s = IdleCompanion();
    // The handle turns null when its object is destroyed, so it tells whether the companion
    // outlived its owner. The raw pointer is used only after the handle was checked.
    engine::Ref<Oskarn脚本> handle = s;
    // Walking is the state that needs the owner's position, so the owner is removed in the middle
    // of it.
    s->行动状态 = "移动";
    world.Destroy(owner->底座位置->gameObject());
    runner.Run(2);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(s->行动状态, "死亡");
    EXPECT_EQ(s->绑定角色, nullptr);
    // Commands and labels can still arrive after the owner is gone. They must cope with the empty
    // binding and leave the companion stopped.
    s->Oskarn命令攻击();
    s->Oskarn受击攻击();
    s->Oskarn移动();
    s->B动画事件(2);  // the cheer's label on a clip without an owner
    runner.Run(60);
    EXPECT_NE(handle, nullptr);
    EXPECT_EQ(s->行动状态, "死亡");
}

TEST_F(OskarnCompanionTest, TheCompanionFollowsItsOwnersSide) {
    Oskarn脚本* s = IdleCompanion();
    // The side is changed on the owner alone; one frame later the companion must have taken it
    // over.
    owner->角色归属 = "敌方";
    runner.Run(1);
    EXPECT_EQ(s->归属, "敌方");
}

TEST_F(OskarnCompanionTest, ItWalksDetectsAndAttacksAsACompanion) {
    // The owner fights an opponent; the companion, left far behind, comes back, finds the
    // opponent with its probe and joins in.
    Oskarn脚本* s = IdleCompanion();
    TestFighter* enemy = Spawn("敌方", {6, 0, 0});
    runner.Run(1);
    // From x = -14 the companion needs 12 units to come within 2 of the owner, about 43 frames at
    // 17/60 each, well inside the 240 of the loop.
    s->底座变换()->SetPosition({-14, 0, 0});
    s->行动倒计时 = 0.001f;
    std::vector<std::string> states;
    std::string chosen;
    for (int i = 0; i < 240 && chosen.empty(); ++i) {
        // The attack state is written before each frame, so that it still holds whenever the
        // probe's first label reads it.
        owner->攻击状态 = "普攻";  // the owner keeps attacking
        // Comparing the state before and after the frame finds the frame in which the probe ends.
        // One more frame makes the chosen clip current, and its name then ends the loop.
        const std::string before = s->行动状态;
        runner.Run(1);
        if (states.empty() || states.back() != s->行动状态) states.push_back(s->行动状态);
        if (before == "检测" && s->行动状态 != "检测") {
            runner.Run(1);
            chosen = Clip(s);
        }
    }
    owner->攻击状态 = "无";
    EXPECT_EQ(states, (std::vector<std::string>{"移动", "检测", "攻击"}));
    // These are the clips of the "Oskarn检测1" table, the one for an attacking owner whose probe
    // touched somebody.
    const std::set<std::string> attacking = {"三连击", "甩尾", "卖萌", "雷球"};
    ASSERT_TRUE(attacking.count(chosen)) << chosen;
    EXPECT_EQ(s->攻击方向, 1) << "it faces the opponent";
    // The cheer places no strike, so only the other clips must cost the opponent health. Running
    // until idle gives the whole clip time to land.
    if (chosen != "卖萌") {
        const int health = enemy->当前血量;
        runner.RunUntil([&] { return s->行动状态 == "待机"; }, 120);
        EXPECT_LT(enemy->当前血量, health) << chosen << " lands on the opponent";
    }
}

// ---- the frame script --------------------------------------------------------------------------

class OskarnFrameScriptTest : public OskarnCompanionTest {};

TEST_F(OskarnFrameScriptTest, StrikeBoxesSitAndActWhereTheirRowsSay) {
    // One expected box. Offsets are for a companion facing right; `dx` and `pullAt` change sign
    // with the facing. `strength` is compared with both the attack and the knockback strength, and
    // `bean` with both the box's description and its bean type.
    struct Box {
        float dx, width, depth, height;
        int damage, strength;
        bool carried;
        const char* pull;
        float pullAt, pullSpeed, hitStop;
        const char* standing;
        const char* bean;
    };
    // `frame` is the label passed to the script, and one label can place several boxes. Label 99
    // of "检测" places three, the first free and the other two carried by the companion.
    struct Case {
        const char* clip;
        int frame;
        std::vector<Box> boxes;
    } cases[] = {
        {"电击", 2, {{4.9f, 11.4f, 2, 9, 150, 1, false, "暂无", 3.5f, 20, 0, "地面受击1", "通灵"}}},
        {"蓄力电击", 3, {{7, 15.7f, 2, 9, 150, 1, false, "暂无", 3.5f, 20, 0, "地面受击2", "通灵"}}},
        {"电击", 4, {{7, 15.7f, 2, 9, 150, 1, false, "暂无", 3.5f, 20, 0.2f, "地面受击1", "通灵"}}},
        {"三连击", 1, {{0.4f, 5, 2, 5, 60, 0, false, "暂无", 3.5f, 20, 0, "地面受击1", "通灵"}}},
        {"头槌", 2, {{-0.5f, 8, 1.5f, 6, 50, 0, false, "水平吸附", 1.5f, 30, 0, "地面受击1", "通灵"}}},
        {"甩尾", 2, {{0.5f, 7, 1.5f, 9, 50, 0, false, "水平吸附", 1, 30, 0, "空中受击1", "通灵"}}},
        {"雷电甩尾", 3, {{1, 8, 1.5f, 9, 150, 1, false, "暂无", 3.5f, 20, 0.3f, "空中受击1", "通灵"}}},
        {"雷球", 2, {{2.5f, 7, 2, 7, 80, 1, false, "暂无", 1, 30, 0, "地面受击1", "通灵"}}},
        {"连续雷球", 2, {{2.5f, 7, 2, 7, 80, 1, false, "暂无", 1, 30, 0.1f, "地面受击1", "通灵"}}},
        {"连续雷球", 3, {{5.6f, 11, 2, 7, 80, 1, false, "暂无", 1, 30, 0.1f, "地面受击2", "通灵"}}},
        {"连续雷球", 4, {{7, 11, 2, 7, 80, 1, false, "暂无", 3.5f, 20, 0.2f, "地面受击1", "通灵"}}},
        {"雷球", 3, {{7, 11, 2, 7, 80, 1, false, "暂无", 3.5f, 20, 0.2f, "地面受击2", "通灵"}}},
        {"检测", 99,
         {{0, 9, 1.5f, 5, 50, 0, false, "暂无", 3.5f, 20, 0, "地面受击1", "普攻"},
          {0, 4, 1.5f, 6, 50, 0, true, "暂无", 3.5f, 20, 0, "地面受击2", "普攻"},
          {0, 7, 1.5f, 6, 100, 0, true, "暂无", 3.5f, 20, 0.12f, "空中受击1", "普攻"}}},
    };
    Oskarn脚本* s = IdleCompanion();
    for (int facing : {1, -1}) {
        owner->设置朝向(facing);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.clip) + " " + std::to_string(c.frame) + " facing " + std::to_string(facing));
            DestroyBoxes();
            // The command takes the facing from the owner, which is how the loop turns the
            // companion. The clip it starts is replaced at once by the one under test.
            s->Oskarn命令攻击();  // facing from the owner
            s->特效转阶段(c.clip, 0);
            runner.Run(1);
            // The frame that makes the clip current can itself place boxes, so they are cleared a
            // second time right before the label is called.
            DestroyBoxes();
            s->停止移动();
            // No frame runs between reading the root and calling the label, so the difference in
            // position is the row's own offset and holds no movement.
            const Vec3 root = Root(s);
            s->B动画事件(c.frame);
            std::vector<Attack*> boxes = BoxesOf(s);
            ASSERT_EQ(boxes.size(), c.boxes.size());
            // Boxes are compared by index, so the rows above must stand in the order in which the
            // label creates them.
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                const Attack* box = boxes[i];
                const Box& e = c.boxes[i];
                // For "电击" at label 2 the box lies 4.9 to the right of the root when facing right
                // and 4.9 to the left when facing left; its pull point moves from 3.5 to -3.5 in
                // the same way.
                EXPECT_NEAR(box->transform()->position().x - root.x, e.dx * facing, 1e-3f) << i;
                EXPECT_NEAR(std::fabs(box->transform()->lossyScale().x), e.width, 1e-3f) << i;
                EXPECT_NEAR(box->transform()->lossyScale().y, e.depth, 1e-3f) << i;
                EXPECT_EQ(box->对空范围, (std::vector<float>{0, e.height})) << i;
                EXPECT_EQ(box->攻击伤害, e.damage) << i;
                EXPECT_EQ(box->攻击强度, e.strength) << i;
                EXPECT_EQ(box->击退强度, e.strength) << i;
                EXPECT_EQ(box->击退效果, "水平击退") << i;
                EXPECT_EQ(box->transform()->parent() == s->底座变换(), e.carried) << i;
                EXPECT_EQ(box->吸附效果, e.pull) << i;
                EXPECT_NEAR(box->吸附水平位置, e.pullAt * facing, 1e-4f) << i;
                EXPECT_FLOAT_EQ(box->吸附速度, e.pullSpeed) << i;
                EXPECT_FLOAT_EQ(box->卡肉时间, e.hitStop) << i;
                EXPECT_EQ(box->对站立受击动作, e.standing) << i;
                EXPECT_EQ(box->说明, e.bean) << i;
                EXPECT_EQ(box->给豆类型, e.bean) << i;
                EXPECT_EQ(box->绑定角色.Get(), owner) << i;
            }
        }
    }
}

TEST_F(OskarnFrameScriptTest, TheStrikesTravelAndTheProbeBecomesAProjectile) {
    struct Case {
        const char* clip;
        int frame;
        float distance;
    } cases[] = {{"三连击", 1, 2}, {"三连击", 2, 3}, {"头槌", 1, 9}, {"头槌", 3, 2}, {"甩尾", 1, 5},
                 {"甩尾", 3, 3},   {"雷电甩尾", 1, 6}, {"雷电甩尾", 3, 3}, {"检测", 99, 14}};
    Oskarn脚本* s = IdleCompanion();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.clip) + " " + std::to_string(c.frame));
        s->Oskarn命令攻击();
        s->特效转阶段(c.clip, 0);
        runner.Run(1);
        // Movement and the projectile flag are cleared first, so that what is found after the
        // label was set by the label. Of the rows listed, only label 99 may turn the companion
        // into a projectile.
        s->停止移动();
        s->是否飞行物 = false;
        s->B动画事件(c.frame);
        EXPECT_FALSE(s->是否停止移动);
        EXPECT_FLOAT_EQ(s->水平移动距离, c.distance);
        EXPECT_EQ(s->是否飞行物, c.frame == 99);
    }
}

TEST_F(OskarnFrameScriptTest, EveryRowButTheUnusedProbeFiresFromTheCompanionsClips) {
    Oskarn脚本* s = IdleCompanion();
    // The statistics are shared by the process, so rows fired by earlier tests must be forgotten
    // before this one counts. The final comparison is exact: a further number is a row that no
    // clip reached, and a missing 7 means that label 99 fires after all.
    帧表统计::清空();
    // The idle owner makes label 1 of "检测" choose at once; an attacking one lets label 2 come.
    struct Play {
        const char* clip;
        bool ownerAttacks;
    } plays[] = {{"电击", false},    {"蓄力电击", false}, {"检测", false},  {"检测", true},  {"卖萌", false},
                 {"三连击", false},  {"头槌", false},     {"甩尾", false},  {"雷电甩尾", false}, {"雷球", false},
                 {"连续雷球", false}, {"死亡", false},     {"移动", false}};
    for (const Play& p : plays) {
        SCOPED_TRACE(p.clip);
        s->行动倒计时 = 100;
        s->行动状态 = "攻击";
        s->特效转阶段(p.clip, 0);
        // Each clip gets 90 frames, 1.5 s, for its labels to fire by themselves; unlike the tests
        // above, none is called by hand.
        for (int i = 0; i < 90; ++i) {
            owner->攻击状态 = p.ownerAttacks ? "普攻" : "无";
            runner.Run(1);
        }
        owner->攻击状态 = "无";
    }
    // Row 7 is label 99 of "检测", which the clip data does not carry.
    EXPECT_EQ(帧表统计::未触发("Oskarn帧表"), std::vector<int>{7});
}

// ---- content ---------------------------------------------------------------------------------

TEST(OskarnContentTest, TheFourSummonTemplatesLoadCleanWithTheirScripts) {
    准备纯特效模板();
    const std::vector<std::string> mine = {"Oskarn.yaml", "Ulvick.yaml", "Nestrom.yaml", "Ravindt.yaml"};
    // The check covers the whole summons directory, but only problems in the four files listed
    // above count here. Paths are compared by their ending, and the length is tested first because
    // the unsigned subtraction would wrap for a shorter path.
    for (const engine::ContentError& problem : engine::CheckAllContent(engine::ContentDir::FilePath("summons"))) {
        for (const std::string& file : mine)
            if (problem.file.size() >= file.size() &&
                problem.file.compare(problem.file.size() - file.size(), file.size(), file) == 0)
                ADD_FAILURE() << problem.ToString();
    }
    const engine::GameObject* oskarn = engine::Resources::Load("Oskarn");
    ASSERT_NE(oskarn, nullptr);
    EXPECT_NE(oskarn->GetComponentInChildren<Oskarn脚本>(true), nullptr);
    const engine::GameObject* ulvick = engine::Resources::Load("Ulvick");
    ASSERT_NE(ulvick, nullptr);
    EXPECT_NE(ulvick->GetComponentInChildren<Ulvick脚本>(true), nullptr);
    const engine::GameObject* nestrom = engine::Resources::Load("Nestrom");
    ASSERT_NE(nestrom, nullptr);
    EXPECT_NE(nestrom->GetComponentInChildren<Nestrom脚本>(true), nullptr);
    const engine::GameObject* ravindt = engine::Resources::Load("Ravindt");
    ASSERT_NE(ravindt, nullptr);
    EXPECT_NE(ravindt->GetComponentInChildren<Ravindt特效脚本>(true), nullptr);
    const engine::GameObject* chain = engine::Resources::Load("Ravindt吸取目标链");
    ASSERT_NE(chain, nullptr);
    EXPECT_NE(chain->GetComponentInChildren<Ravindt闪电脚本>(true), nullptr);
}

}  // namespace
