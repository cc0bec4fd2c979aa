#include "roster/celestial/six_path/六道子技能UI脚本.h"

#include "battle/显示UI脚本.h"
#include "control/人机控制脚本.h"
#include "engine/ComponentRegistry.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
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

}  // namespace

// The wheel's layout: the central button on the sub-skill icon's place, the four summon buttons
// around it (up, left, down, right), the cooldown label over the centre.
engine::GameObject* 六道子技能UI脚本::创建轮盘(engine::World& world) {
    engine::GameObject* root = world.CreateObject("六道子技能UI");
    root->transform()->SetPosition({-99, 0, 0});
    root->AddComponent<engine::RectTransform>()->size = {120, 120};
    auto* wheel = root->AddComponent<六道子技能UI脚本>();
    constexpr engine::Vec2 k位置[] = {{0, 130}, {-130, 0}, {0, -130}, {130, 0}, {0, 0}};
    for (int i = 0; i < 5; ++i) {
        engine::GameObject* b = root->CreateChild(i < 4 ? "孙技能" + std::to_string(i + 1) : std::string("子技能"));
        auto* rect = b->AddComponent<engine::RectTransform>();
        rect->anchoredPosition = k位置[i];
        rect->size = i < 4 ? engine::Vec2{100, 100} : engine::Vec2{120, 120};
        auto* image = b->AddComponent<engine::UIImage>();
        image->color = {0.35f, 0.2f, 0.45f, 0.9f};
        b->AddComponent<engine::UIButton>();
        auto* click = b->AddComponent<六道子技能点击脚本>();
        click->绑定UI = wheel;
        click->按键功能 = i + 1;
        wheel->孙技能图标.emplace_back(image);
        wheel->孙物体.emplace_back(b);
        b->SetActive(false);
    }
    engine::GameObject* label = root->CreateChild("子技能冷却文本");
    label->AddComponent<engine::RectTransform>()->size = {120, 60};
    auto* text = label->AddComponent<engine::UIText>();
    text->fontSize = 40;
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
    auto* myRect = gameObject()->GetComponent<engine::RectTransform>();
    auto* iconRect = icon->gameObject()->GetComponent<engine::RectTransform>();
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
