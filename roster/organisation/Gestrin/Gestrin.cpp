/*
 * Runs Gestrin's button requests, timers, icons and computer play on top of Character. The 使用
 * methods test state, cooldown and points, then enter a stage through 攻击转阶段, whose clip labels
 * spawn the boxes. Box callbacks come back through 命中回调 and 抓取回调, which apply poison or set the
 * grab flags that open the next follow-up. In the strong form, the main skill starts also refresh
 * the shell, whose stored blocks drive the energy bar.
 */
#include "roster/organisation/Gestrin/Gestrin.h"

#include <algorithm>

#include "battle/显示UI脚本.h"
#include "control/人机控制脚本.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "fighter/子物体.h"
#include "fighter/攻击特效脚本.h"
#include "fighter/角色面板.h"
#include "fighter/负面效果脚本.h"

ENGINE_REGISTER_COMPONENT(Gestrin);

void Gestrin::刷新图标() {
    角色面板::技能图标更新(*this, {.一技能 = 角色面板::图标(*this, 0), .二技能 = 角色面板::图标(*this, 1), .奥义 = 角色面板::图标(*this, 2)});
    角色面板::能量条图标更新(*this, 角色面板::图标(*this, 5));
    角色面板::替身图标更新(*this, 角色面板::图标(*this, 4));
}

void Gestrin::Start() {
    Character::Start();
    刷新图标();
    // Set after Character::Start so that the base start-up cannot overwrite it.
    奥义解锁点数 = 1;
}

void Gestrin::切换上场() { 刷新图标(); }

void Gestrin::Update() {
    Character::Update();
    // 3.5 is the value 使用二技能 gives the window, so the bar runs from 1 down to 0: with 1.75 left it
    // shows 0.5. Change both together.
    二技能黄条值 = 二技能2段可接计时 > 0 ? 二技能2段可接计时 / 3.5f : 0;
    // The flag makes each switch happen once per crossing instead of on each update: reaching 4
    // points shows icon 3, and falling to 3 brings icon 2 back.
    if (当前奥义点数 <= 3 && 奥义图标替换) {
        奥义图标替换 = false;
        角色面板::技能图标更新(*this, {.一技能 = "", .二技能 = "", .奥义 = 角色面板::图标(*this, 2)});
    } else if (当前奥义点数 == 4 && !奥义图标替换) {
        奥义图标替换 = true;
        角色面板::技能图标更新(*this, {.一技能 = "", .二技能 = "", .奥义 = 角色面板::图标(*this, 3)});
    }
    // The strong form's energy is derived from the shell on each update, so anything added
    // elsewhere is overwritten: 3 stored blocks while guarding give 30, and no guard gives 0.
    if (强者()) 当前能量 = 是否格挡 && 存储格挡次数 >= 1 ? 存储格挡次数 / 10.0f * 100 : 0;
}

