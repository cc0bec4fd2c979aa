/*
 * Runs the cannon shots and the claw from their animation triggers, and ends a shot early when it
 * touches something. A ground shot is launched with a damage-free detection box; a contact comes
 * back through 命中回调, which jumps the clip to its explosion, and without a contact the clip plays
 * on to the explosion by itself. 一技能是否命中 joins the two paths: 发射 clears it, and whichever path
 * comes first sets it, so a later contact is ignored.
 */
#include "battle/镜头效果.h"
#include "roster/heroes/Lenvask/Lenvask技能特效脚本.h"

#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "fighter/帧事件表.h"
#include "fighter/攻击框行.h"

ENGINE_REGISTER_COMPONENT(Lenvask技能特效脚本);

namespace {

using 行 = 攻击框行;
using 效 = 攻击框行::状态效果;
using 特 = Lenvask技能特效脚本;

constexpr 效 飞(float p) { return {"击飞", p, "空中受击1"}; }
constexpr 效 浮(float p) { return {"浮空", p, "空中受击1"}; }
constexpr 行::类型参数 T(const char* t, int n) { return {t, n}; }

constexpr 行 R(const char* 说明, const char* 豆, float 宽, float 深, float dx, float r, float 持续, int 伤害, int 强度, 效 浮空,
              效 站立, 效 躺地, float 退速, float 阻力, float 卡肉, 行::抖动参数 抖动, int 音效, 行::类型参数 火花) {
    // 强度 is written twice, as the strength of the hit and as that of the knock-back, so kW1 with 2
    // gets 2 in both places.
    return {.说明 = 说明, .给豆类型 = 豆, .伤害 = 伤害, .强度 = 强度, .跟随 = "跟随底座", .dx = dx, .宽 = 宽, .深 = 深,
            .持续 = 持续, .高度 = {false, 0, r}, .浮空 = 浮空, .站立 = 站立, .躺地 = 躺地,
            .击退 = {"水平击退", 强度, 退速, 阻力}, .卡肉 = 卡肉, .抖动 = 抖动, .音效 = 音效, .火花 = 火花};
}
// Works on a copy, so it can wrap R inside a constant. The duration is fixed at 0.1 and sits
// between position and speed in the field.
constexpr 行 吸(行 r, const char* kind, float 位置, float 速度) {
    r.吸附 = {kind, 位置, 0.1f, 速度};
    return r;
}
// The detection box that reports a contact through its callback.
constexpr 行 检测(float 宽, float 深, float 持续, const char* 回调) {
    // Zero damage, no knock-back and the "检测" reaction: the box is there for its callback, and the
    // damage comes from the explosion row that follows.
    行 r{.说明 = "一技能", .给豆类型 = "一技能", .伤害 = 0, .强度 = 1, .跟随 = "跟随底座", .dx = -1, .宽 = 宽, .深 = 深,
         .持续 = 持续, .高度 = {false, 0, 5}, .浮空 = {"检测", 3.5f, "空中受击1"}, .站立 = {"检测", 5, "空中受击1"},
         .躺地 = {"检测", 5, "空中受击1"}, .击退 = {"暂无", 1, 0, 0}, .抖动 = {"暂无", 0}, .音效 = 0, .火花 = {"暂无", 0}};
    r.命中回调 = 回调;
    return r;
}
// Has the same size and duration as kB1b; they are separate because the callback name tells 命中回调
// which clip to jump in.
constexpr 行 kB1a = 检测(4, 2, 0.55f, "爆炸1");
constexpr 行 kB1b = 检测(4, 2, 0.55f, "爆炸2");
constexpr 行 kB3 = 检测(5, 2.5f, 0.65f, "爆炸3");
constexpr 行 kC1 = R("一技能", "一技能", 6, 2, 0, 5, 0.2f, 300, 1, 飞(12), 飞(13), 飞(13), 5, 10, 0.12f, {"单次", 1}, 1, T("属性", 1));
constexpr 行 kC2 = 吸(R("一技能", "一技能", 6, 2, 0, 5, 0.2f, 150, 1, 飞(5), 飞(5), 飞(5), 2, 10, 0.1f, {"单次", 1}, 2,
                        T("属性", 1)),
                      "水平吸附", 0, 15);
// The third shot explodes twice: this box draws the target in for 100 with a low lift, and kC3b
// follows with 350 and the real launch.
constexpr 行 kC3a = 吸(R("一技能", "一技能", 6.5f, 2.5f, 0, 5.5f, 0.2f, 100, 1, 浮(2.5f), 飞(5), 飞(5), 2, 10, 0.1f, {"单次", 1}, 2,
                         T("属性", 1)),
                       "水平吸附", 0, 15);
constexpr 行 kC3b = R("一技能", "一技能", 7, 2.5f, 0, 5.5f, 0.2f, 350, 1, 飞(14), 飞(15), 飞(15), 2, 10, 0.2f, {"单次", 2}, 1,
                      T("属性", 1));
constexpr 行 kA1 = 吸(R("一技能", "一技能", 9, 2, -2, 7.5f, 0.2f, 70, 1, 浮(3), 飞(5), 飞(5), 2, 10, 0.1f, {"单次", 1}, 2,
                        T("属性", 1)),
                      "水平吸附", 2, 15);
constexpr 行 kA2 = R("一技能", "一技能", 7, 2.2f, 0, 5.5f, 0.2f, 150, 1, 飞(12), 飞(13), 飞(13), 2, 10, 0.2f, {"单次", 2}, 1,
                     T("属性", 1));
// The claw's three boxes carry 150, 350 and 150, so a target caught by all of them takes 650
// before modifiers. The first two pull towards the centre, which keeps the target in place for the
// next one.
constexpr 行 kW1 = 吸(R("二技能", "二技能", 12, 3, 0, 10, 0.2f, 150, 2, 飞(6), 飞(8), 飞(8), 5, 10, 0.15f, {"单次", 1}, 3,
                        T("斩击", 2)),
                      "中心吸附", 0, 20);
constexpr 行 kW2 = 吸(R("二技能", "二技能", 12, 2.5f, 0, 11, 0.2f, 350, 1, 浮(6), 飞(12), 飞(12), 5, 10, 0.2f, {"单次", 2}, 3,
                        T("打击", 4)),
                      "中心吸附", 0, 20);
constexpr 行 kW3 = R("二技能", "二技能", 10, 2.5f, 0, 7, 0.2f, 150, 1, 飞(8), 飞(10), 飞(10), 15, 10, 0.2f, {"单次", 1}, 4,
                     T("斩击", 2));

using 镜头效果::抖动;

void 发射(特& s, const 行& 检测框, float d, float v) {
    s.是否飞行物 = true;
    // Cleared before the detection box exists. If the flag were still set from an earlier shot,
    // 命中回调 would skip the contact and the shot would fly on.
    s.一技能是否命中 = false;
    s.生成攻击框(检测框);
    s.水平移动(d, v);
}
// The explosion, also when the shot reaches it by itself: a later contact cannot set it off
// again.
void 爆炸(特& s, const 行& r) {
    // Set before the explosion box is spawned, which closes the callback path for the rest of this
    // clip.
    s.一技能是否命中 = true;
    s.特效单次限位(0);
    s.生成攻击框(r);
}

// Trigger 1 launches a ground shot and trigger 2 explodes it. The air shot has no detection box:
// its first trigger already deals damage, so it needs neither 发射 nor the callback.
const 帧事件行<特> k帧表[] = {
    {"一技能炮1", 1, [](特& s) { 发射(s, kB1a, 17, 52); }},
    {"一技能炮1", 2, [](特& s) { 爆炸(s, kC1); }},
    {"一技能炮2", 1, [](特& s) { 发射(s, kB1b, 19, 55); }},
    {"一技能炮2", 2, [](特& s) { 爆炸(s, kC2); }},
    {"一技能炮3", 1, [](特& s) { 发射(s, kB3, 23, 60); }},
    {"一技能炮3", 2, [](特& s) { 爆炸(s, kC3a); }},
    {"一技能炮3", 3, [](特& s) { s.生成攻击框(kC3b); }},
    {"一技能炮空中", 1, [](特& s) { s.是否飞行物 = true; s.特效单次限位(0); s.生成攻击框(kA1); }},
    {"一技能炮空中", 2, [](特& s) { s.生成攻击框(kA2); }},
    {"二技能爪子", 1, [](特& s) { s.播放音效(3); s.特效单次限位(0); }},
    {"二技能爪子", 2, [](特& s) { 抖动("上下", 2); s.生成攻击框(kW1); }},
    {"二技能爪子", 3, [](特& s) { s.生成攻击框(kW2); }},
    {"二技能爪子", 4, [](特& s) { s.生成攻击框(kW3); }},
    {"二技能爪子", 5, [](特&) { 抖动("上下", 1); }},
};

}  // namespace

