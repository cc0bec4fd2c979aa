#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "fighter/服务参数.h"

class Character;

// The scroll and summon service of the battle scene. It keeps no per-fighter state: cooldowns,
// charges and buffs live on the fighters. The first live one keeps Instance; a later one destroys
// its own object; a handle left from an earlier scene reads as empty.
//
// A scroll or summon is named by a string. The service starts its cooldown (or spends a charge),
// spawns its effect objects through the fighter's 生成攻击特效 / 生成纯特效 with templates loaded by
// name, applies the immediate effects and plays the sound. A template that no content defines is
// logged and skipped; a name the catalogue does not know does nothing (a summon still shows its
// seal). The callers test cooldowns and states; the service does not.
class 秘卷通灵功能 : public engine::Component {
    ENGINE_COMPONENT(秘卷通灵功能)
public:
    static engine::Ref<秘卷通灵功能> Instance;

    // Every scroll and summon name the catalogue carries out, in catalogue order.
    static const std::vector<std::string>& 秘卷名称表();
    static const std::vector<std::string>& 通灵名称表();

    // Called once by every fighter at start with its bound scroll: the four charge-based scrolls
    // switch the fighter to charges and show the HUD pips; any other name changes nothing.
    void 充能秘卷初始化(const std::string& 秘卷名称, Character* 绑定角色);

    // Scrolls and summons, after the fighter entered the stage "秘卷" / "通灵", or while hit.
    void 秘卷(const std::string& 秘卷名称, Character* 绑定角色);
    void 受击秘卷(const std::string& 秘卷名称, Character* 绑定角色);
    void 通灵(const std::string& 通灵名称, Character* 绑定角色);
    void 受击通灵(const std::string& 通灵名称, Character* 绑定角色);

    // Timed buffs: each starts a routine on this object that adds the amount, shows a subtitle
    // (and for three kinds a buff icon), waits `time` seconds of game time and takes exactly the
    // amount back. Routines stack. A routine whose fighter is gone by then ends without touching
    // it. A null fighter starts nothing.
    void 秘卷通灵加攻击(float 比例, float time, Character* 绑定角色);
    void 秘卷通灵减攻击(float 比例, float time, Character* 命中目标);
    void 秘卷通灵加减防御(float 比例, float time, Character* 绑定角色);
    void 通灵加暴击(float 百分比, float time, Character* 绑定角色);
    void 通灵加暴伤(float 比例, float time, Character* 绑定角色);

    // The routines the starters run, built and not started (the summon catalogue starts two of
    // them itself). They hold the fighter as a checked handle.
    engine::Routine 通灵加攻击携程(float 比例, float time, Character* 绑定角色);
    engine::Routine 秘卷通灵减攻击携程(float 比例, float time, Character* 命中目标);
    engine::Routine 秘卷通灵加减防御携程(float 比例, float time, Character* 绑定角色);
    engine::Routine 秘卷通灵加暴击携程(float 百分比, float time, Character* 绑定角色);
    engine::Routine 秘卷通灵加暴伤携程(float 比例, float time, Character* 绑定角色);

    // Member switches of the endless squad: the scroll key brings in order slot 1, the summon key
    // slot 2. A dead member (hit state "死亡" or health below 1) never switches out or in.
    void 小队秘卷切人(Character* 绑定角色);
    void 小队通灵切人(Character* 绑定角色);

    // Plays a sound clip (by name) through the sound service; a missing clip does nothing.
    void 播放音效(const std::string& 音效, float 音量);

    void Awake() override;

private:
    // Spawns the template of that name as an attack effect of the fighter (facing, side, size 1).
    engine::GameObject* 生成特效(Character* 用户, const std::string& 模板, engine::Vec2 位置,
                                 const std::string& 动画, const std::string& 特殊功能 = "暂无", int 特殊序号 = 0);
    // A pure effect of the fighter; 消失时间 below 0 means none.
    engine::GameObject* 生成纯特效(Character* 用户, const std::string& 模板, engine::Vec2 位置,
                                   const std::string& 动画, 跟随类型值 跟随类型, float 消失时间 = -1);

    bool 执行秘卷(const std::string& 名称, Character* 用户);
    bool 执行通灵(const std::string& 名称, Character* 用户);
    void Oskarn通灵(Character* 用户);
    // Every live companion bound to the user: the summon cooldown, then the command (the counter
    // strike when 受击).
    void 命令Oskarn(Character* 用户, bool 受击, float 冷却);
    void 小队切人(Character* 绑定角色, int 槽位, bool 秘卷键);

    enum class 增益种类 { 加攻击, 减攻击, 加减防御, 加暴击, 加暴伤 };
    engine::Routine 增益协程(增益种类 种类, float 数值, float time, engine::Ref<Character> 角色);
};
