#include "roster/celestial/six_path/六道子技能UI脚本.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "battle/HUD布局.h"
#include "battle/显示UI脚本.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/UIDragArea.h"
#include "engine/WebHost.h"
#include "control/人机控制脚本.h"
#include "engine/ComponentRegistry.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/Switches.h"
#include "engine/Transform.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "engine/World.h"
#include "roster/celestial/six_path/Havrenn.h"
#include "roster/celestial/six_path/六道管理脚本.h"
#include "state/全局管理脚本.h"

ENGINE_REGISTER_COMPONENT(六道子技能UI脚本);
ENGINE_REGISTER_COMPONENT(六道子技能点击脚本);

namespace {

engine::UIImage* 子技能图标of(const std::string& 归属) {
    显示UI脚本* hud = 显示UI脚本::Instance.Get();
    if (!hud) return nullptr;
    if (归属 == "己方") return hud->己方子技能一图标.Get();
    if (归属 == "敌方") return hud->敌方子技能一图标.Get();
    return nullptr;
}

// The summon buttons' own spots around the centre (up, left, down, right), the centre's, and the
// sides of the buttons (wheel units).
constexpr engine::Vec2 k位置[] = {{0, 130}, {-130, 0}, {0, -130}, {130, 0}, {0, 0}};
constexpr float k孙边 = 100, k子边 = 120;
// The caption's largest font (wheel units) and the cooldown number's.
constexpr float k文字字号 = 28, k冷却字号 = 40;

// The rect of `o`: the one found before while it is still on `o` and not on its way out (a
// component added later comes after it), else searched for again (and kept in `known`).
engine::RectTransform* 框of(engine::GameObject* o, engine::Ref<engine::RectTransform>& known) {
    if (engine::RectTransform* kept = known.Get(); kept && kept->gameObject() == o && !kept->beingDestroyed())
        return kept;
    engine::RectTransform* found = o->GetComponent<engine::RectTransform>();
    known = found;
    return found;
}

bool 在内(const engine::GameObject* o, const engine::GameObject* root) {
    for (; o; o = o->parent())
        if (o == root) return true;
    return false;
}

bool 相交(const engine::Rect& a, const engine::Rect& b, float air) {
    return a.x < b.x + b.width + air && b.x < a.x + a.width + air && a.y < b.y + b.height + air && b.y < a.y + a.height + air;
}

}  // namespace

std::string 六道子技能UI脚本::按键文字(const std::string& 贴图) {
    static const std::pair<const char*, const char*> k文字[] = {
        {"六道图标天道", "天道"},         {"六道图标人间道", "人间"},       {"六道图标修罗道", "修罗"},
        {"六道图标饿鬼道", "饿鬼"},       {"六道图标地狱道", "地狱"},       {"六道图标畜生道", "畜生"},
        {"六道图标畜生道子技能", "召唤"}, {"六道图标饿鬼道子技能", "护盾"}, {"六道图标阎王子技能", "阎王"},
    };
    for (const auto& [sprite, caption] : k文字)
        if (贴图 == sprite) return caption;
    return "";
}

