#pragma once
#include <string>
#include <vector>

#include "engine/Material.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "fighter/攻击特效脚本.h"
#include "fighter/角色钩子.h"

namespace engine {
class SpriteView;
}

// Every effect object of Rolvane: the clones, the fireball, the clone bomb, the black flames, the
// combo flame and the ultimate's illusion scene; the clip playing picks what its frame events do.
// The ultimate's scene puts a negative image on the marked enemy for a while (负片效果) and gives
// its dummies the enemy's image.
class Rolvane特效脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Rolvane特效脚本)
public:
    bool 一技能是否命中 = false;  // the fireball or the clone bomb has gone off
    std::vector<engine::Ref<engine::SpriteView>> 奥义假人;  // the illusion dummies: children named "假人"
    engine::Material 负片材质 = engine::Material::Named(engine::Material::kNegative);
    // The enemy carrying the negative image and its own material, put back when the image ends,
    // also when this object leaves the stage early.
    engine::Ref<engine::SpriteView> 负片目标;
    engine::Material 原材质;

    INKSTORM_OVERRIDES(Awake, OnEnable, OnDisable, B动画事件, 命中回调, 抓取回调)

    // Steers the moving flame by (a, b), called every frame by the fighter.
    void 冥火移动(float a, float b);
    engine::Routine 负片效果(engine::Ref<Character> 命中目标, float time);
    // Puts the saved material back on the enemy, if an image is on.
    void 结束负片();
};
