#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class GameObject;
class Transform;

// Where a UI object sits on its canvas, in canvas units, relative to its parent's rect.
//
// The pivot (0..1 of this rect, default the centre) lies at the parent's anchor point
// (`anchor`, 0..1 of the parent rect, default its centre) moved by `anchoredPosition`. The
// object's localScale (x, y) scales its rect about the pivot and everything below it, as a scaled
// parent scales its children's offsets and sizes. The canvas object covers 0,0 .. 1920,1080; an
// object without a RectTransform fills its parent's rect. Negative scales flip the size only.
class RectTransform : public Component {
    ENGINE_COMPONENT(RectTransform)
public:
    Vec2 anchor{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 size{100, 100};
    Vec2 pivot{0.5f, 0.5f};

    void VisitFields(FieldVisitor& v) override;

    // This object's rect in canvas units, through its parents.
    Rect CanvasRect() const;
    // The scale of this object's space on the canvas: its localScale times its parents'.
    Vec2 CanvasScale() const;
    // The anchoredPosition that puts this object's pivot at a canvas point (a joystick knob
    // following a finger).
    Vec2 AnchoredPositionFor(Vec2 canvasPoint) const;

    // The rect of any object on a canvas (see the class comment).
    static Rect CanvasRectOf(const GameObject& object);
    static Vec2 CanvasScaleOf(const GameObject& object);

    // While one lives (on this thread), each object's placement is worked out once and kept: for
    // a pass that reads many placements and moves, scales and reparents nothing (the gathering of
    // a frame's UI, where every element would walk its parents again). Nested ones share the first.
    class SamePlacements {
    public:
        SamePlacements();
        ~SamePlacements();
        SamePlacements(const SamePlacements&) = delete;
        SamePlacements& operator=(const SamePlacements&) = delete;

    private:
        bool owner_ = false;
    };

    // What the placements of some objects read: each one's and its parents' rect fields and local
    // scales, up to the canvas. Unchanged() tells whether all of it is as it was when taken, and
    // so whether each of those objects still has the placement it had then. Who is whose parent
    // and which objects have a rect or a canvas are read when it is taken only: take it again
    // after an object was moved under another parent, made or given up (engine::Switches,
    // ObjectStamp), before Unchanged() reads an object that may be gone.
    class PlacementWatch {
    public:
        void Take(const std::vector<const GameObject*>& objects);
        bool Unchanged() const;
        void Clear() { nodes_.clear(); }

    private:
        struct Node {
            const RectTransform* rect = nullptr;
            const Transform* transform = nullptr;
            Vec2 anchor, anchoredPosition, size, pivot, scale;
        };
        static void Read(Node& node);
        static bool Same(const Node& node);
        std::vector<Node> nodes_;
    };
};

}  // namespace engine
