#pragma once
// The set-up the box tests share: content loaded once, a fresh world with the test director on a
// wide stage, an empty object pool, a seeded random stream, fighters built by hand and a frame
// stepper.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/TestDirector.h"
#include "engine/Animator.h"
#include "engine/BoxTrigger.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Body.h"
#include "engine/SpriteView.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "state/ObjectPool.h"

class BoxTestFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    explicit BoxTestFixture(uint64_t randomSeed) : randomSeed_(randomSeed) {}

    static void SetUpTestSuite() {
        static const bool loaded = [] {
            engine::Resources::LoadAll();  // the content check judges the files themselves
            return true;
        }();
        (void)loaded;
    }

    void SetUp() override {
        world.MakeCurrent();
        ObjectPool::Instance().对象池初始化();
        engine::Random::Seed(randomSeed_);
        director = world.CreateObject("测试导演")->AddComponent<测试导演>();
        director->是否战斗状态 = true;
        // A wide stage, so that fighters far apart are not held at its edges.
        director->地图x轴边缘 = {-1000, 1000};
        director->地图y轴边缘 = {-1000, 1000};
    }
    void TearDown() override { ObjectPool::Instance().对象池初始化(); }

    // A fighter tree built by hand under a root named `rootName`: base with body and ring,
    // 角色位置 with the body collider, the animator of the test fighter's clips and the body
    // sprite below, and the fighter component `Fighter` on 角色位置. Crits are off.
    template <class Fighter>
    Fighter* 建角色(const std::string& rootName, const std::string& 归属, float x, float y) {
        engine::GameObject* root = world.CreateObject(rootName);
        root->transform()->localPosition = {x, y, 0};
        auto* body = root->AddComponent<engine::Body>();
        body->bodyType = "Kinematic";
        body->gravityScale = 0;
        root->AddComponent<engine::SpriteView>();
        engine::GameObject* holder = root->CreateChild("角色位置");
        holder->AddComponent<engine::Animator>()->controller = "测试角色";
        auto* collider = holder->AddComponent<engine::BoxTrigger>();
        collider->size = {1.6f, 3.2f};
        collider->offset = {0, 1.6f};
        holder->CreateChild("角色图片")->AddComponent<engine::SpriteView>();
        auto* fighter = holder->AddComponent<Fighter>();
        fighter->角色归属 = 归属;
        fighter->角色控制方 = 归属;
        fighter->设置朝向(归属 == "敌方" ? -1 : 1);
        fighter->暴击率 = -1;
        return fighter;
    }

    void 帧(int n) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    }

    engine::World world;
    测试导演* director = nullptr;

private:
    uint64_t randomSeed_;
};
