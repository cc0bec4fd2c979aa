#pragma once
#include <span>
#include <string_view>

#include "fighter/帧表统计.h"

// A frame-event table: what a clip's frame label does, one row per (clip, label), in table order.
// A row's action is a plain function of the script it belongs to, usually a captureless lambda:
//
//   const 帧事件行<Ulrevin> k表[] = {
//       {"普攻1段", 0, [](Ulrevin& u) { u.播放音效(5, 6); u.水平冲刺(0.05f, 20, 30); }},
//       ...
//   };
//   执行帧事件<Ulrevin>("Ulrevin帧表", k表, *this, 当前动画名, 触发帧);
//
// Every row whose clip and label match runs, in table order; a clip or label without a row does
// nothing. Each run is counted in 帧表统计 under the table's name and the row's index, so a move
// tour can tell which rows never fired.
template <class 脚本>
struct 帧事件行 {
    const char* 片段 = nullptr;
    int 帧 = 0;
    void (*动作)(脚本&) = nullptr;
};

// Runs the matching rows; returns whether any row matched.
template <class 脚本>
bool 执行帧事件(std::string_view 表名, std::span<const 帧事件行<脚本>> 表, 脚本& 对象, std::string_view 片段,
                int 帧) {
    帧表统计::登记(表名, static_cast<int>(表.size()));
    bool matched = false;
    for (std::size_t i = 0; i < 表.size(); ++i) {
        const 帧事件行<脚本>& row = 表[i];
        if (row.帧 != 帧 || 片段 != row.片段) continue;
        matched = true;
        帧表统计::记录(表名, static_cast<int>(i));
        if (row.动作) row.动作(对象);
    }
    return matched;
}

// The first row of a box table for this clip and label, or nullptr; the row found is counted in
// 帧表统计 under 表名 like a frame-event row.
template <class 行>
const 行* 查找表行(std::string_view 表名, std::span<const 行> 表, std::string_view 片段, int 帧) {
    帧表统计::登记(表名, static_cast<int>(表.size()));
    for (std::size_t i = 0; i < 表.size(); ++i) {
        if (表[i].帧 != 帧 || 片段 != 表[i].片段) continue;
        帧表统计::记录(表名, static_cast<int>(i));
        return &表[i];
    }
    return nullptr;
}
