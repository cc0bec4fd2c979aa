// The summon effect object: every summon of the catalogue summoned through the service and held
// against its rows, the hit and grab callback keys, the area heal and the tracking, the shield's
// pulse and slowdown, pooled reuse, the creature summons' own rules, and the counter and
// projectile-reflect areas.
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "battle/战斗通用事件.h"
#include "engine/Animator.h"
#include "engine/Content.h"
#include "engine/ContentDir.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/TextMesh.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/headless/ScratchDataFolder.h"
#include "fighter/帧表统计.h"
#include "fighter/抓取框.h"
#include "fighter/攻击框.h"
#include "fighter/战斗对象缓存.h"
#include "state/ObjectPool.h"
#include "summon/Fimbrel攻击脚本.h"
#include "summon/Sulvorn防反脚本.h"
#include "summon/秘卷通灵功能.h"
#include "summon/通灵反弹飞行物脚本.h"
#include "summon/通灵框表.h"
#include "summon/通灵特效脚本.h"
#include "tests/support/TestFighter.h"
#include "tests/summon/SummonTestScene.h"

namespace {

using engine::Vec3;

// One box the scene saw appear, read in the frame it appeared; clip, facing and offsets are those
// of the summon that spawned it.
using SeenBox = summon_test::SeenBox<通灵特效脚本>;

// Summons that another part of the game scripts, and the "no summon" entry.
const std::set<std::string> kNotHere = {"Oskarn", "Ulvick", "Nestrom", "Ravindt", "禁用"};

// Every clip name of the summon catalogue, in dispatch order.
const std::set<std::string> kCatalogueClips = {
    "熊猫", "新春熊猫", "蛞蝓", "鲨鱼", "西瓜", "Trosvin", "Trosvin攻击", "忍犬", "大象", "Yarvolt",
    "Yarvolt舔对面", "Yarvolt砸地", "Yarvolt喷火", "Yarvolt砸地2", "贝壳", "Tendrisk", "Zestrin", "Wendrik",
    "Yostrel", "犀牛", "Bendrow", "队长", "怒鬼1", "怒鬼2", "怒鬼3", "Sulvorn", "Ambrisk", "Ambrisk强化",
    "Ambrisk新春", "螃蟹", "Mendrask", "Ubrell酱", "鹰", "骸骨骑士", "Quorvask", "Quorvask1", "Quorvask2",
    "Quorvask3", "Quorvask4", "新春木龙", "星空Axvolm", "古魔像", "古魔像雷电", "Dalvrok", "Vostrim", "Welmark",
    "Hendrisk", "Hendrisk大笑"};

// Adds the summon helpers shared by the suites below. The alias names used for the suites are all
// this one class, so every test gets its own scene from SetUp, while the loaded resources are
// shared by the whole suite.
class SummonEffectFixture : public summon_test::SummonTestScene {
protected:
    SummonEffectFixture() : SummonTestScene("summons") {}
    static void SetUpTestSuite() { engine::Resources::LoadAll(); }

    // The last range keeps the map eight units deep to either side. A test that places fighters
    // further out in y has to widen the director's edges itself, as the slug test does.
    void SetUp() override { OpenScene(2024, {-80, 80}, {-8, 8}); }
    static void Place(Character* c, Vec3 at) { c->底座位置->SetPosition(at); }
    static Vec3 BaseOf(const Character* c) { return c->底座位置->position(); }

    // The summons that are live now, with the use each is in.
    std::vector<std::pair<通灵特效脚本*, int>> LiveSummons() {
        // Pairs each object with its 出池代数 because the pool hands the same object out again. The
        // address alone could not tell a summon that was just reused from one that was already
        // there.
        std::vector<std::pair<通灵特效脚本*, int>> live;
        for (通灵特效脚本* s : world.FindObjectsOfType<通灵特效脚本>()) live.emplace_back(s, s->出池代数);
        return live;
    }

    // What a fighter does with its summon key: the service's summon, facing `facing`. Returns the
    // summon effects it spawned (taken from the pool or new).
    std::vector<通灵特效脚本*> Summon(const std::string& name, int facing, Character* by = nullptr) {
        Character* user = by ? by : owner;
        user->设置朝向(facing);
        // The snapshot has to be taken before the service call, as the result is whatever pair is
        // in the second list and not in the first.
        const auto before = LiveSummons();
        service->通灵(name, user);
        std::vector<通灵特效脚本*> spawned;
        for (const auto& entry : LiveSummons()) {
            bool old = false;
            // Compares address and 出池代数 together. A pooled summon that comes back has a known
            // address but a new 出池代数, so it counts as spawned; a summon that simply stayed alive
            // matches in both and is left out.
            for (const auto& b : before) old = old || b == entry;
            if (!old) spawned.push_back(entry.first);
        }
        return spawned;
    }

    // A summon effect of template `tpl` playing `clip`, spawned by `by` (the owner by default).
    通灵特效脚本* Bare(const std::string& tpl, const std::string& clip, Vec3 at, int facing = 1,
                      Character* by = nullptr, const std::string& 特殊功能 = "暂无") {
        // Goes round the service, so the template, clip and place are chosen freely. The object
        // may still come from the pool with the fields of its last use, which is why callers clear
        // the flags they depend on.
        return summon_test::生成特效<通灵特效脚本>(by ? by : owner, tpl, clip, at, facing, 0, 特殊功能);
    }

    // Gives an empty name when the animator reference is gone, so a comparison with a clip name
    // fails instead of dereferencing null.
    static std::string ClipOf(const 通灵特效脚本* s) {
        const engine::Animator* a = s->特效动画.Get();
        return a ? a->CurrentStateName() : std::string();
    }
    // Judges by the root object. A summon back in the pool is inactive there but still a valid
    // pointer, so tests may go on reading its fields after it has left.
    static bool Active(const 通灵特效脚本* s) {
        const engine::GameObject* root = s->特效底座.Get();
        return root && root->activeInHierarchy();
    }

    // Runs frames and records every attack and grab box that appears, in order.
    void Run(int frames) { boxes.Run(runner, frames); }
    // Runs the frames of `n` clip frames (the clips run at 30 frames a second, the scene at 60).
    void RunClipFrames(int n) { Run(2 * n); }
    // Runs until the summon went back to the pool (at most `limit` frames).
    void RunUntilGone(const 通灵特效脚本* s, int limit = 900) {
        // Gives up silently at the limit: 900 frames at 60 a second are 15 seconds. A test to
        // which the leaving itself matters has to check Active afterwards.
        for (int i = 0; i < limit && Active(s); ++i) Run(1);
    }
    int Count(const std::string& 说明, bool grab = false) const {
        int n = 0;
        // The grab flag has to match as well, so an attack box and a grab box with the same 说明 are
        // counted apart.
        for (const SeenBox& s : seen) n += s.说明 == 说明 && s.grab == grab;
        return n;
    }
    void Clear() {
        // Effects go back through the pool, so later summons can reuse them, while the boxes are
        // destroyed outright. A test that clears between rounds must therefore expect old field
        // values on the next summon.
        for (通灵特效脚本* e : world.FindObjectsOfType<通灵特效脚本>()) e->对象池销毁();
        for (Attack* box : world.FindObjectsOfType<Attack>()) world.Destroy(box->gameObject());
        // Lets the destruction take effect before the next round. It uses the runner directly, so
        // the recorder does not look at this frame, and the list is emptied last.
        runner.Run(1);
        seen.clear();
    }

