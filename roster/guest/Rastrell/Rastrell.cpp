/*
 * Drives a fighter whose moves depend on its energy meter and on its own time stop. Update fills
 * the meter and watches for the road sign, while the button methods read the attack state, the
 * follow-up flags and the time-stop flag to choose the next clip. Effects needed after their
 * creation are held as a reference with a generation number, stored through 保存 and read back
 * through 持有特效. 使用替身 opens a counter stance that an absorbed hit or a normal press turns into
 * 防反成功, from which both skills have a counter version. Separate routines end the time stop and lay
 * the signs.
 */
#include "battle/镜头效果.h"
#include "roster/guest/Rastrell/Rastrell.h"

#include <cmath>

#include "battle/战斗通用事件.h"
#include "battle/显示UI脚本.h"
#include "control/人机控制脚本.h"
#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SpriteView.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "roster/guest/Rastrell/Rastrell特效脚本.h"
#include "fighter/技能冷却.h"
#include "fighter/角色面板.h"
#include "roster/阶段内消失.h"

ENGINE_REGISTER_COMPONENT(Rastrell);

namespace {

using 镜头效果::抖动;
using 镜头效果::黑白化;

engine::GameObject* 子物体(engine::Transform* self, const char* name) {
    engine::Transform* t = self ? self->Find(name) : nullptr;
    return t ? t->gameObject() : nullptr;
}

void 显示(engine::Ref<engine::GameObject>& o, bool on) {
    if (engine::GameObject* g = o.Get()) g->SetActive(on);
}

}  // namespace

// ---- held effects -----------------------------------------------------------------------------

Rastrell特效脚本* Rastrell::持有特效(engine::Ref<engine::GameObject>& 对象, int 代数) {
    // A pooled object may have been returned and taken out again, so the reference counts only
    // while the object is active, bound to this fighter and of the stored generation. A stale
    // field is cleared on the way out.
    engine::GameObject* object = 对象.Get();
    if (!object) return nullptr;
    Rastrell特效脚本* script = object->GetComponentInChildren<Rastrell特效脚本>(true);
    if (object->activeSelf() && script && script->绑定角色.Get() == this && script->是否同一次出池(代数))
        return script;
    对象 = nullptr;
    return nullptr;
}

Rastrell特效脚本* Rastrell::当前时灵() { return 持有特效(时灵, 时灵出池代数); }
Rastrell特效脚本* Rastrell::当前Fellvar() { return 持有特效(Fellvar, Fellvar出池代数); }
Rastrell特效脚本* Rastrell::当前铁杆标() { return 持有特效(铁杆标, 铁杆标出池代数); }

void Rastrell::保存(engine::Ref<engine::GameObject>& 字段, int& 代数, engine::GameObject* 对象) {
    字段 = 对象;
    Rastrell特效脚本* script = 对象 ? 对象->GetComponentInChildren<Rastrell特效脚本>(true) : nullptr;
    // An object without the script has no generation to compare later, so it is not held at all.
    if (!script) {
        字段 = nullptr;
        return;
    }
    代数 = script->出池代数;
}

void Rastrell::保存时灵(engine::GameObject* 对象) { 保存(时灵, 时灵出池代数, 对象); }

void Rastrell::时灵归池() {
    if (Rastrell特效脚本* familiar = 当前时灵()) familiar->对象池销毁();
    时灵 = nullptr;
}

// Matches by pointer alone, with no generation check, and clears whichever fields hold this
// object.
void Rastrell::特效释放(const engine::GameObject* 对象) {
    if (!对象) return;
    if (时灵.Get() == 对象) 时灵 = nullptr;
    if (Fellvar.Get() == 对象) Fellvar = nullptr;
    if (铁杆标.Get() == 对象) 铁杆标 = nullptr;
}

// ---- small steps ------------------------------------------------------------------------------

engine::Vec3 Rastrell::底座() const { return 底座位置 ? 底座位置->position() : engine::Vec3{}; }
engine::Vec3 Rastrell::精灵() const { return 角色位置 ? 角色位置->position() : 底座(); }

