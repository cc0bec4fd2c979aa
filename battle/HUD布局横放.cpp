// The phone's panels in rows and its sideways layout: a panel of buttons in rows (the opposing
// one, and the own one in the desktop layout) becomes a grid of translucent thumb-sized buttons,
// sideways below the status groups at its side's edge (upright below the status rows, or as a
// strip over the own touch buttons); a tall desktop window keeps the rows at their laid-out size
// below the status rows. Sideways on a phone the practice tools make a grid clear of the joystick.
#include "battle/HUD布局.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "battle/HUD布局内部.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "engine/World.h"

using namespace HUD内部;

// ---- panels in rows ------------------------------------------------------------------------------

float HUD可视区域::排按键行(bool upright, engine::Rect visible, float top) {
    GameObject* own = 操作面板.Get();
    GameObject* other = 对方面板.Get();
    const bool phone = 手机布局();
    // The own panel is in rows while the joystick is hidden (the desktop layout).
    const bool ownTouch = 摇杆 && 摇杆->activeSelf();
    const bool ownRows = own && own->activeSelf() && !ownTouch;
    const bool otherRows = other && other->activeSelf();
    GameObject* ownLayer = nullptr;
    if (own)
        for (const auto& child : own->children())
            if (child->name == kButtonLayer) ownLayer = child.get();
    auto* ownSizes = ownLayer ? ownLayer->GetComponent<HUD触控尺寸>() : nullptr;
    if (ownSizes) ownSizes->外部排布 = phone && ownRows;
    // A desktop window held sideways keeps its rows where they were laid out.
    if (!phone && !upright) {
        还原按键行(ownRows_, own, !ownTouch);
        还原按键行(otherRows_, other, true);
        return top;
    }
    if (!ownRows) 还原按键行(ownRows_, own, false);
    if (!otherRows) 还原按键行(otherRows_, other, true);

    const float m = kUprightMargin;
    const float left = visible.x + m, right = visible.x + visible.width - m;
    float below = top;
    if (phone) {
        // Sideways: the own rows at the left edge, the opposing ones at the right edge, or beside
        // the practice tools at the left when the own touch buttons hold the right. Upright: side
        // by side below the status rows, or a strip across the top of the controls' room.
        float from = left;
        if (GameObject* tools = 辅助面板.Get(); tools && tools->activeInHierarchy() && !upright)
            for (UIImage* image : tools->GetComponentsInChildren<UIImage>(false))
                from = std::max(from, image->CanvasRect().x + image->CanvasRect().width + m);
        if (ownRows) 排成网格(ownRows_, own, kGridColumns, {left, top - m}, false);
        if (otherRows) {
            const bool strip = upright && !ownRows;
            const int columns = strip ? 0 : kGridColumns;
            const Vec2 corner{ownRows || upright ? (ownRows ? right : left) : from, top - m};
            engine::Rect box = 排成网格(otherRows_, other, columns, corner, ownRows);
            // Sideways a grid that reaches the pause button (and the mode's caption under it) in the
            // middle of the top starts below them.
            if (GameObject* pause = 暂停按键.Get(); !upright && pause && pause->activeInHierarchy()) {
                const engine::Rect p = 绘制外框(*pause);
                if (p.width > 0 && box.x < p.x + p.width && p.x < box.x + box.width && box.y < p.y + p.height && p.y < box.y + box.height)
                    box = 排成网格(otherRows_, other, columns, {corner.x, p.y - m}, ownRows);
            }
            if (strip) below = box.y;
        }
        return below;
    }
    // A tall desktop window: the rows as laid out, below the status rows, the own then the opposing.
    if (ownRows) below = 排成网格(ownRows_, own, -1, {left, below - m}, false).y;
    if (otherRows) below = 排成网格(otherRows_, other, -1, {right, below - m}, true).y;
    return top;
}

namespace {

// The grid's slots, row by row.
constexpr const char* kGridOrder[] = {"一技能图标", "二技能图标", "奥义图标", "替身图标", "秘卷图标",
                                      "通灵图标", "子技能一图标", "子技能二图标", "普攻图标"};
constexpr int kGridSlots = static_cast<int>(std::size(kGridOrder));

int 网格位(const std::string& name) {
    for (int i = 0; i < kGridSlots; ++i)
        if (name == kGridOrder[i]) return i;
    return -1;
}

// What a panel draws: its shown icons with what they hold, on the canvas.
engine::Rect 面板外框(GameObject* panel) {
    float left = 1e9f, right = -1e9f, low = 1e9f, high = -1e9f;
    auto add = [&](const GameObject& o) {
        if (!o.GetComponent<UIImage>() && !o.GetComponent<UIText>()) return;
        const engine::Rect r = engine::RectTransform::CanvasRectOf(o);
        left = std::min(left, r.x);
        right = std::max(right, r.x + r.width);
        low = std::min(low, r.y);
        high = std::max(high, r.y + r.height);
    };
    for (GameObject* icon : 面板图标对象(panel)) {
        if (!icon->activeSelf() || !icon->GetComponent<UIImage>()) continue;
        add(*icon);
        for (const auto& child : icon->children())
            if (child->activeSelf()) add(*child);
    }
    if (right < left) return {};
    return {left, low, right - left, high - low};
}

}  // namespace

