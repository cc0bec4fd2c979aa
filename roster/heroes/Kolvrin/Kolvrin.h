#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "fighter/Character.h"
#include "fighter/角色钩子.h"

class 人机控制脚本;

// The clone swordsman: a four-hit chain whose last hit grabs and hands the target to a clone for
// a fifth; skill one a slashing dash with a shuriken; skill two a teleporting dash that, pressed
// into with the normal attack, becomes the reflecting dash (Kolvrin反弹脚本 turns projectiles
// back, a bounce wall rises); two sub-skills opened by a dash hit (in the strong variant by 50
// energy); two combos; the exclusive scroll form "仙灵形态" for the scroll "复"; the ultimate with
// its held continuation of up to three aimed shots. Frame events in Kolvrin帧表.cpp, effects in
// Kolvrin特效脚本.
class Kolvrin : public Character {
    ENGINE_COMPONENT(Kolvrin)
public:
    bool Kolvrin普攻抓取命中 = false;
    bool 是否触发反弹 = false;
    float 反弹可触发计时 = 0;
    float 巨兽弹组合技可接计时 = 0;
    bool 专属秘卷图标替换 = false;
    bool 二技能冲刺命中 = false;
    bool 奥义是否长按 = false;
    std::string 普攻换位类型;
    engine::Ref<engine::GameObject> 奥义长按特效;
    // The effect that lets the frozen fighter go on (the ultimate's blast object, then the held
    // ultimate), and whether the ultimate froze or hid the fighter.
    engine::Ref<engine::GameObject> 奥义驱动特效;
    int 奥义驱动代数 = 0;
    bool 奥义定身 = false;
    bool 奥义隐身 = false;

    bool 是强者() const { return 强化形态 == "强者"; }

    INKSTORM_OVERRIDES(Start, 切换上场, Update, 霸体更新, 使用普攻, 使用一技能, 使用二技能, 使用秘卷, 使用通灵, 使用奥义, 使用子技能一, 使用子技能二, 命中回调,
                       抓取回调, A动画事件, 困难人机自定义)

    // Closes the sub-skills after `time` seconds of game time.
    void 子技能关闭(float time);
    // The reflect response of the trigger (one per reflecting dash).
    void Kolvrin触发反弹();
    // The bounce wall 0.7 beyond the stage edge in front of the fighter.
    void Kolvrin生成弹墙();
    // The box that frees the fourth hit's grabbed target when a move cancels it.
    void 释放抓取();
    // Pure effect of 通用特效预制体[`序号`] playing `clip`; at the main camera when `相机`.
    void 纯特效(int 序号, engine::Vec2 at, const char* clip, bool 相机 = false);
    // Effect object of 技能预制体[`序号`] playing `clip` at `at`, facing `方向`.
    engine::GameObject* 特效(int 序号, engine::Vec2 at, const char* clip, int 方向, int 特殊序号 = 0);

    // Keeps `特效` as the effect that will let the frozen fighter go.
    void 交给特效(engine::GameObject* 特效);
    // Lets a fighter frozen or hidden by its ultimate go when its effect is gone, it was hit or
    // the stage is over.
    void 奥义维护();

private:
    engine::Routine 子技能关闭协程(float time);
    void 子技能(const char* clip);
    void 秘卷或专属();
    void 反弹效果();
    void 推送图标();
    std::string 当前一技能图标;
};
