#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "fighter/服务参数.h"

namespace engine {
class Animator;
class Transform;
class UIImage;
class UIText;
}  // namespace engine
class Character;

// The head-up display of the battle scene: for each side ("己方", "敌方") the fighter it fields,
// with bars, icons, cooldowns, charge pips and combo counter; subtitles and emotes. The director
// binds fighters to it; fighters, boxes and the scroll service call its operations.
//
// Calling rule of the fighter setters: they act only when the side string is "己方" or "敌方" and
// the fighter passed is the very fighter bound to that side, so phantom clones, companions and
// team members off the field never change the HUD. Sprites are names; an empty one leaves the
// current sprite in place.
//
// Every widget is assigned by the scene (HUD布局 builds them in code); a widget left empty is
// skipped. "Shown" and "hidden" mean the widget's object is active or not. Positions of icons and
// panels are local positions: the offset of the object's pivot from the centre of its parent's
// rect, in the parent's units (see 设置本地位置).
//
// The first live HUD keeps Instance; a later one destroys its own object; a handle left from an
// earlier scene reads as empty.
class 显示UI脚本 : public engine::Component {
    ENGINE_COMPONENT(显示UI脚本)
public:
    // The name the HUD prints for a fighter: its own, and for the placeholder fighter the name of
    // the table row it plays (the name the launcher's --own takes).
    static std::string 显示名(const Character& 角色);
    // Draws the head of fighter-table row `阵容值` in `图片` as the HUD's portraits draw it (the
    // opposing copy of a fighter the own side fields too in the other scheme); a row that is not
    // there leaves the box blank.
    static void 阵容头像显示(engine::UIImage* 图片, int 阵容值, bool 敌方);

    static engine::Ref<显示UI脚本> Instance;

    // Bound fighters.
    engine::Ref<Character> 己方角色;
    engine::Ref<Character> 敌方角色;

    // ---- widgets of the own side ----
    engine::Ref<engine::UIImage> 己方角色头像;
    engine::Ref<engine::UIImage> 己方角色头像2;
    engine::Ref<engine::UIImage> 己方角色头像3;
    engine::Ref<engine::UIText> 己方角色名称;  // placeholder art: the name under the portrait
    engine::Ref<engine::UIImage> 己方角色血条;
    engine::Ref<engine::UIImage> 己方角色白条;
    engine::Ref<engine::UIImage> 己方角色能量条;
    engine::Ref<engine::Animator> 己方奥义点;
    engine::Ref<engine::Animator> 己方保护值显示框;
    engine::Ref<engine::GameObject> 己方摸头;
    engine::Ref<engine::UIImage> 己方一技能图标, 己方一技能冷却图层, 己方一技能黄条;
    engine::Ref<engine::UIText> 己方一技能冷却文本;
    engine::Ref<engine::UIImage> 己方二技能图标, 己方二技能冷却图层, 己方二技能黄条;
    engine::Ref<engine::UIText> 己方二技能冷却文本;
    engine::Ref<engine::UIImage> 己方奥义图标, 己方奥义冷却图层, 己方奥义黄条;
    engine::Ref<engine::UIText> 己方奥义冷却文本;
    engine::Ref<engine::UIImage> 己方普攻图标, 己方普攻黄条;
    engine::Ref<engine::UIImage> 己方替身图标, 己方替身冷却图层;
    engine::Ref<engine::UIText> 己方替身冷却文本;
    engine::Ref<engine::UIImage> 己方秘卷图标, 己方秘卷冷却图层, 己方秘卷黄条;
    engine::Ref<engine::UIText> 己方秘卷冷却文本;
    engine::Ref<engine::UIImage> 己方通灵图标, 己方通灵冷却图层;
    engine::Ref<engine::UIText> 己方通灵冷却文本;
    engine::Ref<engine::UIImage> 己方子技能一图标;
    engine::Ref<engine::UIImage> 己方子技能二图标;
    std::vector<engine::Ref<engine::UIImage>> 己方秘卷充能点;  // 3 pips
    engine::Ref<engine::UIText> 己方连击文本;

