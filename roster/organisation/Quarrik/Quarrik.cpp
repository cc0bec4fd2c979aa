/*
 * Plays a fighter with three forms, where 0 is the ground, 1 heavy rock and 2 the air. 当前形态 steers
 * the chain of normals and follows the stick while a short window is open; 当前技能形态 is separate and
 * picks the skills and their icons. Clip events reach the form methods through OnAnimationEvent,
 * and the press handlers start stages through 开始 or 攻击转阶段. The hit and grab callbacks only leave
 * flags and a target behind for later steps.
 */
#include "roster/organisation/Quarrik/Quarrik.h"

#include "battle/显示UI脚本.h"
#include "battle/战斗通用事件.h"
#include "control/人机控制脚本.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "summon/秘卷通灵功能.h"
#include "fighter/角色面板.h"

ENGINE_REGISTER_COMPONENT(Quarrik);
// The quoted names must stay equal to the strings compared in OnAnimationEvent, or the event falls
// through to the base class.
ENGINE_DECLARE_EVENT_FUNCTION(Quarrik_换形态检测, "换形态检测");
ENGINE_DECLARE_EVENT_FUNCTION(Quarrik_改变形态, "改变形态");
ENGINE_DECLARE_EVENT_FUNCTION(Quarrik_改变技能形态, "改变技能形态");

namespace {

}  // namespace

// Handles its own three functions and reports true; other names get whatever answer the base
// gives. The window takes the float argument and the form change the integer one.
bool Quarrik::OnAnimationEvent(const std::string& function, const engine::ClipEventArg& arg) {
    if (function == "换形态检测") 换形态检测(arg.floatValue);
    else if (function == "改变形态") 改变形态(arg.intValue);
    else if (function == "改变技能形态") 改变技能形态();
    else return Character::OnAnimationEvent(function, arg);
    return true;
}

void Quarrik::Start() {
    Character::Start();
    切换上场();
}

// Draws the icons of form 0 whatever the skill form is; the next Update replaces them if the form
// is 1 or 2.
void Quarrik::切换上场() {
    角色面板::技能图标更新(*this, {.一技能 = 角色面板::图标(*this, 0), .二技能 = 角色面板::图标(*this, 1), .奥义 = 角色面板::图标(*this, 2)});
}

void Quarrik::Update() {
    Character::Update();
    // Gives the first icon of a pair: form 0 uses 0 and 1, form 1 uses 5 and 6, form 2 uses 3 and
    // 4. The ultimate keeps icon 2 throughout.
    const int a = 当前技能形态 == 2 ? 3 : (当前技能形态 == 1 ? 5 : 0);
    角色面板::技能图标更新(*this, {.一技能 = 角色面板::图标(*this, a), .二技能 = 角色面板::图标(*this, a + 1), .奥义 = 角色面板::图标(*this, 2)});
    // The stick is read again on every frame of the window, so the last reading before it closes
    // is the one that stays. Letting go of the stick in time brings back form 0.
    if (换形态检测时间 > 0) {
        当前形态 = 输入方向.y > 0 ? 2 : (输入方向.y < 0 ? 1 : 0);
        换形态检测时间 -= engine::Time::deltaTime();
        if (换形态检测时间 <= 0) 换形态检测时间 = 0;
    }
}

void Quarrik::霸体更新() {
    Character::霸体更新();
    const std::string& clip = 当前动画名;
    // The ultimate sets 3 outright, even under 是否霸体, while the other clips give way to that flag.
    // Clips in neither list keep the level the base has set.
    if (clip == "奥义") {
        霸体等级 = 3;
    } else if (!是否霸体) {
        if (属于(clip, {"一技能1段", "二技能1段", "重岩一技能", "重岩一技能命中", "重岩二技能", "空中一技能", "空中一技能命中",
                        "空中二技能", "空中2技能下落"}))
            霸体等级 = 1;
        else if (属于(clip, {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻下落", "重岩普攻1段", "重岩普攻2段", "重岩普攻3段",
                             "空中普攻1段", "空中普攻2段", "空中普攻3段", "空中普攻4段", "空中普攻4段命中"}))
            霸体等级 = 0;
    }
}

