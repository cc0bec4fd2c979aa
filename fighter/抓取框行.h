#pragma once

#include "fighter/攻击框行.h"

// One grab box as a row of a frame table (see 攻击框行 for how rows are written and spawned).
struct 抓取框行 {
    const char* 片段 = "";
    int 帧 = 0;
    const char* 说明 = "";
    const char* 给豆类型 = "";  // "" means the same as 说明
    int 伤害 = 0;
    int 强度 = 2;
    框跟随值 跟随 = 框跟随方式::不跟随;
    float dx = 0;
    float 宽 = 0;
    float 深 = 0;
    攻击框行::高度带 高度{};
    bool 对地 = true;
    const char* 抓取标志 = "";
    const char* 对抓取效果 = "固定抓取";
    float 抓取高度 = 0;
    const char* 受击动作 = "受击动作";
    float 抓取时间 = 0;
    const char* 破抓标志 = "";
    float 偏移 = 0;  // hold offset along the effect's facing
    攻击框行::抖动参数 抖动{};
    int 音效 = 0;
    攻击框行::类型参数 火花{};
    const char* 命中滤镜 = "暂无";
    const char* 命中回调 = "暂无";
    const char* 抓取回调 = "暂无";
    float 持续 = 0.2f;
    攻击框行::击退参数 击退{"暂无", 2, 10, 20};
    float 卡肉 = 0;
    float 自身卡肉 = 0;
    int 击退方向 = 1;
};
