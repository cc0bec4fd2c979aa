/*
 * Turns animation events of the skill effects into boxes, grabs, throws and camera work. B动画事件
 * looks up the playing clip and event number in k帧表, and the row it finds acts, often by spawning
 * one of the constant boxes. A landed grab returns through 抓取回调 with its tag, which lists the
 * opponent in 二段抓取 or 普攻抓取 or sets a flag for later events to read. Update carries the opponents
 * in 二段抓取 each frame until an event clears the list. OnEnable resets all this state because the
 * objects are pooled.
 */
#include "roster/celestial/Nerrath/Nerrath技能特效脚本.h"

#include "battle/战斗通用事件.h"
#include "battle/显示UI脚本.h"
#include "battle/镜头效果.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "fighter/Character.h"
#include "fighter/帧事件表.h"
#include "roster/celestial/Nerrath/Nerrath.h"
#include "roster/celestial/天族框行.h"

ENGINE_REGISTER_COMPONENT(Nerrath技能特效脚本);

namespace {

using namespace 天族框;
using namespace 镜头效果;
using S = Nerrath技能特效脚本;

constexpr 效 飞2(float a) { return {"击飞", a, "空中受击2"}; }
constexpr 行 带(行 r, float 低, float 高) { r.高度 = {false, 低, 高}; return r; }
constexpr 抓 带(抓 r, float 低, float 高) { r.高度 = {false, 低, 高}; return r; }
constexpr 抓 抓G(const char* 豆, int 伤害, int 强度, 框跟随值 跟随, float dx, float 宽, float 深, float 高, float 持续,
                 const char* 标志, const char* 效果, float 抓高, const char* 动作, float 时间, float 偏移,
                 const char* 破抓, int 音 = 0) {
    抓 r = 无退(G(豆, 豆, 伤害, 跟随, dx, 宽, 深, 高, 持续, 标志, 效果, 抓高, 动作, 时间, 偏移, 破抓, 音));
    r.强度 = 强度;
    return r;
}

// The attract fields: knock-back strength 2 with no direction, speed or drag.
constexpr 行 场(float dx, float 宽, float 高, int 伤害, int 强度, 效 浮空, 效 站立, 效 躺地) {
    return 退向(B("一技能", "一技能", 伤害, 强度, 不, dx, 宽, 2.2f, 高, 0.2f, 浮空, 站立, 躺地, 2, 0, 0, 1), 0);
}
constexpr 行 k天牵1a = 抖(吸(场(6.5f, 17, 7, 70, 1, 飞(4), 僵(1, "地面受击2"), 飞(4)), "水平吸附", -3.5f, 0.15f, 20), "单次", 2);
constexpr 行 k天牵1b = 抓效(抖(吸(场(6.5f, 17, 7, 70, 2, 浮(1.5f), 僵(2, "地面受击2"), 浮(1.5f)), "水平吸附", -3.5f, 0.15f, 68), "单次", 2), 僵(2, "地面受击2"));
// The held variant: 350 damage instead of 250 and a grab time of 3 instead of 0.15. Its tag 引力抓取3
// passes the victim's base to the owner as 长按抓取角色 and leaves 普攻抓取 alone, so this effect does not
// throw the victim itself.
constexpr 抓 k天牵1长按 = 抓回(抖(抓G("一技能", 350, 2, 不, 2.77f, 8, 2.2f, 7, 0.2f, "引力天牵", "固定抓取", 0, "地面受击1", 3, 1.23f, "无"), "单次", 3), "引力抓取3");
// The tap variant: its tag 引力抓取2 lists the victim in 普攻抓取, and event 3 of the same clip launches
// it with force 13.
constexpr 抓 k天牵1点按 = 抓回(滤(抖(抓G("一技能", 250, 2, 不, 2.77f, 8, 2.2f, 7, 0.2f, "引力天牵", "固定抓取", 1, "空中受击1", 0.15f, 0.23f, "无"), "单次", 3), "闪白"), "引力抓取2");
constexpr 行 k天牵2a = 抖(吸(场(6, 15, 12, 70, 2, 飞(5), 僵(1, "地面受击2"), 飞(5)), "水平吸附", 0, 0.4f, 20), "单次", 1);
// Its tag 引力抓取1 sets 抓取命中, which event 5 of "引力天牵2" reads. Without the tag, a grab that landed
// would still be cancelled as a miss.
constexpr 抓 k天牵2b = 抓回(抖(抓G("一技能", 70, 2, 不, 4.6f, 11, 2.2f, 12, 0.2f, "引力天牵1", "固定抓取", 5, "抓取受击1", 0.3f, 1.4f, "引力天牵1"), "单次", 1), "引力抓取1");
constexpr 抓 k天牵2c = 抓回(抖(抓G("一技能", 150, 2, 不, 4.6f, 11, 2.2f, 12, 0.2f, "引力天牵1", "原地抓取", 5, "空中受击1", 0.3f, 1.4f, "引力天牵1"), "单次", 1), "引力抓取");
constexpr 行 k天牵2d = 抖(抓效(无退(B("一技能", "一技能", 240, 2, 不, 4, 11, 2.2f, 12, 0.2f, 飞(18), 飞(18), 飞(18), 0, 0, 0, 1)), 飞(18), "引力天牵1"), "两次", 3);
constexpr 行 k天牵3a = 抖(吸(场(7, 18, 7, 70, 1, 飞(2), 僵(1, "地面受击2"), 飞(2)), "水平吸附", -4, 0.4f, 20), "单次", 2);
constexpr 行 k天牵3b = 抓效(抖(吸(场(7, 18, 7.5f, 70, 2, 浮(2), 僵(2, "地面受击2"), 浮(2)), "水平吸附", -4, 0.5f, 68), "单次", 2), 僵(2, "地面受击2"));
constexpr 抓 k四a抓取 = 抓回(抖(抓G("普攻", 160, 2, 不, 0.3f, 9, 1.5f, 10, 0.15f, "Zimrath普攻", "固定抓取", 0, "躺地", 1, 0.2f, "无"), "单次", 3), "4a抓取");
// The shockwaves' boxes sit at the owner's base and report to the owner.
constexpr 行 震(效 浮空, 效 站躺, 抖动类型值 抖类, int 抖级) {
    return 回(花(抖(退向(B("二技能", "二技能", 100, 1, 底, 0, 16, 2.5f, 10, 0.2f, 浮空, 站躺, 站躺, 1, 0, 0, 1), 0), 抖类, 抖级), "打击", 1), "大斥力");
}
constexpr 行 k天震0 = 震(飞(3), 飞(6), "单次", 1);
constexpr 行 k天震1 = 震(飞(15), 飞(15), "两次", 3);
constexpr 行 k天震2 = 回(花(抖(抓效(B("二技能", "二技能", 500, 1, 底, 0, 13, 2.2f, 7, 0.15f, 飞(18), 飞(18), 飞(18), 1, 12, 5, 0), 飞(18), "Zimrath二技能"), "两次", 3), "打击", 1), "大斥力");
constexpr 行 k奥1a = 抖(吸(退向(B("奥义", "奥义", 100, 1, 不, 0, 28, 4.6f, 12, 0.2f, 飞2(4), 飞2(4), 飞2(4), 2, 0, 0, 1), 0), "中心吸附", 0, 0.15f, 25), "单次", 2);
// The first stage's grabs are chained by flag: this one sets 奥义抓, the next breaks 奥义抓 and sets
// 奥义抓1, the third breaks 奥义抓1 and sets 奥义抓2. Renaming a flag means changing the following row as
// well.
constexpr 抓 k奥1b = 抖(抓G("奥义", 400, 2, 不, 0, 20, 4.6f, 12, 0.2f, "奥义抓", "固定抓取", 3, "空中受击2", 3, 0, "无"), "两次", 3);
constexpr 抓 k奥1c = 抓回(抖(抓G("奥义", 550, 2, 不, 0, 20, 4.6f, 12, 0.2f, "奥义抓1", "固定抓取", 0.1f, "躺地", 1.8f, 0, "奥义抓"), "两次", 3), "彩蛋检测");
constexpr 抓 k奥1d = 抓回(抖(抓G("奥义", 200, 2, 不, 0, 20, 4.6f, 12, 0.2f, "奥义抓2", "固定抓取", 0.1f, "躺地", 2, 0, "奥义抓1"), "两次", 3), "引力抓取2");
constexpr 抓 k奥2a = 带(抖(抓G("奥义", 80, 2, 不, 0, 28, 4.6f, 13, 0.2f, "奥义抓2", "固定抓取", 8, "空中受击1", 8, 0, "奥义抓1"), "单次", 2), -1, 13);
// k奥2a holds its victims at height 8, so this hit and k奥2c use a band of 6 to 12 around them.
constexpr 行 k奥2b = 带(抖(抓效(B("奥义", "奥义", 100, 1, 不, 0, 20, 4.6f, 12, 0.2f, 飞(13), 僵(13, "空中受击1"), 飞(13), 1, 15, 8, 1), 飞(13), "奥义抓2"), "两次", 3), 6, 12);
constexpr 抓 k奥2c = 带(抓G("奥义", 800, 2, 不, 0, 20, 4.6f, 12, 0.2f, "奥义抓2", "固定抓取", 8, "空中受击1", 3, 0, "奥义抓2"), 6, 12);

engine::Vec3 根(const S& s) { return s.底座变换()->position(); }
// Null when the bound character is gone or is not a Nerrath, so callers test the result before
// using it.
Nerrath* 主(const S& s) { return dynamic_cast<Nerrath*>(s.绑定角色.Get()); }

void 特写(const S& s, float dy, float 速度, float 时间, float 缩放, float 缩放速度) {
    战斗通用事件* d = 战斗通用事件::Instance.Get();
    if (!d) return;
    const engine::Vec3 p = 根(s);
    d->镜头特写不限位({p.x, p.y + dy, 0}, 速度, 时间, 缩放, 缩放速度);
}

// A shockwave box at the owner's base, owned by the owner.
void 主框(const S& s, const 行& r) {
    if (Nerrath* n = 主(s)) n->生成攻击框(r);
}

// The owner goes into `stage` while it still plays `clip`.
void 主转(const S& s, const char* clip, const char* stage) {
    Nerrath* n = 主(s);
    // The clip test stops a late event from forcing the stage on an owner that has already left
    // `clip`, for instance after being hit.
    if (n && n->当前动画名 == clip) n->攻击转阶段(stage, stage, 0, false);
}

// Rows are matched by animator state name and event number, so both must stay in step with the
// animations.
const 帧事件行<S> k帧表[] = {
    {"引力天牵1", 0, [](S& s) { s.生成攻击框(k天牵1a); }},
    {"引力天牵1", 1, [](S& s) { s.生成攻击框(k天牵1b); }},
    {"引力天牵1", 2, [](S& s) { s.生成抓取框(s.是否长按 ? k天牵1长按 : k天牵1点按); }},
    {"引力天牵1", 3, [](S& s) { s.发射(13, false, true); }},
    {"引力天牵2", 0, [](S& s) { s.生成攻击框(k天牵2a); }},
    {"引力天牵2", 1, [](S& s) { s.生成抓取框(k天牵2b); }},
    {"引力天牵2", 3, [](S& s) { s.生成抓取框(k天牵2c); }},
    {"引力天牵2", 4, [](S& s) { s.二段抓取.clear(); s.生成攻击框(k天牵2d); }},
    {"引力天牵2", 5,
     [](S& s) {
         // A landed k天牵2b lets the clip run on. After a miss the effect goes back to its pool, and
         // the owner, fetched beforehand, is sent to the cancel stage if it is still in "一技能2段".
         if (s.抓取命中) return;
         Nerrath* n = 主(s);
         s.对象池销毁();
         if (n && n->当前动画名 == "一技能2段") n->攻击转阶段("一技能2段取消", "一技能2段取消", 0, false);
     }},
    {"引力天牵3", 0, [](S& s) { s.生成攻击框(k天牵3a); }},
    {"引力天牵3", 1, [](S& s) { s.生成攻击框(k天牵3b); }},
    {"4a抓取", 0, [](S& s) { s.生成抓取框(k四a抓取); }},
    {"4a抓取", 1,
     [](S& s) {
         Nerrath* n = 主(s);
         // The owner's flag is set by the 4a抓取 callback. 发射 empties the list itself; the clear
         // after it covers an unset flag or a missing owner, so no victim is left over for a later
         // throw.
         if (n && n->普攻抓取) s.发射(12, true, false);
         s.普攻抓取.clear();
     }},
    {"斥力天震", 0, [](S& s) { 主框(s, k天震0); }},
    {"斥力天震", 1, [](S& s) { 主框(s, k天震1); }},
    {"斥力天震2", 0, [](S& s) { 主框(s, k天震2); }},
    {"Varreth奥义1", 0, [](S& s) { if (s.是否二段) s.特效转阶段("Varreth奥义2", 0); }},
    {"Varreth奥义1", 1, [](S& s) { s.生成攻击框(k奥1a); }},
    {"Varreth奥义1", 2, [](S& s) { 径向模糊(3.5f, 1.5f); s.生成抓取框(k奥1b); }},
    {"Varreth奥义1", 3, [](S& s) { s.生成抓取框(k奥1c); }},
    {"Varreth奥义1", 4, [](S& s) { s.生成抓取框(k奥1d); }},
    {"Varreth奥义1", 5, [](S& s) { s.发射(9, false, true); }},
    {"Varreth奥义1", 6, [](S&) { 镜头恢复(); }},
    {"Varreth奥义1", 7, [](S&) { 镜头恢复(); }},
    {"Varreth奥义1", 8, [](S& s) { 主转(s, "奥义", "奥义2"); }},
    {"Varreth奥义1", 9, [](S& s) { s.播放音效(1); }},
    {"Varreth奥义1", 10, [](S& s) { 特写(s, 8, 20, 10, 0.8f, 10); }},
    {"Varreth奥义1", 11, [](S& s) { 特写(s, 4, 20, 10, 0.8f, 10); }},
    {"Varreth奥义2", 0, [](S& s) { 特写(s, 4, 20, 3, 0.4f, 100); }},
    {"Varreth奥义2", 1, [](S& s) { 特写(s, 3, 20, 10, 1.3f, 10); }},
    {"Varreth奥义2", 2, [](S& s) { s.生成抓取框(k奥2a); }},
    {"Varreth奥义2", 3, [](S&) { 抖动("上下", 3); }},
    {"Varreth奥义2", 4, [](S& s) { s.StartRoutine(s.抖动协程()); }},
    {"Varreth奥义2", 5, [](S& s) { s.生成攻击框(k奥2b); }},
    {"Varreth奥义2", 6, [](S&) { 镜头恢复(); }},
    {"Varreth奥义2", 7, [](S& s) { 特写(s, 2, 20, 10, 1.01f, 15); }},
    {"Varreth奥义2", 8, [](S& s) { 主转(s, "奥义", "奥义3"); }},
    {"Varreth奥义2", 9, [](S& s) { 抖动("定格", 2); 反色(0.2f); s.生成抓取框(k奥2c); }},
    {"Varreth奥义2", 10, [](S& s) { if (Nerrath* n = 主(s)) n->时停(1.4f); }},
};

// A caught opponent still in the battle.
Character* 活(const engine::Ref<Character>& c) {
    Character* p = c.Get();
    return p && !p->是否死亡 && p->底座位置 && p->gameObject() && p->gameObject()->activeInHierarchy() ? p : nullptr;
}

}  // namespace

