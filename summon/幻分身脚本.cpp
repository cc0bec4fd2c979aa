/*
 * Repeats one chosen action on a copy and watches its 攻击状态 to learn when that action has begun and
 * ended. A skill begins on leaving "无" and ends on returning to it; a normal attack begins after
 * its first stage and ends when that stage comes round again.
 */
#include "summon/幻分身脚本.h"

#include "battle/显示UI脚本.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "fighter/Character.h"

ENGINE_REGISTER_COMPONENT(幻分身脚本);

void 幻分身脚本::幻分身初始化(Character* copy, const std::string& type) {
    绑定角色 = copy;
    攻击类型 = type;
    if (!copy) return;
    copy->冷却重置();
    copy->移动速度 = 0;
    copy->输入方向.y = 0;
    if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->字幕显示("幻分身之术！", 2);
    const engine::GameObject* root = copy->底座对象();
    const std::string name = root ? root->name : std::string();
    // These three fighters' skills end early when their button stays held.
    是否长按 = !(name == "Morrik(Clone)(Clone)" || name == "Falstren(Clone)(Clone)" || name == "Belkarn(Clone)(Clone)");
    是否生效 = true;
}

void 幻分身脚本::销毁分身() {
    // Cleared before the destroy request, so a further fixed step returns at once.
    是否生效 = false;
    Character* copy = 绑定角色.Get();
    engine::GameObject* root = copy ? copy->底座对象() : nullptr;
    if (root && root->world()) root->world()->Destroy(root);
}

void 幻分身脚本::FixedUpdate() {
    Component::FixedUpdate();
    if (!是否生效) return;
    Character* copy = 绑定角色.Get();
    if (!copy) {
        是否生效 = false;
        return;
    }
    最长持续计时 += engine::Time::fixedDeltaTime();

    if (攻击类型 == "普攻") {
        copy->使用普攻();
    } else if (攻击类型 == "一技能" || 攻击类型 == "二技能") {
        // With 是否长按 false, the skill is pressed only until its start has been noticed.
        if (是否长按 || !是否开始攻击) {
            if (攻击类型 == "一技能")
                copy->使用一技能();
            else
                copy->使用二技能();
        }
    }
    copy = 绑定角色.Get();  // an action may end the copy
    if (!copy) return;

    const std::string& s = copy->攻击状态;
    const bool firstStage = s.find("普攻1段") != std::string::npos;
    if (!是否开始攻击 && s != "无") {
        // For "普攻", "普攻1段" leaves the flag down, a later stage raises it, and the next "普攻1段"
        // destroys the copy.
        if ((攻击类型 == "普攻" && !firstStage) || 攻击类型 == "一技能" || 攻击类型 == "二技能") 是否开始攻击 = true;
    } else if (是否开始攻击) {
        if ((攻击类型 == "普攻" && firstStage) || ((攻击类型 == "一技能" || 攻击类型 == "二技能") && s == "无")) {
            销毁分身();
            return;
        }
    }
    // Catches an attack that never starts or never returns to its end state.
    if (最长持续计时 > 9) 销毁分身();
}
