/*
 * Resolves an authored child at wake-up, gives the frame tables the clip, position and effect
 * helpers they draw on, and reacts to hits, grabs and entering boxes. The king's check and the
 * hound's counter each need their flag to be true and clear it when they react, so further
 * contacts do nothing until it is raised again. 人间道抓取命中 is only raised here, never cleared.
 */
#include "roster/celestial/six_path/Havrenn特效脚本.h"

#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/TriggerArea.h"
#include "fighter/Attack.h"
#include "fighter/Character.h"

ENGINE_REGISTER_COMPONENT(Havrenn特效脚本);

void Havrenn特效脚本::VisitFields(engine::FieldVisitor& v) {
    攻击特效脚本::VisitFields(v);
    v.Field("特效子物体", 特效子物体名称);
}

void Havrenn特效脚本::Awake() {
    攻击特效脚本::Awake();
    // A child that is already set is kept. If the root or the path is not found the reference
    // stays empty, and 子物体高度 then answers 0.
    if (!特效子物体 && !特效子物体名称.empty())
        if (engine::GameObject* root = 特效底座.Get())
            if (engine::Transform* t = root->transform()->Find(特效子物体名称)) 特效子物体 = t;
}

std::string Havrenn特效脚本::当前片段() const {
    engine::Animator* a = 特效动画.Get();
    return a ? a->CurrentStateName() : std::string();
}

engine::Vec3 Havrenn特效脚本::根位置() const {
    engine::GameObject* root = 特效底座.Get();
    return root ? root->transform()->position() : transform()->position();
}

float Havrenn特效脚本::子物体高度() const {
    engine::Transform* t = 特效子物体.Get();
    return t ? t->localPosition.y : 0;
}

void Havrenn特效脚本::角色纯特效(int 序号, const std::string& clip, float dx, float dy, float size,
                                  跟随类型值 跟随) {
    Character* owner = 绑定角色.Get();
    const engine::GameObject* tpl = 通用特效(序号);
    if (!owner || !tpl) return;
    // The offset is mirrored by facing: root x 5, dx 2 and 攻击方向 -1 give 3.
    const engine::Vec3 p = 根位置();
    owner->生成纯特效({.特效 = tpl, .生成位置 = {p.x + dx * 攻击方向, p.y + dy}, .生成大小 = {size, size}, .水平方向 = 攻击方向, .动画 = clip,
                  .跟随类型 = 跟随, .绑定角色 = owner});
}

void Havrenn特效脚本::投射物() {
    特效限位 = true;
    是否飞行物 = true;
}

void Havrenn特效脚本::命中回调(const std::string& key, Character*, Character*) {
    if (key == "阎王检测" && 是否阎王可检测) {
        是否阎王可检测 = false;
        特效转阶段("阎王攻击", 32);
    }
}

void Havrenn特效脚本::抓取回调(const std::string& key, Character*, Character*) {
    if (key == "人间道抓取检测") 人间道抓取命中 = true;
}

// The small hound's counter: the first opposing box with an owner that enters while the window is
// open.
void Havrenn特效脚本::OnBoxEnter(engine::TriggerArea* other) {
    攻击特效脚本::OnBoxEnter(other);
    if (!是否可以触发狗防反 || !other) return;
    Attack* box = other->gameObject()->GetComponentInChildren<Attack>();
    // Boxes of the own side, and below those without an owner, return before the flag is cleared,
    // so they do not use up the window.
    if (!box || box->归属 == 归属) return;
    Character* attacker = box->绑定角色.Get();
    if (!attacker) return;
    播放音效(0);
    特效转阶段("地狱犬小", 21);
    是否可以触发狗防反 = false;
    if (Character* owner = 绑定角色.Get()) {
        owner->时停(0.3f, 0.1f);
        owner->时缓(0.3f, 0.2f);
    }
    狗追踪目标 = attacker;
    if (攻击特效脚本* fx = box->绑定特效.Get()) fx->水平移动(0, 0);
}
