/*
 * Runs a fighter who pays for moves from one energy pool and can turn into a dragon. The input
 * handlers check hit state, attack state, cancel windows and costs, then start a stage through
 * 攻击转阶段, while Update moves the energy, ends the dragon form and chooses the icons. 特殊形态 separates
 * the two forms, and 是否强化下次技能 carries the enhancement from the press that arms it to the move that
 * spends it. Effects report back through 命中回调 and 抓取回调, and the computer opponent works by
 * pressing keys and setting the input direction.
 */
#include "roster/village/Jorrath/Jorrath.h"

#include <initializer_list>
#include <string>

#include "battle/显示UI脚本.h"
#include "battle/战斗通用事件.h"
#include "control/人机控制脚本.h"
#include "engine/Animator.h"
#include "engine/BoxTrigger.h"
#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "fighter/纯特效脚本.h"
#include "fighter/角色面板.h"
#include "roster/village/Jorrath/Jorrath特效.h"
#include "state/全局管理脚本.h"

ENGINE_REGISTER_COMPONENT(Jorrath);

namespace {

bool 在列(const std::string& s, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (s == n) return true;
    return false;
}

}  // namespace

void Jorrath::VisitFields(engine::FieldVisitor& v) {
    Character::VisitFields(v);
    v.Field("爆气名称", 爆气名称);
    v.Field("是否可以自爆", 是否可以自爆);
}

void Jorrath::Awake() {
    Character::Awake();
    // An aura that is already bound is kept; the name lookup is the fallback. Either way it starts
    // hidden, matching an enhancement that is not armed.
    if (!爆气 && !爆气名称.empty())
        if (engine::Transform* t = transform()->Find(爆气名称)) 爆气 = t->gameObject();
    if (engine::GameObject* aura = 爆气.Get()) aura->SetActive(false);
}

// ---- icons ------------------------------------------------------------------------------------

std::string Jorrath::图标(int i) const { return 角色面板::图标(*this, i); }

void Jorrath::显示普通图标() {
    角色面板::技能图标更新(*this, {.一技能 = 图标(0), .二技能 = 图标(1), .奥义 = 图标(2)});
    角色面板::子技能启用(*this, {.子技能一 = 图标(3), .子技能二 = 图标(4)});
}

void Jorrath::Start() {
    Character::Start();
    角色面板::替身图标更新(*this, 图标(7));
    角色面板::技能图标更新(*this, {.一技能 = 图标(0), .二技能 = 图标(1), .奥义 = 图标(2)});
    角色面板::子技能启用(*this, {.子技能一 = 图标(3), .子技能二 = 图标(4)});
    角色面板::能量条图标更新(*this, 图标(5));
    当前能量 = 50;
}

// A fighter switched in shows the set of its first frame (skill, sub-skill, energy-bar and
// substitution icons each in their own place); the energy it carries is kept.
void Jorrath::切换上场() {
    角色面板::技能图标更新(*this, {.一技能 = 图标(0), .二技能 = 图标(1), .奥义 = 图标(2)});
    角色面板::子技能启用(*this, {.子技能一 = 图标(3), .子技能二 = 图标(4)});
    角色面板::能量条图标更新(*this, 图标(5));
    角色面板::替身图标更新(*this, 图标(7));
}

// ---- frame ------------------------------------------------------------------------------------

