#include "state/存档读档脚本.h"

#include <algorithm>
#include <array>

#include "engine/AtomicFile.h"
#include "engine/ComponentRegistry.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "state/EndlessSaveMgr.h"
#include "state/SaveLimits.h"
#include "state/SaveSystem.h"
#include "state/SingleInstance.h"
#include "state/全局管理脚本.h"

ENGINE_REGISTER_COMPONENT(存档读档脚本);

namespace {

// Where each unlock flag of the global state lives in 是否解锁奖励. 是否解锁Korvalt and
// 是否解锁Wardrell have no place and are never saved.
struct RewardFlag {
    size_t index = 0;
    bool 全局管理脚本::*flag = nullptr;
};

constexpr std::array<RewardFlag, 47> kRewardFlags = {{
    {2, &全局管理脚本::是否解锁叉子},
    {3, &全局管理脚本::是否解锁Ravindt},
    {4, &全局管理脚本::是否解锁Arvost},
    {5, &全局管理脚本::是否解锁新春熊猫},
    {7, &全局管理脚本::是否解锁Tendrisk},
    {8, &全局管理脚本::是否解锁Amrelk},
    {14, &全局管理脚本::是否解锁Wendrik},
    {15, &全局管理脚本::是否解锁Yostrel},
    {16, &全局管理脚本::是否解锁Cavrell},
    {19, &全局管理脚本::是否解锁Bralvin},
    {20, &全局管理脚本::是否解锁队长},
    {22, &全局管理脚本::是否解锁Cindrow},
    {23, &全局管理脚本::是否解锁Lessrin},
    {24, &全局管理脚本::是否解锁Sulvorn},
    {25, &全局管理脚本::是否解锁Dastrel},
    {26, &全局管理脚本::是否解锁Fimbrel},
    {28, &全局管理脚本::是否解锁Bostrem},
    {29, &全局管理脚本::是否解锁CorrathAmbrisk},
    {30, &全局管理脚本::是否解锁Gestrin},
    {31, &全局管理脚本::是否解锁Ubrell},
    {32, &全局管理脚本::是否解锁Nivrolt},
    {34, &全局管理脚本::是否解锁lisvrat},
    {35, &全局管理脚本::是否解锁Gulvane包},
    {36, &全局管理脚本::是否解锁Quorvask},
    {37, &全局管理脚本::是否解锁Jendrash},
    {38, &全局管理脚本::是否解锁ZenvrikBendrow},
    {39, &全局管理脚本::是否解锁Zoravin},
    {40, &全局管理脚本::是否解锁新春木龙},
    {41, &全局管理脚本::是否解锁Yestrak场景},
    {42, &全局管理脚本::是否解锁Derrask},
    {43, &全局管理脚本::是否解锁DovrellAxvolm},
    {45, &全局管理脚本::是否解锁Zimrath场景},
    {46, &全局管理脚本::是否解锁六道场景},
    {47, &全局管理脚本::是否解锁六道集结},
    {48, &全局管理脚本::是否解锁SolvikRastrell},
    {49, &全局管理脚本::是否解锁Oskarn},
    {50, &全局管理脚本::是否解锁Grenvol},
    {51, &全局管理脚本::是否解锁Dalvrok},
    {52, &全局管理脚本::是否解锁Ulrevin},
    {53, &全局管理脚本::是否解锁Vostrim},
    {54, &全局管理脚本::是否解锁幻影剑},
    {55, &全局管理脚本::是否解锁Tamrenn},
    {56, &全局管理脚本::是否解锁Ilstrom},
    {57, &全局管理脚本::是否解锁Ostellan},
    {58, &全局管理脚本::是否解锁列国议厅场景},
    {59, &全局管理脚本::是否解锁Ilvosk},
    {60, &全局管理脚本::是否解锁Zarvolk场景},
}};

// Where each counter of the global state lives in 奖池抽奖次数, in the order they are read.
struct RewardCounter {
    size_t index = 0;
    int& (*value)(全局管理脚本&) = nullptr;
};

const std::array<RewardCounter, 8> kRewardCounters = {{
    {1, [](全局管理脚本& g) -> int& { return g.抽奖池当前充能[0]; }},
    {6, [](全局管理脚本& g) -> int& { return g.抽奖当前充能六道; }},
    {7, [](全局管理脚本& g) -> int& { return g.PC金币兑换码次数; }},
    {8, [](全局管理脚本& g) -> int& { return g.抽奖池当前充能[1]; }},
    {13, [](全局管理脚本& g) -> int& { return g.抽奖池当前充能[2]; }},
    {14, [](全局管理脚本& g) -> int& { return g.抽奖池当前充能[3]; }},
    {15, [](全局管理脚本& g) -> int& { return g.解锁巅峰Kolvrin; }},
    {16, [](全局管理脚本& g) -> int& { return g.解锁巅峰骨架; }},
}};

// The global state, or nullptr with a warning naming what could not be done.
全局管理脚本* GlobalState(const char* what) {
    全局管理脚本* global = 全局管理脚本::Instance.Get();
    if (!global) engine::Log::Warning(std::string("全局管理脚本不存在，") + what + "！！");
    return global;
}

// Grows a list that is too short for the fixed indexes (a file this game wrote is never short).
template <class List, class Value>
void GrowTo(List& list, size_t count, Value fill, const char* name) {
    if (list.size() >= count) return;
    engine::Log::Warning(std::string("奖励存档的") + name + "只有" + std::to_string(list.size()) + "项，补齐到" +
                         std::to_string(count) + "项");
    list.resize(count, fill);
}

bool SaveBase(全局管理脚本& global) {
    存档读档脚本::存档实例基本->版本号 = 1.01f;
    存档读档脚本::存档实例基本->金币数量 = global.金币数量;
    return SaveSystem::创建具体存档(*存档读档脚本::存档实例基本);
}

// The settings the global state and the settings section both hold (是否无尽匹配乱入 lives in the
// file only), copied either way: global state to record on save, record to global state on read.
template <class From, class To>
void CopySettings(const From& from, To& to) {
    to.背景音量 = from.背景音量;
    to.音效音量 = from.音效音量;
    to.是否动态模糊 = from.是否动态模糊;
    to.是否屏幕抖动 = from.是否屏幕抖动;
    to.是否练习场关闭暴击 = from.是否练习场关闭暴击;
    to.主界面序号 = from.主界面序号;
    to.摇杆模式 = from.摇杆模式;
}

bool SaveSettings(全局管理脚本& global) {
    存档类设置& record = *存档读档脚本::存档实例设置;
    CopySettings(global, record);
    return SaveSystem::创建具体存档(record);
}

bool SaveRewards(全局管理脚本& global) {
    存档类奖励& record = *存档读档脚本::存档实例奖励;
    GrowTo(record.是否解锁奖励, 存档读档脚本::kRewardFlagCount, false, "解锁列表");
    GrowTo(record.奖池抽奖次数, 存档读档脚本::kRewardCounterCount, 0, "计数列表");
    for (const RewardFlag& row : kRewardFlags) record.是否解锁奖励[row.index] = global.*row.flag;
    for (const RewardCounter& row : kRewardCounters) record.奖池抽奖次数[row.index] = row.value(global);
    return SaveSystem::创建具体存档(record);
}

void LoadBase() {
    std::shared_ptr<存档类基本> record = SaveSystem::读取基本存档();
    if (!record) return;
    存档读档脚本::存档实例基本 = record;
    // The game never holds fewer than no coins.
    record->金币数量 = std::max(record->金币数量, 0);
    if (全局管理脚本* global = GlobalState("金币数量未读入")) global->金币数量 = record->金币数量;
}

void LoadSettings() {
    std::shared_ptr<存档类设置> record = SaveSystem::读取设置存档();
    if (!record) return;
    存档读档脚本::存档实例设置 = record;
    if (全局管理脚本* global = GlobalState("设置未读入")) CopySettings(*record, *global);
}

void LoadRewards() {
    std::shared_ptr<存档类奖励> record = SaveSystem::读取奖励存档();
    if (!record) return;
    存档读档脚本::存档实例奖励 = record;
    全局管理脚本* global = GlobalState("奖励未读入");
    if (!global) return;

    GrowTo(record->是否解锁奖励, 存档读档脚本::kRewardFlagCount, false, "解锁列表");
    for (const RewardFlag& row : kRewardFlags) global->*row.flag = record->是否解锁奖励[row.index];

    // A file from before the counters existed has none: repair it before any counter is read.
    if (record->奖池抽奖次数.size() < 2) {
        engine::Log::Info("妹有存档");
        record->奖池抽奖次数.insert(record->奖池抽奖次数.end(), 存档读档脚本::kRepairedCounterCount, 0);
    }
    GrowTo(record->奖池抽奖次数, 存档读档脚本::kRewardCounterCount, 0, "计数列表");
    for (const RewardCounter& row : kRewardCounters) row.value(*global) = record->奖池抽奖次数[row.index];
}

void LoadPlay() {
    std::shared_ptr<存档类玩法> record = SaveSystem::读取玩法存档();
    if (!record) return;
    SaveLimits::ClampEndlessRun(*record);
    存档读档脚本::存档实例玩法 = record;
}

// The endless-trial fields a backup slot carries, copied either way between the play record and a
// slot: play record to slot to store the running trial, slot to play record to continue one. The
// next-floor boost (无尽下局增幅) is never carried.
template <class From, class To>
void CopyRun(const From& from, To& to) {
    to.无尽当前奥义点 = from.无尽当前奥义点;
    to.无尽当前能量 = from.无尽当前能量;
    to.无尽当前血量比例 = from.无尽当前血量比例;
    to.无尽是否再战 = from.无尽是否再战;
    to.无尽试炼当前层 = from.无尽试炼当前层;
    to.无尽试炼小祝福 = from.无尽试炼小祝福;
    to.无尽试炼中祝福 = from.无尽试炼中祝福;
    to.无尽试炼大祝福 = from.无尽试炼大祝福;
}

存档类无尽备份* SlotAt(int index) {
    switch (index) {
        case 0: return &存档读档脚本::saveA;
        case 1: return &存档读档脚本::saveB;
        case 2: return &存档读档脚本::saveC;
        default: return nullptr;
    }
}

}  // namespace

