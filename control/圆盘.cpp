#include "control/圆盘.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/SpriteView.h"
#include "engine/UIImage.h"

ENGINE_REGISTER_COMPONENT(圆盘);

void 圆盘::Awake() {
    Component::Awake();
    engine::GameObject* self = gameObject();
    if (!self) return;
    auto* image = self->AddComponent<engine::UIImage>();
    image->raycastTarget = false;
    image->label.assign(1, ' ');
    // No rect fill: only the ellipse draws, in the pad's colour (its alpha times the image's 1).
    image->SetFillAmount(0);
    image_ = image;
    布置();
}

void 圆盘::Update() {
    Component::Update();
    布置();
}

void 圆盘::布置() {
    engine::UIImage* image = image_.Get();
    if (!image) return;
    if (image->sketch.size() == 1 && image->sketch.front().color == 颜色) return;
    image->sketch = {engine::SketchPart::Disc({0, 0}, {0.5f, 0.5f}, 颜色)};
}
