/*
 * Drives a scroll effect while its clip plays: B动画事件 turns each frame event into sounds, shakes,
 * boxes and jumps to other clips. Clips whose frames need logic go whole to a handler method, and
 * the rest are rows of one frame table. Hits and grabs come back through 命中回调 and 抓取回调 with a key
 * string, which can change the clip, the owner's cooldowns or the target. Both directions share
 * the loop counter and the one-shot flags, so a clip's early frames have to reset them before
 * later frames or hits read them. Update moves the homing clips between events.
 */
#include "battle/镜头效果.h"
#include "summon/秘卷特效脚本.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/战斗通用事件.h"
#include "battle/显示UI脚本.h"
#include "control/人机控制脚本.h"
#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ShortestReal.h"
#include "engine/SpriteView.h"
#include "engine/TextMesh.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "fighter/Character.h"
#include "fighter/基础阶段.h"
#include "fighter/帧事件表.h"
#include "state/MyTools.h"
#include "summon/Fimbrel攻击脚本.h"
#include "summon/幻分身脚本.h"
#include "summon/秘卷框表.h"
#include "summon/秘卷通灵功能.h"

ENGINE_REGISTER_COMPONENT(秘卷特效脚本);

namespace {
const char* const k己方 = "己方";
const char* const k敌方 = "敌方";

void 抖动(抖动类型值 类型, int 参数) {
    镜头效果::抖动(类型, 参数);
}

std::string 浮点文本(float v) { return engine::ShortestText(v); }

// Erases every marker, not just the last one, so "甲(Clone)(Clone)" becomes "甲".
std::string 去掉克隆(std::string name) {
    const std::string clone = "(Clone)";
    for (std::size_t at; (at = name.find(clone)) != std::string::npos;) name.erase(at, clone.size());
    return name;
}

bool 含有(const std::vector<std::string>& list, const std::string& flag) {
    return std::find(list.begin(), list.end(), flag) != list.end();
}

// Takes out the first match only and does nothing when the flag is absent; a flag that was pushed
// twice is still there once afterwards.
void 移除(std::vector<std::string>& list, const std::string& flag) {
    auto at = std::find(list.begin(), list.end(), flag);
    if (at != list.end()) list.erase(at);
}
}  // namespace

// ---- per frame ----

void 秘卷特效脚本::Update() {
    // The base step runs first and the clip name is read after it, so the tests below see the
    // state that step left behind.
    攻击特效脚本::Update();
    const float dt = engine::Time::deltaTime();
    engine::Animator* animator = 特效动画.Get();
    const std::string clip = animator ? animator->CurrentStateName() : std::string();
    engine::Transform* root = 底座变换();

    // A 八连臭火检测 hit sets both the flag and the target, and frame 4 clears the flag, so the flight
    // lasts from that hit to frame 4. 追踪位置 may still hold a target from an earlier use of the
    // pooled object, which is why the flag has to be tested as well.
    if (clip == "八连臭火攻击" && 是否触发 && 追踪位置 != nullptr) {
        const engine::Vec3 from = root->position();
        const engine::Vec3 to = 追踪位置->position();
        const engine::Vec3 d{to.x - from.x, to.y - from.y, to.z - from.z};
        const float distance = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        // 20 units per second: with dt = 0.02 the step is 0.4, so a target 3 away is approached
        // 0.4 at a time.
        const float step = 20 * dt;
        // Landing exactly on the target avoids overshooting and jittering around it. This branch
        // also takes a distance of zero, which keeps the division below from dividing by zero.
        if (distance <= step || distance <= 0)
            root->SetPosition(to);
        else
            root->SetPosition({from.x + d.x / distance * step, from.y + d.y / distance * step,
                               from.z + d.z / distance * step});
    }

    // Homing at a fixed speed, 3 units per second across and 1.2 in depth, from frame 1 until
    // frame 4 clears the flag. Only the side the target is on matters, not how far away it is, so
    // there is no arrival test. Without a target the tornado stays where it was spawned.
    if ((clip == "水龙卷" || clip == "水龙卷（无尽）") && 是否触发) {
        if (Character* target = 追踪目标.Get(); target && target->底座位置 != nullptr) {
            const engine::Vec3 r = root->position();
            const engine::Vec3 t = target->底座位置->position();
            const float x = r.x + (t.x < r.x ? -3.0f : 3.0f) * dt;
            const float y = transform()->position().y + (t.y < r.y ? -1.2f : 1.2f) * dt;
            root->SetPosition({x, y, 0});
        }
    }

    // Counts down whatever clip is playing and stops at exactly 0, the value 传送门循环 needs before it
    // teleports.
    if (传送门冷却 > 0) 传送门冷却 = std::max(传送门冷却 - dt, 0.0f);
}


// ---- helpers ----

std::string 秘卷特效脚本::敌对归属() const {
    // Both sides are compared explicitly, so an unknown side gives an empty string. The two
    // opponent searches take that as a reason to stop, not as a side to look for.
    if (归属 == k己方) return k敌方;
    if (归属 == k敌方) return k己方;
    return {};
}

engine::Vec3 秘卷特效脚本::底座世界位置() const { return 底座变换()->position(); }

void 秘卷特效脚本::挂到(engine::Transform* parent) {
    if (parent) transform()->SetParent(parent, true);
}