// The wheel's layout: the central button on the sub-skill icon's place, the four summon buttons
// around it (up, left, down, right), the cooldown label over the centre.
engine::GameObject* 六道子技能UI脚本::创建轮盘(engine::World& world) {
    engine::GameObject* root = world.CreateObject("六道子技能UI");
    root->transform()->SetPosition({-99, 0, 0});
    root->AddComponent<engine::RectTransform>()->size = {120, 120};
    auto* wheel = root->AddComponent<六道子技能UI脚本>();
    for (int i = 0; i < 5; ++i) {
        engine::GameObject* b = root->CreateChild(i < 4 ? "孙技能" + std::to_string(i + 1) : std::string("子技能"));
        auto* rect = b->AddComponent<engine::RectTransform>();
        rect->anchoredPosition = k位置[i];
        const float side = i < 4 ? k孙边 : k子边;
        rect->size = {side, side};
        auto* image = b->AddComponent<engine::UIImage>();
        image->color = {0.35f, 0.2f, 0.45f, 0.9f};
        // The button's caption says what it does; the sprite's name is never printed.
        image->label = " ";
        engine::GameObject* caption = b->CreateChild("名称");
        caption->AddComponent<engine::RectTransform>()->size = {side, k文字字号 + 4};
        caption->AddComponent<engine::UIText>()->fontSize = k文字字号;
        b->AddComponent<engine::UIButton>();
        auto* click = b->AddComponent<六道子技能点击脚本>();
        click->绑定UI = wheel;
        click->按键功能 = i + 1;
        wheel->孙技能图标.emplace_back(image);
        wheel->孙物体.emplace_back(b);
        b->SetActive(false);
    }
    // The cooldown number on the central button, below its caption.
    engine::GameObject* label = wheel->孙物体[4]->CreateChild("子技能冷却文本");
    auto* labelRect = label->AddComponent<engine::RectTransform>();
    labelRect->size = {k子边, k冷却字号 + 8};
    labelRect->anchoredPosition = {0, -(k子边 - k冷却字号 - 8) / 2 + 4};
    auto* text = label->AddComponent<engine::UIText>();
    text->fontSize = k冷却字号;
    wheel->子技能冷却文本 = text;
    return root;
}

void 六道子技能UI脚本::初始化(六道管理脚本* 管理器) {
    绑定六道管理器 = 管理器;
    Havrenn* first = 管理器 ? 管理器->身体(0) : nullptr;
    归属 = first ? first->角色控制方 : std::string();
}

// Takes the icon's place: its parent and scale, and its position (every frame on a phone) or the
// fixed desktop place beside it.
void 六道子技能UI脚本::跟随图标(bool 每帧) {
    engine::UIImage* icon = 子技能图标of(归属);
    if (!icon) return;
    engine::Transform* mine = transform();
    engine::Transform* theirs = icon->transform();
    if (!每帧 && mine->parent() != theirs->parent()) mine->SetParent(theirs->parent(), false);
    engine::RectTransform* myRect = 框of(gameObject(), 本框_);
    engine::RectTransform* iconRect = 框of(icon->gameObject(), 图标框_);
    const 全局管理脚本* g = 全局管理脚本::Instance.Get();
    const bool phone = !g || g->设备显示类型 == "手机";
    if (!每帧 || phone) {
        if (myRect && iconRect) myRect->anchoredPosition = iconRect->anchoredPosition;
        mine->localPosition = theirs->localPosition;
    } else {
        if (myRect) myRect->anchoredPosition = {50, 100};
        mine->localPosition = {50, 100, 0};
    }
    mine->localScale = theirs->localScale;
    // A run that draws nothing keeps the placement the opening gave (its HUD stays as laid out).
    if (!每帧 || !engine::Application::drawsNothing) 避让();
}

bool 六道子技能UI脚本::旁物过时() {
    const engine::World* w = world();
    bool stale = !已找_ || engine::Switches::Count() != 开关_;
    stale |= 对象_.Renew();
    // A canvas enabled, disabled, made or given up is an object switched, made or given up; its
    // drawing order is a field of its own.
    size_t i = 0;
    for (const engine::Component* c : w->liveCanvases()) {
        const auto* canvas = static_cast<const engine::Canvas*>(c);
        if (i >= 画布_.size() || 画布_[i].first != canvas || 画布_[i].second != canvas->sortingOrder) stale = true;
        ++i;
    }
    return stale || i != 画布_.size();
}