    // ---- widgets of the opposing side ----
    engine::Ref<engine::UIImage> 敌方角色头像;
    engine::Ref<engine::UIImage> 敌方角色头像2;
    engine::Ref<engine::UIImage> 敌方角色头像3;
    engine::Ref<engine::UIText> 敌方角色名称;
    engine::Ref<engine::UIImage> 敌方角色血条;
    engine::Ref<engine::UIImage> 敌方角色白条;
    engine::Ref<engine::UIImage> 敌方角色能量条;
    engine::Ref<engine::Animator> 敌方奥义点;
    engine::Ref<engine::Animator> 敌方保护值显示框;
    engine::Ref<engine::GameObject> 敌方摸头;
    engine::Ref<engine::UIImage> 敌方一技能图标, 敌方一技能冷却图层, 敌方一技能黄条;
    engine::Ref<engine::UIText> 敌方一技能冷却文本;
    engine::Ref<engine::UIImage> 敌方二技能图标, 敌方二技能冷却图层, 敌方二技能黄条;
    engine::Ref<engine::UIText> 敌方二技能冷却文本;
    engine::Ref<engine::UIImage> 敌方奥义图标, 敌方奥义冷却图层, 敌方奥义黄条;
    engine::Ref<engine::UIText> 敌方奥义冷却文本;
    engine::Ref<engine::UIImage> 敌方普攻图标, 敌方普攻黄条;
    engine::Ref<engine::UIImage> 敌方替身图标, 敌方替身冷却图层;
    engine::Ref<engine::UIText> 敌方替身冷却文本;
    engine::Ref<engine::UIImage> 敌方秘卷图标, 敌方秘卷冷却图层, 敌方秘卷黄条;
    engine::Ref<engine::UIText> 敌方秘卷冷却文本;
    engine::Ref<engine::UIImage> 敌方通灵图标, 敌方通灵冷却图层;
    engine::Ref<engine::UIText> 敌方通灵冷却文本;
    engine::Ref<engine::UIImage> 敌方子技能一图标;
    engine::Ref<engine::UIImage> 敌方子技能二图标;
    std::vector<engine::Ref<engine::UIImage>> 敌方秘卷充能点;
    engine::Ref<engine::UIText> 敌方连击文本;

    // ---- single widgets ----
    engine::Ref<engine::GameObject> 己方UI面板;
    engine::Ref<engine::GameObject> 敌方UI面板;
    engine::Ref<engine::GameObject> 敌方状态面板;
    // The own side's status group (portrait, bars, points, combo). In the arena, where no fighter
    // is bound to a side, both status groups stay hidden.
    engine::Ref<engine::GameObject> 己方状态面板;
    engine::Ref<engine::GameObject> 己方普攻;
    engine::Ref<engine::GameObject> 虚拟摇杆;  // fighters take its joystick component at start
    engine::Ref<engine::UIText> 字幕显示文本;
    // Red crosses: 0 over 己方角色头像2, 1 over 己方角色头像3, 2 over 敌方角色头像2, 3 over 敌方角色头像3.
    std::vector<engine::Ref<engine::UIImage>> 战败红叉;
    engine::Ref<engine::UIImage> 己方至高标;
    engine::Ref<engine::UIImage> 秘卷位头像;
    engine::Ref<engine::UIImage> 通灵位头像;
    engine::Ref<engine::Transform> 血条层;
    engine::Ref<const engine::GameObject> 小怪血条预制体;
    // The result show of the battle panels, when the scene gives it to the HUD: its image is
    // hidden once a state that does not loop has played out (HUD布局::过场展示切换 shows it again).
    engine::Ref<engine::GameObject> 过场展示;
    std::string 小怪血条预制体名称 = "小怪血条";  // looked up at creation when the field is empty

