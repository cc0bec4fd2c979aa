#pragma once
#include <string>

// Applies the result of a finished ladder battle and the progress of season achievements to the
// ladder record of SaveManager, and stores it at once.
class BattleResultRecorder {
public:
    // Counts one battle (and one win on a win) for each of the three fighter ids, whatever their
    // value, then moves the ladder points and the win streak by the stakes in the global state:
    // a win adds 获胜积分奖励 and extends the streak, a loss takes 失败积分惩罚 (never below 0)
    // and ends the streak.
    static void BattleSettle(const std::string& roleId1, const std::string& roleId2, const std::string& roleId3,
                             bool isWin);
    // Counts only in a ladder battle of the computer team mode ("忍术对战" / "人机小队" with
    // 是否计算积分 set); anywhere else it does nothing.
    static void AddSeasonAchievementProgress(const std::string& achievementKey, int addProgress,
                                             int targetTotalProgress);
};
