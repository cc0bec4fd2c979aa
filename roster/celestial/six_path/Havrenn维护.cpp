// What each body keeps up by itself: the per-frame passives, the armour by clip, the hit event,
// the hit and grab callbacks of its boxes and the computer hook.
#include <algorithm>
#include <cmath>

#include "battle/显示UI脚本.h"
#include "control/人机控制脚本.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "fighter/状态名.h"
#include "roster/celestial/six_path/Havrenn.h"
#include "roster/celestial/six_path/Havrenn特效脚本.h"
#include "roster/celestial/six_path/六道管理脚本.h"
#include "state/RadialBlur.h"

using 道 = Havrenn::E_所属六道;

namespace {

float Dt() { return engine::Time::deltaTime(); }

void 刷新HUD() {
    if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->状态UI更新();
}

}  // namespace

// ---- per-frame upkeep --------------------------------------------------------------------------

void Havrenn::Update() {
    Character::Update();
    const float dt = Dt();
    // An ultimate that froze the body waits for its effect object to release it; with the object
    // gone the body is released here, so it never stays frozen.
    if (是否动画停止 && 状态是(攻击状态, "奥义") && world()) {
        // Searches for an effect object that still names this body as its owner. One is enough to
        // keep the freeze, whatever clip it is playing.
        bool held = false;
        for (Havrenn特效脚本* fx : world()->FindObjectsOfType<Havrenn特效脚本>())
            if (fx->绑定角色.Get() == this) held = true;
        if (!held) {
            动画停止解除();
            if (是否消失) 消失解除();
        }
    }
    // The team ultimate's vanish, started for longer than its clip, ends with its stage.
    if (六道奥义消失中 && !状态是(攻击状态, "奥义（六道）")) {
        六道奥义消失中 = false;
        if (是否消失) 消失解除();
    }
    // Team bodies return inside this block, so the energy, block and icon upkeep further down runs
    // only for a body on its own.
    if (是否六道集结) {
        if (是(道::天道)) {
            // The third-stage window takes precedence over the second. Both are shown as a share
            // of 3 s: 1.5 s left fills half the bar.
            const float t = 一技能3段可接计时 > 0 ? 一技能3段可接计时 : (一技能2段可接计时 > 0 ? 一技能2段可接计时 : 0);
            一技能黄条值 = t / 3;
            return;
        }
        一技能黄条值 = 0;
        if ((是(道::饿鬼道) || 是(道::地狱道) || 是(道::畜生道)) && !是否时停 && 子技能冷却 > 0) 子技能冷却 -= dt;
        if (是(道::饿鬼道)) {
            if (状态是(攻击状态, "一技能1段")) 饿鬼道盾保护(true);
            else if (状态是(攻击状态, "子技能1段")) 饿鬼道盾保护(false);
        }
        return;
    }
    if (是(道::畜生道)) {
        if (是否时停 || 受击状态 == "死亡") return;
        if (当前能量 < 总能量) 当前能量 = std::min(当前能量 + 能量恢复速率 * dt, 总能量);
        刷新HUD();
        // One bar shows two charges of 50, the cost of one use. At 25 energy it is half full with
        // the skill disabled; at 50 the skill is enabled and the bar starts again from 0; at 75 it
        // is half full for the second charge.
        if (当前能量 < 50) {
            一技能禁用 = true;
            一技能黄条值 = 当前能量 / 50;
        } else {
            一技能禁用 = false;
            一技能黄条值 = (当前能量 - 50) / 50;
        }
    } else if (是(道::饿鬼道)) {
        if (状态是(攻击状态, "一技能1段")) 饿鬼道盾保护(true);
    } else if (是(道::修罗道)) {
        if (!是否时停) 修罗道维护();
    }
}

