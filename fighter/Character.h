#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AnimationClip.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "fighter/受击状态.h"
#include "fighter/服务参数.h"

namespace engine {
class Animator;
class BoxTrigger;
class Body;
class SpriteView;
class Transform;
}  // namespace engine

struct 攻击框行;
struct 抓取框行;
struct 墙体框行;
class 人机控制脚本;
class Stick;

// One row of the ultimate cut-in shown by the ultimate-kill splash.
struct 奥义图类 {
    std::string 奥义击杀文字;
    std::string 奥义图图片;  // sprite name
    std::string 奥义图音频;  // clip name
};

// A cut-in row that applies only against the opponent named 敌方名称.
struct 彩蛋图类 {
    std::string 敌方名称;
    std::string 奥义击杀文字;
    std::string 奥义图图片;
    std::string 奥义图音频;
};

// The base of every fighter: resources, cooldowns, hit and attack states, armour, the geometry of
// a base on the floor with a sprite raised above it, the loadout and the content lists.
//
// Object tree of a fighter: the root (the base: `底座位置`, physics body `移动控制`, ring sprite
// `底座贴图`) holds the child that carries this component (`角色位置`, body collider `角色碰撞`,
// animator `角色动画`, the computer opponent `人机控制器`); the body sprite `角色贴图` sits on
// that child or below it.
//
// The class is large, so its bodies are split over these source files:
//   Character.cpp      data, construction, content reads, lifecycle, clip event binding
//   Character维护.cpp  the frame hook's upkeep chain, timers, animation-frame checks, state upkeep
//   Character移动.cpp  the base's upkeep and movement: walking, dashes, falls, jumps, landing
//   Character出招.cpp  stage switches, follow-up windows and the shared actions
//   Character冷却.cpp  cooldowns and resources (the ultimate points)
//   Character伤害.cpp  damage, critical hits, protection and blocking
//   Character受击.cpp  hit reactions, grabs, armour, blocks and shields
//   Character动作.cpp  motion commands, facing, tracking, time stop, invincibility, flashes,
//                      sounds and spawning
class Character : public engine::Component {
    ENGINE_COMPONENT(Character)
public:
    Character();

    // ---- input and control -------------------------------------------------------------
    engine::Vec2 输入方向;
    engine::Ref<Stick> 摇杆组件;
    engine::Vec2 摇杆方向数据;
    engine::Vec2 双击摇杆输入方向;
    int 摇杆水平方向 = 0;
    float 连按倒计时 = 0;
    engine::Ref<人机控制脚本> 人机控制器;
    bool 是否主控 = false;
    bool 是否副控 = false;
    std::string 角色归属;
    std::string 角色控制方;
    bool 是否脱战 = false;

    // ---- components and geometry -------------------------------------------------------
    engine::Ref<engine::SpriteView> 底座贴图;
    engine::Ref<engine::Body> 移动控制;
    engine::Ref<engine::Animator> 角色动画;
    engine::Ref<engine::Transform> 底座位置;
    engine::Ref<engine::Transform> 角色位置;
    engine::Ref<engine::SpriteView> 角色贴图;
    engine::Ref<engine::BoxTrigger> 角色碰撞;
    std::vector<float> 角色体型;  // {4.5, 2.5}
    float 浮空高度 = 0;

    // ---- resources ---------------------------------------------------------------------
    int 总血量 = 10000;
    int 当前血量 = 10000;
    float 当前能量 = 0;
    float 总能量 = 100;
    int 当前奥义点数 = 2;
    int 总奥义点数 = 4;
    int 奥义解锁点数 = 4;
    int 复活次数 = 0;
    int 当前秘卷充能点 = 0;
    int 总秘卷充能点 = 0;
    float 秘卷充能总时间 = 0;
    bool 开启秘卷充能 = false;

