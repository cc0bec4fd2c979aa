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
class Transform;
}
class 人机控制脚本;
class 纯特效脚本;
class Ilvosk防反捡标碰撞检测;

// The parry fighter. Normal attacks and skills plant kunai that stay on the stage (two lists, at
// most 2 and 4); the second stage of skill one dashes from kunai to kunai, picking them up and
// carrying a grabbed opponent. Hits with the key "迅雷印" mark an opponent for 3 s. The parry form
// "防反" (3 s, opened by every pickup and by the dash's end) turns the normal button into a counter
// stance; an opposing box that reaches the stance starts "防反成功", from which either skill picks
// a follow-up. The strong variant plays exactly like the normal one.
// Actions are Ilvosk动作.cpp, the frame script Ilvosk帧表.cpp, the effects Ilvosk技能, the counter
// and pickup trigger Ilvosk防反捡标碰撞检测.
class Ilvosk : public Character {
    ENGINE_COMPONENT(Ilvosk)
public:
    float cd1 = 0;
    float cd2 = 0;
    bool 一技能打断 = false;
    bool 一技能长按 = false;
    std::string 描边材质 = "outline";
    std::string 默认材质 = "default";
    engine::Ref<Character> 迅雷印;
    engine::Ref<Character> 旋光丸;
    std::vector<engine::Ref<engine::GameObject>> 普攻苦无;
    std::vector<engine::Ref<engine::GameObject>> 技能苦无;
    float 超级无敌防反 = 0;
    float 防反间隔 = 0.3f;
    engine::Ref<engine::GameObject> 防反标;
    float 迅雷印时间 = 0;
    float 迅雷印2段时间 = 0;
    engine::Ref<engine::AudioSource> 声音;
    engine::Ref<engine::GameObject> 超级无敌迅雷印;
    int 超级无敌迅雷印代数 = -1;
    engine::Ref<纯特效脚本> 滤镜;
    float 滤镜时间 = 0;
    float 防反cd = 0;
    engine::Ref<engine::Transform> 标记;
    engine::Ref<Ilvosk防反捡标碰撞检测> 碰撞检测;
    engine::Ref<Character> 防反对方;
    engine::Ref<Character> 追踪目标;
    bool 普攻追标 = false;
    bool 技能追标 = false;
    int 防反是否能接技能 = 0;
    engine::Vec3 底座抓取位置{3, 0, 0};
    engine::Ref<engine::Transform> 人物抓取位置;
    engine::Ref<Character> 对方抓取位置;
    bool 是否抓取 = false;
    // The foe the ultimate's grab caught: let go when the ultimate ends, wherever it was held.
    engine::Ref<Character> 奥义抓取对象;
    int 捡标次数 = 0;
    bool 是否捡到25次 = false;
    std::string 打断阶段;  // the stage whose clip raised 一技能打断

    INKSTORM_OVERRIDES(VisitFields, Awake, Start, 切换上场, Update, 双击摇杆, 霸体更新, 使用普攻, 使用一技能, 使用二技能, 使用奥义, 使用秘卷,
                       使用通灵, 命中回调, 抓取回调, A动画事件, 困难人机自定义, OnAnimationEvent)

    void 开启防反();
    void 关闭防反();
    void 开启滤镜(float time);
    void 关闭滤镜();
    // Switches an open filter to `clip` from `frame` and forgets it.
    void 结束滤镜(const char* clip, int frame);
    void 防反检测(int x);
    void 飞标(Character* p);
    void 闪光(float 偏移x, float 偏移y);
    void 普攻生成苦无(engine::Vec3 t);
    void 技能生成苦无(engine::Vec3 t);
    void 迅雷印中断();
    void 图标推送();

private:
    void 生成苦无(std::vector<engine::Ref<engine::GameObject>>& 列表, std::size_t 上限, const char* 片段, engine::Vec3 t);
    // One step of the kunai dash along `列表`; `this列` and `other列` are the flags of the two lists.
    void 追标(std::vector<engine::Ref<engine::GameObject>>& 列表, bool& 本列, std::vector<engine::Ref<engine::GameObject>>& 另列,
              bool& 另列标);
    void 场景秘卷通灵(bool 秘卷);
};