// Runs a cycle: energy fills to 100, a block is raised, hits wear it down through 受击事件, and once
// it is gone the filling starts again. The same call counts down the timed skill two and drives
// both yellow bars.
void Havrenn::修罗道维护() {
    const float dt = Dt();
    // However the block ended (spent, timed out, cleared by a hit), the bar fills again.
    if (修罗道是否加盾 && !是否格挡) 修罗道是否加盾 = false;
    // Full energy waits while the body is being hit; the block goes up once 受击状态 is "无" again.
    // Setting 100 also trims what the last fill step added beyond it.
    if (当前能量 >= 100 && 受击状态 == "无") {
        当前能量 = 100;
        if (!是否格挡) {
            格挡(99, 3, 1);
            if (!修罗道是否加盾) {
                static constexpr const char* k喊话[] = {"修罗之躯，刀枪不入！", "来吧，让你见识修罗道的坚固！"};
                if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->字幕显示(k喊话[engine::Random::Range(0, 2)], 2);
                修罗道是否加盾 = true;
            }
        }
    }
    // Filling pauses while the block stands, because 受击事件 then derives the energy from the blocks
    // left. At 8 a second, an empty bar takes 12.5 s.
    if (当前能量 < 100 && !修罗道是否加盾) 当前能量 += 8 * dt;
    刷新HUD();
    if (修罗道二技能持续时间 > 0) {
        修罗道二技能持续时间 -= dt;
        二技能黄条值 = 修罗道二技能持续时间 * 0.5f;
        if (修罗道二技能持续时间 <= 0) {
            修罗道二技能持续时间 = 0;
            二技能黄条值 = 0;
            // On timeout the jump to frame 22 is made only if the body is still in the stage. If
            // something else has replaced it, just the timer and bar are cleared.
            if (攻击状态 == "二技能1段") {
                变速解除();
                转阶段("二技能1段", 22);
            }
        }
    } else if (二技能2段可接计时 > 0) {
        // The window is set to 2 s on a hit, so the factor 0.5 starts the bar at 1. The running
        // skill above has priority over this display.
        二技能黄条值 = 二技能2段可接计时 * 0.5f;
    } else {
        二技能黄条值 = 0;
        if (显示UI脚本* hud = 显示UI脚本::Instance.Get())
            hud->技能图标更新(this, 阵营of(角色控制方), {.一技能 = "", .二技能 = 技能图标项(1), .奥义 = 技能图标项(2)});
    }
    if (一技能2段可接计时 > 0) {
        一技能黄条值 = 一技能2段可接计时 * 0.5f;
    } else {
        一技能黄条值 = 0;
        if (显示UI脚本* hud = 显示UI脚本::Instance.Get())
            hud->技能图标更新(this, 阵营of(角色控制方), {.一技能 = 技能图标项(0), .二技能 = "", .奥义 = 技能图标项(2)});
    }
}

// Every 0.1 s while the shield stands, the allies near its centre get 0.2 s of invulnerability.
void Havrenn::饿鬼道盾保护(bool 带偏移) {
    // The timer stops growing at 0.1 s and is reset by the pulse. Since each pulse grants twice
    // the interval, the protection carries over to the next one at ordinary frame rates.
    if (饿鬼道盾无敌计时 < 0.1f) 饿鬼道盾无敌计时 += Dt();
    if (饿鬼道盾无敌计时 < 0.1f) return;
    饿鬼道盾无敌计时 = 0;
    if (!底座位置 || !world()) return;
    const engine::Vec3 own = 底座位置->position();
    // For skill one the centre lies 1.5 ahead: at x 10 facing right it is 11.5, covering 4.5 to
    // 18.5. Height is measured from the body's own base.
    const float x = own.x + (带偏移 ? 1.5f * 攻击方向.x : 0);
    for (Character* c : world()->FindObjectsOfType<Character>()) {
        if (c == this || c->角色归属 != 角色归属 || !c->底座位置) continue;
        const engine::Vec3 p = c->底座位置->position();
        if (std::fabs(p.x - x) <= 7 && std::fabs(p.y - own.y) <= 1.2f) c->定时无敌(0.2f);
    }
}

// ---- armour by clip ----------------------------------------------------------------------------

