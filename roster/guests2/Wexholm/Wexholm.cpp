/*
 * Runs a fighter built around a release level from 0 to 2, which selects the normal chain, the
 * skill variants, the icons and what the ultimate button does. The button handlers check stage,
 * energy and chain flags, then start a stage and pay for it. The per-frame update refills energy,
 * runs the timed level 2, locks the skills when energy is short and redraws the icons after a
 * level change. Hit callbacks feed energy back and set the flags that open the small ultimate. The
 * hard computer opponent at the end presses the same buttons.
 */
#include "roster/guests2/Wexholm/Wexholm.h"

#include "battle/战斗通用事件.h"
#include "battle/显示UI脚本.h"
#include "control/人机控制脚本.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/ComponentRegistry.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "fighter/子物体.h"
#include "fighter/攻击特效脚本.h"
#include "fighter/角色面板.h"
#include "state/全局管理脚本.h"
#include "summon/秘卷通灵功能.h"

ENGINE_REGISTER_COMPONENT(Wexholm);

namespace {

// The icons (skill one, skill two, ultimate) each release level shows.
constexpr int k等级图标[3][3] = {{0, 1, 2}, {0, 1, 4}, {6, 6, 5}};

}  // namespace

void Wexholm::显示(engine::Ref<engine::GameObject>& 对象, bool 开) {
    if (engine::GameObject* g = 对象.Get()) g->SetActive(开);
}

void Wexholm::等级图标(int 等级) {
    // Keeps the level inside the three rows of the icon table.
    if (等级 < 0 || 等级 > 2) return;
    角色面板::技能图标更新(*this, {.一技能 = 角色面板::图标(*this, k等级图标[等级][0]), .二技能 = 角色面板::图标(*this, k等级图标[等级][1]), .奥义 = 角色面板::图标(*this, k等级图标[等级][2])});
}

void Wexholm::播放奥义bgm(int 序号) {
    // Dropped first, so that any early return below leaves no reference to music that was not
    // started. Only a source that really plays is remembered for 停止奥义bgm.
    奥义bgm = nullptr;
    engine::AudioSource* source = GetComponent<engine::AudioSource>();
    const std::string& clip = 角色音频名(序号);
    const 全局管理脚本* g = 全局管理脚本::Instance.Get();
    // Without the global manager the music plays at full volume; a volume of 0 does not start it
    // at all.
    const float volume = g ? g->音效音量 : 1;
    if (!source || clip.empty() || volume <= 0) return;
    source->clip = clip;
    source->SetVolume(volume);
    source->Play();
    奥义bgm = source;
}

void Wexholm::停止奥义bgm() {
    if (engine::AudioSource* s = 奥义bgm.Get()) s->Stop();
    奥义bgm = nullptr;
}

// Returns the background only while it is active and its effect script is bound to this fighter. A
// stored object that now belongs to someone else is therefore left alone.
engine::GameObject* Wexholm::有效奥义背景() {
    engine::GameObject* bg = 奥义背景.Get();
    if (!bg || !bg->activeInHierarchy()) return nullptr;
    攻击特效脚本* script = bg->GetComponentInChildren<攻击特效脚本>(true);
    if (!script || script->绑定角色.Get() != this) return nullptr;
    return bg;
}

void Wexholm::关闭奥义背景() {
    if (engine::GameObject* bg = 有效奥义背景())
        if (engine::Animator* a = bg->GetComponentInChildren<engine::Animator>(true)) a->Play("奥义背景", 0, 0.95f);
    奥义背景 = nullptr;
}

// Level 2 over by time: back to level 0 with the points kept; its music and background end too.
void Wexholm::解放结束() {
    // The icons need no call here: Update compares the level with the one last drawn further down
    // in the same frame and redraws them.
    魔力解放等级 = 0;
    显示(魔力解放粒子, false);
    一技能黄条值 = 二技能黄条值 = 0;
    停止奥义bgm();
    关闭奥义背景();
}