void 秘卷特效脚本::生成表中框体(const std::string& 片段, int 帧, int 变体) {
    // Every scroll box gives the scroll's beans.
    for (攻击框行 row : 秘卷框表::攻击框()) {
        // The loop takes each row by value, so setting the bean type below changes a copy and not
        // the shared table.
        if (片段 != row.片段 || row.帧 != 帧 || row.变体 != 变体) continue;
        row.给豆类型 = "秘卷";
        生成攻击框(row);
    }
    for (抓取框行 row : 秘卷框表::抓取框()) {
        // Grab rows are matched by clip and frame alone. 变体 chooses among the attack rows only, as
        // when 烈火矢 passes 3 or 毒池 passes a random number.
        if (片段 != row.片段 || row.帧 != 帧) continue;
        row.给豆类型 = "秘卷";
        生成抓取框(row);
    }
}

// ---- the frame script ----

// A frame's work, one row per (clip, label) as the fighters' tables have it; the clips whose every
// frame goes to one handler (loops, stages, portals) are listed first. Defined here, where the
// rows may call the script's own handlers.
void 秘卷特效脚本::B动画事件(int 帧) {
    // The clip name is read once per event. A handler that jumps to another clip therefore does
    // not reroute the event being handled.
    engine::Animator* animator = 特效动画.Get();
    if (!animator) return;
    const std::string clip = animator->CurrentStateName();
    using S = 秘卷特效脚本;
    // A looping clip's jump back to 帧 of 片段 while it has looped fewer than 次数 times.
    static constexpr auto 再循环 = [](S& s, int 次数, const char* 片段, int 帧) {
        // With 次数 = 3 and a counter at 0, three events jump back and the fourth lets the clip play
        // on. The counter survives from earlier uses, so the clip has to zero it first, as 气旋 does
        // in frame 1.
        if (s.循环计数变量 >= 次数) return;
        ++s.循环计数变量;
        s.特效转阶段(片段, 帧);
    };

    struct 整段行 {
        const char* 片段;
        void (*处理)(S&, const std::string&, int);
    };
    // A clip listed here never reaches k帧表, because the loop below returns on a match. A frame row
    // added there for one of these clips would have no effect.
    static const 整段行 k整段[] = {
        {"时空间", [](S& s, const std::string&, int f) { s.时空间(f); }},
        {"火炎阵", [](S& s, const std::string& c, int f) { s.火炎阵(c, f); }},
        {"火炎阵（群战）", [](S& s, const std::string& c, int f) { s.火炎阵(c, f); }},
        {"反", [](S& s, const std::string&, int f) { s.反(f); }},
        {"风杀阵（无尽）", [](S& s, const std::string& c, int f) { s.风杀阵(c, f); }},
        {"风杀阵", [](S& s, const std::string& c, int f) { s.风杀阵(c, f); }},
        {"风杀阵（群战）", [](S& s, const std::string& c, int f) { s.风杀阵(c, f); }},
        {"粽子1", [](S& s, const std::string& c, int f) { s.粽子(c, f); }},
        {"粽子2", [](S& s, const std::string& c, int f) { s.粽子(c, f); }},
        {"粽子3", [](S& s, const std::string& c, int f) { s.粽子(c, f); }},
        {"幻分身", [](S& s, const std::string&, int f) { s.幻分身(f); }},
        {"八连臭火", [](S& s, const std::string& c, int f) { s.八连臭火(c, f); }},
        {"八连臭火攻击", [](S& s, const std::string& c, int f) { s.八连臭火(c, f); }},
        {"水龙卷", [](S& s, const std::string&, int f) { s.水龙卷(f); }},
        {"水龙卷（无尽）", [](S& s, const std::string&, int f) { s.水龙卷(f); }},
        {"传送门", [](S& s, const std::string&, int f) { s.传送门(f); }},
        {"传送门循环", [](S& s, const std::string&, int f) { s.传送门循环(f); }},
    };
    for (const 整段行& row : k整段)
        if (clip == row.片段) return row.处理(*this, clip, 帧);

    // Built once and shared by every scroll effect, so a row may act only through the S& it is
    // handed and must not keep state of its own.
    static const 帧事件行<S> k帧表[] = {
        {"雷电击", 0, [](S& s) { s.播放音效(0); }},
        {"雷电击", 4, [](S& s) { s.生成表中框体("雷电击", 4); }},
        {"雷电击（无尽）", 0, [](S& s) { s.播放音效(0); }},
        {"雷电击（无尽）", 4, [](S& s) { s.生成表中框体("雷电击（无尽）", 4); }},
        {"散", 0, [](S& s) { s.播放音效(0); }},
        {"散", 2, [](S& s) { s.生成表中框体("散", 2); }},
        {"散", 4, [](S& s) { s.生成表中框体("散", 4); }},
        {"子弹", 0, [](S& s) { s.播放音效(0); }},
        {"子弹", 1, [](S& s) { s.生成表中框体("子弹", 1); }},
        {"子弹", 2, [](S& s) { s.子弹弹墙(); }},
        {"水缚术", 3, [](S& s) { s.生成表中框体("水缚术", 3); }},
        {"水缚术", 5, [](S& s) { s.生成表中框体("水缚术", 5); }},
        {"水缚术", 8, [](S& s) { s.生成表中框体("水缚术", 8); }},
        {"水缚术命中", 1, [](S& s) { s.生成表中框体("水缚术命中", 1); }},
        {"时空间爆炸", 0, [](S& s) { s.播放音效(0); s.循环计数变量 = 0; }},
        {"时空间爆炸", 1, [](S& s) { s.生成表中框体("时空间爆炸", 1); 抖动("两次", 2); }},
        {"怒", 0, [](S& s) {
             // Becoming a child of the owner makes the effect, and what it spawns at its own
             // place, follow the fighter while he moves.
             if (Character* owner = s.绑定角色.Get()) s.挂到(owner->transform());
             s.播放音效(0);
         }},
        {"怒", 1, [](S& s) { 抖动("上下", 1); s.生成表中框体("怒", 1); s.StartRoutine(s.怒强化攻击协程(10)); }},
        {"怒", 2, [](S& s) { s.特效转阶段("怒持续", 0); }},
        {"反爆炸", 1, [](S& s) { s.播放音效(0); s.生成表中框体("反爆炸", 1); 抖动("两次", 2); }},
        {"反爆炸", 2, [](S& s) { s.循环计数变量 = 0; s.生成表中框体("反爆炸", 2); }},
        {"烈火矢", 0, [](S& s) {
             // The catalogue spawns three arrows numbered 1 to 3. Number 2 skips to 4, number 1
             // skips to 7 and number 3 plays from the start, so the three run out of step. Only
             // number 3 uses box variant 3 in frame 2.
             if (s.特殊序号 == 2) s.特效转阶段("烈火矢", 4);
             if (s.特殊序号 == 1) s.特效转阶段("烈火矢", 7);
         }},
        {"烈火矢", 1, [](S& s) { s.播放音效(0); s.特效单次限位(0); }},
        {"烈火矢", 2, [](S& s) { 抖动("上下", 1); s.生成表中框体("烈火矢", 2, s.特殊序号 == 3 ? 3 : 0); }},
        {"朗枪", 1, [](S& s) { s.特效单次限位(0); s.播放音效(0); s.生成表中框体("朗枪", 1); }},
        {"朗枪", 2, [](S& s) { s.生成表中框体("朗枪", 2); s.播放音效(1); 抖动("上下", 2); }},
        {"朗枪", 3, [](S& s) { s.生成表中框体("朗枪", 3); }},
        {"毒池", 1, [](S& s) { s.生成表中框体("毒池", 1); s.循环计数变量 = 0; }},
        {"毒池", 2, [](S& s) { s.生成表中框体("毒池", 2, MyTools::生成随机数(0, 1)); }},
        {"毒池", 3, [](S& s) { 再循环(s, 10, "毒池", 5); }},
        {"鬼灯笼", 0, [](S& s) { s.循环计数变量 = 0; s.是否触发 = false; }},
        {"鬼灯笼", 1, [](S& s) { s.生成表中框体("鬼灯笼", 1); }},
        {"鬼灯笼", 2, [](S& s) {
             // Frame 0 zeroes the counter, so counts 0 to 14 give fifteen jumps back. The
             // sixteenth event sets the flag instead: the lantern is now ending by itself, and a
             // late 鬼灯笼爆炸检测 hit must not send it to its explosion again.
             if (s.循环计数变量 > 14) {
                 s.是否触发 = true;
             } else {
                 ++s.循环计数变量;
                 s.特效转阶段("鬼灯笼", 2);
             }
         }},
        {"鬼灯笼", 3, [](S& s) { s.播放音效(0); s.生成表中框体("鬼灯笼", 3); }},
        {"气旋", 1, [](S& s) { s.播放音效(0); s.循环计数变量 = 0; s.特效限位 = true; }},
        {"气旋", 2, [](S& s) { s.生成表中框体("气旋", 2); }},
        {"气旋", 3, [](S& s) { 再循环(s, 3, "气旋", 4); }},
        {"傀儡术", 1, [](S& s) { s.循环计数变量 = 0; s.是否触发 = false; }},
        {"傀儡术", 2, [](S& s) { s.生成表中框体("傀儡术", 2); }},
        {"傀儡术", 3, [](S& s) { 再循环(s, 6, "傀儡术", 2); }},
        {"傀儡术", 41, [](S& s) { s.播放音效(0); s.水平移动(15, 40); s.生成表中框体("傀儡术", 41); }},
        {"傀儡术", 42, [](S& s) { s.生成表中框体("傀儡术", 42); }},
        {"圣光", 1, [](S& s) { s.播放音效(0); s.雷电击追踪(); }},
        {"圣光", 2, [](S& s) { 抖动("上下", 1); s.生成表中框体("圣光", 2); }},
        {"圣光", 3, [](S& s) { 抖动("两次", 1); s.生成表中框体("圣光", 3); }},
        {"斩龙剑", 1, [](S& s) { s.是否触发 = false; s.播放音效(3); }},
        {"斩龙剑", 2, [](S& s) {
             s.生成表中框体("斩龙剑", 2);
             抖动("两次", 2);
             抖动("上下", 2);
             s.播放音效(MyTools::生成随机数(0, 1));
             s.播放音效(4);
         }},
        {"斩龙剑", 3, [](S& s) { s.生成表中框体("斩龙剑", 3); }},
        {"粽子爆炸", 1, [](S& s) { s.播放音效(1); s.生成表中框体("粽子爆炸", 1); }},
        {"扦插", 0, [](S& s) { s.是否触发 = false; s.播放音效(0); }},
        {"扦插", 1, [](S& s) { s.生成表中框体("扦插", 1); }},
        {"扦插", 2, [](S& s) { s.生成表中框体("扦插", 2); }},
        {"扦插", 3, [](S& s) { s.生成表中框体("扦插", 3); 抖动("上下", 1); }},
        {"扦插", 4, [](S& s) { s.生成表中框体("扦插", 4); }},
        {"镇神门", 0, [](S& s) { s.特效单次限位(4); }},
        {"镇神门", 1, [](S& s) { s.生成表中框体("镇神门", 1); 抖动("上下", 2); }},
        {"镇神门", 2, [](S& s) { s.生成表中框体("镇神门", 2); }},
        {"镇神门", 3, [](S& s) { s.生成表中框体("镇神门", 3); 抖动("上下", 2); }},
        {"镇神门", 4, [](S& s) { s.生成表中框体("镇神门", 4); }},
        {"Fimbrel", 1, [](S& s) { s.是否触发 = false; s.播放音效(0); }},
        {"Fimbrel", 2, [](S& s) { 抖动("上下", 1); s.生成表中框体("Fimbrel", 2); }},
        {"Fimbrel", 3, [](S& s) {
             // The flag is set by the first Fimbrel命中. Without a hit the clip plays on and never
             // takes the jump to 21.
             if (!s.是否触发) return;
             s.特效转阶段("Fimbrel", 21);
             // A left-facing effect is turned round, so the name label gets its own half turn to
             // keep the text readable.
             if (s.攻击方向 == -1)
                 if (engine::Transform* label = s.transform()->Find("名字"))
                     label->localEulerAngles = {label->localEulerAngles.x, 180, label->localEulerAngles.z};
         }},
        {"三连炮", 1, [](S& s) { s.特效单次限位(0); }},
        {"三连炮", 2, [](S& s) { s.播放音效(1); 抖动("上下", 1); s.生成表中框体("三连炮", 2); }},
        {"三连炮", 3, [](S& s) { s.播放音效(1); 抖动("上下", 1); s.生成表中框体("三连炮", 3); }},
        {"三连炮", 4, [](S& s) { s.播放音效(1); 抖动("上下", 2); s.生成表中框体("三连炮", 4); }},
        {"三连炮", 11, [](S& s) { s.播放音效(0); }},
        {"沸蒸", 1, [](S& s) { 抖动("上下", 2); s.生成表中框体("沸蒸", 1); }},
        {"沸蒸持续", 1, [](S& s) { s.生成表中框体("沸蒸持续", 1); }},
        {"幻影剑", 1, [](S& s) {
             // Attached to the body transform, not to the fighter's own one as 怒 is, so the swords
             // also follow the movement of the body within the fighter.
             if (Character* owner = s.绑定角色.Get()) s.挂到(owner->角色位置.Get());
             s.播放音效(0);
         }},
        {"幻影剑", 2, [](S& s) { s.生成表中框体("幻影剑", 2); }},
        {"幻影剑", 3, [](S& s) { s.生成表中框体("幻影剑", 3); }},
        {"幻影剑受击", 1, [](S& s) { s.播放音效(1); }},
        {"幻影剑受击", 2, [](S& s) { 抖动("单次", 1); s.生成表中框体("幻影剑受击", 2); }},
        {"幻影剑受击", 3, [](S& s) { 抖动("两次", 1); s.生成表中框体("幻影剑受击", 3); }},
    };
    执行帧事件<S>("秘卷帧表", k帧表, *this, clip, 帧);
}

