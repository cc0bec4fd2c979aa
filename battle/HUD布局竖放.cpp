// The visible area's frame and the upright layout: the status groups in rows below the field's
// band, the own touch buttons and the joystick in the room left below them, the pause button, the
// practice tools' row across the top of the band, the team portraits' names beside their boxes,
// the objects over the field, the result panel's room and the backing below the field. A
// control's landscape placement is kept while upright and comes back when the screen turns.
#include "battle/HUD布局.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "battle/HUD布局内部.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Switches.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "engine/World.h"

using namespace HUD内部;

// ---- visible area --------------------------------------------------------------------------------

void HUD可视区域::Awake() {
    Component::Awake();
    适应();
}

void HUD可视区域::Update() {
    Component::Update();
    // The layout is only seen (and touched): a run that draws nothing keeps the one it started with.
    if (engine::Application::drawsNothing) return;
    适应();
    报告控件();
}

void HUD可视区域::重新适应() {
    if (!engine::Application::drawsNothing) 适应();
}

void HUD可视区域::适应() {
    auto* rect = GetComponent<engine::RectTransform>();
    const engine::World* w = world();
    if (!rect || !w) return;
    const engine::Vec2 screen = w->input.screenSize;
    const engine::Rect visible = 可见画布(screen);
    rect->anchor = {0.5f, 0.5f};
    rect->anchoredPosition = {0, 0};
    rect->size = {visible.width, visible.height};
    const bool upright = engine::Camera::Upright(screen);
    float scale = upright ? kUprightStatusScale : visible.width / engine::Canvas::kReferenceWidth;
    // Upright the names over the bars read at 12 CSS px or more on the smallest phones too.
    if (upright)
        for (const auto& o : 缩放对象)
            if (o)
                for (const auto& child : o->children())
                    if (const auto* name = child->name == kNameText ? child->GetComponent<UIText>() : nullptr; name && name->fontSize > 0)
                        scale = std::max(scale, HUD触控尺寸::kMinCaptionCss / (name->fontSize * css()));
    const engine::Rect field = 场地(screen);
    // Upright, the rows below the field: own first, opposing under it (each hangs by its top corner).
    float drop = upright ? field.height : 0, tallest = 0;
    for (const auto& o : 缩放对象) {
        if (!o) continue;
        o->transform()->localScale = {scale, scale, 1};
        if (auto* group = o->GetComponent<engine::RectTransform>()) group->anchoredPosition = {0, -drop};
        if (o->activeSelf()) tallest = std::max(tallest, 行高(*o) * scale);
        if (upright && o->activeSelf()) drop += 行高(*o) * scale;
        if (upright) 名牌竖放(*o, scale);
        else 名牌还原(*o);
        名称放宽(*o, upright);
    }
    // Below the status groups (sideways: their compact height at the top; upright: their rows).
    float top = visible.height - (upright ? drop : tallest);
    工具竖放(upright, visible, top);
    const bool touch = upright && 手机布局() && 摇杆 && 摇杆->activeSelf();
    // Upright without the own touch buttons (rows only), the pause button heads the room.
    if (upright && !touch) top = 暂停居中(top);
    top = 排按键行(upright, visible, top);
    if (touch) {
        竖放控件({visible.x, 0, visible.width, visible.height}, top);
    } else {
        还原按键行(compact_, nullptr, false);
        还原(panel_, 操作面板.Get());
        还原(stick_, 摇杆.Get());
        if (!upright) 还原(pause_, 暂停按键.Get());
    }
    放到场地(upright, field);
    字幕竖放(upright && compact_.grid, field);
    暂停面板竖放(upright, visible, field);
    让出结算(upright);
    垫底(upright, field);
}

void HUD可视区域::垫底(bool upright, engine::Rect field) {
    // An image of the area itself, drawn under everything on it: no fill, and upright a rectangle
    // over the part below the field (image units: the area from -0.5 to 0.5 each way).
    auto* image = GetComponent<UIImage>();
    if (!image) {
        image = gameObject()->AddComponent<UIImage>();
        image->raycastTarget = false;
        image->label = kNoLabel;
        image->SetFillAmount(0);
    }
    image->sketch.clear();
    if (upright && field.y > 0) {
        const float top = field.y / std::max(field.y + field.height, 1.0f) - 0.5f;
        image->sketch.push_back(engine::SketchPart::Disc({0, (top - 0.5f) / 2}, {0.5f, (top + 0.5f) / 2}, kUprightBacking, 0,
                                                         engine::ShapeKind::Rectangle));
    }
}

