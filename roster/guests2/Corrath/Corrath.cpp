/*
 * Drives the fighter's actions, its execution targeting and its per-frame upkeep. Button handlers
 * change the attack stage, the frame table spawns that stage's boxes and effects, and their hits
 * return through the two callbacks. Update keeps 斩杀目标 and 子技能二可接 current, and the sub-skill
 * handlers read that flag together with the point count and 是否强化斩杀 to choose an execution. The
 * wall and the ultimate strike are remembered as an object plus its 出池代数, so the two values must
 * be saved together.
 */
#include "roster/guests2/Corrath/Corrath.h"

#include <algorithm>

#include "battle/显示UI脚本.h"
#include "control/人机控制脚本.h"
#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SpriteView.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "roster/guests2/Corrath/Corrath特效脚本.h"
#include "fighter/子物体.h"
#include "fighter/角色面板.h"

ENGINE_REGISTER_COMPONENT(Corrath);

namespace {

void 刷新状态UI() {
    if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->状态UI更新();
}

}  // namespace

engine::Vec3 Corrath::底座() const { return 底座位置 ? 底座位置->position() : engine::Vec3{}; }

void Corrath::刷新图标() {
    角色面板::技能图标更新(*this, {.一技能 = 角色面板::图标(*this, 0), .二技能 = 角色面板::图标(*this, 1), .奥义 = 角色面板::图标(*this, 2)});
    角色面板::能量条图标更新(*this, 角色面板::图标(*this, 6));
    角色面板::替身图标更新(*this, 角色面板::图标(*this, 7));
}

void Corrath::子技能图标(int 按钮, int 图标) {
    if (按钮 == 1) 角色面板::子技能一启用(*this, 角色面板::图标(*this, 图标));
    else 角色面板::子技能二启用(*this, 角色面板::图标(*this, 图标));
}

void Corrath::子技能关闭(int 按钮) {
    角色面板::子技能关闭(*this, 按钮);
}

Corrath特效脚本* Corrath::当前骨墙对象() {
    engine::GameObject* object = 当前骨墙.Get();
    if (!object) return nullptr;
    Corrath特效脚本* script = object->GetComponentInChildren<Corrath特效脚本>(true);
    // Effects are pooled, so a live reference proves little: the object may be inactive, serve
    // another fighter, or be out again for a later use, which only the 出池代数 comparison reveals.
    if (object->activeSelf() && script && script->绑定角色.Get() == this && script->是否同一次出池(当前骨墙出池代数))
        return script;
    当前骨墙 = nullptr;
    return nullptr;
}

// Passing null, or an object without the effect script, clears the old wall. The generation then
// keeps its previous value, which nothing reads while 当前骨墙 is empty.
void Corrath::保存骨墙(engine::GameObject* 对象) {
    Corrath特效脚本* script = 对象 ? 对象->GetComponentInChildren<Corrath特效脚本>(true) : nullptr;
    当前骨墙 = script ? 对象 : nullptr;
    if (script) 当前骨墙出池代数 = script->出池代数;
}

void Corrath::保存奥义特效(engine::GameObject* 对象) {
    Corrath特效脚本* script = 对象 ? 对象->GetComponentInChildren<Corrath特效脚本>(true) : nullptr;
    奥义特效 = script ? 对象 : nullptr;
    if (script) 奥义特效出池代数 = script->出池代数;
}

void Corrath::奥义冻结解除() {
    奥义冻结中 = false;
    动画停止解除();
}

// ---- the execution ----------------------------------------------------------------------------

