/*
 * Plays a fighter by writing its 输入方向 and pressing its buttons. Each active Update counts the
 * timers down, validates or picks a target, and at every 思考间隔 turns distances and both fighters'
 * condition into flags and then into 人机状态. Move and 人机攻击 act on that state in every frame with a
 * target, while 秘卷 and 通灵 presses wait in a single pending slot. The order matters: distances come
 * before thinking, thinking before movement, and the position cache is switched off before actions
 * run. 人机难度 sets the intervals and decides which branches apply.
 */
#include "control/人机控制脚本.h"

#include <algorithm>
#include <cmath>

#include "control/控制服务.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "fighter/Character.h"
#include "fighter/基础阶段.h"
#include "fighter/战斗对象缓存.h"
#include "fighter/攻击特效脚本.h"
#include "fighter/状态名.h"

ENGINE_REGISTER_COMPONENT(人机控制脚本);

using engine::Vec2;

namespace {

bool Ready(float cooldown) { return cooldown <= 0; }

Vec2 PlanePosition(const engine::Transform* t) {
    if (!t) return Vec2();
    engine::Vec3 p = t->position();
    return Vec2(p.x, p.y);
}

float Uniform(float min, float max) { return engine::Random::Range(min, max); }

}  // namespace

// Answers from a two-entry cache while 位置不变 holds: entry 0 is the fighter's own base, entry 1 the
// last other base asked for. Once the flag is off, each call reads the transform again.
Vec2 人机控制脚本::平面位置(const engine::Transform* base) const {
    if (!base || !位置不变) return PlanePosition(base);
    if (base == 本帧位置[0].base) return 本帧位置[0].at;
    读到的位置& slot = 本帧位置[1];
    if (slot.base != base) slot = {base, PlanePosition(base)};
    return slot.at;
}

float 人机控制脚本::平面距离(const engine::Transform* a, const engine::Transform* b) const {
    // A missing transform counts as distance 0, so it passes a maximum-range test; callers that
    // need a real target check its base first.
    if (!a || !b) return 0;
    Vec2 d = 平面位置(a) - 平面位置(b);
    return std::sqrt(d.x * d.x + d.y * d.y);
}

// ---- content and lifecycle --------------------------------------------------------------------

void 人机控制脚本::VisitFields(engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("是否启用人机", 是否启用人机);
    v.Field("困难人机是否通用", 困难人机是否通用);
    // The enum travels through an int so that the visitor can read or replace it. The clamp keeps
    // the result in range: a stored 9 becomes 5.
    int difficulty = static_cast<int>(人机难度);
    v.Field("人机难度", difficulty);
    人机难度 = static_cast<E_人机难度>(std::clamp(difficulty, 0, 5));
    v.Field("水平追击范围", 水平追击范围);
    v.Field("竖直追击范围", 竖直追击范围);
    v.Field("水平边缘警戒距离", 水平边缘警戒距离);
    v.Field("竖直边缘警戒距离", 竖直边缘警戒距离);
    v.Field("边缘退出距离倍率", 边缘退出距离倍率);
    v.Field("思考间隔", 思考间隔);
    v.Field("动作承诺时间", 动作承诺时间);
    v.Field("锁定刷新间隔", 锁定刷新间隔);
    v.Field("最大锁定距离", 最大锁定距离);
    v.Field("替身判定间隔", 替身判定间隔);
    v.Field("替身触发概率", 替身触发概率);
    v.Field("待释放最小时间", 待释放最小时间);
    v.Field("待释放最大时间", 待释放最大时间);
}

void 人机控制脚本::Awake() {
    Component::Awake();
    Character* fighter = GetComponent<Character>();
    绑定角色 = fighter;
    if (fighter) 底座位置 = fighter->底座位置;
    // Saved before 应用难度参数 overwrites these same fields. Taken later, the copy would hold another
    // difficulty's row and the "地狱" case would lose its own values.
    模板参数 = {思考间隔, 动作承诺时间, 锁定刷新间隔, 替身判定间隔, 替身触发概率};
    上一次难度 = 人机难度;
    应用难度参数();
}