void Rastrell::刷新技能图标(int a, int b, int c) {
    auto icon = [&](int i) { return i >= 0 && i < static_cast<int>(技能图标.size()) ? 技能图标[i] : std::string(); };
    角色面板::技能图标更新(*this, {.一技能 = icon(a), .二技能 = icon(b), .奥义 = icon(c)});
}

engine::GameObject* Rastrell::特效(int 序号, engine::Vec2 at, const char* 片段, int 方向) {
    const engine::GameObject* tpl = 通用特效(序号);
    if (!tpl) return nullptr;
    return 生成攻击特效(tpl, at, {1, 1}, 方向, 片段, this, 角色归属, "暂无", 0);
}

void Rastrell::纯特效(int 序号, engine::Vec2 at, const char* 片段, engine::Vec2 大小) {
    if (const engine::GameObject* tpl = 通用特效(序号)) 生成纯特效({.特效 = tpl, .生成位置 = at, .生成大小 = 大小, .水平方向 = 朝向(), .动画 = 片段,
                                                         .绑定角色 = this});
}

void Rastrell::普攻转阶段(const char* 阶段, int 帧, bool 翻转) {
    普攻可接 = false;
    if (翻转) 攻击转阶段(阶段, 阶段, 帧);
    else 攻击转阶段(阶段, 阶段, 帧, false);
}

void Rastrell::闪身(float 距离) {
    抖动("上下", 1);
    定时无敌(0.2f);
    水平瞬移(距离);
    黑白化(0.3f);
    播放音效(3);
}

// A normal press passes start frame 15 and an absorbed hit passes 0, and that number also decides
// the order of steps. A press turns the fighter before the teleport and puts the usual icons back.
// A hit plays its flash and sound after the teleport and keeps the icons from 使用替身 until a counter
// skill restores them. With no direction held the teleport is -6; otherwise it follows the input.
void Rastrell::防反成功(float 时停时间, float 无敌时间, int 起始帧) {
    纯特效(5, {0, 0}, "Hestrel滤镜");
    时停(时停时间);
    抖动("上下", 1);
    定时无敌(无敌时间);
    const bool byAttack = 起始帧 > 0;
    if (byAttack) {
        黑白化(0.3f);
        播放音效(3);
        角色翻转();
    }
    if (输入方向.x == 0 && 输入方向.y == 0) 水平瞬移(-6);
    else 四面瞬移(0, 9, 2);
    if (!byAttack) {
        黑白化(0.3f);
        播放音效(3);
    }
    攻击状态 = "秘卷防反成功";
    普攻转阶段("秘卷防反成功", 起始帧);
    if (byAttack) 刷新技能图标(0, 3, 5);
}

Character* Rastrell::绕到身后() {
    Character* t = 追踪最近敌方();
    if (!t || !t->底座位置 || !底座位置) return nullptr;
    // The target's facing is taken over first, because the step behind is measured along it: a
    // target at x 10 facing right puts the fighter at 6, also facing right. With no target or a
    // missing base the caller gets nullptr and nothing has moved.
    if (t->攻击方向.x == 1 || t->攻击方向.x == -1) 设置朝向(static_cast<int>(t->攻击方向.x));
    const engine::Vec3 at = t->底座位置->position();
    底座位置->SetPosition({at.x - 4 * 朝向(), at.y, 0});
    return t;
}

void Rastrell::铁杆普攻() {
    特殊形态 = "暂无";
    普攻转阶段("铁杆普攻");
    显示(铁杆强化特效, false);
}

void Rastrell::连打生成字幕() {
    const engine::Vec3 b = 底座();
    const float a1 = engine::Random::Range(-3.0f, 5.0f), b1 = engine::Random::Range(2.0f, 5.0f);
    纯特效(13, {b.x + a1 * 朝向(), b.y + b1}, "Hestrel连打字幕");
    const float a2 = engine::Random::Range(-5.0f, 3.0f), b2 = engine::Random::Range(1.0f, 3.0f);
    纯特效(13, {b.x + a2 * 朝向(), b.y + b2}, "Hestrel连打字幕");
}

