#pragma once
#include <vector>

#include "engine/Object.h"

class Character;
class 通灵特效脚本;

// The live fighters and the enabled summon effects of the battle, in registration order, each at
// most once. Fighters register in their creation hook and unregister in their destruction hook;
// summon effects when enabled and disabled. The computer opponent searches these lists.
class 战斗对象缓存 {
public:
    static inline std::vector<engine::Ref<Character>> 角色列表;
    static inline std::vector<engine::Ref<通灵特效脚本>> 通灵列表;

    static const std::vector<engine::Ref<Character>>& 当前角色列表() { return 角色列表; }
    static const std::vector<engine::Ref<通灵特效脚本>>& 当前通灵列表() { return 通灵列表; }

    // Nothing for none, a destroyed object or one already listed.
    static void 注册角色(Character* 角色);
    // Removes the first occurrence; nothing for none or one not listed.
    static void 注销角色(Character* 角色);
    // The summon overloads take a handle, so callers convert from the summon class they know.
    static void 注册通灵(engine::Ref<通灵特效脚本> 通灵);
    static void 注销通灵(engine::Ref<通灵特效脚本> 通灵);
};
