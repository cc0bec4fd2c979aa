#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/伤害跳字.h"
#include "battle/战斗通用事件.h"
#include "engine/Camera.h"
#include "engine/Content.h"
#include "engine/ContentDir.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/TextMesh.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "fighter/特效绘制.h"
#include "state/ObjectPool.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Distinct preset colours, so a test can tell which one a number took.
const engine::Color kPresets[5] = {
    {0.1f, 0.2f, 0.3f, 1}, {0.2f, 0.3f, 0.4f, 1}, {0.3f, 0.4f, 0.5f, 1}, {0.4f, 0.5f, 0.6f, 1}, {0.5f, 0.6f, 0.7f, 1},
};

class DamageNumberTest : public ::testing::Test {
protected:
    void SetUp() override {
        ObjectPool::Instance().对象池初始化();
        number_ = std::make_unique<engine::GameObject>("伤害跳字");
        number_->AddComponent<engine::TextMesh>();
        auto* script = number_->AddComponent<伤害跳字>();
        for (int i = 0; i < 5; ++i) script->预设颜色[static_cast<size_t>(i)] = kPresets[i];
        director_ = world_.CreateObject("战斗通用事件")->AddComponent<战斗通用事件>();
        director_->伤害跳字预制体 = number_.get();
    }

    // The number component of the pooled object the director handed out last.
    伤害跳字* Latest() {
        伤害跳字* latest = nullptr;
        for (伤害跳字* n : world_.FindObjectsOfType<伤害跳字>(true)) latest = n;
        return latest;
    }

    void Run(float seconds) {
        for (float t = 0; t < seconds - kFrame / 2; t += kFrame) world_.Step(kFrame);
    }

    engine::World world_;
    std::unique_ptr<engine::GameObject> number_;
    战斗通用事件* director_ = nullptr;
};

struct NumberCase {
    const char* name;
    bool heal;
    int value;
    const char* side;  // of the fighter hit
    bool critical;
    int preset;
    int fontSize;
    float standSeconds;
};

const NumberCase kNumberCases[] = {
    {"critical hit on the opposing side", false, 1234, "敌方", true, 1, 10, 0.5f},
    {"normal hit on the opposing side", false, 77, "敌方", false, 0, 8, 0.2f},
    {"critical hit on the own side", false, 900, "己方", true, 3, 10, 0.5f},
    {"normal hit on the own side", false, 45, "己方", false, 2, 8, 0.2f},
    {"any other side counts as the own side", false, 12, "幻分身", false, 2, 8, 0.2f},
    {"heal", true, 500, "", false, 4, 9, 0.6f},
};

TEST_F(DamageNumberTest, EachKindTakesItsPresetFontSizeAndStandTime) {
    for (const NumberCase& c : kNumberCases) {
        SCOPED_TRACE(c.name);
        if (c.heal)
            director_->生成恢复跳字(c.value, {0, 0});
        else
            director_->生成伤害跳字({.伤害值 = c.value, .生成位置 = {0, 0}, .归属 = 阵营of(c.side), .是否暴击 = c.critical});
        伤害跳字* number = Latest();
        ASSERT_NE(number, nullptr);
        ASSERT_NE(number->文本组件, nullptr);
        EXPECT_EQ(number->文本组件->text, std::to_string(c.value));
        EXPECT_EQ(number->颜色, kPresets[c.preset]);
        EXPECT_EQ(number->文本组件->color, kPresets[c.preset]);
        EXPECT_EQ(number->字体大小, c.fontSize);
        EXPECT_FLOAT_EQ(number->文本组件->size, static_cast<float>(c.fontSize) * number->字号比例);
        EXPECT_FLOAT_EQ(number->停留时间, c.standSeconds);
        EXPECT_EQ(number->是否暴击, c.critical);
    }
}

