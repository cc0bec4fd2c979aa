/*
 * Turns a pointer position or a plain number into a stored slider value, tells listeners when it
 * changes, and emits the draw items that show it. Input narrows in steps: a canvas x becomes a
 * fraction of the rect, the fraction a value between the two ends, and that value is constrained
 * before it is stored. Reading constrains the stored value again, so a range edited after the last
 * set still holds.
 */
#include "engine/UISlider.h"

#include <algorithm>
#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(UISlider);

// Listeners stay with the original; see UIButton.
UISlider::UISlider(const UISlider& other)
    : Component(other),
      minValue(other.minValue),
      maxValue(other.maxValue),
      wholeNumbers(other.wholeNumbers),
      interactable(other.interactable),
      backgroundColor(other.backgroundColor),
      fillColor(other.fillColor),
      handleColor(other.handleColor),
      handleWidth(other.handleWidth),
      value_(other.value_) {}

void UISlider::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("minValue", minValue);
    v.Field("maxValue", maxValue);
    v.Field("value", value_);
    v.Field("wholeNumbers", wholeNumbers);
    v.Field("interactable", interactable);
    v.Field("backgroundColor", backgroundColor);
    v.Field("fillColor", fillColor);
    v.Field("handleColor", handleColor);
    v.Field("handleWidth", handleWidth);
}

float UISlider::Constrain(float value) const {
    float lo = std::min(minValue, maxValue);
    float hi = std::max(minValue, maxValue);
    if (!(value >= lo)) value = lo;  // NaN reads as the low end
    if (value > hi) value = hi;
    if (wholeNumbers) {
        // Rounding can step outside a fractional range, so the result is pulled back to a whole
        // number inside it: for 0.4 to 2.6, 2.6 rounds to 3 and becomes 2, while 0.4 rounds to 0
        // and becomes 1.
        value = std::round(value);
        if (value > hi) value = std::floor(hi);
        if (value < lo) value = std::ceil(lo);
    }
    return value;
}

float UISlider::value() const { return Constrain(value_); }

float UISlider::normalizedValue() const {
    float range = maxValue - minValue;
    // A reversed range works too: from 10 to 0, the value 7 gives -3 / -10 = 0.3.
    return range != 0 ? Clamp01((value() - minValue) / range) : 0.0f;
}

void UISlider::SetValueWithoutNotify(float value) { value_ = Constrain(value); }

void UISlider::SetValue(float value) {
    float before = this->value();
    SetValueWithoutNotify(value);
    float now = this->value();
    if (now == before) return;
    // A listener may add or clear listeners, so the loop runs over a copy; the handle is tested
    // before each call in case a listener destroyed the slider.
    const std::vector<ValueListener> listeners = listeners_;
    Ref<UISlider> self(this);
    for (const ValueListener& listener : listeners) {
        if (self == nullptr) return;
        listener(now);
    }
}

void UISlider::SetNormalizedValue(float t) {
    // Written as a negation so that NaN also lands on 0.
    if (!(t >= 0)) t = 0;
    SetValue(minValue + (maxValue - minValue) * Clamp01(t));
}

void UISlider::SetValueFromPosition(Vec2 canvasPosition) {
    if (!interactable) return;
    Rect rect = CanvasRect();
    float t = rect.width > 0 ? (canvasPosition.x - rect.x) / rect.width : 0.0f;
    SetNormalizedValue(t);
}

void UISlider::AddValueChangedListener(ValueListener listener) {
    if (listener) listeners_.push_back(std::move(listener));
}

void UISlider::RemoveAllListeners() { listeners_.clear(); }

Rect UISlider::CanvasRect() const { return gameObject() ? RectTransform::CanvasRectOf(*gameObject()) : Rect{}; }

void UISlider::AppendDraws(std::vector<UIDraw>& out) const {
    Rect rect = CanvasRect();
    float t = normalizedValue();

    UIDraw background;
    background.rect = rect;
    background.color = backgroundColor;
    out.push_back(background);

    UIDraw fill;
    fill.rect = rect;
    fill.color = fillColor;
    fill.fillAmount = t;
    out.push_back(fill);

    float scale = gameObject() ? std::fabs(RectTransform::CanvasScaleOf(*gameObject()).x) : 1.0f;
    float width = handleWidth * scale;
    UIDraw handle;
    // Centred on the end of the fill: x 100, width 200, t 0.5 and a handle of 24 start it at 188.
    // At t 0 or 1 half of it lies outside the rect.
    handle.rect = {rect.x + rect.width * t - width / 2, rect.y, width, rect.height};
    handle.color = handleColor;
    out.push_back(handle);
}

}  // namespace engine
