// Every fighter template of the content loads with each of its clip events handled by the class
// it names, so it lives with the roster, whose classes those are; and every fighter the table
// plays, and the base template a new fighter starts from, carries its computer opponent.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Content.h"
#include "engine/ContentDir.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "control/人机控制脚本.h"
#include "fighter/Character.h"
#include "state/角色信息SO.h"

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

// A fighter without its computer opponent passes its own tests and stands still in every battle
// against the computer; the opponent sits beside the fighter's class, on 角色位置.
std::string 人机问题(const engine::GameObject& tpl) {
    const Character* fighter = tpl.GetComponentInChildren<Character>(true);
    if (!fighter) return "no fighter class";
    if (!fighter->gameObject()->GetComponent<人机控制脚本>())
        return "no 人机控制脚本 beside " + fighter->gameObject()->name + "'s fighter class";
    return "";
}

TEST(FighterTemplatesTest, EveryPlayedFighterAndTheBaseTemplateCarryTheComputerOpponent) {
    engine::Resources::LoadAll();
    const engine::GameObject* base = engine::Resources::Load("基础角色");
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(人机问题(*base), "") << "基础角色 (content/fighters/base.yaml)";
    const 角色信息SO table = 角色信息SO::Load("忍者池");
    int played = 0;
    for (const 角色信息类& row : table.角色信息) {
        if (row.图标绑定对象名称.empty() || !engine::Resources::Has(row.图标绑定对象名称)) continue;
        ++played;
        const engine::GameObject* tpl = engine::Resources::Load(row.图标绑定对象名称);
        ASSERT_NE(tpl, nullptr) << row.图标绑定对象名称;
        EXPECT_EQ(人机问题(*tpl), "") << "row " << row.序号 << " " << row.图标绑定对象名称;
    }
    EXPECT_GT(played, 1) << "the table plays no fighter";
}

}  // namespace
