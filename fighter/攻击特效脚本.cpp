/*
 * Drives one pooled effect from hand-out to return. 初始化 binds it to an owner and resets its
 * motion; after that, control arrives by two paths. Clip frame events enter through
 * OnAnimationEvent, and Update runs Move each frame. Both work on the same flags and timers: the
 * event side arms travel, clamp and countdowns, and Move carries them out. 对象池销毁 ends the use, and
 * 出池代数 changes at both ends so that holders can tell one use from the next. Spawning is handed to
 * the battle director, which may be absent.
 */
#include "fighter/攻击特效脚本.h"

#include <cmath>
#include <set>

#include "fighter/战斗服务.h"
#include "engine/Animator.h"
#include "engine/BoxTrigger.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "fighter/Attack.h"
#include "fighter/Character.h"
#include "fighter/帧表统计.h"
#include "fighter/特效绘制.h"
#include "state/ObjectPool.h"
#include "state/音频管理脚本.h"

ENGINE_REGISTER_COMPONENT(攻击特效脚本);
// The names declared from here on are the same strings that OnAnimationEvent compares against, so
// adding or renaming an event means changing both places.
ENGINE_DECLARE_EVENT_FUNCTION(攻击特效_B动画事件, "B动画事件");
ENGINE_DECLARE_EVENT_FUNCTION(攻击特效_停止移动, "停止移动");
ENGINE_DECLARE_EVENT_FUNCTION(攻击特效_水平瞬移, "水平瞬移");
ENGINE_DECLARE_EVENT_FUNCTION(攻击特效_飞行物, "飞行物");
ENGINE_DECLARE_EVENT_FUNCTION(攻击特效_特效滞空, "特效滞空");
ENGINE_DECLARE_EVENT_FUNCTION(攻击特效_特效单次限位, "特效单次限位");
ENGINE_DECLARE_EVENT_FUNCTION(攻击特效_定时销毁, "定时销毁");
ENGINE_DECLARE_EVENT_FUNCTION(攻击特效_对象池销毁, "对象池销毁");
ENGINE_DECLARE_EVENT_FUNCTION(攻击特效_播放音效, "播放音效");
ENGINE_DECLARE_EVENT_FUNCTION(攻击特效_播放片段, "播放片段");

namespace {
// The effect root of a pooled tree: the nearest object at or above `object` that is a copy of a
// template (its name carries "(Clone)"); an object built by hand falls back to its top ancestor.
engine::GameObject* EffectRootOf(engine::GameObject* object) {
    // The walk goes upwards and stops at the first copy, so an effect parented under another
    // template copy still finds its own root.
    for (engine::GameObject* o = object; o; o = o->parent())
        if (o->name.find("(Clone)") != std::string::npos) return o;
    engine::GameObject* top = object;
    while (top && top->parent()) top = top->parent();
    return top;
}

// The director, or nullptr with one warning per kind of call.
战斗接口* Director(const char* what) {
    战斗接口* director = 战斗接口::当前();
    static std::set<std::string> warned;
    // The insert runs only when the director is missing, and its second member is true only the
    // first time a text is added, so repeated calls stay quiet.
    if (!director && warned.insert(what).second)
        engine::Log::Warning(std::string("特效：没有战斗通用事件，") + what + "未执行");
    return director;
}
}  // namespace

void 攻击特效脚本::VisitFields(engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("特效限位", 特效限位);
    v.Field("特效限位裕度", 特效限位裕度);
    v.Field("是否飞行物", 是否飞行物);
    v.Field("下落加速度", 下落加速度);
    v.Field("通用特效预制体", 通用特效预制体名称);
    v.Field("特效音频", 特效音频);
    v.Field("命中音效", 命中音效);
}

void 攻击特效脚本::Awake() {
    Component::Awake();
    // The root must be settled first: the collider below is read from it and the sound list key is
    // made from its name.
    if (特效底座 == nullptr) 特效底座 = EffectRootOf(gameObject());
    if (底座碰撞 == nullptr && 特效底座 != nullptr) 底座碰撞 = 特效底座->GetComponent<engine::BoxTrigger>();
    if (!GetComponent<特效绘制>()) gameObject()->AddComponent<特效绘制>();
    // An empty name still adds a null entry, so the indices given to 通用特效 keep matching the
    // authored name list.
    if (通用特效预制体.empty())
        for (const std::string& name : 通用特效预制体名称)
            通用特效预制体.push_back(name.empty() ? nullptr : engine::Resources::Load(name));
    // Sound lists written in the template's `sounds` section.
    const std::string key = ObjectPool::KeyOf(特效底座 != nullptr ? 特效底座->name : gameObject()->name);
    // Lists already filled from the fields win; the template's list is only a fallback, here and
    // for 命中音效.
    if (特效音频.empty() && engine::Resources::HasSoundList(key, "特效音频"))
        特效音频 = engine::Resources::SoundList(key, "特效音频");
    if (命中音效.empty() && engine::Resources::HasSoundList(key, "命中音效"))
        命中音效 = engine::Resources::SoundList(key, "命中音效");
}

