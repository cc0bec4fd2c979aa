#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/UIEventSystem.h"

class Character;

// The normal-attack touch button of the phone layout. It sits on an object with an
// engine::UIButton: press, or a held pointer sliding onto it, holds it; release, or sliding off,
// lets it go. While held and the battle is on, it calls 使用普攻 on the fighter of its side every
// frame (also while a walk-cancelled move keeps the skill buttons quiet).
class 手机普攻脚本 : public engine::Component {
    ENGINE_COMPONENT(手机普攻脚本)
public:
    std::string 归属;  // "己方" or "敌方"
    engine::Ref<Character> 绑定角色;
    bool 是否按下 = false;

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

    void OnPointerDown(const engine::UIPointerEvent& e);
    void OnPointerUp(const engine::UIPointerEvent& e);
    void OnPointerEnter(const engine::UIPointerEvent& e);
    void OnPointerExit(const engine::UIPointerEvent& e);

private:
    // The pointer that holds the button (see 手机按键脚本).
    int 按住指针_ = -1000;  // 手机按键脚本::kNoPointer
};
