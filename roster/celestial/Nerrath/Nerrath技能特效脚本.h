#pragma once
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "fighter/攻击特效脚本.h"
#include "fighter/角色钩子.h"

class Character;
namespace engine {
class Transform;
}

// Every effect object of Nerrath: the attract fields of skill one, the fourth normal's grab, the
// repel shockwaves and the two stages of the ultimate; the clip playing picks what its frame
// events do. It holds the opponents the second field lifts at its hold point, launches the ones
// other grabs caught, tells the fighter which grabs landed and shakes the camera in the
// ultimate's second stage.
class Nerrath技能特效脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Nerrath技能特效脚本)
public:
    bool 抓取命中 = false;
    bool 是否长按 = false;
    bool 是否二段 = false;
    engine::Ref<engine::Transform> 二段位置;  // the child "二段位置" when not set
    std::vector<engine::Ref<Character>> 二段抓取;  // held at 二段位置 every frame
    std::vector<engine::Ref<Character>> 普攻抓取;  // launched by the events that empty it
    float 抖动偏移 = 0;  // what the running camera shake has moved the camera by

    INKSTORM_OVERRIDES(Awake, OnEnable, OnDisable, Update, B动画事件, 抓取回调)

    engine::Routine 抖动协程();
    // Launches the opponents of 普攻抓取 with `力度` (and the knock-back when `击退`), unless
    // `看长按` and this field is the hold variant; empties the list either way.
    void 发射(float 力度, bool 击退, bool 看长按);

private:
    // Moves the main camera's y by `dy`, keeping count in 抖动偏移.
    void 镜头移动(float dy);
};
