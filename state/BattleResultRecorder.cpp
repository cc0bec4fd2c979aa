/*
 * Applies battle results and achievement progress to the data held by SaveManager, then saves at
 * once and logs whether that worked. Both entry points read the global state first and change
 * nothing when it is absent. A failed save is only logged: the changes in memory are not undone.
 */
#include "state/BattleResultRecorder.h"

#include <algorithm>

#include "engine/Log.h"
#include "state/SaveLimits.h"
#include "state/SaveManager.h"
#include "state/全局管理脚本.h"

void BattleResultRecorder::BattleSettle(const std::string& roleId1, const std::string& roleId2,
                                        const std::string& roleId3, bool isWin) {
    SaveManager::CheckInstance();
    // Looked up before any record is touched, so a missing global state can't leave the fighters'
    // counts updated without the points.
    全局管理脚本* global = 全局管理脚本::Instance.Get();
    if (!global) {
        engine::Log::Error("战斗结算失败：全局管理脚本实例为空");
        return;
    }
    SaveManager::UpdateRoleBattleRecord(roleId1, isWin);
    SaveManager::UpdateRoleBattleRecord(roleId2, isWin);
    SaveManager::UpdateRoleBattleRecord(roleId3, isWin);

    // The points and streak are edited through this shared pointer and not handed back before the
    // save below.
    std::shared_ptr<RankData> rank = SaveManager::GetRankData();
    if (isWin) {
        rank->rankPoint = SaveLimits::SaturatingAdd(rank->rankPoint, global->获胜积分奖励);
        rank->winStreak = SaveLimits::SaturatingAdd(rank->winStreak, 1);
        engine::Log::Info("战斗胜利，加分" + std::to_string(global->获胜积分奖励) + "，当前积分" +
                          std::to_string(rank->rankPoint) + "，连胜" + std::to_string(rank->winStreak));
    } else {
        // The penalty is widened before it is negated, since negating the lowest int would
        // overflow. With 10 points and a penalty of 25 the sum is -15, and max raises it to 0.
        rank->rankPoint =
            std::max(0, SaveLimits::SaturatingAdd(rank->rankPoint, -static_cast<long long>(global->失败积分惩罚)));
        rank->winStreak = 0;
        engine::Log::Info("战斗失败，扣分" + std::to_string(global->失败积分惩罚) + "，当前积分" +
                          std::to_string(rank->rankPoint) + "，连胜已重置");
    }
    if (SaveManager::SaveDataToLocal())
        engine::Log::Info("战斗结算完成：角色战绩、段位数据已保存");
    else
        engine::Log::Error("战斗结算完成，但角色战绩、段位数据未能保存");
}

void BattleResultRecorder::AddSeasonAchievementProgress(const std::string& achievementKey, int addProgress,
                                                        int targetTotalProgress) {
    全局管理脚本* global = 全局管理脚本::Instance.Get();
    // The null test comes first because the other conditions read through the pointer; failing any
    // one of them ends the call without a save.
    if (!global || global->玩法模式 != 玩法::忍术对战 || !global->是否计算积分 || global->玩法模式细分 != 玩法细分::人机小队) {
        return;
    }
    SaveManager::CheckInstance();
    SaveManager::AddAchievementProgress(achievementKey, addProgress, targetTotalProgress);
    // Built before the save because both outcomes log it.
    const std::string update = "赛季成就更新完成 Key:" + achievementKey + " 增加进度" + std::to_string(addProgress) +
                               "，目标" + std::to_string(targetTotalProgress);
    if (SaveManager::SaveDataToLocal()) engine::Log::Info(update + "，已持久化存档");
    else engine::Log::Error(update + "，但未能保存");
}
