/*
 * Runs a hit box: fighters of another side that enter its trigger are listed, and at each interval
 * Update passes the listed ones to 攻击命中判定. 完成初始化 binds the owner or effect, the side, the
 * knock-back direction and the lifetime that all later steps rely on. 通用攻击效果, 仅伤害效果 and 抓取攻击效果
 * carry out a hit: damage and feedback first, then callbacks, the target's reaction and the spark.
 * Taking the target off the list at the end is what limits it to one hit; a target left listed is
 * tested again at the next interval.
 */
#include "fighter/Attack.h"

#include <algorithm>
#include <string>

#include "fighter/战斗服务.h"
#include "engine/Animator.h"
#include "engine/BoxTrigger.h"
#include "engine/TriggerArea.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SpriteView.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "fighter/Character.h"
#include "fighter/攻击特效脚本.h"
#include "fighter/特效绘制.h"
#include "fighter/纯特效脚本.h"
#include "fighter/命中记录.h"
#include "fighter/基础阶段.h"
#include "state/ObjectPool.h"
#include "state/音频管理脚本.h"

namespace {

const std::string k暂无 = "暂无";

// Floating and lying fighters share the second body height in 高度判定 and the lower spark position in
// 生成命中特效.
bool 是低位状态(const Character& 角色) { return 角色.受击状态 == "浮空" || 角色.受击状态 == "躺地"; }

// Plays a spark's state from its start (a pooled spark may still hold the state of its last use).
void 播放状态(engine::GameObject* 对象, const std::string& 状态) {
    if (auto* animator = 对象->GetComponentInChildren<engine::Animator>()) animator->Play(状态, 0, 0);
}

void 随机z角(engine::GameObject* 对象) {
    engine::Vec3 euler = 对象->transform()->eulerAngles();
    euler.z = engine::Random::Range(0.0f, 360.0f);
    对象->transform()->SetEulerAngles(euler);
}

}  // namespace

void Attack::VisitFields(engine::FieldVisitor& v) {
    Component::VisitFields(v);
    // The field holds template names; Awake turns them into the templates kept in 命中特效集.
    v.Field("命中特效集", 命中特效集名称);
}

void Attack::Awake() {
    Component::Awake();
    if (碰撞组件 == nullptr) 碰撞组件 = GetComponent<engine::BoxTrigger>();
    if (攻击框位置 == nullptr) {
        engine::Transform* anchor = transform()->Find("攻击框位置");
        // Without a child of that name the box's own transform serves as the anchor for pulls and
        // grabs.
        攻击框位置 = anchor ? anchor : transform();
    }
    if (命中特效集.empty()) {
        for (const std::string& name : 命中特效集名称) {
            const engine::GameObject* tpl = nullptr;
            if (!name.empty() && engine::Resources::Has(name)) tpl = engine::Resources::Load(name);
            // An empty or unknown name still adds an empty entry, because sparks are picked by
            // position: 0 for 打击, 1 for 斩击, 2 for 属性. Skipping it would shift the later ones.
            命中特效集.emplace_back(tpl);
        }
    }
}

void Attack::Update() {
    Component::Update();
    // A box already marked for destruction must not hit once more before it goes.
    if (gameObject()->destroyRequested()) return;
    Character* owner = 绑定角色.Get();
    // A box carried on its owner's body ends as soon as the owner is hit, and the owner's own box
    // ends with the stage it walked out of.
    const bool 随身受击 = 是否随身框 && owner && !绑定过特效() && owner->受击状态 != "无";
    // 所属阶段序号 is -1 for an effect's box or one made outside a stage, and such a box is not ended
    // this way.
    const bool 阶段已走出 = owner && 所属阶段序号 >= 0 && 所属阶段序号 == owner->移动取消阶段序号;
    if (随身受击 || 阶段已走出) {
        world()->Destroy(gameObject());
        return;
    }
    curTime += world()->time.deltaTime;  // scaled: nothing advances while the game is paused
    // The excess is dropped, not carried over: with an interval of 0.1 and frames of 0.04, a pass
    // comes every third frame, at 0.12.
    if (curTime < declineInterval) return;
    curTime = 0;
    // Without its owner the box has no crit values to deal damage with and nobody to call back.
    if (!owner) return;
    // The loop runs over a copy because a hit takes its target off allEnemys through 移出列表, which
    // would upset a loop over the list itself.
    const std::vector<engine::Ref<Character>> listed = allEnemys;
    for (const engine::Ref<Character>& ref : listed) {
        Character* enemy = ref.Get();
        // An invincible fighter is passed over but stays listed, so it can be hit at a later pass
        // if it is still inside.
        if (!enemy || enemy->是否无敌) continue;
        // The side is tested again at the hit: a reflected box has changed sides since it listed
        // the fighters inside it.
        if (enemy->角色归属 == 归属) continue;
        攻击命中判定(enemy);
    }
    std::erase_if(allEnemys, [](const engine::Ref<Character>& r) { return r == nullptr; });
}

