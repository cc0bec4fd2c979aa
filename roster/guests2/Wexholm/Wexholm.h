#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "fighter/Character.h"
#include "fighter/角色钩子.h"

namespace engine {
class AudioSource;
}
class 人机控制脚本;

// The dark sword, running on mana: 90 at entry, regenerating by itself below 90, 30 for each use
// of a skill, both skill icons greyed below 30. Ultimate points buy release levels
// (魔力解放等级): level 1 for good ("奥义1段": faster regeneration, a free follow-up of skill
// one, stronger forms of the chain and of skill two), then level 2 ("奥义2段"), the released state
// of 9 s of unfrozen time with its eight-step chain, background and music, ended early by the
// free finisher "奥义". A landing last hit of skill two's second stage opens the small ultimate,
// a grab that continues into its second stage when it catches.
//
// The frame script (A动画事件) and every box are in Wexholm帧表.cpp; the waves, the blasts, the
// blade and the ultimate text are Wexholm特效脚本.
class Wexholm : public Character {
    ENGINE_COMPONENT(Wexholm)
public:
    bool 是否触发组合技 = false;
    bool 是否奥义抓取命中 = false;
    bool 二技能2段是否命中1 = false;
    bool 二技能2段是否命中2 = false;
    bool 小奥义bgm切换 = false;
    int 魔力解放等级 = 0;
    int 技能图标等级 = 0;
    float 奥义持续计时 = 0;
    engine::Ref<Character> 普攻2a标记目标;
    engine::Ref<engine::GameObject> 魔力强化粒子;  // child "魔力强化粒子", found at creation
    engine::Ref<engine::GameObject> 魔力解放粒子;  // child "魔力解放粒子", found at creation
    engine::Ref<engine::GameObject> 黑雾;          // child "黑雾", found at creation
    engine::Ref<engine::GameObject> 奥义背景;      // the background effect of level 2
    // The level-2 music plays on the fighter's own player (its AudioSource), never on a pooled
    // one-shot player that another sound could take over; set while that music plays.
    engine::Ref<engine::AudioSource> 奥义bgm;

    int 朝向() const { return 攻击方向.x < 0 ? -1 : 1; }
    static void 显示(engine::Ref<engine::GameObject>& 对象, bool 开);
    // The level-2 music from sound `序号` on the fighter's own player; none at effect volume 0.
    void 播放奥义bgm(int 序号);
    void 停止奥义bgm();
    // The background still on the stage for this fighter, or nullptr.
    engine::GameObject* 有效奥义背景();
    // Plays the background's closing end and lets it go.
    void 关闭奥义背景();

    // ---- overrides ----
    INKSTORM_OVERRIDES(Awake, Start, 切换上场, Update, 默认状态维护, 霸体更新, 冷却重置, 使用普攻, 使用一技能, 使用二技能, 使用秘卷, 使用通灵, 使用奥义,
                       使用替身, 命中回调, 抓取回调, A动画事件, 困难人机自定义)

private:
    void 等级图标(int 等级);
    void 解放结束();
};