    // ---- cooldowns, windows and skill flags (seconds) ----------------------------------
    float 技能冷却刷新计时 = 0;
    float 一技能冷却计时 = 0;
    float 二技能冷却计时 = 0;
    float 奥义冷却计时 = 0;
    float 秘卷冷却计时 = 0;
    float 通灵冷却计时 = 0;
    float 替身冷却计时 = 0;
    float 子技能一冷却计时 = 0;  // kept by the fighters themselves
    float 子技能二冷却计时 = 0;
    float 秘卷充能计时 = 0;
    float 替身冷却 = 15;
    float 通灵冷却缩减 = 0;
    float 一技能冷却缩减比例 = 0;
    float 二技能冷却缩减比例 = 0;
    float 起身无敌时间 = 1.8f;
    float 组合技可接计时 = 0;
    float 移动取消后摇计时 = 0;
    float 普攻强化计时 = 0;
    float 一技能2段可接计时 = 0;
    float 一技能3段可接计时 = 0;
    float 二技能2段可接计时 = 0;
    float 二技能3段可接计时 = 0;
    float 三技能2段可接计时 = 0;
    float 三技能3段可接计时 = 0;
    float 普攻黄条值 = 0;
    float 一技能黄条值 = 0;
    float 二技能黄条值 = 0;
    float 奥义黄条值 = 0;
    bool 一技能命中 = false;
    bool 二技能命中 = false;
    bool 一技能禁用 = false;
    bool 二技能禁用 = false;
    bool 主动替身可用 = false;

    // Follow-up windows: opened by frame events during a move's recovery, closed by a stage change.
    bool 移动可接 = false;
    bool 一技能可接 = false;
    bool 二技能可接 = false;
    bool 奥义可接 = false;
    bool 秘卷通灵可接 = false;
    bool 普攻可接 = false;
    bool 组合技可接 = false;
    bool 子技能一可接 = false;
    bool 子技能二可接 = false;

    // ---- damage and defence ------------------------------------------------------------
    float 伤害加成 = 0;
    float 暴击率 = 10;  // percent
    float 暴击倍率 = 1.5f;
    float 普攻伤害加成 = 0;
    float 一技能伤害加成 = 0;
    float 二技能伤害加成 = 0;
    float 奥义伤害加成 = 0;
    float 秘卷伤害加成 = 0;
    float 通灵伤害加成 = 0;
    float 格挡防御 = 1;
    float 叠加防御力 = 0;
    float 免伤率 = 0;
    float 保护值免伤率 = 0;
    int 浮空保护值 = 0;
    int 浮空保护等级 = 0;
    int 扫地保护值 = 0;
    int 首次击飞时血量 = 0;
    bool 是否首次击飞 = true;

    // ---- states ------------------------------------------------------------------------
    受击状态值 受击状态;  // "无" (the default), "僵直", "浮空", "躺地", "抓取", "死亡"
    std::string 攻击状态 = "无";  // "无" or a stage name
    std::string 攻击状态副本 = "无";
    std::string 特殊形态 = "暂无";
    std::string 强化形态 = "暂无";
    bool 是否双形态受击 = false;
    bool 是否死亡 = false;
    bool 上报死亡 = true;  // false for a copy that is no side's fighter: its death is its own affair
    float 攻击转阶段保护计时 = 0;
    float 僵直计时 = 0;
    float 抓取计时 = 0;
    float 躺地计时 = 1;
    std::string 抓取标志 = "暂无";
    bool 是否可起立 = false;