void 秘卷特效脚本::子弹弹墙() {
    战斗通用事件* director = 战斗通用事件::Instance.Get();
    if (!director) return;
    Character* owner = 绑定角色.Get();
    // The walls stand half a unit outside the map: edges of -20 and 20 give walls at -20.5 and
    // 20.5. The matching directions, 1 and -1, knock a fighter back towards the middle.
    const float edges[2] = {director->地图x轴边缘[0] - 0.5f, director->地图x轴边缘[1] + 0.5f};
    const int directions[2] = {1, -1};
    for (int i = 0; i < 2; ++i)
        director->生成墙体框({.说明 = "弹墙", .墙体类型 = "反弹", .宽 = 3, .深 = 7, .高度 = {.高 = 8}, .持续 = 0.5f,
                              .伤害 = 200, .强度 = 2, .击飞力度 = 13, .击退 = {"水平击退", 0, 35, 7},
                              .击退方向 = directions[i], .卡肉 = 0.1f, .抖动 = {"单次", 2}},
                             {edges[i], -2}, owner);
}

void 秘卷特效脚本::时空间(int 帧) {
    if (帧 != 1) return;
    // Counts 0 to 5 spawn six detection boxes, and the seventh event ends the clip with its
    // explosion. A 时空间命中检测 hit can bring the explosion earlier.
    if (循环计数变量 <= 5) {
        ++循环计数变量;
        生成表中框体("时空间", 1);
        return;
    }
    循环计数变量 = 0;
    engine::Animator* animator = 特效动画.Get();
    // A hit may already have moved the effect on to another clip; the explosion and the owner's
    // reward are then not given a second time from here.
    if (animator && animator->CurrentStateName() == "时空间") {
        特效转阶段("时空间爆炸", 0);
        // The 0.2 second cooldown and the flag belong together: the scroll is ready again almost
        // at once, and 执行秘卷 finds the flag on the next use and performs the second, stronger form.
        if (Character* owner = 绑定角色.Get()) {
            owner->秘卷冷却计时 = 0.2f;
            owner->特殊标志位表.push_back("时空间强化");
        }
    }
}

