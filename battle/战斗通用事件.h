#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "fighter/抓取框行.h"
#include "fighter/攻击框行.h"
#include "fighter/墙体框行.h"
#include "fighter/服务参数.h"

namespace engine {
class UIText;
}
class Character;
class 攻击特效脚本;

// The battle director: one component on a scene object of the battle scene. It owns what belongs
// to the running battle rather than to one fighter: the stage and its edges, the battle timer,
// battle-wide time stop and slow motion, the camera zoom state, the war and endless counters, the
// templates of boxes and floating numbers, and the spawn services through which every fighter and
// effect object puts boxes, pure effects and numbers into the battle.
//
// The first live director keeps Instance; a later one destroys its own scene object. A handle
// left from an earlier scene reads as empty, so the next scene's director takes over.
class 战斗通用事件 : public engine::Component {
    ENGINE_COMPONENT(战斗通用事件)
public:
    static engine::Ref<战斗通用事件> Instance;

    // Scene references and templates. A template field left empty is looked up among the built-in
    // templates by the name beside it when the director is created.
    engine::Ref<const engine::GameObject> 伤害跳字预制体;
    engine::Ref<const engine::GameObject> 调试文字预制体;
    engine::Ref<engine::GameObject> 群战模式面板;
    engine::Ref<engine::GameObject> 无尽层数面板;
    engine::Ref<engine::GameObject> 群战宝箱面板;
    engine::Ref<engine::GameObject> 奥义图;
    engine::Ref<const engine::GameObject> Melvrik预制体;
    engine::Ref<const engine::GameObject> Orrisk预制体;
    engine::Ref<const engine::GameObject> 武士预制体;
    engine::Ref<const engine::GameObject> 魔像预制体;
    engine::Ref<const engine::GameObject> 小Polvrin预制体;
    engine::Ref<const engine::GameObject> Dunvrik大巨灵预制体;
    std::vector<engine::Ref<const engine::GameObject>> 群战Varreth入侵角色预制体;
    engine::Ref<engine::UIText> 战斗倒计时文本;

    // War-mode counters and the battle result.
    int 击败Melvrik数量 = 0;
    int 击败强化Melvrik数量 = 0;
    int 当前层数 = 0;
    int 己方死亡次数 = 0;
    int 群战Varreth复活数量 = 0;
    std::string 战斗结果;  // empty until decided: "胜利", "失败" or "平局"
    // A ranked squad battle's result is in the ranked record (set in its last bout once the
    // outcome is recorded). A bout's result alone settles nothing: later bouts may follow.
    bool 排位已结算 = false;

    // Input, stage and battle state.
    engine::Vec2 己方移动按键输入;
    engine::Vec2 敌方移动按键输入;
    std::array<float, 2> 地图x轴边缘 = {-15, 15};  // left, right
    std::array<float, 2> 地图y轴边缘 = {-5, 1};    // bottom, top
    engine::Ref<engine::GameObject> 场景地图实例;
    bool 是否战斗状态 = false;
    bool 是否正在奥义图 = false;
    // 战斗倒计时 of a battle with no time limit (the launcher's --time 999): the clock neither
    // runs nor ends the battle.
    static constexpr float k无时限 = 999;
    // The cooldown of a move a unit does not get in its battle (the war's and arena's mobs have
    // no scroll, summon or substitution): longer than any battle runs.
    static constexpr float k不再冷却 = 999;
    float 战斗倒计时 = 0;  // seconds left; k无时限: no limit
    float 群雄大战刷怪倒计时 = 0;
    float 群战Varreth复活计时 = 0;
    float 群战祝福计时 = 0;
    bool 战斗时停 = false;
    float 时停计时 = 0;
    bool 时间缓速 = false;
    float 时缓计时 = 0;
    float 时缓尺度 = 1;
    float 原始镜头大小 = 8;
    bool 是否正在抖动 = false;
    float 视角缩放倍数 = 1;
    bool 是否视角缩放 = false;
    float 视角缩放计时 = 0;
    float 视角缩放速度 = 10;
    engine::Ref<const engine::GameObject> 攻击框预制体;
    engine::Ref<const engine::GameObject> 抓取框预制体;
    engine::Ref<const engine::GameObject> 墙体框预制体;

    // Endless-mode state.
    float 无尽己方回血计时 = 0;
    float 无尽己方回豆计时 = 0;
    float 无尽己方霸体计时 = 0;
    float 无尽敌方霸体Melvrik计时 = 0;
    float 无尽敌方回血计时 = 0;
    float 无尽敌方陷阱计时 = 0;
    float 无尽反甲计时 = 0;
    int 无尽反甲血量记录 = 0;
    bool 无尽试炼是否替身落雷 = false;
    bool 无尽试炼是否热血 = false;
    bool 无尽试炼是否坚持 = false;
    bool 无尽试炼是否血怒 = false;
    bool 无尽敌方是否回豆 = false;
    bool 强者敌方是否回豆 = false;
    std::string 无尽技能状态记录;
    std::vector<engine::Ref<engine::GameObject>> 无尽小队角色;
    // The arena's four fighters in the order they came in (the arena puts none in the side slots).
    std::vector<engine::Ref<Character>> 擂台角色;
    std::array<int, 3> 无尽小队登场顺序 = {0, 1, 2};
    bool 单帧步进标记 = false;

