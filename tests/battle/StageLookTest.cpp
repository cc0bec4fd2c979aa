// The stages are drawn as plain shapes: no backdrop or ground prints its name over the battle.
#include <string>

#include <gtest/gtest.h>

#include "battle/启动参数.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SpriteView.h"

namespace {

// The views the battle's camera takes (see TheBackdropCoversEveryCameraFraming).
struct Framing {
    const char* what;
    float size, y, farthestX;
};
// farthestX: the stage edge minus the camera's margin (the follow clamps there); 1.25 x the
// size leaves room for a zoom out or a shake.
const Framing framings[] = {
    {"the default framing on the widest stage", 8, 2, 20 - 10},
    {"a two-player versus", 10.5f, 5, 0},
    {"the arena", 11.5f, 5.5f, 0},
    {"the arena's camera, which follows no one", 11.5f, 0, 0},
    {"a two-player war", 11, 5, 0},
    {"the giant mob's framing", 12, 6, 20 - 8},
};
constexpr float kAspect = 21.0f / 9.0f;
constexpr float kZoomRoom = 1.25f;

// The stage's child named `name` (nullptr: none).
const engine::GameObject* StagePart(const engine::GameObject& root, const char* name) {
    for (const auto& child : root.children())
        if (child->name == name) return child.get();
    return nullptr;
}

}  // namespace

TEST(StageLookTest, NoStageObjectPrintsItsName) {
    engine::Resources::LoadAll();
    for (const std::string& stage : 启动参数::地图列表()) {
        const engine::GameObject* root = engine::Resources::Load(stage);
        ASSERT_NE(root, nullptr) << stage;
        int views = 0;
        for (const engine::SpriteView* view : root->GetComponentsInChildren<engine::SpriteView>(true)) {
            ++views;
            EXPECT_EQ(view->DisplayLabel().find_first_not_of(' '), std::string::npos)
                << stage << ": " << view->gameObject()->name << " prints \"" << view->DisplayLabel() << "\"";
        }
        EXPECT_GE(views, 2) << stage << ": a backdrop and a ground";
    }
}

// The backdrop fills every view the battle's camera takes: the resting size and height of each
// mode's framing, with the camera as far along the stage as its edges let it go, on a screen as
// wide as a phone held sideways (21:9). No band of the clear colour shows above or beside it.
TEST(StageLookTest, TheBackdropCoversEveryCameraFraming) {
    engine::Resources::LoadAll();
    for (const std::string& stage : 启动参数::地图列表()) {
        const engine::GameObject* root = engine::Resources::Load(stage);
        ASSERT_NE(root, nullptr) << stage;
        const engine::GameObject* backdrop = nullptr;
        for (const auto& child : root->children())
            if (child->name == "背景") backdrop = child.get();
        ASSERT_NE(backdrop, nullptr) << stage;
        const auto* view = backdrop->GetComponent<engine::SpriteView>();
        ASSERT_NE(view, nullptr) << stage;
        const engine::Vec3 centre = backdrop->transform()->localPosition;
        const engine::Vec3 scale = backdrop->transform()->localScale;
        const float halfW = view->size.x * scale.x / 2, halfH = view->size.y * scale.y / 2;
        for (const Framing& f : framings) {
            const float h = f.size * kZoomRoom, w = h * kAspect;
            EXPECT_LE(centre.y - halfH, f.y - h) << stage << ", " << f.what << ": the bottom shows";
            EXPECT_GE(centre.y + halfH, f.y + h) << stage << ", " << f.what << ": a band shows above the backdrop";
            EXPECT_LE(centre.x - halfW, -f.farthestX - w) << stage << ", " << f.what << ": the left side shows";
            EXPECT_GE(centre.x + halfW, f.farthestX + w) << stage << ", " << f.what << ": the right side shows";
        }
    }
}

// Below the top of the ground band the stage is ground, as far down as any framing looks: the
// backdrop never shows again under the floor.
TEST(StageLookTest, TheGroundReachesTheBottomOfEveryCameraFraming) {
    engine::Resources::LoadAll();
    for (const std::string& stage : 启动参数::地图列表()) {
        const engine::GameObject* root = engine::Resources::Load(stage);
        ASSERT_NE(root, nullptr) << stage;
        const engine::GameObject* ground = StagePart(*root, "地面");
        const engine::GameObject* backdrop = StagePart(*root, "背景");
        ASSERT_TRUE(ground && backdrop) << stage;
        const auto* view = ground->GetComponent<engine::SpriteView>();
        const auto* back = backdrop->GetComponent<engine::SpriteView>();
        ASSERT_TRUE(view && back) << stage;
        const float y = ground->transform()->localPosition.y, half = view->size.y * ground->transform()->localScale.y / 2;
        EXPECT_GT(view->sortingOrder, back->sortingOrder) << stage << ": the ground lies over the backdrop";
        for (const Framing& f : framings)
            EXPECT_LE(y - half, f.y - f.size * kZoomRoom) << stage << ", " << f.what << ": the backdrop shows below the ground";
    }
}
