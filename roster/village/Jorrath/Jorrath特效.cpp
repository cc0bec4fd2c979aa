/*
 * Moves the clay creatures and turns their hits into explosions and grabs. Setters such as 升降 and
 * 子物体追踪 store a motion as flags, targets and speeds, and Update applies it every frame until a
 * callback, 清除运动 or the next use from the pool ends it. Parts are addressed by their index in 子物体,
 * whose starting places are recorded in Awake and restored in OnEnable.
 */
#include "roster/village/Jorrath/Jorrath特效.h"

#include <string>

#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "fighter/Character.h"
#include "fighter/抓取框行.h"

ENGINE_REGISTER_COMPONENT(Jorrath特效);

namespace {

// The carrier bird's grab as its dash starts.
constexpr 抓取框行 k骑鸟抓取{.片段 = "Grenvol子技能抓取小鸟",
                            .帧 = 100,
                            .说明 = "一技能",
                            .伤害 = 150,
                            .强度 = 1,
                            .跟随 = "跟随底座",
                            .宽 = 7,
                            .深 = 2.3f,
                            .高度 = {false, 0, 18},
                            .抓取标志 = "Grenvol强化子技能2抓取",
                            .对抓取效果 = "跟随抓取",
                            .抓取高度 = 7,
                            .受击动作 = "空中受击1",
                            .抓取时间 = 2,
                            .破抓标志 = "Grenvol强化子技能2抓取",
                            .偏移 = 5.1f,
                            .抖动 = {"单次", 2},
                            .音效 = 5,
                            .火花 = {"打击", 1},
                            .持续 = 0.5f};

// The centipede's grab when its detection box finds a target.
constexpr 抓取框行 k蜈蚣抓取{.片段 = "Grenvol蜈蚣追踪",
                            .帧 = 0,
                            .说明 = "二技能",
                            .伤害 = 150,
                            .强度 = 1,
                            .跟随 = "不跟随",
                            .宽 = 7,
                            .深 = 2.3f,
                            .高度 = {false, 0, 10},
                            .抓取标志 = "Grenvol蜈蚣抓取",
                            .对抓取效果 = "固定抓取",
                            .抓取高度 = 2,
                            .受击动作 = "抓取受击2",
                            .抓取时间 = 3.8f,
                            .破抓标志 = "Grenvol蜈蚣抓取",
                            .偏移 = 0,
                            .抖动 = {"单次", 2},
                            .音效 = 5,
                            .火花 = {"打击", 1},
                            .持续 = 0.5f};

}  // namespace

void Jorrath特效::VisitFields(engine::FieldVisitor& v) {
    攻击特效脚本::VisitFields(v);
    v.Field("子物体名称", 子物体名称);
    v.Field("上分叉速度", 上分叉速度);
    v.Field("下分叉速度", 下分叉速度);
}

void Jorrath特效::Awake() {
    攻击特效脚本::Awake();
    if (子物体.empty()) {
        for (const std::string& name : 子物体名称) {
            engine::Transform* t = name.empty() ? nullptr : transform()->Find(name);
            if (!t && !name.empty()) engine::Log::Warning("Jorrath特效：找不到子物体 " + name);
            // A name that is not found still adds an empty slot. Skipping it would shift the later
            // parts, and fixed indexes such as 6 would point to the wrong one.
            子物体.push_back(t ? engine::Ref<engine::GameObject>(t->gameObject()) : engine::Ref<engine::GameObject>());
        }
    }
    部件初始位置_.clear();
    for (const auto& part : 子物体) 部件初始位置_.push_back(part ? part->transform()->localPosition : engine::Vec3{});
    // The list is therefore one longer than 子物体; OnEnable checks that size before it restores
    // anything.
    部件初始位置_.push_back(transform()->localPosition);  // this object's own place, last
}

void Jorrath特效::OnEnable() {
    攻击特效脚本::OnEnable();
    // A pooled object may return in the middle of a flight, so the last use's motion and target
    // are dropped before the parts go back to their places.
    清除运动();
    是否跟随角色 = false;
    是否上升 = false;
    上升子物体 = nullptr;
    上升速度 = 0;
    是否设置界限 = false;
    界限 = 0;
    追随目标 = nullptr;
    追随速度 = 0;
    if (部件初始位置_.size() == 子物体.size() + 1) {
        for (std::size_t i = 0; i < 子物体.size(); ++i)
            if (engine::GameObject* part = 子物体[i].Get()) part->transform()->localPosition = 部件初始位置_[i];
        transform()->localPosition = 部件初始位置_.back();
    }
}

