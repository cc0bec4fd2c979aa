/*
 * Turns button presses into stage changes for a fighter with two blades: 攻击状态 names the running
 * stage, and the 可接 flags say what may follow it. 特殊形态 holds the blade in hand; each method here
 * that changes it also swaps the live and background cooldowns and redraws the icons, and these
 * steps must stay together. Update runs the timers, puts icons back once their stage is over and
 * frees the ultimate's stopped clip. The computer opponent goes through the same buttons, and the
 * last helpers turn facing-relative offsets into positions for effects.
 */
#include "battle/镜头效果.h"
#include "roster/village/Dastrel/Dastrel.h"

#include <algorithm>
#include <string>

#include "battle/战斗通用事件.h"
#include "battle/显示UI脚本.h"
#include "control/人机控制脚本.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "fighter/主镜头.h"
#include "fighter/抓取框行.h"
#include "fighter/攻击特效脚本.h"
#include "fighter/角色面板.h"

ENGINE_REGISTER_COMPONENT(Dastrel);

namespace {

bool 属于(std::string_view s, std::initializer_list<std::string_view> names) { return Character::属于(s, names); }

// Substring match, so a part such as "一技能" finds the plain, enhanced, aerial and flame stages
// alike.
bool 含(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

bool 是普攻片段(const std::string& c) {
    return 属于(c, {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段", "普攻6段", "普攻1段（炎刀）", "普攻2段（炎刀）",
                    "普攻3段（炎刀）", "普攻4段（炎刀）", "普攻5段（炎刀）", "普攻6段（炎刀）"});
}

}  // namespace

// ---- start, switch-in and icons ---------------------------------------------------------------

void Dastrel::Start() {
    Character::Start();
    显示技能图标(0, 1, 2);
    奥义解锁点数 = 0;
    当前能量 = 总能量;  // the bar is the blade indicator; nothing spends it
    显示能量条图标(14);
}

void Dastrel::切换上场() {
    if (是炎刀()) {
        显示能量条图标(15);
        显示技能图标(8, 9, 2);
    } else {
        显示能量条图标(14);
        显示技能图标(0, 1, 2);
    }
}

void Dastrel::显示技能图标(int 一技能, int 二技能, int 奥义) {
    显示UI脚本* hud = 显示UI脚本::Instance.Get();
    if (!hud) return;
    // Any index outside the list becomes an empty name, which covers both the deliberate -1 and a
    // fighter set up with fewer icons. The pairs used by the switches are 0/1 plain and 4/5
    // enhanced for the lightning blade, 6/7 and 8/9 for the flame blade.
    auto icon = [this](int i) {
        return i >= 0 && i < static_cast<int>(技能图标.size()) ? 技能图标[static_cast<size_t>(i)] : std::string();
    };
    角色面板::技能图标更新(*this, {.一技能 = icon(一技能), .二技能 = icon(二技能), .奥义 = icon(奥义)});
}

void Dastrel::显示能量条图标(int 序号) {
    显示UI脚本* hud = 显示UI脚本::Instance.Get();
    if (!hud || 序号 < 0 || 序号 >= static_cast<int>(技能图标.size())) return;
    角色面板::能量条图标更新(*this, 技能图标[static_cast<size_t>(序号)]);
}

void Dastrel::交换冷却() {
    // Must run exactly once per change of blade. With 12 s left in hand and 0 behind, the new
    // blade starts at 0 and the 12 s run on in the background; a second call would undo that.
    std::swap(一技能冷却计时, 后台一技能冷却计时);
    std::swap(二技能冷却计时, 后台二技能冷却计时);
}

float Dastrel::技能冷却时间() const { return 强者() ? 15.0f : 20.0f; }
// Aerial skills cost 4 s less than grounded ones in both variants: 16 against 20, and 11 against
// 15.
float Dastrel::空中技能冷却时间() const { return 强者() ? 11.0f : 16.0f; }

// ---- per frame --------------------------------------------------------------------------------

void Dastrel::Update() {
    Character::Update();
    const float dt = engine::Time::deltaTime();

    移动切刀保护计时 = std::max(移动切刀保护计时 - dt, 0.0f);

    if (切刀技能强化计时 > 0) {
        切刀技能强化计时 -= dt;
        if (切刀技能强化计时 < 0) 切刀技能强化计时 = 0;
    }
    // Both skills share one enhancement timer, so both bars show the same fraction: 1.5 s left
    // gives 0.5. The divisor is the 3 s set in 技能形态切换 and has to change with it.
    一技能黄条值 = 二技能黄条值 = 切刀技能强化计时 > 0 ? 切刀技能强化计时 / 3 : 0;

    if (!是否时停) {
        // The value may dip just below 0 for one frame before it is set to 0, so readiness is
        // tested with <= 0. A time stop freezes this pair.
        后台一技能冷却计时 = 后台一技能冷却计时 > 0 ? 后台一技能冷却计时 - dt : 0;
        后台二技能冷却计时 = 后台二技能冷却计时 > 0 ? 后台二技能冷却计时 - dt : 0;
    }

    // The flag makes this fire on crossing the limit rather than every frame: reaching 4 points
    // shows the button once, falling to 3 hides it once.
    if (当前奥义点数 > 3 && !奥义是否开启) {
        奥义是否开启 = true;
        角色面板::子技能一启用(*this, 3 < static_cast<int>(技能图标.size()) ? 技能图标[3] : "");
    } else if (当前奥义点数 <= 3 && 奥义是否开启) {
        奥义是否开启 = false;
        角色面板::子技能关闭(*this, 1);
    }

    // Catches both ways the enhancement ends, running out and being spent, because the skills set
    // the timer to 0 and leave the icons to this check.
    if (是否强化技能图标 && 切刀技能强化计时 <= 0) {
        是否强化技能图标 = false;
        if (是炎刀()) 显示技能图标(6, 7, -1);
        else 显示技能图标(0, 1, -1);
    }
    // These are the stages that 使用奥义 turns into "切刀技", and the list below holds those for "小奥义". A
    // stage added there but not here would lose its follow-up icon on the next frame.
    if (是否切刀技图标 && !属于(攻击状态, {"一技能1段", "一技能2段", "二技能1段", "一技能1段（炎刀）", "二技能1段（炎刀）",
                                           "一技能空中（炎刀）", "二技能空中（炎刀）"})) {
        是否切刀技图标 = false;
        显示技能图标(-1, -1, 2);
    }
    if (是否小奥义图标 && !属于(攻击状态, {"一技能1段强化", "二技能1段强化", "二技能2段", "一技能1段强化（炎刀）",
                                           "二技能1段强化（炎刀）"})) {
        是否小奥义图标 = false;
        显示技能图标(-1, -1, 2);
    }

    奥义停止检查();
}

void Dastrel::默认状态维护() {
    if (攻击状态 != "无" || 受击状态 != "无" || 攻击转阶段保护计时 > 0) return;
    const bool input = 输入方向.x != 0 || 输入方向.y != 0;
    const std::string clip = 当前片段名();
    if (engine::Animator* animator = 角色动画.Get()) {
        // The moving switch clip bears the name of the blade being put away, so the flame blade
        // plays "移动切刀". The 0.2 s guard gets it started; after that the clip's own name keeps it
        // chosen until the input stops or another clip takes over.
        if (是炎刀()) {
            if (!input) animator->Play("待机（炎刀）");
            else if (clip != "移动切刀" && 移动切刀保护计时 <= 0) animator->Play("移动（炎刀）");
            else animator->Play("移动切刀");
        } else {
            if (!input) animator->Play("待机");
            else if (clip != "移动切刀（炎刀）" && 移动切刀保护计时 <= 0) animator->Play("移动");
            else animator->Play("移动切刀（炎刀）");
        }
    }
    // No stage or hit reaction is holding the fighter up at this point, so a leftover jump or a
    // height above 0.5 is ended here.
    if (是否跳跃 || 浮空高度 > 0.5f) 落地();
}

void Dastrel::霸体更新() {
    Character::霸体更新();
    const std::string& c = 当前动画名;
    // Placed before the 是否霸体 return, so the ultimate is raised to 3 even while that flag is set;
    // the levels below apply without it.
    if (霸体等级 <= 2 && c == "奥义") 霸体等级 = 3;
    if (是否霸体) return;
    // This group and the normals set the level outright, which can also lower it, while the groups
    // after them just raise it to a minimum.
    if (属于(c, {"一技能1段", "一技能2段", "一技能1段强化", "二技能1段", "一技能1段（炎刀）", "二技能1段（炎刀）",
                 "一技能空中（炎刀）", "二技能空中（炎刀）", "二技能1段强化（炎刀）", "切刀技"})) {
        霸体等级 = 1;
    } else if (是普攻片段(c)) {
        霸体等级 = 0;
    } else if (属于(c, {"小奥义（炎刀）", "一技能1段强化（炎刀）", "切刀技（炎刀）", "切刀技空中（炎刀）"})) {
        if (霸体等级 < 1) 霸体等级 = 1;
    } else if (c == "小奥义") {
        // The clip switches blades partway. Before the switch the level is raised to 2; afterwards
        // it is merely kept from falling below 1, so a 2 already reached is not lowered here.
        if (!是炎刀()) {
            if (霸体等级 <= 1) 霸体等级 = 2;
        } else if (霸体等级 <= 0) {
            霸体等级 = 1;
        }
    }
}

// ---- actions ----------------------------------------------------------------------------------

void Dastrel::使用普攻() {
    if (受击状态 != "无") return;
    auto step = [this](const char* next) {
        // Clearing the flag before the change makes each opening good for one step, so repeated
        // presses cannot run through the chain.
        普攻可接 = false;
        攻击转阶段(next, next, 0);
    };
    const std::string& s = 攻击状态;
    if (!是炎刀()) {
        if (s == "无") step("普攻1段");
        else if (s == "普攻1段" && 普攻可接) step("普攻2段");
        else if (s == "普攻2段" && 普攻可接) step("普攻3段");
        else if (s == "普攻3段" && 普攻可接) step("普攻4段");
        else if (s == "普攻4段" && 普攻可接) {
            // An open combo link skips the fifth hit: stage 4 goes straight to 6, where it would
            // otherwise go to 5 first.
            if (组合技可接) {
                组合技可接 = false;
                step("普攻6段");
            } else {
                step("普攻5段");
            }
        } else if (s == "普攻5段" && 普攻可接) {
            step("普攻6段");
        }
        return;
    }
    if (s == "无") step("普攻1段（炎刀）");
    else if (s == "普攻1段（炎刀）" && 普攻可接) step("普攻2段（炎刀）");
    else if (s == "普攻2段（炎刀）" && 普攻可接) step("普攻3段（炎刀）");
    else if (s == "普攻3段（炎刀）" && 普攻可接) step("普攻4段（炎刀）");
    else if (s == "普攻4段（炎刀）" && 普攻可接) step("普攻5段（炎刀）");
    else if (属于(s, {"一技能空中（炎刀）", "二技能空中（炎刀）"}) && 普攻可接) {
        // Passing the current height holds the fighter where the aerial skill left it, so the next
        // hit does not start from a fall.
        滞空(浮空高度);
        step("普攻5段（炎刀）");
    } else if (属于(s, {"普攻5段（炎刀）", "切刀技空中（炎刀）"}) && 普攻可接) {
        if (是否护盾) 护盾解除();
        滞空(浮空高度);
        step("普攻6段（炎刀）");
    }
}

void Dastrel::使用一技能() {
    if (受击状态 != "无") return;
    const bool ready = (攻击状态 == "无" || 一技能可接) && 一技能冷却计时 <= 0;
    if (!是炎刀()) {
        // Tested apart from ready because the first half has already started the cooldown, which
        // would block the second. The second half starts the full cooldown again.
        if (攻击状态 == "一技能1段" && 组合技可接) {
            组合技可接 = false;
            技能冷却("一技能", 技能冷却时间());
            攻击转阶段("一技能2段", "一技能2段", 0);
        } else if (ready && 切刀技能强化计时 > 0) {
            // One timer covers both skills, so spending it here also takes the enhancement from
            // skill two.
            切刀技能强化计时 = 0;
            技能冷却("一技能", 技能冷却时间());
            攻击转阶段("一技能1段强化", "一技能1段强化", 0);
        } else if (ready) {
            技能冷却("一技能", 技能冷却时间());
            攻击转阶段("一技能1段", "一技能1段", 0);
        }
        return;
    }
    if (ready && 切刀技能强化计时 > 0) {
        切刀技能强化计时 = 0;
        技能冷却("一技能", 技能冷却时间());
        攻击转阶段("一技能1段强化（炎刀）", "一技能1段强化（炎刀）", 0);
    } else if (攻击状态 == "一技能1段强化（炎刀）" && 组合技可接) {
        // Counting from 0, presses at 0, 1 and 2 re-enter the clip at 4, and a press at 3 is
        // refused. The link is cleared before that test, so a refused press uses it up too.
        组合技可接 = false;
        if (小奥义循环次数 > 2) return;
        ++小奥义循环次数;
        攻击转阶段("一技能1段强化（炎刀）", "一技能1段强化（炎刀）", 4, false);
    } else if (ready) {
        技能冷却("一技能", 技能冷却时间());
        攻击转阶段("一技能1段（炎刀）", "一技能1段（炎刀）", 0);
        定时无敌(0.4f);
    } else if (属于(攻击状态, {"普攻4段（炎刀）", "普攻5段（炎刀）", "二技能空中（炎刀）"}) && 普攻可接 &&
               一技能冷却计时 <= 0) {
        // The aerial version has no enhanced form, yet it ends any enhancement still running. It
        // is opened by the normal-attack link rather than by 一技能可接.
        切刀技能强化计时 = 0;
        技能冷却("一技能", 空中技能冷却时间());
        攻击转阶段("一技能空中（炎刀）", "一技能空中（炎刀）", 0);
    }
}

void Dastrel::使用二技能() {
    if (受击状态 != "无") return;
    const bool ready = (攻击状态 == "无" || 二技能可接) && 二技能冷却计时 <= 0;
    if (!是炎刀()) {
        if (ready && 切刀技能强化计时 <= 0) {
            技能冷却("二技能", 技能冷却时间());
            攻击转阶段("二技能1段", "二技能1段", 0);
        } else if (ready) {
            切刀技能强化计时 = 0;
            二技能命中 = false;
            技能冷却("二技能", 技能冷却时间());
            // Stage and clip differ here: 攻击状态 becomes "二技能1段强化" while the plain clip "二技能1段"
            // plays from 2. Checks on the stage see the enhanced name, and checks on the clip,
            // such as 霸体更新, see the plain one.
            攻击转阶段("二技能1段强化", "二技能1段", 2);
            播放音效(21, 22, 23);
        } else if (攻击状态 == "二技能1段强化" && 二技能可接) {
            // Reached while the first part's cooldown is still running, so the link alone opens
            // it; the cooldown then starts over.
            技能冷却("二技能", 技能冷却时间());
            攻击转阶段("二技能2段", "二技能1段", 2);
            播放音效(21, 22, 23);
        }
        return;
    }
    if (ready && 切刀技能强化计时 <= 0) {
        技能冷却("二技能", 技能冷却时间());
        攻击转阶段("二技能1段（炎刀）", "二技能1段（炎刀）", 0);
    } else if (ready) {
        切刀技能强化计时 = 0;
        技能冷却("二技能", 技能冷却时间());
        攻击转阶段("二技能1段强化（炎刀）", "二技能1段强化（炎刀）", 0);
    } else if (属于(攻击状态, {"普攻4段（炎刀）", "普攻5段（炎刀）", "一技能空中（炎刀）"}) && 普攻可接 &&
               二技能冷却计时 <= 0) {
        切刀技能强化计时 = 0;
        技能冷却("二技能", 空中技能冷却时间());
        攻击转阶段("二技能空中（炎刀）", "二技能空中（炎刀）", 0);
    }
}

void Dastrel::切刀() {
    if (!是炎刀()) {
        播放音效(24, 25);
        特殊形态 = "炎刀";
        显示能量条图标(15);
        // A plain switch leaves the enhancement timer alone, so what remains of it passes to the
        // other blade and decides which icon pair is shown.
        if (切刀技能强化计时 > 0) 显示技能图标(8, 9, -1);
        else 显示技能图标(6, 7, -1);
    } else {
        播放音效(26, 27);
        特殊形态 = "暂无";
        显示能量条图标(14);
        if (切刀技能强化计时 > 0) 显示技能图标(4, 5, -1);
        else 显示技能图标(0, 1, -1);
    }
    交换冷却();
}

void Dastrel::使用奥义() {
    const bool free = 受击状态 == "无" && !是否时停;
    if (free && 奥义冷却计时 <= 0 && 攻击状态 == "无") {
        技能冷却("奥义", 1);
        切刀();
        if (输入方向.x == 0 && 输入方向.y == 0) {
            // Read after 切刀, so 是炎刀() already means the new blade, and the clip is named after the
            // one put away: taking up the flame blade plays "切刀雷".
            const char* clip = 是炎刀() ? "切刀雷" : "切刀炎";
            攻击转阶段(clip, clip, 0);
        } else {
            // On the move no stage is started, so walking goes on; the guard makes 默认状态维护 play the
            // moving switch clip.
            移动切刀保护计时 = 0.2f;
        }
        return;
    }
    // Every normal stage of either blade contains "普攻", so one test covers both chains. This path
    // plays the standing switch clip even with a direction held.
    if (free && 奥义冷却计时 <= 0 && 含(攻击状态, "普攻") && 秘卷通灵可接) {
        技能冷却("奥义", 1);
        切刀();
        const char* clip = 是炎刀() ? "切刀雷" : "切刀炎";
        攻击转阶段(clip, clip, 0);
        return;
    }
    if (!free || !奥义可接) return;
    const std::string s = 攻击状态;
    const int 切刀技费用 = 强者() ? 0 : -1;
    const int 小奥义费用 = 强者() ? -1 : -2;
    if (属于(s, {"二技能2段", "一技能1段强化", "二技能1段强化"})) {
        攻击转阶段("小奥义", "小奥义", 0);
        奥义点变动(小奥义费用);
    } else if (属于(s, {"一技能1段", "一技能2段", "二技能1段"})) {
        攻击转阶段("切刀技", "切刀技", 0);
        奥义点变动(切刀技费用);
    } else if (属于(s, {"一技能1段强化（炎刀）", "二技能1段强化（炎刀）"})) {
        落地();
        护盾(0.99f);
        攻击转阶段("小奥义（炎刀）", "小奥义（炎刀）", 0);
        奥义点变动(小奥义费用);
    } else if (属于(s, {"一技能1段（炎刀）", "二技能1段（炎刀）"})) {
        落地();
        攻击转阶段("切刀技（炎刀）", "切刀技（炎刀）", 0);
        奥义点变动(切刀技费用);
    } else if (属于(s, {"一技能空中（炎刀）", "二技能空中（炎刀）"})) {
        滞空(浮空高度 + 0.1f);
        // A height of exactly 1.5 or less takes the grounded clip; the aerial one needs more.
        const char* clip = 浮空高度 > 1.5f ? "切刀技空中（炎刀）" : "切刀技（炎刀）";
        攻击转阶段(clip, clip, 0);
        奥义点变动(切刀技费用);
    }
}

// The qualified call matters: this class's own 使用奥义 switches blades, while the full ultimate comes
// from the base version.
void Dastrel::使用子技能一() { Character::使用奥义(); }

void Dastrel::技能形态切换() {
    // Set, not added, so a new follow-up refreshes the time to 3 s and never stacks it. The flag
    // below lets Update put the plain icons back later, and the swap gives the new blade its own
    // background cooldowns rather than fresh ones.
    切刀技能强化计时 = 3;
    是否强化技能图标 = true;
    if (是炎刀()) {
        特殊形态 = "暂无";
        显示能量条图标(14);
        显示技能图标(4, 5, -1);
    } else {
        特殊形态 = "炎刀";
        显示能量条图标(15);
        显示技能图标(8, 9, -1);
    }
    交换冷却();
}

void Dastrel::奥义切刀() {
    if (!是炎刀()) {
        特殊形态 = "炎刀";
        显示能量条图标(15);
        交换冷却();
        // Taking up the flame blade re-enters the ultimate at 145, whereas the switch to the
        // lightning blade lets the clip run on from where it is.
        攻击转阶段("奥义", "奥义", 145, false);
        显示技能图标(6, 7, -1);
    } else {
        特殊形态 = "暂无";
        显示能量条图标(14);
        交换冷却();
        显示技能图标(0, 1, -1);
    }
}

void Dastrel::奥义图标切换(const std::string& 类型) {
    if (类型 == "切刀技") {
        // The flag has to go up with the icon, since Update restores icon 2 just for a raised
        // flag.
        是否切刀技图标 = true;
        显示技能图标(-1, -1, 是炎刀() ? 12 : 10);
    } else if (类型 == "小奥义") {
        是否小奥义图标 = true;
        显示技能图标(-1, -1, 是炎刀() ? 13 : 11);
    }
}

// ---- callbacks --------------------------------------------------------------------------------

void Dastrel::命中回调(const std::string&, Character*, Character*) {}

void Dastrel::抓取回调(const std::string& 回调效果, Character*, Character*) {
    if (回调效果 == "切刀技抓取命中检测") 切刀技抓取是否命中 = true;
}

// ---- the full ultimate's stop -----------------------------------------------------------------

void Dastrel::出奥义特效() {
    const engine::GameObject* tpl = 技能特效(4);
    if (!tpl) {
        engine::Log::Warning("Dastrel：奥义特效预制体缺失");
        // Clearing the reference makes 奥义停止检查 count the burst as gone, so a stopped clip is
        // released rather than left waiting for an effect that was not spawned.
        奥义特效 = nullptr;
        return;
    }
    const engine::Vec2 at = 底座偏移(0);
    engine::GameObject* burst =
        生成攻击特效(tpl, at, {1, 1}, static_cast<int>(朝向()), "Dastrel奥义特效", this, 角色归属, "暂无", 0);
    攻击特效脚本* script = burst ? burst->GetComponentInChildren<攻击特效脚本>(true) : nullptr;
    奥义特效 = script;
    // Effects are pooled, so the same object may later serve another use; the stored generation
    // tells this burst from a later one.
    奥义特效代数 = script ? script->出池代数 : 0;
}

void Dastrel::奥义停止检查() {
    if (!是否动画停止) return;
    const bool left = 受击状态 != "无" || 是否死亡 || 是否脱战;
    攻击特效脚本* burst = 奥义特效.Get();
    // A burst that is destroyed, reused or inactive counts as gone, and the null test must come
    // first because the others call through the pointer.
    const bool burstGone = !burst || !burst->是否同一次出池(奥义特效代数) || !burst->gameObject()->activeInHierarchy();
    if (left || 攻击状态 != "奥义" || burstGone) 动画停止解除();
}

// ---- computer opponent ------------------------------------------------------------------------

void Dastrel::困难人机自定义(人机控制脚本* 人机) {
    if (!人机) return;
    Character* T = 人机->锁定目标.Get();
    if (!T) return;
    const float h = 人机->当前水平距离, v = 人机->当前竖直距离;
    auto K = [&] {
        // The finisher waits until the scaled damage covers the target's remaining health. With a
        // bonus of 0.5 and a 奥义斩杀血量 of 1000, it is allowed at 1500 health or less.
        return 当前奥义点数 >= 4 && 奥义可接 && T->替身冷却计时 >= 4 && !T->是否无敌 &&
               (伤害加成 + 1) * 奥义斩杀血量 >= static_cast<float>(T->当前血量);
    };
    auto W = [&] {
        // True when both skills in hand are cooling down and the other blade has at least one
        // ready, so a switch gains a usable skill.
        return 一技能冷却计时 > 0 && 二技能冷却计时 > 0 && (后台一技能冷却计时 <= 0 || 后台二技能冷却计时 <= 0);
    };
    // Asks for 2 points whichever follow-up would result, although the plain one costs 1 at most.
    auto F = [&] { return 含(攻击状态, "一技能") && 奥义可接 && 当前奥义点数 >= 2; };
    // Every check reads the fighter as the previous actions left it.
    const std::string 状态 = 人机->人机状态;
    if (状态 == "攻击") {
        if (K()) 按下(出招按键::子技能一);
        if (W() && T->受击状态 != "无") 按下(出招按键::奥义);
        if (F()) 按下(出招按键::奥义);
        // The blade is read after the presses above, because a switch among them changes which
        // skills are at hand.
        if (是炎刀()) {
            if (二技能冷却计时 <= 0 && h < 5 && v <= 1.5f) 按下(出招按键::二技能);
            return;
        }
        if (一技能冷却计时 <= 0 && h <= 5 && v <= 1.5f) 按下(出招按键::一技能);
        if (攻击状态 == "一技能1段" && h < 5 && v <= 1) 按下(出招按键::一技能);
    } else if (状态 == "追击") {
        if (K() && h <= 21 && v <= 3) 按下(出招按键::子技能一);
        if (h <= 9 && v <= 1.5f && 属于(攻击状态, {"普攻2段", "普攻3段", "普攻4段", "普攻3段（炎刀）"}) && 普攻可接)
            按下(出招按键::普攻);
        if (h <= 13.5f && v <= 1.5f && 属于(攻击状态, {"普攻4段（炎刀）", "普攻5段（炎刀）"}) && 普攻可接) 按下(出招按键::普攻);
        if (W()) 按下(出招按键::奥义);
        if (F() && h <= 17 && v <= 1.5f) 按下(出招按键::奥义);
        // Taken here and not at the top of the method, so that a switch or follow-up pressed just
        // above picks the right branch.
        const bool enhanced = 切刀技能强化计时 > 0;
        const bool flame = 是炎刀();
        if (enhanced && flame) {
            if (二技能冷却计时 <= 0 && h < 16 && v <= 1.5f) 按下(出招按键::二技能);
            if (一技能冷却计时 <= 0 && h <= 10 && v <= 1.8f) 按下(出招按键::一技能);
        } else if (enhanced) {
            if (二技能冷却计时 <= 0 && h < 16 && v <= 2) 按下(出招按键::二技能);
            if (攻击状态 == "二技能1段强化" && h < 16 && v <= 2) 按下(出招按键::二技能);
            if (一技能冷却计时 <= 0 && h <= 17 && v <= 1.5f) 按下(出招按键::一技能);
        } else if (flame) {
            if (二技能冷却计时 <= 0 && h < 14 && v <= 1.5f) 按下(出招按键::二技能);
            if (一技能冷却计时 <= 0 && h <= 16 && v <= 2.2f) 按下(出招按键::一技能);
            if (攻击状态 == "一技能1段" && h < 16 && v <= 1) 按下(出招按键::一技能);
        } else {
            if (二技能冷却计时 <= 0 && h < 16 && v <= 2) 按下(出招按键::二技能);
            if (一技能冷却计时 <= 0 && h <= 14 && v <= 1.5f) 按下(出招按键::一技能);
        }
    } else if (状态 == "走位") {
        if (是炎刀()) {
            if (切刀技能强化计时 > 0 && 一技能冷却计时 <= 0 && h < 3 && v <= 2) 按下(出招按键::一技能);
            if (攻击状态 == "一技能1段强化（炎刀）" && h < 5 && v <= 2) 按下(出招按键::一技能);
            if (F()) 按下(出招按键::奥义);
        } else {
            if (切刀技能强化计时 > 0 && 一技能冷却计时 <= 0 && h < 3 && v <= 2) 按下(出招按键::一技能);
            if (二技能冷却计时 <= 0 && h < 3 && v <= 2) 按下(出招按键::二技能);
        }
        if (h <= 2 && v <= 1.5f && 属于(攻击状态, {"普攻5段", "普攻4段（炎刀）", "普攻5段（炎刀）"}) && 普攻可接)
            按下(出招按键::普攻);
    }
}

// ---- helpers of the frame tables --------------------------------------------------------------

engine::Vec2 Dastrel::底座偏移(float dx, float dy) const {
    const engine::Transform* base = 底座位置.Get();
    const engine::Vec3 p = base ? base->position() : engine::Vec3{};
    // Facing mirrors dx alone: a base at x 10 with dx 2 gives 12 facing right and 8 facing left.
    // Without a base the offset counts from the origin.
    return {p.x + dx * 朝向(), p.y + dy};
}

engine::Vec2 Dastrel::角色偏移(float dx, float dy) const {
    const engine::Transform* body = 角色位置.Get();
    const engine::Vec3 p = body ? body->position() : engine::Vec3{};
    return {p.x + dx * 朝向(), p.y + dy};
}

void Dastrel::出抓取(const 抓取框行& 行) {
    if (行.抓取时间 > 0) {
        生成抓取框(行);
        return;
    }
    // A hold of no time still catches, and lets go at the next tick.
    抓取框行 r = 行;
    // Changed on a copy, as the row passed in is constant and may serve again.
    r.抓取时间 = 0.001f;
    生成抓取框(r);
}

void Dastrel::出特效(int 序号, const char* 片段, float dx, int 特殊序号) {
    const engine::GameObject* tpl = 技能特效(序号);
    if (!tpl) {
        engine::Log::Warning(std::string("Dastrel：技能预制体缺失，无法生成") + 片段);
        return;
    }
    生成攻击特效(tpl, 底座偏移(dx), {1, 1}, static_cast<int>(朝向()), 片段, this, 角色归属, "暂无", 特殊序号);
}

void Dastrel::出纯特效(int 序号, const char* 片段, float dx, engine::Vec2 大小, 跟随类型值 跟随类型) {
    const engine::GameObject* tpl = 技能特效(序号);
    if (!tpl) {
        engine::Log::Warning(std::string("Dastrel：技能预制体缺失，无法生成") + 片段);
        return;
    }
    生成纯特效({.特效 = tpl, .生成位置 = 底座偏移(dx), .生成大小 = 大小, .水平方向 = static_cast<int>(朝向()), .动画 = 片段, .跟随类型 = 跟随类型,
           .绑定角色 = this});
}

void Dastrel::出相机滤镜(int 序号, const char* 片段) {
    const engine::GameObject* tpl = 技能特效(序号);
    if (!tpl) {
        engine::Log::Warning(std::string("Dastrel：技能预制体缺失，无法生成") + 片段);
        return;
    }
    // Starts at the camera's position and follows it, so unlike the other effects it does not
    // depend on where the fighter stands.
    engine::Vec2 at = 主镜头位置();
    生成纯特效({.特效 = tpl, .生成位置 = at, .水平方向 = static_cast<int>(朝向()), .动画 = 片段, .跟随类型 = "跟随相机", .绑定角色 = this});
}

void Dastrel::抖动(抖动类型值 类型, int 参数) {
    镜头效果::抖动(类型, 参数);
}

void Dastrel::镜头特写(engine::Vec2 位置, float 速度, float 时间, float 缩放倍数, float 缩放速度, bool 不限位) {
    战斗通用事件* d = 战斗通用事件::Instance.Get();
    // Without the battle object the close-up is skipped, and the move itself carries on.
    if (!d) return;
    const engine::Vec3 at{位置.x, 位置.y, 0};
    if (不限位) d->镜头特写不限位(at, 速度, 时间, 缩放倍数, 缩放速度);
    else d->镜头特写(at, 速度, 时间, 缩放倍数, 缩放速度);
}

void Dastrel::镜头恢复() {
    镜头效果::镜头恢复();
}

void Dastrel::径向模糊(float 强度, float 时间) {
    镜头效果::径向模糊(强度, 时间);
}

void Dastrel::反色(float 时间) {
    镜头效果::反色(时间);
}

void Dastrel::黑白化(float 时间) {
    镜头效果::黑白化(时间);
}