// The form decides where a chain branches: from 普攻2段, form 0 goes on to 普攻3段, form 1 to 重岩普攻1段 and
// form 2 to 空中普攻1段. Leaving 无 needs no 普攻可接, but every later stage does.
void Quarrik::使用普攻() {
    if (受击状态 != "无") return;
    // A copy is needed here, because 开始 changes 攻击状态 and the checks between the groups compare it
    // with this old value.
    const std::string s = 攻击状态;
    // Height splits 空中二技能 at 1.5: above it the press gives 空中普攻2段 in any form, below it form 1
    // gives 重岩普攻1段 and form 2 空中普攻1段. At exactly 1.5 form 1 still goes to heavy rock, as its group
    // is tested first.
    const float h = 浮空高度;
    auto go = [&](const char* stage) {
        普攻可接 = false;
        开始(stage);
    };
    // Ground.
    if (s == "普攻3段" && 普攻可接) go("普攻4段");
    else if (s == "普攻2段" && 普攻可接 && 当前形态 == 0) go("普攻3段");
    else if (s == "普攻1段" && 普攻可接) go("普攻2段");
    else if (s == "无") go("普攻1段");
    // Heavy rock.
    const std::string t = 攻击状态;
    // A changed state means the ground group has used the press, so the other groups must not see
    // it.
    if (t != s) return;
    if (t == "重岩普攻2段" && 普攻可接) go("重岩普攻3段");
    else if (t == "重岩普攻1段" && 普攻可接) go("重岩普攻2段");
    else if (普攻可接 && 当前形态 == 1 &&
             (属于(t, {"重岩普攻3段", "普攻2段", "普攻4段", "空中普攻4段", "空中普攻4段命中", "一技能1段", "二技能1段", "空中2技能落地",
                       "空中一技能", "空中一技能命中", "重岩一技能", "重岩二技能"}) ||
              (t == "空中二技能" && h <= 1.5f)))
        go("重岩普攻1段");
    // The same guard after the heavy-rock group keeps one press to one stage.
    if (攻击状态 != s) return;
    // Air.
    if (t == "空中普攻3段" && 普攻可接) go("空中普攻4段");
    else if (t == "空中普攻4段" && 普攻可接 && 当前形态 == 2) go("空中普攻1段");
    else if (t == "空中普攻2段" && 普攻可接) go("空中普攻3段");
    else if (普攻可接 && (t == "空中普攻1段" || (t == "空中二技能" && h >= 1.5f))) go("空中普攻2段");
    else if (普攻可接 && 当前形态 == 2 &&
             (属于(t, {"普攻2段", "普攻4段", "重岩普攻3段", "一技能1段", "二技能1段", "空中2技能落地", "空中一技能", "空中一技能命中",
                       "重岩一技能", "重岩二技能", "空中普攻4段命中"}) ||
              (t == "空中二技能" && h <= 1.5f)))
        go("空中普攻1段");
}

void Quarrik::使用一技能() {
    if (受击状态 != "无" || !自由(一技能可接) || 一技能冷却计时 > 0) return;
    // The cooldown is charged inside each branch, so a form other than 0, 1 or 2 starts nothing
    // and costs nothing.
    if (当前技能形态 == 0) {
        开始("一技能1段");
        技能冷却("一技能", 10);
    } else if (当前技能形态 == 1) {
        开始("重岩一技能");
        技能冷却("一技能", 11);
    } else if (当前技能形态 == 2) {
        开始("空中一技能");
        技能冷却("一技能", 11);
    }
}

void Quarrik::使用二技能() {
    if (受击状态 != "无") return;
    if (自由(二技能可接) && 二技能冷却计时 <= 0 && 二技能2段可接计时 <= 0) {
        const char* stage = 当前技能形态 == 0 ? "二技能1段" : 当前技能形态 == 1 ? "重岩二技能" : 当前技能形态 == 2 ? "空中二技能" : nullptr;
        const float cd = 当前技能形态 == 0 ? 8.0f : 当前技能形态 == 1 ? 10.0f : 11.0f;
        // Leaves before the cooldown is charged when the form has no stage, so the 11 that cd then
        // holds goes unused.
        if (!stage) return;
        开始(stage);
        技能冷却("二技能", cd);
    } else if (攻击状态 == "重岩一技能" && 组合技可接 && (二技能冷却计时 <= 0 || 二技能2段可接计时 > 0)) {
        // The follow-up of 重岩一技能 starts no stage here. It sets a flag and charges 12, where the
        // plain heavy-rock skill two costs 10.
        是否组合技 = true;
        技能冷却("二技能", 12);
    }
}

void Quarrik::使用秘卷() {
    秘卷通灵功能* service = 秘卷通灵功能::Instance.Get();
    if (受击状态 == "无" && 自由(秘卷通灵可接) && 秘卷冷却计时 <= 0 && !是否时停) {
        // Both forms return to 0, so normals and skills begin from the ground again afterwards.
        // The branch for a fighter being hit leaves them alone.
        当前形态 = 当前技能形态 = 0;
        攻击转阶段("秘卷", "秘卷通灵", 0);
        霸体等级 = 3;
        落地();
        急停();
        if (service) service->秘卷(绑定秘卷, this);
    } else if (受击状态 != "无" && 秘卷冷却计时 <= 0 && !是否时停) {
        if (service) service->受击秘卷(绑定秘卷, this);
    }
}

void Quarrik::使用通灵() {
    秘卷通灵功能* service = 秘卷通灵功能::Instance.Get();
    if (受击状态 == "无" && 自由(秘卷通灵可接) && 通灵冷却计时 <= 0 && !是否时停) {
        当前形态 = 当前技能形态 = 0;
        // Scroll and summon share the clip 秘卷通灵, and only the stage name tells them apart.
        攻击转阶段("通灵", "秘卷通灵", 0);
        霸体等级 = 3;
        落地();
        急停();
        if (service) service->通灵(绑定通灵, this);
    } else if (受击状态 != "无" && 通灵冷却计时 <= 0 && !是否时停) {
        if (service) service->受击通灵(绑定通灵, this);
    }
}