void 六道子技能UI脚本::避让() {
    const engine::World* w = world();
    engine::GameObject* root = gameObject();
    if (!w || !root || 孙物体.size() < 5 || !孙物体[4]) return;
    const bool fresh = 旁物过时();
    if (fresh) {
        旁物_.clear();
        画布_.clear();
        for (const engine::Component* c : w->liveCanvases()) {
            const auto* canvas = static_cast<const engine::Canvas*>(c);
            画布_.emplace_back(canvas, canvas->sortingOrder);
        }
        for (engine::Canvas* canvas : engine::Canvas::ActiveCanvases(*w)) {
            if (!canvas->isActiveAndEnabled()) continue;
            for (engine::GameObject* o : canvas->ObjectsInDrawOrder()) {
                if (在内(o, root)) continue;
                旁物 one{o, o->GetComponent<engine::UIText>(), o->GetComponent<engine::UIButton>(), o->GetComponent<engine::UIDragArea>()};
                if (one.text || one.button || one.drag) 旁物_.push_back(one);
            }
        }
        尺寸_.clear();
        for (engine::GameObject* up = root->parent(); up; up = up->parent())
            if (const auto* sizes = up->GetComponent<HUD触控尺寸>()) 尺寸_.push_back(sizes);
        已找_ = true;
        开关_ = engine::Switches::Count();
    }
    const engine::Vec2 screen = w->input.screenSize;
    // Which of them show: a shown text stays readable (no button of the wheel over it); every
    // other shown control is steered clear of (the sub-skill icon the wheel stands on among them:
    // its button does the sub-skill too).
    std::vector<uint8_t> shown;
    shown.reserve(旁物_.size() + 孙物体.size());
    for (const 旁物& one : 旁物_) {
        const engine::UIText* text = one.text;
        const bool readable =
            text && text->isActiveAndEnabled() && text->color.a > 0.01f && text->text.find_first_not_of(' ') != std::string::npos;
        const bool control = (one.button && one.button->isActiveAndEnabled()) || (one.drag && one.drag->isActiveAndEnabled());
        shown.push_back(static_cast<uint8_t>((readable ? 1 : 0) | (control ? 2 : 0)));
    }
    for (const auto& o : 孙物体) shown.push_back(o && o->activeSelf() ? 1 : 0);
    // Nothing the placement was worked out from has changed: it stands.
    if (!fresh && screen.x == 屏幕_.x && screen.y == 屏幕_.y && shown == 显示_ && 位置_.Unchanged()) {
        更新文字(缩放_.y);
        return;
    }
    std::vector<const engine::GameObject*> watched{root};
    std::vector<engine::Rect> others;
    engine::Rect here;
    engine::Vec2 scale;
    {
        // Reading the placements moves nothing.
        const engine::RectTransform::SamePlacements placements;
        here = engine::RectTransform::CanvasRectOf(*root);
        scale = engine::RectTransform::CanvasScaleOf(*root);
        // A button or a drag area short of a whole panel.
        for (size_t i = 0; i < 旁物_.size(); ++i) {
            const 旁物& one = 旁物_[i];
            if (shown[i] != 0) watched.push_back(one.object);
            if (shown[i] & 1) others.push_back(one.text->CanvasRect());
            if (!(shown[i] & 2)) continue;
            const engine::Rect r = engine::RectTransform::CanvasRectOf(*one.object);
            if (r.width >= engine::Canvas::kReferenceWidth - 1 && r.height >= engine::Canvas::kReferenceHeight - 1) continue;
            others.push_back(r);
        }
    }
    屏幕_ = screen;
    缩放_ = scale;
    显示_ = std::move(shown);
    位置_.Take(watched);
    std::vector<float> basis{here.x, here.y, scale.x, scale.y, screen.x, screen.y};
    for (const engine::Rect& r : others) basis.insert(basis.end(), {r.x, r.y, r.width, r.height});
    for (const auto& o : 孙物体) basis.push_back(o && o->activeSelf() ? 1.0f : 0.0f);
    更新文字(scale.y);
    if (basis == 避让依据_) return;
    避让依据_ = std::move(basis);

    // Where the buttons may stand: the shown canvas below the status groups (upright below the
    // field and the status rows under it).
    const engine::Rect visible = HUD可视区域::可见画布(screen);
    float top = engine::Camera::Upright(screen) ? HUD可视区域::场地(screen).y : visible.height - HUD触控尺寸::kTopClear;
    if (const auto* area = w->FindObjectOfType<HUD可视区域>())
        for (const auto& group : area->缩放对象)
            if (group && group->activeInHierarchy())
                for (const engine::UIImage* image : group->GetComponentsInChildren<engine::UIImage>(false))
                    top = std::min(top, image->CanvasRect().y);
    const engine::Rect room{visible.x, 0, visible.width, top};
    constexpr float kAir = 4;  // canvas units between two controls
    const engine::Vec2 c = here.Center();
    auto at = [&](engine::Vec2 p, float side) {
        const float w = side * std::fabs(scale.x), h = side * std::fabs(scale.y);
        return engine::Rect{c.x + p.x * scale.x - w / 2, c.y + p.y * scale.y - h / 2, w, h};
    };
    auto fits = [&](const engine::Rect& r, const std::vector<engine::Rect>& taken) {
        if (r.x < room.x || r.x + r.width > room.x + room.width || r.y < room.y || r.y + r.height > room.y + room.height) return false;
        return std::none_of(taken.begin(), taken.end(), [&](const engine::Rect& t) { return 相交(r, t, kAir); });
    };
    // Spots round a point, nearest first: its own one, then rings of eight.
    constexpr engine::Vec2 kWays[] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}, {-0.7071f, 0.7071f}, {-0.7071f, -0.7071f},
                                      {0.7071f, -0.7071f}, {0.7071f, 0.7071f}};
    auto spots = [&](engine::Vec2 around, engine::Vec2 own) {
        std::vector<engine::Vec2> out{around + own};
        for (float radius : {130.0f, 240.0f, 350.0f, 460.0f})
            for (const engine::Vec2 way : kWays) out.push_back(around + way * radius);
        return out;
    };
    // The summon buttons round a centre: each on its first free spot; false when one has none.
    auto place = [&](engine::Vec2 centre, std::vector<engine::Vec2>& placed) {
        std::vector<engine::Rect> taken = others;
        taken.push_back(at(centre, k子边));
        bool all = true;
        placed.clear();
        for (int i = 0; i < 4; ++i) {
            engine::Vec2 chosen = centre + k位置[i];
            bool found = false;
            if (孙物体[i] && 孙物体[i]->activeSelf())
                for (const engine::Vec2 spot : spots(centre, k位置[i]))
                    if (fits(at(spot, k孙边), taken)) {
                        chosen = spot;
                        found = true;
                        break;
                    }
            if (孙物体[i] && 孙物体[i]->activeSelf()) {
                all = all && found;
                taken.push_back(at(chosen, k孙边));
            }
            placed.push_back(chosen);
        }
        return all;
    };
    // The central button on the first free spot by the icon from which its summons fit round it.
    engine::Vec2 centre{0, 0};
    std::vector<engine::Vec2> summons;
    bool settled = false;
    for (const engine::Vec2 spot : spots({0, 0}, {0, 0})) {
        if (!fits(at(spot, k子边), others)) continue;
        if (place(spot, summons)) {
            centre = spot;
            settled = true;
            break;
        }
    }
    if (!settled) place(centre, summons);
    if (auto* rect = 孙物体[4]->GetComponent<engine::RectTransform>()) rect->anchoredPosition = centre;
    for (int i = 0; i < 4; ++i)
        if (auto* rect = 孙物体[i] ? 孙物体[i]->GetComponent<engine::RectTransform>() : nullptr) rect->anchoredPosition = summons[i];
}

