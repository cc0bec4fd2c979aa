/*
 * Plays a fighter who summons and rides a toad, has a timed small-toad form, and hides grabbed
 * opponents until a hold runs out. The grab callbacks put opponents into one of two lists or the
 * ultimate's single slot and start one shared timer, 一技能抓取计时; Update counts it down and shows and
 * launches them again. The toad is a pooled effect object, so it is reached through 获取蛤蟆特效, which
 * checks that it still serves this fighter. Further hooks keep the idle clips, the armour level,
 * the HUD icons and the button choices of the hard computer opponent.
 */
#include "roster/heroes/Fravolk/Fravolk.h"

#include <algorithm>
#include <cmath>

#include "battle/显示UI脚本.h"
#include "control/人机控制脚本.h"
#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/SpriteView.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "fighter/攻击框行.h"
#include "fighter/纯特效脚本.h"
#include "fighter/角色面板.h"
#include "roster/heroes/Fravolk/Fravolk特效脚本.h"

ENGINE_REGISTER_COMPONENT(Fravolk);

namespace {

// Falls back to the origin without a base transform, so callers need no check of their own.
engine::Vec3 底座(const Character& c) { return c.底座位置 ? c.底座位置->position() : engine::Vec3{}; }

// Fades just the ground sprite; the body is faded separately with 角色透明, and a full hide or show
// needs both.
void 影子(Character& c, float a) {
    if (engine::SpriteView* s = c.底座贴图.Get()) s->color = {1, 1, 1, a};
}

// The pulse of the small-toad form: hurts the held opponents, breaking nothing but the seal.
constexpr 攻击框行 k小蛤蟆持续伤害{.说明 = "小蛤蟆持续伤害", .给豆类型 = "一技能", .伤害 = 80, .强度 = 1, .跟随 = "跟随底座",
    .dx = 0.5f, .宽 = 6, .深 = 1.8f, .持续 = 0.15f, .高度 = {false, 0, 8}, .浮空 = {"暂无", 12, "空中受击1"},
    .站立 = {"暂无", 12, "空中受击1"}, .躺地 = {"暂无", 12, "空中受击1"}, .击退 = {"暂无", 1, 15, 10},
    .抖动 = {"暂无", 1}, .音效 = 1, .火花 = {"暂无", 1}, .被抓 = {"纯伤害", 10, "空中受击1"}, .破抓标志 = "一技能结印抓取"};

}  // namespace

Fravolk特效脚本* Fravolk::获取蛤蟆特效() {
    engine::GameObject* g = Sembrek.Get();
    if (!g) return nullptr;
    Fravolk特效脚本* s = g->GetComponentInChildren<Fravolk特效脚本>(true);
    // The object may have gone back to its pool and come out for someone else while the reference
    // still points at it. The spawn generation and the bound fighter catch that. On a mismatch the
    // reference is dropped, so later calls stop at the first test.
    if (!s || g->destroyRequested() || !g->activeInHierarchy() || !s->是否同一次出池(Sembrek出池代数) ||
        s->绑定角色.Get() != this) {
        Sembrek = nullptr;
        return nullptr;
    }
    return s;
}

// Inputs between -0.2 and 0.2 count as no vertical order: 0.15 gives 0, 0.5 gives 1.
int Fravolk::读取蛤蟆y方向输入() const { return 输入方向.y > 0.2f ? 1 : 输入方向.y < -0.2f ? -1 : 0; }

void Fravolk::蛤蟆转向() {
    Fravolk特效脚本* toad = 获取蛤蟆特效();
    if (!toad) return;
    const int f = 攻击方向.x < 0 ? -1 : 1;
    // Mirrors the toad by turning its root half a circle about y. An x of 0 counts as facing
    // right, and the same sign is stored as the toad's own attack direction.
    if (engine::Transform* root = toad->底座变换()) root->SetEulerAngles({0, f > 0 ? 0.0f : 180.0f, 0});
    toad->攻击方向 = f;
    toad->蛤蟆y方向指令 = 读取蛤蟆y方向输入();
}