void Rastrell::启动时停() {
    // The freeze and the routine that drops 是否启动时停 get the same length, so one must not be changed
    // without the other.
    const float t = 是否吸血 ? 6.0f : 4.0f;
    StartRoutine(时停结束(t));
    时停(t);
    是否启动时停 = true;
}

// ---- lifecycle --------------------------------------------------------------------------------

void Rastrell::Awake() {
    Character::Awake();
    if (!吸血强化气焰) 吸血强化气焰 = 子物体(transform(), "吸血强化气焰");
    if (!铁杆强化特效) 铁杆强化特效 = 子物体(transform(), "铁杆强化特效");
}

void Rastrell::Start() {
    Character::Start();
    复活次数 = 1;
    // One short of the 50 that the counter stance costs; at 3.3 a second that point takes about
    // 0.3 s.
    当前能量 = 49;
    是否吸血 = false;
    显示(吸血强化气焰, false);
    显示(铁杆强化特效, false);
    if (!是否生成Fellvar) {
        是否生成Fellvar = true;
        const engine::Vec3 b = 底座();
        保存(Fellvar, Fellvar出池代数, 特效(9, {b.x - 6 * 朝向(), -2}, "Hestrel Garnask", 朝向()));
    }
    StartRoutine(铁杆标生成());
    刷新技能图标(0, 3, 5);
    角色面板::能量条图标更新(*this, 角色面板::图标(*this, 7));
    角色面板::替身图标更新(*this, 角色面板::图标(*this, 8));
    if (Character* t = 追踪最近敌方())
        if (const engine::GameObject* root = t->底座对象(); root && root->name == "Solvik(Clone)")
            攻击转阶段("彩蛋出场", "彩蛋出场", 0);
}

// A member switched in had its routines stopped while it was out: its own time stop is over.
void Rastrell::切换上场() {
    是否启动时停 = false;
    刷新技能图标(0, 3, 5);
    角色面板::能量条图标更新(*this, 角色面板::图标(*this, 7));
    角色面板::替身图标更新(*this, 角色面板::图标(*this, 8));
    // Update turns the button on only in the frame the meter crosses 100, so a member coming back
    // with a full meter needs it done here.
    if (当前能量 >= 100) 角色面板::子技能一启用(*this, 角色面板::图标(*this, 6));
}

void Rastrell::Update() {
    Character::Update();
    const float dt = engine::Time::deltaTime();
    // 1. Its own time stop: only the two skill cooldowns move, at half speed.
    if (是否启动时停) 时停冷却维护(*this, dt);
    // 2. The meter.
    if (当前能量 < 100) {
        // From empty the meter takes about 30 s at 3.3 and 25 s at 4, and its own time stop pauses
        // it. At 100 or more this whole block is skipped.
        if (!是否启动时停) 当前能量 += (是否吸血 ? 4.0f : 3.3f) * dt;
        主动替身可用 = 当前能量 >= 50;
        if (当前能量 >= 100) {
            角色面板::子技能一启用(*this, 角色面板::图标(*this, 6));
            子技能一可接 = true;
        } else if (子技能一可接) {
            // Reached after the counter stance spends 50 of a full meter: 50 is left while the
            // button is still on, so it is taken away again.
            子技能一可接 = false;
            角色面板::子技能关闭(*this, 1);
        }
    }
    // 3. The road sign within reach.
    if (Rastrell特效脚本* sign = 当前铁杆标()) {
        const engine::Vec3 at = sign->底座变换()->position(), b = 底座();
        if (std::fabs(at.y - b.y) <= 2 && std::fabs(at.x - b.x) <= 2 && 受击状态 == "无") {
            显示(铁杆强化特效, true);
            特殊形态 = "捡标砸地";
            // The field is let go first, so the sign is no longer held when it returns to its
            // pool.
            铁杆标 = nullptr;
            sign->对象池销毁();
            播放音效(28, 47);
        }
    }
    // 4. Idle or walking with the sign.
    if (攻击状态 == "无" && 受击状态 == "无" && 特殊形态 == "捡标砸地")
        if (engine::Animator* a = 角色动画.Get())
            a->Play(输入方向.x != 0 || 输入方向.y != 0 ? "移动（铁杆）" : "待机（铁杆）");
    // 5. A hit loses the sign.
    if (受击状态 != "无" && 特殊形态 == "捡标砸地") {
        特殊形态 = "暂无";
        显示(铁杆强化特效, false);
    }
}

