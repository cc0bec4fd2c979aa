#pragma once
#include <vector>

#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class GameObject;
class World;

// What a pointer listener is told: which pointer (-1 the mouse, >= 0 a finger), where it is in
// canvas units, and how far it moved since this pointer's previous event (drags; zero otherwise).
struct UIPointerEvent {
    int pointerId = -1;
    Vec2 position;
    Vec2 delta;
};

// Routes pointer input to the UI widgets, once a frame before the fixed steps, on the main thread.
//
// For every pointer of the frame (the hovering mouse included) it hit-tests the raycast targets of
// the active canvases, topmost first: the canvas with the highest sortingOrder, and within it the
// last drawn (later siblings, children over parents). The pointer is over the nearest object at or
// above the hit target that carries a widget (button, toggle, slider, drag area); a target with no
// widget above it just blocks what lies below.
//
// Each pointer is tracked on its own:
// - enter / exit whenever the object under it changes, also while held (a finger sliding from one
//   button onto another); a lifted finger exits;
// - down on press, then the drag begins (drag areas and sliders) and belongs to that pointer until
//   it is released, wherever it goes; drag events come on the frames it moves;
// - on release: up to the object that got the down, click when released over that same object,
//   then the drag ends;
// - a pointer that vanishes without a release gets its up (no click), end of drag and exit.
// Listeners may destroy or deactivate widgets: every delivery re-checks its target first.
class UIEventSystem {
public:
    explicit UIEventSystem(World& world);
    void Dispatch();

    // The topmost raycast target (image or slider) at a canvas position, or nullptr.
    GameObject* RaycastTarget(Vec2 canvasPosition) const;
    // The object with a widget that a pointer at this canvas position is over, or nullptr.
    GameObject* WidgetObjectAt(Vec2 canvasPosition) const;
    // True while the pointer was over a raycast target at the last dispatch (so that game input
    // can ignore a press on the UI).
    bool IsPointerOverUI(int pointerId) const;

private:
    struct PointerTrack {
        int id = -1;
        Vec2 position;  // canvas units, at the last dispatch
        bool overUI = false;
        Ref<GameObject> hovered;
        Ref<GameObject> pressed;
        Ref<GameObject> dragged;
    };

    void Process(const PointerState& pointer, PointerTrack& track);
    void Cancel(PointerTrack& track);
    void MoveHover(PointerTrack& track, const Ref<GameObject>& over, const UIPointerEvent& e);

    World& world_;
    std::vector<PointerTrack> tracks_;
};

}  // namespace engine