// Each kind stands still for its stand time, then rises 10 units per second while it fades over
// 1.25 s, and then goes back to the pool.
TEST_F(DamageNumberTest, StandsThenRisesFadesAndReturnsToThePool) {
    for (const NumberCase& c : kNumberCases) {
        SCOPED_TRACE(c.name);
        if (c.heal)
            director_->生成恢复跳字(c.value, {2, 3});
        else
            director_->生成伤害跳字({.伤害值 = c.value, .生成位置 = {2, 3}, .归属 = 阵营of(c.side), .是否暴击 = c.critical});
        伤害跳字* number = Latest();
        ASSERT_NE(number, nullptr);
        engine::GameObject* object = number->gameObject();
        const engine::Vec3 start = object->transform()->position();

        Run(c.standSeconds - 0.05f);
        EXPECT_EQ(object->transform()->position(), start) << "moved while standing";
        EXPECT_FLOAT_EQ(number->颜色.a, 1);

        Run(0.55f);  // 0.5 s into the fade, within a frame
        const float risen = object->transform()->position().y - start.y;
        EXPECT_NEAR(risen, 5.0f, 10 * kFrame + 1e-3f);
        EXPECT_NEAR(number->颜色.a, 1 - 0.8f * 0.5f, 0.8f * kFrame + 1e-3f);
        EXPECT_EQ(number->文本组件->color.a, number->颜色.a);
        EXPECT_EQ(object->transform()->position().x, start.x);

        Run(0.65f);  // 1.15 s into the fade: still showing
        EXPECT_TRUE(object->activeSelf());
        Run(0.15f);  // past 1.25 s: back in the pool
        EXPECT_FALSE(object->activeSelf());
        EXPECT_FLOAT_EQ(number->停留时间, 伤害跳字::默认停留时间);
    }
}

// A number comes back from the pool with the full colour and the stand time of its new kind: a
// critical hit after a normal one stands 0.5 s again, not the 0.2 s of the previous use.
TEST_F(DamageNumberTest, AReusedNumberStartsAfresh) {
    director_->生成伤害跳字({.伤害值 = 10, .生成位置 = {0, 0}, .归属 = "敌方", .是否暴击 = false});
    伤害跳字* first = Latest();
    ASSERT_NE(first, nullptr);
    Run(1.6f);
    ASSERT_FALSE(first->gameObject()->activeSelf());

    director_->生成伤害跳字({.伤害值 = 20, .生成位置 = {0, 0}, .归属 = "敌方", .是否暴击 = true});
    伤害跳字* second = Latest();
    EXPECT_EQ(second, first) << "the pooled number is reused";
    EXPECT_TRUE(second->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(second->颜色.a, 1);
    EXPECT_FLOAT_EQ(second->停留时间, 0.5f);
    EXPECT_EQ(second->文本组件->text, "20");
}

// Numbers are pooled by the template's name: two live numbers are two objects, and a third after
// both returned takes one of them.
TEST_F(DamageNumberTest, NumbersArePooledByTemplate) {
    director_->生成伤害跳字({.伤害值 = 1, .生成位置 = {0, 0}, .归属 = "敌方", .是否暴击 = false});
    director_->生成伤害跳字({.伤害值 = 2, .生成位置 = {0, 0}, .归属 = "敌方", .是否暴击 = false});
    EXPECT_EQ(world_.FindObjectsOfType<伤害跳字>(true).size(), 2u);
    Run(1.6f);
    director_->生成伤害跳字({.伤害值 = 3, .生成位置 = {0, 0}, .归属 = "敌方", .是否暴击 = false});
    EXPECT_EQ(world_.FindObjectsOfType<伤害跳字>(true).size(), 2u);
    EXPECT_EQ(world_.FindObjectsOfType<伤害跳字>().size(), 1u);
}

// Numbers that start at one spot while the others still show never print over each other: three
// hits of 100 on one fighter read as three numbers, not "1100"; a number alone starts where the
// hit was.
TEST_F(DamageNumberTest, NumbersStartingTogetherStandClearOfEachOther) {
    for (int i = 0; i < 3; ++i) director_->生成伤害跳字({.伤害值 = 100, .生成位置 = {1, 2}, .归属 = "敌方", .是否暴击 = false});
    director_->生成伤害跳字({.伤害值 = 175, .生成位置 = {1.3f, 2.1f}, .归属 = "敌方", .是否暴击 = true});
    std::vector<engine::Bounds2D> boxes;
    for (const 伤害跳字* n : world_.FindObjectsOfType<伤害跳字>())
        boxes.push_back(伤害跳字::文字框(n->transform()->position().xy(), n->文本组件->text.size(), n->文本组件->size));
    ASSERT_EQ(boxes.size(), 4u);
    for (size_t a = 0; a < boxes.size(); ++a)
        for (size_t b = a + 1; b < boxes.size(); ++b) EXPECT_FALSE(boxes[a].Overlaps(boxes[b])) << a << " and " << b;
    Run(2.0f);  // every one back in the pool
    director_->生成伤害跳字({.伤害值 = 100, .生成位置 = {1, 2}, .归属 = "敌方", .是否暴击 = false});
    const std::vector<伤害跳字*> shown = world_.FindObjectsOfType<伤害跳字>();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->transform()->position().xy(), (engine::Vec2{1, 2}));
}

