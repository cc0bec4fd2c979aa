/*
 * Turns button presses into Lessrin's moves and keeps her energy, shield bar and icons up to date.
 * A press handler looks at 受击状态, 攻击状态, the height and the 可接 windows, then starts a stage with
 * 攻击转阶段; the clip's frame labels open further windows and spawn the boxes. A catch by the dashing
 * grab comes back through 抓取回调, which moves the clip to its follow-up. The computer player chooses
 * among the same buttons in 困难人机自定义.
 */
#include "roster/celestial/Lessrin/Lessrin.h"

#include "battle/显示UI脚本.h"
#include "battle/镜头效果.h"
#include "control/人机控制脚本.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "fighter/残影.h"
#include "fighter/角色面板.h"

ENGINE_REGISTER_COMPONENT(Lessrin);

namespace {

using namespace 镜头效果;

// The air moves whose recovery a normal, skill or sub-skill press may follow above 3.5.
bool 空中招式(const std::string& s) {
    return Character::属于(s, {"一技能空中", "子技能空中", "二技能2段", "技能2段抓取未命中"});
}

bool 子技能按住中(const std::string& s) { return s == "子技能短按" || s == "子技能长按"; }

}  // namespace

void Lessrin::VisitFields(engine::FieldVisitor& v) {
    Character::VisitFields(v);
    v.Field("月球地图", 月球地图名称);
}

void Lessrin::Awake() {
    Character::Awake();
    残影控制器 = gameObject()->GetComponent<残影>();
    // A template that is already set wins over the authored name. With neither, 生成月球地图 has nothing
    // to copy and leaves the stage as it is.
    if (!月球地图 && !月球地图名称.empty()) 月球地图 = engine::Resources::Load(月球地图名称);
}

void Lessrin::Start() {
    Character::Start();
    显示UI脚本* hud = 角色面板::界面();
    角色面板::技能图标更新(*this, {.一技能 = 角色面板::图标(*this, 0), .二技能 = 角色面板::图标(*this, 1), .奥义 = 角色面板::图标(*this, 2)});
    if (强者()) {
        角色面板::能量条图标更新(*this, 角色面板::图标(*this, 6));
        总能量 = 200;
        // 150 pays for three barrages at 50 each; the other form starts with enough for one.
        当前能量 = 150;
    } else {
        角色面板::能量条图标更新(*this, 角色面板::图标(*this, 4));
        当前能量 = 50;
    }
    if (hud) hud->状态UI更新();
}

void Lessrin::图标() {
    角色面板::能量条图标更新(*this, 角色面板::图标(*this, 强者() ? 6 : 4));
    角色面板::技能图标更新(*this, {.一技能 = 角色面板::图标(*this, 0), .二技能 = 角色面板::图标(*this, 1), .奥义 = 角色面板::图标(*this, 2)});
    // Update lights this button just when 子技能一可接 changes. On a switch the flag may already be
    // true, so the icon has to be lit again here.
    if (当前能量 >= 50 && 子技能一可接) 角色面板::子技能一启用(*this, 角色面板::图标(*this, 3));
}

void Lessrin::切换上场() { 图标(); }

void Lessrin::残影开关(bool on) {
    if (残影* t = 残影控制器.Get()) t->openGhoseEffect = on;
}

void Lessrin::Update() {
    Character::Update();
    const float dt = engine::Time::deltaTime();
    // 1. The scroll icon of her own "傀儡术", once.
    角色面板::专属秘卷图标替换(*this, 专属秘卷图标替换, "傀儡术", 5);
    // 2. The shield bar runs down while the shield stage lasts.
    if (二技能举盾时间 > 0 && 攻击状态 == "二技能1段") {
        // Label 500 of the shield clip sets the time to 2, so the factor 0.5 gives a bar from 1
        // down to 0: with 1 second left it shows 0.5. Leaving the stage empties the bar at once,
        // whatever time remains.
        二技能举盾时间 -= dt;
        二技能黄条值 = 二技能举盾时间 * 0.5f;
    } else {
        二技能黄条值 = 0;
    }
    // 3. Energy.
    if (当前能量 < 总能量 && !是否时停) 当前能量 += dt * (强者() ? 5.5f : 2.5f);
    // 4. The sub-skill button follows the energy, kept lit through the ground barrage.
    if (当前能量 >= 50 && !子技能一可接) {
        // The flag limits the icon call to the moment energy crosses 50 instead of repeating it
        // each frame.
        子技能一可接 = true;
        角色面板::子技能一启用(*this, 角色面板::图标(*this, 3));
    } else if (当前能量 < 50 && 子技能一可接 && !子技能按住中(攻击状态)) {
        // A barrage started at 60 energy leaves 10, yet further presses still extend it, so the
        // button goes dark only after both barrage stages are over.
        子技能一可接 = false;
        角色面板::子技能关闭(*this, 1);
    }
}

