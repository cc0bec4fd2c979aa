#include "engine/UIDragArea.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(UIDragArea);

// Neither listeners nor drags in progress are copied; see UIButton.
UIDragArea::UIDragArea(const UIDragArea& other) : Component(other) {}

// The event system stops delivering to a disabled area; its drags are over.
void UIDragArea::OnDisable() {
    pointers_.clear();
    Component::OnDisable();
}

void UIDragArea::AddBeginDragListener(DragListener listener) {
    if (listener) beginListeners_.push_back(std::move(listener));
}
void UIDragArea::AddDragListener(DragListener listener) {
    if (listener) dragListeners_.push_back(std::move(listener));
}
void UIDragArea::AddEndDragListener(DragListener listener) {
    if (listener) endListeners_.push_back(std::move(listener));
}

void UIDragArea::RemoveAllListeners() {
    beginListeners_.clear();
    dragListeners_.clear();
    endListeners_.clear();
}

void UIDragArea::OnBeginDrag(const UIPointerEvent& e) {
    if (std::find(pointers_.begin(), pointers_.end(), e.pointerId) == pointers_.end()) pointers_.push_back(e.pointerId);
    Notify(beginListeners_, e);
}

void UIDragArea::OnDrag(const UIPointerEvent& e) { Notify(dragListeners_, e); }

void UIDragArea::OnEndDrag(const UIPointerEvent& e) {
    pointers_.erase(std::remove(pointers_.begin(), pointers_.end(), e.pointerId), pointers_.end());
    Notify(endListeners_, e);
}

// Listeners run from a copy of the list and stop once the area itself is gone.
void UIDragArea::Notify(const std::vector<DragListener>& list, const UIPointerEvent& e) {
    const std::vector<DragListener> listeners = list;
    Ref<UIDragArea> self(this);
    for (const DragListener& listener : listeners) {
        if (self == nullptr) return;
        listener(e);
    }
}

}  // namespace engine
