/*
 * Turns the mask's sprite-like fields into the quad and shape handed over for drawing. CopySprite
 * takes a snapshot, so a later change in the view needs another call.
 */
#include "engine/ShapeMask.h"

#include "engine/SpriteView.h"

namespace engine {

void ShapeMask::CopySprite(const SpriteView& view) {
    sprite = view.sprite;
    size = view.size;
    flipX = view.flipX;
    flipY = view.flipY;
    shape = view.shapeKind() == ShapeKind::Ellipse ? "ellipse" : "rect";
}

void ShapeMask::WorldCorners(Vec2 out[4]) const { QuadCorners(transform(), size, flipX, flipY, out); }

MaskDraw ShapeMask::MakeDraw() const {
    MaskDraw draw;
    WorldCorners(draw.corners);
    // Narrows whatever kind the name gives to two: everything but an ellipse masks as a rectangle.
    draw.shape = ShapeKindFromName(shape, name()) == ShapeKind::Ellipse ? ShapeKind::Ellipse : ShapeKind::Rectangle;
    return draw;
}

void ShapeMask::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("sprite", sprite);
    v.Field("size", size);
    v.Field("flipX", flipX);
    v.Field("flipY", flipY);
    v.Field("shape", shape);
}

}  // namespace engine
