// The stages are drawn as plain shapes: no backdrop or ground prints its name over the battle.
#include <string>

#include <gtest/gtest.h>

#include "battle/启动参数.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SpriteView.h"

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