engine::Ref<存档读档脚本> 存档读档脚本::Instance;
std::shared_ptr<存档类基本> 存档读档脚本::存档实例基本 = std::make_shared<存档类基本>();
std::shared_ptr<存档类设置> 存档读档脚本::存档实例设置 = std::make_shared<存档类设置>();
std::shared_ptr<存档类键位> 存档读档脚本::存档实例键位 = std::make_shared<存档类键位>();
std::shared_ptr<存档类奖励> 存档读档脚本::存档实例奖励 = std::make_shared<存档类奖励>();
std::shared_ptr<存档类玩法> 存档读档脚本::存档实例玩法 = std::make_shared<存档类玩法>(DefaultPlayRecord());
存档类无尽备份 存档读档脚本::saveA;
存档类无尽备份 存档读档脚本::saveB;
存档类无尽备份 存档读档脚本::saveC;

存档类玩法 存档读档脚本::DefaultPlayRecord() {
    存档类玩法 play;
    play.无尽当前奥义点 = 2;
    play.无尽当前血量比例 = 1;
    play.无尽试炼当前层 = 1;
    play.无尽试炼小祝福.assign(12, 0);
    play.无尽试炼中祝福.assign(12, 0);
    play.无尽试炼大祝福.assign(12, 0);
    play.强者挑战最高分.reserve(99);
    play.强者挑战最高分.assign(42, 0);
    return play;
}