engine::Rect HUD可视区域::排成网格(按键行& rows, GameObject* panel, int columns, Vec2 corner, bool fromRight) {
    auto* rect = panel ? panel->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect || !记下(rows.panel, panel)) return {};
    const float landscapeScale = std::max(std::fabs(rows.panel.scale.x), 1e-3f);
    float scale = landscapeScale;
    const bool grid = columns >= 0;
    if (grid) {
        // The icons in their slots, each icon at its own scale.
        const float panelScale = std::max(std::fabs(engine::RectTransform::CanvasScaleOf(*panel).x), 1e-3f);
        const float cssPerUnit = css();
        float side = 0;
        std::vector<GameObject*> icons;
        for (GameObject* icon : 面板图标对象(panel)) {
            if (网格位(icon->name) < 0 || !icon->GetComponent<UIImage>()) continue;
            icons.push_back(icon);
            const engine::Rect r = engine::RectTransform::CanvasRectOf(*icon);
            const float s = std::min(r.width, r.height) / panelScale;
            if (icon->activeSelf() && s > 0) side = side == 0 ? s : std::min(side, s);
        }
        if (side > 0 && cssPerUnit > 0) scale = std::max(landscapeScale, HUD触控尺寸::kMinButtonCss * 1.005f / (side * cssPerUnit));
        if (columns == 0) {
            // A strip: two rows or more, as few as the visible width allows.
            const float room = 可见画布(world()->input.screenSize).width - 2 * kUprightMargin;
            const int fits = std::max(1, static_cast<int>((room - side * scale) / (kGridStep * scale)) + 1);
            const int lines = std::max(2, (kGridSlots + fits - 1) / fits);
            columns = (kGridSlots + lines - 1) / lines;
        }
        for (GameObject* icon : icons) {
            auto it = std::find_if(rows.icons.begin(), rows.icons.end(), [&](const auto& e) { return e.first.Get() == icon; });
            if (it == rows.icons.end()) {
                rows.icons.emplace_back(icon, 摆放{});
                it = rows.icons.end() - 1;
            }
            if (!记下(it->second, icon)) continue;
            const int slot = 网格位(icon->name);
            放下(it->second, icon, {kGridStep * static_cast<float>(slot % columns), -kGridStep * static_cast<float>(slot / columns)},
                 it->second.scale);
            // Over the field, translucent like the own touch buttons.
            if (auto* image = icon->GetComponent<UIImage>(); image && image->color.a > 0) image->color.a = HUD布局::kTouchAlpha;
            const float iconScale = std::max(std::fabs(it->second.scale.y), 1e-3f);
            图标名称布局(icon, false, std::max(HUD触控尺寸::kPhoneCaption, HUD触控尺寸::kMinCaptionCss / (iconScale * scale * cssPerUnit)));
        }
        rows.grid = true;
    }
    // The panel at its scale, moved so that its box's corner lies on `corner`.
    放下(rows.panel, panel, rect->anchoredPosition, {scale, scale, rows.panel.scale.z});
    const engine::Rect box = 面板外框(panel);
    const Vec2 at{fromRight ? box.x + box.width : box.x, box.y + box.height};
    放下(rows.panel, panel, rect->anchoredPosition + Vec2{corner.x - at.x, corner.y - at.y}, {scale, scale, rows.panel.scale.z});
    return {box.x + corner.x - at.x, box.y + corner.y - at.y, box.width, box.height};
}

void HUD可视区域::还原按键行(按键行& rows, GameObject* panel, bool stillRows) {
    还原(rows.panel, panel);
    for (auto& [icon, k] : rows.icons) {
        还原(k, icon.Get());
        if (!rows.grid || !icon) continue;
        // Back in rows (the desktop's, opaque), or taken over by the phone layout, which sets its own.
        if (auto* image = icon->GetComponent<UIImage>(); image && image->color.a > 0 && stillRows) image->color.a = 1;
        if (stillRows) 图标名称布局(icon.Get(), true, HUD触控尺寸::kPhoneCaption);
    }
    rows.icons.clear();
    rows.grid = false;
}

// ---- practice tools ------------------------------------------------------------------------------

void HUD可视区域::工具成格(GameObject& tools, engine::Rect visible, float top, GameObject& stick) {
    // The buttons keep their height (the layer grows them to a thumb's size) and narrow to what
    // their captions need, kSideToolColumns to a row, from the first one down.
    const float g = kUprightToolGap;
    for (size_t i = 0; i < tools_.size(); ++i) {
        工具按键& t = tools_[i];
        GameObject* b = t.button.Get();
        auto* r = b ? b->GetComponent<engine::RectTransform>() : nullptr;
        if (!r) continue;
        const auto column = static_cast<float>(i % kSideToolColumns), row = static_cast<float>(i / kSideToolColumns);
        r->size = {kSideToolWidth, t.size.y};
        r->anchoredPosition = {kSideToolWidth / 2 + column * (kSideToolWidth + g), -row * (t.size.y + g)};
        if (auto* text = b->GetComponentInChildren<UIText>(true)) {
            text->fontSize = HUD布局::适合字号(text->text, kSideToolWidth * 0.85f, t.font);
            if (auto* tr = text->GetComponent<engine::RectTransform>()) tr->size = r->size;
        }
    }
    auto* rect = tools.GetComponent<engine::RectTransform>();
    if (!rect) return;
    放下(toolsPanel_, &tools, rect->anchoredPosition, toolsPanel_.scale);
    const engine::Rect box = 绘制外框(tools);
    if (box.width <= 0) return;
    // Below the status groups at the left edge, above the joystick's pad; where the stored layout
    // puts the pad higher than the grid reaches, the grid stands right of the pad instead.
    const float m = kUprightMargin;
    const engine::Rect pad = engine::RectTransform::CanvasRectOf(stick);
    float left = visible.x + m;
    const bool clearAbove = top - m - box.height >= pad.y + pad.height + m;
    const bool clearBeside = left + box.width + m <= pad.x;
    if (!clearAbove && !clearBeside) left = pad.x + pad.width + m;
    放下(toolsPanel_, &tools, rect->anchoredPosition + Vec2{left - box.x, top - m - (box.y + box.height)}, toolsPanel_.scale);
}