void 攻击特效脚本::OnEnable() {
    Component::OnEnable();
    if (特效动画 == nullptr) {
        特效动画 = GetComponent<engine::Animator>();
        if (特效动画 == nullptr) 特效动画 = gameObject()->GetComponentInChildren<engine::Animator>(true);
    }
}

void 攻击特效脚本::Update() {
    Component::Update();
    Move();
    engine::Animator* animator = 特效动画.Get();
    // Read after Move, whose event handler may switch clips. Without an animator the name becomes
    // empty instead of keeping the last one.
    当前动画名 = animator ? animator->CurrentStateName() : std::string();
}

void 攻击特效脚本::特效事件(const std::string&) {}
void 攻击特效脚本::B动画事件(int) {}
void 攻击特效脚本::命中回调(const std::string&, Character*, Character*) {}
void 攻击特效脚本::抓取回调(const std::string&, Character*, Character*) {}

bool 攻击特效脚本::OnAnimationEvent(const std::string& function, const engine::ClipEventArg& arg) {
    if (function == "B动画事件") {
        const engine::Animator* animator = 特效动画.Get();
        const engine::ClipPtr clip = animator ? animator->CurrentClip() : nullptr;
        // Both clip and this object live to the end of the branch, so they span the handler, which
        // may itself change clips or return the effect.
        帧表统计::片段事件 counted(clip.get(), function, arg.intValue);
        B动画事件(arg.intValue);
    } else if (function == "停止移动") {
        停止移动();
    } else if (function == "水平瞬移") {
        水平瞬移(arg.floatValue);
    } else if (function == "飞行物") {
        飞行物(arg.intValue);
    } else if (function == "特效滞空") {
        特效滞空(arg.floatValue);
    } else if (function == "特效单次限位") {
        特效单次限位(arg.floatValue);
    } else if (function == "定时销毁") {
        定时销毁(arg.floatValue);
    } else if (function == "对象池销毁") {
        对象池销毁();
    } else if (function == "播放音效") {
        播放音效(arg.intValue);
    } else if (function == "播放片段") {
        // The clip data's own hand-over from one clip to the next.
        特效转阶段(arg.stringValue, 0);
    } else {
        // Unknown names go to the base class, and its result is what the caller sees.
        return Component::OnAnimationEvent(function, arg);
    }
    return true;
}

engine::Transform* 攻击特效脚本::底座变换() const {
    engine::GameObject* root = 特效底座.Get();
    return root ? root->transform() : transform();
}

const engine::GameObject* 攻击特效脚本::通用特效(int 序号) const {
    if (序号 < 0 || 序号 >= static_cast<int>(通用特效预制体.size())) return nullptr;
    return 通用特效预制体[序号].Get();
}

void 攻击特效脚本::初始化(Character* 绑定角色_, const std::string& 归属_, int 攻击方向_,
                          const std::string& 特殊功能_, int 特殊序号_) {
    绑定角色 = 绑定角色_;
    归属 = 归属_;
    攻击方向 = 攻击方向_;
    特殊功能 = 特殊功能_;
    特殊序号 = 特殊序号_;
    ++出池代数;
    // Clamp and projectile flags do not carry over between uses; whoever wants them must set them
    // after this call. 特效限位裕度 is not reset.
    特效限位 = false;
    是否飞行物 = false;
    engine::Transform* root = 底座变换();
    const engine::Vec3 rootPosition = root->position();
    // Puts the body back on the root, undoing height left by 竖直移动 or 特效滞空 in the previous use.
    transform()->SetPosition({rootPosition.x, rootPosition.y, 0});
    初始水平位置 = rootPosition.x;
    初始竖直位置 = transform()->position().y;
    // True means no travel is pending, so Move leaves the effect still until 水平移动 or 竖直移动 clears
    // the matching flag.
    是否落地 = true;
    是否停止移动 = true;
}

