/*
 * Gives every fighter its shared groundwork: reading authored content, finding the parts of its
 * object tree, setting up its side, dying, and turning clip events into method calls. Content
 * fields are read first as plain names; Awake then resolves them into handles through 查找组件 and
 * registers the fighter, and Start relies on those handles for facing, ring and name. During play
 * the animator drives OnAnimationEvent, which passes each event to a stage or follow-up method.
 * 角色死亡 ends the cycle: it freezes the state, reports to the battle and starts a timed routine that
 * destroys the root, after which OnDestroy unregisters the fighter.
 */
#include "fighter/Character.h"

#include <string>

#include "engine/Animator.h"
#include "engine/BoxTrigger.h"
#include "engine/ComponentRegistry.h"
#include "engine/Resources.h"
#include "engine/Body.h"
#include "engine/SpriteView.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "fighter/Character内部.h"
#include "fighter/基础阶段.h"
#include "fighter/角色图形.h"
#include "fighter/帧表统计.h"
#include "fighter/战斗对象缓存.h"
#include "fighter/牵制连线.h"
#include "fighter/状态名.h"
#include "fighter/战斗服务.h"
#include "fighter/贴图存储脚本.h"
#include "state/ObjectPool.h"

ENGINE_REGISTER_COMPONENT(Character);
// These names are the strings OnAnimationEvent compares against, character for character. A
// renamed or added event has to change in both places, or its branch there is never reached.
ENGINE_DECLARE_EVENT_FUNCTION(character_a, "A动画事件");
ENGINE_DECLARE_EVENT_FUNCTION(character_end, "攻击结束");
ENGINE_DECLARE_EVENT_FUNCTION(character_switch_strike, "切换攻击");
ENGINE_DECLARE_EVENT_FUNCTION(character_skill1, "后摇一技能可接");
ENGINE_DECLARE_EVENT_FUNCTION(character_clip, "播放片段");
ENGINE_DECLARE_EVENT_FUNCTION(character_skill2, "后摇二技能可接");
ENGINE_DECLARE_EVENT_FUNCTION(character_skills, "后摇双技能可接");
ENGINE_DECLARE_EVENT_FUNCTION(character_ultimate, "后摇奥义可接");
ENGINE_DECLARE_EVENT_FUNCTION(character_scroll, "后摇秘卷通灵可接");
ENGINE_DECLARE_EVENT_FUNCTION(character_move, "后摇移动可接");
ENGINE_DECLARE_EVENT_FUNCTION(character_all, "后摇可接");
ENGINE_DECLARE_EVENT_FUNCTION(character_combo, "前摇组合技可接");
ENGINE_DECLARE_EVENT_FUNCTION(character_normal, "普攻下一段可接");

using engine::Vec2;
using engine::Vec3;
using namespace 角色内部;

namespace {

// Searches again from the start after each erase, so repeated markers all go: "X(Clone)(Clone)"
// becomes "X".
std::string WithoutClone(std::string name) {
    const std::string clone = "(Clone)";
    for (size_t at = name.find(clone); at != std::string::npos; at = name.find(clone)) name.erase(at, clone.size());
    return name;
}

}  // namespace

Character::Character() {
    // A default that stands unless content supplies its own 角色体型 through VisitFields.
    角色体型 = {4.5f, 2.5f};
    // Reserves capacity only; the list is still empty, so an index must be checked against its
    // size.
    技能图标.reserve(3);
}

// ---- content ------------------------------------------------------------------------------