void 人机控制脚本::Update() {
    Component::Update();
    // A change during a battle drops the timers and the pending action, so the next frame with a
    // target thinks at once under the new intervals. The target itself is kept.
    if (人机难度 != 上一次难度) {
        上一次难度 = 人机难度;
        应用难度参数();
        思考计时 = 动作承诺计时 = 替身判定计时 = 待释放计时 = 0;
        待释放动作 = E_待释放动作::无;
        清空边缘脱离状态();
    }

    // The fighter's own creation hook may run after this one: take what it found then.
    if (!绑定角色) 绑定角色 = GetComponent<Character>();
    Character* self = 绑定角色.Get();
    if (self && !底座位置) 底座位置 = self->底座位置;
    // This returns before the timers are counted, so they stand still while the fighter is out of
    // battle or the control is off.
    if (!self || self->是否脱战 || !是否启用人机) return;

    更新计时器();
    const engine::Transform* own = 底座位置.Get();
    // Both entries are renewed before the flag goes up; a leftover entry 1 would return last
    // frame's position for the same target.
    本帧位置[0] = {own, PlanePosition(own)};
    本帧位置[1] = {};
    位置不变 = true;
    // While nothing moves, the distances the check measures are the ones the thinking reads.
    目标距离 距离;
    bool valid = 锁定目标有效(&距离);
    // The timer forces a search even with a valid target, so a nearer foe can take over. A search
    // without result leaves the old target in place, which is why validity is tested again
    // afterwards.
    if (!valid || 锁定刷新计时 <= 0) {
        更新锁定目标();
        锁定刷新计时 = 锁定刷新间隔;
        valid = 锁定目标有效(&距离);
    }

    if (valid) {
        // Stored in every frame, not only when thinking, because 人机攻击 and 替身条件满足 compare these
        // distances between thoughts.
        记下距离(距离);
        if (思考计时 <= 0) {
            // 更新人机状态 combines the flags written by the two calls before it, so it has to come
            // last.
            更新位置状态();
            更新攻击状态();
            更新人机状态();
            思考计时 = 思考间隔;
        }
        Move();
        位置不变 = false;  // the actions may move fighters
        人机攻击();
        更新待释放动作();
        人机替身();
        if (Character* fighter = 绑定角色.Get()) fighter->移动取消后摇();
        // The cache is off by now, so this measures current positions and drops a target that died
        // or left the range during the actions.
        if (!锁定目标有效()) 清空锁定目标();
    } else {
        位置不变 = false;
        清空锁定目标();
        // Without this the direction from the last frame with a target would stay in the fighter's
        // input.
        if (Character* fighter = 绑定角色.Get()) fighter->输入方向 = Vec2();
    }
}

// ---- difficulty -------------------------------------------------------------------------------

void 人机控制脚本::应用难度参数() {
    // The values follow the order used in Awake: 思考间隔, 动作承诺时间, 锁定刷新间隔, 替身判定间隔, 替身触发概率.
    难度参数 row = 模板参数;  // "地狱"
    switch (人机难度) {
        case E_人机难度::简单: row = {0.35f, 0.08f, 0.35f, 999, 0}; break;
        case E_人机难度::一般: row = {0.2f, 0.1f, 0.22f, 1, 0.65f}; break;
        case E_人机难度::困难: row = {0.12f, 0.12f, 0.15f, 0.8f, 0.65f}; break;
        case E_人机难度::极难: row = {0.08f, 0.12f, 0.1f, 0.5f, 0.75f}; break;
        case E_人机难度::超凡: row = {0.045f, 0.1f, 0.06f, 0.5f, 0.9f}; break;
        case E_人机难度::地狱: break;
    }
    // The lower bounds also apply to the template's own values, so an interval of zero in the
    // content becomes 0.02 s here.
    思考间隔 = std::max(row.思考间隔, 0.02f);
    动作承诺时间 = std::max(row.动作承诺时间, 0.0f);
    锁定刷新间隔 = std::max(row.锁定刷新间隔, 0.03f);
    替身判定间隔 = std::max(row.替身判定间隔, 0.05f);
    替身触发概率 = std::clamp(row.替身触发概率, 0.0f, 1.0f);
    水平边缘警戒距离 = std::max(水平边缘警戒距离, 0.1f);
    竖直边缘警戒距离 = std::max(竖直边缘警戒距离, 0.1f);
    待释放最小时间 = std::max(待释放最小时间, 0.02f);
    待释放最大时间 = std::max(待释放最大时间, 待释放最小时间);
    // A factor above 1 puts the line where an edge escape ends farther inside the map than the
    // line where it starts; 更新边缘脱离状态 relies on that gap.
    边缘退出距离倍率 = std::max(边缘退出距离倍率, 1.1f);
}

// ---- timers and target ------------------------------------------------------------------------

void 人机控制脚本::更新计时器() {
    const float dt = engine::Time::deltaTime();
    // A timer is left alone once it is at or below zero: 0.010 with a frame of 0.016 ends at
    // -0.006. Expiry is therefore tested with <= 0, never with equality.
    for (float* timer : {&思考计时, &动作承诺计时, &锁定刷新计时, &替身判定计时, &待释放计时})
        if (*timer > 0) *timer -= dt;
}

