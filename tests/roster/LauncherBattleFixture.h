#pragma once
// Whole battles from the launcher's global state, both sides under computer control as
// `--computer-own` plays them, seeded and headless: the fixture and the versus bout of a fighter
// of the roster groups against another, to its result panel.
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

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
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/headless/ScratchDataFolder.h"
#include "fighter/Character.h"
#include "state/E_人机难度.h"
#include "state/MyTools.h"
#include "state/ObjectPool.h"
#include "state/全局管理脚本.h"
#include "state/预制体池.h"
#include "tests/battle/BattleFixture.h"
#include "tests/roster/PairingBout.h"


struct Bout {
    const char* own;
    const char* enemy;
    const char* name;  // the own fighter's name in battle (its template's)
};

inline constexpr float kFrame = 1.0f / 60.0f;

class LauncherBattleTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { engine::Resources::LoadAll(); }
    void SetUp() override {
        PrepareBattleScene();
        world_ = StartingWorld(g_, pool_);
        g_->设备显示类型 = "暂无";  // as the launcher has it: no keyboard stands in for the own side
        // The launcher's watch: the own fighter under computer control, the war chest chosen.
        report_ = world_->CreateObject("战斗报告")->AddComponent<战斗报告脚本>();
        world_->DontDestroyOnLoad(report_->gameObject());
        report_->己方人机 = true;
    }
    void TearDown() override {
        world_.reset();
        ObjectPool::Instance().对象池初始化();
    }
    战斗通用事件* D() const { return 战斗通用事件::Instance.Get(); }
    bool ResultShown() const { return pairing::ResultShown(); }
    void Start(启动参数& options) {
        std::string error;
        ASSERT_TRUE(options.写入(*g_, *pool_, error)) << error;
        world_->LoadScene(k通用战斗场景);
    }

    // A versus of `own` against `enemy` ("困难"), seeded with `seed`, up to its fight.
    void StartVersus(const char* own, const char* enemy, int seed = 4) {
        engine::Random::Seed(seed);
        启动参数 options;
        options.玩法模式 = "忍术对战";
        options.己方阵容 = own;
        options.敌方阵容 = enemy;
        options.人机难度 = "困难";
        Start(options);
        for (int i = 0; i < 60 * 10 && !(D() && D()->是否战斗状态); ++i) world_->Step(kFrame);
        ASSERT_TRUE(D() && D()->是否战斗状态);
    }

    // A versus bout of `b.own` against `b.enemy` ("一般", 60 s) to its result panel: no error line,
    // and the own fighter uses its skills and its ultimate.
    void FightBout(const Bout& b) {
        engine::Random::Seed(77);
        启动参数 options;
        options.玩法模式 = "忍术对战";
        options.己方阵容 = b.own;
        options.敌方阵容 = b.enemy;
        options.人机难度 = "一般";
        options.战斗时间 = 60;
        Start(options);
        engine::LogCapture log;
        std::map<std::string, std::set<std::string>> used;
        int frames = 0;
        for (; frames < 60 * 100 && !ResultShown(); ++frames) {
            world_->Step(kFrame);
            if (!D() || !D()->是否战斗状态) continue;
            for (人机控制脚本* ai : world_->FindObjectsOfType<人机控制脚本>()) {
                ai->是否启用人机 = true;
                ai->人机难度 = E_人机难度::一般;
            }
            for (Character* c : world_->FindObjectsOfType<Character>()) {
                if (c->攻击状态.rfind("一技能", 0) == 0 || c->攻击状态.rfind("二技能", 0) == 0) used[c->角色名称].insert("技能");
                if (c->攻击状态 == "奥义") used[c->角色名称].insert("奥义");
                // The computer keeps its ultimate for an opponent whose substitution is spent and
                // whose health one ultimate could take: until the fighter showed its own, that is
                // the opponent it faces.
                if (!used[b.name].count("奥义")) {
                    c->当前奥义点数 = c->总奥义点数;
                    c->替身冷却计时 = std::max(c->替身冷却计时, 8.5f);
                    if (c->角色名称 != b.name) c->当前血量 = 2000;
                }
                c->当前血量 = std::max(c->当前血量, std::min(c->总血量 / 4, 2000));
            }
        }
        EXPECT_TRUE(ResultShown()) << "no result after " << frames << " frames";
        EXPECT_TRUE(used[b.name].count("技能")) << b.name << " used no skill";
        EXPECT_TRUE(used[b.name].count("奥义")) << b.name << " used no ultimate";
        for (const engine::LogLine& line : log.Lines())
            if (line.level == engine::LogLevel::Error) ADD_FAILURE() << "error line: " << line.message;
    }

    engine::ScratchDataFolder data_{"launcher-battle"};
    std::unique_ptr<engine::World> world_;
    全局管理脚本* g_ = nullptr;
    预制体池* pool_ = nullptr;
    战斗报告脚本* report_ = nullptr;
};
