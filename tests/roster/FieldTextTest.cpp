// What the field prints over the fighters, as a player of a battle reads it: the hit and heal
// numbers stand beside the heads they come from, never over a face, and the field's texts (the
// numbers, the ultimate's name) stay readable on the smallest phone; and the HUD's portraits of
// the war's big mobs show their own kind's heads.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/伤害跳字.h"
#include "battle/显示UI脚本.h"
#include "engine/Camera.h"
#include "engine/RenderCollector.h"
#include "engine/SpriteView.h"
#include "engine/TextMesh.h"
#include "engine/UIImage.h"
#include "fighter/角色图形.h"
#include "tests/roster/LauncherBattleFixture.h"
#include "tests/support/PhoneSizes.h"

namespace {

// The world rectangle of a figure's drawn head: its hair, face, eye and headband or horns.
bool DrawnHead(const 角色图形& figure, engine::Bounds2D& out) {
    const engine::SpriteView* view = figure.gameObject()->GetComponent<engine::SpriteView>();
    const 图形部位& parts = figure.部位();
    if (!view || !view->isActiveAndEnabled() || view->color.a < 0.05f || parts.头首 >= parts.头尾 ||
        parts.头尾 > view->sketch.size())
        return false;
    out = {{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (size_t i = parts.头首; i < parts.头尾; ++i)
        for (const engine::Vec2& c : view->sketch[i].corners) {
            const engine::Vec2 w =
                view->transform()->TransformPoint({view->flipX ? -c.x : c.x, view->flipY ? -c.y : c.y, 0}).xy();
            out.min = {std::min(out.min.x, w.x), std::min(out.min.y, w.y)};
            out.max = {std::max(out.max.x, w.x), std::max(out.max.y, w.y)};
        }
    return true;
}

class FieldTextTest : public LauncherBattleTest {
protected:
    void StartOn(engine::Vec2 screen) {
        world_->input.screenSize = screen;
        StartVersus("Kolvrin", "Fennock", 5);
    }
    // A frame of the battle as it is shown: its step, then its drawing.
    void Frame() {
        for (人机控制脚本* ai : world_->FindObjectsOfType<人机控制脚本>()) ai->是否启用人机 = true;
        world_->Step(kFrame);
        engine::RenderCollector::Collect(*world_);
    }
    std::vector<const 伤害跳字*> ShownNumbers() const {
        std::vector<const 伤害跳字*> out;
        for (const 伤害跳字* n : world_->FindObjectsOfType<伤害跳字>())
            if (n->颜色.a > 0 && n->文本组件) out.push_back(n);
        return out;
    }
    // CSS px per world unit of the main camera's field on a page of `css` CSS px (the same at
    // any device pixel ratio: the field is the page's width at 16:9 upright, its height sideways).
    float CssPerUnit(engine::Vec2 css) const {
        const engine::Camera* camera = engine::Camera::FirstActive(*world_);
        const float field = css.y > css.x ? css.x * 9 / 16 : css.y;
        return camera ? field / (2 * camera->orthographicSize) : 0;
    }
    static float DrawnHeight(const engine::TextMesh& text) {
        return text.size * std::fabs(text.transform()->lossyScale().y);
    }
};

// Hits and heals on both fighters of a bout, every frame as drawn: no number's box lies on a head,
// from the frame it starts in and all the way up, and the numbers that started by a head stand
// beside it rather than over or under it.
TEST_F(FieldTextTest, HitAndHealNumbersStandBesideTheHeadsNeverOverAFace) {
    StartOn({1280, 720});
    int numbers = 0, byAHead = 0;
    std::vector<const 伤害跳字*> before;
    for (int frame = 0; frame < 60 * 30 && !ResultShown(); ++frame) {
        // A heal now and then on either side, as a heal over time gives one.
        if (frame % 45 == 0)
            for (Character* c : {g_->己方角色实例.Get(), g_->敌方角色实例.Get()})
                if (c && c->当前血量 > 0) c->血量回复(1);
        Frame();
        std::vector<engine::Bounds2D> heads;
        for (const 角色图形* figure : world_->FindObjectsOfType<角色图形>()) {
            engine::Bounds2D head;
            if (DrawnHead(*figure, head)) heads.push_back(head);
        }
        const std::vector<const 伤害跳字*> shown = ShownNumbers();
        for (const 伤害跳字* n : shown) {
            const engine::TextMesh& text = *n->文本组件;
            const engine::Vec2 at = n->transform()->position().xy();
            const engine::Bounds2D box = 伤害跳字::文字框(at, text.text.size(), text.size);
            const bool fresh = std::find(before.begin(), before.end(), n) == before.end();
            numbers += fresh;
            for (const engine::Bounds2D& head : heads) {
                EXPECT_FALSE(box.Overlaps(head)) << "frame " << frame << ": " << text.text << " at (" << at.x << ", " << at.y
                                                 << ") over the head [" << head.min.x << ", " << head.min.y << " .. "
                                                 << head.max.x << ", " << head.max.y << "]";
                if (fresh && box.min.y < head.max.y && box.max.y > head.min.y) ++byAHead;
            }
        }
        before = shown;
    }
    EXPECT_GT(numbers, 20) << "hits and heals in the bout";
    EXPECT_GT(byAHead, 10) << "numbers starting at a head's height";
}

// On every phone size (the page at any pixel ratio shows the field as the game's own window of its
// CSS size does) the hit numbers and the ultimate's name over the fighter read 12 CSS px or more.
TEST_F(FieldTextTest, TheFieldsTextsReadOnEveryPhoneSize) {
    for (const PhonePage& page : kPhonePages) {
        SCOPED_TRACE(page.name);
        StartOn(page.css);
        ASSERT_EQ(world_->input.screenSize, page.css);
        float smallestNumber = 1e9f, smallestName = 1e9f;
        for (int frame = 0; frame < 60 * 60 && !ResultShown() && (smallestNumber > 1e8f || smallestName > 1e8f); ++frame) {
            // The computer plays its ultimate on an opponent without a substitution that one
            // ultimate could take.
            for (人机控制脚本* ai : world_->FindObjectsOfType<人机控制脚本>()) ai->人机难度 = E_人机难度::一般;
            for (Character* c : world_->FindObjectsOfType<Character>()) {
                c->当前奥义点数 = c->总奥义点数;
                c->替身冷却计时 = std::max(c->替身冷却计时, 8.5f);
                c->当前血量 = std::min(c->总血量, 2000);
            }
            Frame();
            const float css = CssPerUnit(page.css);
            for (const 伤害跳字* n : ShownNumbers()) smallestNumber = std::min(smallestNumber, DrawnHeight(*n->文本组件) * css);
            for (const 角色图形* figure : world_->FindObjectsOfType<角色图形>())
                if (!figure->奥义名称().empty())
                    if (const engine::Transform* name = figure->transform()->Find("奥义名"))
                        if (const auto* text = name->gameObject()->GetComponent<engine::TextMesh>())
                            smallestName = std::min(smallestName, DrawnHeight(*text) * css);
        }
        ASSERT_LT(smallestNumber, 1e8f) << "no number shown";
        ASSERT_LT(smallestName, 1e8f) << "no ultimate played";
        EXPECT_GE(smallestNumber, kMinTextCss - 0.05f);
        EXPECT_GE(smallestName, kMinTextCss - 0.05f);
        world_->LoadScene(k通用战斗场景);  // leave the bout before the next page's
    }
}

}  // namespace

namespace {

// The drawn shape of a portrait, colours aside: each part's kind and corners.
std::vector<float> PortraitShape(const engine::UIImage& portrait) {
    std::vector<float> out;
    for (const engine::SketchPart& part : portrait.sketch) {
        out.push_back(static_cast<float>(part.shape));
        for (const engine::Vec2& c : part.corners) out.insert(out.end(), {c.x, c.y});
    }
    return out;
}

using WarMobPortraitTest = FieldTextTest;

// The war's big mobs fought in a versus: the HUD's portrait of each shows the head of its kind, as
// its figure on the field draws it (the golem's bare stone head and boulder shoulders, the giant's
// breadth, the great spirit's horns), not the head and shoulders of an ordinary fighter.
TEST_F(WarMobPortraitTest, EachBigMobsPortraitDrawsTheHeadOfItsKind) {
    auto enemyPortrait = [&](const char* enemy) {
        StartVersus("Kolvrin", enemy, 5);
        Frame();
        const 显示UI脚本* hud = 显示UI脚本::Instance.Get();
        EXPECT_NE(hud, nullptr);
        const engine::UIImage* portrait = hud ? hud->敌方角色头像.Get() : nullptr;
        EXPECT_NE(portrait, nullptr);
        std::vector<float> shape = portrait ? PortraitShape(*portrait) : std::vector<float>{};
        world_->LoadScene(k通用战斗场景);
        return shape;
    };
    const std::vector<float> ordinary = enemyPortrait("Holmreck");
    ASSERT_GT(ordinary.size(), 20u) << "an ordinary fighter's head";
    std::vector<std::vector<float>> mobs;
    for (const char* mob : {"魔像", "大Melvrik", "Dunvrik大巨灵"}) {
        SCOPED_TRACE(mob);
        mobs.push_back(enemyPortrait(mob));
        ASSERT_GT(mobs.back().size(), 20u) << "a head";
        EXPECT_NE(mobs.back(), ordinary);
    }
    EXPECT_NE(mobs[0], mobs[1]);
    EXPECT_NE(mobs[0], mobs[2]);
    EXPECT_NE(mobs[1], mobs[2]);
}

}  // namespace
