#pragma once
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/RenderList.h"

namespace engine {

// A horizontal value bar. Its own rect catches pointers: a press sets the value from the
// pointer's x across the rect (left edge minValue, right edge maxValue), and dragging keeps
// setting it, clamped, for as long as that pointer is held, wherever it goes.
// It draws a background, a fill up to the value and a handle at the value.
// Listeners are not copied: a copy (Instantiate) starts with none (see UIButton).
class UISlider : public Component {
    ENGINE_COMPONENT(UISlider)
public:
    using ValueListener = std::function<void(float value)>;

    UISlider() = default;
    UISlider(const UISlider& other);
    UISlider& operator=(const UISlider&) = delete;

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    Color backgroundColor{0.15f, 0.16f, 0.2f, 0.9f};
    Color fillColor{0.35f, 0.7f, 1.0f, 1.0f};
    Color handleColor = Color::White();
    float handleWidth = 24;  // canvas units, before scaling

    void VisitFields(FieldVisitor& v) override;

    // Always within the range (rounded with wholeNumbers), even after the range changes.
    float value() const;
    // 0 at minValue, 1 at maxValue.
    float normalizedValue() const;
    // Clamps (and rounds) and tells the listeners when the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    void SetNormalizedValue(float t);
    // The value for a canvas position's x (the event system calls it on press and drag).
    void SetValueFromPosition(Vec2 canvasPosition);

    void AddValueChangedListener(ValueListener listener);
    void RemoveAllListeners();

    Rect CanvasRect() const;
    // Background, fill and handle.
    void AppendDraws(std::vector<UIDraw>& out) const;

private:
    float Constrain(float value) const;

    float value_ = 0;
    std::vector<ValueListener> listeners_;
};

}  // namespace engine
