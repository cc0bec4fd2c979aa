/*
 * Turns button presses, hits and grabs into attack stages paid for from one energy pool. The
 * handlers share the current stage 攻击状态, the reaction 受击状态, the form 特殊形态 and the 可接 flags that
 * tell whether a stage may be cut short. The two skill buttons test the finisher link first, then
 * the burst form, then the plain chains, so that one press starts at most one stage. Grab
 * callbacks jump the running clip to its follow-up frame, and several hit callbacks pay energy
 * back. The computer opponent acts by pressing the same buttons.
 */
#include "roster/guests2/Istovar/Istovar.h"

#include <algorithm>

#include "battle/显示UI脚本.h"
#include "battle/战斗通用事件.h"
#include "battle/镜头效果.h"
#include "control/人机控制脚本.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/SpriteView.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "roster/guests2/Istovar/Wolstrin特效脚本.h"
#include "state/MyTools.h"
#include "summon/秘卷通灵功能.h"
#include "fighter/角色面板.h"

ENGINE_REGISTER_COMPONENT(Istovar);

namespace {

// The order matters: a stage's index plus one is the stage the next press starts, and index 3 is
// the end from which the chain restarts.
constexpr const char* k拳[] = {"拳普攻1段", "拳普攻2段", "拳普攻3段", "拳普攻4段"};
constexpr const char* k腿[] = {"腿普攻1段", "腿普攻2段", "腿普攻3段", "腿普攻4段"};

// The stages from which a skill press restarts its chain at the first stage (the chain's own last
// stage is added by each button).
bool 可重开(const std::string& s) {
    return Character::属于(s, {"奥义", "爆气奥义", "奥义接奥义", "爆气奥义接奥义", "集气", "拳技能接奥义", "腿技能接奥义",
                                "拳技能", "腿技能", "拳接腿普攻", "腿接拳普攻"});
}

// The index of `s` in the chain `chain`, or -1.
int 段序(const std::string& s, const char* const (&chain)[4]) {
    for (int i = 0; i < 4; ++i)
        if (s == chain[i]) return i;
    return -1;
}

}  // namespace

void Istovar::VisitFields(engine::FieldVisitor& v) {
    Character::VisitFields(v);
    v.Field("发光材质", 发光材质);
    v.Field("默认材质", 默认材质);
    v.Field("防御加成", 防御加成);
}

engine::Vec3 Istovar::底座() const { return 底座位置 ? 底座位置->position() : engine::Vec3{}; }
// Falls back to the base position, so callers need not check for a missing sprite.
engine::Vec3 Istovar::精灵() const { return 角色位置 ? 角色位置->position() : 底座(); }

engine::Vec3 Istovar::相机位置() const {
    const engine::Camera* camera = world() ? engine::Camera::FirstActive(*world()) : nullptr;
    return camera ? camera->transform()->position() : engine::Vec3{};
}

void Istovar::纯特效(int 序号, const std::string& 片段, engine::Vec2 at, int 方向, 跟随类型值 跟随) {
    if (const engine::GameObject* tpl = 技能特效(序号)) 生成纯特效({.特效 = tpl, .生成位置 = at, .水平方向 = 方向, .动画 = 片段, .跟随类型 = 跟随,
                                                         .绑定角色 = this});
}

void Istovar::特写(float dx, float dy, float 速度, float 时间, float 缩放, float 缩放速度) {
    战斗通用事件* director = 战斗通用事件::Instance.Get();
    if (!director) return;
    // Measured from the sprite and mirrored by the facing: a dx of 4 lands 4 to the right when
    // facing right and 4 to the left when facing left.
    const engine::Vec3 s = 精灵();
    director->镜头特写不限位({s.x + dx * 朝向(), s.y + dy, 0}, 速度, 时间, 缩放, 缩放速度);
}

void Istovar::刷新技能图标(int a, int b, int c) {
    角色面板::技能图标更新(*this, {.一技能 = 角色面板::图标(*this, a), .二技能 = 角色面板::图标(*this, b), .奥义 = 角色面板::图标(*this, c)});
}

void Istovar::换材质(const std::string& 材质) {
    if (engine::SpriteView* sprite = 角色贴图.Get()) sprite->SetMaterial(材质);
}

