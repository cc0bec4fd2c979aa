#pragma once
#include <string>

#include "engine/Math.h"
#include "engine/Object.h"
#include "fighter/Character.h"
#include "fighter/角色钩子.h"

class 人机控制脚本;

// The element fighter. Its normal chain picks the element of the next skill two: the first stage
// picks earth, the third water, the fifth fire, and lightning is the default; each element is its
// own stage, clip, cooldown and skill-two icon. Skill one sends a warp 8 units ahead that grabs
// and launches what it caught while the fighter stays back. Sub-skill one is a kick that marks the
// opponent; on a mark the fighter appears behind it under a time stop and executes it. The
// sub-skill costs one ultimate point and lights up after a first-stage hit on an opponent at 15 %
// health or less, or, in the strong variant ("强者"), whenever a point is held.
//
// The frame script (A动画事件) and the fighter's own boxes are in Lorrand帧表.cpp; the effects
// it spawns run Lorrand特效脚本.
class Lorrand : public Character {
    ENGINE_COMPONENT(Lorrand)
public:
    // Elements of the next skill two.
    static constexpr int k雷 = 0;
    static constexpr int k土 = 1;
    static constexpr int k水 = 2;
    static constexpr int k火 = 3;

    int 二技能形态 = k雷;            // element of the next skill two
    int 当前二技能图标形态 = k雷;    // element whose icon the skill-two button shows
    bool 子技能是否开启 = false;     // while set, a first-stage hit does not unlock the sub-skill
    bool 子技能是否命中 = false;     // a marking hit landed since the last reset
    engine::Ref<Character> 子技能命中敌方;  // the marked opponent; read only while 子技能是否命中

    bool 是强者() const { return 强化形态 == "强者"; }
    // The marked opponent while a mark is set and the opponent still exists, else nullptr.
    Character* 标记目标() const;

    void VisitFields(engine::FieldVisitor& v) override;

    // ---- overrides ----
    INKSTORM_OVERRIDES(Start, 切换上场, Update, 霸体更新, 使用普攻, 使用一技能, 使用二技能, 使用奥义, 使用子技能一, 命中回调)
    void A动画事件(int 触发帧) override;  // Lorrand帧表.cpp
    void 困难人机自定义(人机控制脚本* 人机) override;

    // ---- helpers of the frame script ----
    // 底座位置 + (k along the facing, dy); the base's own position when there is none.
    engine::Vec2 前方(float k, float dy = 0) const;
    // The same from the raised sprite 角色位置, for the camera.
    engine::Vec3 镜头点(float k, float dy) const;
    // Spawns 技能预制体[i] playing `片段` at `位置`, facing `方向` (the fighter's facing when 0).
    void 生成特效(int i, const char* 片段, engine::Vec2 位置, int 方向 = 0);
    // The icon name 技能图标[i], or an empty name.
    std::string 图标(int i) const;

private:
    // The three skill icons of the HUD: skill one, skill two (lightning) and the ultimate.
    void 推送技能图标();
    // The skill-two reach of the computer opponent for the current element; false outside 0-3.
    bool 二技能可及(float h, float v, bool 含水遁) const;
    // The computer opponent's shared skill-one test: idle within 14 / 3, then in a move within 12 / 2.
    void 人机一技能(float h, float v);
};
