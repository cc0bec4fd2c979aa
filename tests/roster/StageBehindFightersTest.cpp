// The stage is the back of the picture: every living fighter's figure draws over the stage's
// backdrop and floor wherever the depth edges of its mode let it stand. The figure's sorting
// order falls with its depth (-100 per unit), so a stage drawn at an order a fighter can reach
// hides the figures that walk to the back of the stage while their base rings and bars still show.
#include <algorithm>
#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/RenderCollector.h"
#include "engine/SpriteView.h"
#include "tests/roster/LauncherBattleFixture.h"

namespace {

class StageBehindFightersTest : public LauncherBattleTest {
protected:
    // The highest sorting order among the stage's own sprites.
    int StageFront() const {
        int front = INT_MIN;
        const engine::GameObject* stage = D() ? D()->场景地图实例.Get() : nullptr;
        if (stage)
            for (const engine::SpriteView* view : stage->GetComponentsInChildren<engine::SpriteView>(true))
                front = std::max(front, view->sortingOrder);
        return front;
    }
    // Gathers the frame's drawing (the figures redraw and take their orders) and checks that each
    // living, shown fighter's body draws over the stage; returns the deepest depth checked.
    float ExpectFiguresOverTheStage(const std::string& when) {
        engine::RenderCollector::Collect(*world_);
        const int stageFront = StageFront();
        EXPECT_NE(stageFront, INT_MIN) << when << ": no stage";
        float deepest = -1e9f;
        for (Character* c : world_->FindObjectsOfType<Character>()) {
            const engine::SpriteView* body = c->角色贴图.Get();
            const engine::Transform* base = c->底座位置.Get();
            if (!body || !base || !body->isActiveAndEnabled() || c->是否死亡 || c->是否消失 || body->color.a < 0.5f)
                continue;
            deepest = std::max(deepest, base->position().y);
            EXPECT_GT(body->sortingOrder, stageFront)
                << when << ": " << c->角色名称 << " at depth " << base->position().y << " draws behind the stage";
        }
        return deepest;
    }
};

// The seeded arena of four: around frame 700 the fighters fight near the back edge of the arena's
// deeper floor (depth 2), where the figures went behind the backdrop.
TEST_F(StageBehindFightersTest, TheSeededArenaOfFourDrawsEveryFigureOverTheStage) {
    report_->己方人机 = false;
    engine::Random::Seed(4);
    启动参数 options;
    options.玩法模式 = "忍术擂台";
    options.擂台阵容 = "Solvik,Gavrinn,Kestivar,Wexholm";
    Start(options);
    float deepest = -1e9f;
    for (int frame = 1; frame <= 900 && !ResultShown() && !HasFailure(); ++frame) {
        world_->Step(kFrame);
        if (frame % 5 == 0) deepest = std::max(deepest, ExpectFiguresOverTheStage("frame " + std::to_string(frame)));
    }
    EXPECT_GT(deepest, 1.0f) << "the fight never reached the back of the arena";
}

// Every mode with its own depth edges: each fighter put at the back edge of its mode's floor
// still draws over the stage the mode loaded.
struct ModeCase {
    const char* name;
    const char* mode;
    const char* own;
    const char* enemy = "";
    const char* warStage = "";
    const char* arena = "";
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class StageBehindFightersInEveryModeTest : public StageBehindFightersTest,
                                           public ::testing::WithParamInterface<ModeCase> {};

TEST_P(StageBehindFightersInEveryModeTest, AFighterAtTheBackEdgeDrawsOverTheStage) {
    const ModeCase& c = GetParam();
    engine::Random::Seed(11);
    启动参数 options;
    options.玩法模式 = c.mode;
    options.己方阵容 = c.own;
    options.敌方阵容 = c.enemy;
    options.群战关卡 = c.warStage;
    options.擂台阵容 = c.arena;
    Start(options);
    for (int i = 0; i < 60 * 10 && !(D() && D()->是否战斗状态); ++i) world_->Step(kFrame);
    ASSERT_TRUE(D() && D()->是否战斗状态);
    world_->Step(kFrame);
    const float back = D()->地图y轴边缘[1];
    for (Character* f : world_->FindObjectsOfType<Character>())
        if (engine::Transform* base = f->底座位置.Get()) base->SetPosition({base->position().x, back, 0});
    world_->Step(kFrame);  // the fighters take their sorting orders from their depth
    EXPECT_GE(ExpectFiguresOverTheStage(c.name), back - 0.05f) << "no fighter stayed at the back edge";
}

INSTANTIATE_TEST_SUITE_P(Modes, StageBehindFightersInEveryModeTest,
                         ::testing::Values(ModeCase{"Versus", "忍术对战", "Solvik", "Wexholm"},
                                           ModeCase{"WarMelvrikField", "群雄大战", "Kestivar", "", "Melvrik战场"},
                                           ModeCase{"WarInvasion", "群雄大战", "Gavrinn", "", "Varreth入侵"},
                                           ModeCase{"Endless", "无尽试炼", "Solvik"},
                                           ModeCase{"Boss", "强者挑战", "Solvik", "Wexholm"},
                                           ModeCase{"Arena", "忍术擂台", "", "", "", "Solvik,Gavrinn,Kestivar,Wexholm"}),
                         [](const ::testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

}  // namespace