namespace {
bool 仍是竖放(const engine::RectTransform& r, const engine::Transform& t, Vec2 position, engine::Vec3 scale) {
    return r.anchoredPosition.x == position.x && r.anchoredPosition.y == position.y && t.localScale.x == scale.x;
}
}  // namespace

bool HUD可视区域::记下(摆放& k, GameObject* o) {
    auto* r = o ? o->GetComponent<engine::RectTransform>() : nullptr;
    if (!r) return false;
    if (k.placed && 仍是竖放(*r, *o->transform(), k.uprightPosition, k.uprightScale)) return true;
    // Moved by someone else: its new place is the landscape one, and so is its scale unless that
    // is still the one given here (a layout that only moves it).
    const bool ownScale = k.placed && k.kept && o->transform()->localScale.x == k.uprightScale.x;
    k.kept = true;
    k.position = r->anchoredPosition;
    if (!ownScale) k.scale = o->transform()->localScale;
    return true;
}

void HUD可视区域::放下(摆放& k, GameObject* o, Vec2 position, engine::Vec3 scale) {
    o->GetComponent<engine::RectTransform>()->anchoredPosition = position;
    o->transform()->localScale = scale;
    k.placed = true;
    k.uprightPosition = position;
    k.uprightScale = scale;
}

void HUD可视区域::还原(摆放& k, GameObject* o) {
    auto* r = o ? o->GetComponent<engine::RectTransform>() : nullptr;
    // Only what is still where the upright layout put it goes back.
    if (r && k.placed && k.kept && 仍是竖放(*r, *o->transform(), k.uprightPosition, k.uprightScale)) {
        r->anchoredPosition = k.position;
        o->transform()->localScale = k.scale;
    }
    k = {};
}

void HUD可视区域::让出结算(bool upright) {
    GameObject* result = 结算面板.Get();
    const bool showing = upright && result && result->activeInHierarchy();
    if (showing && aside_.empty()) {
        std::vector<GameObject*> others{操作面板.Get(), 对方面板.Get(), 暂停按键.Get()};
        for (const auto& o : 缩放对象) others.push_back(o.Get());
        for (GameObject* o : others) {
            if (!o || !o->activeSelf()) continue;
            o->SetActive(false);
            aside_.emplace_back(o);
        }
    } else if (!showing && !aside_.empty()) {
        for (const auto& o : aside_)
            if (o) o->SetActive(true);
        aside_.clear();
    }
}

void HUD可视区域::放到场地(bool upright, engine::Rect field) {
    onField_.resize(场地对象.size());
    const float scale = field.width / engine::Canvas::kReferenceWidth;
    const float middle = field.y + field.height / 2 - engine::Canvas::kReferenceHeight / 2;
    for (size_t i = 0; i < 场地对象.size(); ++i) {
        摆放& k = onField_[i];
        GameObject* o = 场地对象[i].Get();
        if (!upright) {
            还原(k, o);
            continue;
        }
        // Where it lies over a 16:9 field, over the band.
        if (!记下(k, o)) continue;
        放下(k, o, {k.position.x * scale, middle + k.position.y * scale}, {k.scale.x * scale, k.scale.y * scale, k.scale.z});
    }
}

void HUD可视区域::字幕竖放(bool onBand, engine::Rect field) {
    // The subtitle hangs from the area's bottom edge; over the compact grid it would lie under the
    // buttons' bottom row, so it reads as far above the field's floor instead.
    GameObject* subtitle = nullptr;
    for (const auto& child : gameObject()->children())
        if (child->name == "字幕") subtitle = child.get();
    if (!onBand) {
        还原(subtitle_, subtitle);
        return;
    }
    if (记下(subtitle_, subtitle)) 放下(subtitle_, subtitle, {subtitle_.position.x, field.y + subtitle_.position.y}, subtitle_.scale);
}