void Attack::OnBoxEnter(engine::TriggerArea* other) {
    Component::OnBoxEnter(other);
    if (!other) return;
    Character* fighter = other->gameObject()->GetComponentInChildren<Character>();
    // Listing a fighter once, however many of its triggers enter, keeps one pass from hitting it
    // twice.
    if (!fighter || 已列出(fighter) || fighter->角色归属 == 归属) return;
    allEnemys.emplace_back(fighter);
}

void Attack::OnBoxExit(engine::TriggerArea* other) {
    Component::OnBoxExit(other);
    if (!other) return;
    if (Character* fighter = other->gameObject()->GetComponentInChildren<Character>()) 移出列表(fighter);
}

// Empty in this class: it deals no damage and leaves the target listed.
void Attack::攻击命中判定(Character*) {}

void Attack::初始化() {}

void Attack::显示判定框() {}

// ---- initialisation ---------------------------------------------------------------------------

float Attack::类别伤害加成(const Character& 角色, const std::string& 给豆类型) {
    // The bonus of the attack's type is added to the general one. A 组合技 takes both skills'
    // bonuses: 0.1 and 0.2 with a general 0.05 give 0.35. A type not named here gets the general
    // bonus alone.
    float 类别 = 0;
    if (给豆类型 == "普攻") 类别 = 角色.普攻伤害加成;
    else if (给豆类型 == "一技能") 类别 = 角色.一技能伤害加成;
    else if (给豆类型 == "二技能") 类别 = 角色.二技能伤害加成;
    else if (给豆类型 == "组合技") 类别 = 角色.二技能伤害加成 + 角色.一技能伤害加成;
    else if (给豆类型 == "奥义") 类别 = 角色.奥义伤害加成;
    else if (给豆类型 == "秘卷") 类别 = 角色.秘卷伤害加成;
    else if (给豆类型 == "通灵") 类别 = 角色.通灵伤害加成;
    return 类别 + 角色.伤害加成;
}

void Attack::完成初始化(Character* 角色, 攻击特效脚本* 特效, int 给定击退方向) {
    绑定角色 = 角色;
    绑定特效 = 特效;
    // Effects are pooled, so the same object may later serve another attack. This number lets 当前特效
    // tell the two uses apart.
    绑定特效代数 = 特效 ? 特效->出池代数 : -1;
    所属阶段序号 = 角色 && !特效 && 角色->攻击状态 != 基础阶段::无 ? static_cast<long long>(角色->阶段序号) : -1;
    if (特效) {
        归属 = 特效->归属;
        // Multiplying by the facing mirrors the knock-back: a given -1 (backwards) on an attacker
        // facing -1 becomes 1.
        击退方向 = 给定击退方向 * 特效->攻击方向;
    } else if (角色) {
        归属 = 角色->角色归属;
        // The cast drops fractions, so 攻击方向.x has to be a whole number such as 1 or -1; 0.9 would
        // give no direction.
        击退方向 = 给定击退方向 * static_cast<int>(角色->攻击方向.x);
    } else {
        击退方向 = 给定击退方向;
    }
    if (!角色) engine::Log::Warning(std::string(TypeName()) + "：初始化时绑定角色不存在，此框不造成伤害");
    // Worked out once, so later changes to the owner's damage bonuses do not reach this box. The
    // crit values are read at each hit instead.
    额外伤害加成 = 角色 ? 类别伤害加成(*角色, 给豆类型) : 0;
    if (engine::BoxTrigger* collider = 碰撞组件.Get()) collider->SetEnabled(true);
    // Schedules the box's end after 持续时间; Update may end it sooner.
    if (engine::World* w = world()) w->Destroy(gameObject(), 持续时间);
    // Comes last, when the side, direction and bonus are already set.
    显示判定框();
}

