#include "battle/战斗UI管理脚本.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/HUD布局.h"
#include "battle/战斗通用事件.h"
#include "battle/显示UI脚本.h"
#include "battle/面板遮挡.h"
#include "control/人机控制脚本.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/RectTransform.h"
#include "engine/Switches.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/UIButton.h"
#include "engine/UIDragArea.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "engine/WebHost.h"
#include "engine/World.h"
#include "fighter/Character.h"
#include "state/BattleResultRecorder.h"
#include "state/MyTools.h"
#include "state/RankData.h"
#include "state/SaveManager.h"
#include "state/全局管理脚本.h"
#include "state/预制体池.h"
#include "state/存档类玩法.h"
#include "state/存档读档脚本.h"

ENGINE_REGISTER_COMPONENT(战斗UI管理脚本);

engine::Ref<战斗UI管理脚本> 战斗UI管理脚本::Instance;

namespace {

constexpr const char* k战斗场景 = "通用战斗场景";
constexpr const char* k主界面 = "主界面";
constexpr const char* k选人界面 = "选人界面";
constexpr const char* k战斗加载场景 = "战斗加载场景";
constexpr float k无限火力间隔 = 0.2f;
constexpr int k复活价格 = 10;
// Where the war's wave box and the endless floor box hang from the top middle, as laid out.
constexpr float kModeBoxY = -265;
// Upright, the boxes stand this far in from the field band's top-left corner.
constexpr float kModeBoxMargin = 12;
// Sideways, the result show keeps this far off the mode label, the pause button and the controls.
constexpr float kBannerGap = 8;
// The war chest's cards, its coins and its margins take this width; on a screen narrower than
// that the cards close up (a card's width apart and a small gap) and take the narrow width.
constexpr float kChestWidth = 1280, kChestNarrowWidth = 1120;
constexpr float kCardStep = 420, kCardNarrowStep = 370;
// The result's portraits stand this far apart, so that the name under each has room to read: up to
// nine letters at kResultName (13 CSS px on a phone page 360 CSS px high), six CJK glyphs nearly so.
constexpr float kResultPortraitStep = 240, kResultName = 40;

全局管理脚本* 全局() { return 全局管理脚本::Instance.Get(); }

bool 是模式(玩法 mode) {
    const 全局管理脚本* g = 全局();
    return g && g->玩法模式 == mode;
}

int 阵容项(const std::vector<int>& 阵容, int i) {
    return i >= 0 && i < static_cast<int>(阵容.size()) ? 阵容[i] : -1;
}

void 两侧冷却重置() {
    全局管理脚本* g = 全局();
    if (!g) return;
    if (Character* own = g->己方角色实例.Get()) own->冷却重置();
    if (Character* other = g->敌方角色实例.Get()) other->冷却重置();
}

// ---- placeholder widgets ----

// The panels' backdrop and the buttons' colour: opaque, and the white captions on them well over
// 4.5:1 (about 18:1 and 8:1).
constexpr engine::Color kPanelBackdrop{0.06f, 0.07f, 0.09f, 1};
constexpr engine::Color kButtonColour{0.2f, 0.3f, 0.45f, 1};

engine::GameObject* 控件(engine::GameObject* parent, const std::string& name, engine::Vec2 position, engine::Vec2 size,
                        engine::Vec2 anchor = {0.5f, 0.5f}) {
    engine::GameObject* o = parent->CreateChild(name);
    auto* rect = o->AddComponent<engine::RectTransform>();
    rect->anchor = anchor;
    rect->anchoredPosition = position;
    rect->size = size;
    return o;
}

engine::UIText* 文字(engine::GameObject* parent, const std::string& name, engine::Vec2 position, engine::Vec2 size,
                     const std::string& text, float fontSize) {
    engine::GameObject* o = 控件(parent, name, position, size);
    auto* label = o->AddComponent<engine::UIText>();
    label->text = text;
    label->fontSize = fontSize;
    return label;
}

engine::GameObject* 面板(engine::GameObject* parent, const std::string& name, engine::Vec2 position, engine::Vec2 size,
                         engine::Color color) {
    engine::GameObject* o = 控件(parent, name, position, size);
    o->AddComponent<engine::UIImage>()->color = color;
    return o;
}

engine::UIButton* 按钮(engine::GameObject* parent, const std::string& name, engine::Vec2 position,
                       const std::string& caption, engine::Vec2 size = {300, 90}, engine::Vec2 anchor = {0.5f, 0.5f}) {
    engine::GameObject* o = 控件(parent, name, position, size, anchor);
    auto* image = o->AddComponent<engine::UIImage>();
    image->color = kButtonColour;
    文字(o, "文字", {0, 0}, size, caption, size.y >= 90 ? 38 : 30);
    return o->AddComponent<engine::UIButton>();
}

// The result panel's buttons: a thumb high on a phone, at least kResultButtonWidth wide and wider
// where their caption needs it on one line at kResultCaption (with kResultCaptionMargin on either
// side), kResultButtonGap apart.
constexpr float kResultButtonWidth = 220, kResultButtonHeight = 130, kResultCaption = 48;
constexpr float kResultCaptionMargin = 12, kResultButtonGap = 20;

float 结束按钮宽(const std::string& caption) {
    // The width the caption takes at a font of 1 is the font that fits a line 1 unit wide, inverted.
    const float em = 1 / HUD布局::适合字号(caption, 1, 1e9f);
    return std::max(kResultButtonWidth, em * kResultCaption + 2 * kResultCaptionMargin);
}

// The shown buttons of the result panel as one row centred on the panel, in their order (the
// director shows the ones a mode offers). A row wider than the screen shows (an upright phone) is
// cut into rows that fit, stacked upwards from the panel's line, kResultRowStep apart.
constexpr float kResultRowStep = 150;
// The reward's panel as laid out over a single row (its centre, from the middle of the screen).
constexpr float kRewardY = -250;

// Returns the number of rows (0: no shown button).
size_t 结束按钮排列(const engine::GameObject* panel, const std::vector<engine::Ref<engine::UIButton>>& buttons) {
    if (!panel || !panel->activeSelf()) return 0;
    std::vector<engine::RectTransform*> shown;
    for (const auto& button : buttons)
        if (button && button->gameObject()->activeSelf())
            if (auto* rect = button->GetComponent<engine::RectTransform>()) shown.push_back(rect);
    if (shown.empty()) return 0;
    float room = 1e9f;
    const engine::World* world = panel->world();
    const engine::GameObject* layer = shown.front()->gameObject()->parent();
    if (world && layer) {
        const float scale = std::max(std::fabs(engine::RectTransform::CanvasScaleOf(*layer).x), 1e-3f);
        room = HUD可视区域::可见画布(world->input.screenSize).width / scale;
    }
    // Each row as many buttons as fit, a button too wide for any row on one of its own.
    std::vector<std::vector<engine::RectTransform*>> rows(1);
    std::vector<float> widths(1, 0);
    for (engine::RectTransform* rect : shown) {
        const float wanted = widths.back() + (rows.back().empty() ? 0 : kResultButtonGap) + rect->size.x;
        if (!rows.back().empty() && wanted > room) {
            rows.emplace_back();
            widths.push_back(0);
        }
        widths.back() += (rows.back().empty() ? 0 : kResultButtonGap) + rect->size.x;
        rows.back().push_back(rect);
    }
    for (size_t row = 0; row < rows.size(); ++row) {
        float left = -widths[row] / 2;
        for (engine::RectTransform* rect : rows[row]) {
            rect->anchoredPosition = {left + rect->size.x / 2, kResultRowStep * static_cast<float>(rows.size() - 1 - row)};
            left += rect->size.x + kResultButtonGap;
        }
    }
    return rows.size();
}

}  // namespace