engine::Routine Rastrell::时停结束(float time) {
    co_await engine::Seconds{time};
    刷新技能图标(0, 3, 5);
    是否启动时停 = false;
}

engine::Routine Rastrell::铁杆标生成() {
    for (;;) {
        // The wait comes before the spawn, so the first sign appears after 16 s at the earliest.
        co_await engine::Seconds{static_cast<float>(engine::Random::Range(16, 22))};
        // A sign nobody picked up is returned before the next one is laid, which keeps this
        // fighter to one at a time.
        if (Rastrell特效脚本* old = 当前铁杆标()) old->对象池销毁();
        铁杆标 = nullptr;
        const 战斗通用事件* d = 战斗通用事件::Instance.Get();
        const float x0 = d ? d->地图x轴边缘[0] : -15, x1 = d ? d->地图x轴边缘[1] : 15;
        const float y0 = d ? d->地图y轴边缘[0] : -5, y1 = d ? d->地图y轴边缘[1] : 1;
        const float x = engine::Random::Range(x0, x1);
        const float y = engine::Random::Range(y0, y1);
        保存(铁杆标, 铁杆标出池代数, 特效(7, {x, y}, "Hestrel 铁杆标", 朝向()));
    }
}

void Rastrell::角色死亡() {
    if (复活次数 < 1) {
        Character::角色死亡();
        return;
    }
    if (是否死亡) return;
    // Reviving also changes the later fight: the meter fills at 4 a second instead of 3.3, and the
    // time stop lasts 6 s instead of 4.
    是否吸血 = true;
    无敌层数 = 1;
    是否无敌 = true;
    替身无敌计时 = 1.5f;
    当前血量 = 1;
    --复活次数;
    if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->状态UI更新();
    engine::Log::Info("复活");
    是否吸附 = false;
    是否冲刺 = false;
    攻击状态 = "复活";
    if (engine::Animator* a = 角色动画.Get()) a->Play("复活", 0, 0);
    // Death can come in the air, so the sprite is put back on the base.
    if (角色位置 && 底座位置) 角色位置->SetPosition(底座位置->position());
    // Closes windows the interrupted move may have left open, so that a press does not cut into
    // the 复活 clip.
    移动可接 = 一技能可接 = 二技能可接 = 奥义可接 = 秘卷通灵可接 = 普攻可接 = false;
    if (engine::SpriteView* sprite = 角色贴图.Get()) sprite->color.a = 0.5f;
    受击状态 = "无";
}

void Rastrell::霸体更新() {
    Character::霸体更新();
    const std::string& clip = 当前动画名;
    if (属于(clip, {"奥义", "子技能一1段", "秘卷防反成功", "复活", "复活成功"})) {
        // The first two groups only raise the level, while the last two set it outright: a 3 left
        // from 奥义 falls to 0 in 普攻1段 unless 是否霸体 is on.
        if (霸体等级 <= 2) 霸体等级 = 3;
    } else if (clip == "秘卷防反") {
        if (霸体等级 <= 1) 霸体等级 = 2;
    } else if (属于(clip, {"一技能1段", "一技能滑普攻", "一技能滑普攻命中", "一技能防反", "二技能1段", "二技能防反",
                          "时停二技能", "时停一技能", "铁杆普攻"})) {
        if (!是否霸体) 霸体等级 = 1;
    } else if (属于(clip, {"普攻1段", "普攻2段", "时停普攻", "普攻3段", "普攻4段", "普攻5段", "普攻6段", "普攻6段命中"})) {
        if (!是否霸体) 霸体等级 = 0;
    }
}

