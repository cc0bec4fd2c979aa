/*
 * Fills a grab box from its table row, then decides for each target whether to seize it, only
 * damage it or leave it alone.
 */
#include "fighter/抓取框.h"

#include "engine/ComponentRegistry.h"
#include "fighter/Character.h"
#include "fighter/框行记录.h"

ENGINE_REGISTER_COMPONENT(抓取框);

void 抓取框::初始化(const 抓取框行& 行, float 朝向, Character* 绑定角色_, 攻击特效脚本* 绑定特效_) {
    来源行 = 框行记录::常驻(行);
    // From here on the kept copy is read, not the caller's row.
    const 抓取框行& r = 来源行;
    框行记录::记录共同字段(*this, r, 绑定角色_);
    抓取是否对地 = r.对地;
    抓取标志 = r.抓取标志;
    对抓取效果 = r.对抓取效果;
    抓取高度 = r.抓取高度;
    对抓取受击动作 = r.受击动作;
    抓取时间 = r.抓取时间;
    // Signed by the facing: offset 1.5 with 朝向 -1 gives -1.5.
    抓取水平偏移 = r.偏移 * 朝向;
    抓取回调 = r.抓取回调;
    完成初始化(绑定角色_, 绑定特效_, r.击退方向);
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
