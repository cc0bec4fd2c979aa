// A sample of seeded headless versus battles of the marker fighters, from the launcher's global
// state to the result panel, both sides under computer control with a scroll and a summon: each
// marker fighter against the others of its group built so far and two village fighters. A bout
// must end without an error line, and both sides must have used their skills, their ultimate,
// their scroll and their summon.
//
// As in the village round, until a side has shown its ultimate its gauge stays full and its
// opponent's substitution spent; until both sides have shown every kind of move nobody falls
// below a quarter of its health and the timer waits (at most kLongestBout seconds). The full round
// of every pairing is left to the release-build script; this sample keeps the sanitizer suite cheap.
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
constexpr float kBoutSeconds = 20;   // once every kind of move is shown
constexpr float kLongestBout = 150;  // seconds of battle at most before that

struct Bout {
    const char* own;
    const char* enemy;
    int seed;
};

const Bout kBouts[] = {
    {"Wardrell", "Ulrevin", 1},
    {"Olvren", "Wardrell", 2},
    {"Falstren", "Wardrell", 3},
    {"Falstren", "Cindrow", 4},
    {"Mostrell", "Falstren", 7},
    {"Gavrinn", "Wardrell", 8},
    {"Falstren", "Gavrinn", 9},
    {"Gavrinn", "Jorrath", 10},
    {"Gavrinn", "Lorrand", 12},
    {"Holmreck", "Wardrell", 13},
    {"Holmreck", "Falstren", 14},
    {"Gavrinn", "Holmreck", 15},
    {"Holmreck", "Ulrevin", 18},
    {"Holmreck", "Cindrow", 17},
    {"Ilvosk", "Wardrell", 19},
    {"Ilvosk", "Falstren", 20},
    {"Gavrinn", "Ilvosk", 27},
    {"Holmreck", "Ilvosk", 22},
    {"Ilvosk", "Jorrath", 23},
    {"Ilvosk", "Lorrand", 24},
};

constexpr const char* kKinds[] = {"一技能", "二技能", "奥义", "秘卷", "通灵"};

bool EveryKind(const std::set<std::string>& shown) {
    for (const char* kind : kKinds)
        if (!shown.count(kind)) return false;
    return true;
}

std::string KindOf(const std::string& stage) {
    if (stage.find("奥义") != std::string::npos) return "奥义";
    if (stage == "组合技") return "二技能";  // the strong variant's skill two
    for (const char* kind : {"一技能", "二技能", "秘卷", "通灵"})
        if (stage.rfind(kind, 0) == 0) return kind;
    return "";
}

std::vector<std::string> Usable(const std::vector<std::string>& names) {
    std::vector<std::string> out;
    for (const std::string& n : names)
        if (n != "禁用") out.push_back(n);
    return out;
}

class MarkerPairingTest : public ::testing::TestWithParam<Bout> {
protected:
    static void SetUpTestSuite() { engine::Resources::LoadAll(); }
    void SetUp() override {
        engine::Random::Seed(7100 + GetParam().seed);
        PrepareBattleScene();
        world_ = StartingWorld(g_, pool_);
    }
    void TearDown() override {
        world_.reset();
        ObjectPool::Instance().对象池初始化();
    }
    战斗通用事件* D() const { return 战斗通用事件::Instance.Get(); }

    engine::ScratchDataFolder data_{"marker-pairing"};
    std::unique_ptr<engine::World> world_;
    全局管理脚本* g_ = nullptr;
    预制体池* pool_ = nullptr;
};

