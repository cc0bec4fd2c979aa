/*
 * Moves and times the effects a Rastrell has on the stage. Update reads the owner's position,
 * facing and time-stop flag: the follow modes place 跟随物体, the carry steers the familiar with the
 * owner's input, and the masks are refreshed after these moves, so they take the positions of the
 * same frame. OnEnable clears the modes, because a pooled object keeps its fields between uses.
 * Hits come back through 命中回调, which spawns further effects bound to the owner.
 */
#include "battle/镜头效果.h"
#include "roster/guest/Rastrell/Rastrell特效脚本.h"

#include <cmath>

#include "battle/战斗通用事件.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/ShapeMask.h"
#include "engine/SpriteView.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "fighter/攻击框行.h"
#include "roster/guest/Rastrell/Rastrell.h"

ENGINE_REGISTER_COMPONENT(Rastrell特效脚本);
ENGINE_DECLARE_EVENT_FUNCTION(rastrell_effect_post, "Rastrell强化普攻");

namespace {

engine::GameObject* 子物体(engine::Transform* self, const char* name) {
    engine::Transform* t = self ? self->Find(name) : nullptr;
    return t ? t->gameObject() : nullptr;
}

}  // namespace

// The cast gives nullptr when the bound character is gone or is another fighter, so callers test
// the result before use.
Rastrell* Rastrell特效脚本::主人() const { return dynamic_cast<Rastrell*>(绑定角色.Get()); }

engine::Vec3 Rastrell特效脚本::根() const { return 底座变换()->position(); }

void Rastrell特效脚本::释放() {
    // Reports the root object, or this object when no root is set: the same choice 归池 makes.
    if (Rastrell* owner = 主人()) owner->特效释放(特效底座.Get() ? 特效底座.Get() : gameObject());
}

void Rastrell特效脚本::归池() {
    engine::GameObject* root = 特效底座.Get() ? 特效底座.Get() : gameObject();
    if (root->activeSelf()) 对象池销毁();
}

void Rastrell特效脚本::Awake() {
    攻击特效脚本::Awake();
    特效限位 = true;
    if (!黑白遮挡层) 黑白遮挡层 = 子物体(transform(), "黑白遮挡层");
    if (!时灵遮挡层) 时灵遮挡层 = 子物体(transform(), "时灵遮挡层");
    // Without such a child this object stands in, so Update still has a sprite to copy into 时灵遮挡层.
    if (!Javrik) {
        engine::GameObject* sprite = 子物体(transform(), "Javrik");
        Javrik = sprite ? sprite : gameObject();
    }
    if (!跟随物体) 跟随物体 = 底座变换();
    if (engine::GameObject* o = 黑白遮挡层.Get()) mask = o->GetComponent<engine::ShapeMask>();
    if (engine::GameObject* o = 时灵遮挡层.Get()) JavrikMask = o->GetComponent<engine::ShapeMask>();
}

// A pooled effect starts every use with its follow modes off.
void Rastrell特效脚本::OnEnable() {
    攻击特效脚本::OnEnable();
    是否自由移动 = 是否跟随Hestrel = 是否跟随Hestrel角色 = false;
    偏移 = {0, 0};
}

void Rastrell特效脚本::Update() {
    攻击特效脚本::Update();
    Rastrell* owner = 主人();
    const float dt = engine::Time::deltaTime();
    // Mirrors the x offset with the fighter's facing: offset 3 at base x 10 gives 13 facing right
    // and 7 facing left.
    const float F = owner && owner->攻击方向.x < 0 ? -1.0f : 1.0f;
    engine::Transform* follow = 跟随物体.Get();
    if (是否跟随Hestrel && owner && follow) {
        const engine::Vec3 b = owner->底座();
        follow->SetPosition({b.x + 偏移.x * F, b.y + 偏移.y, follow->position().z});
    }
    if (是否自由移动 && owner && owner->当前动画名 == "时停普攻") {
        // Play takes a fraction of the clip, so frame 11 is divided by the frame rate and the
        // length: at 20 frames per second and 1 s that is 0.55. The checks above zero keep the
        // division valid.
        if (engine::Animator* a = 特效动画.Get())
            if (engine::ClipPtr clip = a->FindClip("时灵搬运"); clip && clip->frameRate > 0 && clip->length > 0)
                a->Play("时灵搬运", 0, 11.0f / clip->frameRate / clip->length);
        搬运吸附();
        const float ix = owner->输入方向.x, iy = owner->输入方向.y;
        if (ix == 1) transform()->SetEulerAngles({0, 0, 0});
        else if (ix == -1) transform()->SetEulerAngles({0, 180, 0});
        const engine::Vec3 root = 根(), own = transform()->position();
        transform()->SetPosition({root.x + ix * 15 * dt, own.y + iy * 8 * dt, own.z});
    }
    // Runs after the base follow, so with both modes on the sprite position wins.
    if (是否跟随Hestrel角色 && owner && follow) {
        const engine::Vec3 s = owner->精灵();
        follow->SetPosition({s.x + 偏移.x * F, s.y + 偏移.y, follow->position().z});
    }
    // The layer is flipped by its scale, since the copied sprite alone does not carry the facing
    // set here.
    if (engine::GameObject* layer = 黑白遮挡层.Get(); layer && owner) {
        if (engine::ShapeMask* m = mask.Get())
            if (const engine::SpriteView* view = owner->角色贴图.Get()) m->CopySprite(*view);
        layer->transform()->SetPosition(owner->精灵());
        layer->transform()->localScale = {F, 1, 1};
    }
    if (engine::GameObject* layer = 时灵遮挡层.Get()) {
        engine::GameObject* javrik = Javrik.Get();
        if (engine::ShapeMask* m = JavrikMask.Get(); m && javrik)
            if (const engine::SpriteView* view = javrik->GetComponent<engine::SpriteView>()) m->CopySprite(*view);
        if (javrik) layer->transform()->SetPosition(javrik->transform()->position());
    }
    // An effect without a Rastrell owner counts as not stopped and leaves its waiting clip at
    // once.
    const bool stopRunning = owner && owner->是否启动时停;
    if (当前动画名 == "Hestrel飞刀" && !stopRunning) {
        特效转阶段("Hestrel飞刀飞行", 0);
        水平移动(45, 40);
    }
    if (当前动画名 == "Hestrel飙血特效" && !stopRunning) 特效转阶段("Hestrel飙血结束特效", 0);
}

