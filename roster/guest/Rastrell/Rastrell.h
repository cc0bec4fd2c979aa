#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "fighter/Character.h"
#include "fighter/角色钩子.h"

class Rastrell特效脚本;
class 人机控制脚本;

// The time-stop guest fighter. An energy meter (49 at the start, +3.3 per second, +4 after the
// revive) pays for a counter stance on the substitution button (50) and a time stop on sub-skill
// one (100, 4 s or 6 s after the revive). During its own time stop its normal attack and both
// skills switch to their time-stop clips, the meter stands still and the two skill cooldowns fall
// at half speed. Most heavy hits come from its familiar, an effect of Rastrell特效脚本. It revives
// once, next to the companion figure it plants behind itself at the start, and picks up a road
// sign that reappears somewhere on the stage every 16 to 21 s.
//
// The frame script (A动画事件) is the table in Rastrell帧表.cpp.
class Rastrell : public Character {
    ENGINE_COMPONENT(Rastrell)
public:
    bool 是否启动时停 = false;     // its own time stop runs
    bool 抓取Solvik = false;       // the ultimate's first grab caught Solvik
    bool 是否吸血 = false;         // revived: faster meter, longer time stop
    bool 是否生成Fellvar = false;  // the companion figure is planted
    bool 一技能长按 = false;       // frame 0 of "一技能1段" has fired
    bool 一技能是否长按 = false;   // the button was still held after it: the long laser
    bool 一技能普攻接平a = false;  // a normal attack may chain into "普攻4段"
    // Effects out of the pool for this fighter, each with the 出池代数 it had when taken; read
    // them through 当前时灵(), 当前Fellvar() and 当前铁杆标().
    engine::Ref<engine::GameObject> 时灵;
    int 时灵出池代数 = 0;
    engine::Ref<engine::GameObject> Fellvar;
    int Fellvar出池代数 = 0;
    engine::Ref<engine::GameObject> 铁杆标;
    int 铁杆标出池代数 = 0;
    engine::Ref<engine::GameObject> 吸血强化气焰;  // child "吸血强化气焰", found at creation
    engine::Ref<engine::GameObject> 铁杆强化特效;  // child "铁杆强化特效", found at creation

    // The effect script of a held effect while it is out of the pool for this fighter's use;
    // otherwise the field is cleared and nullptr comes back.
    Rastrell特效脚本* 当前时灵();
    Rastrell特效脚本* 当前Fellvar();
    Rastrell特效脚本* 当前铁杆标();
    // Stores `对象` (an effect just spawned by this fighter) as the familiar in play.
    void 保存时灵(engine::GameObject* 对象);
    // Returns the familiar in play to its pool and clears the field.
    void 时灵归池();
    // Called by an effect going back to its pool or releasing itself: drops the references to it.
    void 特效释放(const engine::GameObject* 对象);

    engine::Routine 铁杆标生成();
    engine::Routine 时停结束(float time);
    void 连打生成字幕();
    // Starts the time stop of sub-skill one: t seconds (6 after the revive, else 4).
    void 启动时停();

    // ---- overrides ----
    INKSTORM_OVERRIDES(Awake, Start, 切换上场, Update, 角色死亡, 霸体更新, 冷却重置, 使用普攻, 使用一技能, 使用二技能, 使用替身, 使用子技能一, 受击事件,
                       命中回调, 抓取回调, A动画事件, 困难人机自定义)

    // The HUD's skill-one, skill-two and ultimate icons from 技能图标 (missing entries empty).
    void 刷新技能图标(int 一技能图标, int 二技能图标, int 奥义图标);
    // Spawns effect `序号` of 通用特效预制体 playing `片段` at world `at`, facing `方向`.
    engine::GameObject* 特效(int 序号, engine::Vec2 at, const char* 片段, int 方向);
    // Spawns pure effect `序号` at world `at`, size `大小`, facing the fighter, not following.
    void 纯特效(int 序号, engine::Vec2 at, const char* 片段, engine::Vec2 大小 = {1, 1});
    engine::Vec3 底座() const;
    engine::Vec3 精灵() const;
    int 朝向() const { return 攻击方向.x < 0 ? -1 : 1; }

private:
    Rastrell特效脚本* 持有特效(engine::Ref<engine::GameObject>& 对象, int 代数);
    void 保存(engine::Ref<engine::GameObject>& 字段, int& 代数, engine::GameObject* 对象);
    void 普攻转阶段(const char* 阶段, int 帧 = 0, bool 翻转 = true);
    // The blink of the chain: shake, 0.2 s invincibility, blink `距离`, greyscale, sound 3.
    void 闪身(float 距离);
    // The counter by a normal-attack press or by a hit: 时停, invincibility and the move away.
    void 防反成功(float 时停时间, float 无敌时间, int 起始帧);
    // Counter follow-up: face like T and stand 4 behind it. Returns T, or nullptr.
    Character* 绕到身后();
    void 铁杆普攻();
};
