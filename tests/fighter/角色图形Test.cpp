#include "fighter/角色图形.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Physics2D.h"
#include "engine/RenderCollector.h"
#include "engine/Resources.h"
#include "engine/SpriteView.h"
#include "engine/BoxTrigger.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/headless/HeadlessRunner.h"
#include "fighter/Character.h"
#include "fighter/特效绘制.h"
#include "state/ObjectPool.h"
#include "state/全局管理脚本.h"
#include "state/角色信息SO.h"
#include "state/预制体池.h"

namespace {

constexpr 动作类别 kAllKinds[] = {
    动作类别::待机, 动作类别::行走, 动作类别::冲刺, 动作类别::跳起, 动作类别::跳落, 动作类别::攻击,
    动作类别::结印, 动作类别::出场, 动作类别::胜利, 动作类别::僵直, 动作类别::浮空, 动作类别::躺地,
    动作类别::抓取, 动作类别::起身, 动作类别::替身, 动作类别::死亡,
};

// Schemes far enough apart (配色差, in ΔE of L*a*b*) to tell two figures apart at a glance, and
// torso colours that read as two colours (about 2 is the least the eye tells apart).
constexpr float kDistinctColours = 25.0f;
constexpr float kDistinctTorsos = 15.0f;
// A joint that moved by this much (radians, or figure heights for the offsets) shows.
constexpr float kVisiblePoseChange = 0.25f;

class FigureContentTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { engine::Resources::LoadAll(); }
};

// Every pair of rows of the roster, across groups as well as within one, looks apart: in the
// scheme as a whole and in the torso colour alone, the colour that covers most of a figure.
TEST_F(FigureContentTest, EveryRowOfTheTableLooksUnlikeEveryOtherRow) {
    const 角色信息SO table = 角色信息SO::Load("忍者池");
    ASSERT_GT(table.角色信息.size(), 60u);
    const int rows = static_cast<int>(table.角色信息.size());
    for (int a = 0; a < rows; ++a)
        for (int b = a + 1; b < rows; ++b) {
            const 配色 x = 角色配色(table, a), y = 角色配色(table, b);
            const std::string pair = table.角色信息[a].展示名称 + " and " + table.角色信息[b].展示名称;
            EXPECT_GE(配色差(x, y), kDistinctColours) << pair;
            EXPECT_GE(色差(x.衣, y.衣), kDistinctTorsos) << pair;
        }
}

