/*
 * Runs a fighter who pays for skills, combos and guard with energy, and who has a normal and a
 * released form with their own clips and icons. A perfect dodge out of the dash gives energy and
 * opens a short window, 扫码空间计时, in which skills are free. A successful guard opens counters
 * through 组合技可接. Update refills energy, locks the skills when it runs low, charges health for the
 * released form and undoes the ultimate's vanishing if the move ends early. Hit callbacks mark the
 * target and set it burning.
 */
#include "roster/guests2/Bralvin/Bralvin.h"

#include "battle/显示UI脚本.h"
#include "battle/镜头效果.h"
#include "control/人机控制脚本.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "fighter/角色面板.h"
#include "fighter/负面效果脚本.h"
#include "summon/秘卷通灵功能.h"

ENGINE_REGISTER_COMPONENT(Bralvin);

namespace {

using namespace 镜头效果;

// The price of skill one, its combo, the dash and the guard, and also the level below which Update
// locks the skills.
constexpr float k费用 = 25;

}  // namespace

engine::Vec3 Bralvin::底座() const { return 底座位置 ? 底座位置->position() : engine::Vec3{}; }

void Bralvin::图标(int a, int b, int c) {
    角色面板::技能图标更新(*this, {.一技能 = 角色面板::图标(*this, a), .二技能 = 角色面板::图标(*this, b), .奥义 = 角色面板::图标(*this, c)});
}

void Bralvin::字幕(const char* 文字) {
    if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->字幕显示(文字, 2);
}

void Bralvin::显示解放特效(bool shown) {
    if (engine::GameObject* o = 奥义解放特效.Get()) o->SetActive(shown);
}

void Bralvin::Start() {
    Character::Start();
    if (engine::Transform* self = transform())
        if (engine::Transform* t = self->Find("奥义解放特效")) 奥义解放特效 = t->gameObject();
    角色面板::子技能一启用(*this, 角色面板::图标(*this, 7));
    // 强者() starts in the released form with 150 energy and the second icon set; otherwise the
    // fighter starts unreleased with 100 and has to release by the ultimate.
    if (强者()) {
        当前能量 = 总能量 = 150;
        角色面板::能量条图标更新(*this, 角色面板::图标(*this, 8));
        图标(4, 5, 6);
        是否奥义解放 = true;
        显示解放特效(true);
    } else {
        当前能量 = 总能量 = 100;
        图标(0, 1, 2);
        角色面板::能量条图标更新(*this, 角色面板::图标(*this, 3));
        显示解放特效(false);
    }
}

void Bralvin::切换上场() {
    角色面板::能量条图标更新(*this, 角色面板::图标(*this, 强者() ? 8 : 3));
    if (强者())
        图标(4, 5, 6);
    else
        图标(0, 1, 2);
    角色面板::子技能一启用(*this, 角色面板::图标(*this, 7));
}

void Bralvin::触发完美闪避() {
    // Counts just for a dash stage that has not been hit. Running substitution invincibility is
    // excluded, so that a hit avoided by it earns no reward.
    if (受击状态 != "无" || !(攻击状态 == "二技能1段" || 攻击状态 == "二技能2段") || 替身无敌计时 > 0) return;
    完美闪避触发计时 = 0;
    是否完美闪避 = true;
    // Not capped: 90 of 100 becomes 115, and the regeneration in Update then rests until enough
    // has been spent.
    当前能量 += 强者() ? 50 : 25;
    定时无敌(0.5f);
    时停(0.3f);
    时缓(0.3f, 0.3f);
    播放音效(28);
    字幕(是否奥义解放 ? "这一刀，你看不见。" : "太慢了。");
    if (const engine::GameObject* tpl = 技能特效(1)) {
        engine::Vec3 cam{};
        // The filter covers the view, so it starts at the active camera and follows it; with no
        // camera it starts at the origin.
        if (const engine::Camera* c = world() ? engine::Camera::FirstActive(*world()) : nullptr) cam = c->transform()->position();
        生成纯特效({.特效 = tpl, .生成位置 = {cam.x, cam.y}, .水平方向 = 朝向(), .动画 = 是否奥义解放 ? "完美闪避滤镜强化" : "完美闪避滤镜", .跟随类型 = "跟随相机",
               .绑定角色 = this});
    }
    // While this runs, skill one and the dash skip the energy price, though not their cooldowns.
    扫码空间计时 = 是否奥义解放 ? 3 : 2;
}

