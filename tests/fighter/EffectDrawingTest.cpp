// How effects, walls, holds and pulls are drawn: the form an effect takes from what it does, the
// fade with its clip, the bursts of the spark kinds, the wall panes, the lines of holds and pulls
// and the ghosts' copies of a drawn figure.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/RenderCollector.h"
#include "engine/SpriteView.h"
#include "engine/Transform.h"
#include "fighter/Character.h"
#include "fighter/攻击框.h"
#include "fighter/抓取框.h"
#include "fighter/墙体框.h"
#include "fighter/攻击特效脚本.h"
#include "fighter/残影.h"
#include "fighter/牵制连线.h"
#include "fighter/特效绘制.h"
#include "fighter/纯特效脚本.h"
#include "tests/support/TestFighter.h"

#include "BoxTestFixture.h"
#include "fighter/抓取框行.h"
#include "fighter/攻击框行.h"

namespace {

// The world box around what a sprite draws.
struct Extent {
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    float maxAlpha = 0;
};

Extent Drawn(const engine::SpriteView& view) {
    std::vector<engine::SpriteDraw> draws;
    view.AppendDraws(draws);
    Extent e;
    for (const engine::SpriteDraw& d : draws) {
        for (const engine::Vec2& c : d.corners) {
            e.minX = std::min(e.minX, c.x);
            e.maxX = std::max(e.maxX, c.x);
            e.minY = std::min(e.minY, c.y);
            e.maxY = std::max(e.maxY, c.y);
        }
        e.maxAlpha = std::max(e.maxAlpha, d.color.a);
    }
    return e;
}

engine::ClipPtr Clip(const std::string& name, float length, bool loop) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->loop = loop;
    return clip;
}

class EffectDrawingTest : public BoxTestFixture {
protected:
    EffectDrawingTest() : BoxTestFixture(3) {}

    TestFighter* 角色(const std::string& 归属, float x, float y = 0) {
        return 建角色<TestFighter>("EffectDrawingTest角色", 归属, x, y);
    }

    // An attack effect built by hand: root at x, the body with the script, a looping clip and a
    // 2 x 1 sprite; the root is turned for facing -1 as the spawners do.
    攻击特效脚本* 特效(Character* owner, int 方向, float x, const std::string& 模板 = "EffectDrawingTest特效",
                       const std::string& 片段 = "飞行") {
        engine::GameObject* root = world.CreateObject(模板);
        root->transform()->localPosition = {x, 0, 0};
        if (方向 < 0) root->transform()->SetEulerAngles({0, 180, 0});
        engine::GameObject* body = root->CreateChild("本体");
        auto* fx = body->AddComponent<攻击特效脚本>();
        body->AddComponent<engine::Animator>()->AddClip(Clip(片段, 1, true));
        auto* view = body->AddComponent<engine::SpriteView>();
        view->size = {2, 1};
        fx->初始化(owner, owner->角色归属, 方向, "", 0);
        return fx;
    }

    void 画() { engine::RenderCollector::Collect(world); }
};

// A summoned creature is drawn as the silhouette of its kind, inside its sprite, standing or
// moving; a clip of what it leaves behind stays a field.
TEST_F(EffectDrawingTest, ASummonedCreatureIsDrawnAsItsKindsSilhouetteWithinItsSprite) {
    TestFighter* owner = 角色("己方", 0);
    struct Case {
        const char* 模板;
        const char* 片段;
        bool creature;
    };
    const Case cases[] = {
        {"熊猫", "熊猫", true},         {"熊猫", "新春熊猫", true},      {"鲨鱼", "鲨鱼", true},
        {"队长", "队长", true},         {"Ulvick", "Ulvick攻击", true},  {"Ulvick", "Ulvick", false},
        {"古魔像", "古魔像雷电", false}, {"EffectDrawingTest特效", "飞行", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.模板) + " " + c.片段);
        攻击特效脚本* fx = 特效(owner, 1, 0, c.模板, c.片段);
        fx->水平移动(100, 12);  // moving or not, a creature stays a creature
        帧(3);
        画();
        auto* hook = fx->GetComponent<特效绘制>();
        ASSERT_NE(hook, nullptr);
        EXPECT_EQ(hook->当前形态() == 特效绘制::形态::生物, c.creature);
    }
}

