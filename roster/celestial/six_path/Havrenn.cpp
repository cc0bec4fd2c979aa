/*
 * Forms, switches and ends a fighter that is either a lone body or a team of six sharing one
 * manager. On its first frame the team's 天道 body creates the manager, takes slot 0 and clones the
 * other five off stage with its own stats. 六道切人 lets the manager pick the next body, and 切换下一道
 * hands position, cooldowns, health and HUD over to it, so the team plays as one fighter. When the
 * main body dies, the other bodies and the manager are destroyed. The remaining methods place
 * effects and keep the 饿鬼道 bonus in step with its energy.
 */
#include "roster/celestial/six_path/Havrenn.h"

#include <cmath>

#include "battle/战斗通用事件.h"
#include "battle/显示UI脚本.h"
#include "battle/镜头跟随脚本.h"
#include "control/人机控制脚本.h"
#include "engine/Animator.h"
#include "engine/BoxTrigger.h"
#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SpriteView.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "fighter/攻击特效脚本.h"
#include "fighter/角色面板.h"
#include "roster/celestial/six_path/六道管理脚本.h"
#include "state/全局管理脚本.h"

ENGINE_REGISTER_COMPONENT(Havrenn);

namespace {

// Indexed by a body's place in the team, which is its path value minus 1; the names also complete
// the clip names in 切换下一道.
constexpr const char* k道名[] = {"天道", "人间道", "修罗道", "饿鬼道", "地狱道", "畜生道"};

}  // namespace

void Havrenn::VisitFields(engine::FieldVisitor& v) {
    Character::VisitFields(v);
    int 道 = static_cast<int>(所属六道);
    v.Field("所属六道", 道);
    // The visitor may have written any number into 道, so a value outside 0 to 6, such as 9,
    // becomes 0 (暂无) before the cast.
    if (道 < 0 || 道 > 6) 道 = 0;
    所属六道 = static_cast<E_所属六道>(道);
    v.Field("是否六道集结", 是否六道集结);
    v.Field("能量恢复速率", 能量恢复速率);
    v.Field("六道管理器预制体", 六道管理器预制体名称);
}

void Havrenn::Awake() {
    Character::Awake();
    // Taken here, before the 饿鬼道 energy bonus can add to the speed.
    饿鬼道初始移速 = 移动速度;
    if (!六道管理器预制体 && !六道管理器预制体名称.empty())
        六道管理器预制体 = engine::Resources::Load(六道管理器预制体名称);
}

bool Havrenn::在队伍中() const { return 是否六道集结 && 绑定六道管理器.Get() != nullptr; }

std::string Havrenn::技能图标项(int i) const { return 角色面板::图标(*this, i); }

void Havrenn::图标(const std::string& 一, const std::string& 二, const std::string& 奥) const {
    if (显示UI脚本* hud = 显示UI脚本::Instance.Get())
        hud->技能图标更新(const_cast<Havrenn*>(this), 阵营of(角色控制方), {.一技能 = 一, .二技能 = 二, .奥义 = 奥});
}

// ---- first frame: the icons, a lone body's passives, a team's formation ------------------------

void Havrenn::Start() {
    Character::Start();
    图标(技能图标项(0), 技能图标项(1), 技能图标项(2));
    // A lone body gets its path's starting passive and stops here: 修罗道 begins with 60 energy, 地狱道
    // with one revive.
    if (!是否六道集结) {
        if (是(E_所属六道::修罗道)) {
            if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->能量条图标更新(this, 阵营of(角色控制方), 技能图标项(3));
            当前能量 = 60;
        } else if (是(E_所属六道::地狱道)) {
            复活次数 = 1;
        }
        return;
    }
    // Only the 天道 body without a manager goes on. The five bodies it creates are already bound to
    // its manager, and they must not build a team of their own.
    if (!是(E_所属六道::天道) || 绑定六道管理器 || !六道管理器预制体 || !world()) return;
    engine::GameObject* object = world()->Instantiate(*六道管理器预制体, engine::Vec3(0, -2, 0), engine::Vec3());
    六道管理脚本* manager = object ? object->GetComponentInChildren<六道管理脚本>(true) : nullptr;
    if (!manager) {
        engine::Log::Warning("Havrenn: the manager template has no 六道管理脚本");
        return;
    }
    绑定六道管理器 = manager;
    if (manager->Havrenn实例.size() < 6) manager->Havrenn实例.resize(6);
    manager->Havrenn实例[0] = 底座对象();
    六道初始化();
}

