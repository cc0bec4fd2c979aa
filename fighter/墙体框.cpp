/*
 * Runs a timed wall that either bounces fighters or blocks fighters and projectiles. 初始化 copies a
 * row into the fields, then switches the trigger on and schedules the destruction. From there the
 * trigger callbacks drive it: entry goes to 弹墙判定 for a bouncing wall and to 阻挡 otherwise, and each
 * stay goes to 阻挡 again. Side and damage source are asked through the virtual 所属方 and 伤害来源, so a
 * subclass can replace them without touching the decisions.
 */
#include "fighter/墙体框.h"

#include "fighter/战斗服务.h"
#include "engine/Animator.h"
#include "engine/BoxTrigger.h"
#include "engine/TriggerArea.h"
#include "engine/ComponentRegistry.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "fighter/Attack.h"
#include "fighter/Character.h"
#include "fighter/攻击特效脚本.h"
#include "fighter/框行记录.h"
#include "fighter/纯特效脚本.h"
#include "fighter/特效绘制.h"
#include "state/ObjectPool.h"
#include "state/音频管理脚本.h"

ENGINE_REGISTER_COMPONENT(墙体框);

void 墙体框::VisitFields(engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("墙体类型", 墙体类型);
    v.Field("归属", 归属);
    v.Field("说明", 说明);
    v.Field("对空范围", 对空范围);
    v.Field("持续时间", 持续时间);
    v.Field("攻击伤害", 攻击伤害);
    v.Field("攻击强度", 攻击强度);
    v.Field("击飞力度", 击飞力度);
    v.Field("击退效果", 击退效果);
    v.Field("击退强度", 击退强度);
    v.Field("击退方向", 击退方向);
    v.Field("击退距离", 击退距离);
    v.Field("击退速度", 击退速度);
    v.Field("击退阻力", 击退阻力);
    v.Field("吸附效果", 吸附效果);
    v.Field("吸附水平位置", 吸附水平位置);
    v.Field("卡肉时间", 卡肉时间);
    v.Field("自身卡肉时间", 自身卡肉时间);
    v.Field("抖动类型", 抖动类型);
    v.Field("抖动参数", 抖动参数);
    v.Field("命中音效索引", 命中音效索引);
    v.Field("命中特效类型", 命中特效类型);
    v.Field("命中特效参数", 命中特效参数);
    v.Field("命中滤镜", 命中滤镜);
    v.Field("命中回调", 命中回调);
    v.Field("抓取回调", 抓取回调);
    // Content gives the spark as a name under this key; Awake turns it into the object, so a name
    // set after Awake is not resolved.
    v.Field("弹墙命中特效", 弹墙命中特效名称);
    v.Field("弹墙音效", 弹墙音效);
}

void 墙体框::Awake() {
    Component::Awake();
    if (碰撞组件 == nullptr) 碰撞组件 = GetComponent<engine::BoxTrigger>();
    if (攻击框位置 == nullptr) 攻击框位置 = transform();
    if (!GetComponent<特效绘制>()) gameObject()->AddComponent<特效绘制>();
    // A name without a resource leaves the spark null, and the wall then bounces without one.
    if (弹墙命中特效 == nullptr && !弹墙命中特效名称.empty() && engine::Resources::Has(弹墙命中特效名称))
        弹墙命中特效 = engine::Resources::Load(弹墙命中特效名称);
}

// Call this after the fields are filled: the delay is read here, and overlaps may be decided once
// the trigger is on.
void 墙体框::启用并定时销毁() {
    if (engine::BoxTrigger* collider = 碰撞组件.Get()) collider->SetEnabled(true);
    if (engine::World* w = world()) w->Destroy(gameObject(), 持续时间);
}

void 墙体框::初始化(const 墙体框行& r, Character* 绑定角色_) {
    说明 = r.说明;
    绑定角色 = 绑定角色_;
    墙体类型 = r.墙体类型;
    // The test looks at the first character, so "" falls to the owner's side; without an owner 归属
    // keeps the value it had.
    if (*r.归属) 归属 = r.归属;
    else if (绑定角色_) 归属 = 绑定角色_->角色归属;
    对空范围 = 框行记录::高度范围(r.高度, 绑定角色_);
    持续时间 = r.持续;
    攻击伤害 = r.伤害;
    攻击强度 = r.强度;
    击飞力度 = r.击飞力度;
    击退效果 = r.击退.效果;
    击退强度 = r.击退.强度;
    击退方向 = r.击退方向;
    击退速度 = r.击退.速度;
    击退阻力 = r.击退.阻力;
    卡肉时间 = r.卡肉;
    抖动类型 = r.抖动.类型.文本();
    抖动参数 = r.抖动.参数;
    启用并定时销毁();
}

Character* 墙体框::伤害来源() const { return 绑定角色.Get(); }

std::string 墙体框::所属方() const { return 归属; }

void 墙体框::OnBoxEnter(engine::TriggerArea* other) {
    Component::OnBoxEnter(other);
    if (!other) return;
    if (墙体类型 == "反弹") {
        Character* fighter = other->gameObject()->GetComponentInChildren<Character>();
        if (fighter && fighter->角色归属 != 所属方()) 弹墙判定(fighter);
        return;
    }
    // Blocking on entry as well means the push does not wait for the first stay callback.
    阻挡(other);
}

