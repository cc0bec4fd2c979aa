// A sample of seeded headless versus battles of the hero and rival fighters, from the launcher's
// global state to their result panels, both sides under computer control: each fighter against
// the others of its group built so far and two village fighters. The bouts are short (normal
// health), must end without an error line, and each fighter must have used its skills in every
// bout; across a fighter's sample its ultimate, its scroll and its summon must show. As in the
// village round, until a side has shown its ultimate its gauge stays full and its opponent's
// substitution spent. The full round of every pairing belongs to the Release script, not here.
#include <algorithm>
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

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kLongestBout = 150;  // seconds of battle before the timer is let run out

// One fighter of the group and its sample: two village fighters and the group's fighters built
// before it.
struct Sample {
    const char* fighter;
    std::vector<const char*> opponents;
    int seed;
};

const Sample kSamples[] = {
    {"Elvanor", {"Ulrevin", "Olvren"}, 1},
    {"Fennock", {"Dastrel", "Jorrath", "Elvanor"}, 2},
    {"Fravolk", {"Lorrand", "Mostrell", "Elvanor", "Fennock"}, 3},
    {"Kolvrin", {"Ulrevin", "Cindrow", "Elvanor", "Fennock", "Fravolk"}, 4},
    {"Lenvask", {"Jorrath", "Dastrel", "Elvanor", "Fennock", "Fravolk", "Kolvrin"}, 5},
};

constexpr const char* kKinds[] = {"一技能", "二技能", "奥义", "秘卷", "通灵"};

std::vector<std::string> Usable(const std::vector<std::string>& names) {
    std::vector<std::string> out;
    for (const std::string& n : names)
        if (n != "禁用") out.push_back(n);
    return out;
}

std::string KindOf(const std::string& stage) {
    if (stage.find("奥义") != std::string::npos) return "奥义";
    for (const char* kind : {"一技能", "二技能", "秘卷", "通灵"})
        if (stage.rfind(kind, 0) == 0) return kind;
    return "";
}

bool EveryKind(const std::set<std::string>& shown) {
    for (const char* kind : kKinds)
        if (!shown.count(kind)) return false;
    return true;
}

class HeroesPairingTest : public ::testing::TestWithParam<Sample> {
protected:
    static void SetUpTestSuite() { engine::Resources::LoadAll(); }
    void TearDown() override {
        world_.reset();
        ObjectPool::Instance().对象池初始化();
    }
    // One bout of `own` against `enemy`, the fighter under test on `side`; returns the kinds of
    // move each side used.
    std::map<std::string, std::set<std::string>> Fight(const std::string& own, const std::string& enemy, int seed,
                                                       const std::string& side, const std::set<std::string>& shown);

    engine::ScratchDataFolder data_{"heroes-pairing"};
    std::unique_ptr<engine::World> world_;
    全局管理脚本* g_ = nullptr;
    预制体池* pool_ = nullptr;
};