void Nerrath技能特效脚本::Awake() {
    攻击特效脚本::Awake();
    // An authored hold point wins over the child looked up by name. With neither, the reference
    // stays empty and Update carries nobody.
    if (!二段位置)
        if (engine::Transform* root = 底座变换())
            if (engine::Transform* t = root->Find("二段位置")) 二段位置 = t;
}

// A reused object keeps nothing of its last use: no catches, no variant, no second stage.
void Nerrath技能特效脚本::OnEnable() {
    攻击特效脚本::OnEnable();
    抓取命中 = 是否长按 = 是否二段 = false;
    二段抓取.clear();
    普攻抓取.clear();
    抖动偏移 = 0;
}

// Leaving the stage mid-shake (the routine stops with it) puts the camera back where it was.
void Nerrath技能特效脚本::OnDisable() {
    // Stopped after its first step, the shake has an offset of 2.5, so the camera moves down by
    // 2.5. The offset is zeroed separately because 镜头移动 leaves it unchanged when there is no
    // camera.
    if (抖动偏移 != 0) 镜头移动(-抖动偏移);
    抖动偏移 = 0;
    攻击特效脚本::OnDisable();
}

void Nerrath技能特效脚本::Update() {
    攻击特效脚本::Update();
    engine::Transform* hold = 二段位置.Get();
    if (!hold) return;
    const engine::Vec3 at = hold->position();
    const float groundY = 根(*this).y;
    for (const engine::Ref<Character>& c : 二段抓取) {
        Character* p = 活(c);
        if (!p) continue;
        // The base stays on the effect's ground line while the body goes up to the hold point, so
        // the gap between them is the victim's height. Event 4 of "引力天牵2" clears the list before
        // its launch of 18, since a listed opponent would be put back here every frame.
        p->底座位置->SetPosition({at.x, groundY, 0});
        p->transform()->SetPosition(at);
    }
}