bool 人机控制脚本::锁定目标有效(目标距离* 距离) const {
    const Character* target = 锁定目标.Get();
    const engine::Transform* base = target ? target->底座位置.Get() : nullptr;
    if (!base || target->是否脱战 || target->当前血量 <= 0) return false;
    const engine::Transform* own = 底座位置.Get();
    目标距离 measured;
    if (own) {
        const Vec2 d = 平面位置(own) - 平面位置(base);
        measured = {std::fabs(d.x), std::fabs(d.y), std::sqrt(d.x * d.x + d.y * d.y)};
    }
    // The distances are handed out even when the range test below fails. For a missing, defeated
    // or withdrawn target the function has already returned and the caller's struct is untouched.
    if (距离) *距离 = measured;
    return measured.平面 <= 最大锁定距离;
}

void 人机控制脚本::更新锁定目标() {
    Character* self = 绑定角色.Get();
    if (!self) return;
    const std::string foeSide = 状态是(self->角色归属, "己方") ? "敌方" : "己方";
    const engine::Transform* own = 底座位置.Get();
    Character* nearest = nullptr;
    float nearestDistance = 0;
    for (const engine::Ref<Character>& entry : 战斗对象缓存::当前角色列表()) {
        Character* candidate = entry.Get();
        if (!candidate || candidate == self || candidate->角色归属 != foeSide) continue;
        // These are the health and battle conditions of 锁定目标有效, so a fighter picked here also
        // passes that check.
        const engine::Transform* base = candidate->当前血量 > 0 && !candidate->是否脱战 ? candidate->底座位置.Get() : nullptr;
        if (!base) continue;
        float distance = 平面距离(own, base);
        if (distance > 最大锁定距离) continue;
        // The strict comparison keeps the earlier entry of the list when two candidates are
        // equally far away.
        if (!nearest || distance < nearestDistance) {
            nearest = candidate;
            nearestDistance = distance;
        }
    }
    if (!nearest) return;
    锁定目标 = nearest;
    更新距离数据();
}

void 人机控制脚本::清空锁定目标() {
    锁定目标 = nullptr;
    当前水平距离 = 当前竖直距离 = 当前平面距离 = 0;
    // 待机 is the one committed state that 更新人机状态 replaces even while 动作承诺计时 is running, so the next
    // target gets a fresh decision although that timer is not reset here.
    人机状态 = 承诺状态 = "待机";
    待释放动作 = E_待释放动作::无;
    待释放计时 = 0;
    攻击状态 = 位置状态 = 水平追击 = 竖直追击 = false;
}

void 人机控制脚本::锁定丢失() {
    if (!锁定目标有效()) 清空锁定目标();
}

// ---- thinking ---------------------------------------------------------------------------------

void 人机控制脚本::更新距离数据() {
    const Character* target = 锁定目标.Get();
    const engine::Transform* own = 底座位置.Get();
    const engine::Transform* other = target ? target->底座位置.Get() : nullptr;
    if (!绑定角色 || !own || !other) {
        当前水平距离 = 当前竖直距离 = 当前平面距离 = 0;
        return;
    }
    Vec2 a = 平面位置(own), b = 平面位置(other);
    当前水平距离 = std::fabs(a.x - b.x);
    当前竖直距离 = std::fabs(a.y - b.y);
    当前平面距离 = 平面距离(own, other);
}

void 人机控制脚本::记下距离(const 目标距离& 距离) {
    当前水平距离 = 距离.水平;
    当前竖直距离 = 距离.竖直;
    当前平面距离 = 距离.平面;
}

void 人机控制脚本::更新位置状态() {
    if (!锁定目标) {
        位置状态 = 水平追击 = 竖直追击 = false;
        return;
    }
    // Both limits are inclusive, and each axis is chased separately: with ranges 2 and 1,
    // distances of 5 and 0.5 set only 水平追击, leaving the vertical input at 0.
    if (当前水平距离 <= 水平追击范围 && 当前竖直距离 <= 竖直追击范围) {
        位置状态 = true;
        水平追击 = 竖直追击 = false;
    } else {
        位置状态 = false;
        水平追击 = 当前水平距离 > 水平追击范围;
        竖直追击 = 当前竖直距离 > 竖直追击范围;
    }
}