void Lessrin::霸体更新() {
    Character::霸体更新();
    const std::string& clip = 当前动画名;
    if (clip == "奥义") {
        // Raises lower levels to 3 but leaves a higher one alone. The shield below likewise keeps
        // a 3 it already has, and the remaining moves set their level only while 是否霸体 is false.
        if (霸体等级 <= 2) 霸体等级 = 3;
    } else if (clip == "二技能1段") {
        if (霸体等级 != 3) 霸体等级 = 2;
    } else if (!是否霸体 && 属于(clip, {"一技能1段", "一技能空中", "子技能短按", "子技能长按", "子技能空中", "子技能开盾",
                                        "二技能2段", "技能2段抓取未命中"})) {
        霸体等级 = 1;
    } else if (!是否霸体 && 属于(clip, {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段"})) {
        霸体等级 = 0;
    }
}

void Lessrin::冷却重置() {
    Character::冷却重置();
    当前能量 = 总能量;
}

void Lessrin::使用普攻() {
    if (受击状态 != "无") return;
    const std::string s = 攻击状态;
    // Each link closes 普攻可接 before starting the next stage, so a second press in the same window
    // cannot skip a stage; a frame label must open it again.
    if (s == "普攻4段" && 普攻可接) {
        普攻可接 = false;
        攻击转阶段("普攻5段", "普攻5段", 0, false);
    } else if (s == "普攻3段" && 普攻可接) {
        普攻可接 = false;
        攻击转阶段("普攻4段", "普攻4段", 0, false);
    } else if (s == "普攻2段" && 普攻可接) {
        普攻可接 = false;
        攻击转阶段("普攻3段", "普攻3段", 0);
    } else if (s == "普攻1段" && 普攻可接) {
        普攻可接 = false;
        攻击转阶段("普攻2段", "普攻2段", 0);
    } else if (s == "无") {
        普攻可接 = false;
        攻击转阶段("普攻1段", "普攻1段", 0);
    } else if (s == "二技能1段" && 普攻可接) {
        二技能1段可取消 = false;
        普攻可接 = false;
        攻击转阶段("二技能2段", "二技能2段", 0);
        // The shield was started with a cooldown of 12; turning it into the grab asks for 15.
        技能冷却("二技能", 15);
    } else if (空中招式(s) && 普攻可接 && 浮空高度 > 3.5f) {
        // Above 3.5 an air move goes straight to the fourth stage, below it to the third, which
        // makes its own jump.
        普攻可接 = false;
        攻击转阶段("普攻4段", "普攻4段", 0);
    } else if (空中招式(s) && 普攻可接 && 浮空高度 < 3.5f) {
        普攻可接 = false;
        攻击转阶段("普攻3段", "普攻3段", 0);
    } else if (子技能按住中(s) && 二技能可接) {
        // The speed change and the afterimage are normally ended by later labels of the barrage
        // clips. The shield press leaves those clips early, so both are ended here.
        变速解除();
        残影开关(false);
        子技能长按可接 = false;
        攻击转阶段("子技能开盾", "子技能开盾", 0, false);
    }
}

void Lessrin::使用一技能() {
    if (受击状态 != "无") return;
    // From idle the ground form is chosen at any height, since the height is tested only for a
    // follow-up through 一技能可接.
    if ((攻击状态 == "无" || (一技能可接 && 浮空高度 <= 3.5f)) && 一技能冷却计时 <= 0) {
        攻击转阶段("一技能1段", "一技能1段", 0);
        技能冷却("一技能", 12);
    }
    if ((攻击状态 == "无" || (一技能可接 && 浮空高度 > 3.5f)) && 一技能冷却计时 <= 0) {
        攻击转阶段("一技能空中", "一技能空中", 0);
        技能冷却("一技能", 12);
        滞空(浮空高度);
    }
}

void Lessrin::使用二技能() {
    if (受击状态 != "无") return;
    // Idle or inside the window, the height picks the form: the shield on the ground, the dashing
    // grab above 0.5.
    const bool free = 攻击状态 == "无" || (二技能可接 && !子技能按住中(攻击状态));
    if (free && 浮空高度 <= 0.5f && 二技能冷却计时 <= 0 && !是否时停) {
        子技能长按可接 = false;
        二技能1段可取消 = false;
        技能冷却("二技能", 12);
        攻击转阶段("二技能1段", "二技能1段", 0);
    } else if (free && 浮空高度 > 0.5f && 二技能冷却计时 <= 0 && !是否时停) {
        // The dashing grab is refused while time-stopped, like every other action.
        滞空(浮空高度);
        子技能长按可接 = false;
        技能冷却("二技能", 16);
        攻击转阶段("二技能2段", "二技能2段", 0);
    } else if (攻击状态 == "二技能1段" && 二技能1段可取消) {
        // A further press during the shield re-enters the same clip at 125. Label 0 opens this and
        // labels 2 and 500 close it; clearing the flag allows one such jump.
        攻击转阶段("二技能1段", "二技能1段", 125);
        二技能1段可取消 = false;
    }
}

void Lessrin::使用子技能一() {
    if (受击状态 == "无" && 浮空高度 <= 3.5f) {
        if ((攻击状态 == "无" || 二技能可接) && !子技能按住中(攻击状态) && 当前能量 >= 50) {
            一技能命中 = false;
            子技能长按段数 = 0;
            子技能长按可接 = false;
            攻击转阶段("子技能短按", "子技能短按", 0);
            // The 50 energy is paid once here; holding on into 子技能长按 costs nothing more.
            当前能量 -= 50;
        } else if (攻击状态 == "子技能短按" && 子技能长按可接) {
            一技能命中 = false;
            子技能长按可接 = false;
            攻击转阶段("子技能长按", "子技能长按", 0, false);
        } else if (攻击状态 == "子技能长按" && 子技能长按可接 && 子技能长按段数 <= 10) {
            // Each accepted press replays the clip from 15 and adds one. Counts 0 to 10 pass, so
            // there are at most eleven replays, and label 2 ends them sooner by setting the count
            // to 20.
            一技能命中 = false;
            子技能长按可接 = false;
            攻击转阶段("子技能长按", "子技能长按", 15, false);
            ++子技能长按段数;
        }
        return;
    }
    if (受击状态 == "无" && 二技能可接 &&
        属于(攻击状态, {"普攻3段", "普攻4段", "一技能空中", "二技能2段", "技能2段抓取未命中", "子技能空中"}) && 浮空高度 > 3.5f &&
        当前能量 >= 50) {
        一技能命中 = false;
        滞空(浮空高度);
        子技能长按可接 = false;
        攻击转阶段("子技能空中", "子技能空中", 0);
        子技能长按段数 = 0;
        当前能量 -= 50;
    }
}

void Lessrin::使用秘卷() {
    // Any other scroll takes the common path of Character.
    if (绑定秘卷 != "傀儡术") {
        Character::使用秘卷();
        return;
    }
    if (受击状态 != "无" || !(攻击状态 == "无" || 秘卷通灵可接) || 秘卷冷却计时 > 0 || 是否时停) return;
    播放音效(35);
    if (底座位置) {
        const engine::Vec3 p = 底座位置->position();
        生成攻击特效(通用特效(14), {p.x, p.y}, {1, 1}, static_cast<int>(攻击方向.x), "Lessrin石像出现", this, 角色归属, "暂无", 0);
    }
    抖动("上下", 2);
    攻击转阶段("秘卷", "召唤石像", 0);
    // 霸体更新 names no level for the clip "召唤石像", so the level is set by hand, after the stage
    // change.
    霸体等级 = 3;
    落地();
    秘卷冷却计时 = 20;
}

void Lessrin::受击事件() {
    Character::受击事件();
    // A hit can cut the long barrage off before the label that ends the afterimage.
    残影开关(false);
    if (攻击状态 != "二技能1段" || !底座位置) return;
    const engine::Vec3 p = 底座位置->position();
    const int facing = static_cast<int>(攻击方向.x);
    生成纯特效({.特效 = 通用特效(2), .生成位置 = {p.x - 0.5f * facing, p.y + 3.3f}, .水平方向 = facing, .动画 = "Lessrin盾受击特效",
           .绑定角色 = this});
    生成纯特效({.特效 = 通用特效(5), .生成位置 = {p.x, p.y}, .水平方向 = facing, .动画 = "Lessrin受击特效", .绑定角色 = this});
    播放音效(0);
}

void Lessrin::命中回调(const std::string&, Character*, Character*) {}

void Lessrin::抓取回调(const std::string& 回调效果, Character*, Character*) {
    // Only the opening grabs kG1g and kG1a carry this name. The later grabs use "暂无", so they
    // cannot throw the clip back to frame 40.
    if (回调效果 != "Lessrin抓取二技能命中检测" || 受击状态 != "无" || 攻击状态 != "二技能2段") return;
    移动可接 = 一技能可接 = 二技能可接 = 奥义可接 = 秘卷通灵可接 = 普攻可接 = 组合技可接 = false;
    攻击状态 = "二技能2段";
    engine::Animator* a = 角色动画.Get();
    if (!a) return;
    // Plays from the start in case the clip's length or rate is unknown. The jump below needs a
    // fraction of the clip: at 30 frames a second and 4 seconds, 40 / 30 / 4 is about 0.33.
    a->Play("二技能2段");
    // The follow-up of the catch starts at frame 40 of the clip.
    if (engine::ClipPtr clip = a->FindClip("二技能2段"); clip && clip->length > 0 && clip->frameRate > 0)
        a->Play("二技能2段", 0, 40 / clip->frameRate / clip->length);
}

engine::GameObject* Lessrin::月球地图对象() const {
    const engine::GameObject* tpl = 月球地图.Get();
    engine::World* w = world();
    if (!tpl || !w) return nullptr;
    // The lookup goes by name, so it depends on the copy being called after its template plus
    // "(Clone)".
    return w->Find(tpl->name + "(Clone)");
}

void Lessrin::生成月球地图() {
    // One moon per battle: a revived Lessrin (a new object) finds the one already standing.
    if (是否生成月球地图 || 月球地图对象()) {
        是否生成月球地图 = true;
        return;
    }
    const engine::GameObject* tpl = 月球地图.Get();
    engine::World* w = world();
    // The flag stays false when the template or world is missing, so a later call tries again.
    if (!tpl || !w) return;
    w->Instantiate(*tpl, engine::Vec3(0, 0, 0), engine::Vec3());
    是否生成月球地图 = true;
}

void Lessrin::困难人机自定义(人机控制脚本* 人机) {
    if (!人机) return;
    Character* target = 人机->锁定目标.Get();
    if (!target) return;
    const float h = 人机->当前水平距离, v = 人机->当前竖直距离;
    // With 伤害加成 at 0.5 the limit is 1.5 × 2200 = 3300: a target at 3300 health or less counts as a
    // kill unless it is invincible.
    auto kill = [&] { return !target->是否无敌 && (target->伤害加成 + 1) * 2200 >= target->当前血量; };
    auto holding = [&] { return 子技能按住中(攻击状态); };
    const std::string& state = 人机->人机状态;
    if (state == "攻击") {
        if (当前奥义点数 >= 4 && target->替身冷却计时 >= 0.5f && kill()) {
            按下(出招按键::奥义);
            if (显示UI脚本* hud = 角色面板::界面()) hud->敌方表情();
        }
        if (一技能冷却计时 <= 0 && h <= 18 && v <= 2) 按下(出招按键::一技能);
        if (h <= 12 && v <= 2 && 二技能可接 &&
            属于(攻击状态, {"普攻3段", "普攻4段", "一技能空中", "二技能2段", "技能2段抓取未命中", "子技能空中"}) &&
            浮空高度 > 3.5f && 当前能量 >= 50)
            按下(出招按键::子技能一);
        // The barrage is left out because a normal press there can turn it into 子技能开盾. While
        // chasing, that press is made on purpose once the target attacks.
        if (h <= 15 && v <= 2 && !holding()) 按下(出招按键::普攻);
    } else if (state == "追击") {
        if (当前奥义点数 >= 4 && target->替身冷却计时 >= 1.5f && v <= 2 && kill()) {
            按下(出招按键::奥义);
            if (显示UI脚本* hud = 角色面板::界面()) hud->敌方表情();
        }
        if (h <= 15 && v <= 2 && !holding()) 按下(出招按键::普攻);
        if (一技能冷却计时 <= 0 && h <= 18 && v <= 2) 按下(出招按键::一技能);
        if (空中招式(攻击状态) && h <= 12 && v <= 2) 按下(出招按键::普攻);
        if (二技能冷却计时 <= 0 && h <= 12 && v <= 3 && target->攻击状态 != "无") 按下(出招按键::二技能);
        // During the shield a normal press becomes the dashing grab, hence the check for an
        // invincible target.
        if (攻击状态 == "二技能1段" && h <= 13 && v <= 3 && !target->是否无敌) 按下(出招按键::普攻);
        if (子技能一可接 && h <= 18 && v <= 2 && 当前能量 >= 50) 按下(出招按键::子技能一);
        if (holding() && target->攻击状态 != "无") 按下(出招按键::普攻);
    } else if (state == "走位") {
        if (二技能冷却计时 <= 0 && h <= 12 && v <= 2.5f) 按下(出招按键::二技能);
        if (攻击状态 == "二技能1段" && h <= 13 && v <= 3) 按下(出招按键::普攻);
        if (holding()) 按下(出招按键::普攻);
    }
}
