/*
 * Runs a pooled visual effect, from recording its sprite colour and scale to handing the object
 * back to its pool. Clip events arrive by name and are dispatched to the sound, immediate return
 * or delayed return methods. 初始化 stores the scale that the return later restores, so it has to run
 * before anything rescales the effect for this use.
 */
#include "fighter/纯特效脚本.h"

#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/Resources.h"
#include "engine/SpriteView.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "fighter/Character.h"
#include "fighter/特效绘制.h"
#include "state/ObjectPool.h"
#include "state/音频管理脚本.h"

ENGINE_REGISTER_COMPONENT(纯特效脚本);
ENGINE_DECLARE_EVENT_FUNCTION(纯特效_对象池销毁, "对象池销毁");
ENGINE_DECLARE_EVENT_FUNCTION(纯特效_定时销毁, "定时销毁");
ENGINE_DECLARE_EVENT_FUNCTION(纯特效_播放音效, "播放音效");

void 纯特效脚本::VisitFields(engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("特殊功能", 特殊功能);
    v.Field("特殊序号", 特殊序号);
    v.Field("持续时间", 持续时间);
    v.Field("消失时间", 消失时间);
    v.Field("飞行时间", 飞行时间);
    v.Field("特效音频", 特效音频);
}

void 纯特效脚本::Awake() {
    Component::Awake();
    if (贴图 == nullptr) 贴图 = gameObject()->GetComponentInChildren<engine::SpriteView>(true);
    if (!GetComponent<特效绘制>()) gameObject()->AddComponent<特效绘制>();
    // The resource list is keyed by pool name and only fills in when the fields supplied no
    // sounds.
    const std::string key = ObjectPool::KeyOf(gameObject()->name);
    if (特效音频.empty() && engine::Resources::HasSoundList(key, "特效音频"))
        特效音频 = engine::Resources::SoundList(key, "特效音频");
}

void 纯特效脚本::OnEnable() {
    Component::OnEnable();
    // Recorded on the first enable that has a sprite, so a tint left from an earlier use is not
    // taken as the base colour.
    if (!已记录颜色_ && 贴图 != nullptr) {
        颜色 = 贴图->color;
        已记录颜色_ = true;
    }
}

void 纯特效脚本::Update() { Component::Update(); }

bool 纯特效脚本::OnAnimationEvent(const std::string& function, const engine::ClipEventArg& arg) {
    if (function == "对象池销毁") {
        对象池销毁();
    } else if (function == "定时销毁") {
        定时销毁(arg.floatValue);
    } else if (function == "播放音效") {
        播放音效(arg.intValue);
    } else {
        // Names not handled here go to the base class, whose result is passed on.
        return Component::OnAnimationEvent(function, arg);
    }
    return true;
}

// The scale and fighter are stored on the script of 特效实体, which may be a different object from
// this one.
void 纯特效脚本::初始化(Character* 绑定角色_, engine::GameObject* 特效实体) {
    是否定时销毁 = false;
    if (!特效实体) return;
    纯特效脚本* target = 特效实体->GetComponent<纯特效脚本>();
    if (!target) return;
    const engine::Vec3 scale = 特效实体->transform()->localScale;
    target->原始大小 = {scale.x, scale.y};
    target->已记录大小_ = true;
    target->绑定角色 = 绑定角色_;
}

void 纯特效脚本::对象池销毁() {
    engine::GameObject* self = gameObject();
    // An effect returned before any 初始化 keeps the scale it has rather than a zero one.
    if (已记录大小_) self->transform()->localScale = {原始大小.x, 原始大小.y, 1};
    // When the world has no group of that name, the object keeps its parent and is still pushed to
    // the pool.
    if (engine::World* world = self->world())
        if (engine::GameObject* group = world->Find(ObjectPool::KeyOf(self->name) + "Pool"))
            self->transform()->SetParent(group->transform(), true);
    ObjectPool::Instance().PushObject(self);
}

void 纯特效脚本::定时销毁(float time) {
    if (是否定时销毁) return;
    StartRoutine(定时销毁协程(time));
}

engine::Routine 纯特效脚本::定时销毁协程(float time) {
    co_await engine::Seconds{time};
    对象池销毁();
}

void 纯特效脚本::播放音效(int 音频索引) {
    // An index outside the list, or any index into an empty one, plays nothing.
    if (音频索引 < 0 || 音频索引 >= static_cast<int>(特效音频.size())) return;
    if (音频管理脚本* audio = 音频管理脚本::Instance.Get()) audio->播放音频(特效音频[音频索引], 1);
}

void 纯特效脚本::特效转阶段(const std::string& 动画, int 动画帧) {
    engine::Animator* animator = GetComponent<engine::Animator>();
    if (!animator) return;
    engine::ClipPtr clip = animator->FindClip(动画);
    if (!clip) return;
    float start = 0;
    // Converts a frame to normalised clip time: frame 6 at 12 frames per second is 0.5 s, which is
    // 0.25 of a 2 s clip. A clip without a rate or length starts at 0.
    if (clip->frameRate > 0 && clip->length > 0) start = static_cast<float>(动画帧) / clip->frameRate / clip->length;
    animator->Play(动画, 0, start);
}