void 六道子技能UI脚本::更新文字(float 缩放) {
    const engine::World* w = world();
    if (!w) return;
    // Read at 12 CSS px or more on the screen in use (the page's pixel ratio, or the one the HUD's
    // touch buttons were told), as large as fits the button.
    float ratio = engine::WebHost::PixelRatio();
    for (const HUD触控尺寸* sizes : 尺寸_)
        if (sizes->像素比 > 0) ratio = sizes->像素比;
    const float css = HUD触控尺寸::CSS每单位(w->input.screenSize, ratio) * std::fabs(缩放);
    const float least = css > 0 ? HUD触控尺寸::kMinCaptionCss / css : 0;
    // On a phone the field shows through the buttons, as through the other touch buttons.
    const 全局管理脚本* g = 全局管理脚本::Instance.Get();
    const float alpha = g && g->设备显示类型 == "手机" ? HUD布局::kTouchAlpha : 0.9f;
    // The captions stay as fitted while their sizes and the buttons' sprites and alpha do.
    bool same = least == 文字最小_ && alpha == 文字透明_ && 文字依据_.size() == 孙技能图标.size();
    for (size_t i = 0; same && i < 孙技能图标.size(); ++i) {
        const engine::UIImage* image = 孙技能图标[i].Get();
        same = image ? image->sprite == 文字依据_[i] && image->color.a == alpha : 文字依据_[i].empty();
    }
    if (same) return;
    文字最小_ = least;
    文字透明_ = alpha;
    文字依据_.assign(孙技能图标.size(), std::string());
    for (size_t i = 0; i < 孙技能图标.size(); ++i)
        if (const engine::UIImage* image = 孙技能图标[i].Get()) 文字依据_[i] = image->sprite;
    for (size_t i = 0; i < 孙物体.size() && i < 孙技能图标.size(); ++i) {
        engine::GameObject* b = 孙物体[i].Get();
        engine::UIImage* image = 孙技能图标[i].Get();
        if (!b || !image) continue;
        image->color.a = alpha;
        const float side = i < 4 ? k孙边 : k子边;
        for (const auto& child : b->children()) {
            auto* caption = child->name == "名称" ? child->GetComponent<engine::UIText>() : nullptr;
            auto* rect = caption ? child->GetComponent<engine::RectTransform>() : nullptr;
            if (!rect) continue;
            caption->text = 按键文字(image->sprite);
            caption->fontSize = std::max(least, HUD布局::适合字号(caption->text, side * 0.9f, k文字字号));
            rect->size = {side, caption->fontSize + 4};
            // The central button's caption over its cooldown number.
            rect->anchoredPosition = {0, i < 4 ? 0 : (side - rect->size.y) / 2 - 4};
        }
    }
}