// Reference values of the colour difference: black to white is 100 (lightness alone), pure red
// lies at L*a*b* (53.2, 80.1, 67.2), mid grey at lightness 53.4.
TEST(FigureColoursTest, TheColourDifferenceIsTheDistanceInLab) {
    struct Case {
        engine::Color a, b;
        float expected;
    };
    const Case cases[] = {
        {{0, 0, 0, 1}, {1, 1, 1, 1}, 100.0f},
        {{1, 0, 0, 1}, {0, 0, 0, 1}, 117.34f},
        {{0.5f, 0.5f, 0.5f, 1}, {0, 0, 0, 1}, 53.39f},
        {{0.2f, 0.6f, 0.3f, 1}, {0.2f, 0.6f, 0.3f, 1}, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(色差(c.a, c.b), c.expected, 0.3f);
        EXPECT_NEAR(色差(c.b, c.a), c.expected, 0.3f);
    }
}

// The palette grows without changing what it gave: a scheme is the same however many were taken
// before it, and the alternate scheme of every one stands apart from it and keeps skin and hair.
TEST(FigureColoursTest, TheAlternateSchemeOfEveryPaletteEntryStandsApartFromIt) {
    for (int i = 0; i < 120; ++i) {
        const 配色 own = 调色板配色(i), other = 替换配色(own);
        EXPECT_GE(配色差(own, other), 2 * kDistinctColours) << i;
        EXPECT_GE(色差(own.衣, other.衣), 2 * kDistinctColours) << i;
        EXPECT_EQ(色差(own.肤, other.肤), 0.0f) << i;
        EXPECT_EQ(色差(own.发, other.发), 0.0f) << i;
        // The legs still stand off the new torso, so the figure reads as jointed.
        EXPECT_GE(色差(other.衣, other.裤), 20.0f) << i;
    }
}

// A war mob's difference stays within a few per cent of size and a quarter of shade, and the
// spawns of a crowd differ from each other in all three (shade, height, the step of their clips).
TEST(FigureColoursTest, EachWarMobDiffersByItsSpawn) {
    float smallest = 2, largest = 0, darkest = 2, lightest = 0, earliest = 1, latest = 0;
    int distinct = 0;
    for (uint32_t seed = 0; seed < 500; ++seed) {
        const 个体差异 d = 个体差异Of(seed);
        EXPECT_EQ(个体差异Of(seed).身高, d.身高);
        EXPECT_GE(d.身高, 0.94f);
        EXPECT_LE(d.身高, 1.06f);
        EXPECT_GE(d.明暗, 0.75f);
        EXPECT_LE(d.明暗, 1.25f);
        EXPECT_GE(d.相位, 0.0f);
        EXPECT_LE(d.相位, 1.0f);
        smallest = std::min(smallest, d.身高), largest = std::max(largest, d.身高);
        darkest = std::min(darkest, d.明暗), lightest = std::max(lightest, d.明暗);
        earliest = std::min(earliest, d.相位), latest = std::max(latest, d.相位);
        if (seed > 0 && std::fabs(d.身高 - 个体差异Of(seed - 1).身高) > 0.01f) ++distinct;
    }
    EXPECT_GT(largest - smallest, 0.1f);
    EXPECT_GT(lightest - darkest, 0.4f);
    EXPECT_GT(latest - earliest, 0.8f);
    EXPECT_GT(distinct, 300);
    const 配色 base = 调色板配色(3);
    EXPECT_GT(色差(套用差异(base, {0.75f, 1}).衣, 套用差异(base, {1.25f, 1}).衣), 12.0f);
}

TEST(FigureColoursTest, APositionOutsideTheTableStillGetsASchemeAndTheSameEveryTime) {
    角色信息SO empty;
    EXPECT_EQ(配色差(角色配色(empty, 5), 角色配色(empty, 5)), 0.0f);
    EXPECT_EQ(配色差(角色配色(empty, -1), 角色配色(empty, -1)), 0.0f);
}

// ---- poses ------------------------------------------------------------------------------------

TEST(FigurePoseTest, EveryKindOfClipPosesTheFigureUnlikeIdle) {
    const std::vector<float> strikes{0.4f};
    for (动作类别 kind : kAllKinds) {
        if (kind == 动作类别::待机) continue;
        float largest = 0;
        for (float t : {0.1f, 0.25f, 0.4f, 0.5f, 0.75f, 0.95f}) {
            const float d = 姿势差(计算姿势(kind, t, strikes), 计算姿势(动作类别::待机, t));
            largest = std::max(largest, d);
        }
        EXPECT_GT(largest, kVisiblePoseChange) << 类别名(kind);
    }
}

TEST(FigurePoseTest, EveryWayOfStrikingDiffersFromIdleAndFromTheOthersAtTheStrike) {
    const std::vector<float> strikes{0.5f};
    const 出招式 all[] = {出招式::直拳, 出招式::横扫, 出招式::踢, 出招式::上勾, 出招式::双手};
    for (出招式 a : all) {
        EXPECT_GT(姿势差(计算姿势(动作类别::攻击, 0.5f, strikes, a), 计算姿势(动作类别::待机, 0.5f)), kVisiblePoseChange);
        for (出招式 b : all) {
            if (a == b) continue;
            EXPECT_GT(姿势差(计算姿势(动作类别::攻击, 0.5f, strikes, a), 计算姿势(动作类别::攻击, 0.5f, strikes, b)),
                      kVisiblePoseChange);
        }
    }
}

// The strike lands on the clip's strike frames: struck on the frame and held just after, wound up
// before the first and partly again before each later one.
TEST(FigurePoseTest, AnAttackStrikesOnItsStrikeTimesAfterAWindUp) {
    const std::vector<float> cases[] = {{0.3f}, {0.55f}, {0.2f, 0.7f}, {0.25f, 0.45f, 0.8f}};
    auto pose = [](float t, const std::vector<float>& strikes) {
        return 计算姿势(动作类别::攻击, t, strikes, 出招式::直拳);
    };
    for (const std::vector<float>& strikes : cases) {
        float before = 0;
        for (float s : strikes) {
            const 姿势 strike = pose(s, strikes);
            EXPECT_LT(姿势差(strike, pose(s + 0.03f, strikes)), 0.05f) << s;
            float away = 0;
            for (float t = before; t < s; t += 0.01f) away = std::max(away, 姿势差(strike, pose(t, strikes)));
            EXPECT_GT(away, kVisiblePoseChange) << s;
            before = s + 0.01f;
        }
        // Recovered toward the guard stance by the end.
        EXPECT_LT(姿势差(pose(1, strikes), 计算姿势(动作类别::待机, 0)), 0.5f);
    }
}

TEST(FigurePoseTest, AnAttackStrikingOnItsFirstFrameAndOneWithoutStrikeTimesStillStrike) {
    const 姿势 atOnce = 计算姿势(动作类别::攻击, 0, {0.0f}, 出招式::横扫);
    EXPECT_LT(姿势差(atOnce, 计算姿势(动作类别::攻击, 0.05f, {0.0f}, 出招式::横扫)), 0.05f);
    EXPECT_GT(姿势差(atOnce, 计算姿势(动作类别::待机, 0)), kVisiblePoseChange);
    // No strike time: a strike a third of the way in.
    EXPECT_GT(姿势差(计算姿势(动作类别::攻击, 0.33f, {}), 计算姿势(动作类别::攻击, 0.1f, {})), kVisiblePoseChange);
}

TEST(FigurePoseTest, LoopingKindsRepeatAndOthersHoldTheirLastPose) {
    for (动作类别 kind : {动作类别::待机, 动作类别::行走, 动作类别::冲刺, 动作类别::抓取})
        EXPECT_LT(姿势差(计算姿势(kind, 0.3f), 计算姿势(kind, 2.3f)), 1e-4f) << 类别名(kind);
    for (动作类别 kind : {动作类别::躺地, 动作类别::死亡, 动作类别::胜利, 动作类别::浮空})
        EXPECT_LT(姿势差(计算姿势(kind, 1), 计算姿势(kind, 3.5f)), 1e-4f) << 类别名(kind);
    // A time that is not a number draws the start of the clip instead of garbage.
    EXPECT_LT(姿势差(计算姿势(动作类别::行走, std::nanf("")), 计算姿势(动作类别::行走, 0)), 1e-4f);
}

TEST(FigurePoseTest, TheSubstitutionStartsHiddenInItsPuffAndEndsClear) {
    EXPECT_GT(计算姿势(动作类别::替身, 0).烟雾, 0.9f);
    EXPECT_EQ(计算姿势(动作类别::替身, 1).烟雾, 0.0f);
    for (动作类别 kind : kAllKinds) {
        if (kind == 动作类别::替身) continue;
        EXPECT_EQ(计算姿势(kind, 0.5f, {0.5f}).烟雾, 0.0f) << 类别名(kind);
    }
}

// ---- kinds --------------------------------------------------------------------------------------

TEST(FigureKindTest, TheKindComesFromTheHitStateThenTheClipThenTheMotion) {
    struct Case {
        const char* clip;
        受击状态值 hit;
        const char* attack;
        bool jumping;
        float fall;
        bool dashing;
        动作类别 expected;
    };
    const Case cases[] = {
        {"待机", "无", "无", false, 0, false, 动作类别::待机},
        {"待机（炎刀）", "无", "无", false, 0, false, 动作类别::待机},
        {"移动", "无", "无", false, 0, false, 动作类别::行走},
        {"移动（Velgrim）", "无", "无", false, 0, false, 动作类别::行走},
        {"移动", "无", "无", false, 0, true, 动作类别::冲刺},
        {"待机", "无", "无", true, 5, false, 动作类别::跳起},
        {"待机", "无", "无", true, -5, false, 动作类别::跳落},
        {"普攻1段", "无", "普攻1段", false, 0, true, 动作类别::攻击},
        {"一技能1段空中", "无", "一技能1段空中", true, 5, false, 动作类别::攻击},
        {"移动切刀", "无", "移动切刀", false, 0, false, 动作类别::攻击},
        {"秘卷通灵", "无", "秘卷通灵", false, 0, false, 动作类别::结印},
        {"秘卷镇神门", "无", "秘卷镇神门", false, 0, false, 动作类别::结印},
        {"出场", "无", "出场", false, 0, false, 动作类别::出场},
        {"胜利", "无", "无", false, 0, false, 动作类别::胜利},
        {"地面受击1", "僵直", "无", false, 0, false, 动作类别::僵直},
        {"受击动作", "僵直", "无", false, 0, false, 动作类别::僵直},
        {"空中受击2", "浮空", "无", false, 0, false, 动作类别::浮空},
        {"弹地", "浮空", "无", false, 0, false, 动作类别::浮空},
        {"下落", "浮空", "无", false, 0, false, 动作类别::浮空},
        {"躺地", "躺地", "无", false, 0, false, 动作类别::躺地},
        {"起身", "无", "起身", false, 0, false, 动作类别::起身},
        {"抓取受击2", "抓取", "无", false, 0, false, 动作类别::抓取},
        // A grabbed fighter whose clip is still the one it was struck in is held all the same.
        {"普攻3段", "抓取", "无", false, 0, false, 动作类别::抓取},
        {"替身", "无", "替身", false, 0, false, 动作类别::替身},
        {"主动替身", "无", "主动替身", false, 0, false, 动作类别::替身},
        {"死亡", "死亡", "无", false, 0, false, 动作类别::死亡},
        {"普攻2段", "死亡", "普攻2段", false, 0, false, 动作类别::死亡},
    };
    for (const Case& c : cases) {
        图形状态 s;
        s.片段 = c.clip;
        s.受击状态 = c.hit;
        s.攻击状态 = c.attack;
        s.跳跃 = c.jumping;
        s.下落速度 = c.fall;
        s.冲刺 = c.dashing;
        EXPECT_EQ(类别名(判断类别(s)), std::string(类别名(c.expected))) << c.clip << " / " << c.hit;
    }
}

TEST(FigureKindTest, StrikeTimesAreTheClipsA动画事件FramesInOrder) {
    engine::AnimationClip clip;
    clip.length = 1.2f;
    clip.events = {{0.0f, "A动画事件", {}}, {0.3f, "普攻下一段可接", {}}, {0.9f, "A动画事件", {}},
                   {0.6f, "A动画事件", {}}, {0.6f, "A动画事件", {}}, {1.2f, "攻击结束", {}}};
    const std::vector<float> times = 出招时刻(clip);
    ASSERT_EQ(times.size(), 3u);
    EXPECT_FLOAT_EQ(times[0], 0);
    EXPECT_FLOAT_EQ(times[1], 0.5f);
    EXPECT_FLOAT_EQ(times[2], 0.75f);
}

TEST(FigureKindTest, ConsecutiveStagesStrikeDifferentlyAndUltimatesWithBothHands) {
    EXPECT_NE(判断出招式("普攻1段"), 判断出招式("普攻2段"));
    EXPECT_NE(判断出招式("普攻2段"), 判断出招式("普攻3段"));
    EXPECT_EQ(判断出招式("奥义"), 出招式::双手);
    EXPECT_EQ(判断出招式("一技能奥义"), 出招式::双手);
}

// ---- the component on a fighter -------------------------------------------------------------------

struct Extent {
    float minY = 1e9f, maxY = -1e9f, minX = 1e9f, maxX = -1e9f;
};
Extent LocalExtent(const engine::SpriteView& view) {
    Extent e;
    for (const engine::SketchPart& part : view.sketch)
        for (const engine::Vec2& p : part.corners) {
            e.minY = std::min(e.minY, p.y), e.maxY = std::max(e.maxY, p.y);
            e.minX = std::min(e.minX, p.x), e.maxX = std::max(e.maxX, p.x);
        }
    return e;
}

class FigureComponentTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { engine::Resources::LoadAll(); }
    void SetUp() override {
        ObjectPool::Instance().对象池初始化();
        tables_ = world_.CreateObject("预制体池")->AddComponent<预制体池>();
    }
    void TearDown() override { ObjectPool::Instance().对象池初始化(); }

    Character* Spawn(const char* templateName, float x) {
        engine::GameObject* root = world_.Instantiate(*engine::Resources::Load(templateName), {x, 0, 0}, {0, 0, 0});
        root->SetActive(true);
        return root->GetComponentInChildren<Character>();
    }
    static 角色图形* FigureOf(Character* c) {
        return c->角色贴图 ? c->角色贴图->gameObject()->GetComponent<角色图形>() : nullptr;
    }

    engine::World world_;
    engine::HeadlessRunner runner_{world_};
    预制体池* tables_ = nullptr;
};

