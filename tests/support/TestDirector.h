#pragma once
// The battle a fighter's tests play in when the director is not linked: one component on a scene
// object that implements the running battle a fighter asks for (战斗接口, fighter/战斗服务.h) and
// installs it when it wakes, as the director does. Boxes and pure effects are put into the world
// the way the director's spawn services put them (the built-in box templates "攻击框", "抓取框"
// and "墙体框", placed at the depth of the owner's base or of the effect's root, parented for
// "跟随底座", sized from the row, then 初始化; pure effects from the object pool), so the boxes
// resolve their hits between the fighters themselves. The battle-wide time stop and slow motion
// run out in its frame step as the director's do. What belongs to the battle's own screen
// (floating numbers, the screen shake, the death report) is recorded for the tests to read.
//
// The director's own side of these services is checked in tests/battle (SpawnServiceTest,
// DamageNumberTest, CameraShakeTest, DeathReviveTest).
#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "fighter/服务参数.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class Character;
class 攻击特效脚本;
struct 攻击框行;
struct 抓取框行;
struct 墙体框行;

class 测试导演 : public engine::Component {
    ENGINE_COMPONENT(测试导演)
public:
    // The first live one keeps Instance; the services read as absent once its object is gone.
    static engine::Ref<测试导演> Instance;

    // The battle state a fighter reads and writes, with the director's defaults.
    std::array<float, 2> 地图x轴边缘 = {-15, 15};  // left, right
    std::array<float, 2> 地图y轴边缘 = {-5, 1};    // bottom, top
    engine::Vec2 己方移动按键输入;
    engine::Vec2 敌方移动按键输入;
    bool 是否战斗状态 = false;
    std::string 战斗结果;
    bool 战斗时停 = false;
    float 时停计时 = 0;
    bool 时间缓速 = false;
    float 时缓计时 = 0;
    float 时缓尺度 = 1;

    // A floating number asked for: a damage number (with the hit fighter's side) or a heal number.
    struct 跳字记录 {
        int 数值 = 0;
        engine::Vec2 位置;  // where the number was asked for
        std::string 归属;   // the name of the hit fighter's side; empty for a heal number
        bool 是否暴击 = false;
        bool 是否恢复 = false;
    };
    std::vector<跳字记录> 跳字;
    std::vector<std::pair<std::string, int>> 抖动;
    std::vector<engine::Ref<Character>> 死亡报告;

    engine::GameObject* 生成攻击框(const 攻击框行& 行, engine::Vec2 生成位置, float 朝向, Character* 绑定角色,
                                   攻击特效脚本* 绑定特效 = nullptr);
    engine::GameObject* 生成抓取框(const 抓取框行& 行, engine::Vec2 生成位置, float 朝向, Character* 绑定角色,
                                   攻击特效脚本* 绑定特效 = nullptr);
    void 生成墙体框(const 墙体框行& 行, engine::Vec2 生成位置, Character* 绑定角色);
    engine::GameObject* 生成纯特效(const 纯特效参数& 参数);
    void 生成伤害跳字(const 伤害跳字参数& 参数);
    void 生成恢复跳字(int 恢复值, engine::Vec2 生成位置);
    void 屏幕抖动(抖动类型值 抖动类型, int 抖动参数);
    void 角色死亡结算(Character* 角色);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::GameObject* 取出纯特效(const engine::GameObject* 特效, engine::Vec2 生成位置, engine::Transform* 父节点,
                                   Character* 绑定角色, engine::Vec2 生成大小, int 水平方向, const std::string& 动画);
};