// ---- lifecycle ----

void 战斗UI管理脚本::Awake() {
    Component::Awake();
    if (Instance != nullptr && Instance.Get() != this) {
        world()->Destroy(gameObject());
        return;
    }
    Instance = this;
}

void 战斗UI管理脚本::Start() {
    Component::Start();
    if (Instance.Get() != this) return;  // a copy on its way out
    连接按钮();
    if (engine::UIText* label = 玩法模式文本.Get()) {
        const 全局管理脚本* g = 全局();
        std::string text = g ? g->玩法模式.文本() : std::string();
        if (g && g->玩法模式 == 玩法::忍术对战 && (g->玩法模式细分 == 玩法细分::人机强者 || g->玩法模式细分 == 玩法细分::玩家强者))
            text = "强者对战";
        label->text = text;
    }
}

void 战斗UI管理脚本::VisitFields(engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("暂停贴图", 暂停贴图);
    v.Field("运行贴图", 运行贴图);
}

void 战斗UI管理脚本::连接按钮() {
    engine::Ref<战斗UI管理脚本> self = this;
    auto wire = [&](engine::UIButton* button, void (战斗UI管理脚本::*operation)()) {
        if (!button) return;
        button->AddClickListener([self, operation] {
            if (战斗UI管理脚本* panels = self.Get()) (panels->*operation)();
        });
    };
    wire(暂停按钮.Get(), &战斗UI管理脚本::暂停游戏);
    wire(复位按钮.Get(), &战斗UI管理脚本::重启场景);
    wire(回复按钮.Get(), &战斗UI管理脚本::状态回复);
    wire(无限火力按钮.Get(), &战斗UI管理脚本::无限火力);
    wire(设置位置按钮.Get(), &战斗UI管理脚本::设置敌方位置);
    wire(人机按钮.Get(), &战斗UI管理脚本::人机启用);
    wire(选人按钮.Get(), &战斗UI管理脚本::选人);
    wire(继续按钮.Get(), &战斗UI管理脚本::继续);
    wire(退出按钮.Get(), &战斗UI管理脚本::强制退出);
    wire(切换设备按钮.Get(), &战斗UI管理脚本::切换设备);
    void (战斗UI管理脚本::*const endOperations[4])() = {&战斗UI管理脚本::再战, &战斗UI管理脚本::退出,
                                                          &战斗UI管理脚本::玩法复活, &战斗UI管理脚本::玩法继续};
    for (size_t i = 0; i < 战斗结束按钮.size() && i < 4; ++i) wire(战斗结束按钮[i].Get(), endOperations[i]);
}

void 战斗UI管理脚本::Update() {
    Component::Update();
    if (Instance.Get() != this) return;
    // The layout is only seen (and touched): a run that draws nothing keeps the one it started with.
    if (!engine::Application::drawsNothing) 布局();
    const 全局管理脚本* g = 全局();
    const std::optional<玩法> mode = g ? g->玩法模式.模式() : std::nullopt;

    if (mode == 玩法::测试模式) {
        if (engine::Input::GetKeyDown('n')) 两侧冷却重置();
        if (engine::Input::GetKeyDown('h')) 状态回复();
        if (engine::Input::GetKeyDown('b')) 设置敌方位置();
        if (engine::Input::GetKeyDown('m')) 地图切换();
        if (engine::Input::GetKeyDown('x')) 人机启用();
    }
    if (mode == 玩法::测试模式 || mode == 玩法::演练模式) {
        if (engine::Input::GetKeyDown(engine::KeyCode::Return)) 重启场景();
        if (无限火力启用) {
            无限火力计时 += engine::Time::deltaTime();
            if (无限火力计时 >= k无限火力间隔) {
                无限火力计时 = 0;
                两侧冷却重置();
            }
        }
    }
    if (engine::Input::GetKeyDown('v')) 切换设备();
}

