#include "fighter/Character.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/Animator.h"
#include "engine/Assert.h"
#include "engine/BoxTrigger.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Body.h"
#include "engine/SpriteView.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "fighter/角色图形.h"
#include "fighter/帧表统计.h"
#include "fighter/战斗对象缓存.h"
#include "fighter/攻击框行.h"
#include "fighter/牵制连线.h"
#include "fighter/状态名.h"
#include "fighter/战斗服务.h"
#include "fighter/贴图存储脚本.h"
#include "state/ObjectPool.h"

ENGINE_REGISTER_COMPONENT(Character);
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

namespace {

bool IsZero(Vec2 v) { return v.SqrLength() < 1e-10f; }

float Sign(float v) { return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f); }

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// A float as the log shows it: shortest form, no trailing zeros.
std::string FloatText(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

std::string WithoutClone(std::string name) {
    const std::string clone = "(Clone)";
    for (size_t at = name.find(clone); at != std::string::npos; at = name.find(clone)) name.erase(at, clone.size());
    return name;
}

战斗接口* Director() { return 战斗接口::当前(); }
面板接口* Hud() { return 面板接口::当前(); }
操作接口* Controls() { return 操作接口::当前(); }

// Whether a handle to a control's component (held by its own class, which fighter/ does not
// include) still reads a live object.
template <class T>
bool Live(const engine::Ref<T>& ref) {
    return engine::Object::Resolve(ref.Id()) != nullptr;
}

bool BattleTimeStopped() {
    战斗接口* director = Director();
    return director && director->战斗时停();
}

float Dt() { return engine::Time::deltaTime(); }

}  // namespace

Character::Character() {
    角色体型 = {4.5f, 2.5f};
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
    if (序号 < 0 || 序号 >= static_cast<int>(技能预制体.size())) return nullptr;
    return 技能预制体[序号].Get();
}

const engine::GameObject* Character::通用特效(int 序号) const {
    if (序号 < 0 || 序号 >= static_cast<int>(通用特效预制体.size())) return nullptr;
    return 通用特效预制体[序号].Get();
}

const std::string& Character::角色音频名(int 序号) const {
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
    if (方向 != 1 && 方向 != -1) return;
    攻击方向.x = static_cast<float>(方向);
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
    查找组件();
    // The body sprite is drawn as the fighter's figure.
    if (engine::SpriteView* body = 角色贴图.Get(); body && !body->gameObject()->GetComponent<角色图形>())
        body->gameObject()->AddComponent<角色图形>();
    战斗对象缓存::注册角色(this);
    if (!GetComponent<牵制连线>()) gameObject()->AddComponent<牵制连线>();
}

void Character::查找组件() {
    engine::GameObject* self = gameObject();
    操作接口* controls = Controls();
    人机控制器 = controls ? controls->查找人机(*self, true) : nullptr;
    角色动画 = self->GetComponentInChildren<engine::Animator>(true);
    角色位置 = transform();
    移动控制 = self->GetComponentInParent<engine::Body>();

    // Content names no handles: the rest of the tree is found where the fighter's tree puts it.
    if (!底座位置) {
        if (engine::Body* body = 移动控制.Get())
            底座位置 = body->transform();
        else
            底座位置 = transform()->parent() ? transform()->parent() : transform();
    }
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
    战斗对象缓存::注销角色(this);
    Component::OnDestroy();
}

