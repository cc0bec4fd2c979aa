#include "battle/启动准备.h"

#include <algorithm>
#include <string>

#include "battle/战斗UI管理脚本.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "fighter/命中记录.h"
#include "state/SaveManager.h"
#include "state/全局管理脚本.h"
#include "state/存档读档脚本.h"
#include "state/预制体池.h"

namespace {

// A ranked battle plays at the stored points for the stakes of the stored points and streak.
void 按排位记录(全局管理脚本& global) {
    global.当前积分 = SaveManager::GetRankData()->rankPoint;
    战斗UI管理脚本::按排位记录设置奖惩(global);
}

}  // namespace

bool 启动准备::开始(engine::World& world, const 启动参数& battle, std::string& error, bool 进入战斗) {
    命中记录::开始();
    创建常驻对象(world);
    // Refused options store nothing: the ladder points go in once the battle is written.
    if (!写入战斗(battle, error, 进入战斗)) return false;
    if (battle.天梯积分) {
        写入天梯积分(*battle.天梯积分);
        按排位记录(*全局管理脚本::Instance);
    }
    return true;
}

void 启动准备::创建常驻对象(engine::World& world) {
    if (全局管理脚本::Instance == nullptr) {
        engine::GameObject* holder = world.CreateObject("全局管理");
        holder->SetActive(false);
        holder->AddComponent<全局管理脚本>()->设备显示类型 = "暂无";
        holder->SetActive(true);
    }
    if (存档读档脚本::Instance == nullptr) {
        // A new save script renews the section records; the sections are read after it, as the
        // main menu reads them every time it is entered.
        world.CreateObject("存档读档")->AddComponent<存档读档脚本>();
        for (const char* 类型 : {"基本", "设置", "奖励", "玩法"}) 存档读档脚本::读取存档(类型);
    }
    if (SaveManager::Instance == nullptr) world.CreateObject("SaveManager")->AddComponent<SaveManager>();
    if (预制体池::Instance == nullptr) world.CreateObject("预制体池")->AddComponent<预制体池>();
}

void 启动准备::写入天梯积分(int points) {
    SaveManager::SetRankPoint(points);
    SaveManager::SaveDataToLocal();
}

bool 启动准备::写入战斗(const 启动参数& battle, std::string& error, bool 取走赌注) {
    全局管理脚本* global = 全局管理脚本::Instance.Get();
    const 预制体池* tables = 预制体池::Instance.Get();
    if (!global || !tables) {
        error = "the global state is missing";
        return false;
    }
    // The arena's bet is paid when it is placed: the stake leaves the stored coins as the battle
    // starts, and a won bet pays twice the stake back.
    const int stake = 解析玩法(battle.玩法模式) == 玩法::忍术擂台 ? battle.擂台助威金币.value_or(0) : 0;
    if (stake > global->金币数量) {
        error = "--stake: " + std::to_string(stake) + " coins staked, but only " +
                std::to_string(std::max(global->金币数量, 0)) + " stored";
        return false;
    }
    if (!battle.写入(*global, *tables, error)) return false;
    if (global->是否计算积分) 按排位记录(*global);
    if (取走赌注 && stake > 0) {
        global->金币数量 -= stake;
        存档读档脚本::保存存档("基本");
    }
    return true;
}
