// Motion commands, facing, tracking, time stop and slow motion, invincibility and vanish, flashes,
// speed buffs, sounds and the spawn forwarders of Character.
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "fighter/战斗服务.h"
#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Body.h"
#include "engine/SpriteView.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "fighter/Character.h"
#include "fighter/基础阶段.h"
#include "fighter/攻击特效脚本.h"
#include "fighter/状态名.h"
#include "state/ObjectPool.h"
#include "state/音频管理脚本.h"

namespace {

constexpr const char* k增益特效 = "buff特效";

using 出招种类 = Character::出招种类;
using 出招按键 = Character::出招按键;

// The kind of move a stage belongs to, by its name (see Character::出招统计).
出招种类 种类of(const std::string& 状态) {
    if (状态.find("奥义") != std::string::npos) return 出招种类::奥义;
    if (状态.find("替身") != std::string::npos) return 出招种类::替身;
    if (状态.rfind("秘卷", 0) == 0) return 出招种类::秘卷;
    if (状态.rfind("通灵", 0) == 0) return 出招种类::通灵;
    const size_t 普攻 = 状态.find("普攻");
    const size_t 技 = 状态.find("技");
    if (普攻 == std::string::npos && 技 == std::string::npos) return 出招种类::无;
    return 普攻 < 技 ? 出招种类::普攻 : 出招种类::技能;
}

// The kind of move a button makes.
出招种类 种类of(出招按键 按键) {
    switch (按键) {
        case 出招按键::普攻: return 出招种类::普攻;
        case 出招按键::一技能:
        case 出招按键::二技能:
        case 出招按键::子技能一:
        case 出招按键::子技能二: return 出招种类::技能;
        case 出招按键::奥义: return 出招种类::奥义;
        case 出招按键::秘卷: return 出招种类::秘卷;
        case 出招按键::通灵: return 出招种类::通灵;
        case 出招按键::替身: return 出招种类::替身;
    }
    return 出招种类::无;
}

// Whether a move of `kind` started now is a new use rather than the move under way (of kind
// `underWay`) carried on: from no move, from a move of another kind, or with its kind's follow-up
// window open.
bool 新的出招(const Character& self, 出招种类 kind, 出招种类 underWay) {
    if (状态是(self.攻击状态, 基础阶段::无) || underWay != kind) return true;
    switch (kind) {
        case 出招种类::普攻: return self.普攻可接 || self.组合技可接;
        case 出招种类::技能: return self.一技能可接 || self.二技能可接 || self.子技能一可接 || self.子技能二可接;
        case 出招种类::奥义: return self.奥义可接;
        case 出招种类::秘卷:
        case 出招种类::通灵: return self.秘卷通灵可接;
        default: return false;
    }
}

void 计入(Character::出招统计& n, 出招种类 kind) {
    switch (kind) {
        case 出招种类::普攻: ++n.普攻; break;
        case 出招种类::技能: ++n.技能; break;
        case 出招种类::奥义: ++n.奥义; break;
        case 出招种类::秘卷: ++n.秘卷; break;
        case 出招种类::通灵: ++n.通灵; break;
        case 出招种类::替身: ++n.替身; break;
        default: break;
    }
}

// The input of this frame, or zero when it is too small to count.
engine::Vec2 有效输入(const Character& self) {
    return self.输入方向.SqrLength() < 1e-10f ? engine::Vec2{} : self.输入方向;
}

float 符号(float v) { return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f); }

// The root that carries the physics body: moving it moves the whole fighter.
engine::Transform* 根节点(const Character& self) {
    if (const engine::Body* body = self.移动控制.Get()) return body->transform();
    return self.底座位置.Get();
}

void 移动根节点(const Character& self, float dx, float dy) {
    if (engine::Transform* root = 根节点(self)) root->SetPosition(root->position() + engine::Vec3{dx, dy, 0});
}

engine::Vec3 精灵位置(const Character& self) {
    if (const engine::Transform* sprite = self.角色位置.Get()) return sprite->position();
    return self.transform() ? self.transform()->position() : engine::Vec3{};
}

engine::Vec3 底座坐标(const Character& self) {
    if (const engine::Transform* base = self.底座位置.Get()) return base->position();
    return {};
}

