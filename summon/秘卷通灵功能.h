#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class Character;

// The scroll and summon service of the battle scene. It keeps no per-fighter state: cooldowns,
// charges and buffs live on the fighters. The first live one keeps Instance; a later one destroys
// its own object; a handle left from an earlier scene reads as empty.
class 秘卷通灵功能 : public engine::Component {
    ENGINE_COMPONENT(秘卷通灵功能)
public:
    static engine::Ref<秘卷通灵功能> Instance;

    // Called once by every fighter at start with its bound scroll: the four charge-based scrolls
    // switch the fighter to charges and show the HUD pips; any other name changes nothing.
    void 充能秘卷初始化(const std::string& 秘卷名称, Character* 绑定角色, const std::string& 角色名称);

    // Scrolls and summons, after the fighter entered the stage "秘卷" / "通灵", or while hit.
    void 秘卷(const std::string& 秘卷名称, Character* 绑定角色, const std::string& 角色名称);
    void 受击秘卷(const std::string& 秘卷名称, Character* 绑定角色, const std::string& 角色名称);
    void 通灵(const std::string& 通灵名称, Character* 绑定角色, const std::string& 角色名称);
    void 受击通灵(const std::string& 通灵名称, Character* 绑定角色, const std::string& 角色名称);

    // Timed buffs on a fighter.
    void 秘卷通灵加攻击(float 比例, float time, Character* 绑定角色);
    void 秘卷通灵加减防御(float 比例, float time, Character* 绑定角色);
    void 秘卷通灵减攻击(float 比例, float time, Character* 命中目标);
    void 通灵加暴击(float 百分比, float time, Character* 绑定角色);

    // Member switches of the endless squad.
    void 小队秘卷切人(Character* 绑定角色);
    void 小队通灵切人(Character* 绑定角色);

    // Plays a sound clip (by name) at a volume.
    void 播放音效(const std::string& 音效, float 音量);

    void Awake() override;
};
