#pragma once
#include "engine/DrawHook.h"

// On a panel of the battle's HUD (the pause panel, the result's banner, buttons and reward): while
// it is shown, each of its images hides what lies under it. A small HUD image over a fighter is
// otherwise drawn see-through (engine::RenderCollector), which suits the touch controls but not a
// panel that is up.
class 面板遮挡 : public engine::DrawHook {
    ENGINE_COMPONENT(面板遮挡)
public:
    void BeforeDraw() override;
};
