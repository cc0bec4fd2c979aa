/*
 * Moves and animates a summoned body beside its Solvik and turns hit and grab names into effects.
 * Two flags steer Update: Irvolm浮空 lets a raised body sink back, and Irvolm跟随 makes the root trail
 * the owner. Solvik动画转 and 到位 clear the follow flag, and 替身后摇回收 sets it again at the end of a
 * move. The hold version of skill two runs through both callbacks: a hit spawns a grab box at the
 * stage edge, and that box names the string that 抓取回调 handles.
 */
#include "battle/镜头效果.h"
#include "roster/guest/Solvik/Solvik特效脚本.h"

#include <cmath>

#include "battle/战斗通用事件.h"
#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/Random.h"
#include "engine/ShapeMask.h"
#include "engine/SpriteView.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "roster/guest/Solvik/Solvik.h"
#include "fighter/子物体.h"
#include "fighter/抓取框行.h"

ENGINE_REGISTER_COMPONENT(Solvik特效脚本);

namespace {

// Facing 1 is a yaw of 0 and -1 a yaw of 180. Other values, 0 included, leave the rotation as it
// was.
void 转向(engine::Transform* t, int f) {
    if (f == 1) t->SetEulerAngles({0, 0, 0});
    else if (f == -1) t->SetEulerAngles({0, 180, 0});
}

}  // namespace

// The cast gives null when nothing is bound or the bound character is not a Solvik, so callers
// test the result before using it.
Solvik* Solvik特效脚本::主人() const { return dynamic_cast<Solvik*>(绑定角色.Get()); }
engine::Vec3 Solvik特效脚本::根() const { return 底座变换()->position(); }

void Solvik特效脚本::Awake() {
    攻击特效脚本::Awake();
    Irvolm浮空 = Irvolm跟随 = false;
    特效限位 = true;
    特效限位裕度 = 2;
    if (!黑白遮挡层) 黑白遮挡层 = 子物体(transform(), "黑白遮挡层");
    if (!Irvolm遮挡层) Irvolm遮挡层 = 子物体(transform(), "Irvolm遮挡层");
    // Without a child of that name the body is this object itself. The tests against gameObject()
    // elsewhere exist for that case, so that the object is not moved as if it were a separate
    // body.
    if (!Irvolm) {
        engine::GameObject* body = 子物体(transform(), "Irvolm");
        Irvolm = body ? body : gameObject();
    }
    if (engine::GameObject* o = 黑白遮挡层.Get()) mask = o->GetComponent<engine::ShapeMask>();
    if (engine::GameObject* o = Irvolm遮挡层.Get()) IrvolmMask = o->GetComponent<engine::ShapeMask>();
}

// A pooled familiar starts every use with its body down and no follow.
void Solvik特效脚本::OnEnable() {
    攻击特效脚本::OnEnable();
    Irvolm浮空 = Irvolm跟随 = false;
    d = 0;
    if (engine::GameObject* body = Irvolm.Get(); body && body != gameObject())
        body->transform()->SetPosition(transform()->position());
}

