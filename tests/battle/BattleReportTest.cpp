// The launcher's battle report: the result line when the result panel opens, and the own side
// under computer control with --computer-own.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BattleDriver.h"
#include "BattleFixture.h"
#include "battle/启动参数.h"
#include "battle/战斗UI管理脚本.h"
#include "battle/战斗报告脚本.h"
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
#include "state/存档读档脚本.h"
#include "state/预制体池.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(BattleReportLineTest, OneSegmentPerFighterInTheGamesNames) {
    std::vector<战斗报告脚本::参战记录> fought = {
        {"Ulrevin", 745, {6, 12, 1, 2, 3, 4}},
        {"Olvren", 0, {2, 14, 0, 0, 0, 1}},
    };
    EXPECT_EQ(战斗报告脚本::结果行("失败", 6362, fought),
              "result: 失败 frame=6362 | Ulrevin hp=745 normal=6 skill=12 ultimate=1 scroll=2 summon=3 "
              "substitution=4 | Olvren hp=0 normal=2 skill=14 ultimate=0 scroll=0 summon=0 substitution=1");
    EXPECT_EQ(战斗报告脚本::结果行("平局", 1, {}), "result: 平局 frame=1");
}

// A battle from the launcher's state to its result panel, with the report on an object kept
// across loads as the launcher puts it.
class BattleReportFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { engine::Resources::LoadAll(); }

    void SetUp() override {
        engine::Random::Seed(5);
        PrepareBattleScene();
        world_ = StartingWorld(global_, tables_);
        engine::GameObject* holder = world_->CreateObject("战斗报告");
        world_->DontDestroyOnLoad(holder);
        report_ = holder->AddComponent<战斗报告脚本>();
        report_->报告 = [this](const std::string& line) {
            lines_.push_back(line);
            frameOfLine_ = world_->time.frameCount;
        };
    }

    void TearDown() override { world_.reset(); }

    战斗通用事件* D() const { return 战斗通用事件::Instance.Get(); }

    engine::LogCapture quiet_;
    engine::ScratchDataFolder data_{"battle-report"};
    std::unique_ptr<engine::World> world_;
    全局管理脚本* global_ = nullptr;
    预制体池* tables_ = nullptr;
    战斗报告脚本* report_ = nullptr;
    std::vector<std::string> lines_;
    uint64_t frameOfLine_ = 0;
};

class BattleReportTest : public BattleReportFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(BattleReportTest, TheResultPanelGivesOneLineAndTheOwnSideFollowsTheOption) {
    const bool computerOwn = GetParam();
    report_->己方人机 = computerOwn;
    启动参数 options;
    options.己方阵容 = "Ulrevin";
    options.敌方阵容 = "Olvren";
    options.战斗时间 = 12;
    options.人机难度 = "困难";
    std::string error;
    ASSERT_TRUE(options.写入(*global_, *tables_, error)) << error;
    world_->LoadScene(k通用战斗场景);

    int ownComputerOn = 0;   // frames of the running battle with the own computer on
    int ownComputerOff = 0;
    int levelsApart = 0;     // of those, frames where the two computers play at different levels
    for (int i = 0; i < 60 * 40 && lines_.empty(); ++i) {
        world_->Step(kFrame);
        const 战斗通用事件* d = D();
        Character* own = global_->己方角色实例.Get();
        Character* foe = global_->敌方角色实例.Get();
        if (d && d->是否战斗状态 && own && own->人机控制器) {
            if (foe && foe->人机控制器) {
                // the battle's level is not the controller's default one
                EXPECT_EQ(foe->人机控制器->人机难度, E_人机难度::困难);
                if (own->人机控制器->是否启用人机 && own->人机控制器->人机难度 != foe->人机控制器->人机难度)
                    ++levelsApart;
            }
            if (own->人机控制器->是否启用人机) ++ownComputerOn;
            else ++ownComputerOff;
        }
    }
    EXPECT_EQ(levelsApart, 0) << "the own computer plays at the opposing one's level";
    ASSERT_EQ(lines_.size(), 1u) << "the result panel opened once";
    if (computerOwn) {
        EXPECT_GT(ownComputerOn, 60 * 10);
        EXPECT_LE(ownComputerOff, 1) << "at most the frame the battle starts in";
    } else {
        EXPECT_EQ(ownComputerOn, 0);
    }

