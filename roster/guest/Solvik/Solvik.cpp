/*
 * Runs a fighter whose buttons change meaning with two modes, its own time stop (是否启动时停) and the
 * enhanced form (在强化()). The action methods choose the next clip from 攻击状态 and the chain flags,
 * and clear a flag when they use it up. Update refills the meter, opens sub-skill one when it is
 * full and drains it during the form. A death with a revive and an ultimate point left turns into
 * a revive clip in which normal-attack presses spend further points. The familiar is held together
 * with its pool generation and is reached through 当前Irvolm().
 */
#include "battle/镜头效果.h"
#include "roster/guest/Solvik/Solvik.h"

#include <cmath>

#include "battle/战斗通用事件.h"
#include "battle/显示UI脚本.h"
#include "control/人机控制脚本.h"
#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "roster/guest/Solvik/Solvik特效脚本.h"
#include "state/RadialBlur.h"
#include "fighter/子物体.h"
#include "fighter/技能冷却.h"
#include "fighter/角色面板.h"

ENGINE_REGISTER_COMPONENT(Solvik);

namespace {

using 镜头效果::抖动;
using 镜头效果::黑白化;

// Skips a reference that is empty or whose object is gone, so callers need no check for a missing
// glow.
void 显示(engine::Ref<engine::GameObject>& o, bool on) {
    if (engine::GameObject* g = o.Get()) g->SetActive(on);
}

}  // namespace

void Solvik::VisitFields(engine::FieldVisitor& v) {
    Character::VisitFields(v);
    v.Field("备用彩蛋奥义图", 备用彩蛋奥义图);
}

// ---- the familiar -----------------------------------------------------------------------------

Solvik特效脚本* Solvik::当前Irvolm() {
    // The pool may hand the same object out again, so a live pointer proves nothing. The object
    // must be active, bound to this fighter and still in the use that was stored; if not, the
    // field is cleared and callers see no familiar.
    engine::GameObject* object = Irvolm.Get();
    if (!object) return nullptr;
    Solvik特效脚本* script = object->GetComponentInChildren<Solvik特效脚本>(true);
    if (object->activeSelf() && script && script->绑定角色.Get() == this && script->是否同一次出池(Irvolm出池代数))
        return script;
    Irvolm = nullptr;
    return nullptr;
}

// Object and generation are stored together, because 当前Irvolm() compares them. An object without
// the effect script leaves the field empty.
void Solvik::保存Irvolm(engine::GameObject* 对象) {
    Solvik特效脚本* script = 对象 ? 对象->GetComponentInChildren<Solvik特效脚本>(true) : nullptr;
    if (!script) {
        Irvolm = nullptr;
        return;
    }
    Irvolm = 对象;
    Irvolm出池代数 = script->出池代数;
}

void Solvik::收回Irvolm() {
    // Going through 当前Irvolm() keeps this from returning an object that already serves another
    // use.
    if (Solvik特效脚本* familiar = 当前Irvolm()) familiar->对象池销毁();
    Irvolm = nullptr;
}

// Reuses the familiar in play and stops it following, moving it to `at` when 移动 is set. With none
// in play it spawns one at `at`, whatever 移动 says.
void Solvik::时灵(const char* 片段, engine::Vec2 at, bool 移动) {
    if (Solvik特效脚本* familiar = 当前Irvolm()) {
        if (移动) familiar->底座变换()->SetPosition({at.x, at.y, 0});
        familiar->Irvolm跟随 = false;
        familiar->Solvik动画转(片段, 0);
        return;
    }
    const engine::GameObject* tpl = 通用特效(1);
    if (!tpl) return;
    保存Irvolm(生成攻击特效(tpl, at, {1, 1}, 朝向(), 片段, this, 角色归属, "暂无", 0));
}

void Solvik::时停物件(const char* 片段) {
    const engine::GameObject* tpl = 通用特效(0);
    if (!tpl) return;
    const engine::Vec3 b = 底座();
    生成攻击特效(tpl, {b.x, b.y + 1.5f}, {1, 1}, 1, 片段, this, 角色归属, "暂无", 0);
}

// ---- small steps ------------------------------------------------------------------------------

