/*
 * Runs the fighter's timers, turns button presses into moves and feeds the energy meter. The
 * button methods check the hurt state, the follow-up flags and the cooldowns, then start a clip;
 * Update counts down what they started and swaps the two skill-one cooldowns as the fighter rises
 * and lands. The enhanced state begins in 使用一技能 and ends when the meter runs out, in Update or
 * 受击事件, or when the ultimate is used. The 静血 form begins in 使用秘卷 and is undone by Update.
 */
#include "roster/guest/Qovrin/Qovrin.h"

#include "battle/战斗通用事件.h"
#include "battle/显示UI脚本.h"
#include "control/人机控制脚本.h"
#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/SpriteView.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "state/BattleResultRecorder.h"
#include "state/音频管理脚本.h"
#include "summon/秘卷通灵功能.h"
#include "fighter/角色面板.h"

ENGINE_REGISTER_COMPONENT(Qovrin);

namespace {

void 格挡音效() {
    if (音频管理脚本* audio = 音频管理脚本::Instance.Get()) audio->播放音频("通用格挡音效", 1);
}

}  // namespace

void Qovrin::VisitFields(engine::FieldVisitor& v) {
    Character::VisitFields(v);
    v.Field("默认材质", 默认材质);
    v.Field("强化材质", 强化材质);
}

engine::Vec3 Qovrin::底座() const { return 底座位置 ? 底座位置->position() : engine::Vec3{}; }

void Qovrin::纯特效(const char* 片段, engine::Vec2 at, engine::Vec2 大小, 跟随类型值 跟随) {
    if (const engine::GameObject* tpl = 技能特效(1)) 生成纯特效({.特效 = tpl, .生成位置 = at, .生成大小 = 大小, .水平方向 = 朝向(), .动画 = 片段,
                                                        .跟随类型 = 跟随, .绑定角色 = this});
}

// Keeps the flag and the sprite material in step, so the state is switched through here and not by
// writing 是否强化状态 alone.
void Qovrin::设置强化(bool on) {
    是否强化状态 = on;
    if (engine::SpriteView* sprite = 角色贴图.Get()) sprite->SetMaterial(on ? 强化材质 : 默认材质);
}

void Qovrin::Awake() {
    Character::Awake();
    if (!血纹甲)
        if (engine::Transform* t = transform()->Find("血纹甲")) 血纹甲 = t->gameObject();
    if (engine::GameObject* g = 血纹甲.Get()) g->SetActive(false);
}

void Qovrin::Start() {
    Character::Start();
    切换上场();
}

void Qovrin::切换上场() {
    角色面板::技能图标更新(*this, {.一技能 = 角色面板::图标(*this, 0), .二技能 = 角色面板::图标(*this, 1), .奥义 = 角色面板::图标(*this, 2)});
}

void Qovrin::Update() {
    Character::Update();
    const float dt = engine::Time::deltaTime();
    显示UI脚本* hud = 显示UI脚本::Instance.Get();
    角色面板::专属秘卷图标替换(*this, 专属秘卷图标替换, "霸体", 4);
    // 80 energy lasts 5 s at this rate, and a time stop pauses the drain. The block is skipped
    // once the meter is at 0, so a cost that empties it elsewhere has to end the state itself, as
    // 受击事件 does.
    if (当前能量 > 0 && 是否强化状态 && !是否时停) {
        当前能量 -= 16 * dt;
        if (当前能量 <= 0) 设置强化(false);
    }
    二技能黄条值 = 二技能2段可接计时 > 0 ? 二技能2段可接计时 / 3 : 0;
    if (血纹甲持续计时 > 0 && 特殊形态 == "静血") {
        血纹甲持续计时 -= dt;
        if (血纹甲持续计时 <= 0) {
            特殊形态 = "暂无";
            if (engine::GameObject* g = 血纹甲.Get()) g->SetActive(false);
            const engine::Vec3 s = 角色位置 ? 角色位置->position() : 底座();
            纯特效("血纹甲关", {s.x, s.y});
            播放音效(40);
        }
    }
    // Tested again after the countdown: on the frame the form ends, 特殊形态 is already 暂无, so the
    // armour is not renewed. Until then the armour timer is rewritten from the time the form has
    // left.
    if (血纹甲持续计时 > 0 && 特殊形态 == "静血") {
        是否霸体 = true;
        霸体持续计时 = 血纹甲持续计时;
    }
    if (!是否时停) {
        后台一技能冷却计时 -= dt;
        if (后台一技能冷却计时 <= 0) 后台一技能冷却计时 = 0;
    }
    // Skill one has an active and a benched cooldown, swapped when the form changes. With 13 s
    // running on the ground and 0 on the bench, rising in 上普攻5段 makes skill one ready at once, and
    // landing brings back what is left of the 13. No swap happens while the fighter is hurt.
    if (受击状态 == "无") {
        const bool air = 属于(攻击状态, {"上普攻5段", "上普攻6段", "一技能空中", "强化普攻3段空中"}) && 浮空高度 > 0.5f;
        if (air != 是否空中形态) {
            std::swap(一技能冷却计时, 后台一技能冷却计时);
            是否空中形态 = air;
        }
    }
    if (hud) {
        角色面板::技能图标更新(*this, {.一技能 = 角色面板::图标(*this, 是否空中形态 ? 5 : 0), .二技能 = 角色面板::图标(*this, 二技能2段可接计时 > 0 ? 6 : 1), .奥义 = std::string()});
        角色面板::能量条图标更新(*this, 角色面板::图标(*this, 当前能量 < 总能量 && !是否强化状态 ? 3 : 7));
    }
    if (攻击状态 != "上普攻6段" && 是否变速) 变速解除();
}

