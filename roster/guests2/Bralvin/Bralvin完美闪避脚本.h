#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "fighter/角色钩子.h"

namespace engine {
class TriggerArea;
}
class Bralvin;

// Bralvin's dodge sensor: a trigger area on the fighter. An opposing hit or grab box entering it
// while the dash's dodge window runs (no dodge yet in this dash, no free window, no substitution
// invulnerability) triggers the perfect dodge.
class Bralvin完美闪避脚本 : public engine::Component {
    ENGINE_COMPONENT(Bralvin完美闪避脚本)
public:
    engine::Ref<Bralvin> 绑定Bralvin;  // the fighter above this object, found at creation

    INKSTORM_OVERRIDES(Awake, OnBoxEnter)
};
