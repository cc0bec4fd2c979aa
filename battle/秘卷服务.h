#pragma once
// What battle/ asks of the scroll and summon service (summon/) beyond what a fighter and the
// controls ask (fighter/战斗服务.h, control/控制服务.h): the timed attack buff the war's revival
// gives. The service implements it and installs it when its object wakes. The director makes the
// service's object by its registered class name, so battle/ names no summon/ class.
#include "fighter/战斗服务.h"

class Character;

class 秘卷加成接口 : public 已安装服务<秘卷加成接口> {
public:
    virtual bool 在场() const = 0;
    virtual void 秘卷通灵加攻击(float 比例, float time, Character* 绑定角色) = 0;

protected:
    ~秘卷加成接口() = default;
};