engine::Vec3 Solvik::底座() const { return 底座位置 ? 底座位置->position() : engine::Vec3{}; }
engine::Vec3 Solvik::精灵() const { return 角色位置 ? 角色位置->position() : 底座(); }

void Solvik::刷新技能图标(int a, int b, int c) {
    角色面板::技能图标更新(*this, {.一技能 = 角色面板::图标(技能图标, a), .二技能 = 角色面板::图标(技能图标, b), .奥义 = 角色面板::图标(技能图标, c)});
}

// Looks at the nearest enemy and compares its root object's name exactly, so a renamed object
// would lose the special entrance and the special ultimate rules.
bool Solvik::对手是Rastrell() {
    Character* t = 追踪最近敌方();
    const engine::GameObject* root = t ? t->底座对象() : nullptr;
    return root && root->name == "Rastrell(Clone)";
}

// Clearing 普攻可接 first makes one open window good for one chain step.
void Solvik::转阶段(const char* 阶段, int 帧) {
    普攻可接 = false;
    攻击转阶段(阶段, 阶段, 帧);
}

// ---- lifecycle --------------------------------------------------------------------------------

void Solvik::Awake() {
    Character::Awake();
    if (!气焰) 气焰 = 子物体(transform(), "气焰");
    if (!气焰2) 气焰2 = 子物体(transform(), "气焰2");
}

void Solvik::Start() {
    Character::Start();
    复活次数 = 1;
    显示(气焰, false);
    显示(气焰2, false);
    刷新技能图标(0, 2, 4);
    角色面板::替身图标更新(*this, 角色面板::图标(技能图标, 5));
    角色面板::能量条图标更新(*this, 角色面板::图标(技能图标, 6));
    当前能量 = 50;
    if (对手是Rastrell()) {
        // The swap is skipped when the list is empty, since it writes to element 0.
        if (engine::Random::Range(0, 2) == 1 && !彩蛋图信息.empty()) 彩蛋图信息[0].奥义图图片 = 备用彩蛋奥义图;
        攻击转阶段("彩蛋出场", "彩蛋出场", 0);
    }
}

// A member switched in had its routines stopped while it was out: its own time stop is over.
void Solvik::切换上场() {
    // Restores the flag, glow and icons as 时停结束 does, but without its 3 s cooldowns.
    是否启动时停 = false;
    显示(气焰2, false);
    刷新技能图标(0, 2, 4);
    角色面板::能量条图标更新(*this, 角色面板::图标(技能图标, 6));
    角色面板::替身图标更新(*this, 角色面板::图标(技能图标, 5));
}

void Solvik::Update() {
    Character::Update();
    const float dt = engine::Time::deltaTime();
    显示UI脚本* hud = 显示UI脚本::Instance.Get();
    // 1. Its own time stop: the two skill cooldowns fall at half speed on top of the base tick.
    if (是否启动时停) 时停冷却维护(*this, dt);
    // 2. The revive's normal-attack window.
    if (复活普攻计时 > 0) {
        复活普攻计时 -= dt;
        // 1.4 is the length the window is given on revive, so 0.7 s left shows as 0.5.
        普攻黄条值 = 复活普攻计时 / 1.4f;
    } else {
        奥义黄条值 = 0;
    }
    // 3. The skill-two window.
    二技能黄条值 = 二技能2段可接计时 > 0 ? 二技能2段可接计时 * 0.25f : 0;
    // 4. Refill.
    if (当前能量 < 总能量 && !是否启动时停 && !在强化()) 当前能量 += 2.5f * dt;
    // 5. The full meter opens sub-skill one.
    if (当前能量 >= 总能量) {
        // Cuts off what the refill added beyond the maximum. The flag test below keeps the button
        // from being enabled again on later frames at full meter.
        当前能量 = 总能量;
        if (!子技能一可接) {
            子技能一可接 = true;
            角色面板::子技能一启用(*this, 角色面板::图标(技能图标, 7));
        }
    } else if (hud) {
        角色面板::子技能关闭(*this, 1);
    }
    // 6. The enhanced form drains the meter and ends with it.
    if (在强化()) {
        显示(气焰, true);
        if (当前能量 > 0) {
            // A meter of 60 lasts 10 s when idle and 6 s when attacking; the fighter's own time
            // stop halts the drain. The step that crosses zero may leave a negative value, which
            // the next Update sets to 0 as it ends the form.
            if (!是否启动时停) 当前能量 -= (攻击状态 == "无" ? 6.0f : 10.0f) * dt;
        } else {
            显示(气焰, false);
            当前能量 = 0;
            特殊形态 = "暂无";
            // A familiar in one of its two waiting clips is taken back; one in the middle of
            // another clip is left to play it.
            if (Solvik特效脚本* familiar = 当前Irvolm())
                if (familiar->当前动画名 == "Solvik待机回归" || familiar->当前动画名 == "Solvik待机") 收回Irvolm();
        }
    }
}