void 秘卷特效脚本::火炎阵(const std::string& 片段, int 帧) {
    Character* owner = 绑定角色.Get();
    if (帧 == 0) {
        if (owner) 挂到(owner->底座位置.Get());
        播放音效(0);
    } else if (帧 == 1) {
        循环计数变量 = 0;
        抖动("上下", 1);
        生成表中框体(片段, 1);
        播放音效(1);
    } else if (帧 == 2) {
        ++循环计数变量;
        生成表中框体(片段, 2);
    } else if (帧 == 3) {
        // Frame 2 counts and frame 3 tests, so the array burns for 9 passes, or for 36 in the
        // group battle, and is then returned to the pool. Until then frame 3 jumps back to 4.
        const int limit = 片段 == "火炎阵" ? 9 : 36;
        if (循环计数变量 >= limit)
            对象池销毁();
        else
            特效转阶段(片段, 4);
    }
}

void 秘卷特效脚本::反(int 帧) {
    if (帧 == 0) {
        // The counter doubles as a first-pass test, so the effect attaches to the owner only once.
        // That relies on 反爆炸 zeroing it in frame 2, which leaves the pooled object ready for its
        // next use.
        if (循环计数变量 == 0)
            if (Character* owner = 绑定角色.Get()) 挂到(owner->transform());
    } else if (帧 == 1) {
        生成表中框体("反", 1);
    } else if (帧 == 2) {
        // Counts 0 to 4 let five passes go by, and the sixth event starts the explosion.
        if (循环计数变量 > 4)
            特效转阶段("反爆炸", 0);
        else
            ++循环计数变量;
    }
}

