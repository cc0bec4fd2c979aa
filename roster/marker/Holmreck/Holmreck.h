#pragma once
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "fighter/Character.h"
#include "fighter/角色钩子.h"

namespace engine {
class AudioSource;
class BoxTrigger;
class Transform;
}
class 人机控制脚本;
class 纯特效脚本;

// The two-kunai fighter. It plants at most two kunai, marks opponents with its 迅雷印 hits and
// teleports to kunai and to the marked opponent. A skill-two meter refills over time and pays for
// skill two and both sub-skills; an empowerment (0 to 4) raised by earlier moves picks the variant
// of its eleven-stage skill one; sub-skill two opens a two-counter stance, and the scroll "反" its
// own counter (the trigger Holmreck导雷). The energy bar shows the empowerment.
// Actions are Holmreck动作.cpp, the frame script Holmreck帧表.cpp, the effects Holmreck技能 and
// Holmreck奥义, the entrance Holmreck出场 and the flash Holmreck闪光.
class Holmreck : public Character {
    ENGINE_COMPONENT(Holmreck)
public:
    struct 苦无节点 {
        engine::Vec2 pos;
        int num = 0;
    };

    float cd1 = 0;
    float cd2 = 0;
    bool 一技能打断 = false;
    bool 普攻标记 = false;
    std::string 描边材质 = "outline";
    std::string 默认材质 = "default";
    engine::Ref<Character> 迅雷印;
    std::vector<engine::Ref<engine::GameObject>> 苦无;
    int 迅雷印类型 = 0;
    float 超级无敌防反 = 0;
    float 防反间隔 = 0;
    int 防反次数 = 0;
    float 迅雷印时间 = 0;
    float 二技能能量 = 0;
    float 二技能y1 = 0;
    float 二技能y2 = 0;
    float 二技能x1 = 0;
    float 二技能x2 = 0;
    float 强化能量 = 0;
    float 普攻长按 = 0;
    float 一技能长按 = 0;
    float 普攻长按1 = 0;
    float 一技能长按1 = 0;
    engine::Ref<engine::AudioSource> 声音;
    engine::Ref<engine::GameObject> 超级无敌迅雷印;
    int 超级无敌迅雷印代数 = -1;
    engine::Ref<纯特效脚本> 滤镜;
    float 滤镜时间 = 0;
    engine::Ref<engine::BoxTrigger> 防反碰撞体;
    engine::Ref<engine::Transform> 标记;
    bool 专属秘卷图标替换 = false;
    bool 子技能显示标记 = false;
    std::string 打断阶段;  // the stage whose clip raised 一技能打断

    bool 是强者() const { return 强化形态 == "强者"; }

    INKSTORM_OVERRIDES(VisitFields, Start, 切换上场, Update, 霸体更新, 冷却重置, 使用普攻, 使用一技能, 使用二技能, 使用秘卷, 使用子技能一, 使用子技能二,
                       命中回调, 抓取回调, A动画事件, 困难人机自定义)
    // Clip event "一技能打断" with 1 or 0: raises or lowers the cancel window.
    bool OnAnimationEvent(const std::string& function, const engine::ClipEventArg& arg) override;

    void 二技能显示();
    void 飞标(Character* 目标);
    void 闪光();
    void 生成苦无(engine::Vec3 位置);
    苦无节点 迅雷印选择(int 类型) const;
    void Forvask生成弹墙();
    void 迅雷印中断();
    // The planted kunai still on the stage (destroyed ones dropped).
    std::vector<engine::GameObject*> 在场苦无();
    // The counter trigger component on the third child of the fighter's root, or nullptr.
    class Holmreck导雷* 导雷() const;
    void 滤镜开(float 时间);
    void 滤镜关();
    void 停止声音();
    void 播放长音(int 序号);
    void 面向(int 方向) { 设置朝向(方向); }
    void 转身() { 设置朝向(攻击方向.x > 0 ? -1 : 1); }
};
