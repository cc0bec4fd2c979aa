#pragma once
// What a fighter, its boxes and its effect objects ask of the folders above them. fighter/ sits
// below control/, battle/ and summon/ and includes none of them: each service here is an
// interface that the folder above implements and installs, and a caller that finds none installed
// (or whose battle object is gone) does without, as it did with an empty Instance handle.
//
// - 战斗接口, the running battle (battle/, the director): the stage's edges, the keyboard's moves,
//   the fight state and the result, battle-wide time stop and slow motion, the spawn services of
//   boxes, pure effects and floating numbers, the screen shake, the death report.
// - 面板接口, the HUD (battle/): the fighter's panel, the combo counter, the joystick's object.
// - 秘卷接口, the scroll and summon service (summon/).
// - 操作接口, the controls (control/): the computer opponent on a fighter's object and the
//   on-screen joystick. Their components stay control's own; a fighter holds them by handle and
//   reads them through this interface.
//
// The battle's services are installed when their object wakes and takes its Instance handle; the
// controls' when the control library is loaded, since a fighter finds its controls with or
// without a battle.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "fighter/服务参数.h"
#include "state/E_人机难度.h"

namespace engine {
class GameObject;
}
class Character;
class 攻击特效脚本;
struct 攻击框行;
struct 抓取框行;
struct 墙体框行;
class 人机控制脚本;
class Stick;

// The installed implementation of an interface. 在场 says whether what it stands for is still
// there (the battle object of a handle that reads as empty is not).
template <class 接口>
class 已安装服务 {
public:
    static 接口* 当前() { return 实现_ && 实现_->在场() ? 实现_ : nullptr; }
    static void 安装(接口* 实现) { 实现_ = 实现; }

private:
    static inline 接口* 实现_ = nullptr;
};

class 战斗接口 : public 已安装服务<战斗接口> {
public:
    virtual bool 在场() const = 0;

    // The stage's edges: left and right, bottom and top.
    virtual std::array<float, 2>& 地图x轴边缘() = 0;
    virtual std::array<float, 2>& 地图y轴边缘() = 0;
    // The keyboard's moves of the own side and of the opposing side.
    virtual const engine::Vec2& 己方移动按键输入() const = 0;
    virtual const engine::Vec2& 敌方移动按键输入() const = 0;
    virtual bool 是否战斗状态() const = 0;
    // Empty until decided: "胜利", "失败" or "平局".
    virtual const std::string& 战斗结果() const = 0;
    // Battle-wide time stop and slow motion, which a fighter's move may start.
    virtual bool& 战斗时停() = 0;
    virtual float& 时停计时() = 0;
    virtual bool& 时间缓速() = 0;
    virtual float& 时缓计时() = 0;
    virtual float& 时缓尺度() = 0;

    // The spawn services. A box from a frame-table row, placed at 生成位置 by the spawner, its
    // pull or hold offset along 朝向; 绑定特效 null for a fighter's own box. Returns the box object
    // (nullptr when the template or owner is missing).
    virtual engine::GameObject* 生成攻击框(const 攻击框行& 行, engine::Vec2 生成位置, float 朝向, Character* 绑定角色,
                                           攻击特效脚本* 绑定特效) = 0;
    virtual engine::GameObject* 生成抓取框(const 抓取框行& 行, engine::Vec2 生成位置, float 朝向, Character* 绑定角色,
                                           攻击特效脚本* 绑定特效) = 0;
    // A wall box from a row, placed at 生成位置, always at depth 0.
    virtual void 生成墙体框(const 墙体框行& 行, engine::Vec2 生成位置, Character* 绑定角色) = 0;
    // A pooled pure effect (fighter/服务参数.h); returns its object, or nullptr when the pool had
    // none to give.
    virtual engine::GameObject* 生成纯特效(const 纯特效参数& 参数) = 0;
    virtual void 生成伤害跳字(const 伤害跳字参数& 参数) = 0;
    virtual void 生成恢复跳字(int 恢复值, engine::Vec2 生成位置) = 0;

    virtual void 屏幕抖动(抖动类型值 抖动类型, int 抖动参数) = 0;
    // Called once by a fighter in the frame in which it dies.
    virtual void 角色死亡结算(Character* 角色) = 0;

protected:
    ~战斗接口() = default;
};