    // Local positions of the two control panels as found at start.
    float 初始己方UI水平位置 = 0;
    float 初始己方UI竖直位置 = 0;
    float 初始敌方UI水平位置 = 0;
    float 初始敌方UI竖直位置 = 0;

    // State of its own.
    float 字幕显示倒计时 = 0;
    int 己方连击数 = 0;
    float 己方连击计时 = 0;
    int 敌方连击数 = 0;
    float 敌方连击计时 = 0;
    float 白条减少速度 = 1;

    // True when 控制方 names a side and 角色 is the fighter bound to it.
    bool 是否绑定角色(const Character* 角色, 阵营值 控制方) const;

    // Binding and bars.
    void UI绑定(Character* 角色, const std::string& 归属);
    void 状态UI更新();
    void 保护值UI更新(Character* 角色, 阵营值 归属, int 保护等级);
    void 冷却UI更新(阵营值 归属);

    // Icon and button setters (bound only).
    void 技能图标更新(Character* 绑定角色, 阵营值 控制方, const 技能图标组& 图标);
    void 普攻图标更新(Character* 绑定角色, 阵营值 控制方, const std::string& 普攻图标);
    void 替身图标更新(Character* 绑定角色, 阵营值 控制方, const std::string& 替身图标);
    void 能量条图标更新(Character* 绑定角色, 阵营值 控制方, const std::string& 能量条图标);
    void 秘卷通灵图标更新(Character* 绑定角色, 阵营值 归属, const 秘卷通灵图标组& 图标);
    void 子技能启用(Character* 绑定角色, 阵营值 控制方, const 子技能图标组& 图标);
    void 子技能一启用(Character* 绑定角色, 阵营值 控制方, const std::string& 子技能一图标);
    void 子技能二启用(Character* 绑定角色, 阵营值 控制方, const std::string& 子技能二图标);
    void 子技能关闭(Character* 绑定角色, 阵营值 控制方, int 序号);
    // Enables the first 总秘卷充能点 pips of the panel the fighter is bound to (its 角色控制方).
    void 充能点开启(Character* 绑定角色);

    // Combo, subtitles, emotes.
    void 连击统计更新(阵营值 归属);
    void 字幕显示(const std::string& 内容, float time);
    void 己方表情();
    void 敌方表情();

    // Layout and team portraits.
    void 敌方控制台开关();
    void 图标显示模式(const std::string& 设备类型);
    void 小队头像显示();
    void 无尽小队秘卷通灵更新();
    void 生成小怪血条(Character* 绑定小怪);

    // Local position of a UI object (offset of its pivot from its parent rect's centre, in the
    // parent's units), whatever its anchor; the transform's localPosition is kept equal to it.
    static void 设置本地位置(engine::GameObject* 对象, engine::Vec3 位置);
    static engine::Vec3 本地位置(const engine::GameObject* 对象);

    void Awake() override;
    void Start() override;
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    // The bound fighter of a side string, or nullptr (also for any other string).
    Character* 绑定角色of(阵营值 控制方) const;
    void 单侧状态更新(Character* 角色, bool 己方);
    void 单侧冷却更新(Character* 角色, bool 己方);

    // What a side's last cooldown refresh read, with its frame. Only that refresh writes the
    // cooldown widgets and it writes the same twice over, so a refresh in the same frame that
    // would read the same (each body of a team asks for one) is left out.
    struct 冷却读数 {
        uint64_t 帧 = 0;
        const Character* 角色 = nullptr;
        std::array<uint32_t, 8> 计时{};  // the float timers' bits
        std::array<int, 3> 点数{};
        std::array<bool, 7> 标记{};
        bool operator==(const 冷却读数&) const = default;
    };
    static 冷却读数 读冷却(const Character& 角色, uint64_t 帧);
    冷却读数 上次冷却_[2];
};