void Character::VisitFields(engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("是否主控", 是否主控);
    v.Field("是否副控", 是否副控);
    v.Field("角色归属", 角色归属);
    v.Field("角色控制方", 角色控制方);
    v.Field("角色体型", 角色体型);
    v.Field("总血量", 总血量);
    v.Field("当前血量", 当前血量);
    v.Field("当前能量", 当前能量);
    v.Field("总能量", 总能量);
    v.Field("当前奥义点数", 当前奥义点数);
    v.Field("总奥义点数", 总奥义点数);
    v.Field("奥义解锁点数", 奥义解锁点数);
    v.Field("替身冷却", 替身冷却);
    v.Field("通灵冷却缩减", 通灵冷却缩减);
    v.Field("一技能冷却缩减比例", 一技能冷却缩减比例);
    v.Field("二技能冷却缩减比例", 二技能冷却缩减比例);
    v.Field("起身无敌时间", 起身无敌时间);
    v.Field("伤害加成", 伤害加成);
    v.Field("暴击率", 暴击率);
    v.Field("暴击倍率", 暴击倍率);
    v.Field("普攻伤害加成", 普攻伤害加成);
    v.Field("一技能伤害加成", 一技能伤害加成);
    v.Field("二技能伤害加成", 二技能伤害加成);
    v.Field("奥义伤害加成", 奥义伤害加成);
    v.Field("秘卷伤害加成", 秘卷伤害加成);
    v.Field("通灵伤害加成", 通灵伤害加成);
    v.Field("格挡防御", 格挡防御);
    v.Field("叠加防御力", 叠加防御力);
    v.Field("免伤率", 免伤率);
    v.Field("特殊形态", 特殊形态);
    v.Field("强化形态", 强化形态);
    v.Field("是否双形态受击", 是否双形态受击);
    v.Field("躺地计时", 躺地计时);
    v.Field("移动速度", 移动速度);
    v.Field("额外移速", 额外移速);
    v.Field("下落加速度", 下落加速度);
    v.Field("霸体等级", 霸体等级);
    v.Field("替身无敌延长时间", 替身无敌延长时间);
    v.Field("绑定秘卷", 绑定秘卷);
    v.Field("绑定通灵", 绑定通灵);
    v.Field("角色音频", 角色音频);
    v.Field("命中音效", 命中音效);
    // The keys 技能预制体, 通用特效预制体 and 替身特效 fill the name fields, not the handles of the same name.
    // 查找组件 loads the templates from them later.
    v.Field("技能预制体", 技能预制体名称);
    v.Field("通用特效预制体", 通用特效预制体名称);
    v.Field("角色头像", 角色头像);
    v.Field("技能图标", 技能图标);
    v.Field("替身特效", 替身特效名称);
    v.Field("特殊标志位表", 特殊标志位表);
    v.Field("奥义斩杀时间", 奥义斩杀时间);
    v.Field("奥义斩杀血量", 奥义斩杀血量);
}

const engine::GameObject* Character::技能特效(int 序号) const {
    // The negative test comes first and the size is cast to int, so -1 is refused instead of
    // turning into a huge unsigned index.
    if (序号 < 0 || 序号 >= static_cast<int>(技能预制体.size())) return nullptr;
    return 技能预制体[序号].Get();
}

const engine::GameObject* Character::通用特效(int 序号) const {
    if (序号 < 0 || 序号 >= static_cast<int>(通用特效预制体.size())) return nullptr;
    return 通用特效预制体[序号].Get();
}

const std::string& Character::角色音频名(int 序号) const {
    // Static because the method returns a reference: a local empty string would be gone when the
    // caller reads it.
    static const std::string none;
    if (序号 < 0 || 序号 >= static_cast<int>(角色音频.size())) return none;
    return 角色音频[序号];
}

const std::string& Character::命中音效名(int 序号) const {
    static const std::string none;
    if (序号 < 0 || 序号 >= static_cast<int>(命中音效.size())) return none;
    return 命中音效[序号];
}

bool Character::有标志(const std::string& 标志) const {
    for (const std::string& flag : 特殊标志位表)
        if (flag == 标志) return true;
    return false;
}

// ---- small helpers --------------------------------------------------------------------------

void Character::设置朝向(int 方向) {
    // Any value other than 1 or -1, zero included, keeps the present facing, so a caller may pass
    // a neutral stick direction.
    if (方向 != 1 && 方向 != -1) return;
    攻击方向.x = static_cast<float>(方向);
    // Only the sprite's half turn depends on 角色位置; 攻击方向.x has changed already even when that
    // handle is empty. 攻击方向.y is not touched here.
    if (engine::Transform* sprite = 角色位置.Get()) sprite->localEulerAngles.y = 方向 < 0 ? 180.0f : 0.0f;
}

engine::GameObject* Character::底座对象() const {
    engine::Transform* base = 底座位置.Get();
    return base ? base->gameObject() : nullptr;
}

std::string Character::当前片段名() const {
    engine::Animator* animator = 角色动画.Get();
    if (!animator) return {};
    engine::ClipPtr clip = animator->CurrentClip();
    return clip ? clip->name : std::string();
}

// ---- lifecycle ------------------------------------------------------------------------------

void Character::Awake() {
    Component::Awake();
    // Has to run before the lines below, which use the 角色贴图 it finds. Registration follows it too,
    // so others meet a fighter whose handles are already looked up.
    查找组件();
    // The body sprite is drawn as the fighter's figure.
    if (engine::SpriteView* body = 角色贴图.Get(); body && !body->gameObject()->GetComponent<角色图形>())
        body->gameObject()->AddComponent<角色图形>();
    战斗对象缓存::注册角色(this);
    // Added only when absent, so a template that already carries the component does not end up
    // with two.
    if (!GetComponent<牵制连线>()) gameObject()->AddComponent<牵制连线>();
}