TEST(EffectCreatureTest, EveryKindOfCreatureFillsItsSpriteAndMovesWithTheClip) {
    using K = 特效绘制::生物类;
    const K kinds[] = {K::人形, K::四足, K::熊, K::蛙, K::蛇, K::鱼, K::鸟, K::蟹, K::球, K::贝, K::蛞蝓, K::鬼, K::小兽};
    const engine::Vec2 half{3, 2};
    for (K kind : kinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        std::vector<engine::SketchPart> early, late;
        特效绘制::画生物(kind, half, 1, 0.1f, early);
        特效绘制::画生物(kind, half, 1, 0.35f, late);
        ASSERT_GE(early.size(), 5u);
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f, moved = 0;
        for (size_t i = 0; i < early.size(); ++i)
            for (int k = 0; k < 4; ++k) {
                const engine::Vec2 p = early[i].corners[k];
                minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
                minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
                if (i < late.size()) moved = std::max(moved, (p - late[i].corners[k]).Length());
            }
        // Within the sprite (a little slack for round ends), and most of it filled (a standing
        // figure is narrower than the beasts).
        EXPECT_GE(minX, -half.x * 1.1f);
        EXPECT_LE(maxX, half.x * 1.1f);
        EXPECT_GE(minY, -half.y * 1.1f);
        EXPECT_LE(maxY, half.y * 1.1f);
        EXPECT_GT(maxX - minX, kind == K::人形 ? half.x / 2 : half.x);
        EXPECT_GT(maxY - minY, half.y);
        EXPECT_GT(moved, 0.05f);
    }
    EXPECT_EQ(特效绘制::生物类Of("Ulrevin特效", "飞行"), K::无);
    EXPECT_EQ(特效绘制::生物类Of("螃蟹", "螃蟹"), K::蟹);
}

TEST_F(EffectDrawingTest, ATravellingEffectIsAPointedFormWithItsTrailBehindAndAStandingOneAField) {
    TestFighter* owner = 角色("己方", 0);
    for (int 方向 : {1, -1}) {
        SCOPED_TRACE(方向);
        攻击特效脚本* fx = 特效(owner, 方向, 0);
        engine::SpriteView* view = fx->GetComponent<engine::SpriteView>();
        fx->水平移动(100, 12);
        帧(3);
        // A headless frame draws nothing, so nothing was prepared for it.
        EXPECT_TRUE(view->sketch.empty());
        画();
        auto* hook = fx->GetComponent<特效绘制>();
        ASSERT_NE(hook, nullptr);
        EXPECT_EQ(hook->当前形态(), 特效绘制::形态::飞行物);
        const float x = fx->底座变换()->position().x;
        Extent e = Drawn(*view);
        // Ahead: no further than the sprite's half length; behind: the trail reaches well past it.
        const float ahead = 方向 > 0 ? e.maxX - x : x - e.minX;
        const float behind = 方向 > 0 ? x - e.minX : e.maxX - x;
        EXPECT_LE(ahead, 1.0f + 1e-4f);
        EXPECT_GT(behind, 1.5f);

        // Stopped: still the same form, without its trail.
        fx->停止移动();
        帧(2);
        画();
        EXPECT_EQ(hook->当前形态(), 特效绘制::形态::飞行物);
        e = Drawn(*view);
        EXPECT_LE(方向 > 0 ? x - e.minX : e.maxX - x, 1.0f + 1e-4f);

        // The next use of the same object starts standing: a field within its sprite.
        fx->初始化(owner, owner->角色归属, 方向, "", 0);
        帧(1);
        画();
        EXPECT_EQ(hook->当前形态(), 特效绘制::形态::场);
        e = Drawn(*view);
        const float rootX = fx->底座变换()->position().x;
        EXPECT_NEAR(e.minX, rootX - 1, 1e-3f);
        EXPECT_NEAR(e.maxX, rootX + 1, 1e-3f);
    }
}