    // Must stay declared before `seen`, which is a reference into it; members are initialised in
    // the order of their declaration.
    summon_test::BoxRecorder<通灵特效脚本> boxes{world};
    std::vector<SeenBox>& seen = boxes.seen;
};

// ---- every summon of the catalogue ---------------------------------------------------------------

// Whether a seen box could be of row r (what identifies a row, leaving out what the test checks).
bool Like(const SeenBox& s, const 攻击框行& r) {
    // The pull offset is compared by size only, because its sign follows the facing: a row with 2
    // gives -2 on a summon facing left. Strength, height range and knockback direction are left
    // out on purpose, so a wrong value there fails its own check instead of looking like an
    // unknown box.
    return !s.grab && s.说明 == r.说明 && s.伤害 == r.伤害 && std::fabs(s.width - r.宽) < 1e-4f &&
           std::fabs(s.depth - r.深) < 1e-4f && std::fabs(s.持续时间 - r.持续) < 1e-4f && s.对站立效果 == r.站立.效果 &&
           std::fabs(std::fabs(s.吸附水平位置) - std::fabs(r.吸附.位置)) < 1e-4f;
}
// Grab rows are told apart by their hold time, where attack rows use duration, standing effect and
// pull offset. The offsets are again left to the test.
bool Like(const SeenBox& s, const 抓取框行& r) {
    return s.grab && s.说明 == r.说明 && s.伤害 == r.伤害 && std::fabs(s.width - r.宽) < 1e-4f &&
           std::fabs(s.depth - r.深) < 1e-4f && std::fabs(s.抓取时间 - r.抓取时间) < 1e-4f;
}

template <class Row>
std::vector<const Row*> RowsLike(std::span<const Row> a, std::span<const Row> b, const SeenBox& s, bool sameClip) {
    // The pointers refer to the rows of the tables themselves, not to copies. The spans copied by
    // the loop may end, but the tables have to outlive the result.
    std::vector<const Row*> rows;
    for (std::span<const Row> table : {a, b})
        for (const Row& r : table)
            if ((!sameClip || s.clip == r.片段) && Like(s, r)) rows.push_back(&r);
    return rows;
}

// The row a seen box was made from: same clip when possible, else any clip of the tables; of
// rows that differ only in their offset, the one at the box's place.
template <class Row>
const Row* RowOf(std::span<const Row> a, std::span<const Row> b, const SeenBox& s) {
    // Rows of different clips can look alike, so the clip recorded with the box is tried first.
    // The wider search is used just when that finds nothing, for a box whose row is filed under
    // another clip name.
    std::vector<const Row*> rows = RowsLike(a, b, s, true);
    if (rows.empty()) rows = RowsLike(a, b, s, false);
    // The row holds its offset for a summon facing right, so it is mirrored before the comparison:
    // dx 3 on a summon facing left belongs to a box at -3.
    for (const Row* r : rows)
        if (std::fabs(s.dx - r->dx * static_cast<float>(s.facing)) < 1e-4f) return r;
    // With no row at the box's place, the first similar one is returned rather than null. The
    // caller's dx check then reports the wrong offset, and null is left to mean that no row fits
    // at all.
    return rows.empty() ? nullptr : rows.front();
}

using SummonEffectCatalogueTest = SummonEffectFixture;

TEST_F(SummonEffectCatalogueTest, EverySummonPlaysItsClipAndSpawnsItsRowsMirroredWhenFacingLeft) {
    // The names come from the service's own list, so a summon added there is tested here at once.
    // Its clip then has to be in kCatalogueClips and its boxes in the row tables, or its name in
    // kNotHere.
    for (const std::string& name : 秘卷通灵功能::通灵名称表()) {
        if (kNotHere.count(name)) continue;
        for (int facing : {1, -1}) {
            SCOPED_TRACE(name + " facing " + std::to_string(facing));
            // All names and facings run in one scene with one owner, so place, height and special
            // flags are set back before each summon.
            Place(owner, {0, 0, 0});
            owner->浮空高度 = 0;
            owner->特殊标志位表.clear();
            std::vector<通灵特效脚本*> summons = Summon(name, facing);
            if (summons.empty()) {
                ADD_FAILURE() << "no summon effect was spawned";
                // Leaves the facing loop, so the other facing of this name is not tried and the
                // test goes on with the next name.
                break;
            }
            // One frame lets the animator enter its state before the clip name is read.
            Run(1);
            for (通灵特效脚本* s : summons) {
                EXPECT_TRUE(kCatalogueClips.count(ClipOf(s))) << "plays " << ClipOf(s);
                EXPECT_EQ(s->归属, "己方");
                EXPECT_EQ(s->绑定角色.Get(), owner);
            }
            // Waits for all effects together, since one name may spawn several. RunUntilGone
            // follows a single one and would stop while others could still make boxes.
            for (int i = 0; i < 900; ++i) {
                bool any = false;
                for (通灵特效脚本* s : summons) any = any || Active(s);
                if (!any) break;
                Run(1);
            }
            EXPECT_FALSE(seen.empty()) << "spawned no box";
            // Just the first box has to show the facing that was asked for. Some summons turn on
            // the way, such as the shark and the rhino, and their later boxes rightly carry the
            // opposite sign.
            bool first = true;
            for (const SeenBox& s : seen) {
                // A box without a summon effect has no clip or facing to be held against a row.
                if (s.effect == nullptr) continue;
                SCOPED_TRACE(s.clip + " box " + s.说明 + " " + std::to_string(s.伤害));
                EXPECT_EQ(s.owner, owner);
                if (first) {
                    EXPECT_EQ(s.facing, facing);
                }
                first = false;
                if (s.grab) {
                    const 抓取框行* r = RowOf<抓取框行>(通灵框表::抓取框(), 通灵定制抓取框(), s);
                    // A failing ASSERT returns from the whole test, so the remaining boxes,
                    // facings and names are not run after it.
                    ASSERT_NE(r, nullptr) << "a grab box that no row describes";
                    // The row holds a C string, and its first character tells whether it is empty.
                    // An empty entry stands for \"通灵\", so that is what the box must carry.
                    EXPECT_EQ(s.给豆类型, *r->给豆类型 ? r->给豆类型 : "通灵");
                    // Mirrors by the facing recorded with the box, not by the loop's `facing`, so
                    // that the rows of a summon that has turned round are still checked with the
                    // right sign.
                    EXPECT_NEAR(s.dx, r->dx * s.facing, 1e-4f);
                    EXPECT_NEAR(s.dy, 0, 1e-4f);
                    EXPECT_NEAR(s.抓取水平偏移, r->偏移 * s.facing, 1e-4f);
                    EXPECT_FLOAT_EQ(s.抓取时间, r->抓取时间);
                    EXPECT_EQ(s.抓取回调, r->抓取回调);
                    EXPECT_EQ(s.击退方向, r->击退方向 * s.facing);
                    continue;
                }
                const 攻击框行* r = RowOf<攻击框行>(通灵框表::攻击框(), 通灵定制攻击框(), s);
                ASSERT_NE(r, nullptr) << "an attack box that no row describes";
                EXPECT_EQ(s.给豆类型, *r->给豆类型 ? r->给豆类型 : "通灵");
                EXPECT_EQ(s.强度, r->强度);
                EXPECT_FLOAT_EQ(s.持续时间, r->持续);
                EXPECT_EQ(s.对站立效果, r->站立.效果);
                EXPECT_EQ(s.破抓标志, r->破抓标志);
                EXPECT_EQ(s.击退方向, r->击退方向 * s.facing);
                EXPECT_NEAR(s.吸附水平位置, r->吸附.位置 * s.facing, 1e-4f);
                // The size is asserted first because the next lines index both ends of the range.
                ASSERT_EQ(s.对空范围.size(), 2u);
                EXPECT_FLOAT_EQ(s.对空范围[0], r->高度.低);
                EXPECT_FLOAT_EQ(s.对空范围[1], r->高度.高);
                // Such a row is measured from the summoner's base, so the world position is
                // checked; other rows are measured from the summon. The owner's base is read after
                // the run, so this needs an owner that has not moved since the box appeared.
                if (r->原点为角色) {
                    EXPECT_NEAR(s.at.x, BaseOf(owner).x + r->dx * s.facing, 1e-4f);
                } else {
                    EXPECT_NEAR(s.dx, r->dx * s.facing, 1e-4f);
                    EXPECT_NEAR(s.dy, 0, 1e-4f);
                }
            }
            Clear();
            // Bonuses that a summon leaves on the owner are set back, so they do not carry over
            // into the next summon's boxes.
            owner->伤害加成 = 0;
            owner->暴击率 = 10;
        }
    }
}

TEST_F(SummonEffectCatalogueTest, EveryRowOfTheCreatureFrameTableFiresWhenTheirClipsPlay) {
    // Starts the firing counts from nothing, so that rows fired by earlier tests in the same
    // process do not count as covered here.
    帧表统计::清空();
    for (const char* name : {"熊猫", "新春熊猫", "蛞蝓", "鲨鱼", "西瓜", "Trosvin", "忍犬", "大象", "贝壳", "犀牛", "螃蟹"}) {
        SCOPED_TRACE(name);
        std::vector<通灵特效脚本*> summons = Summon(name, 1);
        ASSERT_EQ(summons.size(), 1u);
        // The clip has to play to its end, because a row on a late frame would otherwise be
        // reported as not fired. One facing is enough, as the rows are reached by clip frames.
        RunUntilGone(summons[0]);
        EXPECT_FALSE(Active(summons[0]));
        Clear();
    }
    // Without this, an unknown table name or an empty table would give no unfired rows and the
    // test would pass having checked nothing.
    ASSERT_GT(帧表统计::行数("通灵帧表"), 0);
    for (int row : 帧表统计::未触发("通灵帧表")) ADD_FAILURE() << "row " << row << " never fired";
}

TEST_F(SummonEffectCatalogueTest, TheSummonContentLoadsWithEveryEventHandled) {
    std::vector<engine::ContentError> problems = engine::CheckAllContent(engine::ContentDir::FilePath("summons"));
    const std::vector<std::string> mine = {"熊猫", "蛞蝓", "鲨鱼", "西瓜", "Trosvin", "忍犬", "大象",
                                           "贝壳", "犀牛", "螃蟹", "通灵纯特效"};
    // The check covers the whole folder, but just the problems that name one of the listed files
    // fail this test. The match includes the folder and the extension, so a file whose name merely
    // contains a listed one is not mistaken for it.
    for (const engine::ContentError& problem : problems) {
        const std::string text = problem.ToString();
        for (const std::string& file : mine)
            if (text.find("summons/" + file + ".yaml") != std::string::npos) ADD_FAILURE() << text;
    }
    engine::Resources::LoadAll();
    for (const std::string& name : mine) {
        // This file is checked for content problems only; it is not looked up as a template with a
        // summon script.
        if (name == "通灵纯特效") continue;
        const engine::GameObject* tpl = engine::Resources::Load(name);
        ASSERT_NE(tpl, nullptr) << name;
        EXPECT_NE(tpl->GetComponentInChildren<通灵特效脚本>(true), nullptr) << name;
    }
}

// ---- the callback keys ----------------------------------------------------------------------------

using SummonEffectCallbackTest = SummonEffectFixture;

TEST_F(SummonEffectCallbackTest, EveryHitKeyDoesWhatItSaysOnTheTargetAndTheSummoner) {
    struct Case {
        const char* key;
        // Puts the target or the summon into the state that the key should change. It may be null,
        // for keys whose effect shows on a fresh target.
        void (*arrange)(通灵特效脚本& s, Character& target);
        // Both functions are lambdas without captures, as plain function pointers require, so all
        // they need comes in as arguments.
        void (*check)(通灵特效脚本& s, Character& owner, Character& target);
    };
    const Case cases[] = {
        {"清除霸体", [](通灵特效脚本&, Character& t) { t.是否霸体 = true; t.霸体等级 = 2; },
         [](通灵特效脚本&, Character&, Character& t) { EXPECT_FALSE(t.是否霸体); }},
        {"Yarvolt命中减速", nullptr,
         [](通灵特效脚本& s, Character&, Character& t) {
             EXPECT_TRUE(t.是否减速);
             EXPECT_TRUE(s.是否触发效果);
         }},
        {"Tendrisk命中",
         [](通灵特效脚本& s, Character& t) {
             // Two different starting values show that the key adds three seconds to each
             // cooldown: 1 becomes 4 and 2 becomes 5. The summoner starts at a known 5000 so that
             // the heal of 4 percent of its maximum can be read off exactly.
             t.一技能冷却计时 = 1;
             t.二技能冷却计时 = 2;
             if (Character* o = s.绑定角色.Get()) o->当前血量 = 5000;
         },
         [](通灵特效脚本&, Character& o, Character& t) {
             EXPECT_FLOAT_EQ(t.一技能冷却计时, 4);
             EXPECT_FLOAT_EQ(t.二技能冷却计时, 5);
             EXPECT_EQ(o.当前血量, 5000 + o.总血量 * 4 / 100);
         }},
        {"Zestrin命中1", nullptr,
         [](通灵特效脚本&, Character&, Character& t) { EXPECT_NEAR(t.伤害加成, -0.2f, 1e-5f); }},
        {"Zestrin命中2", nullptr,
         [](通灵特效脚本&, Character&, Character& t) { EXPECT_LT(t.当前血量, t.总血量); }},
        {"Bendrow标记", nullptr,
         [](通灵特效脚本& s, Character&, Character& t) { EXPECT_EQ(s.追踪目标.Get(), &t); }},
        {"队长命中1", nullptr, [](通灵特效脚本&, Character&, Character& t) { EXPECT_TRUE(t.是否减速); }},
        {"Ambrisk命中", nullptr,
         [](通灵特效脚本& s, Character&, Character& t) {
             EXPECT_NEAR(t.叠加防御力, -0.12f, 1e-5f);
             EXPECT_TRUE(s.已命中(&t));
         }},
        {"螃蟹命中", nullptr,
         [](通灵特效脚本& s, Character&, Character& t) {
             EXPECT_NEAR(t.伤害加成, -0.2f, 1e-5f);
             EXPECT_TRUE(t.是否减速);
             EXPECT_TRUE(s.已命中(&t));
         }},
        {"鹰命中", nullptr, [](通灵特效脚本& s, Character&, Character&) { EXPECT_TRUE(s.是否触发效果2); }},
        {"星空Axvolm命中", [](通灵特效脚本&, Character& t) { t.一技能冷却计时 = t.二技能冷却计时 = 1; },
         [](通灵特效脚本&, Character&, Character& t) {
             EXPECT_FLOAT_EQ(t.一技能冷却计时, 1.5f);
             EXPECT_FLOAT_EQ(t.二技能冷却计时, 1.5f);
         }},
        {"没有这个键", nullptr,
         [](通灵特效脚本& s, Character&, Character& t) {
             // An unknown key must fall through without touching the flag or the target's health.
             EXPECT_FALSE(s.是否触发效果);
             EXPECT_EQ(t.当前血量, t.总血量);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        TestFighter* target = Spawn("敌方", {6, 0, 0});
        通灵特效脚本* s = Bare("测试通灵", "无名片段", {2, 0, 0});
        ASSERT_NE(s, nullptr);
        // The effect may be the pooled one of the previous case, with that case's flag, mark and
        // victims still on it. Left as they were, a key that acts once would do nothing and its
        // check would fail.
        s->是否触发效果 = false;
        s->是否触发效果2 = false;
        s->追踪目标 = nullptr;
        s->命中目标列表.clear();
        runner.Run(1);
        if (c.arrange) c.arrange(*s, *target);
        // Calls the callback directly, so the result depends on the key alone and not on a box
        // reaching the target.
        s->命中回调(c.key, owner, target);
        c.check(*s, *owner, *target);
        runner.Run(1);
        // The fighter is destroyed by its root object, so that all of it goes and the next case
        // meets just its own target.
        world.Destroy(target->底座对象());
        Clear();
    }
}

TEST_F(SummonEffectCallbackTest, OncePerTargetKeysActOnceOnEachFighterAndOnceKeysOncePerArming) {
    TestFighter* a = Spawn("敌方", {6, 0, 0});
    TestFighter* b = Spawn("敌方", {8, 0, 0});
    通灵特效脚本* s = Bare("测试通灵", "无名片段", {2, 0, 0});
    runner.Run(1);
    s->命中目标列表.clear();
    // The crab: a second hit on the same fighter changes nothing; another fighter is affected.
    s->命中回调("螃蟹命中", owner, a);
    // The repeated hit comes before the one on b, so the checks below cover both sides of the
    // rule: a still has a single penalty, and b is not shut out by a's entry.
    s->命中回调("螃蟹命中", owner, a);
    s->命中回调("螃蟹命中", owner, b);
    EXPECT_NEAR(a->伤害加成, -0.2f, 1e-5f);
    EXPECT_NEAR(b->伤害加成, -0.2f, 1e-5f);
    EXPECT_FLOAT_EQ(a->额外移速, -a->移动速度 * 0.5f);
    EXPECT_EQ(s->命中目标列表.size(), 2u);
    // Yarvolt's slow: only the first fighter until the flag is cleared again.
    s->是否触发效果 = false;
    // The crab has already slowed b, so the value is remembered here and compared with itself; a
    // comparison with zero would prove nothing about Yarvolt's key.
    const float speedB = b->额外移速;
    s->命中回调("Yarvolt命中减速", owner, a);
    s->命中回调("Yarvolt命中减速", owner, b);
    EXPECT_FLOAT_EQ(b->额外移速, speedB);
    s->是否触发效果 = false;
    s->命中回调("Yarvolt命中减速", owner, b);
    EXPECT_LT(b->额外移速, speedB);
    // Bendrow keeps the first mark; a destroyed mark counts as empty.
    s->追踪目标 = nullptr;
    s->命中回调("Bendrow标记", owner, a);
    s->命中回调("Bendrow标记", owner, b);
    EXPECT_EQ(s->追踪目标.Get(), a);
    world.Destroy(a->底座对象());
    runner.Run(1);
    EXPECT_EQ(s->追踪目标.Get(), nullptr);
    // The list still holds the entry of the destroyed fighter, which now reads as null. A plain
    // comparison would find null in it, so a null fighter has to be turned down explicitly.
    EXPECT_FALSE(s->已命中(nullptr));
    s->命中回调("Bendrow标记", owner, b);
    EXPECT_EQ(s->追踪目标.Get(), b);
}

TEST_F(SummonEffectCallbackTest, TurningKeysFaceTheTargetAndTheProbesOfTheEagleActOnce) {
    TestFighter* target = Spawn("敌方", {-6, 0, 0});
    通灵特效脚本* s = Bare("测试通灵", "无名片段", {2, 0, 0});
    runner.Run(1);
    engine::Transform* root = s->底座变换();

    // "怒鬼检测" turns only when the target stands behind.
    s->命中回调("怒鬼检测", owner, target);
    EXPECT_EQ(s->攻击方向, -1);
    EXPECT_FLOAT_EQ(root->eulerAngles().y, 180);
    // The first call has already turned the summon towards the target, so the same call again must
    // leave it alone. A key that merely flipped the facing would fail here.
    s->命中回调("怒鬼检测", owner, target);
    EXPECT_EQ(s->攻击方向, -1);
    // At x 9 the target is to the right of the summon at 2, which now faces left, so it stands
    // behind again and the summon turns back.
    Place(target, {9, 0, 0});
    s->命中回调("怒鬼检测", owner, target);
    EXPECT_EQ(s->攻击方向, 1);
    EXPECT_NEAR(root->eulerAngles().y, 0, 1e-4f);

    // "鹰检测": once per arming, turning towards the target.
    Place(target, {-3, 0, 0});
    s->是否触发效果 = false;
    s->命中回调("鹰检测", owner, target);
    EXPECT_TRUE(s->是否触发效果);
    EXPECT_EQ(s->攻击方向, -1);
    Place(target, {9, 0, 0});
    // The target is behind the summon now, yet the flag set by the first detection keeps the
    // facing at -1.
    s->命中回调("鹰检测", owner, target);
    EXPECT_EQ(s->攻击方向, -1);

    // Yarvolt's probes face the fighter object, and reset the loop counter.
    s->循环计数 = 4;
    s->命中回调("Yarvolt舔对面检测对方", owner, target);
    EXPECT_EQ(s->攻击方向, 1);
    EXPECT_EQ(s->循环计数, 0);
}

TEST_F(SummonEffectCallbackTest, KeysWithAGoneTargetOrSummonerChangeNothingAndDoNotFail) {
    通灵特效脚本* s = Bare("测试通灵", "无名片段", {2, 0, 0});
    runner.Run(1);
    for (const char* key : {"清除霸体", "Yarvolt命中减速", "Yarvolt舔对面检测对方", "Yarvolt坠机检测对方",
                            "Yarvolt喷火检测对方", "Tendrisk命中", "Zestrin命中1", "Zestrin命中2", "Bendrow标记",
                            "队长命中1", "怒鬼检测", "Sulvorn命中", "Ambrisk命中", "螃蟹命中", "鹰检测", "鹰命中",
                            "骸骨骑士命中", "星空Axvolm命中", "Welmark命中"}) {
        SCOPED_TRACE(key);
        s->命中回调(key, nullptr, nullptr);
        // The hit keys are also sent to the grab callback, which must put up with null fighters in
        // the same way.
        s->抓取回调(key, nullptr, nullptr);
    }
    EXPECT_EQ(s->追踪目标.Get(), nullptr);
    EXPECT_TRUE(s->命中目标列表.empty());
    // The summoner gone: the heal of "Tendrisk命中" is skipped, the target still pays.
    TestFighter* target = Spawn("敌方", {6, 0, 0});
    // Besides passing null as the attacker, this makes the summon's own reference to its summoner
    // read as gone, which is the state the heal has to survive.
    world.Destroy(owner->底座对象());
    runner.Run(1);
    target->一技能冷却计时 = 0;
    s->命中回调("Tendrisk命中", nullptr, target);
    EXPECT_FLOAT_EQ(target->一技能冷却计时, 3);
}

TEST_F(SummonEffectCallbackTest, WelmarkMarksEachFighterOnceNamesItAndSetsTheFlagOnTheFirstHit) {
    TestFighter* target = Spawn("敌方", {6, 0, 0});
    通灵特效脚本* s = Bare("测试通灵", "无名片段", {2, 0, 0});
    runner.Run(1);
    s->是否触发效果 = false;
    // Counts the active copies that hang directly on the target's body. Inactive ones are left
    // out, as a strike that has ended may still be attached.
    auto marks = [&] {
        int n = 0;
        engine::Transform* body = target->transform();
        for (int i = 0; i < body->childCount(); ++i)
            n += body->GetChild(i)->gameObject()->name == "Fimbrel攻击特效(Clone)" &&
                 body->GetChild(i)->gameObject()->activeSelf();
        return n;
    };
    s->命中回调("Welmark命中", owner, target);
    EXPECT_EQ(marks(), 1);
    EXPECT_TRUE(s->是否触发效果);
    engine::TextMesh* label = s->gameObject()->GetComponentInChildren<engine::TextMesh>(true);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "测试角色");
    // The strike has to know both fighters: the one it hangs on as its victim, and the summoner as
    // the one it belongs to.
    Fimbrel攻击脚本* strike = target->gameObject()->GetComponentInChildren<Fimbrel攻击脚本>(true);
    ASSERT_NE(strike, nullptr);
    EXPECT_EQ(strike->命中目标.Get(), target);
    EXPECT_EQ(strike->绑定角色.Get(), owner);
    // Already marked: nothing new.
    s->命中回调("Welmark命中", owner, target);
    EXPECT_EQ(marks(), 1);
}

TEST_F(SummonEffectCallbackTest, TheSharkTurnGrabKeySetsTheCounterToNineAndOtherGrabKeysDoNothing) {
    通灵特效脚本* s = Bare("测试通灵", "无名片段", {2, 0, 0});
    s->循环计数 = 3;
    // This name is a valid hit key, so the unchanged counter shows that the two callbacks keep
    // separate sets of keys.
    s->抓取回调("螃蟹命中", owner, nullptr);
    EXPECT_EQ(s->循环计数, 3);
    // Nine is the value at which the shark does not turn again; the shark tests below follow it
    // through a whole run.
    s->抓取回调("鲨鱼回头", owner, nullptr);
    EXPECT_EQ(s->循环计数, 9);
}

// ---- heal, tracking and facing --------------------------------------------------------------------

using SummonEffectRuleTest = SummonEffectFixture;

TEST_F(SummonEffectRuleTest, TheSlugHealsFourteenPercentToAlliesWithinSixteenByEightOnly) {
    // Widened from the eight units the scene opens with, so that the spots up to 8.5 away from the
    // slug lie inside the map.
    director->地图y轴边缘 = {-20, 20};
    std::vector<通灵特效脚本*> slugs = Summon("蛞蝓", 1);
    ASSERT_EQ(slugs.size(), 1u);
    Run(1);
    // Taken after the slug is placed, since the limits are measured from its root and not from the
    // summoner.
    const Vec3 root = slugs[0]->底座变换()->position();
    // Both limits are inclusive: a fighter exactly at 16 or at 8 is healed, one half a unit
    // further is not. Opponents stand inside the area to show that distance alone is not enough.
    struct Spot {
        const char* side;
        float dx, dy;
        bool healed;
    } spots[] = {
        {"己方", 16, 0, true},   {"己方", -16, 8, true}, {"己方", 16.5f, 0, false},
        {"己方", 0, 8.5f, false}, {"敌方", 16, 0, false}, {"敌方", 0, 0, false},
    };
    std::vector<TestFighter*> fighters;
    for (const Spot& p : spots) {
        TestFighter* f = Spawn(p.side, {root.x + p.dx, root.y + p.dy, 0});
        // With a maximum of 1000 and 100 left, the heal is 14 percent of the maximum, 140, and
        // gives 240. Taken from the current health it would give 114, and a second heal would give
        // 380.
        f->总血量 = 1000;
        f->当前血量 = 100;
        fighters.push_back(f);
    }
    owner->当前血量 = 100;
    owner->总血量 = 1000;
    RunUntilGone(slugs[0]);
    for (std::size_t i = 0; i < fighters.size(); ++i) {
        SCOPED_TRACE(i);
        if (spots[i].healed) {
            EXPECT_EQ(fighters[i]->当前血量, 240);
        } else if (std::string(spots[i].side) == "己方") {
            EXPECT_EQ(fighters[i]->当前血量, 100);
        }
    }
    EXPECT_EQ(owner->当前血量, 240);  // the summoner stands five units away
}

TEST_F(SummonEffectRuleTest, TrackingSnapsOntoTheNearestOpponentWithinReachAndTheLaterOfEquals) {
    通灵特效脚本* s = Bare("测试通灵", "无名片段", {0, 0, 0});
    runner.Run(1);
    // No opponent within 100: nothing moves.
    TestFighter* far = Spawn("敌方", {150, 0, 0});
    // The large reach leaves the search radius as the one limit at work, so the opponent at 150 is
    // out of range although 1000 would allow it.
    s->追踪(1000, 1000);
    EXPECT_FLOAT_EQ(s->底座世界位置().x, 0);
    // Out of the box it may reach: stays.
    Place(far, {7, 0, 0});
    // The opponent is now found by the search, but 7 is more than the allowed 6.5, so the summon
    // stays where it is.
    s->追踪(6.5f, 3.5f);
    EXPECT_FLOAT_EQ(s->底座世界位置().x, 0);
    // Two at the same distance: the later one.
    TestFighter* later = Spawn("敌方", {-3, 0, 0});
    Place(far, {3, 0, 0});
    s->追踪(6.5f, 3.5f);
    EXPECT_FLOAT_EQ(s->底座世界位置().x, -3);
    // It is the summon that moved onto the fighter; the fighter has not been pulled.
    EXPECT_FLOAT_EQ(later->底座位置->position().x, -3);
    // An own-side summon never tracks its own side; a summon of no side does nothing.
    s->归属 = "中立";
    // An opponent at 3 is well within reach, so an unchanged -3 shows that the side alone stops
    // the tracking.
    s->追踪(100, 100);
    EXPECT_FLOAT_EQ(s->底座世界位置().x, -3);
}

TEST_F(SummonEffectRuleTest, ReversingTheFacingTwiceRestoresItAndMirrorsTheRoot) {
    通灵特效脚本* s = Bare("测试通灵", "无名片段", {0, 0, 0}, 1);
    runner.Run(1);
    s->反转朝向();
    EXPECT_EQ(s->攻击方向, -1);
    EXPECT_FLOAT_EQ(s->底座变换()->eulerAngles().y, 180);
    s->反转朝向();
    EXPECT_EQ(s->攻击方向, 1);
    EXPECT_NEAR(s->底座变换()->eulerAngles().y, 0, 1e-4f);
    // Any other value only changes the field.
    s->攻击方向 = 0;
    s->反转朝向();
    EXPECT_EQ(s->攻击方向, 0);
    EXPECT_NEAR(s->底座变换()->eulerAngles().y, 0, 1e-4f);
}

TEST_F(SummonEffectRuleTest, AClipOutsideTheCatalogueAndAnUnlistedFrameDoNothing) {
    ASSERT_NE(Bare("测试通灵", "无名片段", {0, 0, 0}), nullptr);
    Run(40);
    EXPECT_TRUE(seen.empty());
    Clear();
    std::vector<通灵特效脚本*> shells = Summon("贝壳", 1);
    ASSERT_EQ(shells.size(), 1u);
    Run(1);
    const std::size_t before = seen.size();
    // Sends an event number that has no row for this clip. The box count is taken just before it,
    // so boxes of the clip's earlier frames do not matter.
    shells[0]->B动画事件(5);
    Run(1);
    EXPECT_EQ(seen.size(), before);
}

// ---- the shield's pulse and slowdown --------------------------------------------------------------

TEST_F(SummonEffectRuleTest, TheShieldGivesNearbyAlliesInvulnerabilityEveryFifthOfASecond) {
    通灵特效脚本* shield = Bare("测试通灵", "Dalvrok", {0, 0, 0});
    Run(2);
    ASSERT_EQ(ClipOf(shield), "Dalvrok");
    // The area reaches 7 by 2 with its edges included. An ally inside it is still passed over
    // while its 替身无敌计时 runs or while it is in the \"起身\" stage.
    struct Spot {
        const char* side;
        float dx, dy;
        float substitution;
        const char* stage;
        bool protectedNow;
    } spots[] = {
        {"己方", 7, 2, 0, "无", true},    {"己方", -7, -2, 0, "无", true}, {"己方", 7.5f, 0, 0, "无", false},
        {"己方", 0, 2.5f, 0, "无", false}, {"己方", 1, 0, 1, "无", false},  {"己方", 1, 0, 0, "起身", false},
        {"敌方", 1, 0, 0, "无", false},
    };
    std::vector<TestFighter*> fighters;
    for (const Spot& p : spots) fighters.push_back(Spawn(p.side, {p.dx, p.dy, 0}));
    Place(owner, {40, 0, 0});
    // The fighters get one frame to settle before their states are written, so that their start
    // does not overwrite the values.
    runner.Run(1);
    for (std::size_t i = 0; i < fighters.size(); ++i) {
        fighters[i]->替身无敌计时 = spots[i].substitution;
        fighters[i]->攻击状态 = spots[i].stage;
    }
    // Not armed: nothing.
    Run(20);
    for (TestFighter* f : fighters) EXPECT_FALSE(f->是否无敌);
    shield->是否触发效果 = true;
    // At 60 frames a second 0.05 s is three frames, so the first pulse falls within the six that
    // are run next.
    shield->效果计时器 = 0.05f;
    // These timers ran during the 20 frames above, so they are written again before the pulse that
    // counts.
    for (std::size_t i = 0; i < fighters.size(); ++i) fighters[i]->替身无敌计时 = spots[i].substitution;
    Run(6);
    for (std::size_t i = 0; i < fighters.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(fighters[i]->是否无敌, spots[i].protectedNow);
    }
    // The pulse renews the 0.25 s before it runs out, as long as it is armed.
    for (int i = 0; i < 60; ++i) {
        // The two excluded allies are held in their states for the whole second. The loop is
        // checked in each frame because protection of 0.25 s, 15 frames, renewed every 0.2 s, 12
        // frames, must leave no gap.
        fighters[4]->替身无敌计时 = 1;
        fighters[5]->攻击状态 = "起身";
        Run(1);
        EXPECT_TRUE(fighters[0]->是否无敌);
    }
    EXPECT_GT(shield->效果计时器, 0);
    // Stopped: the protection runs out.
    shield->是否触发效果 = false;
    // Half a second is twice the length of one grant, so the last one has surely ended.
    Run(30);
    EXPECT_FALSE(fighters[0]->是否无敌);
}

TEST_F(SummonEffectRuleTest, TheShieldSlowsOnlyWhileItsSummonerIsFrozenAndArmed) {
    通灵特效脚本* shield = Bare("测试通灵", "Dalvrok", {0, 0, 0});
    Run(2);
    engine::Animator* animator = shield->特效动画.Get();
    ASSERT_NE(animator, nullptr);
    // Frozen first and armed afterwards, so that each condition is seen to be insufficient alone:
    // here the speed must stay at 1.
    owner->是否时停 = true;
    Run(1);
    EXPECT_FLOAT_EQ(animator->speed, 1);  // not armed
    shield->是否触发效果 = true;
    Run(1);
    EXPECT_FLOAT_EQ(animator->speed, 0.1f);
    owner->是否时停 = false;
    Run(1);
    EXPECT_FLOAT_EQ(animator->speed, 1);
    // Other clips are left alone.
    通灵特效脚本* other = Bare("测试通灵", "无名片段", {0, 0, 0});
    Run(1);
    // This summon meets both conditions, armed with a frozen summoner, so its clip is the one
    // thing that keeps it at full speed.
    other->是否触发效果 = true;
    owner->是否时停 = true;
    Run(1);
    EXPECT_FLOAT_EQ(other->特效动画->speed, 1);
    // The summoner gone: the slowdown is skipped and the speed left as it was.
    world.Destroy(owner->底座对象());
    Run(2);
    EXPECT_FLOAT_EQ(animator->speed, 0.1f);
}

// ---- registration and pooled reuse ----------------------------------------------------------------

TEST_F(SummonEffectRuleTest, ALiveSummonIsListedAndLeavesTheListWhenItGoesBackToThePool) {
    auto listed = [](const 通灵特效脚本* s) {
        int n = 0;
        // Counts instead of stopping at the first match, so that a summon registered twice would
        // show up as 2.
        for (const engine::Ref<通灵特效脚本>& r : 战斗对象缓存::当前通灵列表()) n += r.Get() == s;
        return n;
    };
    std::vector<通灵特效脚本*> pandas = Summon("熊猫", 1);
    ASSERT_EQ(pandas.size(), 1u);
    EXPECT_EQ(listed(pandas[0]), 1);
    RunUntilGone(pandas[0]);
    EXPECT_EQ(listed(pandas[0]), 0);
    owner->通灵冷却计时 = 0;
    std::vector<通灵特效脚本*> again = Summon("熊猫", 1);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0], pandas[0]);  // the pooled object
    EXPECT_EQ(listed(again[0]), 1);
}

