/*
 * Keeps the fighter's timers, marker, mark and golden form up to date and supplies the moves that
 * the actions are built from. Update counts the windows down, expires marker and mark, and enters
 * the golden form at 75 energy. Clip events open and close the swap windows through
 * OnAnimationEvent, while hits arrive in 命中回调, which marks the target and may teleport the fighter
 * into a follow-up stage. Effect objects are pooled, so a stored marker is valid only together
 * with the generation saved beside it. In a swap, 换位移动 must run before 生成插标, because it saves the
 * position the new marker is given.
 */
#include "roster/marker/Gavrinn/Gavrinn.h"

#include <algorithm>
#include <cmath>

#include "battle/战斗通用事件.h"
#include "battle/显示UI脚本.h"
#include "control/人机控制脚本.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "roster/marker/Gavrinn/Gavrinn特效脚本.h"
#include "state/全局管理脚本.h"
#include "fighter/角色面板.h"

ENGINE_REGISTER_COMPONENT(Gavrinn);
// These strings are the names OnAnimationEvent compares with, so each must be spelled the same in
// both places.
ENGINE_DECLARE_EVENT_FUNCTION(Gavrinn_换位前摇可接, "Gavrinn换位前摇可接");
ENGINE_DECLARE_EVENT_FUNCTION(Gavrinn_取消换位前摇可接, "Gavrinn取消换位前摇可接");
ENGINE_DECLARE_EVENT_FUNCTION(Gavrinn_换位后摇可接, "Gavrinn换位后摇可接");
ENGINE_DECLARE_EVENT_FUNCTION(Gavrinn_金身触发, "Gavrinn金身触发");
ENGINE_DECLARE_EVENT_FUNCTION(Gavrinn_金身解除, "Gavrinn金身解除");

namespace {

std::string 数字(long long v) { return std::to_string(v); }

}  // namespace

// ---- set-up and the frame -------------------------------------------------------------------------

void Gavrinn::Awake() {
    Character::Awake();
    // 生成插标 compares this id with the id of the fighter a marker is bound to, to tell its own
    // marker from one that serves somebody else.
    if (engine::GameObject* base = 底座对象()) 自身实例ID = base->Id();
}

bool Gavrinn::人机驱动() const {
    // An attached controller is not enough; it must also be switched on, otherwise the fighter
    // counts as played by hand.
    const 人机控制脚本* ai = 人机控制器.Get();
    return ai && ai->是否启用人机;
}

void Gavrinn::刷新技能图标() {
    // The golden form swaps icons 0 and 1 for 3 and 4; the ultimate keeps icon 2 in both forms.
    if (Gavrinn金身强化) 角色面板::技能图标更新(*this, {.一技能 = 角色面板::图标(*this, 3), .二技能 = 角色面板::图标(*this, 4), .奥义 = 角色面板::图标(*this, 2)});
    else 角色面板::技能图标更新(*this, {.一技能 = 角色面板::图标(*this, 0), .二技能 = 角色面板::图标(*this, 1), .奥义 = 角色面板::图标(*this, 2)});
}

void Gavrinn::Start() {
    Character::Start();
    角色面板::技能图标更新(*this, {.一技能 = 角色面板::图标(*this, 0), .二技能 = 角色面板::图标(*this, 1), .奥义 = 角色面板::图标(*this, 2)});
    角色面板::能量条图标更新(*this, 角色面板::图标(*this, 是强者() ? 7 : 5));
    // The golden form starts at 75, which is a full bar for the ordinary fighter, while the strong
    // one can hold 25 more.
    总能量 = 是强者() ? 100 : 75;
    if (engine::AudioSource* source = GetComponent<engine::AudioSource>()) {
        声音 = source;
        // The volume is copied once at start; this class does not follow a later change of the
        // setting.
        if (全局管理脚本* g = 全局管理脚本::Instance.Get()) source->SetVolume(g->音效音量);
    }
}

