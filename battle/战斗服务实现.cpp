/*
 * Connects the battle and panel interfaces to the scripts that do the work, the director and the
 * HUD script. Two adapter objects without data of their own forward each call, looking up the
 * current Instance every time, so a script replaced by a scene load is picked up without
 * installing again. Calls reach the adapters only after 安装战斗服务 and 安装面板服务 have handed over their
 * addresses. Apart from 在场, the forwarding calls need their script to be live.
 */
#include "battle/战斗服务实现.h"

#include "battle/战斗通用事件.h"
#include "battle/显示UI脚本.h"
#include "control/控制服务.h"
#include "engine/GameObject.h"
#include "fighter/战斗服务.h"
#include "fighter/角色面板.h"

// The box and grab overloads forward their argument lists as they are; the director keeps the
// rules (fighter/战斗服务.h names which form is which).
namespace {

// The pointer is dereferenced untested, so a caller that may run without a director has to ask 在场
// first; the same holds for 界面 and the HUD script.
战斗通用事件& 导演() { return *战斗通用事件::Instance.Get(); }
显示UI脚本& 界面() { return *显示UI脚本::Instance.Get(); }

class 战斗实现 final : public 战斗接口 {
public:
    bool 在场() const override { return 战斗通用事件::Instance.Get() != nullptr; }
    // Hands out the director's own array, so a write through it changes the director at once. The
    // reference belongs to that director and must not be kept across a scene load.
    std::array<float, 2>& 地图x轴边缘() override { return 导演().地图x轴边缘; }
    std::array<float, 2>& 地图y轴边缘() override { return 导演().地图y轴边缘; }
    const engine::Vec2& 己方移动按键输入() const override { return 导演().己方移动按键输入; }
    const engine::Vec2& 敌方移动按键输入() const override { return 导演().敌方移动按键输入; }
    bool 是否战斗状态() const override { return 导演().是否战斗状态; }
    const std::string& 战斗结果() const override { return 导演().战斗结果; }
    // The time stop and slow motion values are writable references, unlike the const state above:
    // callers set them directly in the director.
    bool& 战斗时停() override { return 导演().战斗时停; }
    float& 时停计时() override { return 导演().时停计时; }
    bool& 时间缓速() override { return 导演().时间缓速; }
    float& 时缓计时() override { return 导演().时缓计时; }
    float& 时缓尺度() override { return 导演().时缓尺度; }

    engine::GameObject* 生成攻击框(const 攻击框行& 行, engine::Vec2 生成位置, float 朝向, Character* 绑定角色,
                                   攻击特效脚本* 绑定特效) override {
        return 导演().生成攻击框(行, 生成位置, 朝向, 绑定角色, 绑定特效);
    }
    engine::GameObject* 生成抓取框(const 抓取框行& 行, engine::Vec2 生成位置, float 朝向, Character* 绑定角色,
                                   攻击特效脚本* 绑定特效) override {
        return 导演().生成抓取框(行, 生成位置, 朝向, 绑定角色, 绑定特效);
    }
    void 生成墙体框(const 墙体框行& 行, engine::Vec2 生成位置, Character* 绑定角色) override {
        导演().生成墙体框(行, 生成位置, 绑定角色);
    }
    engine::GameObject* 生成纯特效(const 纯特效参数& 参数) override { return 导演().生成纯特效(参数); }
    void 生成伤害跳字(const 伤害跳字参数& 参数) override { 导演().生成伤害跳字(参数); }
    void 生成恢复跳字(int 恢复值, engine::Vec2 生成位置) override { 导演().生成恢复跳字(恢复值, 生成位置); }
    void 屏幕抖动(抖动类型值 类型, int 参数) override { 导演().屏幕抖动(类型, 参数); }
    void 角色死亡结算(Character* 角色) override { 导演().角色死亡结算(角色); }
};

class 面板实现 final : public 面板接口, public 表情接口 {
public:
    bool 在场() const override { return 显示UI脚本::Instance.Get() != nullptr; }
    void 状态UI更新() override { 界面().状态UI更新(); }
    void 保护值UI更新(Character* c, 阵营值 side, int level) override { 界面().保护值UI更新(c, side, level); }
    void 冷却UI更新(阵营值 side) override { 界面().冷却UI更新(side); }
    void 技能图标更新(Character* c, 阵营值 side, const 技能图标组& icons) override {
        界面().技能图标更新(c, side, icons);
    }
    void 普攻图标更新(Character* c, 阵营值 side, const std::string& i) override { 界面().普攻图标更新(c, side, i); }
    void 替身图标更新(Character* c, 阵营值 side, const std::string& i) override { 界面().替身图标更新(c, side, i); }
    void 能量条图标更新(Character* c, 阵营值 side, const std::string& i) override { 界面().能量条图标更新(c, side, i); }
    void 秘卷通灵图标更新(Character* c, 阵营值 side, const 秘卷通灵图标组& icons) override {
        界面().秘卷通灵图标更新(c, side, icons);
    }
    void 子技能启用(Character* c, 阵营值 side, const 子技能图标组& icons) override { 界面().子技能启用(c, side, icons); }
    void 子技能一启用(Character* c, 阵营值 side, const std::string& i) override { 界面().子技能一启用(c, side, i); }
    void 子技能二启用(Character* c, 阵营值 side, const std::string& i) override { 界面().子技能二启用(c, side, i); }
    void 子技能关闭(Character* c, 阵营值 side, int i) override { 界面().子技能关闭(c, side, i); }
    void 连击统计更新(阵营值 side) override { 界面().连击统计更新(side); }
    // The HUD script must be live, but its joystick handle may be empty, and the result is then
    // null.
    engine::GameObject* 虚拟摇杆() override { return 界面().虚拟摇杆.Get(); }
    void 敌方表情() override { 界面().敌方表情(); }
};

// Static storage keeps both objects at a fixed address until the program ends, so the installed
// pointers outlive every scene.
战斗实现 k战斗;
面板实现 k面板;

}  // namespace

void 安装战斗服务() { 战斗接口::安装(&k战斗); }

// One object serves both interfaces, yet each has its own installation: each call converts the
// address to its own base class, and dropping one leaves that interface without this object.
void 安装面板服务() {
    面板接口::安装(&k面板);
    表情接口::安装(&k面板);
}

// The fighters of roster/ reach the whole HUD through their panel's helper (fighter/角色面板.h).
显示UI脚本* 角色面板::界面() { return 显示UI脚本::Instance.Get(); }