void 秘卷特效脚本::风杀阵(const std::string& 片段, int 帧) {
    const bool 无尽 = 片段 == "风杀阵（无尽）";
    const bool 群战 = 片段 == "风杀阵（群战）";
    if (帧 == 1) {
        播放音效(0);
        if (无尽) 水平移动(45, 15);
        if (片段 == "风杀阵") 水平移动(23, 6);
        循环计数变量 = 0;
        if (!无尽) 特效限位 = true;
    } else if (帧 == 2) {
        生成表中框体(片段, 2);
    } else if (帧 == 3) {
        // Jumps back while the counter is at most the limit of the variant.
        const int limit = 无尽 ? 9 : 群战 ? 59 : 7;
        // The test comes before the increment, so there is one jump more than the limit: 8 for the
        // normal clip, 10 for the endless one and 60 for the group battle.
        if (循环计数变量 > limit) return;
        ++循环计数变量;
        特效转阶段(片段, 无尽 ? 18 : 2);
    }
}

void 秘卷特效脚本::粽子(const std::string& 片段, int 帧) {
    if (帧 == 0) {
        特效单次限位(0);
    } else if (帧 == 1) {
        是否触发 = false;
        播放音效(0);
        // The three dumplings share the boxes stored under "粽子". The real clip name matters only
        // for choosing the blessing.
        生成表中框体("粽子", 1);
        抖动("上下", 1);
    } else if (帧 == 2) {
        粽子祝福(片段);
    } else if (帧 == 3) {
        生成表中框体("粽子", 3);
    } else if (帧 == 4) {
        // Set before the jump, so that a 粽子爆炸检测 hit arriving now does not start the explosion a
        // second time.
        是否触发 = true;
        特效转阶段("粽子爆炸", 0);
    }
}

// Blesses every fighter of the effect's own side, the owner included, within 12 units across.
// Depth is not looked at. The clip chooses the gift: healing, attack or shorter cooldowns.
void 秘卷特效脚本::粽子祝福(const std::string& 片段) {
    engine::World* w = world();
    if (!w) return;
    if (片段 == "粽子3")
        if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->字幕显示("技能、替身冷却减少", 2);
    const float rootX = 底座世界位置().x;
    for (Character* fighter : w->FindObjectsOfType<Character>()) {
        if (fighter->角色归属 != 归属 || fighter->底座位置 == nullptr) continue;
        if (std::fabs(fighter->底座位置->position().x - rootX) > 12) continue;
        if (片段 == "粽子1") {
            // Five percent, cut down to a whole number, plus one: a maximum of 1010 gives 50 + 1 =
            // 51, and even a tiny maximum heals 1.
            fighter->血量回复(static_cast<int>(static_cast<float>(fighter->总血量) * 0.05f) + 1);
        } else if (片段 == "粽子2") {
            if (秘卷通灵功能* service = 秘卷通灵功能::Instance.Get()) service->秘卷通灵加攻击(0.12f, 6, fighter);
        } else {
            // The remaining time minus 3 is set as the new cooldown, so 8 seconds left become 5.
            fighter->技能冷却("一技能", fighter->一技能冷却计时 - 3);
            fighter->技能冷却("二技能", fighter->二技能冷却计时 - 3);
            fighter->技能冷却("替身", fighter->替身冷却计时 - 3);
        }
    }
}