// Puts the visible mark and the burn on a target. A target that already has either keeps the one
// it has, restarted, so repeated hits don't stack objects or components.
void Bralvin::Bralvin标记(Character* 命中目标) {
    if (!命中目标) return;
    engine::Transform* body = 命中目标->角色位置.Get();
    engine::Transform* mark = nullptr;
    // An existing mark is recognised by its object name under the target's body, so that name must
    // match the spawned copy's. Without a body the search is skipped and the mark spawns at the
    // origin.
    for (int i = 0; body && i < body->childCount(); ++i)
        if (engine::Transform* child = body->GetChild(i); child && child->gameObject()->name == "Bralvin纯特效(Clone)") mark = child;
    if (mark) {
        if (engine::Animator* a = mark->gameObject()->GetComponent<engine::Animator>()) a->Play("秘技标记", 0, 0);
    } else if (const engine::GameObject* tpl = 技能特效(1)) {
        const engine::Vec3 p = body ? body->position() : engine::Vec3{};
        生成纯特效({.特效 = tpl, .生成位置 = {p.x, p.y}, .水平方向 = 朝向(), .动画 = "秘技标记", .跟随类型 = "跟随角色", .绑定角色 = 命中目标});
    }
    负面效果脚本* burn = 命中目标->gameObject()->GetComponent<负面效果脚本>();
    if (!burn) burn = 命中目标->gameObject()->AddComponent<负面效果脚本>();
    if (burn) burn->初始化(命中目标, "黑炎", 6, 0.003f);
}

void Bralvin::Update() {
    Character::Update();
    const float dt = engine::Time::deltaTime();
    if (当前能量 < 总能量 && !是否时停) {
        // 3.5 a second, 5 in the released form: the 25 for one skill comes back in about 7 or 5
        // seconds.
        当前能量 += 3.5f * dt;
        if (是否奥义解放) 当前能量 += 1.5f * dt;
        if (当前能量 < k费用) {
            // Both locks are set and cleared together in this class, so testing the first one is
            // enough.
            if (!一技能禁用) 一技能禁用 = 二技能禁用 = true;
        } else if (一技能禁用) {
            一技能禁用 = 二技能禁用 = false;
        }
    }
    if (完美闪避触发计时 > 0) 完美闪避触发计时 -= dt;
    if (扫码空间计时 > 0) 扫码空间计时 -= dt;
    // The released form burns 2 percent of full health every 1.5 seconds while health is above
    // half: with 1000, 20 a time until 500 is reached. 强者() is exempt. Falling to half or below
    // also resets the timer, so a later burn starts with a full interval.
    if (!强者() && 是否奥义解放 && 当前血量 > static_cast<int>(总血量 * 0.5f)) {
        奥义解放烧血计时 += dt;
        if (奥义解放烧血计时 >= 1.5f) {
            奥义解放烧血计时 = 0;
            当前血量 -= static_cast<int>(总血量 * 0.02f);
        }
    } else {
        奥义解放烧血计时 = 0;
    }
    // A direction held during the guard's open window re-enters the stage at 22. Taking the window
    // away makes this happen once per opening.
    if (攻击状态 == "格挡前摇" && 组合技可接 && (输入方向.x != 0 || 输入方向.y != 0)) {
        组合技可接 = false;
        攻击转阶段("格挡前摇", "格挡前摇", 22);
    }
    // Covers every way out of the ultimate, interruption included; otherwise the fighter would
    // stay vanished.
    if (奥义消失中 && 攻击状态 != "奥义") {
        奥义消失中 = false;
        消失解除();
    }
}