void HUD可视区域::竖放控件(engine::Rect area, float top) {
    GameObject* panel = 操作面板.Get();
    GameObject* stick = 摇杆.Get();
    auto* panelRect = panel ? panel->GetComponent<engine::RectTransform>() : nullptr;
    auto* stickRect = stick ? stick->GetComponent<engine::RectTransform>() : nullptr;
    if (!panelRect || !stickRect) return;
    // What someone else laid out since (or before the first turn) is the landscape placement.
    记下(panel_, panel);
    记下(stick_, stick);

    // Half a margin above and below the buttons: on the smallest phones every unit of the room's
    // height goes to the buttons' size.
    const float m = kUprightMargin;
    const float room = std::max(top - m, 1.0f);
    // The buttons' box on the canvas, the panel's origin there and its scale.
    engine::Rect buttons = 紧凑排布(panel, area, room, kUprightButtonShare * area.width);
    engine::Vec2 at{area.x + area.width - m, m / 2};
    float scale = 1;
    if (buttons.width <= 0) {
        // The shown buttons' box in the panel's own units.
        const engine::Rect origin = engine::RectTransform::CanvasRectOf(*panel);
        const float panelScale = std::max(std::fabs(engine::RectTransform::CanvasScaleOf(*panel).x), 1e-3f);
        float left = 1e9f, right = -1e9f, low = 1e9f, high = -1e9f;
        for (GameObject* icon : 面板图标对象(panel)) {
            if (icon == stick || !icon->activeSelf() || !icon->GetComponent<UIImage>()) continue;
            const engine::Rect r = engine::RectTransform::CanvasRectOf(*icon);
            left = std::min(left, (r.x - origin.x) / panelScale);
            right = std::max(right, (r.x + r.width - origin.x) / panelScale);
            low = std::min(low, (r.y - origin.y) / panelScale);
            high = std::max(high, (r.y + r.height - origin.y) / panelScale);
        }
        if (!(right > left) || !(high > low)) return;
        scale = std::min({1.0f, room / (high - low), kUprightButtonShare * area.width / (right - left)});
        // The buttons' box in the lower-right corner (the panel hangs from the area's lower-right corner).
        at = {area.x + area.width - m - right * scale, m / 2 - low * scale};
        buttons = {at.x + left * scale, at.y + low * scale, (right - left) * scale, (high - low) * scale};
    }
    放下(panel_, panel, {at.x - (area.x + area.width), at.y - area.y}, {scale, scale, 1});
    // The pause button (with the mode's caption under it) in the top-left corner of the controls'
    // room, the joystick below it: a square in the rest of the width and height, level with the
    // buttons' middle where it can be.
    float pauseHeight = 0;
    GameObject* pause = 暂停按键.Get();
    if (pause && 记下(pause_, pause)) {
        放下(pause_, pause, {0, top - m - engine::Canvas::kReferenceHeight}, pause_.scale);
        pauseHeight = 绘制外框(*pause).height;
    }
    const float below = top - m - (pauseHeight > 0 ? pauseHeight + m : 0);
    const float side = std::max(std::min(buttons.x - area.x - 2 * m, below - m / 2), 1.0f);
    const float size = std::max(stickRect->size.x, 1.0f);
    const engine::Vec2 centre{area.x + m + side / 2, std::clamp(buttons.y + buttons.height / 2, m / 2 + side / 2,
                                                                std::max(m / 2 + side / 2, below - side / 2))};
    放下(stick_, stick, {(centre.x - at.x) / scale, (centre.y - at.y) / scale}, {side / size / scale, side / size / scale, 1});
    if (pause && pause_.placed) {
        const float middleX = area.x + area.width / 2;
        放下(pause_, pause, {area.x + m + side / 2 - middleX, top - m - engine::Canvas::kReferenceHeight}, pause_.scale);
    }
}

namespace {
// The compact grid's cells (column, row from the top, cells each way): the sub-skills and the
// scroll and summon along the top, the normal attack in the lower right under the thumb, the
// skills and the substitution beside it.
struct 紧凑格位 {
    const char* name;
    int column, row, span;
};
constexpr 紧凑格位 kCompactCells[] = {
    {"子技能一图标", 0, 0, 1}, {"子技能二图标", 1, 0, 1}, {"通灵图标", 2, 0, 1}, {"秘卷图标", 3, 0, 1},
    {"替身图标", 0, 1, 1},     {"二技能图标", 1, 1, 1},   {"己方普攻", 2, 1, 2},  {"一技能图标", 0, 2, 1},
    {"奥义图标", 1, 2, 1},
};
const 紧凑格位* 紧凑格(const std::string& name) {
    for (const 紧凑格位& c : kCompactCells)
        if (name == c.name) return &c;
    return nullptr;
}
}  // namespace