void Istovar::开启滤镜(const std::string& 动画) {
    const engine::Vec3 cam = 相机位置();
    纯特效(1, 动画, {cam.x, cam.y}, static_cast<int>(攻击方向.x), "跟随相机");
}

void Istovar::地震波() {
    const engine::Vec3 b = 底座();
    纯特效(2, "地震波", {b.x, b.y}, 朝向(), "不跟随");
}

Character* Istovar::跳追踪目标() {
    Character* t = 跳追踪敌方.Get();
    // Reading the memory can change it. An opponent who fails any test is forgotten at once, so
    // one who later returns to the field is not chased until the detection touches them again.
    if (t && t->底座位置 && !t->是否死亡 && t->当前血量 >= 1 && !t->是否脱战 && t->gameObject()->activeInHierarchy())
        return t;
    跳追踪敌方 = nullptr;
    return nullptr;
}

// ---- lifecycle --------------------------------------------------------------------------------

void Istovar::Start() {
    Character::Start();
    刷新HUD();
}

// A member brought in by the endless squad switch finds its sub-skill button closed and the
// previous member's icons on the HUD: it puts its own back, those of the form it is in.
void Istovar::切换上场() { 刷新HUD(); }

void Istovar::刷新HUD() {
    角色面板::能量条图标更新(*this, 角色面板::图标(*this, 0));
    角色面板::子技能一启用(*this, 角色面板::图标(*this, 9));
    // These two icon sets are the ones the buttons show on entering and leaving the burst form.
    // They must stay in step with the handlers, or a squad switch would bring back different
    // icons.
    if (在爆气()) 刷新技能图标(1, 2, 7);
    else 刷新技能图标(10, 11, 3);
}

void Istovar::Update() {
    Character::Update();
    // Runs after Character::Update so that, while idle in the burst form, the clip picked here is
    // the one left playing.
    if (攻击状态 == "无" && 受击状态 == "无" && 在爆气())
        if (engine::Animator* a = 角色动画.Get()) a->Play(输入方向.x != 0 || 输入方向.y != 0 ? "移动" : "待机");
    // The minimum stops the refill at the limit: 99.9 with a step of 0.2 gives 100, not 100.1.
    // Energy already above the limit skips the line, so a surplus is not trimmed here.
    if (当前能量 < k能量上限) 当前能量 = std::min(当前能量 + k能量回复 * engine::Time::deltaTime(), k能量上限);
    // 是否加防御 remembers that the bonus is in. It is added once however many frames the charge lasts,
    // and taken out once however the charge ends, be it by a link, a hit or its own finish.
    if (攻击状态 == "集气" && !是否加防御) {
        是否加防御 = true;
        叠加防御力 += 防御加成;
    } else if (攻击状态 != "集气" && 是否加防御) {
        是否加防御 = false;
        叠加防御力 -= 防御加成;
    }
}

// The base sets its level first and the clip then corrects it. The ultimates and the charge ignore
// 是否霸体, while the lower levels further down apply only without it, so armour granted elsewhere is
// not lowered during the ordinary moves.
void Istovar::霸体更新() {
    Character::霸体更新();
    const std::string& clip = 当前动画名;
    if (属于(clip, {"爆气奥义", "奥义接奥义", "爆气奥义接奥义"})) {
        霸体等级 = 3;
    } else if (clip == "奥义") {
        // Only raises the level, so a higher one already in force survives; the burst ultimates
        // above write 3 outright.
        if (霸体等级 <= 2) 霸体等级 = 3;
    } else if (属于(clip, {"腿技能接奥义", "拳技能接奥义"})) {
        霸体等级 = 2;
    } else if (clip == "集气") {
        霸体等级 = 在爆气() ? 3 : 2;
    } else if (!是否霸体) {
        if (属于(clip, {"腿技能", "拳技能", "爆气", "拳接腿普攻", "腿接拳普攻"})) 霸体等级 = 1;
        else if (段序(clip, k拳) >= 0 || 段序(clip, k腿) >= 0) 霸体等级 = 0;
    }
}

void Istovar::冷却重置() {
    Character::冷却重置();
    // Energy takes the place of cooldowns for this fighter, so resetting them also means filling
    // the pool, to one below 总能量.
    if (当前能量 < 总能量) 当前能量 = 总能量 - 1;
}

// ---- buttons ----------------------------------------------------------------------------------

