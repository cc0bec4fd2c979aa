/*
 * Drives a sword fighter whose next skill-one move hangs on a single stance number. Normals,
 * skills and counters write that number as they enter a stage, 使用一技能 switches on it, and Update
 * redraws the icon when it changes. Energy links the rest: Update refills it, landed and blocked
 * hits add to it, and the skills spend it. A hit taken in skill two's stages goes through 受击事件,
 * which sets stance 5 and so prepares the answer for the next press. The computer's routine at the
 * end plays through the same buttons and state.
 */
#include "roster/organisation/Belkarn/Belkarn.h"

#include <cmath>

#include "battle/显示UI脚本.h"
#include "control/人机控制脚本.h"
#include "engine/ComponentRegistry.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "summon/秘卷通灵功能.h"
#include "fighter/角色面板.h"
#include "roster/阶段内消失.h"

ENGINE_REGISTER_COMPONENT(Belkarn);

namespace {

// The guard clips from which a counter can be pressed. 普通防反 is left out because it is already the
// counter itself.
bool 防反中(const std::string& s) { return Character::属于(s, {"二技能持续防反", "完美防反", "普通防反受击"}); }

}  // namespace

// Also rejects a character without a base, so a caller can read the position of the result without
// testing again.
Character* Belkarn::在场(const engine::Ref<Character>& c) {
    Character* p = c.Get();
    if (!p || p->是否死亡 || !p->底座位置) return nullptr;
    return p;
}

void Belkarn::字幕(const std::string& 内容) const {
    if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->字幕显示(内容, 2);
}

void Belkarn::图标更新(int 形态) {
    // Stances 3 and 5 share icon 3. The range test below protects this six-entry table: a stance
    // of 6 would read past its end.
    static const int k图标[] = {0, 1, 2, 3, 4, 3};
    if (形态 < 0 || 形态 > 5) return;
    角色面板::技能图标更新(*this, {.一技能 = 角色面板::图标(*this, k图标[形态]), .二技能 = 角色面板::图标(*this, 5), .奥义 = 角色面板::图标(*this, 6)});
}

void Belkarn::Start() {
    Character::Start();
    角色面板::能量条图标更新(*this, 角色面板::图标(*this, 7));
    当前能量 = 总能量 = 100;
    // The stance and the shown stance both begin at 0, so Update sees no change at first and the
    // opening icons have to be set here.
    角色面板::技能图标更新(*this, {.一技能 = 角色面板::图标(*this, 0), .二技能 = 角色面板::图标(*this, 5), .奥义 = 角色面板::图标(*this, 6)});
}

void Belkarn::切换上场() {
    角色面板::能量条图标更新(*this, 角色面板::图标(*this, 7));
    角色面板::技能图标更新(*this, {.一技能 = 角色面板::图标(*this, 0), .二技能 = 角色面板::图标(*this, 5), .奥义 = 角色面板::图标(*this, 6)});
}

