/*
 * Turns the clip events of this fighter's effects into hit boxes, grab boxes and camera moves.
 * B动画事件 looks up the playing clip and the event number in k特效帧表, and the matching action spawns
 * one of the constant box rows or moves the camera. Results come back by callback name: a marking
 * hit goes to the owning Cindrow as a mark, and the ultimate's last hit may show a subtitle. The
 * names written in the rows and those compared in the callbacks must therefore stay equal.
 */
#include "battle/镜头效果.h"
#include "roster/village/Cindrow/Cindrow特效脚本.h"

#include "battle/战斗通用事件.h"
#include "battle/显示UI脚本.h"
#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "fighter/帧事件表.h"
#include "fighter/抓取框行.h"
#include "fighter/攻击框行.h"
#include "roster/village/Cindrow/Cindrow.h"

ENGINE_REGISTER_COMPONENT(Cindrow特效脚本);

namespace {

using 行 = 攻击框行;

// What every box of these effects shares: follows the effect, knock-back along its facing, a
// single shake, hit-spark parameter 1, grabbed targets left alone unless a row says otherwise.
constexpr 攻击框行 特效框(攻击框行 r) {
    // Applied after the row is built, so these four fields replace whatever the row wrote and the
    // rest stays: {"暂无", 2} for the shake becomes {"单次", 2}. A row cannot choose another
    // knock-back effect or shake type while it goes through this function.
    r.跟随 = "跟随底座";
    r.击退.效果 = "水平击退";
    r.抖动.类型 = "单次";
    r.火花.参数 = 1;
    return r;
}

// Both helpers use the same hit clip and differ in the effect name. The rows use 浮 only in the 浮空
// field of light first hits; the other reactions use 飞.
constexpr 行::状态效果 飞(float p) { return {"击飞", p, "空中受击1"}; }
constexpr 行::状态效果 浮(float p) { return {"浮空", p, "空中受击1"}; }

// 命中回调 compares against its own literal of this text, here and in the fighter's class, so a change
// has to be made in all three places or hits stop marking.
constexpr const char* k标记 = "Cindrow普攻标记";

// ---- hit boxes ----
constexpr 攻击框行 k一技能火 = 特效框({.片段 = "Vemrath改", .帧 = 1, .说明 = "一技能火", .给豆类型 = "一技能",
                                       .伤害 = 100, .强度 = 1, .dx = 10, .宽 = 21, .深 = 2.3f, .持续 = 0.1f,
                                       .高度 = {false, 0, 4.5f}, .浮空 = 浮(3), .站立 = 飞(6), .躺地 = 飞(6),
                                       .击退 = {"", 1, 7, 5}, .抖动 = {"暂无", 1}, .音效 = 1, .火花 = {"属性", 1},
                                       .命中回调 = k标记});
// The second hit finishes the pair: 150 after 100 makes 250 listed damage, and an airborne target
// now gets 飞(10) instead of 浮(3).
constexpr 攻击框行 k一技能火2 = 特效框({.片段 = "Vemrath改", .帧 = 2, .说明 = "一技能火2", .给豆类型 = "一技能",
                                        .伤害 = 150, .强度 = 1, .dx = 10, .宽 = 21, .深 = 2.3f, .持续 = 0.1f,
                                        .高度 = {false, 0, 4.8f}, .浮空 = 飞(10), .站立 = 飞(12), .躺地 = 飞(12),
                                        .击退 = {"", 1, 15, 8}, .卡肉 = 0.15f, .抖动 = {"暂无", 2}, .音效 = 1,
                                        .火花 = {"属性", 1}, .命中滤镜 = "闪红", .命中回调 = k标记});
// The knock-back numbers are 0 and a horizontal pull is set, so the first hit does not push the
// target out of reach of event 2.
constexpr 攻击框行 k普攻火 = 特效框({.片段 = "普攻6a火", .帧 = 1, .说明 = "普攻火", .给豆类型 = "普攻", .伤害 = 40,
                                     .强度 = 0, .dx = 7, .宽 = 15, .深 = 1.5f, .持续 = 0.1f, .高度 = {false, 0, 7},
                                     .浮空 = 浮(3), .站立 = 飞(6), .躺地 = 飞(6), .击退 = {"", 0, 0, 0},
                                     .抖动 = {"暂无", 1}, .音效 = 0, .火花 = {"属性", 1},
                                     .吸附 = {"水平吸附", 0, 0.1f, 10}, .命中回调 = k标记});
// Triples the first hit's damage, 120 after 40, and adds hit-stop and the red flash.
constexpr 攻击框行 k普攻火2 = 特效框({.片段 = "普攻6a火", .帧 = 2, .说明 = "普攻火2", .给豆类型 = "普攻", .伤害 = 120,
                                      .强度 = 0, .dx = 7, .宽 = 15, .深 = 1.5f, .持续 = 0.1f, .高度 = {false, 0, 7},
                                      .浮空 = 飞(10), .站立 = 飞(10), .躺地 = 飞(10), .击退 = {"", 0, 0, 0},
                                      .卡肉 = 0.2f, .抖动 = {"暂无", 2}, .音效 = 0, .火花 = {"属性", 1},
                                      .吸附 = {"水平吸附", 0, 0.1f, 10}, .命中滤镜 = "闪红", .命中回调 = k标记});
constexpr 攻击框行 k普攻乱针1 = 特效框({.片段 = "乱针雨改", .帧 = 1, .说明 = "普攻乱针1", .给豆类型 = "普攻",
                                        .伤害 = 40, .强度 = 0, .dx = 8, .宽 = 18, .深 = 1.8f, .持续 = 0.1f,
                                        .高度 = {false, 0, 6.5f}, .浮空 = 浮(4), .站立 = 飞(6), .躺地 = 飞(6),
                                        .击退 = {"", 0, 15, 10}, .抖动 = {"暂无", 1}, .音效 = 1, .火花 = {"斩击", 1},
                                        .吸附 = {"水平吸附", 0, 0.1f, 10}, .命中回调 = k标记});
// Unlike the first needle hit this one has no pull, so its knock-back of 15 drives the target off.
constexpr 攻击框行 k普攻乱针2 = 特效框({.片段 = "乱针雨改", .帧 = 2, .说明 = "普攻乱针2", .给豆类型 = "普攻",
                                        .伤害 = 120, .强度 = 0, .dx = 8, .宽 = 18, .深 = 1.8f, .持续 = 0.1f,
                                        .高度 = {false, 0, 7}, .浮空 = 飞(10), .站立 = 飞(12), .躺地 = 飞(12),
                                        .击退 = {"", 0, 15, 15}, .卡肉 = 0.15f, .抖动 = {"暂无", 1}, .音效 = 1,
                                        .火花 = {"斩击", 1}, .命中回调 = k标记});
// The small puddle, walked forward by 2 per event from x 2; its sound is given per event.
constexpr 攻击框行 水坑小(float x, int 音效) {
    // Four events with 60 each make 240 listed damage, and the low 飞(3) leaves the real launch to
    // the large puddle.
    return 特效框({.片段 = "荡秋千后续水坑", .帧 = 0, .说明 = "荡秋千水坑", .给豆类型 = "二技能", .伤害 = 60,
                   .强度 = 1, .dx = x, .宽 = 6, .深 = 2, .持续 = 0.1f, .高度 = {false, 0, 7}, .浮空 = 飞(3),
                   .站立 = 飞(3), .躺地 = 飞(3), .击退 = {"", 0, 30, 10}, .抖动 = {"暂无", 1}, .音效 = 音效,
                   .火花 = {"斩击", 1}, .命中回调 = k标记});
}
// Continues the walk of the small puddles, 2, 4, 6, 8 and now 10, and ends it with 飞(10) and a
// longer box, 0.15 instead of 0.1.
constexpr 攻击框行 k水坑大 = 特效框({.片段 = "荡秋千后续水坑", .帧 = 5, .说明 = "荡秋千水坑", .给豆类型 = "二技能",
                                     .伤害 = 100, .强度 = 1, .dx = 10, .宽 = 6, .深 = 2, .持续 = 0.15f,
                                     .高度 = {false, 0, 7}, .浮空 = 飞(10), .站立 = 飞(10), .躺地 = 飞(10),
                                     .击退 = {"", 0, 15, 10}, .卡肉 = 0.2f, .抖动 = {"暂无", 1}, .音效 = 1,
                                     .火花 = {"斩击", 1}, .命中回调 = k标记});
// Carries no 被抓 entry, so a target still held by the grab of event 1 is left to that grab. With no
// hit callback either, it sets no mark.
constexpr 攻击框行 k奥义浮空 = 特效框({.片段 = "Cindrow奥义蛤蟆背景", .帧 = 2, .说明 = "奥义浮空", .给豆类型 = "奥义",
                                       .伤害 = 30, .强度 = 1, .dx = 0, .宽 = 8, .深 = 4, .持续 = 0.1f,
                                       .高度 = {false, 0, 7}, .浮空 = 飞(1), .站立 = 飞(1), .躺地 = 飞(1),
                                       .击退 = {"", 0, 0, 0}, .抖动 = {"暂无", 1}, .音效 = 0, .火花 = {"斩击", 1}});
// Like the hit of event 2 it leaves a held target alone; only the launch of event 6 reaches one.
constexpr 攻击框行 k奥义扎地伤害 = 特效框({.片段 = "Cindrow奥义蛤蟆背景", .帧 = 5, .说明 = "奥义扎地伤害",
                                           .给豆类型 = "奥义", .伤害 = 60, .强度 = 1, .dx = 0, .宽 = 8, .深 = 4,
                                           .持续 = 0.1f, .高度 = {false, 0, 8}, .浮空 = 飞(1), .站立 = 飞(1),
                                           .躺地 = 飞(1), .击退 = {"", 0, 0, 0}, .抖动 = {"暂无", 1}, .音效 = 2,
                                           .火花 = {"斩击", 1}});
// The finishing launch also launches a grabbed target.
constexpr 攻击框行 k奥义扎地击飞 = 特效框({.片段 = "Cindrow奥义蛤蟆背景", .帧 = 6, .说明 = "奥义扎地击飞",
                                           .给豆类型 = "奥义", .伤害 = 360, .强度 = 1, .dx = 0, .宽 = 12, .深 = 4,
                                           .持续 = 0.1f, .高度 = {false, 0, 8}, .浮空 = 飞(8), .站立 = 飞(8),
                                           .躺地 = 飞(8), .击退 = {"", 0, 0, 0}, .卡肉 = 0.2f, .抖动 = {"暂无", 1},
                                           .音效 = 1, .火花 = {"斩击", 1}, .被抓 = 飞(8),
                                           .命中回调 = "Cindrow奥义彩蛋检测"});

// ---- grab boxes: each one may take over the target the grab before it still holds ----
constexpr 抓取框行 背景抓取(抓取框行 r) {
    // These fields are written over the row's own, so a grab that needs another value for one of
    // them cannot go through this function. The "暂无" callback names match no branch in the
    // callbacks, which means the follow-up grabs do not report a catch again.
    r.跟随 = "跟随底座";
    r.对地 = true;
    r.dx = 0;
    r.击退 = {"暂无", 2, 10, 20};
    r.击退方向 = 1;
    r.抖动 = {"单次", 3};
    r.音效 = 0;
    r.火花 = {"暂无", 1};
    r.命中回调 = "暂无";
    r.抓取回调 = "暂无";
    return r;
}
// Middle link of the grab chain. 破抓标志 names the grab it may take over, "奥义声波抓取", and its own 抓取标志
// is what the next link looks for.
constexpr 抓取框行 k奥义声波抓取后续 = 背景抓取({.片段 = "Cindrow奥义蛤蟆背景", .帧 = 1, .说明 = "奥义声波抓取后续",
                                                 .给豆类型 = "奥义", .伤害 = 200, .强度 = 2, .宽 = 20, .深 = 4,
                                                 .高度 = {false, 0, 8}, .抓取标志 = "奥义声波抓取后续",
                                                 .对抓取效果 = "原地抓取", .抓取高度 = 3, .受击动作 = "抓取受击1",
                                                 .抓取时间 = 2.5f, .破抓标志 = "奥义声波抓取", .偏移 = 0,
                                                 .命中滤镜 = "闪蓝", .持续 = 0.4f});
// Its 破抓标志 must equal the 抓取标志 of the row above; if one is renamed alone, the slam can no longer
// take over the held target. It puts the target on the ground, with height 0 and the clip "躺地",
// where the grab before held it at 3.
constexpr 抓取框行 k奥义扎地 = 背景抓取({.片段 = "Cindrow奥义蛤蟆背景", .帧 = 4, .说明 = "奥义扎地", .给豆类型 = "奥义",
                                         .伤害 = 600, .强度 = 2, .宽 = 12, .深 = 4, .高度 = {false, 0, 8},
                                         .抓取标志 = "奥义扎地", .对抓取效果 = "原地抓取", .抓取高度 = 0,
                                         .受击动作 = "躺地", .抓取时间 = 2.3f, .破抓标志 = "奥义声波抓取后续",
                                         .偏移 = 0, .命中滤镜 = "闪白", .持续 = 0.4f});

void 出框(Cindrow特效脚本& s, const 攻击框行& r) { s.生成攻击框(r); }

using 特效行 = 帧事件行<Cindrow特效脚本>;

// The first two columns decide when a row fires; the 片段 and 帧 inside a box row are separate data.
// The small puddle carries 帧 0, yet it is spawned by events 1 to 4.
const 特效行 k特效帧表[] = {
    {"Vemrath改", 1, [](Cindrow特效脚本& s) { 出框(s, k一技能火); }},
    {"Vemrath改", 2, [](Cindrow特效脚本& s) { 出框(s, k一技能火2); }},
    {"普攻6a火", 1, [](Cindrow特效脚本& s) { 出框(s, k普攻火); }},
    {"普攻6a火", 2, [](Cindrow特效脚本& s) { 出框(s, k普攻火2); }},
    {"乱针雨改", 1, [](Cindrow特效脚本& s) { 出框(s, k普攻乱针1); }},
    {"乱针雨改", 2, [](Cindrow特效脚本& s) { 出框(s, k普攻乱针2); }},
    // Labels 1 to 4: the small puddle at x 2, 4, 6 and 8.
    {"荡秋千后续水坑", 1, [](Cindrow特效脚本& s) { 出框(s, 水坑小(2, 0)); }},
    {"荡秋千后续水坑", 2, [](Cindrow特效脚本& s) { 出框(s, 水坑小(4, 1)); }},
    {"荡秋千后续水坑", 3, [](Cindrow特效脚本& s) { 出框(s, 水坑小(6, 1)); }},
    {"荡秋千后续水坑", 4, [](Cindrow特效脚本& s) { 出框(s, 水坑小(8, 1)); }},
    {"荡秋千后续水坑", 5, [](Cindrow特效脚本& s) { 出框(s, k水坑大); }},
    {"Cindrow奥义蛤蟆背景", 1,
     [](Cindrow特效脚本& s) {
         // The 2.5 s hold set by this grab has to last until event 4 takes the target over.
         s.生成抓取框(k奥义声波抓取后续);
         s.镜头特写(5, 20, 2, 1.3f, 10);
     }},
    {"Cindrow奥义蛤蟆背景", 2, [](Cindrow特效脚本& s) { 出框(s, k奥义浮空); }},
    {"Cindrow奥义蛤蟆背景", 3, [](Cindrow特效脚本& s) { s.镜头特写(15, 60, 1, 1.2f, 10); }},
    {"Cindrow奥义蛤蟆背景", 4,
     [](Cindrow特效脚本& s) {
         s.镜头特写(5, 60, 2, 1.1f, 20);
         s.生成抓取框(k奥义扎地);
     }},
    {"Cindrow奥义蛤蟆背景", 5, [](Cindrow特效脚本& s) { 出框(s, k奥义扎地伤害); }},
    {"Cindrow奥义蛤蟆背景", 6,
     [](Cindrow特效脚本& s) {
         // Reaches the held target through its 被抓 entry. A target caught by both grabs and this
         // hit takes 200 + 600 + 360 = 1160 listed damage.
         出框(s, k奥义扎地击飞);
         s.镜头特写(5, 10, 2, 1.1f, 10);
     }},
    {"Cindrow奥义蛤蟆背景", 7, [](Cindrow特效脚本& s) { s.镜头特写(5, 10, 1, 1.0f, 10); }},
    {"Cindrow奥义蛤蟆背景", 8,
     [](Cindrow特效脚本&) {
         // Gives the camera back after the close-ups; no other row of this table does, so dropping
         // this event would leave the restore to other code.
         镜头效果::镜头恢复();
     }},
    {"Cindrow奥义蛤蟆背景", 33, [](Cindrow特效脚本& s) { s.镜头特写(20, 60, 1, 1.2f, 10); }},
};

struct 彩蛋行 {
    // Compared with the complete object name, "(Clone)" included. Both pointers must be filled in
    // each table row, since comparing or returning a null one as a string is undefined.
    const char* 对象名 = nullptr;
    const char* 字幕 = nullptr;
};

// The line each opponent gets from the ultimate's last hit.
constexpr 彩蛋行 k彩蛋字幕[] = {
    {"六道集结天道(Clone)", "我是Cindrow，说过的话就一定做到！"},
    {"六道天道(Clone)", "只要还能站起来，我就绝不放弃！"},
    {"六道修罗道(Clone)", "蠢徒弟，战斗中谁准你松懈了！"},
    {"六道地狱道(Clone)", "一个术竟能让三个死去的人复活？怎么可能……"},
    {"六道畜生道(Clone)", "想通灵？在我面前休想！"},
    {"六道人间道(Clone)", "破绽，就在你的身后。"},
    {"六道饿鬼道(Clone)", "别躲了，近身一决胜负吧！"},
    {"Nolvath(Clone)", "再见了，Nolvath……剩下的一切，就托付给你了。"},
};

}  // namespace

