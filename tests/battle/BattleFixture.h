#pragma once
// Shared setup of the battle tests: looping clips, fighter templates, the director on a bare
// stage, and the real battle scene with a roster of fighter templates.
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/战斗通用事件.h"
#include "battle/通用战斗场景.h"
#include "control/人机控制脚本.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/headless/ScratchDataFolder.h"
#include "fighter/Character.h"
#include "state/ObjectPool.h"
#include "state/全局管理脚本.h"
#include "state/存档类基本.h"
#include "state/存档类玩法.h"
#include "state/存档读档脚本.h"
#include "state/预制体池.h"

// A looping clip of one second named `name`.
inline engine::ClipPtr Clip(const std::string& name) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->length = 1;
    clip->loop = true;
    return clip;
}

// A fighter template: root `name` (the base) with the Character on the child "角色位置", raised
// 1.5 above the base.
inline std::unique_ptr<engine::GameObject> FighterTemplate(const std::string& name) {
    auto root = std::make_unique<engine::GameObject>(name);
    engine::GameObject* body = root->CreateChild("角色位置");
    body->transform()->localPosition = {0, 1.5f, 0};
    auto* c = body->AddComponent<Character>();
    c->底座位置 = root->transform();
    c->角色位置 = body->transform();
    return root;
}

// The same with the computer control beside the Character.
inline std::unique_ptr<engine::GameObject> ComputerFighterTemplate(const std::string& name) {
    auto root = FighterTemplate(name);
    root->children().front()->AddComponent<人机控制脚本>();
    return root;
}

// A fighter template for the spawners: on the child "角色位置" the Character (unless
// `withCharacter` is false), the computer control and an animator with the looping `states`.
inline std::unique_ptr<engine::GameObject> AnimatedFighterTemplate(const std::string& name,
                                                                   std::initializer_list<const char*> states,
                                                                   bool withCharacter = true) {
    auto root = std::make_unique<engine::GameObject>(name);
    engine::GameObject* body = root->CreateChild("角色位置");
    if (withCharacter) body->AddComponent<Character>();
    body->AddComponent<人机控制脚本>();
    auto* animator = body->AddComponent<engine::Animator>();
    for (const char* state : states) animator->AddClip(Clip(state));
    return root;
}

// Frames of 1/60 s until `seconds` have passed.
inline void RunFrames(engine::World& world, float seconds) {
    constexpr float frame = 1.0f / 60.0f;
    const int frames = static_cast<int>(seconds / frame) + 1;
    for (int i = 0; i < frames; ++i) world.Step(frame);
}

// The live (not dead) fighters of `side`.
inline std::vector<Character*> AliveFighters(engine::World& world, const std::string& side) {
    std::vector<Character*> out;
    for (Character* c : world.FindObjectsOfType<Character>())
        if (c->角色归属 == side && !c->是否死亡) out.push_back(c);
    return out;
}

// The director on a bare stage: a fresh play record, the global state with no mode branch at the
// scene start, and the director, after its first frame.
class BattleDirectorFixture : public ::testing::Test {
protected:
    explicit BattleDirectorFixture(const std::string& folder) : data_(folder) {}

    void StartDirector(unsigned seed) {
        engine::Random::Seed(seed);
        ObjectPool::Instance().对象池初始化();
        存档读档脚本::存档实例玩法 = std::make_shared<存档类玩法>(存档读档脚本::DefaultPlayRecord());
        g_ = world_.CreateObject("全局管理脚本")->AddComponent<全局管理脚本>();
        g_->玩法模式 = 玩法模式值::解析("暂无");  // the scene start runs no mode branch
        d_ = world_.CreateObject("战斗通用事件")->AddComponent<战斗通用事件>();
        world_.Step(1.0f / 60.0f);
    }

    void Run(float seconds) { RunFrames(world_, seconds); }
    std::vector<Character*> Alive(const std::string& side) { return AliveFighters(world_, side); }

    engine::ScratchDataFolder data_;
    engine::World world_;
    全局管理脚本* g_ = nullptr;
    战斗通用事件* d_ = nullptr;
};

// A new world with the global state and the tables, as the game starts with.
inline std::unique_ptr<engine::World> StartingWorld(全局管理脚本*& global, 预制体池*& tables) {
    auto world = std::make_unique<engine::World>();
    global = world->CreateObject("全局管理")->AddComponent<全局管理脚本>();
    tables = world->CreateObject("预制体池")->AddComponent<预制体池>();
    return world;
}

// Fresh play and basic records and the battle scene with the scenes it leads to as empty stubs.
inline void PrepareBattleScene() {
    ObjectPool::Instance().对象池初始化();
    存档读档脚本::存档实例玩法 = std::make_shared<存档类玩法>(存档读档脚本::DefaultPlayRecord());
    存档读档脚本::存档实例基本 = std::make_shared<存档类基本>();
    Register通用战斗场景();
    for (const char* name : {"战斗加载场景", "选人界面", "主界面"})
        engine::World::RegisterScene(name, [](engine::World&) {});
}

// The roster tables with `count` computer fighters "角色<i>" (icon "头像<i>"), their templates
// kept in `templates`.
inline 预制体池* AddFighterRoster(engine::World& world, int count,
                                  std::vector<std::unique_ptr<engine::GameObject>>& templates) {
    预制体池* pool = world.CreateObject("预制体池")->AddComponent<预制体池>();
    pool->忍者池.角色信息.clear();
    for (int i = 0; i < count; ++i) {
        auto root = ComputerFighterTemplate("角色" + std::to_string(i));
        角色信息类 row;
        row.图标贴图 = "头像" + std::to_string(i);
        row.图标绑定对象 = root.get();
        pool->忍者池.角色信息.push_back(row);
        templates.push_back(std::move(root));
    }
    return pool;
}

// Loads the battle scene and runs its start sequence (4.5 s) until the battle runs.
inline 战斗通用事件* StartBattleScene(engine::World& world) {
    world.LoadScene("通用战斗场景");
    RunFrames(world, 4.6f);
    战斗通用事件* d = 战斗通用事件::Instance.Get();
    EXPECT_NE(d, nullptr);
    if (d) {
        EXPECT_TRUE(d->是否战斗状态);
    }
    return d;
}
