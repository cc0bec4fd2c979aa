#pragma once
#include <string>

#include "engine/Math.h"

namespace engine {
class GameObject;
}
class 手机按键脚本;
class 手机普攻脚本;
class 手机点按脚本;

// Builds the touch controls of the battle HUD's phone layout. The scene places them (nothing
// loads them by name); the HUD's scene builder calls these on its icon objects and panels. Every
// function works on a live object and on a template tree alike.
//
// The icons and the script each one carries:
//   skill 1, skill 2, ultimate        手机按键脚本 1, 2, 3
//   substitution                      手机点按脚本 4
//   scroll, summon                    手机按键脚本 5, 6 (squad switches in the endless squad mode)
//   sub-skill 1, sub-skill 2          手机按键脚本 7, 8 on a child "按键" below the icon
//   normal attack                     手机普攻脚本
class 手机操作布局 {
public:
    // The icon objects of one side's control panel (any may be missing).
    struct 面板图标 {
        engine::GameObject* 一技能 = nullptr;
        engine::GameObject* 二技能 = nullptr;
        engine::GameObject* 奥义 = nullptr;
        engine::GameObject* 替身 = nullptr;
        engine::GameObject* 秘卷 = nullptr;
        engine::GameObject* 通灵 = nullptr;
        engine::GameObject* 子技能一 = nullptr;
        engine::GameObject* 子技能二 = nullptr;
        engine::GameObject* 普攻 = nullptr;
    };

    // Gives every icon of a panel its button for the side 归属 ("己方" or "敌方").
    static void 添加面板按键(const 面板图标& 图标, const std::string& 归属);

    // Make an icon object a touch button: a UIButton and the script on the icon itself; a clear
    // image that catches pointers is added when the icon has none.
    static 手机按键脚本* 添加按键(engine::GameObject* 图标, const std::string& 归属, int 按键功能);
    static 手机点按脚本* 添加点按(engine::GameObject* 图标, const std::string& 归属, int 按键功能);
    static 手机普攻脚本* 添加普攻(engine::GameObject* 图标, const std::string& 归属);
    // The button on a child "按键" that covers the icon (the sub-skill icons).
    static 手机按键脚本* 添加下层按键(engine::GameObject* 图标, const std::string& 归属, int 按键功能);

    // Positions below are the centre of the new object, measured from its parent rect's
    // lower-left corner (anchor (0, 0)).
    // A round normal-attack button (the HUD's `己方普攻`).
    static engine::GameObject* 创建普攻按键(engine::GameObject* 父节点, const std::string& 名称,
                                            const std::string& 归属, engine::Vec2 位置, float 直径 = 200);
    // The joystick (the HUD's `虚拟摇杆`): a 250 x 250 drag area drawn as a round pad (圆盘) with a
    // round 100 x 100 knob, so the knob moves up to 75 units from the centre.
    static engine::GameObject* 创建虚拟摇杆(engine::GameObject* 父节点, engine::Vec2 位置);

    static constexpr float kStickSize = 250;
    static constexpr float kKnobSize = 100;
    // The joystick's pad and knob: translucent, so the fighter behind them stays in sight.
    static constexpr engine::Color kPadColour{1, 1, 1, 0.22f};
    static constexpr engine::Color kKnobColour{1, 1, 1, 0.5f};
};