void Solvik特效脚本::Update() {
    攻击特效脚本::Update();
    const float dt = engine::Time::deltaTime();
    engine::GameObject* body = Irvolm.Get();
    const engine::Vec3 here = transform()->position();
    // 1. The lifted body falls back.
    if (Irvolm浮空 && body && body != gameObject()) {
        const engine::Vec3 b = body->transform()->position();
        // The body sinks 20 units a second, 0.4 in a frame of 0.02 s, with its x pinned to the
        // familiar. The fall ends once its y is no longer above the familiar's.
        if (b.y > here.y) body->transform()->SetPosition({here.x, b.y - 20 * dt, b.z});
    }
    Solvik* owner = 主人();
    // 2. Trailing the idle owner in the enhanced form.
    if (Irvolm跟随 && owner && owner->攻击状态 == "无" && owner->在强化()) {
        // The margin is 4 while trailing; 到位 replaces it with its own argument when the next move
        // begins.
        特效限位裕度 = 4;
        const int f = owner->朝向();
        const engine::Vec3 o = owner->精灵();
        // The resting place is 3 units from the owner on the side it faces: at x 10 and facing -1
        // that is x 7. The z of 0 is not used, since the root keeps its own z below.
        Solvik底座 = {o.x + 3.0f * static_cast<float>(f), o.y, 0};
        engine::Transform* root = 底座变换();
        转向(root, f);
        const engine::Vec3 at = root->position();
        const float dx = Solvik底座.x - at.x, dy = Solvik底座.y - at.y;
        const float D = std::sqrt(dx * dx + dy * dy);
        engine::Animator* a = 特效动画.Get();
        if (D < 0.15f && owner->当前动画名 == "待机") {
            if (a) a->Play("Solvik待机");
        } else if (D > 0.15f && (owner->当前动画名 == "移动" || owner->当前动画名 == "待机")) {
            // Capping the step at D stops the root from overshooting and swinging about the
            // target. With dt 0.02 the cap is 1.8, so a gap of 5 closes to 3.2. The test D > 0.15
            // above also keeps the divisions below away from zero.
            const float step = std::min(D, 90 * dt);
            root->SetPosition({at.x + dx / D * step, at.y + dy / D * step, at.z});
            // Switching only from the standby clip keeps a return clip that is already playing
            // from restarting on every frame.
            if (a && a->CurrentStateName() == "Solvik待机") a->Play("Solvik待机回归");
        }
    }
    // 4. The masks.
    if (engine::GameObject* layer = 黑白遮挡层.Get(); layer && owner) {
        if (engine::ShapeMask* m = mask.Get())
            if (const engine::SpriteView* view = owner->角色贴图.Get()) m->CopySprite(*view);
        layer->transform()->SetPosition(owner->精灵());
        // The product is 1 when owner and familiar face the same way and -1 when they differ, so
        // the layer is mirrored only for the difference between them.
        layer->transform()->localScale = {static_cast<float>(owner->朝向() * 方向()), 1, 1};
    }
    if (engine::GameObject* layer = Irvolm遮挡层.Get(); layer && body) {
        if (engine::ShapeMask* m = IrvolmMask.Get())
            if (const engine::SpriteView* view = body->GetComponentInChildren<engine::SpriteView>(true)) m->CopySprite(*view);
        layer->transform()->SetPosition(body->transform()->position());
    }
}

void Solvik特效脚本::Solvik动画转(const std::string& 动画, int a) {
    // Follow ends before the clip changes; otherwise Update would go on pulling the root to the
    // idle owner and could replace the new clip.
    Irvolm跟随 = false;
    特效转阶段(动画, a);
    if (Solvik* owner = 主人()) {
        // The direction is copied once, at the switch, so a later turn of the owner does not turn
        // a move under way. With x at 0 the rotation stays, while 方向() reads 0 as 1.
        攻击方向 = static_cast<int>(owner->攻击方向.x);
        转向(底座变换(), 攻击方向);
    }
}

// Outside the enhanced form the owner lets the familiar go: it leaves the stage for its pool.
static void 归池(Solvik特效脚本& s) {
    // The root is what gets tested, falling back to this object when there is none. A root that is
    // already inactive is not returned a second time.
    engine::GameObject* root = s.特效底座.Get() ? s.特效底座.Get() : s.gameObject();
    if (root->activeSelf()) s.对象池销毁();
}

// In the enhanced form the return clip starts and Update does the trailing from there. In the
// other case, a missing owner included, the object goes to its pool.
void Solvik特效脚本::替身后摇回收() {
    Irvolm跟随 = true;
    Solvik* owner = 主人();
    if (owner && owner->在强化()) {
        特效转阶段("Solvik待机回归", 1);
        return;
    }
    engine::GameObject* root = 特效底座.Get() ? 特效底座.Get() : gameObject();
    // The owner's reference is cleared before pooling, and only if it still points at this root,
    // so a newer familiar held by the owner is not dropped by mistake.
    if (owner && owner->Irvolm.Get() == root) owner->Irvolm = nullptr;
    归池(*this);
}

void Solvik特效脚本::猛拳生成字幕() {
    const engine::GameObject* tpl = 通用特效(1);
    if (!tpl) return;
    const engine::Vec3 at = transform()->position();
    const float D = static_cast<float>(方向());
    // Rows hold x min, x max, y min and y max, measured from this object. The x is multiplied by
    // the facing, so a draw of 4 lands 4 units to the left when facing -1.
    const float ranges[3][4] = {{-3, 5, 2, 5}, {-2, 3, 1, 3}, {-1, 4, 3, 4}};
    for (const auto& r : ranges) {
        const float u = engine::Random::Range(r[0], r[1]);
        const float v = engine::Random::Range(r[2], r[3]);
        生成纯特效({.特效 = tpl, .生成位置 = {at.x + u * D, at.y + v}, .水平方向 = 方向(), .动画 = "Solvik字幕", .绑定特效 = this});
    }
}

void Solvik特效脚本::到位(float 边距, bool 同步归属) {
    Solvik* owner = 主人();
    // Passing false for 同步归属 leaves the side as it was; without an owner it is left alone too.
    if (同步归属 && owner && 归属 != owner->角色归属) 归属 = owner->角色归属;
    特效限位 = true;
    特效限位裕度 = 边距;
    Irvolm浮空 = Irvolm跟随 = false;
    if (engine::GameObject* body = Irvolm.Get(); body && body != gameObject())
        body->transform()->SetPosition(transform()->position());
}