void Belkarn::Update() {
    Character::Update();
    const float dt = engine::Time::deltaTime();
    // Redraws on a change instead of every frame. A stance picked by the stick further down is
    // therefore shown at the next Update.
    if (当前一技能图标形态 != Belkarn一技能形态) {
        当前一技能图标形态 = Belkarn一技能形态;
        图标更新(Belkarn一技能形态);
    }
    // Pauses during a time stop. An empty bar needs 10 s to reach the 25 a skill asks for at rate
    // 2.5, but 6.25 s at the second phase's 4.
    if (当前能量 < 100 && !是否时停) 当前能量 += dt * (强者() ? (是否二阶段 ? 4.0f : 3.0f) : 2.5f);
    // Recomputed every frame, so both skills unlock by themselves once energy is back at 25.
    一技能禁用 = 二技能禁用 = 当前能量 < 25;
    if (Belkarn普攻切换一技能形态检测时间 > 0) {
        // Read anew each frame of the window: up gives 0, down 1, centred 2. Letting go early
        // therefore falls back to 2, and the reading in the last frame is the one that stays.
        const float y = 输入方向.y;
        if (y > 0) Belkarn一技能形态 = 0;
        else if (y < 0) Belkarn一技能形态 = 1;
        else if (y == 0) Belkarn一技能形态 = 2;
        Belkarn普攻切换一技能形态检测时间 -= dt;
        if (Belkarn普攻切换一技能形态检测时间 <= 0) Belkarn普攻切换一技能形态检测时间 = 0;
    }
    if (!强者()) return;
    // The flag keeps this to one time; healing back above 5000 doesn't end the phase or give the
    // 50 energy again.
    if (当前血量 <= 5000 && !是否二阶段) {
        字幕("真正的剑，现在才出鞘！");
        播放音效(69);
        当前能量 += 50;
        是否二阶段 = true;
    }
    // The low-health subtitle comes up once when the health falls to 100 or below.
    if (当前血量 <= 100) {
        if (!已弹出低血量字幕) {
            已弹出低血量字幕 = true;
            字幕("了不起……");
        }
    } else {
        // Rising above 100 re-arms the line, so a fighter healed and hurt again shows it once
        // more.
        已弹出低血量字幕 = false;
    }
}

