#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "fighter/Character.h"
#include "fighter/角色钩子.h"

namespace engine {
class Animator;
}
class 人机控制脚本;
class 残影;
class 纯特效脚本;
class Quelvar纯特效;
class Quelvar特效脚本;

// Quelvar: a masked fighter built around a phase. Skill two phases it for 2 s behind a mask and
// opens a short perfect-counter window (the trigger child "完美防反检测"); a counter freezes the
// other side and lengthens the phase. While phased the first four normal attacks only move, and
// the two sub-skill buttons spend uses on a dash grab and a teleport slam, each of which turns into
// a feint when pressed again inside the clip's combo window. After a sub-skill, normal attack
// swallows its target into another space; after a counter and a landed sub-skill grab, skill one
// is a fire combo and the ultimate a one-point small ultimate. Skill one is a two-stage wood and
// fire attack whose wood binds the first opponent hit and burns when its own fire reaches it.
// Frame tables in Quelvar帧表.cpp; the effects and the counter trigger in Quelvar特效脚本.h.
class Quelvar : public Character {
    ENGINE_COMPONENT(Quelvar)
public:
    float 界隐抓取计时 = 0;
    float 二技能虚化计时 = 0;
    float 完美防反触发计时 = 0;
    float 完美虚化普攻防误触计时 = 0;
    bool 二技能是否触发完美防反 = false;
    bool 普攻抓取是否命中 = false;
    bool 子技能抓取是否命中 = false;
    bool 虚化是否攻击 = false;
    bool 一技能图标是否改变 = false;
    bool 组合技图标是否改变 = false;
    bool 强者奥义可脱手 = false;
    int 子技能可用次数 = 0;
    engine::Ref<engine::GameObject> 完美防反检测;  // the child "完美防反检测", found at start
    std::vector<engine::Ref<Character>> 界隐抓取目标;
    engine::Ref<Character> 木遁追踪目标;
    engine::Ref<Character> 组合技命中目标;
    engine::Ref<残影> 残影组件;                      // the afterimage, found at start
    engine::Ref<Quelvar纯特效> 界隐小;                // the swirl of the latest skill two
    int 界隐小出池代数 = -1;
    engine::Ref<Quelvar特效脚本> 绑定木遁;          // the latest wood bind
    int 绑定木遁出池代数 = -1;
    engine::Ref<engine::Animator> 虚化遮罩动画;     // the child "虚化遮罩", found at start
    // The combo and the small ultimate stand still (and vanished) until their strike resumes them.
    engine::Ref<Quelvar特效脚本> 等待特效;
    int 等待特效出池代数 = -1;
    bool 动画等待 = false;
    bool 阶段消失 = false;  // an untimed vanish of the ultimate, combo or small ultimate runs

    INKSTORM_OVERRIDES(Start, 切换上场, Update, OnDisable, 霸体更新, 使用普攻, 使用一技能, 使用二技能, 使用奥义, 使用子技能一, 使用子技能二, 抓取回调,
                       A动画事件, 困难人机自定义)

    void 子技能结束();
    void 虚化开始攻击();
    void 触发完美防反();

    // The swirl while it is still this fighter's use of the object and active; else nullptr (and
    // the field is cleared).
    Quelvar纯特效* 当前界隐小();
    // The wood bind while it is still this fighter's use of the object and active; else nullptr.
    Quelvar特效脚本* 当前木遁();
    void 记住木遁(engine::GameObject* made);
    // The strike the combo or small ultimate waits for, from `made`; the wait starts at once.
    void 等待(engine::GameObject* made);
    void 等待结束();
    void 阶段消失开始();
    void 阶段消失结束();
    // Every listed target not dead: shadow back, base at own base + (dx x facing, 0), sprite at
    // (that x, own sprite y + dy); `反应` runs on it; the list is emptied (dead ones included).
    void 释放到(float dx, float dy, const std::function<void(Character&)>& 反应);
    void 界隐超时();
    void 加入界隐(Character* 目标, float 时间, const char* 字幕);
    void 遮罩(const char* 状态);
    void 图标(int 一, int 二, int 奥);
    void 残影开关(bool on);
    bool 人机驱动() const;
    bool 虚化中() const { return 二技能虚化计时 > 0; }
    void 纯特效(int 序号, const std::string& 片段, engine::Vec2 位置, engine::Vec2 大小 = {1, 1},
             跟随类型值 跟随 = "不跟随");
    void 滤镜(const std::string& 片段);
    engine::GameObject* 特效(int 序号, const std::string& 片段, engine::Vec2 位置);
    engine::Vec2 前方(float dx, float dy) const;
    engine::Vec2 图像前方(float dx, float dy) const;  // x from the base, y from the sprite
    int 朝向() const { return 攻击方向.x < 0 ? -1 : 1; }
    std::string 图标名(int i) const;
};
