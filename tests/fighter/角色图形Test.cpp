#include "fighter/角色图形.h"

#include <algorithm>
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
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/headless/HeadlessRunner.h"
#include "fighter/Character.h"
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

// Far enough apart to tell at a glance (one component of the RGB cube is 1).
constexpr float kDistinctColours = 0.2f;
// A joint that moved by this much (radians, or figure heights for the offsets) shows.
constexpr float kVisiblePoseChange = 0.25f;

class FigureContentTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { engine::Resources::LoadAll(); }
};

TEST_F(FigureContentTest, EveryFighterOfTheTableLooksUnlikeTheOthersOfItsGroup) {
    const 角色信息SO table = 角色信息SO::Load("忍者池");
    ASSERT_GT(table.角色信息.size(), 20u);
    std::map<std::string, std::vector<int>> groups;
    for (size_t i = 0; i < table.角色信息.size(); ++i) groups[table.角色信息[i].介绍文案].push_back(static_cast<int>(i));
    ASSERT_GE(groups["村落忍者。"].size(), 8u);  // the village fighters are one group
    for (const auto& [group, rows] : groups)
        for (size_t a = 0; a < rows.size(); ++a)
            for (size_t b = a + 1; b < rows.size(); ++b) {
                const float d = 配色差(角色配色(table, rows[a]), 角色配色(table, rows[b]));
                EXPECT_GT(d, kDistinctColours) << group << ": " << table.角色信息[rows[a]].展示名称 << " and "
                                               << table.角色信息[rows[b]].展示名称;
            }
}

// The members of the largest group (16) and of small ones keep apart in torso colour alone, the
// colour that covers most of a figure.
TEST(FigureColoursTest, TorsoColoursOfAGroupStayApartForEveryGroupSize) {
    for (int size = 2; size <= 20; ++size)
        for (int a = 0; a < size; ++a)
            for (int b = a + 1; b < size; ++b) {
                配色 x = 组内配色(a, size, 0.3f), y = 组内配色(b, size, 0.3f);
                y.裤 = x.裤, y.饰 = x.饰, y.肤 = x.肤, y.发 = x.发;
                EXPECT_GT(配色差(x, y), 0.12f) << "group of " << size << ": " << a << " and " << b;
            }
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
        const char* hit;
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

}  // namespace
