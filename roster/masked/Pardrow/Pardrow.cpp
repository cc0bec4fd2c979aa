/*
 * Turns button presses into attack stages and keeps the list of swallowed opponents together with
 * the timers that decide what those presses mean. A grab callback fills the list and starts the
 * hold, Update counts it down, and the timeout, the holder's death or leaving the stage throws the
 * targets back out. The enhancement timers and the phase form pick between plain and enhanced
 * moves, so each move that uses one up must also clear its timer. Pooled objects are reached
 * through a remembered use number as well as a reference.
 */
#include "roster/masked/Pardrow/Pardrow.h"

#include <algorithm>

#include "battle/显示UI脚本.h"
#include "control/人机控制脚本.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SpriteView.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "roster/masked/Pardrow/Pardrow特效脚本.h"
#include "fighter/主镜头.h"
#include "fighter/角色面板.h"

ENGINE_REGISTER_COMPONENT(Pardrow);

namespace {

// Alpha 0 hides the shadow of a swallowed target and 1 brings it back; a character without a base
// sprite is left alone.
void 阴影(Character& c, float alpha) {
    if (engine::SpriteView* s = c.底座贴图.Get()) s->color = {1, 1, 1, alpha};
}

}  // namespace

std::string Pardrow::图标(int i) const { return 角色面板::图标(*this, i); }

engine::Vec2 Pardrow::前方(float dx, float dy) const {
    const engine::Vec3 b = 底座位置 ? 底座位置->position() : engine::Vec3{};
    return {b.x + dx * 朝向(), b.y + dy};
}

engine::Vec2 Pardrow::图像(float dx, float dy) const {
    const engine::Vec3 s = 角色位置 ? 角色位置->position() : engine::Vec3{};
    return {s.x + dx * 朝向(), s.y + dy};
}

void Pardrow::纯特效(const std::string& 片段, engine::Vec2 位置, engine::Vec2 大小) {
    if (const engine::GameObject* tpl = 技能特效(2)) 生成纯特效({.特效 = tpl, .生成位置 = 位置, .生成大小 = 大小, .水平方向 = 朝向(), .动画 = 片段,
                                                        .绑定角色 = this});
}

void Pardrow::滤镜(const std::string& 片段) {
    const engine::GameObject* tpl = 技能特效(2);
    if (!tpl) return;
    engine::Vec2 at = 主镜头位置();
    生成纯特效({.特效 = tpl, .生成位置 = at, .水平方向 = 朝向(), .动画 = 片段, .跟随类型 = "跟随相机", .绑定角色 = this});
}

void Pardrow::时空间(const std::string& 片段, engine::Vec2 位置) {
    if (const engine::GameObject* tpl = engine::Resources::Load("时空间特效"))
        生成纯特效({.特效 = tpl, .生成位置 = 位置, .水平方向 = 朝向(), .动画 = 片段, .绑定角色 = this});
}

float Pardrow::冷却一() const { return 强化形态 == "强者" ? 5.0f : 是否进入界隐空间 ? 9.0f : 10.0f; }
float Pardrow::冷却二() const { return 强化形态 == "强者" ? 6.0f : 是否进入界隐空间 ? 11.0f : 12.0f; }

void Pardrow::Start() {
    Character::Start();
    if (!红眼强化特效 && 底座位置)
        if (engine::Transform* t = 底座位置->Find("角色位置/红眼强化特效")) 红眼强化特效 = t->gameObject();
    红眼(false);
    切换上场();
}

void Pardrow::切换上场() {
    角色面板::技能图标更新(*this, {.一技能 = 图标(0), .二技能 = 图标(1), .奥义 = 图标(2)});
}

void Pardrow::红眼(bool on) {
    if (engine::GameObject* eye = 红眼强化特效.Get(); eye && eye->activeSelf() != on) eye->SetActive(on);
}

// Takes the timer by reference so either skill can spend its own enhancement. Zeroing it keeps
// Update's countdown from writing the energy again, so the bar stays at 0.
void Pardrow::强化用尽(float& 计时) {
    计时 = 0;
    红眼(false);
    当前能量 = 0;
    if (显示UI脚本* hud = 角色面板::界面()) hud->状态UI更新();
}

Pardrow特效脚本* Pardrow::空间() {
    // A pooled object can outlive this use and be taken again by someone else, so a non-null
    // reference is not enough: use number, owner and active state must all match. When one fails,
    // both fields are reset together.
    Pardrow特效脚本* s = 界隐空间.Get();
    const bool live = s && s->是否同一次出池(界隐空间出池代数) && s->绑定角色.Get() == this &&
                      s->gameObject()->activeInHierarchy();
    if (!live) {
        界隐空间 = nullptr;
        界隐空间出池代数 = -1;
        return nullptr;
    }
    return s;
}

