/*
 * Turns button presses into moves by reading the current attack state, the cancel flags and what
 * the fighter can pay. The 使用 methods pick at most one next clip, switch to it and then charge for
 * it, leaving everything untouched when no case fits. Update refills charges, runs down the
 * enhanced form and watches over the ultimate's wait. Hit callbacks record the marked target and
 * its flags, which the normal chain and the computer player read back. Objects kept from a pool
 * are held together with their 出池代数, so a reused one is not taken for the old.
 */
#include "battle/镜头效果.h"
#include "roster/guest/Tervolt/Tervolt.h"

#include "battle/显示UI脚本.h"
#include "control/人机控制脚本.h"
#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "fighter/残影.h"
#include "fighter/角色面板.h"
#include "roster/guest/Tervolt/Tervolt特效脚本.h"

ENGINE_REGISTER_COMPONENT(Tervolt);

namespace {

engine::Animator* 子动画(engine::Transform* self, const char* name) {
    engine::Transform* t = self ? self->Find(name) : nullptr;
    return t ? t->gameObject()->GetComponent<engine::Animator>() : nullptr;
}

}  // namespace

engine::Vec3 Tervolt::底座() const { return 底座位置 ? 底座位置->position() : engine::Vec3{}; }

void Tervolt::刷新技能图标(int a, int b, int c) {
    角色面板::技能图标更新(*this, {.一技能 = 角色面板::图标(*this, a), .二技能 = 角色面板::图标(*this, b), .奥义 = 角色面板::图标(*this, c)});
}

Tervolt特效脚本* Tervolt::当前一技能球() {
    engine::GameObject* object = 一技能球.Get();
    if (!object) return nullptr;
    Tervolt特效脚本* script = object->GetComponentInChildren<Tervolt特效脚本>(true);
    // A pooled object can be handed out again while this reference still points at it. Being
    // active is therefore not enough: the script must still be bound to this fighter and belong to
    // the same use. On failure the reference is dropped, so later calls return at once.
    if (object->activeSelf() && script && script->绑定角色.Get() == this && script->是否同一次出池(一技能球出池代数))
        return script;
    一技能球 = nullptr;
    return nullptr;
}

Character* Tervolt::活标记() {
    Character* t = 当前追踪目标.Get();
    if (t && !t->是否无敌 && t->当前血量 >= 1) return t;
    当前追踪目标 = nullptr;
    return nullptr;
}

// An object without the script is stored as null, which Update treats as gone, so the fighter is
// not left frozen waiting for something that cannot release it.
void Tervolt::保存奥义特效(engine::GameObject* 对象) {
    Tervolt特效脚本* script = 对象 ? 对象->GetComponentInChildren<Tervolt特效脚本>(true) : nullptr;
    奥义特效 = script ? 对象 : nullptr;
    if (script) 奥义特效出池代数 = script->出池代数;
}

void Tervolt::奥义冻结解除() {
    奥义冻结中 = false;
    动画停止解除();
    消失解除();
}

void Tervolt::Tervolt能量条更新() {
    // With both counts from 0 to 2 the picture index runs from 7 to 15: one charge for skill one
    // and two for skill two give 7 + 3 + 2 = 12. Counts out of range leave the old picture.
    if (一技能能量数 < 0 || 一技能能量数 > 2 || 二技能能量数 < 0 || 二技能能量数 > 2) return;
    角色面板::能量条图标更新(*this, 角色面板::图标(*this, 7 + 3 * 一技能能量数 + 二技能能量数));
}

void Tervolt::Kembrow强化技能() {
    特殊形态 = "强化";
    刷新技能图标(3, 5, 2);
    强化技能计时 = 2;
    if (残影* trail = 残影控制器.Get()) trail->openGhoseEffect = true;
    // The speed is taken from 初始移速 and not from the current speed, so starting the form again
    // while it runs does not multiply the bonus.
    移动速度 = 初始移速 * 1.2f;
    if (engine::Animator* a = 咒术特效.Get()) a->Play("强化", 0, 0);
}

// Runs from Update when the time is up and from the skill methods when a press uses the form.
// Zeroing the timer is what makes the next press count as an ordinary one.
void Tervolt::Kembrow强化技能解除() {
    移动速度 = 初始移速;
    特殊形态 = "暂无";
    强化技能计时 = 0;
    刷新技能图标(0, 1, 2);
    if (残影* trail = 残影控制器.Get()) trail->openGhoseEffect = false;
}

void Tervolt::暴击率提升() { StartRoutine(暴击率提升协程()); }

