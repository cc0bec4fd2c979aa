/*
 * Sets up an attack box from a long argument list and picks the effect a hit has from the target's
 * state. Both forms of 初始化 store the description through 记录描述 and then hand owner, effect and
 * knockback direction to 完成初始化. When a target is judged, 攻击命中判定 reads those stored fields and
 * passes one group of effect, parameter and hit action to 通用攻击效果.
 */
#include "fighter/攻击框.h"

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "fighter/Character.h"

ENGINE_REGISTER_COMPONENT(攻击框);

// Shared by both forms of 初始化, so a new field is stored in one place. The arguments go by position
// and many neighbours have the same type, so a swapped pair still compiles: keep this order in
// step with both calls. The knockback direction is not taken here, as it goes to 完成初始化 instead.
void 攻击框::记录描述(const std::string& 说明_, const std::vector<float>& 对空范围_, float 持续时间_,
                      int 攻击伤害_, int 攻击强度_, const std::string& 给豆类型_, const std::string& 对浮空效果_,
                      float 对浮空参数_, const std::string& 对浮空受击动作_, const std::string& 对站立效果_,
                      float 对站立参数_, const std::string& 对站立受击动作_, const std::string& 对躺地效果_,
                      float 对躺地参数_, const std::string& 对躺地受击动作_, const std::string& 对抓取效果_,
                      float 对抓取参数_, const std::string& 对抓取受击动作_, const std::string& 破抓标志_,
                      const std::string& 击退效果_, int 击退强度_, float 击退速度_, float 击退阻力_,
                      const std::string& 吸附效果_, float 吸附水平位置_, float 吸附距离_, float 吸附速度_,
                      float 卡肉时间_, float 自身卡肉时间_, const std::string& 抖动类型_, int 抖动参数_,
                      int 命中音效索引_, const std::string& 命中特效_, int 命中特效参数_,
                      const std::string& 命中滤镜_, const std::string& 命中回调_) {
    说明 = 说明_;
    对空范围 = 对空范围_;
    持续时间 = 持续时间_;
    攻击伤害 = 攻击伤害_;
    攻击强度 = 攻击强度_;
    给豆类型 = 给豆类型_;
    对浮空效果 = 对浮空效果_;
    对浮空参数 = 对浮空参数_;
    对浮空受击动作 = 对浮空受击动作_;
    对站立效果 = 对站立效果_;
    对站立参数 = 对站立参数_;
    对站立受击动作 = 对站立受击动作_;
    对躺地效果 = 对躺地效果_;
    对躺地参数 = 对躺地参数_;
    对躺地受击动作 = 对躺地受击动作_;
    对抓取效果 = 对抓取效果_;
    // The parameter against a grabbed target is kept under another name, 抓取高度, the field a grab
    // box fills with its hold height; 攻击命中判定 reads it back from there.
    抓取高度 = 对抓取参数_;
    对抓取受击动作 = 对抓取受击动作_;
    破抓标志 = 破抓标志_;
    击退效果 = 击退效果_;
    击退强度 = 击退强度_;
    击退速度 = 击退速度_;
    击退阻力 = 击退阻力_;
    吸附效果 = 吸附效果_;
    吸附水平位置 = 吸附水平位置_;
    吸附距离 = 吸附距离_;
    吸附速度 = 吸附速度_;
    卡肉时间 = 卡肉时间_;
    自身卡肉时间 = 自身卡肉时间_;
    抖动类型 = 抖动类型_;
    抖动参数 = 抖动参数_;
    命中音效索引 = 命中音效索引_;
    命中特效类型 = 命中特效_;
    命中特效参数 = 命中特效参数_;
    命中滤镜 = 命中滤镜_;
    命中回调 = 命中回调_;
}

void 攻击框::初始化(const std::string& 说明_, Character* 绑定角色_, const std::vector<float>& 对空范围_,
                    float 持续时间_, int 攻击伤害_, int 攻击强度_, const std::string& 给豆类型_,
                    const std::string& 对浮空效果_, float 对浮空参数_, const std::string& 对浮空受击动作_,
                    const std::string& 对站立效果_, float 对站立参数_, const std::string& 对站立受击动作_,
                    const std::string& 对躺地效果_, float 对躺地参数_, const std::string& 对躺地受击动作_,
                    const std::string& 对抓取效果_, float 对抓取参数_, const std::string& 对抓取受击动作_,
                    const std::string& 破抓标志_, const std::string& 击退效果_, int 击退强度_, int 击退方向_,
                    float 击退速度_, float 击退阻力_, const std::string& 吸附效果_, float 吸附水平位置_,
                    float 吸附距离_, float 吸附速度_, float 卡肉时间_, float 自身卡肉时间_,
                    const std::string& 抖动类型_, int 抖动参数_, int 命中音效索引_, const std::string& 命中特效_,
                    int 命中特效参数_, const std::string& 命中滤镜_, const std::string& 命中回调_) {
    记录描述(说明_, 对空范围_, 持续时间_, 攻击伤害_, 攻击强度_, 给豆类型_, 对浮空效果_, 对浮空参数_, 对浮空受击动作_,
             对站立效果_, 对站立参数_, 对站立受击动作_, 对躺地效果_, 对躺地参数_, 对躺地受击动作_, 对抓取效果_,
             对抓取参数_, 对抓取受击动作_, 破抓标志_, 击退效果_, 击退强度_, 击退速度_, 击退阻力_, 吸附效果_,
             吸附水平位置_, 吸附距离_, 吸附速度_, 卡肉时间_, 自身卡肉时间_, 抖动类型_, 抖动参数_, 命中音效索引_,
             命中特效_, 命中特效参数_, 命中滤镜_, 命中回调_);
    // The fighter's own box: no effect object is bound.
    完成初始化(绑定角色_, nullptr, 击退方向_);
}