// Clears the hit flag and the loop count on each enable, so an effect object that is used again
// does not start with values from its last use.
void Cindrow特效脚本::OnEnable() {
    攻击特效脚本::OnEnable();
    是否命中 = false;
    循环次数 = 0;
}

void Cindrow特效脚本::B动画事件(int 触发帧) {
    // The clip name is read at the moment of the event, so the same event number means different
    // things in different clips. Without an animator there is no name to look up and the event is
    // dropped.
    engine::Animator* animator = 特效动画.Get();
    if (!animator) return;
    执行帧事件<Cindrow特效脚本>("Cindrow特效帧表", k特效帧表, *this, animator->CurrentStateName(), 触发帧);
}

void Cindrow特效脚本::镜头特写(float h, float 速度, float 时间, float 缩放倍数, float 缩放速度) {
    战斗通用事件* director = 战斗通用事件::Instance.Get();
    if (!director) return;
    // The focus is measured from the effect's base, not from the fighter: with the base at (3, 1)
    // and h 15 the camera aims at (3, 16). Without a battle director nothing happens.
    const engine::Vec3 p = 底座变换()->position();
    director->镜头特写不限位({p.x, p.y + h, 0}, 速度, 时间, 缩放倍数, 缩放速度);
}

std::string Cindrow特效脚本::彩蛋字幕(const std::string& 对象名) {
    for (const 彩蛋行& row : k彩蛋字幕)
        if (对象名 == row.对象名) return row.字幕;
    // An empty result means "no line for this opponent", and 命中回调 shows nothing for it.
    return {};
}