void 攻击特效脚本::限位(float m) {
    战斗接口* director = 战斗接口::当前();
    if (!director) return;
    const float L = director->地图x轴边缘()[0], R = director->地图x轴边缘()[1];
    const float B = director->地图y轴边缘()[0], T = director->地图y轴边缘()[1];
    engine::Transform* root = 底座变换();
    const engine::Vec3 p = root->position();
    // Acts only when the effect is at or past the edge it faces. With L = -10 and m = 2, a
    // left-facing root at -12.5 is put at -12 and stops, while a right-facing one there is left
    // alone and can travel in. The height is clamped only in this case too.
    if ((p.x <= L - m && 攻击方向 == -1) || (p.x >= R + m && 攻击方向 == 1)) {
        是否停止移动 = true;
        root->SetPosition({engine::Clamp(p.x, L - m, R + m), engine::Clamp(p.y, B, T), 0});
    }
}

void 攻击特效脚本::Move() {
    const float dt = engine::Time::deltaTime();
    engine::Transform* root = 底座变换();

    // Runs before travel, so a step taken below can pass the margin for one frame before it is
    // pulled back.
    if (特效限位) 限位(特效限位裕度);

    if (!是否停止移动) {
        const engine::Vec3 p = root->position();
        root->SetPosition({p.x + dt * 水平移动速度 * static_cast<float>(攻击方向), p.y, 0});
        // Distance is tested after the step, so travel can overshoot by up to one step: distance 1
        // at speed 10 with dt 0.03 gives 0.3, 0.6, 0.9, then stops at 1.2.
        if (std::fabs(root->position().x - 初始水平位置) >= 水平移动距离) 是否停止移动 = true;
    }

    if (!是否落地) {
        const float y = transform()->position().y;
        // Taking x from the root keeps the body over it during combined travel. The test below
        // uses the absolute distance, so a negative speed moves down.
        transform()->SetPosition({root->position().x, y + 竖直移动速度 * dt, 0});
        if (std::fabs(transform()->position().y - 初始竖直位置) >= 竖直移动距离) 是否落地 = true;
    }

    if (是否开始消失 && 消失计时 > 0) {
        消失计时 -= dt;
        if (消失计时 <= 0) {
            消失计时 = 0;
            是否开始消失 = false;
            // The return also disarms the event timer, so when both run out in the same frame 特效事件
            // is not called.
            对象池销毁();
        }
    }

    if (是否开始特效事件 && 特效事件计时 > 0) {
        特效事件计时 -= dt;
        if (特效事件计时 <= 0) {
            特效事件计时 = 0;
            // Disarmed before the handler runs; clearing it afterwards would wipe out an event the
            // handler had just armed.
            是否开始特效事件 = false;
            const std::string 效果 = 特效事件效果;  // the handler may arm the next event
            特效事件(效果);
        }
    }
}

void 攻击特效脚本::水平移动(float 移动距离, float 移动速度) {
    水平移动速度 = 移动速度;
    水平移动距离 = 移动距离;
    // Distance is measured from here, so a call during travel starts a full new distance.
    初始水平位置 = 底座变换()->position().x;
    是否停止移动 = false;
}

void 攻击特效脚本::停止移动() { 是否停止移动 = true; }

void 攻击特效脚本::水平瞬移(float 移动距离) {
    engine::Transform* root = 底座变换();
    const engine::Vec3 p = root->position();
    // 初始水平位置 is left alone, so a jump during travel counts towards its distance: after 2 of 5
    // units, a jump of 3 forward makes the next forward step the last.
    root->SetPosition({p.x + static_cast<float>(攻击方向) * 移动距离, p.y, 0});
}

void 攻击特效脚本::竖直移动(float 移动距离, float 移动速度) {
    竖直移动速度 = 移动速度;
    竖直移动距离 = 移动距离;
    初始竖直位置 = transform()->position().y;
    是否落地 = false;
}

void 攻击特效脚本::斜向移动(float, float, float) {}

void 攻击特效脚本::飞行物(int 是否) { 是否飞行物 = 是否 != 0; }

void 攻击特效脚本::特效滞空(float 移动距离) {
    const engine::Vec3 p = transform()->position();
    transform()->SetPosition({p.x, p.y + 移动距离, 0});
}