void Bralvin::霸体更新() {
    Character::霸体更新();
    // The clip's armour is its move's: once the move is over (or broken off) the clip's name
    // lingers until the next clip's first event, and no armour is read from it.
    if (攻击状态 == "无") return;
    const std::string& c = 当前动画名;
    if (霸体等级 <= 2 && 属于(c, {"奥义", "奥义解放", "格挡"})) 霸体等级 = 3;
    if (!是否霸体 && 属于(c, {"一技能1段", "二技能1段", "二技能2段", "一技能强化"})) 霸体等级 = 1;
    if (!是否霸体 && 属于(c, {"组合技1段", "组合技强化"}) && !是否格挡成功) 霸体等级 = 1;
    if (霸体等级 <= 0 && !是否霸体 && c == "格挡前摇") 霸体等级 = 1;
    if (霸体等级 >= 1 && !是否霸体 &&
        属于(c, {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段", "强化普攻1段", "强化普攻2段", "强化普攻3段", "嘲讽"}))
        霸体等级 = 0;
    // The fifth normal attack keeps armour 2 when it follows a successful guard; without one the
    // level drops to 0 unless 是否霸体 holds it.
    if (c == "普攻5段" || c == "强化普攻5段") {
        if (是否格挡成功 && 霸体等级 <= 1)
            霸体等级 = 2;
        else if (霸体等级 >= 1 && !是否霸体)
            霸体等级 = 0;
    }
}

void Bralvin::冷却重置() {
    一技能命中 = 二技能命中 = 一技能禁用 = 二技能禁用 = false;
    // Raises low energy to 99 and leaves higher values alone, so a reset never takes any away.
    if (当前能量 < 99) 当前能量 = 99;
    Character::冷却重置();
}

void Bralvin::使用普攻() {
    if (受击状态 != "无") return;
    // A copy, because the stage changes below may alter 攻击状态 while the comparisons still need the
    // stage at the press.
    const std::string s = 攻击状态;
    const bool R = 是否奥义解放;
    if (s == "无") {
        普攻可接 = false;
        转(R ? "强化普攻1段" : "普攻1段");
        return;
    }
    static constexpr const char* 普[] = {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段"};
    // Each chain stops before its last stage, which has no successor: five stages in the normal
    // form, three in the released one.
    for (int i = 0; i < 4; ++i)
        if (s == 普[i] && 普攻可接) {
            普攻可接 = false;
            转(普[i + 1]);
            return;
        }
    static constexpr const char* 强[] = {"强化普攻1段", "强化普攻2段", "强化普攻3段"};
    for (int i = 0; i < 2; ++i)
        if (s == 强[i] && 普攻可接) {
            普攻可接 = false;
            转(强[i + 1]);
            return;
        }
    // Out of the dash or the guard the normal form joins its chain at the third stage, while the
    // released form starts at its first.
    if (s == "二技能1段" && 普攻可接) {
        普攻可接 = false;
        转(R ? "强化普攻1段" : "普攻3段");
    } else if ((s == "格挡" || s == "格挡前摇") && 组合技可接) {
        // The shield belongs to the guard, so it is taken down before the counter leaves that
        // stage.
        护盾解除();
        组合技可接 = false;
        转(R ? "强化普攻1段" : "普攻3段");
    }
}

void Bralvin::使用一技能() {
    if (受击状态 != "无") return;
    const std::string s = 攻击状态;
    const char* combo = 是否奥义解放 ? "组合技强化" : "组合技1段";
    const char* first = 是否奥义解放 ? "一技能强化" : "一技能1段";
    const bool 免费 = 扫码空间计时 > 0;
    const bool 冲刺中 = s == "二技能1段" || s == "二技能2段";
    const bool 空闲 = s == "无" || 一技能可接;
    // Free branches come before the paid ones so that the window is used first. This one needs the
    // cooldown to be over, the paid combo doesn't: with the cooldown running, a combo costs 25
    // even inside the window.
    if (冲刺中 && 组合技可接 && 一技能冷却计时 <= 0 && 免费) {
        组合技可接 = false;
        // 霸体更新 gives the combo clips armour 1 only while this is false, so a flag left from an
        // earlier guard must go.
        是否格挡成功 = false;
        转(combo);
    } else if (冲刺中 && 组合技可接 && 当前能量 >= k费用) {
        组合技可接 = false;
        当前能量 -= k费用;
        转(combo);
    } else if (空闲 && 一技能冷却计时 <= 0 && 免费) {
        转(first);
    } else if (空闲 && 一技能冷却计时 <= 0 && 当前能量 >= k费用) {
        当前能量 -= k费用;
        转(first);
    } else if (s == "格挡" && 组合技可接) {
        // The counter out of a successful guard costs nothing; the guard itself was paid for.
        护盾解除();
        组合技可接 = false;
        转(combo);
    }
}

void Bralvin::使用二技能() {
    if (受击状态 != "无" || !(攻击状态 == "无" || 二技能可接) || 二技能冷却计时 > 0) return;
    const char* dash = 是否奥义解放 ? "二技能2段" : "二技能1段";
    if (扫码空间计时 > 0) {
        转(dash);
    } else if (当前能量 >= k费用) {
        当前能量 -= k费用;
        转(dash);
    }
}

// Enters the guard for 25 energy. Unlike the skills it has no free window, and a successful block
// returns the same 25.
void Bralvin::使用子技能一() {
    if (受击状态 != "无" || !(攻击状态 == "无" || 秘卷通灵可接) || 当前能量 < k费用) return;
    当前能量 -= k费用;
    攻击转阶段("格挡前摇", "格挡前摇", 0, false);
}

void Bralvin::使用奥义() {
    if (受击状态 != "无" || 当前奥义点数 < 4 || !(攻击状态 == "无" || 秘卷通灵可接 || 奥义可接) || 是否时停 || 奥义冷却计时 > 0)
        return;
    // The same button has two uses. Both need 4 points, but the release deducts none here and adds
    // 3 to the cooldown, while the strike spends the 4. Afterwards the icons go back to the first
    // set, except for 强者().
    if (!是否奥义解放) {
        转("奥义解放");
        奥义冷却计时 += 3;
        落地();
        图标(4, 5, 6);
    } else {
        转("奥义");
        落地();
        奥义点变动(-4);
        if (!强者()) 图标(0, 1, 2);
    }
}

void Bralvin::使用秘卷() {
    秘卷通灵功能* service = 秘卷通灵功能::Instance.Get();
    // Two routes: a fighter free to act plays the scroll stage, and one in a hit reaction hands
    // over to 受击秘卷 without a stage change. The energy bonus for "怒" and "复" belongs to the first
    // route.
    if (受击状态 == "无") {
        if (!(攻击状态 == "无" || 秘卷通灵可接) || 秘卷冷却计时 > 0 || 是否时停) return;
        攻击转阶段("秘卷", "秘卷通灵", 0);
        霸体等级 = 3;
        落地();
        if (service) service->秘卷(绑定秘卷, this);
        if (绑定秘卷 == "怒") {
            当前能量 += 25;
            字幕("怒意，化作刀锋。");
        } else if (绑定秘卷 == "复") {
            当前能量 += 50;
            字幕("再来一轮。");
        }
    } else if (秘卷冷却计时 <= 0 && !是否时停) {
        if (service) service->受击秘卷(绑定秘卷, this);
    }
}

void Bralvin::受击事件() {
    if (攻击状态 == "格挡前摇" && 是否护盾 && 受击状态 == "无") {
        // Several hits may land in the same guard; the flag lets one of them pay out energy and
        // the time stop.
        if (是否格挡成功) return;
        是否格挡成功 = true;
        格挡次数上限 = 0;
        转("格挡");
        时停(0.3f);
        当前能量 += 25;
        播放音效(30);
    } else if (攻击状态 == "格挡" && 受击状态 == "无" && 组合技可接 && 格挡次数上限 <= 4) {
        组合技可接 = false;
        格挡次数上限 += 1;
        攻击转阶段("格挡", "格挡", 1);
        播放音效(30);
    }
}

void Bralvin::命中回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    if (回调效果 == "普攻4a命中检测") {
        // Keeps the first target of the swing; further hits of the same box must not replace it.
        if (是否普攻4a命中) return;
        是否普攻4a命中 = true;
        普攻4a命中目标 = 命中目标;
    } else if (回调效果 == "普攻中毒") {
        Bralvin标记(命中目标);
    } else if (回调效果 == "奥义命中") {
        反色(0.25f);
        抖动("定格", 2);
        Bralvin标记(命中目标);
    }
}

void Bralvin::抓取回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    // Same latch for the grab: one mark per use, even if several fighters are caught.
    if (回调效果 != "普攻抓取命中检测" || 是否普攻抓取命中) return;
    是否普攻抓取命中 = true;
    Bralvin标记(命中目标);
}

// Chooses buttons by the AI state and distances; the presses still pass the checks of the moves.
// Attack thresholds are mostly 50, which leaves energy for a second skill after paying 25.
void Bralvin::困难人机自定义(人机控制脚本* 人机) {
    if (!人机) return;
    Character* target = 人机->锁定目标.Get();
    const float h = 人机->当前水平距离, v = 人机->当前竖直距离;
    const bool attacks = 人机->是否躲避通灵 || (target && target->攻击状态 != "无" && target->攻击状态 != "替身");
    const bool 免费 = 扫码空间计时 > 0;
    const std::string& state = 人机->人机状态;
    if (state == "攻击") {
        if (一技能冷却计时 <= 0 && (免费 || 当前能量 > 50)) 按下(出招按键::一技能);
        // With no ultimate points left there is nothing to save up for, so the last 25 energy may
        // go as well.
        if (当前奥义点数 == 0 && 当前能量 >= 25) 按下(出招按键::一技能);
    } else if (state == "追击") {
        if (一技能冷却计时 <= 0 && h <= (是否奥义解放 ? 18 : 15) && v <= 2 && (当前能量 >= 50 || 免费)) 按下(出招按键::一技能);
        if (攻击状态 == "二技能1段" && h <= 16 && v <= 1.5f && (当前能量 >= 50 || 免费)) 按下(出招按键::一技能);
        if (攻击状态 == "格挡" && 组合技可接 && h <= 14 && v <= 1.5f) 按下(出招按键::一技能);
        if (属于(攻击状态, {"普攻2段", "普攻3段", "普攻4段"}) && h <= 7 && v <= 1.5f) 按下(出招按键::普攻);
        if (属于(攻击状态, {"强化普攻1段", "强化普攻2段", "强化普攻3段"}) && h <= 9 && v <= 1.5f) 按下(出招按键::普攻);
        if (攻击状态 == "无" && h <= 8 && v <= 1.3f) 按下(出招按键::普攻);
    } else if (state == "走位") {
        if (!是否奥义解放 && 当前奥义点数 >= 4 && h <= 8 && v <= 2 && attacks) 按下(出招按键::奥义);
        if (二技能冷却计时 <= 0 && (当前能量 > 25 || 免费) && h <= 10 && v <= 2 && attacks) 按下(出招按键::二技能);
        // Below 25 energy this press cannot pay for the guard, so 使用子技能一 turns it down.
        if (当前能量 < 25 && h <= 6 && v <= 2 && attacks) 按下(出招按键::子技能一);
        if (攻击状态 == "二技能1段" && h <= 16 && v <= 1.5f && (当前能量 > 25 || 免费)) 按下(出招按键::一技能);
        if (攻击状态 == "格挡" && 组合技可接) 按下(出招按键::一技能);
    }
}
