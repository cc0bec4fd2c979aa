#pragma once
#include "engine/Component.h"

// Battle after battle in one run, as a player plays them: once a result is in (Result), the next
// frame presses 再战 on the result panel through its button, and in the stand-in menu that leads
// to presses 再来一局 the same way, until `remaining` is spent. Where no 再战 is shown, or the menu
// stays (its replay refused), the run ends.
class 再战连打 : public engine::Component {
    ENGINE_COMPONENT(再战连打)
public:
    int remaining = 0;

    // A result is in: the next battle starts if any remain. False when none remain.
    bool Result();

    void Update() override;

private:
    bool due_ = false;          // a result is in, 再战 not pressed yet
    bool toMenu_ = false;       // 再战 pressed: a menu may come before the battle
    bool menuPressed_ = false;  // 再来一局 pressed in this menu
};