// Ends the chase and the two fork motions. Rising parts and following the fighter have their own
// flags and carry on.
void Jorrath特效::清除运动() {
    是否追随 = false;
    普攻是否上分叉 = false;
    普攻是否下分叉 = false;
}

// ---- parts --------------------------------------------------------------------------------------

engine::GameObject* Jorrath特效::部件(int k) const {
    // An index out of range and an empty slot both give a warning and nullptr, so callers must
    // test the result.
    if (k < 0 || k >= static_cast<int>(子物体.size()) || !子物体[k]) {
        engine::Log::Warning("Jorrath特效：缺少子物体 " + std::to_string(k));
        return nullptr;
    }
    return 子物体[k].Get();
}

float Jorrath特效::部件y(int k) const {
    engine::GameObject* part = 部件(k);
    return part ? part->transform()->position().y : 0.0f;
}

void Jorrath特效::部件到高度(int k, float y) {
    if (engine::GameObject* part = 部件(k)) {
        const engine::Vec3 p = part->transform()->position();
        part->transform()->SetPosition({p.x, y, 0});
    }
}

void Jorrath特效::升降(int k, float v) {
    是否上升 = true;
    上升子物体 = 部件(k);
    上升速度 = v;
    是否设置界限 = false;
    界限 = 0;
}

void Jorrath特效::设置限位(float 裕度) {
    特效限位 = true;
    特效限位裕度 = 裕度;
}

engine::Vec3 Jorrath特效::根位置() const { return 底座变换()->position(); }

void Jorrath特效::子物体竖直位移(engine::GameObject* 物体, float 速度, bool 设置界限, float 高度) {
    上升子物体 = 物体;
    是否上升 = true;
    上升速度 = 速度;
    是否设置界限 = 设置界限;
    // The limit is a height above this object's own position, not a stage height.
    界限 = 设置界限 ? 高度 : 0;
}

void Jorrath特效::子物体追踪(Character* 目标, float 速度) {
    追随目标 = 目标;
    追随速度 = 速度;
    是否追随 = true;
}

void Jorrath特效::消除攻击框() {
    engine::Transform* self = transform();
    // Counting down keeps the remaining indexes valid if a destroyed child leaves the list at
    // once.
    for (int i = self->childCount() - 1; i >= 0; --i) {
        engine::Transform* child = self->GetChild(i);
        if (child && child->gameObject()->name == "攻击判定框(Clone)" && world()) world()->Destroy(child->gameObject());
    }
}

// ---- clips ------------------------------------------------------------------------------------

void Jorrath特效::跳转(const std::string& 动画, int 帧) {
    engine::Animator* animator = 特效动画.Get();
    if (!animator) return;
    for (const engine::ClipPtr& clip : animator->clips()) {
        if (!clip) continue;
        if (clip->name != 动画) {
            // Each clip passed on the way to the named one clears the motion. 播放自帧 looks the clip
            // up directly and leaves the motion running.
            清除运动();
            continue;
        }
        if (clip->frameRate > 0 && clip->length > 0)
            animator->Play(动画, 0, static_cast<float>(帧) / clip->frameRate / clip->length);
        return;
    }
}

void Jorrath特效::播放自帧(const std::string& 动画, int 帧) {
    engine::Animator* animator = 特效动画.Get();
    if (!animator) return;
    engine::ClipPtr clip = animator->FindClip(动画);
    if (!clip || !(clip->frameRate > 0) || !(clip->length > 0)) return;
    animator->Play(动画, 0, static_cast<float>(帧) / clip->frameRate / clip->length);
}

void Jorrath特效::骑鸟冲刺() {
    播放自帧("Grenvol子技能抓取小鸟", 100);
    // The grab row belongs to frame 100 of the same clip, so the jump and the box have to stay
    // together.
    生成抓取框(k骑鸟抓取);
}

// ---- frame ------------------------------------------------------------------------------------