void Wexholm::Awake() {
    Character::Awake();
    if (!魔力强化粒子) 魔力强化粒子 = 子物体(transform(), "魔力强化粒子");
    if (!魔力解放粒子) 魔力解放粒子 = 子物体(transform(), "魔力解放粒子");
    if (!黑雾) 黑雾 = 子物体(transform(), "黑雾");
}

void Wexholm::Start() {
    Character::Start();
    // Starts at 90, the level at which the refill in Update stops.
    当前能量 = 90;
    等级图标(0);
    角色面板::能量条图标更新(*this, 角色面板::图标(*this, 3));
}

// A switch-in (a team or endless-squad rotation) shows the icons of the level the fighter is at,
// and the per-frame refresh goes on from there.
void Wexholm::切换上场() {
    // Recorded together with the drawing, so Update does not see a change and draw the same icons
    // again.
    技能图标等级 = 魔力解放等级;
    等级图标(魔力解放等级);
    角色面板::能量条图标更新(*this, 角色面板::图标(*this, 3));
}

void Wexholm::Update() {
    Character::Update();
    const float dt = engine::Time::deltaTime();
    // The refill stops once 90 is reached, but 90 is no hard cap: hit callbacks and the scroll add
    // energy without checking it. From empty it takes about 25.7 seconds at level 0 and 22.5 at
    // the higher levels.
    if (当前能量 < 90 && !是否时停) 当前能量 += dt * (魔力解放等级 == 0 ? 3.5f : 4.0f);
    if (魔力解放等级 == 2) {
        if (奥义持续计时 > 0) {
            if (!是否时停) 奥义持续计时 -= dt;
            // Eight seconds correspond to a full bar, so the 9 seconds set by the ultimate begin
            // at 1.125 and the bar value passes 1 after the first second.
            一技能黄条值 = 二技能黄条值 = 奥义持续计时 * 0.125f;
            if (奥义持续计时 <= 0) 解放结束();
        } else {
            一技能黄条值 = 二技能黄条值 = 0;
        }
    } else if (魔力解放等级 == 1) {
        一技能黄条值 = 一技能2段可接计时 > 0 ? 一技能2段可接计时 * 0.5f : 0;
    }
    // 30 is the energy price of either skill, so both are locked and unlocked together. The flag
    // of skill one stands for the pair, and the writes happen only when the limit is crossed.
    if (当前能量 < 30 && !一技能禁用) {
        一技能禁用 = 二技能禁用 = true;
    } else if (当前能量 >= 30 && 一技能禁用) {
        一技能禁用 = 二技能禁用 = false;
    }
    // At level 2 the closing ultimate asks for no points, so nothing needs to be unlocked.
    奥义解锁点数 = 魔力解放等级 < 2 ? 2 : 0;
    if (技能图标等级 != 魔力解放等级 && 魔力解放等级 >= 0 && 魔力解放等级 <= 2) {
        技能图标等级 = 魔力解放等级;
        等级图标(魔力解放等级);
    }
    // Only these stages may run at a changed speed. Checking each frame restores the speed even
    // when such a stage is cut short.
    if (是否变速 && !属于(攻击状态, {"强化普攻2段", "解放普攻4段", "解放普攻5段", "解放普攻8段"})) 变速解除();
}

void Wexholm::默认状态维护() {
    // Idle and walking clips play only when nothing else owns the animation. The protection timer
    // keeps a stage change from being overwritten while it is still taking effect.
    if (攻击状态 != "无" || 受击状态 != "无" || 特殊形态 != "暂无" || 攻击转阶段保护计时 > 0) return;
    engine::Animator* animator = 角色动画.Get();
    if (!animator) return;
    if (输入方向.x != 0 || 输入方向.y != 0) animator->Play(魔力解放等级 == 2 ? "移动（解放）" : "移动");
    else animator->Play("待机");
}