void Gavrinn::切换上场() {
    显示UI脚本* hud = 角色面板::界面();
    if (!hud) return;
    // The plain icons are set even if the golden form is on; the next Update puts the golden ones
    // back through 刷新技能图标.
    角色面板::技能图标更新(*this, {.一技能 = 角色面板::图标(*this, 0), .二技能 = 角色面板::图标(*this, 1), .奥义 = 角色面板::图标(*this, 2)});
    if (子技能一可接 && 是强者()) {
        角色面板::能量条图标更新(*this, 角色面板::图标(*this, 7));
        角色面板::子技能一启用(*this, 角色面板::图标(*this, 6));
    } else {
        角色面板::能量条图标更新(*this, 角色面板::图标(*this, 5));
    }
}

void Gavrinn::停止声音() {
    if (engine::AudioSource* source = 声音.Get()) source->Stop();
}

void Gavrinn::播放语音(int 序号) {
    engine::AudioSource* source = 声音.Get();
    const std::string& clip = 角色音频名(序号);
    if (source && !clip.empty()) source->PlayOnce(clip);
}

void Gavrinn::Update() {
    Character::Update();
    const float dt = engine::Time::deltaTime();
    显示UI脚本* hud = 角色面板::界面();
    // 1. The strong fighter's sub-skill opens with 25 energy.
    if (是强者()) {
        // Both branches act only when the 25 line is crossed, so the button is not switched again
        // every frame. With 30 energy, one use leaves 5 and the next Update closes it.
        if (!子技能一可接 && 当前能量 >= 25) {
            子技能一可接 = true;
            角色面板::子技能一启用(*this, 角色面板::图标(*this, 6));
        } else if (当前能量 < 25 && 子技能一可接) {
            子技能一可接 = false;
            角色面板::子技能关闭(*this, 1);
        }
    }
    // 2. Icons of the form.
    刷新技能图标();
    if (hud) hud->状态UI更新();
    // 3. An idle fighter in the air lands.
    if (攻击状态 == "无" && 受击状态 == "无" && 攻击转阶段保护计时 <= 0 && (是否跳跃 || 浮空高度 > 0.2f)) 落地();
    // 4. Being hit closes the swap and hold windows and silences the voice; an ended stage closes
    // its early swap window.
    if (受击状态 != "无") {
        换位前摇可接 = 组合技可接 = 一技能可长按 = 二技能可长按 = false;
        停止声音();
    }
    if (攻击状态 == "无") 换位前摇可接 = false;
    // During a time stop the cooldowns, marker and mark stand still. The stick reading and the
    // golden check below go on.
    if (!是否时停) {
        // 5. Parked cooldowns and the short windows.
        auto down = [dt](float& t) { t = std::max(0.0f, t - dt); };
        down(Gavrinn后台一技能冷却);
        down(Gavrinn后台二技能冷却);
        down(Gavrinn5a检测摇杆时间);
        down(判断1a长按时间);
        // A press stored by 使用普攻 is dropped as soon as its window has run out.
        if (判断1a长按时间 <= 0) 判断1a长按 = false;
        // 6. The marker.
        if (Gavrinn插标时长 > 0) {
            Gavrinn插标时长 -= dt;
            一技能黄条值 = Gavrinn插标时长 / 10;
        } else {
            // The subtraction above usually ends a little below zero: 0.01 s left minus a 0.016 s
            // frame gives -0.006. The next frame sees the negative value, shows the message and
            // sets 0, so the message appears once per marker.
            if (Gavrinn插标时长 < 0 && hud) hud->字幕显示("迅雷印苦无消失了", 1);
            Gavrinn插标时长 = 0;
            一技能黄条值 = 0;
            Gavrinn插标 = nullptr;
        }
        // 7. The mark.
        if (Gavrinn标记目标计时 > 0) {
            Gavrinn标记目标计时 -= dt;
            // The bar is the share of 5 s still left, so 2.5 s shows as 0.5.
            二技能黄条值 = Gavrinn标记目标计时 / 5;
        } else {
            Gavrinn标记目标计时 = 0;
            二技能黄条值 = 0;
        }
        // The target is kept on a timer of its own, which 标记 starts at 5.5 s against 5 s for the
        // bar. A follow-up pressed just as the bar empties still finds its target.
        if (Gavrinn标记目标延续计时 > 0) {
            Gavrinn标记目标延续计时 -= dt;
        } else {
            Gavrinn标记目标延续计时 = 0;
            Gavrinn标记目标 = nullptr;
        }
    }
    // 8. The stick read by "普攻5段" and "一技能高跳".
    if (Gavrinn5a检测摇杆时间 > 0 && std::fabs(输入方向.y) > 0.2f) {
        // The first tilt beyond 0.2 is taken, and zeroing the window keeps later stick movement
        // from changing it.
        Gavrinn5a方向 = 输入方向.y;
        Gavrinn5a检测摇杆时间 = 0;
    }
    if (Gavrinn一技能高跳检测摇杆时间 > 0 && std::fabs(输入方向.y) > 0.2f) {
        Gavrinn一技能高跳方向 = 输入方向.y;
        Gavrinn一技能高跳检测摇杆时间 = 0;
    }
    // 9. The golden form at 75 energy.
    if (当前能量 >= 75 && !Gavrinn金身强化) 进入金身();
}

