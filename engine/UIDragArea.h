#pragma once
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/UIEventSystem.h"

namespace engine {

// A region that reports drags (the base of an on-screen joystick). It is hit through an image on
// its object or below it. A drag begins when a pointer presses on it and belongs to that pointer
// until it is released, even outside the rect; drag events come on the frames it moves, with the
// movement as the delta. Several pointers may drag the same or different areas at once, each
// reported with its own id.
// Listeners are not copied: a copy (Instantiate) starts with none (see UIButton).
class UIDragArea : public Component {
    ENGINE_COMPONENT(UIDragArea)
public:
    using DragListener = std::function<void(const UIPointerEvent&)>;

    UIDragArea() = default;
    UIDragArea(const UIDragArea& other);
    UIDragArea& operator=(const UIDragArea&) = delete;

    void OnDisable() override;

    void AddBeginDragListener(DragListener listener);
    void AddDragListener(DragListener listener);
    void AddEndDragListener(DragListener listener);
    void RemoveAllListeners();

    // The pointers dragging this area now, in the order they began.
    const std::vector<int>& draggingPointers() const { return pointers_; }
    bool IsDragging() const { return !pointers_.empty(); }

    // Called by the event system.
    void OnBeginDrag(const UIPointerEvent& e);
    void OnDrag(const UIPointerEvent& e);
    void OnEndDrag(const UIPointerEvent& e);

private:
    void Notify(const std::vector<DragListener>& listeners, const UIPointerEvent& e);

    std::vector<DragListener> beginListeners_, dragListeners_, endListeners_;
    std::vector<int> pointers_;
};

}  // namespace engine