void Havrenn::六道初始化() {
    六道管理脚本* m = 绑定六道管理器.Get();
    if (!m || !world()) return;
    if (m->Havrenn实例.size() < 6) m->Havrenn实例.resize(6);
    for (int i = 1; i <= 5; ++i) {
        // An index past the template list counts as a missing template: the slot gets no new body,
        // a warning is logged and the other bodies are still made.
        const engine::GameObject* tpl = i < static_cast<int>(m->Havrenn预制体.size()) ? m->Havrenn预制体[i].Get() : nullptr;
        if (!tpl) {
            engine::Log::Warning("六道初始化: no template for body " + std::to_string(i));
            continue;
        }
        engine::GameObject* root = world()->Instantiate(*tpl, engine::Vec3(-99, -2, 0), engine::Vec3());
        m->Havrenn实例[i] = root;
        Havrenn* b = root ? root->GetComponentInChildren<Havrenn>(true) : nullptr;
        if (!b) continue;
        b->是否六道集结 = true;
        b->绑定六道管理器 = m;
        b->角色头像 = 角色头像;
        b->角色归属 = 角色归属;
        b->角色控制方 = 角色控制方;
        b->伤害加成 = 伤害加成;
        // The total is copied first because the next line fills the body's health from it.
        b->总血量 = 总血量;
        b->当前血量 = b->总血量;
        b->当前奥义点数 = 当前奥义点数;
        b->移动速度 = 移动速度;
        b->奥义伤害加成 = 奥义伤害加成;
        b->普攻伤害加成 = 普攻伤害加成;
        b->一技能伤害加成 = 一技能伤害加成;
        b->二技能伤害加成 = 二技能伤害加成;
        b->秘卷伤害加成 = 秘卷伤害加成;
        b->通灵伤害加成 = 通灵伤害加成;
        b->暴击倍率 = 暴击倍率;
        b->暴击率 = 暴击率;
        b->替身冷却 = 替身冷却;
        b->二技能冷却缩减比例 = 二技能冷却缩减比例;
        b->一技能冷却缩减比例 = 一技能冷却缩减比例;
        b->通灵冷却缩减 = 通灵冷却缩减;  // written by the endless spawner with the stats above
        b->替身无敌延长时间 = 替身无敌延长时间;
        b->叠加防御力 = 叠加防御力;
        b->强化形态 = 强化形态;
        b->饿鬼道初始移速 = 移动速度;
        // From here on the body is parked: out of the fight, not controlled and in the state "退场",
        // until 切换下一道 brings it in.
        b->攻击状态 = "退场";
        if (engine::Animator* a = b->角色动画.Get()) a->Play("秘卷通灵", 0, 0);
        b->是否主控 = false;
        b->绑定秘卷 = 绑定秘卷;
        b->绑定通灵 = 绑定通灵;
        b->是否脱战 = true;
    }
}

// ---- switches and the hand-over ----------------------------------------------------------------

void Havrenn::六道切人(const std::string& 类型) {
    六道管理脚本* m = 绑定六道管理器.Get();
    if (!m) return;
    // A switch whose incoming body is gone leaves the team as it was.
    const int main = m->当前主道序号, secondary = m->当前副道序号;
    const bool opened = m->是否启用子技能;
    int next = -1;
    if (类型 == "普攻") next = m->六道切人普攻();
    else if (类型 == "二技能") next = m->六道切人二技能();
    else if (类型 == "奥义") next = m->六道切人奥义();
    else return;
    Havrenn* incoming = m->身体(next);
    if (!incoming || incoming == this) {
        engine::Log::Info(std::to_string(next) + "：出场！");
        m->当前主道序号 = main;
        m->当前副道序号 = secondary;
        m->是否启用子技能 = opened;
        return;
    }
    切换下一道(next, 类型);
}