void Cindrow特效脚本::命中回调(const std::string& 回调效果, Character* 特效绑定角色, Character* 命中目标) {
    if (回调效果 == "Cindrow普攻标记") {
        // The cast gives null for an empty owner or a fighter of another class, and the mark is
        // then skipped.
        if (auto* owner = dynamic_cast<Cindrow*>(特效绑定角色)) owner->标记目标(命中目标);
    } else if (回调效果 == "Cindrow奥义彩蛋检测") {
        // Placed before the target checks, so the inverted flash plays on every last hit, even
        // against an opponent without a line.
        镜头效果::反色(0.2f);
        if (!命中目标) return;
        // The table's names belong to the parent object of the character, so a target without a
        // parent gets no subtitle.
        engine::Transform* parent = 命中目标->transform()->parent();
        if (!parent || !parent->gameObject()) return;
        const std::string line = 彩蛋字幕(parent->gameObject()->name);
        if (line.empty()) return;
        if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->字幕显示(line, 2);
    }
}

void Cindrow特效脚本::抓取回调(const std::string& 回调效果, Character*, Character*) {
    if (回调效果 != "奥义声波抓取命中") return;
    // Sets the same flag as the fighter's own 抓取回调, so it does not matter which of the two
    // receives the catch. The owner comes from 绑定角色 here, not from the callback's arguments.
    if (auto* owner = dynamic_cast<Cindrow*>(绑定角色.Get())) owner->Cindrow奥义抓取命中 = true;
}