void Wexholm::霸体更新() {
    Character::霸体更新();
    const std::string& clip = 当前动画名;
    // The state is tested beside the clip because variants share clips: 二技能强化, for example, plays
    // the clip 二技能1段. Where more than one test matches, the later assignment wins.
    if (属于(攻击状态, {"奥义2段", "小奥义2段", "奥义"})) 霸体等级 = 3;
    if (!是否霸体 && (属于(clip, {"一技能1段", "一技能2段"}) ||
                      属于(攻击状态, {"一技能组合技", "二技能1段", "二技能2段", "二技能强化", "二技能2段强化"})))
        霸体等级 = 1;
    if (属于(clip, {"解放普攻1段", "解放普攻2段", "解放普攻3段", "解放普攻4段", "解放普攻5段", "解放普攻6段", "解放普攻7段",
                    "解放普攻8段"}) ||
        属于(攻击状态, {"奥义1段", "小奥义1段"}))
        霸体等级 = 2;
    if (!是否霸体 && 属于(clip, {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "强化普攻2段"})) 霸体等级 = 0;
}

void Wexholm::冷却重置() {
    Character::冷却重置();
    // Lifts low energy to just under the refill limit and leaves higher energy untouched.
    if (当前能量 < 89) 当前能量 = 89;
}

void Wexholm::使用普攻() {
    if (受击状态 != "无") return;
    const int level = 魔力解放等级;
    auto play = [&](const char* stage) {
        // Closed before the stage starts, so one press moves the chain on by one stage. The same
        // name serves as state and clip.
        普攻可接 = false;
        攻击转阶段(stage, stage, 0);
    };
    if (攻击状态 == "无") {
        play(level == 2 ? "解放普攻1段" : "普攻1段");
        return;
    }
    // This follow-up hangs on its own flag and is tested before 普攻可接, which may be off at that
    // moment. Both variants play the same clip; only the state name tells the levels apart.
    if ((攻击状态 == "二技能1段" || 攻击状态 == "二技能强化") && 组合技可接) {
        组合技可接 = false;
        攻击转阶段(level == 0 ? "二技能2段" : "二技能2段强化", "二技能2段", 0);
        return;
    }
    if (!普攻可接) return;
    // The release chain is a ring: stage eight leads back to stage one, and so does the ultimate
    // that opens level 2. Both links need level 2 to be still running.
    if ((攻击状态 == "奥义2段" || 攻击状态 == "解放普攻8段") && level == 2) {
        play("解放普攻1段");
    } else if (攻击状态 == "普攻1段") {
        if (level == 1) {
            play("强化普攻2段");
            定时无敌(0.45f);
        } else {
            play("普攻2段");
        }
    } else if (攻击状态 == "普攻2段" || 攻击状态 == "强化普攻2段") {
        play("普攻3段");
    } else if (攻击状态 == "普攻3段") {
        play("普攻4段");
    } else if (攻击状态 == "解放普攻1段") {
        play("解放普攻2段");
    } else if (攻击状态 == "解放普攻2段") {
        play("解放普攻3段");
    } else if (攻击状态 == "解放普攻3段") {
        play("解放普攻4段");
    } else if (攻击状态 == "解放普攻4段" && level == 2) {
        play("解放普攻5段");
    } else if (攻击状态 == "解放普攻5段") {
        play("解放普攻6段");
    } else if (攻击状态 == "解放普攻6段") {
        play("解放普攻7段");
    } else if (攻击状态 == "解放普攻7段") {
        play("解放普攻8段");
    } else if (攻击状态 == "一技能1段") {
        play("一技能滑普攻");
        // Replaces the short cooldown set when the skill was pressed, so taking the sliding attack
        // makes skill one wait 12.
        一技能冷却计时 = 12;
    }
}

