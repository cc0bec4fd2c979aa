#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "fighter/Character.h"
#include "fighter/角色钩子.h"

class Fennock特效脚本;
class 人机控制脚本;

// The black-flame swordsman. Skill one and both combos raise a guard and enter the skeleton form
// ("骨架"), in which the normal attack is the dash slash "一技能2段"; skill two throws a flame
// that leaves a lingering flame 15 ahead, which the second stage (or the flame combo) detonates
// for a black-flame buff; after the third normal hit the fourth hit cycles through three variants
// through two 6 s windows, which the energy bar shows; two combos lead from skill one into skill
// two. The strong variant ("强者") has a longer form, "二技能强化" and an extra eruption in the
// grab combo. The frame script is Fennock帧表.cpp; the effect objects are Fennock特效脚本.
class Fennock : public Character {
    ENGINE_COMPONENT(Fennock)
public:
    float 骨架持续计时 = 0;
    float 黑炎强化计时 = 0;
    float 普攻4段2可接计时 = 0;
    float 普攻4段3可接计时 = 0;
    float 卡单刀计时 = 0;
    float 卡双刀计时 = 0;
    float 普攻防误触计时 = 0;
    bool 二技能是否滑普攻 = false;
    bool 组合技抓取是否命中 = false;
    int 组合技循环次数 = 0;
    bool 二技能图标是否切换 = false;
    engine::Vec3 雷球追踪位置{};
    // The lingering flame: read it through 持续黑炎(), which drops a flame that went back to its
    // pool or serves someone else.
    engine::Ref<engine::GameObject> 二技能黑炎;
    int 二技能黑炎出池代数 = 0;
    // The ultimate's blast, which lets the frozen fighter go again (its frame 5).
    engine::Ref<engine::GameObject> 奥义特效;
    int 奥义特效出池代数 = 0;
    bool 奥义定身 = false;  // the ultimate stopped the animation and vanished the fighter

    bool 在骨架() const { return 特殊形态 == "骨架"; }
    bool 是强者() const { return 强化形态 == "强者"; }

    // The lingering flame while it is out of the pool for this fighter; nullptr otherwise.
    Fennock特效脚本* 持续黑炎();
    // Keeps `黑炎` as the lingering flame and opens the second stage of skill two for 3 s.
    void 收下持续黑炎(engine::GameObject* 黑炎);
    // Spawns an effect of 技能预制体[`序号`] playing `clip` at `at`, facing this fighter's way.
    engine::GameObject* 生成特效(int 序号, engine::Vec2 at, const std::string& clip);
    // The detonation of the lingering flame by the second stage of skill two.
    void 引爆黑炎();
    // The flame combo's detonation: the flame (when there is one) explodes at the fighter, and
    // the buff starts in any case.
    void 组合技引爆();
    // Enters the form with a guard of `次数` blocks over `守时` and the form timer `时间`.
    void 进入骨架(float 守时, int 次数, float 时间);

    INKSTORM_OVERRIDES(Start, 切换上场, Update, 霸体更新, 使用普攻, 使用一技能, 使用二技能, 使用秘卷, 使用通灵, 抓取回调, A动画事件, 困难人机自定义)

    // The HUD's skill icons with `二技能图标` for skill two.
    void 推送图标(int 二技能图标);

private:
    void 转阶段(const std::string& 阶段) { 攻击转阶段(阶段, 阶段, 0); }
    void 转阶段不转身(const std::string& 阶段, int 帧 = 0) { 攻击转阶段(阶段, 阶段, 帧, false); }
    // The base scroll or summon with the form cut short and the plain clip.
    void 秘卷通灵(bool 秘卷);
    // Lets a fighter frozen by its ultimate go when the blast is gone or the fighter was hit.
    void 奥义定身维护();
};
