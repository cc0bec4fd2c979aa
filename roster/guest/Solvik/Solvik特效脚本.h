#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "fighter/攻击特效脚本.h"
#include "fighter/角色钩子.h"

namespace engine {
class ShapeMask;
}  // namespace engine

class Solvik;

// The script of Solvik's familiar Irvolm (its body is the child "Irvolm"), of its time-stop
// objects and of the ground crack. The fighter's frame script spawns the familiar or switches its
// clip (Solvik动画转); the familiar's clips deal the hits. At the end of a move the familiar
// returns beside the fighter in the enhanced form and trails it while it idles; outside the form
// the fighter lets it go and it returns to its pool.
class Solvik特效脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Solvik特效脚本)
public:
    engine::Ref<engine::GameObject> 黑白遮挡层;    // child of that name, when there is one
    engine::Ref<engine::GameObject> Irvolm遮挡层;  // child of that name, when there is one
    engine::Ref<engine::GameObject> Irvolm;        // the body: child "Irvolm", else this object
    engine::Vec3 Solvik底座;
    engine::Ref<engine::ShapeMask> mask;
    engine::Ref<engine::ShapeMask> IrvolmMask;
    float d = 0;
    bool Irvolm浮空 = false;
    bool Irvolm跟随 = false;

    INKSTORM_OVERRIDES(Awake, OnEnable, Update, B动画事件, 命中回调, 抓取回调)

    void Solvik动画转(const std::string& 动画, int a);
    void 替身后摇回收();
    void 猛拳生成字幕();

    Solvik* 主人() const;
    engine::Vec3 根() const;
    int 方向() const { return 攻击方向 < 0 ? -1 : 1; }
    // "Arrival (m)": the side of the owner, the clamp with margin m, the body back on the familiar.
    void 到位(float 边距, bool 同步归属 = true);
    // "Spark c at (x, y)" from the familiar.
    void 火花(const char* 片段, float x, float y, bool 跟随根 = false);
    void 随机火花();
};