// The side a fighter opposes, or an empty string for a fighter of neither side.
std::string 对立归属(const std::string& 归属) {
    if (归属 == "己方") return "敌方";
    if (归属 == "敌方") return "己方";
    return {};
}

// Every live fighter of the scene on the given side (a scene search, not the registry).
std::vector<Character*> 场景中的角色(const Character& self, const std::string& 归属) {
    std::vector<Character*> out;
    const engine::World* world = self.world();
    if (!world || 归属.empty()) return out;
    for (Character* c : world->FindObjectsOfType<Character>())
        if (c->角色归属 == 归属 && c->底座位置) out.push_back(c);
    return out;
}

void 设置动画速度(Character& self, float speed) {
    if (engine::Animator* animator = self.角色动画.Get()) animator->speed = speed;
}

void 设置底座颜色(Character& self, engine::Color color) {
    if (engine::SpriteView* ring = self.底座贴图.Get()) ring->color = color;
}

// Ending a vanish shows the base ring again.
void 结束消失(Character& self) {
    if (!self.是否消失) return;
    设置底座颜色(self, {1, 1, 1, 1});
    self.是否消失 = false;
}

// The last layer is gone: invincibility ends; the sprite is opaque again unless the substitution
// or get-up invincibility still shows it half transparent.
void 解除全部无敌(Character& self) {
    self.是否无敌 = false;
    self.无敌层数 = 0;
    self.无敌持续计时 = 0;
    结束消失(self);
    if (!(self.替身无敌计时 > 0)) self.角色透明(1);
}

void 冻结对方(Character& self, float 时停时间, float 角色时停时间) {
    const std::string opposite = 对立归属(self.角色归属);
    if (opposite.empty()) return;
    if (战斗接口* director = 战斗接口::当前()) {
        director->时停计时() = 时停时间;
        director->战斗时停() = true;
    }
    for (Character* c : 场景中的角色(self, opposite)) {
        c->是否时停 = true;
        设置动画速度(*c, 0);
        c->时停计时 = 角色时停时间;
    }
}

// Plays one of the indexes, chosen uniformly, when every one of them lies inside the list.
void 随机播放(Character& self, std::initializer_list<int> indexes) {
    for (int index : indexes)
        if (self.角色音频名(index).empty()) return;
    const int pick = engine::Random::Range(0, static_cast<int>(indexes.size()));
    self.播放音效(*(indexes.begin() + pick));
}

}  // namespace

// ---- instant moves -----------------------------------------------------------------------------

void Character::记录出招(const std::string& 新状态) {
    ++出招序号;
    if (新状态 != 攻击状态) ++阶段序号;
    if (按下层数 > 0) return;  // the press counts what it started, by its button
    // Outside a press the stage's name tells its kind, and the current stage's the kind under way.
    const 出招种类 kind = 种类of(新状态);
    if (kind != 出招种类::无 && 新的出招(*this, kind, 种类of(攻击状态))) 计入(出招次数, kind);
    进行中出招 = kind;
}

void Character::按下(出招按键 按键) {
    using Action = void (Character::*)();
    static constexpr Action kActions[] = {&Character::使用普攻,   &Character::使用一技能, &Character::使用二技能,
                                          &Character::使用奥义,   &Character::使用秘卷,   &Character::使用通灵,
                                          &Character::使用子技能一, &Character::使用子技能二, &Character::使用替身};
    const auto index = static_cast<size_t>(按键);
    if (index >= std::size(kActions)) return;
    const 出招种类 kind = 种类of(按键);
    // Read before the action closes the windows. A substitution is never a move carried on.
    const bool 新招 = kind == 出招种类::替身 || 新的出招(*this, kind, 进行中出招);
    const unsigned 序号 = 出招序号;
    const std::string 原状态 = 攻击状态;
    const float 原冷却 = kind == 出招种类::秘卷 ? 秘卷冷却计时 : kind == 出招种类::通灵 ? 通灵冷却计时 : 0;

    ++按下层数;
    (this->*kActions[index])();
    --按下层数;

    const float 冷却 = kind == 出招种类::秘卷 ? 秘卷冷却计时 : kind == 出招种类::通灵 ? 通灵冷却计时 : 0;
    const bool 出招 = 出招序号 != 序号 || (攻击状态 != 原状态 && !状态是(攻击状态, 基础阶段::无)) || 冷却 > 原冷却;
    if (!出招) return;
    if (新招) 计入(出招次数, kind);
    if (!状态是(攻击状态, 基础阶段::无)) 进行中出招 = kind;
}

