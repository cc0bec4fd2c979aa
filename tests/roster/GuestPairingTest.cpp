// A sample of seeded headless battles of the guest fighters under computer control, from the
// launcher's global state to the result panel: each guest against the other guests built so far
// and against two village fighters, one bout each, both sides with a scroll and a summon. The
// bouts must end without an error line, and each guest must have used its skills; across its
// bouts (one at 困难, where its own computer hook runs, one at 一般, which reaches for the
// ultimate, the scroll and the summon most) it must also show its ultimate, its scroll and its
// summon. The bouts of one guest run in order and share what they saw.
//
// As in the village round, the computer saves its ultimate for an opponent whose substitution is
// spent, with a full gauge: until a side has shown its ultimate, its gauge stays full and its
// opponent's substitution spent; until both sides have shown every kind of move nobody falls below
// a quarter of its health (at most kLongestBout seconds). The full round of every pairing belongs
// in a Release run, not here.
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
constexpr float kBoutSeconds = 20;
constexpr float kLongestBout = 90;

struct Bout {
    const char* guest;
    const char* other;
    int index;
    const char* difficulty;  // "困难" runs the fighter's own computer hook, "一般" the generic one
};

// Each guest against the guests before it and two village fighters.
const Bout kBouts[] = {
    {"Rastrell", "Ulrevin", 0, "困难"},
    {"Rastrell", "Olvren", 1, "一般"},
    {"Solvik", "Rastrell", 2, "困难"},
    {"Solvik", "Ulrevin", 3, "一般"},
    {"Solvik", "Olvren", 4, "困难"},
    {"Kestivar", "Rastrell", 5, "困难"},
    {"Kestivar", "Solvik", 6, "一般"},
    {"Kestivar", "Ulrevin", 7, "一般"},
    {"Kestivar", "Olvren", 8, "困难"},
    {"Tervolt", "Rastrell", 9, "一般"},
    {"Tervolt", "Solvik", 10, "困难"},
    {"Tervolt", "Kestivar", 11, "困难"},
    {"Tervolt", "Ulrevin", 12, "一般"},
    {"Tervolt", "Olvren", 13, "困难"},
    {"Qovrin", "Rastrell", 14, "困难"},
    {"Qovrin", "Solvik", 15, "一般"},
    {"Qovrin", "Kestivar", 16, "困难"},
    {"Qovrin", "Tervolt", 17, "一般"},
    {"Qovrin", "Ulrevin", 18, "困难"},
    {"Qovrin", "Olvren", 19, "一般"},
    {"Perrask", "Rastrell", 20, "一般"},
    {"Perrask", "Solvik", 21, "困难"},
    {"Perrask", "Kestivar", 22, "一般"},
    {"Perrask", "Tervolt", 23, "困难"},
    {"Perrask", "Qovrin", 24, "一般"},
    {"Perrask", "Ulrevin", 25, "困难"},
    {"Perrask", "Olvren", 26, "一般"},
};

constexpr const char* kKinds[] = {"一技能", "二技能", "奥义", "秘卷", "通灵"};

// The guests of the sample, in building order.
const char* const kGuests[] = {"Rastrell", "Solvik", "Kestivar", "Tervolt", "Qovrin", "Perrask"};

std::string KindOf(const std::string& stage) {
    if (stage.find("奥义") != std::string::npos) return "奥义";
    for (const char* kind : {"一技能", "二技能", "秘卷", "通灵"})
        if (stage.rfind(kind, 0) == 0) return kind;
    if (stage.find("技能") != std::string::npos) return "技能";
    return "";
}

std::vector<std::string> Usable(const std::vector<std::string>& names) {
    std::vector<std::string> out;
    for (const std::string& n : names)
        if (n != "禁用") out.push_back(n);
    return out;
}

class GuestPairingTest : public ::testing::TestWithParam<const char*> {
protected:
    static void SetUpTestSuite() { engine::Resources::LoadAll(); }
    // A fresh world with the global state and the tables, as the game starts with.
    void Fresh(int seed) {
        world_.reset();
        ObjectPool::Instance().对象池初始化();
        engine::Random::Seed(7100 + seed);
        PrepareBattleScene();
        world_ = StartingWorld(g_, pool_);
    }
    // One bout to its result panel; the kinds of move each side used.
    std::map<std::string, std::set<std::string>> Fight(const Bout& b);
    void TearDown() override {
        world_.reset();
        ObjectPool::Instance().对象池初始化();
    }
    战斗通用事件* D() const { return 战斗通用事件::Instance.Get(); }

