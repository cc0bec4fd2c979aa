/*
 * Keeps the fighter's running state: set-up, the per-frame Update, armour levels, the mark, the
 * planted kunai and the screen filter. The action methods spend the meter, raise the empowerment
 * and open short timers; Update then counts those down, caps the values, refreshes buttons and
 * icons and drops what has expired. Most methods share 二技能能量, 强化能量, 迅雷印 with its timer, and the
 * list 苦无. Overrides call the Character version first and adjust its result, so that order
 * matters.
 */
#include "roster/marker/Holmreck/Holmreck.h"

#include <algorithm>
#include <cmath>

#include "battle/战斗通用事件.h"
#include "battle/显示UI脚本.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/BoxTrigger.h"
#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/SpriteView.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "fighter/纯特效脚本.h"
#include "fighter/角色面板.h"
#include "roster/marker/Holmreck/Holmreck导雷.h"
#include "roster/marker/标记组共用.h"
#include "state/全局管理脚本.h"

ENGINE_REGISTER_COMPONENT(Holmreck);
ENGINE_DECLARE_EVENT_FUNCTION(Holmreck_一技能打断, "一技能打断");

namespace {

using 标记组::k藏起;

}  // namespace

void Holmreck::VisitFields(engine::FieldVisitor& v) {
    Character::VisitFields(v);
    v.Field("cd1", cd1);
    v.Field("cd2", cd2);
    v.Field("描边材质", 描边材质);
    v.Field("默认材质", 默认材质);
}

// ---- set-up ---------------------------------------------------------------------------------------

Holmreck导雷* Holmreck::导雷() const {
    engine::GameObject* root = 底座对象();
    // The size test guards the index 2 below; callers must handle nullptr.
    if (!root || root->children().size() < 3) return nullptr;
    return root->children()[2]->GetComponent<Holmreck导雷>();
}

void Holmreck::Start() {
    Character::Start();
    显示UI脚本* hud = 角色面板::界面();
    角色面板::子技能一启用(*this, 角色面板::图标(*this, 7));
    if (engine::GameObject* root = 底座对象(); root && root->children().size() >= 3)
        防反碰撞体 = root->children()[2]->GetComponent<engine::BoxTrigger>();
    标记组::起始准备(*this, 技能特效(1), 标记, 声音);
    // Starting disabled with two charges makes the first Update see the meter at or above cd2 with
    // the flag set, so it clears the flag and draws the sub-skill buttons through 二技能显示.
    二技能禁用 = true;
    二技能能量 = 2 * cd2;
    if (hud) {
        角色面板::技能图标更新(*this, {.一技能 = 角色面板::图标(*this, 0), .二技能 = 角色面板::图标(*this, 6), .奥义 = 角色面板::图标(*this, 9)});
        角色面板::能量条图标更新(*this, 角色面板::图标(*this, 11));
    }
}

void Holmreck::切换上场() {
    角色面板::子技能一启用(*this, 角色面板::图标(*this, 7));
    角色面板::技能图标更新(*this, {.一技能 = 角色面板::图标(*this, 0), .二技能 = 角色面板::图标(*this, 1), .奥义 = 角色面板::图标(*this, 2)});
    角色面板::能量条图标更新(*this, 角色面板::图标(*this, 11));
}

bool Holmreck::OnAnimationEvent(const std::string& function, const engine::ClipEventArg& arg) {
    // The base class gets the event first, and a result of true means it was consumed. For this
    // event any nonzero integer raises the window.
    if (Character::OnAnimationEvent(function, arg)) return true;
    if (function != "一技能打断") return false;
    一技能打断 = arg.intValue != 0;
    return true;
}

// ---- the frame ------------------------------------------------------------------------------------

