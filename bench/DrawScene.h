// The drawing benchmarks' scene (bench/BattleDrawBench.cpp, and the browser's in
// bench/web/DrawBenchPage.cpp): the shared battle scene with 30 drawn effects and a pull line.
#pragma once
#ifdef INKSTORM_BATTLE_BENCH

#include <vector>

#include "bench/BattleScene.h"
#include "engine/Camera.h"
#include "fighter/Attack.h"
#include "fighter/墙体框.h"
#include "fighter/攻击特效脚本.h"
#include "fighter/纯特效脚本.h"

namespace battle_bench {

// The shared scene and 16 more drawn effects: 4 more travelling, 4 standing, 8 sparks; the battle
// camera; a pull on the opposing fighter.
struct DrawScene : BattleScene {
    int drawnEffects = 0;

    DrawScene() {
        if (!own || !enemy) return;
        engine::GameObject* cameraObject = world.CreateObject("Main Camera");
        cameraObject->transform()->localPosition = {0, 2, -10};
        cameraObject->AddComponent<engine::Camera>()->orthographicSize = 8;
        for (int i = 0; i < 8; ++i) {
            Character* owner = i % 2 ? enemy : own;
            const int dir = i % 2 ? -1 : 1;
            engine::GameObject* fx = owner->生成攻击特效(traveller.get(), {-4.0f * dir + i * 0.3f, -1.5f - 0.4f * i}, {1, 1},
                                                         dir, "飞行", owner, owner->角色归属, "暂无", 0);
            auto* script = fx ? fx->GetComponentInChildren<攻击特效脚本>() : nullptr;
            if (script && i < 4) script->水平移动(1e6f, 6);  // the others stand where they are
        }
        std::vector<Attack*> boxes = world.FindObjectsOfType<Attack>();
        if (!boxes.empty()) {
            for (const char* kind : {"打击", "斩击", "属性", "打击", "斩击", "属性"}) boxes[0]->生成命中特效(enemy, kind);
        }
        std::vector<墙体框*> walls = world.FindObjectsOfType<墙体框>();
        for (size_t i = 0; i < walls.size() && i < 2; ++i) walls[i]->生成命中特效(i ? enemy : own);
        enemy->吸附(10, "水平吸附", 0, 0, 1e6f, 0.001f);
        world.Step(kFrame);
        for (攻击特效脚本* fx : world.FindObjectsOfType<攻击特效脚本>())
            if (fx->gameObject()->GetComponentInChildren<engine::SpriteView>()) ++drawnEffects;
        drawnEffects += static_cast<int>(world.FindObjectsOfType<纯特效脚本>().size() +
                                         world.FindObjectsOfType<墙体框>().size());
    }
};

}  // namespace battle_bench

#endif  // INKSTORM_BATTLE_BENCH
