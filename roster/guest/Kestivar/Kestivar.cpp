/*
 * Drives a fighter whose hits open short windows that the next key press uses up. The 使用 methods
 * test 受击状态, 攻击状态 and the timers, then start a clip through 攻击转阶段. Results return through 命中回调 and
 * 抓取回调, which call 形态刷新 and open the second stages. Update drains the energy, ends the form when
 * it runs out, closes the sub-skill windows and redraws icons and bars.
 */
#include "battle/镜头效果.h"
#include "roster/guest/Kestivar/Kestivar.h"

#include "battle/显示UI脚本.h"
#include "control/人机控制脚本.h"
#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "fighter/子物体.h"
#include "fighter/攻击框行.h"
#include "fighter/角色面板.h"
#include "summon/秘卷通灵功能.h"

ENGINE_REGISTER_COMPONENT(Kestivar);

namespace {

using 镜头效果::径向模糊;

// The partner's burst around the fighter on the exclusive scroll.
constexpr 攻击框行 k傀儡术 = {.说明 = "普攻", .给豆类型 = "普攻", .伤害 = 150, .强度 = 1, .跟随 = "跟随底座", .宽 = 13,
                              .深 = 2.7f, .持续 = 0.2f, .高度 = {false, 0, 11.2f}, .浮空 = {"击飞", 12, "空中受击2"},
                              .站立 = {"击飞", 13, "空中受击1"}, .躺地 = {"击飞", 13, "空中受击2"},
                              .击退 = {"水平击退", 1, 5, 5}, .音效 = 8, .火花 = {"打击", 5}, .被抓 = {"击飞", 0, "受击动作"},
                              .破抓标志 = ""};

}  // namespace

// Without a base the origin is returned, so callers need no null check but would spawn their
// effects there.
engine::Vec3 Kestivar::底座() const { return 底座位置 ? 底座位置->position() : engine::Vec3{}; }

void Kestivar::图标(int a, int b) {
    角色面板::技能图标更新(*this, {.一技能 = 角色面板::图标(*this, a), .二技能 = 角色面板::图标(*this, b), .奥义 = 角色面板::图标(*this, 2)});
}

void Kestivar::形态刷新() {
    // Exactly 3 points are not enough, 4 are. The points are not spent, and a call while already
    // in the form refills the meter, so landing hits prolongs it.
    if (当前奥义点数 <= 3) return;
    特殊形态 = "雷凯";
    当前能量 = 总能量;
}

void Kestivar::Crastel子技能解锁() {
    角色面板::子技能一启用(*this, 角色面板::图标(*this, 3));
    子技能一可接 = true;
    // Update counts this down and closes the window. Unlocking again restarts the full 3 s.
    子技能1存在时间 = 3;
}

void Kestivar::Crastel子技能二解锁() {
    角色面板::子技能二启用(*this, 角色面板::图标(*this, 3));
    子技能二可接 = true;
    子技能2存在时间 = 3;
}

void Kestivar::Awake() {
    总能量 = 100;
    Character::Awake();
    // Searched for only when no reference has been set already.
    if (!雷凯) 雷凯 = 子物体(transform(), "雷凯");
    if (!雷凯1) 雷凯1 = 子物体(transform(), "雷凯1");
}

void Kestivar::Start() {
    Character::Start();
    形态刷新();
    切换上场();
}

void Kestivar::切换上场() {
    图标(0, 1);
    角色面板::能量条图标更新(*this, 角色面板::图标(*this, 6));
}

