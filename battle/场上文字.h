#pragma once
#include "engine/DrawHook.h"
#include "engine/Object.h"

namespace engine {
class TextMesh;
}

// A text over the field that stays readable on a small screen (a scroll's or a summon's label):
// before each drawn frame its TextMesh (on the same object) is drawn at its own size, or, where
// the field shrinks with the screen so that it would show under engine::kMinFieldTextCss CSS px,
// at the size that shows that high. Only how large it is drawn changes.
class 场上文字 : public engine::DrawHook {
    ENGINE_COMPONENT(场上文字)
public:
    // The line's height as laid out (world units); 0 takes the text's size when it wakes.
    float 字高 = 0;
    // Device pixels per CSS pixel; 0 asks the page (engine::WebHost::PixelRatio).
    float 像素比 = 0;

    void Awake() override;
    void BeforeDraw() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Ref<engine::TextMesh> 文本_;
};