void Havrenn::霸体更新() {
    // The base rules run first and the ones here correct their result, so the later a rule stands,
    // the more it decides.
    Character::霸体更新();
    if (霸体等级 <= 2 && (状态是(攻击状态, "奥义") || 状态是(攻击状态, "子技能1段") || 状态是(攻击状态, "奥义（六道）")))
        霸体等级 = 3;
    // The shield belongs to these two stages; leaving them by any route, a hit included, removes
    // it here.
    if (是(道::饿鬼道) && !状态是(攻击状态, "一技能1段") && !状态是(攻击状态, "子技能1段") && 是否护盾) 护盾解除();
    if (!是否霸体) {
        // Class 1 or 3 gives level 1 and class 2 takes armour away. Class 0 leaves the level as it
        // is, and the ultimate clips are in neither list, so the 3 set above is not undone by
        // them.
        const int kind = 霸体片段类(当前动画名);
        if (是(道::天道)) {
            if (kind == 1) 霸体等级 = 1;
            else if (霸体等级 >= 1 && kind == 2) 霸体等级 = 0;
        } else {
            if (kind == 1 || kind == 3) {
                // For 饿鬼道 skill one only lifts the level from 0; a higher level it already holds
                // is not pushed down to 1.
                if (!(是(道::饿鬼道) && kind == 3) || 霸体等级 == 0) 霸体等级 = 1;
            } else if (霸体等级 >= 1 && kind == 2) {
                霸体等级 = 0;
            }
        }
    }
    // Comes last so that an idle 修罗道 has exactly 2 with its block and 0 without, whatever the
    // rules above left.
    if (是(道::修罗道) && 状态是(攻击状态, "无") && 受击状态 == "无") 霸体等级 = 是否格挡 ? 2 : 0;
}