void Quarrik::使用奥义() {
    if (当前奥义点数 < 4 || 受击状态 != "无" || !自由(奥义可接) || 是否时停) return;
    时停(1.7f, 0);
    // Cleared before the stage starts, so that 抓取回调 can set it only for a grab of this ultimate
    // and not leave an old catch standing.
    是否自动拾取5 = false;
    const float f = 攻击方向.x;
    const engine::Vec3 own = transform()->position();
    // The facing is put into 生成大小 while 水平方向 stays 1, so the mirroring comes from the scale. At x
    // 5 facing left, the backdrop stands at -4 and the close-up at 2.
    if (const engine::GameObject* tpl = 技能特效(6)) 生成纯特效({.特效 = tpl, .生成位置 = {own.x + 9 * f, own.y + 4.5f},
                                                        .生成大小 = {f, 1}, .水平方向 = 1, .动画 = "地图1", .绑定角色 = this});
    if (战斗通用事件* d = 战斗通用事件::Instance.Get()) d->镜头特写不限位({own.x + 3 * f, own.y + 4, 0}, 1000, 3.5f, 1, 20);
    开始("奥义");
    // All points are spent, those above 4 included, and this comes before the HUD update so that
    // the display shows the new count.
    当前奥义点数 = 0;
    落地();
    if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->状态UI更新();
    霸体等级 = 3;
}

// Each matching hit overwrites the target, so the latest opponent hit is the one kept.
void Quarrik::命中回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    if (回调效果 != "Jolvane空中一技能") return;
    是否自动拾取3 = true;
    Jolvane1技能命中敌方 = 命中目标;
}

// Every grab has its own flag, so catches of different moves do not mix. The flags are only raised
// here, and the one for the ultimate is cleared in 使用奥义.
void Quarrik::抓取回调(const std::string& 回调效果, Character*, Character*) {
    if (回调效果 == "Jolvane空中普攻4段抓取命中") 是否自动拾取 = true;
    else if (回调效果 == "Jolvane重岩一技能抓取命中") 是否自动拾取1 = true;
    else if (回调效果 == "Jolvane空中一技能抓取命中") 是否自动拾取2 = true;
    else if (回调效果 == "Jolvane奥义抓取命中") 是否自动拾取5 = true;
}

void Quarrik::困难人机自定义(人机控制脚本* 人机) {
    if (!人机) return;
    Character* T = 人机->锁定目标.Get();
    const float d = 人机->当前水平距离, v = 人机->当前竖直距离;
    // The target is used for this test alone, so a missing one merely counts as not busy and the
    // distance rules still run.
    const bool busy = T && T->攻击状态 != "无" && T->攻击状态 != "替身";
    const int k = 当前技能形态;
    const std::string& state = 人机->人机状态;
    if (state == "攻击") {
        if (二技能冷却计时 <= 0 && d <= 4 && v <= 2) 按下(出招按键::二技能);
        if (攻击状态 == "普攻2段" && d <= 4 && v <= 2) {
            // Writing the form takes the place of holding the stick: the press that follows turns
            // 普攻2段 into 重岩普攻1段.
            当前形态 = 1;
            按下(出招按键::普攻);
        }
    } else if (state == "追击") {
        if (k == 2 && 一技能冷却计时 <= 0 && d <= 18 && v <= 1.5f) 按下(出招按键::一技能);
        if (k == 2 && 二技能冷却计时 <= 0 && d < 4 && v <= 1.5f) 按下(出招按键::二技能);
        if (k == 1 && 一技能冷却计时 <= 0 && d <= 16 && v <= 1.5f) 按下(出招按键::一技能);
        if (k == 1 && 二技能冷却计时 <= 0 && d < 18 && v <= 2) 按下(出招按键::二技能);
        if (k == 0 && 一技能冷却计时 <= 0 && d <= 5 && v <= 2) 按下(出招按键::一技能);
        if (k == 0 && 二技能冷却计时 <= 0 && d < 15 && v <= 2) 按下(出招按键::二技能);
        if (d <= 7 && v <= 1.5f && 攻击状态 == "普攻3段" && 普攻可接) 按下(出招按键::普攻);
    } else if (state == "走位") {
        if (k == 2 && 一技能冷却计时 <= 0 && d <= 5 && v <= 2) 按下(出招按键::一技能);
        if (k == 1 && 一技能冷却计时 <= 0 && d <= 5 && v <= 2 && busy) 按下(出招按键::一技能);
        if ((k == 1 || k == 2) && 二技能冷却计时 <= 0 && d <= 5 && v <= 2 && busy) 按下(出招按键::二技能);
        if ((攻击状态 == "普攻2段" || 攻击状态 == "重岩普攻3段") && d <= 4 && v <= 2) {
            // Form 2 sends either of these two stages into 空中普攻1段, so the fighter leaves the
            // ground chain instead of finishing it.
            当前形态 = 2;
            按下(出招按键::普攻);
        }
    }
}
