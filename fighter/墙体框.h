#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "fighter/墙体框行.h"

namespace engine {
class BoxTrigger;
class TriggerArea;
class Transform;
}  // namespace engine

class Character;
class 攻击特效脚本;

// A temporary wall on the stage floor, of the kind 墙体类型:
//   "反弹"     an opposing fighter that enters while "浮空" or "躺地" and within the height band is
//              bounced off: damage, combo count, shake, sound, hit-stop, a launch with
//              "空中受击1", the knock-back and a spark. Decided once per entry; no points, no callback.
//   "阻挡"     opposing fighters (not grabbed ones) are pushed out of the rectangle at every
//              physics step of the overlap, and opposing projectiles stop travelling;
//   "阻挡攻击" only the projectiles stop.
//   any other kind does nothing.
// The rectangle is centred on the object, its width the x scale and its depth the y scale. The
// wall is made by the battle director and destroys itself after 持续时间; it is never pooled.
// A wall whose owner is gone bounces nobody (no crit values to deal damage with) but still blocks.
class 墙体框 : public engine::Component {
    ENGINE_COMPONENT(墙体框)
public:
    std::string 墙体类型;
    engine::Ref<Character> 绑定角色;         // its crit values are used by the bounce damage
    engine::Ref<攻击特效脚本> 绑定特效;      // not read
    std::string 归属;                        // only fighters and boxes of another side are affected
    std::string 说明;
    engine::Ref<engine::BoxTrigger> 碰撞组件;  // found at creation: the trigger area
    std::vector<float> 对空范围 = {0, 0};
    float 持续时间 = 0;
    int 攻击伤害 = 0;
    int 攻击强度 = 0;
    float 击飞力度 = 0;
    std::string 击退效果;
    int 击退强度 = 0;
    int 击退方向 = 0;  // used as given (not multiplied by any facing)
    float 击退距离 = 0;  // not read
    float 击退速度 = 0;
    float 击退阻力 = 0;
    std::string 吸附效果;    // not read
    float 吸附水平位置 = 0;  // not read
    float 卡肉时间 = 0;      // hit-stop of the bounced fighter; 0 or less: none
    float 自身卡肉时间 = 0;  // not read
    std::string 抖动类型;
    int 抖动参数 = 0;
    int 命中音效索引 = 0;  // not read
    std::string 命中特效类型;  // not read
    int 命中特效参数 = 0;      // not read
    std::string 命中滤镜;      // not read
    std::string 命中回调 = "暂无";  // not read
    std::string 抓取回调 = "暂无";  // not read
    // The bounce spark (from the pool; it plays "弹墙特效"), resolved at creation from the name.
    engine::Ref<const engine::GameObject> 弹墙命中特效;
    std::string 弹墙命中特效名称;
    std::string 弹墙音效;  // clip name
    engine::Ref<engine::Transform> 攻击框位置;  // not read

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnBoxEnter(engine::TriggerArea* other) override;
    void OnBoxStay(engine::TriggerArea* other) override;

    // Takes its description from the row: the side is the row's, or the owner's when the row
    // leaves it ""; the band is placed on the owner as a box row's is.
    virtual void 初始化(const 墙体框行& 行, Character* 绑定角色);

    void 弹墙判定(Character* 敌人);
    void 播放命中音效();
    void 生成命中特效(Character* 敌人);

protected:
    // The fighter whose crit values the bounce uses, or nullptr.
    virtual Character* 伤害来源() const;
    // The side of the box.
    virtual std::string 所属方() const;
    // The extra bonus the bounce passes to 伤害结算.
    virtual float 弹墙额外加成() const { return 0; }
    // Whether "阻挡" and "阻挡攻击" act at all (walls only; the detection box only bounces).
    virtual bool 可阻挡() const { return true; }
    void 启用并定时销毁();

private:
    void 阻挡(engine::TriggerArea* other);
};