void Belkarn::霸体更新() {
    Character::霸体更新();
    const std::string& clip = 当前动画名;
    if (clip == "奥义") {
        // Raises the level to at least 3 but keeps a higher one, and returns before the clip lists
        // can lower it.
        if (霸体等级 <= 2) 霸体等级 = 3;
        return;
    }
    // While this is set the clip lists don't touch the level. Clips in neither list keep what the
    // base class gave them.
    if (是否霸体) return;
    if (属于(clip, {"一技能一字斩", "一技能十字斩", "一技能突刺斩", "一技能空中斩", "一技能一心斩", "二技能2段", "普通防反",
                    "普通防反受击", "完美防反", "一强化普攻2", "二强化普攻"}))
        霸体等级 = 1;
    else if (属于(clip, {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段", "一强化普攻", "空中普攻"}))
        霸体等级 = 0;
}

void Belkarn::冷却重置() {
    Character::冷却重置();
    一技能命中 = 二技能命中 = false;
    // Leaves 99 of 100, one short of what 强者反击 demands, so that counter has to wait for Update to
    // refill the last point.
    当前能量 = 总能量 - 1;
}

void Belkarn::使用普攻() {
    if (受击状态 != "无") return;
    // A reference to the live state, which changes once a stage starts. The else-if chain matters:
    // separate ifs could match the new stage and run on through the combo in one press.
    const std::string& s = 攻击状态;
    // Closes the opening before the stage changes, so the next normal needs a new one. A stance of
    // -1 keeps the current stance, as the fourth normal does.
    auto step = [&](const char* next, int stance) {
        普攻可接 = false;
        攻击转阶段(next, next, 0);
        if (stance >= 0) Belkarn一技能形态 = stance;
    };
    if (s == "无") {
        攻击转阶段("普攻1段", "普攻1段", 0);
        Belkarn一技能形态 = 1;
        return;
    }
    if (!普攻可接) return;
    if (s == "普攻1段") step("普攻2段", 1);
    else if (属于(s, {"普攻2段", "一技能突刺斩"})) step("普攻3段", 2);
    else if (属于(s, {"普攻3段", "一强化普攻"})) step("普攻4段", -1);
    else if (属于(s, {"普攻4段", "二强化普攻", "普通防反"})) step("空中普攻", 3);
    else if (s == "空中普攻") step("普攻5段", 3);
    else if (属于(s, {"一技能十字斩", "一技能一字斩", "二技能2段"})) step("一强化普攻", 0);
    else if (属于(s, {"一技能一心斩", "一技能空中斩"})) step("一强化普攻2", 0);
    else if (属于(s, {"二技能持续防反", "普通防反受击", "完美防反"})) {
        const 人机控制脚本* ai = 人机控制器.Get();
        // An enabled computer may use this follow-up just from 二技能持续防反 and just before the second
        // phase; a player may use it from all three guard stages.
        if (ai && ai->是否启用人机 && (是否二阶段 || s != "二技能持续防反")) return;
        反向翻转();
        // The normal uses up the counter opening, so a later stance-5 press can't still give the
        // perfect slash.
        完美一心斩可接 = false;
        霸体等级 = 1;
        step("二强化普攻", 3);
    }
}

void Belkarn::使用一技能() {
    const bool free = 受击状态 == "无";
    const bool ready = 一技能冷却计时 <= 0 && 当前能量 >= 25;
    // Stances 0 to 2 can start from idle or from an opening. Stances 3 to 5 test 一技能可接 directly,
    // as they are follow-ups.
    const bool open = 攻击状态 == "无" || 一技能可接;
    const bool grounded = 浮空高度 < 0.5f;
    // Pays and moves on in one place: at stance 1 with 40 energy, the slash leaves 15, too little
    // for another. Callers return right after it, so a successful press never reaches the counter
    // at the end.
    auto stage = [&](float cd, const char* clip, int frame, int after) {
        技能冷却("一技能", cd);
        当前能量 -= 25;
        攻击转阶段(clip, clip, frame);
        Belkarn一技能形态 = after;
    };
    switch (Belkarn一技能形态) {
    case 0:
        if (free && open && ready && grounded) return stage(1, "一技能十字斩", 0, 0);
        break;
    case 1:
        if (free && open && ready) return stage(0.5f, "一技能一字斩", 0, 1);
        break;
    case 2:
        if (free && open && ready && grounded) return stage(0.8f, "一技能突刺斩", 0, 2);
        break;
    case 3:
        if (free && 一技能可接 && ready && !grounded) return stage(1.5f, "一技能空中斩", 0, 2);
        break;
    case 4:
        if (free && 一技能可接 && ready) {
            // Starts at frame 8, skipping the opening that the perfect version in stance 5 plays
            // from frame 0.
            stage(1, "一技能一心斩", 8, 1);
            霸体等级 = 1;
            是否完美一心斩 = false;
            return;
        }
        break;
    case 5:
        if (free && 一技能可接 && ready) {
            // One stance, two answers: the perfect slash leads to stance 1, while the ordinary
            // counter costs half the cooldown and leads to stance 3, the air slash.
            if (完美一心斩可接) {
                stage(1, "一技能一心斩", 0, 1);
                阶段内格挡(*this, 1.5f, 5, 2);
                完美一心斩可接 = false;
                是否完美一心斩 = true;
            } else {
                stage(0.5f, "普通防反", 0, 3);
                阶段内格挡(*this, 1.5f, 5, 2);
            }
            return;
        }
        break;
    default:
        break;
    }
    // Reached when the stance's move was refused, which is the case whenever the fighter is being
    // hit.
    强者反击();
}

// The strong variant's answer to a hit it is taking: the substitution escape and a counter. It
// needs a point for the substitution to spend.
bool Belkarn::强者反击() {
    if (!强者()) return false;
    if (受击状态 == "无" || 受击状态 == "抓取" || 受击状态 == "死亡") return false;
    // Everything is tested before anything is spent, so a refusal costs nothing. Full energy is
    // required though 50 is taken.
    if (一技能冷却计时 > 0 || 当前能量 < 100 || 是否时停 || 当前奥义点数 < 1) return false;
    技能冷却("一技能", 0.5f);
    const bool second = 是否二阶段;
    字幕(second ? "小心！" : "我来了！");
    播放音效(second ? 49 : 76);
    替身();
    const char* clip = second ? "一技能一字斩" : "普通防反";
    攻击转阶段(clip, clip, 0);
    自身卡肉(0.3f);
    当前能量 -= 50;
    阶段内格挡(*this, 1.5f, 5, 2);
    // Matches the stance 使用一技能 leaves after the same clip, so the follow-ups continue as usual.
    Belkarn一技能形态 = second ? 1 : 3;
    if (second) 完美一心斩可接 = false;
    return true;
}

void Belkarn::使用二技能() {
    const bool free = 受击状态 == "无";
    const bool grounded = 浮空高度 < 0.5f;
    if (free && (攻击状态 == "无" || 二技能可接) && 二技能冷却计时 <= 0 && 当前能量 >= 25 && grounded && !是否时停) {
        霸体等级 = 3;
        技能冷却("二技能", 0.2f);
        攻击转阶段("二技能1段", "二技能1段", 0);
        // The strong variant pays just 10 but still needs 25 to start.
        当前能量 -= 强者() ? 10 : 25;
        Belkarn一技能形态 = 4;
    }
    // The airborne form, open after moves that leave stance 3. It can't follow the ground form in
    // the same press, since that one has just set stance 4.
    if (受击状态 == "无" && 二技能可接 && Belkarn一技能形态 == 3 && 二技能冷却计时 <= 0 && 当前能量 >= 25 &&
        浮空高度 >= 0.5f && !是否时停) {
        格挡(0.6f, 3, 2);
        技能冷却("二技能", 1);
        攻击转阶段("二技能2段", "二技能2段", 0);
        Belkarn一技能形态 = 0;
        当前能量 -= 25;
    }
}

void Belkarn::使用秘卷() {
    const bool free = 受击状态 == "无" && (攻击状态 == "无" || 秘卷通灵可接) && 秘卷冷却计时 <= 0 && !是否时停;
    // This scroll is handled here in full and never reaches the base class; other scrolls go
    // through the base call below.
    if (绑定秘卷 == "复") {
        if (!free) return;
        Belkarn一技能形态 = 0;
        秘卷冷却计时 = 30;
        当前能量 += 50;
        攻击转阶段("秘卷", "秘卷通灵", 0);
        霸体等级 = 3;
        落地();
        急停();
        return;
    }
    if (free) Belkarn一技能形态 = 0;
    Character::使用秘卷();
}

void Belkarn::使用通灵() {
    // The stance falls back to 0 only if the press meets these conditions; a refused press leaves
    // the running combo's stance alone.
    if (受击状态 == "无" && (攻击状态 == "无" || 秘卷通灵可接) && 通灵冷却计时 <= 0 && !是否时停) Belkarn一技能形态 = 0;
    Character::使用通灵();
}

void Belkarn::使用替身() {
    if (受击状态 != "抓取" && 受击状态 != "无" && 受击状态 != "死亡" && !是否时停 && 当前奥义点数 > 0 && 替身冷却计时 <= 0)
        Belkarn一技能形态 = 0;
    Character::使用替身();
}

void Belkarn::火花(const char* a, const char* b) {
    const engine::GameObject* tpl = 技能特效(1);
    if (!tpl || !底座位置) return;
    const engine::Vec3 p = 底座位置->position();
    // Either clip may be nullptr and is then skipped, which lets a caller ask for a single spark.
    for (const char* clip : {a, b})
        if (clip) 生成纯特效({.特效 = tpl, .生成位置 = {p.x, p.y}, .水平方向 = static_cast<int>(攻击方向.x), .动画 = clip, .绑定角色 = this});
}

void Belkarn::受击事件() {
    const bool free = 受击状态 == "无";
    const std::string& s = 攻击状态;
    // No block is required here: being hit during the first stage is itself the perfect counter.
    // The later branches do ask for 是否格挡.
    if (s == "二技能1段" && free) {
        定时无敌(0.5f);
        攻击转阶段("完美防反", "完美防反", 0);
        阶段内格挡(*this, 2.1f, 10, 2);
        if (强者()) {
            当前能量 += 50;
            字幕("太慢了！");
        } else {
            当前能量 += 25;
        }
        if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->状态UI更新();
        完美一心斩可接 = true;
        Belkarn一技能形态 = 5;
        火花("完美防反炸气", "格挡反馈");
    } else if (free && s == "二技能持续防反" && 是否格挡) {
        当前能量 += 强者() ? 10 : 5;
        水平冲刺(0.5f, -8, 5);
        攻击转阶段("普通防反受击", "普通防反受击", 0);
        阶段内格挡(*this, 1, 10, 2);
        // After a merely blocked hit, the perfect slash opens for the strong variant alone; others
        // get the ordinary counter from stance 5.
        完美一心斩可接 = 强者();
        Belkarn一技能形态 = 5;
        火花("格挡反馈", "普通防反炸气");
    } else if (free && s == "普通防反受击" && 是否格挡) {
        // Further blocked hits add energy and sparks without restarting the stage.
        当前能量 += 2;
        火花("格挡反馈", "普通防反炸气");
    } else if (free && 属于(s, {"普通防反", "完美防反"}) && 是否格挡) {
        当前能量 += 2;
        火花("格挡反馈", nullptr);
    } else {
        return;
    }
    播放音效(59, 60);
}

void Belkarn::命中回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    if (属于(回调效果, {"一技能十字斩命中", "普攻回调"})) 当前能量 += 2;
    else if (回调效果 == "一字斩回调") 当前能量 += 6;
    else if (回调效果 == "一技能一心剑气命中") 当前能量 += 0.5f;
    else if (回调效果 == "Belkarn普攻标记") Belkarn普攻标记目标 = 命中目标;
    else if (回调效果 == "Belkarn空中斩回调") Belkarn剑气标记目标 = 命中目标;
    else if (回调效果 == "Belkarn奥义标记") {
        Belkarn剑气标记目标 = 命中目标;
        // The target may be null, so it is tested before its health is read.
        if (命中目标 && 命中目标->当前血量 <= 5000) 字幕("犹豫，就会败北。");
    }
}

void Belkarn::抓取回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    if (回调效果 != "Belkarn一心斩抓取回调") return;
    Belkarn剑气标记目标 = 命中目标;
    当前能量 += 2;
}

void Belkarn::困难人机自定义(人机控制脚本* 人机) {
    if (!人机) return;
    Character* target = 人机->锁定目标.Get();
    if (!target) return;
    // Distances and energy are copied once, so several conditions below can press buttons in one
    // call without seeing each other's cost.
    const float h = 人机->当前水平距离, v = 人机->当前竖直距离, E = 当前能量;
    const std::string& 我 = 攻击状态;
    const bool counter = 防反中(我);
    const bool targetActing = target->攻击状态 != "无";
    auto kill = [&](float k) {
        // k is the damage expected before the target's bonus: with 伤害加成 0.5 and k 1200, the
        // ultimate is pressed at 1800 health or less.
        if (target->是否无敌 || (target->伤害加成 + 1) * k < target->当前血量) return;
        按下(出招按键::奥义);
        if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->敌方表情();
    };
    const bool pts = 当前奥义点数 >= 4;
    const bool cd1 = 一技能冷却计时 <= 0, cd2 = 二技能冷却计时 <= 0, cdS = 秘卷冷却计时 <= 0;
    const std::string& state = 人机->人机状态;
    if (state == "攻击" && !强者()) {
        if (pts && target->替身冷却计时 >= 0.5f) kill(1200);
        // Asking for 50 leaves the ordinary variant 25 after skill two, enough to pay for the
        // counter slash that follows.
        if (cd2 && h <= 6 && v <= 2.5f && E >= 50 && targetActing) 按下(出招按键::二技能);
        if (counter && h <= 14 && v <= 3 && cd1 && E >= 25) 按下(出招按键::一技能);
        if (属于(我, {"普攻3段", "空中普攻", "普攻4段"}) && cd1 && E >= 50 && h <= 10 && v <= 2) 按下(出招按键::一技能);
        // With too little energy for the slash, the counter is answered with a normal instead.
        if (counter && h <= 10 && v <= 3 && cd1 && E < 25) 按下(出招按键::普攻);
        if (属于(我, {"一技能十字斩", "一技能一字斩", "一技能突刺斩"}) && h <= 20 && v <= 3) 按下(出招按键::普攻);
    } else if (state == "攻击") {
        if (是否二阶段 && pts && h <= 14 && v <= 3) kill(4500);
        if (pts && h <= 14 && v <= 3) kill(2000);
        if (是否二阶段 && cd2 && h <= 10 && v <= 2.5f && E >= 50 && 浮空高度 <= 0.5f) 按下(出招按键::二技能);
        if (counter && E >= 25 && h <= 15 && v <= 3 && cd1) 按下(出招按键::一技能);
        if (counter && h <= 8 && v <= 3 && cd1 && E < 25) 按下(出招按键::普攻);
        if (cd2 && h <= 6 && v <= 2.5f && E >= 50 && targetActing) 按下(出招按键::二技能);
        if (属于(我, {"普攻3段", "空中普攻", "普攻4段"}) && cd1 && E >= 60 && h <= 10 && v <= 2) 按下(出招按键::一技能);
        if (属于(我, {"一技能十字斩", "一技能一字斩", "一技能突刺斩"}) && h <= 10 && v <= 3) 按下(出招按键::普攻);
        // Low energy is the reason to use the scroll.
        if (E < 50 && h <= 10 && v <= 3 && cdS) 按下(出招按键::秘卷);
    } else if (state == "追击") {
        if (强者() && 是否二阶段 && pts && h <= 14 && v <= 3) kill(5000);
        if (强者() && 是否二阶段 && cd2 && h <= 15 && v <= 2.5f && E >= 50 && 浮空高度 <= 0.5f) 按下(出招按键::二技能);
        if (强者() && E <= 50 && h <= 10 && v <= 3 && cdS) 按下(出招按键::秘卷);
        if (cd2 && h <= 15 && v <= 2.5f && targetActing) 按下(出招按键::二技能);
        if (属于(我, {"完美防反", "普通防反受击"}) && h <= 20 && v <= 3 && cd1 && E >= 25) 按下(出招按键::一技能);
        if (我 == "二技能持续防反" && h <= 14 && v <= 3 && cd1 && E >= 25) 按下(出招按键::一技能);
        if (属于(我, {"二技能持续防反", "普通防反受击"}) && h <= 10 && v <= 3 && cd1 && E < 25) 按下(出招按键::普攻);
        if (cd1 && h <= 13 && v <= 3 && E >= 50) 按下(出招按键::一技能);
        if (我 == "一技能十字斩" && h <= 15 && v <= 2) 按下(出招按键::普攻);
        if (我 == "一技能一字斩" && h <= 15 && v <= 2) 按下(出招按键::普攻);
    } else if (state == "走位") {
        if (强者() && 是否二阶段 && pts && h <= 14 && v <= 3) kill(3000);
        if (强者() && E <= 50 && h <= 10 && v <= 3 && cdS) 按下(出招按键::秘卷);
        if (cd2 && h <= 15 && v <= 2.5f && targetActing) 按下(出招按键::二技能);
        if (属于(我, {"完美防反", "普通防反受击"}) && h <= 14 && v <= 3 && E >= 25) 按下(出招按键::一技能);
        if (我 == "普通防反受击" && h <= 8 && v <= 3 && E <= 25) 按下(出招按键::普攻);
    } else if (state == "挨打") {
        // Skill one pressed while being hit fails its stance and drops into 强者反击, hence the test
        // for full energy.
        if (强者() && 受击状态 != "无" && cd1 && E >= 100) 按下(出招按键::一技能);
    }
}