void Fravolk::蛤蟆释放(int 次数) {
    // Cleared before the lookup, so the ride ends even when the toad is already gone.
    蛤蟆骑乘中 = false;
    Fravolk特效脚本* toad = 获取蛤蟆特效();
    if (!toad) return;
    toad->是否骑乘状态 = false;
    toad->是否跟随角色 = false;
    蛤蟆转向();
    toad->特效转阶段("蛤蟆移动", 0);
    toad->移动次数计数 = 次数;
}

void Fravolk::执行骑乘下马(int 蛤蟆剩余移动次数) {
    格挡解除();
    蛤蟆释放(蛤蟆剩余移动次数);
    切("二技能下马");
}

void Fravolk::纯特效(int 序号, engine::Vec2 at, const char* clip, engine::Vec2 大小) {
    if (const engine::GameObject* tpl = 技能特效(序号))
        生成纯特效({.特效 = tpl, .生成位置 = at, .生成大小 = 大小, .水平方向 = 攻击方向.x < 0 ? -1 : 1, .动画 = clip, .绑定角色 = this});
}

void Fravolk::控制蛤蟆停下砸坑(float 控制x, float 控制y) {
    const float f = 攻击方向.x;
    // Both offsets run along the facing. With 控制x at 10 and facing right, the dust is at 8 and the
    // box centre at 11.3; facing left they are at 12 and 8.7. The box's callback key is the text
    // 命中回调 below compares, which marks the opponent hit.
    纯特效(1, {控制x - 2 * f, 控制y}, "蛤蟆下砸特效");
    生成攻击框(攻击框行{.说明 = "二技能蛙跳", .给豆类型 = "二技能", .伤害 = 120, .跟随 = "跟随底座", .宽 = 14, .深 = 2.5f,
                        .持续 = 0.1f, .高度 = {.高 = 10}, .浮空 = {"浮空", 3, "空中受击1"}, .站立 = {"击飞", 8, "空中受击1"},
                        .躺地 = {"击飞", 8, "空中受击1"}, .击退 = {"水平击退", 1, 15, 8}, .抖动 = {"单次", 1}, .音效 = 1,
                        .火花 = {"打击", 1}, .吸附 = {"中心吸附", 1, 0.1f, 45}, .命中回调 = "Cindrow普攻标记"},
               {控制x + 1.3f * f, 控制y}, f);
    播放音效(63);
}

void Fravolk::标记(Character* 目标) {
    // No target leaves the present mark and its time alone. A new target replaces the old one and
    // starts a full 1.5 s.
    if (!目标) return;
    Cindrow普攻标记目标计时 = 1.5f;
    Cindrow普攻标记目标 = 目标;
}

void Fravolk::放出(Character& 目标, float x, float y, bool 卡肉) {
    if (卡肉) 目标.卡肉(0.2f);
    // Undoes the hiding done in 抓取回调, then places base and sprite before the launch, so the flight
    // starts from the new spot with the body 4 above the ground point.
    影子(目标, 1);
    目标.角色透明(1);
    if (目标.底座位置) 目标.底座位置->SetPosition({x, y, 0});
    if (目标.角色位置) 目标.角色位置->SetPosition({x, y + 4, 0});
    目标.击飞(2, 8, "空中受击1");
}

void Fravolk::释放一技能抓取目标() {
    一技能抓取计时 = 0;
    const engine::Vec3 b = 底座(*this);
    // The sealed opponents come out half a unit ahead of this fighter, at its present height plus
    // 4. Dead ones are skipped but still leave the list.
    const float x = b.x + 0.5f * 攻击方向.x;
    for (engine::Ref<Character>& ref : 一技能抓取目标) {
        Character* c = ref.Get();
        if (!c || c->受击状态 == "死亡") continue;
        影子(*c, 1);
        c->角色透明(1);
        if (c->底座位置) c->底座位置->SetPosition({x, b.y, 0});
        if (c->角色位置) c->角色位置->SetPosition({x, (角色位置 ? 角色位置->position().y : b.y) + 4, 0});
        c->击飞(2, 8, "空中受击1");
    }
    一技能抓取目标.clear();
}