void Character::水平瞬移(float d1) { 移动根节点(*this, 攻击方向.x * d1, 0); }

void Character::四面瞬移(float d1, float d2) {
    const engine::Vec2 input = 有效输入(*this);
    移动根节点(*this, 攻击方向.x * d1, input.y * d2);
}

void Character::四面瞬移(float d0, float d1, float d2) {
    const engine::Vec2 input = 有效输入(*this);
    if (input == engine::Vec2{})
        移动根节点(*this, 攻击方向.x * d0, input.y * d2);
    else
        移动根节点(*this, input.x != 0 ? 攻击方向.x * d1 : 0.0f, input.y * d2);
}

void Character::四面瞬移可控(float d0, float d1, float d2) {
    const engine::Vec2 input = 有效输入(*this);
    if (input == engine::Vec2{})
        移动根节点(*this, input.x * d0, input.y * d2);
    else
        移动根节点(*this, input.x != 0 ? input.x * d1 : 0.0f, input.y * d2);
}

// ---- motion set-ups ----------------------------------------------------------------------------

void Character::水平冲刺(float 距离, float 速度, float 阻力) {
    冲刺速度.x = std::fabs(速度);
    冲刺阻力 = 阻力;
    是否冲刺 = true;
    冲刺方向.x = 速度 > 0 ? 攻击方向.x : -攻击方向.x;  // a negative speed dashes backwards
    冲刺距离 = 距离;
    当前冲刺距离 = 精灵位置(*this).x;
}

void Character::变速启动(float 速度) { 变速启动(速度, 速度); }

void Character::变速启动(float 速度, float 速度2) {
    变速速度 = 速度;
    变速速度2 = 速度2;
    是否变速 = true;
}

void Character::起跳(float 高度, float 速度, float 加速度) {
    if (engine::Transform* sprite = 角色位置.Get()) {
        sprite->SetPosition(sprite->position() + engine::Vec3{0, 0.1f, 0});
        当前跳跃高度 = sprite->position().y;
    }
    跳跃高度 = 高度;
    下落速度 = 速度;
    是否跳跃 = true;
    跳跃加速度 = 加速度;
}

void Character::滞空(float a) {
    跳跃加速度 = 0;
    下落速度 = 0;
    是否跳跃 = true;
    engine::Transform* sprite = 角色位置.Get();
    if (sprite && 底座位置) sprite->SetPosition(底座位置->position() + engine::Vec3{0, a, 0});
}

// ---- facing ------------------------------------------------------------------------------------

void Character::角色翻转() {
    if (输入方向.x > 0 || 摇杆水平方向 == 1) 设置朝向(1);
    if (输入方向.x < 0 || 摇杆水平方向 == -1) 设置朝向(-1);
    攻击方向.y = 符号(输入方向.y);
}

void Character::反向翻转() {
    if (输入方向.x > 0 || 摇杆水平方向 == 1) 设置朝向(-1);
    if (输入方向.x < 0 || 摇杆水平方向 == -1) 设置朝向(1);
    攻击方向.y = 符号(输入方向.y);
}

void Character::自身翻转() {
    if (攻击方向.x == 1 || 摇杆水平方向 == 1)
        设置朝向(-1);
    else if (攻击方向.x == -1 || 摇杆水平方向 == -1)
        设置朝向(1);
}

// ---- tracking ----------------------------------------------------------------------------------

Character* Character::追踪最近敌方() {
    const engine::Vec3 own = 底座坐标(*this);
    float best = 100;
    Character* target = nullptr;
    for (Character* c : 场景中的角色(*this, 对立归属(角色归属))) {
        const float dx = std::fabs(c->底座位置->position().x - own.x);
        if (dx <= best) {  // on equal distance the later one wins
            best = dx;
            target = c;
        }
    }
    return target;
}