void Solvik::默认状态维护() {
    // The protection timer keeps a clip that has just been started from being replaced by the idle
    // or walking clip.
    if (攻击状态 != "无" || 受击状态 != "无" || 攻击转阶段保护计时 > 0) return;
    engine::Animator* animator = 角色动画.Get();
    if (!animator) return;
    if (输入方向.x != 0 || 输入方向.y != 0) animator->Play("移动");
    else animator->Play(在强化() || 是否启动时停 ? "待机（强化）" : "待机");
}

engine::Routine Solvik::时停结束(float time) {
    co_await engine::Seconds{time};
    // Both skills skip their cooldown when used in the time stop, and this is where they get one,
    // 3 s each. The glow of the form comes back if the form is still on.
    刷新技能图标(0, 2, 4);
    是否启动时停 = false;
    技能冷却("二技能", 3);
    技能冷却("一技能", 3);
    显示(气焰2, false);
    if (在强化()) 显示(气焰, true);
}

// Needs a revive and at least one ultimate point; otherwise the base class handles the death and
// the familiar is taken back. The revive itself takes no point here, 使用普攻 does that on a press
// during the clip.
void Solvik::角色死亡() {
    if (复活次数 < 1 || 当前奥义点数 < 1) {
        Character::角色死亡();
        收回Irvolm();
        return;
    }
    if (是否死亡) return;
    复活成功率 = 0;
    时停(1.8f);
    攻击转阶段("Irvolm起搏器", "Irvolm起搏器", 0);
    复活普攻计时 = 1.4f;
    无敌层数 = 1;
    是否无敌 = true;
    替身无敌计时 = 1.6f;
    当前血量 = 1;
    --复活次数;
    engine::Log::Info("复活");
    是否吸附 = false;
    是否冲刺 = false;
    // Puts the sprite back on its base, so a fighter killed in the air revives on the ground.
    if (角色位置 && 底座位置) 角色位置->SetPosition(底座位置->position());
    // Closes windows left open by the interrupted move, which could otherwise cut the revive clip
    // short.
    秘卷通灵可接 = 普攻可接 = 移动可接 = 一技能可接 = 二技能可接 = 奥义可接 = false;
    受击状态 = "无";
}

// Runs after the base update and corrects its level by clip. The first two groups raise a low
// level and leave a higher one alone; the last two set it outright unless 是否霸体 is on. So level 4
// stays 4 in "奥义", while level 2 drops to 0 in "普攻1段".
void Solvik::霸体更新() {
    Character::霸体更新();
    const std::string& clip = 当前动画名;
    if (属于(clip, {"奥义", "复活成功", "Irvolm起搏器", "子技能1段", "主动替身防反成功"})) {
        if (霸体等级 <= 2) 霸体等级 = 3;
    } else if (属于(clip, {"主动替身防反", "时停二技能奥义", "时停一技能奥义"})) {
        if (霸体等级 <= 1 && !是否霸体) 霸体等级 = 2;
    } else if (属于(clip, {"一技能1段", "二技能1段", "二技能2段", "一技能接普攻", "二技能长按2段"})) {
        if (!是否霸体) 霸体等级 = 1;
    } else if (属于(clip, {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段", "强化普攻1", "强化普攻2", "强化普攻3",
                          "强化普攻4", "强化普攻5", "待机（强化）"})) {
        if (!是否霸体) 霸体等级 = 0;
    }
}

