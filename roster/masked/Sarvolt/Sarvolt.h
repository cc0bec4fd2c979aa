#pragma once
#include <string>
#include <vector>

#include "engine/Object.h"
#include "fighter/Character.h"
#include "fighter/角色钩子.h"

class 人机控制脚本;
class Sarvolt特效脚本;

// Sarvolt: a masked fighter built on a swallowing grab. Its third normal attack and its two slide
// follow-ups catch opponents and hold them out of view for 2 s, while normal attack, skill one
// and skill two each throw them out with their own strike. Skill one throws a fireball, skill two
// vanishes, reappears and sets off explosive tags; the ultimate waits, frozen and hidden, for its
// strike to resume it. The strong variant throws two fireballs and once per battle escapes below
// 30 % health into a free ultimate. Frame table in Sarvolt.cpp; the fireballs, tags and the
// ultimate strike are Sarvolt特效脚本 objects.
class Sarvolt : public Character {
    ENGINE_COMPONENT(Sarvolt)
public:
    float 界隐抓取计时 = 0;
    std::vector<engine::Ref<Character>> 界隐抓取目标;
    bool 是否强者大蒸 = false;
    int 大蒸时奥义点 = 0;
    engine::Ref<Sarvolt特效脚本> 奥义特效;  // the ultimate strike that resumes the fighter
    int 奥义特效出池代数 = -1;
    bool 奥义等待 = false;  // frozen and hidden until the strike resumes it

    INKSTORM_OVERRIDES(Start, 切换上场, Update, OnDisable, 霸体更新, 使用普攻, 使用一技能, 使用二技能)
    void 命中回调(const std::string&, Character*, Character*) override {}
    INKSTORM_OVERRIDES(抓取回调, A动画事件, 困难人机自定义)

    // Every held target not dead: shadow back, base at own base + (dx x facing, 0), sprite at
    // (that x, own base y + dy); `反应` then runs on it; the hold ends.
    template <class F>
    void 释放到(float dx, float dy, F&& 反应);
    void 界隐超时();
    // Ends the ultimate's wait: the fighter shown and animated again.
    void 奥义等待结束();
    void 纯特效(const std::string& 片段, engine::Vec2 位置);
    engine::Vec2 前方(float dx, float dy) const;
    engine::Vec2 图像上(float dy) const;
    int 朝向() const { return 攻击方向.x < 0 ? -1 : 1; }
    std::string 图标(int i) const;
};
