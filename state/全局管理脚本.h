#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "state/E_人机难度.h"
#include "state/玩法模式.h"

class Character;

// The one object that survives every scene load. It carries what passes from the menus into a
// battle and back: mode, lineups, the chosen objects, the parameters of each mode, options, the
// key and button layout, coins, unlock flags and counters. Everyone reads and writes its public
// fields through Instance.
//
// The first object created becomes Instance and is kept across scene loads; a later copy destroys
// its own scene object (it still reads the key layout and runs the device detection first).
class 全局管理脚本 : public engine::Component {
    ENGINE_COMPONENT(全局管理脚本)
public:
    // What a team member carries from one fight of a team battle into the next.
    struct 对战继承信息 {
        float 当前血量比例 = 1;
        float 当前能量 = 0;
        int 当前奥义点数 = 2;
        std::string 当前状态 = "暂无";
    };

    // Keys of 电脑按键 by index: 0-8 the own side, 9-17 the opposing side (normal attack,
    // skill one, skill two, ultimate, scroll, summon, sub-skill one, sub-skill two, substitution),
    // 18 and 19 the emotes of the own and the opposing side.
    static constexpr std::array<int, 20> kDefaultDesktopKeys = {
        106, 117, 105, 111, 107, 108, 55, 56, 32,         // J U I O K L 7 8 Space
        257, 260, 261, 262, 258, 259, 263, 264, 256,      // keypad 1 4 5 6 2 3 7 8 0
        113, 265,                                         // Q, keypad 9
    };
    // A saved key list replaces this many leading keys (never the emotes).
    static constexpr size_t kSavedDesktopKeyCount = 18;

    // Screen-sleep timeouts.
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSleepSetting = -2;

    static engine::Ref<全局管理脚本> Instance;

    // Mode and selection.
    bool 是否小队模式 = false;
    bool 是否有2p选人 = true;
    bool 是否对战人机 = false;
    玩法模式值 玩法模式{玩法::演练模式};
    玩法细分值 玩法模式细分;  // empty: none

    // Lineups and the current fight. The chosen objects are usually templates.
    engine::Ref<const engine::GameObject> 己方登场角色;
    engine::Ref<const engine::GameObject> 敌方登场角色;
    engine::Ref<const engine::GameObject> 地图场景;
    engine::Ref<Character> 己方角色实例;
    engine::Ref<Character> 敌方角色实例;
    std::string 己方登场秘卷;
    std::string 敌方登场秘卷;
    std::string 己方登场通灵;
    std::string 敌方登场通灵;
    std::vector<int> 己方阵容;  // nine indexes once the select screen filled it
    std::vector<int> 敌方阵容;
    std::vector<int> 双方当前登场位 = {0, 0};  // team slot of the own side, of the opposing side
    std::optional<对战继承信息> 敌方对战继承信息;
    std::optional<对战继承信息> 己方对战继承信息;

    // Practice, versus and ladder.
    int 演练模式地图序号 = 0;
    float 对战玩法血量倍率 = 1;
    float 对战玩法战斗时间 = 0;
    E_人机难度 对战玩法人机难度 = E_人机难度::简单;
    bool 是否计算积分 = false;
    int 获胜积分奖励 = 0;
    int 失败积分惩罚 = 0;
    int 当前积分 = 0;
    bool 是否设置强者 = false;

    // War mode.
    float 群战敌人血量倍率 = 1;
    bool 群战是否双人挑战 = false;
    std::string 群战关卡选择 = "Melvrik战场";
    int 群战己方死亡次数 = 0;

    // Boss gauntlet.
    std::string 强者挑战难度 = "普通";
    std::string 强者挑战目标 = "暂无";
    int 强者挑战目标序号 = 0;

    // Arena.
    int 忍术擂台金币奖励 = 0;
    int 忍术擂台助威金币 = 0;
    int 忍术擂台难度 = 0;
    int 忍术擂台助威方 = 0;
    std::array<int, 4> 忍术擂台阵容信息{};
    std::array<int, 4> 忍术擂台位置信息{};
    std::array<float, 2> 忍术擂台倍率 = {1, 1};
    bool 忍术擂台是否刷新 = false;

