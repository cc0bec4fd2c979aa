// The move tour of a fighter steered by the director against the placeholder of RosterFoeTest, each
// move started from the same spot: x 0 on the middle line, facing right.
#pragma once

#include <string>
#include <utility>

#include "tests/roster/RosterTestTools.h"

template <class T>
class SteeredTourTest : public RosterFoeTest<T> {
protected:
    explicit SteeredTourTest(std::string name) : name_(std::move(name)) {}
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(this->SpawnWithFoe(name_, true)); }
    // Until the fighter is idle; then it lands, goes back to its spot and two frames pass.
    bool Idle(int frames = 900) {
        if (!this->Finish(frames)) return false;
        if (this->own->浮空高度 >= 0.2f) this->own->落地();
        this->own->底座位置->SetPosition({0, -2, 0});
        this->own->设置朝向(1);
        this->arena.Frames(2);
        return true;
    }
    template <class Done>
    bool Wait(Done done, int frames = 120) {
        return this->arena.Until(done, frames);
    }

private:
    std::string name_;
};