void Pardrow::记住空间(Pardrow特效脚本* 空间对象) {
    界隐空间 = 空间对象;
    界隐空间出池代数 = 空间对象 ? 空间对象->出池代数 : -1;
}

void Pardrow::释放到(float dx, float dy, bool 清空, const std::function<void(Character&)>& 反应) {
    const engine::Vec3 b = 底座位置 ? 底座位置->position() : engine::Vec3{};
    // A copy: a reaction may reach back into the list (a grab calling a callback).
    const std::vector<engine::Ref<Character>> held = 界隐抓取目标;
    for (const engine::Ref<Character>& r : held) {
        Character* c = r.Get();
        if (!c || c->受击状态 == "死亡" || !c->底座位置 || !c->角色位置) continue;
        阴影(*c, 1);
        // Facing sets the side: with the base at x 10, dx 0.5 puts targets at 10.5 facing right
        // and 9.5 facing left. Each target keeps its own z.
        c->底座位置->SetPosition({b.x + dx * 朝向(), b.y, c->底座位置->position().z});
        c->角色位置->SetPosition({b.x + dx * 朝向(), b.y + dy, c->角色位置->position().z});
        反应(*c);
    }
    if (清空) 界隐抓取目标.clear();
}

void Pardrow::界隐超时() {
    // Cleared first, so Update does not time out the same hold again.
    界隐抓取计时 = 0;
    播放音效(18);
    const engine::Vec2 at = 前方(0.5f, 4);
    时空间("时空间特效放大", at);
    const float sy = 角色位置 ? 角色位置->position().y : 0;
    const float by = 底座位置 ? 底座位置->position().y : 0;
    // The release adds dy to the base height, so sy - by + 4 lands targets 4 above the fighter's
    // sprite. With the base at y 1 and the sprite at 3, dy is 6 and the targets appear at 7.
    释放到(0.5f, sy - by + 4, true, [](Character& c) { c.击飞(2, 8, "空中受击1"); });
}

void Pardrow::加入界隐(Character* 目标) {
    if (!目标) return;
    bool listed = false;
    // A target caught twice is listed once, so a release launches it once; its shadow is hidden
    // either way.
    for (const engine::Ref<Character>& r : 界隐抓取目标) listed = listed || r.Get() == 目标;
    if (!listed) 界隐抓取目标.push_back(目标);
    阴影(*目标, 0);
}

// Whoever is held is let go when the fighter leaves the stage.
void Pardrow::OnDisable() {
    // Done before the base class shuts down, so no target stays hidden without a holder.
    if (!界隐抓取目标.empty()) 界隐超时();
    Character::OnDisable();
}

void Pardrow::Update() {
    Character::Update();
    const float dt = engine::Time::deltaTime();
    显示UI脚本* hud = 角色面板::界面();
    // A holder that died lets its swallowed targets go.
    if (受击状态 == "死亡" && !界隐抓取目标.empty()) 界隐超时();

    角色面板::专属秘卷图标替换(*this, 专属秘卷图标替换, "反", 3);
    for (float* t : {&一技能强化计时, &二技能强化计时}) {
        if (*t <= 0) continue;
        *t -= dt;
        // A full bar stands for 3 s, so 1.5 s left shows 50. If both enhancements run, skill two
        // is handled last and its value is the one kept.
        当前能量 = *t / 3 * 100;
        if (*t <= 0) {
            *t = 0;
            红眼(false);
        }
        if (hud) hud->状态UI更新();
    }
    if (界隐抓取计时 > 0) {
        界隐抓取计时 -= dt;
        // Measured against the 1.6 s hold of the skill two grab: 0.8 s left gives 0.5. The max
        // keeps the last, overshooting frame from going below 0.
        一技能黄条值 = std::max(0.0f, 界隐抓取计时) / 1.6f;
        if (界隐抓取计时 <= 0) 界隐超时();
    } else {
        一技能黄条值 = 0;
    }
    if (二技能虚化计时 > 0) {
        // Time stop freezes the phase, so its duration is not used up while nothing can move.
        if (!是否时停) {
            二技能虚化计时 -= dt;
            二技能黄条值 = std::max(0.0f, 二技能虚化计时) / 1.5f;
            if (二技能虚化计时 <= 0) {
                二技能虚化计时 = 0;
                特殊形态 = "暂无";
                定时无敌(0.02f);
            }
        }
    } else {
        二技能黄条值 = 0;
    }
    if (攻击状态 == "无" && 受击状态 == "无" && 特殊形态 == "虚化" && 角色动画)
        角色动画->Play(输入方向.x == 0 && 输入方向.y == 0 ? "待机（虚化）" : "移动（虚化）");
    // The small ultimate is offered while someone is held, two points are there and the inner
    // space is not entered. 子技能一可接 records what the panel shows, so the button is switched when
    // the condition changes and not every frame.
    if (!是否进入界隐空间 && 界隐抓取计时 > 0 && 当前奥义点数 >= 2) {
        if (!子技能一可接) {
            子技能一可接 = true;
            角色面板::子技能一启用(*this, 图标(4));
        }
    } else if (子技能一可接) {
        子技能一可接 = false;
        角色面板::子技能关闭(*this, 1);
    }
}

