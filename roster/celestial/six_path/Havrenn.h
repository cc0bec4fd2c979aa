#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "fighter/Character.h"

class 人机控制脚本;
class 六道管理脚本;

// The six-path fighter: one class for six bodies, one per path. A body spawned alone fights as a
// single fighter of its path (its own chains, passives and ultimate); the first body of a team
// (the 天道 body whose template sets 是否六道集结) creates, on its first frame, the path manager
// and the five other bodies, which wait off stage until a hand-over brings them in.
//
// The hooks live in four source files: Havrenn.cpp (team formation, hand-over, death, cooldown
// reset), Havrenn操作.cpp (the buttons), Havrenn维护.cpp (frame upkeep, armour, hit event, the hit
// callbacks and the computer hook) and the frame tables (Havrenn帧表.cpp and one file per path).
class Havrenn : public Character {
    ENGINE_COMPONENT(Havrenn)
public:
    enum class E_所属六道 : int { 暂无 = 0, 天道 = 1, 人间道 = 2, 修罗道 = 3, 饿鬼道 = 4, 地狱道 = 5, 畜生道 = 6 };

    float 饿鬼道初始移速 = 0;
    E_所属六道 所属六道 = E_所属六道::暂无;
    bool 是否六道集结 = false;
    bool 一技能抓取命中 = false;
    bool 二技能抓取命中 = false;
    bool 奥义抓取命中 = false;
    bool 一技能可滑普攻 = false;
    bool 修罗道是否加盾 = false;
    bool 普攻抓取命中 = false;
    bool 是否天道斥力长按可接 = false;
    bool 六道奥义消失中 = false;  // the team ultimate's vanish runs; it ends with the stage
    engine::Ref<Character> 当前追踪目标;
    float 能量恢复速率 = 0;
    float 修罗道二技能持续时间 = 0;
    float 子技能冷却 = 0;
    float 饿鬼道盾无敌计时 = 0;
    engine::Ref<engine::GameObject> 天道一技能特效;
    engine::Ref<const engine::GameObject> 六道管理器预制体;
    engine::Ref<六道管理脚本> 绑定六道管理器;

    std::string 六道管理器预制体名称;  // authored; resolved into 六道管理器预制体 at creation

    void VisitFields(engine::FieldVisitor& v) override;

    // ---- overrides, in slot order ----
    void Awake() override;
    void Start() override;
    void 切换上场() override;
    void Update() override;
    void 角色死亡() override;
    void 霸体更新() override;
    void 冷却重置() override;
    void 使用普攻() override;
    void 使用一技能() override;
    void 使用二技能() override;
    void 使用秘卷() override;
    void 使用通灵() override;
    void 使用奥义() override;
    void 使用替身() override;
    void 使用子技能一() override;
    void 受击事件() override;
    void 命中回调(const std::string& 回调效果, Character* 绑定角色, Character* 命中目标) override;
    void 抓取回调(const std::string& 回调效果, Character* 绑定角色, Character* 命中目标) override;
    void A动画事件(int 触发帧) override;
    void 困难人机自定义(人机控制脚本* 人机) override;

    // ---- team operations ----
    void 六道初始化();
    void 六道切人(const std::string& 类型);
    void 切换下一道(int 切换道序号, const std::string& 类型);

    // ---- helpers the frames and the manager share ----
    bool 是(E_所属六道 道) const { return 所属六道 == 道; }
    bool 在队伍中() const;  // a team member with a live manager
    // The path's index in a team (path value minus 1), -1 for 暂无.
    int 道序号() const { return static_cast<int>(所属六道) - 1; }
    // Entry `序号` of the manager's effect templates, or nullptr.
    const engine::GameObject* 管理器特效(int 序号) const;
    // An effect object of `tpl` playing `clip` at (dx × facing, dy) from the base.
    engine::GameObject* 特效对象(const engine::GameObject* tpl, const std::string& clip, float dx, float dy = 0);
    // A pure effect of `tpl` playing `clip` at (dx × facing, dy) from the base (or the sprite).
    void 纯特效(const engine::GameObject* tpl, const std::string& clip, float dx, float dy, float size,
                跟随类型值 跟随, bool 从角色位置 = false);
    // A pure effect of `tpl` playing `clip` at the main camera, following it.
    void 相机纯特效(const engine::GameObject* tpl, const std::string& clip, float size);
    // Returns the live skill-one object of the 天道 body to its pool and forgets it.
    void 回收天道一技能特效();
    // The 饿鬼道 drain: energy +25 and the speed and damage bonus that follow the energy, applied as
    // a change of the bonus this body added before, so other bonuses stay.
    void 饿鬼道能量加成(float 能量增加);
    // Enters state and clip `阶段` from frame `帧`, without turning.
    void 转阶段(const std::string& 阶段, int 帧 = 0) { 攻击转阶段(阶段, 阶段, 帧, false); }

    float 饿鬼道已加移速 = 0;  // the part of 移动速度 the drain bonus added
    float 饿鬼道已加伤害 = 0;  // the part of 伤害加成 the drain bonus added

private:
    void 天道帧(int n);
    void 人间道帧(int n);
    void 修罗道帧(int n);
    void 饿鬼道帧(int n);
    void 地狱道帧(int n);
    void 畜生道帧(int n);
    void 饿鬼道盾保护(bool 带偏移);
    void 修罗道维护();
    void 使用普攻天道();
    void 使用普攻其他道();
    void 使用一技能天道();
    void 使用一技能其他道();
    void 使用二技能单人();
    void 天道人机(人机控制脚本& 人机);
    void 图标(const std::string& 一, const std::string& 二, const std::string& 奥) const;
    std::string 技能图标项(int i) const;
    bool 首帧已过_ = false;
    // Which armour list 霸体更新 found the clip name in (0: neither, 1: the raising list, 2: the
    // dropping list, 3: the raising list's "一技能1段"), kept with the name and path it was read for.
    std::string 霸体片段名_;
    bool 霸体片段天道_ = false;
    int 霸体片段类_ = -1;
    int 霸体片段类(const std::string& clip);
};
