#pragma once
#include <string>

#include "engine/Object.h"
#include "fighter/Character.h"
#include "fighter/角色钩子.h"

class 人机控制脚本;

// The stone fighter of three move sets: ground (form 0), heavy rock (1, clips "重岩…") and air
// (2, clips "空中…"). 当前形态 steers the normal chain and 当前技能形态 the skills; the clips pick the
// forms through three receivers (a window in which the stick chooses, a direct setting, and the copy
// of the chain form into the skill form). Grabs and hits set the flags its frame events branch on;
// the ultimate is a grab that lifts the fight to a height of 15 and ends in a 1600-damage blow.
// The frame script is Quarrik帧表.cpp, the stalagmites Jolvane地石笋特效.
class Quarrik : public Character {
    ENGINE_COMPONENT(Quarrik)
public:
    float 换形态检测时间 = 0;
    int 当前形态 = 0;
    int 当前技能形态 = 0;
    engine::Ref<Character> Jolvane1技能命中敌方;
    bool 是否自动拾取 = false;
    bool 是否自动拾取1 = false;
    bool 是否自动拾取2 = false;
    bool 是否自动拾取3 = false;
    bool 是否自动拾取5 = false;
    bool 是否组合技 = false;

    // Clip receivers.
    void 换形态检测(float 时间) { 换形态检测时间 = 时间; }
    void 改变形态(int a) { 当前形态 = a; }
    void 改变技能形态() { 当前技能形态 = 当前形态; }

    INKSTORM_OVERRIDES(Start, 切换上场, Update, 霸体更新, 使用普攻, 使用一技能, 使用二技能, 使用秘卷, 使用通灵, 使用奥义, 命中回调, 抓取回调, A动画事件,
                       OnAnimationEvent, 困难人机自定义)

private:
    bool 自由(bool 窗口) const { return 攻击状态 == "无" || 窗口; }
    void 开始(const std::string& 阶段) { 攻击转阶段(阶段, 阶段, 0); }
};
