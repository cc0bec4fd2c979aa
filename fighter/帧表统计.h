#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct AnimationClip;
}

// How often each row of each frame table has run since the last 清空: the frame-event tables
// (fighter/帧事件表.h) and the box-row tables count here, and the move tours read it to find rows
// that never fire. Counting is a map lookup per frame event; tables register their size at their
// first use, and name their rows then (clip, label and box label) so a tour can say which row it
// is. A box table taken by index is registered under the frame-event table whose row is running,
// so that table's tour checks its rows too.
//
// The clip events that reach the tables count here too: while a clip event calls the frame script
// (片段事件), the clip's label events are registered, and a row run for it (a frame-event row, a
// box row found or taken) counts the event as run. Each table that runs during the event takes
// the clip under its name, so that table's tour can name every event of its clips that never ran
// a row, the events of a row that was deleted among them.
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
    // A box-row index past its table's end: logs and writes the table's name (which starts with
    // its fighter's frame-event table), the index, the length and the table's last row, then
    // stops the program. A table read past its end would hand out whatever lies behind it.
    [[noreturn]] static void 行号越界(std::string_view 表名, std::size_t 行号, std::size_t 行数);
    // The box tables registered under a frame-event table, in registration order.
    static std::vector<std::string> 下属表(std::string_view 表名);
    static void 清空();

    // While one lives, the event calling 函数 with 帧 on the clip 片段 (the one now playing; null:
    // nothing is counted) is running.
    class 片段事件 {
    public:
        片段事件(const engine::AnimationClip* 片段, std::string_view 函数, int 帧);
        ~片段事件();
        片段事件(const 片段事件&) = delete;
        片段事件& operator=(const 片段事件&) = delete;

    private:
        friend class 帧表统计;
        void* 片段_ = nullptr;  // its clip's record
        const engine::AnimationClip* 键_ = nullptr;
        int 帧_ = 0;
        bool 到表_ = false;    // a table ran during the event
        bool 已处理_ = false;  // a row ran for it
        片段事件* 上一个_ = nullptr;
    };
    // The running clip event is taken by its script's own code and not by a row (a label that
    // reaches a table and is then handled where no row matched): it counts as run.
    static void 由代码处理();
    // The label events of the clips 表名 took that never ran a row, in clip and time order, each
    // named by its clip, call, label and frame and told whether it never fired or reached a table
    // and ran no row there. An event that fired and never reached a table is its script's own
    // code's (a label handled before any table) and is not named.
    static std::vector<std::string> 未处理事件(std::string_view 表名);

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
