#pragma once
#include <string>
#include <vector>

#include "fighter/Attack.h"

// The grab box: seizes an opposing fighter and holds it for 抓取时间, where it stands
// ("原地抓取"), at the box's anchor ("固定抓取") or on the moving owner or effect ("跟随抓取"),
// writing its tag 抓取标志 into the target. Shares list, re-test, height test, damage, feedback,
// spark and callbacks with the attack box; no strength test of its own and no hit-stop.
//
// Who can be seized after a passed height test:
//   "无", "浮空", "僵直", and "躺地" only when 抓取是否对地 is set -> 抓取攻击效果
//   "抓取" under the tag 破抓标志                                -> 抓取攻击效果 again
//   "抓取" under another tag                                    -> damage only (仅伤害效果)
//   any other state                                             -> nothing; the target stays listed
class 抓取框 : public Attack {
    ENGINE_COMPONENT(抓取框)
public:
    using Attack::初始化;

    void 初始化(const std::string& 说明, Character* 绑定角色, const std::vector<float>& 对空范围, float 持续时间,
                int 攻击伤害, int 攻击强度, const std::string& 给豆类型, bool 抓取是否对地,
                const std::string& 抓取标志, const std::string& 对抓取效果, float 抓取高度,
                const std::string& 对抓取受击动作, float 抓取时间, const std::string& 破抓标志, float 抓取水平偏移,
                const std::string& 击退效果, int 击退强度, int 击退方向, float 击退速度, float 击退阻力,
                float 卡肉时间, float 自身卡肉时间, const std::string& 抖动类型, int 抖动参数, int 命中音效索引,
                const std::string& 命中特效, int 命中特效参数, const std::string& 命中滤镜,
                const std::string& 命中回调, const std::string& 抓取回调);
    void 初始化(const std::string& 说明, Character* 绑定角色, 攻击特效脚本* 绑定特效,
                const std::vector<float>& 对空范围, float 持续时间, int 攻击伤害, int 攻击强度,
                const std::string& 给豆类型, bool 抓取是否对地, const std::string& 抓取标志,
                const std::string& 对抓取效果, float 抓取高度, const std::string& 对抓取受击动作, float 抓取时间,
                const std::string& 破抓标志, float 抓取水平偏移, const std::string& 击退效果, int 击退强度,
                int 击退方向, float 击退速度, float 击退阻力, float 卡肉时间, float 自身卡肉时间,
                const std::string& 抖动类型, int 抖动参数, int 命中音效索引, const std::string& 命中特效,
                int 命中特效参数, const std::string& 命中滤镜, const std::string& 命中回调,
                const std::string& 抓取回调);

    void 攻击命中判定(Character* 敌人) override;

private:
    void 记录描述(const std::string& 说明, const std::vector<float>& 对空范围, float 持续时间, int 攻击伤害,
                  int 攻击强度, const std::string& 给豆类型, bool 抓取是否对地, const std::string& 抓取标志,
                  const std::string& 对抓取效果, float 抓取高度, const std::string& 对抓取受击动作, float 抓取时间,
                  const std::string& 破抓标志, float 抓取水平偏移, const std::string& 击退效果, int 击退强度,
                  float 击退速度, float 击退阻力, float 卡肉时间, float 自身卡肉时间, const std::string& 抖动类型,
                  int 抖动参数, int 命中音效索引, const std::string& 命中特效, int 命中特效参数,
                  const std::string& 命中滤镜, const std::string& 命中回调, const std::string& 抓取回调);
};
