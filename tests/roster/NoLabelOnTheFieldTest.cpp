// What a battle draws on the field is art, never a name: a sprite that no drawer takes over prints
// its label (or its object's name) in a box, which a player reads as a leftover. Every template of
// the content is made in a running battle and drawn: no drawn sprite carries a label.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/RenderCollector.h"
#include "engine/SpriteView.h"
#include "fighter/场上物件绘制.h"
#include "fighter/角色图形.h"
#include "tests/roster/LauncherBattleFixture.h"

namespace {

std::string PathOf(const engine::GameObject* o) {
    std::string out;
    for (; o; o = o->parent()) out = "/" + o->name + out;
    return out;
}

bool Blank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

class NoLabelOnTheFieldTest : public LauncherBattleTest {
protected:
    // The drawn frame's sprites that print a label, by the path of their object.
    std::set<std::string> Labelled() {
        std::set<std::string> out;
        const engine::RenderList list = engine::RenderCollector::Collect(*world_);
        for (const engine::SpriteDraw& d : list.sprites)
            if (!Blank(d.label) && d.shape != engine::ShapeKind::Outline && d.color.a > 0.01f) out.insert("'" + d.label + "'");
        if (out.empty()) return out;
        for (const engine::SpriteView* view : world_->FindObjectsOfType<engine::SpriteView>())
            if (view->isActiveAndEnabled() && view->sketch.empty() && !Blank(view->DisplayLabel()))
                out.insert(PathOf(view->gameObject()) + " '" + view->DisplayLabel() + "'");
        return out;
    }
};

// Each template (but the smoke scene's own, which shows the engine's placeholder art by name), made
// on the field of a running battle and drawn.
TEST_F(NoLabelOnTheFieldTest, NoTemplateDrawsItsLabelInABattle) {
    StartVersus("Fravolk::忍犬", "Kolvrin::忍犬");
    for (const std::string& s : Labelled()) ADD_FAILURE() << "before any template: " << s;
    int made = 0;
    for (const std::string& name : engine::Resources::Names()) {
        if (name.rfind("Smoke", 0) == 0) continue;
        const engine::GameObject* templ = engine::Resources::Load(name);
        if (!templ) continue;
        engine::GameObject* copy = world_->Instantiate(*templ, {0, 0, 0}, {0, 0, 0});
        copy->SetActive(true);
        ++made;
        world_->Step(kFrame);
        for (const std::string& s : Labelled()) ADD_FAILURE() << name << ": " << s;
        engine::Destroy(copy);
        world_->Step(kFrame);
    }
    EXPECT_GT(made, 100);
}

// A fighter's body sprite that lost its figure (a copy of a fighter made without it) is drawn as a
// figure again, not as a box with the fighter's name.
TEST_F(NoLabelOnTheFieldTest, ABodyWithoutItsFigureIsDrawnAsAFigure) {
    StartVersus("Fravolk::忍犬", "Kolvrin::忍犬");
    Character* foe = g_->敌方角色实例.Get();
    ASSERT_NE(foe, nullptr);
    engine::SpriteView* body = foe->角色贴图.Get();
    ASSERT_NE(body, nullptr);
    ASSERT_EQ(body->label, "Kolvrin");
    engine::Destroy(body->gameObject()->GetComponent<角色图形>());
    body->sketch.clear();
    world_->Step(kFrame);
    for (int frame = 0; frame < 3; ++frame) {
        for (const std::string& s : Labelled()) ADD_FAILURE() << "frame " << frame << ": " << s;
        world_->Step(kFrame);
    }
    EXPECT_NE(body->gameObject()->GetComponent<角色图形>(), nullptr);
    EXPECT_GT(body->sketch.size(), 10u) << "the figure's parts";
}

// Whether a sprite's drawing is the one its label, size and shape now ask for.
bool DrawnAsItIs(const engine::SpriteView& view) {
    std::vector<engine::SketchPart> want;
    场上物件绘制::物件形(view.DisplayLabel(), view.size * 0.5f, view.shapeKind(), 1, want);
    if (want.size() != view.sketch.size()) return false;
    for (size_t i = 0; i < want.size(); ++i)
        for (int k = 0; k < 4; ++k)
            if (want[i].corners[k] != view.sketch[i].corners[k]) return false;
    return true;
}

// A sprite the field drew keeps a drawing that fits it, frame after frame, whatever changes on it
// with no object made or destroyed meanwhile; and one that was switched off when the field looked
// is drawn once it is switched on.
TEST_F(NoLabelOnTheFieldTest, ASpriteIsDrawnAsItIsAfterItChanges) {
    StartVersus("Fravolk::忍犬", "Kolvrin::忍犬");
    engine::GameObject* moonObject = world_->CreateObject("月球物件");
    auto* moon = moonObject->AddComponent<engine::SpriteView>();
    moon->label = "月球";
    moon->size = {2, 2};
    engine::GameObject* bladeObject = world_->CreateObject("苦无物件");
    auto* blade = bladeObject->AddComponent<engine::SpriteView>();
    blade->label = "苦无";
    blade->size = {1.5f, 0.4f};
    bladeObject->SetActive(false);
    world_->Step(kFrame);
    for (const std::string& s : Labelled()) ADD_FAILURE() << "at the start: " << s;
    ASSERT_TRUE(DrawnAsItIs(*moon));
    ASSERT_TRUE(blade->sketch.empty()) << "switched off, it is not drawn";

    struct Case {
        const char* name;
        std::function<void()> change;
        engine::SpriteView* view;
    };
    const Case cases[] = {
        {"switched on", [&] { bladeObject->SetActive(true); }, blade},
        {"grown", [&] { moon->size = {4, 3}; }, moon},
        {"given another label", [&] { moon->label = "迅雷印"; }, moon},
        {"drawn as an ellipse", [&] { moon->label = "光球"; moon->shape = "ellipse"; }, moon},
        {"its drawing cleared", [&] { moon->sketch.clear(); }, moon},
        {"switched off and on again, grown meanwhile",
         [&] {
             bladeObject->SetActive(false);
             Labelled();
             blade->size = {3, 0.8f};
             bladeObject->SetActive(true);
         },
         blade},
    };
    for (const Case& c : cases) {
        c.change();
        world_->Step(kFrame);
        for (const std::string& s : Labelled()) ADD_FAILURE() << c.name << ": " << s;
        EXPECT_TRUE(DrawnAsItIs(*c.view)) << c.name;
    }
}

}  // namespace