void Nerrath技能特效脚本::发射(float 力度, bool 击退, bool 看长按) {
    if (!(看长按 && 是否长按)) {
        for (const engine::Ref<Character>& c : 普攻抓取) {
            Character* p = 活(c);
            if (!p) continue;
            // "4a抓取" passes 12 with 击退, so its victims are also pushed along the effect's facing;
            // the other callers only launch.
            p->击飞(2, 力度, "空中受击1");
            if (击退) p->击退("水平击退", 2, 攻击方向, 11, 6);
        }
    }
    普攻抓取.clear();
}

void Nerrath技能特效脚本::镜头移动(float dy) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera || !camera->gameObject()) return;
    engine::Transform* t = camera->transform();
    const engine::Vec3 p = t->position();
    t->SetPosition({p.x, p.y + dy, p.z});
    // Counted only once the camera has moved; otherwise OnDisable would undo a shift that never
    // took place.
    抖动偏移 += dy;
}

// Three moves, each followed by its opposite: 2.5 up, 1.8 down, 1 down. A full run takes about
// 0.18 seconds and sums to 0. Change a step together with its partner, or the camera stays shifted
// after the last line forgets the offset.
engine::Routine Nerrath技能特效脚本::抖动协程() {
    co_await engine::RealSeconds{0.0167f};
    镜头移动(2.5f);
    co_await engine::RealSeconds{0.035f};
    镜头移动(-2.5f);
    co_await engine::RealSeconds{0.035f};
    镜头移动(-1.8f);
    co_await engine::RealSeconds{0.03f};
    镜头移动(1.8f);
    co_await engine::RealSeconds{0.035f};
    镜头移动(-1);
    co_await engine::RealSeconds{0.03f};
    镜头移动(1);
    抖动偏移 = 0;
}