// ---- height test ------------------------------------------------------------------------------

bool Attack::高度可及(const std::vector<float>& 对空范围, float bottom, float top) {
    // A range without both ends reaches nobody.
    if (对空范围.size() < 2) return false;
    const float lo = 对空范围[0];
    const float hi = 对空范围[1];
    // True when the feet or the head lie within the range, ends included: 0 to 2 reaches a body
    // from 1.5 to 4 by its feet, but not one from 2.5 to 4.
    return (top <= hi && bottom >= lo) || (bottom <= hi && bottom >= lo) || (top <= hi && top >= lo);
}

bool Attack::高度判定(const Character* 敌人) const {
    if (!敌人) return false;
    const size_t 序号 = 是低位状态(*敌人) ? 1 : 0;
    // With no height given for this posture the body counts as a single point at 浮空高度.
    const float 身高 = 序号 < 敌人->角色体型.size() ? 敌人->角色体型[序号] : 0.0f;
    const float bottom = 敌人->浮空高度;
    return 高度可及(对空范围, bottom, bottom + 身高);
}

// ---- effects ----------------------------------------------------------------------------------

void Attack::伤害与反馈(Character* 敌人, bool 自身卡肉) {
    // Used below without a test, so callers must have made sure that the owner and the target
    // exist.
    Character* owner = 绑定角色.Get();
    敌人->伤害结算(攻击伤害, owner->暴击率, owner->暴击倍率, 额外伤害加成, 给豆类型 == "奥义");
    命中记录::记录(*owner, 绑定特效.Get(), *敌人, 说明, 攻击伤害);
    给豆判定(给豆类型);
    // Only 通用攻击效果 asks for the attacker's own pause; damage-only hits and grabs go without it.
    if (自身卡肉) owner->自身卡肉(自身卡肉时间);
    if (面板接口* hud = 面板接口::当前()) hud->连击统计更新(阵营of(敌人->角色归属));
    if (战斗接口* director = 战斗接口::当前()) 按文本屏幕抖动(*director, 抖动类型, 抖动参数);
    生成命中滤镜(敌人, 命中滤镜);
    播放命中音效(命中音效索引);
}

void Attack::通用攻击效果(Character* 敌人, const std::string& 攻击效果, float 攻击效果参数, const std::string& 受击动作,
                          int 通用攻击强度) {
    if (!敌人 || 绑定角色 == nullptr) return;
    // Any other value, even one that no branch below knows, deals damage and calls back here. The
    // callback therefore runs before the target's reaction is applied.
    if (攻击效果 != "暂无" && 攻击效果 != "纯吸附" && 攻击效果 != "检测") {
        伤害与反馈(敌人, true);
        if (命中回调 != k暂无) 命中回调调用(敌人);
    }

    const engine::Vec3 anchor = (攻击框位置 ? 攻击框位置.Get() : transform())->position();
    auto 卡肉 = [&] {
        if (卡肉时间 > 0) 敌人->卡肉(卡肉时间);
    };
    auto 吸附 = [&] { 敌人->吸附(击退强度, 吸附效果, anchor.x + 吸附水平位置, anchor.y, 吸附距离, 吸附速度); };
    // The shared end of every reaction that moves the target. The spark comes after the reaction
    // because its height depends on the state the target is in by then, and unlisting comes last
    // so that the box does not strike again.
    auto 收尾 = [&] {
        吸附();
        敌人->击退(击退效果, 击退强度, 击退方向, 击退速度, 击退阻力);
        生成命中特效(敌人, 命中特效类型);
        敌人->格挡结算();
        移出列表(敌人);
    };

    if (攻击效果 == "击飞") {
        卡肉();
        敌人->击飞(通用攻击强度, 攻击效果参数, 受击动作);
        收尾();
    } else if (攻击效果 == "击落") {
        卡肉();
        敌人->击落(通用攻击强度, 攻击效果参数, 受击动作);
        收尾();
    } else if (攻击效果 == "僵直") {
        卡肉();
        // The hit-stop is taken off the stun: 0.5 with a 卡肉时间 of 0.1 passes on 0.4.
        敌人->僵直(通用攻击强度, 攻击效果参数 - 卡肉时间, 受击动作);
        收尾();
    } else if (攻击效果 == "触地") {
        // Against a target that is not lying this is damage alone, every re-test while it stays.
        if (敌人->受击状态 != "躺地") return;
        卡肉();
        // A lying target that cannot get up is not stunned, but still gets the pull, knock-back
        // and spark.
        if (敌人->是否可起立) 敌人->僵直(通用攻击强度, 攻击效果参数 - 卡肉时间, 受击动作);
        收尾();
    } else if (攻击效果 == "浮空") {
        卡肉();
        敌人->浮空(通用攻击强度, 攻击效果参数, 受击动作);
        收尾();
    } else if (攻击效果 == "纯吸附") {
        // A pull without damage, knock-back or spark, done once per listing.
        吸附();
        移出列表(敌人);
    } else if (攻击效果 == "纯伤害") {
        // The damage was dealt at the top, so only the unlisting remains.
        移出列表(敌人);
    } else if (攻击效果 == "检测") {
        // Reports the contact through the callback and does no harm.
        if (命中回调 != k暂无) 命中回调调用(敌人);
        移出列表(敌人);
    }
    // "暂无" and every other value: nothing more; the target stays listed.
}

