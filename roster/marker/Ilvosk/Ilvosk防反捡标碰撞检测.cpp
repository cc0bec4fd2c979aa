/*
 * Connects the fighter's trigger contacts to two reactions: collecting its own planted kunai and
 * springing the counter. Enter and stay contacts both run through one handler, which first tries
 * the pickup and then, if the counter is armed, tests the touching object for an opposing attack.
 * The fighter's kunai lists and dash flags decide which pickup counts, and an accepted pickup also
 * calls the fighter's own counter opening. A small separate component gives flash sprites a random
 * rotation.
 */
#include "roster/marker/Ilvosk/Ilvosk防反捡标碰撞检测.h"

#include <algorithm>

#include "battle/战斗通用事件.h"
#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/TriggerArea.h"
#include "engine/World.h"
#include "fighter/Attack.h"
#include "roster/marker/Ilvosk/Ilvosk.h"
#include "roster/marker/Ilvosk/Ilvosk技能.h"
#include "roster/阶段内消失.h"
#include "state/BattleResultRecorder.h"

ENGINE_REGISTER_COMPONENT(Ilvosk防反捡标碰撞检测);
ENGINE_REGISTER_COMPONENT(Ilvosk闪光);

void Ilvosk防反捡标碰撞检测::VisitFields(engine::FieldVisitor& v) { v.Field("迅雷印2段时间", 迅雷印2段时间); }

void Ilvosk防反捡标碰撞检测::Start() {
    engine::Transform* parent = transform()->parent();
    // The fighter must be the first child of the shared parent. Otherwise 绑定角色 stays null and 接触
    // ignores every contact.
    if (parent && !parent->gameObject()->children().empty())
        绑定角色 = parent->gameObject()->children()[0]->GetComponent<Ilvosk>();
}

void Ilvosk防反捡标碰撞检测::OnBoxEnter(engine::TriggerArea* other) { 接触(other); }
void Ilvosk防反捡标碰撞检测::OnBoxStay(engine::TriggerArea* other) { 接触(other); }

bool Ilvosk防反捡标碰撞检测::捡标(std::vector<engine::Ref<engine::GameObject>>& 列表, engine::GameObject* 对象, bool 暂停,
                                  int 音效事件) {
    Ilvosk* f = 绑定角色.Get();
    auto it = std::find_if(列表.begin(), 列表.end(), [&](const engine::Ref<engine::GameObject>& k) { return k.Get() == 对象; });
    // Stay contacts repeat, so list membership is what makes a pickup count once: the entry is
    // erased before the object returns to the pool, and a repeat finds nothing.
    if (it == 列表.end()) return false;
    if (暂停) f->迅雷印2段时间 = 迅雷印2段时间;
    列表.erase(it);
    if (Ilvosk技能* s = 对象->GetComponentInChildren<Ilvosk技能>(true)) s->对象池销毁();
    f->开启防反();
    f->A动画事件(音效事件);
    ++f->捡标次数;
    return true;
}

void Ilvosk防反捡标碰撞检测::接触(engine::TriggerArea* other) {
    Ilvosk* f = 绑定角色.Get();
    if (!f || !other) return;
    engine::GameObject* object = other->gameObject();
    if (object->name == "插标(Clone)") {
        if (f->普攻追标) {
            捡标(f->普攻苦无, object, true, -7);
        } else if (!f->技能追标) {
            // Outside both dashes the kunai may be in either list, so the second is searched only
            // if the first has no match.
            if (!捡标(f->技能苦无, object, false, -6)) 捡标(f->普攻苦无, object, false, -7);
        } else {
            捡标(f->技能苦无, object, true, -6);
        }
    }
    if (!防反) return;
    Attack* box = object->GetComponentInChildren<Attack>();
    Character* attacker = box ? box->绑定角色.Get() : nullptr;
    if (!box || !attacker || attacker->角色归属 == f->角色归属) return;
    if (f->当前动画名 != "普攻6段" || f->受击状态 != "无") return;
    // Both ends count: with a range of 0 to 3, a fighter at height 3 can counter and one at 3.1
    // cannot.
    if (box->对空范围.size() < 2 || f->浮空高度 < box->对空范围[0] || f->浮空高度 > box->对空范围[1]) return;
    f->变速解除();
    f->开启滤镜(4);
    f->关闭防反();
    if (战斗通用事件* d = 战斗通用事件::Instance.Get()) {
        const engine::Camera* camera = engine::Camera::FirstActive(*world());
        const float cy = camera ? camera->transform()->position().y : 0;
        const float ax = attacker->角色位置 ? attacker->角色位置->position().x : 0;
        d->镜头特写({ax + f->攻击方向.x, cy, 0}, 60, 0.4f, 0.9f, 60);
    }
    // Disarmed before the move changes, so another box touching in the same moment cannot trigger
    // a second counter.
    防反 = false;
    f->攻击转阶段("防反成功", "防反成功", 0);
    // Untouchable for the counter's first moments, and never past it (or the follow-up it takes).
    阶段内定时无敌(*f, 0.6f, {"防反1", "防反2"});
    f->时缓(0.3f, 0.45f);
    f->防反对方 = attacker;
    BattleResultRecorder::AddSeasonAchievementProgress("赛季成就1", 1, 5);
}

void Ilvosk闪光::旋转() {
    transform()->localEulerAngles = {0, 0, static_cast<float>(engine::Random::Range(0, 360))};
}

bool Ilvosk闪光::OnAnimationEvent(const std::string& function, const engine::ClipEventArg& arg) {
    // The base class gets the event first; false tells the caller that nobody handled it.
    if (Component::OnAnimationEvent(function, arg)) return true;
    if (function != "旋转") return false;
    旋转();
    return true;
}