// The form for a box of an effect object. The third argument selects the overload: an effect
// pointer here, the height range in the other.
void 攻击框::初始化(const std::string& 说明_, Character* 绑定角色_, 攻击特效脚本* 绑定特效_,
                    const std::vector<float>& 对空范围_, float 持续时间_, int 攻击伤害_, int 攻击强度_,
                    const std::string& 给豆类型_, const std::string& 对浮空效果_, float 对浮空参数_,
                    const std::string& 对浮空受击动作_, const std::string& 对站立效果_, float 对站立参数_,
                    const std::string& 对站立受击动作_, const std::string& 对躺地效果_, float 对躺地参数_,
                    const std::string& 对躺地受击动作_, const std::string& 对抓取效果_, float 对抓取参数_,
                    const std::string& 对抓取受击动作_, const std::string& 破抓标志_, const std::string& 击退效果_,
                    int 击退强度_, int 击退方向_, float 击退速度_, float 击退阻力_, const std::string& 吸附效果_,
                    float 吸附水平位置_, float 吸附距离_, float 吸附速度_, float 卡肉时间_, float 自身卡肉时间_,
                    const std::string& 抖动类型_, int 抖动参数_, int 命中音效索引_, const std::string& 命中特效_,
                    int 命中特效参数_, const std::string& 命中滤镜_, const std::string& 命中回调_) {
    记录描述(说明_, 对空范围_, 持续时间_, 攻击伤害_, 攻击强度_, 给豆类型_, 对浮空效果_, 对浮空参数_, 对浮空受击动作_,
             对站立效果_, 对站立参数_, 对站立受击动作_, 对躺地效果_, 对躺地参数_, 对躺地受击动作_, 对抓取效果_,
             对抓取参数_, 对抓取受击动作_, 破抓标志_, 击退效果_, 击退强度_, 击退速度_, 击退阻力_, 吸附效果_,
             吸附水平位置_, 吸附距离_, 吸附速度_, 卡肉时间_, 自身卡肉时间_, 抖动类型_, 抖动参数_, 命中音效索引_,
             命中特效_, 命中特效参数_, 命中滤镜_, 命中回调_);
    // A missing effect is only logged; the set-up goes on with null, which is what the fighter's
    // own form passes.
    if (!绑定特效_) engine::Log::Warning("攻击框：初始化时绑定特效不存在");
    完成初始化(绑定角色_, 绑定特效_, 击退方向_);
}

void 攻击框::攻击命中判定(Character* 敌人) {
    if (!敌人 || !高度判定(敌人)) return;
    // A reference into the target, not a copy. The branches below form one chain, so a state
    // written by the effect is not judged a second time in the same hit.
    const std::string& 状态 = 敌人->受击状态;
    const bool 自由 = 状态 == "无" || 状态 == "僵直";
    // Height outweighs a free state: a target in "僵直" at height 0.2 takes the airborne group,
    // while one at exactly 0.1f still counts as standing. A target already in "浮空" is airborne at
    // any height. This test has to come before the standing one, which would otherwise catch both.
    if (状态 == "浮空" || (自由 && 敌人->浮空高度 > 0.1f)) {
        通用攻击效果(敌人, 对浮空效果, 对浮空参数, 对浮空受击动作, 攻击强度);
    } else if (自由) {
        通用攻击效果(敌人, 对站立效果, 对站立参数, 对站立受击动作, 攻击强度);
    } else if (状态 == "躺地") {
        通用攻击效果(敌人, 对躺地效果, 对躺地参数, 对躺地受击动作, 攻击强度);
    } else if (状态 == "抓取") {
        // The box's tag must equal the one its grabber wrote into the target. The strength passed
        // is then a fixed 2, not the box's 攻击强度; under another tag the hit only does damage. A
        // state outside this chain gets nothing.
        if (敌人->抓取标志 == 破抓标志) 通用攻击效果(敌人, 对抓取效果, 抓取高度, 对抓取受击动作, 2);
        else 仅伤害效果(敌人);
    }
}