void 六道子技能UI脚本::启用轮盘(int 类型) {
    跟随图标(false);
    六道管理脚本* m = 绑定六道管理器.Get();
    auto icon = [&](int k) {
        return m && k < static_cast<int>(m->二技能图标.size()) ? m->二技能图标[k] : std::string();
    };
    auto show = [&](int i, bool on) {
        if (i < static_cast<int>(孙物体.size()))
            if (engine::GameObject* o = 孙物体[i].Get()) o->SetActive(on);
    };
    auto centre = [&](int k) {
        if (孙技能图标.size() > 4)
            if (engine::UIImage* image = 孙技能图标[4].Get()) image->sprite = icon(k);
    };
    if (类型 == 3) {
        show(4, true);
        centre(8);
    } else if (类型 == 2) {
        show(4, true);
        centre(7);
    } else if (类型 == 1) {
        for (int i = 0; i < 5; ++i) show(i, true);
        centre(6);
        // The four other bodies' icons from the first opening on.
        畜生道子技能图标更新();
    } else {
        return;
    }
    是否启用 = true;
}

void 六道子技能UI脚本::关闭轮盘() {
    for (auto& o : 孙物体)
        if (engine::GameObject* obj = o.Get()) obj->SetActive(false);
    是否启用 = false;
}

