#pragma once
#include <string>
#include <vector>

#include "engine/Object.h"
#include "fighter/Character.h"
#include "fighter/角色钩子.h"

class 人机控制脚本;
class Ostellan攻击特效;
class 残影;

// Ostellan: a masked fighter built on phasing. Skill two is a phase dash paid from a two-charge
// meter (or a feint out of skill one into the phase stages); an opposing box reaching the
// detector during a perfect window is the perfect-phase counter (energy +6, capped at 12), and a
// full meter unlocks free phase on the sub-skill-one button. Several moves swallow their targets
// into another space, held 20 above their base until they are thrown out; a swallowed lead at or
// below 14 % health is banished. With the scroll "反" it takes its own reflect stance. Frame
// tables in Ostellan帧表.cpp; the effects, the banish overlay and the detector in Ostellan特效脚本.h.
class Ostellan : public Character {
    ENGINE_COMPONENT(Ostellan)
public:
    Ostellan();

    engine::Ref<engine::Transform> 组合技抓取位置;  // the child "组合技抓取位置", found at start
    float 放逐血量百分比 = 0.14f;
    float cd1 = 10;
    float cd2 = 8;
    float cd2mini = 4;
    float 虚化时间 = 0;
    float 完美虚化计时 = 0;
    float 幻术计时 = 0;
    float 界隐抓取时长 = 2;
    float 界隐抓取计时 = 0;
    float 普攻追踪时长 = 0;
    float 二技能能量 = 0;
    bool 是否自由虚化 = false;
    bool 是否佯攻触发完美虚化 = false;
    std::string 完美虚化材质;
    std::string 正常材质;
    engine::Ref<残影> 虚化残影;
    engine::Ref<engine::GameObject> 虚化粒子;
    engine::Ref<engine::GameObject> 移动虚化粒子;
    engine::Ref<engine::GameObject> 完美防反检测;
    std::vector<engine::Ref<Character>> 界隐抓取目标;
    std::vector<engine::Ref<Character>> 普攻追踪;
    engine::Ref<Character> 放逐目标;
    int 是否放逐 = 0;
    float 自由虚化cd = 0;
    bool 是否界隐抓取 = false;
    bool 一技能抓取 = false;
    bool 一技能模糊1 = false;
    bool 是否开启自由虚化 = false;
    bool 专属秘卷图标替换 = false;
    bool 反弹可位移 = false;
    bool 是否佯攻 = false;
    bool 是否切换空间 = false;
    engine::Ref<engine::GameObject> 放逐动画;
    engine::Ref<Ostellan攻击特效> 界隐空间;
    int 界隐空间出池代数 = -1;  // the use of the space object taken at start

    INKSTORM_OVERRIDES(VisitFields, Start, 切换上场, Update, OnDisable, 双击摇杆, 霸体更新, 冷却重置, 使用普攻, 使用一技能, 使用二技能,
                       使用秘卷, 使用通灵, 使用奥义, 使用子技能一, 命中回调, 抓取回调, A动画事件)
    // Adds the clip event 后摇子技能二可接: the window of the space strike (open until the clip
    // leaves "一技能虚化2" or "反弹3").
    INKSTORM_OVERRIDES(OnAnimationEvent, 困难人机自定义)

    void 佯攻打断();
    void 触发完美防反();
    void Ostellan加移速(float 加速比例, float 时间);
    void Ostellan生成弹墙();

    // The space object while it is still this fighter's use of it and active; else nullptr (and
    // the field is cleared). A clone has none.
    Ostellan攻击特效* 空间();
    // "Ostellan界隐空间2" <-> "Ostellan界隐空间3"; with `音效` the toggle's sounds (25 / 36).
    void 空间切换(bool 音效);
    void 自由虚化切换();
    // The swallowed targets back on the floor in front of the fighter, launched; the list emptied.
    void 界隐释放();
    // Every listed target not dead: shadow back, base at own base + (dx x facing, 0), sprite at
    // (that x, own sprite y + dy).
    void 释放到(float dx, float dy);
    void 清空界隐目标();
    // The first swallowed target still there, or nullptr.
    Character* 首个界隐目标() const;
    void 纯特效(int 序号, const std::string& 片段, engine::Vec2 位置, engine::Vec2 大小 = {1, 1});
    void 滤镜(const std::string& 片段, int 朝向 = 0);
    engine::Vec2 前方(float dx, float dy) const;
    engine::Vec2 图像前方(float dx, float dy) const;
    int 朝向() const { return 攻击方向.x < 0 ? -1 : 1; }
    std::string 图标(int i) const;
    void 检测显示(bool on);
    void 放逐事件();
    void 转身();
};