void Rastrell特效脚本::Rastrell复活() {
    if (engine::Animator* a = 特效动画.Get()) a->Play("Hestrel吸血");
}

void Rastrell特效脚本::Rastrell强化普攻() { 归池(); }

bool Rastrell特效脚本::OnAnimationEvent(const std::string& function, const engine::ClipEventArg& arg) {
    // The one event name handled here sends the effect to its pool; other names go on to the base
    // class.
    if (function == "Rastrell强化普攻") {
        Rastrell强化普攻();
        return true;
    }
    return 攻击特效脚本::OnAnimationEvent(function, arg);
}

void Rastrell特效脚本::搬运吸附() {
    攻击框行 r{};
    r.说明 = "普攻";
    r.给豆类型 = "普攻";
    r.伤害 = 1;
    r.强度 = 2;
    r.跟随 = "跟随底座";
    r.宽 = 10;
    r.深 = 2.5f;
    r.持续 = 0.2f;
    r.高度 = {false, 0, 15};
    // Floating, standing and lying targets get the same pull, so the carry treats them alike.
    r.浮空 = r.站立 = r.躺地 = {"纯吸附", 4.2f, "空中受击1"};
    r.击退 = {"水平击退", 2, 50, 10};
    r.卡肉 = 0.2f;
    r.自身卡肉 = 0.1f;
    r.抖动 = {"单次", 2};
    r.音效 = 0;
    r.火花 = {"打击", 1};
    r.被抓 = {"击飞", 8, "空中受击1"};
    r.破抓标志 = "暂无";
    r.吸附 = {"中心吸附", 0, 0.1f, 50};
    生成攻击框(r);
}

// Picks the rebound by how far the fighter's sprite, not the effect, is from the edge. Without the
// battle singleton or an owner no wall appears.
void Rastrell特效脚本::弹墙(int 强度, float 持续时间, float 击飞力度, bool 表B) {
    战斗通用事件* d = 战斗通用事件::Instance.Get();
    Rastrell* owner = 主人();
    if (!d || !owner) return;
    const int D = 攻击方向 < 0 ? -1 : 1;
    const float edge = D == 1 ? d->地图x轴边缘[1] : d->地图x轴边缘[0];
    const float dist = std::fabs(edge - owner->精灵().x);
    static constexpr float kA[4][2] = {{20, 10}, {25, 9}, {30, 8}, {35, 7}};
    static constexpr float kB[4][2] = {{25, 9}, {35, 7}, {40, 6}, {50, 5}};
    // A greater distance takes a later row, with a higher first and a lower second knockback
    // value. With the edge at 30 and the fighter at 18 the distance is 12, row 1: {25, 9} from kA
    // or {35, 7} from kB.
    const int row = dist < 9 ? 0 : dist < 18 ? 1 : dist < 27 ? 2 : 3;
    const float* speed = 表B ? kB[row] : kA[row];
    // Facing right with the edge at 30, the wall stands at 30.7 and its knockback points left,
    // back into the stage.
    d->生成墙体框({.说明 = "弹墙", .墙体类型 = "反弹", .宽 = 3, .深 = 3, .高度 = {.高 = 20}, .持续 = 持续时间,
                   .伤害 = 100, .强度 = 强度, .击飞力度 = 击飞力度, .击退 = {"水平击退", 0, speed[0], speed[1]},
                   .击退方向 = -D, .卡肉 = 0.1f, .抖动 = {"单次", 2}}, {edge + 0.7f * static_cast<float>(D), 根().y},
                   owner);
}

void Rastrell特效脚本::命中回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    Rastrell* owner = 主人();
    if (!owner) return;
    const int D = 攻击方向 < 0 ? -1 : 1;
    // Height comes from the target's base, with the effect's root as the fallback when there is no
    // target.
    const float targetY = 命中目标 && 命中目标->底座位置 ? 命中目标->底座位置->position().y : 根().y;
    if (回调效果 == "Hestrel连打生成打击特效") {
        if (const engine::GameObject* tpl = 通用特效(1))
            owner->生成纯特效({.特效 = tpl, .生成位置 = {根().x + static_cast<float>(D), targetY}, .水平方向 = D, .动画 = "Hestrel打击特效3",
                          .绑定角色 = owner});
    } else if (回调效果 == "Hestrel时灵命中生成特效") {
        // The x position is counted from the owner, not from the target: base x 10 facing left
        // puts the spurt at 5.5. The colour inversion plays even when the prefab is absent.
        镜头效果::反色(0.4f);
        if (const engine::GameObject* tpl = 通用特效(0))
            owner->生成攻击特效(tpl, {owner->底座().x + 4.5f * static_cast<float>(D), targetY + 2}, {1, 1}, D,
                                "Hestrel飙血特效", owner, owner->角色归属, "暂无", 0);
    }
}
