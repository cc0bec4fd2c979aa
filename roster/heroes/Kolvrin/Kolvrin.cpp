/*
 * Turns button presses into attack stages. Each 使用 method checks the hit state, cooldowns and
 * follow-up windows such as 普攻可接 and 组合技可接, then calls 攻击转阶段. 命中回调 and 抓取回调 record what a move
 * achieved (二技能冲刺命中, 子技能一可接, the reflection), and later presses and the icons depend on it. Update
 * runs the timers, the strong variant's energy and the icons, and ends with 奥义维护, which releases a
 * fighter its ultimate has frozen or hidden.
 */
#include "battle/镜头效果.h"
#include "roster/heroes/Kolvrin/Kolvrin.h"

#include <algorithm>

#include "battle/战斗通用事件.h"
#include "battle/显示UI脚本.h"
#include "control/人机控制脚本.h"
#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "roster/heroes/Kolvrin/Kolvrin特效脚本.h"
#include "summon/秘卷通灵功能.h"
#include "fighter/角色面板.h"
#include "fighter/攻击框行.h"

ENGINE_REGISTER_COMPONENT(Kolvrin);

void Kolvrin::推送图标() {
    角色面板::技能图标更新(*this, {.一技能 = 角色面板::图标(*this, 0), .二技能 = 角色面板::图标(*this, 1), .奥义 = 角色面板::图标(*this, 2)});
    角色面板::能量条图标更新(*this, 角色面板::图标(*this, 8));
}

void Kolvrin::Start() {
    Character::Start();
    推送图标();
    // 50 is the price of one sub-skill, so the strong variant starts able to pay for one.
    if (是强者()) 当前能量 += 50;
}

void Kolvrin::切换上场() { 推送图标(); }

void Kolvrin::Update() {
    Character::Update();
    const float dt = engine::Time::deltaTime();
    角色面板::专属秘卷图标替换(*this, 专属秘卷图标替换, "复", 7);
    // Both windows stand still while 是否时停 is set, so a time stop does not eat into them.
    for (float* t : {&反弹可触发计时, &巨兽弹组合技可接计时})
        if (*t > 0 && !是否时停) {
            *t -= dt;
            if (*t <= 0) *t = 0;
        }
    if (是强者()) {
        // Refilling 50 takes about 11.1 s (50 / 4.5). The cap also trims energy that hits have
        // added beyond 总能量, and the next line derives the sub-skill window afresh every frame,
        // whatever a hit or a use has set.
        当前能量 = std::min(当前能量 + 4.5f * dt, 总能量);
        子技能一可接 = 当前能量 >= 50;
    }
    if (子技能一可接) 角色面板::子技能启用(*this, {.子技能一 = 角色面板::图标(*this, 3), .子技能二 = 角色面板::图标(*this, 4)});
    else 角色面板::子技能关闭(*this, 3);
    // The icon shows what skill one would do now: the two tests repeat the combo conditions of
    // 使用一技能 without the cooldown, so change them together.
    std::string icon = 角色面板::图标(*this, 0);
    if ((攻击状态 == "二技能1段" || 攻击状态 == "二技能空中") && 组合技可接 && 二技能冲刺命中) icon = 角色面板::图标(*this, 5);
    else if (攻击状态 == "二技能反弹" && 巨兽弹组合技可接计时 > 0) icon = 角色面板::图标(*this, 6);
    当前一技能图标 = icon;
    角色面板::技能图标更新(*this, {.一技能 = icon, .二技能 = std::string(), .奥义 = std::string()});
    奥义维护();
}

void Kolvrin::交给特效(engine::GameObject* 特效) {
    奥义驱动特效 = 特效;
    Kolvrin特效脚本* s = 特效 ? 特效->GetComponentInChildren<Kolvrin特效脚本>(true) : nullptr;
    // The object is pooled, so a reference alone could point to a later use of it; the stored
    // count lets 奥义维护 tell the two apart.
    奥义驱动代数 = s ? s->出池代数 : 0;
}