void Character::追踪范围内敌方(float 追踪x, float 追踪y) {
    const engine::Vec3 own = 底座坐标(*this);
    float best = 100;
    engine::Vec2 point{0, 0};
    for (Character* c : 场景中的角色(*this, 对立归属(角色归属))) {
        const engine::Vec3 base = c->底座位置->position();
        const float d = engine::Vec3::Distance(base, own);
        if (d <= best) {
            best = d;
            point = {base.x, base.y};
        }
    }
    if (std::fabs(point.x - own.x) <= 追踪x && std::fabs(point.y - own.y) <= 追踪y)
        if (engine::Transform* base = 底座位置.Get()) base->SetPosition({point.x, point.y, 0});
}

// ---- time --------------------------------------------------------------------------------------

void Character::时停(float 时停时间) { 冻结对方(*this, 时停时间, 时停时间); }

void Character::时停(float 时停时间, float 停帧时间) { 冻结对方(*this, 时停时间, 时停时间 + 停帧时间); }

void Character::时缓(float 时缓尺度, float 时缓时间) {
    // A scale of 0 would pause the game with nothing left to end the slow motion; a negative one
    // means nothing.
    if (!(时缓尺度 > 0)) {
        engine::Log::Warning("时缓尺度必须大于0，已忽略");
        return;
    }
    // The director counts the slow motion down and restores the time scale: without it the
    // slow motion would never end.
    战斗接口* director = 战斗接口::当前();
    if (!director) return;
    engine::Time::SetTimeScale(时缓尺度);
    director->时间缓速() = true;
    director->时缓计时() = 时缓尺度 * 时缓时间;
    director->时缓尺度() = 时缓尺度;
}

void Character::动画停止() {
    是否动画停止 = true;
    设置动画速度(*this, 0);
}

void Character::动画停止解除() {
    是否动画停止 = false;
    设置动画速度(*this, 1);
}

// ---- invincibility and vanish ------------------------------------------------------------------

void Character::定时无敌(float time) {
    if (是否无敌) {
        if (!(无敌持续计时 > 0)) ++无敌层数;  // a running timed layer is replaced, not stacked
    } else {
        无敌层数 = 1;
        是否无敌 = true;
    }
    无敌持续计时 = time;
    结束消失(*this);
}

void Character::无敌() {
    if (是否无敌) {
        ++无敌层数;
    } else {
        无敌层数 = 1;
        是否无敌 = true;
    }
    结束消失(*this);
}

void Character::无敌解除() {
    --无敌层数;
    if (无敌层数 <= 0) 解除全部无敌(*this);
}

void Character::定时消失(float time) {
    定时无敌(time);
    是否消失 = true;
    设置底座颜色(*this, {1, 1, 1, 0});
}

void Character::消失() {
    无敌();
    是否消失 = true;
    设置底座颜色(*this, {1, 1, 1, 0});
}

void Character::消失解除() {
    --无敌层数;
    if (无敌层数 <= 0) 解除全部无敌(*this);
}

void Character::角色透明(float 透明度) {
    if (engine::SpriteView* sprite = 角色贴图.Get()) sprite->color.a = 透明度;
}

// ---- flash, speed buffs and sounds -------------------------------------------------------------

void Character::命中滤镜(float time) { StartRoutine(命中滤镜协程(time)); }

engine::Routine Character::命中滤镜协程(float time) {
    co_await engine::Seconds{time};
    if (engine::SpriteView* sprite = 角色贴图.Get()) {
        sprite->material.SetFloat("_FlashAmount", 0);
        sprite->material.SetColor("_FlashColor", engine::Color{1, 1, 1, 1});
    }
}

void Character::移速减少(float 减速比例, float 时间) {
    const float s = 移动速度 * 减速比例;
    额外移速 -= s;
    减速累积 += s;  // the whole accumulated slow is given back when the timer ends
    减速计时 = 时间;
    是否减速 = true;
    if (const engine::GameObject* effect = engine::Resources::Load(k增益特效)) {
        const engine::Vec3 sprite = 精灵位置(*this);
        生成纯特效({.特效 = effect, .生成位置 = {sprite.x, sprite.y}, .水平方向 = 1, .动画 = "移速减少", .跟随类型 = "跟随角色", .绑定角色 = this,
               .消失时间 = 时间});
    }
}