engine::Rect HUD可视区域::紧凑排布(GameObject* panel, engine::Rect area, float room, float width) {
    // The icons of the grid with their landscape placements (what someone else laid out since is
    // kept as that).
    for (GameObject* icon : 面板图标对象(panel))
        if (紧凑格(icon->name) && icon->GetComponent<UIImage>() &&
            std::none_of(compact_.icons.begin(), compact_.icons.end(), [&](const auto& e) { return e.first.Get() == icon; }))
            compact_.icons.emplace_back(icon, 摆放{});
    std::vector<std::pair<GameObject*, 摆放*>> icons;
    for (auto& [ref, k] : compact_.icons)
        if (GameObject* icon = ref.Get(); icon && 记下(k, icon)) icons.emplace_back(icon, &k);
    // The arrangement as laid out (button-layer units) and its smallest shown button.
    float left = 1e9f, right = -1e9f, low = 1e9f, high = -1e9f, smallest = 0;
    for (const auto& [icon, k] : icons) {
        if (!icon->activeSelf()) continue;
        const engine::Vec2 size = icon->GetComponent<engine::RectTransform>()->size;
        const float w = size.x * std::fabs(k->scale.x), h = size.y * std::fabs(k->scale.y);
        left = std::min(left, k->position.x - w / 2);
        right = std::max(right, k->position.x + w / 2);
        low = std::min(low, k->position.y - h / 2);
        high = std::max(high, k->position.y + h / 2);
        smallest = smallest == 0 ? std::min(w, h) : std::min({smallest, w, h});
    }
    const float cssPerUnit = css();
    // A thumb's button (a hair over, so that rounding keeps it there), in canvas units.
    const float cell = HUD触控尺寸::kMinButtonCss * 1.005f / std::max(cssPerUnit, 1e-6f);
    const float grow = smallest > 0 ? cell / smallest : 1;
    // The grid where the arrangement would not fit or would leave less than half a button of the
    // room's height free (it would stand tight under the status rows, with no room for more).
    const bool compact =
        smallest > 0 && cssPerUnit > 0 && ((high - low) * grow + cell / 2 > room || (right - left) * grow > width);
    if (!compact) {
        还原按键行(compact_, nullptr, false);
        return {};
    }
    // The grid's lower-right corner is the panel's origin (scale 1), a margin in from the area's
    // lower-right corner, half a margin up.
    const float g = kCompactGap;
    const auto columns = static_cast<float>(kCompactColumns), rows = static_cast<float>(kCompactRows);
    for (const auto& [icon, k] : icons) {
        const 紧凑格位& c = *紧凑格(icon->name);
        const auto span = static_cast<float>(c.span);
        const float side = span * cell + (span - 1) * g;
        const engine::Vec2 size = icon->GetComponent<engine::RectTransform>()->size;
        const float own = side / std::max({size.x, size.y, 1.0f});
        const engine::Vec2 centre{-(columns - static_cast<float>(c.column)) * (cell + g) + g + side / 2,
                                  (rows - static_cast<float>(c.row)) * (cell + g) - g - side / 2};
        放下(*k, icon, centre, {own, own, k->scale.z});
    }
    compact_.grid = true;
    const float gridWidth = columns * cell + (columns - 1) * g, gridHeight = rows * cell + (rows - 1) * g;
    const float m = kUprightMargin;
    return {area.x + area.width - m - gridWidth, m / 2, gridWidth, gridHeight};
}

float HUD可视区域::暂停居中(float top) {
    GameObject* pause = 暂停按键.Get();
    if (!pause || !记下(pause_, pause)) return top;
    放下(pause_, pause, {0, top - kUprightMargin - engine::Canvas::kReferenceHeight}, pause_.scale);
    const engine::Rect box = 绘制外框(*pause);
    return box.height > 0 ? box.y : top;
}

void HUD可视区域::暂停面板竖放(bool upright, engine::Rect visible, engine::Rect field) {
    GameObject* panel = 暂停面板.Get();
    auto* rect = panel ? panel->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    if (!upright) {
        if (pausePanel_.kept) {
            rect->anchoredPosition = pausePanel_.position;
            rect->size = pausePanel_.size;
        }
        pausePanel_ = {};
        return;
    }
    if (!pausePanel_.kept) pausePanel_ = {true, rect->anchoredPosition, rect->size};
    // What the panel holds reaches this far up and down from its middle (panel units).
    float reach = 0;
    for (const auto& child : panel->children())
        if (const auto* r = child->GetComponent<engine::RectTransform>())
            reach = std::max(reach, std::fabs(r->anchoredPosition.y) + r->size.y / 2);
    const float m = kUprightMargin;
    const float scale = std::max(std::fabs(panel->transform()->localScale.y), 1e-3f);
    // The room between the band's floor and the screen's foot, a margin clear of each.
    const float low = m, high = field.y - m;
    const float height = std::clamp((high - low) / scale, std::min(2 * (reach + m), pausePanel_.size.y), pausePanel_.size.y);
    rect->size = {pausePanel_.size.x, height};
    // The area's middle is the panel's anchor.
    rect->anchoredPosition = {pausePanel_.position.x, (low + high) / 2 - visible.height / 2};
}

