#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/RenderList.h"

namespace engine {

class SpriteView;

// An invisible area shaped like a sprite: sprite views whose maskMode is "inside" show only
// within the frame's masks, those with "outside" only beyond them. The area is the quad of
// `size` on the object's transform (turned, scaled and mirrored with it), as a sprite view of
// that size would draw; `shape` "ellipse" makes it the inscribed ellipse (the SDL renderer
// clips by the quad's bounding rectangle either way).
//
// CopySprite takes a sprite view's sprite, size, flips and shape, so that a mask can follow what
// a fighter shows (its script moves the mask's object onto the sprite each frame).
class ShapeMask : public Component {
    ENGINE_COMPONENT(ShapeMask)
public:
    std::string sprite;          // the sprite whose shape the mask has (kept for the day there is art)
    Vec2 size{1, 1};             // world units, before the transform's scale
    bool flipX = false;
    bool flipY = false;
    std::string shape = "rect";  // "rect" or "ellipse"

    void SetSprite(const std::string& spriteName) { sprite = spriteName; }
    void CopySprite(const SpriteView& view);

    void WorldCorners(Vec2 out[4]) const;
    MaskDraw MakeDraw() const;

    void VisitFields(FieldVisitor& v) override;
};

}  // namespace engine