void Istovar::使用普攻() {
    // The form must be "暂无", so a press during the burst form neither pays again nor restarts the
    // entry.
    if (受击状态 != "无" || 当前能量 < 30 || !(攻击状态 == "无" || 普攻可接) || 特殊形态 != "暂无") return;
    刷新技能图标(1, 2, 7);
    换材质(发光材质);
    落地();
    当前能量 -= 30;
    转阶段("爆气");
    // The form outlasts the stage "爆气". It stays set until a burst skill or the burst ultimate
    // clears it, and until then it redirects those buttons.
    特殊形态 = "爆气";
}

void Istovar::使用一技能() {
    if (受击状态 != "无") return;
    // The finishers are crossed: skill one continues the leg skill and skill two the fist skill.
    // This comes first because the burst form is already over by then, and the press would
    // otherwise fall through to the plain chains.
    if (组合技可接 && 攻击状态 == "腿技能" && 当前能量 >= 15) {
        当前能量 -= 15;
        原地转阶段("腿技能接奥义", 0);
        刷新技能图标(10, 11, 3);
        return;
    }
    // Every path through this block returns, so a press refused in the burst form cannot start a
    // plain chain instead.
    if (在爆气()) {
        if (攻击状态 != "无" && !一技能可接) return;
        一技能命中 = false;
        特殊形态 = "暂无";
        转阶段("拳技能");
        换材质(默认材质);
        // The second icon changes to 4 because skill two is now the button that links into the
        // finisher. Taking that link puts 11 back.
        刷新技能图标(10, 4, 3);
        return;
    }
    const std::string s = 攻击状态;
    if (s == "无" || (一技能可接 && (可重开(s) || s == k拳[3]))) {
        转阶段(k拳[0]);
    } else if (一技能可接 && 段序(s, k拳) >= 0) {
        // The index plus one stays within the chain: the last stage was already taken by the
        // restart branch above, so the highest value here is 2 + 1 = 3.
        转阶段(k拳[段序(s, k拳) + 1]);
    } else if (段序(s, k腿) >= 0 && 一技能可接 && 当前能量 >= 15) {
        // Any of the four leg stages may cross over. With less than 15 energy the press does
        // nothing and the leg chain is left as it was.
        转阶段("腿接拳普攻");
        当前能量 -= 15;
    }
}

void Istovar::使用二技能() {
    if (受击状态 != "无") return;
    if (组合技可接 && 攻击状态 == "拳技能" && 当前能量 >= 15) {
        当前能量 -= 15;
        转阶段("拳技能接奥义");
        刷新技能图标(10, 11, 3);
        return;
    }
    if (在爆气()) {
        if (攻击状态 != "无" && !二技能可接) return;
        二技能命中 = false;
        // Forgets the opponent of an earlier leg skill, so the jump can only go after one touched
        // during this one.
        跳追踪敌方 = nullptr;
        特殊形态 = "暂无";
        转阶段("腿技能");
        时缓(0.8f, 0.2f);
        换材质(默认材质);
        刷新技能图标(5, 11, 3);
        return;
    }
    const std::string s = 攻击状态;
    if (s == "无" || (二技能可接 && (可重开(s) || s == k腿[3]))) {
        转阶段(k腿[0]);
    } else if (二技能可接 && 段序(s, k腿) >= 0) {
        转阶段(k腿[段序(s, k腿) + 1]);
    } else if (段序(s, k拳) >= 0 && 二技能可接 && 当前能量 >= 15) {
        转阶段("拳接腿普攻");
        当前能量 -= 15;
    }
}

