/*
 * Holds three small components: the trigger that turns incoming hits into counters, the entrance
 * film and a flash that rotates on a clip event. The trigger looks up its fighter at Start and on
 * contact tries the scroll counter first, then the stance counter, writing the result straight
 * into the fighter's stage, timers and counts. A caught projectile is remembered with its pool
 * generation so that 导雷2 can later move it to the opponent. The film object destroys itself when
 * playback is nearly over or cannot start.
 */
#include "roster/marker/Holmreck/Holmreck导雷.h"

#include <optional>

#include "engine/BoxTrigger.h"
#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/FilmPlayer.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/TriggerArea.h"
#include "engine/World.h"
#include "fighter/Attack.h"
#include "fighter/攻击特效脚本.h"
#include "roster/marker/Holmreck/Holmreck.h"
#include "fighter/攻击框行.h"

ENGINE_REGISTER_COMPONENT(Holmreck导雷);
ENGINE_REGISTER_COMPONENT(Holmreck出场);
ENGINE_REGISTER_COMPONENT(Holmreck闪光);
ENGINE_DECLARE_EVENT_FUNCTION(Holmreck闪光_旋转, "旋转");

// ---- the counter trigger --------------------------------------------------------------------------

void Holmreck导雷::Start() {
    engine::Transform* parent = transform()->parent();
    // Relies on the prefab order: the fighter is the first child of the root that also holds this
    // trigger.
    if (parent && !parent->gameObject()->children().empty())
        绑定角色 = parent->gameObject()->children()[0]->GetComponent<Holmreck>();
}

void Holmreck导雷::OnBoxEnter(engine::TriggerArea* other) {
    Holmreck* h = 绑定角色.Get();
    if (!h || !other) return;
    Attack* box = other->gameObject()->GetComponentInChildren<Attack>();
    // 1. The scroll counter.
    if (防反 && box) {
        // A box without an owner passes this test and can still be countered.
        Character* owner = box->绑定角色.Get();
        if (owner && owner->角色归属 == h->角色归属) return;
        if (h->当前片段名() == "防反1") {
            StartRoutine(抖动协程());
            // Cleared on the first hit caught, so one use of the scroll gives one counter.
            防反 = false;
            攻击特效脚本* effect = box->绑定特效.Get();
            // A projectile is taken over and leads to 防反2. Other hits lead to 防反3, with a time
            // stop of 1 when an effect carried the box and 0.8 when none did.
            if (effect && effect->是否飞行物) {
                h->时停(0.6f);
                h->攻击转阶段("防反2", "防反2", 0);
                h->秘卷冷却计时 -= 2;
                防反特效 = effect;
                // The generation lets 导雷2 notice if the pool has reused the object in the
                // meantime.
                防反特效代数 = effect->出池代数;
                // Box and effect change side and owner together, so side tests on either one now
                // count the projectile as the fighter's.
                box->归属 = effect->归属 = h->角色归属;
                box->绑定角色 = h;
                effect->绑定角色 = h;
                if (engine::BoxTrigger* trigger = box->GetComponent<engine::BoxTrigger>()) trigger->SetEnabled(false);
            } else if (effect) {
                h->攻击转阶段("防反3", "防反3", 0);
                h->时停(1);
            } else {
                h->攻击转阶段("防反3", "防反3", 0);
                h->秘卷冷却计时 -= 2;
                h->时停(0.8f);
            }
            // Leaves here so that one hit does not also use up a stance counter.
            return;
        }
    }
    // 2. The stance counter.
    if (h->超级无敌防反 <= 0 || h->霸体等级 == 3 || h->防反次数 < 1 || h->防反间隔 != 0 || !box) return;
    if (box->归属 == h->角色归属) return;
    h->攻击转阶段("二技能3", "二技能3段", 0);
    // With two counters, the first hit leaves 1 and renews the stance for 0.75 with a gap of 0.15
    // before the next. The second reaches 0 and returns, so nothing is renewed and no box is
    // created.
    if (--h->防反次数 == 0) return;
    h->超级无敌防反 = 0.75f;
    h->定时无敌(0.75f);
    h->防反间隔 = 0.15f;
    h->二技能x1 = 0.2f;
    const engine::Vec3 at = transform()->position();
    // The callback name leads to 命中回调 of the fighter, which marks whoever this box hits.
    h->生成攻击框(攻击框行{.给豆类型 = "普攻", .伤害 = 10, .强度 = 0, .跟随 = "跟随底座", .宽 = 5, .深 = 1.7f,
                           .持续 = 0.4f, .高度 = {.高 = 8}, .浮空 = {"击飞", 3, "空中受击1"},
                           .站立 = {"僵直", 0.3f, "地面受击2"}, .躺地 = {"暂无", 0, "空中受击1"},
                           .击退 = {"水平击退", 0, 0, 0}, .抖动 = {"暂无", 0}, .火花 = {"斩击", 3},
                           .被抓 = {"", 0, "受击动作"}, .击退方向 = 0, .命中回调 = "迅雷印"},
                  {at.x, at.y}, 1);
}

