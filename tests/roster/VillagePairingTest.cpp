// Every pairing of the eight village fighters fights seeded headless versus battles from the
// launcher's global state to their result panels, both sides under computer control, each side
// with a scroll and a summon of the catalogues (another pair for every bout). The battles must end
// without an error line, and each fighter must have used its skills, its ultimate, its scroll and
// its summon. Navrick, whose clips hit nothing, fights too (its bouts end by the timer).
//
// The computer saves its ultimate for an opponent whose substitution is spent, with a full gauge:
// until a side has shown its ultimate, the bout keeps that side's gauge full and its opponent's
// substitution spent (at least 8 s of cooldown left); and until both sides have shown every kind
// of move, nobody falls below a quarter of its health and the timer waits. Nothing else of the
// fight is arranged. A
// stage played from the ultimate button counts as an ultimate: the upgrades ("一技能奥义"), the
// small ultimates ("小奥义") and the blade switch ("切刀技").
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/battle/BattleFixture.h"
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
#include "state/存档类基本.h"
#include "state/存档类玩法.h"
#include "state/存档读档脚本.h"
#include "state/预制体池.h"
#include "summon/秘卷通灵功能.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kBoutSeconds = 30;   // once every kind of move is shown
constexpr float kLongestBout = 240;  // seconds of battle at most before that

const char* const kVillage[] = {"Ulrevin", "Cindrow", "Dastrel", "Jorrath",
                                "Lorrand", "Mostrell", "Navrick", "Olvren"};

struct Pairing {
    int own;
    int enemy;
    int index;
};

std::vector<Pairing> AllPairings() {
    std::vector<Pairing> out;
    int index = 0;
    for (int a = 0; a < 8; ++a)
        for (int b = a + 1; b < 8; ++b) out.push_back({a, b, index++});
    return out;
}

// The scrolls and summons the bouts hand out, in catalogue order, without "禁用" and the charge
// scrolls' order kept.
std::vector<std::string> Usable(const std::vector<std::string>& names) {
    std::vector<std::string> out;
    for (const std::string& n : names)
        if (n != "禁用") out.push_back(n);
    return out;
}

constexpr const char* kKinds[] = {"一技能", "二技能", "奥义", "秘卷", "通灵"};

bool EveryKind(const std::set<std::string>& shown) {
    for (const char* kind : kKinds)
        if (!shown.count(kind)) return false;
    return true;
}

// Which kind of move a fighter's stage name shows.
std::string KindOf(const std::string& stage) {
    if (stage.find("奥义") != std::string::npos || stage.rfind("切刀技", 0) == 0) return "奥义";
    for (const char* kind : {"一技能", "二技能", "秘卷", "通灵"})
        if (stage.rfind(kind, 0) == 0) return kind;
    return "";
}

class VillagePairingTest : public ::testing::TestWithParam<Pairing> {
protected:
    static void SetUpTestSuite() { engine::Resources::LoadAll(); }

    void SetUp() override {
        engine::Random::Seed(9000 + GetParam().index);
        Fresh();
    }
    // A fresh world with the global state and the tables, as the game starts with.
    void Fresh() {
        world_.reset();
        PrepareBattleScene();
        world_ = StartingWorld(g_, pool_);
    }
    void TearDown() override {
        world_.reset();
        ObjectPool::Instance().对象池初始化();
    }

    战斗通用事件* D() const { return 战斗通用事件::Instance.Get(); }
    std::map<std::string, std::set<std::string>> Bout(int own, int enemy, int slot);

    engine::ScratchDataFolder data_{"village-pairing"};
    std::unique_ptr<engine::World> world_;
    全局管理脚本* g_ = nullptr;
    预制体池* pool_ = nullptr;
};

