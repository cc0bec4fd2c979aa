#pragma once
#include <string>
#include <vector>

#include "fighter/Attack.h"

// The attack box: a hit that applies, per state of the target, the effect, parameter and hit
// animation of its description (airborne, standing, lying, grabbed) through 通用攻击效果.
//
// Effect choice after a passed height test:
//   "浮空", or "无"/"僵直" above 0.1 of height  -> 对浮空效果 with 攻击强度
//   "无" or "僵直" on the ground              -> 对站立效果 with 攻击强度
//   "躺地"                                   -> 对躺地效果 with 攻击强度
//   "抓取" under the tag 破抓标志              -> 对抓取效果 (parameter 抓取高度) with strength 2
//   "抓取" under another tag                  -> damage only (仅伤害效果)
//   any other state ("死亡")                  -> nothing; the target stays listed
class 攻击框 : public Attack {
    ENGINE_COMPONENT(攻击框)
public:
    using Attack::初始化;

    // The owner's box: the side is the owner's, the knock-back direction is multiplied by the
    // owner's facing.
    void 初始化(const std::string& 说明, Character* 绑定角色, const std::vector<float>& 对空范围, float 持续时间,
                int 攻击伤害, int 攻击强度, const std::string& 给豆类型, const std::string& 对浮空效果,
                float 对浮空参数, const std::string& 对浮空受击动作, const std::string& 对站立效果, float 对站立参数,
                const std::string& 对站立受击动作, const std::string& 对躺地效果, float 对躺地参数,
                const std::string& 对躺地受击动作, const std::string& 对抓取效果, float 对抓取参数,
                const std::string& 对抓取受击动作, const std::string& 破抓标志, const std::string& 击退效果,
                int 击退强度, int 击退方向, float 击退速度, float 击退阻力, const std::string& 吸附效果,
                float 吸附水平位置, float 吸附距离, float 吸附速度, float 卡肉时间, float 自身卡肉时间,
                const std::string& 抖动类型, int 抖动参数, int 命中音效索引, const std::string& 命中特效,
                int 命中特效参数, const std::string& 命中滤镜, const std::string& 命中回调);
    // An effect object's box: the side is the effect's, the knock-back direction is multiplied by
    // the effect's facing, and callbacks, hit sounds and "自定义" sparks go to the effect.
    void 初始化(const std::string& 说明, Character* 绑定角色, 攻击特效脚本* 绑定特效,
                const std::vector<float>& 对空范围, float 持续时间, int 攻击伤害, int 攻击强度,
                const std::string& 给豆类型, const std::string& 对浮空效果, float 对浮空参数,
                const std::string& 对浮空受击动作, const std::string& 对站立效果, float 对站立参数,
                const std::string& 对站立受击动作, const std::string& 对躺地效果, float 对躺地参数,
                const std::string& 对躺地受击动作, const std::string& 对抓取效果, float 对抓取参数,
                const std::string& 对抓取受击动作, const std::string& 破抓标志, const std::string& 击退效果,
                int 击退强度, int 击退方向, float 击退速度, float 击退阻力, const std::string& 吸附效果,
                float 吸附水平位置, float 吸附距离, float 吸附速度, float 卡肉时间, float 自身卡肉时间,
                const std::string& 抖动类型, int 抖动参数, int 命中音效索引, const std::string& 命中特效,
                int 命中特效参数, const std::string& 命中滤镜, const std::string& 命中回调);

    void 攻击命中判定(Character* 敌人) override;

private:
    // Copies the description into the fields (both overloads).
    void 记录描述(const std::string& 说明, const std::vector<float>& 对空范围, float 持续时间, int 攻击伤害,
                  int 攻击强度, const std::string& 给豆类型, const std::string& 对浮空效果, float 对浮空参数,
                  const std::string& 对浮空受击动作, const std::string& 对站立效果, float 对站立参数,
                  const std::string& 对站立受击动作, const std::string& 对躺地效果, float 对躺地参数,
                  const std::string& 对躺地受击动作, const std::string& 对抓取效果, float 对抓取参数,
                  const std::string& 对抓取受击动作, const std::string& 破抓标志, const std::string& 击退效果,
                  int 击退强度, float 击退速度, float 击退阻力, const std::string& 吸附效果, float 吸附水平位置,
                  float 吸附距离, float 吸附速度, float 卡肉时间, float 自身卡肉时间, const std::string& 抖动类型,
                  int 抖动参数, int 命中音效索引, const std::string& 命中特效, int 命中特效参数,
                  const std::string& 命中滤镜, const std::string& 命中回调);
};