TEST_F(FigureComponentTest, TheFighterBaseDrawsItsBodyAsAFigureOnlyOnDrawnFrames) {
    Character* c = Spawn("占位角色", 0);
    ASSERT_NE(c, nullptr);
    角色图形* figure = FigureOf(c);
    ASSERT_NE(figure, nullptr);
    runner_.Run(10);
    EXPECT_TRUE(c->角色贴图->sketch.empty());  // a headless frame builds nothing
    engine::RenderCollector::Collect(world_);
    EXPECT_GT(c->角色贴图->sketch.size(), 10u);
    // The base ring keeps its shape without the object's name on it.
    ASSERT_NE(c->底座贴图, nullptr);
    EXPECT_EQ(c->底座贴图->sketch.size(), 1u);
    // The figure stands 角色体型[0] tall, feet on the base.
    const Extent e = LocalExtent(*c->角色贴图);
    const float feet = c->角色位置->position().y - c->角色贴图->transform()->position().y;
    EXPECT_NEAR(e.minY, feet, 0.15f);
    EXPECT_NEAR(e.maxY - e.minY, c->角色体型[0], 0.5f);
}

TEST_F(FigureComponentTest, EachBuiltFighterTakesTheColoursOfItsOwnRow) {
    Character* a = Spawn("Ulrevin", -3);
    Character* b = Spawn("Cindrow", 3);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    engine::RenderCollector::Collect(world_);
    ASSERT_NE(FigureOf(a), nullptr);
    ASSERT_NE(FigureOf(b), nullptr);
    const 角色信息SO& table = tables_->忍者池;
    ASSERT_GE(FigureOf(a)->配色行(), 0);
    EXPECT_EQ(table.角色信息[FigureOf(a)->配色行()].图标名称, "Ulrevin");
    EXPECT_EQ(table.角色信息[FigureOf(b)->配色行()].图标名称, "Cindrow");
    EXPECT_GT(配色差(FigureOf(a)->当前配色(), FigureOf(b)->当前配色()), kDistinctColours);
}

