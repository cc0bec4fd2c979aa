#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "fighter/Character.h"

// A bare fighter for the battle tests: a root (the base) at `base` with the child that carries
// the Character (the sprite position, raised `height` above the base), facing right or left.
struct BattleTestFighter {
    engine::GameObject* root = nullptr;
    engine::GameObject* body = nullptr;
    Character* character = nullptr;

    static BattleTestFighter Make(engine::World& world, const std::string& side, engine::Vec3 base = {},
                                  float height = 1.5f, bool facingLeft = false) {
        BattleTestFighter f;
        f.root = world.CreateObject("测试角色(Clone)");
        f.root->transform()->localPosition = base;
        f.body = f.root->CreateChild("角色位置");
        f.body->transform()->localPosition = {0, height, 0};
        f.character = f.body->AddComponent<Character>();
        f.character->底座位置 = f.root->transform();
        f.character->角色位置 = f.body->transform();
        f.character->设置朝向(facingLeft ? -1 : 1);
        f.character->角色归属 = side;
        f.character->角色控制方 = side;
        return f;
    }
};
