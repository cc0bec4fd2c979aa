/*
 * Plays scroll effects in a headless scene and checks that their boxes match the rows of the box
 * tables, and that behaviour no row can express, such as loop counts, homing, portals and timed
 * bonuses, holds. Effects are spawned directly on an owner and frames are stepped while each new
 * box is copied into a shared record, since the box may be gone when it is checked. Rule tests
 * often report a hit or a frame event by hand to reach one step. The record grows until cleared
 * and pooled effects are reused, so loops must clean up between cases.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/战斗通用事件.h"
#include "engine/Animator.h"
#include "engine/Content.h"
#include "engine/ContentDir.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SpriteView.h"
#include "engine/TextMesh.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/headless/ScratchDataFolder.h"
#include "fighter/墙体框.h"
#include "fighter/抓取框.h"
#include "fighter/攻击框.h"
#include "state/ObjectPool.h"
#include "summon/Fimbrel攻击脚本.h"
#include "summon/幻分身脚本.h"
#include "summon/秘卷框表.h"
#include "summon/秘卷特效脚本.h"
#include "tests/support/TestFighter.h"
#include "tests/summon/SummonTestScene.h"

namespace {

using engine::Vec3;

// One box the scene saw appear: what it was made with, read when it appeared (boxes end after
// their duration), and its place relative to the effect that spawned it.
using SeenBox = summon_test::SeenBox<攻击特效脚本>;

class ScrollEffectFixture : public summon_test::SummonTestScene {
protected:
    ScrollEffectFixture() : SummonTestScene("scrolls") {}
    static void SetUpTestSuite() { engine::Resources::LoadAll(); }

    // The scroll effects are spawned directly, as the service would: no service in the scene.
    void SetUp() override { OpenScene(777, {-50, 50}, {-5, 5}, {.service = false}); }

    // What the scroll service does: the owner's 生成攻击特效 with the template and clip.
    秘卷特效脚本* Use(const std::string& tpl, const std::string& clip, int facing, Vec3 at, int index = 0,
                      Character* by = nullptr) {
        // A null `by` binds the effect to the scene's owner. The index reaches the effect as 特殊序号,
        // by which the arrow scroll chooses its row.
        return summon_test::生成特效<秘卷特效脚本>(by ? by : owner, tpl, clip, at, facing, index);
    }

    // Runs frames and records every attack and grab box that appears, in order.
    void Run(int frames) { boxes.Run(runner, frames); }

    // Must stay declared above `seen`, which binds to a member of this recorder: members are
    // initialised in the order of their declaration, and the reference needs the recorder to exist
    // already.
    summon_test::BoxRecorder<攻击特效脚本> boxes{world};
    std::vector<SeenBox>& seen = boxes.seen;
};

// ---- every scroll plays its clip and spawns its rows where they say -------------------------

struct Expected {
    // This need not be the clip the scroll starts with, since an effect can go on to another one:
    // the list of 时空间 ends with a row of 时空间爆炸, and 粽子1 uses the rows of 粽子 and then of 粽子爆炸.
    const char* key;  // the clip of the rows
    int frame;
    bool grab = false;
};

struct ScrollCase {
    const char* tpl;
    const char* clip;
    int index;  // 特殊序号
    // A list may stop early, because the test asks for at least this many boxes: 火炎阵 names three,
    // while a full run burns nine times.
    std::vector<Expected> boxes;  // the first boxes, in spawn order
};

const std::vector<ScrollCase>& Cases() {
    static const std::vector<ScrollCase> cases = {
        {"雷电击", "雷电击", 0, {{"雷电击", 4}}},
        {"雷电击", "雷电击（无尽）", 0, {{"雷电击（无尽）", 4}}},
        {"散", "散", 0, {{"散", 2}, {"散", 4}}},
        {"子弹", "子弹", 0, {{"子弹", 1}}},
        {"水缚术", "水缚术", 0, {{"水缚术", 3, true}, {"水缚术", 5, true}, {"水缚术", 8}}},
        {"时空间", "时空间", 0,
         {{"时空间", 1}, {"时空间", 1}, {"时空间", 1}, {"时空间", 1}, {"时空间", 1}, {"时空间", 1},
          {"时空间爆炸", 1}}},
        {"怒", "怒", 0, {{"怒", 1}}},
        {"火炎阵", "火炎阵", 0, {{"火炎阵", 1}, {"火炎阵", 2}, {"火炎阵", 2}}},
        {"火炎阵", "火炎阵（群战）", 0, {{"火炎阵（群战）", 1}, {"火炎阵（群战）", 2}, {"火炎阵（群战）", 2}}},
        {"反", "反", 0,
         {{"反", 1}, {"反", 1}, {"反", 1}, {"反", 1}, {"反", 1}, {"反", 1}, {"反爆炸", 1}, {"反爆炸", 2}}},
        {"风杀阵", "风杀阵", 0, {{"风杀阵", 2}, {"风杀阵", 2}}},
        {"风杀阵", "风杀阵（无尽）", 0, {{"风杀阵（无尽）", 2}}},
        {"风杀阵", "风杀阵（群战）", 0, {{"风杀阵（群战）", 2}, {"风杀阵（群战）", 2}}},
        {"烈火矢", "烈火矢", 1, {{"烈火矢", 2}}},
        {"烈火矢", "烈火矢", 3, {{"烈火矢", 2}}},
        {"朗枪", "朗枪", 0, {{"朗枪", 1, true}, {"朗枪", 2, true}, {"朗枪", 3}}},
        {"毒池", "毒池", 0, {{"毒池", 1}, {"毒池", 2}, {"毒池", 2}}},
        {"鬼灯笼", "鬼灯笼", 0, {{"鬼灯笼", 1}, {"鬼灯笼", 1}}},
        {"气旋", "气旋", 0, {{"气旋", 2}, {"气旋", 2}, {"气旋", 2}, {"气旋", 2}}},
        {"傀儡术", "傀儡术", 0,
         {{"傀儡术", 2}, {"傀儡术", 2}, {"傀儡术", 2}, {"傀儡术", 2}, {"傀儡术", 2}, {"傀儡术", 2}, {"傀儡术", 2},
          {"傀儡术", 41}, {"傀儡术", 42}}},
        {"圣光", "圣光", 0, {{"圣光", 2}, {"圣光", 3}}},
        {"斩龙剑", "斩龙剑", 0, {{"斩龙剑", 2, true}, {"斩龙剑", 3}}},
        {"粽子", "粽子1", 0, {{"粽子", 1}, {"粽子", 3}, {"粽子爆炸", 1}}},
        {"扦插", "扦插", 0, {{"扦插", 1, true}, {"扦插", 2, true}, {"扦插", 3, true}, {"扦插", 4}}},
        {"镇神门", "镇神门", 0, {{"镇神门", 1, true}, {"镇神门", 2, true}, {"镇神门", 3, true}, {"镇神门", 4}}},
        {"Fimbrel", "Fimbrel", 0, {{"Fimbrel", 2}}},
        {"三连炮", "三连炮", 0, {{"三连炮", 2}, {"三连炮", 3}, {"三连炮", 4}}},
        {"八连臭火", "八连臭火", 0, {{"八连臭火攻击", 1}, {"八连臭火攻击", 3}}},
        {"水龙卷", "水龙卷", 0, {{"水龙卷", 2}, {"水龙卷", 2}, {"水龙卷", 2}, {"水龙卷", 2}, {"水龙卷", 2}}},
        {"水龙卷", "水龙卷（无尽）", 0, {{"水龙卷", 2}, {"水龙卷", 2}, {"水龙卷", 2}, {"水龙卷", 2}, {"水龙卷", 2}}},
        {"沸蒸", "沸蒸", 0, {{"沸蒸", 1}}},
        {"沸蒸", "沸蒸持续", 0, {{"沸蒸持续", 1}}},
        {"幻影剑", "幻影剑", 0, {{"幻影剑", 2}, {"幻影剑", 3}}},
        {"幻影剑", "幻影剑受击", 0, {{"幻影剑受击", 2}, {"幻影剑受击", 3}}},
    };
    return cases;
}

// The rows of a clip and frame (several when a frame spawns more than one box, or has variants).
std::vector<const 攻击框行*> AttackRows(const std::string& key, int frame) {
    // The result points into the table instead of copying its rows, so it holds only while the
    // table stays in place. Rows keep the order of the table, on which the box test relies when it
    // pairs the n-th box with the n-th row.
    std::vector<const 攻击框行*> rows;
    for (const 攻击框行& r : 秘卷框表::攻击框())
        if (key == r.片段 && r.帧 == frame) rows.push_back(&r);
    return rows;
}
std::vector<const 抓取框行*> GrabRows(const std::string& key, int frame) {
    std::vector<const 抓取框行*> rows;
    for (const 抓取框行& r : 秘卷框表::抓取框())
        if (key == r.片段 && r.帧 == frame) rows.push_back(&r);
    return rows;
}

using ScrollEffectBoxTest = ScrollEffectFixture;

TEST_F(ScrollEffectBoxTest, EveryScrollSpawnsItsRowsAtTheirOffsetsMirroredWhenFacingLeft) {
    for (const ScrollCase& c : Cases()) {
        for (int facing : {1, -1}) {
            SCOPED_TRACE(std::string(c.clip) + " 序号 " + std::to_string(c.index) + " facing " +
                         std::to_string(facing));
            seen.clear();
            // The owner is put at the origin, while the effect starts at (5, -1). A box placed
            // from the wrong one of the two origins is then 5 off in x and 1 in y.
            owner->底座位置->SetPosition({0, 0, 0});
            owner->浮空高度 = 0;
            秘卷特效脚本* effect = Use(c.tpl, c.clip, facing, {5, -1, 0}, c.index);
            ASSERT_NE(effect, nullptr);
            Run(200);  // past the last listed box of every clip
            ASSERT_GE(seen.size(), c.boxes.size());
            // Rows of one frame come out in table order; the n-th box of a frame is its n-th row.
            std::string lastKey;
            int lastFrame = -1;
            int nth = 0;
            for (std::size_t i = 0; i < c.boxes.size(); ++i) {
                const Expected& e = c.boxes[i];
                const SeenBox& s = seen[i];
                SCOPED_TRACE("box " + std::to_string(i) + ": " + e.key + " frame " + std::to_string(e.frame));
                // Counts boxes that follow each other with the same key and frame and starts again
                // at 0 when either changes. For 火炎阵, with frames 1, 2, 2, this gives 0, 0, 1, so
                // the third box is compared with the second row of frame 2.
                nth = (e.key == lastKey && e.frame == lastFrame) ? nth + 1 : 0;
                lastKey = e.key;
                lastFrame = e.frame;
                ASSERT_EQ(s.grab, e.grab);
                EXPECT_EQ(s.facing, facing);
                EXPECT_EQ(s.给豆类型, "秘卷");
                EXPECT_EQ(s.owner, owner);
                if (e.grab) {
                    EXPECT_NEAR(s.dy, 0, 1e-4f);
                    std::vector<const 抓取框行*> rows = GrabRows(e.key, e.frame);
                    ASSERT_FALSE(rows.empty());
                    const 抓取框行& r = *rows[0];
                    EXPECT_EQ(s.说明, r.说明);
                    EXPECT_EQ(s.伤害, r.伤害);
                    EXPECT_NEAR(s.dx, r.dx * facing, 1e-4f);
                    EXPECT_NEAR(s.抓取水平偏移, r.偏移 * facing, 1e-4f);
                    EXPECT_FLOAT_EQ(s.抓取时间, r.抓取时间);
                    EXPECT_EQ(s.抓取回调, r.抓取回调);
                    EXPECT_NEAR(s.depth, r.深, 1e-4f);
                    continue;
                }
                std::vector<const 攻击框行*> rows = AttackRows(e.key, e.frame);
                ASSERT_FALSE(rows.empty());
                // A frame with variants (a random draw, an arrow's index) picks one of its rows.
                const 攻击框行* row = nullptr;
                // Differing 变体 in the first two rows means that the frame spawns one of them and
                // not all. Which one was taken is found by damage and duration; when no row fits,
                // row stays null and the assertion below stops the case.
                if (rows.size() > 1 && rows[0]->变体 != rows[1]->变体) {
                    for (const 攻击框行* r : rows)
                        if (r->伤害 == s.伤害 && std::fabs(r->持续 - s.持续时间) < 1e-4f) row = r;
                } else {
                    // If the frame has a single row and the clip passes it six times, 0 to 5
                    // modulo 1 all give row 0.
                    row = rows[static_cast<std::size_t>(nth) % rows.size()];  // a loop repeats the frame
                }
                ASSERT_NE(row, nullptr);
                const 攻击框行& r = *row;
                EXPECT_EQ(s.说明, r.说明);
                EXPECT_EQ(s.伤害, r.伤害);
                EXPECT_EQ(s.强度, r.强度);
                EXPECT_FLOAT_EQ(s.持续时间, r.持续);
                EXPECT_EQ(s.命中回调, r.命中回调);
                EXPECT_EQ(s.对站立效果, r.站立.效果);
                EXPECT_EQ(s.破抓标志, r.破抓标志);
                // Signed columns are written for an effect facing right; a left-facing one flips
                // the sign, while width and depth keep theirs.
                EXPECT_EQ(s.击退方向, r.击退方向 * facing);
                EXPECT_NEAR(s.吸附水平位置, r.吸附.位置 * facing, 1e-4f);
                EXPECT_NEAR(s.width, r.宽, 1e-4f);
                EXPECT_NEAR(s.depth, r.深, 1e-4f);
                // The owner floats at height 0 here, so a band round it reads as written.
                ASSERT_EQ(s.对空范围.size(), 2u);
                EXPECT_FLOAT_EQ(s.对空范围[0], r.高度.低);
                EXPECT_FLOAT_EQ(s.对空范围[1], r.高度.高);
                if (!r.原点为角色) {
                    EXPECT_NEAR(s.dx, r.dx * facing, 1e-4f);
                    EXPECT_NEAR(s.dy, 0, 1e-4f);
                } else {
                    // Placed on the owner's base.
                    EXPECT_NEAR(s.at.x, owner->底座位置->position().x + r.dx * facing, 1e-4f);
                    EXPECT_NEAR(s.at.y, owner->底座位置->position().y, 1e-4f);
                }
            }
            // Leave nothing for the next case: effects back to the pool, boxes gone.
            for (秘卷特效脚本* e : world.FindObjectsOfType<秘卷特效脚本>()) e->对象池销毁();
            for (Attack* box : world.FindObjectsOfType<Attack>()) world.Destroy(box->gameObject());
            // Some scrolls change the owner: 时空间 leaves a flag, and 怒 raises damage bonus and crit
            // for ten seconds, which is longer than the 200 frames of a case. Without this reset
            // the next case could start with them.
            owner->特殊标志位表.clear();
            owner->伤害加成 = 0;
            owner->暴击率 = 10;
            runner.Run(1);
        }
    }
}

TEST_F(ScrollEffectBoxTest, TheScrollTemplatesLoadWithEveryEventHandled) {
    std::vector<engine::ContentError> problems = engine::CheckAllContent(engine::ContentDir::FilePath("scrolls"));
    for (const engine::ContentError& problem : problems) ADD_FAILURE() << problem.ToString();
    engine::Resources::LoadAll();
    for (const char* name : {"雷电击", "散", "子弹", "水缚术", "时空间", "怒", "火炎阵", "反", "风杀阵", "烈火矢",
                             "朗枪", "毒池", "鬼灯笼", "气旋", "傀儡术", "圣光", "斩龙剑", "粽子", "扦插", "镇神门",
                             "Fimbrel", "三连炮", "八连臭火", "水龙卷", "沸蒸", "幻影剑", "传送门"}) {
        const engine::GameObject* tpl = engine::Resources::Load(name);
        ASSERT_NE(tpl, nullptr) << name;
        EXPECT_NE(tpl->GetComponentInChildren<秘卷特效脚本>(true), nullptr) << name;
    }
}

TEST_F(ScrollEffectBoxTest, TheBulletsWallsStandAtTheStageEdgesWhateverTheFacing) {
    // With edges at -20 and 30 the walls must stand half a unit outside, at -20.5 and 30.5, and
    // push inwards: 1 on the left, -1 on the right. The effect itself is at x 3, so positions
    // taken from it would differ.
    director->地图x轴边缘 = {-20, 30};
    for (int facing : {1, -1}) {
        SCOPED_TRACE(facing);
        Use("子弹", "子弹", facing, {3, 0, 0});
        Run(14);
        std::vector<墙体框*> walls = world.FindObjectsOfType<墙体框>();
        ASSERT_EQ(walls.size(), 2u);
        EXPECT_FLOAT_EQ(walls[0]->transform()->position().x, -20.5f);
        EXPECT_FLOAT_EQ(walls[0]->transform()->position().y, -2);
        EXPECT_EQ(walls[0]->击退方向, 1);
        EXPECT_FLOAT_EQ(walls[1]->transform()->position().x, 30.5f);
        EXPECT_EQ(walls[1]->击退方向, -1);
        EXPECT_EQ(walls[1]->墙体类型, "反弹");
        for (墙体框* w : walls) world.Destroy(w->gameObject());
        runner.Run(40);
    }
}

// ---- rules the rows cannot say ---------------------------------------------------------------

using ScrollEffectRuleTest = ScrollEffectFixture;

TEST_F(ScrollEffectRuleTest, ASpaceTimeMarkWithNoOpponentProbesSixTimesThenExplodesAndLeavesTheFlag) {
    owner->秘卷冷却计时 = 20;
    秘卷特效脚本* mark = Use("时空间", "时空间", 1, {0, 0, 0});
    // Frames are stepped singly so that the loop stops in the frame in which the flag appears; the
    // cooldown counts down and would no longer read 0.2 a few frames later. The limit keeps a mark
    // that never gives up from hanging the test.
    int frames = 0;
    while (owner->特殊标志位表.empty() && frames++ < 300) Run(1);
    EXPECT_FLOAT_EQ(owner->秘卷冷却计时, 0.2f);  // in the frame the mark gave up
    Run(20);
    int probes = 0, explosions = 0;
    for (const SeenBox& s : seen) {
        probes += s.说明 == "时空间";
        explosions += s.说明 == "时空间爆炸";
    }
    EXPECT_EQ(probes, 6);
    EXPECT_EQ(explosions, 1);
    EXPECT_EQ(owner->特殊标志位表, std::vector<std::string>{"时空间强化"});
    EXPECT_EQ(mark->循环计数变量, 0);
    // Reported once the clip changed, a late touch does nothing.
    mark->命中回调("时空间命中检测", owner, nullptr);
    EXPECT_EQ(owner->特殊标志位表.size(), 1u);
}

TEST_F(ScrollEffectRuleTest, FireFormationsReturnToThePoolAfterTheirLastBurn) {
    struct Case {
        const char* clip;
        int burns;
    } cases[] = {{"火炎阵", 9}, {"火炎阵（群战）", 36}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        seen.clear();
        秘卷特效脚本* ring = Use("火炎阵", c.clip, 1, {0, 0, 0});
        // The root goes inactive when the effect returns to the pool, but the object is kept, so
        // both pointers can still be read afterwards.
        engine::GameObject* root = ring->特效底座.Get();
        // The formation rides on the owner's base.
        Run(2);
        EXPECT_EQ(root->transform()->parent(), owner->底座位置.Get());
        int frames = 0;
        while (root->activeSelf() && frames++ < 1000) Run(1);
        ASSERT_FALSE(root->activeSelf());
        int burns = 0;
        for (const SeenBox& s : seen) burns += s.伤害 == 50;
        EXPECT_EQ(burns, c.burns);
        EXPECT_EQ(ring->循环计数变量, c.burns);
        runner.Run(30);
    }
}

TEST_F(ScrollEffectRuleTest, TheWindFormationsJumpBackTheirOwnNumberOfTimes) {
    struct Case {
        const char* clip;
        int jumps;
    } cases[] = {{"风杀阵", 8}, {"风杀阵（无尽）", 10}, {"风杀阵（群战）", 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        seen.clear();
        秘卷特效脚本* wind = Use("风杀阵", c.clip, 1, {0, 0, 0});
        engine::GameObject* root = wind->特效底座.Get();
        int frames = 0;
        while (root->activeSelf() && frames++ < 2000) Run(1);
        EXPECT_EQ(wind->循环计数变量, c.jumps);
        for (Attack* box : world.FindObjectsOfType<Attack>()) world.Destroy(box->gameObject());
        runner.Run(1);
    }
}

TEST_F(ScrollEffectRuleTest, ALanternNobodyApproachesWaitsFifteenTimesThenExplodes) {
    秘卷特效脚本* lantern = Use("鬼灯笼", "鬼灯笼", 1, {0, 0, 0});
    Run(400);
    int probes = 0, blasts = 0;
    for (const SeenBox& s : seen) {
        probes += s.说明 == "检测";
        blasts += s.说明 == "鬼灯笼";
    }
    // With no opponent near, the wait ends by the count: 15 passes, then one blast. The trigger
    // flag is set on this path too, so a touch reported afterwards would find the explosion
    // already started.
    EXPECT_EQ(lantern->循环计数变量, 15);
    EXPECT_TRUE(lantern->是否触发);
    EXPECT_EQ(blasts, 1);
    EXPECT_GE(probes, 1);
}

TEST_F(ScrollEffectRuleTest, DetectionCallbacksStartTheirStageOnce) {
    struct Case {
        const char* tpl;
        const char* clip;
        const char* key;
        const char* next;
        int frame;  // the animation frame it jumps to
    } cases[] = {
        {"鬼灯笼", "鬼灯笼", "鬼灯笼爆炸检测", "鬼灯笼", 12},
        {"粽子", "粽子1", "粽子爆炸检测", "粽子爆炸", 0},
        {"傀儡术", "傀儡术", "傀儡术检测", "傀儡术", 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        秘卷特效脚本* effect = Use(c.tpl, c.clip, 1, {0, 0, 0});
        Run(5);
        ASSERT_FALSE(effect->是否触发);
        effect->命中回调(c.key, owner, owner);
        EXPECT_TRUE(effect->是否触发);
        effect->命中回调(c.key, owner, owner);  // a second touch does not jump again
        Run(1);
        engine::Animator* animator = effect->特效动画.Get();
        EXPECT_TRUE(animator->IsCurrent(c.next));
        // Clips run at 30 frames a second and the game at 60, so one game frame after the jump the
        // clip is half a frame past its target: 12.5 for a jump to 12. Two more game frames make
        // it 13.5, which shows that the clip goes on and is not sent back.
        EXPECT_NEAR(animator->NormalizedTime() * animator->CurrentClipLength() * 30, c.frame + 0.5f, 0.05f);
        Run(2);
        EXPECT_NEAR(animator->NormalizedTime() * animator->CurrentClipLength() * 30, c.frame + 1.5f, 0.05f);
        effect->对象池销毁();
    }
}

TEST_F(ScrollEffectRuleTest, TheDragonSwordAndCuttingCallbacksActOncePerEffect) {
    秘卷特效脚本* sword = Use("斩龙剑", "斩龙剑", 1, {0, 0, 0});
    Run(3);
    owner->秘卷冷却计时 = 16;
    sword->命中回调("斩龙命中", owner, owner);
    owner->秘卷冷却计时 = 16;
    sword->命中回调("斩龙命中", owner, owner);
    EXPECT_FLOAT_EQ(owner->秘卷冷却计时, 16);  // the second report did nothing

    秘卷特效脚本* cutting = Use("扦插", "扦插", 1, {0, 0, 0});
    Run(2);
    owner->秘卷冷却计时 = 26;
    cutting->命中回调("扦插命中", owner, owner);
    cutting->命中回调("扦插命中", owner, owner);
    // The two reports together leave 20, which is 6 less than before; 6 for each of them would
    // have left 14.
    EXPECT_FLOAT_EQ(owner->秘卷冷却计时, 20);
}

TEST_F(ScrollEffectRuleTest, TheRageRoutineGivesBonusAndCritForTenSecondsThenReturnsTheEffect) {
    // The starting bonus is not zero, so the end of the routine must give back what was there
    // before: 0.1 goes to 0.3 and returns to 0.1, and crit goes from 10 to 20 and back.
    owner->伤害加成 = 0.1f;
    owner->暴击率 = 10;
    秘卷特效脚本* rage = Use("怒", "怒", 1, {0, 0, 0});
    engine::GameObject* root = rage->特效底座.Get();
    Run(20);
    EXPECT_FLOAT_EQ(owner->伤害加成, 0.3f);
    EXPECT_FLOAT_EQ(owner->暴击率, 20);
    EXPECT_EQ(root->transform()->parent(), owner->transform());  // the aura rides on the owner
    EXPECT_TRUE(rage->特效动画->IsCurrent("怒持续"));
    Run(600);
    EXPECT_FLOAT_EQ(owner->伤害加成, 0.1f);
    EXPECT_FLOAT_EQ(owner->暴击率, 10);
    EXPECT_FALSE(root->activeSelf());
}

TEST_F(ScrollEffectRuleTest, ARageRoutineWhoseOwnerIsGoneEndsWithoutTouchingIt) {
    TestFighter* other = Spawn("己方", {4, 0, 0});
    runner.Run(1);
    秘卷特效脚本* rage = Use("怒", "怒", 1, {4, 0, 0}, 0, other);
    ASSERT_NE(rage, nullptr);
    // Started by hand on an effect that stays off the owner, so the effect outlives it.
    rage->特效转阶段("怒持续", 0);
    rage->StartRoutine(rage->怒强化攻击协程(1));
    engine::GameObject* root = rage->特效底座.Get();
    world.Destroy(other->底座位置->gameObject());
    Run(90);
    // The routine has to cope with an owner that went away while it ran: the reference is null by
    // now, and the effect still has to reach the pool.
    EXPECT_EQ(rage->绑定角色, nullptr);
    EXPECT_FALSE(root->activeSelf());
}

TEST_F(ScrollEffectRuleTest, TheHolyLightSnapsOntoTheNearestOpponentOnlyWhenClose) {
    struct Case {
        // Both limits are inclusive and apply per axis: 10.5 in x with 3.5 in y is taken, 10.6
        // level with the light is not, and 3.6 straight above is not although it is far nearer.
        Vec3 opponent;
        bool snaps;
    } cases[] = {
        {{10.5f, 3.5f, 0}, true},
        {{10.6f, 0, 0}, false},
        {{-3, -2, 0}, true},
        {{0, 3.6f, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opponent.x);
        TestFighter* enemy = Spawn("敌方", c.opponent);
        TestFighter* ally = Spawn("己方", {1, 0, 0});  // never a candidate
        runner.Run(1);
        秘卷特效脚本* light = Use("圣光", "圣光", 1, {0, 0, 0});
        light->雷电击追踪();
        const Vec3 at = light->底座变换()->position();
        if (c.snaps) {
            EXPECT_FLOAT_EQ(at.x, c.opponent.x);
            EXPECT_FLOAT_EQ(at.y, c.opponent.y);
        } else {
            EXPECT_FLOAT_EQ(at.x, 0);
            EXPECT_FLOAT_EQ(at.y, 0);
        }
        light->对象池销毁();
        world.Destroy(enemy->底座位置->gameObject());
        world.Destroy(ally->底座位置->gameObject());
        runner.Run(1);
    }
}

TEST_F(ScrollEffectRuleTest, OfTwoOpponentsAtTheSameDistanceTheLaterOneWins) {
    TestFighter* first = Spawn("敌方", {-4, 0, 0});
    TestFighter* second = Spawn("敌方", {4, 0, 0});
    runner.Run(1);
    秘卷特效脚本* light = Use("圣光", "圣光", 1, {0, 0, 0});
    // Both stand 4 away. The tie goes to the fighter spawned second, so a candidate at an equal
    // distance replaces the one held so far, and the snap must land on the same fighter that the
    // search returns.
    EXPECT_EQ(light->追踪最近敌方(), second);
    light->雷电击追踪();
    EXPECT_FLOAT_EQ(light->底座变换()->position().x, 4);
    (void)first;
}

TEST_F(ScrollEffectRuleTest, TheWaterTornadoDriftsTowardsItsTargetLevelMeansUpAndRight) {
    struct Case {
        Vec3 target;
        int frames;
        // The drift has a fixed speed for each axis, 3 units a second in x and 1.2 in y, so a
        // frame gives 0.05 and 0.02. The level case is measured for one frame only: after a step
        // up and right the target lies down and left, and the next step would turn back.
        float dx, dy;  // per frame
    } cases[] = {
        {{0, 0, 0}, 1, 3.0f / 60, 1.2f / 60},  // level: up and right
        {{8, -2, 0}, 3, 3.0f / 60, -1.2f / 60},
        {{-8, 2, 0}, 3, -3.0f / 60, 1.2f / 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.x);
        TestFighter* enemy = Spawn("敌方", c.target);
        runner.Run(1);
        秘卷特效脚本* tornado = Use("水龙卷", "水龙卷", 1, {0, 0, 0});
        Run(2);  // frame 1 locks on
        ASSERT_EQ(tornado->追踪目标.Get(), enemy);
        ASSERT_TRUE(tornado->是否触发);
        const Vec3 before = tornado->底座变换()->position();
        Run(c.frames);
        const Vec3 after = tornado->底座变换()->position();
        EXPECT_NEAR(after.x - before.x, c.dx * c.frames, 1e-4f);
        EXPECT_NEAR(after.y - before.y, c.dy * c.frames, 1e-4f);
        tornado->对象池销毁();
        world.Destroy(enemy->底座位置->gameObject());
        runner.Run(1);
    }
}

TEST_F(ScrollEffectRuleTest, ThePortalCooldownStopsAtZero) {
    秘卷特效脚本* portal = Use("传送门", "传送门", 1, {0, 0, 0});
    // The 0.05 s are used up halfway through the 0.1 s that follow; without a floor the value
    // would end near -0.05.
    portal->传送门冷却 = 0.05f;
    runner.Run(6);  // 0.1 s
    EXPECT_EQ(portal->传送门冷却, 0);
}

TEST_F(ScrollEffectRuleTest, PortalsTakeTurnsAndTheOldestIsClosed) {
    struct Step {
        // The digits name the open portals, the older first. A third portal takes the role of the
        // older one, so 12 becomes 21 and the portal of the first step closes; the fourth then
        // replaces 2, which is now the older, and the flag reads 12 again.
        const char* flag;
        const char* role;
        int closed;  // index of the portal that closes, or -1
    } steps[] = {
        {"传送门1", "传送门1", -1},
        {"传送门12", "传送门2", -1},
        {"传送门21", "传送门1", 0},
        {"传送门12", "传送门2", 1},
    };
    std::vector<秘卷特效脚本*> portals;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        portals.push_back(Use("传送门", "传送门", 1, {static_cast<float>(10 * i), 0, 0}));
        Run(3);
        EXPECT_EQ(owner->特殊标志位表, std::vector<std::string>{steps[i].flag});
        EXPECT_EQ(portals[i]->特殊功能, steps[i].role);
        if (steps[i].closed >= 0) {
            EXPECT_TRUE(portals[steps[i].closed]->特效动画->IsCurrent("传送门关闭"));
        }
    }
}

TEST_F(ScrollEffectRuleTest, StandingStillOnAPortalSendsTheOwnerToItsPartner) {
    owner->底座位置->SetPosition({30, 0, 0});  // off both portals while they open
    秘卷特效脚本* one = Use("传送门", "传送门", 1, {0, 0, 0});
    Run(3);
    秘卷特效脚本* two = Use("传送门", "传送门", 1, {20, -1, 0});
    Run(30);
    ASSERT_EQ(one->特殊功能, "传送门1");
    ASSERT_EQ(two->特殊功能, "传送门2");

    struct Case {
        // A portal at (0, 0) reaches 4 in x and 1.3 in y, both inclusive; 4.1 is off it. The first
        // three rows stand well inside, so there it is the input, the attack or the time stop that
        // blocks.
        Vec3 at;
        engine::Vec2 input;
        const char* attack;
        bool timeStopped;
        // The row that moves must stay last: it starts a cooldown of 1 on both portals, and a row
        // after it would be held back by that instead of by its own condition.
        bool moves;
    } cases[] = {
        {{0.5f, 0.3f, 0}, {1, 0}, "无", false, false},   // holding a direction
        {{0.5f, 0.3f, 0}, {0, 0}, "普攻", false, false},  // attacking
        {{0.5f, 0.3f, 0}, {0, 0}, "无", true, false},     // time-stopped
        {{4.1f, 0, 0}, {0, 0}, "无", false, false},       // off the portal
        {{4, 1.3f, 0}, {0, 0}, "无", false, true},        // on its edge
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.at.x) + " " + c.attack);
        owner->底座位置->SetPosition(c.at);
        owner->输入方向 = c.input;
        owner->攻击状态 = c.attack;
        owner->是否时停 = c.timeStopped;
        one->B动画事件(1);  // one pass of the loop's frame 1 (the owner's own upkeep would change the state)
        const Vec3 base = owner->底座位置->position();
        if (c.moves) {
            EXPECT_FLOAT_EQ(base.x, 20);
            EXPECT_FLOAT_EQ(base.y, -1);
            EXPECT_FLOAT_EQ(one->传送门冷却, 1);
            EXPECT_FLOAT_EQ(two->传送门冷却, 1);
            // Neither portal sends it back while their cooldown runs.
            two->B动画事件(1);
            EXPECT_FLOAT_EQ(owner->底座位置->position().x, 20);
        } else {
            EXPECT_FLOAT_EQ(base.x, c.at.x);
        }
    }
    owner->是否时停 = false;
    owner->攻击状态 = "无";
}

// The third portal replaces portal 1; the one closing is no partner, in the frame it is told to
// close as well as later, and it does not come back.
TEST_F(ScrollEffectRuleTest, AClosingPortalIsNoPartner) {
    for (bool sameFrame : {true, false}) {
        SCOPED_TRACE(sameFrame ? "in the frame it closes" : "while it closes");
        // The flag list records which roles are taken, so it is emptied to let the second pass
        // start at portal 1 again.
        owner->特殊标志位表.clear();
        owner->底座位置->SetPosition({30, 0, 0});  // off every portal while they open
        秘卷特效脚本* one = Use("传送门", "传送门", 1, {0, 0, 0});
        Run(3);
        秘卷特效脚本* two = Use("传送门", "传送门", 1, {20, 0, 0});
        Run(30);
        ASSERT_EQ(two->特殊功能, "传送门2");
        秘卷特效脚本* three = Use("传送门", "传送门", 1, {-20, 0, 0});
        // Up to the frame that places it: portal 1 has been told to close, its close clip starts
        // with its next frame.
        for (int i = 0; i < 10 && three->特殊功能 == "暂无"; ++i) Run(1);
        ASSERT_EQ(three->特殊功能, "传送门1");
        // Makes sure that this pass really tests the gap: portal 1 has been told to close but its
        // close clip is not playing yet.
        if (sameFrame) EXPECT_FALSE(one->特效动画->IsCurrent("传送门关闭"));
        else Run(3);

        owner->底座位置->SetPosition({20, 0, 0});
        owner->输入方向 = {0, 0};
        two->B动画事件(1);
        // The third portal stands at -20 and the closing one at 0, so this value tells which of
        // them was taken as the partner.
        EXPECT_FLOAT_EQ(owner->底座位置->position().x, -20);
        EXPECT_EQ(one->传送门冷却, 0);
        Run(25);  // the close clip: 10 frames at 30 a second
        EXPECT_FALSE(one->gameObject()->activeInHierarchy()) << "the closed portal went back to the pool";
        int live = 0;
        for (秘卷特效脚本* portal : world.FindObjectsOfType<秘卷特效脚本>())
            live += portal->绑定角色.Get() == owner && !portal->特殊功能.empty();
        EXPECT_EQ(live, 2);
        // Both remaining portals are closed and given time to return, otherwise the next pass
        // would begin with two open ones.
        for (秘卷特效脚本* portal : {two, three}) portal->特效转阶段("传送门关闭", 0);
        Run(25);
    }
}

TEST_F(ScrollEffectRuleTest, ASinglePortalSendsNobodyAnywhere) {
    秘卷特效脚本* one = Use("传送门", "传送门", 1, {0, 0, 0});
    Run(30);
    ASSERT_TRUE(one->特效动画->IsCurrent("传送门循环"));
    owner->底座位置->SetPosition({0, 0, 0});
    owner->输入方向 = {0, 0};
    one->B动画事件(1);
    // With no partner there is nowhere to go, and the cooldown must not start either, or the
    // portal would be blocked for a while when a partner opens.
    EXPECT_FLOAT_EQ(owner->底座位置->position().x, 0);
    EXPECT_EQ(one->传送门冷却, 0);
}

TEST_F(ScrollEffectRuleTest, TheDumplingBlessingReachesAlliesWithinTwelve) {
    TestFighter* near = Spawn("己方", {18, 0, 0});   // 12 from the dumpling at 6
    TestFighter* far = Spawn("己方", {18.5f, 0, 0});  // 12.5
    TestFighter* enemy = Spawn("敌方", {17, 0, 0});  // in reach, but of the other side
    runner.Run(1);
    for (TestFighter* f : {near, far, enemy}) {
        f->总血量 = 1010;
        f->当前血量 = 500;
    }
    Use("粽子", "粽子1", 1, {6, 0, 0});
    Run(10);
    // The ally exactly 12 away goes from 500 to 551, so the limit is inclusive; at 12.5 nothing is
    // given, and the opponent gets nothing although it is only 11 away.
    EXPECT_EQ(near->当前血量, 551);
    EXPECT_EQ(far->当前血量, 500);
    EXPECT_EQ(enemy->当前血量, 500);
}

TEST_F(ScrollEffectRuleTest, FimbrelWritesTheFirstNameAndTurnsItOnlyAfterAHit) {
    for (int facing : {1, -1}) {
        SCOPED_TRACE(facing);
        // A strike that hit nobody: frame 3 neither jumps nor turns the label.
        秘卷特效脚本* page = Use("Fimbrel", "Fimbrel", facing, {0, 0, 0});
        Run(40);
        engine::Transform* label = page->transform()->Find("名字");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->localEulerAngles.y, 0);
        EXPECT_EQ(label->gameObject()->GetComponent<engine::TextMesh>()->text, "");
        // Playback is read on a scale of 40 frames. Without a hit the clip has not reached 21
        // after 40 game frames; the check after a hit below expects 21 or more, after fewer game
        // frames.
        EXPECT_LT(page->特效动画->NormalizedTime() * 40, 21);
        page->对象池销毁();

        page = Use("Fimbrel", "Fimbrel", facing, {0, 0, 0});
        label = page->transform()->Find("名字");
        Run(3);
        TestFighter* target = Spawn("敌方", {1, 0, 0});
        page->命中回调("Fimbrel命中", owner, target);
        page->命中回调("Fimbrel命中", owner, owner);  // a later hit does not rename
        EXPECT_EQ(label->gameObject()->GetComponent<engine::TextMesh>()->text, "测试角色");
        Run(30);
        // An effect facing left is itself turned by 180 about y, so the label gets another 180 and
        // the name does not read mirrored.
        EXPECT_EQ(label->localEulerAngles.y, facing == -1 ? 180.0f : 0.0f);
        EXPECT_GE(page->特效动画->NormalizedTime() * 40, 21);
        page->对象池销毁();
        // The label belongs to the pooled effect and keeps its text and turn. Without this the
        // next facing could start with the old name, and its first half expects an empty label.
        label->gameObject()->GetComponent<engine::TextMesh>()->text.clear();
        label->localEulerAngles = {0, 0, 0};
        world.Destroy(target->底座位置->gameObject());
        runner.Run(1);
    }
}

TEST_F(ScrollEffectRuleTest, StrippingSuperArmourSparesAShield) {
    struct Case {
        const char* key;
        bool shielded;
        bool armourAfter;
    } cases[] = {
        {"清除霸体", false, false},
        {"清除霸体", true, true},
        {"圣光命中1", false, false},
        {"暂无", false, true},
    };
    // The callback goes by the key and not by the scroll: this 散 effect also answers 圣光命中1, while
    // 暂无 changes nothing.
    秘卷特效脚本* burst = Use("散", "散", 1, {0, 0, 0});
    TestFighter* target = Spawn("敌方", {30, 0, 0});
    runner.Run(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + (c.shielded ? " shielded" : ""));
        target->是否霸体 = true;
        target->霸体等级 = 2;
        target->是否护盾 = c.shielded;
        burst->命中回调(c.key, owner, target);
        EXPECT_EQ(target->是否霸体, c.armourAfter);
    }
}

TEST_F(ScrollEffectRuleTest, TheWaterBindHoldsPlaysItsHitClipAndResumesAtFrameSeven) {
    TestFighter* target = Spawn("敌方", {30, 0, 0});
    runner.Run(1);
    秘卷特效脚本* bind = Use("水缚术", "水缚术", 1, {0, 0, 0});
    Run(12);  // past frame 5
    target->一技能冷却计时 = 1;
    target->二技能冷却计时 = 0;
    bind->抓取回调("水缚术抓取", owner, target);
    // The hold adds 5 to a cooldown whether it is running or not: 1 becomes 6 and 0 becomes 5.
    EXPECT_FLOAT_EQ(target->一技能冷却计时, 6);
    EXPECT_FLOAT_EQ(target->二技能冷却计时, 5);
    Run(1);
    engine::Animator* animator = bind->特效动画.Get();
    EXPECT_TRUE(animator->IsCurrent("水缚术命中"));
    // The two checks close in on the end of the hold: 141 frames are 2.35 s and it still lasts,
    // 156 are 2.6 s and the effect is back on its own clip.
    Run(140);  // 2.35 s after the hold
    EXPECT_TRUE(animator->IsCurrent("水缚术命中"));
    Run(15);  // 2.6 s
    ASSERT_TRUE(animator->IsCurrent("水缚术"));
    const float frame = animator->NormalizedTime() * 24;
    EXPECT_GE(frame, 7);
    EXPECT_LE(frame, 11);
}

TEST_F(ScrollEffectRuleTest, EightFiresLockOnTheFirstFighterTheProbeTouchesTurnTowardsItAndHome) {
    // It stands behind an effect that faces right, so locking on has to turn the effect: direction
    // -1 and 180 degrees about y.
    TestFighter* target = Spawn("敌方", {-6, 1, 0});
    runner.Run(1);
    秘卷特效脚本* fire = Use("八连臭火", "八连臭火攻击", 1, {0, 0, 0});
    int frames = 0;
    while (!fire->是否触发 && frames++ < 30) Run(1);
    ASSERT_TRUE(fire->是否触发);
    EXPECT_EQ(fire->追踪位置.Get(), target->底座位置.Get());
    EXPECT_EQ(fire->攻击方向, -1);
    EXPECT_FLOAT_EQ(fire->底座变换()->eulerAngles().y, 180);
    fire->命中回调("八连臭火检测", owner, owner);  // a second touch changes nothing
    EXPECT_EQ(fire->追踪位置.Get(), target->底座位置.Get());
    int probes = 0;
    for (const SeenBox& s : seen) probes += s.命中回调 == "八连臭火检测2";
    EXPECT_EQ(probes, 1);
    // Homing at 20 units a second, straight at the target's base.
    const Vec3 before = fire->底座变换()->position();
    Run(3);
    const Vec3 after = fire->底座变换()->position();
    // Three frames at 20 units a second are 1 unit, measured along the slanting path. The target
    // is about 6.1 away at the start, so arrival does not shorten the steps.
    EXPECT_NEAR(std::hypot(after.x - before.x, after.y - before.y), 20.0f * 3 / 60, 1e-3f);
    EXPECT_LT(after.x, before.x);
    EXPECT_GT(after.y, before.y);
}

TEST_F(ScrollEffectRuleTest, TheSmallProbeOfTheEightFiresJumpsOnceAndOnlyBeforeFrameTwo) {
    秘卷特效脚本* fire = Use("八连臭火", "八连臭火攻击", 1, {0, 0, 0});
    Run(4);  // frame 1 cleared the flags
    ASSERT_FALSE(fire->是否触发2);
    fire->命中回调("八连臭火检测2", owner, owner);
    Run(1);
    // The jump goes to frame 12, and one game frame later the clip reads 12.5. The second report
    // is ignored, so the next frame reads 13 and not 12.5 again.
    EXPECT_NEAR(fire->特效动画->NormalizedTime() * 40, 12.5f, 0.05f);
    fire->命中回调("八连臭火检测2", owner, owner);
    Run(1);
    EXPECT_NEAR(fire->特效动画->NormalizedTime() * 40, 13, 0.05f);

    秘卷特效脚本* late = Use("八连臭火", "八连臭火攻击", 1, {20, 0, 0});
    Run(24);  // past frame 2
    const float at = late->特效动画->NormalizedTime() * 40;
    late->命中回调("八连臭火检测2", owner, owner);
    Run(1);
    EXPECT_NEAR(late->特效动画->NormalizedTime() * 40, at + 0.5f, 0.05f);
}

TEST_F(ScrollEffectRuleTest, AnEightFireWithNobodyInItsProbeStrikesWhereItStands) {
    秘卷特效脚本* fire = Use("八连臭火", "八连臭火攻击", 1, {3, 0, 0});
    Run(40);
    int strikes = 0;
    for (const SeenBox& s : seen) strikes += s.伤害 == 120;
    EXPECT_EQ(strikes, 1);
    EXPECT_FLOAT_EQ(fire->底座变换()->position().x, 3);
}

TEST_F(ScrollEffectRuleTest, TheHolyLightsSecondHitSettlesTwoPercentOfMaximumHealth) {
    TestFighter* target = Spawn("敌方", {30, 0, 0});
    TestFighter* twin = Spawn("敌方", {-30, 0, 0});
    runner.Run(1);
    for (TestFighter* f : {target, twin}) {
        // 2 per cent of 1049 is 20.98, and the callback is expected to pass on 20, so the fraction
        // is cut off and not rounded.
        f->总血量 = 1049;
        f->当前血量 = 1000;
    }
    秘卷特效脚本* light = Use("圣光", "圣光", 1, {0, 0, 0});
    // Settling damage may draw random numbers. The same seed directly before each of the two calls
    // gives both the same draws, so equal arguments must give equal losses.
    engine::Random::Seed(5);
    light->命中回调("圣光命中2", owner, target);
    engine::Random::Seed(5);
    twin->伤害结算(20, 10, 1.5f, 1, true);  // what the callback must have passed
    // Guards the comparison: if neither fighter lost health, the two would be equal as well.
    EXPECT_GT(1000 - target->当前血量, 0);
    EXPECT_EQ(target->当前血量, twin->当前血量);
}

TEST_F(ScrollEffectRuleTest, APhantomCloneIsAGreyInvulnerableCopyThatRepeatsTheAttackOfTheAim) {
    struct Case {
        // The vertical aim chooses the attack to repeat: level gives 普攻, up 二技能 and down 一技能.
        float aimY;
        const char* type;
    } cases[] = {{0, "普攻"}, {1, "二技能"}, {-1, "一技能"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        owner->伤害加成 = 0.2f;
        秘卷特效脚本* effect = Use("傀儡术", "幻分身", -1, {6, -1, 0});
        runner.Run(1);  // the clip is current, its frame 1 not reached yet
        // The aim as the owner holds it at that frame (its own upkeep renews it every frame).
        owner->攻击方向 = {1, c.aimY};
        effect->B动画事件(1);
        effect->对象池销毁();
        幻分身脚本* driver = nullptr;
        for (幻分身脚本* d : world.FindObjectsOfType<幻分身脚本>()) driver = d;
        ASSERT_NE(driver, nullptr);
        Character* clone = driver->绑定角色.Get();
        ASSERT_NE(clone, nullptr);
        EXPECT_EQ(clone->gameObject(), driver->gameObject());
        EXPECT_NE(clone, owner);
        EXPECT_EQ(driver->攻击类型, c.type);
        EXPECT_TRUE(driver->是否生效);
        EXPECT_EQ(clone->角色控制方, "幻分身");
        EXPECT_EQ(clone->角色归属, "己方");
        EXPECT_FALSE(clone->是否主控);
        EXPECT_FLOAT_EQ(clone->伤害加成, 0.2f - 0.5f);
        EXPECT_FLOAT_EQ(clone->移动速度, 0);
        EXPECT_TRUE(clone->是否无敌);
        const engine::Color grey = clone->角色贴图->color;
        EXPECT_FLOAT_EQ(grey.r, 0.5f);
        EXPECT_FLOAT_EQ(grey.g, 0.5f);
        EXPECT_NEAR(clone->底座位置->position().x, 6, 1e-4f);
        EXPECT_NEAR(clone->底座位置->position().y, -1, 1e-4f);
        // No clone outlives 9 s.
        engine::Ref<Character> handle = clone;
        Run(9 * 60 + 30);
        // The raw clone pointer must not be used any more at this point; the reference reads as
        // null once the clone is destroyed and can be tested.
        EXPECT_EQ(handle, nullptr);
    }
    owner->攻击方向 = {1, 0};
}

TEST_F(ScrollEffectRuleTest, FimbrelMarksEveryFighterItHitsAndTheMarkStrikesWhereTheFighterStands) {
    TestFighter* target = Spawn("敌方", {4, 0, 0});
    runner.Run(1);
    秘卷特效脚本* page = Use("Fimbrel", "Fimbrel", 1, {0, 0, 0});
    Run(3);
    page->命中回调("Fimbrel命中", owner, target);
    std::vector<Fimbrel攻击脚本*> marks = world.FindObjectsOfType<Fimbrel攻击脚本>();
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0]->命中目标.Get(), target);
    EXPECT_EQ(marks[0]->绑定角色.Get(), owner);
    target->底座位置->SetPosition({7, 0.5f, 0});  // it moves before the strike
    seen.clear();
    Run(70);
    // The position is checked inside the loop, which passes silently when no box matches; the flag
    // makes a missing strike fail.
    bool struck = false;
    for (const SeenBox& s : seen)
        if (s.伤害 == 500 && s.说明 == "秘卷") {
            struck = true;
            EXPECT_NEAR(s.at.x, target->底座位置->position().x, 0.5f);
        }
    EXPECT_TRUE(struck);
}

}  // namespace