void Fravolk::归还敌人小蛤蟆() {
    engine::GameObject* g = 敌人小蛤蟆.Get();
    // The reference is cleared first, so a second call does nothing. The effect is recycled only
    // while it is still bound to the opponent it was made for, since a reused one may belong to
    // another fighter by now.
    敌人小蛤蟆 = nullptr;
    if (!g || g->destroyRequested() || !g->activeInHierarchy()) return;
    纯特效脚本* s = g->GetComponent<纯特效脚本>();
    if (s && s->绑定角色.Get() == 敌人小蛤蟆宿主.Get()) s->对象池销毁();
}

void Fravolk::释放终结目标() {
    // Zeroes the timer that the seal's list also waits on, which is why Update calls this after
    // that list has been released.
    一技能抓取计时 = 0;
    if (!一技能终结抓取目标.empty()) {
        归还敌人小蛤蟆();
        for (engine::Ref<Character>& ref : 一技能终结抓取目标) {
            Character* c = ref.Get();
            if (!c || c->受击状态 == "死亡") continue;
            // Everyone in the finishing list comes out at the one recorded point, the place of the
            // most recent grab.
            放出(*c, 记录蛤蟆结束x, 记录蛤蟆结束y, true);
        }
        一技能终结抓取目标.clear();
    }
    // The ultimate grab's target is shown again once its hold is over.
    if (Character* c = 奥义抓取目标.Get()) {
        影子(*c, 1);
        c->角色透明(1);
    }
    奥义抓取目标 = nullptr;
}

void Fravolk::进入小蛤蟆() {
    小蛤蟆持续时间 = 3;
    特殊形态 = k小蛤蟆;
    角色翻转();
    // Uses the attack state "无" with the form's idle clip, because the jump-out in Update waits
    // for exactly that state.
    攻击转阶段("无", "待机（小蛤蟆）", 0, false);
}

void Fravolk::离开小蛤蟆() {
    // At 0 the form's block in Update is no longer entered, so leaving this way brings neither
    // further pulses nor the jump-out clip.
    小蛤蟆持续时间 = 0;
    一技能2段可接计时 = 0;
    特殊形态 = "暂无";
}

void Fravolk::召唤蛤蟆() {
    const engine::Vec3 b = 底座(*this);
    const int f = 攻击方向.x < 0 ? -1 : 1;
    engine::GameObject* g = 生成攻击特效(技能特效(0), {b.x, b.y}, {1, 1}, f, "空动画", this, 角色归属, "暂无", 0);
    Sembrek = g;
    Fravolk特效脚本* toad = g ? g->GetComponentInChildren<Fravolk特效脚本>(true) : nullptr;
    // Must be stored before 蛤蟆转向: that call goes through 获取蛤蟆特效, which would compare the new toad
    // with an old generation, reject it and drop the reference.
    Sembrek出池代数 = toad ? toad->出池代数 : 0;
    if (!toad) return;
    蛤蟆转向();
    toad->特效转阶段("蛤蟆移动", 33);
    toad->是否骑乘状态 = false;
    toad->是否跟随角色 = false;
    toad->移动次数计数 = 1;
    toad->水平移动(8, 40);
}

void Fravolk::推送图标() {
    显示UI脚本* hud = 显示UI脚本::Instance.Get();
    if (!hud) return;
    // A fighter with fewer than four icons gets an empty name instead of a read past the end of
    // the list.
    auto icon = [this](int i) { return i < static_cast<int>(技能图标.size()) ? 技能图标[i] : std::string(); };
    角色面板::能量条图标更新(*this, icon(3));
    角色面板::技能图标更新(*this, {.一技能 = icon(0), .二技能 = icon(1), .奥义 = icon(2)});
}

void Fravolk::Start() {
    Character::Start();
    普攻段数 = 2;
    推送图标();
}

void Fravolk::切换上场() {
    普攻段数 = 2;
    推送图标();
}