void Holmreck导雷::导雷2() {
    Holmreck* h = 绑定角色.Get();
    攻击特效脚本* effect = 防反特效.Get();
    if (!h || !effect || !effect->是否同一次出池(防反特效代数) || !effect->gameObject()->activeInHierarchy()) return;
    Character* foe = h->追踪最近敌方();
    // The projectile is halted even if no opponent is found to send it to.
    effect->停止移动();
    if (!foe || !foe->底座位置) return;
    const engine::Vec3 p = foe->底座位置->position();
    // One step behind the opponent's back: at x 5 and facing 1, the projectile is put at 4.
    effect->底座变换()->SetPosition({p.x - foe->攻击方向.x, p.y, 0});
}

engine::Routine Holmreck导雷::抖动协程() {
    auto camera = [this]() -> engine::Transform* {
        engine::Camera* c = engine::Camera::FirstActive(*world());
        return c ? c->transform() : nullptr;
    };
    // Moves are relative to the camera's current position and add up to zero (0.7, -0.7, -0.4,
    // 0.4), so the shake leaves no offset and does not undo other camera movement. The camera is
    // looked up again for each step.
    auto nudge = [&](float dy) {
        if (engine::Transform* t = camera()) {
            engine::Vec3 p = t->position();
            p.y += dy;
            t->SetPosition(p);
        }
    };
    co_await engine::RealSeconds{0.0167f};
    nudge(0.7f);
    co_await engine::RealSeconds{0.035f};
    nudge(-0.7f);
    co_await engine::RealSeconds{0.035f};
    nudge(-0.4f);
    co_await engine::RealSeconds{0.03f};
    nudge(0.4f);
}

// ---- the entrance film ----------------------------------------------------------------------------

void Holmreck出场::VisitFields(engine::FieldVisitor& v) {
    v.Field("vc", vc);
}

void Holmreck出场::Start() {
    if (vedio == nullptr) {
        for (const auto& child : gameObject()->children())
            if (child->name == "出场视频") vedio = child.get();
        // Without a child of that name the player is expected on this object itself.
        if (vedio == nullptr) vedio = gameObject();
    }
    engine::FilmPlayer* player = vedio ? vedio->GetComponent<engine::FilmPlayer>() : nullptr;
    const std::optional<engine::FilmClip> clip = engine::FilmClip::FromText(vc);
    if (!player || !clip || clip->length <= 0) {
        // No film to show: the entrance ends at once.
        已结束 = true;
        world()->Destroy(gameObject());
        return;
    }
    player->ReleaseTarget();
    player->SetClip(*clip);
    player->Play();
}

void Holmreck出场::Update() {
    // Stops a second destroy request while the first is pending.
    if (已结束) return;
    engine::FilmPlayer* player = vedio ? vedio->GetComponent<engine::FilmPlayer>() : nullptr;
    const double length = player ? player->clip().length : 0;
    // A zero length must be caught before the division below.
    if (!player || length <= 0) {
        已结束 = true;
        world()->Destroy(gameObject());
        return;
    }
    t = player->time() / length;
    // Ends slightly early rather than waiting for an exact 1: a film of 5 seconds ends at 4.9.
    if (t >= 0.98) {
        已结束 = true;
        world()->Destroy(gameObject());
    }
}

// ---- the flash ------------------------------------------------------------------------------------

void Holmreck闪光::旋转() {
    // Replaces the local rotation rather than adding to it, so each event gives a fresh angle
    // around z.
    transform()->localEulerAngles = {0, 0, static_cast<float>(engine::Random::Range(0, 360))};
}

bool Holmreck闪光::OnAnimationEvent(const std::string& function, const engine::ClipEventArg& arg) {
    if (Component::OnAnimationEvent(function, arg)) return true;
    if (function != "旋转") return false;
    旋转();
    return true;
}
