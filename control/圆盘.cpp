#include "control/圆盘.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/UIImage.h"

ENGINE_REGISTER_COMPONENT(圆盘);

std::vector<float> 圆盘::半宽(int count) {
    std::vector<float> out;
    if (count <= 0) return out;
    for (int i = 0; i < count; ++i) {
        // The band's middle, from the top (0.5) to the bottom (-0.5).
        const float y = 0.5f - (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        out.push_back(std::sqrt(std::max(0.0f, 0.25f - y * y)));
    }
    return out;
}

void 圆盘::Awake() {
    Component::Awake();
    engine::GameObject* self = gameObject();
    if (!self) return;
    for (int i = 0; i < std::max(条数, 0); ++i) {
        engine::GameObject* band = self->CreateChild("圆盘" + std::to_string(i + 1));
        band->AddComponent<engine::RectTransform>();
        auto* image = band->AddComponent<engine::UIImage>();
        image->raycastTarget = false;
        image->label.assign(1, ' ');
        bands_.emplace_back(image);
    }
    布置();
}

void 圆盘::Update() {
    Component::Update();
    布置();
}

void 圆盘::布置() {
    const engine::GameObject* holder = gameObject();
    while (holder && !holder->GetComponent<engine::RectTransform>()) holder = holder->parent();
    if (!holder) return;
    // The rect in the local units of this object's children (a plain object shares its parent's).
    const engine::Vec2 size = holder->GetComponent<engine::RectTransform>()->size;
    if (size.x == laidOut_.x && size.y == laidOut_.y && 颜色 == laidColor_) return;
    laidOut_ = size;
    laidColor_ = 颜色;
    const std::vector<float> half = 半宽(static_cast<int>(bands_.size()));
    const float bandHeight = size.y / static_cast<float>(std::max<size_t>(bands_.size(), 1));
    for (size_t i = 0; i < bands_.size(); ++i) {
        engine::UIImage* image = bands_[i].Get();
        if (!image) continue;
        auto* rect = image->GetComponent<engine::RectTransform>();
        rect->anchor = {0.5f, 0.5f};
        rect->anchoredPosition = {0, size.y / 2 - (static_cast<float>(i) + 0.5f) * bandHeight};
        rect->size = {2 * half[i] * size.x, bandHeight};
        image->color = 颜色;
    }
}