TEST_F(FigureComponentTest, AKnockedDownFighterLiesLowAndWideAndGetsUpTall) {
    Character* c = Spawn("占位角色", 0);
    ASSERT_NE(c, nullptr);
    runner_.Run(2);
    engine::RenderCollector::Collect(world_);
    const Extent standing = LocalExtent(*c->角色贴图);
    c->受击状态 = "躺地";
    c->角色动画->Play("躺地");
    runner_.Run(20);
    engine::RenderCollector::Collect(world_);
    const Extent lying = LocalExtent(*c->角色贴图);
    const float height = c->角色体型[0];
    EXPECT_LT(lying.maxY - lying.minY, 0.35f * height);
    EXPECT_GT(lying.maxX - lying.minX, 0.8f * height);
    EXPECT_GT(standing.maxY - standing.minY, 0.85f * height);
}

// Two placeholder fighters of different rows: each side's figure takes the row its lineup put on
// stage, so they do not look alike.
TEST_F(FigureComponentTest, PlaceholderFightersOfDifferentRowsTakeTheRowOfTheirSidesLineup) {
    全局管理脚本* g = world_.CreateObject("全局管理")->AddComponent<全局管理脚本>();
    ASSERT_EQ(全局管理脚本::Instance.Get(), g);
    const auto& rows = tables_->忍者池.角色信息;
    std::vector<int> placeholders;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
        if (rows[i].图标绑定对象名称 == "占位角色") placeholders.push_back(i);
    ASSERT_GE(placeholders.size(), 3u);
    g->己方阵容 = {placeholders[1], placeholders[2]};
    g->敌方阵容 = {placeholders[2]};
    g->双方当前登场位 = {0, 0};
    Character* own = Spawn("占位角色", -3);
    Character* foe = Spawn("占位角色", 3);
    Character* other = Spawn("占位角色", 6);  // a fighter of neither side
    own->角色归属 = "己方";
    foe->角色归属 = "敌方";
    engine::RenderCollector::Collect(world_);
    EXPECT_EQ(FigureOf(own)->配色行(), placeholders[1]);
    EXPECT_EQ(FigureOf(foe)->配色行(), placeholders[2]);
    EXPECT_EQ(FigureOf(other)->配色行(), placeholders[0]);
    EXPECT_GT(配色差(FigureOf(own)->当前配色(), FigureOf(foe)->当前配色()), kDistinctColours);
}

// A clone of a drawn fighter (a shadow clone, a pooled copy) draws its own body, not the original's.
TEST_F(FigureComponentTest, ACloneOfADrawnFighterDrawsItsOwnBody) {
    Character* original = Spawn("占位角色", 0);
    engine::RenderCollector::Collect(world_);
    engine::GameObject* copy = world_.Instantiate(*original->底座对象());
    copy->SetActive(true);
    Character* clone = copy->GetComponentInChildren<Character>();
    ASSERT_NE(clone, nullptr);
    ASSERT_NE(clone->角色贴图.Get(), original->角色贴图.Get());
    EXPECT_EQ(clone->角色贴图->gameObject()->GetComponents<角色图形>().size(), 1u);
    clone->角色贴图->sketch.clear();
    original->角色贴图->sketch.clear();
    engine::RenderCollector::Collect(world_);
    EXPECT_FALSE(clone->角色贴图->sketch.empty());
    EXPECT_FALSE(original->角色贴图->sketch.empty());
}

bool AnyDrawLabelled(const engine::RenderList& list, const std::string& text) {
    return std::any_of(list.sprites.begin(), list.sprites.end(),
                       [&](const engine::SpriteDraw& d) { return d.label.find(text) != std::string::npos; });
}

TEST_F(FigureComponentTest, TheNameShowsInTheDebugViewOnlyAndNeverOnTheBody) {
    Character* c = Spawn("Ulrevin", 0);
    ASSERT_NE(c, nullptr);
    runner_.Run(2);
    ASSERT_EQ(c->角色名称, "Ulrevin");
    EXPECT_FALSE(AnyDrawLabelled(engine::RenderCollector::Collect(world_), "Ulrevin"));

    engine::Physics2D::showHitBoxes = true;
    const engine::RenderList debug = engine::RenderCollector::Collect(world_);
    engine::Physics2D::showHitBoxes = false;
    EXPECT_TRUE(AnyDrawLabelled(debug, "Ulrevin"));
    EXPECT_FALSE(c->角色贴图->sketch.empty());  // the body is still the figure

    EXPECT_FALSE(AnyDrawLabelled(engine::RenderCollector::Collect(world_), "Ulrevin"));
}