TEST_F(EffectDrawingTest, AnEffectFadesInAndOutWithItsClip) {
    struct Case {
        float t;
        bool loop;
        float alpha;
    };
    const Case cases[] = {{0, false, 0},     {0.06f, false, 0.5f}, {0.5f, false, 1},   {0.875f, false, 0.625f},
                          {1, false, 0.25f}, {1.5f, false, 0.25f}, {0.06f, true, 0.5f}, {1.5f, true, 1}};
    for (const Case& c : cases)
        EXPECT_NEAR(特效绘制::淡入淡出(c.t, c.loop), c.alpha, 1e-4f) << c.t << (c.loop ? " loop" : "");

    // A pure effect on a one-second clip: faint at its start and end, full in the middle.
    engine::GameObject* object = world.CreateObject("EffectDrawingTest纯特效");
    object->AddComponent<纯特效脚本>();
    object->AddComponent<engine::Animator>()->AddClip(Clip("光", 1, false));
    auto* view = object->AddComponent<engine::SpriteView>();
    view->shape = "ellipse";
    float alpha[3];
    const int frames[3] = {1, 29, 27};  // about 0.02 s, 0.5 s and 0.95 s into the clip
    for (int i = 0; i < 3; ++i) {
        帧(frames[i]);
        画();
        alpha[i] = Drawn(*view).maxAlpha;
    }
    EXPECT_LT(alpha[0], 0.3f);
    EXPECT_GT(alpha[1], 0.85f);
    EXPECT_LT(alpha[2], 0.5f);
    EXPECT_EQ(object->GetComponent<特效绘制>()->当前形态(), 特效绘制::形态::场);
}

// An object that plays a wave and, on another use, an ultimate's caption carries the caption as
// a part named after the caption's clip: under the wave nothing of it shows (no bar floating over
// the fighter the wave reaches), under its own clip it shows its label as a text. A part named
// after no clip keeps its shape.
TEST_F(EffectDrawingTest, ACaptionPartShowsItsTextOnlyUnderTheClipItIsNamedAfter) {
    TestFighter* owner = 角色("己方", 0);
    攻击特效脚本* fx = 特效(owner, 1, 0);
    engine::Animator* animator = fx->GetComponent<engine::Animator>();
    animator->AddClip(Clip("奥义文字", 1, false));
    engine::GameObject* root = fx->gameObject()->parent();
    auto part = [&](const char* name, const char* label) {
        auto* view = root->CreateChild(name)->AddComponent<engine::SpriteView>();
        view->size = {4, 1};
        view->label = label;
        return view;
    };
    engine::SpriteView* caption = part("奥义文字", "魔力解放");
    engine::SpriteView* ring = part("光环", "光环");
    auto captionText = [&] {
        int shown = 0;
        for (const engine::TextDraw& t : engine::RenderCollector::Collect(world).texts) shown += t.text == "魔力解放";
        return shown;
    };
    帧(3);
    画();
    EXPECT_EQ(Drawn(*caption).maxAlpha, 0.0f);
    EXPECT_EQ(captionText(), 0);
    EXPECT_GT(Drawn(*ring).maxAlpha, 0.2f);

    animator->Play("奥义文字");
    帧(15);
    EXPECT_EQ(captionText(), 1);
    EXPECT_EQ(Drawn(*caption).maxAlpha, 0.0f);

    animator->Play("飞行");
    帧(3);
    EXPECT_EQ(captionText(), 0);
}

