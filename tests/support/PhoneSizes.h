#pragma once
// What a scene shows on a phone, in CSS pixels: every shown touchable control (a button, a drag
// area, a slider and its handle) is at least 44 CSS px each way and every shown text (a text, the
// label printed on an image) at least 12 CSS px high, on the page sizes the phone page is tried at.
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/UIButton.h"
#include "engine/UIDragArea.h"
#include "engine/UIImage.h"
#include "engine/UISlider.h"
#include "engine/UIText.h"
#include "engine/World.h"

struct PhonePage {
    const char* name;
    engine::Vec2 css;  // the page's size in CSS px
    float ratio;       // device pixels per CSS pixel
    engine::Vec2 Screen() const { return {css.x * ratio, css.y * ratio}; }
};

// A phone held sideways and upright at device scale 3, and small phones at scale 2 (the smallest
// page the game is played on, 360 x 640, both ways), and the game's own window of that size.
inline const PhonePage kPhonePages[] = {
    {"844x390@3", {844, 390}, 3},
    {"390x844@3", {390, 844}, 3},
    {"667x375@2", {667, 375}, 2},
    {"360x640@2", {360, 640}, 2},
    {"640x360@2", {640, 360}, 2},
    {"360x640@1", {360, 640}, 1},  // the game's own window of that size
};

inline constexpr float kMinTouchCss = 44;
inline constexpr float kMinTextCss = 12;

inline std::string PhonePath(const engine::GameObject* o) {
    std::string out;
    for (; o; o = o->parent()) out = "/" + o->name + out;
    return out;
}

// Every control and text of the world's shown canvases that is too small on a screen of `screen`
// device pixels (CSS px: the canvas's scale over `ratio`), one line each.
inline std::vector<std::string> SmallOnAPhone(const engine::World& world, engine::Vec2 screen, float ratio) {
    std::vector<std::string> faults;
    const float css = engine::Canvas::ScaleFor(screen) / ratio;
    auto blank = [](const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; };
    auto report = [&](const engine::GameObject* o, const std::string& what, float got, float least) {
        std::ostringstream line;
        line << PhonePath(o) << ": " << what << " " << got << " CSS px (at least " << least << ")";
        faults.push_back(line.str());
    };
    for (engine::Canvas* canvas : engine::Canvas::ActiveCanvases(world))
        for (engine::GameObject* o : canvas->ObjectsInDrawOrder()) {
            if (!o->activeInHierarchy()) continue;
            const auto* button = o->GetComponent<engine::UIButton>();
            const auto* drag = o->GetComponent<engine::UIDragArea>();
            const engine::Rect rect = engine::RectTransform::CanvasRectOf(*o);
            // A press anywhere on a panel that fills the canvas is no control of a thumb's size.
            const bool whole = rect.width >= engine::Canvas::kReferenceWidth - 1 && rect.height >= engine::Canvas::kReferenceHeight - 1;
            if (((button && button->isActiveAndEnabled()) || (drag && drag->isActiveAndEnabled())) && !whole) {
                const float side = std::min(rect.width, rect.height) * css;
                if (side < kMinTouchCss - 0.05f) report(o, "control", side, kMinTouchCss);
            }
            if (const auto* slider = o->GetComponent<engine::UISlider>(); slider && slider->isActiveAndEnabled()) {
                std::vector<engine::UIDraw> parts;
                slider->AppendDraws(parts);
                if (!parts.empty()) {
                    const engine::Rect handle = parts.back().rect;
                    const float side = std::min(handle.width, handle.height) * css;
                    if (side < kMinTouchCss - 0.05f) report(o, "slider handle", side, kMinTouchCss);
                }
            }
            if (const auto* image = o->GetComponent<engine::UIImage>(); image && image->isActiveAndEnabled()) {
                const engine::UIDraw d = image->Draw();
                if (!blank(d.label)) {
                    const float size = std::min(d.rect.height * 0.4f, 24.0f) * css;
                    if (size < kMinTextCss - 0.05f) report(o, "label '" + d.label + "'", size, kMinTextCss);
                }
            }
            if (const auto* text = o->GetComponent<engine::UIText>(); text && text->isActiveAndEnabled()) {
                const engine::UIDraw d = text->Draw();
                if (!blank(d.text) && d.color.a > 0.01f && d.fontSize * css < kMinTextCss - 0.05f)
                    report(o, "text '" + d.text + "'", d.fontSize * css, kMinTextCss);
            }
        }
    return faults;
}

// Where a text's line is inked in its rect, generously: a CJK glyph a full em, any other a bit over
// half of one (one line; canvas units).
inline engine::Rect InkOnAPhone(const engine::UIDraw& d) {
    float em = 0;
    for (size_t i = 0; i < d.text.size();) {
        const auto c = static_cast<unsigned char>(d.text[i]);
        i += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        em += c < 0x80 ? 0.6f : 1.0f;
    }
    const float w = em * d.fontSize, h = d.fontSize;
    const float x = d.alignment < 0 ? d.rect.x : d.alignment > 0 ? d.rect.x + d.rect.width - w : d.rect.x + (d.rect.width - w) / 2;
    return {x, d.rect.y + (d.rect.height - h) / 2, w, h};
}

// Every shown control and text of the world's canvases that leaves what a screen of `screen` pixels
// shows of the canvas (held upright, a band of its middle), one line each. Backdrops as wide as the
// canvas may run past the band.
inline std::vector<std::string> OffAPhone(const engine::World& world, engine::Vec2 screen) {
    std::vector<std::string> faults;
    const float shown = std::min(engine::Canvas::kReferenceWidth, screen.x / engine::Canvas::ScaleFor(screen));
    const float left = (engine::Canvas::kReferenceWidth - shown) / 2, right = left + shown;
    auto check = [&](const engine::GameObject* o, const std::string& what, const engine::Rect& r) {
        if (r.width >= engine::Canvas::kReferenceWidth - 1) return;
        if (r.x >= left - 1 && r.x + r.width <= right + 1 && r.y >= -1 && r.y + r.height <= engine::Canvas::kReferenceHeight + 1)
            return;
        std::ostringstream line;
        line << PhonePath(o) << ": " << what << " [" << r.x << ", " << r.y << " " << r.width << "x" << r.height
             << "] leaves the shown canvas [" << left << " .. " << right << "]";
        faults.push_back(line.str());
    };
    for (engine::Canvas* canvas : engine::Canvas::ActiveCanvases(world))
        for (engine::GameObject* o : canvas->ObjectsInDrawOrder()) {
            if (!o->activeInHierarchy()) continue;
            const auto* button = o->GetComponent<engine::UIButton>();
            const auto* drag = o->GetComponent<engine::UIDragArea>();
            if ((button && button->isActiveAndEnabled()) || (drag && drag->isActiveAndEnabled()))
                check(o, "control", engine::RectTransform::CanvasRectOf(*o));
            if (const auto* slider = o->GetComponent<engine::UISlider>(); slider && slider->isActiveAndEnabled()) {
                std::vector<engine::UIDraw> parts;
                slider->AppendDraws(parts);
                if (!parts.empty()) check(o, "slider handle", parts.back().rect);
            }
            if (const auto* text = o->GetComponent<engine::UIText>(); text && text->isActiveAndEnabled()) {
                const engine::UIDraw d = text->Draw();
                if (d.text.find_first_not_of(' ') != std::string::npos && d.color.a > 0.01f)
                    check(o, "text '" + d.text + "'", InkOnAPhone(d));
            }
        }
    return faults;
}