void 秘卷特效脚本::幻分身(int 帧) {
    if (帧 != 1) return;
    Character* owner = 绑定角色.Get();
    engine::GameObject* source = owner ? owner->底座对象() : nullptr;
    engine::World* w = world();
    if (!source || !w) return;
    // The copy takes over whatever state the owner is in at this moment, so the lines below have
    // to undo it: control flags, attack state, side and colour.
    engine::GameObject* copy = w->Instantiate(*source);
    copy->transform()->SetPosition(底座世界位置());
    // Switched off before the copy is activated, so that its own AI never gets to act; 幻分身脚本
    // drives the clone instead.
    if (人机控制脚本* ai = copy->GetComponentInChildren<人机控制脚本>(true)) ai->是否启用人机 = false;
    copy->SetActive(true);
    Character* clone = copy->GetComponentInChildren<Character>(true);
    if (!clone) return;
    if (engine::SpriteView* sprite = clone->角色贴图.Get()) sprite->color = engine::Color{0.5f, 0.5f, 0.5f, 1};
    // A copy of the player's fighter would otherwise still count as a controlled one.
    clone->是否主控 = false;
    clone->是否副控 = false;
    clone->无敌();
    // The half is subtracted from the copied bonus, so buffs the owner had when the clone was made
    // still count for it.
    clone->伤害加成 -= 0.5f;
    clone->攻击状态 = 基础阶段::无;
    if (engine::Animator* animator = copy->GetComponentInChildren<engine::Animator>(true)) animator->Play("待机");
    clone->角色归属 = 归属;
    clone->角色控制方 = "幻分身";
    clone->二技能冷却缩减比例 = 0;
    clone->一技能冷却缩减比例 = 0;
    clone->输入方向.x = static_cast<float>(攻击方向);
    // The owner's vertical aim picks the clone's one move: level gives the normal attack, up the
    // second skill and down the first. With an aim of 0.5 the clone plays "二技能".
    const float aim = owner->攻击方向.y;
    std::string type;
    if (aim == 0) type = "普攻";
    else if (aim > 0) type = "二技能";
    else if (aim < 0) type = "一技能";
    幻分身脚本* driver = clone->gameObject()->AddComponent<幻分身脚本>();
    if (!type.empty()) driver->幻分身初始化(clone, type);
}

void 秘卷特效脚本::八连臭火(const std::string& 片段, int 帧) {
    Character* owner = 绑定角色.Get();
    if (片段 == "八连臭火") {
        if (帧 == 1) {
            播放音效(0);
            特效单次限位(0);
        } else if (帧 == 2 && owner) {
            const engine::Vec3 root = 底座世界位置();
            // The opening clip does no damage itself. It launches a second, separate effect with
            // the attack clip, which comes back to this same method under its other name.
            owner->生成攻击特效(engine::Resources::Load("八连臭火"), {root.x, root.y}, {1, 1}, 攻击方向,
                                "八连臭火攻击", owner, 归属, "暂无", 0);
        }
        return;
    }
    if (帧 == 1) {
        // Both flags may still be set from an earlier use of this pooled object. Left like that,
        // the detection hits of the new flight would be ignored.
        是否触发 = false;
        是否触发2 = false;
        播放音效(1);
        生成表中框体(片段, 1);
    } else if (帧 == 2) {
        // From here on 八连臭火检测2 is ignored, so a late contact no longer jumps the clip to 12.
        是否触发2 = true;
    } else if (帧 == 3) {
        生成表中框体(片段, 3);
    } else if (帧 == 4) {
        是否触发 = false;
    }
}

void 秘卷特效脚本::水龙卷(int 帧) {
    if (帧 == 1) {
        特效单次限位(0);
        播放音效(0);
        是否触发 = true;
        循环计数变量 = 0;
        Character* owner = 绑定角色.Get();
        // The target is chosen once and kept for the whole clip, even if another opponent comes
        // nearer later.
        追踪目标 = owner ? owner->追踪最近敌方() : nullptr;
    } else if (帧 == 2) {
        生成表中框体("水龙卷", 2);
    } else if (帧 == 3) {
        // Counts 0 to 3 give four jumps back, after which the clip runs on to frame 4 and the
        // homing stops.
        if (循环计数变量 > 3) return;
        ++循环计数变量;
        特效转阶段("水龙卷", 6);
    } else if (帧 == 4) {
        是否触发 = false;
    }
}

void 秘卷特效脚本::传送门(int 帧) {
    if (帧 != 1) return;
    播放音效(0);
    Character* owner = 绑定角色.Get();
    if (!owner) return;
    // The owner's flag records which portals stand and which is replaced next. The first placement
    // leaves "传送门1" and the second turns it into "传送门12". The third closes portal 1, takes its
    // role and leaves "传送门21"; the fourth closes portal 2 and leaves "传送门12" again. From the
    // second placement on the owner keeps one pair.
    std::vector<std::string>& flags = owner->特殊标志位表;
    // A replaced portal gives up its role as it starts closing, so that no portal takes it as a
    // partner (a teleport would bring it back) and no later placement closes it again.
    auto 关闭 = [&](const std::string& role) {
        for (秘卷特效脚本* portal : world()->FindObjectsOfType<秘卷特效脚本>()) {
            // The owner is compared too, so the portals of other fighters stay open.
            if (portal->绑定角色.Get() != owner || portal->特殊功能 != role) continue;
            portal->特效转阶段("传送门关闭", 0);
            portal->特殊功能.clear();
        }
    };
    std::string role;
    if (含有(flags, "传送门12")) {
        移除(flags, "传送门12");
        flags.push_back("传送门21");
        关闭("传送门1");
        role = "传送门1";
    } else if (含有(flags, "传送门21")) {
        移除(flags, "传送门21");
        flags.push_back("传送门12");
        关闭("传送门2");
        role = "传送门2";
    } else if (含有(flags, "传送门1")) {
        移除(flags, "传送门1");
        flags.push_back("传送门12");
        role = "传送门2";
    } else {
        flags.push_back("传送门1");
        role = "传送门1";
    }
    // The role is set last, after 关闭 has searched by role, so the new portal is not closed through
    // the role it is just taking over.
    特殊功能 = role;
}