void Kestivar::Update() {
    Character::Update();
    const float dt = engine::Time::deltaTime();
    显示UI脚本* hud = 显示UI脚本::Instance.Get();
    // Written every frame before the drain below, so the strong variant loses at most one frame's
    // worth of energy and keeps the form.
    if (是强者()) {
        特殊形态 = "雷凯";
        当前能量 = 100;
    }
    if (一技能2段可接计时 > 0) {
        角色面板::技能图标更新(*this, {.一技能 = 角色面板::图标(*this, 4), .二技能 = std::string(), .奥义 = 角色面板::图标(*this, 2)});
        // The bar is the share of the 3 s window a hit opens: 1.5 s left gives 0.5.
        一技能黄条值 = 一技能2段可接计时 / 3;
    } else {
        一技能黄条值 = 0;
        角色面板::技能图标更新(*this, {.一技能 = 角色面板::图标(*this, 0), .二技能 = std::string(), .奥义 = 角色面板::图标(*this, 2)});
    }
    if (二技能2段可接计时 > 0) {
        角色面板::技能图标更新(*this, {.一技能 = std::string(), .二技能 = 角色面板::图标(*this, 5), .奥义 = 角色面板::图标(*this, 2)});
        二技能黄条值 = 二技能2段可接计时 / 3;
    } else {
        二技能黄条值 = 0;
        角色面板::技能图标更新(*this, {.一技能 = std::string(), .二技能 = 角色面板::图标(*this, 1), .奥义 = 角色面板::图标(*this, 2)});
    }
    // Flag and button are closed together on expiry. Using the sub-skill clears the flag but not
    // this timer, so the close runs once more when it ends.
    if (子技能1存在时间 > 0) {
        子技能1存在时间 -= dt;
        if (子技能1存在时间 <= 0) {
            子技能一可接 = false;
            角色面板::子技能关闭(*this, 1);
            子技能1存在时间 = 0;
        }
    }
    if (子技能2存在时间 > 0) {
        子技能2存在时间 -= dt;
        if (子技能2存在时间 <= 0) {
            子技能二可接 = false;
            角色面板::子技能关闭(*this, 2);
            子技能2存在时间 = 0;
        }
    }
    // Read before the drain, so when the energy runs out in this frame the two children are hidden
    // in the next one.
    const bool form = 在雷凯();
    if (engine::GameObject* g = 雷凯.Get()) g->SetActive(form);
    if (engine::GameObject* g = 雷凯1.Get()) g->SetActive(form);
    // At 5 a second a full meter of 100 lasts 20 s. Zero passes the test as well, so an empty
    // meter keeps setting 特殊形态 back to "暂无" until 形态刷新 fills it.
    if (当前能量 >= 0) {
        if (hud) hud->状态UI更新();
        当前能量 -= 5 * dt;
        if (当前能量 <= 0) {
            当前能量 = 0;
            特殊形态 = "暂无";
        }
    }
    // Asks 在雷凯() again instead of using form, because the drain above may just have ended it.
    if (攻击状态 == "无" && 受击状态 == "无" && 在雷凯()) {
        if (engine::Animator* a = 角色动画.Get()) a->Play(输入方向.x != 0 || 输入方向.y != 0 ? "移动" : "待机");
        // The form holds nothing up: free and past its jump (the hit path's last one outlasts the
        // clip), the fighter stands on its base as it does out of the form. The landing of a free
        // fighter in Character::冲刺 leaves every form alone (a flight form holds its fighter up),
        // so this ground form lands here; the two never both land, one being in the form and the
        // other out of it.
        if (!是否跳跃) 落地();
    }
}