void Lenvask技能特效脚本::命中回调(const std::string& 回调效果, Character*, Character*) {
    struct Row {
        const char* key;
        const char* clip;
        int frame;
    };
    // Ties a callback name to its clip and to the frame where the explosion begins. The last
    // number is a clip frame for 特效转阶段, not a trigger number from k帧表: "爆炸3" jumps to frame 6 of
    // "一技能炮3".
    static constexpr Row kRows[] = {{"爆炸1", "一技能炮1", 5}, {"爆炸2", "一技能炮2", 5}, {"爆炸3", "一技能炮3", 6}};
    for (const Row& r : kRows) {
        // The flag is tested along with the key, so after one contact no row matches and further
        // targets touched by the box change nothing. Unknown callback names fall through in the
        // same way.
        if (回调效果 != r.key || 一技能是否命中) continue;
        一技能是否命中 = true;
        // A move of 0.1 in place of the 17 to 23 given at launch, so the explosion takes place
        // where the contact happened.
        水平移动(0.1f, 20);
        特效转阶段(r.clip, r.frame);
        return;
    }
}

void Lenvask技能特效脚本::B动画事件(int 触发帧) {
    // The base handler comes first, and the clip name is read after it, so a clip change made
    // there is already seen by the table lookup.
    攻击特效脚本::B动画事件(触发帧);
    const std::string clip = 特效动画 ? 特效动画->CurrentStateName() : std::string();
    执行帧事件<特>("Lenvask特效帧表", k帧表, *this, clip, 触发帧);
}