void Havrenn::切换下一道(int i, const std::string& 类型) {
    engine::Log::Info(std::to_string(i) + "：出场！");
    六道管理脚本* m = 绑定六道管理器.Get();
    Havrenn* n = m ? m->身体(i) : nullptr;
    // Nothing has been changed yet at this point, so a missing or identical body leaves this one
    // in control.
    if (!n || n == this) return;
    是否主控 = false;
    const engine::Vec3 here = 底座位置 ? 底座位置->position() : engine::Vec3();
    if (n->底座位置) n->底座位置->SetPosition(engine::Vec3(here.x, here.y, 0));
    n->是否脱战 = false;
    n->设置朝向(攻击方向.x == 1 ? 1 : -1);

    全局管理脚本* g = 全局管理脚本::Instance.Get();
    显示UI脚本* hud = 显示UI脚本::Instance.Get();
    if (角色归属 == "己方") {
        if (镜头跟随脚本* cam = 镜头跟随脚本::Instance.Get()) cam->镜头绑定(n->底座对象());
        if (g) g->己方角色实例 = n;
        if (hud) hud->UI绑定(n, "己方");
    } else if (角色归属 == "敌方") {
        if (g) g->敌方角色实例 = n;
        if (hud) hud->UI绑定(n, "敌方");
    }
    // The team shares these cooldowns, its health and its ultimate points, so they travel with
    // control. They must be copied before the "奥义" branch below, which sets the new body's points
    // to 0; a later copy would give the spent points back.
    n->二技能冷却计时 = 二技能冷却计时;
    n->秘卷冷却计时 = 秘卷冷却计时;
    n->通灵冷却计时 = 通灵冷却计时;
    n->替身冷却计时 = 替身冷却计时;
    n->当前血量 = 当前血量;
    n->当前奥义点数 = 当前奥义点数;

    auto 路径文字 = [&] {
        // Shows the incoming path's name where the outgoing body stands. For i = 2 the clip is
        // "文字修罗道"; an index outside 0 to 5 has no name and shows nothing.
        if (i >= 0 && i < 6)
            生成纯特效({.特效 = m->特效(0), .生成位置 = {here.x, here.y}, .水平方向 = static_cast<int>(攻击方向.x),
                   .动画 = std::string("文字") + k道名[i], .绑定角色 = this});
    };
    if (类型 == "普攻") {
        定时无敌(0.3f);
        n->转阶段("六道普攻");
    } else if (类型 == "二技能") {
        定时无敌(0.45f);
        路径文字();
        n->转阶段("六道出场");
    } else if (类型 == "奥义") {
        定时无敌(0.3f);
        n->转阶段("奥义（六道）");
        n->当前奥义点数 = 0;
    } else if (类型 == "子技能") {
        定时无敌(0.2f);
        n->定时无敌(0.2f);
        路径文字();
        n->转阶段("六道子技能");
    }
    // Runs after the HUD has been bound to the new body, so the icons it sends are the ones that
    // remain.
    n->切换上场();
    n->是否主控 = true;
    是否脱战 = true;
    人机控制脚本* mine = 人机控制器.Get();
    if (!mine) mine = gameObject()->GetComponentInChildren<人机控制脚本>(true);
    人机控制脚本* theirs = n->人机控制器.Get();
    if (!theirs) theirs = n->gameObject()->GetComponentInChildren<人机控制脚本>(true);
    if (mine && theirs) {
        // Computer control and its difficulty follow the active body; without this a computer-run
        // team could stop acting after a switch.
        theirs->是否启用人机 = mine->是否启用人机;
        theirs->人机难度 = mine->人机难度;
    }
    m->上三道被动判断();
}