TEST_F(SummonEffectRuleTest, APooledSummonKeepsItsOwnFieldsAndItsHeldFightersReadAsGoneOnceDestroyed) {
    std::vector<通灵特效脚本*> crabs = Summon("螃蟹", 1);
    ASSERT_EQ(crabs.size(), 1u);
    通灵特效脚本* crab = crabs[0];
    EXPECT_FLOAT_EQ(crab->下落加速度, -20);
    RunUntilGone(crab);
    TestFighter* gone = Spawn("敌方", {50, 0, 0});
    // The crab is already back in the pool here. Each field gets a value that differs from a plain
    // start, so a reset on the way out of the pool could not go unnoticed.
    crab->循环计数 = 5;
    crab->是否专属强化 = true;
    crab->是否触发效果2 = true;
    crab->效果计时器 = 0.4f;
    crab->追踪目标 = gone;
    crab->命中目标列表 = {engine::Ref<Character>(gone)};
    crab->图标贴图 = {"图标"};
    world.Destroy(gone->底座对象());
    runner.Run(1);
    // Summoned again: the same object, fields as they were.
    std::vector<通灵特效脚本*> again = Summon("螃蟹", 1);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0], crab) << "expected the pooled object";
    EXPECT_EQ(crab->循环计数, 5);
    EXPECT_TRUE(crab->是否专属强化);
    EXPECT_TRUE(crab->是否触发效果2);
    EXPECT_FLOAT_EQ(crab->效果计时器, 0.4f);
    EXPECT_EQ(crab->图标贴图, std::vector<std::string>{"图标"});
    EXPECT_EQ(crab->追踪目标.Get(), nullptr);
    // The size is unchanged while the entry reads as null: destroying a fighter does not remove it
    // from the list, so code that walks the list has to expect empty references.
    ASSERT_EQ(crab->命中目标列表.size(), 1u);
    EXPECT_EQ(crab->命中目标列表[0].Get(), nullptr);
    // A stale entry neither matches a new fighter nor stops the crab's callback.
    TestFighter* fresh = Spawn("敌方", {50, 0, 0});
    crab->命中回调("螃蟹命中", owner, fresh);
    EXPECT_NEAR(fresh->伤害加成, -0.2f, 1e-5f);
}

