#pragma once
#include <string>
#include <vector>

#include "engine/DrawHook.h"
#include "engine/Object.h"
#include "engine/SpriteView.h"

// Draws the sprites of the field that nothing else draws, so that no placeholder's name is ever
// printed in a battle. Before each drawn frame (it is made with the battle scene, so it runs before
// the figures and the effects draw) it looks for shown sprites that still carry a label and no
// drawing: a fighter's body sprite without its figure gets one (角色图形); anything else is drawn
// as what its label says it is (物件形), and redrawn every frame after. Where a drawer of its own
// (an effect's, a figure's) takes the sprite later in the frame, that drawer's picture replaces
// this one. The debug view (hit boxes shown) keeps the labels: it names what it shows.
class 场上物件绘制 : public engine::DrawHook {
    ENGINE_COMPONENT(场上物件绘制)
public:
    // The drawing of a placeholder sprite of `half` extents round its centre, shades of white at
    // alpha `a` (the sprite's colour tints them), by its label: "苦无" a blade with a ring at its
    // grip, "迅雷印" a seal (a ring round three strokes), "闪电" a zigzag bolt along its length,
    // "月球" a disc with craters; any other its plain shape.
    static void 物件形(const std::string& 标签, engine::Vec2 half, engine::ShapeKind 形状, float a,
                       std::vector<engine::SketchPart>& out);

    void BeforeDraw() override;

private:
    std::vector<engine::Ref<engine::SpriteView>> 接管_;
};