void Nerrath技能特效脚本::B动画事件(int 触发帧) {
    engine::Animator* animator = 特效动画.Get();
    if (!animator) return;
    执行帧事件<S>("Nerrath特效帧表", k帧表, *this, animator->CurrentStateName(), 触发帧);
}

// The tags are the strings given to 抓回 in the rows above and must match them exactly; an unknown
// tag does nothing. 命中目标 can be null, and the flags for a landed grab are set even then.
void Nerrath技能特效脚本::抓取回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    Nerrath* owner = 主(*this);
    if (回调效果 == "引力抓取") {
        if (命中目标) 二段抓取.emplace_back(命中目标);
    } else if (回调效果 == "引力抓取1") {
        抓取命中 = true;
    } else if (回调效果 == "引力抓取2") {
        if (!命中目标) return;
        普攻抓取.emplace_back(命中目标);
        命中目标->吸附(2, "水平吸附", 0, 0, 0.01f, 0);
    } else if (回调效果 == "引力抓取3") {
        抓取命中 = true;
        if (owner && 命中目标) owner->长按抓取角色 = 命中目标->底座位置.Get();
    } else if (回调效果 == "4a抓取") {
        if (命中目标) 普攻抓取.emplace_back(命中目标);
        if (owner) owner->普攻抓取 = true;
    } else if (回调效果 == "彩蛋检测") {
        engine::Transform* parent = 命中目标 ? 命中目标->transform()->parent() : nullptr;
        if (parent && parent->gameObject()->name == "Cindrow(Clone)")
            if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->字幕显示("Cindrow，一路走好。", 2);
    }
}