// Every run adds 8 and takes back its own 8 after 6 s, so runs may overlap: two at once give +16,
// then +8, then the old value. Saving and restoring the old rate would break that.
engine::Routine Tervolt::暴击率提升协程() {
    暴击率 += 8;
    if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->字幕显示("暴击率提升8%！", 2);
    if (const engine::GameObject* buff = engine::Resources::Load("buff特效")) {
        const engine::Vec3 s = 角色位置 ? 角色位置->position() : 底座();
        生成纯特效({.特效 = buff, .生成位置 = {s.x, s.y}, .水平方向 = 朝向(), .动画 = "攻击增加", .跟随类型 = "跟随角色", .绑定角色 = this, .消失时间 = 6});
    }
    co_await engine::Seconds{6};
    暴击率 -= 8;
}

// ---- lifecycle --------------------------------------------------------------------------------

void Tervolt::Awake() {
    Character::Awake();
    if (!残影控制器) 残影控制器 = gameObject()->GetComponent<残影>();
    if (!隔绝障特效) 隔绝障特效 = 子动画(transform(), "隔绝障特效");
    if (!咒术特效) 咒术特效 = 子动画(transform(), "咒术特效");
}

void Tervolt::Start() {
    Character::Start();
    当前能量 = 99;
    // The base speed is read here, before the enhanced form can have changed it; both form methods
    // work from this value. The charges must also be set before 切换上场, which draws them.
    初始移速 = 移动速度;
    一技能能量数 = 二技能能量数 = 2;
    切换上场();
}

void Tervolt::切换上场() {
    if (奥义冻结中) 奥义冻结解除();  // it left the stage during the wait
    刷新技能图标(0, 1, 2);
    显示UI脚本* hud = 显示UI脚本::Instance.Get();
    if (hud && 是强者()) {
        角色面板::能量条图标更新(*this, 角色面板::图标(*this, 17));
    } else {
        // Picture 7 stands for no charges, and the next call replaces it with the one for the
        // present counts, 15 when both are full.
        角色面板::能量条图标更新(*this, 角色面板::图标(*this, 7));
        Tervolt能量条更新();
    }
    角色面板::替身图标更新(*this, 角色面板::图标(*this, 16));
}

void Tervolt::Update() {
    Character::Update();
    const float dt = engine::Time::deltaTime();
    if (是强者()) {
        // The strong variant regains 5 energy a second, so the 25 of one skill is back in 5 s. It
        // skips the charge code below.
        当前能量 += 5 * dt;
    } else {
        // The meter rests at 99, so a gain that brings it to 100 is turned into a full refill of
        // both skills, and the meter drops back to 99.
        if (当前能量 >= 100) {
            当前能量 = 99;
            一技能能量数 = 二技能能量数 = 2;
            Tervolt能量条更新();
        }
        // Both skills recharge side by side through this helper, which works on their own members
        // by reference. A full skill returns early and its timer stands still. Time beyond the
        // cooldown is not carried over: a timer at 7 raised by 6 reaches 13, gives one charge and
        // restarts from 0.
        auto recharge = [&](int& count, float& timer, float& bar) {
            if (count > 1) return;
            timer += dt;
            bar = timer / 充能冷却;
            if (timer >= 充能冷却) {
                timer = 0;
                ++count;
                Tervolt能量条更新();
            }
        };
        recharge(一技能能量数, 一技能充能计时, 一技能黄条值);
        recharge(二技能能量数, 二技能充能计时, 二技能黄条值);
        一技能禁用 = 一技能能量数 < 1;
        二技能禁用 = 二技能能量数 < 1;
    }
    // Once the attack state leaves these three air moves the flag is dropped and the ground icons
    // return. The flag keeps the icons from being redrawn on every frame.
    if (是否空中技能图标 && !属于(攻击状态, {"上普攻4段", "一技能空中", "二技能空中"})) {
        是否空中技能图标 = false;
        刷新技能图标(0, 1, 2);
    }
    if (强化技能计时 > 0) {
        强化技能计时 -= dt;
        if (强化技能计时 <= 0) Kembrow强化技能解除();
    }
    if (攻击状态 == "无" && 受击状态 == "无" && 特殊形态 == "强化")
        if (engine::Animator* a = 角色动画.Get()) a->Play(输入方向.x != 0 || 输入方向.y != 0 ? "移动（强化）" : "待机（强化）");
    // The ultimate's wait ends with its object, or when the fighter is hit or dies meanwhile.
    if (奥义冻结中) {
        engine::GameObject* object = 奥义特效.Get();
        Tervolt特效脚本* script = object ? object->GetComponentInChildren<Tervolt特效脚本>(true) : nullptr;
        // Four ways to lose the object count as gone: no reference, inactive, no script, or
        // already in a later use from the pool.
        const bool objectGone = !object || !object->activeSelf() || !script || !script->是否同一次出池(奥义特效出池代数);
        // This test comes first because a release by the object has already restarted the
        // animation; then only the flag needs clearing. The other branch has to end the wait
        // itself.
        if (!是否动画停止) 奥义冻结中 = false;  // the object released it
        else if (objectGone || 受击状态 != "无" || 当前血量 < 1) 奥义冻结解除();
    }
}