void Solvik特效脚本::火花(const char* 片段, float x, float y, bool 跟随根) {
    const engine::GameObject* tpl = 通用特效(1);
    if (!tpl) return;
    const engine::Vec3 at = transform()->position();
    生成纯特效({.特效 = tpl, .生成位置 = {at.x + x * static_cast<float>(方向()), at.y + y}, .水平方向 = 方向(), .动画 = 片段,
           .跟随类型 = 跟随根 ? 跟随方式::跟随底座 : 跟随方式::不跟随, .绑定特效 = this});
}

void Solvik特效脚本::随机火花() {
    火花("Solvik打击特效2", engine::Random::Range(1.0f, 3.0f), engine::Random::Range(2.0f, 5.0f));
    火花("Solvik攻击特效3", engine::Random::Range(1.0f, 3.0f), engine::Random::Range(2.0f, 5.0f));
}

void Solvik特效脚本::命中回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    Solvik* owner = 主人();
    if (回调效果 == "Irvolm普攻增加能量条") {
        // The gain stops above 96, so this line cannot lift the energy past 98: 96 becomes 98 and
        // 97 stays.
        if (owner && owner->当前能量 <= 96 && !owner->在强化()) owner->当前能量 += 2;
    } else if (回调效果 == "Solvik二技能命中1" || 回调效果 == "Solvik二技能命中2") {
        const engine::GameObject* tpl = 通用特效(0);
        if (!tpl || !命中目标 || !命中目标->底座位置) return;
        const engine::Vec3 at = 命中目标->底座位置->position();
        生成纯特效({.特效 = tpl, .生成位置 = {at.x, at.y}, .水平方向 = 方向(), .动画 = 回调效果 == "Solvik二技能命中1" ? "bu 1" : "镜面消失",
               .绑定特效 = this});
    } else if (回调效果 == "Solvik二技能一段长按命中") {
        // The edge must lie on a definite side, so a direction of 0 gives up here instead of
        // counting as 1 as it does in 方向().
        if (攻击方向 != 1 && 攻击方向 != -1) return;
        战斗通用事件* dir = 战斗通用事件::Instance.Get();
        if (!dir || !owner) return;
        const float edge = 攻击方向 == 1 ? dir->地图x轴边缘[1] : dir->地图x轴边缘[0];
        const float f = static_cast<float>(攻击方向);
        // The box stands at the stage edge on the attack's side, at the height of the root, and
        // does not follow. Its 抓取回调 string must match the one tested in the method below, or the
        // catch goes unnoticed.
        生成抓取框(抓取框行{.说明 = "一技能", .伤害 = 300, .强度 = 1, .跟随 = "不跟随", .宽 = 5, .深 = 2.2f,
                            .高度 = {.高 = 9}, .抓取标志 = "Solvik二技能一段长按抓取", .抓取高度 = 1.5f,
                            .受击动作 = "抓取受击2", .抓取时间 = 1.5f, .破抓标志 = "Solvik二技能一段长按抓取", .偏移 = 3,
                            .抖动 = {"定格", 3}, .火花 = {"打击", 6}, .抓取回调 = "Solvik二技能一段长按抓取命中",
                            .持续 = 0.65f},
                   {edge, 根().y}, f);
    }
}

void Solvik特效脚本::抓取回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    Solvik* owner = 主人();
    if (回调效果 == "Solvik二技能一段长按抓取命中") {
        if (!owner) return;
        // The owner's flag and target are stored before the lookups below, so a missing event
        // object or template costs only the edge effect, not the catch.
        owner->Solvik二技能一段长按抓取是否命中 = true;
        owner->长按抓取目标 = 命中目标;
        镜头效果::黑白化(0.3f);
        战斗通用事件* dir = 战斗通用事件::Instance.Get();
        const engine::GameObject* tpl = 通用特效(0);
        if (!dir || !tpl) return;
        const float edge = 方向() == 1 ? dir->地图x轴边缘[1] : dir->地图x轴边缘[0];
        生成纯特效({.特效 = tpl, .生成位置 = {edge, owner->底座().y}, .水平方向 = 方向(), .动画 = "bu", .绑定特效 = this});
    } else if (回调效果 == "z") {
        // Horizontal distance without sign: a target at x 3 and an owner at x 7 give 4. OnEnable
        // puts it back to 0.
        if (owner && 命中目标 && 命中目标->底座位置) d = std::fabs(命中目标->底座位置->position().x - owner->底座().x);
    }
}
