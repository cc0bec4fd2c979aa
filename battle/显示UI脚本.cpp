#include "battle/显示UI脚本.h"

#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/UIText.h"
#include "engine/World.h"
#include "fighter/Character.h"

ENGINE_REGISTER_COMPONENT(显示UI脚本);

engine::Ref<显示UI脚本> 显示UI脚本::Instance;

void 显示UI脚本::Awake() {
    Component::Awake();
    if (Instance != nullptr && Instance.Get() != this) {
        world()->Destroy(gameObject());
        return;
    }
    Instance = this;
}

void 显示UI脚本::VisitFields(engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("白条减少速度", 白条减少速度);
}

Character* 显示UI脚本::绑定角色of(const std::string& 控制方) const {
    if (控制方 == "己方") return 己方角色.Get();
    if (控制方 == "敌方") return 敌方角色.Get();
    return nullptr;
}

bool 显示UI脚本::是否绑定角色(const Character* 角色, const std::string& 控制方) const {
    const Character* bound = 绑定角色of(控制方);
    return 角色 && bound == 角色;
}

void 显示UI脚本::UI绑定(Character* 角色, const std::string& 归属) {
    if (归属 == "己方")
        己方角色 = 角色;
    else if (归属 == "敌方")
        敌方角色 = 角色;
    else
        return;
    状态UI更新();
    保护值UI更新(角色, 归属, 0);
    // Portrait: filled in with the battle flow
}

void 显示UI脚本::状态UI更新() {
    // Bars, ultimate points and yellow bars: filled in with the battle flow
}

void 显示UI脚本::保护值UI更新(Character* 角色, const std::string& 归属, int 保护等级) {
    if (!是否绑定角色(角色, 归属)) return;
    (void)保护等级;
    // Protection frame states: filled in with the battle flow
}

void 显示UI脚本::冷却UI更新(const std::string& 归属) {
    (void)归属;
    // Cooldown overlays and numbers: filled in with the battle flow
}

void 显示UI脚本::技能图标更新(Character* 绑定角色, const std::string& 控制方, const std::string& 一技能图标,
                              const std::string& 二技能图标, const std::string& 奥义图标) {
    if (!是否绑定角色(绑定角色, 控制方)) return;
    (void)一技能图标;
    (void)二技能图标;
    (void)奥义图标;
    // Icon sprites: filled in with the battle flow
}

void 显示UI脚本::普攻图标更新(Character* 绑定角色, const std::string& 控制方, const std::string& 普攻图标) {
    if (!是否绑定角色(绑定角色, 控制方)) return;
    (void)普攻图标;
    // filled in with the battle flow
}

void 显示UI脚本::替身图标更新(Character* 绑定角色, const std::string& 控制方, const std::string& 替身图标) {
    if (!是否绑定角色(绑定角色, 控制方)) return;
    (void)替身图标;
    // filled in with the battle flow
}

void 显示UI脚本::能量条图标更新(Character* 绑定角色, const std::string& 控制方, const std::string& 能量条图标) {
    if (!是否绑定角色(绑定角色, 控制方)) return;
    (void)能量条图标;
    // filled in with the battle flow
}

void 显示UI脚本::秘卷通灵图标更新(Character* 绑定角色, const std::string& 归属, const std::string& 秘卷图标,
                                  const std::string& 通灵图标) {
    if (!是否绑定角色(绑定角色, 归属)) return;
    (void)秘卷图标;
    (void)通灵图标;
    // filled in with the battle flow
}

void 显示UI脚本::子技能启用(Character* 绑定角色, const std::string& 控制方, const std::string& 子技能一图标,
                            const std::string& 子技能二图标) {
    if (!是否绑定角色(绑定角色, 控制方)) return;
    (void)子技能一图标;
    (void)子技能二图标;
    // filled in with the battle flow
}

void 显示UI脚本::子技能一启用(Character* 绑定角色, const std::string& 控制方, const std::string& 子技能一图标) {
    if (!是否绑定角色(绑定角色, 控制方)) return;
    (void)子技能一图标;
    // filled in with the battle flow
}

void 显示UI脚本::子技能二启用(Character* 绑定角色, const std::string& 控制方, const std::string& 子技能二图标) {
    if (!是否绑定角色(绑定角色, 控制方)) return;
    (void)子技能二图标;
    // filled in with the battle flow
}

void 显示UI脚本::子技能关闭(Character* 绑定角色, const std::string& 控制方, int 序号) {
    if (!是否绑定角色(绑定角色, 控制方)) return;
    (void)序号;
    // Hiding the icons and releasing their touch buttons: filled in with the battle flow
}

void 显示UI脚本::充能点开启(Character* 绑定角色) {
    if (!绑定角色 || !是否绑定角色(绑定角色, 绑定角色->角色归属)) return;
    // Enabling the first 总秘卷充能点 pips: filled in with the battle flow
}

void 显示UI脚本::连击统计更新(const std::string& 归属) {
    // The count and its 2 s window; the text and its colour: filled in with the battle flow
    if (归属 == "己方") {
        ++己方连击数;
        己方连击计时 = 2;
    } else {
        ++敌方连击数;
        敌方连击计时 = 2;
    }
}

void 显示UI脚本::字幕显示(const std::string& 内容, float time) {
    if (engine::UIText* label = 字幕显示文本.Get()) label->text = 内容;
    字幕显示倒计时 = time;
    // The countdown that clears it: filled in with the battle flow
}

void 显示UI脚本::己方表情() {
    // filled in with the battle flow
}

void 显示UI脚本::敌方表情() {
    // filled in with the battle flow
}

void 显示UI脚本::敌方控制台开关() {
    // filled in with the battle flow
}

void 显示UI脚本::图标显示模式(const std::string& 设备类型) {
    (void)设备类型;
    // filled in with the battle flow
}

void 显示UI脚本::小队头像显示() {
    // filled in with the battle flow
}

void 显示UI脚本::无尽小队秘卷通灵更新() {
    // filled in with the battle flow
}

void 显示UI脚本::生成小怪血条(Character* 绑定小怪) {
    (void)绑定小怪;
    // filled in with the battle flow
}
