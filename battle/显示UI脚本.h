#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {
class UIImage;
class UIText;
}
class Character;

// The head-up display of the battle scene: for each side ("己方", "敌方") the fighter it fields,
// with bars, icons, cooldowns, charge pips and combo counter; subtitles and emotes. The director
// binds fighters to it; fighters, boxes and the scroll service call its operations.
//
// Calling rule of the fighter setters: they act only when the side string is "己方" or "敌方" and
// the fighter passed is the very fighter bound to that side, so phantom clones, companions and
// team members off the field never change the HUD. Sprites are names; an empty one leaves the
// current sprite in place.
//
// The first live HUD keeps Instance; a later one destroys its own object; a handle left from an
// earlier scene reads as empty.
class 显示UI脚本 : public engine::Component {
    ENGINE_COMPONENT(显示UI脚本)
public:
    static engine::Ref<显示UI脚本> Instance;

    // Bound fighters.
    engine::Ref<Character> 己方角色;
    engine::Ref<Character> 敌方角色;

    // Widgets that others read or show (assigned in the scene).
    engine::Ref<engine::GameObject> 己方UI面板;
    engine::Ref<engine::GameObject> 敌方UI面板;
    engine::Ref<engine::GameObject> 敌方状态面板;
    engine::Ref<engine::GameObject> 己方普攻;
    engine::Ref<engine::GameObject> 虚拟摇杆;  // fighters take its joystick component at start
    engine::Ref<engine::UIImage> 己方子技能一图标;
    engine::Ref<engine::UIImage> 敌方子技能一图标;
    engine::Ref<engine::UIText> 字幕显示文本;

    // State of its own.
    float 字幕显示倒计时 = 0;
    int 己方连击数 = 0;
    float 己方连击计时 = 0;
    int 敌方连击数 = 0;
    float 敌方连击计时 = 0;
    float 白条减少速度 = 1;

    // True when 控制方 names a side and 角色 is the fighter bound to it.
    bool 是否绑定角色(const Character* 角色, const std::string& 控制方) const;

    // Binding and bars.
    void UI绑定(Character* 角色, const std::string& 归属);
    void 状态UI更新();
    void 保护值UI更新(Character* 角色, const std::string& 归属, int 保护等级);
    void 冷却UI更新(const std::string& 归属);

    // Icon and button setters (bound only).
    void 技能图标更新(Character* 绑定角色, const std::string& 控制方, const std::string& 一技能图标,
                      const std::string& 二技能图标, const std::string& 奥义图标);
    void 普攻图标更新(Character* 绑定角色, const std::string& 控制方, const std::string& 普攻图标);
    void 替身图标更新(Character* 绑定角色, const std::string& 控制方, const std::string& 替身图标);
    void 能量条图标更新(Character* 绑定角色, const std::string& 控制方, const std::string& 能量条图标);
    void 秘卷通灵图标更新(Character* 绑定角色, const std::string& 归属, const std::string& 秘卷图标,
                          const std::string& 通灵图标);
    void 子技能启用(Character* 绑定角色, const std::string& 控制方, const std::string& 子技能一图标,
                    const std::string& 子技能二图标);
    void 子技能一启用(Character* 绑定角色, const std::string& 控制方, const std::string& 子技能一图标);
    void 子技能二启用(Character* 绑定角色, const std::string& 控制方, const std::string& 子技能二图标);
    void 子技能关闭(Character* 绑定角色, const std::string& 控制方, int 序号);
    // Uses the fighter's own 角色归属; enables its side's first 总秘卷充能点 pips.
    void 充能点开启(Character* 绑定角色);

    // Combo, subtitles, emotes.
    void 连击统计更新(const std::string& 归属);
    void 字幕显示(const std::string& 内容, float time);
    void 己方表情();
    void 敌方表情();

    // Layout and team portraits.
    void 敌方控制台开关();
    void 图标显示模式(const std::string& 设备类型);
    void 小队头像显示();
    void 无尽小队秘卷通灵更新();
    void 生成小怪血条(Character* 绑定小怪);

    void Awake() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    // The bound fighter of a side string, or nullptr (also for any other string).
    Character* 绑定角色of(const std::string& 控制方) const;
};