    // ---- what the fighter did in its battle ------------------------------------------------
    // Moves started, by kind. A press of a button (按下) that starts a move counts under the
    // button's kind, whatever its stage is named: normal attack, skill (skills one and two and the
    // sub-skills), ultimate, scroll, summon, substitution. A move starts when the press starts a
    // stage or a substitution or changes 攻击状态 to a move; a scroll or summon used while hit
    // (its cooldown starts) counts too. It is a new use when it starts from no move, from a move of
    // another kind or with its kind's follow-up window open; a substitution always is. A press that
    // is refused (cooldown, state, resources) counts nothing.
    // A stage started outside a press (a frame event or a rule that plays it without a button)
    // counts by its name, under the same rule: a name holding "奥义" is the ultimate, "替身" the
    // substitution, one starting with "秘卷" or "通灵" the scroll or the summon, one holding "普攻"
    // or "技" (whichever comes first) a normal attack or a skill. A stage that carries a move on by
    // itself is never a new use.
    enum class 出招种类 : unsigned char { 无, 普攻, 技能, 奥义, 秘卷, 通灵, 替身 };
    // The action buttons in the order of the key layout (使用普攻 ... 使用替身).
    enum class 出招按键 : unsigned char { 普攻, 一技能, 二技能, 奥义, 秘卷, 通灵, 子技能一, 子技能二, 替身 };
    struct 出招统计 {
        int 普攻 = 0;
        int 技能 = 0;
        int 奥义 = 0;
        int 秘卷 = 0;
        int 通灵 = 0;
        int 替身 = 0;
    };
    出招统计 出招次数;
    出招种类 进行中出招 = 出招种类::无;  // the kind of the move under way (while 攻击状态 is not "无")
    unsigned 出招序号 = 0;              // advanced by every stage start and substitution
    unsigned 阶段序号 = 0;  // advanced when a stage starts from another state; a jump within it keeps it
    // The 阶段序号 of the last stage walked out of (移动取消后摇): its own boxes close with it.
    long long 移动取消阶段序号 = -1;
    int 按下层数 = 0;                   // > 0 while a press's action runs

    // ---- motion ------------------------------------------------------------------------
    float 移动速度 = 12;
    float 额外移速 = 0;
    bool 是否变速 = false;
    float 变速速度 = 0;
    float 变速速度2 = 0;
    bool 是否减速 = false;
    float 减速累积 = 0;
    float 减速计时 = 0;
    bool 是否加速 = false;
    float 加速累积 = 0;
    float 加速计时 = 0;
    engine::Vec2 移动方向;
    engine::Vec2 攻击方向;
    float 冲刺距离 = 0;
    float 当前冲刺距离 = 0;
    float 冲刺阻力 = 0;
    bool 是否冲刺 = false;
    engine::Vec2 冲刺速度;
    engine::Vec2 冲刺方向;
    bool 是否击退 = false;
    float 击退存储速度 = 0;
    float 跳跃加速度 = 0;
    float 跳跃高度 = 0;
    float 当前跳跃高度 = 0;
    bool 是否跳跃 = false;
    bool 招后悬停 = false;  // a move holds the fighter hovering: once free it lands
    float 下落速度 = 0;
    float 下落加速度 = -25;
    float 弹地速度 = 0;
    bool 是否强制弹地 = false;
    bool 是否可弹地 = true;
    bool 是否吸附 = false;
    float 吸附计时 = 0;
    engine::Vec2 吸附目标位置;
    float 吸附速度 = 0;
    engine::Ref<Character> 跟随抓取绑定对象;
    engine::Ref<engine::Transform> 跟随抓取绑定位置;
    float 跟随抓取计时 = 0;
    engine::Vec2 跟随抓取偏移位置;
    // What holds the fighter in its current grab (the grabber's body, or the effect it follows),
    // when a grab box set it; the picture draws the hold as a line from it.
    engine::Ref<engine::Transform> 抓取来源;

    // ---- armour and invincibility ------------------------------------------------------
    int 霸体等级 = 0;
    bool 是否霸体 = false;
    float 霸体持续计时 = 0;
    float 霸体使用保护计时 = 0;
    float 格挡持续计时 = 0;
    int 格挡次数 = 0;
    int Nestrom格挡次数 = 0;
    bool 是否格挡 = false;
    bool 是否护盾 = false;
    bool 是否无敌 = false;
    int 无敌层数 = 0;
    float 无敌持续计时 = 0;
    bool 是否消失 = false;
    float 替身无敌延长时间 = 0;
    float 替身无敌计时 = 0;

