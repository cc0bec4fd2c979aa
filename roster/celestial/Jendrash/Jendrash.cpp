/*
 * A fighter whose moves turn on an energy pool and two timed modes, flight and a counter stance.
 * The 使用 hooks check hit state, cooldowns and follow-up windows, then start a stage through 转阶段.
 * 命中回调, 抓取回调 and 触发防反 set flags and timers that later presses read, while Update runs the timers
 * down, ends the modes and refills energy. Moves that use up the stance cut 二技能虚化计时 to 0.1 s and
 * leave Update to close it through 虚化结束.
 */
#include "roster/celestial/Jendrash/Jendrash.h"

#include <algorithm>

#include "battle/显示UI脚本.h"
#include "battle/镜头效果.h"
#include "control/人机控制脚本.h"
#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/SpriteView.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "fighter/攻击框行.h"
#include "fighter/角色面板.h"
#include "state/全局管理脚本.h"
#include "summon/秘卷通灵功能.h"

ENGINE_REGISTER_COMPONENT(Jendrash);

namespace {

using namespace 镜头效果;

显示UI脚本* Hud() { return 显示UI脚本::Instance.Get(); }

const std::string& 图(const Character& c, int i) { return 角色面板::图标(c, i); }

bool 是普攻(const std::string& clip) {
    return Character::属于(clip, {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段", "普攻6段", "普攻强化"});
}

}  // namespace

void Jendrash::VisitFields(engine::FieldVisitor& v) {
    Character::VisitFields(v);
    v.Field("描边材质", 描边材质);
    v.Field("斩杀材质", 斩杀材质);
    v.Field("默认材质", 默认材质);
}

void Jendrash::Awake() {
    Character::Awake();
    // An assigned object wins over the child of that name. It stays inactive until 使用二技能 switches
    // it on.
    if (!防反检测)
        if (engine::Transform* t = transform()->Find("防反检测")) 防反检测 = t->gameObject();
    if (engine::GameObject* o = 防反检测.Get()) o->SetActive(false);
}

void Jendrash::图标() {
    显示UI脚本* hud = Hud();
    if (!hud) return;
    hud->技能图标更新(this, 阵营of(角色控制方), {.一技能 = 图(*this, 0), .二技能 = 图(*this, 1), .奥义 = 图(*this, 2)});
    hud->能量条图标更新(this, 阵营of(角色控制方), 图(*this, 6));
    // Other scrolls leave the slot as it is.
    if (绑定秘卷 == "时空间") hud->秘卷通灵图标更新(this, 阵营of(角色控制方), {.秘卷 = 图(*this, 7), .通灵 = ""});
    else if (绑定秘卷 == "扦插") hud->秘卷通灵图标更新(this, 阵营of(角色控制方), {.秘卷 = 图(*this, 8), .通灵 = ""});
}

void Jendrash::Start() {
    Character::Start();
    图标();
    奥义解锁点数 = 0;
    // Pays for two uses of the second skill at 25 each (74, 49, 24) before any refill.
    当前能量 = 74;
    总能量 = 75;
}

void Jendrash::切换上场() { 图标(); }

void Jendrash::转阶段(const std::string& 阶段, int 帧, bool 翻转) {
    if (翻转) 攻击转阶段(阶段, 阶段, 帧);
    else 攻击转阶段(阶段, 阶段, 帧, false);
}

void Jendrash::换材质(const std::string& 材质) {
    if (engine::SpriteView* s = 角色贴图.Get()) s->SetMaterial(材质);
}

void Jendrash::至少无敌(float t) {
    // A shorter request never replaces a longer remaining time: with 2 s left, asking for 1 s does
    // nothing.
    if (无敌持续计时 < t) 定时无敌(t);
}

void Jendrash::飞行启动() {
    特殊形态 = "飞行";
    飞行计时 = 2.5f;
}

// Refills the timer of a flight still under way; it cannot start one.
void Jendrash::续飞() {
    if (飞行中()) 飞行启动();
}

void Jendrash::飞行解除() {
    特殊形态 = "暂无";
    // The ending stage is skipped while he attacks or is hit, so it does not cut into what is
    // running.
    if (攻击状态 == "无" && 受击状态 == "无") 转阶段("飞行解除", 0, false);
}

void Jendrash::子技能提供() {
    if (当前能量 < 25) return;
    // This one flag opens both sub-skills, and using either closes both.
    子技能一可接 = true;
    if (显示UI脚本* hud = Hud()) hud->子技能启用(this, 阵营of(角色控制方), {.子技能一 = 图(*this, 4), .子技能二 = 图(*this, 5)});
}

// Undoes what 使用二技能 set up: the sub-skill flag, the icons, the detector, the timer and the
// material. An early end must come through here, because once the timer is zero Update no longer
// calls it and the rest would stay on.
void Jendrash::虚化结束() {
    子技能一可接 = false;
    if (显示UI脚本* hud = Hud()) {
        hud->子技能关闭(this, 阵营of(角色控制方), 3);
        // The stance swaps only the first skill's icon; the empty names leave the other two as
        // they are.
        hud->技能图标更新(this, 阵营of(角色控制方), {.一技能 = 图(*this, 0), .二技能 = "", .奥义 = ""});
    }
    if (engine::GameObject* o = 防反检测.Get()) o->SetActive(false);
    二技能虚化计时 = 0;
    换材质(默认材质);
}

void Jendrash::纯特效(const std::string& clip, bool 在底座) {
    engine::Transform* at = 在底座 ? 底座位置.Get() : 角色位置.Get();
    if (!at) return;
    const engine::Vec3 p = at->position();
    生成纯特效({.特效 = 技能特效(2), .生成位置 = {p.x, p.y}, .水平方向 = static_cast<int>(攻击方向.x), .动画 = clip, .绑定角色 = this});
}

engine::GameObject* Jendrash::特效对象(const std::string& clip, float dx, float dy, int 序号) {
    if (!底座位置) return nullptr;
    const engine::Vec3 p = 底座位置->position();
    // dx counts forwards along 攻击方向: with x at -1, a dx of 2 places the effect at p.x - 2.
    return 生成攻击特效(技能特效(序号), {p.x + dx * 攻击方向.x, p.y + dy}, {1, 1}, static_cast<int>(攻击方向.x), clip, this,
                      角色归属, "暂无", 0);
}

void Jendrash::Update() {
    Character::Update();
    const float dt = engine::Time::deltaTime();
    // 1-2. Flight runs out (not while time-stopped) and ends when he is hit.
    if (飞行计时 > 0 && 飞行中() && !是否时停) {
        飞行计时 -= dt;
        一技能黄条值 = 飞行计时 / 3;
        if (飞行计时 <= 0) 飞行解除();
    }
    if (飞行计时 <= 0 || !飞行中()) 一技能黄条值 = 0;
    // A hit clears the form directly rather than through 飞行解除, whose stage would not start while
    // he is hit.
    if (飞行中() && 受击状态 != "无") 特殊形态 = "暂无";
    // 3. The counter stance.
    if (二技能虚化计时 > 0) {
        if (!是否时停) 二技能虚化计时 -= dt;
        // The bar is full at 1.6 s, so the 1 s from 使用二技能 starts it at 0.625. A time stop freezes
        // the countdown but not this refresh.
        二技能黄条值 = 二技能虚化计时 / 1.6f;
        if (二技能虚化计时 <= 0) 虚化结束();
    } else {
        二技能黄条值 = 0;
    }
    // 4-5. Energy.
    if (当前能量 < 100 && !是否时停) 当前能量 += 2.6f * dt;
    // At 2.6 per second, winning back the 25 that one use costs takes about 9.6 s.
    二技能禁用 = 当前能量 < 25;
    // 6. Idle in flight.
    if (攻击状态 == "无" && 受击状态 == "无" && 飞行中())
        if (engine::Animator* a = 角色动画.Get()) a->Play("待机（飞行）");
    // 7. The scroll's follow-up window follows the stick.
    if (攻击状态 == "秘卷时空间" && 组合技可接) 角色翻转();
    // The full ultimate shows him again when its stage ends before its last event (cut off by a
    // time stop, a death, the end of the battle or a new stage), so he never stays vanished.
    if (奥义消失中 && !属于(攻击状态, {"奥义", "奥义空中"})) {
        奥义消失中 = false;
        if (是否消失) 消失解除();
    }
}

// Runs the base update first, then adjusts its level by the clip playing. Ultimates and his own
// scrolls are lifted to 3 in any case; the lighter moves get 1, and basic attacks drop to 0, only
// while 是否霸体 is off, so armour already held is not lowered here.
void Jendrash::霸体更新() {
    Character::霸体更新();
    const std::string& clip = 当前动画名;
    if (霸体等级 <= 2 && 属于(clip, {"奥义", "奥义空中", "斩杀技", "秘卷时雨", "秘卷时空间"})) 霸体等级 = 3;
    if (是否霸体) return;
    if (属于(clip, {"一技能1段", "一技能2段", "一技能空中", "一技能强化", "一技能奥义", "奥义1段", "奥义1段强化", "二技能防反",
                    "子技能一", "子技能二", "子技能一空中"}))
        霸体等级 = 1;
    if (霸体等级 >= 1 && 是普攻(clip)) 霸体等级 = 0;
}

void Jendrash::冷却重置() {
    Character::冷却重置();
    // Raises and never lowers: 40 becomes 99, 99.5 stays. 99 pays for three uses of the second
    // skill.
    if (当前能量 < 99) 当前能量 = 99;
}

// One button leads to different moves depending on the current stage, and the first matching
// branch wins, so the stance opener has to come before the plain one. Each follow-up clears the
// window flag it used, so one window gives one follow-up.
void Jendrash::使用普攻() {
    if (受击状态 != "无") return;
    // A copy, so the loop below keeps comparing with the stage at the time of the press. Through a
    // reference, a change to 普攻2段 would match again at the next i and run the chain on to 普攻5段.
    const std::string s = 攻击状态;
    if (s == "无" && 特殊形态 == "暂无" && 虚化中()) {
        普攻可接 = false;
        转阶段("普攻强化", 0, true);
        二技能虚化计时 = 0.1f;
        定时无敌(0.2f);
    } else if (s == "无" && 特殊形态 == "暂无") {
        普攻可接 = false;
        转阶段("普攻1段", 0, true);
    } else if (s == "无" && 飞行中()) {
        普攻可接 = false;
        转阶段("普攻6段", 6, true);
    } else if (属于(s, {"普攻1段", "普攻2段", "普攻3段", "普攻4段"}) && 普攻可接) {
        普攻可接 = false;
        static const char* const k段[] = {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段"};
        for (int i = 0; i < 4; ++i)
            if (s == k段[i]) 转阶段(k段[i + 1], 0, true);
    } else if (s == "普攻5段" && 普攻可接) {
        普攻可接 = false;
        转阶段("普攻6段", 0, false);
    } else if (s == "一技能2段" && 普攻可接) {
        普攻可接 = false;
        转阶段("普攻5段", 0, true);
    } else if (属于(s, {"一技能1段", "一技能空中"}) && 普攻可接) {
        普攻可接 = false;
        转阶段("一技能2段", 0, !一技能抓取命中);
        技能冷却("一技能", 10);
    } else if (s == "一技能长按" && 普攻可接) {
        普攻可接 = false;
        转阶段("一技能2段", 0, false);
        技能冷却("一技能", 12);
    } else if (当前奥义点数 >= 4 && 属于(s, {"奥义1段", "奥义1段强化"}) && 组合技可接 && !是否时停) {
        // A press does not start the full ultimate while the AI is enabled; 人机奥义 is its way in.
        if (人机控制脚本* ai = 人机控制器.Get(); ai && ai->是否启用人机) return;
        组合技可接 = false;
        // Flight and the strengthened opener lead to the airborne version, which skips 落地.
        if (飞行中() || s == "奥义1段强化") {
            转阶段("奥义空中", 0, true);
        } else {
            转阶段("奥义", 0, true);
            落地();
        }
        当前奥义点数 = 0;
        霸体等级 = 3;
    } else if (s == "秘卷时空间" && 组合技可接) {
        组合技可接 = false;
        // Enters the same stage again at frame 27. 使用二技能 offers the same jump for 25 energy,
        // adding an effect and a hit check.
        转阶段("秘卷时空间", 27, true);
        定时无敌(0.3f);
    }
}

// The first press starts the grab from idle or an open window. If the grab lands, a second press
// inside the 普攻可接 window switches to 一技能长按 although the cooldown is already running.
void Jendrash::使用一技能() {
    if (受击状态 != "无") return;
    if ((攻击状态 == "无" || 一技能可接) && 一技能冷却计时 <= 0) {
        if (虚化中()) {
            二技能虚化计时 = 0.1f;
            定时无敌(1.2f);
            转阶段("一技能强化", 0, true);
            技能冷却("一技能", 12);
        } else {
            // Cleared at each normal start, so a grab that landed in an earlier use cannot unlock
            // 一技能长按. 抓取回调 sets it again on a hit.
            一技能抓取命中 = false;
            转阶段(浮空高度 >= 2 ? "一技能空中" : "一技能1段", 0, true);
            技能冷却("一技能", 10);
        }
    } else if (属于(攻击状态, {"一技能1段", "一技能空中"}) && 普攻可接 && 一技能抓取命中) {
        普攻可接 = false;
        一技能抓取命中 = false;
        转阶段("一技能长按", 0, true);
        技能冷却("一技能", 12);
    }
}

void Jendrash::使用二技能() {
    // The stance cannot be taken again while it is up, and energy of exactly 25 is refused.
    if (受击状态 != "无" || 二技能冷却计时 > 0 || 虚化中() || 当前能量 <= 25) return;
    if (!属于(攻击状态, {"二技能防反", "秘卷时空间", "奥义", "奥义空中"})) {
        // Fresh for each stance: the first "体术old" counter sets it, and the next one then ends the
        // stance.
        是否已经缩小 = false;
        当前能量 -= 25;
        if (engine::GameObject* o = 防反检测.Get()) o->SetActive(true);
        二技能冷却计时 = 0.4f;
        二技能虚化计时 = 1;
        换材质(描边材质);
        纯特效("二技能");
        播放音效(25);
        播放音效(26, 27, 28);
        // Outlasts the 1 s stance by 0.1 s.
        定时无敌(1.1f);
        // Tested after the cost: starting from 50 leaves 25 and offers the sub-skills, while 49
        // leaves 24 and does not.
        if (当前能量 >= 25) {
            子技能一可接 = true;
            if (显示UI脚本* hud = Hud()) hud->子技能启用(this, 阵营of(角色控制方), {.子技能一 = 图(*this, 4), .子技能二 = 图(*this, 5)});
        }
        if (显示UI脚本* hud = Hud()) hud->技能图标更新(this, 阵营of(角色控制方), {.一技能 = 图(*this, 3), .二技能 = "", .奥义 = ""});
        续飞();
    } else if (攻击状态 == "秘卷时空间" && 组合技可接) {
        组合技可接 = false;
        转阶段("秘卷时空间", 27, true);
        定时无敌(0.3f);
        当前能量 -= 25;
        二技能冷却计时 = 1;
        纯特效("二技能");
        播放音效(25);
        // The box deals no damage and serves to find targets: 命中回调 answers "时空间命中检测" by spawning
        // the "秘卷黑棒" effect at the base of the one hit.
        生成攻击框(攻击框行{.说明 = "时空间黑棒检测", .给豆类型 = "普攻", .伤害 = 0, .强度 = 0, .跟随 = "跟随底座", .宽 = 10,
                          .深 = 2, .持续 = 0.25f, .高度 = {false, 0, 12}, .浮空 = {"检测", 10, "空中受击2"},
                          .站立 = {"检测", 12, "空中受击2"}, .躺地 = {"检测", 12, "空中受击2"}, .音效 = 2,
                          .命中回调 = "时空间命中检测"});
    }
}

void Jendrash::使用秘卷() {
    if (受击状态 == "无" && (攻击状态 == "无" || 秘卷通灵可接) && 秘卷冷却计时 <= 0 && !是否时停) {
        // These two scrolls are stages of his own and return early. The others land him, end
        // flight and go through 秘卷通灵功能.
        if (绑定秘卷 == "时空间" || 绑定秘卷 == "扦插") {
            转阶段(绑定秘卷 == "时空间" ? "秘卷时空间" : "秘卷时雨", 0, true);
            霸体等级 = 3;
            急停();
            if (绑定秘卷 == "时空间") 定时无敌(2.4f);
            if (虚化中()) 二技能虚化计时 = 0.1f;
            技能冷却("秘卷", 25);
            return;
        }
        // This scroll adds energy and then carries on along the common path.
        if (绑定秘卷 == "复") {
            当前能量 += 50;
            if (显示UI脚本* hud = Hud()) hud->字幕显示("Jendrash：力量回来了。", 2);
        }
        落地();
        飞行解除();
        攻击转阶段("秘卷", "秘卷通灵", 0);
        霸体等级 = 3;
        急停();
        if (秘卷通灵功能* s = 秘卷通灵功能::Instance.Get()) s->秘卷(绑定秘卷, this);
        if (虚化中()) {
            二技能虚化计时 = 0.1f;
            定时无敌(0.1f);
        }
    } else if (受击状态 != "无" && 秘卷冷却计时 <= 0 && !是否时停) {
        if (秘卷通灵功能* s = 秘卷通灵功能::Instance.Get()) s->受击秘卷(绑定秘卷, this);
    }
}

// Follows the common path of 使用秘卷: land, leave flight, play the shared clip at armour 3, then hand
// over to 秘卷通灵功能. A press while he is hit goes to 受击通灵 instead, without a stage change here.
void Jendrash::使用通灵() {
    if (受击状态 == "无" && (攻击状态 == "无" || 秘卷通灵可接) && 通灵冷却计时 <= 0 && !是否时停) {
        落地();
        飞行解除();
        攻击转阶段("通灵", "秘卷通灵", 0);
        霸体等级 = 3;
        急停();
        if (秘卷通灵功能* s = 秘卷通灵功能::Instance.Get()) s->通灵(绑定通灵, this);
        if (虚化中()) {
            二技能虚化计时 = 0.1f;
            定时无敌(0.1f);
        }
    } else if (受击状态 != "无" && 通灵冷却计时 <= 0 && !是否时停) {
        if (秘卷通灵功能* s = 秘卷通灵功能::Instance.Get()) s->受击通灵(绑定通灵, this);
    }
}

// Starts the short ultimate from idle or an open window, from 普攻6段, or out of the first skill. The
// full ultimate is not started here: it follows from 使用普攻 during 奥义1段 or 奥义1段强化, with at least 4
// points.
void Jendrash::使用奥义() {
    if (奥义冷却计时 > 0 || 受击状态 != "无" || 是否时停) return;
    if (攻击状态 == "无" || 奥义可接) {
        技能冷却("奥义", 10);
        if (虚化中()) {
            转阶段("奥义1段强化", 0, true);
            二技能虚化计时 = 0.1f;
            定时无敌(1);
        } else {
            转阶段("奥义1段", 0, true);
        }
    } else if (攻击状态 == "普攻6段" && 组合技可接) {
        组合技可接 = false;
        // From 普攻6段 the strengthened version comes with or without the stance, which is merely
        // used up if it is on.
        if (虚化中()) 二技能虚化计时 = 0.1f;
        定时无敌(1);
        技能冷却("奥义", 10);
        转阶段("奥义1段强化", 0, true);
    } else if (属于(攻击状态, {"一技能1段", "一技能空中", "一技能长按"}) && 普攻可接) {
        普攻可接 = false;
        技能冷却("奥义", 12);
        转阶段("一技能奥义", 0, true);
    }
}

void Jendrash::使用子技能一() {
    // Needs the stance, so the offer ends with it. Energy is checked again because it may have
    // been spent since the offer was made.
    if (受击状态 != "无" || !子技能一可接 || !(秘卷通灵可接 || 攻击状态 == "无") || !虚化中() || 当前能量 < 25) return;
    子技能一可接 = false;
    当前能量 -= 25;
    二技能虚化计时 = 0.1f;
    // 3 closes both buttons, matching the one flag they share.
    if (显示UI脚本* hud = Hud()) hud->子技能关闭(this, 阵营of(角色控制方), 3);
    转阶段(飞行中() ? "子技能一空中" : "子技能一", 0, true);
}

void Jendrash::使用子技能二() {
    if (受击状态 != "无" || !子技能一可接 || !(秘卷通灵可接 || 攻击状态 == "无") || !虚化中() || 当前能量 < 25) return;
    子技能一可接 = false;
    当前能量 -= 25;
    二技能虚化计时 = 0.1f;
    if (显示UI脚本* hud = Hud()) hud->子技能关闭(this, 阵营of(角色控制方), 3);
    转阶段("子技能二", 0, true);
}

// A "体术" trigger ends the stance and strikes back. "飞行物" and "忍术" keep the stance up for 2 s and
// 1.6 s more and offer the sub-skills again, if 25 energy is left. Flight under way is refilled in
// all three cases.
void Jendrash::触发防反(const std::string& 防反类型) {
    if (防反类型 == "体术") {
        // A counter already playing is not restarted, and a move with armour above 2 is not
        // interrupted.
        if (攻击状态 == "二技能防反" || 霸体等级 > 2) return;
        虚化结束();
        定时无敌(1.5f);
        转阶段("二技能防反", 0, true);
        技能冷却("二技能", 5);
        抖动("定格", 2);
        时停(0.4f);
        时缓(0.3f, 0.2f);
        播放音效(29);
        续飞();
    } else if (防反类型 == "飞行物") {
        播放音效(0);
        抖动("定格", 1);
        定时无敌(2.1f);
        二技能虚化计时 = 2;
        时停(0.4f);
        续飞();
        子技能提供();
    } else if (防反类型 == "忍术") {
        播放音效(0);
        抖动("单次", 1);
        定时无敌(1.7f);
        二技能虚化计时 = 1.6f;
        续飞();
        子技能提供();
    } else if (防反类型 == "体术old" && 是否已经缩小) {
        if (攻击状态 == "二技能防反") return;
        技能冷却("二技能", 5);
        定时无敌(0.05f);
        抖动("定格", 1);
        播放音效(39);
        虚化结束();
    } else if (防反类型 == "体术old") {
        // Set before the check below, so the stance is prolonged even when no counter stage
        // starts.
        二技能虚化计时 = 1.8f;
        定时无敌(1.9f);
        if (攻击状态 == "二技能防反" || 霸体等级 > 2) return;
        转阶段("二技能防反", 0, true);
        抖动("定格", 2);
        时停(0.4f);
        时缓(0.3f, 0.2f);
        播放音效(29);
        续飞();
        是否已经缩小 = true;
        子技能提供();
    }
}

void Jendrash::命中回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    if (回调效果 == "奥义追踪检测") {
        奥义追踪目标.emplace_back(命中目标);
        奥义是否追踪 = true;
        return;
    }
    if (!命中目标) return;
    Character& t = *命中目标;
    if (回调效果 == "4a命中检测") {
        // The first target is kept: while the flag is set, later hits do not replace 普攻追踪目标.
        if (普攻4a命中) return;
        普攻4a命中 = true;
        普攻追踪目标 = 命中目标;
    } else if (回调效果 == "Jendrash5a命中") {
        // Added once at most, because the ground check erases a single entry; a duplicate would
        // let the "5a坑" effect appear a second time.
        if (!t.有标志("Jendrash5a标记")) t.特殊标志位表.emplace_back("Jendrash5a标记");
    } else if (回调效果 == "Jendrash地面检测") {
        auto it = std::find(t.特殊标志位表.begin(), t.特殊标志位表.end(), "Jendrash5a标记");
        if (it == t.特殊标志位表.end()) return;
        if (t.底座位置) {
            const engine::Vec3 p = t.底座位置->position();
            生成纯特效({.特效 = 技能特效(2), .生成位置 = {p.x, p.y}, .水平方向 = static_cast<int>(攻击方向.x), .动画 = "5a坑", .绑定角色 = this});
        }
        t.特殊标志位表.erase(it);
    } else if (回调效果 == "夺舍斩杀") {
        // A quarter of full health, not of what is left: 250 for a target with 1000.
        t.伤害结算(static_cast<int>(0.25f * t.总血量), 0, 0, 0, true);
    } else if (回调效果 == "霸体清除") {
        // Armour is left in place while the target has a shield.
        if (!t.是否护盾 && t.是否霸体) t.霸体解除();
    } else if (回调效果 == "时空间命中检测") {
        if (!t.底座位置) return;
        const engine::Vec3 p = t.底座位置->position();
        生成攻击特效(技能特效(0), {p.x, p.y}, {1, 1}, static_cast<int>(攻击方向.x), "秘卷黑棒", this, 角色归属, "暂无", 0);
    }
}

void Jendrash::抓取回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    if (回调效果 == "6a命中检测") {
        普攻6a命中 = true;
    } else if (回调效果 == "一技能命中检测") {
        一技能抓取命中 = true;
        // The target must be below 16% of its full health: out of 1000, 150 qualifies and 170 does
        // not.
        if (!命中目标 || 是否可夺舍 || 命中目标->当前血量 >= 0.16f * 命中目标->总血量) return;
        全局管理脚本* g = 全局管理脚本::Instance.Get();
        // Only the two fighters registered as each side's current one qualify, so another
        // character caught by the grab does not open the execution.
        if (g && (g->己方角色实例.Get() == 命中目标 || g->敌方角色实例.Get() == 命中目标)) 是否可夺舍 = true;
    } else if (回调效果 == "夺舍检测") {
        // The first living target is taken; others are ignored while 是否可夺舍特写 is set.
        if (!命中目标 || 是否可夺舍特写 || 命中目标->当前血量 <= 0) return;
        命中目标->复活次数 = 0;
        是否可夺舍特写 = true;
        夺舍目标 = 命中目标;
    }
}

// The AI's counterpart of the full ultimate in 使用普攻. It waits on 奥义可接 instead of 组合技可接, and the
// expression is shown even when the checks below refuse the move.
void Jendrash::人机奥义() {
    if (显示UI脚本* hud = Hud()) hud->敌方表情();
    if (当前奥义点数 < 4 || 奥义冷却计时 > 0 || !奥义可接 || 是否时停) return;
    奥义可接 = false;
    if (飞行中() || 攻击状态 == "奥义1段强化") {
        转阶段("奥义空中", 0, true);
    } else {
        转阶段("奥义", 0, true);
        落地();
    }
    当前奥义点数 = 0;
    霸体等级 = 3;
}

void Jendrash::困难人机自定义(人机控制脚本* 人机) {
    if (!人机) return;
    Character* target = 人机->锁定目标.Get();
    if (!target) return;
    const float h = 人机->当前水平距离, v = 人机->当前竖直距离;
    // A target in "替身" does not count as acting, though 是否躲避通灵 alone is enough.
    const bool acting = (target->攻击状态 != "无" && target->攻击状态 != "替身") || 人机->是否躲避通灵;
    Character* self = 人机->绑定角色.Get() ? 人机->绑定角色.Get() : this;
    // True when the ultimate should finish the target: with 伤害加成 0.5 and 奥义斩杀血量 300, at 450 health
    // or less. The target must also have at least 4.5 s of 替身 cooldown left.
    auto kill = [&] {
        return 当前奥义点数 >= 4 && target->替身冷却计时 >= 4.5f && !target->是否无敌 &&
               (1 + self->伤害加成) * self->奥义斩杀血量 >= target->当前血量;
    };
    const std::string& state = 人机->人机状态;
    // The checks in each state are separate, so one call can press several keys.
    if (state == "攻击") {
        if (kill()) 人机奥义();
        if (一技能冷却计时 <= 0 && target->替身冷却计时 >= 0.5f && target->替身冷却计时 <= 2 && !虚化中()) 按下(出招按键::一技能);
        // A function rather than a stored value, because the first press may already have spent
        // the energy or closed the offer.
        auto subOk = [&] { return 子技能一可接 && 当前奥义点数 <= 1 && 当前能量 > 50 && 虚化中(); };
        if (subOk()) {
            按下(出招按键::子技能二);
            if (subOk()) 按下(出招按键::子技能一);
        }
        if (一技能冷却计时 <= 0 && 虚化中()) 按下(出招按键::一技能);
        if (虚化中() && 奥义冷却计时 <= 0) 按下(出招按键::奥义);
        if (奥义冷却计时 <= 0 && !虚化中()) 按下(出招按键::奥义);
    } else if (state == "追击") {
        if (kill() && h <= 14 && v <= 3) 人机奥义();
        if (一技能冷却计时 <= 0 && h <= 14 && v <= 2 && !虚化中()) 按下(出招按键::一技能);
        if (一技能冷却计时 <= 0 && 虚化中() && h <= 9 && v <= 1.3f) 按下(出招按键::一技能);
        if (二技能冷却计时 <= 0 && 当前能量 >= 75 && ((h <= 13 && v <= 1.8f) || (h <= 17 && v <= 1.3f))) 按下(出招按键::二技能);
        if (子技能一可接 && 当前能量 > 25 && 虚化中() && h <= 13 && v <= 1.8f) 按下(出招按键::子技能二);
        if (子技能一可接 && 当前能量 > 25 && 虚化中() && h <= 17 && v <= 1.3f) 按下(出招按键::子技能一);
        if (奥义冷却计时 <= 0 && h <= 16 && v <= 1.6f && !虚化中()) 按下(出招按键::奥义);
        if (虚化中() && 奥义冷却计时 <= 0 && h <= 12 && v <= 2) 按下(出招按键::奥义);
        if (h <= 12 && v <= 1.5f && 虚化中() && target->秘卷冷却计时 <= 0 && target->通灵冷却计时 <= 0) 按下(出招按键::普攻);
        // From 75 energy the stance is taken on range alone; between 50 and 75 it is kept for a
        // target that is acting.
        if (二技能冷却计时 <= 0 && 当前能量 > 50 && h <= 18 && v <= 0.9f && acting) 按下(出招按键::二技能);
        if (属于(攻击状态, {"普攻4段", "普攻5段"}) && h <= 12 && v <= 1.5f && 虚化中()) 按下(出招按键::普攻);
        if (属于(攻击状态, {"普攻2段", "普攻3段"}) && h <= 8 && v <= 1.5f && 虚化中()) 按下(出招按键::普攻);
        if (攻击状态 == "无" && h <= 8 && v <= 1.5f && 虚化中() && 飞行中()) 按下(出招按键::普攻);
    } else if (state == "走位") {
        if (一技能冷却计时 <= 0 && !虚化中() && h <= 6 && v <= 1.5f) 按下(出招按键::一技能);
        if (二技能冷却计时 <= 0 && 当前能量 >= 25 && h <= 16 && v <= 1.5f && acting) 按下(出招按键::二技能);
        // Below 25 energy no sub-skill can be paid for, so the stance is spent on the first skill
        // instead.
        if (一技能冷却计时 <= 0 && 虚化中() && 当前能量 < 25 && h <= 6 && v <= 1.5f && acting) 按下(出招按键::一技能);
        if (h <= 6 && v <= 1.5f && 虚化中()) 按下(出招按键::普攻);
        if (当前奥义点数 <= 1 && 奥义冷却计时 <= 0 && !虚化中() && h <= 6 && v <= 1.5f && acting) 按下(出招按键::奥义);
    }
}
