#pragma once
// The computer opponent's scene: a recording fighter and the stage the opponent plays on, shared
// by the opponent's own tests (ComputerOpponentTest.cpp) and those that put summons beside it
// (tests/summon/ComputerSummonTest.cpp).
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "control/人机控制脚本.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/headless/ScratchDataFolder.h"
#include "fighter/Character.h"
#include "state/E_人机难度.h"
#include "tests/support/TestDirector.h"

using engine::Vec2;
using engine::Vec3;

// A fighter that only records which actions the opponent called, in order.
class RecordingFighter : public Character {
    ENGINE_COMPONENT(RecordingFighter)
public:
    std::vector<std::string> calls;
    bool ownHardLogic = false;  // the hook keeps the fighter's own skill choice

    void 使用普攻() override { calls.push_back("普攻"); }
    void 使用一技能() override { calls.push_back("一技能"); }
    void 使用二技能() override { calls.push_back("二技能"); }
    void 使用奥义() override { calls.push_back("奥义"); }
    void 使用秘卷() override { calls.push_back("秘卷"); }
    void 使用通灵() override { calls.push_back("通灵"); }
    void 使用替身() override { calls.push_back("替身"); }
    void 使用子技能一() override { calls.push_back("子技能一"); }
    void 使用子技能二() override { calls.push_back("子技能二"); }
    void 困难人机自定义(人机控制脚本* 人机) override {
        calls.push_back("自定义");
        if (!ownHardLogic) Character::困难人机自定义(人机);
    }

    // The calls so far, comma-separated; the record starts again.
    std::string TakeCalls() {
        std::string text;
        for (const std::string& c : calls) text += (text.empty() ? "" : ",") + c;
        calls.clear();
        return text;
    }
    int Count(const std::string& name) const { return static_cast<int>(std::count(calls.begin(), calls.end(), name)); }
};

// A scene with the test director (stage x -15..15, y -5..1) that is not fighting, so fighters stand where
// a test puts them, and fighters made of a base with the fighter on a child.
class OpponentScene : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Random::Seed(20240611);
        director = world.CreateObject("测试导演")->AddComponent<测试导演>();
        director->地图x轴边缘 = {-15, 15};
        director->地图y轴边缘 = {-5, 1};
        Frames(1);
    }

    RecordingFighter* Fighter(const std::string& side, Vec2 at) {
        engine::GameObject* root = world.CreateObject("测试角色(Clone)");
        root->transform()->localPosition = Vec3(at.x, at.y, 0);
        engine::GameObject* body = root->CreateChild("角色位置");
        auto* f = body->AddComponent<RecordingFighter>();
        f->底座位置 = root->transform();
        f->角色位置 = body->transform();
        f->角色归属 = f->角色控制方 = side;
        return f;
    }
    // The opponent beside `f` (known to the fighter, as a template's is), on and with its
    // difficulty applied at once.
    人机控制脚本* Drive(RecordingFighter* f, E_人机难度 d) {
        auto* ai = f->gameObject()->AddComponent<人机控制脚本>();
        f->人机控制器 = ai;
        ai->人机难度 = ai->上一次难度 = d;
        ai->应用难度参数();
        ai->是否启用人机 = true;
        return ai;
    }
    static void Place(Character* c, Vec2 at) { c->底座位置->SetPosition(Vec3(at.x, at.y, 0)); }
    // Locks `t` and measures the distances, as the target search does.
    static void Lock(人机控制脚本* ai, Character* t) {
        ai->锁定目标 = t;
        ai->更新距离数据();
    }
    void Frames(int n) { runner.Run(n); }

    engine::ScratchDataFolder data{"computer-opponent"};
    engine::World world;
    engine::HeadlessRunner runner{world};
    测试导演* director = nullptr;
};
