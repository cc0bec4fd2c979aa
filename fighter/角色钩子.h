#pragma once
// The hooks a fighter or an effect script overrides, named in one line:
//
//     INKSTORM_OVERRIDES(Start, 切换上场, Update, 使用普攻, 命中回调)
//
// declares each named hook with the framework's signature and `override`. A class's header then
// says which hooks it takes part in, and every signature is written once, here. A name that is not
// a hook below does not compile.

#define INKSTORM_HOOK_VisitFields void VisitFields(engine::FieldVisitor& v) override;
#define INKSTORM_HOOK_OnAnimationEvent \
    bool OnAnimationEvent(const std::string& function, const engine::ClipEventArg& arg) override;
#define INKSTORM_HOOK_Awake void Awake() override;
#define INKSTORM_HOOK_OnEnable void OnEnable() override;
#define INKSTORM_HOOK_Start void Start() override;
#define INKSTORM_HOOK_Update void Update() override;
#define INKSTORM_HOOK_OnDisable void OnDisable() override;
#define INKSTORM_HOOK_OnBoxEnter void OnBoxEnter(engine::TriggerArea* other) override;
#define INKSTORM_HOOK_OnBoxStay void OnBoxStay(engine::TriggerArea* other) override;

// Character (fighter/Character.h).
#define INKSTORM_HOOK_切换上场 void 切换上场() override;
#define INKSTORM_HOOK_默认状态维护 void 默认状态维护() override;
#define INKSTORM_HOOK_双击摇杆 void 双击摇杆() override;
#define INKSTORM_HOOK_角色死亡 void 角色死亡() override;
#define INKSTORM_HOOK_霸体更新 void 霸体更新() override;
#define INKSTORM_HOOK_冷却重置 void 冷却重置() override;
#define INKSTORM_HOOK_使用普攻 void 使用普攻() override;
#define INKSTORM_HOOK_使用一技能 void 使用一技能() override;
#define INKSTORM_HOOK_使用二技能 void 使用二技能() override;
#define INKSTORM_HOOK_使用秘卷 void 使用秘卷() override;
#define INKSTORM_HOOK_使用通灵 void 使用通灵() override;
#define INKSTORM_HOOK_使用奥义 void 使用奥义() override;
#define INKSTORM_HOOK_使用替身 void 使用替身() override;
#define INKSTORM_HOOK_使用子技能一 void 使用子技能一() override;
#define INKSTORM_HOOK_使用子技能二 void 使用子技能二() override;
#define INKSTORM_HOOK_受击事件 void 受击事件() override;
#define INKSTORM_HOOK_A动画事件 void A动画事件(int 触发帧) override;
#define INKSTORM_HOOK_困难人机自定义 void 困难人机自定义(人机控制脚本* 人机) override;

// Character and 攻击特效脚本 (fighter/攻击特效脚本.h) alike.
#define INKSTORM_HOOK_命中回调 \
    void 命中回调(const std::string& 回调效果, Character* 绑定角色, Character* 命中目标) override;
#define INKSTORM_HOOK_抓取回调 \
    void 抓取回调(const std::string& 回调效果, Character* 绑定角色, Character* 命中目标) override;

// 攻击特效脚本.
#define INKSTORM_HOOK_特效事件 void 特效事件(const std::string& 效果) override;
#define INKSTORM_HOOK_B动画事件 void B动画事件(int 触发帧) override;

// The list: each name becomes INKSTORM_HOOK_<name>, one after another.
#define INKSTORM_OVERRIDES(...) __VA_OPT__(INKSTORM_HOOKS_EXPAND(INKSTORM_HOOKS_NEXT(__VA_ARGS__)))
#define INKSTORM_HOOKS_NEXT(name, ...) \
    INKSTORM_HOOK_##name __VA_OPT__(INKSTORM_HOOKS_AGAIN INKSTORM_HOOKS_PARENS(__VA_ARGS__))
#define INKSTORM_HOOKS_PARENS ()
#define INKSTORM_HOOKS_AGAIN() INKSTORM_HOOKS_NEXT
// Enough rescans for far more names than a class has hooks.
#define INKSTORM_HOOKS_EXPAND(...) INKSTORM_HOOKS_EXPAND3(INKSTORM_HOOKS_EXPAND3(__VA_ARGS__))
#define INKSTORM_HOOKS_EXPAND3(...) INKSTORM_HOOKS_EXPAND2(INKSTORM_HOOKS_EXPAND2(__VA_ARGS__))
#define INKSTORM_HOOKS_EXPAND2(...) INKSTORM_HOOKS_EXPAND1(INKSTORM_HOOKS_EXPAND1(__VA_ARGS__))
#define INKSTORM_HOOKS_EXPAND1(...) INKSTORM_HOOKS_EXPAND0(INKSTORM_HOOKS_EXPAND0(__VA_ARGS__))
#define INKSTORM_HOOKS_EXPAND0(...) __VA_ARGS__