void Holmreck::Update() {
    Character::Update();
    const float dt = engine::Time::deltaTime();
    显示UI脚本* hud = 角色面板::界面();
    // The cancel window belongs to the move that raised it.
    if (攻击状态 != 打断阶段 || 受击状态 != "无") 一技能打断 = false;
    // Stored after the comparison, so a stage change shows up as a mismatch in the next Update and
    // lowers a flag left over from the earlier stage.
    打断阶段 = 攻击状态;
    // 2. The exclusive scroll's icon, once.
    角色面板::专属秘卷图标替换(*this, 专属秘卷图标替换, "反", 10);
    // 3. Hold detectors: a detector that did not grow this frame drops to 0.
    if (!是否时停) {
        // 使用普攻 and 使用一技能 add the frame time to a counter above 0, and the second variable holds
        // the value seen last frame. With 0.10 grown to 0.12 the two differ and the copy becomes
        // 0.12; if no call comes next frame they are equal and both drop to 0. Under 是否时停 the test
        // is skipped, so a hold survives frames without growth.
        if (一技能长按1 != 一技能长按) 一技能长按1 = 一技能长按;
        else if (一技能长按 != 0) 一技能长按 = 一技能长按1 = 0;
        if (普攻长按1 != 普攻长按) 普攻长按1 = 普攻长按;
        else if (普攻长按 != 0) 普攻长按 = 普攻长按1 = 0;
    }
    // 4. The stance's outline and the counter trigger.
    if (engine::SpriteView* sprite = 角色贴图.Get()) sprite->SetMaterial(超级无敌防反 > 0 ? 描边材质 : 默认材质);
    // The same trigger serves two counters, the stance and the scroll's 防反1, so either one must
    // keep it enabled.
    if (engine::BoxTrigger* box = 防反碰撞体.Get()) box->SetEnabled(超级无敌防反 > 0 || 攻击状态 == "防反1");
    // 5. The meter.
    二技能能量 = std::min(二技能能量 + (是强者() ? 2 * dt : dt), 3 * cd2);
    // 6. Sub-skill buttons.
    if (二技能能量 >= 0.65f * cd2 && 子技能显示标记) {
        // 二技能显示 raises this flag when the meter is too low for sub-skill one. Clearing it before
        // the call gives one redraw once 65% of a charge is back: with cd2 at 10, at 6.5.
        子技能显示标记 = false;
        二技能显示();
    }
    // 二技能禁用 remembers on which side of cd2 the meter was, so the buttons are redrawn once per
    // upward crossing and not every frame.
    if (二技能能量 >= cd2 && 二技能禁用) {
        二技能禁用 = false;
        二技能显示();
    } else if (二技能能量 < cd2 && !二技能禁用) {
        二技能禁用 = true;
    }
    // 7. Skill icons by empowerment.
    int level = 强化能量 > 2 ? 2 : 强化能量 > 0 ? 1 : 0;
    // Icons 0 to 2 are the opening moves and 3 to 5 their follow-ups. An empowerment of 2.5 gives
    // 2, and 5 while the follow-up window runs.
    if (一技能2段可接计时 > 0) level += 3;
    角色面板::技能图标更新(*this, {.一技能 = 角色面板::图标(*this, level), .二技能 = 角色面板::图标(*this, 6), .奥义 = 角色面板::图标(*this, 9)});
    // 8. The mark.
    if (迅雷印时间 > 0) {
        // The target is forgotten one frame after the timer runs out: with 0.01 left and a 0.016
        // frame it falls to -0.006 here, and the next Update takes the other branch.
        迅雷印时间 -= dt;
    } else {
        迅雷印时间 = 0;
        迅雷印 = nullptr;
    }
    // The marker object stays in use throughout; without a target it is moved to the hiding place.
    if (engine::Transform* mark = 标记.Get()) {
        Character* target = 迅雷印.Get();
        mark->SetPosition(target && target->transform() ? target->transform()->position() : k藏起);
    }
    // 9. Bars.
    一技能黄条值 = 一技能2段可接计时 / 5;
    // The meter holds up to three charges of cd2, so 1.5 charges fill half the bar. The test
    // avoids dividing by a zero cd2.
    二技能黄条值 = cd2 > 0 ? 二技能能量 / cd2 / 3 : 0;
    // 10. Stance timers.
    if (!是否时停) 超级无敌防反 = std::max(0.0f, 超级无敌防反 - dt);
    // Unlike the stance timer above, the gap between two counters keeps running under 是否时停.
    防反间隔 = std::max(0.0f, 防反间隔 - dt);
    // 11. Stick capture.
    if (二技能y1 > 0) {
        // 使用子技能一 opens this window at 0.2 and zeroes 二技能y2. The first vertical tilt beyond 0.2 is
        // stored and closes the window, so later tilts are ignored; without one, 二技能y2 stays 0.
        // The horizontal pair works alike for 使用二技能.
        二技能y1 -= dt;
        if (二技能y1 > 0 && std::fabs(输入方向.y) > 0.2f) {
            二技能y2 = 输入方向.y;
            二技能y1 = 0;
        }
    }
    if (二技能y1 <= 0) 二技能y1 = 0;
    if (二技能x1 > 0) {
        二技能x1 -= dt;
        if (二技能x1 > 0 && std::fabs(输入方向.x) > 0.2f) {
            二技能x2 = 输入方向.x;
            二技能x1 = 0;
        }
    }
    if (二技能x1 <= 0) 二技能x1 = 0;
    // 12. The energy bar shows the empowerment.
    当前能量 = 强化能量 * 0.25f * 100;
    // 13. The filter.
    if (滤镜时间 > 0) {
        滤镜时间 -= dt;
    } else {
        // This branch runs on each frame without a filter, which works because 滤镜关 accepts an
        // empty reference.
        滤镜时间 = 0;
        滤镜关();
    }
    // 14, 15. The empowerment decays outside its skill states.
    if (强化能量 > 0 && hud) hud->状态UI更新();
    // In these states the empowerment is held, so a long move keeps the variant it started with.
    // Elsewhere it loses 1 per second, from 4 to 0 in four seconds. The cap of 4 is applied here
    // because the actions add 2 without a limit of their own.
    const bool keeps = 属于(攻击状态, {"二技能2", "一技能1", "一技能2", "一技能3", "一技能4", "一技能5", "一技能6", "一技能7",
                                       "一技能8", "一技能9", "防反3"});
    强化能量 = keeps ? std::min(4.0f, 强化能量) : std::min(4.0f, std::max(0.0f, 强化能量 - dt));
}

