#pragma once
// What control/ asks of the folders above it beyond what a fighter asks (fighter/战斗服务.h): the
// HUD's emote for the computer opponent, and the endless squad's member switches for the touch
// buttons (and the director's keys). battle/ and summon/ implement them and install them when
// their object wakes; an empty one does nothing, as an empty Instance handle did.
#include "fighter/战斗服务.h"

class Character;

class 表情接口 : public 已安装服务<表情接口> {
public:
    virtual bool 在场() const = 0;
    // The opposing side's emote over its panel.
    virtual void 敌方表情() = 0;

protected:
    ~表情接口() = default;
};

class 切人接口 : public 已安装服务<切人接口> {
public:
    virtual bool 在场() const = 0;
    // The scroll key brings in squad slot 1, the summon key slot 2.
    virtual void 小队秘卷切人(Character* 绑定角色) = 0;
    virtual void 小队通灵切人(Character* 绑定角色) = 0;

protected:
    ~切人接口() = default;
};