std::map<std::string, std::set<std::string>> HeroesPairingTest::Fight(const std::string& own, const std::string& enemy,
                                                                      int seed, const std::string& side,
                                                                      const std::set<std::string>& shown) {
    std::map<std::string, std::set<std::string>> used;  // side -> kinds of move
    world_.reset();
    engine::Random::Seed(7100 + seed);
    PrepareBattleScene();
    world_ = StartingWorld(g_, pool_);
    const std::vector<std::string> scrolls = Usable(秘卷通灵功能::秘卷名称表());
    const std::vector<std::string> summons = Usable(秘卷通灵功能::通灵名称表());
    auto member = [&](const std::string& who, int k) {
        return who + ":" + scrolls[k % scrolls.size()] + ":" + summons[k % summons.size()];
    };
    启动参数 options;
    options.玩法模式 = "忍术对战";
    options.己方阵容 = member(own, 3 * seed);
    options.敌方阵容 = member(enemy, 3 * seed + 1);
    options.人机难度 = "一般";
    std::string error;
    EXPECT_TRUE(options.写入(*g_, *pool_, error)) << error;
    if (!error.empty()) return used;
    SCOPED_TRACE(options.己方阵容 + " vs " + options.敌方阵容);

    engine::LogCapture log;
    world_->LoadScene(k通用战斗场景);
    std::set<std::string> roots;
    auto resultShown = [&] {
        const 战斗通用事件* d = 战斗通用事件::Instance.Get();
        const 战斗UI管理脚本* panels = 战斗UI管理脚本::Instance.Get();
        return d && !d->战斗结果.empty() && panels && panels->战斗结束面板 && panels->战斗结束面板->activeSelf();
    };
    int frames = 0;
    for (; frames < 60 * static_cast<int>(kLongestBout + 100) && !resultShown(); ++frames) {
        战斗通用事件* d = 战斗通用事件::Instance.Get();
        if (d && d->是否战斗状态 && d->战斗结果.empty()) {
            for (人机控制脚本* ai : world_->FindObjectsOfType<人机控制脚本>()) {
                ai->是否启用人机 = true;
                ai->人机难度 = E_人机难度::一般;
            }
            // Until the fighter under test has shown every kind of move (in this bout or an
            // earlier one of its sample), nobody falls below a quarter of its health and the
            // timer waits; then the bout ends soon.
            std::set<std::string> all = shown;
            all.insert(used[side].begin(), used[side].end());
            const bool waiting = !EveryKind(all) && static_cast<float>(frames) * kFrame < kLongestBout;
            d->战斗倒计时 = waiting ? std::max(d->战斗倒计时, 10.0f) : std::min(d->战斗倒计时, 20.0f);
            for (Character* c : world_->FindObjectsOfType<Character>()) {
                if (waiting) c->当前血量 = std::max(c->当前血量, c->总血量 / 4);
                const std::string foeSide = c->角色归属 == "己方" ? "敌方" : "己方";
                if (!used[foeSide].count("奥义")) c->替身冷却计时 = std::max(c->替身冷却计时, 8.5f);
                if (!used[c->角色归属].count("奥义")) c->当前奥义点数 = c->总奥义点数;
                if (c->底座位置) roots.insert(c->底座位置->gameObject()->name);
                // The stage shows the move, or the clip where a move keeps the stage idle.
                for (const std::string& name : {c->攻击状态, c->当前动画名}) {
                    const std::string kind = KindOf(name);
                    if (!kind.empty()) used[c->角色归属].insert(kind);
                }
            }
        }
        world_->Step(kFrame);
    }
    EXPECT_TRUE(resultShown()) << "no result after " << frames << " frames";
    for (const std::string& who : {own, enemy}) EXPECT_TRUE(roots.count(who + "(Clone)")) << who << " never fought";
    for (const engine::LogLine& line : log.Lines())
        if (line.level == engine::LogLevel::Error) ADD_FAILURE() << "error line: " << line.message;
    return used;
}

// The fighter's sample, on alternating sides: it uses both skills in every bout, and across the
// sample every kind of move; its opponents use their skills too.
TEST_P(HeroesPairingTest, ItsSampleFightsToTheResultPanelWithEveryKindOfMove) {
    const Sample& s = GetParam();
    ASSERT_TRUE(engine::Resources::Has(s.fighter));
    std::set<std::string> shown;
    int k = 0;
    for (const char* opponent : s.opponents) {
        const bool own = k % 2 == 0;
        const std::string side = own ? "己方" : "敌方", other = own ? "敌方" : "己方";
        auto used = own ? Fight(s.fighter, opponent, 10 * s.seed + k, side, shown)
                        : Fight(opponent, s.fighter, 10 * s.seed + k, side, shown);
        for (const char* kind : {"一技能", "二技能"}) {
            EXPECT_TRUE(used[side].count(kind)) << s.fighter << " never used " << kind << " against " << opponent;
        }
        EXPECT_TRUE(used[other].count("一技能") || used[other].count("二技能")) << opponent << " never used a skill";
        shown.insert(used[side].begin(), used[side].end());
        ++k;
    }
    for (const char* kind : kKinds) EXPECT_TRUE(shown.count(kind)) << s.fighter << " never used " << kind;
}

INSTANTIATE_TEST_SUITE_P(Group, HeroesPairingTest, ::testing::ValuesIn(kSamples),
                         [](const ::testing::TestParamInfo<Sample>& info) { return std::string(info.param.fighter); });

}  // namespace
