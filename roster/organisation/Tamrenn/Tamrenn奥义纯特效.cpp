/*
 * Answers the four events of the cut-in clip: two act on the camera, two spawn a hit box.
 * OnAnimationEvent matches the event's name and passes unknown names to the base class. Both
 * strikes start from the shared high row and go through the bound fighter, so no box appears once
 * that fighter is gone.
 */
#include "battle/镜头效果.h"
#include "roster/organisation/Tamrenn/Tamrenn奥义纯特效.h"

#include "engine/ComponentRegistry.h"
#include "fighter/Character.h"
#include "fighter/攻击框行.h"

ENGINE_REGISTER_COMPONENT(Tamrenn奥义纯特效);
ENGINE_DECLARE_EVENT_FUNCTION(Tamrenn奥义_屏幕震动, "屏幕震动");
ENGINE_DECLARE_EVENT_FUNCTION(Tamrenn奥义_屏幕反色, "屏幕反色");
ENGINE_DECLARE_EVENT_FUNCTION(Tamrenn奥义_攻击, "攻击");
ENGINE_DECLARE_EVENT_FUNCTION(Tamrenn奥义_攻击1, "攻击1");

namespace {

// The high box at the owner's base: it reaches only an opponent held at height 30.
constexpr 攻击框行 k高处 = {.说明 = "", .给豆类型 = "奥义", .伤害 = 65, .强度 = 2, .宽 = 10, .深 = 4, .持续 = 0.2f,
                            .高度 = {false, 28, 32}, .浮空 = {"击飞", 17, "空中受击1"}, .站立 = {"击飞", 17, "空中受击1"},
                            .躺地 = {"击飞", 17, "空中受击1"}, .击退 = {"水平击退", 0, 0, 0}, .音效 = 0,
                            .火花 = {"打击", 0}, .被抓 = {"击飞", 17, "空中受击1"}, .命中回调 = "Tamrenn"};

}  // namespace

void Tamrenn奥义纯特效::屏幕震动() {
    镜头效果::抖动("两次", 3);
}

void Tamrenn奥义纯特效::屏幕反色() {
    镜头效果::反色(0.3f);
}

void Tamrenn奥义纯特效::攻击() {
    if (Character* owner = 绑定角色.Get()) owner->生成攻击框(k高处);
}

// The stronger strike works on a copy of the shared row, so 攻击 keeps its 65 damage while this one
// deals 200 and reports to "Tamrenn奥义1". Height band and reactions stay the same.
void Tamrenn奥义纯特效::攻击1() {
    Character* owner = 绑定角色.Get();
    if (!owner) return;
    攻击框行 r = k高处;
    r.伤害 = 200;
    r.音效 = 2;
    r.命中回调 = "Tamrenn奥义1";
    owner->生成攻击框(r);
}

bool Tamrenn奥义纯特效::OnAnimationEvent(const std::string& function, const engine::ClipEventArg& arg) {
    if (function == "屏幕震动") 屏幕震动();
    else if (function == "屏幕反色") 屏幕反色();
    else if (function == "攻击") 攻击();
    else if (function == "攻击1") 攻击1();
    else return 纯特效脚本::OnAnimationEvent(function, arg);
    return true;
}
