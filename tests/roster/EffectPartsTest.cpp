// Effect parts drawn as what they are, made on the field of a running battle: a screen effect (a
// darkening, a filter) tints the camera's whole view, however far the camera looks, and is no oval
// or ring in the middle of the stage; glyphs an effect shows in one of its clips print as text in
// that clip and show nothing (no light squares) in the effect's other clips.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/RenderCollector.h"
#include "engine/Resources.h"
#include "engine/SpriteView.h"
#include "engine/Transform.h"
#include "fighter/特效绘制.h"
#include "tests/roster/LauncherBattleFixture.h"

namespace {

class EffectPartsTest : public LauncherBattleTest {
protected:
    // A copy of template `name` on the field at `at`, playing `clip`, a few frames in.
    engine::GameObject* Make(const char* name, engine::Vec2 at, const char* clip) {
        const engine::GameObject* templ = engine::Resources::Load(name);
        if (!templ) return nullptr;
        engine::GameObject* copy = world_->Instantiate(*templ, {at.x, at.y, 0}, {0, 0, 0});
        copy->SetActive(true);
        Play(copy, clip);
        return copy;
    }
    void Play(engine::GameObject* o, const char* clip) {
        if (auto* animator = o->GetComponentInChildren<engine::Animator>(true)) animator->Play(clip);
        for (int f = 0; f < 6; ++f) world_->Step(kFrame);
    }
};

// The drawn items of one sprite view.
std::vector<engine::SpriteDraw> DrawsOf(const engine::SpriteView& view) {
    std::vector<engine::SpriteDraw> out;
    view.AppendDraws(out);
    return out;
}

TEST_F(EffectPartsTest, AScreenEffectTintsTheWholeView) {
    StartVersus("Kolvrin", "Fennock");
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    struct Case {
        const char* templ;
        const char* clip;
    };
    const Case cases[] = {{"Kolvrin屏幕", "背景变暗1"}, {"Kolvrin屏幕", "闪白"}, {"Holmreck滤镜", "Holmreck滤镜1"}};
    // The camera as a battle has it, drawn back (a wide stage), and off to the side.
    const float sizes[] = {camera->orthographicSize, 14};
    for (const Case& c : cases)
        for (const float size : sizes)
            for (const float side : {0.0f, 9.0f}) {
                SCOPED_TRACE(std::string(c.templ) + " " + c.clip + " camera " + std::to_string(size) + " at " + std::to_string(side));
                const float kept = camera->orthographicSize;
                const engine::Vec3 where = camera->transform()->position();
                camera->orthographicSize = size;
                camera->transform()->SetPosition({where.x + side, where.y, where.z});
                engine::GameObject* effect = Make(c.templ, {where.x, where.y}, c.clip);
                ASSERT_NE(effect, nullptr);
                engine::RenderCollector::Collect(*world_);
                const engine::SpriteView* view = effect->GetComponentInChildren<engine::SpriteView>();
                ASSERT_NE(view, nullptr);
                EXPECT_EQ(effect->GetComponent<特效绘制>()->当前形态(), 特效绘制::形态::屏幕);
                const std::vector<engine::SpriteDraw> draws = DrawsOf(*view);
                ASSERT_EQ(draws.size(), 1u) << "one plain pane";
                const engine::SpriteDraw& d = draws[0];
                EXPECT_EQ(d.shape, engine::ShapeKind::Rectangle);
                EXPECT_GT(d.color.a, 0.05f);
                // Every corner of the screen lies on the pane.
                float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
                for (const engine::Vec2& p : d.corners) {
                    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
                }
                const engine::Vec2 screen = camera->ScreenSize();
                for (const engine::Vec2 s : {engine::Vec2{0, 0}, engine::Vec2{screen.x, 0}, engine::Vec2{0, screen.y}, screen}) {
                    const engine::Vec3 p = camera->ScreenToWorldPoint({s.x, s.y, 0});
                    EXPECT_TRUE(p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1)
                        << "the screen's corner " << p.x << "," << p.y << " lies off the pane " << x0 << "," << y0 << " .. " << x1 << "," << y1;
                }
                engine::Destroy(effect);
                camera->orthographicSize = kept;
                camera->transform()->SetPosition(where);
                world_->Step(kFrame);
            }
}

TEST_F(EffectPartsTest, GlyphsShowAsTextInTheirClipOnlyAndNeverAsSquares) {
    StartVersus("Jendrash", "Fennock");
    engine::GameObject* effect = Make("Jendrash特效", {0, 0}, "一技能火球");
    ASSERT_NE(effect, nullptr);
    std::vector<const engine::SpriteView*> glyphs;
    for (const char* name : {"文字贴图", "文字贴图2"}) {
        engine::Transform* part = effect->transform()->Find(name);
        ASSERT_NE(part, nullptr) << name;
        glyphs.push_back(part->gameObject()->GetComponent<engine::SpriteView>());
    }
    auto printed = [&](const std::string& word) {
        int n = 0;
        for (const engine::TextDraw& t : engine::RenderCollector::Collect(*world_).texts) n += t.text == word && t.color.a > 0.3f;
        return n;
    };
    auto expectNoShape = [&](const char* moment) {
        for (const engine::SpriteView* glyph : glyphs)
            for (const engine::SpriteDraw& d : DrawsOf(*glyph))
                EXPECT_LE(d.color.a, 0.01f) << moment << ": " << glyph->gameObject()->name << " draws a shape";
    };
    for (const char* clip : {"一技能火球", "子技能石柱", "奥义玄方坠"}) {
        SCOPED_TRACE(clip);
        Play(effect, clip);
        EXPECT_EQ(printed("夺"), 0);
        EXPECT_EQ(printed("舍"), 0);
        expectNoShape(clip);
    }
    Play(effect, "斩杀技");
    for (int f = 0; f < 10; ++f) world_->Step(kFrame);
    EXPECT_EQ(printed("夺"), 1);
    EXPECT_EQ(printed("舍"), 1);
    expectNoShape("斩杀技");
}

// Holmreck's thunder skill object stays where the skill began while its owner teleports away: it
// draws nothing there (no translucent rectangle left on the floor), under either of its clips.
TEST_F(EffectPartsTest, TheThunderSkillLeavesNoShapeWhereItBegan) {
    StartVersus("Holmreck", "Fennock");
    engine::GameObject* effect = Make("Holmreck技能", {0, 0}, "s一技能");
    ASSERT_NE(effect, nullptr);
    for (const char* clip : {"s一技能", "s普攻"}) {
        SCOPED_TRACE(clip);
        Play(effect, clip);
        engine::RenderCollector::Collect(*world_);
        for (const engine::SpriteView* view : effect->GetComponentsInChildren<engine::SpriteView>())
            for (const engine::SpriteDraw& d : DrawsOf(*view))
                EXPECT_LE(d.color.a, 0.01f) << view->gameObject()->name << " draws a shape";
    }
}

}  // namespace