void Solvik::冷却重置() {
    Character::冷却重置();
    // Lifts a low meter to 95; one at 97 is left as it is.
    if (当前能量 < 95) 当前能量 = 95;
}

// ---- actions ----------------------------------------------------------------------------------

void Solvik::使用普攻() {
    const std::string& s = 攻击状态;
    // Stands before the hit-state test. Each accepted press costs one point, jumps to frame 110
    // and starts the 1.4 s window again.
    if (s == "Irvolm起搏器" && 普攻可接 && 当前奥义点数 >= 1) {
        if (RadialBlur* blur = RadialBlur::OnMainCamera()) blur->是否启用 = false;
        攻击转阶段("Irvolm起搏器", "Irvolm起搏器", 110);
        --当前奥义点数;
        时停(1.6f);
        复活普攻计时 = 1.4f;
        替身无敌计时 = 1.6f;
        return;
    }
    if (受击状态 != "无") return;
    // A press during the counter stance triggers it by hand, from frame 160. The code then runs on
    // into the chain below, where nothing follows: 普攻可接 has just been cleared and the steps that
    // do without it start from state "无".
    if (s == "主动替身防反" && 普攻可接 && !是否启动时停) {
        播放音效(17);
        普攻可接 = false;
        攻击转阶段("主动替身防反成功", "主动替身防反成功", 160, false);
        时停(0.5f);
        抖动("上下", 1);
        定时无敌(0.5f);
        if (输入方向.x == 0 && 输入方向.y == 0) 水平瞬移(-6);
        else 四面瞬移(0, 9, 3);
        黑白化(0.3f);
    }
    const bool form = 在强化();
    const bool more = 普攻可接;
    // With the form on, the enhanced chain loops over its last three steps: 1, 2, 3, 4, 5, 3, 4,
    // 5. If the form ends midway the chain still runs up to 5, but the step back to 3 is closed.
    if (s == "无" && !form) 转阶段("普攻1段");
    else if (s == "普攻1段" && more) 转阶段("普攻2段");
    else if (s == "普攻2段" && more) 转阶段("普攻3段");
    else if (s == "普攻3段" && more) 转阶段("普攻4段");
    else if ((s == "普攻4段" && more) || (s == "主动替身防反成功" && more && !form)) 转阶段("普攻5段");
    else if (s == "主动替身防反成功" && more && form) {
        普攻可接 = false;
        // State and clip names differ here: the chain tests for "强化普攻1原地", while 霸体更新 knows the
        // clip as "强化普攻1".
        攻击转阶段("强化普攻1原地", "强化普攻1", 0);
    } else if ((s == "子技能1段" && more && form) || (s == "无" && form)) 转阶段("强化普攻1");
    else if ((s == "强化普攻1" || s == "强化普攻1原地") && more) 转阶段("强化普攻2");
    else if ((s == "强化普攻5" && more && form) || (s == "强化普攻2" && more)) 转阶段("强化普攻3");
    else if (s == "强化普攻3" && more) 转阶段("强化普攻4");
    else if (s == "强化普攻4" && more) 转阶段("强化普攻5");
}

void Solvik::使用一技能() {
    const bool ready = 受击状态 == "无" && (攻击状态 == "无" || 一技能可接) && 一技能冷却计时 <= 0.1f;
    if (ready && !是否启动时停 && !在强化()) {
        技能冷却("一技能", 10);
        攻击转阶段("一技能1段", "一技能1段", 0);
    } else if (ready && !是否启动时停) {
        技能冷却("一技能", 10);
        攻击转阶段("一技能1段长", "一技能1段", 0);
    } else if (ready) {
        // The time-stop version sets no cooldown, so it can be used again within the same time
        // stop.
        攻击转阶段("时停一技能奥义", "时停一技能奥义", 0);
    } else if ((攻击状态 == "一技能1段" || 攻击状态 == "一技能1段长") && 普攻可接) {
        // Reached because the first press put the skill on cooldown, which makes `ready` false.
        // The follow-up then sets a cooldown of 12 in place of 10.
        普攻可接 = false;
        技能冷却("一技能", 12);
        攻击转阶段("一技能接普攻", "一技能接普攻", 0);
    }
}

