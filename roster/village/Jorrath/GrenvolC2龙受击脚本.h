#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "fighter/角色钩子.h"

namespace engine {
class TriggerArea;
}
class Jorrath;

// The dragon's hurt box: a trigger area on Jorrath's body. While the fighter is a dragon, an
// opposing hit or grab box that launches or floats and reaches the dragon's height band costs it
// 4 energy (Jorrath::龙受击), once per entry; the box's own damage takes the ordinary hit path.
class GrenvolC2龙受击脚本 : public engine::Component {
    ENGINE_COMPONENT(GrenvolC2龙受击脚本)
public:
    engine::Ref<Jorrath> 绑定Grenvol;  // the fighter above this object, found at creation

    INKSTORM_OVERRIDES(Awake, OnBoxEnter)
    // Whether the closed intervals [min(x1, x2), max(x1, x2)] and [min(y1, y2), max(y1, y2)] overlap.
    static bool 是否可命中(float x1, float x2, float y1, float y2);
};
