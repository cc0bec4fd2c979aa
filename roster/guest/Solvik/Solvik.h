#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "fighter/Character.h"
#include "fighter/角色钩子.h"

class Solvik特效脚本;
class 人机控制脚本;

// The familiar guest fighter. Its familiar Irvolm (an effect of Solvik特效脚本) deals nearly every
// heavy hit and is reused from one move to the next. An energy meter (50 at the start, +2.5 per
// second, +1 per own normal hit and +2 per familiar hit with the energy callback) opens sub-skill
// one at full, which enters the enhanced form "强化普攻": the meter drains, the normal attack is a
// familiar rush and both skills take their long variants. A counter stance sits on the
// substitution button; a 4-point ultimate stops time for 5 s, during which both skills switch to
// time-stop variants; one chance-based revive beats the familiar's pacemaker. Against Rastrell its
// ultimate may start while Rastrell's time stop holds it and ends that stop.
//
// The frame script (A动画事件) is the table in Solvik帧表.cpp.
class Solvik : public Character {
    ENGINE_COMPONENT(Solvik)
public:
    bool 是否启动时停 = false;
    // The familiar now in play, with its 出池代数 when taken; read it through 当前Irvolm().
    engine::Ref<engine::GameObject> Irvolm;
    int Irvolm出池代数 = 0;
    engine::Ref<engine::GameObject> 气焰;   // child "气焰", found at creation
    engine::Ref<engine::GameObject> 气焰2;  // child "气焰2", found at creation
    bool Solvik二技能一段长按抓取是否命中 = false;
    // The opponent pinned at the stage edge by the long first stage of skill two.
    engine::Ref<Character> 长按抓取目标;
    float 复活普攻计时 = 0;
    int 复活成功率 = 0;
    std::string 备用彩蛋奥义图;

    Solvik特效脚本* 当前Irvolm();
    void 保存Irvolm(engine::GameObject* 对象);
    // Lets the familiar go: the reference is cleared and the object returns to its pool.
    void 收回Irvolm();
    // "Familiar c at (x, y)": the familiar in play switches to clip `片段` where it stands (moved
    // there first when `移动`), or a new one is spawned there playing it.
    void 时灵(const char* 片段, engine::Vec2 at, bool 移动);
    // Spawns the time-stop object `片段` at (0, 1.5), facing right; not kept.
    void 时停物件(const char* 片段);

    engine::Routine 时停结束(float time);
    bool 在强化() const { return 特殊形态 == "强化普攻"; }
    engine::Vec3 底座() const;
    engine::Vec3 精灵() const;
    int 朝向() const { return 攻击方向.x < 0 ? -1 : 1; }
    void 刷新技能图标(int 一技能图标, int 二技能图标, int 奥义图标);
    // Whether the nearest opponent is Rastrell.
    bool 对手是Rastrell();

    // ---- overrides ----
    INKSTORM_OVERRIDES(VisitFields, Awake, Start, 切换上场, Update, 默认状态维护, 角色死亡, 霸体更新, 冷却重置, 使用普攻, 使用一技能, 使用二技能,
                       使用奥义, 使用替身, 使用子技能一, 受击事件, 命中回调, A动画事件, 困难人机自定义)

private:
    void 转阶段(const char* 阶段, int 帧 = 0);
    void 开始奥义();
};