// Damage, feedback, callback and spark, with no hit-stop, reaction, knock-back or block
// settlement.
void Attack::仅伤害效果(Character* 敌人) {
    if (!敌人 || 绑定角色 == nullptr) return;
    伤害与反馈(敌人, false);
    if (命中回调 != k暂无) 命中回调调用(敌人);
    生成命中特效(敌人, 命中特效类型);
    移出列表(敌人);
}

void Attack::抓取攻击效果(Character* 敌人, const std::string& 攻击效果, float 攻击效果参数,
                          const std::string& 受击动作) {
    Character* owner = 绑定角色.Get();
    if (!敌人 || !owner || 攻击效果 == "暂无") return;
    伤害与反馈(敌人, false);
    if (命中回调 != k暂无) 命中回调调用(敌人);
    // A 霸体等级 above 2 resists the grab: at 3 the target still takes the damage and the hit callback
    // above, but not the grab callback.
    if (抓取回调 != k暂无 && 敌人->霸体等级 <= 2) {
        if (绑定过特效()) {
            if (攻击特效脚本* fx = 当前特效()) fx->抓取回调(抓取回调, owner, 敌人);
        } else {
            owner->抓取回调(抓取回调, owner, 敌人);
        }
    }

    const engine::Vec3 anchor = (攻击框位置 ? 攻击框位置.Get() : transform())->position();
    if (攻击效果 == "原地抓取") {
        // Called whatever the target's 霸体等级, unlike the two grabs below, which test it here first.
        敌人->抓取(攻击效果参数, 受击动作, 抓取时间, 抓取标志, 击退方向);
        敌人->击退(击退效果, 击退强度, 击退方向, 击退速度, 击退阻力);
    } else if (攻击效果 == "固定抓取") {
        // Any knock-back other than 水平击退 is turned into a stop, so that the target stays where the
        // next lines put it.
        敌人->击退(击退效果 == "水平击退" ? "水平击退" : "停止", 击退强度, 击退方向, 击退速度, 击退阻力);
        if (敌人->霸体等级 <= 2) {
            // Moves the target to the anchor plus the offset but keeps its own z: an anchor at x 3
            // with an offset of 0.5 puts it at 3.5.
            if (engine::Transform* base = 敌人->底座位置.Get())
                base->SetPosition({anchor.x + 抓取水平偏移, anchor.y, base->position().z});
            敌人->抓取(攻击效果参数, 受击动作, 抓取时间, 抓取标志, 击退方向);
        }
    } else if (攻击效果 == "跟随抓取") {
        if (敌人->霸体等级 <= 2) {
            // Here 攻击效果参数 is the vertical offset of the hold, whereas the other two grabs hand it
            // to 抓取.
            const engine::Vec2 offset{抓取水平偏移, 攻击效果参数};
            if (绑定过特效()) {
                // The hold follows the effect's moving root, while it is still this box's use.
                if (攻击特效脚本* fx = 当前特效())
                    敌人->跟随抓取(fx->底座变换(), 受击动作, 抓取时间, 抓取标志, 击退方向, offset);
            } else {
                敌人->跟随抓取(owner, 受击动作, 抓取时间, 抓取标志, 击退方向, offset);
            }
        }
    } else {
        // Damage, feedback and callbacks have already happened by this point.
        return;  // no grab: no spark, no block settlement, the target stays listed
    }
    // The hold is drawn from the grabber's body; a hold that follows an effect is drawn from it.
    if (敌人->受击状态 == "抓取" && !(攻击效果 == "跟随抓取" && 绑定过特效())) {
        // Without a sprite the owner's own transform is the source.
        engine::SpriteView* body = owner->角色贴图.Get();
        敌人->抓取来源 = body ? body->transform() : owner->transform();
    }
    生成命中特效(敌人, 命中特效类型);
    敌人->格挡结算();
    移出列表(敌人);
}