void Havrenn::切换上场() {
    六道管理脚本* m = 绑定六道管理器.Get();
    if (!是否六道集结 || !m) {
        图标(技能图标项(0), 技能图标项(1), 技能图标项(2));
        if (是(E_所属六道::修罗道))
            if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->能量条图标更新(this, 阵营of(角色控制方), 技能图标项(3));
        return;
    }
    const int s = m->当前副道序号;
    // In a team the second-skill icon belongs to the secondary path, not to this body, so it comes
    // from the manager's list after a range check.
    const std::string 二 = s >= 0 && s < static_cast<int>(m->二技能图标.size()) ? m->二技能图标[s] : std::string();
    图标(技能图标项(0), 二, m->奥义图标);
}

// ---- death and the cooldown reset --------------------------------------------------------------

void Havrenn::角色死亡() {
    六道管理脚本* m = 绑定六道管理器.Get();
    if (!是否六道集结 || !m) {
        if (是(E_所属六道::地狱道) && 复活次数 > 0) {
            // 地狱道 alone spends a revive instead of dying. Energy mirrors the revives left at 50
            // each, so using the last one shows 0. Health stays at 1 under 4 seconds of
            // invulnerability while the "复活" clip plays, and that clip's third event restores
            // health.
            if (是否死亡) return;
            复活次数 -= 1;
            当前血量 = 1;
            当前能量 = 50.0f * 复活次数;
            if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->状态UI更新();
            engine::Log::Info("复活");
            是否吸附 = 是否冲刺 = 是否击退 = false;
            无敌层数 = 1;
            是否无敌 = true;
            替身无敌计时 = 4;
            攻击状态 = "复活";
            if (角色位置 && 底座位置) 角色位置->SetPosition(底座位置->position());
            if (engine::Animator* a = 角色动画.Get()) a->Play("复活", 0, 0);
            // Closes every follow-up, so no button can cut the revive clip short.
            秘卷通灵可接 = 普攻可接 = 移动可接 = 一技能可接 = 二技能可接 = 奥义可接 = false;
            if (engine::SpriteView* sprite = 角色贴图.Get()) sprite->color.a = 0.5f;
            受击状态 = "无";
            return;
        }
        Character::角色死亡();
        return;
    }
    if (是否死亡) return;
    // Only the main body ends the team; a body still finishing its move off the main index holds
    // on with 1 health until it leaves, so the team never goes down under a live main body.
    if (m->主道() != this) {
        当前血量 = std::max(当前血量, 1);
        return;
    }
    if (人机控制脚本* ai = gameObject()->GetComponent<人机控制脚本>()) ai->是否启用人机 = false;
    if (engine::BoxTrigger* body = 角色碰撞.Get()) body->SetEnabled(false);
    受击状态 = "死亡";
    是否死亡 = true;
    是否击退 = false;
    是否冲刺 = false;
    if (角色位置 && 底座位置) 角色位置->SetPosition(底座位置->position());
    if (engine::Animator* a = 角色动画.Get()) a->Play("死亡", 0, 0);
    if (engine::SpriteView* sprite = 角色贴图.Get()) sprite->color.a = 0.5f;
    角色死亡闪烁();
    if (战斗通用事件* director = 战斗通用事件::Instance.Get()) director->角色死亡结算(this);
    engine::World* w = world();
    if (!w) return;
    // The main body is skipped because it is still playing its death. The manager goes last, since
    // the loop and the UI lookup read from it.
    for (int k = 0; k < static_cast<int>(m->Havrenn实例.size()); ++k) {
        if (k == m->当前主道序号) continue;
        if (engine::GameObject* o = m->Havrenn实例[k].Get()) w->Destroy(o);
    }
    if (engine::GameObject* ui = m->子技能UI.Get()) w->Destroy(ui);
    w->Destroy(m);
    绑定六道管理器 = nullptr;
}

