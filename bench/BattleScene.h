// The battle scene the battle benchmarks share: the battle director, two fighters of the base
// template and 30 live boxes and effects (bench/BattleFrameBench.cpp, bench/BattleDrawBench.cpp).
#pragma once
#ifdef INKSTORM_BATTLE_BENCH

#include <memory>
#include <string>
#include <vector>

#include "battle/战斗通用事件.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/ContentDir.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SpriteView.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "fighter/Attack.h"
#include "fighter/Character.h"
#include "fighter/墙体框.h"
#include "fighter/攻击特效脚本.h"
#include "fighter/纯特效脚本.h"
#include "state/ObjectPool.h"

namespace battle_bench {

constexpr float kFrame = 1.0f / 60.0f;

inline void LoadBattleContent() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    for (const char* folder : {"fighters", "boxes", "effects", "battle"})
        engine::Resources::LoadAll(engine::ContentDir::FilePath(folder));
}

// A travelling attack object: the root carries the effect script and a looping clip, the child
// its sprite.
inline std::unique_ptr<engine::GameObject> MakeTravellerTemplate() {
    auto tpl = std::make_unique<engine::GameObject>("基准飞行特效");
    tpl->AddComponent<攻击特效脚本>();
    auto* view = tpl->CreateChild("图像")->AddComponent<engine::SpriteView>();
    view->color = {1.0f, 0.5f, 0.2f, 0.6f};
    view->size = {1.6f, 0.8f};
    view->sortingOrder = 6;
    auto* animator = tpl->AddComponent<engine::Animator>();
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "飞行";
    clip->length = 1;
    clip->loop = true;
    animator->AddClip(clip);
    return tpl;
}

inline Character* SpawnFighter(engine::World& world, const std::string& side, float x) {
    const engine::GameObject* tpl = engine::Resources::Load("基础角色");
    if (!tpl) return nullptr;
    engine::GameObject* root = world.Instantiate(*tpl, engine::Vec3{x, -2, 0}, engine::Vec3{});
    Character* c = root->GetComponentInChildren<Character>();
    c->角色归属 = side;
    c->角色控制方 = side;
    c->绑定秘卷 = "禁用";
    c->绑定通灵 = "禁用";
    return c;
}

// A hit box of `owner` that lasts the whole run. `reach` is its height band: a band above the
// fighters' bodies keeps re-testing the fighter inside it without ever landing a hit, so the
// frame stays the same from the first iteration to the last.
inline void SpawnHitBox(战斗通用事件& director, Character* owner, engine::Vec2 at, 框跟随值 follow,
                        攻击框行::高度带 reach, 攻击特效脚本* effect = nullptr) {
    const char* none = "暂无";
    director.生成攻击框(攻击框行{.说明 = "基准", .给豆类型 = "普攻", .伤害 = 100, .跟随 = follow, .宽 = 2, .深 = 1.5f,
                                .持续 = 1e6f, .高度 = reach, .浮空 = {"击飞", 8, "空中受击1"},
                                .站立 = {"僵直", 0.3f, "地面受击1"}, .躺地 = {none, 0, none}, .击退 = {none, 0, 0, 0},
                                .卡肉 = 0.05f, .抖动 = {}, .火花 = {none, 0}, .被抓 = {none, 0, none},
                                .破抓标志 = none, .吸附 = {none, 0, 0, 0}, .命中滤镜 = none, .命中回调 = none},
                        at, 1, owner, effect);
}

struct BattleScene {
    engine::World world;
    std::unique_ptr<engine::GameObject> traveller = MakeTravellerTemplate();
    战斗通用事件* director = nullptr;
    Character* own = nullptr;
    Character* enemy = nullptr;

    BattleScene() {
        LoadBattleContent();
        ObjectPool::Instance().对象池初始化();
        engine::Random::Seed(1);
        director = world.CreateObject("战斗通用事件")->AddComponent<战斗通用事件>();
        director->是否战斗状态 = true;
        own = SpawnFighter(world, "己方", -3);
        enemy = SpawnFighter(world, "敌方", 3);
        if (!own || !enemy) return;
        own->设置朝向(1);
        enemy->设置朝向(-1);
        world.Step(kFrame);  // start hooks

        const 攻击框行::高度带 above = {.低 = 20, .高 = 21};  // out of reach of every body
        const 攻击框行::高度带 far = {.低 = -100, .高 = -99};
        // 12 boxes of the fighters: 3 on each fighter's base, 3 over the opponent.
        for (int i = 0; i < 3; ++i) {
            SpawnHitBox(*director, own, {-3.0f + 0.5f * i, -2}, "跟随底座", above);
            SpawnHitBox(*director, enemy, {3.0f - 0.5f * i, -2}, "跟随底座", above);
            SpawnHitBox(*director, own, {3.0f - 0.3f * i, -2}, "不跟随", above);
            SpawnHitBox(*director, enemy, {-3.0f + 0.3f * i, -2}, "不跟随", far);
        }
        // 4 wall boxes at the stage edges.
        for (int i = 0; i < 2; ++i) {
            director->生成墙体框({.说明 = "基准墙", .墙体类型 = "阻挡", .归属 = "己方", .宽 = 1, .深 = 2,
                                  .高度 = {.高 = 10}, .持续 = 1e6f}, {-14.5f, -2.0f - i}, own);
            director->生成墙体框({.说明 = "基准墙", .墙体类型 = "阻挡", .归属 = "敌方", .宽 = 1, .深 = 2,
                                  .高度 = {.高 = 10}, .持续 = 1e6f}, {14.5f, -2.0f - i}, enemy);
        }
        // 4 travelling attack objects, each carrying a hit box on its base: 8 more.
        for (int i = 0; i < 4; ++i) {
            Character* owner = i % 2 ? enemy : own;
            const int dir = i % 2 ? -1 : 1;
            engine::GameObject* fx = owner->生成攻击特效(traveller.get(), {-6.0f * dir, -2.5f - 0.5f * i}, {1, 1}, dir,
                                                         "飞行", owner, owner->角色归属, "暂无", 0);
            auto* script = fx ? fx->GetComponentInChildren<攻击特效脚本>() : nullptr;
            if (!script) continue;
            script->特效限位 = true;
            script->水平移动(1e6f, 4);
            SpawnHitBox(*director, owner, {fx->transform()->position().x, fx->transform()->position().y},
                        "跟随底座", above, script);
        }
        // 6 pure effects over the fighters, following their sprites.
        const engine::GameObject* buff = engine::Resources::Load("buff特效");
        for (int i = 0; i < 6; ++i) {
            Character* owner = i % 2 ? enemy : own;
            engine::Transform* sprite = owner->角色位置.Get();
            director->生成纯特效({.特效 = buff, .生成位置 = {sprite->position().x, sprite->position().y}, .动画 = "攻击增加",
                                  .跟随类型 = "跟随角色", .绑定角色 = owner});
        }
        world.Step(kFrame);
    }

    // Fighters listed inside boxes: each is re-tested every 0.04 s.
    int ListedTargets() const {
        size_t n = 0;
        for (Attack* box : world.FindObjectsOfType<Attack>()) n += box->allEnemys.size();
        return static_cast<int>(n);
    }

    int LiveBoxesAndEffects() const {
        return static_cast<int>(world.FindObjectsOfType<Attack>().size() + world.FindObjectsOfType<墙体框>().size() +
                                world.FindObjectsOfType<攻击特效脚本>().size() +
                                world.FindObjectsOfType<纯特效脚本>().size());
    }
};

}  // namespace battle_bench

#endif  // INKSTORM_BATTLE_BENCH