void Fravolk::Update() {
    Character::Update();
    const float dt = engine::Time::deltaTime();
    // 1.
    if (是否变速 && 攻击状态 != "一技能飞踢" && 攻击状态 != "二技能骑乘持续") 变速解除();
    // 2. The hold of both lists.
    if (一技能抓取计时 > 0) {
        // Counted above the 是否时停 return, so a hold keeps running out during a time stop, while the
        // form and the mark further down stand still.
        一技能抓取计时 -= dt;
        if (一技能抓取计时 <= 0) {
            一技能抓取计时 = 0;
            const engine::Vec3 b = 底座(*this);
            纯特效(1, {b.x, b.y + 浮空高度}, "Cindrow消失烟");
            const float x = b.x + 0.5f * 攻击方向.x;
            const float y = (角色位置 ? 角色位置->position().y : b.y);
            for (engine::Ref<Character>& ref : 一技能抓取目标) {
                Character* c = ref.Get();
                if (!c || c->受击状态 == "死亡") continue;
                c->卡肉(0.2f);
                影子(*c, 1);
                c->角色透明(1);
                if (c->底座位置) c->底座位置->SetPosition({x, b.y, 0});
                if (c->角色位置) c->角色位置->SetPosition({x, y + 4, 0});
                c->击飞(2, 8, "空中受击1");
            }
            一技能抓取目标.clear();
        }
    }
    // Runs on every frame without a hold, not just on the one where it ends, so it has to be
    // harmless with an empty list and no target.
    if (一技能抓取计时 <= 0) 释放终结目标();
    // 3.
    if (是否时停) return;
    // 4. Hit while riding.
    if (受击状态 != "无") {
        一技能2段可接计时 = 0;
        二技能2段可接计时 = 0;
        if (蛤蟆骑乘中) {
            技能冷却("二技能", 12);
            变速解除();
            // Also clears 蛤蟆骑乘中, so the cooldown of 12 is set once per interrupted ride and not
            // again on each frame of the hit state.
            蛤蟆释放(3);
        }
    }
    // 5, 6.
    奥义强化计时 = std::max(0.0f, 奥义强化计时 - dt);
    // Scales the follow-up window to a share of the bar: 1.5 s left gives 0.5.
    一技能黄条值 = 一技能2段可接计时 > 0 ? 一技能2段可接计时 / 3 : 0;
    二技能黄条值 = 二技能2段可接计时 > 0 ? 二技能2段可接计时 / 3 : 0;
    // 7. The small-toad form: a pulse at each half second mark, the jump-out at the end.
    if (小蛤蟆持续时间 > 0) {
        // A pulse fires on the frame that crosses its mark, whatever the frame length. Going from
        // 2.51 to 2.49 fires the 2.5 mark once; one long frame from 2.6 to 1.9 crosses two marks
        // and fires twice.
        const float before = 小蛤蟆持续时间;
        小蛤蟆持续时间 -= dt;
        for (float mark : {2.5f, 2.0f, 1.5f, 1.0f, 0.5f}) {
            if (before >= mark && 小蛤蟆持续时间 < mark && 在小蛤蟆() && 受击状态 == "无") {
                播放音效(52);
                生成攻击框(k小蛤蟆持续伤害);
            }
        }
        if (小蛤蟆持续时间 <= 0 && 在小蛤蟆() && 受击状态 == "无" && 攻击状态 == "无" && !蛤蟆骑乘中) {
            小蛤蟆持续时间 = 0;
            切("一技能跳出");
            变速解除();
            蛤蟆骑乘中 = false;
            特殊形态 = "暂无";
        }
    }
    // 8.
    if (Cindrow普攻标记目标计时 > 0) {
        Cindrow普攻标记目标计时 -= dt;
        if (Cindrow普攻标记目标计时 <= 0) {
            Cindrow普攻标记目标计时 = 0;
            Cindrow普攻标记目标 = nullptr;
        }
    }
}

void Fravolk::默认状态维护() {
    if (攻击状态 != "无" || 受击状态 != "无" || 攻击转阶段保护计时 > 0) return;
    const bool moving = 输入方向.x != 0 || 输入方向.y != 0;
    if (engine::Animator* a = 角色动画.Get()) {
        if (在小蛤蟆()) a->Play(moving ? "移动（小蛤蟆）" : "待机（小蛤蟆）");
        else a->Play(moving ? "移动" : "待机");
    }
    // Brings down a fighter that became idle while still flagged as jumping or more than 0.2 above
    // the ground.
    if (是否跳跃 || 浮空高度 > 0.2f) 落地();
}

void Fravolk::角色死亡() {
    // The toad goes back to its pool, but only the toad that still serves this fighter.
    if (Fravolk特效脚本* toad = 获取蛤蟆特效()) toad->对象池销毁();
    Sembrek = nullptr;
    Character::角色死亡();
}