    // Built-in template names used for the template fields above that the scene leaves empty.
    std::string 伤害跳字预制体名称 = "伤害跳字";
    std::string 调试文字预制体名称 = "调试文字";
    std::string 攻击框预制体名称 = "攻击框";
    std::string 抓取框预制体名称 = "抓取框";
    std::string 墙体框预制体名称 = "墙体框";

    // ---- Spawn services: boxes ----

    // A hit box from a frame-table row, placed at 生成位置 by the spawner (which applies the row's
    // dx); the pull position goes along 朝向, the height band is raised by the owner's float
    // height when the row says so, and an empty bean kind is the label. For a fighter's own box
    // (绑定特效 null) it is made at the depth of the owner's base and, for "跟随底座", parented to
    // that base as a box that follows its owner; for an effect's box at the depth of the effect's
    // root and, for "跟随底座", parented to that root. Returns the box object (nullptr when the
    // template, the owner's base or the effect's root is missing).
    engine::GameObject* 生成攻击框(const 攻击框行& 行, engine::Vec2 生成位置, float 朝向, Character* 绑定角色,
                                   攻击特效脚本* 绑定特效 = nullptr);
    // A grab box from a row, placed the same way; the hold offset goes along 朝向.
    engine::GameObject* 生成抓取框(const 抓取框行& 行, engine::Vec2 生成位置, float 朝向, Character* 绑定角色,
                                   攻击特效脚本* 绑定特效 = nullptr);

    // A wall box from a row (墙体框::初始化), always made at depth 0; for "跟随底座" parented to the
    // owner's base.
    void 生成墙体框(const 墙体框行& 行, engine::Vec2 生成位置, Character* 绑定角色);

    // ---- Spawn services: pure effects ----

    // A pooled pure effect (fighter/服务参数.h): for a fighter, parented to its base or body or to
    // the camera; for an effect object (绑定特效), to the effect's root or to the camera. Returns the
    // effect object, or nullptr when the pool had none to give.
    engine::GameObject* 生成纯特效(const 纯特效参数& 参数);

    // ---- Spawn services: floating numbers and the debug label ----

    // A damage number exactly at 生成位置; 归属 is the side of the fighter that was hit.
    void 生成伤害跳字(const 伤害跳字参数& 参数);
    // A heal number within ±0.8 horizontally and ±0.5 vertically of 生成位置.
    void 生成恢复跳字(int 恢复值, engine::Vec2 生成位置);
    // The status label over a fighter (test mode).
    void 生成调试文字(Character* 绑定角色);

    // ---- Camera commands and screen shake ----

    void 视野缩放(float 缩放倍数, float 缩放恢复时间);
    void 视野缩放(float 缩放倍数, float 缩放恢复时间, float 缩放速度);
    void 镜头特写(engine::Vec3 位置, float 速度, float 时间, float 缩放倍数, float 缩放速度);
    void 镜头特写不限位(engine::Vec3 位置, float 速度, float 时间, float 缩放倍数, float 缩放速度);
    void 镜头特写限位(engine::Vec3 位置, float 速度, float 时间, float 缩放倍数, float 缩放速度, float 边缘限制,
                      float 底部限制);
    void 镜头恢复();
    void 屏幕抖动(抖动类型值 抖动类型, int 抖动参数);
    engine::Routine 屏幕抖动协程(std::string 类型, int 参数);

    // ---- Scene start and the start sequences (战斗通用事件.cpp) ----

    // Each starts its wall-clock start sequence and returns at once; the sequence ends with the
    // battle running. The sequences are tasks of the battle scene: they end when it unloads.
    void 战斗初始化in对战();
    void 战斗初始化in强者挑战();
    void 战斗初始化in忍术擂台();
    void 战斗初始化in群雄大战();
    void 战斗初始化in无尽试炼();

    // The stage named 名称 from the built-in templates at the origin, kept in 场景地图实例;
    // nullptr (and nothing kept) when no such template exists.
    engine::GameObject* 加载地图(const std::string& 名称);
    // The name of a stage drawn for versus against the computer and the endless mode.
    static std::string 随机地图名称(int 抽签);

    // A fighter's health scaled by a mode's multiplier, truncated to a whole number and kept
    // between 1 and k血量上限: a huge product saturates instead of overflowing, a tiny one (or
    // not a number at all) still leaves the fighter standing with 1.
    static constexpr int k血量上限 = 10'000'000;
    static int 血量取整(double 乘积);

    // ---- Frame loop and keyboard input (战斗通用事件.cpp) ----