// The opponent, animator, sprite transform and body are looked up anew on each call. The other
// handles and lists are filled only while empty, so a value set earlier wins and a repeated call
// does not append the templates twice.
void Character::查找组件() {
    engine::GameObject* self = gameObject();
    操作接口* controls = Controls();
    人机控制器 = controls ? controls->查找人机(*self, true) : nullptr;
    角色动画 = self->GetComponentInChildren<engine::Animator>(true);
    角色位置 = transform();
    移动控制 = self->GetComponentInParent<engine::Body>();

    // Content names no handles: the rest of the tree is found where the fighter's tree puts it.
    if (!底座位置) {
        // The base is the physics body's transform, else the parent, else this object itself, so
        // 底座位置 is set even for a fighter without a body or parent.
        if (engine::Body* body = 移动控制.Get())
            底座位置 = body->transform();
        else
            底座位置 = transform()->parent() ? transform()->parent() : transform();
    }
    // Skipped when the base fell back to this very object: a sprite found there would be the
    // fighter's own picture, and Start would replace it with the ring.
    if (!底座贴图 && 底座位置 && 底座位置->gameObject() != self)
        底座贴图 = 底座位置->gameObject()->GetComponent<engine::SpriteView>();
    if (!角色贴图) 角色贴图 = self->GetComponentInChildren<engine::SpriteView>(true);
    if (!角色碰撞) 角色碰撞 = self->GetComponent<engine::BoxTrigger>();

    if (技能预制体.empty())
        for (const std::string& name : 技能预制体名称) 技能预制体.push_back(engine::Resources::Load(name));
    if (通用特效预制体.empty())
        for (const std::string& name : 通用特效预制体名称) 通用特效预制体.push_back(engine::Resources::Load(name));
    if (!替身特效 && !替身特效名称.empty()) 替身特效 = engine::Resources::Load(替身特效名称);

    // Sound lists of the fighter's template fill the lists that content left empty.
    if (engine::GameObject* root = 底座对象()) {
        std::string templateName = ObjectPool::KeyOf(root->name);
        if (角色音频.empty() && engine::Resources::HasSoundList(templateName, "角色音频"))
            角色音频 = engine::Resources::SoundList(templateName, "角色音频");
        if (命中音效.empty() && engine::Resources::HasSoundList(templateName, "命中音效"))
            命中音效 = engine::Resources::SoundList(templateName, "命中音效");
    }
}

void Character::OnDestroy() {
    // Unregisters before the base class tears down, the reverse of Awake.
    战斗对象缓存::注销角色(this);
    Component::OnDestroy();
}

void Character::Start() {
    Component::Start();
    // Stays -1 for a fighter on neither side, which then keeps its ring sprite and facing.
    int ringIndex = -1;
    if (状态是(角色归属, "敌方")) {
        ringIndex = 1;
        // A "幻分身" gets its side's ring but keeps the facing it was given when it was made.
        if (角色控制方 != "幻分身") {
            // Assigns both parts because 设置朝向 alone would leave an old y value in 攻击方向.
            攻击方向 = Vec2(-1, 0);
            设置朝向(-1);
        }
    } else if (状态是(角色归属, "己方")) {
        ringIndex = 0;
        if (角色控制方 != "幻分身") {
            攻击方向 = Vec2(1, 0);
            设置朝向(1);
        }
    }
    if (ringIndex >= 0 && 底座贴图)
        if (auto* store = 底座贴图->gameObject()->GetComponent<贴图存储脚本>())
            if (ringIndex < static_cast<int>(store->贴图.size())) 底座贴图->sprite = store->贴图[ringIndex];

    if (面板接口* hud = Hud())
        if (engine::GameObject* stickObject = hud->虚拟摇杆())
            if (操作接口* controls = Controls()) 摇杆组件 = controls->查找摇杆(*stickObject);

    if (engine::GameObject* root = 底座对象()) 角色名称 = WithoutClone(root->name);
    if (秘卷接口* service = 秘卷接口::当前()) service->充能秘卷初始化(绑定秘卷, this);
}

void Character::角色死亡() {
    // Makes death happen once: a further call while the body still flickers would otherwise report
    // a second death and start a second routine.
    if (是否死亡) return;
    if (操作接口* controls = Controls()) controls->停用人机(controls->查找人机(*gameObject(), false));
    if (engine::BoxTrigger* body = 角色碰撞.Get()) body->SetEnabled(false);
    受击状态 = "死亡";
    是否死亡 = true;
    是否击退 = false;
    是否冲刺 = false;
    // Drops a raised body onto its base, so a fighter killed in the air lies on the floor.
    if (角色位置 && 底座位置) 角色位置->SetPosition(底座位置->position());
    受击动画("死亡");
    if (engine::SpriteView* sprite = 角色贴图.Get()) sprite->color.a = 0.5f;
    角色死亡闪烁();
    // Reported last, when state, collider and animation already show the death. 上报死亡 false skips
    // only this report; the flicker and the destruction still happen.
    if (战斗接口* director = Director(); director && 上报死亡) director->角色死亡结算(this);
}