    // ---- time stop and animation -------------------------------------------------------
    bool 是否时停 = false;
    float 时停计时 = 0;
    bool 是否动画停止 = false;
    std::string 当前动画名 = "待机";
    std::string 临时动画名 = "空";
    int 临时动画帧 = -1;
    int 当前动画帧 = 0;

    // ---- loadout and content -----------------------------------------------------------
    std::string 绑定秘卷;
    std::string 绑定通灵;
    std::string 角色名称;
    std::vector<std::string> 角色音频;  // clip names; the template's sound list "角色音频" when empty
    std::vector<std::string> 命中音效;  // clip names; the template's sound list "命中音效" when empty
    // Effect templates, resolved at creation from the authored name lists below.
    std::vector<engine::Ref<const engine::GameObject>> 技能预制体;
    std::vector<engine::Ref<const engine::GameObject>> 通用特效预制体;
    std::vector<std::string> 技能预制体名称;
    std::vector<std::string> 通用特效预制体名称;
    std::string 角色头像;             // sprite name
    std::vector<std::string> 技能图标;  // sprite names, room for 3
    engine::Ref<const engine::GameObject> 替身特效;
    std::string 替身特效名称;  // authored; resolved into 替身特效 at creation
    std::vector<std::string> 特殊标志位表;
    float 奥义斩杀时间 = 10;
    float 奥义斩杀血量 = 2600;
    std::vector<奥义图类> 奥义图信息;
    std::vector<彩蛋图类> 彩蛋图信息;

    // Checked reads of the content lists: nullptr (or an empty name) for an index out of range.
    const engine::GameObject* 技能特效(int 序号) const;
    const engine::GameObject* 通用特效(int 序号) const;
    const std::string& 角色音频名(int 序号) const;
    const std::string& 命中音效名(int 序号) const;
    bool 有标志(const std::string& 标志) const;

    void VisitFields(engine::FieldVisitor& v) override;

    // ==== virtual operations, in their fixed order ======================================
    // Character.cpp; Update in Character维护.cpp, 冷却重置 in Character冷却.cpp, the scroll,
    // summon, ultimate and substitution actions in Character出招.cpp
    void Awake() override;      // creation hook: caches components, registers the fighter
    void OnDestroy() override;  // destruction hook: unregisters the fighter
    void Start() override;      // start hook: side set-up, name, scroll charges
    virtual void 切换上场() {}
    void Update() override;     // frame hook: the upkeep chain
    virtual void 默认状态维护();
    virtual void 双击摇杆() {}
    virtual void 角色死亡();
    virtual void 霸体更新();
    virtual void 冷却重置();
    virtual void 使用普攻() {}
    virtual void 使用一技能() {}
    virtual void 使用二技能() {}
    virtual void 使用秘卷();
    virtual void 使用通灵();
    virtual void 使用奥义();
    virtual void 使用替身();
    virtual void 使用子技能一() {}
    virtual void 使用子技能二() {}
    virtual void 受击事件() {}
    virtual void 命中回调(const std::string& 回调效果, Character* 绑定角色, Character* 命中目标);
    virtual void 抓取回调(const std::string& 回调效果, Character* 绑定角色, Character* 命中目标);
    virtual void A动画事件(int 触发帧);
    virtual void 困难人机自定义(人机控制脚本* 人机);

    // Clip events bound here: A动画事件, 攻击结束, 切换攻击 and the follow-up setters.
    bool OnAnimationEvent(const std::string& function, const engine::ClipEventArg& arg) override;

    // ==== lifecycle (Character.cpp) =====================================================
    void 角色死亡闪烁();
    engine::Routine 角色死亡闪烁携程();

    // ==== frame upkeep and movement (Character维护.cpp, Character移动.cpp) ===============
    void 底座维护();
    void Move();
    void 冲刺();
    void 浮空下落();
    void 计时轮循();
    void 动画帧检测();
    void 状态维护();
    void 移动取消后摇();
    bool 判断胜利() const;
    void 落地();
    void 变速解除();
    void 起身();