void 六道子技能UI脚本::畜生道子技能图标更新() {
    六道管理脚本* m = 绑定六道管理器.Get();
    if (!m) return;
    int k = 0;
    for (int i = 0; i < 6; ++i) {
        if (i == m->当前主道序号 || i == m->当前副道序号) continue;
        if (k < static_cast<int>(孙技能图标.size()))
            if (engine::UIImage* image = 孙技能图标[k].Get())
                image->sprite = i < static_cast<int>(m->二技能图标.size()) ? m->二技能图标[i] : std::string();
        ++k;
    }
}

void 六道子技能UI脚本::孙技能一点击() {
    if (六道管理脚本* m = 绑定六道管理器.Get()) m->六道切人子技能(1);
}
void 六道子技能UI脚本::孙技能二点击() {
    if (六道管理脚本* m = 绑定六道管理器.Get()) m->六道切人子技能(2);
}
void 六道子技能UI脚本::孙技能三点击() {
    if (六道管理脚本* m = 绑定六道管理器.Get()) m->六道切人子技能(3);
}
void 六道子技能UI脚本::孙技能四点击() {
    if (六道管理脚本* m = 绑定六道管理器.Get()) m->六道切人子技能(4);
}
void 六道子技能UI脚本::子技能点击() {
    if (六道管理脚本* m = 绑定六道管理器.Get()) m->六道子技能();
}

void 六道子技能UI脚本::Update() {
    Component::Update();
    if (!是否启用) return;
    int keys[4];
    if (归属 == "己方") {
        keys[0] = '1', keys[1] = '2', keys[2] = '3', keys[3] = '4';
    } else if (归属 == "敌方") {
        keys[0] = engine::KeyCode::KeypadDivide, keys[1] = engine::KeyCode::KeypadMultiply;
        keys[2] = engine::KeyCode::KeypadPlus, keys[3] = engine::KeyCode::KeypadMinus;
    } else {
        return;
    }
    跟随图标(true);
    // The other side's keys act only when that side is player-controlled.
    if (归属 == "敌方") {
        六道管理脚本* m = 绑定六道管理器.Get();
        Havrenn* main = m ? m->主道() : nullptr;
        人机控制脚本* ai = main ? main->人机控制器.Get() : nullptr;
        if (!main || (ai && ai->是否启用人机)) return;
    }
    if (engine::Input::GetKey(keys[0])) 孙技能一点击();
    if (engine::Input::GetKey(keys[1])) 孙技能二点击();
    if (engine::Input::GetKey(keys[2])) 孙技能三点击();
    if (engine::Input::GetKey(keys[3])) 孙技能四点击();
}

// ---- the buttons -------------------------------------------------------------------------------

void 六道子技能点击脚本::Awake() {
    Component::Awake();
    if (auto* button = gameObject()->GetComponent<engine::UIButton>()) {
        engine::Ref<六道子技能点击脚本> self = this;
        button->AddPointerDownListener([self](const engine::UIPointerEvent&) {
            if (self) self->按下();
        });
        button->AddPointerUpListener([self](const engine::UIPointerEvent&) {
            if (self) self->抬起();
        });
    }
}

void 六道子技能点击脚本::按下() {
    if (绑定UI) 是否按下 = true;
}
void 六道子技能点击脚本::抬起() {
    if (绑定UI) 是否按下 = false;
}

void 六道子技能点击脚本::Update() {
    Component::Update();
    六道子技能UI脚本* ui = 绑定UI.Get();
    if (!ui || !是否按下) return;
    switch (按键功能) {
        case 1: ui->孙技能一点击(); break;
        case 2: ui->孙技能二点击(); break;
        case 3: ui->孙技能三点击(); break;
        case 4: ui->孙技能四点击(); break;
        case 5: ui->子技能点击(); break;
        default: break;
    }
}