void 人机控制脚本::更新攻击状态() {
    const Character* self = 绑定角色.Get();
    const Character* target = 锁定目标.Get();
    if (!self) return;
    switch (人机难度) {
        case E_人机难度::简单:
            攻击状态 = (target && target->受击状态 != "无") || Ready(self->二技能冷却计时) ||
                       Ready(self->一技能冷却计时);
            return;
        case E_人机难度::一般:
            // Once set because the target was free, the wish stays until the target is lost.
            if (target && target->受击状态 == "无") 攻击状态 = true;
            return;
        default: break;
    }
    // Has to run first: it sets 是否躲避通灵, which the test below and later 是否必须立即规避 read. The two
    // lowest difficulties return above and do not look for summons.
    通灵检测();
    if (!target) return;
    const bool avoid = target->是否无敌 || (target->霸体等级 >= 3 && self->霸体等级 < 3) || 是否躲避通灵;
    // Retreat applies only to a fighter that is not 是否无敌 and has 霸体等级 2 or less. Level 1 against
    // level 3 gives up the attack, while level 3 against level 3 goes on to the last branch and
    // attacks.
    if (avoid && !self->是否无敌 && self->霸体等级 <= 2) {
        攻击状态 = false;
    } else if (self->是否无敌) {
        攻击状态 = !(target->霸体等级 == 3 && !状态是(target->攻击状态, 基础阶段::无));
    } else {
        攻击状态 = self->霸体等级 >= target->霸体等级 || target->受击状态 != "无" || Ready(self->二技能冷却计时) ||
                   Ready(self->一技能冷却计时) || Ready(self->秘卷冷却计时) || Ready(self->通灵冷却计时);
    }
}

void 人机控制脚本::更新人机状态() {
    const Character* self = 绑定角色.Get();
    if (!self) return;
    std::string wanted;
    if (self->受击状态 != "无") wanted = "挨打";
    else if (攻击状态 && 位置状态) wanted = "攻击";
    else if (攻击状态) wanted = "追击";
    else wanted = "走位";

    // Being hit or having to evade breaks a running commitment. The timer is zeroed so that the
    // next thought may choose freely once the danger is over.
    if (状态是(wanted, "挨打") || 是否必须立即规避()) {
        人机状态 = 承诺状态 = 状态是(wanted, "挨打") ? "挨打" : "走位";
        动作承诺计时 = 0;
    } else if (wanted == 承诺状态 || (动作承诺计时 > 0 && !状态是(承诺状态, "待机"))) {
        人机状态 = 承诺状态;  // the commitment holds; its timer runs on
    } else {
        人机状态 = 承诺状态 = wanted;
        动作承诺计时 = 获取当前状态承诺时间(wanted);
    }
}

// Differs from the avoid test in 更新攻击状态: a target with a high 霸体等级 counts only while it is also
// acting, and the fighter's own 是否无敌 is not considered.
bool 人机控制脚本::是否必须立即规避() const {
    const Character* self = 绑定角色.Get();
    const Character* target = 锁定目标.Get();
    if (!self || !target) return false;
    return target->是否无敌 || (target->霸体等级 >= 3 && self->霸体等级 <= 2 && !状态是(target->攻击状态, 基础阶段::无)) ||
           是否躲避通灵;
}

float 人机控制脚本::获取当前状态承诺时间(const std::string& 状态) const {
    // With a base of 0.1 s an attack is held for 0.12 s. At a 思考间隔 of 0.045 s about two further
    // thoughts keep it before another state can replace it.
    if (状态是(状态, "攻击")) return 动作承诺时间 * 1.2f;
    if (状态是(状态, "追击")) return 动作承诺时间 * 0.7f;
    if (状态是(状态, "走位")) return 动作承诺时间 * 0.8f;
    return 0;
}

void 人机控制脚本::通灵检测() {
    const Character* self = 绑定角色.Get();
    if (!self) return;
    const Vec2 own = 自身位置();
    for (const engine::Ref<通灵特效脚本>& entry : 战斗对象缓存::当前通灵列表()) {
        // A summon effect is an attack effect object: read its root and side through that base.
        auto* summon = dynamic_cast<攻击特效脚本*>(engine::Object::Resolve(entry.Id()));
        if (!summon) continue;
        engine::GameObject* root = summon->特效底座.Get();
        if (!root || summon->归属 == self->角色归属) continue;
        // Read directly instead of through 平面位置, which would push the target out of the cache's
        // second entry.
        Vec2 at = PlanePosition(root->transform());
        // The box reaches 20 units sideways and 3 up or down. The first hostile summon of the list
        // inside it is used, which need not be the nearest.
        if (std::fabs(at.x - own.x) <= 20 && std::fabs(at.y - own.y) <= 3) {
            通灵远离位置 = at;
            是否躲避通灵 = true;
            return;
        }
    }
    是否躲避通灵 = false;
}