// ---- feedback ---------------------------------------------------------------------------------

void Attack::给豆判定(const std::string& 类型) {
    Character* owner = 绑定角色.Get();
    if (!owner) return;
    // Marks the skill as having hit and adds one point unless the owner is at the maximum. The
    // mark is set even then, so a skill already marked earns nothing more.
    auto 得点 = [owner](bool& 命中) {
        命中 = true;
        if (owner->当前奥义点数 < owner->总奥义点数) owner->当前奥义点数 += 1;
    };
    if (类型 == "一技能") {
        if (!owner->一技能命中) 得点(owner->一技能命中);
    } else if (类型 == "二技能") {
        if (!owner->二技能命中) 得点(owner->二技能命中);
    } else if (类型 == "组合技") {
        // A combined skill fills one mark per hit, the first skill's before the second's, so it
        // can earn up to two points over two hits.
        if (!owner->一技能命中) 得点(owner->一技能命中);
        else if (!owner->二技能命中) 得点(owner->二技能命中);
    }
}

bool Attack::滤镜参数(const std::string& 名称, float& r, float& g, float& b, float& amount) {
    struct Row {
        const char* name = nullptr;
        float r = 0, g = 0, b = 0, amount = 0;
    };
    static const Row rows[] = {
        {"闪白", 1, 1, 1, 0.7f},
        {"闪红", 1, 0, 0, 0.7f},
        {"闪蓝", 0, 0, 1, 0.7f},
        {"闪黑", 0, 0, 0, 0.95f},
        {"闪黄", 1, 0.92156863f, 0.015686275f, 0.95f},
        {"闪灰", 0.5f, 0.5f, 0.5f, 0.8f},
        {"闪绿", 0, 1, 0, 0.5f},
        {"闪紫", 0.65f, 0, 1, 0.75f},
    };
    for (const Row& row : rows) {
        if (名称 != row.name) continue;
        r = row.r;
        g = row.g;
        b = row.b;
        amount = row.amount;
        return true;
    }
    // An unknown name leaves the outputs as they were.
    return false;
}

void Attack::生成命中滤镜(Character* 敌人, const std::string& 名称) {
    float r = 1, g = 1, b = 1, amount = 0;
    // A name outside the table, 暂无 included, means no flash at all.
    if (!敌人 || !滤镜参数(名称, r, g, b, amount)) return;
    if (engine::SpriteView* sprite = 敌人->角色贴图.Get()) {
        sprite->material.SetFloat("_FlashAmount", amount);
        sprite->material.SetColor("_FlashColor", engine::Color{r, g, b, 1});
    }
    敌人->命中滤镜(0.3f);
}

void Attack::播放命中音效(int 序号) {
    const std::vector<std::string>* list = nullptr;
    if (绑定过特效()) {
        // The lists are the effect template's, the same for every use of the object.
        if (攻击特效脚本* fx = 绑定特效.Get()) list = &fx->命中音效;
    } else if (Character* owner = 绑定角色.Get()) {
        list = &owner->命中音效;
    }
    // An index outside the list, such as -1, plays nothing.
    if (!list || 序号 < 0 || 序号 >= static_cast<int>(list->size())) return;
    if (音频管理脚本* audio = 音频管理脚本::Instance.Get()) audio->播放音频((*list)[序号], 1);
}

const engine::GameObject* Attack::特效模板(int 序号) const {
    // Null both for an index out of range and for an entry that Awake left empty; either way no
    // spark appears.
    if (序号 < 0 || 序号 >= static_cast<int>(命中特效集.size())) return nullptr;
    return 命中特效集[序号].Get();
}

