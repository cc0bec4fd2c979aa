#pragma once
#include <string>

#include "fighter/墙体框.h"

// The bounce-only twin of the wall box. It sits on fighter and effect templates and keeps the
// values written there (nothing calls its 初始化 in the game): an opposing fighter that enters it
// while "浮空" or "躺地" within the height band is bounced as by a "反弹" wall, with extra bonus 1.
// It never blocks.
//
// A template cannot name its owner, so when 绑定角色 and 归属 are left empty they are taken, at the
// bounce, from the tree the box sits in: the owner of its effect object, else its fighter.
class 检测框 : public 墙体框 {
    ENGINE_COMPONENT(检测框)
public:
    using 墙体框::初始化;

    // As the wall's; 攻击伤害 becomes the integer part of (owner's 伤害加成 + 1) x the row's 伤害.
    void 初始化(const 墙体框行& 行, Character* 绑定角色) override;

protected:
    Character* 伤害来源() const override;
    std::string 所属方() const override;
    float 弹墙额外加成() const override { return 1; }
    bool 可阻挡() const override { return false; }

private:
    攻击特效脚本* 所在特效() const;
};