void Fravolk::霸体更新() {
    Character::霸体更新();
    const std::string& clip = 当前动画名;
    // Runs after the base has set its level. The ultimate raises anything up to 2 to level 3 and
    // leaves a higher level alone; the two lists below set 1 or 0 only when 是否霸体 is off.
    if (霸体等级 <= 2 && (clip == "奥义" || clip == "奥义抓取")) 霸体等级 = 3;
    if (!是否霸体 && 属于(clip, {"一技能夹住", "一技能终结", "一技能结印", "一技能跳出", "一技能长按", "一技能飞踢", "二技能下马",
                                 "二技能二段骑乘", "二技能吐舌", "二技能喷火", "二技能控制", "二技能控制吐舌", "二技能骑乘持续",
                                 "二技能结印"}))
        霸体等级 = 1;
    if (!是否霸体 && 属于(clip, {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段"})) 霸体等级 = 0;
}

void Fravolk::命中回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    if (回调效果 == "Cindrow普攻标记") 标记(命中目标);
}

namespace {

const char* 奥义抓取台词(const std::string& name) {
    struct Line {
        const char* who;
        const char* line;
    };
    static constexpr Line kLines[] = {
        {"六道集结天道(Clone)", "就此别过吧，记住我的名字——Fravolk。"},
        {"六道天道(Clone)", "我绝不会放弃！"},
        {"六道修罗道(Clone)", "老师说过，永远不要小看任何对手。"},
        {"六道地狱道(Clone)", "真正死去的人，是不会回来的。"},
        {"六道畜生道(Clone)", "可不会再让你通灵了！"},
        {"六道人间道(Clone)", "背后可是空门大开啊。"},
        {"六道饿鬼道(Clone)", "近身来一决胜负吧！"},
        {"Nolvath(Clone)", "要不要吃点东西？"},
        {"Elvanor(Clone)", "你到底是什么人？"},
        {"Dastrel(Clone)", "你到底是什么人？"},
        {"Lorrand(Clone)", "剩下的交给你了，我要去做研究了。"},
        {"Mostrell(Clone)", "冷静一点！"},
        {"Rolvane(Clone)", "通缉犯就拿去喂岩蛤蟆吧。"},
        {"Jastrel(Clone)", "通缉犯就拿去喂岩蛤蟆吧。"},
        {"Holmreck(Clone)", "你的秘术，我也学会了。"},
    };
    // Compares the whole object name, including the "(Clone)" ending, so the names must be written
    // exactly that way. An opponent without a row gets nullptr and no subtitle.
    for (const Line& l : kLines)
        if (name == l.who) return l.line;
    return nullptr;
}

}  // namespace

void Fravolk::抓取回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    if (!命中目标) return;
    if (回调效果 == "一技能结印抓取命中") {
        一技能抓取目标.emplace_back(命中目标);
        影子(*命中目标, 0);
        归还敌人小蛤蟆();
        // The seal takes over the hold: every other opponent of the finishing list is let go
        // first, so nobody stays hidden with no list left to release it.
        for (engine::Ref<Character>& ref : 一技能终结抓取目标) {
            Character* c = ref.Get();
            if (!c || c == 命中目标 || c->受击状态 == "死亡") continue;
            放出(*c, 记录蛤蟆结束x, 记录蛤蟆结束y, true);
        }
        // The opponent just sealed leaves this list without being shown, as the seal's list holds
        // it from now on. Staying in both would release it twice.
        一技能终结抓取目标.clear();
        命中目标->角色透明(0);
        // Each kind of grab overwrites the shared timer with its own length: 4.5 here, 3 for the
        // finishing grab and 5 for the ultimate.
        一技能抓取计时 = 4.5f;
    } else if (回调效果 == "一技能普攻结印抓取命中") {
        奥义强化计时 = 0.5f;
        一技能终结抓取目标.emplace_back(命中目标);
        命中目标->角色透明(0);
        const engine::Vec3 p = 底座(*命中目标);
        记录蛤蟆结束x = p.x;
        记录蛤蟆结束y = p.y;
        一技能抓取计时 = 3;
        // One reference keeps one small toad, so the earlier one must go back to its pool before
        // the new one replaces it.
        归还敌人小蛤蟆();
        if (const engine::GameObject* tpl = 技能特效(1)) {
            敌人小蛤蟆 = 生成纯特效({.特效 = tpl, .生成位置 = {p.x, p.y}, .水平方向 = 命中目标->攻击方向.x < 0 ? -1 : 1, .动画 = "敌人小蛤蟆",
                           .跟随类型 = "跟随底座", .绑定角色 = 命中目标});
            // Kept so that 归还敌人小蛤蟆 can tell whether the effect still belongs to this opponent.
            敌人小蛤蟆宿主 = 命中目标;
        }
        if (命中目标->当前血量 <= 800) 播放音效(62);
    } else if (回调效果 == "奥义抓取命中检测") {
        奥义命中 = true;
        归还敌人小蛤蟆();
        奥义抓取目标 = 命中目标;
        影子(*命中目标, 0);
        命中目标->角色透明(0);
        一技能抓取计时 = 5;
        engine::GameObject* root = 命中目标->底座对象();
        if (const char* line = root ? 奥义抓取台词(root->name) : nullptr)
            if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->字幕显示(line, 2);
    }
}

void Fravolk::困难人机自定义(人机控制脚本* 人机) {
    if (!人机) return;
    Character* t = 人机->锁定目标.Get();
    const float h = 人机->当前水平距离, v = 人机->当前竖直距离;
    const std::string& s = 攻击状态;
    const bool targetActing = t && t->攻击状态 != "无";
    const std::string& state = 人机->人机状态;
    if (state == "攻击") {
        // Spends the ultimate when it should finish the target: with a 伤害加成 of 0.25 the estimate
        // is 1.25 * 1600 = 2000, so health has to be 2000 or less. The target's 替身冷却计时 must also
        // have at least 2.5 left.
        if (t && 当前奥义点数 >= 4 && t->替身冷却计时 >= 2.5f && !t->是否无敌 &&
            (t->伤害加成 + 1) * 1600 >= static_cast<float>(t->当前血量)) {
            按下(出招按键::奥义);
            if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->敌方表情();
        }
        // The tests in a state are independent, so several buttons can be pressed in one call, in
        // the order written here.
        if (二技能冷却计时 <= 0 && h <= 16 && v <= 2.5f) 按下(出招按键::二技能);
        if (一技能冷却计时 <= 0 && h <= 12 && v <= 2.5f && targetActing) 按下(出招按键::一技能);
        if (s == "一技能结印" && h <= 10 && v <= 2) 按下(出招按键::一技能);
        if (属于(s, {"二技能结印", "二技能控制", "二技能骑乘持续", "一技能飞踢"}) && h <= 20 && v <= 3) 按下(出招按键::普攻);
    } else if (state == "追击") {
        if (一技能冷却计时 <= 0 && h <= 10 && v <= 2.5f && targetActing) 按下(出招按键::一技能);
        if ((二技能冷却计时 <= 0 || 二技能2段可接计时 > 0) && h <= 18 && v <= 2.5f) 按下(出招按键::二技能);
        // Chains the fourth normal hit into skill one without asking whether the target is acting,
        // unlike the opening use above.
        if (s == "普攻4段" && 一技能冷却计时 <= 0 && h <= 10 && v <= 2) 按下(出招按键::一技能);
        if (属于(s, {"二技能结印", "二技能控制", "二技能骑乘持续"}) && h <= 12 && v <= 3) 按下(出招按键::二技能);
        if (属于(s, {"二技能结印", "二技能控制", "二技能骑乘持续", "一技能结印"}) && h <= 12 && v <= 3) 按下(出招按键::普攻);
    } else if (state == "走位") {
        if (一技能冷却计时 <= 0 && h <= 18 && v <= 2.5f && targetActing) 按下(出招按键::一技能);
        if ((二技能冷却计时 <= 0 || 二技能2段可接计时 > 0) && h <= 14 && v <= 2.5f) 按下(出招按键::二技能);
        if ((s == "一技能飞踢" || s == "二技能骑乘持续") && h <= 10 && v <= 2) 按下(出招按键::一技能);
    }
}