// ---- movement ---------------------------------------------------------------------------------

Vec2 人机控制脚本::自身位置() const {
    if (const engine::Transform* own = 底座位置.Get()) return 平面位置(own);
    if (const Character* self = 绑定角色.Get()) return 平面位置(self->底座位置.Get());
    return Vec2();
}

void 人机控制脚本::追击方向(Vec2& 输入) const {
    const Character* target = 锁定目标.Get();
    if (!target) return;
    const Vec2 own = 自身位置(), other = 平面位置(target->底座位置.Get());
    // The flags date from the last thought but the positions are current, so the direction still
    // turns when the target passes to the other side. An axis not being chased keeps the caller's
    // value.
    if (水平追击) 输入.x = own.x < other.x ? 1.0f : -1.0f;
    if (竖直追击) 输入.y = own.y < other.y ? 1.0f : -1.0f;
}

void 人机控制脚本::Move() {
    Character* self = 绑定角色.Get();
    if (!self) return;
    // 攻击 also moves: a commitment can outlast the target's stay in range, and the chase flags then
    // close the gap. With the target in range both flags are false and the fighter stands still.
    const bool chasing = 状态是(人机状态, "追击") || 状态是(人机状态, "攻击");
    Vec2 input;
    switch (人机难度) {
        case E_人机难度::简单:
            if (简单人机发呆计时 > 0) {
                // 简单人机发呆携程 sets this timer and only Move counts it down. Clearing 简单人机是否发呆 at its
                // end lets the next attack schedule another pause.
                简单人机发呆计时 -= engine::Time::deltaTime();
                if (简单人机发呆计时 <= 0) 简单人机是否发呆 = false;
                break;  // frozen: no input this frame
            }
            if (chasing) 追击方向(input);
            break;
        case E_人机难度::一般:
            if (chasing) {
                追击方向(input);
            } else if (状态是(人机状态, "走位")) {
                if (const Character* target = 锁定目标.Get()) {
                    const Vec2 own = 自身位置(), other = 平面位置(target->底座位置.Get());
                    input.x = own.x < other.x ? -1.0f : 1.0f;
                    input.y = own.y < other.y ? -1.0f : 1.0f;
                }
            }
            break;
        default:
            if (chasing) {
                追击方向(input);
            } else if (状态是(人机状态, "走位")) {
                input = 计算基础走位方向();
                // 困难 keeps the plain retreat direction even at the map's border; the comparison
                // relies on the enum's values rising with difficulty.
                if (static_cast<int>(人机难度) >= static_cast<int>(E_人机难度::极难)) input = 修正地图边缘走位(input);
            }
            break;
    }
    self->输入方向 = input;
}

Vec2 人机控制脚本::计算基础走位方向() {
    const Character* target = 锁定目标.Get();
    if (!target) return Vec2();
    Vec2 reference = 平面位置(target->底座位置.Get());
    // While a summon is near, the retreat starts from the midpoint: a target at x = 10 and a
    // summon at x = 4 give a reference of 7.
    if (是否躲避通灵) reference = (reference + 通灵远离位置) * 0.5f;
    参考远离位置 = reference;
    const Vec2 own = 自身位置();
    Vec2 direction;
    // Within half a unit of the reference x the input stays 0, so the fighter does not flip
    // direction around it. For a reference of 7, 6.4 moves left, 7.5 moves right and 7.2 does
    // neither.
    if (own.x < reference.x - 0.5f) direction.x = -1;
    else if (own.x >= reference.x + 0.5f) direction.x = 1;
    if (own.y < reference.y - 0.2f) direction.y = -1;
    else if (own.y >= reference.y + 0.2f) direction.y = 1;
    return direction;
}

Vec2 人机控制脚本::修正地图边缘走位(Vec2 原始方向) {
    战斗接口* director = 战斗接口::当前();
    // Each edge list must hold exactly a lower and an upper bound; otherwise the direction passes
    // through unchanged.
    if (!director || director->地图x轴边缘().size() != 2 || director->地图y轴边缘().size() != 2) return 原始方向;
    更新边缘脱离状态(自身位置(), director->地图x轴边缘()[0], director->地图x轴边缘()[1], director->地图y轴边缘()[0],
                     director->地图y轴边缘()[1]);
    Vec2 direction = 原始方向;
    // An escape replaces only its own axis, so a fighter leaving the left edge still evades
    // vertically.
    if (正在脱离左边缘) direction.x = 1;
    else if (正在脱离右边缘) direction.x = -1;
    if (正在脱离下边缘) direction.y = 1;
    else if (正在脱离上边缘) direction.y = -1;
    return direction;
}