void Pardrow::使用普攻() {
    if (受击状态 != "无") return;
    // Clearing the chain flag with each stage means the next stage waits until the flag is set
    // again; mashing cannot skip ahead.
    auto stage = [&](const char* s) {
        普攻可接 = false;
        攻击转阶段(s, s, 0);
    };
    if (攻击状态 == "无" && 界隐抓取计时 <= 0 && 特殊形态 == "暂无") {
        stage("普攻1段");
    } else if ((攻击状态 == "Uvrell反弹1段" || 攻击状态 == "Uvrell反弹2段") && 反弹可位移) {
        反弹可位移 = false;
        定时消失(0.25f);
        时空间("时空间特效缩小", 前方(0, 2));
        攻击转阶段("反弹过渡", "反弹过渡", 0);
    } else if (攻击状态 == "无" && 界隐抓取计时 > 0 && 特殊形态 == "暂无") {
        // Restarts the hold at 1.2 s whatever was left, so the targets do not time out as the
        // release strike begins.
        界隐抓取计时 = 1.2f;
        stage("强化普攻");
    } else if (攻击状态 == "无" && 特殊形态 == "虚化") {
        特殊形态 = "暂无";
        定时无敌(0.02f);
        攻击转阶段("二技能强化", "二技能强化", 0);
        // With the timer at 0, Update will not run its own end of the phase during the dash grab.
        二技能虚化计时 = 0;
    } else if (普攻可接) {
        if (攻击状态 == "普攻1段") stage("普攻2段");
        else if (攻击状态 == "普攻2段") stage("普攻3段");
        else if (攻击状态 == "普攻3段") stage("普攻4段");
        else if (攻击状态 == "普攻4段") {
            stage("普攻5段");
            起跳(0.1f, 20, 10);
        }
    }
}

void Pardrow::使用一技能() {
    if (受击状态 != "无" || !(攻击状态 == "无" || 一技能可接) || 一技能冷却计时 > 0) return;
    // Holding someone takes priority over the enhancement, and either one over the plain move. The
    // first two use the longer cooldown: normally 12 s against 10 s. The combo also burns a
    // running enhancement.
    if (界隐抓取计时 > 0) {
        界隐抓取计时 = 0.5f;
        技能冷却("一技能", 冷却二());
        攻击转阶段("组合技", "组合技", 0);
        强化用尽(一技能强化计时);
    } else if (一技能强化计时 > 0) {
        技能冷却("一技能", 冷却二());
        攻击转阶段("一技能强化", "一技能强化", 0);
        强化用尽(一技能强化计时);
    } else {
        技能冷却("一技能", 冷却一());
        攻击转阶段("一技能1段", "一技能1段", 0);
    }
}

void Pardrow::使用二技能() {
    if (受击状态 != "无" || 二技能冷却计时 > 0) return;
    if ((攻击状态 == "无" || 二技能可接) && 二技能强化计时 <= 0) {
        技能冷却("二技能", 冷却一());
        定时无敌(0.35f);
        攻击转阶段("二技能1段", "二技能1段", 0);
    } else if ((攻击状态 == "无" || 一技能可接) && 二技能强化计时 > 0) {
        技能冷却("二技能", 冷却二());
        // The attack state stays "无" while a phase clip plays. That is what lets Update choose
        // between the idle and moving phase clips, and lets normal attack leave the phase with its
        // dash grab.
        攻击转阶段("无", "移动（虚化）", 0);
        特殊形态 = "虚化";
        二技能虚化计时 = 1.6f;
        定时无敌(1.8f);
        强化用尽(二技能强化计时);
        播放音效(21, 22, 23, 24);
    }
}

void Pardrow::使用秘卷() {
    if (绑定秘卷 != "反") {
        Character::使用秘卷();
        return;
    }
    if (受击状态 != "无" || !(攻击状态 == "无" || 秘卷通灵可接) || 秘卷冷却计时 > 0 || 是否时停) return;
    攻击转阶段("Uvrell反弹1段", "Uvrell反弹1段", 0);
    霸体等级 = 3;
    落地();
    // This is the price of a stance that catches nothing; 受击事件 replaces it with 18 s, or 8 s when
    // strong, once a hit is taken on the shield.
    技能冷却("秘卷", 强化形态 == "强者" ? 15 : 25);
    护盾(0.5f);
}

