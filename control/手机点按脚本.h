#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/UIEventSystem.h"

class Character;

// A touch button that reacts to press and release on itself only: a finger sliding onto it does
// not press it and sliding off does not let it go (the release does, wherever it happens). It
// sits on an object with an engine::UIButton. While held and the battle is on, it calls the action
// of `按键功能` on the fighter of its side every frame: 4 使用替身, 5 使用秘卷, 6 使用通灵; any
// other value (the default -1) does nothing.
class 手机点按脚本 : public engine::Component {
    ENGINE_COMPONENT(手机点按脚本)
public:
    std::string 归属;  // "己方" or "敌方"
    engine::Ref<Character> 绑定角色;
    int 按键功能 = -1;
    bool 是否按下 = false;

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

    void OnPointerDown(const engine::UIPointerEvent& e);
    void OnPointerUp(const engine::UIPointerEvent& e);
};