void 秘卷特效脚本::传送门循环(int 帧) {
    // Asked on every pass of the loop clip. The owner must stand within 4 across and 1.3 in depth,
    // give no input, and be neither attacking nor hit, so walking or fighting across a portal does
    // not trigger it.
    if (帧 != 1 || 传送门冷却 > 0) return;
    Character* owner = 绑定角色.Get();
    if (!owner || owner->是否时停 || owner->底座位置 == nullptr) return;
    const engine::Vec3 base = owner->底座位置->position();
    const engine::Vec3 root = 底座世界位置();
    const engine::Vec2 input = owner->输入方向;
    if (std::fabs(base.x - root.x) > 4 || std::fabs(base.y - root.y) > 1.3f) return;
    // Compares the squared length, which amounts to an input shorter than 0.00001, and so
    // tolerates a rounding remainder where a test against zero would not.
    if (input.x * input.x + input.y * input.y >= 1e-10f) return;
    if (owner->攻击状态 != 基础阶段::无 || owner->受击状态 != "无") return;
    std::string partner;
    if (特殊功能 == "传送门1") partner = "传送门2";
    else if (特殊功能 == "传送门2") partner = "传送门1";
    else return;
    for (秘卷特效脚本* other : world()->FindObjectsOfType<秘卷特效脚本>()) {
        if (other->绑定角色.Get() != owner || other->特殊功能 != partner) continue;
        // Both ends get the cooldown. The owner arrives standing on the partner, which would
        // otherwise send him straight back.
        传送门冷却 = 1;
        other->传送门冷却 = 1;
        owner->底座位置->SetPosition(other->底座世界位置());
        播放音效(1);
        owner->定时无敌(0.3f);
        owner->角色透明(0.5f);
        特效转阶段("传送门冷却", 0);
        other->特效转阶段("传送门冷却", 0);
    }
}

// ---- callbacks ----

void 秘卷特效脚本::命中回调(const std::string& key, Character* 特效绑定角色, Character* target) {
    (void)特效绑定角色;
    Character* owner = 绑定角色.Get();
    engine::Animator* animator = 特效动画.Get();
    const std::string clip = animator ? animator->CurrentStateName() : std::string();
    if (key == "清除霸体" || key == "圣光命中1") {
        // A shielded target keeps its armour; only armour without a shield is broken.
        if (target && target->是否霸体 && !target->是否护盾) target->霸体解除();
    } else if (key == "时空间命中检测") {
        if (clip != "时空间") return;
        特效转阶段("时空间爆炸", 0);
        if (owner) {
            owner->秘卷冷却计时 = 0.2f;
            owner->特殊标志位表.push_back("时空间强化");
        }
    } else if (key == "鬼灯笼爆炸检测" || key == "粽子爆炸检测" || key == "傀儡术检测") {
        // Several boxes or targets can report in one clip, and the shared flag lets only the first
        // start the jump.
        if (是否触发) return;
        是否触发 = true;
        if (key == "鬼灯笼爆炸检测") 特效转阶段("鬼灯笼", 12);
        if (key == "粽子爆炸检测") 特效转阶段("粽子爆炸", 0);
        if (key == "傀儡术检测") 特效转阶段("傀儡术", 9);
    } else if (key == "圣光命中2") {
        镜头效果::反色(0.12f);
        // Two percent of the target's maximum health, cut down to a whole number: 1000 gives 20.
        if (target) target->伤害结算(static_cast<int>(static_cast<float>(target->总血量) * 0.02f), 10, 1.5f, 1, true);
    } else if (key == "斩龙命中") {
        if (是否触发) return;
        是否触发 = true;
        if (owner) {
            // Replaces whatever is left of the 16 seconds set on casting, and comes together with
            // 5% attack for 10 seconds. The flag keeps a second hit from granting either again.
            owner->秘卷冷却计时 = 10;
            if (秘卷通灵功能* service = 秘卷通灵功能::Instance.Get()) service->秘卷通灵加攻击(0.05f, 10, owner);
        }
    } else if (key == "扦插命中") {
        if (是否触发) return;
        是否触发 = true;
        // Takes 6 seconds off the running cooldown: 25 seconds left become 19. Only the first hit
        // counts.
        if (owner) owner->秘卷冷却计时 -= 6;
        if (target)
            if (秘卷通灵功能* service = 秘卷通灵功能::Instance.Get()) service->秘卷通灵加减防御(-0.1f, 6, target);
    } else if (key == "Fimbrel命中") {
        if (!target) return;
        // Every hit spawns a strike that follows the target, while the flag and the name label
        // below are set by the first hit only.
        if (owner && 通用特效(0)) {
            const engine::Vec3 at = target->transform()->position();
            engine::GameObject* strike =
                owner->生成纯特效({.特效 = 通用特效(0), .生成位置 = {at.x, at.y}, .水平方向 = 攻击方向, .动画 = "Fimbrel攻击特效", .跟随类型 = "跟随角色",
                              .绑定角色 = target});
            if (Fimbrel攻击脚本* script = strike ? strike->GetComponentInChildren<Fimbrel攻击脚本>(true) : nullptr) {
                script->命中目标 = target;
                script->绑定角色 = owner;
            }
        }
        if (!是否触发) {
            是否触发 = true;
            engine::TextMesh* label = gameObject()->GetComponentInChildren<engine::TextMesh>();
            if (label && target->底座位置 != nullptr) label->text = 去掉克隆(target->底座位置->gameObject()->name);
        }
    } else if (key == "八连臭火检测") {
        // Only the first target detected is chased. It must have a base transform, because that is
        // what Update follows.
        if (是否触发 || !target || target->底座位置 == nullptr) return;
        是否触发 = true;
        for (const 攻击框行& row : 秘卷框表::攻击框())
            if (std::string(row.片段) == "八连臭火检测") 生成攻击框(row);
        追踪位置 = target->底座位置;
        // Turns the effect towards its target, since the chase may lead back past the caster. An
        // equal x counts as right.
        攻击方向 = target->底座位置->position().x >= 底座世界位置().x ? 1 : -1;
        底座变换()->SetEulerAngles({0, 攻击方向 == 1 ? 0.0f : 180.0f, 0});
    } else if (key == "八连臭火检测2") {
        if (是否触发2) return;
        是否触发2 = true;
        特效转阶段("八连臭火攻击", 12);
    } else if (key == "沸蒸命中") {
        if (target) target->移速减少(0.2f, 3);
    }
}