    // ==== actions, cooldowns and resources (Character出招.cpp, Character冷却.cpp) ========
    void 攻击转阶段(const std::string& 状态, const std::string& 动画, int 动画帧);
    void 攻击转阶段(const std::string& 状态, const std::string& 动画, int 动画帧, bool 翻转);
    void 攻击结束();
    void 后摇一技能可接(int a);
    void 后摇二技能可接(int a);
    void 后摇双技能可接(int a);
    void 后摇奥义可接(int a);
    void 后摇秘卷通灵可接(int a);
    void 后摇移动可接(int a);
    void 后摇可接(int a);
    void 前摇组合技可接(int a);
    void 普攻下一段可接(int a);
    void 技能冷却(const std::string& 类型, float 冷却时间);
    void 技能冷却刷新(float time);
    void 奥义点变动(int 变动值);
    void 替身();
    // Counts the stage `新状态` into 出招次数 when it starts a new use outside a press (called as a
    // stage starts, before the follow-up windows close); inside a press the press counts.
    void 记录出招(const std::string& 新状态);
    // Presses an action button: runs its action (使用普攻 ... 使用替身) and counts the move it
    // started (see 出招统计). Every press from the keys, the touch buttons and the computer opponent
    // comes through here.
    void 按下(出招按键 按键);
    void 急停();
    void 极难以上人机锁定攻击朝向();
    void 切换攻击();

    // ==== damage, critical hits, protection and blocking (Character伤害.cpp) =============
    void 伤害结算(int 伤害值, float 暴击率, float 暴击倍率, float 额外加成, bool 是否奥义伤害);
    void 直接伤害结算(int 伤害值);
    void 保护值更新(int 伤害值);
    void 格挡结算();
    void 血量回复(int 恢复值);

    // ==== hit reactions, grabs, armour (Character受击.cpp) ===============================
    void 受击动画(const std::string& 动画名);
    void 击飞(int 攻击强度, float 击飞力度, const std::string& 受击动作);
    void 击落(int 攻击强度, float 击飞力度, const std::string& 受击动作);
    void 浮空(int 攻击强度, float 浮空高度, const std::string& 受击动作);
    void 僵直(int 攻击强度, float 僵直时间, const std::string& 受击动作);
    void 吸附(int 攻击强度, const std::string& 吸附类型, float 吸附水平位置, float 吸附竖直位置,
            float 吸附计时, float 吸附速度);
    void 击退(const std::string& 击退类型, int 击退强度, int 击退方向, float 击退速度, float 击退阻力);
    void 卡肉(float 卡肉时间);
    void 自身卡肉(float 自身卡肉时间);
    engine::Routine 自身卡肉协程(float 自身卡肉时间);
    void 抓取(float 抓取高度, const std::string& 受击动作, float 抓取时间, const std::string& 抓取标志,
            int 抓取方向);
    void 跟随抓取(engine::Transform* 抓取绑定位置, const std::string& 受击动作, float 抓取时间,
              const std::string& 抓取标志, int 抓取方向, engine::Vec2 抓取位置);
    void 跟随抓取(Character* 抓取绑定对象, const std::string& 受击动作, float 抓取时间,
              const std::string& 抓取标志, int 抓取方向, engine::Vec2 抓取位置);
    void 躺地结束();
    void 霸体(float 时间);
    void 霸体解除();
    void 格挡(float 时间, int 次数, float 防御);
    void Nestrom格挡(float 时间, int 次数, float 防御);
    void 格挡解除();
    void 格挡清除();
    void 护盾(float 免伤值);
    void 防反(float 免伤值);
    void 护盾解除();

