#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "fighter/Character.h"
#include "fighter/角色钩子.h"

namespace engine {
class AudioSource;
}
class 人机控制脚本;
class Gavrinn特效脚本;

// The kunai-marker fighter. A marker lies on the stage for 10 s; in a swap window a normal press
// teleports onto it and plants the next one where the fighter stood. Kunai hits mark an opponent
// for 5 s, and the skills chain teleports onto the marked opponent. Every ordinary skill start adds
// 25 energy (strong 50); at 75 the golden form parks both cooldowns at 0.1 s and turns the skills
// into golden variants that end the form and spend 75. The strong variant has a 100 meter and a
// sub-skill that swaps onto the marker for 25 energy.
// Actions are Gavrinn动作.cpp, the frame script Gavrinn帧表.cpp, the effects Gavrinn特效脚本.
class Gavrinn : public Character {
    ENGINE_COMPONENT(Gavrinn)
public:
    engine::ObjectId 自身实例ID{};                 // the fighter's own object
    engine::Ref<engine::GameObject> Gavrinn插标;    // the current marker
    int Gavrinn插标代数 = -1;                       // its 出池代数 when planted
    float Gavrinn插标时长 = 0;
    engine::Vec3 记录原底座位置;
    int Gavrinn换位目标帧 = 0;
    bool 换位前摇可接 = false;
    engine::Ref<Character> Gavrinn标记目标;
    float Gavrinn标记目标计时 = 0;
    float Gavrinn标记目标延续计时 = 0;
    bool Gavrinn金身强化 = false;
    float Gavrinn后台一技能冷却 = 0;
    float Gavrinn后台二技能冷却 = 0;
    int 金身换位次数 = 0;
    engine::Ref<Character> 金身抓取标记目标;
    engine::Ref<engine::GameObject> Gavrinn金身迅雷印;
    int Gavrinn金身迅雷印代数 = -1;
    bool 一技能可长按 = false;
    bool 二技能可长按 = false;
    bool Gavrinn插标强化 = false;
    bool 判断1a长按 = false;
    float 判断1a长按时间 = 0;
    float Gavrinn5a方向 = 0;
    float Gavrinn5a检测摇杆时间 = 0;
    float Gavrinn一技能高跳方向 = 0;
    float Gavrinn一技能高跳检测摇杆时间 = 0;
    std::string Gavrinn5a迅雷印标;
    std::string Gavrinn一技能高跳迅雷印标;
    engine::Ref<engine::AudioSource> 声音;

    bool 是强者() const { return 强化形态 == "强者"; }
    bool 人机驱动() const;

    INKSTORM_OVERRIDES(Awake, Start, 切换上场, Update, 霸体更新, 使用普攻, 使用一技能, 使用二技能, 使用秘卷, 使用通灵, 使用奥义, 使用子技能一, 命中回调,
                       抓取回调, A动画事件, 困难人机自定义, OnAnimationEvent)

    void 生成插标(engine::Vec3 插标位置, int 插标类型);
    void Gavrinn迅雷印连段瞬移(float 水平偏移, float 浮空偏移);
    void 闪光();
    void 闪光2();
    void Gavrinn换位前摇可接(int 目标帧);
    void Gavrinn取消换位前摇可接();
    void Gavrinn换位后摇可接();
    void Gavrinn金身触发();
    void Gavrinn金身解除();

    // The current marker's script while it is on the stage as this fighter's marker; else nullptr.
    Gavrinn特效脚本* 有效插标();
    // Base onto the live marker, remembering where it stood; false (nothing moved) without one.
    bool 换位移动();
    // A stage change of this fighter's own: the early swap window never outlives its stage.
    void 转阶段(const std::string& 阶段, int 帧 = 0);
    void 停止声音();
    void 播放语音(int 序号);

private:
    void 刷新技能图标();
    void 进入金身();
    void 早换位();
    void 晚换位();
    void 金身二段换位();
    void 标记(Character* 目标);
    void 标记特效(Character* 目标);
};