void Character::移速增加(float 加速比例, float 时间) {
    const float s = 移动速度 * 加速比例;
    额外移速 += s;
    加速累积 += s;
    加速计时 = 时间;
    是否加速 = true;
    if (const engine::GameObject* effect = engine::Resources::Load(k增益特效)) {
        const engine::Vec3 sprite = 精灵位置(*this);
        生成纯特效({.特效 = effect, .生成位置 = {sprite.x, 底座坐标(*this).y}, .水平方向 = 1, .动画 = "移速增加", .跟随类型 = "跟随底座", .绑定角色 = this,
               .消失时间 = 时间});
    }
}

engine::GameObject* Character::播放音效(int 音频索引) {
    const std::string& clip = 角色音频名(音频索引);  // empty for an index outside the list
    if (clip.empty()) return nullptr;
    音频管理脚本* audio = 音频管理脚本::Instance.Get();
    return audio ? audio->播放音频(clip, 1) : nullptr;
}

void Character::播放音效(int 音频索引1, int 音频索引2) { 随机播放(*this, {音频索引1, 音频索引2}); }

void Character::播放音效(int 音频索引1, int 音频索引2, int 音频索引3) {
    随机播放(*this, {音频索引1, 音频索引2, 音频索引3});
}

void Character::播放音效(int 音频索引1, int 音频索引2, int 音频索引3, int 音频索引4) {
    随机播放(*this, {音频索引1, 音频索引2, 音频索引3, 音频索引4});
}

// ---- spawning ----------------------------------------------------------------------------------



void Character::生成墙体框(const 墙体框行& 行, engine::Vec2 生成位置, Character* 绑定角色) {
    if (战斗接口* director = 战斗接口::当前()) director->生成墙体框(行, 生成位置, 绑定角色);
}

engine::GameObject* Character::生成纯特效(const 纯特效参数& 参数) {
    战斗接口* director = 战斗接口::当前();
    if (!director) return nullptr;
    return director->生成纯特效(参数);
}

engine::GameObject* Character::生成攻击特效(const engine::GameObject* 特效, engine::Vec2 生成位置,
                                            engine::Vec2 生成大小, int 水平方向, const std::string& 动画,
                                            Character* 绑定角色, const std::string& 归属,
                                            const std::string& 特殊功能, int 特殊序号) {
    engine::GameObject* object = ObjectPool::Instance().GetObject(特效);
    if (!object) return nullptr;

    攻击特效脚本* script = object->GetComponent<攻击特效脚本>();
    if (!script) script = object->GetComponentInChildren<攻击特效脚本>(true);
    if (script) script->初始化(绑定角色, 归属, 水平方向, 特殊功能, 特殊序号);

    engine::Transform* root = object->transform();
    root->SetPosition({生成位置.x, 生成位置.y, 0});
    engine::Animator* animator = object->GetComponent<engine::Animator>();
    if (!animator) animator = object->GetComponentInChildren<engine::Animator>(true);
    if (animator) animator->Play(动画);

    root->localScale = {root->localScale.x * 生成大小.x, root->localScale.y * 生成大小.y, 1};
    if (水平方向 == 1)
        root->SetEulerAngles({0, 0, 0});
    else if (水平方向 == -1)
        root->SetEulerAngles({0, 180, 0});
    return object;
}

// ---- small shared helpers -------------------------------------------------------------------

void Character::技能图标刷新() {
    面板接口* hud = 面板接口::当前();
    if (!hud) return;
    auto icon = [this](std::size_t i) { return i < 技能图标.size() ? 技能图标[i] : std::string(); };
    hud->技能图标更新(this, 阵营of(角色控制方), {.一技能 = icon(0), .二技能 = icon(1), .奥义 = icon(2)});
}

bool Character::属于(std::string_view 名称, std::initializer_list<std::string_view> 名单) {
    for (std::string_view n : 名单)
        if (名称 == n) return true;
    return false;
}