    // ==== motion commands, tracking, time stop, visual effects (Character动作.cpp) ========
    void 水平瞬移(float d1);
    void 四面瞬移(float d1, float d2);
    void 四面瞬移(float d0, float d1, float d2);
    void 四面瞬移可控(float d0, float d1, float d2);
    void 水平冲刺(float 冲刺距离, float 冲刺速度, float 冲刺阻力);
    void 变速启动(float 速度);
    void 变速启动(float 速度, float 速度2);
    void 起跳(float 高度, float 速度, float 加速度);
    void 滞空(float a);
    Character* 追踪最近敌方();
    void 追踪范围内敌方(float 追踪x, float 追踪y);
    void 角色翻转();
    void 反向翻转();
    void 自身翻转();
    void 时停(float 时停时间);
    void 时停(float 时停时间, float 停帧时间);
    void 时缓(float 时缓尺度, float 时缓时间);
    void 定时无敌(float time);
    void 无敌();
    void 无敌解除();
    void 定时消失(float time);
    void 消失();
    void 消失解除();
    void 角色透明(float 透明度);
    void 动画停止();
    void 动画停止解除();
    void 命中滤镜(float time);
    engine::Routine 命中滤镜协程(float time);
    void 移速减少(float 减速比例, float 时间);
    void 移速增加(float 加速比例, float 时间);
    engine::GameObject* 播放音效(int 音频索引);
    void 播放音效(int 音频索引1, int 音频索引2);
    void 播放音效(int 音频索引1, int 音频索引2, int 音频索引3);
    void 播放音效(int 音频索引1, int 音频索引2, int 音频索引3, int 音频索引4);
    // Row forms (frame tables): the row's box at this fighter's base, offsets and the pull position
    // along its facing, owned by this fighter.
    engine::GameObject* 生成攻击框(const 攻击框行& 行);
    void 生成抓取框(const 抓取框行& 行);
    // A row at a place the caller chose (the row's dx is the caller's to apply): the pull position
    // and the hold offset along 朝向, owned by this fighter.
    engine::GameObject* 生成攻击框(const 攻击框行& 行, engine::Vec2 生成位置, float 朝向);
    void 生成抓取框(const 抓取框行& 行, engine::Vec2 生成位置, float 朝向);
    // A wall box from a row at a place the caller chose, owned by 绑定角色.
    void 生成墙体框(const 墙体框行& 行, engine::Vec2 生成位置, Character* 绑定角色);
    // A pure effect through the battle (fighter/服务参数.h); nullptr without one.
    engine::GameObject* 生成纯特效(const 纯特效参数& 参数);
    engine::GameObject* 生成攻击特效(const engine::GameObject* 特效, engine::Vec2 生成位置,
                                 engine::Vec2 生成大小, int 水平方向, const std::string& 动画,
                                 Character* 绑定角色, const std::string& 归属,
                                 const std::string& 特殊功能, int 特殊序号);

    // Shared small helpers (Character.cpp).
    // The creation hook's look-ups: the opponent, animator, sprite transform and physics body, and
    // the parts of the tree that content leaves unnamed (base, ring, body sprite, body collider,
    // effect templates by name, the template's sound lists).
    void 查找组件();
    // Faces right (1) or left (-1): `攻击方向.x` and the half turn of `角色位置`.
    void 设置朝向(int 方向);
    // The HUD's skill-one, skill-two and ultimate icons: 技能图标 0, 1 and 2 (empty past the list).
    void 技能图标刷新();
    // Whether `名称` is one of `名单` (clip, stage and form names are compared as whole strings).
    static bool 属于(std::string_view 名称, std::initializer_list<std::string_view> 名单);
    static constexpr bool 属于(受击状态值 状态, std::initializer_list<受击状态值> 名单) { return 状态.属于(名单); }
    // The root object of the fighter (the object of `底座位置`), or nullptr.
    engine::GameObject* 底座对象() const;

    // The animator's current clip name on layer 0, or an empty string.
    std::string 当前片段名() const;

private:
    // What 动画帧检测 reads from a clip's name, kept with the clip it was read from: a stand-up
    // clip, and a clip whose end drops an airborne fighter into its fall.
    engine::ClipPtr 检测片段_;
    bool 片段是起身_ = false;
    bool 片段转下落_ = false;
};