// A mirror match: the opposing copy of a fighter the own side fields wears the alternate
// scheme; the own copy and an opponent of another row keep their row's.
TEST_F(FigureComponentTest, TheOpposingCopyOfTheOwnFighterWearsTheAlternateScheme) {
    全局管理脚本* g = world_.CreateObject("全局管理")->AddComponent<全局管理脚本>();
    g->己方阵容 = {0};
    g->敌方阵容 = {0};
    g->双方当前登场位 = {0, 0};
    Character* own = Spawn("Ulrevin", -3);
    Character* copy = Spawn("Ulrevin", 3);
    Character* other = Spawn("Cindrow", 6);
    own->角色归属 = "己方";
    copy->角色归属 = "敌方";
    other->角色归属 = "敌方";
    engine::RenderCollector::Collect(world_);
    EXPECT_FALSE(FigureOf(own)->替换配色中());
    EXPECT_TRUE(FigureOf(copy)->替换配色中());
    EXPECT_FALSE(FigureOf(other)->替换配色中());
    EXPECT_EQ(FigureOf(copy)->配色行(), FigureOf(own)->配色行());
    EXPECT_GT(配色差(FigureOf(own)->当前配色(), FigureOf(copy)->当前配色()), kDistinctColours);
    EXPECT_EQ(配色差(FigureOf(other)->当前配色(), 角色配色(tables_->忍者池, FigureOf(other)->配色行())), 0.0f);

    // Without a lineup, a copy of a fighter the own side has on the field is a mirror all the same.
    g->己方阵容.clear();
    g->敌方阵容.clear();
    Character* late = Spawn("Ulrevin", 9);
    late->角色归属 = "敌方";
    engine::RenderCollector::Collect(world_);
    EXPECT_TRUE(FigureOf(late)->替换配色中());
}

// The sides are marked on the floor: a band round each base ring, in one colour for the own side
// and another for the opposing one, within the ring; a fighter of neither side has none, and the
// band goes with the ring when it vanishes.
TEST_F(FigureComponentTest, ABandRoundTheBaseRingMarksTheSide) {
    Character* own = Spawn("Ulrevin", -3);
    Character* foe = Spawn("Cindrow", 3);
    Character* neither = Spawn("占位角色", 6);
    own->角色归属 = "己方";
    foe->角色归属 = "敌方";
    engine::RenderCollector::Collect(world_);
    EXPECT_EQ(FigureOf(neither)->阵营标记视图(), nullptr);
    const engine::SpriteView* ownMark = FigureOf(own)->阵营标记视图();
    const engine::SpriteView* foeMark = FigureOf(foe)->阵营标记视图();
    ASSERT_NE(ownMark, nullptr);
    ASSERT_NE(foeMark, nullptr);
    ASSERT_FALSE(ownMark->sketch.empty());
    ASSERT_FALSE(foeMark->sketch.empty());
    EXPECT_GT(色差(ownMark->sketch[0].color, foeMark->sketch[0].color), 40.0f);
    for (Character* c : {own, foe}) {
        const engine::SpriteView* mark = FigureOf(c)->阵营标记视图();
        EXPECT_TRUE(mark->enabled());
        for (const engine::SketchPart& part : mark->sketch)
            for (const engine::Vec2& p : part.corners) {
                EXPECT_LE(std::fabs(p.x), c->底座贴图->size.x * 0.5f + 0.05f);
                EXPECT_LE(std::fabs(p.y), c->底座贴图->size.y * 0.5f + 0.05f);
            }
    }
    own->底座贴图->color.a = 0;
    engine::RenderCollector::Collect(world_);
    EXPECT_FALSE(FigureOf(own)->阵营标记视图()->enabled());
}

// In the war the mobs of one template differ a little in shade and drawn height; their collider
// and their size in the rules stay as the template has them.
TEST_F(FigureComponentTest, WarMobsOfOneTemplateDrawSlightlyDifferentButKeepTheirBoxes) {
    全局管理脚本* g = world_.CreateObject("全局管理")->AddComponent<全局管理脚本>();
    g->玩法模式 = 玩法::群雄大战;
    std::vector<Character*> mobs;
    for (int i = 0; i < 6; ++i) {
        Character* c = Spawn("占位角色", static_cast<float>(i));
        c->角色归属 = "敌方";
        mobs.push_back(c);
    }
    const engine::Vec2 collider = mobs[0]->角色碰撞 ? mobs[0]->角色碰撞->size : engine::Vec2{};
    const float size = mobs[0]->角色体型[0];
    engine::RenderCollector::Collect(world_);
    float lowest = 1e9f, highest = -1e9f, darkest = 1e9f, lightest = -1e9f;
    for (Character* c : mobs) {
        const Extent e = LocalExtent(*c->角色贴图);
        lowest = std::min(lowest, e.maxY - e.minY), highest = std::max(highest, e.maxY - e.minY);
        const float shade = FigureOf(c)->当前配色().衣.r + FigureOf(c)->当前配色().衣.g + FigureOf(c)->当前配色().衣.b;
        darkest = std::min(darkest, shade), lightest = std::max(lightest, shade);
        EXPECT_LE(std::fabs(FigureOf(c)->差异().身高 - 1), 0.06f + 1e-5f);
        EXPECT_EQ(c->角色体型[0], size);
        if (c->角色碰撞) {
            EXPECT_EQ(c->角色碰撞->size.x, collider.x);
            EXPECT_EQ(c->角色碰撞->size.y, collider.y);
        }
    }
    EXPECT_GT(highest - lowest, 0.02f * size);
    EXPECT_GT(lightest - darkest, 0.03f);

    // Outside the war the copies look alike.
    g->玩法模式 = 玩法::演练模式;
    Character* a = Spawn("占位角色", 10);
    Character* b = Spawn("占位角色", 12);
    a->角色归属 = b->角色归属 = "敌方";
    engine::RenderCollector::Collect(world_);
    EXPECT_EQ(FigureOf(a)->差异().身高, 1.0f);
    EXPECT_EQ(配色差(FigureOf(a)->当前配色(), FigureOf(b)->当前配色()), 0.0f);
}