void Istovar::使用奥义() {
    // The second ultimate is paid in energy because starting the first has already set the points
    // to 0.
    if (组合技可接 && 受击状态 == "无" && (攻击状态 == "奥义" || 攻击状态 == "爆气奥义") && 当前能量 >= 45) {
        当前能量 -= 45;
        if (攻击状态 == "奥义") {
            转阶段("奥义接奥义");
            特写(4, 5, 200, 6, 0.9f, 200);
            开启滤镜("Wolstrin滤镜6");
            时停(0.6f);
        } else {
            转阶段("爆气奥义接奥义");
        }
        刷新技能图标(10, 11, 3);
        return;
    }
    if (当前奥义点数 < 4 || 受击状态 != "无" || !(攻击状态 == "无" || 奥义可接) || 是否时停) return;
    int icon = 6;
    if (!在爆气()) {
        // From the charge the ultimate enters at frame 20 with half the time stop (0.15 for 0.3)
        // and no close-up, since the fighter is already in a stance.
        if (攻击状态 == "集气") {
            时停(0.15f);
            转阶段("奥义", 20);
        } else {
            时停(0.3f);
            转阶段("奥义");
            特写(0, 3, 200, 0.3f, 0.7f, 200);
        }
    } else {
        时停(0.6f);
        换材质(默认材质);
        转阶段("爆气奥义");
        特殊形态 = "暂无";
        icon = 8;
    }
    刷新技能图标(10, 11, icon);
    当前奥义点数 = 0;
    落地();
    // Set by hand so that the armour holds at once, without waiting for 霸体更新 to see the new clip.
    霸体等级 = 3;
}

void Istovar::使用秘卷() {
    // Only the scroll "复" has its own version here, and only when it can be used now. Every other
    // case, refusals included, goes to the base.
    if (绑定秘卷 != "复" || 受击状态 != "无" || !(攻击状态 == "无" || 秘卷通灵可接) || 秘卷冷却计时 > 0 || 是否时停) {
        Character::使用秘卷();
        return;
    }
    // May lift the pool above the refill limit: with 总能量 at 100, 80 becomes 130.
    当前能量 += 0.5f * 总能量;
    攻击转阶段("秘卷", "秘卷通灵", 0);
    霸体等级 = 3;
    落地();
    急停();
    if (秘卷通灵功能* service = 秘卷通灵功能::Instance.Get()) service->秘卷(绑定秘卷, this);
}

void Istovar::使用子技能一() {
    if (受击状态 != "无" || 攻击状态 == "集气" || 当前能量 < 10) return;
    if (!(攻击状态 == "无" || 秘卷通灵可接 || 子技能一可接)) return;
    转阶段("集气");
    落地();
    当前能量 = std::max(当前能量 - 10, 0.0f);
}

// ---- hits -------------------------------------------------------------------------------------

void Istovar::受击事件() {
    当前能量 += 1;
    // A hit that broke the charge leaves a reaction or another stage behind and earns only the 1
    // above. An absorbed one goes on to earn 3 more, 4 in all.
    if (受击状态 != "无" || 攻击状态 != "集气") return;
    // The charge absorbed the hit.
    const engine::Vec3 b = 底座();
    const float f = static_cast<float>(朝向());
    const int r1 = MyTools::生成随机数(-10, 10), r2 = MyTools::生成随机数(-1, 1);
    // Scatters the spark around the body. Facing right, r1 = 10 puts it 1.3 to the left of the
    // base and r1 = -10 puts it 0.7 to the right; r2 moves it between 1.6 and 3.6 above.
    纯特效(2, "格挡", {b.x - f * (r1 * 0.1f + 0.3f), b.y + r2 + 2.6f}, 朝向(), "跟随底座");
    镜头效果::抖动("单次", 1);
    水平冲刺(0.2f, -30, 80);
    播放音效(40, 49);
    当前能量 += 3;
}

void Istovar::命中回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    const engine::Vec3 cam = 相机位置();
    if (回调效果 == "Wolstrin跳检测位置") {
        跳追踪敌方 = 命中目标;
    } else if (回调效果 == "Wolstrin大招命中生成血1") {
        纯特效(2, "Wolstrin血1", {cam.x, cam.y}, -朝向(), "跟随相机");
    } else if (回调效果 == "Wolstrin大招命中生成血2") {
        纯特效(2, "Wolstrin血2", {cam.x, cam.y}, -朝向(), "跟随相机");
    } else if (回调效果 == "Wolstrin普攻命中增加能量1" || 回调效果 == "Wolstrin技能命中增加能量1") {
        当前能量 += 3;
    } else if (回调效果 == "Wolstrin普攻命中增加能量2") {
        当前能量 += 4;
        地震波();
    } else if (回调效果 == "Wolstrin命中闪白") {
        开启滤镜("Wolstrin滤镜5");
    }
}