void Rastrell::冷却重置() {
    Character::冷却重置();
    // Stops at 99 so that Update crosses 100 itself and turns the button on, about 0.3 s later at
    // 3.3 a second.
    if (当前能量 < 99) 当前能量 = 99;
}

// ---- actions ----------------------------------------------------------------------------------

void Rastrell::使用普攻() {
    if (受击状态 != "无") return;
    const std::string& s = 攻击状态;
    const bool holding = 特殊形态 == "捡标砸地";
    // The time stop has its own short set of links and returns at the end, so nothing of the
    // normal chain below runs during it.
    if (是否启动时停) {
        if (s == "无" && holding) 铁杆普攻();
        else if (s == "无") 普攻转阶段("时停普攻");
        else if (s == "时停普攻" && 普攻可接) 普攻转阶段("时停普攻", 10, false);
        else if (s == "奥义" && 普攻可接) 普攻转阶段("奥义", 195, false);
        return;
    }
    if (s == "秘卷防反" && 普攻可接) {
        防反成功(0.5f, 1, 15);
    } else if (s == "无" && !holding) {
        普攻转阶段("普攻1段");
    } else if (s == "无") {
        铁杆普攻();
    } else if (s == "普攻1段" && 普攻可接) {
        普攻转阶段("普攻2段");
        落地();
        定时无敌(0.2f);
    } else if (普攻可接 && (属于(s, {"普攻2段", "铁杆普攻", "一技能滑普攻命中", "一技能滑普攻"}) ||
                            (s == "一技能1段" && 一技能普攻接平a))) {
        // 普攻2段 goes on to 普攻4段 here. 一技能1段 occurs twice in this chain: with 一技能普攻接平a set it joins
        // the normals at this point, and without it the later branch slides and starts the
        // cooldown at 11 instead of 8, so this test has to come first.
        普攻转阶段("普攻4段");
        闪身(-6);
    } else if (s == "普攻4段" && 普攻可接) {
        普攻转阶段("普攻5段");
    } else if (s == "普攻5段" && 普攻可接) {
        普攻转阶段("普攻6段");
        闪身(10);
    } else if (s == "一技能1段" && 普攻可接) {
        定时无敌(0.25f);
        普攻转阶段("一技能滑普攻");
        技能冷却("一技能", 11);
    } else if (s == "奥义" && 普攻可接) {
        普攻转阶段("奥义", 195, false);
    }
}

void Rastrell::使用一技能() {
    if (受击状态 == "无" && 攻击状态 == "秘卷防反成功" && 一技能可接 && 一技能冷却计时 <= 0.1f && !是否启动时停) {
        定时无敌(2.6f);
        时停(1, 1);
        刷新技能图标(0, 3, 5);
        一技能普攻接平a = 一技能长按 = 一技能是否长按 = false;
        技能冷却("一技能", 10);
        攻击转阶段("一技能防反", "一技能防反", 0);
        // Without a target the clip, the cooldown and the freeze still happen; only the knife and
        // the close-up are left out.
        if (Character* t = 绕到身后()) {
            const engine::Vec3 at = t->底座位置->position();
            特效(6, {at.x, at.y}, "Hestrel防反飞刀", 朝向());
            if (战斗通用事件* d = 战斗通用事件::Instance.Get()) d->镜头特写不限位({at.x, at.y + 4, 0}, 100, 1.5f, 0.95f, 100);
        }
    }
    if (受击状态 != "无") return;
    const bool free = 攻击状态 == "无" || 一技能可接;
    if (free && 一技能冷却计时 <= 0 && !是否启动时停) {
        // Clears what an earlier use left behind. 一技能长按 marks the time in which a further call
        // counts as a hold, and 一技能是否长按 records that call.
        一技能普攻接平a = 一技能长按 = 一技能是否长按 = false;
        技能冷却("一技能", 8);
        攻击转阶段("一技能1段", "一技能1段", 0);
    } else if (攻击状态 == "一技能1段" && 一技能长按) {
        一技能是否长按 = true;
    } else if (free && 一技能冷却计时 <= 0.1f && 是否启动时停) {
        一技能普攻接平a = 一技能长按 = 一技能是否长按 = false;
        技能冷却("一技能", 10);
        攻击转阶段("时停一技能", "时停一技能", 0);
    }
}