    engine::ScratchDataFolder data_{"guest-pairing"};
    std::unique_ptr<engine::World> world_;
    全局管理脚本* g_ = nullptr;
    预制体池* pool_ = nullptr;
};

std::map<std::string, std::set<std::string>> GuestPairingTest::Fight(const Bout& b) {
    const std::vector<std::string> scrolls = Usable(秘卷通灵功能::秘卷名称表());
    const std::vector<std::string> summons = Usable(秘卷通灵功能::通灵名称表());
    auto member = [&](const char* who, int k) {
        return std::string(who) + ":" + scrolls[k % scrolls.size()] + ":" + summons[k % summons.size()];
    };
    启动参数 options;
    options.玩法模式 = "忍术对战";
    options.己方阵容 = member(b.guest, 3 * b.index);
    options.敌方阵容 = member(b.other, 3 * b.index + 1);
    options.人机难度 = b.difficulty;
    options.血量倍率 = 2;
    std::map<std::string, std::set<std::string>> used;
    std::string error;
    EXPECT_TRUE(options.写入(*g_, *pool_, error)) << error;
    if (!error.empty()) return used;
    SCOPED_TRACE(options.己方阵容 + " vs " + options.敌方阵容);

    engine::LogCapture log;
    world_->LoadScene(k通用战斗场景);
    std::set<std::string> roots;
    bool cut = false, ended = false;
    auto resultShown = [&] {
        const 战斗UI管理脚本* panels = 战斗UI管理脚本::Instance.Get();
        return D() && !D()->战斗结果.empty() && panels && panels->战斗结束面板 && panels->战斗结束面板->activeSelf();
    };
    auto everyKind = [&](const std::string& side) {
        for (const char* kind : kKinds)
            if (!used[side].count(kind)) return false;
        return true;
    };
    int frames = 0;
    for (; frames < 60 * static_cast<int>(kLongestBout + kBoutSeconds + 30) && !resultShown(); ++frames) {
        战斗通用事件* d = D();
        if (d && d->是否战斗状态 && d->战斗结果.empty()) {
            for (人机控制脚本* ai : world_->FindObjectsOfType<人机控制脚本>()) {
                ai->是否启用人机 = true;
                ai->人机难度 = std::string(b.difficulty) == "困难" ? E_人机难度::困难 : E_人机难度::一般;
            }
            if (!cut) {
                cut = true;
                d->战斗倒计时 = kBoutSeconds;
            }
            const bool allShown = everyKind("己方") && everyKind("敌方");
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
                if (c->底座位置) roots.insert(c->底座位置->gameObject()->name);
                const std::string kind = KindOf(c->攻击状态);
                if (!kind.empty()) used[c->角色归属].insert(kind);
            }
        }
        world_->Step(kFrame);
    }
    EXPECT_TRUE(resultShown()) << "no result after " << frames << " frames";
    EXPECT_TRUE(roots.count(std::string(b.guest) + "(Clone)")) << b.guest << " never fought";
    for (const engine::LogLine& line : log.Lines())
        if (line.level == engine::LogLevel::Error) ADD_FAILURE() << "error line: " << line.message;
    EXPECT_TRUE(used["己方"].count("一技能") || used["己方"].count("二技能")) << b.guest << " used no skill";
    return used;
}

TEST_P(GuestPairingTest, FightsItsSampleToTheResultPanelsUsingEveryKindOfMove) {
    const std::string guest = GetParam();
    std::set<std::string> shown;
    for (const Bout& b : kBouts) {
        if (guest != b.guest) continue;
        Fresh(b.index);
        std::map<std::string, std::set<std::string>> used = Fight(b);
        shown.insert(used["己方"].begin(), used["己方"].end());
    }
    for (const char* kind : {"奥义", "秘卷", "通灵"}) EXPECT_TRUE(shown.count(kind)) << guest << " never used " << kind;
}

INSTANTIATE_TEST_SUITE_P(Sample, GuestPairingTest, ::testing::ValuesIn(kGuests),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