// Remembers the last answer, because the lists would otherwise be searched on each call with the
// same clip. The key includes whether the body is 天道: "一技能1段" is class 1 there and class 3 on the
// other paths. A negative stored class counts as no answer yet.
int Havrenn::霸体片段类(const std::string& clip) {
    const bool 天道 = 是(道::天道);
    if (霸体片段类_ >= 0 && 霸体片段天道_ == 天道 && clip == 霸体片段名_) return 霸体片段类_;
    int kind = 0;
    if (天道) {
        if (属于(clip, {"二技能1段", "一技能2段", "二技能2段", "二技能3段", "二技能3段空中", "二技能空中", "一技能1段",
                        "一技能六道", "组合技", "一技能六道1段", "一技能六道2段", "一技能六道3段"}))
            kind = 1;
        else if (属于(clip, {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段", "强化普攻", "普攻6段", "六道普攻"}))
            kind = 2;
    } else {
        if (属于(clip, {"一技能1段", "二技能1段", "一技能2段", "二技能2段", "二技能长按", "一技能空中", "一技能滑普攻",
                        "二技能空中", "组合技", "六道出场", "一技能六道"}))
            kind = 状态是(clip, "一技能1段") ? 3 : 1;
        else if (属于(clip, {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段", "六道普攻"}))
            kind = 2;
    }
    霸体片段名_ = clip;
    霸体片段天道_ = 天道;
    霸体片段类_ = kind;
    return kind;
}

// ---- hit event ---------------------------------------------------------------------------------

void Havrenn::受击事件() {
    if (是(道::修罗道)) {
        if (修罗道是否加盾) {
            // Turns the blocks left into energy: 3 give 100, 2 give 67, 1 gives 34 and 0 gives 1.
            // With none left the flag drops and 修罗道维护 begins to refill.
            当前能量 = 格挡次数 * 33.0f + 1;
            if (格挡次数 < 1) 修罗道是否加盾 = false;
        }
        return;
    }
    if (!是(道::饿鬼道) || !是否护盾) return;
    if (攻击状态 == "一技能1段") {
        播放音效(0, 1);
        // Each hit on the shield shortens the cooldown by 1 s, but the flag below lets the energy
        // reward through once until it is cleared. The flag is the same one 抓取回调 raises.
        if (一技能冷却计时 > 0) 一技能冷却计时 -= 1;
        if (一技能抓取命中) return;
        一技能抓取命中 = true;
        if (!是否六道集结) 饿鬼道能量加成(25);
    } else if (攻击状态 == "子技能1段") {
        播放音效(0, 1);
        if (一技能抓取命中) return;
        一技能抓取命中 = true;
        六道管理脚本* m = 绑定六道管理器.Get();
        // The point goes to the team's main body, not to this one, and only while the side body's
        // index is 3.
        if (m && m->当前副道序号 == 3)
            if (Havrenn* main = m->主道()) main->奥义点变动(1);
    }
}

// ---- hit and grab callbacks --------------------------------------------------------------------

void Havrenn::命中回调(const std::string& key, Character*, Character* T) {
    if (!T) return;
    if (key == "人间道技能命中1" || key == "人间道技能命中2" || key == "人间道技能命中3") {
        auto& marks = T->特殊标志位表;
        auto find = [&](const char* m) { return std::find(marks.begin(), marks.end(), m); };
        RadialBlur* blur = RadialBlur::OnMainCamera();
        // A target carries one mark that moves one step a hit: the first hit places mark 1, the
        // second makes it 2 and delays the substitution by 3 s, the third makes it 3 and slows,
        // the fourth removes it and deals damage. The else-if chain keeps one hit from moving two
        // steps.
        if (auto it = find("人间道标记1"); it != marks.end()) {
            *it = "人间道标记2";
            T->替身冷却计时 += 3;
            if (blur) blur->黑白化(0.15f);
        } else if (auto it2 = find("人间道标记2"); it2 != marks.end()) {
            *it2 = "人间道标记3";
            T->移速减少(0.3f, 6);
            if (blur) blur->黑白化(0.2f);
        } else if (auto it3 = find("人间道标记3"); it3 != marks.end()) {
            // Removed before the damage is dealt, so nothing the damage does to the list can
            // invalidate the iterator. The base damage is 5% of 总血量: 10000 gives 500.
            marks.erase(it3);
            T->伤害结算(static_cast<int>(T->总血量 * 0.05f), 暴击率, 暴击倍率, 1, true);
            if (blur) blur->反色(0.3f);
            播放音效(22);
        } else {
            marks.emplace_back("人间道标记1");
        }
        // Separate from the marks, the key decides which of the target's cooldowns grow by 2 s:
        // the first hit skill one, only when alone, the second skill two, the third both.
        if (key == "人间道技能命中2") {
            T->二技能冷却计时 += 2;
        } else if (key == "人间道技能命中3") {
            T->一技能冷却计时 += 2;
            T->二技能冷却计时 += 2;
        } else if (!是否六道集结) {
            T->一技能冷却计时 += 2;
        }
    } else if (key == "饿鬼道二技能命中") {
        饿鬼道能量加成(25);
        刷新HUD();
        // Heals 50 for each ultimate point the target holds, so 3 points give 150 and none gives
        // nothing.
        血量回复(50 * T->当前奥义点数);
    } else if (key == "奥义命中检测") {
        奥义抓取命中 = true;
        当前追踪目标 = T;
    } else if (key == "修罗道一技能命中检测") {
        // The follow-up window exists only for a body on its own; 使用一技能其他道 spends it.
        if (是否六道集结) return;
        一技能2段可接计时 = 2;
        当前追踪目标 = T;
        图标(技能图标项(4), "", 技能图标项(2));
    } else if (key == "修罗道二技能命中检测") {
        二技能2段可接计时 = 2;
        当前追踪目标 = T;
        图标("", 技能图标项(4), 技能图标项(2));
    } else if (key == "修罗道切换普攻命中") {
        auto& marks = T->特殊标志位表;
        // Added only when absent, so repeated hits leave one mark and a single removal clears it.
        if (std::find(marks.begin(), marks.end(), "修罗道普攻标记") == marks.end()) marks.emplace_back("修罗道普攻标记");
    } else if (key == "修罗道地面检测") {
        auto& marks = T->特殊标志位表;
        auto it = std::find(marks.begin(), marks.end(), "修罗道普攻标记");
        if (it == marks.end()) return;
        if (const engine::GameObject* tpl = 管理器特效(0); tpl && T->底座位置) {
            const engine::Vec3 p = T->底座位置->position();
            生成纯特效({.特效 = tpl, .生成位置 = {p.x, p.y}, .水平方向 = static_cast<int>(攻击方向.x), .动画 = "切人砸地坑", .绑定角色 = this});
        }
        // The mark is spent even if no crater could be made, so one marking gives at most one
        // crater.
        marks.erase(std::find(marks.begin(), marks.end(), "修罗道普攻标记"));
    }
}

void Havrenn::抓取回调(const std::string& key, Character*, Character*) {
    if (key == "一技能抓取命中检测") 一技能抓取命中 = true;
    else if (key == "二技能抓取命中检测") 二技能抓取命中 = true;
    else if (key == "奥义抓取命中检测") 奥义抓取命中 = true;
    else if (key == "普攻抓取命中检测") 普攻抓取命中 = true;
}

// ---- computer hook -----------------------------------------------------------------------------

void Havrenn::困难人机自定义(人机控制脚本* 人机) {
    if (!人机) return;
    // The other paths switch to the general computer behaviour; only 天道 has its own rules.
    if (!是(道::天道)) {
        if (!人机->困难人机是否通用) 人机->困难人机是否通用 = true;
        return;
    }
    天道人机(*人机);
}

// Turns distance, window and target state into button presses. The tests are not exclusive, so one
// pass may press several buttons.
void Havrenn::天道人机(人机控制脚本& ai) {
    const float H = ai.当前水平距离, V = ai.当前竖直距离;
    Character* L = ai.锁定目标.Get();
    // False without a target as well, so the rules that use it need no null test of their own.
    const bool Lfree = L && !L->是否无敌;
    const bool Lgrabbed = L && L->受击状态 == "抓取";
    const std::string& state = ai.人机状态;
    auto rule1 = [&] { return 攻击状态 == "一技能1段" && 组合技可接 && H <= 12 && V <= 1.5f && Lfree; };
    if (state == "攻击") {
        if (rule1()) 按下(出招按键::一技能);
        if (攻击状态 == "一技能2段" && 一技能可接 && H <= 10 && V <= 1.5f && Lfree) 按下(出招按键::一技能);
        if (二技能冷却计时 <= 0 && H <= 3 && V <= 1) 按下(出招按键::二技能);
        // While attacking, the skill-two follow-ups wait for a grabbed target; the same follow-ups
        // under "追击" and "走位" ask only for the window and the distance.
        if (攻击状态 == "二技能1段" && 二技能可接 && H <= 5 && V <= 1.5f && Lgrabbed) 按下(出招按键::二技能);
        if (攻击状态 == "二技能2段" && 二技能可接 && H <= 6 && V <= 1.5f && Lgrabbed) 按下(出招按键::二技能);
    } else if (state == "追击") {
        if (一技能冷却计时 <= 0 && H <= 14 && V <= 1.5f) 按下(出招按键::一技能);
        if (rule1()) 按下(出招按键::一技能);
        if ((攻击状态 == "普攻3段" || 攻击状态 == "普攻4段") && H <= 10 && V <= 1.3f) 按下(出招按键::普攻);
        if (二技能冷却计时 <= 0 && H <= 3 && V <= 1) 按下(出招按键::二技能);
        if (攻击状态 == "二技能1段" && 二技能可接 && H <= 5 && V <= 1.5f) 按下(出招按键::二技能);
        if (攻击状态 == "二技能2段" && 二技能可接 && H <= 6 && V <= 1.5f) 按下(出招按键::二技能);
    } else if (state == "走位") {
        if (二技能冷却计时 <= 0 && H <= 4 && V <= 1.5f) 按下(出招按键::二技能);
        if (攻击状态 == "二技能1段" && 二技能可接 && H <= 5 && V <= 1.5f) 按下(出招按键::二技能);
        if (攻击状态 == "二技能2段" && 二技能可接 && H <= 6 && V <= 1.5f) 按下(出招按键::二技能);
        if (攻击状态 == "普攻4段" && H <= 4 && V <= 1.5f) 按下(出招按键::普攻);
    }
}
