// Every fighter template of the content loads with each of its clip events handled by the class
// it names, so it lives with the roster, whose classes those are.
#include <vector>

#include <gtest/gtest.h>

#include "engine/Content.h"
#include "engine/ContentDir.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "fighter/Character.h"

namespace {

TEST(FighterTemplatesTest, TheFighterTemplatesLoadWithEveryEventHandled) {
    engine::Resources::LoadAll();  // the templates the fighters' files refer to
    std::vector<engine::ContentError> problems = engine::CheckAllContent(engine::ContentDir::FilePath("fighters"));
    for (const engine::ContentError& problem : problems) ADD_FAILURE() << problem.ToString();
    engine::Resources::LoadAll();  // the check replaced the templates of that folder
    const engine::GameObject* base = engine::Resources::Load("基础角色");
    ASSERT_NE(base, nullptr);
    EXPECT_NE(base->GetComponentInChildren<Character>(true), nullptr);
}

}  // namespace
