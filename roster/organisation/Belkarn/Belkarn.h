#pragma once
#include <string>

#include "engine/Object.h"
#include "fighter/Character.h"
#include "fighter/角色钩子.h"

class 人机控制脚本;

// The sword fighter of the stance machine. Energy (refilling by itself) pays for both skills. Skill
// one performs the stance stored in Belkarn一技能形态 (cross slash, one-line slash, thrust, air
// slash, one-stroke slash, counter), which the normals, the skill moves and the counters move on;
// skill two is a guard stance whose early hit gives the perfect counter and whose blocked hit the
// normal counter. Some hits mark the opponent for later moves. The strong variant refills faster,
// enters a second phase at 5000 health and counters a hit it takes with full energy. The frame
// script is Belkarn帧表.cpp, the sword waves Belkarn特效脚本.
class Belkarn : public Character {
    ENGINE_COMPONENT(Belkarn)
public:
    int Belkarn一技能形态 = 0;     // the stance of the next skill-one press, 0..5
    int 当前一技能图标形态 = 0;    // the stance whose icon the HUD shows
    float Belkarn普攻切换一技能形态检测时间 = 0;  // the stick chooses the stance while above 0
    bool 完美一心斩可接 = false;   // the next stance-5 press is the perfect one-stroke slash
    bool 是否二阶段 = false;       // the strong variant's second phase (for good)
    bool 是否完美一心斩 = false;   // the running one-stroke slash is the perfect one
    bool 已弹出低血量字幕 = false;  // the strong variant's low-health subtitle has been shown
    engine::Ref<Character> Belkarn防反标记目标;  // whom the counter slashes went behind
    engine::Ref<Character> Belkarn普攻标记目标;  // hit by the air normal; the fifth normal drops on it
    engine::Ref<Character> Belkarn剑气标记目标;  // marked by the air slash, the grab or the ultimate

    INKSTORM_OVERRIDES(Start, 切换上场, Update, 霸体更新, 冷却重置, 使用普攻, 使用一技能, 使用二技能, 使用秘卷, 使用通灵, 使用替身, 受击事件, 命中回调,
                       抓取回调, A动画事件, 困难人机自定义)

    bool 强者() const { return 强化形态 == "强者"; }
    // A marked opponent still on the stage, else nullptr.
    static Character* 在场(const engine::Ref<Character>& c);
    void 字幕(const std::string& 内容) const;

private:
    void 图标更新(int 形态);
    bool 强者反击();
    void 火花(const char* a, const char* b);
};
