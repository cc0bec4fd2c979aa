// A sample of seeded headless versus battles for the sword, stance, gauge, point, water and
// stone fighters (Gorlith and the organisation fighters built beside it): each fights the others
// of the group and two village fighters, from the launcher's global state to the result panel,
// both sides under computer control with a scroll and a summon of the catalogues. The battles end
// without an error line, and across its bouts each fighter of the group uses its skills, its
// ultimate, its scroll and its summon.
//
// As in the village pairings, the bout keeps a side's ultimate gauge full and its opponent's
// substitution spent until that side has shown its ultimate, and nobody falls below a quarter of
// its health until both sides have shown every kind of move; nothing else is arranged. The full
// round of every pairing is left to the on-demand Release sweep; this sample stays small.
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
constexpr float kBoutSeconds = 20;   // once every kind of move is shown
constexpr float kLongestBout = 150;  // seconds of battle at most before that

// The group's fighters built so far, and the bouts of the sample: each group fighter against
// every later one of the group and two village fighters.
const std::vector<std::string> kGroup = {"Gorlith", "Marvoth", "Tamrenn", "Gestrin", "Jastrel", "Quarrik"};
const std::vector<std::string> kVillageSparring = {"Ulrevin", "Olvren"};

struct Bout {
    std::string own;
    std::string enemy;
    int index;
};

// The bouts of the group fighter `a` (its index in kGroup), numbered across the whole sample.
std::vector<Bout> BoutsOf(std::size_t a) {
    std::vector<Bout> out;
    int index = 0;
    for (std::size_t f = 0; f < kGroup.size(); ++f) {
        for (std::size_t b = f + 1; b < kGroup.size(); ++b, ++index)
            if (f == a) out.push_back({kGroup[f], kGroup[b], index});
        for (const std::string& v : kVillageSparring) {
            if (f == a) out.push_back({kGroup[f], v, index});
            ++index;
        }
    }
    return out;
}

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

// Which kind of move a stage shows. The combination moves, the slides and the strong chain's
// skill stages count as the skill they start from.
std::string KindOf(const std::string& stage) {
    if (stage.find("奥义") != std::string::npos) return "奥义";
    for (const char* kind : {"一技能", "二技能", "秘卷", "通灵"})
        if (stage.rfind(kind, 0) == 0) return kind;
    if (stage == "组合技") return "一技能";
    return "";
}

// The level the group's fighter fights at: 一般, the level that reaches for its scroll, summon and
// ultimate most, except for a fighter whose ultimate is a follow-up that only its own decision hook
// strings together (the controller asks that hook from 困难 on).
E_人机难度 LevelOf(const std::string& fighter) {
    return fighter == "Tamrenn" ? E_人机难度::困难 : E_人机难度::一般;
}

class RivalsEldersPairingTest : public ::testing::TestWithParam<std::size_t> {
protected:
    static void SetUpTestSuite() { engine::Resources::LoadAll(); }
    void Fresh(int index) {
        world_.reset();
        engine::Random::Seed(9500 + index);
        PrepareBattleScene();
        world_ = StartingWorld(g_, pool_);
    }
    void TearDown() override {
        world_.reset();
        ObjectPool::Instance().对象池初始化();
    }
    战斗通用事件* D() const { return 战斗通用事件::Instance.Get(); }
    // One bout to its result panel; returns the kinds of move the own side used.
    std::set<std::string> Fight(const Bout& bout);

    engine::ScratchDataFolder data_{"rivals-elders-pairing"};
    std::unique_ptr<engine::World> world_;
    全局管理脚本* g_ = nullptr;
    预制体池* pool_ = nullptr;
};

std::set<std::string> RivalsEldersPairingTest::Fight(const Bout& bout) {
    Fresh(bout.index);
    for (const std::string& name : {bout.own, bout.enemy})
        EXPECT_TRUE(engine::Resources::Has(name)) << "no template " << name;
    const std::vector<std::string> scrolls = Usable(秘卷通灵功能::秘卷名称表());
    const std::vector<std::string> summons = Usable(秘卷通灵功能::通灵名称表());
    auto member = [&](const std::string& who, int k) {
        return who + ":" + scrolls[k % scrolls.size()] + ":" + summons[(k + 3) % summons.size()];
    };
    启动参数 options;
    options.玩法模式 = "忍术对战";
    options.己方阵容 = member(bout.own, 2 * bout.index);
    options.敌方阵容 = member(bout.enemy, 2 * bout.index + 1);
    options.人机难度 = "一般";
    options.血量倍率 = 3;
    std::string error;
    EXPECT_TRUE(options.写入(*g_, *pool_, error)) << error;
    if (!error.empty()) return {};
    SCOPED_TRACE(options.己方阵容 + " vs " + options.敌方阵容);

    const E_人机难度 ownLevel = LevelOf(bout.own);
    engine::LogCapture log;
    world_->LoadScene(k通用战斗场景);
    std::map<std::string, std::set<std::string>> used;  // side -> kinds of move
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
                const Character* fighter = ai->绑定角色.Get();
                ai->是否启用人机 = true;
                ai->人机难度 = fighter && fighter->角色归属 == "己方" ? ownLevel : E_人机难度::一般;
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
    for (const std::string& who : {bout.own, bout.enemy})
        EXPECT_TRUE(roots.count(who + "(Clone)")) << who << " never fought";
    for (const engine::LogLine& line : log.Lines())
        if (line.level == engine::LogLevel::Error) ADD_FAILURE() << "error line: " << line.message;
    return used["己方"];
}

// The fighter's bouts, each to its result panel; across them it shows every kind of move.
TEST_P(RivalsEldersPairingTest, FightsItsBoutsToTheResultPanelUsingEveryKindOfMove) {
    const std::string& fighter = kGroup[GetParam()];
    std::set<std::string> shown;
    for (const Bout& bout : BoutsOf(GetParam())) {
        const std::set<std::string> used = Fight(bout);
        shown.insert(used.begin(), used.end());
    }
    for (const char* kind : kKinds) EXPECT_TRUE(shown.count(kind)) << fighter << " never used " << kind;
}

INSTANTIATE_TEST_SUITE_P(Sample, RivalsEldersPairingTest, ::testing::Range<std::size_t>(0, kGroup.size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) { return kGroup[info.param]; });

}  // namespace
