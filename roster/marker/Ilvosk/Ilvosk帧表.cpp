// Ilvosk's frame script: the clip-independent events, the entrance, the walk, the normal chain,
// the ultimate, the skills and the counter follow-ups, with their boxes.
#include "battle/战斗通用事件.h"
#include "battle/镜头效果.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "fighter/帧事件表.h"
#include "fighter/抓取框行.h"
#include "fighter/攻击框行.h"
#include "roster/marker/Ilvosk/Ilvosk.h"
#include "roster/marker/Ilvosk/Ilvosk技能.h"
#include "roster/阶段内消失.h"
#include "state/RadialBlur.h"

namespace {

using 行 = 攻击框行;
using 抓 = 抓取框行;
using 效 = 攻击框行::状态效果;
using 类 = 攻击框行::类型参数;
using I = Ilvosk;

// 飞 and 浮 build the reaction triples used by the box rows: effect name, strength and hit motion. A
// row that names no motion gets "空中受击1".
constexpr 效 飞(float a, const char* 动作 = "空中受击1") { return {"击飞", a, 动作}; }
constexpr 效 浮(float a, const char* 动作 = "空中受击1") { return {"浮空", a, 动作}; }
constexpr 效 无{"暂无", 0, "受击动作"};
constexpr 效 空{"", 0, "受击动作"};
constexpr 攻击框行::抖动参数 暂(int n) { return {"暂无", n}; }
constexpr 类 自0{"自定义", 0};

// The ultimate hides the fighter for as long as its object plays, longer than the fighter's own
// clip; a fighter back at "无" while hidden could act where nothing can see or hit it, so the stage
// lasts the vanish: the clip holds before the event that ends the stage until the fighter shows
// again, then plays out. A stage left some other way is not held.
engine::Routine 奥义守候隐身(I& o) {
    // Remembers that this routine did the holding, so that the release at the end never undoes a
    // stop made by something else.
    bool 停住 = false;
    // Both conditions are read again every frame, so the loop ends when the fighter reappears or
    // the stage changes.
    while (o.攻击状态 == "奥义" && o.是否消失) {
        engine::Animator* a = o.角色动画.Get();
        const engine::ClipPtr clip = a ? a->CurrentClip() : nullptr;
        if (!停住 && clip && clip->name == "奥义" && !o.是否动画停止) {
            // Estimates where the clip will stand next frame, so it can be held before the event
            // fires rather than after. A 2 s clip at 0.95 is at 1.9 s; with a 0.02 s frame at
            // speed 1 it reaches 1.92, so an "攻击结束" event at 1.91 triggers the hold now.
            const float 下帧 = a->NormalizedTime() * clip->length + engine::Time::deltaTime() * a->speed;
            for (const engine::ClipEvent& e : clip->events)
                if (e.function == "攻击结束" && 下帧 >= e.time) {
                    o.动画停止();
                    停住 = true;
                    break;
                }
        }
        co_await engine::NextFrame{};
    }
    // Runs after either exit from the loop. Without it, a clip held here would stay frozen once
    // the fighter is visible again.
    if (停住 && o.是否动画停止) o.动画停止解除();
}

// A box row: the same reaction on all three states unless given, hit spark "自定义" 0 unless given.
constexpr 行 R(框跟随值 跟随, const char* 说明, float 高, float 宽, float 深, float dx, float 持续, int 伤害, int 强度,
              const char* 豆, 效 浮空, 效 站立, 效 躺地, 效 被抓, int 退强, int 退向, float 退速, float 退阻, float 卡肉, 攻击框行::抖动参数 抖动,
              int 音效, 类 火花, const char* 滤镜, const char* 回调) {
    // Designated initialisers have to follow the declaration order of 攻击框行, so keep this sequence
    // when adding a field. The knockback kind is fixed to "水平击退", and 吸附 and 破抓标志 are not
    // parameters; rows that need something else patch the result in a lambda.
    return 行{.说明 = 说明, .给豆类型 = 豆, .伤害 = 伤害, .强度 = 强度, .跟随 = 跟随, .dx = dx, .宽 = 宽, .深 = 深, .持续 = 持续,
            .高度 = {false, 0, 高}, .浮空 = 浮空, .站立 = 站立, .躺地 = 躺地, .击退 = {"水平击退", 退强, 退速, 退阻}, .卡肉 = 卡肉, .抖动 = 抖动,
            .音效 = 音效, .火花 = 火花, .被抓 = 被抓, .击退方向 = 退向, .命中滤镜 = 滤镜, .命中回调 = 回调};
}

// A standing target is only stiffened for 0.5, an airborne one is launched with 5, and one lying
// down gets no reaction.
constexpr 行 kN1 = R("跟随底座", "普攻1段", 5.5f, 7, 1.5f, 1.2f, 0.15f, 130, 0, "普攻", 飞(5, "空中受击2"), {"僵直", 0.5f, "地面受击2"},
                     无, 无, 0, 1, 15, 8, 0, {"单次", 1}, 0, 自0, "暂无", "暂无");
// The lambda is evaluated at compile time, which lets the row stay constexpr although 吸附 is set
// after R has built it.
constexpr 行 kN2 = [] {
    行 r = R("跟随底座", "", 6, 8.5f, 1.5f, 0.8f, 0.15f, 140, 0, "普攻", 飞(11.5f, "空中受击2"), 飞(13, "空中受击2"),
             {"暂无", 13, "空中受击2"}, 飞(0, "空中受击2"), 0, 1, 25, 4, 0, {"单次", 2}, 1, 自0, "暂无", "暂无");
    r.吸附 = {"暂无", 0, 0.5f, 0};
    return r;
}();
constexpr 行 kN6 = [] {
    行 r = R("跟随底座", "普攻", 6, 13, 2, -0.5f, 0.15f, 200, 0, "普攻", 飞(12, "空中受击2"), 飞(14, "空中受击2"),
             {"暂无", 13, "空中受击2"}, 飞(0, "空中受击2"), 0, 1, 15, 4, 0.13f, {"单次", 1}, 1, 自0, "闪白", "暂无");
    r.吸附 = {"暂无", 0, 0.5f, 0};
    return r;
}();
constexpr 行 kS1 = R("跟随底座", "一技能", 11, 12, 2.5f, -1, 0.5f, 100, 1, "一技能", 飞(12), 飞(12), 飞(12), 空, 1, 1, 55, 30, 0, 暂(3),
                     17, 自0, "闪白", "暂无");
// The callback "迅雷印" hands the target to 飞标 through 命中回调. kS3 and kS4 carry the same string, so
// the cancel and both later stages of skill one can all trigger it.
constexpr 行 kS2 = R("不跟随", "一技能", 12, 22, 2.6f, 10.7f, 0.3f, 40, 1, "一技能", 浮(3), 浮(3), 浮(3), 空, 0, 0, 0, 0, 0, 暂(2),
                     18, 自0, "暂无", "迅雷印");
constexpr 行 kS3 = R("跟随底座", "一技能", 17, 15, 2.2f, -0.56f, 0.3f, 150, 1, "一技能", 浮(3, "空中受击2"), 浮(3, "空中受击2"),
                     浮(3, "空中受击2"), 无, 1, 1, 30, 15, 0, {"单次", 3}, 0, 自0, "闪白", "迅雷印");
constexpr 行 kS4 = R("跟随底座", "一技能", 6, 15, 2.2f, -0.56f, 0.3f, 300, 1, "一技能", 飞(12, "空中受击2"), 飞(12, "空中受击2"),
                     飞(12, "空中受击2"), 无, 1, 1, 30, 15, 0.15f, 暂(3), 17, 自0, "闪白", "迅雷印");
// A pull with no damage: event 1 of 二技能1段 draws targets in with it before event 2 spawns kS5, the
// box that hurts.
constexpr 行 kP1 = [] {
    行 r = R("跟随底座", "二技能", 10, 13, 2.6f, -1.5f, 0.15f, 0, 0, "二技能", {"纯吸附", 0, ""}, {"纯吸附", 0, ""}, {"纯吸附", 0, ""},
             {"", 0, ""}, 0, 1, 0, 0, 0, {"暂无", 1}, 0, {"", 3}, "", "");
    // R has written "水平击退" into the row, so the effect has to be blanked here to leave only the
    // pull.
    r.击退.效果 = "";
    r.吸附 = {"中心吸附", 7, 0.3f, 80};
    return r;
}();
constexpr 行 kS5 = R("跟随底座", "二技能", 6, 13, 2.2f, 3.08f, 0.3f, 100, 1, "二技能", 浮(3), 浮(3), 浮(3), 无, 0, 0, 0, 0, 0, {"单次", 1},
                     7, {"打击", 1}, "暂无", "暂无");
constexpr 行 kS6 = R("不跟随", "二技能", 11, 15, 2.5f, 0, 0.15f, 50, 1, "二技能", 飞(12), 飞(13), 飞(13), 空, 0, 0, 0, 0, 0.15f, 暂(3),
                     7, {"打击", 1}, "暂无", "迅雷印彩蛋");
constexpr 行 kS7 = R("不跟随", "二技能", 11, 15, 2.5f, 0, 0.3f, 85, 1, "二技能", 浮(3.5f), 浮(3.5f), 浮(3.5f), 空, 0, 0, 0, 0, 0, 暂(2),
                     5, {"打击", 2}, "暂无", "暂无");
constexpr 行 kC1 = R("跟随底座", "", 11, 15, 2.5f, 0, 0.3f, 200, 0, "普攻", 飞(12), 飞(12), 飞(12), 空, 0, 0, 0, 0, 0, 暂(3), 1, 自0,
                     "闪白", "暂无");
// The finisher of 防反1, spawned at event 6, and with 500 damage the heaviest row in this table.
constexpr 行 kC2 = [] {
    行 r = R("不跟随", "一技能", 11, 15, 2.5f, 0, 0.5f, 500, 1, "一技能", 飞(22), 飞(22), 飞(22), 飞(22), 0, 0, 0, 0, 0.6f, 暂(3), 21, 自0,
             "闪白", "Ilvosk命中时缓");
    // This is the tag that G gives its grab boxes as 抓取标志, so the strings have to be changed
    // together.
    r.破抓标志 = "Forvask抓";
    return r;
}();
// The callback stores the struck fighter in 追踪目标, and the rest of 防反2 depends on that. Changing
// the string would turn each kick into a miss.
constexpr 行 kC3 = R("跟随底座", "二技能", 11, 15, 2.5f, 0, 0.3f, 100, 1, "二技能", 飞(18), 飞(18), 飞(18), 空, 1, 1, 55, 40, 0,
                     {"定格", 1}, 15, {"打击", 1}, "闪白", "防反踢命中检测");
constexpr 效 落15{"击落", 15, "空中受击1"};
constexpr 行 kC4 = R("跟随底座", "二技能", 11, 15, 2.5f, 0, 0.3f, 100, 1, "二技能", 落15, 落15, 落15, 空, 0, 0, 0, 0, 0, {"上下", 3}, 14,
                     {"打击", 1}, "闪白", "Ilvosk命中时缓");
// A detecting reaction for all three target states; kC5 uses it and leaves the visible result to
// its callback "Ilvosk命中时缓1".
constexpr 效 测{"检测", 14, "空中受击1"};
constexpr 行 kC5 = R("跟随底座", "", 11, 15, 2.5f, 0, 0.5f, 100, 1, "一技能", 测, 测, 测, 空, 0, 0, 0, 0, 0, {"上下", 3}, 0, {"", 1}, "",
                     "Ilvosk命中时缓1");

// Builds the two grab rows of 防反1, which share box, tags and a grab time of 1.5 and differ in
// damage, hold type, motion and callbacks.
constexpr 抓 G(int 伤害, const char* 效果, float 高度, const char* 动作, float 偏移, 攻击框行::抖动参数 抖动, int 音效, 类 火花, const char* 命中回调,
              const char* 抓取回调) {
    return 抓{.说明 = "一技能", .给豆类型 = "一技能", .伤害 = 伤害, .强度 = 2, .跟随 = "跟随底座", .dx = -2.62f, .宽 = 15, .深 = 2.5f,
            .高度 = {false, 0, 7}, .对地 = true, .抓取标志 = "Forvask抓", .对抓取效果 = 效果, .抓取高度 = 高度, .受击动作 = 动作,
            .抓取时间 = 1.5f, .破抓标志 = "Forvask抓", .偏移 = 偏移, .抖动 = 抖动, .音效 = 音效, .火花 = 火花, .命中回调 = 命中回调,
            .抓取回调 = 抓取回调, .持续 = 0.25f};
}
// Only this first grab names "Ilvosk抓取a", the callback that sets 是否抓取. kG2 comes after that flag
// has been read and needs no callback.
constexpr 抓 kG1 = G(200, "固定抓取", 0.3f, "抓取受击2", 4, {"单次", 2}, 19, {"打击", 2}, "Ilvosk命中时缓", "Ilvosk抓取a");
constexpr 抓 kG2 = G(350, "跟随抓取", 0, "躺地", 0, 暂(2), 20, {"斩击", 1}, "暂无", "暂无");

float 朝向(const I& o) { return o.攻击方向.x; }
engine::Vec3 底座(const I& o) { return o.底座位置 ? o.底座位置->position() : engine::Vec3{}; }
engine::Vec3 身体(const I& o) { return o.transform()->position(); }
// Falls back to 0 when the world has no active camera, so the close-ups that use it still get a
// height.
float 相机y(const I& o) {
    const engine::Camera* c = engine::Camera::FirstActive(*o.world());
    return c ? c->transform()->position().y : 0;
}

// dx is measured along the facing: with the base at x 10 and facing -1, a dx of 2 places the
// effect at x 8. The separate 有y flag exists because 0 is itself a valid height and could not mean
// "use the base".
engine::GameObject* 特效(I& o, int 序号, const char* clip, float dx = 0, float y = 0, bool 有y = false) {
    const engine::Vec3 b = 底座(o);
    return o.生成攻击特效(o.技能特效(序号), {b.x + dx * 朝向(o), 有y ? y : b.y}, {1, 1}, static_cast<int>(朝向(o)), clip, &o,
                          o.角色归属, "暂无", 0);
}
void 烟(I& o, const char* clip, 跟随类型值 跟随 = "不跟随") {
    const engine::Vec3 p = 身体(o);
    o.生成纯特效({.特效 = o.技能特效(7), .生成位置 = {p.x, p.y}, .水平方向 = static_cast<int>(朝向(o)), .动画 = clip, .跟随类型 = 跟随, .绑定角色 = &o});
}
// Unlike 烟, this passes the fighter's own scale, so the wave grows or shrinks with the body.
void 波(I& o, const char* clip) {
    const engine::Vec3 p = 身体(o);
    const engine::Vec3 s = o.transform()->localScale;
    o.生成纯特效({.特效 = o.技能特效(2), .生成位置 = {p.x, p.y}, .生成大小 = {s.x, s.y}, .水平方向 = static_cast<int>(朝向(o)), .动画 = clip,
             .绑定角色 = &o});
}
using 镜头效果::抖动;
using 镜头效果::镜头恢复;

// Close-ups are optional: without a 战斗通用事件 instance nothing happens. 不限位 selects the unclamped
// call, which the shots of 防反1 use.
void 特写(engine::Vec3 at, float v, float t, float z, float zv, bool 不限位 = false) {
    战斗通用事件* d = 战斗通用事件::Instance.Get();
    if (!d) return;
    if (不限位) d->镜头特写不限位(at, v, t, z, zv);
    else d->镜头特写(at, v, t, z, zv);
}
void 移到(I& o, engine::Vec3 p) {
    // Moves the base rather than the body and forces z to 0, so a depth carried by the given
    // position is dropped.
    if (o.底座位置) o.底座位置->SetPosition({p.x, p.y, 0});
}
void 长音(I& o, int i) {
    // Plays on the fighter's own 声音 source, which is what allows 二技能2段 to cut the sound with Stop.
    engine::AudioSource* s = o.声音.Get();
    const std::string& clip = o.角色音频名(i);
    if (s && !clip.empty()) s->PlayOnce(clip);
}
void 模糊(int kind, float a, float t) {
    RadialBlur* blur = RadialBlur::OnMainCamera();
    if (!blur) return;
    // Kind 0 is the only one that uses the strength a; 1 inverts the colours, and any other kind
    // goes to black and white, both for t alone.
    if (kind == 0) blur->径向模糊(a, t);
    else if (kind == 1) blur->反色(t);
    else blur->黑白化(t);
}

// Child 3 of a spawned strike: placed and turned by the fighter's facing.
void 朝向子物体(engine::GameObject* obj, int facing, engine::Vec3 right, engine::Vec3 left, float 角) {
    // Index 3 is read below, so at least four children are required. A facing of 0 leaves the
    // object as spawned.
    if (!obj || facing == 0 || obj->children().size() < 4) return;
    engine::Transform* t = obj->children()[3]->transform();
    t->localPosition = facing > 0 ? right : left;
    // Facing left is a mirror image: half a turn about y, the tilt negated, and a negative x scale
    // on the next line. These belong together, as changing one alone would break the mirroring.
    t->localEulerAngles = facing > 0 ? engine::Vec3{0, 0, 角} : engine::Vec3{0, 180, -角};
    t->localScale = {facing > 0 ? 1.8f : -1.8f, 1.8f, 1.8f};
}

void 投苦无(I& o) {
    const engine::Vec3 b = 底座(o);
    const float y = 身体(o).y + 3;
    // Each pass spawns one effect and shows a different child of it: child 0 in the first, child 1
    // in the second. The shown one is raised to 3 above the body while keeping the x of its
    // effect.
    for (int k = 0; k < 2; ++k) {
        engine::GameObject* obj = 特效(o, 8, k == 0 ? "普攻插标1" : "普攻插标2", 1.5f);
        // A missing or incomplete effect skips only its own kunai; the other is still thrown.
        if (!obj || obj->children().size() < 2) continue;
        engine::GameObject* up = obj->children()[k].get();
        engine::GameObject* other = obj->children()[1 - k].get();
        up->SetActive(true);
        other->SetActive(false);
        up->transform()->SetPosition({obj->transform()->position().x, y, 0});
    }
    (void)b;
}

// Picks which kind of kunai 一技能2段 goes after. Holding up prefers the skill's, otherwise the normal
// chain's come first, and if the preferred kind has none active the other flag is set. That
// fallback is not checked: with no kunai at all, holding up still sets 普攻追标.
void 选追标(I& o) {
    auto has = [](std::vector<engine::Ref<engine::GameObject>>& l) {
        // An entry counts only while its object exists and is active in the hierarchy, so
        // leftovers in the list are passed over.
        for (const auto& k : l)
            if (k != nullptr && k->activeInHierarchy()) return true;
        return false;
    };
    if (o.输入方向.y == 1) {
        if (has(o.技能苦无)) o.技能追标 = true;
        else o.普攻追标 = true;
    } else {
        if (has(o.普攻苦无)) o.普攻追标 = true;
        else o.技能追标 = true;
    }
}

// The destinations have a fixed priority: the target held in 迅雷印, then the stick direction, then
// the target that the second press stored in 旋光丸. If none applies the fighter stays where he is.
void 二段瞬移(I& o) {
    if (Character* t = o.迅雷印.Get(); t && t->底座位置) {
        // Jumping to the mark sets its time to 3 again, so using it also prolongs it.
        o.迅雷印时间 = 3;
        移到(o, t->底座位置->position());
    } else if (o.输入方向.x != 0 || o.输入方向.y != 0) {
        o.四面瞬移(9.5f, 1.6f);
    } else if (Character* s = o.旋光丸.Get(); s && s->底座位置) {
        移到(o, s->底座位置->position());
        o.旋光丸 = nullptr;
    }
}

// Turns the fighter, brings him to the attacker, then carries out the skill stored during 防反成功.
// With nothing stored the stage simply plays on to its own strike at event 3.
void 防反成功2(I& o) {
    o.自身翻转();
    if (Character* a = o.防反对方.Get(); a && a->底座位置) {
        const engine::Vec3 p = a->底座位置->position();
        // The facing is read after 自身翻转. With the attacker at x 10 and a facing of 1 the fighter
        // lands at x 7, looking towards him.
        移到(o, {p.x - 3 * 朝向(o), p.y, 0});
    }
    o.闪光(0, 0);
    // Must be cleared before 防反1 starts, otherwise a grab from an earlier counter would pass for a
    // hit at event 2.
    o.是否抓取 = false;
    if (o.防反是否能接技能 == 2) {
        o.攻击转阶段("防反2", "防反2", 0);
        o.播放音效(22);
    } else if (o.防反是否能接技能 == 1) {
        o.攻击转阶段("防反1", "防反1", 0);
        o.播放音效(22);
    } else {
        o.播放音效(17);
    }
}

// Rows are keyed by clip name and event number, and A动画事件 looks them up by 当前动画名, not by 攻击状态.
// Renaming a clip or renumbering its events therefore silently detaches its rows.
const 帧事件行<I> k帧表[] = {
    {"出场", 1, [](I& o) { o.播放音效(14, 13); o.闪光(0, 0); }},
    {"出场", 2, [](I& o) { o.播放音效(35); }},
    {"移动", 0, [](I& o) { o.播放音效(41); }},
    {"移动", 1, [](I& o) { o.播放音效(42); }},
    // The normal chain.
    {"普攻1段", 0, [](I& o) { o.播放音效(0); o.播放音效(34); }},
    {"普攻1段", 1, [](I& o) { 烟(o, "1a", "不跟随"); }},
    {"普攻1段", 2, [](I& o) { o.水平冲刺(0, 20, 15); o.生成攻击框(kN1); }},
    {"普攻2段", 0, [](I& o) { o.起跳(2.5f, 22, 10); o.水平冲刺(0, 65, 10); }},
    {"普攻2段", 1, [](I& o) { 烟(o, "冲刺烟雾"); o.生成攻击框(kN2); o.播放音效(1); o.播放音效(34); }},
    {"普攻2段", 2, [](I& o) { o.起跳(2, 15, 10); o.水平冲刺(0, 20, 3); }},
    {"普攻2段", 3, [](I& o) { o.起跳(5, -15, -10); }},
    {"普攻2段", 4, [](I& o) { 烟(o, "2a", "跟随底座"); }},
    {"普攻3段", 0, [](I& o) { o.起跳(3, 6, 2); o.滞空(o.浮空高度); }},
    {"普攻3段", 1, [](I& o) { 投苦无(o); }},
    {"普攻3段", 2, [](I& o) { o.起跳(3, 19, -4); }},
    {"普攻3段", 3, [](I& o) { o.播放音效(2); o.播放音效(36, 37); }},
    {"普攻3段", 4, [](I& o) { o.水平冲刺(0, -25, 4); }},
    {"普攻3段", 5, [](I& o) { o.起跳(10, -20, -12); }},
    {"普攻3段", 6, [](I& o) { o.急停(); }},
    {"普攻4段", 0,
     [](I& o) {
         o.闪光(0, 3);
         o.播放音效(4);
         o.播放音效(24);
         o.定时无敌(0.28f);
         特效(o, 0, "4a");
     }},
    {"普攻4段", 1, [](I& o) { o.水平瞬移(8.5f); }},
    {"普攻4段", 2, [](I& o) { o.闪光(-1.5f, -0.7f); }},
    {"普攻4段", 3, [](I& o) { 烟(o, "冲刺烟雾2"); o.水平瞬移(-1.5f); o.水平冲刺(2.3f, -25, 17); }},
    {"普攻5段", 0, [](I& o) { o.闪光(0, 0); o.播放音效(17); o.定时无敌(0.28f); 特效(o, 0, "5a"); }},
    {"普攻5段", 1, [](I& o) { o.水平瞬移(13); o.水平冲刺(2.5f, 22, 12); o.闪光(0, 0); 烟(o, "冲刺烟雾3"); }},
    {"普攻6段", 0, [](I& o) { 烟(o, "冲刺烟雾4"); 烟(o, "6a", "跟随底座"); }},
    {"普攻6段", 1, [](I& o) { o.变速解除(); }},
    {"普攻6段", 2, [](I& o) { o.生成攻击框(kN6); }},
    {"普攻6段", 3,
     [](I& o) {
         // Speed scaling starts here with 1.3 times 移动速度 as its second value. A stick held
         // sideways, either way, chooses the stronger dash of 35 over 25.
         o.变速启动(0, o.移动速度 * 1.3f);
         if (o.输入方向.x != 0) o.水平冲刺(3.2f, 35, 11);
         else o.水平冲刺(1, 25, 15);
     }},
    // The ultimate.
    {"奥义", 1,
     [](I& o) {
         o.播放音效(11);
         o.时停(1);
         o.开启滤镜(4);
         // The shot is centred 10 ahead of the body in the facing direction and 2 above it.
         特写({身体(o).x + 10 * 朝向(o), 身体(o).y + 2, 0}, 20, 3, 1.1f, 18);
     }},
    {"奥义", 2,
     [](I& o) {
         抖动("定格", 1);
         engine::GameObject* obj = 特效(o, 0, "奥义");
         const int f = static_cast<int>(朝向(o));
         朝向子物体(obj, f, {1, -2.5f, -5}, {1, -2.5f, 5}, 15.3f);
         // This reaches child 20 and then its child 1, so both counts are tested first. The depth
         // changes sign with the facing, -9 to the right and 9 to the left.
         if (obj && f != 0 && obj->children().size() > 20 && obj->children()[20]->children().size() > 1)
             obj->children()[20]->children()[1]->transform()->localPosition = {11.6f, 3.7f, f > 0 ? -9.0f : 9.0f};
     }},
    {"奥义", 3,
     [](I& o) {
         o.闪光(0, 0);
         // The vanish has to begin before the routine starts, because 奥义守候隐身 leaves its loop as
         // soon as 是否消失 is false.
         o.定时消失(7);
         o.StartRoutine(奥义守候隐身(o));
     }},
    {"奥义", 4, [](I& o) { o.播放音效(14, 13); o.闪光(0, 0); 镜头恢复(); }},
    {"奥义", 5, [](I& o) { o.播放音效(35); }},
    // Skill one.
    {"一技能1段", 0, [](I& o) { o.起跳(3.5f, 18, 3); o.水平冲刺(1, -25, 14); 烟(o, "冲刺烟雾2"); }},
    {"一技能1段", 1, [](I& o) { o.滞空(3.5f); }},
    {"一技能1段", 2, [](I& o) { 长音(o, 11); }},
    {"一技能1段", 3, [](I& o) { 阶段内定时无敌(o, 2.4f); o.开启滤镜(10); }},
    {"一技能1段", 4, [](I& o) { 特写({身体(o).x + 10 * 朝向(o), 相机y(o), 0}, 20, 3.9f, 1, 18); }},
    {"一技能1段", 5,
     [](I& o) {
         o.播放音效(36, 37);
         engine::GameObject* obj = 特效(o, 0, "迅雷印(new)");
         Ilvosk技能* s = obj ? obj->GetComponentInChildren<Ilvosk技能>(true) : nullptr;
         // The object and its 出池代数 are recorded as a pair, so a later reader can compare
         // generations and notice that a pooled object has been reused. Without an Ilvosk技能
         // component they become null and -1.
         o.超级无敌迅雷印 = s ? obj : nullptr;
         o.超级无敌迅雷印代数 = s ? s->出池代数 : -1;
         if (obj && obj->children().size() >= 4) {
             engine::Transform* t = obj->children()[3]->transform();
             const float f = 朝向(o);
             // Places child 3 by facing, with the depth and the x scale mirrored for the left
             // side. A facing of 0 changes nothing.
             if (f > 0) {
                 t->localPosition = {0, 2, -5};
                 t->localEulerAngles = {0, 0, 0};
                 t->localScale = {1.8f, 1.8f, 1.8f};
             } else if (f < 0) {
                 t->localPosition = {0, 2, 5};
                 t->localEulerAngles = {0, 180, 0};
                 t->localScale = {-1.8f, 1.8f, 1.8f};
             }
         }
     }},
    {"一技能1段", 6, [](I& o) { o.滞空(3.5f); o.闪光(0, 0); }},
    {"一技能1段", 7, [](I& o) { o.定时消失(2.5f); 阶段内定时无敌(o, 2.7f); }},
    {"一技能1段", 8, [](I& o) { 长音(o, 21); }},
    {"一技能1段", 9, [](I& o) { o.结束滤镜("Ilvosk滤镜2", 30); }},
    {"一技能1段", 10, [](I& o) { o.水平瞬移(6); o.闪光(0, 0); }},
    {"一技能1段", 11, [](I& o) { 镜头恢复(); o.播放音效(13, 14); }},
    {"一技能1段", 12, [](I& o) { o.生成攻击框(kS1); }},
    {"一技能1段", 13, [](I& o) { 模糊(0, 1, 0.7f); 烟(o, "冲刺烟雾"); o.水平冲刺(2, 100, 34); }},
    {"一技能1段", 14, [](I&) { 抖动("两次", 3); }},
    {"一技能1段取消", 0,
     [](I& o) {
         o.定时无敌(0.1f);
         const engine::Vec3 b = 底座(o);
         const float x = o.输入方向.x, f = 朝向(o);
         // The stick chooses where the cancel ends. From x 10 facing 1, a neutral or forward stick
         // steps back to x 8, while pulling back moves 20 ahead to x 30 and turns the fighter
         // round.
         if (x == 0 || x == f) {
             移到(o, {b.x - 2 * f, b.y, 0});
         } else {
             移到(o, {b.x + 20 * f, b.y, 0});
             o.自身翻转();
         }
     }},
    {"一技能1段取消", 1,
     [](I& o) {
         o.播放音效(15, 17);
         o.闪光(0, 0);
         特写({身体(o).x, 相机y(o), 0}, 20, 0.4f, 1, 20);
         o.结束滤镜("Ilvosk滤镜2", 30);
     }},
    {"一技能1段取消", 2, [](I& o) { o.水平冲刺(1.5f, -25, 17); }},
    {"一技能1段取消", 3, [](I& o) { 特效(o, 0, "技能取消插标"); o.生成攻击框(kS2); o.播放音效(35); }},
    {"一技能2段", 0, [](I& o) { 烟(o, "冲刺烟雾3"); 选追标(o); o.定时无敌(1); }},
    {"一技能2段", 1, [](I& o) { o.生成攻击框(kS3); }},
    {"一技能2段", 2, [](I& o) { o.攻击转阶段("一技能3段", "一技能3段", 0); }},
    {"一技能3段", 0, [](I& o) { o.闪光(0, 0); }},
    {"一技能3段", 1, [](I& o) { 抖动("定格", 1); o.生成攻击框(kS4); }},
    {"一技能3段", 2,
     [](I& o) {
         烟(o, "冲刺烟雾");
         Character* t = o.迅雷印.Get();
         // Needs both a marked target and the press that 使用一技能 recorded during this stage. Then
         // the fighter dashes from the target's position at 80; otherwise he dashes from where he
         // stands at 70.
         if (t && t->底座位置 && o.一技能长按) {
             o.水平冲刺(2, 80, 48);
             o.迅雷印时间 = 3;
             移到(o, t->底座位置->position());
             o.闪光(0, 0);
         } else {
             o.水平冲刺(3, 70, 38);
         }
     }},
    {"一技能3段", 3, [](I& o) { o.播放音效(13, 14); }},
    // Skill two.
    {"二技能1段", 0, [](I& o) { 特效(o, 4, "Ilvosk旋光丸爆炸"); }},
    {"二技能1段", 1, [](I& o) { 抖动("单次", 1); o.生成攻击框(kP1); }},
    {"二技能1段", 2, [](I& o) { 抖动("单次", 1); o.生成攻击框(kS5); }},
    {"二技能1段", 3, [](I& o) { o.播放音效(25); }},
    {"二技能1段", 5, [](I& o) { 长音(o, 12); }},
    {"二技能1段", 6, [](I& o) { o.水平冲刺(1, -40, 33); }},
    {"二技能1段", 7, [](I& o) { 烟(o, "冲刺烟雾"); o.水平冲刺(8, 70, 28); }},
    {"二技能1段", 8, [](I& o) { o.变速启动(o.移动速度 * 1.2f, o.移动速度 * 1.2f); }},
    {"二技能1段", 9, [](I& o) { o.变速解除(); o.角色翻转(); }},
    {"二技能2段", 0,
     [](I& o) {
         o.播放音效(26);
         if (engine::AudioSource* s = o.声音.Get()) s->Stop();
         // The teleport comes before 起跳, so the jump belongs to the new position. It uses the 旋光丸
         // target found by the box that 使用二技能 spawned before this stage began.
         二段瞬移(o);
         o.起跳(3, 11, 3);
     }},
    {"二技能2段", 1, [](I& o) { o.播放音效(20); o.闪光(0, 4); }},
    {"二技能2段", 2, [](I& o) { 抖动("上下", 2); o.生成攻击框(kS6); }},
    {"二技能2段", 3, [](I& o) { o.起跳(7, -23, 3); }},
    {"二技能2段", 4, [](I& o) { 抖动("上下", 1); o.生成攻击框(kS7); }},
    {"二技能2段", 5, [](I& o) { o.播放音效(3, 4); }},
    {"二技能2段", 6, [](I& o) { 特效(o, 4, "盖帽旋光丸爆炸"); }},
    {"二技能2段", 7, [](I& o) { o.水平冲刺(6, -25, 10); }},
    {"二技能2段", 8, [](I& o) { o.起跳(5, 11, 3); }},
    {"二技能2段", 9, [](I& o) { o.滞空(3); }},
    // The counter.
    {"防反成功", 0,
     [](I& o) {
         // Opens the choice for this counter: a skill pressed from here until event 2 overwrites
         // the 0. Without the reset, the choice of the previous counter would be repeated.
         o.防反是否能接技能 = 0;
         if (Character* a = o.防反对方.Get(); a && a->底座位置) {
             const engine::Vec3 p = a->底座位置->position();
             // The mark stands 1.5 in front of the attacker, using his facing for the offset but
             // the fighter's own facing for its direction.
             o.防反标 = o.生成攻击特效(o.技能特效(0), {p.x + 1.5f * a->攻击方向.x, p.y}, {1, 1}, static_cast<int>(朝向(o)),
                                     "防反成功标", &o, o.角色归属, "暂无", 0);
         }
         o.时停(0.4f);
     }},
    {"防反成功", 1, [](I& o) { o.闪光(0, 0); }},
    {"防反成功", 2, [](I& o) { 防反成功2(o); }},
    {"防反成功", 3,
     [](I& o) {
         // Only a counter with no stored skill gets this far, since 防反成功2 has otherwise already
         // switched to 防反1 or 防反2.
         o.播放音效(34);
         特写({身体(o).x + 3 * 朝向(o), 相机y(o), 0}, 60, 0.6f, 1, 60);
         o.水平冲刺(3, 65, 40);
         o.生成攻击框(kC1);
         o.结束滤镜("Ilvosk滤镜3", 0);
     }},
    {"防反成功", 4, [](I&) { 抖动("上下", 3); }},
    {"防反1", 0, [](I& o) { o.防反标 = 特效(o, 0, "防反成功一技能标", 2); }},
    {"防反1", 1, [](I& o) { 烟(o, "冲刺烟雾"); o.水平冲刺(4, 85, 80); o.生成抓取框(kG1); }},
    {"防反1", 2,
     [](I& o) {
         // 抓取回调 has set this flag if kG1, spawned at event 1, caught someone. On a miss the same
         // stage is entered again with 265 as its last argument and the filter is closed.
         if (o.是否抓取) {
             o.闪光(0, 0);
             o.闪光(4, 0);
         } else {
             o.攻击转阶段("防反1", "防反1", 265);
             o.关闭滤镜();
         }
     }},
    {"防反1", 3,
     [](I& o) {
         o.播放音效(21);
         // The mark was placed 2 ahead by event 0. It may have gone inactive since, in which case
         // the fighter rises from where he is.
         if (engine::GameObject* mark = o.防反标.Get(); mark && mark->activeInHierarchy()) 移到(o, mark->transform()->position());
         o.滞空(6);
         o.起跳(2, 0.4f, 1);
         o.闪光(0, 0);
         o.闪光(0, -2);
     }},
    {"防反1", 4,
     [](I& o) {
         const engine::Vec3 b = 底座(o);
         特写({b.x, b.y + 2, 0}, 200, 2, 0.9f, 200, true);
         o.结束滤镜("Ilvosk滤镜4", 0);
         o.生成纯特效({.特效 = o.技能特效(3), .生成位置 = {b.x, b.y}, .水平方向 = static_cast<int>(朝向(o)), .动画 = "Ilvosk防反迅雷印",
                  .绑定角色 = &o});
         // The base position is taken and the effect placed before this dive is started, so the
         // effect marks the ground point below the fighter.
         o.起跳(17, -45, -25);
     }},
    {"防反1", 5,
     [](I& o) {
         o.播放音效(28);
         // The flag has served its purpose once event 2 has read it, so it is dropped before the
         // second grab, kG2, is spawned.
         o.是否抓取 = false;
         模糊(0, 2, 0.3f);
         o.落地();
         const engine::Vec3 b = 底座(o);
         特写({b.x, b.y + 3.5f, 0}, 200, 2, 0.8f, 200, true);
         o.生成抓取框(kG2);
         抖动("上下", 3);
     }},
    {"防反1", 6,
     [](I& o) {
         o.播放音效(29);
         模糊(1, 0, 0.3f);
         const engine::Vec3 b = 底座(o);
         特写({b.x, b.y + 3, 0}, 200, 2, 0.7f, 200, true);
         // This strike follows the grab of event 5 and, through its 破抓标志, carries that grab's tag;
         // its callback slows a target that is not in "抓取".
         o.生成攻击框(kC2);
         抖动("定格", 2);
     }},
    {"防反1", 7, [](I& o) { const engine::Vec3 b = 底座(o); 特写({b.x, b.y + 2, 0}, 2, 1, 1, 2, true); }},
    {"防反1", 8, [](I& o) { o.播放音效(9); }},
    {"防反2", 0,
     [](I& o) {
         // Has to come before kC3 is spawned: the box's callback fills 追踪目标 again, so at event 1 a
         // non-null value means that this kick connected.
         o.追踪目标 = nullptr;
         烟(o, "防反二技能", "跟随底座");
         模糊(2, 0, 0.25f);
         o.水平冲刺(1, 85, 100);
         o.生成攻击框(kC3);
     }},
    {"防反2", 1,
     [](I& o) {
         if (o.追踪目标 != nullptr) o.闪光(0, 0);
         else o.攻击转阶段("防反2", "防反2", 285);
     }},
    {"防反2", 2,
     [](I& o) {
         Character* t = o.追踪目标.Get();
         if (!t || !t->底座位置) return;
         // Uses the height of the target's body, or of its base when it has no 角色位置. The fighter's
         // body is set 2 above that, so a target at height 5 puts him at 7, and then his base
         // joins the target's.
         const float sy = t->角色位置 ? t->角色位置->position().y : t->底座位置->position().y;
         if (o.角色位置) o.角色位置->SetPosition({o.角色位置->position().x, sy + 2, 0});
         移到(o, t->底座位置->position());
         o.闪光(0, 0);
     }},
    {"防反2", 3, [](I& o) { o.生成攻击框(kC4); }},
    {"防反2", 4,
     [](I& o) {
         o.滞空(3.6f);
         o.播放音效(12);
         // The target is fetched again because it may have gone since event 2. In that case only
         // the move is skipped, and the hover, shot and flash still happen.
         if (Character* t = o.追踪目标.Get(); t && t->底座位置) 移到(o, t->底座位置->position());
         特写({身体(o).x, 身体(o).y + 1, 0}, 200, 2, 0.7f, 200);
         o.闪光(0, 0);
     }},
    {"防反2", 5,
     [](I& o) {
         o.播放音效(25, 26);
         模糊(0, 4, 0.3f);
         // The shot takes x from the body but height from the base, so it stays 3 above the ground
         // point however high the fighter hovers.
         特写({身体(o).x, 底座(o).y + 3, 0}, 60, 1.2f, 1.1f, 20);
         特效(o, 0, "防反旋光丸");
     }},
    {"防反2", 6, [](I& o) { o.播放音效(10); o.水平冲刺(5, -15, 5); o.起跳(100, -15, -10); }},
    {"防反2", 7, [](I& o) { o.播放音效(19); o.生成攻击框(kC5); }},
};

}  // namespace

void Ilvosk::A动画事件(int 触发帧) {
    // The base class handles the event first, and only then does this fighter's own handling run.
    Character::A动画事件(触发帧);
    switch (触发帧) {
        // Numbers -11 to -1 mean the same in every clip and return without touching the table.
        // Reusing one of them for a row in k帧表 would leave that row unreachable.
        case -11: 播放音效(35); return;
        case -10: 播放音效(40); return;
        case -9: 播放音效(39); return;
        case -8: 播放音效(33); return;
        case -7: 播放音效(32); return;
        case -6: 播放音效(31); return;
        case -5: 波(*this, "波4"); return;
        case -4: 波(*this, "波3"); return;
        case -3: 波(*this, "波2"); return;
        case -2: 波(*this, "波1"); return;
        // The kunai are created at the body's position at this moment, so the timing of this event
        // in the clip decides where they start.
        case -1: 普攻生成苦无(transform()->position()); return;
        default: break;
    }
    // 当前动画名 is read only here, after the base class has run, and together with the event number it
    // selects the row.
    执行帧事件<Ilvosk>("Ilvosk帧表", k帧表, *this, 当前动画名, 触发帧);
}
