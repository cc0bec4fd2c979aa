#pragma once
// Runs the real battle scene headless from the launcher's global state to its end.
#include <functional>

#include "battle/战斗UI管理脚本.h"
#include "battle/战斗通用事件.h"
#include "battle/通用战斗场景.h"
#include "control/人机控制脚本.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "fighter/Character.h"
#include "state/全局管理脚本.h"

// Before every frame of a running battle it switches on every computer control (the own side
// too, where a human would play) and cuts a bout's timer to kBoutTimeLimit, so that a bout nobody
// wins in time ends through the timer's own judgement. The loading scene ("战斗加载场景", empty
// in the tests) goes straight on to the battle scene, as the real one would. With `strikeFoe` the
// opposing fighter (in the arena: every opposing fighter) is struck down (health 0, its own death
// path) 2 s into every bout, so the battle is won.
class BattleDriver {
public:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr float kBoutTimeLimit = 25;  // seconds of battle per bout once it runs

    engine::World* world = nullptr;
    bool strikeFoe = false;
    int bouts = 0;
    int frames = 0;

    战斗通用事件* D() const { return 战斗通用事件::Instance.Get(); }
    战斗UI管理脚本* Panels() const { return 战斗UI管理脚本::Instance.Get(); }
    bool Running() const { return D() && D()->是否战斗状态; }

    bool ResultPanelShown() const {
        const 战斗通用事件* d = D();
        const 战斗UI管理脚本* p = Panels();
        return d && !d->战斗结果.empty() && p && p->战斗结束面板 && p->战斗结束面板->activeSelf();
    }

    void Frame() {
        if (world->activeSceneName() == "战斗加载场景") world->LoadScene(k通用战斗场景);
        战斗通用事件* d = D();
        if (d && d->是否战斗状态 && d->战斗结果.empty()) {
            for (人机控制脚本* ai : world->FindObjectsOfType<人机控制脚本>()) ai->是否启用人机 = true;
            if (d != cutFor_.Get()) {
                cutFor_ = d;
                if (d->战斗倒计时 > kBoutTimeLimit && d->战斗倒计时 < 999) d->战斗倒计时 = kBoutTimeLimit;
                ++bouts;
                boutStart_ = frames;
            }
            if (strikeFoe && frames - boutStart_ == 120) StrikeFoes();
        }
        world->Step(kFrame);
        ++frames;
    }

    // Frames until `done` holds or `budget` frames have passed; true when it holds.
    bool RunUntil(const std::function<bool()>& done, int budget) {
        for (int i = 0; i < budget; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame) + 1; ++i) Frame();
    }

private:
    // The opposing fighter, or every opposing fighter where the battle names none (the arena).
    void StrikeFoes() {
        全局管理脚本* g = 全局管理脚本::Instance.Get();
        if (!g) return;
        if (Character* foe = g->敌方角色实例.Get()) {
            foe->当前血量 = 0;
            return;
        }
        for (Character* c : world->FindObjectsOfType<Character>())
            if (c->角色归属 == "敌方") c->当前血量 = 0;
    }

    engine::Ref<战斗通用事件> cutFor_;
    int boutStart_ = 0;
};
