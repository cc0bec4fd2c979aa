/*
 * Scales the row's damage before the wall's own setup runs, and works out on request who deals the
 * bounce and for which side. Values set on the box win over those found from the tree's root.
 */
#include "fighter/检测框.h"

#include "engine/ComponentRegistry.h"
#include "engine/Transform.h"
#include "fighter/Character.h"
#include "fighter/攻击特效脚本.h"

ENGINE_REGISTER_COMPONENT(检测框);

void 检测框::初始化(const 墙体框行& 行, Character* 绑定角色_) {
    const float 加成 = 绑定角色_ ? 绑定角色_->伤害加成 : 0.0f;
    墙体框行 r = 行;
    // With a bonus of 0.25, a damage of 10 becomes 12.5 and is stored as 12.
    r.伤害 = static_cast<int>((加成 + 1) * static_cast<float>(行.伤害));
    墙体框::初始化(r, 绑定角色_);
}

攻击特效脚本* 检测框::所在特效() const {
    engine::Transform* root = transform()->root();
    return root ? root->gameObject()->GetComponentInChildren<攻击特效脚本>(true) : nullptr;
}

Character* 检测框::伤害来源() const {
    if (Character* owner = 绑定角色.Get()) return owner;
    // An effect ends the search even when its own owner is empty.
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