void Attack::生成命中特效(Character* 敌人, const std::string& 类型) {
    if (!敌人) return;
    const bool 低位 = 是低位状态(*敌人);
    // With the jitter below, sparks land 2.2 to 2.8 above a standing target's position and 0.4 to
    // 0.6 above a low one's.
    const float 抬高 = 低位 ? 0.5f : 2.5f;
    const float 抖动 = 低位 ? 0.1f : 0.3f;
    const engine::Vec3 sprite = 敌人->transform()->position();
    auto 取出 = [](const engine::GameObject* tpl) -> engine::GameObject* {
        return tpl ? ObjectPool::Instance().GetObject(tpl) : nullptr;
    };
    auto 放置 = [&](engine::GameObject* spark) {
        const float jitter = engine::Random::Range(-抖动, 抖动);
        spark->transform()->SetPosition({sprite.x, sprite.y + 抬高 + jitter, sprite.z});
    };

    if (类型 == "打击") {
        engine::GameObject* spark = 取出(特效模板(0));
        if (!spark) return;
        放置(spark);
        播放状态(spark, "打击特效" + std::to_string(命中特效参数));
        特效绘制::标记火花(spark, 类型, 命中特效参数);
        // States 5 to 7 have a direction, so they are turned half round when the knock-back goes
        // towards -1.
        if (命中特效参数 >= 5 && 命中特效参数 <= 7)
            spark->transform()->SetEulerAngles({0, 击退方向 == -1 ? 180.0f : 0.0f, 0});
    } else if (类型 == "斩击") {
        engine::GameObject* spark = 取出(特效模板(1));
        if (!spark) return;
        放置(spark);
        播放状态(spark, "斩击特效" + std::to_string(命中特效参数));
        特效绘制::标记火花(spark, 类型, 命中特效参数);
        随机z角(spark);
    } else if (类型 == "属性") {
        engine::GameObject* spark = 取出(特效模板(2));
        if (!spark) return;
        // No jitter here; the spark becomes the target's child and moves along with it.
        spark->transform()->SetPosition({sprite.x, sprite.y + 抬高, sprite.z});
        spark->transform()->SetParent(敌人->transform(), true);
        if (纯特效脚本* pure = spark->GetComponentInChildren<纯特效脚本>()) pure->初始化(nullptr, spark);
        播放状态(spark, "属性特效" + std::to_string(命中特效参数));
        特效绘制::标记火花(spark, 类型, 命中特效参数);
    } else if (类型 == "自定义") {
        const engine::GameObject* tpl = nullptr;
        if (绑定过特效()) {
            // The index picks from the effect's own sparks when the box belongs to one, otherwise
            // from the owner's.
            if (攻击特效脚本* fx = 绑定特效.Get()) tpl = fx->通用特效(命中特效参数);
        } else if (Character* owner = 绑定角色.Get()) {
            tpl = owner->通用特效(命中特效参数);
        }
        engine::GameObject* spark = 取出(tpl);
        if (!spark) return;
        放置(spark);
        随机z角(spark);
        特效绘制::标记火花(spark, 类型, 命中特效参数);
    }
}

// ---- callbacks and the list -------------------------------------------------------------------

攻击特效脚本* Attack::当前特效() const {
    攻击特效脚本* fx = 绑定特效.Get();
    // Null when the effect is gone or its object has been taken from the pool again, so callers
    // must test the result.
    if (!fx || !fx->是否同一次出池(绑定特效代数)) return nullptr;
    return fx;
}

void Attack::命中回调调用(Character* 敌人) {
    Character* owner = 绑定角色.Get();
    if (!owner) return;
    if (绑定过特效()) {
        // An effect that went back to its pool (or serves another use now) is not called.
        if (攻击特效脚本* fx = 当前特效()) fx->命中回调(命中回调, owner, 敌人);
        // Leaves even when no effect was called, so the owner does not receive a callback meant
        // for its effect.
        return;
    }
    owner->命中回调(命中回调, owner, 敌人);
}

void Attack::移出列表(Character* 敌人) {
    // Does nothing when the fighter is not listed, so it may be called again after the target has
    // left the box.
    std::erase_if(allEnemys, [敌人](const engine::Ref<Character>& r) { return r == 敌人; });
}

bool Attack::已列出(const Character* 敌人) const {
    return std::any_of(allEnemys.begin(), allEnemys.end(),
                       [敌人](const engine::Ref<Character>& r) { return r == 敌人; });
}
