#pragma once
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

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
    if (帧表统计::登记(表名, static_cast<int>(表.size())))
        for (std::size_t i = 0; i < 表.size(); ++i)
            帧表统计::命名(表名, static_cast<int>(i),
                           std::string(表[i].片段 ? 表[i].片段 : "") + " label " + std::to_string(表[i].帧));
    bool matched = false;
    for (std::size_t i = 0; i < 表.size(); ++i) {
        const 帧事件行<脚本>& row = 表[i];
        if (row.帧 != 帧 || 片段 != row.片段) continue;
        matched = true;
        帧表统计::记录(表名, static_cast<int>(i));
        帧表统计::执行中 running(表名);
        if (row.动作) row.动作(对象);
    }
    return matched;
}

// How a box row is named in the counts: its clip and label when it has them, and its box label.
template <class 行>
std::string 框行名称(const 行& 框) {
    std::string name = *框.片段 ? std::string(框.片段) + " label " + std::to_string(框.帧) + " " : "";
    return name + "box " + (*框.说明 ? 框.说明 : "(no label)");
}

template <class 行>
void 命名框行(std::string_view 表名, std::span<const 行> 表) {
    for (std::size_t i = 0; i < 表.size(); ++i) 帧表统计::命名(表名, static_cast<int>(i), 框行名称(表[i]));
}

// The first row of a box table for this clip and label, or nullptr; the row found is counted in
// 帧表统计 under 表名 like a frame-event row.
template <class 行>
const 行* 查找表行(std::string_view 表名, std::span<const 行> 表, std::string_view 片段, int 帧) {
    if (帧表统计::登记(表名, static_cast<int>(表.size()))) 命名框行<行>(表名, 表);
    for (std::size_t i = 0; i < 表.size(); ++i) {
        if (表[i].帧 != 帧 || 片段 != 表[i].片段) continue;
        帧表统计::记录(表名, static_cast<int>(i));
        return &表[i];
    }
    return nullptr;
}

// Met only when a constant box-row index lies past its table's end: the call below is not a
// constant expression, so the build stops here and names the index and the table's length.
inline void 框表行号超出表尾() {}

// A box-row index written as a constant, checked against the length N of its table at compile
// time: 表行(kH, 11) on a table of 11 rows does not build.
template <std::size_t N>
struct 常量行号 {
    std::size_t 值;
    consteval 常量行号(std::size_t 行号) : 值(行号) {
        if (行号 >= N) 框表行号超出表尾();
    }
};

namespace 帧表细节 {

// Row 行号 of a box table, counted in 帧表统计: the table is registered under the frame-event
// table whose row is running, so that table's tour sees the rows it never spawns. An index past
// the end stops the program at once, naming the table, the index and its last row.
template <class 行, std::size_t N>
const 行& 取行(const 行 (&表)[N], std::size_t 行号) {
    bool fresh = false;
    const std::string name = 帧表统计::登记框表(表, static_cast<int>(N), fresh);
    if (fresh) 命名框行<行>(name, 表);
    if (行号 >= N) 帧表统计::行号越界(name, 行号, N);
    帧表统计::记录(name, static_cast<int>(行号));
    return 表[行号];
}

}  // namespace 帧表细节

// Row 行号 of a box table by a constant index: an index past the end does not compile.
template <class 行, std::size_t N>
const 行& 表行(const 行 (&表)[N], std::type_identity_t<常量行号<N>> 行号) {
    return 帧表细节::取行(表, 行号.值);
}

// Row 行号 of a box table by an index computed at run time: past the end it stops at once with
// the table (under its fighter's frame-event table) and the index named, in every build.
template <class 行, std::size_t N>
const 行& 表行按号(const 行 (&表)[N], std::size_t 行号) {
    return 帧表细节::取行(表, 行号);
}
