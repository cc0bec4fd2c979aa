#pragma once
#include <string>
#include <string_view>
#include <vector>

// How often each row of each frame table has run since the last 清空: the frame-event tables
// (fighter/帧事件表.h) and the box-row tables count here, and the move tours read it to find rows
// that never fire. Counting is a map lookup per frame event; tables register their size at their
// first use, and name their rows then (clip, label and box label) so a tour can say which row it
// is. A box table taken by index is registered under the frame-event table whose row is running,
// so that table's tour checks its rows too.
class 帧表统计 {
public:
    // Registers a table's size; returns whether it was new since the last 清空.
    static bool 登记(std::string_view 表名, int 行数);
    static void 记录(std::string_view 表名, int 行号);
    static int 次数(std::string_view 表名, int 行号);
    // The registered size of a table, or -1 when it never ran.
    static int 行数(std::string_view 表名);
    // Row indexes of a registered table that never ran, in order.
    static std::vector<int> 未触发(std::string_view 表名);
    // A row's name as its table gave it ("" when none).
    static void 命名(std::string_view 表名, int 行号, std::string 名称);
    static std::string 行名(std::string_view 表名, int 行号);
    // A box table taken by index (told by its address): its name, registered the first time under
    // the running frame-event table as "<that table>/框表<n>"; 新 tells whether it was new.
    static std::string 登记框表(const void* 表, int 行数, bool& 新);
    // The box tables registered under a frame-event table, in registration order.
    static std::vector<std::string> 下属表(std::string_view 表名);
    static void 清空();

    // While one lives, 表名 is the running frame-event table.
    class 执行中 {
    public:
        explicit 执行中(std::string_view 表名);
        ~执行中();
        执行中(const 执行中&) = delete;
        执行中& operator=(const 执行中&) = delete;

    private:
        std::string_view 上一个_;
    };
};
