#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "fighter/Character.h"
#include "fighter/角色钩子.h"

class 人机控制脚本;
class Pardrow特效脚本;

// Pardrow: a masked fighter built on a swallowing grab. Its dash grab and its ultimate pull
// opponents into another space and hold them out of view for a short time, during which normal
// attack is a release strike, skill one a combo that drops them in front of it and the sub-skill
// button a two-point small ultimate that opens an inner space. Using one skill arms a short
// red-eye enhancement of the other; the enhanced skill two is a phase ("虚化") left with a dash
// grab. With the scroll "反" it takes its own three-stage reflect stance. Frame tables in
// Pardrow帧表.cpp; fires, shuriken, tags, the ultimate strike, the black rod and the inner space
// are Pardrow特效脚本 objects.
class Pardrow : public Character {
    ENGINE_COMPONENT(Pardrow)
public:
    float 一技能强化计时 = 0;
    float 二技能强化计时 = 0;
    float 界隐抓取计时 = 0;
    float 二技能虚化计时 = 0;
    std::vector<engine::Ref<Character>> 界隐抓取目标;
    bool 专属秘卷图标替换 = false;
    bool 反弹可位移 = false;
    bool 是否进入界隐空间 = false;
    engine::Ref<Character> 反弹追踪敌方;
    engine::Ref<engine::GameObject> 红眼强化特效;  // the child "红眼强化特效", found at start
    engine::Ref<Pardrow特效脚本> 界隐空间;
    int 界隐空间出池代数 = -1;  // the use of the space object taken by the small ultimate

    INKSTORM_OVERRIDES(Start, 切换上场, Update, OnDisable, 霸体更新, 使用普攻, 使用一技能, 使用二技能, 使用秘卷, 使用奥义, 使用子技能一, 受击事件,
                       抓取回调, A动画事件, 困难人机自定义)

    // Skill cooldowns: 5 / 6 s strong, 9 / 11 s inside the inner space, else 10 / 12 s.
    float 冷却一() const;
    float 冷却二() const;
    // The inner space while it is still this fighter's use of the object and active; else nullptr
    // (and the field is cleared).
    Pardrow特效脚本* 空间();
    void 记住空间(Pardrow特效脚本* 空间对象);
    // Every listed target not dead: shadow back, base at own base + (dx x facing, 0), sprite at
    // (that x, own base y + dy); `反应` runs on it. With `清空` the list is emptied afterwards.
    void 释放到(float dx, float dy, bool 清空, const std::function<void(Character&)>& 反应);
    // The timed release: the targets launched 0.5 ahead, the list emptied.
    void 界隐超时();
    void 加入界隐(Character* 目标);
    void 红眼(bool on);
    void 强化用尽(float& 计时);
    void 纯特效(const std::string& 片段, engine::Vec2 位置, engine::Vec2 大小 = {1, 1});
    void 滤镜(const std::string& 片段);
    void 时空间(const std::string& 片段, engine::Vec2 位置);
    engine::Vec2 前方(float dx, float dy) const;
    engine::Vec2 图像(float dx, float dy) const;  // (sprite x + dx x facing, sprite y + dy)
    int 朝向() const { return 攻击方向.x < 0 ? -1 : 1; }
    std::string 图标(int i) const;
};
