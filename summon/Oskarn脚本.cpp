/*
 * Runs the companion as a state machine on 行动状态. In "待机" a countdown leads to Oskarn移动, which
 * walks to the owner or goes straight to the probe; a touch during "检测" reaches 命中回调, which picks
 * a table for Oskarn攻击, and Oskarn攻击结束 brings the attack clips back to "待机". Orders from the
 * summon service enter through 命令 and cut into whatever state is running. 是否启动 gates the countdown
 * and the owner check.
 */
#include "summon/Oskarn脚本.h"

#include <cmath>

#include "battle/显示UI脚本.h"
#include "fighter/贴图存储脚本.h"
#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SpriteView.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "fighter/Character.h"
#include "summon/秘卷通灵功能.h"

ENGINE_REGISTER_COMPONENT(Oskarn脚本);
ENGINE_DECLARE_EVENT_FUNCTION(Oskarn_攻击结束, "Oskarn攻击结束");

namespace {
// How near the owner counts as arrived: across and in depth.
constexpr float k到达水平距离 = 2;
constexpr float k到达竖直距离 = 0.6f;

bool 在身边(engine::Vec3 a, engine::Vec3 b) {
    return std::fabs(a.x - b.x) <= k到达水平距离 && std::fabs(a.y - b.y) <= k到达竖直距离;
}

void 字幕(const std::string& 内容) {
    if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->字幕显示(内容, 2);
}
}  // namespace

Oskarn脚本::Oskarn脚本() { 下落加速度 = -20; }

void Oskarn脚本::VisitFields(engine::FieldVisitor& v) {
    攻击特效脚本::VisitFields(v);
    v.Field("移动速度", 移动速度);
    v.Field("行动间隔", 行动间隔);
}

void Oskarn脚本::Awake() {
    攻击特效脚本::Awake();
    engine::GameObject* root = 特效底座.Get();
    if (!root) root = gameObject();
    if (底座贴图 == nullptr) 底座贴图 = root->GetComponent<engine::SpriteView>();
    if (贴图 == nullptr) 贴图 = root->GetComponentInChildren<贴图存储脚本>(true);
}

// ---- per frame ----

void Oskarn脚本::Update() {
    攻击特效脚本::Update();
    const float dt = engine::Time::deltaTime();

    if (是否启动) {
        // Time counts only in "待机", so walks, probes and attacks add to the real gap between two
        // outings.
        if (行动倒计时 > 0 && 行动状态 == "待机") {
            行动倒计时 -= dt;
            if (行动倒计时 <= 0) {
                Oskarn移动();
                行动倒计时 = 行动间隔;
            }
        }
        Character* owner = 绑定角色.Get();
        // Runs after the countdown, so a dead owner overrides a walk begun in this same frame;
        // clearing 是否启动 then keeps the death clip from restarting every frame.
        if (!owner || owner->受击状态 == "死亡") {
            行动状态 = "死亡";
            特效转阶段("死亡", 0);
            是否启动 = false;
            return;
        }
        if (归属 != owner->角色归属) 归属 = owner->角色归属;
    }

    if (行动状态 == "移动") {
        Character* owner = 绑定角色.Get();
        if (!owner || owner->底座位置 == nullptr) return;
        engine::Transform* root = 底座变换();
        const engine::Vec3 o = owner->底座位置->position();
        const engine::Vec3 c = root->position();
        转向(o.x);
        const float sx = o.x < c.x ? -1.0f : 1.0f;
        const float sy = o.y < c.y ? -1.0f : 1.0f;
        // Each axis moves at its full speed whatever the distance: at 17 and a 0.02 s frame that
        // is 0.34 across and 0.17 in depth.
        root->SetPosition({c.x + sx * 移动速度 * dt, c.y + sy * 移动速度 * 0.5f * dt, c.z});
        // Tested after the step. The arrival zone is 4 wide and 1.2 deep, so at the default speed
        // frames up to about 0.14 s cannot jump over a standing owner.
        if (在身边(o, root->position())) Oskarn检测();
    }
}

bool Oskarn脚本::OnAnimationEvent(const std::string& function, const engine::ClipEventArg& arg) {
    if (function == "Oskarn攻击结束") {
        Oskarn攻击结束();
        return true;
    }
    return 攻击特效脚本::OnAnimationEvent(function, arg);
}

// ---- facing ----

void Oskarn脚本::设置朝向(int 方向) {
    攻击方向 = 方向;
    底座变换()->SetEulerAngles({0, 方向 == 1 ? 0.0f : 180.0f, 0});
}

void Oskarn脚本::转向(float x) {
    const float c = 底座变换()->position().x;
    if (x > c && 攻击方向 == -1)
        设置朝向(1);
    else if (x < c && 攻击方向 == 1)
        设置朝向(-1);
}

// ---- operations ----

void Oskarn脚本::Oskarn初始化() {
    // The first outing comes after 8 s of idling instead of 行动间隔, counted from the end of the
    // opening clip.
    行动倒计时 = 8;
    是否启动 = true;
    if (engine::SpriteView* marker = 底座贴图.Get())
        if (贴图存储脚本* sprites = 贴图.Get()) {
            const std::size_t index = 归属 == "己方" ? 0 : 1;
            if (index < sprites->贴图.size()) marker->sprite = sprites->贴图[index];
        }
    行动状态 = "攻击";
    特效转阶段("电击", 0);
}