void Pardrow::使用奥义() {
    if (当前奥义点数 < 4 || 受击状态 != "无" || !(攻击状态 == "无" || 奥义可接) || 是否时停) return;
    攻击转阶段("奥义", "奥义", 0);
    // Sets the points instead of subtracting: any total of 4 or more ends at 0, or at 1 when
    // strong.
    当前奥义点数 = 强化形态 == "强者" ? 1 : 0;
    落地();
    霸体等级 = 3;
}

void Pardrow::使用子技能一() {
    if (当前奥义点数 < 2 || 受击状态 != "无" || !(攻击状态 == "无" || 奥义可接) || 是否时停) return;
    if (是否进入界隐空间 || 界隐抓取计时 <= 0 || !子技能一可接) return;
    // Refreshes the hold to 3 s so the targets stay held while the small ultimate starts.
    界隐抓取计时 = 3;
    攻击转阶段("小奥义", "小奥义", 0);
    // Two points are needed in both forms, but the strong form pays only one of them.
    奥义点变动(强化形态 == "强者" ? -1 : -2);
    落地();
    霸体等级 = 3;
}

void Pardrow::霸体更新() {
    Character::霸体更新();
    // Tested by attack state and before the early return, so these moves reach level 3 even while
    // 是否霸体 is set. The lower levels below go by clip name and are skipped in that case.
    if (霸体等级 <= 2 && 属于(攻击状态, {"奥义", "Uvrell反弹1段", "Uvrell反弹2段", "Uvrell反弹3段", "小奥义"})) 霸体等级 = 3;
    if (是否霸体) return;
    const std::string& clip = 当前动画名;
    if (属于(clip, {"一技能1段", "二技能1段", "二技能强化", "一技能强化", "组合技", "反弹过渡"})) 霸体等级 = 1;
    if (属于(clip, {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段", "强化普攻"})) 霸体等级 = 0;
}

void Pardrow::受击事件() {
    // A hit counts only in the first stance stage and while the shield is up; moving to the second
    // stage makes later hits fall out here.
    if (攻击状态 != "Uvrell反弹1段" || !是否护盾) return;
    时停(0.1f, 1.1f);
    攻击状态 = "Uvrell反弹2段";
    滤镜("组合技滤镜");
    攻击转阶段("Uvrell反弹2段", "Uvrell反弹2段", 0);
    技能冷却("秘卷", 强化形态 == "强者" ? 8 : 18);
}

void Pardrow::抓取回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    if (!命中目标) return;
    显示UI脚本* hud = 角色面板::界面();
    if (回调效果 == "二技能抓取命中检测") {
        加入界隐(命中目标);
        界隐抓取计时 = 1.6f;
        if (hud) hud->字幕显示("到此为止了。", 1.5f);
    } else if (回调效果 == "小奥义抓取命中检测") {
        // The timer is left alone because the button press already set the hold to 3 s.
        加入界隐(命中目标);
    } else if (回调效果 == "奥义抓取命中检测") {
        加入界隐(命中目标);
        界隐抓取计时 = 2;
        if (hud) hud->字幕显示("还挺耐打的嘛。", 2);
    }
}

void Pardrow::困难人机自定义(人机控制脚本* 人机) {
    if (!人机) return;
    const float h = 人机->当前水平距离, v = 人机->当前竖直距离;
    const std::string& state = 人机->人机状态;
    if (state == "攻击" || state == "追击") {
        // Each condition is tested separately, so one call can press several buttons; the 使用
        // methods then decide which of them takes effect.
        if (一技能冷却计时 <= 0 && h <= 16.5f && v <= 2.5f) 按下(出招按键::一技能);
        if (二技能冷却计时 <= 0 && 二技能强化计时 <= 0 && h <= 12 && v <= 1.5f) 按下(出招按键::二技能);
        if (二技能冷却计时 <= 0 && 二技能强化计时 > 0 && h <= 5 && v <= 1.5f) 按下(出招按键::二技能);
        if (特殊形态 == "虚化" && h <= 12 && v <= 1.5f) 按下(出招按键::普攻);
        if (属于(攻击状态, {"普攻1段", "普攻2段"}) && h <= 6.5f && v <= 1) 按下(出招按键::普攻);
        if (属于(攻击状态, {"普攻3段", "普攻4段"}) && h <= 9 && v <= 1) 按下(出招按键::普攻);
    } else if (state == "走位") {
        if (二技能冷却计时 <= 0 && 二技能强化计时 > 0 && h <= 4 && v <= 1.5f) 按下(出招按键::二技能);
    }
}