void Gestrin::霸体更新() {
    Character::霸体更新();
    const std::string& clip = 当前动画名;
    // Tested before the 是否霸体 return, so the full ultimate reaches level 3 even while that flag is
    // set. A level already above 2 is kept.
    if (clip == "奥义" && 霸体等级 <= 2) 霸体等级 = 3;
    if (是否霸体) return;
    if (属于(clip, {"一技能1段", "一技能2段", "一技能组合技", "二技能1段", "二技能2段"})) 霸体等级 = 1;
    else if (属于(clip, {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段"})) 霸体等级 = 0;
    else if (clip == "奥义1段" && 霸体等级 <= 1) 霸体等级 = 2;
}

void Gestrin::使用普攻() {
    if (受击状态 != "无") return;
    if (攻击状态 == "无") {
        普攻可接 = false;
        攻击转阶段("普攻1段", "普攻1段", 0);
        return;
    }
    if (!普攻可接) return;
    const std::string& s = 攻击状态;
    const char* next = nullptr;
    // While 组合技可接 is open the first normal skips straight to the fifth, whose grab leads into the
    // combination move.
    if (s == "普攻1段") next = 组合技可接 ? "普攻5段" : "普攻2段";
    else if (s == "普攻2段") next = "普攻3段";
    else if (s == "普攻3段") next = "普攻4段";
    else if (属于(s, {"普攻4段", "一技能2段", "二技能1段", "奥义1段"})) next = "普攻5段";
    else if (属于(s, {"一技能1段", "组合技1段", "二技能2段"})) next = "普攻4段";
    // A state with no successor ignores the press and leaves 普攻可接 open.
    if (!next) return;
    普攻可接 = false;
    攻击转阶段(next, next, 0);
}

void Gestrin::使用一技能() {
    if (受击状态 != "无") return;
    // Tested first because the fifth normal may also have 一技能可接 open; a connected grab must lead
    // to the combination move, not to a plain first stage.
    if (攻击状态 == "普攻5段" && 组合技可接 && 普攻抓取命中 && 一技能冷却计时 <= 0) {
        组合技可接 = false;
        攻击转阶段("组合技1段", "组合技1段", 0, false);
        技能冷却("一技能", 10);
        Gestrin强者龟壳();
    } else if (攻击状态 == "一技能1段" && 组合技可接) {
        // No cooldown test here: the first stage has already started one of 12, which this stage
        // replaces with 14.
        组合技可接 = false;
        攻击转阶段("一技能2段", "一技能2段", 0);
        技能冷却("一技能", 14);
    } else if ((攻击状态 == "无" || 一技能可接) && 一技能冷却计时 <= 0) {
        攻击转阶段("一技能1段", "一技能1段", 0);
        技能冷却("一技能", 12);
        Gestrin强者龟壳();
    }
}

void Gestrin::使用二技能() {
    if (受击状态 != "无" || !(攻击状态 == "无" || 二技能可接)) return;
    // The follow-up window comes before the cooldown test, since the first stage starts both at
    // once. Zeroing it below allows one follow-up for each first stage.
    if (二技能2段可接计时 > 0) {
        二技能2段可接计时 = 0;
        技能冷却("二技能", 10);
        攻击转阶段("二技能2段", "二技能2段", 0);
    } else if (二技能冷却计时 <= 0) {
        技能冷却("二技能", 13);
        攻击转阶段("二技能1段", "二技能1段", 0);
        Gestrin强者龟壳();
        二技能2段可接计时 = 3.5f;
    }
}

void Gestrin::使用奥义() {
    if (受击状态 != "无" || 是否时停) return;
    if (当前奥义点数 >= 1 && 奥义冷却计时 <= 0 && (攻击状态 == "无" || 秘卷通灵可接)) {
        // The strong form must still hold a point to pass the test above, but keeps it.
        if (!强者()) 奥义点变动(-1);
        攻击转阶段("奥义1段", "奥义1段", 0);
        技能冷却("奥义", 8);
        Gestrin强者龟壳();
    } else if (当前奥义点数 >= 3 && 攻击状态 == "奥义1段" && 组合技可接) {
        攻击转阶段("奥义", "奥义", 0);
        // The points are written directly, so the HUD is refreshed by hand below. From 4 points,
        // the normal form pays 1 for the first stage and has the 3 needed here.
        当前奥义点数 = 0;
        落地();
        if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->状态UI更新();
        霸体等级 = 3;
    }
}

void Gestrin::使用替身() {
    if (受击状态 == "无" && (攻击状态 == "无" || 秘卷通灵可接) && 替身冷却计时 <= 0 && 当前奥义点数 >= 1) {
        奥义点变动(-1);
        定时无敌(1.2f);
        替身冷却计时 = 10;
        攻击转阶段("主动替身", "替身", 0);
        if (const engine::GameObject* tpl = 技能特效(2); tpl && 底座位置) {
            const engine::Vec3 b = 底座位置->position();
            生成纯特效({.特效 = tpl, .生成位置 = {b.x, b.y}, .水平方向 = static_cast<int>(攻击方向.x), .动画 = "替身特效", .绑定角色 = this});
        }
        四面瞬移(0, 10, 1.5f);
        角色透明(0.5f);
        return;
    }
    // Reached while being hit, or when the active version is not available; the base class then
    // decides.
    Character::使用替身();
}

void Gestrin::受击事件() {
    // Copies the remaining block count back after a hit, so the next refill starts from what the
    // shell has left.
    if (强者()) 存储格挡次数 = 格挡次数;
}

void Gestrin::命中回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    if (回调效果 == "中毒效果") Gestrin中毒(命中目标);
}

void Gestrin::抓取回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    if (回调效果 == "普攻抓取命中检测") {
        普攻抓取命中 = true;
    } else if (回调效果 == "二技能抓取命中检测") {
        二技能抓取命中 = true;
    } else if (回调效果 == "彩蛋检测" && 父对象名(命中目标) == "Mostrell(Clone)") {
        if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->字幕显示("你也来做我的傀儡收藏吧！", 2);
    }
}

void Gestrin::Gestrin强者龟壳() {
    if (!强者()) return;
    // Adds 3 blocks up to the cap of 10: 8 stored become 10, not 11.
    存储格挡次数 = std::clamp(存储格挡次数 + 3, 0, 10);
    格挡(99, 存储格挡次数, 2);
}

void Gestrin::Gestrin中毒(Character* 命中目标) {
    if (!命中目标) return;
    负面效果脚本* poison = 命中目标->gameObject()->GetComponent<负面效果脚本>();
    // Reuses the target's poison component when it has one, so repeated hits restart it with new
    // values instead of stacking components.
    if (!poison) poison = 命中目标->gameObject()->AddComponent<负面效果脚本>();
    if (!poison) return;
    if (强者()) poison->初始化(命中目标, "中毒2", 9, 0.008f);
    else poison->初始化(命中目标, "中毒", 6, 0.002f);
}

攻击特效脚本* Gestrin::有效毒坑() const {
    攻击特效脚本* pit = 组合技毒坑.Get();
    // Pooled effects are reused, so a live reference may already belong to a later use. The
    // generation, the active root and the owner must all match.
    if (!pit || !pit->是否同一次出池(组合技毒坑代数)) return nullptr;
    const engine::GameObject* root = pit->特效底座.Get();
    return root && root->activeInHierarchy() && pit->绑定角色.Get() == this ? pit : nullptr;
}

void Gestrin::困难人机自定义(人机控制脚本* 人机) {
    if (!人机) return;
    Character* T = 人机->锁定目标.Get();
    if (!T) return;
    const float d = 人机->当前水平距离, v = 人机->当前竖直距离;
    // True when the target cannot substitute for a while and its health is within the scaled
    // threshold: a bonus of 0.5 and a threshold of 100 reach 150 health.
    auto kill = [&] { return T->替身冷却计时 >= 7 && !T->是否无敌 && (伤害加成 + 1) * 奥义斩杀血量 >= T->当前血量; };
    auto emote = [] {
        if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->敌方表情();
    };
    const std::string& s = 攻击状态;
    const std::string& state = 人机->人机状态;
    if (state == "攻击") {
        if (当前奥义点数 >= 4 && T->替身冷却计时 >= 8 && !T->是否无敌 && 二技能冷却计时 <= 5) 按下(出招按键::奥义);
        if (当前奥义点数 >= 4 && kill()) {
            按下(出招按键::奥义);
            emote();
        }
        if (二技能冷却计时 <= 0 && d <= 8 && v <= 2) 按下(出招按键::二技能);
        if (二技能2段可接计时 > 0 && d <= 8 && v <= 2) 按下(出招按键::二技能);
        if (s == "普攻5段" && 组合技可接 && 普攻抓取命中 && 一技能冷却计时 <= 0 && d <= 10 && v <= 1.5f) 按下(出招按键::一技能);
    } else if (state == "追击") {
        if (当前奥义点数 >= 4 && T->替身冷却计时 >= 8 && !T->是否无敌 && 二技能冷却计时 <= 5 && d <= 16 && v <= 2) 按下(出招按键::奥义);
        if (当前奥义点数 >= 4 && kill() && d <= 16 && v <= 2) {
            按下(出招按键::奥义);
            emote();
        }
        if (二技能冷却计时 <= 0 && d < 16 && v <= 3) 按下(出招按键::二技能);
        if (二技能2段可接计时 > 0 && d <= 14 && v <= 2) 按下(出招按键::二技能);
        if (一技能冷却计时 <= 0 && d <= 18 && v <= 1.5f) 按下(出招按键::一技能);
        if ((一技能冷却计时 <= 0 && d > 18) || v > 1.5f) 按下(出招按键::一技能);
        if ((s == "一技能1段" && d > 18) || v > 1.5f) 按下(出招按键::一技能);
        if (d <= 8 && v <= 1.5f && 属于(s, {"普攻3段", "普攻4段"}) && 普攻可接) 按下(出招按键::普攻);
        if (d <= 10 && v <= 1.5f && 属于(s, {"一技能1段", "二技能1段", "二技能2段", "奥义1段"}) && 普攻可接) 按下(出招按键::普攻);
    } else if (state == "走位") {
        if (当前奥义点数 >= 2 && 奥义冷却计时 <= 0 && d <= 5 && v <= 2 && T->攻击状态 != "无" && T->攻击状态 != "替身")
            按下(出招按键::奥义);
        if (一技能冷却计时 <= 0 && d <= 6 && v <= 2) 按下(出招按键::一技能);
        if (s == "一技能1段") 按下(出招按键::一技能);
    }
}