// The drawn colour of part `index` of a view's sketch, as the frame gets it (the view's colour,
// material and flash applied).
engine::Color DrawnColour(const engine::SpriteView& view, size_t index) {
    std::vector<engine::SpriteDraw> draws;
    view.AppendDraws(draws);
    return index < draws.size() ? draws[index].color : engine::Color::Clear();
}

float ChannelGap(engine::Color a, engine::Color b) {
    return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b), std::fabs(a.a - b.a)});
}

// The template a row of the fighter table is built from, when it is built (the placeholder
// fighter's rows are not).
std::string BuiltTemplate(const 角色信息SO& table, int row) {
    const std::string& name = table.角色信息[static_cast<size_t>(row)].图标绑定对象名称;
    return name != "占位角色" && engine::Resources::Has(name) ? name : std::string();
}

// Every built row's idle figure, standing as the own side's fighter, draws its torso and its face
// in its row's scheme, whatever colour the template's placeholder sprite had.
TEST_F(FigureComponentTest, EveryBuiltRowsIdleFigureWearsItsOwnScheme) {
    全局管理脚本* g = world_.CreateObject("全局管理")->AddComponent<全局管理脚本>();
    g->双方当前登场位 = {0, 0};
    const 角色信息SO& table = tables_->忍者池;
    int built = 0;
    for (int row = 0; row < static_cast<int>(table.角色信息.size()); ++row) {
        const std::string name = BuiltTemplate(table, row);
        if (name.empty()) continue;
        SCOPED_TRACE(name);
        ++built;
        g->己方阵容 = {row};
        Character* c = Spawn(name.c_str(), 0);
        ASSERT_NE(c, nullptr);
        c->角色归属 = "己方";
        runner_.Run(2);
        engine::RenderCollector::Collect(world_);
        角色图形* figure = FigureOf(c);
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(figure->配色行(), row);
        const 配色 scheme = 角色配色(table, row);
        const engine::SpriteView& body = *c->角色贴图;
        EXPECT_LE(ChannelGap(DrawnColour(body, figure->部位().躯干), scheme.衣), 0.01f) << "torso";
        EXPECT_LE(ChannelGap(DrawnColour(body, figure->部位().脸), scheme.肤), 0.01f) << "face";
        world_.Destroy(c->底座对象());
        runner_.Run(1);
    }
    EXPECT_GT(built, 60);
}

// What a move sets on the body sprite after it came from its template still shows over the
// scheme: a grey copy, a fade, a flash.
TEST_F(FigureComponentTest, AMovesTintFadeAndFlashStillLieOverTheScheme) {
    Character* c = Spawn("Bralvin", 0);
    ASSERT_NE(c, nullptr);
    runner_.Run(2);
    engine::RenderCollector::Collect(world_);
    engine::SpriteView& body = *c->角色贴图;
    const 角色图形& figure = *FigureOf(c);
    const engine::Color torso = figure.当前配色().衣;
    EXPECT_LE(ChannelGap(DrawnColour(body, figure.部位().躯干), torso), 0.01f);

    body.color = {0.5f, 0.5f, 0.5f, 1};  // a grey copy
    engine::RenderCollector::Collect(world_);
    EXPECT_LE(ChannelGap(DrawnColour(body, figure.部位().躯干), {torso.r * 0.5f, torso.g * 0.5f, torso.b * 0.5f, 1}), 0.01f);

    body.color = {1, 1, 1, 0.4f};  // a fade
    engine::RenderCollector::Collect(world_);
    EXPECT_NEAR(DrawnColour(body, figure.部位().躯干).a, 0.4f, 0.01f);

    body.color = engine::Color::White();
    body.material.SetFloat("_FlashAmount", 1);  // a full white flash
    engine::RenderCollector::Collect(world_);
    EXPECT_LE(ChannelGap(DrawnColour(body, figure.部位().躯干), engine::Color::White()), 0.01f);
}

// The stage colours of every stage template, read from an instance as the figure reads them.
std::vector<std::pair<std::string, 场地色>> StageColours() {
    std::vector<std::pair<std::string, 场地色>> out;
    for (const std::string& name : engine::Resources::Names()) {
        if (name.rfind("地图", 0) != 0) continue;
        engine::World world;
        world.Instantiate(*engine::Resources::Load(name))->SetActive(true);
        场地色 colours;
        if (找场地色(world, colours)) out.emplace_back(name, colours);
    }
    return out;
}

// Every scheme stays readable on every stage: each of its colours stands off the backdrop and
// the floor by the contrast floor, or it keeps an outline: its inner ring stands off the part,
// and against each stage colour the part is close to one of its rings stands off by as much.
TEST_F(FigureComponentTest, EverySchemeKeepsAContrastFloorOnEveryStage) {
    const auto stages = StageColours();
    ASSERT_GE(stages.size(), 10u);
    const 角色信息SO& table = tables_->忍者池;
    int outlined = 0, doubled = 0;
    for (const auto& [stage, colours] : stages)
        for (int row = 0; row < static_cast<int>(table.角色信息.size()); ++row) {
            const 配色 scheme = 角色配色(table, row);
            for (const engine::Color part : {scheme.衣, scheme.裤, scheme.发, scheme.肤}) {
                const 描边 ink = 描边色(part, colours);
                std::vector<engine::Color> near;
                for (const engine::Color c : {colours.背景, colours.地面})
                    if (对比度(part, c) < k图形对比下限) near.push_back(c);
                const std::string what = stage + " " + table.角色信息[static_cast<size_t>(row)].展示名称;
                if (near.empty()) {
                    EXPECT_EQ(ink.内.a + ink.外.a, 0) << what;
                    continue;
                }
                ++outlined;
                ASSERT_GT(ink.内.a, 0) << what;
                EXPECT_GE(对比度(ink.内, part), k图形对比下限) << what;
                if (ink.外.a > 0) {
                    ++doubled;
                    EXPECT_GE(对比度(ink.内, ink.外), k图形对比下限) << what;
                }
                for (const engine::Color c : near) {
                    const float best = std::max(对比度(ink.内, c), ink.外.a > 0 ? 对比度(ink.外, c) : 0.0f);
                    EXPECT_GE(best, k图形对比下限) << what;
                }
            }
        }
    EXPECT_GT(outlined, 0);
    EXPECT_GT(doubled, 0) << "the light stage with its dark floor asks for both rings somewhere";
}

