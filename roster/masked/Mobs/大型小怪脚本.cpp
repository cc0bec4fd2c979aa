#include "roster/masked/Mobs/大型小怪脚本.h"

#include "battle/战斗通用事件.h"
#include "battle/镜头跟随脚本.h"
#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "state/MyTools.h"
#include "state/预制体池.h"

ENGINE_REGISTER_COMPONENT(大型小怪脚本);

namespace {

constexpr float k召唤周期 = 25;
constexpr float k首次召唤前 = 10;  // the timer's start: the first call comes 15 s in

}  // namespace

void 大型小怪脚本::VisitFields(engine::FieldVisitor& v) {
    Character::VisitFields(v);
    int kind = static_cast<int>(角色适用);
    v.Field("角色适用", kind);
    角色适用 = static_cast<E_角色适用>(kind);
    v.Field("强者魔像小怪生成计时", 强者魔像小怪生成计时);
}

bool 大型小怪脚本::是强化魔像() const { return 角色适用 == E_角色适用::魔像 && 强化形态 == "强者"; }

void 大型小怪脚本::Start() {
    Character::Start();
    技能图标刷新();
    if (角色适用 == E_角色适用::Dunvrik大巨灵 && 角色归属 == "己方") {
        // The spirit armour on the own side needs a wider view.
        if (engine::World* w = world())
            if (engine::Camera* camera = engine::Camera::FirstActive(*w))
                if (auto* follow = camera->gameObject()->GetComponent<镜头跟随脚本>()) follow->重设镜头范围(12, 8, 6, 6);
    }
    if (是强化魔像()) 强者魔像小怪生成计时 = k首次召唤前;
}

void 大型小怪脚本::切换上场() { 技能图标刷新(); }

void 大型小怪脚本::Update() {
    Character::Update();
    if (!是强化魔像()) return;
    if (强者魔像小怪生成计时 < k召唤周期) 强者魔像小怪生成计时 += engine::Time::deltaTime();
    if (强者魔像小怪生成计时 >= k召唤周期) {
        强者魔像小怪生成计时 = 0;
        魔像召唤小怪();
    }
}

// A small beast mob (fighter-table row 19) within 2 of the golem in both axes, always an enemy
// of the players, with a tenth of the golem's maximum health.
void 大型小怪脚本::魔像召唤小怪() {
    战斗通用事件* director = 战斗通用事件::Instance.Get();
    预制体池* pool = 预制体池::Instance.Get();
    if (!director || !pool || !底座位置) return;
    const 角色信息类* row = pool->忍者池.取行(MyTools::小Polvrin序号);
    if (!row || !row->图标绑定对象) return;
    const engine::Vec3 base = 底座位置->position();
    const float r1 = engine::Random::Range(-2.0f, 2.0f);
    const float r2 = engine::Random::Range(-2.0f, 2.0f);
    director->生成小怪in群战(row->图标绑定对象.Get(), {base.x + r1, base.y + r2, 0},
                             static_cast<int>(static_cast<float>(总血量) * 0.1f));
}

// Never moved by ordinary hits.
void 大型小怪脚本::霸体更新() {
    if (霸体等级 != 3) 霸体等级 = 3;
}

void 大型小怪脚本::使用普攻() {
    if (受击状态 != "无") return;
    const char* stage = nullptr;
    if (攻击状态 == "普攻1段" && 普攻可接) stage = "普攻2段";
    else if (攻击状态 == "无") stage = "普攻1段";
    else if (攻击状态 == "普攻2段" && 普攻可接 && 角色适用 == E_角色适用::Dunvrik大巨灵) stage = "普攻3段";
    if (!stage) return;
    普攻可接 = false;
    攻击转阶段(stage, stage, 0);
}

void 大型小怪脚本::使用一技能() {
    if (受击状态 != "无" || !(攻击状态 == "无" || 一技能可接) || 一技能冷却计时 > 0) return;
    攻击转阶段("一技能1段", "一技能1段", 0);
    技能冷却("一技能", 10);
}

void 大型小怪脚本::使用二技能() {
    if (受击状态 != "无" || !(攻击状态 == "无" || 二技能可接) || 二技能冷却计时 > 0) return;
    攻击转阶段("二技能1段", "二技能1段", 0);
    技能冷却("二技能", 10);
}