void HUD可视区域::工具竖放(bool upright, engine::Rect visible, float top) {
    GameObject* tools = 辅助面板.Get();
    if (!tools) return;
    // Sideways on a phone the joystick holds the lower-left corner, where the column would stand.
    GameObject* stick = 摇杆.Get();
    const bool sideways = !upright && 手机布局() && stick && stick->activeInHierarchy();
    if (!(upright || sideways) || !tools->activeInHierarchy()) {
        for (工具按键& t : tools_) {
            GameObject* b = t.button.Get();
            auto* r = b ? b->GetComponent<engine::RectTransform>() : nullptr;
            if (!r || !t.placed) continue;
            r->anchoredPosition = t.position;
            r->size = t.size;
            if (auto* text = b->GetComponentInChildren<UIText>(true)) {
                text->fontSize = t.font;
                if (auto* tr = text->GetComponent<engine::RectTransform>()) tr->size = t.size;
            }
        }
        tools_.clear();
        还原(toolsPanel_, tools);
        return;
    }
    std::vector<GameObject*> buttons;
    for (engine::UIButton* b : tools->GetComponentsInChildren<engine::UIButton>(true)) buttons.push_back(b->gameObject());
    if (buttons.empty() || !记下(toolsPanel_, tools)) return;
    if (tools_.size() != buttons.size()) {
        tools_.clear();
        for (GameObject* b : buttons) {
            auto* r = b->GetComponent<engine::RectTransform>();
            auto* text = b->GetComponentInChildren<UIText>(true);
            if (!r) continue;
            tools_.push_back({b, r->anchoredPosition, r->size, text ? text->fontSize : 0, true});
        }
    }
    const float m = kUprightMargin, g = kUprightToolGap;
    if (sideways) {
        工具成格(*tools, visible, top, *stick);
        return;
    }
    const auto n = static_cast<float>(tools_.size());
    const float width = (visible.width - 2 * m - (n - 1) * g) / n;
    // A thumb's height on the smallest phones too.
    const float height = std::max(kUprightToolHeight, HUD触控尺寸::kMinButtonCss * 1.005f / std::max(css(), 1e-6f));
    for (size_t i = 0; i < tools_.size(); ++i) {
        工具按键& t = tools_[i];
        GameObject* b = t.button.Get();
        auto* r = b ? b->GetComponent<engine::RectTransform>() : nullptr;
        if (!r) continue;
        r->size = {width, height};
        r->anchoredPosition = {static_cast<float>(i) * (width + g), 0};
        if (auto* text = b->GetComponentInChildren<UIText>(true)) {
            text->fontSize = HUD布局::适合字号(text->text, width * 0.85f, std::min(t.font, kUprightToolHeight * 0.5f));
            if (auto* tr = text->GetComponent<engine::RectTransform>()) tr->size = r->size;
        }
    }
    // The row's top-left corner at the band's top-left corner.
    auto* rect = tools->GetComponent<engine::RectTransform>();
    if (!rect) return;
    放下(toolsPanel_, tools, rect->anchoredPosition, toolsPanel_.scale);
    const engine::Rect box = 绘制外框(*tools);
    if (box.width <= 0) return;
    const Vec2 delta{visible.x + m - box.x, visible.height - m - (box.y + box.height)};
    放下(toolsPanel_, tools, rect->anchoredPosition + delta, toolsPanel_.scale);
}

float HUD可视区域::行高(const GameObject& group) {
    for (const auto& child : group.children())
        if (child->name == "角色头像2" && child->activeSelf()) return kStatusRowHeight;
    return kCompactRowHeight;
}