void Solvik::使用二技能() {
    const bool free = 受击状态 == "无" && (攻击状态 == "无" || 二技能可接);
    if (!free) return;
    // The second stage is tested before the cooldown, because the first stage starts both: 11.5 s
    // of cooldown and a 3.5 s window. A grab that hit selects the long version, which clears the
    // flag for the next round.
    if (!是否启动时停 && 二技能2段可接计时 > 0 && !Solvik二技能一段长按抓取是否命中) {
        攻击转阶段("二技能2段", "二技能2段", 0);
        二技能2段可接计时 = 0;
        技能冷却("二技能", 11);
    } else if (!是否启动时停 && 二技能2段可接计时 > 0) {
        时停(1.2f);
        Solvik二技能一段长按抓取是否命中 = false;
        攻击转阶段("二技能长按2段", "二技能长按2段", 0);
        二技能2段可接计时 = 0;
        技能冷却("二技能", 11);
    } else if (二技能冷却计时 <= 0.1f && !是否启动时停) {
        技能冷却("二技能", 11.5f);
        二技能2段可接计时 = 3.5f;
        攻击转阶段("二技能1段", "二技能1段", 0);
    } else if (二技能冷却计时 <= 0.1f) {
        攻击转阶段("时停二技能奥义", "时停二技能奥义", 0);
    }
}

void Solvik::开始奥义() {
    攻击转阶段("奥义", "奥义", 0);
    // Spends whatever points there are, not just the four required. The armour level is set here
    // at once, ahead of the next 霸体更新.
    当前奥义点数 = 0;
    落地();
    霸体等级 = 3;
}

void Solvik::使用奥义() {
    const bool free = 受击状态 == "无" && (攻击状态 == "无" || 奥义可接);
    if (对手是Rastrell()) {
        if (当前奥义点数 < 4) return;
        if (free && 是否时停) {
            // Rastrell's time stop holds this fighter: the ultimate breaks it.
            特殊形态 = "暂无";
            if (战斗通用事件* d = 战斗通用事件::Instance.Get()) {
                // The battle-wide stop is ended first, then this fighter's own flag and timer. The
                // animator speed must return to 1 or the ultimate's clip would stay frozen.
                d->时停计时 = 0;
                d->战斗时停 = false;
            }
            是否时停 = false;
            时停计时 = 0;
            if (engine::Animator* a = 角色动画.Get()) a->speed = 1;
            开始奥义();
        }
        // After the branch above has run the points are 0, so the ultimate does not start twice.
        if (当前奥义点数 >= 4 && free && !是否时停) {
            特殊形态 = "暂无";
            开始奥义();
        }
        return;
    }
    if (当前奥义点数 >= 4 && free && !是否时停) 开始奥义();
}

void Solvik::使用替身() {
    // Unhurt, the button costs a point and opens the counter stance; while being hit it performs
    // the substitution instead. A grabbed or dead fighter gets neither.
    if (受击状态 == "无" && !是否时停 && 当前奥义点数 >= 1 && 替身冷却计时 <= 0 &&
        !属于(攻击状态, {"主动替身防反", "主动替身防反成功", "二技能长按2段"})) {
        技能冷却("替身", 6);
        奥义点变动(-1);
        攻击转阶段("主动替身防反", "主动替身防反", 0);
        return;
    }
    if (!属于(受击状态, {"抓取", "无", "死亡"}) && !是否时停 && 当前奥义点数 >= 1 && 替身冷却计时 <= 0) {
        替身();
        播放音效(3);
    }
}

void Solvik::使用子技能一() {
    if (受击状态 != "无" || !(攻击状态 == "无" || 秘卷通灵可接) || 在强化() || 当前能量 < 总能量 || !子技能一可接) return;
    子技能一可接 = false;
    // Brings the meter below full, so step 5 of Update does not reopen the button on the next
    // frame. At 2.5 per second the refill needs 1.2 s to make up the 3.
    当前能量 -= 3;
    攻击转阶段("子技能1段", "子技能1段", 0);
}

