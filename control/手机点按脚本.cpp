/*
 * Turns press and release events of a button into a held flag, and while the flag is set and a
 * battle is on, repeats one action on the bound fighter every frame. Awake connects the listeners,
 * and Update calls 绑定所属角色 before it looks at the fighter.
 */
#include "control/手机点按脚本.h"

#include "control/手机按键脚本.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/UIButton.h"
#include "fighter/Character.h"

ENGINE_REGISTER_COMPONENT(手机点按脚本);

void 手机点按脚本::VisitFields(engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("归属", 归属);
    v.Field("按键功能", 按键功能);
}

void 手机点按脚本::Awake() {
    Component::Awake();
    engine::UIButton* button = GetComponent<engine::UIButton>();
    if (!button) {
        engine::Log::Warning("手机点按脚本：" + gameObject()->name + " 上没有按钮，按键无效");
        return;
    }
    // The listeners capture a Ref instead of this and test it at every event, so an event does
    // nothing once the Ref reads null.
    engine::Ref<手机点按脚本> self(this);
    button->AddPointerDownListener([self](const engine::UIPointerEvent& e) {
        if (手机点按脚本* s = self.Get()) s->OnPointerDown(e);
    });
    button->AddPointerUpListener([self](const engine::UIPointerEvent& e) {
        if (手机点按脚本* s = self.Get()) s->OnPointerUp(e);
    });
}

void 手机点按脚本::OnPointerDown(const engine::UIPointerEvent&) {
    // A press with no fighter bound is dropped, not remembered.
    if (绑定角色 != nullptr) 是否按下 = true;
}

void 手机点按脚本::OnPointerUp(const engine::UIPointerEvent&) {
    if (绑定角色 != nullptr) 是否按下 = false;
}

void 手机点按脚本::Update() {
    Component::Update();
    手机按键脚本::绑定所属角色(归属, 绑定角色);
    Character* fighter = 绑定角色.Get();
    if (!fighter || !是否按下 || !手机按键脚本::是否战斗中()) return;
    switch (按键功能) {
        case 4: fighter->按下(Character::出招按键::替身); break;
        case 5: fighter->按下(Character::出招按键::秘卷); break;
        case 6: fighter->按下(Character::出招按键::通灵); break;
        default: break;
    }
}
