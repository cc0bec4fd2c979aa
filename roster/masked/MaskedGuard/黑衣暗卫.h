#pragma once
#include <string>

#include "fighter/Character.h"
#include "fighter/角色钩子.h"

class 人机控制脚本;

// The masked assassin: a four-stage normal chain, a clone that hops forward three times and hits
// three times (skill one), a dash with four slashes (skill two) and the base ultimate with a
// vanishing sword wave. Both skills hand over into the third normal stage. Frame tables in
// 黑衣暗卫帧表.cpp; the clone and the sword wave are 黑衣暗卫特效脚本 objects.
class 黑衣暗卫 : public Character {
    ENGINE_COMPONENT(黑衣暗卫)
public:
    INKSTORM_OVERRIDES(Start, 切换上场, 霸体更新, 使用普攻, 使用一技能, 使用二技能)
    void 命中回调(const std::string&, Character*, Character*) override {}
    INKSTORM_OVERRIDES(A动画事件, 困难人机自定义)
};