void Jorrath特效::Update() {
    攻击特效脚本::Update();
    const float dt = engine::Time::deltaTime();
    engine::Transform* self = transform();

    // The motions are applied in sequence. Following the fighter sets the whole position, so it
    // overrides a fork step made in the same frame.
    if (普攻是否上分叉) {
        const engine::Vec3 p = self->position();
        self->SetPosition({p.x, p.y + dt * 上分叉速度, 0});
    }
    if (普攻是否下分叉) {
        const engine::Vec3 p = self->position();
        self->SetPosition({p.x, p.y - dt * 下分叉速度, 0});
    }
    if (是否跟随角色)
        if (Character* owner = 绑定角色.Get(); owner && owner->底座位置) {
            const engine::Vec3 b = owner->底座位置->position();
            self->SetPosition({b.x, b.y, 0});
        }
    if (是否追随)
        if (Character* target = 追随目标.Get()) {
            // The chase is vertical; x is kept. The second test reads the position again, so a
            // step past the target is taken back in the same frame: with the target at 5, 4.9 goes
            // to 5.1 and returns to 4.9 for a step of 0.2.
            if (target->transform()->position().y > self->position().y) {
                const engine::Vec3 p = self->position();
                self->SetPosition({p.x, p.y + dt * 追随速度, 0});
            }
            if (target->transform()->position().y < self->position().y) {
                const engine::Vec3 p = self->position();
                self->SetPosition({p.x, p.y - dt * 追随速度, 0});
            }
        }
    if (engine::GameObject* part = 上升子物体.Get(); part && 是否上升) {
        engine::Transform* pt = part->transform();
        const engine::Vec3 o = self->position();
        // A part moves while it is above this object and rests once it is level or below.
        if (pt->position().y > o.y) {
            // With a limit set, the part moves only while it is higher than the limit. For an
            // object at 0 and a limit of 5, a part falling from 8 stops at the first position not
            // above 5.
            if (!(是否设置界限 && !(pt->position().y > o.y + 界限)))
                pt->SetPosition({o.x, pt->position().y + dt * 上升速度, 0});
            // Part 6 also halts the whole effect once its fall has carried it below the object.
            if (子物体.size() > 6 && part == 子物体[6].Get() && pt->position().y < o.y) 停止移动();
        }
    }
}

// ---- callbacks --------------------------------------------------------------------------------

void Jorrath特效::命中回调(const std::string& 回调效果, Character*, Character*) {
    engine::Animator* animator = 特效动画.Get();
    if (回调效果 == "Grenvol小鸟普攻命中1") {
        if (animator) animator->Play("Grenvol普攻爆炸");
        // Without this the explosion would keep flying along the bird's path.
        清除运动();
    }
    if (回调效果 == "Grenvolc2命中") 跳转("Grenvolc2地雷", 85);
    if (回调效果 == "Grenvol普攻地雷命中") 跳转("Grenvol普攻地雷", 40);
    if (回调效果 == "Grenvol蜈蚣技能命中") {
        停止移动();
        // The controller's transition on the trigger "蜈蚣" leads into the grab clip.
        if (animator) animator->Play("Grenvol蜈蚣");
        // The box is spawned after the movement stops because it does not follow the centipede; it
        // has to appear where the target was found.
        生成抓取框(k蜈蚣抓取);
        是否追随 = false;
    }
    if (回调效果 == "Grenvol小鸟普攻命中2") {
        if (animator) animator->Play("Grenvol普攻爆炸2");
        清除运动();
    }
    if (回调效果 == "Grenvol小鸟技能命中1") {
        if (animator) animator->Play("Grenvol技能爆炸1");
        清除运动();
    }
}

void Jorrath特效::抓取回调(const std::string& 回调效果, Character*, Character*) {
    if (回调效果 == "Grenvol抓取黏土人命中") {
        if (engine::GameObject* man = 部件(6)) {
            const engine::Vec3 o = transform()->position();
            // The clay man is brought to the effect's own position before the grab clip plays, and
            // rising is switched off so that Update does not move him away again.
            man->transform()->SetPosition({o.x, o.y, 0});
        }
        是否上升 = false;
        停止移动();
        if (engine::Animator* animator = 特效动画.Get()) animator->Play("Grenvol抓取黏土人命中");
        清除运动();
    }
    // The snake's clip skips straight to frame 65, and its motion flags are left as they were.
    if (回调效果 == "Grenvol蛇命中") 播放自帧("Grenvol蛇", 65);
}