void 墙体框::OnBoxStay(engine::TriggerArea* other) {
    Component::OnBoxStay(other);
    if (other) 阻挡(other);
}

void 墙体框::阻挡(engine::TriggerArea* other) {
    if (!可阻挡() || (墙体类型 != "阻挡" && 墙体类型 != "阻挡攻击")) return;
    const engine::Vec3 W = transform()->position();
    const engine::Vec3 scale = transform()->localScale;
    // The scale is the full width and depth, so half of it reaches from the centre to an edge.
    const float hx = scale.x / 2;
    const float hy = scale.y / 2;
    const std::string side = 所属方();

    if (墙体类型 == "阻挡") {
        Character* fighter = other->gameObject()->GetComponentInChildren<Character>();
        engine::Transform* base = fighter ? fighter->底座位置.Get() : nullptr;
        if (base && fighter->角色归属 != side && fighter->受击状态 != "抓取") {
            // Half the fighter's own area is added to the push, so that its edge and not its
            // centre clears the wall.
            const engine::Vec2 half = other->WorldBounds().Size() / 2;
            engine::Vec3 t = base->position();
            if (W.y - hy <= t.y && t.y <= W.y + hy) {
                // With the wall at x 5, hx 1 and half.x 0.5, a fighter at 4.6 goes to 5 - 1 - 0.5
                // - 0.1 = 3.4; at 5.2 it goes to 6.6.
                t.x = t.x <= W.x ? W.x - hx - half.x - 0.1f : W.x + hx + half.x + 0.1f;
                base->SetPosition({t.x, t.y, 0});
            }
            // This reads the x already pushed above, which now lies outside the width, so a
            // fighter is moved along one axis only. The depth push serves a base that overlaps
            // from in front or behind, with its y outside the wall.
            if (W.x - hx <= t.x && t.x <= W.x + hx) {
                t.y = t.y <= W.y ? W.y - hy - half.y - 0.1f : W.y + hy + half.y + 0.1f;
                base->SetPosition({t.x, t.y, 0});
            }
        }
    }

    // Both blocking kinds come this far; a box of the wall's own side passes through.
    Attack* box = other->gameObject()->GetComponentInChildren<Attack>();
    if (!box || box->归属 == side) return;
    攻击特效脚本* fx = box->当前特效();
    if (!fx || !fx->是否飞行物) return;
    // Depth is compared at the effect's base, not at the box that touched the wall.
    const float rootY = fx->底座变换()->position().y;
    if (W.y - hy <= rootY && rootY <= W.y + hy) fx->停止移动();
}

void 墙体框::弹墙判定(Character* 敌人) {
    Character* owner = 伤害来源();
    if (!敌人 || !owner) return;
    const float bottom = 敌人->浮空高度;
    // A body without a height entry counts as a single point at its float height. With float
    // height 2 and body height 1.5, the span tested against the band is 2 to 3.5.
    const float 身高 = 敌人->角色体型.size() > 1 ? 敌人->角色体型[1] : 0.0f;
    if (!Attack::高度可及(对空范围, bottom, bottom + 身高)) return;
    if (敌人->受击状态 != "浮空" && 敌人->受击状态 != "躺地") return;
    // The crit values come from the owner, which is why a missing owner ends the bounce above.
    敌人->伤害结算(攻击伤害, owner->暴击率, owner->暴击倍率, 弹墙额外加成(), false);
    if (面板接口* hud = 面板接口::当前()) hud->连击统计更新(阵营of(敌人->角色归属));
    if (战斗接口* director = 战斗接口::当前()) 按文本屏幕抖动(*director, 抖动类型, 抖动参数);
    播放命中音效();
    if (卡肉时间 > 0) 敌人->卡肉(卡肉时间);
    敌人->击飞(攻击强度, 击飞力度, "空中受击1");
    敌人->击退(击退效果, 击退强度, 击退方向, 击退速度, 击退阻力);
    生成命中特效(敌人);
}

void 墙体框::播放命中音效() {
    if (音频管理脚本* audio = 音频管理脚本::Instance.Get()) audio->播放音频(弹墙音效, 1);
}

void 墙体框::生成命中特效(Character* 敌人) {
    const engine::GameObject* tpl = 弹墙命中特效.Get();
    if (!敌人 || !tpl) return;
    engine::GameObject* spark = ObjectPool::Instance().GetObject(tpl);
    if (!spark) return;
    // The spark follows the fighter's own transform rather than its base, half a unit up with a
    // jitter of 0.1: at y 2 it appears between 2.4 and 2.6.
    const engine::Vec3 sprite = 敌人->transform()->position();
    const float jitter = engine::Random::Range(-0.1f, 0.1f);
    spark->transform()->SetPosition({sprite.x, sprite.y + 0.5f + jitter, sprite.z});
    if (纯特效脚本* pure = spark->GetComponentInChildren<纯特效脚本>()) pure->初始化(nullptr, spark);
    // The spark comes from a pool, so its clip is started explicitly from time 0.
    if (auto* animator = spark->GetComponentInChildren<engine::Animator>()) animator->Play("弹墙特效", 0, 0);
    特效绘制::标记火花(spark, "弹墙", 0);
}
