// Ulrevin in the real battle scene: the director spawns it from its table row (bound to its own
// template here, in memory), the HUD is bound to it, and both sides fight under the computer
// opponent. The fight must run its full time without an error line.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/启动参数.h"
#include "battle/战斗通用事件.h"
#include "battle/通用战斗场景.h"
#include "control/人机控制脚本.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/headless/ScratchDataFolder.h"
#include "fighter/Character.h"
#include "roster/village/Ulrevin/Ulrevin.h"
#include "state/E_人机难度.h"
#include "state/ObjectPool.h"
#include "state/全局管理脚本.h"
#include "state/存档类基本.h"
#include "state/存档类玩法.h"
#include "state/存档读档脚本.h"
#include "state/预制体池.h"
#include "summon/秘卷通灵功能.h"
#include "tests/roster/RosterTestTools.h"

namespace {

// Binds the fighter row named `row` to the template `tpl` (the shipped table may still point the
// row at the stand-in).
void Bind(预制体池& pool, const std::string& row, const std::string& tpl) {
    const int at = 启动参数::查找行(pool.忍者池, row);
    ASSERT_GE(at, 0) << "no row " << row;
    角色信息类& r = pool.忍者池.角色信息[static_cast<size_t>(at)];
    r.图标绑定对象 = engine::Resources::Load(tpl);
    r.图标绑定对象名称 = tpl;
    ASSERT_TRUE(r.图标绑定对象) << tpl;
}

std::string FirstUsable(const std::vector<std::string>& names) {
    for (const std::string& n : names)
        if (n != "禁用") return n;
    return "禁用";
}

class UlrevinSceneTest : public ::testing::TestWithParam<E_人机难度> {
protected:
    static void SetUpTestSuite() { engine::Resources::LoadAll(); }
    engine::ScratchDataFolder data_{"ulrevin-scene"};
};

TEST_P(UlrevinSceneTest, SixtySecondsInTheBattleSceneAgainstTheStandIn) {
    engine::Random::Seed(505);
    ObjectPool::Instance().对象池初始化();
    存档读档脚本::存档实例玩法 = std::make_shared<存档类玩法>(存档读档脚本::DefaultPlayRecord());
    存档读档脚本::存档实例基本 = std::make_shared<存档类基本>();
    Register通用战斗场景();
    for (const char* name : {"战斗加载场景", "选人界面", "主界面"}) engine::World::RegisterScene(name, [](engine::World&) {});
    auto world = std::make_unique<engine::World>();
    全局管理脚本* g = world->CreateObject("全局管理")->AddComponent<全局管理脚本>();
    预制体池* pool = world->CreateObject("预制体池")->AddComponent<预制体池>();
    Bind(*pool, "Ulrevin", "Ulrevin");
    Bind(*pool, "Cindrow", "占位角色");

    启动参数 options;
    options.玩法模式 = "忍术对战";
    const std::string scroll = FirstUsable(秘卷通灵功能::秘卷名称表());
    const std::string summon = FirstUsable(秘卷通灵功能::通灵名称表());
    options.己方阵容 = "Ulrevin:" + scroll + ":" + summon;
    options.敌方阵容 = "Cindrow:" + scroll + ":" + summon;
    options.人机难度 = "困难";
    std::string error;
    ASSERT_TRUE(options.写入(*g, *pool, error)) << error;

    engine::LogCapture log;
    world->LoadScene(k通用战斗场景);
    std::set<std::string> states;
    engine::Ref<Ulrevin> u;  // the fighter may die and be destroyed during the fight
    bool spawned = false;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        if (战斗通用事件* d = 战斗通用事件::Instance.Get(); d && d->是否战斗状态 && d->战斗结果.empty()) {
            for (人机控制脚本* ai : world->FindObjectsOfType<人机控制脚本>()) {
                ai->是否启用人机 = true;
                ai->人机难度 = GetParam();
            }
        }
        if (!spawned) {
            u = dynamic_cast<Ulrevin*>(g->己方角色实例.Get());
            spawned = u != nullptr;
        }
        if (Ulrevin* live = u.Get()) states.insert(live->攻击状态);
        world->Step(1.0f / 60.0f);
    }
    ASSERT_TRUE(spawned) << "the director did not spawn Ulrevin";
    ExpectNoErrorLine(log);
    EXPECT_TRUE(states.count("一技能1段") || states.count("二技能1段")) << "no skill used";
    EXPECT_TRUE(states.count("普攻1段")) << "no normal attack";
    world.reset();
    ObjectPool::Instance().对象池初始化();
}

INSTANTIATE_TEST_SUITE_P(Levels, UlrevinSceneTest, ::testing::Values(E_人机难度::一般, E_人机难度::地狱));

}  // namespace
