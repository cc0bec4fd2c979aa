#pragma once
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "fighter/Character.h"
#include "fighter/角色钩子.h"

class Fravolk特效脚本;
class 人机控制脚本;

// The toad sage. Skill one seals opponents (several at once) and turns the fighter into a small
// toad ("小蛤蟆") that holds them unseen, hurts them in pulses and spits them out; skill two
// summons the large toad (Fravolk特效脚本), which hops on its own, can be steered and ridden; the
// fifth normal stage plants a small toad on the caught opponent and opens a 0.5 s window for the
// ultimate grab; the normal attack with the stick down replays a stored chain stage, which the
// energy bar shows. Buttons in Fravolk动作.cpp, frame events in Fravolk帧表.cpp.
class Fravolk : public Character {
    ENGINE_COMPONENT(Fravolk)
public:
    static constexpr const char* k小蛤蟆 = "小蛤蟆";

    bool 奥义命中 = false;
    int 骑乘移动次数 = 0;
    int 普攻段数 = 0;
    float 记录蛤蟆结束x = 0;
    float 记录蛤蟆结束y = 0;
    float Cindrow普攻标记目标计时 = 0;
    float 奥义强化计时 = 0;
    engine::Ref<Character> Cindrow普攻标记目标;
    engine::Ref<Character> 奥义抓取目标;
    // The toad of skill two: read it through 获取蛤蟆特效().
    engine::Ref<engine::GameObject> Sembrek;
    int Sembrek出池代数 = 0;
    // The small toad riding an opponent caught by the fifth stage, and that opponent.
    engine::Ref<engine::GameObject> 敌人小蛤蟆;
    engine::Ref<Character> 敌人小蛤蟆宿主;
    std::vector<engine::Ref<Character>> 一技能抓取目标;
    std::vector<engine::Ref<Character>> 一技能终结抓取目标;
    float 一技能抓取计时 = 0;
    float 小蛤蟆持续时间 = 0;
    bool 蛤蟆骑乘中 = false;

    bool 在小蛤蟆() const { return 特殊形态 == k小蛤蟆; }

    // The toad while it is out of the pool for this fighter; nullptr otherwise.
    Fravolk特效脚本* 获取蛤蟆特效();
    // The stick's vertical command: 1 above 0.2, -1 below -0.2, else 0.
    int 读取蛤蟆y方向输入() const;
    void 执行骑乘下马(int 蛤蟆剩余移动次数);
    void 控制蛤蟆停下砸坑(float 控制x, float 控制y);
    void 释放一技能抓取目标();
    // Ends the ride and sends the toad on its own hops with `次数` as its hop count.
    void 蛤蟆释放(int 次数);
    // Turns the toad to this fighter's facing and gives it the stick command.
    void 蛤蟆转向();
    // The small-toad form: 3 s, its idle clip, stage "无".
    void 进入小蛤蟆();
    // Leaves the form: timer 0, window 1 closed, no form.
    void 离开小蛤蟆();
    // Summons the toad at the base, already hopping 8 forward.
    void 召唤蛤蟆();
    // Marks `目标` for the teleport of "普攻4段" (1.5 s).
    void 标记(Character* 目标);
    // Pure effect of 技能预制体[`序号`] playing `clip` at `at`, where it was made.
    void 纯特效(int 序号, engine::Vec2 at, const char* clip, engine::Vec2 大小 = {1, 1});

    INKSTORM_OVERRIDES(Start, 切换上场, Update, 默认状态维护, 角色死亡, 霸体更新, 使用普攻, 使用一技能, 使用二技能, 使用秘卷, 使用通灵, 使用奥义, 命中回调,
                       抓取回调, A动画事件, 困难人机自定义)

    void 去(const std::string& 阶段, int 帧 = 0) { 攻击转阶段(阶段, 阶段, 帧); }
    void 切(const std::string& 阶段, int 帧 = 0) { 攻击转阶段(阶段, 阶段, 帧, false); }

private:
    void 推送图标();
    // Makes a held opponent visible on the stage again at (x, y) and launches it.
    void 放出(Character& 目标, float x, float y, bool 卡肉);
    // The finishing list released at the recorded point; the ultimate-grab target shown again.
    void 释放终结目标();
    void 归还敌人小蛤蟆();
    void 秘卷通灵前置(float 冷却);
};