// One bout, `own` against `enemy` with the scrolls and summons of `slot`: fought to its result
// panel; returns the kinds of move each side used (by side).
std::map<std::string, std::set<std::string>> VillagePairingTest::Bout(int own, int enemy, int slot) {
    std::map<std::string, std::set<std::string>> used;  // side -> kinds of move
    const std::vector<std::string> scrolls = Usable(秘卷通灵功能::秘卷名称表());
    const std::vector<std::string> summons = Usable(秘卷通灵功能::通灵名称表());
    auto member = [&](int who, int k) {
        return std::string(kVillage[who]) + ":" + scrolls[k % scrolls.size()] + ":" + summons[k % summons.size()];
    };
    启动参数 options;
    options.玩法模式 = "忍术对战";
    options.己方阵容 = member(own, slot);
    options.敌方阵容 = member(enemy, slot + 1);
    options.人机难度 = "一般";  // the level that reaches for its scroll, summon and ultimate most
    options.血量倍率 = 3;       // long enough a bout for every kind of move
    std::string error;
    EXPECT_TRUE(options.写入(*g_, *pool_, error)) << error;
    if (!error.empty()) return used;
    SCOPED_TRACE(options.己方阵容 + " vs " + options.敌方阵容);

    engine::LogCapture log;
    world_->LoadScene(k通用战斗场景);
    std::set<std::string> roots;  // root object names of the fighters seen
    bool cut = false, ended = false;
    int frames = 0;
    auto resultShown = [&] {
        const 战斗UI管理脚本* panels = 战斗UI管理脚本::Instance.Get();
        return D() && !D()->战斗结果.empty() && panels && panels->战斗结束面板 &&
               panels->战斗结束面板->activeSelf();
    };
    for (; frames < 60 * static_cast<int>(kLongestBout + kBoutSeconds + 30) && !resultShown(); ++frames) {
        战斗通用事件* d = D();
        if (d && d->是否战斗状态 && d->战斗结果.empty()) {
            for (人机控制脚本* ai : world_->FindObjectsOfType<人机控制脚本>()) {
                ai->是否启用人机 = true;
                ai->人机难度 = E_人机难度::一般;  // the own side's too, where a human would play
            }
            if (!cut) {
                cut = true;
                d->战斗倒计时 = kBoutSeconds;
            }
            // Until both sides have shown every kind of move (at most kLongestBout seconds), nobody
            // falls and the timer does not run out; then the bout ends within kBoutSeconds.
            const bool allShown = EveryKind(used["己方"]) && EveryKind(used["敌方"]);
            const float fought = static_cast<float>(frames) * kFrame;
            if (!allShown && fought < kLongestBout) {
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
    // The table rows spawn the fighters themselves, not a stand-in.
    for (int who : {own, enemy})
        EXPECT_TRUE(roots.count(std::string(kVillage[who]) + "(Clone)")) << kVillage[who] << " never fought";
    for (const engine::LogLine& line : log.Lines())
        if (line.level == engine::LogLevel::Error) ADD_FAILURE() << "error line: " << line.message;
    return used;
}

// Both legs of the pairing, each fighter once on each side with another scroll and summon; every
// fighter must show every kind of move in at least one of its two bouts.
TEST_P(VillagePairingTest, FightsToTheResultPanelWithEveryKindOfMoveOnBothSides) {
    const Pairing& p = GetParam();
    for (int who : {p.own, p.enemy}) ASSERT_TRUE(engine::Resources::Has(kVillage[who])) << "no template " << kVillage[who];

    std::map<int, std::set<std::string>> shown;  // fighter -> kinds of move
    auto first = Bout(p.own, p.enemy, 4 * p.index);
    shown[p.own].insert(first["己方"].begin(), first["己方"].end());
    shown[p.enemy].insert(first["敌方"].begin(), first["敌方"].end());
    Fresh();
    auto second = Bout(p.enemy, p.own, 4 * p.index + 2);
    shown[p.enemy].insert(second["己方"].begin(), second["己方"].end());
    shown[p.own].insert(second["敌方"].begin(), second["敌方"].end());
    for (int who : {p.own, p.enemy})
        for (const char* kind : kKinds) EXPECT_TRUE(shown[who].count(kind)) << kVillage[who] << " never used " << kind;
}

INSTANTIATE_TEST_SUITE_P(EveryPairing, VillagePairingTest, ::testing::ValuesIn(AllPairings()),
                         [](const ::testing::TestParamInfo<Pairing>& info) {
                             return std::string(kVillage[info.param.own]) + "_" + kVillage[info.param.enemy];
                         });

}  // namespace