void 人机控制脚本::更新边缘脱离状态(Vec2 自身位置, float 左边缘, float 右边缘, float 下边缘, float 上边缘) {
    const float a = 水平边缘警戒距离, c = 竖直边缘警戒距离, k = 边缘退出距离倍率;
    const float x = 自身位置.x, y = 自身位置.y;
    // Two thresholds keep the fighter from trembling at the border. With a left edge of -20, a
    // distance of 2 and a factor of 1.5, the escape starts at x <= -18 and lasts until x >= -17.
    // Starting one side clears the opposite flag, so the two cannot pull against each other.
    if (正在脱离左边缘) {
        if (x >= 左边缘 + a * k) 正在脱离左边缘 = false;
    } else if (x <= 左边缘 + a) {
        正在脱离左边缘 = true;
        正在脱离右边缘 = false;
    }
    if (正在脱离右边缘) {
        if (x <= 右边缘 - a * k) 正在脱离右边缘 = false;
    } else if (x >= 右边缘 - a) {
        正在脱离右边缘 = true;
        正在脱离左边缘 = false;
    }
    if (正在脱离下边缘) {
        if (y >= 下边缘 + c * k) 正在脱离下边缘 = false;
    } else if (y <= 下边缘 + c) {
        正在脱离下边缘 = true;
        正在脱离上边缘 = false;
    }
    if (正在脱离上边缘) {
        if (y <= 上边缘 - c * k) 正在脱离上边缘 = false;
    } else if (y >= 上边缘 - c) {
        正在脱离上边缘 = true;
        正在脱离下边缘 = false;
    }
}

void 人机控制脚本::清空边缘脱离状态() {
    正在脱离左边缘 = 正在脱离右边缘 = 正在脱离下边缘 = 正在脱离上边缘 = false;
}

// ---- actions ----------------------------------------------------------------------------------