void Holmreck::二技能显示() {
    显示UI脚本* hud = 角色面板::界面();
    // Everything is switched off first and only what the meter can pay for comes back, so callers
    // must change 二技能能量 before calling.
    角色面板::子技能关闭(*this, 3);
    if (二技能能量 >= 0.65f * cd2) {
        角色面板::子技能一启用(*this, 角色面板::图标(*this, 7));
    } else {
        子技能显示标记 = true;
    }
    // The stance button also needs a live kunai, the same condition 使用子技能二 tests.
    if (二技能能量 >= cd2 && !在场苦无().empty() && hud) 角色面板::子技能二启用(*this, 角色面板::图标(*this, 8));
}

void Holmreck::霸体更新() {
    Character::霸体更新();
    const std::string clip = 当前动画名;
    // Adjusts the level the base call has just set. This group is only ever raised to 3, whatever
    // 是否霸体 says; the two groups below, 1 for skills and 0 for normals, leave the level alone while
    // 是否霸体 holds.
    if (霸体等级 <= 2 && 属于(clip, {"奥义", "防反1", "防反2", "防反3", "防反取消"})) 霸体等级 = 3;
    if (霸体等级 != 1 && !是否霸体 &&
        属于(clip, {"一技能1段", "一技能2段", "一技能3段", "一技能4段", "一技能5段", "一技能6段", "一技能7段", "一技能8段",
                    "一技能9段", "一技能10段", "一技能11段", "一技能5段取消", "二技能1段", "二技能2段", "二技能3段"}))
        霸体等级 = 1;
    if (霸体等级 > 0 && !是否霸体 && 属于(clip, {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段", "普攻6段"}))
        霸体等级 = 0;
}

void Holmreck::冷却重置() {
    Character::冷却重置();
    // Fills all three charges before the redraw, which reads the meter.
    二技能能量 = 3 * cd2;
    二技能显示();
}

// ---- the mark, kunai, flash and wall --------------------------------------------------------------

void Holmreck::飞标(Character* 目标) {
    if (!目标) return;
    // There is one mark at a time: a new target replaces the old one, and hitting the same target
    // again restarts its timer.
    迅雷印 = 目标;
    const engine::Transform* body = 目标->transform();
    const engine::Transform* parent = body ? body->parent() : nullptr;
    const std::string name = parent ? parent->gameObject()->name : "";
    if (name == "Sarvolt(Clone)" || name == "Quelvar(Clone)" || name == "Pardrow(Clone)") {
        迅雷印时间 = 5;
        if (显示UI脚本* hud = 角色面板::界面()) hud->字幕显示("迅雷印的印记，不会褪去。", 2);
    } else {
        迅雷印时间 = 4;
    }
}

std::vector<engine::GameObject*> Holmreck::在场苦无() {
    std::vector<engine::GameObject*> out;
    // The pass edits 苦无 itself, removing dead references as well as objects already due for
    // destruction. Afterwards the indexes in the list refer to live kunai.
    std::erase_if(苦无, [](const engine::Ref<engine::GameObject>& k) { return k == nullptr || k->destroyRequested(); });
    for (const engine::Ref<engine::GameObject>& k : 苦无) out.push_back(k.Get());
    return out;
}

void Holmreck::生成苦无(engine::Vec3 p) {
    if (const 战斗通用事件* d = 战斗通用事件::Instance.Get()) {
        // Keeps the landing point inside the stage bounds, since the fighter later teleports to
        // it.
        p.x = std::min(std::max(p.x, d->地图x轴边缘[0]), d->地图x轴边缘[1]);
        p.y = std::min(std::max(p.y, d->地图y轴边缘[0]), d->地图y轴边缘[1]);
    }
    在场苦无();
    const engine::Vec3 rotation = transform()->eulerAngles();
    // With two planted, the older one is moved instead of creating a third. The front entry is the
    // oldest: [A, B] moves A and becomes [B, A], so the next call moves B. The swap relies on the
    // limit of two.
    if (苦无.size() >= 2) {
        engine::Transform* oldest = 苦无[0]->transform();
        oldest->SetPosition(p);
        oldest->SetEulerAngles(rotation);
        std::swap(苦无[0], 苦无[1]);
        return;
    }
    const engine::GameObject* tpl = 技能特效(5);
    if (!tpl) return;
    engine::GameObject* kunai = world()->Instantiate(*tpl, p, rotation);
    if (角色归属 == "己方") {
        Character* nearest = 追踪最近敌方();
        const engine::GameObject* theirs = nearest ? nearest->底座对象() : nullptr;
        const engine::GameObject* mine = 底座对象();
        // When the nearest opponent's root has the same name as this fighter's, the kunai of the
        // 己方 side plays another clip to tell the two sets apart.
        if (theirs && mine && theirs->name == mine->name)
            if (engine::Animator* a = kunai->GetComponentInChildren<engine::Animator>(true)) a->Play("插标2");
    }
    苦无.push_back(kunai);
}

Holmreck::苦无节点 Holmreck::迅雷印选择(int 类型) const {
    const engine::Vec3 self = transform()->position();
    std::vector<engine::Vec3> at;
    // Being const, this filters the list itself rather than pruning it, so num counts live kunai
    // only.
    for (const engine::Ref<engine::GameObject>& k : 苦无)
        if (k != nullptr && !k->destroyRequested()) at.push_back(k->transform()->position());
    if (at.empty()) return {{self.x, self.y}, 0};
    苦无节点 best{{at[0].x, at[0].y}, 0};
    // Type 0 takes the leftmost kunai, 1 the rightmost, 2 the farthest from the fighter, and other
    // values the oldest. With kunai at x -3 and 5, type 0 gives -3 and type 1 gives 5.
    if (类型 == 0) {
        for (std::size_t i = 0; i < at.size(); ++i)
            if (best.pos.x >= at[i].x) best = {{at[i].x, at[i].y}, static_cast<int>(i)};
    } else if (类型 == 1) {
        for (std::size_t i = 0; i < at.size(); ++i)
            if (best.pos.x < at[i].x) best = {{at[i].x, at[i].y}, static_cast<int>(i)};
    } else if (类型 == 2) {
        float d = 0;
        for (const engine::Vec3& k : at) {
            const float e = std::hypot(k.x - self.x, k.y - self.y);
            if (d < e) {
                best.pos = {k.x, k.y};
                d = e;
            }
        }
        best.num = 0;
    }
    return best;
}

void Holmreck::闪光() {
    const engine::Vec3 at = transform()->position();
    const engine::Vec3 s = transform()->localScale;
    生成纯特效({.特效 = 技能特效(2), .生成位置 = {at.x, at.y}, .生成大小 = {s.x, s.y}, .水平方向 = 0, .动画 = "闪光", .绑定角色 = this});
}

void Holmreck::Forvask生成弹墙() {
    战斗通用事件* d = 战斗通用事件::Instance.Get();
    if (!d || !底座位置) return;
    const engine::Vec3 base = 底座位置->position();
    // The wall stands 0.7 beyond the edge the fighter faces and knocks back the opposite way, with
    // more speed the farther that edge is. Facing right at x 8 with the edge at 20, the gap of 12
    // gives speed 20 and a wall at 20.7.
    const float x = 攻击方向.x == 1 ? d->地图x轴边缘[1] + 0.7f : d->地图x轴边缘[0] - 0.7f;
    const float gap = std::fabs((攻击方向.x == 1 ? d->地图x轴边缘[1] : d->地图x轴边缘[0]) - base.x);
    const float speed = gap < 9 ? 10 : gap < 18 ? 20 : gap < 27 ? 25 : 30;
    d->生成墙体框({.说明 = "弹墙", .墙体类型 = "反弹", .宽 = 3, .深 = 3, .高度 = {.高 = 10}, .持续 = 1, .伤害 = 200,
                   .强度 = 2, .击飞力度 = 16, .击退 = {"水平击退", 0, speed, 3},
                   .击退方向 = -static_cast<int>(攻击方向.x), .卡肉 = 0.15f, .抖动 = {"单次", 2}}, {x, base.y}, this);
}

// ---- filters and the long sounds ------------------------------------------------------------------

void Holmreck::滤镜关() {
    // An effect that is inactive or now bound to another fighter is left alone. Dropping the
    // reference afterwards keeps the repeated calls from Update from restarting the closing clip.
    if (纯特效脚本* f = 滤镜.Get(); f && f->gameObject()->activeInHierarchy() && f->绑定角色.Get() == this)
        f->特效转阶段("Holmreck滤镜2", 0);
    滤镜 = nullptr;
}

void Holmreck::滤镜开(float 时间) {
    // The running filter must be closed first, because its reference is overwritten below.
    滤镜关();
    const engine::Camera* camera = engine::Camera::FirstActive(*world());
    const engine::Vec3 at = camera ? camera->transform()->position() : engine::Vec3{};
    engine::GameObject* f = 生成纯特效({.特效 = 技能特效(7), .生成位置 = {at.x, at.y}, .水平方向 = static_cast<int>(攻击方向.x),
                                   .动画 = "Holmreck滤镜1", .跟随类型 = "跟随相机", .绑定角色 = this});
    滤镜 = f ? f->GetComponentInChildren<纯特效脚本>(true) : nullptr;
    滤镜时间 = 时间;
}

void Holmreck::停止声音() {
    if (engine::AudioSource* s = 声音.Get()) s->Stop();
}

void Holmreck::播放长音(int 序号) {
    engine::AudioSource* s = 声音.Get();
    const std::string& clip = 角色音频名(序号);
    if (s && !clip.empty()) s->PlayOnce(clip);
}