void Oskarn脚本::命令(float 前方距离, const std::string& 片段) {
    Character* owner = 绑定角色.Get();
    if (!owner || owner->底座位置 == nullptr) return;
    const int facing = owner->攻击方向.x < 0 ? -1 : 1;
    设置朝向(facing);
    const engine::Vec3 base = owner->底座位置->position();
    engine::Transform* root = 底座变换();
    // A negative distance lands behind the owner: with the owner at x 10 facing -1, 3 gives 7 and
    // -3 gives 13. The companion keeps its own z.
    root->SetPosition({base.x + static_cast<float>(facing) * 前方距离, base.y, root->position().z});
    是否启动 = true;
    行动倒计时 = 行动间隔;
    行动状态 = "攻击";
    特效转阶段(片段, 0);
}

void Oskarn脚本::Oskarn命令攻击() { 命令(3, "电击"); }

void Oskarn脚本::Oskarn受击攻击() { 命令(-3, "蓄力电击"); }

void Oskarn脚本::Oskarn移动() {
    Character* owner = 绑定角色.Get();
    if (!owner || owner->底座位置 == nullptr) return;
    if (在身边(owner->底座位置->position(), 底座变换()->position())) {
        Oskarn检测();
        return;
    }
    特效转阶段("移动", 0);
    行动状态 = "移动";
}

void Oskarn脚本::Oskarn检测() {
    行动状态 = "检测";
    特效转阶段("检测", 0);
}

void Oskarn脚本::Oskarn攻击(int 类型) {
    struct 选项 {
        const char* 片段 = nullptr;
        const char* 状态 = nullptr;
    };
    // Each table pairs a clip with the state it belongs to; "待机" entries let the countdown run at
    // once, while "攻击" entries wait for Oskarn攻击结束.
    static constexpr 选项 k类型0[] = {{"卖萌", "攻击"}, {"待机2", "待机"}, {"待机", "待机"}};
    static constexpr 选项 k类型1[] = {{"三连击", "攻击"}, {"甩尾", "攻击"}, {"卖萌", "攻击"}, {"雷球", "攻击"}};
    // "待机2" stands twice to raise its odds: two of the five entries, 40 % under an even draw.
    static constexpr 选项 k类型2[] = {
        {"头槌", "攻击"}, {"雷球", "攻击"}, {"甩尾", "攻击"}, {"待机2", "待机"}, {"待机2", "待机"}};
    static constexpr 选项 k类型3[] = {{"雷电甩尾", "攻击"}, {"连续雷球", "攻击"}, {"待机2", "待机"}};

    const 选项* table = nullptr;
    int n = 0;
    switch (类型) {
        case 0: table = k类型0; n = 3; break;
        case 1: table = k类型1; n = 4; break;
        case 2: table = k类型2; n = 5; break;
        case 3: table = k类型3; n = 3; break;
        default: return;
    }
    const 选项& pick = table[engine::Random::Range(0, n)];
    行动状态 = pick.状态;
    特效转阶段(pick.片段, 0);
}

void Oskarn脚本::Oskarn攻击结束() {
    行动状态 = "待机";
    特效转阶段("待机", 0);
}

void Oskarn脚本::命中回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    // Oskarn攻击 leaves "检测", so the first touch that picks a clip decides and further touches of
    // the same probe are ignored.
    if (行动状态 != "检测" || !命中目标) return;
    if (回调效果 == "Oskarn检测1") {
        if (命中目标->底座位置 != nullptr) 转向(命中目标->底座位置->position().x);
        Oskarn攻击(1);
    } else if (回调效果 == "Oskarn检测2") {
        Character* owner = 绑定角色.Get();
        if (!owner) return;
        if (命中目标->底座位置 != nullptr) 转向(命中目标->底座位置->position().x);
        // Either a running 替身冷却计时 or less than one point is enough to choose table 3; with the
        // cooldown at 0 and 2 points it is table 2.
        Oskarn攻击(owner->替身冷却计时 > 0 || owner->当前奥义点数 < 1 ? 3 : 2);
    }
}

// ---- steps of the frame script ----

void Oskarn脚本::随机音效(std::initializer_list<int> 索引) {
    const int r = engine::Random::Range(0, static_cast<int>(索引.size()));
    播放音效(*(索引.begin() + r));
}

void Oskarn脚本::鼓舞() {
    Character* owner = 绑定角色.Get();
    if (!owner) return;
    if (engine::Random::Range(0, 2) == 1) {
        if (秘卷通灵功能* service = 秘卷通灵功能::Instance.Get()) service->秘卷通灵加攻击(0.2f, 9, owner);
        字幕("受到鼓舞，攻击力增加");
    } else {
        owner->奥义点变动(1);
        字幕("受到鼓舞，恢复1奥义点");
        // The point is already given here; a missing template costs only the visual.
        if (const engine::GameObject* effect = engine::Resources::Load("灵能"); effect && owner->角色位置 != nullptr) {
            const engine::Vec3 body = owner->角色位置->position();
            owner->生成纯特效({.特效 = effect, .生成位置 = {body.x, body.y + 1.5f}, .水平方向 = owner->攻击方向.x < 0 ? -1 : 1, .动画 = "灵能",
                          .绑定角色 = owner});
        }
    }
}
