#pragma once
// The shared scene of the roster tests: a battle director on a wide stage, the scroll and summon
// service, a clean object pool, and fighters made from their templates by name. Seeded.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/战斗通用事件.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/headless/ScratchDataFolder.h"
#include "fighter/Character.h"
#include "fighter/帧表统计.h"
#include "state/ObjectPool.h"
#include "summon/秘卷通灵功能.h"

struct RosterArena {
    engine::ScratchDataFolder data{"roster"};
    engine::World world;
    engine::HeadlessRunner runner{world};
    战斗通用事件* director = nullptr;
    秘卷通灵功能* service = nullptr;

    explicit RosterArena(uint64_t seed = 7) {
        engine::Resources::LoadAll();
        engine::Random::Seed(seed);
        ObjectPool::Instance().对象池初始化();
        帧表统计::清空();
        director = world.CreateObject("战斗通用事件")->AddComponent<战斗通用事件>();
        service = world.CreateObject("秘卷通灵功能")->AddComponent<秘卷通灵功能>();
        runner.StepFrame();  // the director's start hook: without a mode it sets nothing up
        director->是否战斗状态 = true;
        director->地图x轴边缘 = {-40, 40};
        director->地图y轴边缘 = {-5, 5};
    }
    ~RosterArena() { ObjectPool::Instance().对象池初始化(); }

    // A fighter of class T from the template `name`, of `side` ("己方" or "敌方"), standing at
    // (x, y). Its scroll and summon are `scroll` and `summon` ("禁用" leaves them out).
    template <class T = Character>
    T* Spawn(const std::string& name, const std::string& side, float x, float y = -2,
             const std::string& scroll = "禁用", const std::string& summon = "禁用") {
        const engine::GameObject* tpl = engine::Resources::Load(name);
        EXPECT_NE(tpl, nullptr) << "no template " << name;
        if (!tpl) return nullptr;
        engine::GameObject* root = world.Instantiate(*tpl, engine::Vec3(x, y, 0), engine::Vec3());
        T* fighter = root->GetComponentInChildren<T>(true);
        EXPECT_NE(fighter, nullptr) << name << " carries no fighter of that class";
        if (!fighter) return nullptr;
        fighter->角色归属 = fighter->角色控制方 = side;
        fighter->绑定秘卷 = scroll;
        fighter->绑定通灵 = summon;
        return fighter;
    }

    void Frames(int n) { runner.Run(n); }

    // Steps up to `maxFrames` frames until `done` holds; returns whether it did.
    template <class Done>
    bool Until(Done done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            runner.StepFrame();
        }
        return done();
    }

    // Calls `action` every frame (a held button) until `done` holds, at most `maxFrames` frames;
    // returns whether it did.
    template <class Action, class Done>
    bool Hold(Action&& action, Done&& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            action();
            runner.StepFrame();
        }
        return done();
    }
};

// Fails for every row of the frame table `table` that never ran since the arena was made, for
// every row of the box tables its rows took by index, each named by its clip and label, and for
// every label event of the clips whose events ran the table that never ran a row (an event whose
// row was deleted among them), named by its clip, label and frame.
inline void ExpectEveryRowFired(const std::string& table) {
    const int rows = 帧表统计::行数(table);
    EXPECT_GT(rows, 0) << "the table " << table << " never ran";
    std::vector<std::string> tables{table};
    for (const std::string& boxes : 帧表统计::下属表(table)) tables.push_back(boxes);
    for (const std::string& t : tables)
        for (int row : 帧表统计::未触发(t))
            ADD_FAILURE() << t << ": row " << row << " (" << 帧表统计::行名(t, row) << ") never fired";
    for (const std::string& event : 帧表统计::未处理事件(table)) ADD_FAILURE() << table << ": " << event;
}