// A hit at the edge of the view prints its number whole inside it, on a wide screen and on one held
// upright (whose field is a 16:9 band as wide as the screen); a hit inside keeps its place.
TEST_F(DamageNumberTest, ANumberAtTheSideOfTheViewStaysWhollyInside) {
    auto* camera = world_.CreateObject("Main Camera")->AddComponent<engine::Camera>();
    camera->orthographicSize = 5;
    camera->transform()->localPosition = {2, 0, -10};
    for (const engine::Vec2 screen : {engine::Vec2{1280, 720}, engine::Vec2{390, 844}}) {
        world_.input.screenSize = screen;
        const float halfView = 5.0f * 16 / 9;
        director_->生成伤害跳字({.伤害值 = 1750, .生成位置 = {2 + halfView - 0.1f, 0}, .归属 = "敌方", .是否暴击 = true});
        director_->生成伤害跳字({.伤害值 = 1750, .生成位置 = {2 - halfView - 3, -2}, .归属 = "敌方", .是否暴击 = true});
        director_->生成伤害跳字({.伤害值 = 60, .生成位置 = {2.5f, 1}, .归属 = "敌方", .是否暴击 = false});
        world_.Step(kFrame);
        for (const 伤害跳字* n : world_.FindObjectsOfType<伤害跳字>()) {
            const engine::Bounds2D box =
                伤害跳字::文字框(n->transform()->position().xy(), n->文本组件->text.size(), n->文本组件->size);
            EXPECT_GE(box.min.x, 2 - halfView - 1e-4f) << n->文本组件->text;
            EXPECT_LE(box.max.x, 2 + halfView + 1e-4f) << n->文本组件->text;
            if (n->文本组件->text == "60") {
                EXPECT_FLOAT_EQ(n->transform()->position().x, 2.5f);
            }
        }
        Run(3.0f);  // every one back in the pool
    }
}

// The boxes of the numbers showing.
std::vector<engine::Bounds2D> ShownBoxes(const engine::World& world) {
    std::vector<engine::Bounds2D> boxes;
    for (const 伤害跳字* n : world.FindObjectsOfType<伤害跳字>())
        boxes.push_back(伤害跳字::文字框(n->transform()->position().xy(), n->文本组件->text.size(), n->文本组件->size));
    return boxes;
}

// A normal hit after a critical one at the same spot rises first (its stand is shorter) and
// passes the critical number on the way up without printing over it, in every frame.
TEST_F(DamageNumberTest, ARisingNumberPassesAStandingOneWithoutPrintingOverIt) {
    director_->生成伤害跳字({.伤害值 = 175, .生成位置 = {0, 0}, .归属 = "敌方", .是否暴击 = true});
    director_->生成伤害跳字({.伤害值 = 100, .生成位置 = {0, 0}, .归属 = "敌方", .是否暴击 = false});
    for (int frame = 0; frame < 90; ++frame) {
        world_.Step(kFrame);
        const std::vector<engine::Bounds2D> boxes = ShownBoxes(world_);
        for (size_t a = 0; a < boxes.size(); ++a)
            for (size_t b = a + 1; b < boxes.size(); ++b)
                EXPECT_FALSE(boxes[a].Overlaps(boxes[b])) << "frame " << frame;
    }
}

