#include "fighter/抓取框.h"

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "fighter/Character.h"

ENGINE_REGISTER_COMPONENT(抓取框);

void 抓取框::记录描述(const std::string& 说明_, const std::vector<float>& 对空范围_, float 持续时间_,
                      int 攻击伤害_, int 攻击强度_, const std::string& 给豆类型_, bool 抓取是否对地_,
                      const std::string& 抓取标志_, const std::string& 对抓取效果_, float 抓取高度_,
                      const std::string& 对抓取受击动作_, float 抓取时间_, const std::string& 破抓标志_,
                      float 抓取水平偏移_, const std::string& 击退效果_, int 击退强度_, float 击退速度_,
                      float 击退阻力_, float 卡肉时间_, float 自身卡肉时间_, const std::string& 抖动类型_,
                      int 抖动参数_, int 命中音效索引_, const std::string& 命中特效_, int 命中特效参数_,
                      const std::string& 命中滤镜_, const std::string& 命中回调_, const std::string& 抓取回调_) {
    说明 = 说明_;
    对空范围 = 对空范围_;
    持续时间 = 持续时间_;
    攻击伤害 = 攻击伤害_;
    攻击强度 = 攻击强度_;
    给豆类型 = 给豆类型_;
    抓取是否对地 = 抓取是否对地_;
    抓取标志 = 抓取标志_;
    对抓取效果 = 对抓取效果_;
    抓取高度 = 抓取高度_;
    对抓取受击动作 = 对抓取受击动作_;
    抓取时间 = 抓取时间_;
    破抓标志 = 破抓标志_;
    抓取水平偏移 = 抓取水平偏移_;
    击退效果 = 击退效果_;
    击退强度 = 击退强度_;
    击退速度 = 击退速度_;
    击退阻力 = 击退阻力_;
    卡肉时间 = 卡肉时间_;
    自身卡肉时间 = 自身卡肉时间_;
    抖动类型 = 抖动类型_;
    抖动参数 = 抖动参数_;
    命中音效索引 = 命中音效索引_;
    命中特效类型 = 命中特效_;
    命中特效参数 = 命中特效参数_;
    命中滤镜 = 命中滤镜_;
    命中回调 = 命中回调_;
    抓取回调 = 抓取回调_;
}

void 抓取框::初始化(const std::string& 说明_, Character* 绑定角色_, const std::vector<float>& 对空范围_,
                    float 持续时间_, int 攻击伤害_, int 攻击强度_, const std::string& 给豆类型_, bool 抓取是否对地_,
                    const std::string& 抓取标志_, const std::string& 对抓取效果_, float 抓取高度_,
                    const std::string& 对抓取受击动作_, float 抓取时间_, const std::string& 破抓标志_,
                    float 抓取水平偏移_, const std::string& 击退效果_, int 击退强度_, int 击退方向_,
                    float 击退速度_, float 击退阻力_, float 卡肉时间_, float 自身卡肉时间_,
                    const std::string& 抖动类型_, int 抖动参数_, int 命中音效索引_, const std::string& 命中特效_,
                    int 命中特效参数_, const std::string& 命中滤镜_, const std::string& 命中回调_,
                    const std::string& 抓取回调_) {
    记录描述(说明_, 对空范围_, 持续时间_, 攻击伤害_, 攻击强度_, 给豆类型_, 抓取是否对地_, 抓取标志_, 对抓取效果_,
             抓取高度_, 对抓取受击动作_, 抓取时间_, 破抓标志_, 抓取水平偏移_, 击退效果_, 击退强度_, 击退速度_,
             击退阻力_, 卡肉时间_, 自身卡肉时间_, 抖动类型_, 抖动参数_, 命中音效索引_, 命中特效_, 命中特效参数_,
             命中滤镜_, 命中回调_, 抓取回调_);
    完成初始化(绑定角色_, nullptr, 击退方向_);
}

void 抓取框::初始化(const std::string& 说明_, Character* 绑定角色_, 攻击特效脚本* 绑定特效_,
                    const std::vector<float>& 对空范围_, float 持续时间_, int 攻击伤害_, int 攻击强度_,
                    const std::string& 给豆类型_, bool 抓取是否对地_, const std::string& 抓取标志_,
                    const std::string& 对抓取效果_, float 抓取高度_, const std::string& 对抓取受击动作_,
                    float 抓取时间_, const std::string& 破抓标志_, float 抓取水平偏移_,
                    const std::string& 击退效果_, int 击退强度_, int 击退方向_, float 击退速度_, float 击退阻力_,
                    float 卡肉时间_, float 自身卡肉时间_, const std::string& 抖动类型_, int 抖动参数_,
                    int 命中音效索引_, const std::string& 命中特效_, int 命中特效参数_, const std::string& 命中滤镜_,
                    const std::string& 命中回调_, const std::string& 抓取回调_) {
    记录描述(说明_, 对空范围_, 持续时间_, 攻击伤害_, 攻击强度_, 给豆类型_, 抓取是否对地_, 抓取标志_, 对抓取效果_,
             抓取高度_, 对抓取受击动作_, 抓取时间_, 破抓标志_, 抓取水平偏移_, 击退效果_, 击退强度_, 击退速度_,
             击退阻力_, 卡肉时间_, 自身卡肉时间_, 抖动类型_, 抖动参数_, 命中音效索引_, 命中特效_, 命中特效参数_,
             命中滤镜_, 命中回调_, 抓取回调_);
    if (!绑定特效_) engine::Log::Warning("抓取框：初始化时绑定特效不存在");
    完成初始化(绑定角色_, 绑定特效_, 击退方向_);
}

void 抓取框::攻击命中判定(Character* 敌人) {
    if (!敌人 || !高度判定(敌人)) return;
    const std::string& 状态 = 敌人->受击状态;
    if (状态 == "无" || 状态 == "浮空" || 状态 == "僵直" || (状态 == "躺地" && 抓取是否对地)) {
        抓取攻击效果(敌人, 对抓取效果, 抓取高度, 对抓取受击动作);
    } else if (状态 == "抓取") {
        if (敌人->抓取标志 == 破抓标志) 抓取攻击效果(敌人, 对抓取效果, 抓取高度, 对抓取受击动作);
        else 仅伤害效果(敌人);
    }
}
