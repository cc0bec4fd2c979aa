#pragma once
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class TriggerArea;
}
class Perrask;

// The counter trigger of Perrask's dodge: a trigger area on the fighter. An opposing hit or grab
// box entering it while the dodge's window runs (and outside the substitution's invulnerability)
// fires the counter once.
class Perrask防反脚本 : public engine::Component {
    ENGINE_COMPONENT(Perrask防反脚本)
public:
    engine::Ref<Perrask> 绑定Perrask;  // the fighter above this object, found at creation

    void Awake() override;
    void OnBoxEnter(engine::TriggerArea* other) override;
};