    const 战斗UI管理脚本* panels = 战斗UI管理脚本::Instance.Get();
    ASSERT_TRUE(panels && panels->战斗结束面板 && panels->战斗结束面板->activeSelf());
    const std::string& line = lines_[0];
    EXPECT_EQ(line.rfind("result: " + D()->战斗结果 + " frame=" + std::to_string(frameOfLine_) + " | ", 0), 0u)
        << line;
    const Character* own = global_->己方角色实例.Get();
    const Character* foe = global_->敌方角色实例.Get();
    ASSERT_TRUE(own && foe);
    EXPECT_NE(line.find("| Ulrevin hp=" + std::to_string(own->当前血量) + " normal="), std::string::npos) << line;
    EXPECT_NE(line.find("| Olvren hp=" + std::to_string(foe->当前血量) + " normal="), std::string::npos) << line;
    ASSERT_EQ(report_->参战().size(), 2u);
    EXPECT_GT(report_->参战()[1].出招次数.普攻 + report_->参战()[1].出招次数.技能, 0) << "the computer fought";
    if (computerOwn)
        EXPECT_GT(report_->参战()[0].出招次数.普攻 + report_->参战()[0].出招次数.技能, 0) << line;
    else
        EXPECT_EQ(report_->参战()[0].出招次数.普攻 + report_->参战()[0].出招次数.技能, 0) << "nobody played";

    for (int i = 0; i < 60; ++i) world_->Step(kFrame);
    EXPECT_EQ(lines_.size(), 1u) << "one line per battle";
}

INSTANTIATE_TEST_SUITE_P(OwnSide, BattleReportTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "ComputerOwn" : "PlayerOwn";
                         });

// The counts are of what the fighter's buttons did, whatever its stages are named: Istovar's first
// skill starts a chain named "拳普攻…", Holmreck's own scroll "反" the stage "防反1". A press that
// is refused counts nothing.
TEST_F(BattleReportFixture, ButtonsCountTheMovesTheyStarted) {
    using 按键 = Character::出招按键;
    struct Case {
        const char* own;
        按键 button;
        int points;  // the own fighter's ultimate points before the press
        Character::出招统计 counted;
    };
    const Case cases[] = {
        {"Istovar", 按键::一技能, 0, {0, 1, 0, 0, 0, 0}},
        {"Holmreck:反", 按键::秘卷, 0, {0, 0, 0, 1, 0, 0}},
        {"Ulrevin", 按键::普攻, 0, {1, 0, 0, 0, 0, 0}},
        {"Ulrevin", 按键::奥义, 4, {0, 0, 1, 0, 0, 0}},
        {"Ulrevin", 按键::奥义, 3, {0, 0, 0, 0, 0, 0}},  // too few points: refused
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.own) + " button " + std::to_string(static_cast<int>(c.button)));
        启动参数 options;
        options.己方阵容 = c.own;
        options.敌方阵容 = "Olvren";
        std::string error;
        ASSERT_TRUE(options.写入(*global_, *tables_, error)) << error;
        world_->LoadScene(k通用战斗场景);
        for (int i = 0; i < 60 * 10 && !(D() && D()->是否战斗状态); ++i) world_->Step(kFrame);
        ASSERT_TRUE(D() && D()->是否战斗状态);
        Character* own = global_->己方角色实例.Get();
        ASSERT_NE(own, nullptr);
        ASSERT_EQ(own->攻击状态, "无");
        own->当前奥义点数 = c.points;
        own->出招次数 = {};
        own->按下(c.button);
        for (int i = 0; i < 10; ++i) world_->Step(kFrame);  // the stage runs on: nothing more counts
        EXPECT_EQ(战斗报告脚本::出招文本(own->出招次数), 战斗报告脚本::出招文本(c.counted)) << own->攻击状态;
    }
}

// Every fighter that fought has its segment: the members of every bout of a squad battle, and the
// arena's four, none of whom stands in a side slot.
TEST_F(BattleReportFixture, EveryFighterThatFoughtHasItsSegment) {
    struct Case {
        const char* label;
        std::function<void(启动参数&)> options;
        std::vector<std::string> fighters;  // in the order they came in
    };
    const Case cases[] = {
        {"squad: the own lead wins three bouts",
         [](启动参数& o) {
             o.玩法模式细分 = "人机小队";
             o.己方阵容 = "Ulrevin,Dastrel,Cindrow";
             o.敌方阵容 = "Olvren,Jorrath,Lorrand";
         },
         {"Ulrevin", "Olvren", "Jorrath", "Lorrand"}},
        {"arena",
         [](启动参数& o) {
             o.玩法模式 = "忍术擂台";
             o.擂台阵容 = "Ulrevin,Dastrel,Cindrow,Olvren";
         },
         {"Ulrevin", "Dastrel", "Cindrow", "Olvren"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        lines_.clear();
        启动参数 options;
        c.options(options);
        std::string error;
        ASSERT_TRUE(options.写入(*global_, *tables_, error)) << error;
        world_->LoadScene(k通用战斗场景);
        BattleDriver driver;
        driver.world = world_.get();
        driver.strikeFoe = true;
        ASSERT_TRUE(driver.RunUntil([&] { return !lines_.empty(); }, 60 * 120)) << driver.bouts << " bouts";
        std::vector<std::string> names;
        for (const 战斗报告脚本::参战记录& r : report_->参战()) names.push_back(r.名称);
        EXPECT_EQ(names, c.fighters) << lines_[0];
        for (const std::string& name : c.fighters)
            EXPECT_NE(lines_[0].find("| " + name + " hp="), std::string::npos) << lines_[0];
    }
}

}  // namespace