void Solvik::受击事件() {
    if (攻击状态 != "主动替身防反" || 受击状态 != "无") return;
    // A hit taken in the stance gives the longer result: 1.8 s of time stop and the clip from
    // frame 0, against 0.5 s and frame 160 for a press.
    时停(1.8f);
    抖动("上下", 1);
    黑白化(0.3f);
    攻击转阶段("主动替身防反成功", "主动替身防反成功", 0, false);
}

void Solvik::命中回调(const std::string& 回调效果, Character*, Character*) {
    // Hits lift the meter to 97 at most, from 96; what is missing after that comes from the
    // refill.
    if (回调效果 == "Solvik普攻增加能量条" && 当前能量 <= 96 && !在强化()) 当前能量 += 1;
}

// ---- the computer opponent --------------------------------------------------------------------

void Solvik::困难人机自定义(人机控制脚本* 人机) {
    if (!人机) return;
    Character* target = 人机->锁定目标.Get();
    if (!target) return;
    const float h = 人机->当前水平距离, v = 人机->当前竖直距离;
    const bool stop = 是否启动时停, form = 在强化();
    const std::string& state = 人机->人机状态;
    if (state == "攻击") {
        // The conditions are independent, so one call may press several buttons. The ultimate
        // waits for a target whose substitution has over 5 s of cooldown left, as it cannot answer
        // with one.
        if (当前奥义点数 >= 4 && !target->是否无敌 && target->替身冷却计时 > 5) 按下(出招按键::奥义);
        if (二技能冷却计时 <= 0 && h <= 16 && v <= 1.5f && !stop) 按下(出招按键::二技能);
        if (二技能2段可接计时 > 0 && h <= 18 && v <= 1.5f && !stop) 按下(出招按键::二技能);
    } else if (state == "追击") {
        if (当前奥义点数 >= 4 && !target->是否无敌 && target->替身冷却计时 > 4) 按下(出招按键::奥义);
        if (二技能冷却计时 <= 0 && h <= 13 && v <= 2 && !stop) 按下(出招按键::二技能);
        if (二技能2段可接计时 > 0 && h <= 18 && v <= 1.5f && !stop) 按下(出招按键::二技能);
        if (二技能冷却计时 <= 0 && h <= 10 && v <= 1.2f && stop) 按下(出招按键::二技能);
        if (一技能冷却计时 <= 0 && h <= 13 && v <= 1.5f && !stop && !form) 按下(出招按键::一技能);
        if (一技能冷却计时 <= 0 && h <= 15 && v <= 1.5f && !stop && form) 按下(出招按键::一技能);
        if (一技能冷却计时 <= 0 && h <= 13 && v <= 1.5f && stop) 按下(出招按键::一技能);
        if (攻击状态 == "普攻3段" && h <= 7 && v <= 1.5f && !form) 按下(出招按键::普攻);
        if (攻击状态 == "无" && h <= 13 && v <= 1.5f && form) 按下(出招按键::普攻);
        if (属于(攻击状态, {"强化普攻1", "强化普攻1原地", "强化普攻2", "强化普攻3", "强化普攻4", "强化普攻5"}) && h <= 20 &&
            v <= 1.5f)
            按下(出招按键::普攻);
        if (子技能一可接 && h <= 14 && v <= 1.5f) 按下(出招按键::子技能一);
        // Against a target with armour level 2 or more, skill one is cut short into its
        // normal-attack follow-up.
        if ((攻击状态 == "一技能1段" || 攻击状态 == "一技能1段长") && h <= 10 && v <= 2 && target->霸体等级 >= 2) 按下(出招按键::普攻);
    } else if (state == "走位") {
        const bool targetActing = target->攻击状态 != "无" && target->攻击状态 != "替身";
        // Asks for two points although the stance costs one, so a point remains afterwards.
        if (当前奥义点数 >= 2 && 替身冷却计时 <= 0 && h <= 6 && v <= 2 && (targetActing || 人机->是否躲避通灵)) 按下(出招按键::替身);
        if (子技能一可接 && h <= 14 && v <= 1.5f) 按下(出招按键::子技能一);
    }
}
