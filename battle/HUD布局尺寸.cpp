// The sizing rules of the HUD, shared by its layouts: which part of the canvas a screen shows and
// the field's band on it, canvas units in CSS pixels, a caption's font that fits its line, the
// height of a thumb's button (HUD触控尺寸) and the report of the touch controls on the page.
#include "battle/HUD布局.h"

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <string>
#include <vector>

#include "battle/HUD布局内部.h"
#include "control/手机按键脚本.h"
#include "control/手机普攻脚本.h"
#include "control/手机点按脚本.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/UIButton.h"
#include "engine/UIDragArea.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "engine/WebHost.h"
#include "engine/World.h"
#include "state/全局管理脚本.h"

using namespace HUD内部;

float HUD布局::适合字号(const std::string& 文本, float 宽度, float 最大字号) {
    float em = 0;
    for (size_t i = 0; i < 文本.size();) {
        const auto c = static_cast<unsigned char>(文本[i]);
        i += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        em += c < 0x80 ? (c == ' ' ? 0.3f : 0.62f) : 1.0f;
    }
    return em > 0 && 宽度 > 0 ? std::min(最大字号, 宽度 / em) : 最大字号;
}

engine::Rect HUD可视区域::可见画布(engine::Vec2 屏幕尺寸) {
    const float scale = engine::Canvas::ScaleFor(屏幕尺寸);
    const float width = std::min(engine::Canvas::kReferenceWidth, 屏幕尺寸.x / scale);
    return {(engine::Canvas::kReferenceWidth - width) / 2, 0, width, engine::Canvas::kReferenceHeight};
}

engine::Rect HUD可视区域::场地(engine::Vec2 屏幕尺寸) {
    const engine::Rect visible = 可见画布(屏幕尺寸);
    if (!engine::Camera::Upright(屏幕尺寸)) return visible;
    const float height = std::min(visible.height, visible.width * 9 / 16);
    return {visible.x, visible.height - height, visible.width, height};
}

float HUD可视区域::css() const {
    const engine::World* w = world();
    if (!w) return 1;
    return HUD触控尺寸::CSS每单位(w->input.screenSize, 像素比 > 0 ? 像素比 : engine::WebHost::PixelRatio());
}

// ---- touch sizes ---------------------------------------------------------------------------------

namespace HUD内部 {

bool 手机布局() {
    const 全局管理脚本* global = 全局管理脚本::Instance.Get();
    return global && global->设备显示类型 == "手机";
}

engine::Rect 绘制外框(GameObject& o) {
    float left = 1e9f, right = -1e9f, low = 1e9f, high = -1e9f;
    auto add = [&](const engine::Component* c) {
        const engine::Rect r = engine::RectTransform::CanvasRectOf(*c->gameObject());
        left = std::min(left, r.x);
        right = std::max(right, r.x + r.width);
        low = std::min(low, r.y);
        high = std::max(high, r.y + r.height);
    };
    for (const UIImage* image : o.GetComponentsInChildren<UIImage>(false)) add(image);
    for (const UIText* text : o.GetComponentsInChildren<UIText>(false)) add(text);
    if (right < left) return {};
    return {left, low, right - left, high - low};
}

}  // namespace HUD内部