void 秘卷特效脚本::抓取回调(const std::string& key, Character* 特效绑定角色, Character* target) {
    (void)特效绑定角色;
    if (key == "水缚术抓取") {
        if (engine::Animator* animator = 特效动画.Get()) animator->Play("水缚术命中");
        StartRoutine(动画切换协程("水缚术", 7, 2.5f));
        if (target) {
            // Five seconds are added to what is left, so even a skill that was ready is locked for
            // 5 seconds.
            target->一技能冷却计时 += 5;
            target->二技能冷却计时 += 5;
        }
    } else if (key == "朗枪减防") {
        if (target)
            if (秘卷通灵功能* service = 秘卷通灵功能::Instance.Get()) service->秘卷通灵加减防御(-0.2f, 3, target);
    }
}

// ---- queries and the rage routine ----

void 秘卷特效脚本::雷电击追踪() {
    const std::string enemy = 敌对归属();
    if (enemy.empty() || !world()) return;
    const engine::Vec3 root = 底座世界位置();
    float best = 100;
    Character* found = nullptr;
    for (Character* fighter : world()->FindObjectsOfType<Character>()) {
        if (fighter->角色归属 != enemy || fighter->底座位置 == nullptr) continue;
        const engine::Vec3 b = fighter->底座位置->position();
        // Measured across and in depth together, unlike 追踪最近敌方. From the origin, opponents at (2,
        // 9) and (3, 0) make this search pick the second and the other one the first.
        const float d = std::hypot(b.x - root.x, b.y - root.y);
        if (d <= best) {
            best = d;
            found = fighter;
        }
    }
    if (!found) return;
    const engine::Vec3 b = found->底座位置->position();
    const float dx = std::fabs(b.x - root.x);
    const float dy = std::fabs(b.y - root.y);
    if (归属 == k己方) engine::Log::Info("追踪距离x：" + 浮点文本(dx) + ";追踪距离y: " + 浮点文本(dy));
    // The limits apply only to the nearest opponent. If he is 8 across and 4 deep nothing moves,
    // even when another one further away would fit.
    if (dx <= 10.5f && dy <= 3.5f) 底座变换()->SetPosition({b.x, b.y, 0});
}

Character* 秘卷特效脚本::追踪最近敌方() {
    const std::string enemy = 敌对归属();
    if (enemy.empty() || !world()) return nullptr;
    const float rootX = 底座世界位置().x;
    float best = 100;
    Character* found = nullptr;
    for (Character* fighter : world()->FindObjectsOfType<Character>()) {
        if (fighter->角色归属 != enemy || fighter->底座位置 == nullptr) continue;
        const float d = std::fabs(fighter->底座位置->position().x - rootX);
        if (d <= best) {
            best = d;
            found = fighter;
        }
    }
    return found;
}

engine::Routine 秘卷特效脚本::怒强化攻击协程(float time) {
    // A local copy of the handle, so the bonus is taken back from the fighter who received it even
    // if 绑定角色 is rebound during the wait.
    engine::Ref<Character> owner = 绑定角色;
    if (Character* o = owner.Get()) {
        o->伤害加成 += 0.2f;
        o->暴击率 += 10;
    }
    co_await engine::Seconds{time};
    if (Character* o = owner.Get()) {
        o->伤害加成 -= 0.2f;
        o->暴击率 -= 10;
    }
    // Runs whether or not the owner still exists, so the effect object is returned to the pool
    // either way.
    对象池销毁();
}