void Rastrell::使用二技能() {
    if (受击状态 == "无" && 攻击状态 == "秘卷防反成功" && 二技能可接 && 二技能冷却计时 <= 0.1f && !是否启动时停) {
        定时无敌(1);
        时停(0.5f, 0.5f);
        刷新技能图标(0, 3, 5);
        技能冷却("二技能", 10);
        攻击转阶段("二技能防反", "二技能防反", 0);
        if (Character* t = 绕到身后()) {
            // The base is read after 绕到身后 has moved it: a target at x 10 facing right puts the
            // fighter at 6 and the effect at 8.
            const engine::Vec3 at = t->底座位置->position(), b = 底座();
            if (战斗通用事件* d = 战斗通用事件::Instance.Get()) d->镜头特写不限位({at.x, at.y + 3, 0}, 100, 1.5f, 0.8f, 100);
            保存时灵(特效(1, {b.x + 2 * 朝向(), b.y}, "时灵穿胸", 朝向()));
        }
    }
    if (受击状态 != "无" || !(攻击状态 == "无" || 二技能可接)) return;
    if (二技能冷却计时 <= 0 && !是否启动时停) {
        技能冷却("二技能", 10);
        攻击转阶段("二技能1段", "二技能1段", 0);
    } else if (二技能冷却计时 <= 0.1f && 是否启动时停) {
        技能冷却("二技能", 10);
        攻击转阶段("时停二技能", "时停二技能", 0);
    }
}

void Rastrell::使用替身() {
    // One button has two uses: the counter stance while not hurt, paid with energy, and further
    // down the substitution for a hurt fighter that is neither grabbed nor dead, which needs a 奥义
    // point.
    if (受击状态 == "无" && (攻击状态 == "无" || 秘卷通灵可接) && 当前能量 >= 50 && !是否启动时停) {
        当前能量 -= 50;
        子技能二可接 = false;
        播放音效(28, 45);
        刷新技能图标(2, 4, 5);
        攻击转阶段("秘卷防反", "秘卷防反", 0);
        霸体等级 = 2;
        落地();
        return;
    }
    if (!属于(受击状态, {"抓取", "无", "死亡"}) && !是否时停 && 当前奥义点数 >= 1 && 替身冷却计时 <= 0) {
        替身();
        播放音效(3);
    }
}

void Rastrell::使用子技能一() {
    if (受击状态 != "无" || !(秘卷通灵可接 || 攻击状态 == "无") || !子技能一可接 || 当前能量 < 100) return;
    当前能量 -= 100;
    子技能一可接 = false;
    攻击转阶段("子技能一1段", "子技能一1段", 0);
    阶段内定时无敌(*this, 2);
    刷新技能图标(1, 4, 5);
    角色面板::子技能关闭(*this, 1);
}

void Rastrell::受击事件() {
    // Fires when the hit left 受击状态 at 无. The counter changes 攻击状态, so a second hit does not set it
    // off again.
    if (攻击状态 == "秘卷防反" && 受击状态 == "无") 防反成功(1, 1.3f, 0);
}