void Gavrinn::进入金身() {
    播放音效(39);
    一技能命中 = 二技能命中 = false;
    Gavrinn金身强化 = true;
    // The cooldowns must be parked before the live ones are set to 0.1. A skill with 8 s left
    // becomes usable almost at once, its parked copy goes on counting in Update, and leaving the
    // form 3 s later gives back 5 s.
    Gavrinn后台一技能冷却 = 一技能冷却计时;
    Gavrinn后台二技能冷却 = 二技能冷却计时;
    一技能冷却计时 = 二技能冷却计时 = 0.1f;
}

void Gavrinn::Gavrinn金身触发() { 进入金身(); }

void Gavrinn::Gavrinn金身解除() {
    // A parked value above 10 s is cut to 10. This overwrites both live cooldowns, so a skill that
    // ends the form has to start its own cooldown afterwards.
    一技能冷却计时 = std::min(Gavrinn后台一技能冷却, 10.0f);
    二技能冷却计时 = std::min(Gavrinn后台二技能冷却, 10.0f);
    Gavrinn金身强化 = false;
    // Leaving costs 75 but never goes below zero: 100 becomes 25, and 60 becomes 0.
    当前能量 = 当前能量 >= 75 ? 当前能量 - 75 : 0;
}

void Gavrinn::Gavrinn换位前摇可接(int 目标帧) {
    // 早换位 resumes the running clip at this frame; the number is the integer argument of the clip
    // event.
    Gavrinn换位目标帧 = 目标帧;
    换位前摇可接 = true;
}
void Gavrinn::Gavrinn取消换位前摇可接() { 换位前摇可接 = false; }
void Gavrinn::Gavrinn换位后摇可接() { 组合技可接 = true; }

bool Gavrinn::OnAnimationEvent(const std::string& function, const engine::ClipEventArg& arg) {
    // The base class gets the event first, and the names below are tried only if it did not handle
    // it. False tells the caller that nobody did.
    if (Character::OnAnimationEvent(function, arg)) return true;
    if (function == "Gavrinn换位前摇可接") Gavrinn换位前摇可接(arg.intValue);
    else if (function == "Gavrinn取消换位前摇可接") Gavrinn取消换位前摇可接();
    else if (function == "Gavrinn换位后摇可接") Gavrinn换位后摇可接();
    else if (function == "Gavrinn金身触发") Gavrinn金身触发();
    else if (function == "Gavrinn金身解除") Gavrinn金身解除();
    else return false;
    return true;
}

void Gavrinn::转阶段(const std::string& 阶段, int 帧) {
    // Closed before the change, so a window opened in the old stage cannot trigger a swap in the
    // new one; the new clip has to open its own.
    换位前摇可接 = false;
    攻击转阶段(阶段, 阶段, 帧);
}