TEST_F(EffectDrawingTest, AHitSparkIsABurstOfItsBoxRowsKindThatOpensAtTheHitPoint) {
    TestFighter* owner = 角色("己方", 0);
    TestFighter* target = 角色("敌方", 3);
    engine::GameObject* boxObject = director->生成攻击框(
        攻击框行{.说明 = "测试", .给豆类型 = "普攻", .伤害 = 100, .宽 = 1, .深 = 1, .持续 = 1, .高度 = {.高 = 6},
                 .浮空 = {"暂无", 0, "空中受击1"}, .站立 = {"暂无", 0, "地面受击1"}, .躺地 = {"暂无", 0, "躺地"},
                 .击退 = {"暂无", 1, 10, 20}, .火花 = {"打击", 1}},
        {0, 0}, 1, owner);
    ASSERT_NE(boxObject, nullptr);
    攻击框* box = boxObject->GetComponent<攻击框>();
    for (const char* kind : {"打击", "斩击", "属性"}) {
        SCOPED_TRACE(kind);
        const size_t before = world.FindObjectsOfType<纯特效脚本>().size();
        box->生成命中特效(target, kind);
        std::vector<纯特效脚本*> pure = world.FindObjectsOfType<纯特效脚本>();
        ASSERT_EQ(pure.size(), before + 1);
        纯特效脚本* spark = pure.back();
        auto* hook = spark->GetComponent<特效绘制>();
        ASSERT_NE(hook, nullptr);
        EXPECT_EQ(hook->火花类型, kind);
        engine::SpriteView* view = spark->贴图.Get();
        const engine::Vec2 at = view->transform()->position().xy();

        帧(1);
        画();
        EXPECT_EQ(hook->当前形态(), 特效绘制::形态::火花);
        const Extent early = Drawn(*view);
        帧(5);
        画();
        const Extent late = Drawn(*view);
        // Centred on the hit point, and wider as the clip runs.
        EXPECT_NEAR((late.minX + late.maxX) / 2, at.x, 0.05f);
        EXPECT_NEAR((late.minY + late.maxY) / 2, at.y, 0.05f);
        EXPECT_GT(std::max(late.maxX - late.minX, late.maxY - late.minY),
                  std::max(early.maxX - early.minX, early.maxY - early.minY) + 0.1f);

        // Back in its pool, it forgets the hit: taken for something else, it is a plain field.
        spark->对象池销毁();
        EXPECT_TRUE(hook->火花类型.empty());
        帧(1);
    }
}

TEST_F(EffectDrawingTest, AWallIsAPaneOverItsFootprintUpToItsHeightBand) {
    TestFighter* owner = 角色("己方", 0);
    director->生成墙体框({.说明 = "测试墙", .墙体类型 = "阻挡", .归属 = "己方", .宽 = 2, .深 = 1, .高度 = {.高 = 4}, .持续 = 10},
                         {5, -2}, owner);
    director->生成墙体框({.说明 = "测试墙", .墙体类型 = "反弹", .宽 = 2, .深 = 1, .高度 = {.高 = 4}, .持续 = 10, .伤害 = 100,
                          .强度 = 1, .击飞力度 = 8, .击退 = {"暂无", 0, 10, 20}, .击退方向 = 1, .抖动 = {"暂无", 0}},
                         {-5, -2}, owner);
    帧(30);
    画();
    std::vector<墙体框*> walls = world.FindObjectsOfType<墙体框>();
    ASSERT_EQ(walls.size(), 2u);
    std::vector<engine::Color> colours;
    for (墙体框* wall : walls) {
        SCOPED_TRACE(wall->墙体类型);
        EXPECT_EQ(wall->GetComponent<特效绘制>()->当前形态(), 特效绘制::形态::墙);
        engine::SpriteView* view = wall->GetComponent<engine::SpriteView>();
        ASSERT_NE(view, nullptr);
        const Extent e = Drawn(*view);
        const float x = wall->transform()->position().x;
        EXPECT_NEAR(e.minX, x - 1, 1e-3f);
        EXPECT_NEAR(e.maxX, x + 1, 1e-3f);
        EXPECT_NEAR(e.minY, -2.5f, 1e-3f);
        EXPECT_NEAR(e.maxY, -1.5f + 4, 1e-3f);
        EXPECT_GT(e.maxAlpha, 0.5f);
        colours.push_back(view->color);
    }
    EXPECT_NE(colours[0], colours[1]);
}