// On a stage, the parts close to its colours are outlined behind the whole figure; the torso and
// the face still lie where 部位 says.
TEST_F(FigureComponentTest, OnAStageTheFigureKeepsAnOutlineBehindItsBody) {
    const auto stages = StageColours();
    const auto slate = std::find_if(stages.begin(), stages.end(), [](const auto& s) { return s.first == "地图（列国议厅）"; });
    ASSERT_NE(slate, stages.end());
    world_.Instantiate(*engine::Resources::Load("地图（列国议厅）"))->SetActive(true);
    for (const char* name : {"Wexholm", "Bralvin", "Corrath"}) {
        SCOPED_TRACE(name);
        Character* c = Spawn(name, 0);
        ASSERT_NE(c, nullptr);
        runner_.Run(2);
        engine::RenderCollector::Collect(world_);
        const 角色图形& figure = *FigureOf(c);
        const engine::SpriteView& body = *c->角色贴图;
        ASSERT_LE(figure.部位().尾, body.sketch.size());
        // Every body part close to the stage has its rings behind the body, in the inks 描边色 gives.
        size_t rings = 0;
        std::vector<engine::Color> inks;
        for (size_t i = figure.部位().首; i < figure.部位().尾; ++i) {
            const 描边 ink = 描边色(body.sketch[i].color, slate->second);
            if (ink.内.a > 0) ++rings, inks.push_back(ink.内);
            if (ink.外.a > 0) ++rings, inks.push_back(ink.外);
        }
        EXPECT_GT(rings, 0u);
        EXPECT_EQ(figure.部位().首, rings);
        for (size_t i = 0; i < std::min(rings, figure.部位().首); ++i) {
            const engine::Color c = body.sketch[i].color;
            EXPECT_TRUE(std::any_of(inks.begin(), inks.end(), [&](engine::Color ink) { return ChannelGap(ink, c) < 1e-4f; }));
        }
        EXPECT_LE(ChannelGap(DrawnColour(body, figure.部位().躯干), figure.当前配色().衣), 0.01f);
        world_.Destroy(c->底座对象());
        runner_.Run(1);
    }
}

// In a crowd the player's fighter is found at a glance: it draws over the others (under the
// sparks) with a mark over its head; with one opponent it draws as any fighter, and another
// fighter of the own side (an ally) is never marked.
TEST_F(FigureComponentTest, ThePlayersFighterInACrowdIsMarkedAndDrawnOverTheOthers) {
    全局管理脚本* g = world_.CreateObject("全局管理")->AddComponent<全局管理脚本>();
    Character* own = Spawn("Ulrevin", 0);
    own->角色归属 = "己方";
    g->己方角色实例 = own;
    Character* first = Spawn("Cindrow", 1);
    first->角色归属 = "敌方";
    runner_.Run(2);
    engine::RenderCollector::Collect(world_);
    EXPECT_FALSE(FigureOf(own)->标记中());
    const size_t alone = own->角色贴图->sketch.size();

    std::vector<Character*> mobs{first};
    for (int i = 0; i < 3; ++i) {
        Character* mob = Spawn("占位角色", 0.2f * static_cast<float>(i));
        mob->角色归属 = i == 0 ? "己方" : "敌方";  // the first one an ally
        mobs.push_back(mob);
        // The mobs stand in front of the own fighter on the floor.
        mob->底座对象()->transform()->SetPosition({0.2f * static_cast<float>(i), -1, 0});
    }
    runner_.Run(2);
    engine::RenderCollector::Collect(world_);
    EXPECT_TRUE(FigureOf(own)->标记中());
    EXPECT_GT(own->角色贴图->sketch.size(), alone);
    for (Character* mob : mobs) {
        EXPECT_FALSE(FigureOf(mob)->标记中());
        EXPECT_GT(own->角色贴图->sortingOrder, mob->角色贴图->sortingOrder);
    }
    EXPECT_LT(own->角色贴图->sortingOrder, 特效绘制::k前景排序);

    // As the crowd thins (one of the opponents gone, another switched off) the mark goes, and it
    // comes back with the one switched on again.
    world_.Destroy(mobs[2]->底座对象());
    mobs[3]->底座对象()->SetActive(false);
    runner_.Run(2);
    engine::RenderCollector::Collect(world_);
    EXPECT_FALSE(FigureOf(own)->标记中());
    mobs[3]->底座对象()->SetActive(true);
    runner_.Run(1);
    engine::RenderCollector::Collect(world_);
    EXPECT_TRUE(FigureOf(own)->标记中());
}

// Ulrevin's sand platform and the pillar of its effect are drawn as sand, not as named shapes.
TEST_F(FigureComponentTest, TheSandPlatformAndPillarAreDrawnAsSandWithoutTheirNames) {
    Character* c = Spawn("Ulrevin", 0);
    ASSERT_NE(c, nullptr);
    engine::GameObject* effect = world_.Instantiate(*engine::Resources::Load("Ulrevin特效"), {3, 0, 0}, {0, 0, 0});
    effect->SetActive(true);
    runner_.Run(2);
    const engine::RenderList list = engine::RenderCollector::Collect(world_);
    for (const char* name : {"沙底座", "沙柱", "Ulrevin特效"}) EXPECT_FALSE(AnyDrawLabelled(list, name)) << name;
    const engine::Transform* platform = c->transform()->Find("沙底座");
    ASSERT_NE(platform, nullptr);
    EXPECT_GT(platform->gameObject()->GetComponent<engine::SpriteView>()->sketch.size(), 5u);
    const engine::Transform* pillar = effect->transform()->Find("特效/沙柱");
    ASSERT_NE(pillar, nullptr);
    EXPECT_GT(pillar->gameObject()->GetComponent<engine::SpriteView>()->sketch.size(), 8u);
}