namespace {

bool 是触控按键(const GameObject& o) {
    return o.GetComponent<手机按键脚本>() || o.GetComponent<手机点按脚本>() || o.GetComponent<手机普攻脚本>() ||
           o.GetComponent<engine::UIButton>();
}

// A shown touch button of a layer: its hit rect's shorter side at layer scale 1, its own scale
// and its caption text.
struct 按键项 {
    float side = 0;
    float iconScale = 0;
    UIText* caption = nullptr;
};

// The shown touch buttons of the layer, in order.
std::vector<按键项> 按键表(const GameObject& layer) {
    std::vector<按键项> out;
    for (const auto& icon : layer.children()) {
        if (!icon->activeSelf()) continue;
        bool button = 是触控按键(*icon);
        for (const auto& child : icon->children())
            if (child->name == "按键" && 是触控按键(*child)) button = true;
        if (!button) continue;
        const auto* rect = icon->GetComponent<engine::RectTransform>();
        if (!rect) continue;
        const engine::Vec3 scale = icon->transform()->localScale;
        const float side = std::min(std::fabs(rect->size.x * scale.x), std::fabs(rect->size.y * scale.y));
        UIText* caption = nullptr;
        for (const auto& child : icon->children())
            if (child->name == "名称" && child->activeSelf()) caption = child->GetComponent<UIText>();
        out.push_back({side, std::fabs(scale.y), caption});
    }
    return out;
}

// What the buttons give on screen at `css` CSS pixels per canvas unit, the layer drawn at
// `layerScale` (its own and its parents' scales).
HUD触控尺寸::屏幕尺寸 尺寸Of(const std::vector<按键项>& buttons, float css, float layerScale) {
    HUD触控尺寸::屏幕尺寸 out;
    float button = 0, caption = 0;
    for (const 按键项& b : buttons) {
        const float side = b.side * layerScale * css;
        button = button == 0 ? side : std::min(button, side);
        if (b.caption) {
            const float t = b.caption->fontSize * b.iconScale * layerScale * css;
            caption = caption == 0 ? t : std::min(caption, t);
        }
    }
    out.最小按键 = button;
    out.最小文字 = caption;
    return out;
}

}  // namespace

float HUD触控尺寸::CSS每单位(engine::Vec2 屏幕尺寸, float 像素比) {
    return engine::Canvas::ScaleFor(屏幕尺寸) / (像素比 > 0 ? 像素比 : 1);
}

float HUD触控尺寸::有效像素比() const { return 像素比 > 0 ? 像素比 : engine::WebHost::PixelRatio(); }

HUD触控尺寸::屏幕尺寸 HUD触控尺寸::当前尺寸() const {
    const engine::World* w = world();
    const GameObject* layer = gameObject();
    if (!w || !layer) return {};
    const float css = CSS每单位(w->input.screenSize, 有效像素比());
    // The layer's and its parents' scales as drawn.
    return 尺寸Of(按键表(*layer), css, engine::RectTransform::CanvasScaleOf(*layer).y);
}

float HUD触控尺寸::最大缩放() const {
    const engine::World* w = world();
    GameObject* layer = gameObject();
    if (!w || !layer) return 1;
    // The buttons grow about the layer's origin; each must stay on the visible area and below the
    // status groups at its top.
    const engine::Rect visible = HUD可视区域::可见画布(w->input.screenSize);
    const float left = visible.x, right = visible.x + visible.width, bottom = 0;
    const float top = visible.height - kTopClear;
    const float current = std::max(std::fabs(layer->transform()->localScale.x), 1e-3f);
    const engine::Rect here = engine::RectTransform::CanvasRectOf(*layer);
    const engine::Vec2 origin{here.x + here.width / 2, here.y + here.height / 2};
    float most = kMaxScale;
    auto limit = [&](float corner, float edge, float from) {
        const float reach = (corner - from) / current;  // at layer scale 1
        if (reach > 1e-3f && edge > from) most = std::min(most, (edge - from) / reach);
        if (reach < -1e-3f && edge < from) most = std::min(most, (edge - from) / reach);
    };
    for (const auto& icon : layer->children()) {
        if (!icon->activeSelf() || !icon->GetComponent<UIImage>()) continue;
        const engine::Rect r = engine::RectTransform::CanvasRectOf(*icon);
        limit(r.x + r.width, right, origin.x);
        limit(r.x, left, origin.x);
        limit(r.y + r.height, top, origin.y);
        limit(r.y, bottom, origin.y);
    }
    return most;
}