void Wexholm::使用一技能() {
    if (受击状态 != "无") return;
    const int level = 魔力解放等级;
    const bool chainable = 攻击状态 == "无" || 一技能可接;
    if (chainable && 一技能冷却计时 <= 0 && level == 0 && 当前能量 >= 30) {
        技能冷却("一技能", 1);
        攻击转阶段("一技能1段", "一技能1段", 0);
        当前能量 -= 30;
    } else if (chainable && 一技能2段可接计时 > 0 && level == 1) {
        一技能2段可接计时 = 0;
        技能冷却("一技能", 1);
        攻击转阶段("一技能2段", "一技能2段", 0);
    } else if (chainable && 一技能冷却计时 <= 0 && level == 1 && 当前能量 >= 30) {
        一技能2段可接计时 = 2.5f;
        // Slightly longer than the 2.5 window, so the first stage does not come off cooldown while
        // the second can still be pressed.
        技能冷却("一技能", 2.8f);
        攻击转阶段("一技能1段", "一技能1段", 0);
        当前能量 -= 30;
    } else if ((攻击状态 == "二技能1段" || 攻击状态 == "二技能强化") && 组合技可接) {
        二技能冷却计时 = 0;
        // Inside skill two the press starts no stage of its own but sets the combination flag. An
        // open second-stage window pays for it; otherwise it costs 30 energy, and at level 1 it
        // also opens a new window. If neither is possible the combination is not triggered.
        if (一技能2段可接计时 > 0) {
            组合技可接 = false;
            一技能2段可接计时 = 0;
            一技能冷却计时 = 0;
        } else if (一技能冷却计时 <= 0 && 当前能量 >= 30) {
            组合技可接 = false;
            if (level == 1) {
                一技能2段可接计时 = 2.5f;
                技能冷却("一技能", 3);
            }
            当前能量 -= 30;
        } else {
            return;
        }
        是否触发组合技 = true;
        if (const engine::GameObject* tpl = 技能特效(1)) {
            const engine::Vec3 s = 角色位置 ? 角色位置->position() : engine::Vec3{};
            生成纯特效({.特效 = tpl, .生成位置 = {s.x, s.y}, .水平方向 = 朝向(), .动画 = "出场炸气", .绑定角色 = this});
        }
    }
}

void Wexholm::使用二技能() {
    if (受击状态 != "无" || 魔力解放等级 == 2) return;
    if (!(攻击状态 == "无" || 二技能可接) || 二技能冷却计时 > 0 || 当前能量 < 30) return;
    // Both variants share one clip, and the state name carries the level for the later follow-ups.
    // Level 2 has been refused above.
    if (魔力解放等级 == 1) 攻击转阶段("二技能强化", "二技能1段", 0);
    else 攻击转阶段("二技能1段", "二技能1段", 0);
    技能冷却("二技能", 1);
    当前能量 -= 30;
}

void Wexholm::使用秘卷() {
    秘卷通灵功能* service = 秘卷通灵功能::Instance.Get();
    if (受击状态 == "无" && (攻击状态 == "无" || 秘卷通灵可接) && 秘卷冷却计时 <= 0 && !是否时停) {
        攻击转阶段("秘卷", "秘卷通灵", 0);
        霸体等级 = 3;
        落地();
        急停();
        if (service) service->秘卷(绑定秘卷, this);
        if (绑定秘卷 == "复") {
            // Added on top without a limit: 60 becomes 110, and the refill then rests until energy
            // falls below 90.
            当前能量 += 50;
            if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->字幕显示("魔力恢复了…", 2);
        }
    } else if (受击状态 != "无" && 受击状态 != "抓取" && 秘卷冷却计时 <= 0 && !是否时停) {
        if (service) service->受击秘卷(绑定秘卷, this);
    }
}

void Wexholm::使用通灵() { Character::使用通灵(); }

