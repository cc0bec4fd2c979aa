#pragma once
#include <vector>

#include "engine/DrawHook.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class SpriteView;
}

// Draws, before each drawn frame, the lines that show who holds or drags whom:
//   on a fighter  while it is held ("抓取"), a line from what holds it (the grabbing fighter, or
//                 the effect it follows) to its body; while it is pulled (吸附), a line with
//                 arrowheads from its body to the pull point;
//   on a pull area (纯吸附脚本) while it is switched on, a line from its pull point to every
//                 fighter it drags.
// The lines are the sketch of a child object "牵制连线" made the first time a line shows. The
// fighters and the pull areas add this component to their object when they wake.
class 牵制连线 : public engine::DrawHook {
    ENGINE_COMPONENT(牵制连线)
public:
    struct 线段 {
        engine::Vec2 起点, 终点;  // world units
        bool 吸附 = false;        // a pull (arrowheads toward 起点), else a hold
    };

    void BeforeDraw() override;
    // The lines this component shows now, in world units.
    std::vector<线段> 当前线段() const;

private:
    engine::Ref<engine::SpriteView> 视图_;
};
