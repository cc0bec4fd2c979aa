#pragma once

// The attack stages (攻击状态) the framework itself starts or reads on every fighter: no move, the
// entrance and the exit, the win, a scroll and a summon in use, the substitution and the get-up.
// A fighter's own stages are its clips' and tables' names; these are the ones every fighter has.
// The framework names them only through here, so a misspelt one does not compile; each is the
// text 攻击状态 holds (and the logs and snapshots write), so `状态是(攻击状态, 基础阶段::无)` and
// `攻击状态 = 基础阶段::出场` read as the texts do.
namespace 基础阶段 {
inline constexpr char 无[] = "无";
inline constexpr char 出场[] = "出场";
inline constexpr char 退场[] = "退场";
inline constexpr char 胜利[] = "胜利";
inline constexpr char 秘卷[] = "秘卷";
inline constexpr char 通灵[] = "通灵";
inline constexpr char 替身[] = "替身";
inline constexpr char 起身[] = "起身";
}  // namespace 基础阶段
