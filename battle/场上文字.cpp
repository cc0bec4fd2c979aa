/*
 * Takes the laid-out height from the text on waking unless one is set, then derives the drawn size
 * from it before each draw.
 */
#include "battle/场上文字.h"

#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/TextMesh.h"

ENGINE_REGISTER_COMPONENT(场上文字);

void 场上文字::Awake() {
    DrawHook::Awake();
    文本_ = GetComponent<engine::TextMesh>();
    if (字高 <= 0 && 文本_) 字高 = 文本_->size;
}

void 场上文字::VisitFields(engine::FieldVisitor& v) {
    DrawHook::VisitFields(v);
    v.Field("字高", 字高);
}

void 场上文字::BeforeDraw() {
    engine::TextMesh* text = 文本_.Get();
    if (!text || 字高 <= 0 || text->text.empty()) return;
    // Works from 字高, not the current size, so one frame's enlargement doesn't feed the next.
    text->size = text->ReadableSize(字高, 像素比);
}