void Character::角色死亡闪烁() { StartRoutine(角色死亡闪烁携程()); }

// Counted from the death, which set alpha to 0.5: solid at 0.5 s, half at 1 s, solid at 2 s, gone
// with the ring at 3.5 s, root destroyed at 4 s. The handles are tested again after each wait
// because the objects may have vanished meanwhile.
engine::Routine Character::角色死亡闪烁携程() {
    const engine::Color solid(1, 1, 1, 1), half(1, 1, 1, 0.5f), gone(1, 1, 1, 0);
    co_await engine::Seconds{0.5f};
    if (角色贴图) 角色贴图->color = solid;
    co_await engine::Seconds{0.5f};
    if (角色贴图) 角色贴图->color = half;
    co_await engine::Seconds{1.0f};
    if (角色贴图) 角色贴图->color = solid;
    co_await engine::Seconds{1.5f};
    if (角色贴图) 角色贴图->color = gone;
    if (底座贴图) 底座贴图->color = gone;
    co_await engine::Seconds{0.5f};
    // The root holds the object with this component, so destroying it takes the fighter along;
    // nothing may use the members after this line.
    if (engine::GameObject* root = 底座对象(); root && world()) world()->Destroy(root);
}

void Character::默认状态维护() {
    // Walking and idle clips play only for a fighter free of attack, hit reaction and special
    // form. A running 攻击转阶段保护计时 also holds them back, so they do not overwrite the clip of a stage
    // change.
    if (!状态是(攻击状态, 基础阶段::无) || 受击状态 != "无" || !状态是(特殊形态, "暂无") || 攻击转阶段保护计时 > 0) return;
    if (engine::Animator* animator = 角色动画.Get())
        animator->Play(输入方向.x != 0 || 输入方向.y != 0 ? "移动" : "待机");
}

void Character::霸体更新() {
    // A level left over from a finished move is cleared, while active armour or a shield keeps it.
    if (霸体等级 > 0 && !是否霸体 && 状态是(攻击状态, 基础阶段::无) && !是否护盾) 霸体等级 = 0;
    // Written on every call during these stages, so another level set in the middle of a scroll or
    // summon lasts only until the next call.
    if (状态是(攻击状态, 基础阶段::秘卷) || 状态是(攻击状态, 基础阶段::通灵)) 霸体等级 = 3;
}

// Empty defaults: a fighter overrides only the callbacks it reacts to.
void Character::命中回调(const std::string&, Character*, Character*) {}
void Character::抓取回调(const std::string&, Character*, Character*) {}
void Character::A动画事件(int) {}

void Character::困难人机自定义(人机控制脚本* 人机) {
    if (人机)
        if (操作接口* controls = Controls()) controls->改用通用困难逻辑(*人机);
}

bool Character::OnAnimationEvent(const std::string& function, const engine::ClipEventArg& arg) {
    // The base class goes first, and an event it handles does not reach the branches below.
    if (Component::OnAnimationEvent(function, arg)) return true;
    const int a = arg.intValue;
    if (function == "A动画事件") {
        // The event belongs to the clip now playing, also on the frame that clip started.
        engine::ClipPtr clip;
        if (engine::Animator* animator = 角色动画.Get()) clip = animator->CurrentClip();
        // Refreshed before A动画事件 runs, so an override that reads 当前动画名 sees the clip that fired.
        // Without a clip the earlier name stays.
        if (clip) 当前动画名 = clip->name;
        // A named object on purpose: it lives to the end of this block and so spans the A动画事件
        // call. As an unnamed temporary it would end before that call.
        帧表统计::片段事件 counted(clip.get(), function, a);
        A动画事件(a);
    }
    else if (function == "攻击结束") 攻击结束();
    else if (function == "切换攻击") 切换攻击();
    else if (function == "后摇一技能可接") 后摇一技能可接(a);
    else if (function == "后摇二技能可接") 后摇二技能可接(a);
    else if (function == "后摇双技能可接") 后摇双技能可接(a);
    else if (function == "后摇奥义可接") 后摇奥义可接(a);
    else if (function == "后摇秘卷通灵可接") 后摇秘卷通灵可接(a);
    else if (function == "后摇移动可接") 后摇移动可接(a);
    else if (function == "后摇可接") 后摇可接(a);
    else if (function == "前摇组合技可接") 前摇组合技可接(a);
    else if (function == "普攻下一段可接") 普攻下一段可接(a);
    else if (function == "播放片段") {
        // The clip data's hand-over to the next clip of the same stage.
        if (engine::Animator* animator = 角色动画.Get()) animator->Play(arg.stringValue);
    } else return false;
    return true;
}