// A shake asked for by a box, whose kind is text from its row or its saved fields: a text that
// names no shake asks for none.
inline void 按文本屏幕抖动(战斗接口& 战斗, std::string_view 抖动类型, int 抖动参数) {
    if (const auto 类型 = 抖动类型值::解析(抖动类型)) 战斗.屏幕抖动(*类型, 抖动参数);
}

class 面板接口 : public 已安装服务<面板接口> {
public:
    virtual bool 在场() const = 0;

    virtual void 状态UI更新() = 0;
    // The panel calls name the fighter and the side whose panel it is bound to; a call for a fighter
    // that is not the one bound to that side's panel (a clone, a teammate waiting) changes nothing.
    virtual void 保护值UI更新(Character* 角色, 阵营值 归属, int 保护等级) = 0;
    virtual void 冷却UI更新(阵营值 归属) = 0;
    virtual void 技能图标更新(Character* 绑定角色, 阵营值 控制方, const 技能图标组& 图标) = 0;
    virtual void 普攻图标更新(Character* 绑定角色, 阵营值 控制方, const std::string& 普攻图标) = 0;
    virtual void 替身图标更新(Character* 绑定角色, 阵营值 控制方, const std::string& 替身图标) = 0;
    virtual void 能量条图标更新(Character* 绑定角色, 阵营值 控制方, const std::string& 能量条图标) = 0;
    virtual void 秘卷通灵图标更新(Character* 绑定角色, 阵营值 归属, const 秘卷通灵图标组& 图标) = 0;
    virtual void 子技能启用(Character* 绑定角色, 阵营值 控制方, const 子技能图标组& 图标) = 0;
    virtual void 子技能一启用(Character* 绑定角色, 阵营值 控制方, const std::string& 子技能一图标) = 0;
    virtual void 子技能二启用(Character* 绑定角色, 阵营值 控制方, const std::string& 子技能二图标) = 0;
    virtual void 子技能关闭(Character* 绑定角色, 阵营值 控制方, int 序号) = 0;
    // A hit of a combo against a fighter of the side 归属; any side but 己方 counts on the opposing
    // side's counter.
    virtual void 连击统计更新(阵营值 归属) = 0;
    // The object of the on-screen joystick, or nullptr.
    virtual engine::GameObject* 虚拟摇杆() = 0;

protected:
    ~面板接口() = default;
};

class 秘卷接口 : public 已安装服务<秘卷接口> {
public:
    virtual bool 在场() const = 0;

    // The scroll or summon 名称 of the fighter 绑定角色 (the 受击 forms: used while it is hit).
    virtual void 充能秘卷初始化(const std::string& 秘卷名称, Character* 绑定角色) = 0;
    virtual void 秘卷(const std::string& 秘卷名称, Character* 绑定角色) = 0;
    virtual void 受击秘卷(const std::string& 秘卷名称, Character* 绑定角色) = 0;
    virtual void 通灵(const std::string& 通灵名称, Character* 绑定角色) = 0;
    virtual void 受击通灵(const std::string& 通灵名称, Character* 绑定角色) = 0;

protected:
    ~秘卷接口() = default;
};

class 操作接口 : public 已安装服务<操作接口> {
public:
    virtual bool 在场() const = 0;

    // The computer opponent on 对象 (含子物体: or below it, inactive ones included).
    virtual engine::Ref<人机控制脚本> 查找人机(const engine::GameObject& 对象, bool 含子物体) = 0;
    virtual bool 人机启用(const engine::Ref<人机控制脚本>& 人机) = 0;
    virtual void 停用人机(const engine::Ref<人机控制脚本>& 人机) = 0;
    virtual E_人机难度 人机难度(const engine::Ref<人机控制脚本>& 人机) = 0;
    virtual Character* 锁定目标(const engine::Ref<人机控制脚本>& 人机) = 0;
    // The default of Character::困难人机自定义: the opponent plays its generic hard logic.
    virtual void 改用通用困难逻辑(人机控制脚本& 人机) = 0;

    // The joystick component on 对象.
    virtual engine::Ref<Stick> 查找摇杆(const engine::GameObject& 对象) = 0;
    // What the joystick publishes: its quantised direction, the sign of its horizontal offset,
    // and whether it moves in full 360 degrees.
    virtual engine::Vec2 摇杆方向(const engine::Ref<Stick>& 摇杆) = 0;
    virtual int 摇杆水平方向(const engine::Ref<Stick>& 摇杆) = 0;
    virtual bool 三百六十度(const engine::Ref<Stick>& 摇杆) = 0;

protected:
    ~操作接口() = default;
};
