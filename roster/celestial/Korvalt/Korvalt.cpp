/*
 * Drives a fighter whose button handlers check 攻击状态 and a set of 可接 flags, then move to the next
 * stage with 攻击转阶段. Successful counters put a random element or the plain blade into one of two
 * sub-skill slots, which the sub-skill buttons spend. The 强者 form swaps several moves and gains a
 * bonus while the ultimate points stand at 4. Update also undoes collider, shield and speed
 * changes when a move is cut short, so those changes must stay tied to the states it tests.
 */
#include "roster/celestial/Korvalt/Korvalt.h"

#include "battle/显示UI脚本.h"
#include "battle/镜头效果.h"
#include "control/人机控制脚本.h"
#include "engine/BoxTrigger.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/TriggerArea.h"
#include "fighter/Attack.h"
#include "fighter/角色面板.h"
#include "roster/celestial/Korvalt/Korvalt技能特效脚本.h"
#include "state/MyTools.h"

ENGINE_REGISTER_COMPONENT(Korvalt);

namespace {

// The order is the combo order: 使用普攻 steps from entry i to entry i + 1.
constexpr const char* k普攻段[] = {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段"};

// State and clip of each element code 1-6.
constexpr std::pair<const char*, const char*> k元素[] = {
    {"子技能刀", "子技能刀"},   {"子技能火", "子技能火土"}, {"子技能土", "子技能火土"},
    {"子技能水", "子技能水风"}, {"子技能风", "子技能水风"}, {"子技能雷", "子技能雷"},
};

}  // namespace

std::pair<const char*, const char*> Korvalt::元素招式(int 代码) {
    // Code 0 marks an empty slot and ends here too, so callers test .first before using the pair.
    if (代码 < 1 || 代码 > k元素数) return {nullptr, nullptr};
    return k元素[代码 - 1];
}

std::string Korvalt::图标(int i) const { return 角色面板::图标(*this, i); }

Korvalt技能特效脚本* Korvalt::黑棒效果() const {
    engine::GameObject* o = 子技能黑棒.Get();
    // A rod that is inactive, or bound to another fighter by now, counts as none.
    if (!o || !o->activeInHierarchy()) return nullptr;
    Korvalt技能特效脚本* s = o->GetComponentInChildren<Korvalt技能特效脚本>(true);
    return s && s->绑定角色.Get() == this ? s : nullptr;
}

void Korvalt::Awake() {
    Character::Awake();
    if (!强者强化特效 && transform())
        if (engine::Transform* t = transform()->Find("强者强化特效")) 强者强化特效 = t->gameObject();
}

void Korvalt::图标刷新() {
    显示UI脚本* hud = 角色面板::界面();
    if (!hud) return;
    角色面板::技能图标更新(*this, {.一技能 = 图标(0), .二技能 = 图标(1), .奥义 = 图标(2)});
    if (强者()) {
        // In 强者 form the skill-one button opens the 二技能1段 stance, so it shows skill two's icon.
        角色面板::技能图标更新(*this, {.一技能 = 图标(1), .二技能 = 图标(1), .奥义 = 图标(2)});
        角色面板::能量条图标更新(*this, 图标(11));
    }
}

void Korvalt::Start() {
    Character::Start();
    图标刷新();
}

// The skill icons again, and the buttons of the slots that still hold an element.
void Korvalt::切换上场() {
    图标刷新();
    // Icons of the elements start at index 3: code 1 shows icon 3, code 6 shows icon 8.
    if (子技能一可接 && 元素招式(子技能内容[0]).first) 角色面板::子技能一启用(*this, 图标(子技能内容[0] + 2));
    if (子技能二可接 && 元素招式(子技能内容[1]).first) 角色面板::子技能二启用(*this, 图标(子技能内容[1] + 2));
}

void Korvalt::加宽碰撞() {
    engine::BoxTrigger* box = 角色碰撞.Get();
    if (!box) return;
    // The original size and offset are saved on the first call alone. A second call while widened
    // would otherwise store the wide box as the original, and 恢复碰撞 could never bring the real one
    // back.
    if (!碰撞是否修改) {
        原碰撞大小 = box->size;
        原碰撞偏移 = box->offset;
    }
    // The offset is local: the sprite's half turn mirrors it, so 4.5 lies ahead either way.
    box->size = {12, 1};
    box->offset = {4.5f, 0};
    碰撞是否修改 = true;
}

void Korvalt::恢复碰撞() {
    if (!碰撞是否修改) return;
    if (engine::BoxTrigger* box = 角色碰撞.Get()) {
        box->size = 原碰撞大小;
        box->offset = 原碰撞偏移;
    }
    碰撞是否修改 = false;
}

void Korvalt::Update() {
    Character::Update();
    // Both windows are scaled by 3 s, so 1.5 s left fills half the bar. The third stage wins when
    // both timers run.
    if (一技能3段可接计时 > 0) 一技能黄条值 = 一技能3段可接计时 / 3;
    else if (一技能2段可接计时 > 0) 一技能黄条值 = 一技能2段可接计时 / 3;
    else 一技能黄条值 = 0;
    // A stance cut short between raising and lowering its shield lowers it as its label would.
    if (攻击状态 != "二技能1段" && 碰撞是否修改) {
        恢复碰撞();
        if (是否护盾) 护盾解除();
    }
    if (!属于(攻击状态, {"一技能1段", "普攻5段", "二技能3段", "强化普攻"}) && 是否变速) 变速解除();
    if (!强者()) return;
    // 强者满豆强化 makes this fire once per change, not every frame. The two branches must mirror each
    // other: a 伤害加成 of 0.2 becomes 0.7 at 4 points and 0.2 again on leaving, and an amount changed
    // in just one branch would pile up with each cycle.
    if (当前奥义点数 == 4 && !强者满豆强化) {
        强者满豆强化 = true;
        当前能量 = 100;
        伤害加成 += 0.5f;
        暴击率 += 15;
        if (显示UI脚本* hud = 角色面板::界面()) hud->字幕显示("力量涌上来了，痛快！", 0);
        if (engine::GameObject* fx = 强者强化特效.Get()) fx->SetActive(true);
    } else if (当前奥义点数 != 4 && 强者满豆强化) {
        强者满豆强化 = false;
        当前能量 = 0;
        伤害加成 -= 0.5f;
        暴击率 -= 15;
        if (engine::GameObject* fx = 强者强化特效.Get()) fx->SetActive(false);
    }
}

void Korvalt::霸体更新() {
    Character::霸体更新();
    const std::string& clip = 当前动画名;
    // Stands before the 是否霸体 return, so the ultimate gets at least level 3 even while that flag is
    // set.
    if (霸体等级 <= 2 && clip == "奥义") 霸体等级 = 3;
    if (是否霸体) return;
    if (属于(clip, {"一技能1段", "子技能刀", "二技能3段"})) {
        霸体等级 = 1;
    } else if (属于(clip, {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段", "强化普攻"})) {
        霸体等级 = 0;
    } else if (clip == "二技能1段") {
        if (霸体等级 < 1) 霸体等级 = 1;
    } else if (属于(clip, {"二技能2段", "子技能黑棒", "子技能过渡", "组合技", "子技能火土", "子技能水风", "子技能雷"})) {
        // A successful counter raises the follow-up moves from 1 to 2; the flag lasts until a
        // sub-skill is started from idle.
        霸体等级 = 二技能是否触发防反 ? 2 : 1;
    }
}

void Korvalt::使用普攻() {
    if (受击状态 != "无") return;
    if (攻击状态 == "无" && 强者()) {
        普攻可接 = false;
        攻击转阶段("强化普攻", "强化普攻", 0);
        return;
    }
    if (攻击状态 == "强化普攻" && 普攻可接) {
        普攻可接 = false;
        // The second half lies in the same clip, so the follow-up re-enters the state at frame 33
        // instead of starting another one. 一技能1段 below continues the same way.
        攻击转阶段("强化普攻", "强化普攻", 33, false);
        return;
    }
    if (攻击状态 == "无") {
        普攻可接 = false;
        攻击转阶段(k普攻段[0], k普攻段[0], 0);
        return;
    }
    // Stops at index 3 because i + 1 is read; the fifth stage has no successor.
    for (int i = 0; i < 4; ++i) {
        if (攻击状态 == k普攻段[i] && 普攻可接) {
            普攻可接 = false;
            攻击转阶段(k普攻段[i + 1], k普攻段[i + 1], 0);
            return;
        }
    }
    if (攻击状态 == "一技能1段" && 普攻可接) {
        普攻可接 = false;
        攻击转阶段("一技能1段", "一技能1段", 33, false);
        return;
    }
    if (攻击状态 == "二技能1段" && 普攻可接) {
        普攻可接 = false;
        攻击转阶段("二技能2段", "二技能2段", 0, false);
        // Outside 强者 form the follow-up asks for 10 s where opening the stance asked for 8. In 强者
        // form the stance may have come from the skill-one button, so skill two is left alone.
        if (!强者()) 技能冷却("二技能", 10);
    }
}

void Korvalt::使用一技能() {
    if (受击状态 != "无") return;
    if ((攻击状态 == "无" || 一技能可接) && 一技能冷却计时 <= 0) {
        if (强者()) {
            技能冷却("一技能", 8);
            攻击转阶段("二技能1段", "二技能1段", 0);
        } else {
            攻击转阶段("一技能1段", "一技能1段", 0);
            技能冷却("一技能", 12);
        }
        return;
    }
    // The combination needs the rod move, an open window and skill one off cooldown. 强者 form may
    // also start it with skill two.
    if (攻击状态 == "子技能黑棒" && 组合技可接 && 一技能冷却计时 <= 0) {
        组合技可接 = false;
        攻击转阶段("组合技", "组合技", 0);
        技能冷却("一技能", 强者() ? 10 : 12);
    }
}

void Korvalt::使用二技能() {
    if (受击状态 != "无") return;
    // Tested before the general branch, so skill two out of the fourth normal gives the third
    // stage and not the stance.
    if (攻击状态 == "普攻4段" && 普攻可接 && 二技能冷却计时 <= 0) {
        普攻可接 = false;
        技能冷却("二技能", 8);
        攻击转阶段("二技能3段", "二技能3段", 0);
        return;
    }
    if ((攻击状态 == "无" || 二技能可接) && 二技能冷却计时 <= 0) {
        // Must come before 攻击转阶段, which replaces the 攻击状态 tested here.
        if (攻击状态 == "普攻3段" && 普攻点穴命中) 时停(1);
        技能冷却("二技能", 8);
        攻击转阶段("二技能1段", "二技能1段", 0);
        return;
    }
    if (强者() && 攻击状态 == "子技能黑棒" && 组合技可接 && 二技能冷却计时 <= 0) {
        组合技可接 = false;
        攻击转阶段("组合技", "组合技", 0);
        技能冷却("二技能", 10);
    }
}

void Korvalt::使用子技能(int 槽) {
    if (受击状态 != "无") return;
    // A reference, so clearing it below closes the slot that was pressed.
    bool& 可接 = 槽 == 0 ? 子技能一可接 : 子技能二可接;
    if (!可接) return;
    // Copied first, because Korvalt子技能解除 zeroes the slot.
    const int code = 子技能内容[槽];
    const int release = 槽 + 1;
    if (秘卷通灵可接 || 攻击状态 == "无") {
        可接 = false;
        // Starting from idle drops the counter's bonus level; a sub-skill chained from another
        // move keeps it.
        if (攻击状态 == "无") 二技能是否触发防反 = false;
        const auto [state, clip] = 元素招式(code);
        if (state) 攻击转阶段(state, clip, 0);
        Korvalt子技能解除(release);
        return;
    }
    if (组合技可接 && (攻击状态 == "二技能2段" || 攻击状态 == "二技能3段")) {
        组合技可接 = false;
        可接 = false;
        if (code == 1) {
            攻击转阶段("子技能黑棒", "子技能黑棒", 0);
        } else {
            // The blade goes straight to the rod move. An element passes through 子技能过渡, and its
            // code is kept here because the slot is emptied right after.
            子技能待转序号 = code;
            攻击转阶段("子技能过渡", "子技能过渡", 0);
        }
        Korvalt子技能解除(release);
    }
}

void Korvalt::使用子技能一() { 使用子技能(0); }
void Korvalt::使用子技能二() { 使用子技能(1); }

void Korvalt::Korvalt解锁子技能(const std::string& 类型) {
    int code = 1;
    // Skills, the combination and the ultimate earn an element from 2 to 6; other types give code
    // 1, the blade.
    if (类型 == "一技能" || 类型 == "二技能" || 类型 == "组合技" || 类型 == "奥义") {
        code = MyTools::生成随机数(2, 6);
        engine::Log::Info("解锁元素");
    } else {
        engine::Log::Info("解锁普通");
    }
    Korvalt子技能填充(code);
}

void Korvalt::Korvalt子技能填充(int 技能内容) {
    int slot = 0;
    // The first empty slot is taken, and with both full a random one is overwritten. With slots
    // {3, 0}, code 5 goes to the second, which shows icon 7.
    if (子技能内容[0] == 0) slot = 0;
    else if (子技能内容[1] == 0) slot = 1;
    else slot = MyTools::生成随机数(0, 1) == 0 ? 0 : 1;
    子技能内容[slot] = 技能内容;
    显示UI脚本* hud = 角色面板::界面();
    if (slot == 0) {
        角色面板::子技能一启用(*this, 图标(技能内容 + 2));
        子技能一可接 = true;
    } else {
        角色面板::子技能二启用(*this, 图标(技能内容 + 2));
        子技能二可接 = true;
    }
    if (hud) hud->状态UI更新();
}

void Korvalt::Korvalt子技能解除(int 序号) {
    // Counts from 1, unlike the 0-based 槽 of 使用子技能; a number other than 1 clears the second slot.
    if (序号 == 1) {
        子技能内容[0] = 0;
        子技能一可接 = false;
    } else {
        子技能内容[1] = 0;
        子技能二可接 = false;
    }
    角色面板::子技能关闭(*this, 序号 == 1 ? 1 : 2);
}

void Korvalt::Korvalt触发防反(engine::TriggerArea* other) {
    Attack* box = other ? other->gameObject()->GetComponentInChildren<Attack>() : nullptr;
    if (!box) return;
    二技能是否触发防反 = true;
    自身卡肉(0.2f);
    时停(0.6f, 0.5f);
    奥义点变动(1);
    二技能命中 = true;
    // The reward depends on the type of the countered box, so stopping an ultimate pays an element
    // and stopping a normal the blade.
    Korvalt解锁子技能(box->给豆类型);
    镜头效果::抖动("定格", 1);
    镜头效果::径向模糊(4, 0.5f);
}

void Korvalt::命中回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    if (回调效果 == "普攻3a命中检测") 普攻3a命中 = true;
    else if (回调效果 == "普攻点穴命中检测") 普攻点穴命中 = true;
    else if (回调效果 == "霸体解除" && 命中目标 && 命中目标->是否霸体) 命中目标->霸体解除();
}

void Korvalt::抓取回调(const std::string& 回调效果, Character*, Character*) {
    if (回调效果 == "普攻抓取命中检测") 普攻抓取命中 = true;
    else if (回调效果 == "二技能抓取命中检测") 二技能抓取命中 = true;
}

void Korvalt::困难人机自定义(人机控制脚本* 人机) {
    if (!人机) return;
    Character* target = 人机->锁定目标.Get();
    if (!target) return;
    const float h = 人机->当前水平距离, v = 人机->当前竖直距离;
    // Shared by the attack and chase states. The tests are independent, so one pass can press
    // several buttons and the handlers drop those that don't fit.
    auto step2to4 = [&] {
        if (一技能冷却计时 <= 0 && h <= 18 && v <= 2) 按下(出招按键::一技能);
        if (攻击状态 == "一技能1段" && h <= 20 && v <= 2) 按下(出招按键::普攻);
        if (一技能2段可接计时 > 0 && h <= 16 && v <= 2) 按下(出招按键::一技能);
    };
    auto subSkills = [&] {
        // Matches each 二技能 stage by substring. During those a filled slot is pressed at any
        // distance, otherwise the target must be within 12 across and 2 in height.
        const bool inSkillTwo = 攻击状态.find("二技能") != std::string::npos;
        if (子技能一可接 && inSkillTwo) 按下(出招按键::子技能一);
        if (子技能二可接 && inSkillTwo) 按下(出招按键::子技能二);
        if (子技能一可接 && h <= 12 && v <= 2) 按下(出招按键::子技能一);
        if (子技能二可接 && h <= 12 && v <= 2) 按下(出招按键::子技能二);
    };
    const std::string& state = 人机->人机状态;
    if (state == "攻击") {
        if (当前奥义点数 >= 4 && target->替身冷却计时 >= 0.5f && !target->是否无敌 &&
            (target->伤害加成 + 1) * 1200 >= target->当前血量) {
            按下(出招按键::奥义);
            if (显示UI脚本* hud = 角色面板::界面()) hud->敌方表情();
        }
        step2to4();
        if (二技能冷却计时 <= 0 && 攻击状态 == "普攻4段" && h <= 4 && v <= 2 && target->替身冷却计时 > 4.5f) 按下(出招按键::二技能);
        if (攻击状态 == "二技能1段" && h >= 5 && h <= 13 && v <= 3) 按下(出招按键::普攻);
        subSkills();
    } else if (state == "追击") {
        step2to4();
        if (二技能冷却计时 <= 0 && h <= 12 && v <= 3 && target->替身冷却计时 > 5) 按下(出招按键::二技能);
        if (攻击状态 == "二技能1段" && h <= 13 && v <= 3 && !target->是否无敌) 按下(出招按键::普攻);
        subSkills();
        if ((攻击状态 == "普攻2段" || 攻击状态 == "普攻3段") && h <= 10 && v <= 1.5f) 按下(出招按键::普攻);
    } else if (state == "走位") {
        // While repositioning, skill two waits for a target within 6, half the range used when
        // chasing, and no sub-skill is pressed.
        if (二技能冷却计时 <= 0 && h <= 6 && v <= 2.5f) 按下(出招按键::二技能);
        if (攻击状态 == "二技能1段" && h <= 13 && v <= 3) 按下(出招按键::普攻);
        if (攻击状态 == "普攻3段" && h <= 4 && v <= 1.5f) 按下(出招按键::普攻);
    }
}