void Kestivar::霸体更新() {
    // The base runs first, so the levels chosen below have the last word. Skill and combo clips
    // get 2 in the form, whatever 是否霸体 says; out of it they get 1, and normal attacks 0, unless
    // 是否霸体 is set.
    Character::霸体更新();
    const std::string& clip = 当前动画名;
    if (clip == "奥义" && 霸体等级 <= 2) {
        霸体等级 = 3;
    } else if (属于(clip, {"一技能1段", "一技能2段", "二技能1段", "二技能2段", "子技能一1段", "子技能一2段", "子技能二1段",
                          "子技能二2段", "慢放划普攻", "组合技1", "组合技2", "组合技1命中", "组合技2命中"})) {
        if (在雷凯()) 霸体等级 = 2;
        else if (!是否霸体) 霸体等级 = 1;
    } else if (属于(clip, {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段", "普攻6段"}) && !是否霸体) {
        霸体等级 = 0;
    }
}

void Kestivar::使用普攻() {
    if (受击状态 != "无") return;
    const char* next = nullptr;
    // The strong variant has a single normal attack, which can follow itself while 普攻可接 is set.
    if (是强者()) {
        if (攻击状态 == "无" || 普攻可接) next = "普攻6段";
    } else if (攻击状态 == "无") {
        next = "普攻1段";
    } else if (普攻可接) {
        static constexpr const char* chain[] = {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段"};
        // Stops at the fourth entry since the fifth has no successor: 普攻2段 leads to 普攻3段, while a
        // press during 普攻5段 leaves next null and is ignored.
        for (int i = 0; i < 4; ++i)
            if (攻击状态 == chain[i]) next = chain[i + 1];
    }
    if (!next) return;
    // Cleared so that one window yields one stage, however often the key is pressed.
    普攻可接 = false;
    攻击转阶段(next, next, 0);
}

void Kestivar::使用一技能() {
    // 二技能1段 is shut out even when 一技能可接 is set, so a press during it can reach the combo branch
    // alone.
    const bool free = 受击状态 == "无" && 攻击状态 != "二技能1段" && (攻击状态 == "无" || 一技能可接);
    if (free && 一技能冷却计时 <= 0 && 一技能2段可接计时 <= 0) {
        if (!是否跳跃) {
            技能冷却("一技能", 8);
            攻击转阶段("一技能1段", "一技能1段", 0);
        } else {
            // Used in the air, the skill costs 12 s instead of 8 and calls 滞空.
            技能冷却("一技能", 12);
            滞空(6);
            攻击转阶段("一技能1段", "一技能1段", 10);
        }
        if (是强者()) {
            // Opened on the press itself, for 6 s; other variants wait for the hit in 命中回调.
            一技能2段可接计时 = 6;
            Crastel子技能解锁();
        }
    } else if (free && 一技能2段可接计时 > 0 && 浮空高度 < 0.2f) {
        落地();
        一技能2段可接计时 = 0;
        技能冷却("一技能", 12);
        攻击转阶段("一技能2段", "一技能2段", 0);
    } else if (受击状态 == "无" && 攻击状态 == "二技能1段" && 组合技可接 && 一技能冷却计时 <= 0) {
        技能冷却("一技能", 10);
        攻击转阶段("组合技1", "组合技1", 0);
    }
}

void Kestivar::使用二技能() {
    const bool free = 受击状态 == "无" && (攻击状态 == "无" || 二技能可接);
    // Unlike skill one, the first stage cannot be started during a jump.
    if (free && 二技能冷却计时 <= 0 && 二技能2段可接计时 <= 0 && !是否跳跃) {
        技能冷却("二技能", 8);
        攻击转阶段("二技能1段", "二技能1段", 0);
        if (是强者()) {
            二技能2段可接计时 = 6;
            Crastel子技能解锁();
        }
    } else if (free && 二技能2段可接计时 > 0 && 浮空高度 < 0.2f) {
        落地();
        二技能2段可接计时 = 0;
        技能冷却("二技能", 12);
        // Starting the combo needs 一技能1段 with 组合技可接 set, the mirror of the combo in 使用一技能. If
        // 二技能可接 is set as well, the branches above are tried first.
        攻击转阶段("二技能2段", "二技能2段", 0);
    } else if (受击状态 == "无" && 攻击状态 == "一技能1段" && 组合技可接 && 二技能冷却计时 <= 0) {
        技能冷却("二技能", 10);
        攻击转阶段("组合技2", "组合技2", 0);
    }
}

void Kestivar::使用秘卷() {
    const bool stageOk = 受击状态 == "无" && (攻击状态 == "无" || 秘卷通灵可接) && 秘卷冷却计时 <= 0 && !是否时停;
    // This scroll is carried out here without the scroll service, so its 20 s cooldown is set here
    // too. It cannot be used while being hit, unlike the scrolls below.
    if (绑定秘卷 == "傀儡术") {
        if (!stageOk) return;
        const engine::Vec3 b = 底座();
        if (const engine::GameObject* tpl = 技能特效(5))
            生成攻击特效(tpl, {b.x, b.y}, {1, 1}, 朝向(), "Bilvorn召唤Rivost", this, 角色归属, "暂无", 0);
        镜头效果::抖动("上下", 2);
        播放音效(41);
        攻击转阶段("秘卷", "秘卷通灵", 0);
        生成攻击框(k傀儡术);
        if (const engine::GameObject* tpl = 技能特效(0))
            生成纯特效({.特效 = tpl, .生成位置 = {b.x, b.y}, .水平方向 = 朝向(), .动画 = "Crastel出场特效", .绑定角色 = this});
        霸体等级 = 3;
        落地();
        秘卷冷却计时 = 20;
        形态刷新();
        return;
    }
    秘卷通灵功能* service = 秘卷通灵功能::Instance.Get();
    if (stageOk) {
        攻击转阶段("秘卷", "秘卷通灵", 0);
        // 霸体更新 has no entry for the clip 秘卷通灵, so the level is set by hand.
        霸体等级 = 3;
        落地();
        if (service) service->秘卷(绑定秘卷, this);
        形态刷新();
    } else if (受击状态 != "无" && 秘卷冷却计时 <= 0 && !是否时停) {
        if (service) service->受击秘卷(绑定秘卷, this);
    }
}

void Kestivar::使用通灵() {
    秘卷通灵功能* service = 秘卷通灵功能::Instance.Get();
    // Follows the pattern of 使用秘卷, with the summon's own cooldown and service calls.
    if (受击状态 == "无" && (攻击状态 == "无" || 秘卷通灵可接) && 通灵冷却计时 <= 0 && !是否时停) {
        攻击转阶段("通灵", "秘卷通灵", 0);
        霸体等级 = 3;
        落地();
        if (service) service->通灵(绑定通灵, this);
        形态刷新();
    } else if (受击状态 != "无" && 通灵冷却计时 <= 0 && !是否时停) {
        if (service) service->受击通灵(绑定通灵, this);
    }
}

void Kestivar::使用子技能一() {
    // At least one ultimate point must be held, but none is taken here.
    if (当前奥义点数 <= 0 || 受击状态 != "无" || !子技能一可接 || !(攻击状态 == "无" || 秘卷通灵可接)) return;
    落地();
    子技能一可接 = false;
    攻击转阶段("子技能一1段", "子技能一1段", 0);
    角色面板::子技能关闭(*this, 1);
}

// Same gate as sub-skill one, but without 落地, so the height is left as it is.
void Kestivar::使用子技能二() {
    if (当前奥义点数 <= 0 || 受击状态 != "无" || !子技能二可接 || !(攻击状态 == "无" || 秘卷通灵可接)) return;
    子技能二可接 = false;
    攻击转阶段("子技能二1段", "子技能二1段", 0);
    角色面板::子技能关闭(*this, 2);
}

void Kestivar::命中回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    if (回调效果 == "一技能追踪检测") {
        // Keeps the first target caught; later hits are ignored while 一技能踩中 stays set.
        if (!一技能踩中) {
            一技能踩中 = true;
            一技能踩中目标 = 命中目标;
        }
    } else if (回调效果 == "一技能命中") {
        形态刷新();
        一技能2段可接计时 = 3;
    } else if (回调效果 == "普攻抓取命中检测") {
        // The finisher needs the form and a target that is already reeling. One in "抓取" is left
        // out, so a running grab is not started over.
        if (在雷凯() && 命中目标 && 命中目标->受击状态 != "无" && 命中目标->受击状态 != "抓取")
            攻击转阶段("普攻6段", "普攻6段", 5, false);
    } else if (回调效果 == "二技能命中1") {
        径向模糊(2, 0.1f);
        水平冲刺(3, 40, 30);
        形态刷新();
    } else if (回调效果 == "二技能命中2") {
        径向模糊(4, 0.5f);
        水平冲刺(0.8f, 40, 20);
        形态刷新();
        // The second hit opens the follow-up window; the first one merely dashes on and refreshes
        // the form.
        二技能2段可接计时 = 3;
    } else if (回调效果 == "二技能命中检测4") {
        径向模糊(3, 0.2f);
        形态刷新();
    } else if (回调效果 == "二技能命中检测5") {
        径向模糊(5, 0.35f);
        形态刷新();
    }
}

// Besides refreshing the form, the two skill grabs leave a flag that the catch happened.
void Kestivar::抓取回调(const std::string& 回调效果, Character*, Character*) {
    if (回调效果 == "命中雷凯检测") {
        形态刷新();
    } else if (回调效果 == "二技能抓取命中检测") {
        形态刷新();
        二技能抓到 = true;
    } else if (回调效果 == "一技能抓取命中检测") {
        形态刷新();
        一技能抓到 = true;
    }
}

void Kestivar::困难人机自定义(人机控制脚本* 人机) {
    if (!人机) return;
    Character* target = 人机->锁定目标.Get();
    if (!target) return;
    const float dx = 人机->当前水平距离, dy = 人机->当前竖直距离;
    const std::string& state = 人机->人机状态;
    // References to the window timers, so each test reads the current value.
    const float& w1 = 一技能2段可接计时;
    const float& w2 = 二技能2段可接计时;
    if (state == "攻击") {
        // The tests are independent, so one call may press several keys. A follow-up stage reaches
        // further than its opener: 15 against 12 for skill one, 25 against 15 for skill two.
        if (一技能冷却计时 <= 0 && dx <= 12 && dy <= 1.5f) 按下(出招按键::一技能);
        if (w1 > 0 && dx <= 15 && dy <= 1.5f) 按下(出招按键::一技能);
        if (二技能冷却计时 <= 0 && dx <= 15 && dy <= 2.5f) 按下(出招按键::二技能);
        if (w2 > 0 && dx <= 25 && dy <= 2) 按下(出招按键::二技能);
    } else if (state == "追击") {
        // With both skills ready, skill one is pressed from up to 17 away, which leaves skill two
        // for the combo; alone it waits for 12.
        if (一技能冷却计时 <= 0 && 二技能冷却计时 <= 0 && dx <= 17 && dy <= 1.5f) 按下(出招按键::一技能);
        if (一技能冷却计时 <= 0 && dx <= 12 && dy <= 1.5f) 按下(出招按键::一技能);
        if (w1 > 0 && dx <= 18 && dy <= 1.5f) 按下(出招按键::一技能);
        if (二技能冷却计时 <= 0 && dx <= 16 && dy <= 2.5f) 按下(出招按键::二技能);
        if (w2 > 0 && dx <= 25 && dy <= 2) 按下(出招按键::二技能);
        // Asks for more than 1 point although the sub-skill itself accepts 1, so the computer
        // holds on to its last one.
        if (子技能一可接 && dx <= 30 && dy <= 5 && 当前奥义点数 > 1 && !target->是否无敌) 按下(出招按键::子技能一);
        if (子技能二可接 && dx <= 30 && dy <= 5 && 当前奥义点数 > 1 && !target->是否无敌) 按下(出招按键::子技能二);
        if (攻击状态 == "普攻2段" && dx <= 7 && dy <= 1.5f) 按下(出招按键::普攻);
    } else if (state == "走位") {
        if (一技能冷却计时 <= 0 && dx <= 17 && dy <= 1.5f) 按下(出招按键::一技能);
        if (w1 > 0 && dx <= 25 && dy <= 1.5f) 按下(出招按键::一技能);
        if (二技能冷却计时 <= 0 && dx <= 12 && dy <= 1.5f) 按下(出招按键::二技能);
        if (w2 > 0 && dx <= 25 && dy <= 1.5f) 按下(出招按键::二技能);
    }
}