void Havrenn::冷却重置() {
    Character::冷却重置();
    if (六道管理脚本* m = 是否六道集结 ? 绑定六道管理器.Get() : nullptr) {
        m->子技能冷却重置();
        return;
    }
    // A lone 畜生道 body is set to one point below full energy, so with a total of 100 it gets 99.
    if (!是否六道集结 && 是(E_所属六道::畜生道)) 当前能量 = 总能量 - 1;
}

// ---- helpers -----------------------------------------------------------------------------------

const engine::GameObject* Havrenn::管理器特效(int 序号) const {
    六道管理脚本* m = 绑定六道管理器.Get();
    return m ? m->特效(序号) : nullptr;
}

engine::GameObject* Havrenn::特效对象(const engine::GameObject* tpl, const std::string& clip, float dx, float dy) {
    if (!tpl || !底座位置) return nullptr;
    const engine::Vec3 base = 底座位置->position();
    // dx is mirrored by the facing: with the base at x = 10 and dx = -4.2, the object appears at
    // 5.8 facing right and at 14.2 facing left.
    return 生成攻击特效(tpl, {base.x + dx * 攻击方向.x, base.y + dy}, {1, 1}, static_cast<int>(攻击方向.x), clip, this,
                        角色归属, "暂无", 0);
}

void Havrenn::纯特效(const engine::GameObject* tpl, const std::string& clip, float dx, float dy, float size,
                     跟随类型值 跟随, bool 从角色位置) {
    if (!tpl) return;
    engine::Transform* origin = 从角色位置 && 角色位置 ? 角色位置.Get() : 底座位置.Get();
    if (!origin) return;
    const engine::Vec3 p = origin->position();
    生成纯特效({.特效 = tpl, .生成位置 = {p.x + dx * 攻击方向.x, p.y + dy}, .生成大小 = {size, size}, .水平方向 = static_cast<int>(攻击方向.x),
           .动画 = clip, .跟随类型 = 跟随, .绑定角色 = this});
}

void Havrenn::相机纯特效(const engine::GameObject* tpl, const std::string& clip, float size) {
    if (!tpl) return;
    engine::Vec3 p;
    if (engine::Camera* cam = world() ? engine::Camera::FirstActive(*world()) : nullptr) p = cam->transform()->position();
    生成纯特效({.特效 = tpl, .生成位置 = {p.x, p.y}, .生成大小 = {size, size}, .水平方向 = static_cast<int>(攻击方向.x), .动画 = clip,
           .跟随类型 = "跟随相机", .绑定角色 = this});
}

void Havrenn::回收天道一技能特效() {
    engine::GameObject* o = 天道一技能特效.Get();
    天道一技能特效 = nullptr;
    if (!o || !o->activeInHierarchy()) return;
    // A pooled object may already serve another character, so it is returned only if it is still
    // bound to this body.
    if (auto* fx = o->GetComponentInChildren<攻击特效脚本>(true); fx && fx->绑定角色.Get() == this) fx->对象池销毁();
}

void Havrenn::饿鬼道能量加成(float 能量增加) {
    // Going from 50 to 75 energy makes e = 3, a speed bonus of 1.5 and a damage bonus of 0.15. The
    // earlier 1 and 0.1 are subtracted, so only 0.5 and 0.05 are added. Energy is clamped first,
    // which keeps the bonus within what 总能量 allows.
    当前能量 = std::clamp(当前能量 + 能量增加, 0.0f, 总能量);
    const float e = 当前能量 / 25;
    const float speed = 饿鬼道初始移速 + e * 0.5f - 饿鬼道初始移速;
    const float damage = e * 0.05f;
    移动速度 += speed - 饿鬼道已加移速;
    伤害加成 += damage - 饿鬼道已加伤害;
    饿鬼道已加移速 = speed;
    饿鬼道已加伤害 = damage;
}
