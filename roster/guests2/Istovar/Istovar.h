#pragma once
#include <string>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "fighter/Character.h"
#include "fighter/角色钩子.h"

class 人机控制脚本;

// The flame brawler. Nothing runs on cooldowns: the buttons are paid in energy, which refills by
// 4 a second up to 100, and the ultimate in points. Skill one runs the fist chain and skill two the
// leg chain, and a 15-energy cross-link carries either chain into the other. The normal-attack
// button enters the burst form "爆气" (30 energy, a glowing sprite material) in which skill one,
// skill two and the ultimate become the burst moves "拳技能", "腿技能" and "爆气奥义", each ending
// the form; each burst skill links into a finisher for 15 energy and each ultimate into a second
// one for 45. Sub-skill one is the charge stance "集气" (10 energy): more defence, and energy from
// the hits it absorbs.
//
// The frame script (A动画事件) is the table in Istovar帧表.cpp; the light pillars and the fires are
// Wolstrin特效脚本.
class Istovar : public Character {
    ENGINE_COMPONENT(Istovar)
public:
    // The opponent the leg skill's detection touched last; read it through 跳追踪目标().
    engine::Ref<Character> 跳追踪敌方;
    std::string 发光材质 = "outline";  // worn in the burst form
    std::string 默认材质 = "default";
    bool 是否加防御 = false;  // 防御加成 is in 叠加防御力
    float 防御加成 = 1;

    static constexpr float k能量上限 = 100;  // what the refill stops at (not 总能量)
    static constexpr float k能量回复 = 4;    // per second

    // The remembered opponent when it can still be jumped at: it exists, stands on a base, is alive
    // and on the field. Otherwise the memory is dropped and nullptr comes back.
    Character* 跳追踪目标();
    // A full-screen filter: clip `动画` of the filter effect (技能预制体 1) at the camera, following it.
    void 开启滤镜(const std::string& 动画);
    // Lays the fist skill's row of six light pillars, 0.12 s apart, raised by `方向` (the stick's
    // vertical input, truncated).
    engine::Routine 生成光柱(int 方向);
    // The HUD's skill-one, skill-two and ultimate icons: 技能图标 a, b and c.
    void 刷新技能图标(int a, int b, int c);
    engine::Vec3 底座() const;
    engine::Vec3 精灵() const;
    int 朝向() const { return 攻击方向.x < 0 ? -1 : 1; }
    bool 在爆气() const { return 特殊形态 == "爆气"; }
    // Pure effect `片段` of 技能预制体[`序号`] at `at`, facing `方向`.
    void 纯特效(int 序号, const std::string& 片段, engine::Vec2 at, int 方向, 跟随类型值 跟随);
    // The camera's position (the origin without a camera).
    engine::Vec3 相机位置() const;
    // A close-up at (sprite x + dx along the facing, sprite y + dy), without the usual limits.
    void 特写(float dx, float dy, float 速度, float 时间, float 缩放, float 缩放速度);

    // ---- overrides ----
    INKSTORM_OVERRIDES(VisitFields, Start, 切换上场, Update, 霸体更新, 冷却重置, 使用普攻, 使用一技能, 使用二技能, 使用秘卷, 使用奥义, 使用子技能一,
                       受击事件, 命中回调, 抓取回调, A动画事件, 困难人机自定义)

private:
    void 换材质(const std::string& 材质);
    void 转阶段(const std::string& 阶段, int 帧 = 0) { 攻击转阶段(阶段, 阶段, 帧); }
    void 原地转阶段(const std::string& 阶段, int 帧) { 攻击转阶段(阶段, 阶段, 帧, false); }
    void 地震波();
    void 刷新HUD();
};