void 人机控制脚本::人机攻击() {
    // The hook chooses the fighter's own skills in this frame; a fighter without an override
    // switches to the generic skill rules, which then run from the next frame on.
    const bool generic = 困难人机是否通用;
    if (至少困难() && !困难人机是否通用)
        if (Character* fighter = 绑定角色.Get()) fighter->困难人机自定义(this);

    // The hook may have changed anything: look both fighters up again.
    Character* self = 绑定角色.Get();
    Character* target = 锁定目标.Get();
    if (!self || !target) return;
    const float dx = 当前水平距离, dy = 当前竖直距离;
    const bool hard = 至少困难();

    if (状态是(人机状态, "攻击")) {
        if (人机难度 == E_人机难度::简单) {
            if (简单人机发呆计时 > 0) return;
            // The flag allows one pause routine at a time. The fighter keeps attacking while the
            // routine waits, then stops once it sets 简单人机发呆计时.
            if (!简单人机是否发呆) {
                简单人机是否发呆 = true;
                StartRoutine(简单人机发呆携程(Uniform(0.5f, 3)));
            }
        } else if (人机难度 == E_人机难度::一般) {
            // The finishing test scales with the bonus: 伤害加成 0.5 gives 1.5 * 2600 = 3900, so a
            // target with 3900 health or less qualifies. A ready 通灵 replaces the health test but
            // not the other conditions.
            if (self->当前奥义点数 >= 4 && target->替身冷却计时 >= 8 && !target->是否无敌 &&
                ((self->伤害加成 + 1) * 2600 >= target->当前血量 || Ready(self->通灵冷却计时)))
                self->按下(Character::出招按键::奥义);
            if (Ready(self->秘卷冷却计时) && dx <= 5) 尝试延迟释放秘卷通灵(E_待释放动作::秘卷);
            // 通灵 is considered only while 秘卷 is cooling down, so the two requests do not compete
            // for the pending slot in one frame.
            if (!Ready(self->秘卷冷却计时) && Ready(self->通灵冷却计时) && dx <= 3)
                尝试延迟释放秘卷通灵(E_待释放动作::通灵);
        }
        if (!hard) {
            if (Ready(self->二技能冷却计时)) self->按下(Character::出招按键::二技能);
            if (Ready(self->一技能冷却计时)) self->按下(Character::出招按键::一技能);
            self->按下(Character::出招按键::普攻);
            return;
        }
        if (self->当前奥义点数 >= 4 && target->替身冷却计时 >= self->奥义斩杀时间 && !target->是否无敌 &&
            (self->伤害加成 + 1) * self->奥义斩杀血量 >= target->当前血量) {
            self->按下(Character::出招按键::奥义);
            if (表情接口* hud = 表情接口::当前()) hud->敌方表情();
        }
        if (generic) {
            // The later stages of a skill have their own time windows, so they are pressed even
            // though the first stage is already cooling down.
            if (Ready(self->一技能冷却计时) || self->一技能2段可接计时 > 0 || self->一技能3段可接计时 > 0)
                self->按下(Character::出招按键::一技能);
            if (Ready(self->二技能冷却计时) || self->二技能2段可接计时 > 0 || self->二技能3段可接计时 > 0)
                self->按下(Character::出招按键::二技能);
            if (self->子技能一可接) self->按下(Character::出招按键::子技能一);
            if (self->子技能二可接) self->按下(Character::出招按键::子技能二);
        }
        if (Ready(self->秘卷冷却计时) && dx <= 2 && (target->霸体等级 > 0 || !状态是(target->攻击状态, 基础阶段::无)))
            尝试延迟释放秘卷通灵(E_待释放动作::秘卷);
        if (!Ready(self->秘卷冷却计时) && Ready(self->通灵冷却计时) && dx <= 2 &&
            target->霸体等级 > self->霸体等级 && !状态是(target->攻击状态, 基础阶段::无))
            尝试延迟释放秘卷通灵(E_待释放动作::通灵);
        self->按下(Character::出招按键::普攻);
    } else if (状态是(人机状态, "追击")) {
        if (人机难度 == E_人机难度::简单) return;
        // With 困难人机是否通用 off, a fighter from 困难 upward gets its chase skills from the 困难人机自定义 hook
        // instead.
        if (!hard || generic) {
            if (Ready(self->二技能冷却计时) && dx <= 8 && dy <= 2.5f) self->按下(Character::出招按键::二技能);
            if (Ready(self->一技能冷却计时) && dx <= 10 && dy <= 1.5f) self->按下(Character::出招按键::一技能);
        }
        if (!hard) {
            if (Ready(self->秘卷冷却计时) && dx <= 5) 尝试延迟释放秘卷通灵(E_待释放动作::秘卷);
            if (!Ready(self->秘卷冷却计时) && Ready(self->通灵冷却计时) && dx <= 3)
                尝试延迟释放秘卷通灵(E_待释放动作::通灵);
            return;
        }
        // Here 秘卷 and 通灵 wait until both own skills are spent and the target has few answers left.
        // 通灵 asks for a longer 替身冷却计时, 10 against 3, and may start from farther away, 7 against 5.
        const bool skillsBusy = !Ready(self->一技能冷却计时) && !Ready(self->二技能冷却计时);
        const bool targetOpen = target->霸体等级 <= 1 && !target->是否无敌;
        if (Ready(self->秘卷冷却计时) && skillsBusy && dx <= 5 && targetOpen && !Ready(target->秘卷冷却计时) &&
            !Ready(target->通灵冷却计时) && target->替身冷却计时 >= 3)
            尝试延迟释放秘卷通灵(E_待释放动作::秘卷);
        if (!Ready(self->秘卷冷却计时) && skillsBusy && Ready(self->通灵冷却计时) && dx <= 7 && targetOpen &&
            !Ready(target->秘卷冷却计时) && target->替身冷却计时 >= 10)
            尝试延迟释放秘卷通灵(E_待释放动作::通灵);
    } else if (状态是(人机状态, "走位") && hard) {
        const bool targetActing = !状态是(target->攻击状态, 基础阶段::无) && !状态是(target->攻击状态, 基础阶段::替身);
        if (Ready(self->秘卷冷却计时) && dx <= 4 && targetActing) 尝试延迟释放秘卷通灵(E_待释放动作::秘卷);
        if (!Ready(self->秘卷冷却计时) && Ready(self->通灵冷却计时) && dx <= 5 && targetActing)
            尝试延迟释放秘卷通灵(E_待释放动作::通灵);
    }
}

void 人机控制脚本::尝试延迟释放秘卷通灵(E_待释放动作 动作) {
    // 人机攻击 can ask again in every frame; ignoring requests while one is pending keeps the delay
    // from being rolled anew each time.
    if (人机难度 == E_人机难度::简单 || 待释放动作 != E_待释放动作::无) return;
    // The range has to be set before the roll below, which reads the two fields these functions
    // write.
    if (动作 == E_待释放动作::通灵) 设置通灵延迟范围();
    else if (动作 == E_待释放动作::秘卷) 设置秘卷延迟范围();
    else return;
    待释放动作 = 动作;
    待释放计时 = Uniform(待释放最小时间, 待释放最大时间);
}