void Wexholm::使用奥义() {
    if (受击状态 != "无") return;
    const bool free = (攻击状态 == "无" || 秘卷通灵可接 || 奥义可接) && !是否时停;
    // Comes first, so a landed second hit of skill two leads to the small ultimate instead of a
    // level change. Clearing the hit flag lets one hit pay for one follow-up.
    if (当前奥义点数 >= 2 && (攻击状态 == "二技能2段" || 攻击状态 == "二技能2段强化") && 二技能2段是否命中2 && 组合技可接 &&
        !是否时停) {
        落地();
        二技能2段是否命中2 = false;
        攻击转阶段("小奥义1段", "小奥义1段", 0);
        奥义点变动(-2);
    } else if (当前奥义点数 >= 2 && free && 魔力解放等级 == 0) {
        落地();
        攻击转阶段("奥义1段", "奥义1段", 0);
        魔力解放等级 = 1;
        显示(魔力强化粒子, true);
        奥义点变动(-2);
    } else if (当前奥义点数 >= 2 && free && 魔力解放等级 == 1) {
        落地();
        一技能2段可接计时 = 0;
        攻击转阶段("奥义2段", "奥义2段", 0);
        霸体等级 = 3;
        奥义持续计时 = 9;
        魔力解放等级 = 2;
        显示(魔力强化粒子, false);
        奥义点变动(-2);
    } else if (魔力解放等级 == 2 && (攻击状态 == "无" || 奥义可接) && !是否时停) {
        落地();
        魔力解放等级 = 0;
        奥义持续计时 = 0;
        攻击转阶段("奥义", "奥义", 0);
        霸体等级 = 3;
        显示(魔力解放粒子, false);
        当前奥义点数 = 0;
        一技能黄条值 = 二技能黄条值 = 0;
    }
}

void Wexholm::使用替身() { Character::使用替身(); }

void Wexholm::命中回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    if (回调效果 == "二技能命中") {
        当前能量 += 0.4f;
    } else if (回调效果 == "奥义命中") {
        当前能量 += 0.5f;
    } else if (回调效果 == "奥义命中2") {
        当前能量 += 1;
    } else if (回调效果 == "二技能2段命中1") {
        当前能量 += 0.5f;
        // Energy is gained on each hit, the dash only on the first, so striking several targets
        // does not stack dashes.
        if (!二技能2段是否命中1) {
            二技能2段是否命中1 = true;
            水平冲刺(1.8f, 35, 20);
        }
    } else if (回调效果 == "二技能2段命中2") {
        当前能量 += 1;
        if (!二技能2段是否命中2) {
            // Besides limiting the slow motion and the close-up to the first hit, this flag is
            // what 使用奥义 needs for the small ultimate.
            二技能2段是否命中2 = true;
            时缓(0.3f, 0.3f);
            if (战斗通用事件* d = 战斗通用事件::Instance.Get(); d && 命中目标 && 命中目标->底座位置) {
                const engine::Vec3 p = 命中目标->底座位置->position();
                // Frames a point ahead of the target and above it: for a target at (10, 0) and a
                // fighter facing left, the centre is (7.5, 2.5).
                d->镜头特写({p.x + 2.5f * 朝向(), p.y + 2.5f, 0}, 60, 0.4f, 0.8f, 60);
            }
        }
    }
}

void Wexholm::抓取回调(const std::string& 回调效果, Character*, Character*) {
    if (回调效果 == "小奥义抓取命中") 是否奥义抓取命中 = true;
}

