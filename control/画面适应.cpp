/*
 * Switches a screen between its built layout and a narrow one as the visible canvas width changes.
 * Update restores the recorded rects and texts on a new width, then runs the callback if that
 * width is too small. The callback's changes must go through the placing and text methods, which
 * save the old values first.
 */
#include "control/画面适应.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/ComponentRegistry.h"
#include "engine/Transform.h"
#include "engine/World.h"

ENGINE_REGISTER_COMPONENT(画面适应);

float 画面适应::可见宽度(engine::Vec2 screen) {
    return std::min(engine::Canvas::kReferenceWidth, screen.x / engine::Canvas::ScaleFor(screen));
}

void 画面适应::放(engine::GameObject* o, engine::Vec2 position, engine::Vec2 size, engine::Vec2 anchor, float scale) {
    auto* rect = o ? o->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    // Only the first change to a rect is saved; a repeated call would otherwise record narrow
    // values as the built ones.
    const bool known = std::any_of(rects_.begin(), rects_.end(), [rect](const 原样& k) { return k.rect.Get() == rect; });
    if (!known) rects_.push_back({rect, rect->anchor, rect->anchoredPosition, rect->size, o->transform()->localScale});
    rect->anchor = anchor;
    rect->anchoredPosition = position;
    rect->size = size;
    o->transform()->localScale = {scale, scale, 1};
}

画面适应::原文& 画面适应::记下(engine::UIText* text) {
    for (原文& k : texts_)
        if (k.text.Get() == text) return k;
    // The reference points into the vector, so it is good only until another text is added or the
    // list is cleared.
    return texts_.emplace_back(原文{text, text->fontSize, text->text, false});
}

void 画面适应::字号(engine::UIText* text, float size) {
    if (!text) return;
    记下(text);
    text->fontSize = size;
}

void 画面适应::文字(engine::UIText* text, const std::string& line) {
    if (!text) return;
    记下(text).rewritten = true;
    text->text = line;
}

void 画面适应::还原() {
    for (const 原样& k : rects_)
        if (engine::RectTransform* rect = k.rect.Get()) {
            rect->anchor = k.anchor;
            rect->anchoredPosition = k.position;
            rect->size = k.size;
            rect->transform()->localScale = k.scale;
        }
    for (const 原文& k : texts_)
        if (engine::UIText* text = k.text.Get()) {
            text->fontSize = k.size;
            if (k.rewritten) text->text = k.line;
        }
    // Emptied so that the next narrow layout records current values afresh.
    rects_.clear();
    texts_.clear();
}

void 画面适应::Update() {
    Component::Update();
    const engine::World* w = world();
    if (!w) return;
    const float width = 可见宽度(w->input.screenSize);
    // The stored width starts at -1, so the first measured width passes this check.
    if (width == width_) return;
    width_ = width;
    // Going from 500 to 600 wide, the second narrow layout also starts from built values.
    还原();
    // A width equal to 需要宽度 counts as wide, and an empty callback keeps the built layout.
    narrow_ = width < 需要宽度 && 窄排布;
    if (narrow_) 窄排布(*this, width);
}
