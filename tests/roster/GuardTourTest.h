// The move tour of a swordsman with a guard on its ultimate button (Yorrand and the fighters built
// on its kind): cooldowns reset, and the parry reached from the guard.
#pragma once

#include <string>
#include <utility>

#include "tests/roster/RosterTestTools.h"

template <class T>
class GuardTourTest : public RosterFoeTourTest<T> {
protected:
    explicit GuardTourTest(std::string name) : RosterFoeTourTest<T>(std::move(name)) {}
    // Every cooldown spent, the last guard's success forgotten.
    void Fresh() {
        this->own->一技能冷却计时 = this->own->二技能冷却计时 = this->own->奥义冷却计时 = 0;
        this->own->是否防御成功 = false;
    }
    // The guard, then a shielded hit: the parry, with both skills open (the parry clip opens them
    // at its first label and leaves ready skills 0.2 s of cooldown, taken off here).
    bool Parry() {
        Fresh();
        this->own->当前奥义点数 = 1;
        this->own->使用奥义();
        if (!this->In("防御")) return false;
        this->arena.Frames(4);
        this->FoeStrikes();
        const bool parried =
            this->arena.Until([&] { return this->own->攻击状态 == "防御成功" && this->own->一技能可接; }, 30);
        this->own->一技能冷却计时 = this->own->二技能冷却计时 = 0;
        return parried;
    }
};
