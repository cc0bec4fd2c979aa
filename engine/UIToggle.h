#pragma once
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {

class UIImage;

// An on/off widget: a click flips it. It is hit through an image on its object or below it.
// The optional `graphic` (a check mark) is enabled only while the toggle is on.
// Listeners are not copied: a copy (Instantiate) starts with none (see UIButton).
class UIToggle : public Component {
    ENGINE_COMPONENT(UIToggle)
public:
    using ValueListener = std::function<void(bool isOn)>;

    UIToggle() = default;
    UIToggle(const UIToggle& other);
    UIToggle& operator=(const UIToggle&) = delete;

    bool interactable = true;
    Ref<UIImage> graphic;

    void VisitFields(FieldVisitor& v) override;
    void OnEnable() override;

    bool isOn() const { return isOn_; }
    // Tells the listeners when the state changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void AddValueChangedListener(ValueListener listener);
    void RemoveAllListeners();

    // Flips the toggle when interactable (the event system calls it on a click).
    void Click();

private:
    void ShowGraphic();

    bool isOn_ = false;
    std::vector<ValueListener> listeners_;
};

}  // namespace engine