void Jorrath::Update() {
    Character::Update();
    const float dt = engine::Time::deltaTime();
    // A forest that went back to its pool by itself is not kept.
    if (树林 && !树林仍在()) 树林 = nullptr;

    // Regeneration up to the constant 100; gains above it wait until they are spent.
    if (当前能量 < 100 && 特殊形态 != "龙") {
        // From the starting 50, the missing 50 points take about 28 seconds at 1.8 per second. The
        // dragon gets no regeneration.
        当前能量 += 1.8f * dt;
        if (当前能量 >= 100) 当前能量 = 100;
    }
    // The counter flag cannot outlive its clip: a stance that was cancelled or interrupted must
    // not turn a later hit into a successful counter.
    if (当前动画名 != "一技能防反") 是否正在防反 = false;
    // Both sub-skills share skill two's cancel window, so their own flags are copied from it each
    // frame.
    子技能一可接 = 二技能可接;
    子技能二可接 = 二技能可接;

    显示UI脚本* hud = 角色面板::界面();
    if (当前能量 <= 总能量 && 特殊形态 == "龙") {
        if (hud) {
            角色面板::子技能关闭(*this, 0);
            角色面板::技能图标更新(*this, {.一技能 = 图标(15), .二技能 = 图标(4), .奥义 = 图标(9)});
        }
        // The form drains while the dragon stands idle, so a full 100 lasts about 7 seconds.
        // During a move this drain pauses, and the move's own cost applies instead.
        if (攻击状态 == "无") 当前能量 -= 14 * dt;
        if (当前能量 <= 0) {
            当前能量 = 0;
            角色面板::能量条图标更新(*this, 图标(5));
            // An empty pool does not cut a running move short. The form ends once the dragon is
            // idle, or in the third hit when the skill-one window is open; until then it stays a
            // dragon at 0 energy.
            if ((攻击状态 == "c2普攻3段" && 一技能可接) || 攻击状态 == "无") {
                // With the form back to "暂无", the idle clip below is no longer forced over the
                // closing clip, and regeneration resumes on the next frame.
                特殊形态 = "暂无";
                if (战斗通用事件* director = 战斗通用事件::Instance.Get())
                    director->镜头特写限位({底座位置 ? 底座位置->position().x : 0.0f, 10, 0}, 15, 1, 1.5f, 30, 2, 2);
                攻击转阶段("c2龙结束", "c2龙结束", 0, false);
                显示普通图标();
            }
        }
    } else if (特殊形态 == "暂无") {
        每帧图标();
    }

    if (攻击状态 == "无" && 受击状态 == "无" && 特殊形态 == "龙")
        if (engine::Animator* animator = 角色动画.Get()) animator->Play("c2待机");

    // With 1000 total health this first holds at 299. The flag is not lowered here when health
    // recovers, so the notice appears once, and 使用一技能 compares the health again before the move.
    if (static_cast<float>(总血量) * 0.3f > static_cast<float>(当前血量) && !是否可以自爆) {
        if (hud) hud->字幕显示(k自爆预告, 2);
        是否可以自爆 = true;
    }
}

// Chooses the normal form's icons from energy, ground contact and the enhancement. The
// self-destruct icon takes the skill-one slot in every set once that move is unlocked.
void Jorrath::每帧图标() {
    显示UI脚本* hud = 角色面板::界面();
    const std::string 一技能 = 是否可以自爆 ? 图标(16) : std::string();
    if (当前能量 < 25) {
        // 二技能禁用 is written before the HUD is tested, so the lock follows the energy even when
        // there is no interface to draw on.
        二技能禁用 = true;
        if (hud) {
            角色面板::技能图标更新(*this, {.一技能 = 一技能, .二技能 = 图标(13), .奥义 = 图标(2)});
            角色面板::子技能关闭(*this, 3);
        }
        return;
    }
    二技能禁用 = false;
    if (!hud) return;
    if (着地() && 是否强化下次技能) {
        角色面板::技能图标更新(*this, {.一技能 = 是否可以自爆 ? 一技能 : 图标(8), .二技能 = 图标(13), .奥义 = 当前能量 >= 50 ? 图标(9) : 图标(2)});
        角色面板::子技能启用(*this, {.子技能一 = 图标(10), .子技能二 = 图标(7)});
        return;
    }
    角色面板::技能图标更新(*this, {.一技能 = 是否可以自爆 ? 一技能 : 图标(0), .二技能 = 图标(1), .奥义 = 图标(2)});
    if (着地())
        角色面板::子技能启用(*this, {.子技能一 = 图标(3), .子技能二 = 图标(4)});
    else if (是否强化下次技能)
        角色面板::子技能启用(*this, {.子技能一 = 图标(11), .子技能二 = 图标(12)});
    else
        角色面板::子技能启用(*this, {.子技能一 = 图标(13), .子技能二 = 图标(14)});
}

void Jorrath::角色死亡() {
    if (攻击状态 == "c0自爆") return;  // the self-destruct clip settles the death itself
    Character::角色死亡();
}

