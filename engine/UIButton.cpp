/*
 * Keeps a button's callbacks in five lists and runs them in the order they were added. The four
 * pointer events share Notify, which is handed the list to run; Click has its own loop because its
 * listeners take no argument. Both test interactable once, before the first call, so a listener
 * that turns it off silences the next event, not the rest of this one.
 */
#include "engine/UIButton.h"

#include "engine/ComponentRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(UIButton);

// Listeners stay with the original; see the class comment.
UIButton::UIButton(const UIButton& other) : Component(other), interactable(other.interactable) {}

void UIButton::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("interactable", interactable);
}

// An empty std::function is dropped here, because calling one later would throw in the middle of a
// delivery.
void UIButton::AddClickListener(ClickListener listener) {
    if (listener) clickListeners_.push_back(std::move(listener));
}
void UIButton::AddPointerDownListener(PointerListener listener) {
    if (listener) downListeners_.push_back(std::move(listener));
}
void UIButton::AddPointerUpListener(PointerListener listener) {
    if (listener) upListeners_.push_back(std::move(listener));
}
void UIButton::AddPointerEnterListener(PointerListener listener) {
    if (listener) enterListeners_.push_back(std::move(listener));
}
void UIButton::AddPointerExitListener(PointerListener listener) {
    if (listener) exitListeners_.push_back(std::move(listener));
}

// Called from a listener, this does not cut the running delivery short, which goes on through its
// own copy.
void UIButton::RemoveAllListeners() {
    clickListeners_.clear();
    downListeners_.clear();
    upListeners_.clear();
    enterListeners_.clear();
    exitListeners_.clear();
}

// Listeners run from a copy of the list (a listener may add or remove some), and stop once the
// button itself is gone (a listener may destroy it at once).
void UIButton::Click() {
    if (!interactable) return;
    const std::vector<ClickListener> listeners = clickListeners_;
    Ref<UIButton> self(this);
    for (const ClickListener& listener : listeners) {
        if (self == nullptr) return;
        listener();
    }
}

void UIButton::Notify(const std::vector<PointerListener>& list, const UIPointerEvent& e) {
    if (!interactable) return;
    // The parameter refers to one of this button's own vectors, which a listener could grow or
    // clear.
    const std::vector<PointerListener> listeners = list;
    Ref<UIButton> self(this);
    for (const PointerListener& listener : listeners) {
        if (self == nullptr) return;
        listener(e);
    }
}

void UIButton::OnPointerDown(const UIPointerEvent& e) { Notify(downListeners_, e); }
void UIButton::OnPointerUp(const UIPointerEvent& e) { Notify(upListeners_, e); }
void UIButton::OnPointerEnter(const UIPointerEvent& e) { Notify(enterListeners_, e); }
void UIButton::OnPointerExit(const UIPointerEvent& e) { Notify(exitListeners_, e); }

}  // namespace engine