// ---- the creature summons' own rules --------------------------------------------------------------

TEST_F(SummonEffectRuleTest, TheSharkMakesASecondReversedPassOnlyWhenItsGrabCaughtNobody) {
    for (int facing : {1, -1}) {
        SCOPED_TRACE(facing);
        std::vector<通灵特效脚本*> sharks = Summon("鲨鱼", facing);
        ASSERT_EQ(sharks.size(), 1u);
        通灵特效脚本* shark = sharks[0];
        // The second round may get the first round's shark from the pool. A counter left at 9
        // would suppress the turn, so it is set after the summon and before any frame.
        shark->循环计数 = 0;
        // Through the first frame 4: turned, counter at 9, the clamp off, replaying from frame 1.
        RunClipFrames(46);
        EXPECT_EQ(shark->攻击方向, -facing);
        EXPECT_NEAR(shark->底座变换()->eulerAngles().y, facing == 1 ? 180 : 0, 1e-4f);
        EXPECT_EQ(shark->循环计数, 9);
        RunUntilGone(shark);
        // The second pass meets the turning point with the counter at 9, sets it back to 0 and
        // keeps its facing. That is what limits the shark to two passes and leaves it ready for
        // its next use.
        EXPECT_EQ(shark->循环计数, 0);
        EXPECT_EQ(shark->攻击方向, -facing);
        // Each pass makes two grab boxes and one attack box, so two passes give four and two.
        EXPECT_EQ(Count("鲨鱼抓取", true), 4);
        EXPECT_EQ(Count("鲨鱼"), 2);
        Clear();
        owner->伤害加成 = 0;
    }
}

