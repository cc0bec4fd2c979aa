/*
 * Turns touches on a button into fighter actions in two steps: the pointer events only record a
 * hold and the pointer behind it, and Update acts on that record. Each frame Update rebinds the
 * fighter first, then drops a hold whose pointer is up, and only then sends the action. The static
 * helpers for binding, battle state and held pointers also serve the normal-attack script, so a
 * change to them reaches both.
 */
#include "control/手机按键脚本.h"

#include "control/控制服务.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/UIButton.h"
#include "engine/World.h"
#include "fighter/Character.h"
#include "fighter/状态名.h"
#include "state/全局管理脚本.h"

ENGINE_REGISTER_COMPONENT(手机按键脚本);

namespace {
// The service is looked up on every call, so the default follows whichever one is current; with
// none, the switch does nothing.
void 服务秘卷切人(Character* 己方角色) {
    if (切人接口* service = 切人接口::当前()) service->小队秘卷切人(己方角色);
}
void 服务通灵切人(Character* 己方角色) {
    if (切人接口* service = 切人接口::当前()) service->小队通灵切人(己方角色);
}
}  // namespace

手机按键脚本::切人函数 手机按键脚本::小队秘卷切人函数 = 服务秘卷切人;
手机按键脚本::切人函数 手机按键脚本::小队通灵切人函数 = 服务通灵切人;

void 手机按键脚本::默认切人函数() {
    小队秘卷切人函数 = 服务秘卷切人;
    小队通灵切人函数 = 服务通灵切人;
}

// ---- shared helpers ---------------------------------------------------------------------------

void 手机按键脚本::绑定所属角色(const std::string& 归属, engine::Ref<Character>& 绑定角色) {
    全局管理脚本* global = 全局管理脚本::Instance.Get();
    if (!global) return;
    const engine::Ref<Character>* side = 状态是(归属, "己方")   ? &global->己方角色实例
                                         : 状态是(归属, "敌方") ? &global->敌方角色实例
                                                                : nullptr;
    // A side name other than the two leaves the existing binding as it was, as does a missing
    // manager above.
    if (!side) return;
    const Character* bound = 绑定角色.Get();
    if (!bound || bound != side->Get()) 绑定角色 = *side;
}

bool 手机按键脚本::是否战斗中() {
    const 战斗接口* director = 战斗接口::当前();
    return director && director->是否战斗状态();
}

bool 手机按键脚本::指针按住(const engine::World* world, int pointerId) {
    if (!world) return false;
    // A pointer that is no longer listed counts as released, so a hold cannot outlast its touch.
    for (const engine::PointerState& pointer : world->input.Pointers())
        if (pointer.id == pointerId) return pointer.held;
    return false;
}

bool 手机按键脚本::是否无尽小队() {
    全局管理脚本* global = 全局管理脚本::Instance.Get();
    return global && global->玩法模式 == 玩法::无尽试炼 && global->玩法模式细分 == 玩法细分::无尽小队;
}

// ---- the button -------------------------------------------------------------------------------

void 手机按键脚本::VisitFields(engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("归属", 归属);
    v.Field("按键功能", 按键功能);
}

void 手机按键脚本::Awake() {
    Component::Awake();
    engine::UIButton* button = GetComponent<engine::UIButton>();
    if (!button) {
        engine::Log::Warning("手机按键脚本：" + gameObject()->name + " 上没有按钮，按键无效");
        return;
    }
    // With kNoPointer, Update skips its release test, so 是否按下 set from code is not cleared there
    // until a pointer has pressed the button.
    按住指针_ = kNoPointer;
    engine::Ref<手机按键脚本> self(this);
    button->AddPointerDownListener([self](const engine::UIPointerEvent& e) {
        if (手机按键脚本* s = self.Get()) s->OnPointerDown(e);
    });
    button->AddPointerUpListener([self](const engine::UIPointerEvent& e) {
        if (手机按键脚本* s = self.Get()) s->OnPointerUp(e);
    });
    button->AddPointerEnterListener([self](const engine::UIPointerEvent& e) {
        if (手机按键脚本* s = self.Get()) s->OnPointerEnter(e);
    });
    button->AddPointerExitListener([self](const engine::UIPointerEvent& e) {
        if (手机按键脚本* s = self.Get()) s->OnPointerExit(e);
    });
}

void 手机按键脚本::OnPointerDown(const engine::UIPointerEvent& e) {
    // Binding happens in Update, so a press that arrives before a fighter is bound is dropped, not
    // remembered.
    if (绑定角色 == nullptr) return;
    是否按下 = true;
    按住指针_ = e.pointerId;
}

void 手机按键脚本::OnPointerUp(const engine::UIPointerEvent&) {
    if (绑定角色 != nullptr) 是否按下 = false;
}

// A finger already down that slides onto the button presses it.
void 手机按键脚本::OnPointerEnter(const engine::UIPointerEvent& e) {
    // Enter alone is not a press: a mouse hovering over the button with nothing held down must not
    // trigger the skill.
    if (绑定角色 == nullptr || !指针按住(world(), e.pointerId)) return;
    是否按下 = true;
    按住指针_ = e.pointerId;
}

void 手机按键脚本::OnPointerExit(const engine::UIPointerEvent&) {
    if (绑定角色 != nullptr) 是否按下 = false;
}

void 手机按键脚本::Update() {
    Component::Update();
    绑定所属角色(归属, 绑定角色);
    // Runs ahead of the battle test, so a finger lifted while no battle is on does not leave a
    // hold that fires when fighting starts.
    if (是否按下 && 按住指针_ != kNoPointer && 绑定角色 != nullptr && !指针按住(world(), 按住指针_)) 是否按下 = false;
    Character* fighter = 绑定角色.Get();
    if (!fighter || !是否按下 || !是否战斗中()) return;
    // A move cancelled by walking keeps the skill buttons quiet until its timer is cleared.
    if (fighter->移动取消后摇计时 != 0) return;

    switch (按键功能) {
        case 1: fighter->按下(Character::出招按键::一技能); break;
        case 2: fighter->按下(Character::出招按键::二技能); break;
        case 3: fighter->按下(Character::出招按键::奥义); break;
        case 5:
        case 6: {
            if (!是否无尽小队()) {
                if (按键功能 == 5)
                    fighter->按下(Character::出招按键::秘卷);
                else
                    fighter->按下(Character::出招按键::通灵);
                break;
            }
            全局管理脚本* global = 全局管理脚本::Instance.Get();
            Character* own = global ? global->己方角色实例.Get() : nullptr;
            const 切人函数& 切人 = 按键功能 == 5 ? 小队秘卷切人函数 : 小队通灵切人函数;
            // The squad switch gets the own side's fighter whatever 归属 says. The function is
            // tested because calling an empty std::function throws.
            if (own && 切人) 切人(own);
            break;
        }
        case 7: fighter->按下(Character::出招按键::子技能一); break;
        case 8: fighter->按下(Character::出招按键::子技能二); break;
        // Function 4 also ends here, since the layout gives substitution to 手机点按脚本.
        default: break;
    }
}
