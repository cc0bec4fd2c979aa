#pragma once
#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

// What the game itself can put into a stored value, and the arithmetic that keeps stored counts
// there. A save file is the player's own and may have been edited: every value read from one is
// held to these bounds before it is used, and every sum of a stored count saturates.
namespace SaveLimits {

// Far above any floor a run climbs (one battle a floor); every floor formula stays inside int.
inline constexpr int kMaxEndlessFloor = 1'000'000;
// A blessing level is one pick per floor and drives loops (a lightning bolt per level): far above
// the levels a run collects, far below a level that would stall a battle.
inline constexpr int kMaxBlessingLevel = 99;
// The ultimate points a fighter can hold.
inline constexpr int kMaxUltimatePoints = 4;

// a + b held to the int range.
inline int SaturatingAdd(int a, long long b) {
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(a) + b, INT_MIN, INT_MAX));
}

// A coin count after a pay or a price: never below 0, never past INT_MAX.
inline int AddCoins(int coins, long long change) { return std::max(SaturatingAdd(coins, change), 0); }

// The floor after a won one.
inline int NextFloor(int floor) { return std::clamp(SaturatingAdd(floor, 1), 1, kMaxEndlessFloor); }

inline void ClampLevels(std::vector<int>& levels) {
    for (int& level : levels) level = std::clamp(level, 0, kMaxBlessingLevel);
}

// Holds the fields of a running endless trial (the play record or a backup slot, which name them
// alike) to what a run produces.
template <class Run>
void ClampEndlessRun(Run& run) {
    run.无尽试炼当前层 = std::clamp(run.无尽试炼当前层, 1, kMaxEndlessFloor);
    run.无尽当前奥义点 = std::clamp(run.无尽当前奥义点, 0, kMaxUltimatePoints);
    // A carried health ratio is a share of the fighter's health (the spawn raises it to a sliver).
    if (!std::isnan(run.无尽当前血量比例)) run.无尽当前血量比例 = std::clamp(run.无尽当前血量比例, 0.0f, 1.0f);
    ClampLevels(run.无尽试炼小祝福);
    ClampLevels(run.无尽试炼中祝福);
    ClampLevels(run.无尽试炼大祝福);
}

}  // namespace SaveLimits