void Wexholm::困难人机自定义(人机控制脚本* 人机) {
    if (!人机) return;
    Character* target = 人机->锁定目标.Get();
    if (!target) return;
    const float h = 人机->当前水平距离, v = 人机->当前竖直距离;
    const std::string& state = 人机->人机状态;
    const int level = 魔力解放等级;
    // Points and energy are references, so the checks after a press see what it has spent. The
    // level above is a copy and keeps its value for the whole call.
    const int& points = 当前奥义点数;
    const float& mana = 当前能量;
    // After the closing ultimate the level and points are 0, so this lets skill two follow as soon
    // as the stage allows it and 30 energy are there.
    const auto 攻击五 = [&] {
        return 攻击状态 == "奥义" && 二技能可接 && 二技能冷却计时 <= 0 && mana >= 30 && points == 0;
    };
    if (state == "攻击") {
        if (level <= 1) {
            // The ultimate is tried when the target's substitution is on cooldown and the boosted
            // kill threshold covers its health.
            if (points >= 3 && target->替身冷却计时 >= 3 && !target->是否无敌 &&
                (伤害加成 + 1) * 奥义斩杀血量 >= static_cast<float>(target->当前血量))
                按下(出招按键::奥义);
            if (二技能冷却计时 <= 0 && points >= 3 && target->替身冷却计时 >= 3) 按下(出招按键::二技能);
            if (攻击状态 == "二技能1段" && points >= 3 && target->替身冷却计时 >= 3) 按下(出招按键::普攻);
        }
        if (二技能冷却计时 <= 0 && points <= 2 && target->替身冷却计时 >= 2 && mana >= 60) 按下(出招按键::二技能);
        if (攻击状态 == "二技能1段" && mana >= 30 && points <= 2) 按下(出招按键::一技能);
        if ((一技能冷却计时 <= 0 || 一技能2段可接计时 > 0) && mana >= 50 && points <= 2) 按下(出招按键::一技能);
        if (攻击五()) 按下(出招按键::二技能);
    } else if (state == "追击") {
        if (level == 0) {
            if (二技能冷却计时 <= 0 && mana >= 30 && h < 13 && v <= 2) 按下(出招按键::二技能);
            if (一技能冷却计时 <= 0 && mana >= 30 && h <= 17 && v <= 1.3f) 按下(出招按键::一技能);
            if (points >= 4 && 奥义冷却计时 <= 0 && h <= 4 && v <= 1.5f) 按下(出招按键::奥义);
            if (h <= 4 && v <= 1.5f && (攻击状态 == "普攻1段" || 攻击状态 == "普攻2段") && 普攻可接) 按下(出招按键::普攻);
            if (h <= 7 && v <= 1.5f && 攻击状态 == "普攻3段" && 普攻可接) 按下(出招按键::普攻);
            if (攻击五() && h <= 17 && v <= 1.3f) 按下(出招按键::二技能);
            if (攻击状态 == "二技能1段" && mana >= 30 && points <= 1 && h <= 17 && v <= 1.3f) 按下(出招按键::一技能);
        } else if (level == 1) {
            if ((一技能冷却计时 <= 0 || 一技能2段可接计时 > 0) && mana >= 30 && h <= 17 && v <= 1.3f) 按下(出招按键::一技能);
            if (二技能冷却计时 <= 0 && mana >= 30 && h < 18 && v <= 2) 按下(出招按键::二技能);
            if (h <= 10 && v <= 1.8f && 攻击状态 == "普攻1段" && 普攻可接) 按下(出招按键::普攻);
            if (h <= 4 && v <= 1.5f && 攻击状态 == "普攻2段" && 普攻可接 && !普攻2a标记目标.Get()) 按下(出招按键::普攻);
            // A target marked by the second stage is followed up at any distance; without a mark
            // the check above asks for close range.
            if (攻击状态 == "普攻2段" && 普攻可接 && 普攻2a标记目标.Get()) 按下(出招按键::普攻);
            if (h <= 7 && v <= 1.5f && 攻击状态 == "普攻3段" && 普攻可接) 按下(出招按键::普攻);
        } else if (level == 2) {
            if (h <= 9 && v <= 1.5f && (攻击状态.find("普攻") != std::string::npos || 攻击状态 == "无") && 普攻可接)
                按下(出招按键::普攻);
        }
    } else if (state == "走位") {
        // The opponent counts as a threat when it is within reach and in an attack other than the
        // substitution, or when a summon has to be dodged.
        const auto threat = [&](float d) {
            return h <= d && v <= 1.5f &&
                   ((target->攻击状态 != "无" && target->攻击状态 != "替身") || 人机->是否躲避通灵);
        };
        if (level <= 1) {
            if (points >= 3 && threat(8)) 按下(出招按键::奥义);
        } else if (points >= 1) {
            if (threat(7)) 按下(出招按键::普攻);
        } else if (threat(8)) {
            按下(出招按键::奥义);
        }
    }
}