void Jorrath::霸体更新() {
    Character::霸体更新();
    const std::string& c = 当前动画名;
    // Levels are settled from strong to weak. The dragon clips and ultimates are raised to 3
    // first, and the next branch leaves a 3 alone, so the counter's level 2 cannot lower it.
    if (霸体等级 < 3 && 在列(c, {"奥义", "c3奥义", "c2奥义", "c0自爆", "c2待机", "c2技能", "c2技能2", "c2普攻1段",
                                   "c2普攻2段", "c2普攻3段", "c2龙结束"})) {
        霸体等级 = 3;
    } else if (霸体等级 != 3 &&
               (在列(c, {"一技能防反", "一技能防反成功"}) ||
                (是否防反成功 && 在列(c, {"子技能1", "子技能2", "强化子技能1", "强化子技能2"})))) {
        霸体等级 = 2;
    }
    // A sub-skill that follows a successful counter is excluded here because the branch above
    // already gave it level 2; without the counter the same clip gets level 1.
    if (!是否霸体) {
        if (在列(c, {"二技能1段", "一技能1段", "一技能滑普攻", "主动替身"}) ||
            (!是否防反成功 && 在列(c, {"子技能1", "子技能2", "子技能2命中", "强化子技能1", "强化子技能2"})) ||
            在列(c, {"飞天子技能1", "飞天子技能2", "飞天强化子技能1", "飞天强化子技能2"}))
            霸体等级 = 1;
    }
    // Normal attacks give up a level left over from the move they were chained from, unless 是否霸体
    // is set.
    if (!是否霸体 && 霸体等级 >= 1 &&
        在列(c, {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段", "普攻6段", "普攻7段", "普攻8段", "强化普攻"}))
        霸体等级 = 0;
}

void Jorrath::冷却重置() {
    Character::冷却重置();
    // This raises a low pool to 99 but leaves anything from 99 upward unchanged.
    if (当前能量 < 99) 当前能量 = 99;
}

// ---- the enhancement and the opponent ------------------------------------------------------

void Jorrath::显示爆气(bool 显示) {
    if (engine::GameObject* aura = 爆气.Get()) aura->SetActive(显示);
}

void Jorrath::解除强化() {
    是否强化下次技能 = false;
    显示爆气(false);
}

Character* Jorrath::对手实例() const {
    全局管理脚本* state = 全局管理脚本::Instance.Get();
    if (!state) return nullptr;
    Character* foe = nullptr;
    if (角色归属 == "己方") foe = state->敌方角色实例.Get();
    else if (角色归属 == "敌方") foe = state->己方角色实例.Get();
    // The base is checked here so that callers such as 瞬移到对手 can use it without testing it again.
    if (!foe || foe == this || foe->是否死亡 || !foe->底座位置) return nullptr;
    return foe;
}

void Jorrath::瞬移到对手(float k) {
    Character* foe = 对手实例();
    engine::Transform* base = 底座位置.Get();
    if (!foe || !base) return;
    const engine::Vec3 p = foe->底座位置->position();
    // With the opponent at x 10 and k 2, a fighter facing right lands at 8 and one facing left at
    // 12, so it stands in front of the opponent and looks at it.
    base->SetPosition({p.x - k * 攻击方向.x, p.y, 0});
}

Jorrath特效* Jorrath::载具小鸟() const {
    engine::GameObject* bird = a.Get();
    if (!bird || !bird->activeInHierarchy()) return nullptr;
    Jorrath特效* script = bird->GetComponentInChildren<Jorrath特效>(true);
    // The object may have been returned to the pool and handed out again while `a` still points to
    // it. Comparing the stored use count and the bound fighter rejects such a reused bird.
    if (!script || !script->是否同一次出池(a出池代数) || script->绑定角色.Get() != this) return nullptr;
    return script;
}

bool Jorrath::树林仍在() const {
    纯特效脚本* forest = 树林.Get();
    if (!forest || !forest->gameObject()->activeInHierarchy() || forest->绑定角色.Get() != this) return false;
    // A pooled object handed out again for another effect plays another clip.
    engine::Animator* animator = forest->gameObject()->GetComponentInChildren<engine::Animator>();
    return animator && animator->CurrentStateName() == "树林";
}

void Jorrath::回收树林() {
    纯特效脚本* forest = 树林.Get();
    // 树林仍在 reads the field, so its answer has to be taken before the field is cleared. A forest
    // that now serves another effect is forgotten but not returned.
    const bool mine = 树林仍在();
    树林 = nullptr;
    if (mine && forest) forest->对象池销毁();
}

void Jorrath::记录树林(engine::GameObject* 对象) {
    树林 = 对象 ? 对象->GetComponentInChildren<纯特效脚本>(true) : nullptr;
}

// ---- spawning ---------------------------------------------------------------------------------

Jorrath特效* Jorrath::生成黏土(int 序号, engine::Vec2 p, const std::string& 动画) {
    const engine::GameObject* tpl = 技能特效(序号);
    // A missing entry is logged and gives nullptr, so callers have to test the result. 生成纯 skips a
    // missing entry silently.
    if (!tpl) {
        engine::Log::Warning("Jorrath：技能预制体缺少第" + std::to_string(序号) + "项");
        return nullptr;
    }
    engine::GameObject* object = 生成攻击特效(tpl, p, {1, 1}, static_cast<int>(攻击方向.x), 动画, this, 角色归属, "暂无", 0);
    return object ? object->GetComponentInChildren<Jorrath特效>(true) : nullptr;
}

void Jorrath::生成纯(int 序号, engine::Vec2 p, int 朝向, const std::string& 动画, engine::Vec2 大小) {
    const engine::GameObject* tpl = 技能特效(序号);
    if (!tpl) return;
    生成纯特效({.特效 = tpl, .生成位置 = p, .生成大小 = 大小, .水平方向 = 朝向, .动画 = 动画, .绑定角色 = this});
}

// ---- actions ----------------------------------------------------------------------------------

void Jorrath::使用普攻() {
    if (受击状态 != "无") return;
    auto 进入 = [this](const char* stage) {
        // The window is closed before the stage changes, so one open window pays for one hit.
        普攻可接 = false;
        攻击转阶段(stage, stage, 0);
    };
    // The dragon's chain.
    if (特殊形态 == "龙" && (攻击状态 == "无" || (攻击状态 == "c2普攻3段" && 普攻可接)) && 当前能量 >= 10) {
        当前能量 -= 10;
        进入("c2普攻1段");
    } else if (攻击状态 == "c2普攻1段" && 普攻可接 && 当前能量 >= 10) {
        当前能量 -= 10;
        进入("c2普攻2段");
    } else if (攻击状态 == "c2普攻2段" && 普攻可接 && 当前能量 >= 10) {
        当前能量 -= 10;
        进入("c2普攻3段");
    }

    // The normal chain: the first matching row.
    const std::string& s = 攻击状态;
    // `s` refers to the live 攻击状态, so it already shows a stage entered above. The dragon stages
    // match none of these rows, which keeps one press from starting two attacks.
    if (s == "普攻5段" && 普攻可接) {
        进入("普攻6段");
    } else if (s == "普攻4段" && 普攻可接) {
        进入("普攻5段");
    } else if (s == "普攻6段" && 普攻可接) {
        进入("普攻7段");
    } else if (s == "普攻7段" && 普攻可接) {
        进入("普攻8段");
    } else if (在列(s, {"普攻3段", "一技能滑普攻", "飞天子技能1", "飞天强化子技能1", "飞天子技能2"}) && 普攻可接) {
        // Other moves join the chain partway: these continue with the fourth hit, while the list
        // below continues with the third.
        进入("普攻4段");
    } else if (在列(s, {"一技能1段", "普攻2段", "强化普攻", "主动替身", "二技能1段", "子技能1", "子技能2", "子技能2命中",
                        "强化子技能2", "强化子技能1"}) &&
               普攻可接) {
        进入("普攻3段");
        是否冲刺 = false;
    } else if (s == "普攻1段" && 普攻可接) {
        进入("普攻2段");
    } else if (s == "无" && 特殊形态 != "龙") {
        进入("普攻1段");
    } else if ((s == "一技能防反" || (s == "一技能防反成功" && 是否防反成功)) && 普攻可接) {
        进入("一技能滑普攻");
        是否正在防反 = false;
    } else if (s == "飞天强化子技能2" && aa && 普攻可接) {
        // The carrier-bird dash accepts this follow-up while `aa` is raised. Lowering it here
        // makes further presses do nothing until it is raised again.
        普攻可接 = false;
        攻击转阶段("飞天强化子技能2", "飞天强化子技能2", 100);
        aa = false;
        播放音效(11);
    }
}

void Jorrath::使用一技能() {
    if (受击状态 != "无") return;
    // The dragon's version pays 15 energy and starts no cooldown here, though a cooldown still
    // running blocks it. The normal form's moves below are the reverse: no energy, but a cooldown.
    if (特殊形态 == "龙" && (攻击状态 == "无" || 一技能可接) && 一技能冷却计时 <= 0 && 当前能量 >= 15) {
        一技能命中 = false;
        变速解除();
        当前能量 -= 15;
        攻击转阶段("c2技能", "c2技能", 0);
    }
    // A second press during "一技能1段" triggers the self-destruct if its window is open and health is
    // at most 30 %. The unlock in Update needs strictly less, so a fall to exactly 30 % is not
    // enough by itself.
    if (组合技可接 && 攻击状态 == "一技能1段" && static_cast<float>(总血量) * 0.3f >= static_cast<float>(当前血量) &&
        是否可以自爆) {
        解除强化();
        组合技可接 = false;
        if (显示UI脚本* hud = 角色面板::界面()) hud->字幕显示(k自爆台词, 1.5f);
        定时无敌(10);
        落地();
        攻击转阶段("c0自爆", "c0自爆", 0);
        return;
    }
    if (特殊形态 == "龙") return;
    // The counter has to be tested before the ordinary skill, because the open window would
    // satisfy both. It spends the enhancement and cools down for 8 seconds; the ordinary skill
    // takes 6 and leaves the enhancement armed.
    if (攻击状态 == "二技能1段" && 一技能可接 && 一技能冷却计时 <= 0) {
        是否防反成功 = false;
        落地();
        解除强化();
        变速解除();
        攻击转阶段("一技能防反", "一技能防反", 0);
        技能冷却("一技能", 8);
    } else if ((攻击状态 == "无" || 一技能可接) && 一技能冷却计时 <= 0) {
        是否防反成功 = false;
        落地();
        变速解除();
        攻击转阶段("一技能1段", "一技能1段", 0);
        技能冷却("一技能", 6);
    }
}

void Jorrath::使用二技能() {
    if (受击状态 != "无") return;
    if (特殊形态 == "龙" && (攻击状态 == "无" || 二技能可接) && 二技能冷却计时 <= 0 && 当前能量 >= 15) {
        二技能命中 = false;
        变速解除();
        当前能量 -= 15;
        攻击转阶段("c2技能2", "c2技能2", 0);
    }
    // Arming is refused while an enhancement is already waiting, so the 25 energy is not paid
    // twice for the same one.
    if (特殊形态 != "龙" && (攻击状态 == "无" || 二技能可接) && 二技能冷却计时 <= 0 && 当前能量 >= 25 &&
        !是否强化下次技能) {
        是否防反成功 = false;
        二技能2段可接计时 = 100;
        落地();
        播放音效(8);
        显示爆气(true);
        当前能量 -= 25;
        是否强化下次技能 = true;
        变速解除();
        技能冷却("二技能", 4);
        攻击转阶段("二技能1段", "二技能1段", 0);
    }
    // Releasing the enhancement costs no further energy, since arming already paid. It needs the
    // ground and either an idle fighter or an open normal-attack window.
    if (是否强化下次技能 && (攻击状态 == "无" || 普攻可接) && 着地()) {
        落地();
        变速解除();
        二技能2段可接计时 = 0;
        解除强化();
        攻击转阶段("强化普攻", "强化普攻", 0);
    }
}

void Jorrath::使用子技能一() {
    // A successful counter grants the enhanced form without arming. It is tested first and
    // returns, because the general path would choose the plain form for an unarmed fighter.
    if (是否防反成功 && 受击状态 == "无" && 当前能量 >= 25 && 二技能可接 && 攻击状态 == "一技能防反成功") {
        变速解除();
        二技能命中 = false;
        攻击转阶段("强化子技能1", "强化子技能1", 0);
        当前能量 -= 25;
        return;
    }
    if (特殊形态 == "龙" || 受击状态 != "无" || 当前能量 < 25 || !(攻击状态 == "无" || 二技能可接)) return;
    // Both conditions are saved before 落地 and 解除强化 run, since 解除强化 clears the flag that decides
    // the stage. An armed fighter in the air, for example, gets "飞天强化子技能1".
    const bool armed = 是否强化下次技能;
    const bool grounded = 着地();
    二技能命中 = false;
    变速解除();
    if (grounded) 落地();
    解除强化();
    const char* stage = grounded ? (armed ? "强化子技能1" : "子技能1") : (armed ? "飞天强化子技能1" : "飞天子技能1");
    攻击转阶段(stage, stage, 0);
    当前能量 -= 25;
}

void Jorrath::使用子技能二() {
    if (是否防反成功 && 受击状态 == "无" && 当前能量 >= 25 && 二技能可接 && 攻击状态 == "一技能防反成功") {
        变速解除();
        二技能命中 = false;
        // After a counter the fighter is first moved to 2 units in front of the opponent, then the
        // clip starts from there. Without a live opponent it attacks from where it stands.
        瞬移到对手(2);
        攻击转阶段("强化子技能2", "强化子技能2", 0);
        当前能量 -= 25;
        return;
    }
    if (特殊形态 == "龙" || 受击状态 != "无" || 当前能量 < 25 || !(攻击状态 == "无" || 二技能可接)) return;
    const bool armed = 是否强化下次技能;
    if (着地()) {
        落地();
        二技能命中 = false;
        变速解除();
        解除强化();
        const char* stage = armed ? "强化子技能2" : "子技能2";
        攻击转阶段(stage, stage, 0);
        当前能量 -= 25;
        return;
    }
    if (!armed) {
        二技能命中 = false;
        变速解除();
        解除强化();
        攻击转阶段("飞天子技能2", "飞天子技能2", 0);
        当前能量 -= 25;
        return;
    }
    // The carrier-bird dash.
    二技能命中 = false;
    // Energy and enhancement are spent before the bird is spawned, so a failed spawn still costs
    // the move.
    变速解除();
    解除强化();
    攻击转阶段("飞天强化子技能2", "飞天强化子技能2", 0);
    当前能量 -= 25;
    播放音效(81, 83);
    播放音效(8);
    播放音效(9);
    engine::Transform* base = 底座位置.Get();
    if (!base) return;
    const engine::Vec3 p = base->position();
    生成纯(1, {p.x, p.y + 5}, 1, "烟雾");
    滞空(8);
    // The old reference is dropped first. If the spawn fails, 载具小鸟 then reports no bird instead of
    // the one from an earlier dash.
    a = nullptr;
    if (Jorrath特效* bird = 生成黏土(0, {p.x, p.y}, "Grenvol子技能抓取小鸟")) {
        engine::GameObject* root = bird->特效底座.Get();
        if (!root) root = bird->gameObject();
        a = root;
        // The use count is stored together with the object; without it a recycled bird could not
        // be told from this one.
        a出池代数 = bird->出池代数;
        engine::Transform* rt = root->transform();
        if (rt->childCount() > 1) {
            engine::Transform* rider = rt->GetChild(1);
            rider->SetPosition({p.x, p.y, 0});
            // This flag has to be set after the spawn, because OnEnable of the effect clears it.
            // From then on the second child follows the fighter's base every frame.
            if (Jorrath特效* script = rider->gameObject()->GetComponent<Jorrath特效>()) script->是否跟随角色 = true;
        } else {
            engine::Log::Warning("Jorrath：载具小鸟缺少第1个子物体");
        }
    }
}

void Jorrath::使用秘卷() {
    if (特殊形态 == "暂无") Character::使用秘卷();
}

void Jorrath::使用通灵() {
    if (特殊形态 == "暂无") Character::使用通灵();
}

void Jorrath::使用奥义() {
    // Four points are needed but all are spent, so a fighter holding 5 also ends at 0.
    if (当前奥义点数 < 4 || 受击状态 != "无" || !(攻击状态 == "无" || 奥义可接) || 是否时停) return;
    变速解除();
    当前奥义点数 = 0;
    霸体等级 = 3;
    if (特殊形态 == "龙") {
        攻击转阶段("c2奥义", "c2奥义", 0);
        角色面板::子技能启用(*this, {.子技能一 = 图标(3), .子技能二 = 图标(4)});
    } else if (是否强化下次技能 && 当前能量 >= 50 && 着地()) {
        落地();
        解除强化();
        攻击转阶段("奥义", "奥义", 0);
    } else {
        攻击转阶段("c3奥义", "c3奥义", 0);
    }
}

void Jorrath::使用替身() {
    // This is the voluntary version, used while not being hit: it costs one point, cools down for
    // 5 seconds and gives half a second of invulnerability. Every other case goes to the base
    // class.
    if (受击状态 == "无" && !是否时停 && 当前奥义点数 >= 1 && 替身冷却计时 <= 0 && 着地() && 攻击状态 != "奥义") {
        定时无敌(0.5f);
        变速解除();
        技能冷却("替身", 5);
        奥义点变动(-1);
        攻击转阶段("主动替身", "主动替身", 0);
        return;
    }
    Character::使用替身();
}

void Jorrath::受击事件() {
    if (!是否正在防反 || 攻击状态 != "一技能防反") return;
    // The success flag opens the follow-ups in the sub-skills and 使用普攻. It stays set until skill
    // one, or an arming press of skill two, clears it.
    是否防反成功 = true;
    时停(1);
    攻击转阶段("一技能防反成功", "一技能防反成功", 0);
    if (战斗通用事件* director = 战斗通用事件::Instance.Get()) {
        const float x = 底座位置 ? 底座位置->position().x : 0.0f;
        const float y = 底座位置 ? 底座位置->position().y : 0.0f;
        director->镜头特写限位({x, y + 4, 0}, 15, 0.6f, 0.85f, 45, 0, 0);
    }
}

void Jorrath::龙受击() {
    if (特殊形态 != "龙") return;
    // The pool may drop below zero here, for example from 2 to -2; the next Update sets it to 0
    // and ends the form when the current move allows. The cost applies even if there is no sprite
    // to place the effect on.
    当前能量 -= 4;
    engine::Transform* sprite = 角色位置.Get();
    if (!sprite) return;
    const engine::Vec3 p = sprite->position();
    const float r1 = engine::Random::Range(-3.0f, 3.0f);
    const float r2 = engine::Random::Range(-3.0f, 3.0f);
    生成纯(1, {p.x + r1, p.y - 4 + r2}, static_cast<int>(攻击方向.x), "c2龙受击");
}

void Jorrath::命中回调(const std::string& 回调效果, Character*, Character*) {
    // The dash's hit moves the fighter on into the follow-up stage, so a miss simply plays the
    // first clip out.
    if (回调效果 == "Grenvol子技能2命中") {
        水平冲刺(5, 10, 10);
        攻击转阶段("子技能2命中", "子技能2命中", 0, false);
    }
}

void Jorrath::抓取回调(const std::string& 回调效果, Character*, Character*) {
    if (回调效果 == "Grenvol子技能抓取命中") {
        水平冲刺(5, 10, 10);
        攻击转阶段("强化子技能2", "强化子技能2", 110, false);
    }
}

// ---- the computer opponent ----------------------------------------------------------------

void Jorrath::困难人机自定义(人机控制脚本* 人机) {
    if (!人机) return;
    // The rules below are mostly independent tests, so one call may press several keys. The
    // handlers still check costs and cooldowns, which is why some rules here leave them out.
    if (!在列(人机->人机状态, {"攻击", "追击", "走位"})) return;
    Character* T = 人机->锁定目标.Get();
    if (!T) return;
    const float H = 人机->当前水平距离;
    const float V = 人机->当前竖直距离;
    auto 表情 = [] {
        if (显示UI脚本* hud = 角色面板::界面()) hud->敌方表情();
    };
    const engine::Vec3 own = 底座位置 ? 底座位置->position() : engine::Vec3{};
    const engine::Vec3 foe = T->底座位置 ? T->底座位置->position() : engine::Vec3{};

    if (攻击状态 == "普攻3段") {
        按下(出招按键::普攻);
        // Against an invulnerable target at nearly the same height, the distance decides the
        // direction of the next hit: level up to 14, downward beyond it.
        if (T->是否无敌) {
            if (H <= 14 && V <= 3) 输入方向.y = 0;
            else if (H >= 14 && V <= 3) 输入方向.y = -1;
        }
    }

    if (特殊形态 == "暂无") {
        if (是否可以自爆) {
            if (T->受击状态 == "无" && H <= 12 && V <= 3.5f) 按下(出招按键::一技能);
            else if (普攻可接) 按下(出招按键::普攻);
        }
        if (是否防反成功 && 当前能量 >= 50 && T->是否霸体) 按下(出招按键::子技能一);
        if (T->受击状态 != "无" && 在列(攻击状态, {"普攻4段", "普攻5段", "普攻6段", "普攻7段", "普攻8段"}) && 是否变速) {
            if (攻击方向.y == 1 || 攻击方向.y == -1) {
                // A gap of less than 1.5 leaves the vertical input alone, so at 10 against 9
                // nothing changes and the fighter does not flutter around the target's height.
                if (own.y > foe.y + 1.5f) 输入方向.y = -1;
                else if (own.y <= foe.y - 1.5f) 输入方向.y = 1;
            }
            if (攻击方向.x == 1) 输入方向.x = own.x < foe.x + 11 ? -1.0f : 1.0f;
            else if (攻击方向.x == -1) 输入方向.x = own.x < foe.x + 11 ? 1.0f : -1.0f;
        }
        if (在列(攻击状态, {"普攻2段", "强化普攻", "主动替身", "二技能1段", "子技能1", "子技能2", "子技能2命中", "强化子技能2",
                            "强化子技能1"}) &&
            普攻可接)
            按下(出招按键::普攻);
        const bool foeBusy = T->攻击状态 != "无" && T->攻击状态 != "替身";
        if (是否强化下次技能) {
            // The first case aims at the dragon transformation, hence the ground and 50 energy.
            // The second does not ask for energy, so below 50 it yields "c3奥义". 使用奥义 still refuses
            // with fewer than 4 points.
            if ((T->是否无敌 && 当前能量 >= 50 && 着地()) ||
                (当前奥义点数 >= 4 && T->替身冷却计时 >= 5 && !T->是否无敌 && H <= 16 && V <= 4)) {
                按下(出招按键::奥义);
                表情();
            }
            if (攻击状态 != "二技能1段" && 替身冷却计时 <= 0 && 当前奥义点数 >= 2 && H <= 12 && V <= 2.3f &&
                       foeBusy) {
                按下(出招按键::替身);
            }
            if (一技能冷却计时 <= 0 && 当前能量 <= 75) {
                按下(出招按键::一技能);
            }
            // Skill one pressed in the arming clip becomes the counter stance, so it is used when
            // the opponent is busy with a move that could hit.
            if (攻击状态 == "二技能1段" && H <= 22 && V <= 5 && foeBusy) {
                按下(出招按键::一技能);
            }
            // At 50 energy or less the enhancement goes into "强化普攻", which is free; above that it
            // is kept for the sub-skills, chosen by distance.
            if (当前能量 >= 0 && 当前能量 <= 50 && H <= 16 && V <= 4) {
                按下(出招按键::二技能);
            }
            if (当前能量 >= 50 && H >= 13 && H <= 20 && V <= 5) {
                按下(出招按键::子技能一);
            }
            if (当前能量 >= 50 && H <= 13 && V <= 4) {
                按下(出招按键::子技能二);
            }
        } else {
            if (当前奥义点数 >= 4 && T->替身冷却计时 >= 5 && !T->是否无敌 && 当前能量 >= 25 && H <= 16 && V <= 4) {
                按下(出招按键::奥义);
                表情();
            }
            if (替身冷却计时 <= 0 && 当前奥义点数 >= 2 && H <= 12 && V <= 2.3f && foeBusy) {
                按下(出招按键::替身);
            }
            if (一技能冷却计时 <= 0 && 当前能量 <= 75) {
                按下(出招按键::一技能);
            }
            if (二技能冷却计时 <= 0 && 当前能量 >= 50 && H <= 12 && V <= 2.3f) {
                按下(出招按键::二技能);
            }
            // Close up, sub-skill one is meant for a target that is armoured or already being hit.
            // From 8 to 16 away, sub-skill two needs the opposite, so the two rules cannot both
            // apply.
            if (当前能量 >= 35 && H <= 8 && V <= 2.5f && (T->是否霸体 || T->受击状态 != "无")) {
                按下(出招按键::子技能一);
            }
            if (当前能量 >= 35 && H >= 8 && H <= 16 && V <= 2.5f && !T->是否霸体 && T->受击状态 == "无") {
                按下(出招按键::子技能二);
            }
        }
    } else if (特殊形态 == "龙") {
        if (当前奥义点数 >= 4 && T->替身冷却计时 >= 2 && !T->是否无敌 && H <= 16 && V <= 4 &&
            (T->伤害加成 + 1) * 1200 >= T->当前血量) {
            按下(出招按键::奥义);
            表情();
        }
        if (H <= 24 && V <= 3) 按下(出招按键::一技能);
        if (H >= 24 && V >= 3) 按下(出招按键::二技能);
    }
}
