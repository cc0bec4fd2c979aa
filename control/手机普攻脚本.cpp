/*
 * Sends the normal attack to the side's fighter on every frame its touch button is held during
 * battle. Pointer events set or clear the hold, and Update rebinds the fighter, checks that the
 * holding pointer is still down and then presses.
 */
#include "control/手机普攻脚本.h"

#include "control/手机按键脚本.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/UIButton.h"
#include "fighter/Character.h"

ENGINE_REGISTER_COMPONENT(手机普攻脚本);

void 手机普攻脚本::VisitFields(engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("归属", 归属);
}

void 手机普攻脚本::Awake() {
    Component::Awake();
    engine::UIButton* button = GetComponent<engine::UIButton>();
    if (!button) {
        engine::Log::Warning("手机普攻脚本：" + gameObject()->name + " 上没有按钮，按键无效");
        return;
    }
    按住指针_ = 手机按键脚本::kNoPointer;
    // The listeners hold a Ref and resolve it at each event, so one whose script no longer
    // resolves does nothing.
    engine::Ref<手机普攻脚本> self(this);
    button->AddPointerDownListener([self](const engine::UIPointerEvent& e) {
        if (手机普攻脚本* s = self.Get()) s->OnPointerDown(e);
    });
    button->AddPointerUpListener([self](const engine::UIPointerEvent& e) {
        if (手机普攻脚本* s = self.Get()) s->OnPointerUp(e);
    });
    button->AddPointerEnterListener([self](const engine::UIPointerEvent& e) {
        if (手机普攻脚本* s = self.Get()) s->OnPointerEnter(e);
    });
    button->AddPointerExitListener([self](const engine::UIPointerEvent& e) {
        if (手机普攻脚本* s = self.Get()) s->OnPointerExit(e);
    });
}

void 手机普攻脚本::OnPointerDown(const engine::UIPointerEvent& e) {
    if (绑定角色 == nullptr) return;
    是否按下 = true;
    按住指针_ = e.pointerId;
}

void 手机普攻脚本::OnPointerUp(const engine::UIPointerEvent&) {
    if (绑定角色 != nullptr) 是否按下 = false;
}

void 手机普攻脚本::OnPointerEnter(const engine::UIPointerEvent& e) {
    if (绑定角色 == nullptr || !手机按键脚本::指针按住(world(), e.pointerId)) return;
    是否按下 = true;
    按住指针_ = e.pointerId;
}

void 手机普攻脚本::OnPointerExit(const engine::UIPointerEvent&) {
    if (绑定角色 != nullptr) 是否按下 = false;
}

void 手机普攻脚本::Update() {
    Component::Update();
    手机按键脚本::绑定所属角色(归属, 绑定角色);
    // Example: finger 2 pressed elsewhere and slid on, so 按住指针_ is 2; once finger 2 is up, this
    // test ends the hold.
    if (是否按下 && 按住指针_ != 手机按键脚本::kNoPointer && 绑定角色 != nullptr &&
        !手机按键脚本::指针按住(world(), 按住指针_))
        是否按下 = false;
    Character* fighter = 绑定角色.Get();
    if (!fighter || !是否按下 || !手机按键脚本::是否战斗中()) return;
    // Unlike the skill buttons, this does not wait for 移动取消后摇计时 to be zero, so the press is sent
    // while that timer is set.
    fighter->按下(Character::出招按键::普攻);
}
