#include "fighter/检测框.h"

#include "engine/ComponentRegistry.h"
#include "engine/Transform.h"
#include "fighter/Character.h"
#include "fighter/攻击特效脚本.h"

ENGINE_REGISTER_COMPONENT(检测框);

void 检测框::初始化(const std::string& 说明_, Character* 绑定角色_, const std::string& 墙体类型_,
                    const std::vector<float>& 对空范围_, float 持续时间_, int 攻击伤害_, int 攻击强度_,
                    float 击飞力度_, const std::string& 击退效果_, int 击退强度_, int 击退方向_, float 击退速度_,
                    float 击退阻力_, float 卡肉时间_, const std::string& 抖动类型_, int 抖动参数_) {
    const float 加成 = 绑定角色_ ? 绑定角色_->伤害加成 : 0.0f;
    const int 伤害 = static_cast<int>((加成 + 1) * static_cast<float>(攻击伤害_));
    墙体框::初始化(说明_, 绑定角色_, 墙体类型_, 对空范围_, 持续时间_, 伤害, 攻击强度_, 击飞力度_, 击退效果_,
                   击退强度_, 击退方向_, 击退速度_, 击退阻力_, 卡肉时间_, 抖动类型_, 抖动参数_);
}

攻击特效脚本* 检测框::所在特效() const {
    engine::Transform* root = transform()->root();
    return root ? root->gameObject()->GetComponentInChildren<攻击特效脚本>(true) : nullptr;
}

Character* 检测框::伤害来源() const {
    if (Character* owner = 绑定角色.Get()) return owner;
    if (攻击特效脚本* fx = 所在特效()) return fx->绑定角色.Get();
    engine::Transform* root = transform()->root();
    return root ? root->gameObject()->GetComponentInChildren<Character>(true) : nullptr;
}

std::string 检测框::所属方() const {
    if (!归属.empty()) return 归属;
    if (攻击特效脚本* fx = 所在特效()) return fx->归属;
    if (Character* owner = 伤害来源()) return owner->角色归属;
    return 归属;
}