void Qovrin::默认状态维护() {
    if (攻击状态 != "无" || 受击状态 != "无" || 攻击转阶段保护计时 > 0) return;
    engine::Animator* a = 角色动画.Get();
    if (!a) return;
    const bool moving = 输入方向.x != 0 || 输入方向.y != 0;
    if (特殊形态 == "暂无") a->Play(moving ? "移动" : "待机");
    else a->Play(moving ? "移动（静血）" : "待机（静血）");
}

// Works in two stages on a reference to the stored level. The first sets 1 for plain skill clips
// or 0 for plain normals, and otherwise stops if the level is already above 1; the second only
// raises to 2. In 静血, 普攻1段 at level 0 goes straight to the second stage and becomes 2, and a later
// call that still finds 2 stops early.
void Qovrin::霸体更新() {
    Character::霸体更新();
    const std::string& clip = 当前动画名;
    int& L = 霸体等级;
    if (L <= 2 && 攻击状态 == "奥义") L = 3;
    const bool plain = !是否霸体 && 特殊形态 != "静血";
    bool raise = true;
    if (plain && 属于(clip, {"一技能1段", "二技能1段", "一技能空中", "二技能2段"})) {
        L = 1;
    } else if (L < 1) {
        raise = true;  // straight to the raising rules
    } else {
        if (plain && 属于(clip, {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段", "上普攻5段", "上普攻6段"})) L = 0;
        else if (L > 1) raise = false;
    }
    if (!raise) return;
    const bool form = 特殊形态 == "静血";
    if (属于(clip, {"移动（静血）", "待机（静血）"}) ||
        (form && 属于(clip, {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段", "上普攻5段", "上普攻6段", "一技能1段",
                             "一技能空中", "二技能1段", "二技能2段", "二技能空中"})) ||
        属于(clip, {"强化普攻1段", "强化普攻2段", "强化普攻3段", "强化普攻4段", "强化普攻5段", "强化普攻3段空中", "一技能强化",
                    "一技能空中强化"}))
        L = std::max(L, 2);
}

void Qovrin::冷却重置() {
    Character::冷却重置();
    后台一技能冷却计时 = 0;
    当前能量 = 总能量;
}

void Qovrin::使用普攻() {
    if (受击状态 != "无") return;
    const std::string& s = 攻击状态;
    const bool up = 输入方向.y == 1;
    const bool e = 是否强化状态;
    // Stays null when no link fits, and the press is then dropped without using up 普攻可接.
    const char* next = nullptr;
    if (s == "无") {
        next = e ? "强化普攻1段" : "普攻1段";
    } else if (普攻可接) {
        // The upward link is tested before the plain chain; the other way round, 普攻1段 with up held
        // would go to 普攻2段.
        if (属于(s, {"普攻1段", "普攻2段", "普攻3段", "普攻4段"}) && up) next = "上普攻5段";
        else if (s == "普攻1段") next = "普攻2段";
        else if (s == "普攻2段") next = "普攻3段";
        else if (s == "普攻3段") next = "普攻4段";
        else if (s == "普攻4段") next = "普攻5段";
        else if (s == "上普攻5段") next = "上普攻6段";
        else if (属于(s, {"强化普攻1段", "强化普攻2段", "强化普攻3段", "强化普攻4段"}) && up) next = "强化普攻3段空中";
        else if (s == "强化普攻1段") next = "强化普攻2段";
        else if (s == "强化普攻2段") next = "强化普攻3段";
        else if (s == "强化普攻3段") next = "强化普攻4段";
        else if (s == "强化普攻4段") next = "强化普攻5段";
        else if (s == "一技能空中") next = "上普攻6段";
        else if (s == "一技能空中强化") next = "强化普攻3段空中";
        else if (属于(s, {"二技能1段", "二技能2段", "二技能空中"}))
            next = up ? (e ? "强化普攻3段空中" : "上普攻5段") : (e ? "强化普攻5段" : "普攻5段");
    }
    if (!next) return;
    普攻可接 = false;
    攻击转阶段(next, next, 0);
}

void Qovrin::使用一技能() {
    if (受击状态 != "无" || !(攻击状态 == "无" || 一技能可接) || 一技能冷却计时 > 0) return;
    const bool air = 浮空高度 > 0.5f;
    // A fighter already enhanced gets the enhanced version with whatever energy is left. Nothing
    // is charged here; the drain in Update does that.
    if (满能量() || 是否强化状态) {
        if (air) {
            滞空(5);
            攻击转阶段("一技能空中强化", "一技能空中强化", 0);
        } else {
            落地();
            攻击转阶段("一技能强化", "一技能强化", 0);
        }
        技能冷却("一技能", 13);
        设置强化(true);
        if (角色归属 == "己方") BattleResultRecorder::AddSeasonAchievementProgress("赛季成就4", 1, 20);
        return;
    }
    if (air) {
        滞空(5);
        攻击转阶段("一技能空中", "一技能空中", 0);
    } else {
        落地();
        攻击转阶段("一技能1段", "一技能1段", 0);
    }
    技能冷却("一技能", 13);
}

void Qovrin::使用二技能() {
    if (受击状态 != "无" || !(攻击状态 == "无" || 二技能可接)) return;
    if (!(二技能2段可接计时 > 0)) {
        if (二技能冷却计时 > 0) return;
        if (浮空高度 > 0.5f) {
            二技能2段可接计时 = 3;
            技能冷却("二技能", 14);
            攻击转阶段("二技能空中", "二技能空中", 0);
        } else {
            落地();
            二技能2段可接计时 = 3;
            技能冷却("二技能", 14);
            攻击转阶段("二技能1段", "二技能1段", 0);
        }
        return;
    }
    // Reached without a cooldown test, because the 14 s of the first press are normally still
    // running. Clearing 是否防反触发 lets this guard counter once in 受击事件, which also asks for 是否护盾. The
    // cooldown is then started again at 12 from this press.
    是否防反触发 = false;
    落地();
    二技能2段可接计时 = 0;
    技能冷却("二技能", 12);
    攻击转阶段("二技能2段", "二技能2段", 0);
    护盾(0.9f);
}

void Qovrin::使用秘卷() {
    const bool ok = 受击状态 == "无" && (攻击状态 == "无" || 秘卷通灵可接) && 秘卷冷却计时 <= 0 && !是否时停;
    秘卷通灵功能* service = 秘卷通灵功能::Instance.Get();
    // This scroll does not go to the service, so its clip, effect and 30-s cooldown are set here.
    // Update counts the 5 s down and takes the form off again.
    if (ok && 绑定秘卷 == "霸体") {
        攻击转阶段("秘卷", "秘卷通灵（静血）", 0);
        播放音效(39);
        霸体等级 = 3;
        落地();
        急停();
        血纹甲持续计时 = 5;
        特殊形态 = "静血";
        if (engine::GameObject* g = 血纹甲.Get()) g->SetActive(true);
        const engine::Vec3 s = 角色位置 ? 角色位置->position() : 底座();
        纯特效("血纹甲开", {s.x, s.y});
        技能冷却("秘卷", 30);
    } else if (ok) {
        攻击转阶段("秘卷", "秘卷通灵", 0);
        霸体等级 = 3;
        落地();
        急停();
        if (service) service->秘卷(绑定秘卷, this);
    } else if (受击状态 != "无" && 受击状态 != "抓取" && 秘卷冷却计时 <= 0 && !是否时停) {
        if (service) service->受击秘卷(绑定秘卷, this);
    }
}

void Qovrin::使用奥义() {
    if (当前奥义点数 <= 3 || 受击状态 != "无" || !(攻击状态 == "无" || 奥义可接) || 是否时停) return;
    攻击转阶段("奥义", "奥义", 0);
    // More than 3 points are needed, and all of them are spent. The energy meter keeps what it
    // holds even though the enhanced state ends below.
    当前奥义点数 = 0;
    落地();
    霸体等级 = 3;
    设置强化(false);
}

void Qovrin::受击事件() {
    const engine::Vec3 b = 底座();
    // The flag is set at once, so further hits in the same stance do not counter again.
    if (攻击状态 == "二技能2段" && 是否护盾 && !是否防反触发) {
        是否防反触发 = true;
        纯特效("格挡特效", {b.x, b.y});
        当前能量 += 50;
        if (战斗通用事件* d = 战斗通用事件::Instance.Get()) d->镜头特写({b.x, b.y + 3.5f, 0}, 60, 0.4f, 0.85f, 60);
        自身卡肉(0.5f);
        时停(0.6f, 0.3f);
        时缓(0.3f, 0.5f);
        if (角色归属 == "己方") BattleResultRecorder::AddSeasonAchievementProgress("赛季成就6", 1, 10);
    }
    // Enhanced moves are recognised by 强化 in the state name, so a new one has to carry it for a
    // hit to cost energy.
    if (攻击状态.find("强化") != std::string::npos && 是否强化状态) {
        纯特效("格挡特效", {b.x, b.y});
        格挡音效();
        格挡音效();
        当前能量 -= 5;
        if (当前能量 <= 0) 设置强化(false);
    }
    if (特殊形态 == "静血") {
        格挡音效();
        当前能量 += 5;
    }
}

void Qovrin::命中回调(const std::string& 回调效果, Character* 绑定角色, Character*) {
    Character* who = 绑定角色 ? 绑定角色 : this;
    if (回调效果 == "普攻命中") who->当前能量 += 1;
    else if (回调效果 == "普攻命中2") who->当前能量 += 2;
    else if (回调效果 == "普攻命中3") who->当前能量 += 5;
}

void Qovrin::困难人机自定义(人机控制脚本* 人机) {
    if (!人机) return;
    Character* target = 人机->锁定目标.Get();
    if (!target) return;
    const float h = 人机->当前水平距离, v = 人机->当前竖直距离;
    const std::string& state = 人机->人机状态;
    const bool acting = target->攻击状态 != "无" && target->攻击状态 != "替身";
    if (state == "攻击") {
        if (一技能冷却计时 <= 0 && !满能量() && !是否强化状态) 按下(出招按键::一技能);
        // On the ground the benched cooldown is the air one. When it is ready, up plus the normal
        // button links 普攻1段 into 上普攻5段 and so towards the air form. 使用普攻 reads 输入方向.y, so the
        // direction is set before the press.
        if (攻击状态 == "普攻1段" && 后台一技能冷却计时 <= 0 && !满能量() && !是否强化状态) {
            输入方向.y = 1;
            按下(出招按键::普攻);
        }
    } else if (state == "追击") {
        if (是否强化状态) {
            if (一技能冷却计时 <= 0 && h <= 19 && v <= 2) 按下(出招按键::一技能);
            if (攻击状态 == "无" && h <= 14 && v <= 1.5f && !target->是否无敌) 按下(出招按键::普攻);
            if (属于(攻击状态, {"强化普攻1段", "强化普攻2段", "强化普攻3段"}) && h <= 15 && v <= 1.5f && !target->是否无敌) 按下(出招按键::普攻);
            if (攻击状态 == "强化普攻4段" && h <= 16.5f && v <= 1.5f && !target->是否无敌) 按下(出招按键::普攻);
        } else {
            if (一技能冷却计时 <= 0 && ((h <= 16 && v <= 1.5f) || (h <= 19 && v <= 2 && 满能量()))) 按下(出招按键::一技能);
            if ((攻击状态 == "普攻2段" || 攻击状态 == "上普攻5段") && h <= 6 && v <= 1.5f) 按下(出招按键::普攻);
            if (攻击状态 == "普攻3段" && h <= 8 && v <= 1.5f) 按下(出招按键::普攻);
            if (攻击状态 == "普攻5段" && h <= 14 && v <= 1.5f) 按下(出招按键::普攻);
        }
        if (二技能冷却计时 <= 0 && h <= 14 && v <= 1.5f) 按下(出招按键::二技能);
        if (二技能2段可接计时 > 0 && h <= 13 && v <= 1.5f) 按下(出招按键::二技能);
    } else if (state == "走位") {
        if (一技能冷却计时 <= 0 && 满能量() && h <= 4 && v <= 1.5f && acting) 按下(出招按键::一技能);
        if (是否强化状态 && h <= 6 && v <= 1.5f && acting && target->霸体等级 <= 2) 按下(出招按键::普攻);
        if ((二技能冷却计时 <= 0 || 二技能2段可接计时 > 0) && h <= 4 && v <= 1.5f && acting) 按下(出招按键::二技能);
        if (属于(攻击状态, {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "二技能1段", "二技能2段", "二技能空中"}) && 普攻可接 &&
            后台一技能冷却计时 <= 0 && h <= 4 && v <= 1.5f && acting) {
            输入方向.y = 1;
            按下(出招按键::普攻);
        }
        // Follows the upward link above: more than 0.5 off the ground, this press gives the air
        // version of skill one.
        if ((攻击状态 == "无" || 一技能可接) && 一技能冷却计时 <= 0 && 浮空高度 > 0.5f) 按下(出招按键::一技能);
    }
}