// A grab that connects jumps the clip to the frame where its follow-up begins. If none connects,
// no jump happens and the clip simply runs on.
void Istovar::抓取回调(const std::string& 回调效果, Character*, Character*) {
    if (回调效果 == "Wolstrin大招抓取命中检测") {
        变速解除();
        原地转阶段("奥义", 65);
    } else if (回调效果 == "Wolstrin强化大招抓取命中检测") {
        开启滤镜("Wolstrin滤镜3");
        原地转阶段("爆气奥义", 375);
        特写(0, 4, 200, 5, 0.8f, 200);
    } else if (回调效果 == "Wolstrin拳接腿抓取命中检测") {
        当前能量 += 3;
        原地转阶段("拳接腿普攻", 80);
        地震波();
    } else if (回调效果 == "Wolstrin腿技能抓取命中检测") {
        原地转阶段("腿技能", 105);
        开启滤镜("Wolstrin滤镜1");
        特写(2, 2, 200, 1, 0.7f, 200);
        地震波();
    }
}

// ---- the light pillars ------------------------------------------------------------------------

// The pillars face the way the fighter faces: `方向` only raises or lowers the row.
engine::Routine Istovar::生成光柱(int 方向) {
    const int b = 朝向();
    const engine::Vec3 base = 底座();
    // Base and facing are read once, so the row stays straight if the fighter moves or turns
    // meanwhile. The step is added before each spawn: from a base at x = 0 facing right, the
    // pillars stand at 5.5, 9.5 and so on up to 25.5.
    engine::Vec2 t{base.x + b * 1.5f, base.y + 方向};
    for (int i = 0; i < 6; ++i) {
        t.x += b * 4.0f;
        if (const engine::GameObject* tpl = 技能特效(0)) {
            engine::GameObject* pillar = 生成攻击特效(tpl, t, {1, 1}, b, "Wolstrin光柱", this, 角色归属, "暂无", 0);
            // Filled in after the spawn, because the pillar's OnEnable empties this link each time
            // it is taken into use.
            if (Wolstrin特效脚本* script = pillar ? pillar->GetComponentInChildren<Wolstrin特效脚本>(true) : nullptr)
                script->Wolstrin = this;
        }
        co_await engine::Seconds{0.12f};
    }
}

// ---- the computer opponent --------------------------------------------------------------------

void Istovar::困难人机自定义(人机控制脚本* 人机) {
    if (!人机) return;
    const std::string& state = 人机->人机状态;
    if (state != "攻击" && state != "追击" && state != "走位") return;
    Character* target = 人机->锁定目标.Get();
    const float v = 人机->当前竖直距离;
    // Reads the distance anew at every test, whereas v is taken once at the top.
    auto h = [&] { return 人机->当前水平距离; };
    if (!在爆气()) {
        if (h() >= 30 && 当前能量 > 30) 按下(出招按键::子技能一);
        // Waits until the target's substitution has at least 7 left on its cooldown, so the
        // ultimate is not spent on someone who can slip out of it.
        if (target && 当前能量 >= 30 && 当前奥义点数 >= 4 && target->替身冷却计时 >= 7 && !target->是否无敌 && h() <= 20 &&
            v <= 5) {
            按下(出招按键::奥义);
            if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->敌方表情();
        }
        if (target && target->替身冷却计时 >= 4 && 组合技可接) 按下(出招按键::奥义);
        // Entering the burst costs 30, so starting at 45 leaves the 15 that a burst skill's
        // finisher needs. The return keeps the chain buttons from being pressed in the same pass.
        if (当前能量 >= 45) {
            按下(出招按键::普攻);
            return;
        }
        // Leaves either chain at its third stage through the other skill button, which is the
        // 15-energy cross-link.
        if (攻击状态 == "拳普攻3段") 按下(出招按键::二技能);
        else if (攻击状态 == "腿普攻3段") 按下(出招按键::一技能);
        if (h() >= 0 && h() <= 2 && v <= 2) 按下(出招按键::一技能);
        if (h() <= 2 && v <= 2) 按下(出招按键::二技能);
    } else {
        // 60 covers the 45 of the second ultimate with 15 to spare. The points are not checked
        // here; 使用奥义 refuses the press without them.
        if (当前能量 >= 60) 按下(出招按键::奥义);
        if (h() >= 0 && h() <= 10 && v <= 2) 按下(出招按键::二技能);
        if (h() <= 10 && v <= 2) 按下(出招按键::一技能);
    }
}