void 攻击特效脚本::特效单次限位(float 允许超出距离) { 限位(允许超出距离); }

void 攻击特效脚本::定时销毁(float 消失时间) {
    // A second call replaces the pending time. Move counts down only positive values, so zero or
    // less does not return the effect.
    消失计时 = 消失时间;
    是否开始消失 = true;
}

void 攻击特效脚本::定时特效事件(float 时间, const std::string& 效果) {
    特效事件效果 = 效果;
    特效事件计时 = 时间;
    是否开始特效事件 = true;
}

void 攻击特效脚本::对象池销毁() {
    特殊功能.clear();
    特殊序号 = 0;
    特效事件效果.clear();
    是否开始消失 = false;
    是否开始特效事件 = false;
    消失计时 = 0;
    特效事件计时 = 0;
    // Raised before anything is torn down, so a generation remembered from this use no longer
    // matches from here on.
    ++出池代数;

    engine::GameObject* root = 特效底座.Get();
    if (!root) root = gameObject();
    engine::World* world = root->world();
    // Boxes carried on the root ("跟随底座") belong to this use: they must not come back to life
    // with the next one.
    std::vector<engine::GameObject*> boxes;
    // The boxes are gathered first and destroyed afterwards, so the tree is not altered while it
    // is being walked. The root itself is skipped because it goes back to the pool.
    root->ForEachInTree([&](engine::GameObject& o) {
        if (&o != root && o.GetComponent<Attack>()) boxes.push_back(&o);
    });
    for (engine::GameObject* box : boxes) {
        // Deactivation does not depend on the world, so a box is switched off even when there is
        // none to destroy it.
        box->SetActive(false);
        if (world) world->Destroy(box);
    }
    // Detaches the root from whatever it was following by moving it under its pool group; if no
    // such group is found, it keeps its current parent.
    if (world)
        if (engine::GameObject* group = world->Find(ObjectPool::KeyOf(root->name) + "Pool"))
            root->transform()->SetParent(group->transform(), true);
    ObjectPool::Instance().PushObject(root);
}

void 攻击特效脚本::特效转阶段(const std::string& 动画, int 动画帧) {
    engine::Animator* animator = 特效动画.Get();
    if (!animator) return;
    engine::ClipPtr clip = animator->FindClip(动画);
    if (!clip) return;
    float start = 0;
    // Converts the frame to a fraction of the clip: frame 6 at 12 frames per second is 0.5 s,
    // which in a 2 s clip gives 0.25. A clip without rate or length starts at 0, avoiding a
    // division by zero.
    if (clip->frameRate > 0 && clip->length > 0) start = static_cast<float>(动画帧) / clip->frameRate / clip->length;
    animator->Play(动画, 0, start);
}

void 攻击特效脚本::播放音效(int 音频索引) {
    if (音频索引 < 0 || 音频索引 >= static_cast<int>(特效音频.size())) return;
    if (音频管理脚本* audio = 音频管理脚本::Instance.Get()) audio->播放音频(特效音频[音频索引], 1);
}

// The name is taken by value because the routine resumes after the caller's string may be gone.
engine::Routine 攻击特效脚本::动画切换协程(std::string 动画名, int 动画帧, float time) {
    co_await engine::Seconds{time};
    特效转阶段(动画名, 动画帧);
}

// Independent of 消失计时: starting another routine adds a second wait, whereas calling 定时销毁 again
// replaces the first.
engine::Routine 攻击特效脚本::定时销毁协程(float time) {
    co_await engine::Seconds{time};
    对象池销毁();
}

void 攻击特效脚本::生成攻击框(const 攻击框行& 行, engine::Vec2 生成位置, float 朝向) {
    // The owner is passed on even when it is null; only the director is checked here.
    if (战斗接口* director = Director("生成攻击框")) director->生成攻击框(行, 生成位置, 朝向, 绑定角色.Get(), this);
}

void 攻击特效脚本::生成抓取框(const 抓取框行& 行, engine::Vec2 生成位置, float 朝向) {
    if (战斗接口* director = Director("生成抓取框")) director->生成抓取框(行, 生成位置, 朝向, 绑定角色.Get(), this);
}

void 攻击特效脚本::生成纯特效(const 纯特效参数& 参数) {
    // The record goes through unchanged, so the caller must set 绑定特效 itself if the pure effect is
    // to follow this one.
    if (战斗接口* director = Director("生成纯特效")) director->生成纯特效(参数);
}