void Rastrell::命中回调(const std::string& 回调效果, Character*, Character*) {
    // One percent of the total, cut to a whole number, plus 1: a total of 5000 heals 51, and one
    // under 100 still heals 1.
    if (回调效果 == "Hestrel抓取回血检测") 血量回复(static_cast<int>(static_cast<float>(总血量) * 0.01f) + 1);
}

void Rastrell::抓取回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    if (回调效果 == "Hestrel抓取命中检测") {
        攻击转阶段("一技能滑普攻命中", "一技能滑普攻命中", 0, false);
        水平冲刺(4, 50, 35);
    } else if (回调效果 == "Hestrel普攻6段抓取命中检测") {
        攻击转阶段("普攻6段命中", "普攻6段命中", 0, false);
    } else if (回调效果 == "逮捕Solvik抓取命中" && 命中目标) {
        if (const engine::GameObject* root = 命中目标->底座对象(); root && root->name == "Solvik(Clone)")
            抓取Solvik = true;
    }
}

// ---- the computer opponent --------------------------------------------------------------------

void Rastrell::困难人机自定义(人机控制脚本* 人机) {
    if (!人机) return;
    Character* target = 人机->锁定目标.Get();
    if (!target) return;
    const float h = 人机->当前水平距离, v = 人机->当前竖直距离;
    const std::string& state = 人机->人机状态;
    auto counterFollowUp = [&] {
        if (攻击状态 != "秘卷防反成功") return;
        // Skill one goes first and skill two is the fallback, since either press leaves the
        // counter state.
        if (一技能冷却计时 <= 0) 按下(出招按键::一技能);
        else if (二技能冷却计时 <= 0) 按下(出招按键::二技能);
    };
    if (state == "攻击") {
        if (攻击状态 == "奥义") 按下(出招按键::普攻);
        if (当前能量 >= 100 && !target->是否无敌 && 二技能冷却计时 <= 0) 按下(出招按键::子技能一);
        if (二技能冷却计时 <= 0 && h <= 25 && v <= 2.5f) 按下(出招按键::二技能);
        if (攻击状态 == "一技能1段") 按下(出招按键::普攻);
    } else if (state == "追击") {
        if (攻击状态 == "奥义" && h <= 12 && v <= 2) 按下(出招按键::普攻);
        // Skill two is tried from up to 13 units away in normal time, but from no more than 9
        // during its own time stop.
        if (二技能冷却计时 <= 0 && h <= 13 && v <= 2 && !是否启动时停) 按下(出招按键::二技能);
        if (二技能冷却计时 <= 0 && h <= 9 && v <= 2 && 是否启动时停) 按下(出招按键::二技能);
        if (一技能冷却计时 <= 0 && h <= 17 && v <= 1.2f) 按下(出招按键::一技能);
        if ((属于(攻击状态, {"普攻2段", "普攻4段", "一技能1段"}) || (攻击状态 == "二技能1段" && target->受击状态 != "无")) &&
            h <= 18 && v <= 1.5f)
            按下(出招按键::普攻);
        // Up to 16 units skill two is followed up even if the target is not hurt; from there to 18
        // the test above asks for a hurt target.
        if (攻击状态 == "二技能1段" && h <= 16 && v <= 1.5f) 按下(出招按键::普攻);
        if (当前能量 >= 100 && !target->是否无敌) 按下(出招按键::子技能一);
        if (是否启动时停 && 一技能冷却计时 > 0 && 二技能冷却计时 > 0) 按下(出招按键::普攻);
        counterFollowUp();
    } else if (state == "走位") {
        // Asks for 60 where the stance costs 50, so at least 10 energy is left after it.
        if (当前能量 >= 60) 按下(出招按键::替身);
        const bool targetActing = target->攻击状态 != "无" && target->攻击状态 != "替身";
        if (一技能冷却计时 <= 0 && h <= 6 && v <= 2 && (targetActing || 人机->是否躲避通灵)) 按下(出招按键::一技能);
        if (攻击状态 == "一技能1段" && h <= 6 && v <= 2) 按下(出招按键::普攻);
        counterFollowUp();
    }
}
