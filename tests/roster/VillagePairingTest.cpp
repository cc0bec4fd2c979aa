// Every pairing of the eight village fighters fights a seeded headless versus battle from the
// launcher's global state to its result panel, both sides under computer control, each side with
// a scroll and a summon of the catalogues (a different pair for every bout). The battle must end
// without an error line, and each side must have used its skills, its ultimate, its scroll and
// its summon. Navrick, whose clips hit nothing, fights too (its bouts end by the timer); the
// computer saves an ultimate for an opponent whose substitution is spent, which never happens to
// Navrick's opponents, so Navrick alone is not asked for its ultimate.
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
constexpr float kBoutSeconds = 70;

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

// Which kinds of move a fighter's stage names show.
std::string KindOf(const std::string& stage) {
    for (const char* kind : {"一技能", "二技能", "奥义", "秘卷", "通灵"})
        if (stage.rfind(kind, 0) == 0) return kind;
    return "";
}

class VillagePairingTest : public ::testing::TestWithParam<Pairing> {
protected:
    static void SetUpTestSuite() { engine::Resources::LoadAll(); }

    void SetUp() override {
        engine::Random::Seed(9000 + GetParam().index);
        ObjectPool::Instance().对象池初始化();
        存档读档脚本::存档实例玩法 = std::make_shared<存档类玩法>(存档读档脚本::DefaultPlayRecord());
        存档读档脚本::存档实例基本 = std::make_shared<存档类基本>();
        Register通用战斗场景();
        for (const char* name : {"战斗加载场景", "选人界面", "主界面"})
            engine::World::RegisterScene(name, [](engine::World&) {});
        world_ = std::make_unique<engine::World>();
        g_ = world_->CreateObject("全局管理")->AddComponent<全局管理脚本>();
        pool_ = world_->CreateObject("预制体池")->AddComponent<预制体池>();
    }
    void TearDown() override {
        world_.reset();
        ObjectPool::Instance().对象池初始化();
    }

    战斗通用事件* D() const { return 战斗通用事件::Instance.Get(); }

    engine::ScratchDataFolder data_{"village-pairing"};
    std::unique_ptr<engine::World> world_;
    全局管理脚本* g_ = nullptr;
    预制体池* pool_ = nullptr;
};

TEST_P(VillagePairingTest, FightsToTheResultPanelWithEveryKindOfMoveOnBothSides) {
    const Pairing& p = GetParam();
    for (int who : {p.own, p.enemy})
        if (!engine::Resources::Has(kVillage[who])) GTEST_SKIP() << kVillage[who] << " is not built";

    const std::vector<std::string> scrolls = Usable(秘卷通灵功能::秘卷名称表());
    const std::vector<std::string> summons = Usable(秘卷通灵功能::通灵名称表());
    auto member = [&](int who, int slot) {
        return std::string(kVillage[who]) + ":" + scrolls[(2 * p.index + slot) % scrolls.size()] + ":" +
               summons[(2 * p.index + slot) % summons.size()];
    };
    启动参数 options;
    options.玩法模式 = "忍术对战";
    options.己方阵容 = member(p.own, 0);
    options.敌方阵容 = member(p.enemy, 1);
    options.人机难度 = "一般";  // the level that reaches for its scroll, summon and ultimate most
    options.血量倍率 = 3;       // long enough a bout for every kind of move
    std::string error;
    ASSERT_TRUE(options.写入(*g_, *pool_, error)) << error;
    SCOPED_TRACE(options.己方阵容 + " vs " + options.敌方阵容);

    engine::LogCapture log;
    world_->LoadScene(k通用战斗场景);
    std::map<std::string, std::set<std::string>> used;  // side -> kinds of move
    bool cut = false;
    int frames = 0;
    auto resultShown = [&] {
        const 战斗UI管理脚本* panels = 战斗UI管理脚本::Instance.Get();
        return D() && !D()->战斗结果.empty() && panels && panels->战斗结束面板 &&
               panels->战斗结束面板->activeSelf();
    };
    for (; frames < 60 * 110 && !resultShown(); ++frames) {
        战斗通用事件* d = D();
        if (d && d->是否战斗状态 && d->战斗结果.empty()) {
            for (人机控制脚本* ai : world_->FindObjectsOfType<人机控制脚本>()) {
                ai->是否启用人机 = true;
                ai->人机难度 = E_人机难度::一般;  // the own side's too, where a human would play
            }
            if (!cut) {
                cut = true;
                d->战斗倒计时 = kBoutSeconds;
                // Full ultimate gauges, so that the bout shows the ultimates.
                for (Character* c : world_->FindObjectsOfType<Character>()) c->当前奥义点数 = c->总奥义点数;
            }
            for (Character* c : world_->FindObjectsOfType<Character>()) {
                const std::string kind = KindOf(c->攻击状态);
                if (!kind.empty()) used[c->角色归属].insert(kind);
            }
        }
        world_->Step(kFrame);
    }
    ASSERT_TRUE(resultShown()) << "no result after " << frames << " frames";
    SCOPED_TRACE("result " + D()->战斗结果 + " after " + std::to_string(frames) + " frames");
    for (const engine::LogLine& line : log.Lines())
        if (line.level == engine::LogLevel::Error) ADD_FAILURE() << "error line: " << line.message;
    for (const char* side : {"己方", "敌方"}) {
        const bool navrick = std::string(kVillage[std::string(side) == "己方" ? p.own : p.enemy]) == "Navrick";
        for (const char* kind : {"一技能", "二技能", "奥义", "秘卷", "通灵"})
            if (!(navrick && std::string(kind) == "奥义")) {
                EXPECT_TRUE(used[side].count(kind)) << side << " never used " << kind;
            }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPairing, VillagePairingTest, ::testing::ValuesIn(AllPairings()),
                         [](const ::testing::TestParamInfo<Pairing>& info) {
                             return std::string(kVillage[info.param.own]) + "_" + kVillage[info.param.enemy];
                         });

}  // namespace