    // The keyboard controls of both sides: the moves on fixed keys (left, right, up, down of the
    // own side, then of the opposing side), the actions bound through 全局管理脚本.电脑按键.
    static constexpr int k移动按键[2][4] = {
        {'a', 'd', 'w', 's'},
        {engine::KeyCode::LeftArrow, engine::KeyCode::RightArrow, engine::KeyCode::UpArrow, engine::KeyCode::DownArrow}};
    void 按键检测();
    // Test mode, paused by Tab: runs the battle for one fixed step.
    engine::Routine 单帧步进协程();

    // ---- Fighter spawning (战斗通用事件生成.cpp) ----

    void 角色生成(const std::string& 归属);
    void 角色生成in对战(const std::string& 归属);
    void 角色生成in强者对战(const std::string& 归属);
    void 角色生成in强者(const std::string& 难度);
    void 角色生成in忍术擂台();
    // Two distinct spots of the four arena spots, in random order.
    std::vector<int> 获取位置();
    // Hands 角色 to its computer control after 时间 seconds of game time.
    engine::Routine 启动人机(engine::Ref<engine::GameObject> 角色, float 时间);
    void 角色生成in无尽(const std::string& 归属);
    void 角色生成in无尽小队();

    // ---- Endless-trial rules (战斗通用事件无尽.cpp) ----

    // Run once per fixed step while an endless battle is on.
    void 无尽试炼事件();

    // ---- War mode (战斗通用事件群战.cpp) ----

    void 角色生成in群战(const std::string& 归属);
    // Advances to the next wave; called by the fixed step's spawn clock.
    void 群雄大战刷怪();
    // The war branch of 角色死亡结算.
    void 群战死亡结算(Character* 角色);
    void 生成小怪in群战(const engine::GameObject* 小怪预制体, engine::Vec3 生成位置, int 血量);
    void 生成首领in群战(const engine::GameObject* 小怪预制体, engine::Vec3 生成位置, int 血量);
    void 生成魔像in群战(const engine::GameObject* 小怪预制体, engine::Vec3 生成位置, int 血量);
    void 生成Nerrathin群战(const engine::GameObject* 小怪预制体, engine::Vec3 生成位置, int 血量);
    void 生成武士in群战(const engine::GameObject* 小怪预制体, engine::Vec3 生成位置, int 血量);
    void 生成援助in群战(const engine::GameObject* 小怪预制体, engine::Vec3 生成位置, int 血量);

    // ---- Deaths, revival and the ultimate-kill splash (战斗通用事件死亡.cpp) ----

    // Called once by a fighter in the frame in which it dies.
    void 角色死亡结算(Character* 角色);
    engine::Routine 角色复活(std::string 归属);
    void 奥义击杀判断(Character* 被击杀方);
    // Starts the splash sequence and returns at once.
    void 显示奥义图(Character* 击杀方, Character* 被击杀方);

    // ---- Battle end and settlement (战斗通用事件结算.cpp) ----

    // Each end sequence starts only while no result is set and returns at once.
    void 战斗结束();
    void 群战玩法战斗结束(const std::string& 结果);
    void 忍术擂台玩法战斗结束(const std::string& 结果);
    // Pays, saves and shows the result panel.
    void 结束面板();
    void 群雄大战宝箱奖励(int 波次);

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    // The box object made from a template at (x, y, z) with no rotation, or nullptr.
    engine::GameObject* 创建框体(const engine::GameObject* 模板, const std::string& 模板名称, engine::Vec2 生成位置,
                                 float z);
    // A row's box object at 生成位置 and the depth of the owner's base or the effect's root,
    // parented there for "跟随底座" and sized; nullptr (with a warning for 用途) when a part is missing.
    template <typename Box>
    engine::GameObject* 放置框体(engine::Ref<const engine::GameObject>& 模板, const std::string& 模板名称,
                                 框跟随值 跟随, engine::Vec2 生成位置, engine::Vec2 大小, Character* 绑定角色,
                                 攻击特效脚本* 绑定特效, const char* 用途);
    // Steps 1-3 of the pure-effect services: take from the pool, place and parent.
    engine::GameObject* 取出纯特效(const engine::GameObject* 特效, engine::Vec2 生成位置,
                                   engine::Transform* 父节点);
    // Steps 4-7: bind, play, scale, face.
    void 启动纯特效(engine::GameObject* 对象, Character* 绑定角色, engine::Vec2 生成大小, int 水平方向,
                    const std::string& 动画);
    const engine::GameObject* 伤害跳字模板();

    // Scene start, step by step.
    void 场景开始();
    void 演练地图();
    void 群战设置();
    // The start sequences (wall-clock tasks of the scene).
    engine::Routine 对战开始序列();
    engine::Routine 强者挑战开始序列();
    engine::Routine 忍术擂台开始序列();
    engine::Routine 群雄大战开始序列();
    engine::Routine 无尽试炼开始序列();
    // The opening show on the battle panels' 过场展示.
    void 开场展示();
    // The parts of the frame step and the fixed step.
    void 战斗计时(float dt);
    void 镜头缩放(float dt);
    void 群雄大战计时(float dt);
    void 强者暴怒();
};