// An ultimate looks unlike any other move: a flash behind the figure that bursts and dies away,
// and the move's name over the fighter while it plays; both go when it ends.
TEST_F(FigureComponentTest, AnUltimateFlashesAndShowsTheMovesName) {
    Character* c = Spawn("Ulrevin", 0);
    ASSERT_NE(c, nullptr);
    ASSERT_NE(c->角色动画->FindClip("奥义"), nullptr);
    runner_.Run(2);
    engine::RenderCollector::Collect(world_);
    const size_t idleParts = c->角色贴图->sketch.size();
    EXPECT_EQ(FigureOf(c)->奥义名称(), "");

    c->攻击状态 = "奥义";
    c->角色动画->Play("奥义");
    runner_.Run(1);
    engine::RenderCollector::Collect(world_);
    EXPECT_GT(c->角色贴图->sketch.size(), idleParts + 5);
    EXPECT_NE(FigureOf(c)->奥义名称().find("奥义"), std::string::npos);
    EXPECT_NE(FigureOf(c)->奥义名称().find("Ulrevin"), std::string::npos);

    c->攻击状态 = "无";
    c->角色动画->Play("待机");
    runner_.Run(1);
    engine::RenderCollector::Collect(world_);
    EXPECT_EQ(c->角色贴图->sketch.size(), idleParts);
    EXPECT_EQ(FigureOf(c)->奥义名称(), "");
}

TEST(FigureUltimateTest, TheFlashBurstsEarlyAndOnlyTheAuraStays) {
    const 配色 c = 调色板配色(0);
    auto parts = [&](float t) {
        std::vector<engine::SketchPart> out;
        画奥义光(c, t, 4.5f, {0, 0}, out);
        return out;
    };
    EXPECT_GT(parts(0.1f).size(), parts(0.6f).size());
    EXPECT_EQ(parts(0.6f).size(), parts(0.9f).size());
    EXPECT_EQ(招式名("小奥义（炎刀）"), "小奥义");
    EXPECT_EQ(招式名("终极奥义"), "终极奥义");
    EXPECT_TRUE(是奥义("一技能奥义"));
    EXPECT_FALSE(是奥义("普攻1段"));
}

// The portrait: the head and shoulders within the box for both facings, in the scheme's colours.
TEST(FigurePortraitTest, TheHeadFillsThePortraitBoxInTheFightersColours) {
    const 配色 c = 调色板配色(5);
    for (bool left : {false, true}) {
        std::vector<engine::SketchPart> out;
        画头像(c, left, out);
        ASSERT_GT(out.size(), 5u);
        float minX = 1, maxX = -1, minY = 1, maxY = -1;
        bool torso = false, skin = false;
        for (const engine::SketchPart& part : out) {
            for (const engine::Vec2& p : part.corners) {
                minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
                minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
            }
            torso = torso || 色差(part.color, c.衣) < 1;
            skin = skin || 色差(part.color, c.肤) < 1;
        }
        EXPECT_GE(minX, -0.5f);
        EXPECT_LE(maxX, 0.5f);
        EXPECT_GE(minY, -0.5f);
        EXPECT_LE(maxY, 0.5f);
        EXPECT_GT(maxY - minY, 0.7f);  // it fills the box
        EXPECT_TRUE(torso);
        EXPECT_TRUE(skin);
    }
}

}  // namespace

// The war's big mobs stand as tall as their body boxes, broader than a fighter, each in its own
// build: the golem without a headband, the great spirit horned, so it is not taken for a fighter
// of like colours beside it.
TEST_F(FigureComponentTest, BigWarMobsStandAsTallAsTheirBodiesInABuildOfTheirKind) {
    auto TorsoWidth = [](Character& c) {
        const engine::SketchPart& torso = c.角色贴图->sketch.at(FigureOf(&c)->部位().躯干);
        return (torso.corners[3] - torso.corners[0]).Length();
    };
    Character* fighter = Spawn("Holmreck", -12);
    ASSERT_NE(fighter, nullptr);
    runner_.Run(2);
    engine::RenderCollector::Collect(world_);
    const Extent ordinary = LocalExtent(*fighter->角色贴图);
    const size_t ordinaryParts = fighter->角色贴图->sketch.size();
    struct Case {
        const char* 模板;
        float 高;
        int 多出部件;  // parts beyond a fighter's: the stone shoulders, the horns, less the headband
    };
    for (const Case& k : {Case{"魔像", 7, 2 - 3}, Case{"大Melvrik", 6, 0}, Case{"Dunvrik大巨灵", 8, 2 - 3}}) {
        SCOPED_TRACE(k.模板);
        Character* mob = Spawn(k.模板, 0);
        ASSERT_NE(mob, nullptr);
        runner_.Run(2);
        engine::RenderCollector::Collect(world_);
        const Extent e = LocalExtent(*mob->角色贴图);
        EXPECT_NEAR(e.maxY - e.minY, k.高, 0.1f * k.高);
        EXPECT_GT(TorsoWidth(*mob) / (e.maxY - e.minY), 1.3f * TorsoWidth(*fighter) / (ordinary.maxY - ordinary.minY));
        EXPECT_EQ(static_cast<int>(mob->角色贴图->sketch.size()) - static_cast<int>(ordinaryParts), k.多出部件);
        mob->底座对象()->SetActive(false);
    }
}