void 人机控制脚本::设置秘卷延迟范围() {
    switch (人机难度) {
        case E_人机难度::一般: 待释放最小时间 = 0.2f, 待释放最大时间 = 0.4f; break;
        case E_人机难度::困难: 待释放最小时间 = 0.08f, 待释放最大时间 = 0.2f; break;
        case E_人机难度::极难: 待释放最小时间 = 0.05f, 待释放最大时间 = 0.15f; break;
        case E_人机难度::超凡: 待释放最小时间 = 0.02f, 待释放最大时间 = 0.08f; break;
        default: 待释放最小时间 = 0.3f, 待释放最大时间 = 0.5f; break;
    }
}

void 人机控制脚本::设置通灵延迟范围() {
    switch (人机难度) {
        case E_人机难度::一般: 待释放最小时间 = 0.18f, 待释放最大时间 = 0.35f; break;
        case E_人机难度::困难: 待释放最小时间 = 0.1f, 待释放最大时间 = 0.2f; break;
        case E_人机难度::极难: 待释放最小时间 = 0.05f, 待释放最大时间 = 0.12f; break;
        case E_人机难度::超凡: 待释放最小时间 = 0.02f, 待释放最大时间 = 0.06f; break;
        default: 待释放最小时间 = 0.1f, 待释放最大时间 = 0.2f; break;
    }
}

void 人机控制脚本::更新待释放动作() {
    if (待释放动作 == E_待释放动作::无) return;
    Character* self = 绑定角色.Get();
    // Losing the target or being hit cancels the pending action. Otherwise it waits, is pressed
    // once and is then cleared; the cooldown is not tested again at the press.
    if (锁定目标 && self && self->受击状态 == "无") {
        if (待释放计时 > 0) return;
        if (待释放动作 == E_待释放动作::通灵) self->按下(Character::出招按键::通灵);
        else if (待释放动作 == E_待释放动作::秘卷) self->按下(Character::出招按键::秘卷);
    }
    清空待释放动作();
}

void 人机控制脚本::清空待释放动作() {
    待释放动作 = E_待释放动作::无;
    待释放计时 = 0;
}

void 人机控制脚本::人机替身() {
    if (人机难度 == E_人机难度::简单) return;
    Character* self = 绑定角色.Get();
    const Character* target = 锁定目标.Get();
    if (!self || !target) return;
    // The substitution answers a hit, so an untouched fighter skips it, and so does one held in
    // 抓取.
    if (self->受击状态 == "无" || self->受击状态 == "抓取") return;
    if (!Ready(self->替身冷却计时) || target->是否无敌 || 替身判定计时 > 0) return;
    // One check: the roll only when the condition holds, the next check after a fresh interval.
    if (替身条件满足() && Uniform(0, 1) <= 替身触发概率) self->按下(Character::出招按键::替身);
    替身判定计时 = 获取下一次替身判定间隔();
}

bool 人机控制脚本::替身条件满足() const {
    const Character* self = 绑定角色.Get();
    const Character* target = 锁定目标.Get();
    if (!self || !target) return false;
    const float dx = 当前水平距离;
    if (人机难度 == E_人机难度::简单) return false;
    if (人机难度 == E_人机难度::一般) return dx <= 12;
    // From 困难 upward, a target within 11 units has to be acting, while beyond 11 a ready 通灵, or 秘卷
    // together with a skill, is enough. The last line applies at either distance.
    if (dx <= 11 && !状态是(target->攻击状态, 基础阶段::无)) return true;
    if (dx > 11 && (Ready(self->通灵冷却计时) ||
                    (Ready(self->秘卷冷却计时) && (Ready(self->一技能冷却计时) || Ready(self->二技能冷却计时)))))
        return true;
    return target->当前奥义点数 == 0 && target->霸体等级 < 3;
}

// The spread makes the checks irregular: an interval of 0.8 s gives 0.56 to 0.96 s. It is spent
// even when the condition or the roll failed.
float 人机控制脚本::获取下一次替身判定间隔() const { return Uniform(0.7f, 1.2f) * 替身判定间隔; }

engine::Routine 人机控制脚本::简单人机发呆携程(float time) {
    co_await engine::Seconds{time};
    // With the 0.5 to 3 s wait before it, a cycle from scheduling to the end of the pause takes
    // about 2.5 to 8 s, provided Move keeps counting the timer down.
    简单人机发呆计时 = Uniform(2, 5);
}