// A crowd of every kind of number (hits on either side, critical or not, and heals, which start a
// little off their spot) at a few spots under the band of the HUD, started over several frames:
// after every frame, none prints over another, whichever started first and whichever gave way.
TEST_F(DamageNumberTest, EveryKindOfNumberKeepsApartFromEveryOtherInACrowd) {
    auto* camera = world_.CreateObject("Main Camera")->AddComponent<engine::Camera>();
    camera->orthographicSize = 5;
    camera->transform()->localPosition = {0, 0, -10};
    world_.input.screenSize = {1280, 720};
    engine::Random::Seed(3);
    // A fight in a crowd: every few frames a hit or a heal on one of four fighters standing close
    // together under the band (a pooled number is taken again once it has faded, so the numbers'
    // objects come back in another order than the one they started in).
    const engine::Vec2 fighters[] = {{-2, 1.2f}, {-1.2f, 0.8f}, {-0.6f, 1.4f}, {0.4f, 1.0f}};
    for (int frame = 0; frame < 600; ++frame) {
        if (frame % 3 == 0) {
            const int kind = engine::Random::Range(0, 4);
            const engine::Vec2 at = fighters[engine::Random::Range(0, 4)];
            const int value = engine::Random::Range(50, 140);
            if (kind == 3) director_->生成恢复跳字(value, at);
            else director_->生成伤害跳字({.伤害值 = value, .生成位置 = at, .归属 = 阵营of(kind == 2 ? "己方" : "敌方"), .是否暴击 = kind == 1});
        }
        world_.Step(kFrame);
        std::vector<const 伤害跳字*> shown;
        for (const 伤害跳字* n : world_.FindObjectsOfType<伤害跳字>())
            if (n->颜色.a > 0) shown.push_back(n);
        const float halfView = 5.0f * 16 / 9;
        for (const 伤害跳字* n : shown) {
            const engine::Bounds2D box =
                伤害跳字::文字框(n->transform()->position().xy(), n->文本组件->text.size(), n->文本组件->size);
            EXPECT_TRUE(box.min.x >= -halfView - 1e-3f && box.max.x <= halfView + 1e-3f)
                << "frame " << frame << ": " << n->文本组件->text << " leaves the view at x " << box.min.x;
        }
        for (size_t a = 0; a < shown.size(); ++a)
            for (size_t b = a + 1; b < shown.size(); ++b) {
                const engine::Bounds2D A = 伤害跳字::文字框(shown[a]->transform()->position().xy(),
                                                            shown[a]->文本组件->text.size(), shown[a]->文本组件->size);
                const engine::Bounds2D B = 伤害跳字::文字框(shown[b]->transform()->position().xy(),
                                                            shown[b]->文本组件->text.size(), shown[b]->文本组件->size);
                EXPECT_FALSE(A.Overlaps(B)) << "frame " << frame << ": " << shown[a]->文本组件->text << " at ("
                                            << A.min.x << ", " << A.min.y << ") and " << shown[b]->文本组件->text
                                            << " at (" << B.min.x << ", " << B.min.y << ")";
            }
    }
}

// Where a number goes: the start when it is clear, else just above what is in the way, else aside
// when above would run into the band under the HUD.
TEST(DamageNumberPlaceTest, ANumberMovesUpOrAsideOnlyAsFarAsItMust) {
    const engine::Vec2 half{0.5f, 0.25f};
    const std::vector<engine::Bounds2D> one{{{-0.5f, -0.25f}, {0.5f, 0.25f}}};
    EXPECT_EQ(伤害跳字::避让位置({3, 0}, half, one, 10), (engine::Vec2{3, 0}));
    const engine::Vec2 up = 伤害跳字::避让位置({0, 0}, half, one, 10);
    EXPECT_EQ(up.x, 0);
    EXPECT_NEAR(up.y, 0.5f, 0.01f);
    const engine::Vec2 aside = 伤害跳字::避让位置({0, 0}, half, one, 0.6f);
    EXPECT_EQ(aside.y, 0);
    EXPECT_GE(std::fabs(aside.x), 1.0f);
    EXPECT_LE(aside.y + half.y, 0.6f + 1e-4f);
}

// The battle's own number template loads and works, found by name when the scene assigns none.
TEST(DamageNumberContentTest, TheBuiltInTemplateLoadsAndIsFoundByName) {
    std::vector<engine::ContentError> problems = engine::CheckAllContent(engine::ContentDir::FilePath("battle"));
    for (const engine::ContentError& problem : problems) ADD_FAILURE() << problem.ToString();
    ASSERT_TRUE(engine::Resources::Has("伤害跳字"));

    ObjectPool::Instance().对象池初始化();
    engine::World world;
    auto* director = world.CreateObject("战斗通用事件")->AddComponent<战斗通用事件>();
    director->生成伤害跳字({.伤害值 = 321, .生成位置 = {1, 1}, .归属 = "敌方", .是否暴击 = true});
    std::vector<伤害跳字*> numbers = world.FindObjectsOfType<伤害跳字>();
    ASSERT_EQ(numbers.size(), 1u);
    ASSERT_NE(numbers[0]->文本组件, nullptr);
    EXPECT_EQ(numbers[0]->文本组件->text, "321");
    EXPECT_EQ(numbers[0]->颜色, numbers[0]->预设颜色[伤害跳字::敌方暴击]);
    // Over every fighter: one at the front of the deepest floor (depth -6.6) sorts at 660, the
    // player's fighter in a crowd half the sparks' order over that; under the sparks.
    EXPECT_GT(numbers[0]->文本组件->sortingOrder, 特效绘制::k前景排序 / 2 + 660);
    EXPECT_LT(numbers[0]->文本组件->sortingOrder, 特效绘制::k前景排序);
}

}  // namespace