// ---- armour ---------------------------------------------------------------------------------------

void Gavrinn::霸体更新() {
    // The base class sets the level first and the rules below correct it, so the call must stay on
    // top.
    Character::霸体更新();
    const std::string& clip = 当前动画名;
    if (霸体等级 <= 2 && clip == "奥义") 霸体等级 = 3;
    if (!是否霸体 && 属于(clip, {"一技能1段", "二技能1段", "一技能取消后摇", "一技能命中连段", "技能换位后摇",
                                 "一技能金身取消后摇", "一技能金身迅雷印", "一技能高跳", "二技能盖帽", "二技能金身抓取",
                                 "二技能金身旋光丸", "子技能换位"}))
        霸体等级 = 1;
    // Lowers a level left over from a skill when the normal chain takes over. "普攻6段" is not in the
    // list and keeps the level it has.
    if (!是否霸体 && 霸体等级 >= 1 && 属于(clip, {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段"})) 霸体等级 = 0;
}

// ---- the marker -----------------------------------------------------------------------------------

Gavrinn特效脚本* Gavrinn::有效插标() {
    engine::GameObject* object = Gavrinn插标.Get();
    Gavrinn特效脚本* script = object ? object->GetComponentInChildren<Gavrinn特效脚本>(true) : nullptr;
    // A pooled object can be alive and active yet already serve as something else, so owner and
    // generation are checked as well. A failed test also forgets the reference, which means that
    // merely asking can change the fighter's state.
    const bool mine = script && !object->destroyRequested() && object->activeInHierarchy() &&
                      script->绑定角色.Get() == this && script->是否同一次出池(Gavrinn插标代数);
    if (!mine) {
        Gavrinn插标 = nullptr;
        return nullptr;
    }
    return script;
}

bool Gavrinn::换位移动() {
    Gavrinn特效脚本* marker = 有效插标();
    if (!marker || !底座位置) return false;
    // Saved before the move, since callers plant the next marker at this spot and so trade places
    // with the old one.
    记录原底座位置 = 底座位置->position();
    const engine::Vec3 at = marker->底座变换()->position();
    底座位置->SetPosition({at.x, at.y, 0});
    return true;
}

void Gavrinn::生成插标(engine::Vec3 插标位置, int 插标类型) {
    const engine::GameObject* self = 底座对象();
    const std::string label = self && self->name.find("(Clone)") != std::string::npos ? "分身" : "本体";
    engine::Log::Info("[" + label + "]生成插标（类型" + 数字(插标类型) + "）- 开始");
    engine::Log::Info("[" + label + "]技能预制体数量：" + 数字(static_cast<long long>(技能预制体.size())));
    const std::size_t count = 技能预制体.size();
    if (插标类型 == 1 && count < 2) engine::Log::Error("[" + label + "]索引1无效！");
    // Both types spawn from template 2, so at least three templates are needed. With exactly two,
    // type 1 passes the check above and stops here.
    if ((插标类型 == 1 || 插标类型 == 2) && count <= 2) {
        engine::Log::Error("[" + label + "]索引2无效！");
        return;  // no marker template: nothing is planted
    }
    // End this fighter's previous marker; one that serves another fighter now is only forgotten.
    if (engine::GameObject* old = Gavrinn插标.Get()) {
        Gavrinn特效脚本* script = old->GetComponentInChildren<Gavrinn特效脚本>(true);
        Character* bound = script ? script->绑定角色.Get() : nullptr;
        const engine::GameObject* boundObject = bound ? bound->底座对象() : nullptr;
        engine::Log::Info("[" + label + "]上一个插标状态：" + (old->destroyRequested() ? "已销毁" : "存在") +
                          "，关联角色：" + (boundObject ? boundObject->name : std::string("未知")));
        if (!script || !bound) {
            Gavrinn插标 = nullptr;
        } else if (boundObject && boundObject->Id() == 自身实例ID && script->是否同一次出池(Gavrinn插标代数)) {
            // Only a marker still in one of its standing clips is sent to frame 150 of that clip.
            const std::string clip = script->特效动画 ? script->特效动画->CurrentStateName() : "";
            if (clip == "插标1" || clip == "插标2") {
                script->特效转阶段(clip, 150);
                Gavrinn插标 = nullptr;
            }
        } else {
            const engine::ObjectId other = boundObject ? boundObject->Id() : engine::ObjectId{};
            engine::Log::Info("忽略其他实例的插标（关联ID：" + 数字(other.index) + "，自身ID：" + 数字(自身实例ID.index) + "）");
            Gavrinn插标 = nullptr;
        }
    }
    if (const 战斗通用事件* d = 战斗通用事件::Instance.Get()) {
        // A swap puts the fighter where the marker lies, so the point is held inside the stage
        // edges.
        插标位置.x = std::clamp(插标位置.x, d->地图x轴边缘[0], d->地图x轴边缘[1]);
        插标位置.y = std::clamp(插标位置.y, d->地图y轴边缘[0], d->地图y轴边缘[1]);
    }
    const int facing = static_cast<int>(攻击方向.x);
    const char* 片段 = nullptr;
    float time = 0;
    if (插标类型 == 1) {
        生成纯特效({.特效 = 技能特效(1), .生成位置 = {插标位置.x, 插标位置.y}, .水平方向 = facing, .动画 = "插标初始", .绑定角色 = this});
        片段 = "插标1";
        time = 10;
    } else if (插标类型 == 2) {
        片段 = "插标2";
        time = 10.2f;
    } else {
        return;
    }
    engine::GameObject* marker =
        生成攻击特效(技能特效(2), {插标位置.x, 插标位置.y}, {1, 1}, facing, 片段, this, 角色归属, "暂无", 0);
    Gavrinn特效脚本* script = marker ? marker->GetComponentInChildren<Gavrinn特效脚本>(true) : nullptr;
    // Reference and generation are stored as a pair because 有效插标 needs both; an effect without the
    // script leaves null and -1.
    Gavrinn插标 = script ? marker : nullptr;
    Gavrinn插标代数 = script ? script->出池代数 : -1;
    Gavrinn插标时长 = time;
}

// ---- teleports and flashes ------------------------------------------------------------------------

void Gavrinn::Gavrinn迅雷印连段瞬移(float 水平偏移, float 浮空偏移) {
    // 闪光2 marks the place the fighter leaves and 闪光 the place it reaches. Both read the current
    // position, so one has to stay before the move and the other after it.
    闪光2();
    定时无敌(0.15f);
    Character* target = Gavrinn标记目标.Get();
    if (target && target->底座位置 && 底座位置) {
        const engine::Vec3 p = target->底座位置->position();
        // The offset runs along the facing direction. With the target at x 10, facing 1 and offset
        // 4, the fighter lands at 14, on the far side, and then turns round.
        底座位置->SetPosition({p.x + 攻击方向.x * 水平偏移, p.y, 0});
        滞空(target->浮空高度 + 浮空偏移);
        自身翻转();
    } else {
        // With no target to reach, the fighter makes a short dash of 3 instead and the mark is
        // dropped.
        Gavrinn标记目标 = nullptr;
        水平瞬移(3);
        角色翻转();
    }
    闪光();
}

void Gavrinn::闪光() {
    if (!底座位置) return;
    // The body's height is used so that the flash appears at a fighter in the air, with the base
    // as fallback.
    const float y = 角色位置 ? 角色位置->position().y : 底座位置->position().y;
    生成纯特效({.特效 = 技能特效(1), .生成位置 = {底座位置->position().x, y}, .水平方向 = static_cast<int>(攻击方向.x), .动画 = "Gavrinn闪光",
           .绑定角色 = this});
}

void Gavrinn::闪光2() {
    if (!底座位置) return;
    const float y = (角色位置 ? 角色位置->position().y : 底座位置->position().y) + 2.3f;
    生成纯特效({.特效 = 技能特效(1), .生成位置 = {底座位置->position().x, y}, .水平方向 = static_cast<int>(攻击方向.x), .动画 = "Gavrinn闪光2",
           .绑定角色 = this});
}

// ---- callbacks ------------------------------------------------------------------------------------

void Gavrinn::标记(Character* 目标) {
    Gavrinn标记目标 = 目标;
    // A new hit restarts both timers instead of adding to them, and a hit on another opponent
    // moves the mark there.
    Gavrinn标记目标计时 = 5;
    Gavrinn标记目标延续计时 = 5.5f;
    if (显示UI脚本* hud = 角色面板::界面()) hud->状态UI更新();
}

void Gavrinn::标记特效(Character* 目标) {
    if (!目标) return;
    for (const auto& child : 目标->gameObject()->children()) {
        engine::GameObject* object = child.get();
        // An effect already showing on the target is replayed instead of putting a second one on
        // top. The name includes the suffix a spawned copy carries.
        if (!object || object->name != "Gavrinn迅雷印标记(Clone)" || !object->activeSelf()) continue;
        engine::Animator* animator = object->GetComponent<engine::Animator>();
        if (!animator) animator = object->GetComponentInChildren<engine::Animator>(true);
        if (animator) animator->Play("Gavrinn迅雷印标记");
        return;
    }
    const engine::Vec3 at = 目标->transform()->position();
    // Bound to the target, not to this fighter, so that it follows the marked opponent.
    生成纯特效({.特效 = 技能特效(3), .生成位置 = {at.x, at.y + 7}, .水平方向 = static_cast<int>(攻击方向.x), .动画 = "Gavrinn迅雷印标记",
           .跟随类型 = "跟随角色", .绑定角色 = 目标});
}

namespace {
std::string 父名(const Character* c) {
    // Gives an empty string for a null fighter or one without a parent, which matches none of the
    // names compared below.
    const engine::Transform* body = c ? c->transform() : nullptr;
    const engine::Transform* parent = body ? body->parent() : nullptr;
    return parent ? parent->gameObject()->name : std::string();
}
}  // namespace

void Gavrinn::命中回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    // A kunai can land after its thrower was hit or has begun the ultimate. The mark is still set
    // then, but the teleport and the stage change are left out.
    const bool free = 受击状态 == "无" && 攻击状态 != "奥义";
    if (回调效果 == "普攻标记") {
        标记(命中目标);
        标记特效(命中目标);
    } else if (回调效果 == "一技能标记") {
        // The mark has to be set first, because the teleport reads its target from it.
        标记(命中目标);
        if (free) {
            Gavrinn迅雷印连段瞬移(4, 0);
            转阶段("一技能命中连段", 0);
            二技能可接 = true;
        }
        标记特效(命中目标);
    } else if (回调效果 == "一技能插标标记") {
        标记(命中目标);
        if (free) {
            // Lands at offset 2 and joins the follow-up at frame 17, where the direct hit uses
            // offset 4 and frame 0. 二技能可接 opens here even without the teleport.
            Gavrinn迅雷印连段瞬移(2, 0);
            转阶段("一技能命中连段", 17);
        }
        二技能可接 = true;
        标记特效(命中目标);
    } else if (回调效果 == "Gavrinn金身迅雷印连段斩击") {
        if (父名(命中目标) == "Quelvar(Clone)")
            if (显示UI脚本* hud = 角色面板::界面()) hud->字幕显示("这一招，你也该认得吧。", 2);
    } else if (回调效果 == "Gavrinn盖帽彩蛋检测") {
        const std::string name = 父名(命中目标);
        if (name == "Pardrow(Clone)" || name == "Sarvolt(Clone)" || name == "Rendisk(Clone)")
            if (显示UI脚本* hud = 角色面板::界面()) hud->字幕显示("迅雷印的印记，永远不会褪去。", 2);
    }
}

void Gavrinn::抓取回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    if (回调效果 == "金身抓取反馈位置") 金身抓取标记目标 = 命中目标;
}