void Kolvrin::奥义维护() {
    if (!奥义定身 && !奥义隐身) return;
    engine::GameObject* g = 奥义驱动特效.Get();
    Kolvrin特效脚本* s = g ? g->GetComponentInChildren<Kolvrin特效脚本>(true) : nullptr;
    const bool effectLive = s && g->activeInHierarchy() && s->是否同一次出池(奥义驱动代数) && s->绑定角色.Get() == this;
    const bool inStage = 攻击状态 == "奥义" || 攻击状态 == "奥义长按";
    if (effectLive && inStage && 受击状态 == "无") return;
    // Losing just the effect ends the freeze, but a hidden fighter stays hidden until the stage
    // ends or it is hit. That is why the inner test repeats the first two conditions and leaves
    // out `effectLive`.
    if (!inStage || 受击状态 != "无" || (奥义定身 && !effectLive)) {
        if (奥义定身 && 是否动画停止) 动画停止解除();
        奥义定身 = false;
        if (奥义隐身 && (!inStage || 受击状态 != "无")) {
            奥义隐身 = false;
            if (是否消失) 消失解除();
        }
    }
}

// Runs after the base class and adjusts its result by clip. The second rule sets level 1 whatever
// the level was, the third leaves level 2 and above alone, and the last takes the normal chain
// down to 0. While 是否霸体 is set, only the rule for level 3 applies.
void Kolvrin::霸体更新() {
    Character::霸体更新();
    const std::string& clip = 当前动画名;
    if (clip == "奥义" || clip == "仙灵形态") 霸体等级 = 3;
    if (!是否霸体 && 属于(clip, {"一技能1段", "二技能1段", "二技能空中", "二技能反弹", "子技能二1段"})) 霸体等级 = 1;
    if (!是否霸体 && 霸体等级 < 2 && 属于(clip, {"子技能一1段", "组合技一", "组合技二"})) 霸体等级 = 1;
    if (!是否霸体 && 霸体等级 >= 1 &&
        属于(clip, {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段", "普攻5段2", "普攻5段3"}))
        霸体等级 = 0;
}

// The free, standing and lying reactions are "暂无"; just a held target is thrown up, by 被抓. The box
// sits 2 in front of the base and is matched to the grab by 破抓标志.
void Kolvrin::释放抓取() {
    生成攻击框(攻击框行{.说明 = "普攻", .伤害 = 50, .强度 = 0, .宽 = 12, .深 = 2, .持续 = 0.15f, .高度 = {.高 = 8},
                        .浮空 = {"暂无", 6, "空中受击2"}, .站立 = {"暂无", 6, "空中受击2"}, .躺地 = {"暂无", 6, "空中受击2"},
                        .击退 = {"水平击退", 0, 5, 8}, .卡肉 = 0.1f, .抖动 = {"暂无", 1}, .火花 = {"暂无", 5},
                        .被抓 = {"浮空", 1.5f, "空中受击2"}, .破抓标志 = "Kolvrin普攻抓取"},
               {底座位置 ? 底座位置->position().x + 2 * 攻击方向.x : 0, 底座位置 ? 底座位置->position().y : 0}, 攻击方向.x);
}

void Kolvrin::使用普攻() {
    if (受击状态 != "无") return;
    // `s` is a reference to 攻击状态, not a copy, so it must be read before 攻击转阶段 is called; that is
    // why `next` is worked out first.
    const std::string& s = 攻击状态;
    if (普攻可接 && (s == "普攻3段" || s == "普攻2段" || s == "普攻1段")) {
        const char* next = s == "普攻3段" ? "普攻4段" : s == "普攻2段" ? "普攻3段" : "普攻2段";
        // Closing the window before the change makes one opening good for one press.
        普攻可接 = false;
        攻击转阶段(next, next, 0);
    } else if (s == "无") {
        普攻可接 = false;
        攻击转阶段("普攻1段", "普攻1段", 0);
    } else if ((s == "二技能1段" || s == "二技能空中") && 普攻可接) {
        普攻可接 = false;
        攻击转阶段("二技能反弹", "二技能反弹", 0);
        技能冷却("二技能", 8);
    } else if (s == "奥义长按" && 奥义长按特效) {
        engine::GameObject* g = 奥义长按特效.Get();
        Kolvrin特效脚本* fx = g ? g->GetComponentInChildren<Kolvrin特效脚本>(true) : nullptr;
        if (!fx || !fx->奥义可发射) return;
        const float x = 输入方向.x * 攻击方向.x;
        // Multiplying by the facing makes the aim relative: facing -1 with the stick at -1 gives
        // 1, forward, type 3. A neutral stick gives 1 and back gives 2; a value in between gives 0
        // and no shot.
        const int type = x == 0 ? 1 : x == -1 ? 2 : x == 1 ? 3 : 0;
        if (type) fx->奥义长按发射(type);
    } else if (是强者() && s == "一技能1段" && 组合技可接) {
        组合技可接 = false;
        攻击转阶段("组合技二", "组合技二", 0);
    }
}

void Kolvrin::使用一技能() {
    if (受击状态 != "无") return;
    const std::string& s = 攻击状态;
    // The two combos are tested before the plain skill, since their stages would otherwise fall to
    // it whenever 一技能可接 is open. They cost a cooldown of 10 instead of 12.
    if ((s == "二技能1段" || s == "二技能空中") && 一技能冷却计时 <= 0 && 组合技可接 && 二技能冲刺命中) {
        技能冷却("一技能", 10);
        攻击转阶段("组合技一", "组合技一", 0);
    } else if (s == "二技能反弹" && 一技能冷却计时 <= 0 && 巨兽弹组合技可接计时 > 0) {
        巨兽弹组合技可接计时 = 0;
        技能冷却("一技能", 10);
        攻击转阶段("组合技二", "组合技二", 0);
        变速解除();
    } else if ((s == "无" || 一技能可接) && 一技能冷却计时 <= 0 && 浮空高度 < 1) {
        落地();
        技能冷却("一技能", 12);
        攻击转阶段("一技能1段", "一技能1段", 0);
    } else if ((s == "无" || 一技能可接) && 一技能冷却计时 <= 0) {
        技能冷却("一技能", 12);
        // From a height of 1 or more the same clip starts at frame 7, and the sound, jump and hang
        // are started by hand here.
        攻击转阶段("一技能1段", "一技能1段", 7);
        播放音效(17);
        起跳(0.1f, 5, 0);
        滞空(5);
    } else if (s == "普攻4段" && 组合技可接 && 一技能冷却计时 <= 0) {
        技能冷却("一技能", 12);
        攻击转阶段("一技能1段", "一技能1段", 0);
        // The fourth hit still holds its target; cancelling it has to let the target go, here and
        // in the other moves that branch from "普攻4段".
        释放抓取();
    }
}

void Kolvrin::使用二技能() {
    if (受击状态 != "无") return;
    if ((攻击状态 == "无" || 二技能可接) && 二技能冷却计时 <= 0) {
        技能冷却("二技能", 8);
        const char* clip = 浮空高度 < 0.5f ? "二技能1段" : "二技能空中";
        攻击转阶段(clip, clip, 0);
    } else if (攻击状态 == "普攻4段" && 组合技可接 && 二技能冷却计时 <= 0) {
        技能冷却("二技能", 8);
        攻击转阶段("二技能1段", "二技能1段", 0);
        释放抓取();
    }
}

// Both sub-skills share 子技能一可接, so using one closes the other. The normal variant pays with a
// cooldown of 12 on skill two and may cancel the dash; the strong one pays 50 energy, and from the
// fourth hit it also frees the held target.
void Kolvrin::子技能(const char* clip) {
    if (受击状态 != "无" || !子技能一可接) return;
    const std::string& s = 攻击状态;
    if (!是强者() && (s == "无" || (组合技可接 && (s == "二技能1段" || s == "二技能空中")))) {
        技能冷却("二技能", 12);
        子技能一可接 = false;
        攻击转阶段(clip, clip, 0);
    } else if (是强者() && (秘卷通灵可接 || s == "无") && 当前能量 >= 50) {
        当前能量 -= 50;
        落地();
        子技能一可接 = false;
        攻击转阶段(clip, clip, 0);
    } else if (是强者() && s == "普攻4段" && 组合技可接 && 当前能量 >= 50) {
        当前能量 -= 50;
        落地();
        子技能一可接 = false;
        攻击转阶段(clip, clip, 0);
        释放抓取();
    }
}

void Kolvrin::使用子技能一() { 子技能("子技能一1段"); }
void Kolvrin::使用子技能二() { 子技能("子技能二1段"); }

void Kolvrin::秘卷或专属() {
    if (绑定秘卷 == "复") {
        攻击转阶段("秘卷", "仙灵形态", 0);
        霸体等级 = 3;
        落地();
        秘卷冷却计时 = 25;
        // Takes 6 s off what is left of both skills: 10 s becomes 4 s.
        技能冷却("二技能", 二技能冷却计时 - 6);
        技能冷却("一技能", 一技能冷却计时 - 6);
        // The result is kept between 0.1 and 15, so with 2 s left the timer goes to 0.1 and not to
        // -1.
        替身冷却计时 = std::clamp(替身冷却计时 - 3, 0.1f, 15.0f);
        return;
    }
    攻击转阶段("秘卷", "秘卷通灵", 0);
    霸体等级 = 3;
    落地();
    急停();
    if (秘卷通灵功能* service = 秘卷通灵功能::Instance.Get()) service->秘卷(绑定秘卷, this);
}

void Kolvrin::使用秘卷() {
    const bool free = 受击状态 == "无" && 秘卷冷却计时 <= 0 && !是否时停;
    if (free && (攻击状态 == "无" || 秘卷通灵可接)) {
        秘卷或专属();
    } else if (free && 攻击状态 == "普攻4段" && 组合技可接) {
        释放抓取();
        秘卷或专属();
    } else if (受击状态 != "无" && 受击状态 != "抓取" && 秘卷冷却计时 <= 0 && !是否时停) {
        if (秘卷通灵功能* service = 秘卷通灵功能::Instance.Get()) service->受击秘卷(绑定秘卷, this);
    }
}

void Kolvrin::使用通灵() {
    const bool free = 受击状态 == "无" && 通灵冷却计时 <= 0 && !是否时停;
    // Handled here just because the fourth hit's target must be freed first; other cases go to the
    // base class.
    if (free && 攻击状态 == "普攻4段" && 组合技可接 && !秘卷通灵可接) {
        释放抓取();
        攻击转阶段("通灵", "秘卷通灵", 0);
        霸体等级 = 3;
        落地();
        急停();
        if (秘卷通灵功能* service = 秘卷通灵功能::Instance.Get()) service->通灵(绑定通灵, this);
        return;
    }
    Character::使用通灵();
}

void Kolvrin::使用奥义() {
    // Needs at least 4 points and spends whatever is there. A second press inside the 组合技可接 window
    // asks for the held continuation instead.
    if (当前奥义点数 > 3 && 受击状态 == "无" && (攻击状态 == "无" || 奥义可接) && !是否时停) {
        攻击转阶段("奥义", "奥义", 0);
        当前奥义点数 = 0;
        落地();
        if (显示UI脚本* hud = 角色面板::界面()) hud->状态UI更新();
        霸体等级 = 3;
    } else if (攻击状态 == "奥义" && 组合技可接) {
        组合技可接 = false;
        奥义是否长按 = true;
    }
}

void Kolvrin::子技能关闭(float time) { StartRoutine(子技能关闭协程(time)); }

engine::Routine Kolvrin::子技能关闭协程(float time) {
    co_await engine::Seconds{time};
    子技能一可接 = false;
}

void Kolvrin::纯特效(int 序号, engine::Vec2 at, const char* clip, bool 相机) {
    const engine::GameObject* tpl = 通用特效(序号);
    if (!tpl) return;
    // With `相机` the given position is replaced by the camera's; if there is no main camera, `at`
    // is used as passed.
    if (相机) {
        if (engine::Camera* camera = engine::Camera::main(); camera && camera->gameObject()) {
            const engine::Vec3 p = camera->transform()->position();
            at = {p.x, p.y};
        }
    }
    生成纯特效({.特效 = tpl, .生成位置 = at, .水平方向 = static_cast<int>(攻击方向.x), .动画 = clip, .跟随类型 = 相机 ? 跟随方式::跟随相机 : 跟随方式::不跟随,
           .绑定角色 = this});
}

engine::GameObject* Kolvrin::特效(int 序号, engine::Vec2 at, const char* clip, int 方向, int 特殊序号) {
    return 生成攻击特效(技能特效(序号), at, {1, 1}, 方向, clip, this, 角色归属, "暂无", 特殊序号);
}

// Shared by the trigger and the hit callback; both set 是否触发反弹 first, so one dash does not answer
// twice. The 0.6 s window set here is what lets skill one turn the dash into "组合技二".
void Kolvrin::反弹效果() {
    自身卡肉(0.35f);
    时停(0.35f);
    巨兽弹组合技可接计时 = 0.6f;
    镜头效果::抖动("定格", 1);
    纯特效(1, {}, "闪白", true);
    镜头效果::径向模糊(4, 0.5f);
    播放音效(36);
    Kolvrin生成弹墙();
}

void Kolvrin::Kolvrin触发反弹() {
    if (是否触发反弹) return;
    是否触发反弹 = true;
    if (显示UI脚本* hud = 角色面板::界面()) hud->字幕显示("原样奉还！", 2);
    反弹效果();
}

void Kolvrin::Kolvrin生成弹墙() {
    战斗通用事件* d = 战斗通用事件::Instance.Get();
    if (!d) return;
    // The wall stands past the edge the fighter faces and knocks back against that facing: with
    // facing 1 and an edge of 20 it is at 20.7 and pushes towards -1.
    const float x = 攻击方向.x == 1 ? d->地图x轴边缘[1] + 0.7f : d->地图x轴边缘[0] - 0.7f;
    const float y = 底座位置 ? 底座位置->position().y : 0;
    d->生成墙体框({.说明 = "弹墙", .墙体类型 = "反弹", .宽 = 3, .深 = 3, .高度 = {.高 = 10}, .持续 = 1, .伤害 = 200,
                   .强度 = 2, .击飞力度 = 13, .击退 = {"水平击退", 1, 25, 8}, .击退方向 = -static_cast<int>(攻击方向.x),
                   .卡肉 = 0.15f, .抖动 = {"单次", 2}}, {x, y}, this);
}

void Kolvrin::命中回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    if (回调效果 == "Kolvrin二技能判定") {
        // Tested before the flag is set, so a dash that hits several targets pays 50 energy once.
        if (是强者() && !二技能冲刺命中) 当前能量 += 50;
        二技能冲刺命中 = true;
        子技能一可接 = true;
        if (!是强者()) 子技能关闭(0.8f);
    } else if (回调效果 == "驱散霸体") {
        if (命中目标 && !命中目标->是否护盾 && 命中目标->是否霸体) 命中目标->霸体解除();
    } else if (回调效果 == "Kolvrin反弹检测" && !是否触发反弹) {
        if (是强者()) 当前能量 += 50;
        是否触发反弹 = true;
        反弹效果();
    }
}

void Kolvrin::抓取回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    if (回调效果 == "Kolvrin普攻抓取判定") {
        Kolvrin普攻抓取命中 = true;
    } else if (回调效果 == "彩蛋检测") {
        engine::GameObject* root = 命中目标 ? 命中目标->底座对象() : nullptr;
        if (root && root->name == "Gavrinn(Clone)")
            if (显示UI脚本* hud = 角色面板::界面()) hud->字幕显示("这点伎俩可拦不住我。", 2);
    }
}

// The tests are not exclusive, so one call may press several buttons; the 使用 methods decide what
// each press does.
void Kolvrin::困难人机自定义(人机控制脚本* 人机) {
    if (!人机) return;
    const float h = 人机->当前水平距离, v = 人机->当前竖直距离;
    const std::string& state = 人机->人机状态;
    if (state == "攻击" || state == "追击") {
        if (一技能冷却计时 <= 0 && h <= 18 && v <= 3 && 浮空高度 <= 0.5f) 按下(出招按键::一技能);
        if (一技能冷却计时 <= 0 && h <= 16 && v <= 2 && 浮空高度 > 0.5f) 按下(出招按键::一技能);
        if (二技能冷却计时 <= 0 && h > 4 && h <= 15 && v <= 1.5f) 按下(出招按键::二技能);
        if (子技能一可接 && h <= 10 && v <= 2) 按下(出招按键::子技能一);
        if (子技能一可接 && h <= 8 && v <= 2) 按下(出招按键::子技能二);
        if (一技能冷却计时 <= 0 && 攻击状态 == "二技能反弹" && h <= 22 && v <= 2) 按下(出招按键::一技能);
        // The distance limits belong to "二技能空中" alone; the ground dash is followed up at any
        // distance.
        if (state == "攻击" && (攻击状态 == "二技能1段" || (攻击状态 == "二技能空中" && h <= 8 && v <= 2.5f))) 按下(出招按键::普攻);
    } else if (state == "走位") {
        if (子技能一可接 && h <= 10 && v <= 2) 按下(出招按键::子技能一);
        if (二技能冷却计时 <= 0 && h <= 4 && v <= 1.5f) 按下(出招按键::二技能);
    }
}