namespace {
std::string cleanedFolder;  // the data folder whose stale temporary files were removed
}  // namespace

void 存档读档脚本::Awake() {
    Component::Awake();
    if (KeepFirstInstance(Instance, *this) && cleanedFolder != engine::DataFolder::Path()) {
        // Once a run (per data folder): what a killed save left behind in the data and save folders.
        cleanedFolder = engine::DataFolder::Path();
        engine::RemoveStaleTemporaryFiles(cleanedFolder);
        engine::RemoveStaleTemporaryFiles(SaveSystem::FolderPath());
    }
    存档实例基本 = std::make_shared<存档类基本>();
    存档实例设置 = std::make_shared<存档类设置>();
    存档实例键位 = std::make_shared<存档类键位>();
    存档实例奖励 = std::make_shared<存档类奖励>();
}

bool 存档读档脚本::保存存档(const std::string& 类型) {
    if (类型 == "玩法") return SaveSystem::创建具体存档(*存档实例玩法);
    if (类型 != "基本" && 类型 != "设置" && 类型 != "奖励") return false;
    全局管理脚本* global = GlobalState(("未保存" + 类型 + "存档").c_str());
    if (!global) return false;
    if (类型 == "基本") return SaveBase(*global);
    if (类型 == "设置") return SaveSettings(*global);
    return SaveRewards(*global);
}

void 存档读档脚本::读取存档(const std::string& 类型) {
    if (类型 == "基本") LoadBase();
    else if (类型 == "设置") LoadSettings();
    else if (类型 == "奖励") LoadRewards();
    else if (类型 == "玩法") LoadPlay();
}

void 存档读档脚本::无尽试炼切换存档(int 当前存档序号, int 切换存档序号) {
    EndlessSaveMgr::Slots slots = EndlessSaveMgr::Load();
    saveA = slots[0];
    saveB = slots[1];
    saveC = slots[2];

    存档类玩法& play = *存档实例玩法;
    存档类无尽备份 run;
    CopyRun(play, run);
    if (存档类无尽备份* slot = SlotAt(当前存档序号)) *slot = run;
    EndlessSaveMgr::Save(saveA, saveB, saveC);

    const 存档类无尽备份* next = SlotAt(切换存档序号);
    CopyRun(next ? *next : run, play);
    SaveLimits::ClampEndlessRun(play);
    play.无尽当前存档序号 = 切换存档序号;

    engine::Log::Info("从存档" + std::to_string(当前存档序号 + 1) + "切换到" + std::to_string(切换存档序号 + 1));
    engine::Log::Info("存档：" + std::to_string(play.无尽当前存档序号 + 1));
    engine::Log::Info("奥义点：" + std::to_string(play.无尽当前奥义点));
    engine::Log::Info("当前层数：" + std::to_string(play.无尽试炼当前层));
    const std::vector<int>& small = play.无尽试炼小祝福;
    engine::Log::Info("小祝福：" + (small.size() > 1 ? std::to_string(small[1]) : std::string("暂无")));
}
