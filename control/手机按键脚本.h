#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/UIEventSystem.h"

namespace engine {
class World;
}
class Character;

// A touch button of the phone layout for the skills, the ultimate, the scroll, the summon and the
// sub-skills. It sits on an object with an engine::UIButton, whose pointer events it listens to:
// press, or a held pointer sliding onto it, holds it; release, or sliding off, lets it go. While
// held and the battle is on, it calls the action of `按键功能` on the fighter of its side every
// frame; the fighter's override decides whether the action can start.
//
// 按键功能: 1 使用一技能, 2 使用二技能, 3 使用奥义, 5 使用秘卷, 6 使用通灵, 7 使用子技能一,
// 8 使用子技能二; any other value does nothing. In the endless squad mode 5 and 6 switch squad
// members instead of using the scroll or summon.
class 手机按键脚本 : public engine::Component {
    ENGINE_COMPONENT(手机按键脚本)
public:
    std::string 归属;  // "己方" or "敌方"
    engine::Ref<Character> 绑定角色;
    int 按键功能 = 0;
    bool 是否按下 = false;

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

    void OnPointerDown(const engine::UIPointerEvent& e);
    void OnPointerUp(const engine::UIPointerEvent& e);
    void OnPointerEnter(const engine::UIPointerEvent& e);
    void OnPointerExit(const engine::UIPointerEvent& e);

    // The endless squad's member switches that functions 5 and 6 call, with the own fighter on
    // the field. By default they go to the scene's scroll and summon service
    // (秘卷通灵功能.小队秘卷切人 / 小队通灵切人); a scene or a test may put its own in their place.
    using 切人函数 = std::function<void(Character* 己方角色)>;
    static 切人函数 小队秘卷切人函数;
    static 切人函数 小队通灵切人函数;
    static void 默认切人函数();  // puts the service calls back

    // ---- shared by the three button scripts ----
    // Points 绑定角色 at the current fighter of the side 归属 names ("己方" / "敌方"), so that a
    // button drives the side's fighter also after a team switch or a revival.
    static void 绑定所属角色(const std::string& 归属, engine::Ref<Character>& 绑定角色);
    // The battle director is in its fighting state.
    static bool 是否战斗中();
    // The pointer of an event is held down (the mouse's primary button, or a finger on the screen).
    static bool 指针按住(const engine::World* world, int pointerId);
    // True in "无尽试炼" with the sub-mode "无尽小队".
    static bool 是否无尽小队();
    static constexpr int kNoPointer = -1000;

private:
    // The pointer that holds the button: one that slid onto it gets no release event from the
    // button (it pressed elsewhere), so the button lets go when that pointer is no longer down.
    int 按住指针_ = kNoPointer;
};
