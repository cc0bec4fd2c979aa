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
// as what its label says it is (物件形), and drawn again whenever its label, size or shape has
// changed or its drawing was cleared. Where a drawer of its own (an effect's, a figure's) takes
// the sprite later in the frame, that drawer's picture replaces this one. The debug view (hit
// boxes shown) keeps the labels: it names what it shows.
//
// It runs every drawn frame, so it does not search the scene every frame: it keeps the scene's
// sprites as it last found them and looks again only once an object has been made or destroyed
// (a sprite switched on or off, or whose drawing was cleared, is among those it keeps).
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
    // A sprite this hook draws, with the label, size and shape its drawing was made for.
    struct 接管 {
        engine::Ref<engine::SpriteView> 图;
        std::string 标签;
        engine::Vec2 尺寸;
        engine::ShapeKind 形状 = engine::ShapeKind::Rectangle;
    };
    std::vector<接管> 接管_;
    // The world's sprites, on or off, as found when the object counts read so (nothing made or
    // destroyed since: every pointer is good).
    std::vector<engine::SpriteView*> 场上图_;
    engine::ObjectStamp 已找_;
};
