#pragma once
#include <string>
#include <string_view>
#include <vector>

// How often each row of each frame table has run since the last 清空: the frame-event tables
// (fighter/帧事件表.h) and the box-row tables count here, and the move tours read it to find rows
// that never fire. Counting is a map lookup per frame event; tables register their size at their
// first use.
class 帧表统计 {
public:
    static void 登记(std::string_view 表名, int 行数);
    static void 记录(std::string_view 表名, int 行号);
    static int 次数(std::string_view 表名, int 行号);
    // The registered size of a table, or -1 when it never ran.
    static int 行数(std::string_view 表名);
    // Row indexes of a registered table that never ran, in order.
    static std::vector<int> 未触发(std::string_view 表名);
    static void 清空();
};