TEST_P(MarkerPairingTest, FightsToTheResultPanelWithEveryKindOfMoveOnBothSides) {
    const Bout& b = GetParam();
    for (const char* name : {b.own, b.enemy}) ASSERT_TRUE(engine::Resources::Has(name)) << "no template " << name;
    const std::vector<std::string> scrolls = Usable(秘卷通灵功能::秘卷名称表());
    const std::vector<std::string> summons = Usable(秘卷通灵功能::通灵名称表());
    auto member = [&](const char* who, int k) {
        return std::string(who) + ":" + scrolls[k % scrolls.size()] + ":" + summons[k % summons.size()];
    };
    启动参数 options;
    options.玩法模式 = "忍术对战";
    options.己方阵容 = member(b.own, 3 * b.seed);
    options.敌方阵容 = member(b.enemy, 3 * b.seed + 1);
    options.人机难度 = "一般";
    options.血量倍率 = 3;
    std::string error;
    ASSERT_TRUE(options.写入(*g_, *pool_, error)) << error;
    SCOPED_TRACE(options.己方阵容 + " vs " + options.敌方阵容);

    engine::LogCapture log;
    world_->LoadScene(k通用战斗场景);
    std::map<std::string, std::set<std::string>> used;
    std::set<std::string> roots;
    bool cut = false, ended = false;
    int frames = 0;
    auto resultShown = [&] {
        const 战斗UI管理脚本* panels = 战斗UI管理脚本::Instance.Get();
        return D() && !D()->战斗结果.empty() && panels && panels->战斗结束面板 && panels->战斗结束面板->activeSelf();
    };
    for (; frames < 60 * static_cast<int>(kLongestBout + kBoutSeconds + 30) && !resultShown(); ++frames) {
        战斗通用事件* d = D();
        if (d && d->是否战斗状态 && d->战斗结果.empty()) {
            for (人机控制脚本* ai : world_->FindObjectsOfType<人机控制脚本>()) {
                ai->是否启用人机 = true;
                ai->人机难度 = E_人机难度::一般;
            }
            if (!cut) {
                cut = true;
                d->战斗倒计时 = kBoutSeconds;
            }
            const bool allShown = EveryKind(used["己方"]) && EveryKind(used["敌方"]);
            if (!allShown && static_cast<float>(frames) * kFrame < kLongestBout) {
                d->战斗倒计时 = std::max(d->战斗倒计时, 10.0f);
                for (Character* c : world_->FindObjectsOfType<Character>())
                    c->当前血量 = std::max(c->当前血量, c->总血量 / 4);
            } else if (!ended) {
                ended = true;
                d->战斗倒计时 = std::min(d->战斗倒计时, kBoutSeconds);
            }
            for (Character* c : world_->FindObjectsOfType<Character>()) {
                const std::string foeSide = c->角色归属 == "己方" ? "敌方" : "己方";
                if (!used[foeSide].count("奥义")) c->替身冷却计时 = std::max(c->替身冷却计时, 8.5f);
                if (!used[c->角色归属].count("奥义")) c->当前奥义点数 = c->总奥义点数;
            }
            for (Character* c : world_->FindObjectsOfType<Character>()) {
                if (c->底座位置) roots.insert(c->底座位置->gameObject()->name);
                const std::string kind = KindOf(c->攻击状态);
                if (!kind.empty()) used[c->角色归属].insert(kind);
            }
        }
        world_->Step(kFrame);
    }
    EXPECT_TRUE(resultShown()) << "no result after " << frames << " frames";
    for (const char* who : {b.own, b.enemy})
        EXPECT_TRUE(roots.count(std::string(who) + "(Clone)")) << who << " never fought";
    for (const char* side : {"己方", "敌方"})
        for (const char* kind : kKinds) EXPECT_TRUE(used[side].count(kind)) << side << " never used " << kind;
    for (const engine::LogLine& line : log.Lines())
        if (line.level == engine::LogLevel::Error) ADD_FAILURE() << "error line: " << line.message;
}

INSTANTIATE_TEST_SUITE_P(Sample, MarkerPairingTest, ::testing::ValuesIn(kBouts),
                         [](const ::testing::TestParamInfo<Bout>& info) {
                             return std::string(info.param.own) + "_" + info.param.enemy;
                         });

}  // namespace