    // Options and display.
    int 摇杆模式 = 0;
    std::string 设备显示类型 = "手机";  // "手机", "电脑", or "暂无" to detect at creation
    bool 是否显示角色状态 = false;
    bool 是否显示判定框 = false;
    bool 是否tab时停 = false;
    float 音效音量 = 1;
    float 背景音量 = 1;
    float 存档版本号 = 0;
    bool 是否屏幕抖动 = false;
    bool 是否动态模糊 = false;
    bool 是否练习场关闭暴击 = false;
    int 主界面序号 = 0;

    // Coins, unlocks and counters.
    int 金币数量 = 0;
    bool 是否解锁叉子 = false;
    bool 是否解锁Ravindt = false;
    bool 是否解锁Arvost = false;
    bool 是否解锁新春熊猫 = false;
    bool 是否解锁Tendrisk = false;
    bool 是否解锁Amrelk = false;
    bool 是否解锁Korvalt = false;
    bool 是否解锁Wardrell = false;
    bool 是否解锁Wendrik = false;
    bool 是否解锁Yostrel = false;
    bool 是否解锁Cavrell = false;
    bool 是否解锁Bralvin = false;
    bool 是否解锁队长 = false;
    bool 是否解锁Cindrow = false;
    bool 是否解锁Lessrin = false;
    bool 是否解锁Sulvorn = false;
    bool 是否解锁Dastrel = false;
    bool 是否解锁Fimbrel = false;
    bool 是否解锁Bostrem = false;
    bool 是否解锁CorrathAmbrisk = false;
    bool 是否解锁Nivrolt = false;
    bool 是否解锁Gestrin = false;
    bool 是否解锁Ubrell = false;
    bool 是否解锁lisvrat = false;
    bool 是否解锁Gulvane包 = false;
    bool 是否解锁Quorvask = false;
    bool 是否解锁Jendrash = false;
    bool 是否解锁ZenvrikBendrow = false;
    bool 是否解锁Zoravin = false;
    bool 是否解锁新春木龙 = false;
    bool 是否解锁Yestrak场景 = false;
    bool 是否解锁Derrask = false;
    bool 是否解锁DovrellAxvolm = false;
    bool 是否解锁Zimrath场景 = false;
    bool 是否解锁六道场景 = false;
    bool 是否解锁六道集结 = false;
    bool 是否解锁SolvikRastrell = false;
    bool 是否解锁Oskarn = false;
    bool 是否解锁Dalvrok = false;
    bool 是否解锁Grenvol = false;
    bool 是否解锁Ulrevin = false;
    bool 是否解锁幻影剑 = false;
    bool 是否解锁Vostrim = false;
    bool 是否解锁Ilstrom = false;
    bool 是否解锁Tamrenn = false;
    bool 是否解锁列国议厅场景 = false;
    bool 是否解锁Ostellan = false;
    bool 是否解锁Ilvosk = false;
    bool 是否解锁Zarvolk场景 = false;
    int 解锁巅峰骨架 = 0;
    int 解锁巅峰Kolvrin = 0;
    int 抽奖当前充能六道 = 0;
    int PC金币兑换码次数 = 0;
    std::array<int, 10> 抽奖池当前充能{};  // pools 0-3 are in use
    int 广告播放次数 = 0;

    // Input layout.
    bool 是否按键修改 = false;  // a saved key layout was found
    std::vector<int> 电脑按键{kDefaultDesktopKeys.begin(), kDefaultDesktopKeys.end()};
    std::vector<engine::Vec2> 手机按键位置;  // empty until a saved layout is read
    std::vector<float> 手机按键缩放;

    // The screen-sleep timeout last asked for (kNeverSleep or kSystemSleepSetting).
    int screenSleepTimeout = kSystemSleepSetting;

    // Reloads the saved key layout: the phone positions and scales, keys 0-17 when the saved list
    // holds at least 18, and 是否按键修改. Without a file nothing changes.
    void 读取按键修改();

    // True on phone platforms; this is a desktop build.
    static bool IsMobilePlatform();

    // The application went to the background (true) or came back (false).
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();

    void Awake() override;
    void Start() override;
    void VisitFields(engine::FieldVisitor& visitor) override;

private:
    // The engine has no screen sleep to control, so the timeout is only remembered.
    void SetScreenSleepTimeout(int timeout);
};