void Corrath::斩杀检测() {
    engine::World* w = world();
    if (!w) return;
    for (Character* c : w->FindObjectsOfType<Character>()) {
        if (c->角色归属 == 角色归属 || c->当前血量 < 1) continue;
        const float hp = static_cast<float>(c->当前血量), max = static_cast<float>(c->总血量);
        int 按钮 = 0;
        // The large line is tried first, so it wins when both apply. With 4 points, strengthened
        // and default lines, a target at 25 of 100 health passes 30 and lights button 1;
        // unstrengthened, it exceeds 12 and is skipped.
        if (当前奥义点数 >= 4 && 是否强化斩杀 && hp <= 斩杀线2 * max) 按钮 = 1;
        else if (当前奥义点数 >= 1 && hp <= 斩杀线1 * max) 按钮 = 2;
        if (!按钮) continue;
        // A target already listed is not listed again: the list holds each fighter once.
        const bool listed = std::any_of(斩杀目标.begin(), 斩杀目标.end(), [&](const engine::Ref<Character>& r) { return r.Get() == c; });
        if (!listed) 斩杀目标.emplace_back(c);
        子技能二可接 = true;
        子技能图标(按钮, 按钮 == 1 ? 5 : 4);
        刷新状态UI();
        return;
    }
}

void Corrath::斩杀目标维护() {
    if (当前奥义点数 <= 3) {
        if (是否强化斩杀) {
            子技能关闭(1);
        } else if (当前奥义点数 <= 0) {
            子技能二可接 = false;
            子技能关闭(2);
        }
    }
    const bool 大线 = 当前奥义点数 >= 4 && 是否强化斩杀;
    bool kept = false;
    // Walks backwards so that erasing an entry does not shift the ones still to be checked.
    for (std::size_t i = 斩杀目标.size(); i-- > 0;) {
        // Without points, entries stay listed but never set kept, so the closing calls below still
        // run.
        if (当前奥义点数 < 1) continue;
        const float line = 大线 ? 斩杀线2 : 斩杀线1;
        Character* c = 斩杀目标[i].Get();
        if (!c || static_cast<float>(c->当前血量) > line * static_cast<float>(c->总血量) || c->当前血量 <= 0) {
            斩杀目标.erase(斩杀目标.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        kept = true;
    }
    if (kept) return;
    if (大线) 子技能关闭(1);
    子技能二可接 = false;
    子技能关闭(2);
}

void Corrath::标记斩杀目标(float 线, const char* 标记, bool 记录) {
    斩杀目标.clear();
    全体敌方.clear();
    engine::World* w = world();
    if (!w) return;
    for (Character* c : w->FindObjectsOfType<Character>()) 全体敌方.emplace_back(c);
    for (const engine::Ref<Character>& r : 全体敌方) {
        Character* c = r.Get();
        if (!c || c->角色归属 == 角色归属 || c->当前血量 < 1) continue;
        if (static_cast<float>(c->当前血量) > 线 * static_cast<float>(c->总血量)) continue;
        斩杀目标.emplace_back(c);
        if (记录) engine::Log::Info("斩杀目标获取");
        const engine::GameObject* tpl = 技能特效(1);
        engine::Transform* sprite = c->角色位置.Get();
        if (!tpl || !sprite) continue;
        const engine::Vec3 p = sprite->position();
        if (engine::GameObject* mark = 生成纯特效({.特效 = tpl, .生成位置 = {p.x, p.y + 4}, .水平方向 = 朝向(), .动画 = 标记, .绑定角色 = this}))
            mark->transform()->SetParent(sprite, true);
    }
}

void Corrath::斩杀(Character* 目标, float 线, float 系数) {
    if (!目标) return;
    // The factor widens the line: 1000 total health, 线 0.12 and 系数 1.2 give 144, so a target at
    // 150 survives and one at 140 dies.
    if (线 * static_cast<float>(目标->总血量) * 系数 < static_cast<float>(目标->当前血量)) return;
    if (const engine::GameObject* tpl = 技能特效(1)) {
        const float x = 目标->角色位置 ? 目标->角色位置->position().x : 0;
        const float y = 目标->底座位置 ? 目标->底座位置->position().y : 0;
        生成纯特效({.特效 = tpl, .生成位置 = {x, y}, .水平方向 = 朝向(), .动画 = "捏心特效", .绑定角色 = this});
    }
    目标->复活次数 = 0;
    目标->当前血量 = 0;
}

void Corrath::暴击率提升() { StartRoutine(暴击率提升协程()); }

engine::Routine Corrath::暴击率提升协程() {
    // Adds and later subtracts the same 10 instead of restoring a saved value, so overlapping runs
    // stack: a second call 3 s in gives +20 until second 8, then +10 until second 11.
    暴击率 += 10;
    if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->字幕显示("暴击率提升10%！", 2);
    if (const engine::GameObject* buff = engine::Resources::Load("buff特效")) {
        const engine::Vec3 s = 角色位置 ? 角色位置->position() : 底座();
        生成纯特效({.特效 = buff, .生成位置 = {s.x, s.y}, .水平方向 = 朝向(), .动画 = "攻击增加", .跟随类型 = "跟随角色", .绑定角色 = this, .消失时间 = 6});
    }
    co_await engine::Seconds{8};
    暴击率 -= 10;
}

// ---- lifecycle --------------------------------------------------------------------------------

void Corrath::Awake() {
    Character::Awake();
    if (!等级标志) 等级标志 = 子组件<engine::SpriteView>(transform(), "等级标志");
    if (!强化特效) 强化特效 = 子组件<engine::Animator>(transform(), "强化特效");
}

void Corrath::Start() {
    Character::Start();
    刷新图标();
    子技能一可接 = true;
    子技能图标(1, 3);
    if (是强者()) {
        斩杀线1 = 0.22f;
        斩杀线2 = 0.50f;
    }
}

void Corrath::切换上场() {
    if (奥义冻结中) 奥义冻结解除();  // it left the stage during the halt
    刷新图标();
    if (子技能一可接) 子技能图标(1, 3);
}

void Corrath::Update() {
    Character::Update();
    const float dt = engine::Time::deltaTime();
    if (强化普攻计时 > 0) {
        if (!是否时停) 强化普攻计时 -= dt;
        普攻黄条值 = 强化普攻计时 / 1.5f;
    } else {
        普攻黄条值 = 0;
    }
    if (一技能长按计时 > 0) 一技能长按计时 = std::max(0.0f, 一技能长按计时 - dt);
    // Label 0 of the charge clip sets this timer to 5, and the energy bar shows the progress: 2 s
    // left gives (5 - 2) / 5 * 100 = 60.
    if (子技能蓄力计时 > 0 && !是否时停 && 攻击状态 == "子技能一") {
        子技能蓄力计时 -= dt;
        当前能量 = (5 - 子技能蓄力计时) / 5 * 100;
        刷新状态UI();
    } else if (子技能蓄力计时 != 0) {
        // Reached when the charge runs out, is left or meets a time stop. The test is != 0 because
        // the last decrement can land below zero; after this reset the branch stays quiet.
        子技能蓄力计时 = 0;
        当前能量 = 0;
        刷新状态UI();
    }
    if (!是否时停 && 攻击状态 != "子技能二") {
        斩杀检测计时 += dt;
        if (斩杀检测计时 > 0.2f) {
            斩杀检测计时 = 0;
            斩杀检测();
        }
    }
    if (子技能二可接) 斩杀目标维护();
    if (攻击状态 == "子技能一" && 普攻可接 && (输入方向.x != 0 || 输入方向.y != 0)) {
        // Cleared first so a held direction triggers the jump once, not on every frame, until the
        // flag is set again.
        普攻可接 = false;
        攻击转阶段("子技能一", "子技能一", 112);
    }
    // The strengthening glow shows once the execution is strengthened.
    if (engine::Animator* glow = 强化特效.Get())
        if (engine::SpriteView* view = glow->gameObject()->GetComponent<engine::SpriteView>()) view->SetEnabled(是否强化斩杀);
    // The ultimate's halt ends with its strike object, or when the fighter is hit, dies or has
    // left the move meanwhile.
    if (奥义冻结中) {
        engine::GameObject* object = 奥义特效.Get();
        Corrath特效脚本* script = object ? object->GetComponentInChildren<Corrath特效脚本>(true) : nullptr;
        const bool gone = !object || !object->activeSelf() || !script || !script->是否同一次出池(奥义特效出池代数);
        // If the animation already runs again, only the flag is dropped, so a later halt from
        // elsewhere is not released here.
        if (!是否动画停止) 奥义冻结中 = false;
        else if (gone || 受击状态 != "无" || 当前血量 < 1 || 攻击状态 != "奥义") 奥义冻结解除();
    }
}

void Corrath::霸体更新() {
    Character::霸体更新();
    const std::string& clip = 当前动画名;
    if (霸体等级 <= 2 && 属于(clip, {"奥义", "奥义死终", "子技能二"})) 霸体等级 = 3;
    if (是否霸体) return;
    if (属于(clip, {"一技能1段", "二技能1段", "子技能一"})) 霸体等级 = 1;
    if (霸体等级 >= 1 && 属于(clip, {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段", "普攻6段"})) 霸体等级 = 0;
}

// ---- actions ----------------------------------------------------------------------------------

void Corrath::使用普攻() {
    if (受击状态 != "无") return;
    const std::string s = 攻击状态;  // a copy: the stage changes below
    if (s == "无") {
        普攻可接 = false;
        // Step six opens this window; a press from idle inside it enters the chain at step three,
        // and zeroing the timer spends it.
        if (强化普攻计时 > 0) {
            强化普攻计时 = 0;
            攻击转阶段("普攻3段", "普攻3段", 0, false);
        } else {
            攻击转阶段("普攻1段", "普攻1段", 0);
        }
        return;
    }
    if (!普攻可接) return;
    const char* next = nullptr;
    bool turn = false;
    if (s == "普攻1段") next = "普攻2段", turn = true;
    else if (s == "普攻2段") next = "普攻3段", turn = true;
    else if (s == "普攻3段") next = "普攻4段", turn = true;
    else if (属于(s, {"普攻4段", "普攻5段", "一技能1段", "二技能1段", "子技能一"})) next = "普攻6段";
    else if (s == "普攻6段") next = "普攻3段";
    if (!next) return;
    普攻可接 = false;
    if (turn) 攻击转阶段(next, next, 0);
    else 攻击转阶段(next, next, 0, false);
    // Tests the copied stage, since the stage change has already been requested. A strong-variant
    // cancel into step six takes 2 off both cooldowns, for example 8 to 6; values below zero still
    // pass the <= 0 readiness checks.
    if (是强者() && 属于(s, {"普攻5段", "一技能1段", "二技能1段", "子技能一"})) {
        一技能冷却计时 -= 2;
        二技能冷却计时 -= 2;
    }
}

void Corrath::使用一技能() {
    if (受击状态 != "无") return;
    if ((攻击状态 == "无" || 一技能可接) && 一技能冷却计时 <= 0) {
        技能冷却("一技能", 8);
        攻击转阶段("一技能1段", "一技能1段", 0);
    } else if (攻击状态 == "一技能1段" && 组合技可接) {
        组合技可接 = false;
        // A second press during the cast opens this short window; labels 2 and 3 of the clip read
        // it to choose the far wall and box.
        一技能长按计时 = 0.2f;
    }
}

void Corrath::使用二技能() {
    if (受击状态 != "无") return;
    if ((攻击状态 == "无" || 二技能可接) && 二技能冷却计时 <= 0) {
        技能冷却("二技能", 12);
        攻击转阶段("二技能1段", "二技能1段", 0);
    }
}

void Corrath::使用子技能一() {
    if (受击状态 != "无") return;
    const bool free = 秘卷通灵可接 || 攻击状态 == "无";
    // One button, two moves: the charge until it has strengthened the execution, the ultimate
    // execution afterwards.
    if (攻击状态 != "子技能一" && free && 子技能一可接 && !是否强化斩杀) {
        攻击转阶段("子技能一", "子技能一", 0);
    } else if (子技能二可接 && free && 当前奥义点数 >= 4 && 是否强化斩杀) {
        子技能二可接 = false;
        奥义点变动(-4);
        攻击转阶段("奥义", "奥义死终", 0);
        子技能关闭(1);
    }
}

void Corrath::使用子技能二() {
    if (受击状态 != "无") return;
    if (子技能二可接 && (秘卷通灵可接 || 攻击状态 == "无") && 当前奥义点数 >= 1) {
        子技能二可接 = false;
        奥义点变动(-1);
        攻击转阶段("子技能二", "子技能二", 0);
        子技能关闭(2);
    }
}

void Corrath::命中回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    if (!命中目标) return;
    if (回调效果 == "子技能减速") {
        命中目标->移速减少(0.4f, 6);
    } else if (回调效果 == "子技能恐惧") {
        命中目标->替身冷却计时 += 1.5f;
    } else if (回调效果 == "骨墙追踪检测1" || 回调效果 == "骨墙追踪检测2") {
        Corrath特效脚本* wall = 当前骨墙对象();
        if (!wall || !命中目标->底座位置) return;
        const float side = 回调效果 == "骨墙追踪检测1" ? 2.0f : -2.0f;
        // The first check puts the wall 2 units beyond the target, the second 2 units before it:
        // facing right with the target at x 10, that is 12 or 8.
        const float x = 命中目标->底座位置->position().x + side * static_cast<float>(朝向());
        wall->底座变换()->SetPosition({x, 底座().y, 0});
    } else if (回调效果 == "小斩杀") {
        斩杀(命中目标, 斩杀线1, 1.2f);
    } else if (回调效果 == "大斩杀") {
        斩杀(命中目标, 斩杀线2, 1.3f);
    }
}

void Corrath::抓取回调(const std::string& 回调效果, Character*, Character*) {
    if (回调效果 == "普攻抓取命中检测") 普攻抓取命中 = true;
}

void Corrath::困难人机自定义(人机控制脚本* 人机) {
    if (!人机) return;
    Character* t = 人机->锁定目标.Get();
    const float h = 人机->当前水平距离, v = 人机->当前竖直距离;
    const std::string& state = 人机->人机状态;
    // The ultimate waits until the target cannot substitute soon: more than 9 must remain on its
    // substitution cooldown, and it must not be invincible.
    const bool 可奥义 = t && 当前奥义点数 >= 4 && t->替身冷却计时 > 9 && !t->是否无敌;
    auto 小斩杀 = [&] {
        // Asks for 2 points though the move costs 1, so at least one point is left over.
        if (子技能二可接 && 当前奥义点数 >= 2) 按下(出招按键::子技能二);
    };
    if (state == "攻击") {
        if (可奥义) 按下(出招按键::奥义);
        if (一技能冷却计时 <= 0) 按下(出招按键::一技能);
        if (二技能冷却计时 <= 0) 按下(出招按键::二技能);
        小斩杀();
    } else if (state == "追击") {
        if (可奥义 && h <= 17 && v <= 2) 按下(出招按键::奥义);
        if (一技能冷却计时 <= 0 && h <= 13 && v <= 1.5f) 按下(出招按键::一技能);
        if (攻击状态 == "一技能1段" && h >= 8 && v <= 1.5f) 按下(出招按键::一技能);
        if (二技能冷却计时 <= 0 && h <= 16 && v <= 2) 按下(出招按键::二技能);
        if (h <= 13 && v <= 1 && 攻击状态 == "无") 按下(出招按键::普攻);
        if (h <= 15 && v <= 1 && 属于(攻击状态, {"普攻1段", "普攻2段", "普攻4段", "普攻5段"}) && 普攻可接) 按下(出招按键::普攻);
        if (h <= 9 && v <= 1 && 攻击状态 == "普攻3段" && 普攻可接) 按下(出招按键::普攻);
        小斩杀();
    } else if (state == "走位") {
        if (子技能一可接) 按下(出招按键::子技能一);
        const bool busy = (t && t->攻击状态 != "无" && t->攻击状态 != "替身") || 人机->是否躲避通灵;
        if (属于(攻击状态, {"一技能1段", "二技能1段", "普攻4段", "子技能一"}) && h <= 7 && v <= 2 && busy) 按下(出招按键::普攻);
    }
}
