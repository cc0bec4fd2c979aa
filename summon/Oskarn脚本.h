#pragma once
#include <initializer_list>
#include <string>

#include "engine/Object.h"
#include "fighter/攻击特效脚本.h"

namespace engine {
class SpriteView;
}
class 贴图存储脚本;

// The Oskarn companion: a small creature that the summon "Oskarn" leaves on the stage for the
// rest of its owner's life. It idles, walks back to its owner every 15 s, probes around itself
// and then picks its next clip at random (six attacks, a cheer, two idles) with odds that depend
// on what its owner is doing. Later summons order it to strike in front of the owner (a summon
// while hit: behind the owner); its cheer raises the owner's attack or gives an ultimate point.
//
// The component sits on a child of the companion's moving root. The summon service calls
// Oskarn初始化 after the first spawn and Oskarn命令攻击 / Oskarn受击攻击 on later summons. The clips'
// frame events call B动画事件 (the table in Oskarn帧表.cpp) and, at the end of every attack clip
// and of the cheer, Oskarn攻击结束.
//
// A companion whose owner is gone or dead plays "死亡" and stops; nothing destroys or pools it.
class Oskarn脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Oskarn脚本)
public:
    Oskarn脚本();

    std::string 行动状态;        // "待机", "移动", "检测", "攻击" or "死亡"
    float 行动倒计时 = 0;        // time left before the next walk-and-look; runs only in "待机"
    float 移动速度 = 17;         // horizontal walking speed; the vertical speed is half of it
    float 行动间隔 = 15;         // period of the walk-and-look
    bool 是否启动 = false;       // active; cleared when the owner is gone or dead
    // The ground marker and the holder of its sprites (element 0 for "己方", 1 otherwise), found at
    // creation: the root's sprite renderer and the first 贴图存储脚本 of the tree.
    engine::Ref<engine::SpriteView> 底座贴图;
    engine::Ref<贴图存储脚本> 贴图;

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;

    // Base step, then the countdown, the owner check and the walk.
    void Update() override;
    void B动画事件(int 触发帧) override;
    // Detection touches ("Oskarn检测1", "Oskarn检测2"), acted on only while probing.
    void 命中回调(const std::string& 回调效果, Character* 特效绑定角色, Character* 命中目标) override;
    // Clip event "Oskarn攻击结束".
    bool OnAnimationEvent(const std::string& function, const engine::ClipEventArg& arg) override;

    void Oskarn初始化();
    void Oskarn命令攻击();
    void Oskarn受击攻击();
    void Oskarn移动();
    void Oskarn检测();
    // Picks and plays the next clip: 0 nothing found or owner idle, 1 owner attacking, 2 owner hit
    // and able to substitute, 3 owner hit and unable to; any other value does nothing.
    void Oskarn攻击(int 类型);
    void Oskarn攻击结束();

    // ---- frame-script steps (Oskarn帧表.cpp) ----
    // Frame 1 of "检测": the detection box, or the idle choice when the owner is idle.
    void 检测判定();
    // Frame 2 of "卖萌": the owner gets +0.2 attack for 9 s or one ultimate point.
    void 鼓舞();
    // Plays one of the listed sound indexes with equal chance.
    void 随机音效(std::initializer_list<int> 索引);

private:
    // Faces +1 when x lies to the right of the root while facing -1, -1 when it lies to the left
    // while facing +1; otherwise leaves the facing alone.
    void 转向(float x);
    void 设置朝向(int 方向);
    // The commanded strike: facing and place from the owner, then the clip.
    void 命令(float 前方距离, const std::string& 片段);
};