void HUD触控尺寸::Update() {
    Component::Update();
    const engine::World* w = world();
    GameObject* layer = gameObject();
    if (!w || !layer) return;
    const bool phone = 手机布局();
    if (!phone || 外部排布) {
        layer->transform()->localScale = {1, 1, 1};
        return;
    }
    float scale = 1;
    const float css = CSS每单位(w->input.screenSize, 有效像素比());
    // The panel's own scale (1 in the phone layouts) and the canvas above it.
    const float above = layer->parent() ? engine::RectTransform::CanvasScaleOf(*layer->parent()).y : 1;
    // Sizing the layer and its captions changes neither which buttons it shows nor their sides.
    const std::vector<按键项> buttons = 按键表(*layer);
    if (css > 0 && above > 0) {
        float smallest = 0;
        for (const 按键项& b : buttons) smallest = smallest == 0 ? b.side : std::min(smallest, b.side);
        if (smallest > 0) scale = std::clamp(kMinButtonCss / (smallest * above * css), 1.0f, std::max(1.0f, 最大缩放()));
    }
    layer->transform()->localScale = {scale, scale, 1};
    if (css > 0 && above > 0) {
        // Captions: the phone size, or larger where the screen shows it under the minimum.
        for (const 按键项& b : buttons) {
            if (!b.caption || b.iconScale <= 0) continue;
            b.caption->fontSize = std::max(kPhoneCaption, kMinCaptionCss / (b.iconScale * scale * above * css));
            if (auto* rect = b.caption->GetComponent<engine::RectTransform>()) rect->size.y = b.caption->fontSize + 4;
        }
    }
    // What the player gets, once per change (the browser's test reads it from the console).
    const 屏幕尺寸 now = 尺寸Of(buttons, css, engine::RectTransform::CanvasScaleOf(*layer).y);
    const float key = now.最小按键 * 1000 + now.最小文字;
    if (std::fabs(key - 已报告) > 0.5f) {
        已报告 = key;
        engine::Log::Info("touch sizes of " + layer->name + ": smallest button " + std::to_string(now.最小按键) + " css px, smallest caption " +
                          std::to_string(now.最小文字) + " css px, button scale " + std::to_string(scale));
    }
}

std::vector<HUD触控尺寸::触控控件> HUD触控尺寸::触控控件列表(const engine::World& world, float 像素比) {
    std::vector<触控控件> out;
    const engine::Vec2 screen = world.input.screenSize;
    const float ratio = 像素比 > 0 ? 像素比 : 1;
    for (engine::Canvas* canvas : engine::Canvas::ActiveCanvases(world)) {
        if (!canvas->isActiveAndEnabled()) continue;
        for (GameObject* o : canvas->ObjectsInDrawOrder()) {
            auto* button = o->GetComponent<engine::UIButton>();
            auto* drag = o->GetComponent<engine::UIDragArea>();
            const bool takes = (button && button->isActiveAndEnabled()) || (drag && drag->isActiveAndEnabled());
            auto* image = o->GetComponent<UIImage>();
            if (!takes || !image || !image->isActiveAndEnabled() || !image->raycastTarget) continue;
            const engine::Rect r = image->CanvasRect();
            const Vec2 low = engine::Canvas::CanvasToScreen({r.x, r.y}, screen);
            const Vec2 high = engine::Canvas::CanvasToScreen({r.x + r.width, r.y + r.height}, screen);
            std::string name = o->name == "按键" && o->parent() ? o->parent()->name + "/按键" : o->name;
            // The opposing side's buttons carry the same names as the own ones.
            for (const GameObject* up = o->parent(); up; up = up->parent())
                if (up->name == kOpposingPanel) name = "敌方/" + name;
            out.push_back({name, {low.x / ratio, (screen.y - high.y) / ratio, (high.x - low.x) / ratio, (high.y - low.y) / ratio},
                           image->color});
        }
    }
    return out;
}

std::string HUD触控尺寸::触控控件说明(const std::vector<触控控件>& 控件) {
    auto number = [](float v) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", static_cast<double>(v));
        return std::string(text);
    };
    std::string out = "touch controls:";
    for (size_t i = 0; i < 控件.size(); ++i) {
        const 触控控件& c = 控件[i];
        out += (i ? "; " : " ") + c.名称;
        for (float v : {c.矩形.x, c.矩形.y, c.矩形.width, c.矩形.height}) out += " " + number(v);
        for (float v : {c.颜色.r, c.颜色.g, c.颜色.b, c.颜色.a})
            out += " " + std::to_string(static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)));
    }
    return out;
}

void HUD可视区域::报告控件() {
    // The browser's test reads what a thumb gets from the console: the touchable controls, twice a
    // second while they change.
    if (!手机布局() || ++sinceReport_ < 30) return;
    sinceReport_ = 0;
    const engine::World* w = world();
    if (!w) return;
    std::string line = HUD触控尺寸::触控控件说明(HUD触控尺寸::触控控件列表(*w, engine::WebHost::PixelRatio()));
    if (line == reported_) return;
    reported_ = line;
    engine::Log::Info(line);
}