TEST_F(SummonEffectRuleTest, ASharkWhoseSecondGrabCatchesSomeoneDoesNotTurn) {
    std::vector<通灵特效脚本*> sharks = Summon("鲨鱼", 1);
    ASSERT_EQ(sharks.size(), 1u);
    通灵特效脚本* shark = sharks[0];
    shark->循环计数 = 0;
    Run(1);
    // Out of reach of the first grab, where the second lands (the shark has run 6.4 by then).
    TestFighter* prey = Spawn("敌方", {shark->底座世界位置().x + 12, 0, 0});
    RunClipFrames(20);
    EXPECT_EQ(prey->受击状态, 受击态::抓取);
    // The catch has set the counter through the grab key. The turning point reads 9 as \"do not
    // turn\", whether it came from a catch or from an earlier turn.
    EXPECT_EQ(shark->循环计数, 9);
    RunClipFrames(27);
    EXPECT_EQ(shark->攻击方向, 1);
    // The turning point has been passed: the 9 was used up there without a turn.
    EXPECT_EQ(shark->循环计数, 0);
    RunUntilGone(shark);
    EXPECT_EQ(Count("鲨鱼抓取", true), 2);
    EXPECT_EQ(Count("鲨鱼"), 1);
}

TEST_F(SummonEffectRuleTest, TrosvinAttacksSixTimesAndLeavesOnTheSeventhStart) {
    // The counter is the number of passes already made, and the summon leaves once it has reached
    // six. Starting at 0 gives six passes and twelve boxes; starting at 3 gives 6 - 3 = 3 passes
    // and six boxes.
    struct Case {
        int counter;  // left by an earlier use
        int passes;
    } cases[] = {{0, 6}, {3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        std::vector<通灵特效脚本*> t = Summon("Trosvin", 1);
        ASSERT_EQ(t.size(), 1u);
        t[0]->循环计数 = c.counter;
        RunUntilGone(t[0]);
        EXPECT_FALSE(Active(t[0]));
        EXPECT_EQ(Count("Trosvin"), 2 * c.passes);
        // Set back on leaving, so the pooled object starts its next use with the full number of
        // passes.
        EXPECT_EQ(t[0]->循环计数, 0);
        for (const SeenBox& s : seen) EXPECT_EQ(s.命中回调, "暂无");
        Clear();
        owner->通灵冷却计时 = 0;
    }
}

TEST_F(SummonEffectRuleTest, TrosvinsPartnerVariantStripsSuperArmour) {
    通灵特效脚本* t = Bare("Trosvin", "Trosvin", {0, 0, 0}, 1, nullptr, "Fravolk");
    // The same count applies here: 6 - 5 leaves one pass with its two boxes.
    t->循环计数 = 5;  // one pass
    RunUntilGone(t);
    ASSERT_EQ(Count("Trosvin"), 2);
    for (const SeenBox& s : seen) EXPECT_EQ(s.命中回调, "清除霸体");
}

TEST_F(SummonEffectRuleTest, OnlyThePartnersDogJumpsOntoACloseOpponent) {
    for (const char* name : {"Lorrand", "Navrick"}) {
        SCOPED_TRACE(name);
        // The summoner's name decides whether the dog is the partner's, so it has to be set before
        // the summon.
        owner->角色名称 = name;
        std::vector<通灵特效脚本*> dogs = Summon("忍犬", 1);
        ASSERT_EQ(dogs.size(), 1u);
        通灵特效脚本* dog = dogs[0];
        RunClipFrames(15);  // past frame 2: the dog is on its run (20 units a second)
        const Vec3 root = dog->底座世界位置();
        // Spawned after the dog's place has been read, and off it in both x and y, so a jump can
        // be told from the run, which moves in x alone.
        TestFighter* prey = Spawn("敌方", {root.x + 5, root.y + 3, 0});
        RunClipFrames(5);  // up to event 999
        const bool partner = std::string(name) == "Lorrand";
        // The dog may be the pooled one of the round before, with this flag still true, so the
        // second round also shows that a summon by someone else clears it.
        EXPECT_EQ(dog->是否专属强化, partner);
        if (partner) {
            EXPECT_NEAR(dog->底座世界位置().x, BaseOf(prey).x, 1e-4f);
            EXPECT_NEAR(dog->底座世界位置().y, BaseOf(prey).y, 1e-4f);
        } else {
            // Five clip frames are ten scene frames, so at 20 units a second the run covers 20 *
            // 10 / 60, about 3.33 units.
            EXPECT_NEAR(dog->底座世界位置().x, root.x + 20.0f * 10 / 60, 1e-3f);  // only its own run
            EXPECT_NEAR(dog->底座世界位置().y, root.y, 1e-4f);
        }
        world.Destroy(prey->底座对象());
        Clear();
        owner->通灵冷却计时 = 0;
    }
}

TEST_F(SummonEffectRuleTest, TheRhinoTurnsBetweenItsChargesAndTheCrabForgetsItsVictimsAtItsStart) {
    std::vector<通灵特效脚本*> rhinos = Summon("犀牛", 1);
    ASSERT_EQ(rhinos.size(), 1u);
    RunUntilGone(rhinos[0]);
    EXPECT_EQ(rhinos[0]->攻击方向, -1);
    std::vector<std::string> order;
    // Writes each box as its facing and its kind, so a single comparison covers the number, the
    // order and the turn: four hits to the right, then hit, grab and hit to the left.
    for (const SeenBox& s : seen) order.push_back(std::to_string(s.facing) + (s.grab ? "抓" : "打"));
    const std::vector<std::string> expected = {"1打", "1打", "1打", "1打", "-1打", "-1抓", "-1打"};
    EXPECT_EQ(order, expected);
    Clear();

    // Stands far from the crab, so it can be in the victim list just because the test puts it
    // there, and a hit cannot add it again.
    TestFighter* old = Spawn("敌方", {60, 0, 0});
    owner->通灵冷却计时 = 0;
    std::vector<通灵特效脚本*> crabs = Summon("螃蟹", 1);
    ASSERT_EQ(crabs.size(), 1u);
    // Written after the summon but before its first frame, so it is the start of the clip that has
    // to clear it.
    crabs[0]->命中目标列表 = {engine::Ref<Character>(old)};
    Run(3);
    EXPECT_TRUE(crabs[0]->命中目标列表.empty());
}

// ---- the counter and reflect areas ----------------------------------------------------------------

using SummonEffectTriggerTest = SummonEffectFixture;

TEST_F(SummonEffectTriggerTest, TheCounterAreaMarksTheFirstOpposingAttackerOnce) {
    通灵特效脚本* s = Bare("测试通灵", "无名片段", {0, 0, 0});
    // Cleared by hand, because a flag or mark from an earlier use would make the area look as if
    // it had fired already.
    s->是否触发效果 = false;
    s->追踪目标 = nullptr;
    Run(2);
    // An own-side attack touching it: nothing.
    Place(owner, {-1.5f, 0, 0});
    owner->设置朝向(1);
    // The owner stands beside the area facing it, so its swing passes through and the side is what
    // keeps the flag down.
    owner->使用普攻();
    Run(15);
    EXPECT_FALSE(s->是否触发效果);
    // The first opponent's attack marks its owner; the second's changes nothing.
    TestFighter* first = Spawn("敌方", {1.5f, 0, 0});
    TestFighter* second = Spawn("敌方", {2, 0, 0});
    first->设置朝向(-1);
    second->设置朝向(-1);
    Run(2);
    first->使用普攻();
    Run(15);
    EXPECT_TRUE(s->是否触发效果);
    EXPECT_EQ(s->追踪目标.Get(), first);
    // The flag and the mark are both set by now, so the second attacker must not replace the
    // first.
    second->使用普攻();
    Run(15);
    EXPECT_EQ(s->追踪目标.Get(), first);
}

// A projectile thrown by `by`: the test projectile effect with a box that rides on it.
攻击特效脚本* Throw(Character* by, Vec3 at, int facing) {
    engine::GameObject* object = by->生成攻击特效(engine::Resources::Load("测试飞行物"), {at.x, at.y}, {1, 1},
                                                  facing, "飞", by, by->角色归属, "暂无", 0);
    // The spawn can fail, so callers assert on the result before using it.
    if (!object) return nullptr;
    攻击特效脚本* p = object->GetComponentInChildren<攻击特效脚本>(true);
    p->是否飞行物 = true;  // what a projectile's clip says at its start
    // The speed and distance set here are the values that the reflect test sees replaced by 50 and
    // 20.
    p->水平移动(30, 10);
    constexpr 攻击框行 kBox = 通灵框表::攻击基线(
        {.说明 = "飞行物", .伤害 = 100, .宽 = 1, .深 = 1, .持续 = 5, .站立 = {"僵直", 1, "地面受击1"}}, 4);
    p->生成攻击框(kBox);
    return p;
}

TEST_F(SummonEffectTriggerTest, TheReflectAreaTurnsAnOpposingProjectileBackOntoItsThrowersSide) {
    ASSERT_NE(Bare("测试反弹通灵", "待机", {0, 0, 0}), nullptr);
    Run(2);
    TestFighter* thrower = Spawn("敌方", {6, 0, 0});
    Run(1);
    攻击特效脚本* p = Throw(thrower, {4, 0, 0}, -1);
    ASSERT_NE(p, nullptr);
    Attack* box = nullptr;
    // Stops as soon as the box has been found and the projectile has changed sides, so the checks
    // see it shortly after the turn. The limit of 40 frames ends the loop if nothing is reflected,
    // and the side check then fails.
    for (int i = 0; i < 40 && (!box || p->归属 == "敌方"); ++i) {
        Run(1);
        for (Attack* a : world.FindObjectsOfType<Attack>())
            if (a->说明 == "飞行物") box = a;
    }
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(p->归属, "己方");
    EXPECT_EQ(box->归属, "己方");
    // The reflection changes the side but not the owner: the box still belongs to the fighter who
    // threw it.
    EXPECT_EQ(box->绑定角色.Get(), thrower);
    EXPECT_EQ(box->击退方向, 1);  // was -1 (thrown to the left)
    EXPECT_EQ(p->攻击方向, 1);
    EXPECT_NEAR(p->底座变换()->eulerAngles().y, 0, 1e-4f);
    EXPECT_FLOAT_EQ(p->水平移动速度, 50);
    EXPECT_FLOAT_EQ(p->水平移动距离, 20);
    // Now of the summon's side, it passes the area when it enters again.
    Run(5);
    EXPECT_EQ(p->归属, "己方");
}

TEST_F(SummonEffectTriggerTest, TheReflectAreaIgnoresOwnSideBoxesAndBoxesWithoutAProjectile) {
    Bare("测试反弹通灵", "待机", {0, 0, 0});
    Run(2);
    // An own-side projectile.
    攻击特效脚本* own = Throw(owner, {-3, 0, 0}, 1);
    ASSERT_NE(own, nullptr);
    // An opponent's sword swing (no effect object).
    TestFighter* swordsman = Spawn("敌方", {1.5f, 0, 0});
    swordsman->设置朝向(-1);
    Run(1);
    swordsman->使用普攻();
    // An opponent's box whose effect is no projectile.
    攻击特效脚本* slow = Throw(swordsman, {3, 0, 0}, -1);
    ASSERT_NE(slow, nullptr);
    // Cleared before the next frame runs, so the area meets this box as one whose effect is no
    // projectile, while all else is like a thrown one.
    slow->是否飞行物 = false;
    Run(30);
    EXPECT_EQ(own->归属, "己方");
    EXPECT_EQ(own->攻击方向, 1);
    EXPECT_EQ(slow->归属, "敌方");
    EXPECT_EQ(slow->攻击方向, -1);
    // Covers the boxes of the swing and of the slow effect at once, as both belong to the
    // swordsman. Boxes that have already ended are not seen here, so the effect's own side is
    // checked separately above.
    for (Attack* a : world.FindObjectsOfType<Attack>())
        if (a->绑定角色.Get() == swordsman) {
            EXPECT_EQ(a->归属, "敌方");
        }
}

}  // namespace