void Tervolt::霸体更新() {
    Character::霸体更新();
    const std::string& clip = 当前动画名;
    // The ultimate is raised to 3 before the 是否霸体 test, so that flag cannot hold it back. Skills
    // get level 1 and the listed normals 0; clips in neither list keep what the base method set.
    if (clip == "奥义" && 霸体等级 <= 2) {
        霸体等级 = 3;
        return;
    }
    if (是否霸体) return;
    if (属于(clip, {"一技能1段", "一技能2段", "一技能空中", "二技能1段", "二技能2段", "二技能空中", "二技能烈闪", "组合技"}))
        霸体等级 = 1;
    else if (属于(clip, {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段", "上普攻3段", "上普攻4段", "上普攻5段"}))
        霸体等级 = 0;
}

void Tervolt::冷却重置() {
    Character::冷却重置();
    // The charge timers are left as they are. With both counts at 2 they stand still, and the
    // partial time counts towards the first charge spent later.
    一技能能量数 = 二技能能量数 = 2;
    Tervolt能量条更新();
}

// ---- actions ----------------------------------------------------------------------------------

void Tervolt::使用普攻() {
    if (受击状态 != "无") return;
    // The order of the tests matters: holding up is checked before the plain follow-ups, so 普攻2段
    // goes to 上普攻3段 with up held and to 普攻3段 without. Going on to 上普攻4段 needs a marked hit, except
    // for the strong variant. The two fifth stages have no successor, so a press there does
    // nothing.
    const std::string& s = 攻击状态;
    const bool more = 普攻可接;
    const char* next = nullptr;
    bool combo = false;
    if (s == "无") next = "普攻1段";
    else if (s == "普攻1段" && more) next = "普攻2段";
    else if (属于(s, {"普攻2段", "普攻3段", "普攻4段"}) && more && 输入方向.y > 0) next = "上普攻3段";
    else if (s == "普攻2段" && more) next = "普攻3段";
    else if (s == "普攻3段" && more) next = "普攻4段";
    else if (s == "上普攻3段" && more && (是强者() || 普攻是否追踪命中)) next = "上普攻4段";
    else if (s == "普攻4段" && more) next = "普攻5段";
    else if (s == "上普攻4段" && more) next = "上普攻5段";
    else if ((s == "一技能空中" || s == "二技能空中") && more) next = "上普攻4段";
    else if (s == "二技能1段" && 组合技可接) {
        next = "二技能烈闪";
        combo = true;
    }
    if (!next) return;
    // Only the flag that allowed this press is used up, so one cancel window gives one follow-up.
    if (combo) 组合技可接 = false;
    else 普攻可接 = false;
    攻击转阶段(next, next, 0);
}

bool Tervolt::付得起(int 技能) const {
    if (是强者()) return 当前能量 >= 25;
    return (技能 == 1 ? 一技能能量数 : 二技能能量数) > 0;
}

// Call it only after 付得起 has agreed, since nothing here stops a count from going below 0. A number
// other than 1 means skill two.
void Tervolt::付费(int 技能) {
    if (是强者()) {
        当前能量 -= 25;
        return;
    }
    --(技能 == 1 ? 一技能能量数 : 二技能能量数);
    Tervolt能量条更新();
}

void Tervolt::使用一技能() {
    if (受击状态 != "无") return;
    const bool free = 攻击状态 == "无" || 一技能可接;
    const bool paid = 付得起(1);
    const char* next = nullptr;
    // The cases run from special to plain. The enhanced second stage and the combo ignore the
    // cooldown timer, the two ordinary versions do not, and all four need a charge or the energy.
    // From a height of 0.2 up the air version is chosen.
    if (强化技能计时 > 0 && free && paid) {
        Kembrow强化技能解除();
        next = "一技能2段";
    } else if (攻击状态 == "二技能1段" && 组合技可接 && paid) {
        next = "组合技";
    } else if (free && 一技能冷却计时 <= 0 && 浮空高度 >= 0.2f && paid) {
        next = "一技能空中";
    } else if (free && 一技能冷却计时 <= 0 && paid) {
        落地();
        next = "一技能1段";
    }
    if (!next) return;
    攻击转阶段(next, next, 0);
    付费(1);
}

void Tervolt::使用二技能() {
    if (受击状态 != "无") return;
    const bool free = 攻击状态 == "无" || 二技能可接;
    const bool paid = 付得起(2);
    const char* next = nullptr;
    if (强化技能计时 > 0 && free && paid) {
        Kembrow强化技能解除();
        next = "二技能2段";
    } else if (攻击状态 == "一技能1段" && 组合技可接 && paid) {
        // Skill two counts as grounded below 0.5, not 0.2 as in skill one: at a height of 0.3
        // skill one gives its air version and skill two its ground version.
        next = "组合技";
    } else if (free && 二技能冷却计时 <= 0 && 浮空高度 < 0.5f && paid) {
        next = "二技能1段";
    } else if (free && 二技能冷却计时 <= 0 && paid) {
        next = "二技能空中";
    }
    if (!next) return;
    攻击转阶段(next, next, 0);
    付费(2);
}

void Tervolt::使用秘卷() {
    if (绑定秘卷 != "复") {
        Character::使用秘卷();
        return;
    }
    if (受击状态 != "无" || !(攻击状态 == "无" || 秘卷通灵可接) || 秘卷冷却计时 > 0 || 是否时停) return;
    Character::使用秘卷();
    // Set after the base call, so 30 stands whatever that call wrote. The 6 s added to both charge
    // timers turn a timer of 4 into 10, one second short of a charge.
    秘卷冷却计时 = 30;
    一技能充能计时 += 6;
    二技能充能计时 += 6;
    if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->状态UI更新();
}

void Tervolt::使用奥义() {
    // Cancelling out of the upper chain sets the tracking flag and does not look at 是否时停. The
    // ordinary start below clears the flag and is refused during a time stop.
    const bool cancel = 受击状态 == "无" && (攻击状态 == "上普攻4段" || 攻击状态 == "上普攻5段") && (二技能可接 || 一技能可接) &&
                        当前奥义点数 > 3;
    if (cancel) {
        奥义是否追踪 = true;
    } else if (当前奥义点数 >= 4 && 受击状态 == "无" && (攻击状态 == "无" || 奥义可接) && !是否时停) {
        奥义是否追踪 = false;
    } else {
        return;
    }
    攻击转阶段("奥义", "奥义", 0);
    // The ultimate spends every point held, not just the four it asks for.
    当前奥义点数 = 0;
    落地();
    if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->状态UI更新();
    霸体等级 = 3;
}

void Tervolt::使用替身() {
    // While the fighter is being hit, other than held or dead, the button is the real substitution
    // and needs a point. The dodge below is reached only when this case fails.
    if (!属于(受击状态, {"无", "抓取", "死亡"}) && !是否时停 && 当前奥义点数 >= 1 && 替身冷却计时 <= 0) {
        替身();
        播放音效(39);
        return;
    }
    const bool cancel = 受击状态 == "无" && (攻击状态 == "上普攻4段" || 攻击状态 == "上普攻5段") && (二技能可接 || 一技能可接) &&
                        替身冷却计时 <= 0;
    const bool free = 受击状态 == "无" && !是否时停 && 替身冷却计时 <= 0 && (攻击状态 == "无" || 秘卷通灵可接);
    if (!cancel && !free) return;
    // The strong variant dodges without paying and waits 8 s; otherwise it costs one point and 12
    // s. With no point the method leaves before anything has changed.
    if (是强者()) {
        落地();
        定时无敌(1.5f);
        替身冷却计时 = 8;
    } else if (当前奥义点数 >= 1) {
        落地();
        定时无敌(1.5f);
        替身冷却计时 = 12;
        奥义点变动(-1);
    } else {
        return;
    }
    攻击转阶段("主动替身", "主动替身", 0);
    if (engine::Animator* a = 隔绝障特效.Get()) a->Play("隔绝障", 0, 0);
}

void Tervolt::命中回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    if (回调效果 == "普攻命中检测") {
        // Only the first hit sets the mark. Once the flag is up, further targets struck by the
        // same move do not replace it.
        if (!普攻是否追踪命中) {
            普攻是否追踪命中 = true;
            当前追踪目标 = 命中目标;
        }
    } else if (回调效果 == "二技能命中检测") {
        if (!二技能是否追踪命中) {
            二技能是否追踪命中 = true;
            当前追踪目标 = 命中目标;
        }
    } else if (回调效果 == "烈闪命中检测") {
        // This shares its flag with the case above, so striking several targets raises the crit
        // rate once and not once per target.
        if (!二技能是否追踪命中) {
            二技能是否追踪命中 = true;
            当前追踪目标 = 命中目标;
            暴击率提升();
            镜头效果::径向模糊(4, 0.5f);
        }
    } else if (回调效果 == "空中一技能命中") {
        // An air hit is worth 5 energy to the strong variant and 1.5 s of recharge to the other,
        // about 14% of an 11 s charge.
        if (是强者()) 当前能量 += 5;
        else 一技能充能计时 += 1.5f;
    } else if (回调效果 == "空中二技能命中") {
        if (是强者()) 当前能量 += 5;
        else 二技能充能计时 += 1.5f;
        if (!普攻是否追踪命中) {
            普攻是否追踪命中 = true;
            当前追踪目标 = 命中目标;
        }
    }
}

void Tervolt::抓取回调(const std::string& 回调效果, Character*, Character*) {
    if (回调效果 == "奥义抓取命中检测" && !奥义抓取命中) 奥义抓取命中 = true;
}

void Tervolt::困难人机自定义(人机控制脚本* 人机) {
    if (!人机) return;
    Character* target = 人机->锁定目标.Get();
    if (!target) return;
    const float dx = 人机->当前水平距离, dy = 人机->当前竖直距离;
    const std::string& state = 人机->人机状态;
    // Read anew at each use, because a press made earlier in this method may already have ended
    // the form. The charge counts are tested again after presses for the same reason.
    auto enhanced = [&] { return 强化技能计时 > 0; };
    const bool busy = (target->攻击状态 != "无" && target->攻击状态 != "替身") || 人机->是否躲避通灵;
    if (state == "攻击") {
        if (二技能能量数 >= 2) 按下(出招按键::二技能);
        if (攻击状态 == "二技能1段" && 一技能能量数 > 0) 按下(出招按键::一技能);
        if (攻击状态 == "二技能1段") 按下(出招按键::普攻);
    } else if (state == "追击") {
        if (一技能能量数 > 0) {
            if (dx <= 14 && dy <= 1.5f && !enhanced()) 按下(出招按键::一技能);
            if (一技能能量数 > 0 && dx <= 10 && dy <= 1.5f && enhanced()) 按下(出招按键::一技能);
        }
        if (二技能能量数 > 0) {
            // Wrapped in a lambda called on the spot so that its returns leave just the skill-two
            // choices; the normal-attack tests after it still run. With the mark set an enhanced
            // press ignores distance, without it the target must be within 13.
            [&] {
                if (dx <= 17 && dy <= 1.5f && !enhanced()) 按下(出招按键::二技能);
                if (二技能能量数 <= 0) return;
                if (二技能是否追踪命中) {
                    if (enhanced()) 按下(出招按键::二技能);
                } else if (dx <= 13) {
                    if (dy <= 1.5f && enhanced()) 按下(出招按键::二技能);
                    if (二技能能量数 <= 0) return;
                    if (二技能是否追踪命中 && enhanced()) 按下(出招按键::二技能);
                }
            }();
        }
        if (普攻是否追踪命中 && (攻击状态 == "上普攻3段" || 攻击状态 == "上普攻4段") && 普攻可接) 按下(出招按键::普攻);
        if (dx <= 7 && dy <= 1 && 属于(攻击状态, {"普攻2段", "普攻3段", "普攻4段"}) && 普攻可接) 按下(出招按键::普攻);
    } else if (state == "走位") {
        // More than one point is asked for, so a dodge here still leaves a point for a
        // substitution when hit.
        if (当前奥义点数 > 1 && dx <= 8 && dy <= 1.5f && enhanced() && busy) 按下(出招按键::替身);
        if (一技能能量数 > 0 && dx <= 8 && dy <= 1.5f && enhanced() && busy) 按下(出招按键::一技能);
        if (二技能能量数 > 0) {
            if (dx <= 8 && dy <= 1.5f && enhanced() && busy) 按下(出招按键::二技能);
            if (二技能能量数 > 0 && dx <= 6 && dy <= 1.5f && !enhanced() && busy) 按下(出招按键::二技能);
        }
        if (攻击状态 == "二技能1段") 按下(出招按键::普攻);
        if ((攻击状态 == "上普攻3段" || 攻击状态 == "上普攻4段") && dx <= 5 && dy <= 2) {
            if (一技能能量数 > 0) 按下(出招按键::一技能);
            按下(出招按键::普攻);
        }
    }
}