// ---- panels over the HUD ----

namespace {

// Keeps `now` in `kept`; whether it differed.
template <class T>
bool 换(T& kept, const T& now) {
    if (kept == now) return false;
    kept = now;
    return true;
}

// The drawn extent of an object's shown images and texts (canvas units); empty when it draws none.
bool 绘制范围(const engine::GameObject& o, engine::Rect& out) {
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    auto add = [&](const engine::Rect& r) {
        if (r.width <= 0 || r.height <= 0) return;
        if (!any) x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
        x0 = std::min(x0, r.x), y0 = std::min(y0, r.y), x1 = std::max(x1, r.x + r.width), y1 = std::max(y1, r.y + r.height);
        any = true;
    };
    for (const engine::UIImage* image : o.GetComponentsInChildren<engine::UIImage>(false))
        if (image->isActiveAndEnabled() && image->color.a > 0.01f) add(image->CanvasRect());
    for (const engine::UIText* text : o.GetComponentsInChildren<engine::UIText>(false))
        if (text->isActiveAndEnabled() && text->text.find_first_not_of(' ') != std::string::npos) add(text->CanvasRect());
    out = {x0, y0, x1 - x0, y1 - y0};
    return any;
}

bool 相交(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool 有触控(const engine::GameObject& o) {
    return !o.GetComponentsInChildren<engine::UIButton>(false).empty() ||
           !o.GetComponentsInChildren<engine::UIDragArea>(false).empty();
}

}  // namespace

void 战斗UI管理脚本::布局() {
    const engine::World* w = world();
    const 战斗通用事件* director = 战斗通用事件::Instance.Get();
    uint32_t shown = 0, bit = 1;
    auto mark = [&](bool on) {
        if (on) shown |= bit;
        bit <<= 1;
    };
    auto up = [](const engine::GameObject* o) { return o && o->activeInHierarchy(); };
    // The panels that cover the HUD first, then what else the layout reads as shown.
    mark(up(暂停面板.Get()));
    mark(up(director ? director->群战宝箱面板.Get() : nullptr));
    mark(up(战斗结束面板.Get()));
    const bool panelUp = shown != 0;
    mark(up(奖励结算面板.Get()));
    mark(up(过场展示.Get()));
    const engine::GameObject* end = 战斗结束面板.Get();
    mark(end && end->activeSelf());
    for (const auto& button : 战斗结束按钮) mark(button && button->gameObject()->activeSelf());
    const engine::UIText* label = 玩法模式文本.Get();
    mark(label && label->isActiveAndEnabled());
    bool changed = !已布局_;
    changed |= 换(印记_.屏幕, w ? w->input.screenSize : engine::Vec2{});
    changed |= 换(印记_.显示, shown);
    changed |= 换(印记_.导演, static_cast<const void*>(director));
    size_t i = 0;
    for (const auto& image : {暂停按钮img, 结算头像1, 结算头像2, 结算头像3}) {
        const engine::UIImage* picture = image.Get();
        if (picture && picture->sprite != 印记_.贴图[i]) changed |= 换(印记_.贴图[i], picture->sprite);
        ++i;
    }
    if (label && label->text != 印记_.模式文字) changed |= 换(印记_.模式文字, label->text);
    const bool objects = 对象_.Renew();
    const bool again = changed || 再排_;
    再排_ = changed;
    已布局_ = true;
    if (again) {
        // The reward stands above the buttons' rows.
        const size_t rows = 结束按钮排列(战斗结束面板.Get(), 战斗结束按钮);
        if (engine::GameObject* reward = 奖励结算面板.Get())
            if (auto* rect = reward->GetComponent<engine::RectTransform>())
                rect->anchoredPosition.y = kRewardY + kResultRowStep * static_cast<float>(std::max<size_t>(rows, 1) - 1);
        跟随文字();
        模式框让位();
        横幅让位();
        宝箱适应();
    }
    if (again || (panelUp && (objects || engine::Switches::Count() != 开关_))) 面板让位();
    开关_ = engine::Switches::Count();
}

void 战斗UI管理脚本::宝箱适应() {
    const engine::GameObject* self = gameObject();
    const engine::GameObject* area = self ? self->parent() : nullptr;
    const 战斗通用事件* d = 战斗通用事件::Instance.Get();
    engine::GameObject* chest = d ? d->群战宝箱面板.Get() : nullptr;
    if (!area || !chest) return;
    // The three cards fit the width the screen shows (an upright phone's band).
    const engine::Rect room = engine::RectTransform::CanvasRectOf(*area);
    const bool narrow = room.width < kChestWidth;
    const float step = narrow ? kCardNarrowStep : kCardStep;
    for (int i = 0; i < 3; ++i)
        for (const auto& child : chest->children())
            if (child->name == "选项" + std::to_string(i + 1))
                if (auto* card = child->GetComponent<engine::RectTransform>()) card->anchoredPosition.x = step * static_cast<float>(i - 1);
    const float scale = std::clamp(room.width / (narrow ? kChestNarrowWidth : kChestWidth), 0.1f, 1.0f);
    chest->transform()->localScale = {scale, scale, 1};
    // Its backdrop still covers what the screen shows.
    if (auto* rect = chest->GetComponent<engine::RectTransform>()) rect->size = {room.width / scale, room.height / scale};
}

void 战斗UI管理脚本::面板让位() {
    engine::GameObject* self = gameObject();
    engine::GameObject* area = self ? self->parent() : nullptr;
    if (!area) return;
    // The panel that is up, if any: the pause panel, the war chest, else the result panel with the
    // result show above it.
    std::vector<engine::GameObject*> up;
    if (engine::GameObject* p = 暂停面板.Get(); p && p->activeInHierarchy()) up.push_back(p);
    const 战斗通用事件* director = 战斗通用事件::Instance.Get();
    if (engine::GameObject* chest = director ? director->群战宝箱面板.Get() : nullptr; chest && chest->activeInHierarchy())
        up.push_back(chest);
    if (up.empty())
        if (engine::GameObject* end = 战斗结束面板.Get(); end && end->activeInHierarchy()) {
            up.push_back(end);
            for (engine::GameObject* o : {奖励结算面板.Get(), 过场展示.Get()})
                if (o && o->activeInHierarchy()) up.push_back(o);
            for (const auto& portrait : {结算头像1, 结算头像2, 结算头像3})
                if (portrait && portrait->gameObject()->activeInHierarchy()) up.push_back(portrait->gameObject());
        }
    if (up.empty()) {
        for (const auto& ref : 让位对象_)
            if (engine::GameObject* o = ref.Get()) o->SetActive(true);
        让位对象_.clear();
        return;
    }
    std::vector<engine::Rect> covered;
    for (engine::GameObject* p : up)
        if (engine::Rect r; 绘制范围(*p, r)) covered.push_back(r);
    // Whether o is a panel that is up or holds one.
    auto holdsUp = [&](const engine::GameObject* o) {
        for (const engine::GameObject* p : up)
            for (const engine::GameObject* a = p; a; a = a->parent())
                if (a == o) return true;
        return false;
    };
    // The groups of the HUD: the visible area's children, and this panel's own children (the pause
    // button with the mode label, the practice tools). A group that holds a panel that is up is
    // looked into instead.
    // The panels themselves never step back for each other (a battle may end under the pause
    // panel: its result waits there). The opening show does: it is drawn over the pause panel,
    // whose buttons it would cross while the battle's first seconds are paused.
    const bool paused = std::find(up.begin(), up.end(), 暂停面板.Get()) != up.end();
    std::vector<const engine::GameObject*> panels{暂停面板.Get(), 战斗结束面板.Get(), 奖励结算面板.Get()};
    if (!paused) panels.push_back(过场展示.Get());
    for (const auto& portrait : {结算头像1, 结算头像2, 结算头像3}) panels.push_back(portrait ? portrait->gameObject() : nullptr);
    if (director) panels.push_back(director->群战宝箱面板.Get());
    std::vector<engine::GameObject*> groups;
    for (engine::GameObject* g : {area, self})
        for (const auto& child : g->children()) {
            engine::GameObject* o = child.get();
            if (o == self || holdsUp(o) || !o->activeSelf()) continue;
            if (std::find(panels.begin(), panels.end(), o) != panels.end()) continue;
            groups.push_back(o);
        }
    for (engine::GameObject* o : groups) {
        bool hide = 有触控(*o);
        if (!hide)
            if (engine::Rect r; 绘制范围(*o, r))
                for (const engine::Rect& c : covered) hide = hide || 相交(r, c);
        if (!hide) continue;
        o->SetActive(false);
        让位对象_.emplace_back(o);
    }
}

void 战斗UI管理脚本::跟随文字() {
    // The pause button's caption is its picture's word, printed as a text of its own (white on
    // the button's colour, at a caption's size) instead of the picture's name.
    if (engine::UIImage* image = 暂停按钮img.Get()) {
        image->label = " ";
        if (auto* caption = image->gameObject()->GetComponentInChildren<engine::UIText>(true)) caption->text = image->sprite;
    }
    // The result's portraits kResultPortraitStep apart, closer where the screen shows less (an
    // upright phone's band): the three and the names under them stay on it.
    float step = kResultPortraitStep;
    const engine::World* w = world();
    if (const engine::GameObject* self = gameObject(); w && self)
        step = std::min(step, HUD可视区域::可见画布(w->input.screenSize).width /
                                  std::max(std::fabs(engine::RectTransform::CanvasScaleOf(*self).x), 1e-3f) / 3);
    float place = -step;
    for (const auto& portrait : {结算头像1, 结算头像2, 结算头像3}) {
        engine::UIImage* image = portrait.Get();
        const float x = place;
        place += step;
        if (!image) continue;
        if (auto* rect = image->GetComponent<engine::RectTransform>()) rect->anchoredPosition.x = x;
        image->label = " ";
        if (auto* name = image->gameObject()->GetComponentInChildren<engine::UIText>(true)) {
            // The name of the fighter-table row the portrait's picture is of, never the picture's.
            name->text.clear();
            if (const 预制体池* pool = 预制体池::Instance.Get())
                for (const 角色信息类& row : pool->忍者池.角色信息)
                    if (row.图标贴图 == image->sprite) {
                        name->text = row.展示名称;
                        break;
                    }
            if (auto* rect = name->GetComponent<engine::RectTransform>()) {
                rect->size.x = step - 5;
                name->fontSize = HUD布局::适合字号(name->text, rect->size.x, kResultName);
            }
        }
    }
}

void 战斗UI管理脚本::模式框让位() {
    const engine::UIText* label = 玩法模式文本.Get();
    const 战斗通用事件* director = 战斗通用事件::Instance.Get();
    const engine::World* w = world();
    if (!label || !director || !w || !label->isActiveAndEnabled()) return;
    const engine::Vec2 screen = w->input.screenSize;
    const bool upright = engine::Camera::Upright(screen);
    const engine::Rect mode = label->CanvasRect();
    // The mode label's printed line, a little below it.
    const float bottom = mode.y + (mode.height - label->Draw().fontSize) / 2 - 8;
    for (engine::GameObject* box : {director->群战模式面板.Get(), director->无尽层数面板.Get()}) {
        if (!box) continue;
        auto* rect = box->GetComponent<engine::RectTransform>();
        const engine::GameObject* parent = box->parent();
        if (!rect || !parent) continue;
        const engine::Rect room = engine::RectTransform::CanvasRectOf(*parent);
        const float parentScale = std::max(std::fabs(engine::RectTransform::CanvasScaleOf(*parent).y), 1e-3f);
        if (upright) {
            // Upright the field is a band across the top and the status rows and controls fill the
            // room below it: the box stands in the band's top-left corner, above where the fighters
            // stand (the clock holds the top middle), at the band's scale or as large as its words
            // read (kMinCaptionCss CSS px).
            const engine::Rect field = HUD可视区域::场地(screen);
            const auto* area = parent->GetComponent<HUD可视区域>();
            const float ratio = area && area->像素比 > 0 ? area->像素比 : engine::WebHost::PixelRatio();
            const float css = std::max(HUD触控尺寸::CSS每单位(screen, ratio), 1e-3f);
            float font = 0;
            for (const engine::UIText* text : box->GetComponentsInChildren<engine::UIText>(true)) font = std::max(font, text->fontSize);
            float scale = field.width / engine::Canvas::kReferenceWidth;
            if (font > 0) scale = std::max(scale, HUD触控尺寸::kMinCaptionCss * 1.01f / (font * css));
            box->transform()->localScale = {scale / parentScale, scale / parentScale, 1};
            const engine::Vec2 half{rect->size.x * scale / 2, rect->size.y * scale / 2};
            rect->anchoredPosition = {(field.x + kModeBoxMargin + half.x - (room.x + room.width / 2)) / parentScale,
                                      (field.y + field.height - kModeBoxMargin - half.y - (room.y + room.height)) / parentScale};
            continue;
        }
        box->transform()->localScale = {1, 1, 1};
        rect->anchoredPosition.x = 0;
        const float scale = std::max(std::fabs(engine::RectTransform::CanvasScaleOf(*box).y), 1e-3f);
        // Anchored at the top middle: its top at most where the label's line ends, never higher
        // than it was laid out.
        const float top = room.y + room.height;
        const float wanted = -(top - bottom) / 1 - rect->size.y * scale / 2;
        rect->anchoredPosition.y = std::min(kModeBoxY, wanted);
    }
}

void 战斗UI管理脚本::横幅让位() {
    engine::GameObject* show = 过场展示.Get();
    auto* rect = show ? show->GetComponent<engine::RectTransform>() : nullptr;
    const engine::World* w = world();
    if (!rect || !w) return;
    std::vector<engine::UIText*> words = show->GetComponentsInChildren<engine::UIText>(true);
    if (!横幅_.kept) 横幅_ = {true, rect->anchoredPosition.y, words.empty() ? 0 : words[0]->fontSize, rect->size};
    auto place = [&](float y, engine::Vec2 size, float font) {
        rect->anchoredPosition.y = y;
        rect->size = size;
        for (engine::UIText* word : words) {
            word->fontSize = font;
            if (auto* r = word->GetComponent<engine::RectTransform>()) r->size = size;
        }
    };
    if (engine::Camera::Upright(w->input.screenSize)) {
        // Where it stands is the visible area's to give (over the field's band).
        place(rect->anchoredPosition.y, 横幅_.size, 横幅_.font);
        return;
    }
    place(横幅_.y, 横幅_.size, 横幅_.font);
    if (!show->activeInHierarchy()) return;
    const float scale = std::max(std::fabs(engine::RectTransform::CanvasScaleOf(*show).y), 1e-3f);
    const engine::Rect laid = engine::RectTransform::CanvasRectOf(*show);
    const float gap = kBannerGap;
    // Its top under what the top middle shows over it.
    float top = laid.y + laid.height;
    const 战斗通用事件* director = 战斗通用事件::Instance.Get();
    for (const engine::UIText* text : {玩法模式文本.Get(), director ? director->战斗倒计时文本.Get() : nullptr}) {
        if (!text || !text->isActiveAndEnabled() || text->text.find_first_not_of(' ') == std::string::npos) continue;
        const engine::Rect r = text->CanvasRect();
        const float line = std::min(text->Draw().fontSize, r.height);
        const float bottom = r.y + (r.height - line) / 2;
        if (bottom < top + gap && r.x < laid.x + laid.width && laid.x < r.x + r.width) top = std::min(top, bottom - gap);
    }
    if (const engine::UIImage* pause = 暂停按钮img.Get(); pause && pause->isActiveAndEnabled()) {
        const engine::Rect r = pause->CanvasRect();
        if (r.y < top + gap && 相交(r, laid)) top = std::min(top, r.y - gap);
    }
    const float height = std::max(top - laid.y, 0.0f);
    if (height >= laid.height - 0.5f) return;
    const engine::Vec2 size{横幅_.size.x, std::max(height, 1.0f) / scale};
    // The word as large as it was laid out for the height left.
    const float font = 横幅_.font * size.y / std::max(横幅_.size.y, 1.0f);
    place(横幅_.y - (laid.height - height) / 2 / scale, size, font);
}

// ---- scene changes and time ----

void 战斗UI管理脚本::设置时间尺度(float scale) {
    if (engine::World* w = world()) w->time.timeScale = scale;
}

void 战斗UI管理脚本::载入场景(const std::string& name) {
    engine::World* w = world();
    if (!w) return;
    if (!engine::World::HasScene(name)) {
        engine::Log::Warning("战斗UI管理脚本: no scene named " + name);
        return;
    }
    w->LoadScene(name);
}

void 战斗UI管理脚本::暂停游戏() {
    if (是否暂停) return;
    // Once the battle has a result its panel is up; the pause panel would open under its banner.
    if (const 战斗通用事件* director = 战斗通用事件::Instance.Get(); director && !director->战斗结果.empty()) return;
    是否暂停 = true;
    if (engine::UIImage* image = 暂停按钮img.Get()) image->sprite = 暂停贴图;
    设置时间尺度(0);
    if (engine::GameObject* panel = 暂停面板.Get()) panel->SetActive(true);
}

void 战斗UI管理脚本::继续() {
    if (!是否暂停) return;
    是否暂停 = false;
    if (engine::GameObject* panel = 暂停面板.Get()) panel->SetActive(false);
    if (engine::UIImage* image = 暂停按钮img.Get()) image->sprite = 运行贴图;
    设置时间尺度(1);
}

void 战斗UI管理脚本::重启场景() {
    if (engine::World* w = world()) 载入场景(w->activeSceneName());
}

void 战斗UI管理脚本::地图切换() {
    if (全局管理脚本* g = 全局()) g->演练模式地图序号 += 1;
    重启场景();
}

void 战斗UI管理脚本::选人() {
    if (是模式(玩法::忍术擂台)) return;
    设置时间尺度(1);
    载入场景(k选人界面);
}

void 战斗UI管理脚本::清空对战阵容并回主界面() {
    全局管理脚本* g = 全局();
    if (g && g->玩法模式 == 玩法::忍术对战 && (g->玩法模式细分 == 玩法细分::玩家小队 || g->玩法模式细分 == 玩法细分::玩家单人)) {
        g->己方阵容.assign(9, 0);
        g->敌方阵容.assign(9, 0);
    }
    设置时间尺度(1);
    载入场景(k主界面);
}

void 战斗UI管理脚本::退出() { 清空对战阵容并回主界面(); }

void 战斗UI管理脚本::强制退出() {
    const 全局管理脚本* g = 全局();
    const engine::World* w = world();
    // A ranked battle left before it is settled counts as lost: also between two bouts and in the
    // seconds between the last bout's end and the settlement. Once settled, leaving records nothing.
    const 战斗通用事件* director = 战斗通用事件::Instance.Get();
    const bool settled = director && director->排位已结算;
    if (g && w && g->是否计算积分 && g->玩法模式 == 玩法::忍术对战 && g->玩法模式细分 == 玩法细分::人机小队 &&
        w->activeSceneName() == k战斗场景 && !settled) {
        BattleResultRecorder::BattleSettle(std::to_string(阵容项(g->己方阵容, 0)),
                                           std::to_string(阵容项(g->己方阵容, 1)),
                                           std::to_string(阵容项(g->己方阵容, 2)), false);
    }
    清空对战阵容并回主界面();
}

void 战斗UI管理脚本::玩法继续() {
    if (!是模式(玩法::无尽试炼)) return;
    载入场景(k战斗加载场景);
}

void 战斗UI管理脚本::玩法复活() {
    全局管理脚本* g = 全局();
    if (!g || g->玩法模式 != 玩法::无尽试炼 || g->金币数量 < k复活价格) return;
    g->金币数量 -= k复活价格;
    存档读档脚本::保存存档("基本");
    if (存档读档脚本::存档实例玩法) {
        存档读档脚本::存档实例玩法->无尽当前血量比例 = 1.0f;
        存档读档脚本::存档实例玩法->无尽当前奥义点 = 4;
    }
    载入场景(k战斗加载场景);
}

战斗UI管理脚本::排位奖惩 战斗UI管理脚本::计算排位奖惩(int rp, int ws) {
    int base = rp < 2170 ? 30 - rp / 70 : 0;
    base = std::max(base, 10);
    const double reward = ws >= 3 ? base * 1.5 : base;
    排位奖惩 stakes;
    // Halves go to the even neighbour (the default rounding mode).
    stakes.获胜积分奖励 = static_cast<int>(std::nearbyint(reward));
    stakes.失败积分惩罚 = 30 - std::min(rp / 80, 10);
    return stakes;
}

void 战斗UI管理脚本::按排位记录设置奖惩(全局管理脚本& g) {
    std::shared_ptr<RankData> rank = SaveManager::GetRankData();
    const 排位奖惩 stakes = 计算排位奖惩(rank ? rank->rankPoint : 0, rank ? rank->winStreak : 0);
    g.获胜积分奖励 = stakes.获胜积分奖励;
    g.失败积分惩罚 = stakes.失败积分惩罚;
}

void 战斗UI管理脚本::再战() {
    全局管理脚本* g = 全局();
    const std::optional<玩法> mode = g ? g->玩法模式.模式() : std::nullopt;
    if (mode == 玩法::无尽试炼) {
        载入场景(k战斗加载场景);
        return;
    }
    if (mode == 玩法::忍术对战) {
        if (!g->是否计算积分 || g->玩法模式细分 != 玩法细分::人机小队) {
            载入场景(k选人界面);
            return;
        }
        按排位记录设置奖惩(*g);
        if (g->敌方阵容.size() < 9) g->敌方阵容.resize(9, 0);
        for (int i = 0; i < 3; ++i) g->敌方阵容[i] = MyTools::生成随机数(8, 14);
        for (int k = 3; k <= 5; ++k) {
            g->敌方阵容[k] = MyTools::生成随机数(0, 28);
            g->敌方阵容[k + 3] = MyTools::生成随机数(0, 36);
        }
        载入场景(k选人界面);
        return;
    }
    重启场景();
}

// ---- practice tools ----

void 战斗UI管理脚本::状态回复() {
    全局管理脚本* g = 全局();
    if (!g) return;
    战斗通用事件* director = 战斗通用事件::Instance.Get();
    for (Character* c : {g->己方角色实例.Get(), g->敌方角色实例.Get()}) {
        if (!c) continue;
        const int d = c->总血量 - c->当前血量;
        if (d <= 0) continue;
        if (director) {
            engine::Vec3 p = c->gameObject()->transform()->position();
            director->生成恢复跳字(d, {p.x, p.y + 3.5f});
        }
        c->当前血量 += d;
    }
    if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->状态UI更新();
}

void 战斗UI管理脚本::无限火力() {
    无限火力启用 = !无限火力启用;
    if (无限火力启用) 设置按钮文字颜色(无限火力按钮.Get(), 1, 0, 0);
    else 设置按钮文字颜色(无限火力按钮.Get(), 1, 1, 1);
}

void 战斗UI管理脚本::设置敌方位置() {
    const 全局管理脚本* g = 全局();
    if (!g) return;
    const Character* own = g->己方角色实例.Get();
    Character* other = g->敌方角色实例.Get();
    if (!own || !other || !own->底座位置 || !other->底座位置) return;
    other->底座位置->SetPosition(own->底座位置->position());
    const bool facingRight = own->攻击方向.x > 0;
    other->攻击方向.x = facingRight ? 1.0f : -1.0f;
    if (engine::Transform* body = other->角色位置.Get())
        body->localEulerAngles = {0, facingRight ? 0.0f : 180.0f, 0};
}

void 战斗UI管理脚本::人机启用() {
    是否人机启用 = !是否人机启用;
    std::vector<人机控制脚本*> opposing;
    if (engine::World* w = world()) {
        for (人机控制脚本* ai : w->FindObjectsOfType<人机控制脚本>(true)) {
            const Character* c = ai->绑定角色.Get();
            if (!c) c = ai->gameObject()->GetComponent<Character>();
            if (c && c->角色归属 == "敌方") opposing.push_back(ai);
        }
    }
    if (opposing.empty()) {
        engine::Log::Info("无可用敌方");
        是否人机启用 = false;
        设置按钮文字颜色(人机按钮.Get(), 0, 0, 0);
        return;
    }
    for (人机控制脚本* ai : opposing) ai->是否启用人机 = 是否人机启用;
    if (是否人机启用) 设置按钮文字颜色(人机按钮.Get(), 1, 0, 0);
    else 设置按钮文字颜色(人机按钮.Get(), 1, 1, 1);
    engine::Log::Info("已启用人机");
}

void 战斗UI管理脚本::切换设备() {
    全局管理脚本* g = 全局();
    if (!g) return;
    if (g->设备显示类型 == "手机") g->设备显示类型 = "电脑";
    else if (g->设备显示类型 == "电脑") g->设备显示类型 = "手机";
    else return;
    if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->图标显示模式(g->设备显示类型);
}

void 战斗UI管理脚本::设置按钮文字颜色(engine::UIButton* button, float r, float g, float b) {
    if (!button) return;
    if (auto* label = button->gameObject()->GetComponentInChildren<engine::UIText>(true)) label->color = {r, g, b, 1};
}

// ---- placeholder layout ----

战斗UI管理脚本* 战斗UI管理脚本::创建战斗面板(engine::GameObject* 画布) {
    if (!画布) return nullptr;
    // A plain object: it fills the canvas's visible area, whose edges the widgets hang from.
    engine::GameObject* root = HUD布局::可视区域(画布)->CreateChild("战斗UI");
    auto* panels = root->AddComponent<战斗UI管理脚本>();

    // The top middle, between the health bars: the battle timer (the director's), the pause
    // button below it, then the mode label.
    // The pause button hangs from a layer at its top edge that grows it downwards on a small
    // screen (to a thumb's size, clear of the timer above); the mode label below moves with it.
    // (The layer sits on a spot of its own, which an upright screen moves.)
    engine::GameObject* pauseSpot = 控件(root, "暂停位置", {0, -85}, {0, 0}, {0.5f, 1});
    engine::GameObject* pauseLayer = 控件(pauseSpot, "暂停按键层", {0, 0}, {0, 0});
    pauseLayer->AddComponent<HUD触控尺寸>();
    engine::UIButton* pause = 按钮(pauseLayer, "暂停按钮", {0, -35}, "", {70, 70});
    panels->玩法模式文本 = 文字(pauseLayer, "玩法模式文本", {0, -105}, {400, 44}, "", 32);
    panels->暂停按钮 = pause;
    panels->暂停按钮img = pause->gameObject()->GetComponent<engine::UIImage>();
    panels->暂停按钮img->sprite = panels->运行贴图;

    // Practice tools down the left edge, below the HUD. Their buttons hang from a layer at the
    // panel's left edge, which grows them rightwards on a small screen (to a thumb's size).
    engine::GameObject* tools = 控件(root, "辅助功能面板", {105, -40}, {170, 400}, {0, 0.5f});
    panels->辅助功能面板 = tools;
    engine::GameObject* toolLayer = 控件(tools, "辅助按键层", {-85, 0}, {0, 0});
    toolLayer->AddComponent<HUD触控尺寸>();
    const engine::Vec2 toolSize{170, 68};
    panels->复位按钮 = 按钮(toolLayer, "复位按钮", {85, 160}, "复位", toolSize);
    panels->人机按钮 = 按钮(toolLayer, "人机按钮", {85, 80}, "人机", toolSize);
    panels->无限火力按钮 = 按钮(toolLayer, "无限火力按钮", {85, 0}, "无限火力", toolSize);
    panels->回复按钮 = 按钮(toolLayer, "回复按钮", {85, -80}, "回复", toolSize);
    panels->设置位置按钮 = 按钮(toolLayer, "设置位置按钮", {85, -160}, "设置位置", toolSize);
    tools->SetActive(false);

    // The pause panel grows as a whole on a small screen, so its buttons reach a thumb's size.
    // Its buttons are a thumb high on a phone as laid out (130 canvas units: 45 CSS px on a page
    // 375 CSS px high).
    // Narrow enough for the band an upright phone shows.
    // Opaque: the fighters do not show through it.
    engine::GameObject* pausePanel = 面板(root, "暂停面板", {0, 0}, {480, 860}, kPanelBackdrop);
    pausePanel->AddComponent<HUD触控尺寸>();
    pausePanel->AddComponent<面板遮挡>();
    panels->暂停面板 = pausePanel;
    // The title and the buttons stand as a column centred on the panel (upright the panel is
    // shortened to them, in the room below the field).
    文字(pausePanel, "标题", {0, 313}, {460, 80}, "暂停", 56);
    const engine::Vec2 pauseButton{300, 130};
    panels->继续按钮 = 按钮(pausePanel, "继续按钮", {0, 163}, "继续", pauseButton);
    panels->选人按钮 = 按钮(pausePanel, "选人按钮", {0, 13}, "选人", pauseButton);
    panels->退出按钮 = 按钮(pausePanel, "退出按钮", {0, -137}, "退出", pauseButton);
    panels->切换设备按钮 = 按钮(pausePanel, "切换设备按钮", {0, -287}, "切换设备", pauseButton);
    pausePanel->SetActive(false);

    // The result, from the top: the banner (the scene's result show), the portraits, the reward
    // and the buttons (laid out as a centred row of the shown ones, see 结束按钮排列).
    engine::GameObject* endPanel = 控件(root, "战斗结束面板", {0, -420}, {1000, 90});
    endPanel->AddComponent<面板遮挡>();
    panels->战斗结束面板 = endPanel;
    // The buttons' row grows about its middle on a small screen.
    engine::GameObject* endLayer = 控件(endPanel, "结束按键层", {0, 0}, {0, 0});
    endLayer->AddComponent<HUD触控尺寸>();
    const char* endNames[4] = {"再战按钮", "退出按钮", "复活按钮", "继续按钮"};
    const char* endCaptions[4] = {"再战", "退出", "复活（10金币）", "继续"};
    for (int i = 0; i < 4; ++i) {
        const engine::Vec2 size{结束按钮宽(endCaptions[i]), kResultButtonHeight};
        engine::UIButton* b = 按钮(endLayer, endNames[i], {0, 0}, endCaptions[i], size);
        b->gameObject()->GetComponentInChildren<engine::UIText>(true)->fontSize = kResultCaption;
        b->gameObject()->SetActive(false);
        panels->战斗结束按钮.push_back(b);
    }
    endPanel->SetActive(false);
    if (auto* area = HUD布局::可视区域(画布)->GetComponent<HUD可视区域>()) {
        area->暂停按键 = pauseSpot;
        area->结算面板 = endPanel;
        area->暂停面板 = pausePanel;
        area->辅助面板 = tools;
    }

    engine::GameObject* rewardPanel = 面板(root, "奖励结算面板", {0, kRewardY}, {440, 170}, kPanelBackdrop);
    rewardPanel->AddComponent<面板遮挡>();
    panels->奖励结算面板 = rewardPanel;
    // Up to three lines (a score, the coins, a failed save) at a size that reads on a phone.
    panels->奖励结算文本 = 文字(rewardPanel, "奖励结算文本", {0, 0}, {420, 150}, "", 48);
    panels->奖励说明文本 = 文字(rewardPanel, "奖励说明文本", {0, -60}, {420, 44}, "", 36);
    rewardPanel->SetActive(false);

    engine::Ref<engine::UIImage>* portraits[3] = {&panels->结算头像1, &panels->结算头像2, &panels->结算头像3};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* o = 面板(root, "结算头像" + std::to_string(i + 1), {kResultPortraitStep * static_cast<float>(i - 1), -90},
                                     {150, 150}, engine::Color::White());
        *portraits[i] = o->GetComponent<engine::UIImage>();
        // The fighter's name below the picture (跟随文字 writes it), as wide as the portraits' step.
        文字(o, "名称", {0, -53}, {kResultPortraitStep - 5, 44}, "", kResultName);
        o->SetActive(false);
    }
    return panels;
}
