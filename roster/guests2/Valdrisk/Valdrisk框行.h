#pragma once
// What the hit-box rows of Valdrisk and of its effects share: the target-state effects, shakes and
// reaction clips their named fields take.
#include "fighter/攻击框行.h"

namespace Valdrisk框行 {

using 效 = 攻击框行::状态效果;
using 类 = 攻击框行::类型参数;

constexpr 效 无{"暂无", 0, "受击动作"};

constexpr 框跟随值 底 = "跟随底座";
constexpr 效 飞(float p, const char* m) { return {"击飞", p, m}; }
constexpr 效 浮(float p, const char* m) { return {"浮空", p, m}; }
constexpr 效 僵(float p, const char* m) { return {"僵直", p, m}; }
constexpr 攻击框行::抖动参数 单(int n) { return {"单次", n}; }
constexpr const char* 空1 = "空中受击1";
constexpr const char* 空2 = "空中受击2";
constexpr const char* 地1 = "地面受击1";
constexpr const char* 地2 = "地面受击2";

}  // namespace Valdrisk框行
