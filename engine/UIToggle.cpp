/*
 * Keeps an on/off state, mirrors it onto an optional graphic and tells listeners about changes. A
 * click uses the notifying setter, which itself goes through the silent one, so the graphic is
 * already switched when the listeners run.
 */
#include "engine/UIToggle.h"

#include "engine/ComponentRegistry.h"
#include "engine/UIImage.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(UIToggle);

// Listeners stay with the original; see UIButton.
UIToggle::UIToggle(const UIToggle& other)
    : Component(other), interactable(other.interactable), graphic(other.graphic), isOn_(other.isOn_) {}

void UIToggle::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("isOn", isOn_);
    v.Field("interactable", interactable);
}

void UIToggle::OnEnable() {
    Component::OnEnable();
    // The state may have been loaded or copied without passing through a setter, so the graphic is
    // matched to it here.
    ShowGraphic();
}

void UIToggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowGraphic();
}

void UIToggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    // Copied because a listener may change the list while it is being walked.
    const std::vector<ValueListener> listeners = listeners_;
    Ref<UIToggle> self(this);
    for (const ValueListener& listener : listeners) {
        if (self == nullptr) return;
        listener(on);
    }
}

void UIToggle::AddValueChangedListener(ValueListener listener) {
    if (listener) listeners_.push_back(std::move(listener));
}

void UIToggle::RemoveAllListeners() { listeners_.clear(); }

void UIToggle::Click() {
    if (interactable) SetIsOn(!isOn_);
}

void UIToggle::ShowGraphic() {
    if (UIImage* image = graphic.Get()) image->SetEnabled(isOn_);
}

}  // namespace engine