TEST_F(EffectDrawingTest, AHeldOrPulledFighterShowsALineFromWhatHoldsItUntilItIsFree) {
    TestFighter* owner = 角色("己方", 0);
    TestFighter* target = 角色("敌方", 3);
    director->生成抓取框(抓取框行{.说明 = "测试", .给豆类型 = "普攻", .伤害 = 100, .强度 = 1, .宽 = 1, .深 = 1,
                                  .高度 = {.高 = 6}, .对地 = false, .抓取标志 = "新抓取", .对抓取效果 = "原地抓取",
                                  .抓取高度 = 1, .受击动作 = "抓取受击1", .抓取时间 = 0.5f, .音效 = 1000, .火花 = {"暂无", 1},
                                  .持续 = 1, .击退 = {"暂无", 1, 10, 20}},
                         {3, 0}, 1, owner);
    std::vector<抓取框*> boxes = world.FindObjectsOfType<抓取框>();
    ASSERT_EQ(boxes.size(), 1u);
    boxes[0]->allEnemys.emplace_back(target);
    boxes[0]->攻击命中判定(target);
    ASSERT_EQ(target->受击状态, 受击态::抓取);

    auto* lines = target->GetComponent<牵制连线>();
    ASSERT_NE(lines, nullptr);
    std::vector<牵制连线::线段> now = lines->当前线段();
    ASSERT_EQ(now.size(), 1u);
    EXPECT_FALSE(now[0].吸附);
    const engine::Vec2 ownerBody = owner->角色贴图->transform()->position().xy();
    const engine::Vec2 targetBody = target->角色贴图->transform()->position().xy();
    EXPECT_NEAR(engine::Vec2::Distance(now[0].起点, ownerBody), 0, 1e-4f);
    EXPECT_NEAR(engine::Vec2::Distance(now[0].终点, targetBody), 0, 1e-4f);
    画();
    engine::SpriteView* view = target->transform()->Find("牵制连线")->gameObject()->GetComponent<engine::SpriteView>();
    ASSERT_NE(view, nullptr);
    const Extent e = Drawn(*view);
    EXPECT_LE(e.minX, ownerBody.x);
    EXPECT_GE(e.maxX, targetBody.x);

    // Once the hold is over (it ends in a launch) no line shows, not even the view's own quad.
    target->受击状态 = "浮空";
    target->抓取计时 = 0;
    画();
    EXPECT_TRUE(lines->当前线段().empty());
    EXPECT_FALSE(view->enabled());

    // A pull: a line from the body to the pull point, at the body's height above the floor.
    target->霸体等级 = 0;
    target->吸附(1, "水平吸附", -4, 0, 0.5f, 5);
    now = lines->当前线段();
    ASSERT_EQ(now.size(), 1u);
    EXPECT_TRUE(now[0].吸附);
    const engine::Vec2 body = target->角色贴图->transform()->position().xy();
    const engine::Vec2 base = target->底座位置->position().xy();
    EXPECT_NEAR(now[0].起点.x, -4, 1e-4f);
    EXPECT_NEAR(now[0].起点.y, base.y + (body.y - base.y), 1e-4f);
    EXPECT_NEAR(engine::Vec2::Distance(now[0].终点, body), 0, 1e-4f);
}

TEST_F(EffectDrawingTest, AGhostOfADrawnFigureCopiesItsPose) {
    engine::GameObject* object = world.CreateObject("EffectDrawingTest人影");
    auto* view = object->CreateChild("身体")->AddComponent<engine::SpriteView>();
    view->sketch = {engine::SketchPart::Bar({0, 0}, {0, 1}, 0.3f, engine::Color::White()),
                    engine::SketchPart::Disc({0, 1.4f}, {0.3f, 0.3f}, engine::Color::White())};
    auto* trail = object->AddComponent<残影>();
    trail->openGhoseEffect = true;
    trail->durationTime = 1;
    trail->spawnTimeval = 0;
    帧(1);
    ASSERT_FALSE(trail->ghostList.empty());
    engine::SpriteView* ghost = trail->ghostList[0]->GetComponent<engine::SpriteView>();
    ASSERT_EQ(ghost->sketch.size(), 2u);
    EXPECT_EQ(ghost->sketch[1].corners[2], view->sketch[1].corners[2]);
}

}  // namespace