void Character::Start() {
    Component::Start();
    int ringIndex = -1;
    if (状态是(角色归属, "敌方")) {
        ringIndex = 1;
        if (角色控制方 != "幻分身") {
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
    if (秘卷接口* service = 秘卷接口::当前()) service->充能秘卷初始化(绑定秘卷, this, 角色名称);
}

void Character::角色死亡() {
    if (是否死亡) return;
    if (操作接口* controls = Controls()) controls->停用人机(controls->查找人机(*gameObject(), false));
    if (engine::BoxTrigger* body = 角色碰撞.Get()) body->SetEnabled(false);
    受击状态 = "死亡";
    是否死亡 = true;
    是否击退 = false;
    是否冲刺 = false;
    if (角色位置 && 底座位置) 角色位置->SetPosition(底座位置->position());
    受击动画("死亡");
    if (engine::SpriteView* sprite = 角色贴图.Get()) sprite->color.a = 0.5f;
    角色死亡闪烁();
    if (战斗接口* director = Director(); director && 上报死亡) director->角色死亡结算(this);
}

void Character::角色死亡闪烁() { StartRoutine(角色死亡闪烁携程()); }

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
    if (engine::GameObject* root = 底座对象(); root && world()) world()->Destroy(root);
}

void Character::默认状态维护() {
    if (!状态是(攻击状态, "无") || !状态是(受击状态, "无") || !状态是(特殊形态, "暂无") || 攻击转阶段保护计时 > 0) return;
    if (engine::Animator* animator = 角色动画.Get())
        animator->Play(输入方向.x != 0 || 输入方向.y != 0 ? "移动" : "待机");
}

void Character::霸体更新() {
    if (霸体等级 > 0 && !是否霸体 && 状态是(攻击状态, "无") && !是否护盾) 霸体等级 = 0;
    if (状态是(攻击状态, "秘卷") || 状态是(攻击状态, "通灵")) 霸体等级 = 3;
}

void Character::命中回调(const std::string&, Character*, Character*) {}
void Character::抓取回调(const std::string&, Character*, Character*) {}
void Character::A动画事件(int) {}

void Character::困难人机自定义(人机控制脚本* 人机) {
    if (人机)
        if (操作接口* controls = Controls()) controls->改用通用困难逻辑(*人机);
}

bool Character::OnAnimationEvent(const std::string& function, const engine::ClipEventArg& arg) {
    if (Component::OnAnimationEvent(function, arg)) return true;
    const int a = arg.intValue;
    if (function == "A动画事件") {
        // The event belongs to the clip now playing, also on the frame that clip started.
        engine::ClipPtr clip;
        if (engine::Animator* animator = 角色动画.Get()) clip = animator->CurrentClip();
        if (clip) 当前动画名 = clip->name;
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

// ---- frame upkeep ---------------------------------------------------------------------------

void Character::Update() {
    Component::Update();
    底座维护();
    浮空下落();
    计时轮循();
    动画帧检测();
    霸体更新();
    状态维护();
    默认状态维护();
    移动取消后摇();
    if (状态是(攻击状态, "无") && 状态是(受击状态, "无") && 判断胜利()) 攻击转阶段("胜利", "胜利", 0);
}

void Character::底座维护() {
    if (操作接口* controls = Controls(); controls && Live(摇杆组件)) 摇杆方向数据 = controls->摇杆方向(摇杆组件);
    if (连按倒计时 > 0) 连按倒计时 -= Dt();
    Move();
    冲刺();

    engine::Transform* base = 底座位置.Get();
    战斗接口* director = Director();
    if (!base || !director) return;
    if (是否脱战 && (状态是(攻击状态, "无") || 状态是(攻击状态, "退场"))) return;
    Vec3 p = base->position();
    const auto& xs = director->地图x轴边缘();
    const auto& ys = director->地图y轴边缘();
    if (p.x < xs[0]) p.x = xs[0];
    else if (p.x > xs[1]) p.x = xs[1];
    if (p.y < ys[0]) p.y = ys[0];
    else if (p.y > ys[1]) p.y = ys[1];
    base->SetPosition(Vec3(p.x, p.y, 0));
}

void Character::Move() {
    const float dt = Dt();
    战斗接口* director = Director();
    const bool inBattle = director && director->是否战斗状态();
    操作接口* controls = Controls();
    bool opponentDrives = false;
    if (controls && Live(人机控制器)) opponentDrives = controls->人机启用(人机控制器);
    bool analog = false;

    // A phantom clone keeps the direction its script gives it: no controls read into it.
    if (角色控制方 == "幻分身") {
    } else if (inBattle && 状态是(角色归属, "己方")) {
        if (!opponentDrives) {
            if (是否主控) {
                Vec2 stickDirection;
                int stickHorizontal = 0;
                bool stickAnalog = false;
                if (controls && Live(摇杆组件)) {
                    stickDirection = controls->摇杆方向(摇杆组件);
                    stickHorizontal = controls->摇杆水平方向(摇杆组件);
                    stickAnalog = controls->三百六十度(摇杆组件);
                }
                if (IsZero(stickDirection)) {
                    摇杆水平方向 = 0;
                    输入方向 = director->己方移动按键输入();
                } else {
                    输入方向 = stickDirection;
                    摇杆水平方向 = stickHorizontal;
                    analog = stickAnalog;
                }
            } else if (是否副控) {
                输入方向 = director->敌方移动按键输入();
            } else {
                输入方向 = Vec2();
            }
        }
    } else if (inBattle && 状态是(角色归属, "敌方")) {
        if (!opponentDrives) 输入方向 = director->敌方移动按键输入();
    } else {
        输入方向 = Vec2();
    }

    engine::Transform* base = 底座位置.Get();
    if (状态是(攻击状态, "无") && 状态是(受击状态, "无")) {
        if (输入方向.x > 0) {
            移动方向.x = 1;
            设置朝向(1);
        } else if (输入方向.x < 0) {
            移动方向.x = -1;
            设置朝向(-1);
        } else {
            移动方向.x = 0;
            if (摇杆水平方向 == -1) 设置朝向(-1);
            else if (摇杆水平方向 == 1) 设置朝向(1);
        }
        移动方向.y = Sign(输入方向.y);
        攻击方向.y = Sign(输入方向.y);
        if (analog) 移动方向 = 输入方向;

        是否冲刺 = false;
        冲刺速度.x = 0;
        冲刺阻力 = 0;
        if (!是否时停 && base) {
            float speed = (移动速度 + 额外移速) * 11.0f / 12.0f;
            if (speed < 1) speed = 1;
            else if (speed > 99) speed = 99;
            Vec3 p = base->position();
            p.x += speed * 移动方向.x * dt;
            p.y += speed * 移动方向.y * 0.55f * dt;
            p.z = 0;
            base->SetPosition(p);
        }
    }

    if (!IsZero(输入方向)) {
        if (连按倒计时 > 0 && 连按倒计时 < 0.15f - 5 * dt && IsZero(输入方向 - 双击摇杆输入方向)) {
            连按倒计时 = 0;
            双击摇杆输入方向 = Vec2();
            engine::Log::Info("双击摇杆！");
            if (状态是(受击状态, "无")) 双击摇杆();
        } else {
            连按倒计时 = 0.15f;
            双击摇杆输入方向 = 输入方向;
        }
    }

    if (!状态是(攻击状态, "无") && 是否变速 && !是否时停 && base) {
        Vec3 p = base->position();
        p.x += 输入方向.x * 变速速度 * dt;
        p.y += 输入方向.y * 0.55f * 变速速度2 * dt;
        p.z = 0;
        base->SetPosition(p);
    }
}

void Character::冲刺() {
    const float dt = Dt();
    engine::Transform* base = 底座位置.Get();
    engine::Transform* sprite = 角色位置.Get();
    if (!base || !sprite) return;

    if (状态是(受击状态, "无")) {
        if (是否冲刺) {
            Vec3 p = base->position();
            p.x += 冲刺方向.x * 冲刺速度.x * dt;
            base->SetPosition(p);
            if (std::fabs(sprite->position().x - 当前冲刺距离) >= 冲刺距离) {
                冲刺速度.x -= 冲刺阻力 * 10 * dt;
                if (冲刺速度.x <= 0) 是否冲刺 = false;
            }
        }
        if (是否跳跃 && std::fabs(sprite->position().y - 当前跳跃高度) >= 跳跃高度) {
            下落速度 = 0;
            跳跃加速度 = 0;
            是否跳跃 = false;
        }
        // A free fighter in no form stands on its base. A jump it is still in ends by itself, at
        // its height or on the base; a hover a move left behind never would, so once the fighter
        // is free (and out of any form) it lands.
        const bool 悬停 = 是否跳跃 && 下落速度 == 0.0f && 跳跃加速度 == 0.0f;
        if (!状态是(攻击状态, "无")) 招后悬停 = 悬停;
        else if (!悬停) 招后悬停 = false;
        if (状态是(攻击状态, "无") && (!是否跳跃 || 招后悬停) && 状态是(特殊形态, "暂无")) {
            落地();
            招后悬停 = false;
        }
    } else {
        是否冲刺 = false;
        if (是否变速) 变速解除();
    }
    if ((状态是(攻击状态, "无") || 状态是(攻击状态, "替身")) && 是否变速) 变速解除();

    if (是否击退) {
        if (冲刺速度.x > 0) {
            Vec3 p = base->position();
            p.x += 冲刺方向.x * 冲刺速度.x * dt;
            base->SetPosition(p);
            冲刺速度.x -= 冲刺阻力 * 10 * dt;
        }
        if (冲刺速度.x <= 0 && 击退存储速度 == 0) 是否击退 = false;
    }
}

void Character::浮空下落() {
    const float dt = Dt();
    engine::Transform* base = 底座位置.Get();
    engine::Transform* sprite = 角色位置.Get();
    if (!base || !sprite) return;

    if (!是否时停) {
        if (!状态是(受击状态, "无")) {
            // The base is the sprite's own transform or one above it: a sprite's move leaves an
            // ancestor where it was, so its height is read once.
            const float baseY = base->position().y;
            浮空高度 = sprite->position().y - baseY;
            if (状态是(受击状态, "浮空")) {
                下落速度 += 下落加速度 * dt;
                sprite->localPosition.y += 下落速度 * dt;
                if (sprite->position().y <= (base == sprite ? base->position().y : baseY) && 下落速度 < 0) {
                    弹地速度 = 下落速度 * 0.4f;
                    下落速度 = 0;
                    sprite->SetPosition(base->position());
                    if (是否强制弹地 || (是否可弹地 && 浮空保护等级 <= 1 && !是否霸体)) {
                        是否可弹地 = false;
                        下落速度 = -弹地速度;
                        受击动画("弹地");
                        是否强制弹地 = false;
                    } else {
                        受击动画("躺地");
                        受击状态 = "躺地";
                        if (首次击飞时血量 * 0.1f > 扫地保护值 || 是否首次击飞)
                            躺地计时 = 0.5f;
                        else if (首次击飞时血量 * 0.2f > 扫地保护值)
                            躺地计时 = 0.3f;
                        else
                            躺地计时 = 0.1f;
                    }
                }
            }
        } else if (是否跳跃) {
            下落速度 += 跳跃加速度 * dt;
            sprite->localPosition.y += 下落速度 * dt;
            if (sprite->position().y <= base->position().y && 下落速度 < 0) {
                下落速度 = 0;
                sprite->SetPosition(base->position());
                是否跳跃 = false;
            }
        }
    }

    // Pulls and follow-grabs run also during a time stop.
    if (是否吸附 && 吸附计时 > 0) {
        吸附计时 -= dt;
        if (!状态是(受击状态, "抓取") && 霸体等级 <= 2) {
            Vec3 from = base->position();
            Vec3 to(吸附目标位置.x, 吸附目标位置.y, 0);
            Vec3 delta = to - from;
            float distance = delta.Length();
            float step = 吸附速度 * dt;
            base->SetPosition(distance <= step || distance == 0 ? to : from + delta * (step / distance));
        }
        if (霸体等级 > 2 || 吸附计时 <= 0) 是否吸附 = false;
    }

    if (状态是(受击状态, "抓取") && 跟随抓取计时 > 0) {
        if (engine::Transform* anchor = 跟随抓取绑定位置.Get()) {
            Vec3 p = anchor->position();
            Vec2 o = 跟随抓取偏移位置;
            Character* holder = 跟随抓取绑定对象.Get();
            if (!holder) {
                base->SetPosition(Vec3(p.x + o.x, p.y, 0));
                sprite->SetPosition(Vec3(p.x + o.x, p.y + o.y, 0));
            } else if (状态是(holder->受击状态, "无")) {
                base->SetPosition(Vec3(p.x + o.x, p.y, 0));
                sprite->SetPosition(Vec3(p.x + o.x, p.y + holder->浮空高度 + o.y, 0));
            } else {
                跟随抓取绑定对象 = nullptr;
                跟随抓取计时 = 0;
                抓取计时 = 0.1f;
            }
        }
    }

    浮空高度 = sprite->position().y - base->position().y;
}

void Character::计时轮循() {
    const float dt = Dt();

    if (是否时停 && 时停计时 > 0) {
        时停计时 -= dt;
        if (时停计时 <= 0) {
            时停计时 = 0;
            是否时停 = false;
            if (!是否动画停止)
                if (engine::Animator* animator = 角色动画.Get()) animator->speed = 1;
            if (击退存储速度 != 0) {
                冲刺速度.x = 击退存储速度;
                击退存储速度 = 0;
            }
        }
    }

    if (是否减速 && 减速计时 > 0) {
        减速计时 -= dt;
        if (减速计时 <= 0) {
            额外移速 += 减速累积;
            是否减速 = false;
            减速累积 = 0;
            减速计时 = 0;
        }
    }
    if (是否加速 && 加速计时 > 0) {
        加速计时 -= dt;
        if (加速计时 <= 0) {
            额外移速 -= 加速累积;
            是否加速 = false;
            加速累积 = 0;
            加速计时 = 0;
        }
    }

    if (!状态是(受击状态, "无") && !是否时停) {
        if (状态是(受击状态, "僵直")) {
            僵直计时 -= dt;
            if (僵直计时 <= 0) {
                僵直计时 = 0;
                受击状态 = 浮空高度 >= 0.3f ? "浮空" : "无";
            }
        } else if (状态是(受击状态, "抓取")) {
            抓取计时 -= dt;
            if (抓取计时 <= 0) {
                抓取计时 = 0;
                跟随抓取计时 = 0;
                击飞(2, 3, "空中受击1");
                受击动画("下落");
            }
        } else if (状态是(受击状态, "躺地")) {
            躺地计时 -= dt;
            if (躺地计时 <= 0) {
                躺地计时 = 0;
                受击动画("起身");
                躺地结束();
            }
        }
    }

    auto endVanish = [this] {
        if (!是否消失) return;
        if (底座贴图) 底座贴图->color = engine::Color(1, 1, 1, 1);
        是否消失 = false;
    };
    if (是否无敌) {
        if (无敌持续计时 > 0 && !是否时停) {
            无敌持续计时 -= dt;
            if (无敌持续计时 <= 0) {
                无敌持续计时 = 0;
                无敌层数 -= 1;
                if (无敌层数 <= 0) {
                    是否无敌 = false;
                    无敌层数 = 0;
                    endVanish();
                    if (替身无敌计时 <= 0 && 角色贴图) 角色贴图->color.a = 1;
                }
            }
        }
        if (是否无敌 && 替身无敌计时 > 0 && !BattleTimeStopped()) {
            替身无敌计时 -= dt;
            if (替身无敌计时 <= 0) {
                替身无敌计时 = 0;
                无敌层数 -= 1;
                if (无敌层数 <= 0) {
                    是否无敌 = false;
                    无敌层数 = 0;
                    if (角色贴图) 角色贴图->color.a = 1;
                    endVanish();
                }
            }
        }
    }

    if (!BattleTimeStopped()) {
        技能冷却刷新计时 += dt;
        if (技能冷却刷新计时 >= 0.1f) {
            技能冷却刷新(技能冷却刷新计时);
            技能冷却刷新计时 = 0;
        }
    }

    if (攻击转阶段保护计时 > 0) {
        攻击转阶段保护计时 -= dt;
        if (攻击转阶段保护计时 < 0) 攻击转阶段保护计时 = 0;
    }
}

void Character::动画帧检测() {
    engine::Animator* animator = 角色动画.Get();
    if (!animator) return;
    engine::ClipPtr clip = animator->CurrentClip();
    if (!clip) return;
    当前动画名 = clip->name;
    if (角色贴图 && 底座位置) 角色贴图->sortingOrder = -static_cast<int>(底座位置->position().y * 100);
    if (animator->NormalizedTime() >= 0.99f && !animator->HasPendingPlay()) {
        if (Contains(当前动画名, "起身")) {
            animator->Play("待机");
            起身();
        }
        if ((Contains(当前动画名, "空中受击1") || Contains(当前动画名, "空中受击2") || Contains(当前动画名, "弹地")) &&
            状态是(受击状态, "浮空"))
            受击动画("下落");
    }
}

void Character::状态维护() {
    const float dt = Dt();
    if (当前血量 > 总血量) {
        当前血量 = 总血量;
    } else if (当前血量 < 1) {
        当前血量 = 0;
        角色死亡();
    }
    if (当前能量 > 总能量) 当前能量 = 总能量;
    if (当前奥义点数 > 总奥义点数) 当前奥义点数 = 总奥义点数;

    if (!状态是(受击状态, "无") && !状态是(攻击状态, "无")) 攻击状态 = "无";

    if (是否霸体 && !是否时停 && 霸体使用保护计时 >= 0) 霸体使用保护计时 -= dt;

    if (霸体持续计时 > 0 && 是否霸体 && !是否时停) {
        if (霸体等级 < 2) {
            霸体等级 = 2;
        } else if (霸体等级 >= 3 && 霸体使用保护计时 <= 0) {
            是否霸体 = false;
            霸体持续计时 = 0;
        }
        霸体持续计时 -= dt;
        if (霸体持续计时 <= 0) {
            if (霸体等级 < 3) {
                霸体持续计时 = 0;
                if (!是否格挡) {
                    是否霸体 = false;
                    霸体等级 = 1;
                }
            } else {
                是否霸体 = false;
                霸体持续计时 = 0;
            }
        }
    }

    if (格挡持续计时 > 0 && 是否霸体 && !是否时停) {
        if (霸体等级 <= 1) 霸体等级 = 2;
        格挡持续计时 -= dt;
        if (格挡持续计时 <= 0 && 是否格挡) {
            if (Nestrom格挡次数 < 1)
                格挡清除();
            else
                格挡次数 = 0;
        }
    }

    if (是否护盾 && !状态是(受击状态, "无")) {
        是否霸体 = false;
        是否护盾 = false;
        霸体等级 = 1;
        免伤率 = 0;
    }
    if (!状态是(受击状态, "无") && 是否格挡) 格挡清除();

    if (是否脱战 && 状态是(攻击状态, "无") && 状态是(受击状态, "无")) 攻击转阶段("退场", "秘卷通灵", 0);
}

void Character::移动取消后摇() {
    if (攻击转阶段保护计时 > 0 || !状态是(受击状态, "无") || 是否时停 || !移动可接) return;
    if (输入方向.x == 0 && 输入方向.y == 0) return;
    移动可接 = false;
    engine::Log::Info("移动取消后摇" + 攻击状态);
    移动取消阶段序号 = 阶段序号;
    攻击状态 = "无";
    移动取消后摇计时 = 0;
}

bool Character::判断胜利() const {
    战斗接口* director = Director();
    if (!director) return false;
    return (director->战斗结果() == "胜利" && 状态是(角色归属, "己方")) || (director->战斗结果() == "失败" && 状态是(角色归属, "敌方"));
}

void Character::落地() {
    是否跳跃 = false;
    下落速度 = 0;
    跳跃加速度 = 0;
    if (角色位置 && 底座位置) 角色位置->SetPosition(底座位置->position());
}

void Character::变速解除() {
    是否变速 = false;
    变速速度 = 0;
    变速速度2 = 0;
}

void Character::起身() {
    攻击状态 = "无";
    受击状态 = "无";
}

// ---- stages and follow-up windows -------------------------------------------------------------

void Character::攻击转阶段(const std::string& 状态, const std::string& 动画, int 动画帧) {
    记录出招(状态);
    攻击转阶段保护计时 = 0.1f;
    攻击状态 = 状态;
    是否冲刺 = false;
    移动可接 = 一技能可接 = 二技能可接 = 奥义可接 = 秘卷通灵可接 = 普攻可接 = 组合技可接 = false;
    if (engine::Animator* animator = 角色动画.Get()) {
        INKSTORM_ASSERT(animator->HasState(动画), 角色名称 + ": stage " + 状态 + " plays clip " + 动画 + ", which its clips lack");
        animator->Play(动画);
        if (engine::ClipPtr clip = animator->FindClip(动画))
            animator->Play(动画, 0, static_cast<float>(动画帧) / clip->frameRate / clip->length);
    }
    角色翻转();
    极难以上人机锁定攻击朝向();
}

void Character::攻击转阶段(const std::string& 状态, const std::string& 动画, int 动画帧, bool 翻转) {
    记录出招(状态);
    (void)翻转;  // callers pass false; the facing is left alone either way
    攻击转阶段保护计时 = 0.1f;
    攻击状态 = 状态;
    是否冲刺 = false;
    移动可接 = 一技能可接 = 二技能可接 = 奥义可接 = 秘卷通灵可接 = 普攻可接 = 组合技可接 = false;
    if (engine::Animator* animator = 角色动画.Get()) {
        INKSTORM_ASSERT(animator->HasState(动画), 角色名称 + ": stage " + 状态 + " plays clip " + 动画 + ", which its clips lack");
        engine::ClipPtr current = animator->CurrentClip();  // the clip playing when the stage changes
        animator->Play(动画);
        if (current) animator->Play(动画, 0, static_cast<float>(动画帧) / current->frameRate / current->length);
    }
}

void Character::攻击结束() {
    移动可接 = false;
    if (是否脱战 && 状态是(攻击状态, "退场"))
        if (engine::Transform* base = 底座位置.Get()) base->SetPosition(Vec3(-99, 0, 0));
    if (!状态是(攻击状态, "无") && 攻击转阶段保护计时 <= 0) {
        普攻可接 = 组合技可接 = 一技能可接 = 二技能可接 = 奥义可接 = 秘卷通灵可接 = false;
        霸体等级 = 是否霸体 && 是否护盾 ? 3 : (是否霸体 ? 2 : 0);
        攻击状态 = "无";
    }
}

void Character::后摇一技能可接(int a) { 一技能可接 = a != 0; }
void Character::后摇二技能可接(int a) { 二技能可接 = a != 0; }
void Character::后摇双技能可接(int a) { 一技能可接 = 二技能可接 = a != 0; }
void Character::后摇奥义可接(int a) { 奥义可接 = a != 0; }
void Character::后摇秘卷通灵可接(int a) { 秘卷通灵可接 = a != 0; }
void Character::后摇移动可接(int a) {
    if (a == 1 && 攻击转阶段保护计时 <= 0) 移动可接 = true;
}
void Character::后摇可接(int a) { 一技能可接 = 二技能可接 = 奥义可接 = 秘卷通灵可接 = a != 0; }
void Character::前摇组合技可接(int a) { 组合技可接 = a != 0; }
void Character::普攻下一段可接(int a) { 普攻可接 = a != 0; }

void Character::极难以上人机锁定攻击朝向() {
    操作接口* controls = Controls();
    if (!controls || !Live(人机控制器) || !controls->人机启用(人机控制器) ||
        static_cast<int>(controls->人机难度(人机控制器)) <= 2)
        return;
    Character* target = controls->锁定目标(人机控制器);
    if (!target || target == this || !target->底座位置 || !底座位置) return;
    if (target->是否死亡 || target->是否脱战) return;
    float dx = target->底座位置->position().x - 底座位置->position().x;
    if (std::fabs(dx) <= 0.05f) return;
    设置朝向(dx > 0 ? 1 : -1);
}

// ---- actions --------------------------------------------------------------------------------

namespace {
std::string ScrollClip(const Character& c) {
    if (c.是否双形态受击 && !状态是(c.特殊形态, "暂无")) return "秘卷通灵（" + c.特殊形态 + "）";
    return "秘卷通灵";
}
}  // namespace

void Character::使用秘卷() {
    秘卷接口* service = 秘卷接口::当前();
    if (状态是(受击状态, "无") && (状态是(攻击状态, "无") || 秘卷通灵可接) && 秘卷冷却计时 <= 0 && !是否时停) {
        攻击转阶段("秘卷", ScrollClip(*this), 0);
        霸体等级 = 3;
        落地();
        急停();
        if (service) service->秘卷(绑定秘卷, this, 角色名称);
    } else if (!状态是(受击状态, "无") && !状态是(受击状态, "抓取") && 秘卷冷却计时 <= 0 && !是否时停) {
        if (service) service->受击秘卷(绑定秘卷, this, 角色名称);
    }
}

void Character::使用通灵() {
    秘卷接口* service = 秘卷接口::当前();
    if (状态是(受击状态, "无") && (状态是(攻击状态, "无") || 秘卷通灵可接) && 通灵冷却计时 <= 0 && !是否时停) {
        攻击转阶段("通灵", ScrollClip(*this), 0);
        霸体等级 = 3;
        落地();
        急停();
        if (service) service->通灵(绑定通灵, this, 角色名称);
    } else if (!状态是(受击状态, "无") && !状态是(受击状态, "抓取") && 通灵冷却计时 <= 0 && !是否时停) {
        if (service) service->受击通灵(绑定通灵, this, 角色名称);
    }
}

void Character::使用奥义() {
    if (当前奥义点数 < 4 || !状态是(受击状态, "无") || 是否时停) return;
    if (!状态是(攻击状态, "无") && !奥义可接) return;
    攻击转阶段("奥义", "奥义", 0);
    当前奥义点数 = 0;
    落地();
    霸体等级 = 3;
}

void Character::使用替身() {
    if (状态是(受击状态, "抓取") || 状态是(受击状态, "无") || 状态是(受击状态, "死亡")) return;
    if (是否时停 || 当前奥义点数 <= 0 || 替身冷却计时 > 0) return;
    替身();
}

void Character::替身() {
    ++出招序号;
    if (按下层数 == 0) ++出招次数.替身;  // a press counts its own
    进行中出招 = 出招种类::替身;
    是否吸附 = 是否冲刺 = 是否击退 = 是否跳跃 = false;
    替身冷却计时 = std::max(替身冷却, 0.5f);
    当前奥义点数 -= 1;

    if (无敌持续计时 > 0) 无敌持续计时 = 0;
    无敌层数 = 1;
    是否无敌 = true;
    替身无敌计时 = 替身无敌延长时间 + 1.8f;

    攻击状态 = "替身";
    受击动画("替身");
    秘卷通灵可接 = 普攻可接 = 移动可接 = 一技能可接 = 二技能可接 = 奥义可接 = false;
    角色透明(0.5f);
    受击状态 = "无";

    engine::Transform* base = 底座位置.Get();
    if (替身特效 && base) {
        Vec3 p = base->position();
        生成纯特效(替身特效.Get(), Vec2(p.x, p.y), Vec2(1, 1), static_cast<int>(攻击方向.x), "替身特效", "不跟随", this);
    }

    保护值免伤率 = 0;
    扫地保护值 = 0;
    是否首次击飞 = true;
    是否可弹地 = true;
    浮空保护值 = 0;
    浮空保护等级 = 0;
    if (面板接口* hud = Hud()) hud->保护值UI更新(this, 角色控制方, 0);

    std::string opposite;
    if (状态是(角色归属, "己方")) opposite = "敌方";
    else if (状态是(角色归属, "敌方")) opposite = "己方";
    else return;
    if (!base) return;

    Vec3 own = base->position();
    float best = 100;
    Vec3 targetPoint;
    int facing = 0;
    for (Character* other : world()->FindObjectsOfType<Character>()) {
        if (other == this || other->角色归属 != opposite || !other->底座位置) continue;
        Vec3 q = other->底座位置->position();
        float dx = std::fabs(q.x - own.x);
        float dy = std::fabs(q.y - own.y);
        if (dx <= best && dy <= 3.2f) {
            best = dx;
            targetPoint = q;
            facing = static_cast<int>(other->攻击方向.x);
        }
    }
    if (状态是(角色归属, "己方")) engine::Log::Info("替身距离:" + FloatText(best));

    engine::Transform* sprite = 角色位置.Get();
    if (best < 10) {
        base->SetPosition(Vec3(targetPoint.x - 1.5f * facing, targetPoint.y, 0));
        if (sprite) {
            Vec3 b = base->position();
            sprite->SetPosition(Vec3(b.x, b.y, sprite->position().z));
        }
        if (facing == -1) 设置朝向(-1);
        else if (facing == 1) 设置朝向(1);
    } else if (sprite) {
        sprite->SetPosition(base->position());
    }
}

void Character::急停() {
    是否冲刺 = false;
    冲刺阻力 = 0;
    冲刺速度 = Vec2();
    冲刺距离 = 0;
    if (角色位置) 当前冲刺距离 = 角色位置->position().x;
}

void Character::切换攻击() {
    if (!底座位置) return;
    生成攻击框(攻击框行{.说明 = "普攻2段", .给豆类型 = "通灵", .伤害 = 150, .跟随 = "跟随底座", .宽 = 7, .深 = 2,
                        .持续 = 0.15f, .高度 = {.高 = 6}, .浮空 = {"击飞", 8, "空中受击2"},
                        .站立 = {"僵直", 1.3f, "地面受击2"}, .躺地 = {"击飞", 12, "空中受击2"},
                        .击退 = {"水平击退", 1, 10, 15}, .卡肉 = 0.1f, .抖动 = {"单次", 2}, .火花 = {"打击", 7}});
    if (战斗接口* director = Director()) director->屏幕抖动("上下", 1);
}

// ---- cooldowns and resources ------------------------------------------------------------------

void Character::技能冷却(const std::string& 类型, float 冷却时间) {
    const float t = 冷却时间;
    auto clampShort = [](float value, float low) { return value < low ? low : std::min(value, 99.0f); };
    if (类型 == "一技能") 一技能冷却计时 = std::max((1 - 一技能冷却缩减比例) * t, 0.2f);
    else if (类型 == "二技能") 二技能冷却计时 = std::max((1 - 二技能冷却缩减比例) * t, 0.2f);
    else if (类型 == "奥义") 奥义冷却计时 = clampShort(t, 0.2f);
    else if (类型 == "替身") 替身冷却计时 = clampShort(t, 0.5f);
    else if (类型 == "秘卷") 秘卷冷却计时 = clampShort(t, 0.2f);
    else if (类型 == "通灵") 通灵冷却计时 = std::max(t - 通灵冷却缩减, 0.5f);
    else if (类型 == "切人1") 秘卷冷却计时 = std::max(t - 通灵冷却缩减 * 2.5f / 3.5f, 0.5f);
    else if (类型 == "切人2") 通灵冷却计时 = std::max(t - 通灵冷却缩减 * 2.5f / 3.5f, 0.5f);
    if (面板接口* hud = Hud()) hud->状态UI更新();
}

void Character::技能冷却刷新(float time) {
    auto countDown = [time](float& timer) {
        if (timer > 0) timer = std::max(timer - time, 0.0f);
    };
    countDown(替身冷却计时);
    if (一技能冷却计时 > 0) {
        countDown(一技能冷却计时);
        if (一技能冷却计时 <= 0) 一技能命中 = false;
    }
    if (二技能冷却计时 > 0) {
        countDown(二技能冷却计时);
        if (二技能冷却计时 <= 0) 二技能命中 = false;
    }

    if (一技能3段可接计时 > 0) countDown(一技能3段可接计时);
    else countDown(一技能2段可接计时);
    if (二技能3段可接计时 > 0) countDown(二技能3段可接计时);
    else countDown(二技能2段可接计时);
    三技能2段可接计时 = std::max(三技能2段可接计时 - time, 0.0f);
    三技能3段可接计时 = std::max(三技能3段可接计时 - time, 0.0f);

    countDown(奥义冷却计时);

    if (开启秘卷充能) {
        if (当前秘卷充能点 < 总秘卷充能点) {
            if (秘卷充能计时 < 秘卷充能总时间) 秘卷充能计时 += time;
            if (秘卷充能计时 >= 秘卷充能总时间) {
                秘卷充能计时 = 0;
                当前秘卷充能点 += 1;
            }
        }
        秘卷冷却计时 = 当前秘卷充能点 >= 1 ? 0.0f : 0.2f;
    } else {
        countDown(秘卷冷却计时);
    }

    countDown(通灵冷却计时);

    if (面板接口* hud = Hud()) hud->冷却UI更新(角色控制方);
}

void Character::冷却重置() {
    替身冷却计时 = 一技能冷却计时 = 二技能冷却计时 = 秘卷冷却计时 = 通灵冷却计时 = 0.1f;
    if (开启秘卷充能) {
        秘卷充能计时 = 0;
        当前秘卷充能点 = 总秘卷充能点;
    }
    if (奥义冷却计时 > 0.1f) 奥义冷却计时 = 0.1f;
    当前奥义点数 = std::min(当前奥义点数 + 2, 总奥义点数);
}

void Character::奥义点变动(int 变动值) {
    if (状态是(受击状态, "死亡") || 当前血量 <= 0) return;
    当前奥义点数 = std::clamp(当前奥义点数 + 变动值, 0, std::max(总奥义点数, 0));
    if (面板接口* hud = Hud()) hud->状态UI更新();
}
