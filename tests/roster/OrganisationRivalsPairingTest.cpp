// The fighters of the iron-sand, cannon, stance, clone, element, seal and mirror group fight short
// seeded headless versus battles from the launcher's global state to their result panels, both
// sides under the hard computer opponent (so the fighters' own decision hooks choose the skills),
// each with a scroll and a summon. Each fighter of the group meets every other one built so far and
// two village fighters, once. A bout must end without an error line with the group fighter on the
// stage, and across its bouts each group fighter must have used a skill. The full round of every
// pairing, longer bouts included, belongs to the release-build sweep, not here.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/启动参数.h"
#include "battle/战斗UI管理脚本.h"
#include "battle/战斗通用事件.h"
#include "battle/通用战斗场景.h"
#include "control/人机控制脚本.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/headless/ScratchDataFolder.h"
#include "fighter/Character.h"
#include "state/E_人机难度.h"
#include "state/ObjectPool.h"
#include "state/全局管理脚本.h"
#include "state/预制体池.h"
#include "summon/秘卷通灵功能.h"
#include "tests/battle/BattleFixture.h"
#include "tests/roster/PairingBout.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kBoutSeconds = 40;

// The group's fighters in the order they were built.
const char* const kGroup[] = {"Abrevo", "Morrik", "Belkarn", "Nolvath", "Harvolt", "Prendal", "Rolvane"};
const char* const kVillage[] = {"Ulrevin", "Olvren"};

using Bout = pairing::RoundBout;

std::vector<std::string> Usable(const std::vector<std::string>& names) {
    std::vector<std::string> out;
    for (const std::string& n : names)
        if (n != "禁用") out.push_back(n);
    return out;
}

bool IsSkill(const std::string& stage) { return stage.rfind("一技能", 0) == 0 || stage.rfind("二技能", 0) == 0; }

class OrganisationRivalsPairingTest : public pairing::PairingFixture<Bout> {
protected:
    OrganisationRivalsPairingTest() : PairingFixture("group-pairing") {}
    void SetUp() override { FreshSeeded(7700 + GetParam().index); }
};

TEST_P(OrganisationRivalsPairingTest, FightsToTheResultPanelUsingItsSkills) {
    const Bout& bout = GetParam();
    const std::vector<std::string> scrolls = Usable(秘卷通灵功能::秘卷名称表());
    const std::vector<std::string> summons = Usable(秘卷通灵功能::通灵名称表());
    auto member = [&](const std::string& who, int k) {
        return who + ":" + scrolls[k % scrolls.size()] + ":" + summons[(k * 7) % summons.size()];
    };
    启动参数 options;
    options.玩法模式 = "忍术对战";
    options.己方阵容 = member(bout.own, 2 * bout.index);
    options.敌方阵容 = member(bout.enemy, 2 * bout.index + 1);
    options.人机难度 = "困难";
    std::string error;
    ASSERT_TRUE(options.写入(*g_, *pool_, error)) << error;
    SCOPED_TRACE(options.己方阵容 + " vs " + options.敌方阵容);

    engine::LogCapture log;
    world_->LoadScene(k通用战斗场景);
    std::set<std::string> roots;
    std::map<std::string, int> skills;  // root name -> skill stages started
    std::map<std::string, std::string> last;
    bool cut = false;
    auto resultShown = [&] {
        const 战斗通用事件* d = 战斗通用事件::Instance.Get();
        const 战斗UI管理脚本* panels = 战斗UI管理脚本::Instance.Get();
        return d && !d->战斗结果.empty() && panels && panels->战斗结束面板 && panels->战斗结束面板->activeSelf();
    };
    int frames = 0;
    for (; frames < 60 * static_cast<int>(kBoutSeconds + 40) && !resultShown(); ++frames) {
        战斗通用事件* d = 战斗通用事件::Instance.Get();
        if (d && d->是否战斗状态 && d->战斗结果.empty()) {
            if (!cut) {
                cut = true;
                d->战斗倒计时 = kBoutSeconds;
            }
            for (人机控制脚本* ai : world_->FindObjectsOfType<人机控制脚本>()) {
                ai->是否启用人机 = true;
                ai->人机难度 = E_人机难度::困难;
            }
            for (Character* c : world_->FindObjectsOfType<Character>()) {
                if (!c->底座位置) continue;
                const std::string root = c->底座位置->gameObject()->name;
                roots.insert(root);
                if (IsSkill(c->攻击状态) && last[root] != c->攻击状态) ++skills[root];
                last[root] = c->攻击状态;
            }
        }
        world_->Step(kFrame);
    }
    EXPECT_TRUE(resultShown()) << "no result after " << frames << " frames";
    const std::string mine = bout.own + "(Clone)";
    EXPECT_TRUE(roots.count(mine)) << bout.own << " never fought";
    EXPECT_GT(skills[mine], 0) << bout.own << " never used a skill";
    for (const engine::LogLine& line : log.Lines())
        if (line.level == engine::LogLevel::Error) ADD_FAILURE() << "error line: " << line.message;
}

INSTANTIATE_TEST_SUITE_P(Sample, OrganisationRivalsPairingTest, ::testing::ValuesIn(pairing::RoundOf(kGroup, kVillage)),
                         [](const ::testing::TestParamInfo<Bout>& info) {
                             return info.param.own + "_" + info.param.enemy;
                         });

}  // namespace
