#pragma once
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/UIEventSystem.h"

namespace engine {

// A pressable widget. It is hit through an image on its object or below it. While
// `interactable` is off it still catches pointers but calls no listener.
//
// Listeners are not copied: a copy (Instantiate) starts with none, because a listener captures
// the objects it talks to and a copy could not retarget them. Whoever makes the copy adds its own.
class UIButton : public Component {
    ENGINE_COMPONENT(UIButton)
public:
    using ClickListener = std::function<void()>;
    using PointerListener = std::function<void(const UIPointerEvent&)>;

    UIButton() = default;
    UIButton(const UIButton& other);
    UIButton& operator=(const UIButton&) = delete;

    bool interactable = true;

    void VisitFields(FieldVisitor& v) override;

    void AddClickListener(ClickListener listener);
    void AddPointerDownListener(PointerListener listener);
    void AddPointerUpListener(PointerListener listener);
    void AddPointerEnterListener(PointerListener listener);
    void AddPointerExitListener(PointerListener listener);
    void RemoveAllListeners();

    // Runs the click listeners (the event system calls it; code may press the button too).
    void Click();
    // Called by the event system.
    void OnPointerDown(const UIPointerEvent& e);
    void OnPointerUp(const UIPointerEvent& e);
    void OnPointerEnter(const UIPointerEvent& e);
    void OnPointerExit(const UIPointerEvent& e);

private:
    void Notify(const std::vector<PointerListener>& listeners, const UIPointerEvent& e);

    std::vector<ClickListener> clickListeners_;
    std::vector<PointerListener> downListeners_, upListeners_, enterListeners_, exitListeners_;
};

}  // namespace engine