HUD可视区域::名牌组& HUD可视区域::名牌组Of(GameObject& group) {
    if (名牌对象_.Renew() || engine::Switches::Count() != 名牌开关_) 名牌组_.clear();
    名牌开关_ = engine::Switches::Count();
    for (名牌组& g : 名牌组_)
        if (g.group == &group) return g;
    名牌组& g = 名牌组_.emplace_back();
    g.group = &group;
    for (const auto& child : group.children()) {
        if (child->name == kNameText) {
            g.name = child->GetComponent<UIText>();
            g.nameBox = child->GetComponent<engine::RectTransform>();
        }
        if (child->name != "角色头像2" && child->name != "角色头像3") continue;
        名牌位 p;
        p.portrait = child->GetComponent<engine::RectTransform>();
        for (const auto& sub : child->children())
            if (sub->name == "名牌") {
                p.tag = sub->GetComponent<engine::RectTransform>();
                p.text = sub->GetComponent<UIText>();
            }
        if (p.portrait && p.tag && p.text) g.tags.push_back(p);
    }
    return g;
}

namespace {
// The group's pivot tells its side (1: the left edge, -1: the right).
float 方向(const GameObject& group) {
    const auto* r = group.GetComponent<engine::RectTransform>();
    return r && r->pivot.x > 0.5f ? -1.0f : 1.0f;
}
// The team portraits' boxes and their places (status-row units from the group's top corner).
constexpr float kTeamBox = 70, kTeamFirst = 55, kTeamSecond = 165, kTagGap = 8;
}  // namespace

void HUD可视区域::名牌竖放(GameObject& group, float scale) {
    const float dir = 方向(group);
    const float least = HUD触控尺寸::kMinCaptionCss / std::max(scale * css(), 1e-3f);
    int i = 0;
    for (const 名牌位& p : 名牌组Of(group).tags) {
        // [box][name]  [box][name]: each name on a line of its own beside its box.
        const float x = kTeamFirst + static_cast<float>(i++) * (kTeamBox + 2 * kTagGap + kUprightTagWidth + kTagGap);
        p.portrait->anchoredPosition.x = dir * x;
        p.tag->anchoredPosition = {dir * (kTeamBox / 2 + kTagGap + kUprightTagWidth / 2), 0};
        p.tag->size = {kUprightTagWidth, std::max(kTeamBox / 2, least + 8)};
        p.text->alignment = dir > 0 ? -1 : 1;
        p.text->fontSize = HUD布局::适合字号(p.text->text, kUprightTagWidth * 0.95f, std::max(24.0f, least));
        p.text->SetEnabled(true);
    }
}

float HUD可视区域::组尺度(名牌组& tags, const GameObject& group) {
    if (!tags.scaled || !tags.placement.Unchanged()) {
        tags.scale = std::fabs(engine::RectTransform::CanvasScaleOf(group).y);
        tags.placement.Take({&group});
        tags.scaled = true;
    }
    return tags.scale;
}

void HUD可视区域::名称放宽(GameObject& group, bool upright) {
    名牌组& tags = 名牌组Of(group);
    UIText* name = tags.name;
    engine::RectTransform* box = tags.nameBox;
    if (!name || !box) return;
    const float dir = 方向(group);
    const float fitted = HUD布局::适合字号(name->text, kNameBox.x * 0.95f, kNameFont);
    const float least = HUD触控尺寸::kMinCaptionCss / std::max(组尺度(tags, group) * css(), 1e-3f);
    box->size = kNameBox;
    box->anchoredPosition.x = dir * kNameX;
    name->alignment = 0;
    name->fontSize = fitted;
    if (upright || fitted >= least - 0.01f || !手机布局()) return;
    // At `least` the line is as much wider as the font is larger (适合字号 fits it to the width).
    box->size.x = kNameBox.x * least / fitted;
    box->anchoredPosition.x = dir * (kPortraitEdge + box->size.x / 2);
    name->alignment = dir > 0 ? -1 : 1;
    name->fontSize = least;
}

void HUD可视区域::名牌还原(GameObject& group) {
    名牌组& tags = 名牌组Of(group);
    if (tags.tags.empty()) return;
    const float dir = 方向(group);
    // A name too small to read on this screen is left out: the box shows the fighter's head. (The
    // group's scale on the canvas is its own and its parents': the same for each of its names.)
    const float least = HUD触控尺寸::kMinCaptionCss / std::max(组尺度(tags, group) * css(), 1e-3f);
    int i = 0;
    for (const 名牌位& p : tags.tags) {
        p.portrait->anchoredPosition.x = dir * (i++ == 0 ? kTeamFirst : kTeamSecond);
        p.tag->anchoredPosition = {0, 0};
        p.tag->size = {kTeamBox, kTeamBox / 2};
        p.text->alignment = 0;
        p.text->fontSize = HUD布局::适合字号(p.text->text, kTeamBox * 0.95f, 24);
        p.text->SetEnabled(p.text->fontSize >= least - 0.01f);
    }
}
