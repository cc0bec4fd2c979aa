/*
 * Keeps the run counts of the frame tables in one process-wide record, indexed by table name, by
 * box-table address and by animation clip. Tables enter it when they are registered, named or
 * counted, while the queries look up without creating entries. Two scoped objects supply the
 * context: 执行中 says under which table a newly met box table is filed, and 片段事件 says which clip
 * event gets the credit for a table or row. The event gathers flags while it lives and adds them
 * to its clip's record when it ends.
 */
#include "fighter/帧表统计.h"

#include <cstdio>
#include <algorithm>
#include <map>

#include "engine/AnimationClip.h"
#include "engine/Assert.h"

namespace {

// 次数 and 名称 are both indexed by row but grow separately, so either may be the shorter; each reader
// checks the length of the one it uses.
struct 表记录 {
    std::vector<int> 次数;
    std::vector<std::string> 名称;
    std::vector<std::string> 下属;
    std::vector<const engine::AnimationClip*> 片段;  // the clips whose events ran this table
};

// One label event of a clip: how often it fired, and how often a row ran for it.
struct 事件记录 {
    int 帧 = 0;
    std::string 调用;
    float 帧位 = 0;  // the frame it sits on, at the clip's rate
    int 触发 = 0;
    int 到表 = 0;  // fired and reached a table
    int 处理 = 0;
};

struct 片段记录 {
    std::string 名称;
    std::vector<事件记录> 事件;
};

struct 全部记录 {
    std::map<std::string, 表记录, std::less<>> 表;
    std::map<const void*, std::string> 框表;
    // A view, not a copy: the name given to 执行中 must outlive that object.
    std::string_view 当前;
    std::map<const engine::AnimationClip*, 片段记录> 片段;
    帧表统计::片段事件* 事件 = nullptr;  // the clip event now running
};

// Built at the first call, so it is ready even for a caller that runs during static
// initialisation.
全部记录& 全部() {
    static 全部记录 all;
    return all;
}

// Creates the record when the name is new. The reference stays good while other tables are added,
// since a std::map does not move its nodes; 清空 ends it.
表记录& 取(std::string_view 表名) {
    auto& tables = 全部().表;
    auto it = tables.find(表名);
    if (it == tables.end()) it = tables.emplace(std::string(表名), 表记录{}).first;
    return it->second;
}

const 表记录* 找(std::string_view 表名) {
    auto& tables = 全部().表;
    auto it = tables.find(表名);
    return it == tables.end() ? nullptr : &it->second;
}

}  // namespace

bool 帧表统计::登记(std::string_view 表名, int 行数) {
    auto& tables = 全部().表;
    // Must be read before 取, which creates the entry and would make every table look known.
    const bool fresh = tables.find(表名) == tables.end();
    表记录& t = 取(表名);
    // Only ever grows, so registering a table again keeps its counts.
    if (行数 > static_cast<int>(t.次数.size())) t.次数.resize(行数, 0);
    if (片段事件* event = 全部().事件) {
        event->到表_ = true;
        if (std::find(t.片段.begin(), t.片段.end(), event->键_) == t.片段.end()) t.片段.push_back(event->键_);
    }
    return fresh;
}

// A row past the registered size extends the counts: row 5 of a table of 3 leaves 6 counters, with
// rows 3 and 4 at 0.
void 帧表统计::记录(std::string_view 表名, int 行号) {
    if (行号 < 0) return;
    if (片段事件* event = 全部().事件) event->已处理_ = true;
    表记录& t = 取(表名);
    if (行号 >= static_cast<int>(t.次数.size())) t.次数.resize(行号 + 1, 0);
    ++t.次数[行号];
}

int 帧表统计::次数(std::string_view 表名, int 行号) {
    const 表记录* t = 找(表名);
    if (!t || 行号 < 0 || 行号 >= static_cast<int>(t->次数.size())) return 0;
    return t->次数[行号];
}

int 帧表统计::行数(std::string_view 表名) {
    const 表记录* t = 找(表名);
    return t ? static_cast<int>(t->次数.size()) : -1;
}

// An unregistered table gives an empty list, just like one whose rows all ran; 行数 returns -1 for
// the first and so tells them apart.
std::vector<int> 帧表统计::未触发(std::string_view 表名) {
    std::vector<int> out;
    const 表记录* t = 找(表名);
    if (!t) return out;
    for (std::size_t i = 0; i < t->次数.size(); ++i)
        if (t->次数[i] == 0) out.push_back(static_cast<int>(i));
    return out;
}

void 帧表统计::命名(std::string_view 表名, int 行号, std::string 名称) {
    if (行号 < 0) return;
    表记录& t = 取(表名);
    if (行号 >= static_cast<int>(t.名称.size())) t.名称.resize(行号 + 1);
    t.名称[行号] = std::move(名称);
}

std::string 帧表统计::行名(std::string_view 表名, int 行号) {
    const 表记录* t = 找(表名);
    if (!t || 行号 < 0 || 行号 >= static_cast<int>(t->名称.size())) return "";
    return t->名称[行号];
}

std::string 帧表统计::登记框表(const void* 表, int 行数, bool& 新) {
    全部记录& all = 全部();
    auto it = all.框表.find(表);
    新 = it == all.框表.end();
    // A box table keeps the name of its first taking, even when a row of another frame-event table
    // takes it later.
    if (!新) return it->second;
    表记录& parent = 取(all.当前);
    // Numbered by the parent's list: with one box table already filed under "Ulrevin帧表", the next
    // becomes "Ulrevin帧表/框表2".
    std::string name = std::string(all.当前) + "/框表" + std::to_string(parent.下属.size() + 1);
    parent.下属.push_back(name);
    all.框表.emplace(表, name);
    登记(name, 行数);
    return name;
}

void 帧表统计::行号越界(std::string_view 表名, std::size_t 行号, std::size_t 行数) {
    std::string message = "box table " + std::string(表名) + ": row " + std::to_string(行号) + " taken, past the end of its " +
                          std::to_string(行数) + " rows";
    // With no rows there is no last row to name, and the unsigned 行数 - 1 would wrap around.
    if (行数 > 0) message += " (its last row: " + 行名(表名, static_cast<int>(行数 - 1)) + ")";
    engine::AssertFailed("行号 < 行数", message, __FILE__, __LINE__);
}

std::vector<std::string> 帧表统计::下属表(std::string_view 表名) {
    const 表记录* t = 找(表名);
    return t ? t->下属 : std::vector<std::string>{};
}

// Call it with no 片段事件 alive: the destructor of one follows 片段_ into the records dropped here.
void 帧表统计::清空() {
    全部().表.clear();
    全部().框表.clear();
    全部().片段.clear();
}

namespace {

片段记录& 登记片段(const engine::AnimationClip& clip, std::string_view 函数) {
    auto [it, fresh] = 全部().片段.try_emplace(&clip);
    片段记录& record = it->second;
    // The clip's events are scanned only at its first sight, so the list keeps to the 函数 of that
    // first call.
    if (!fresh) return record;
    record.名称 = clip.name;
    // Time times rate gives the frame: an event at 0.5 on a clip of rate 30 sits on frame 15.
    for (const engine::ClipEvent& e : clip.events)
        if (e.function == 函数) record.事件.push_back({e.arg.intValue, e.function, e.time * clip.frameRate});
    return record;
}

}  // namespace

帧表统计::片段事件::片段事件(const engine::AnimationClip* 片段, std::string_view 函数, int 帧)
    : 键_(片段), 帧_(帧), 上一个_(全部().事件) {
    if (!片段) {
        全部().事件 = nullptr;  // nothing run now is this event's, nor an outer one's
        return;
    }
    片段记录& record = 登记片段(*片段, 函数);
    // Adds 0 or 1. Events of the clip that share a label cannot be told apart, so each of them
    // counts the firing.
    for (事件记录& e : record.事件) e.触发 += e.帧 == 帧;
    片段_ = &record;
    全部().事件 = this;
}

帧表统计::片段事件::~片段事件() {
    if (片段_)
        for (事件记录& e : static_cast<片段记录*>(片段_)->事件) {
            if (e.帧 != 帧_) continue;
            // The flags add at most 1 per firing, however many tables or rows ran during it.
            e.到表 += 到表_;
            e.处理 += 已处理_;
        }
    // Hands the credit back to the enclosing event, so nested events must end in reverse order of
    // their creation.
    全部().事件 = 上一个_;
}

void 帧表统计::由代码处理() {
    if (片段事件* event = 全部().事件) event->已处理_ = true;
}

std::vector<std::string> 帧表统计::未处理事件(std::string_view 表名) {
    std::vector<std::string> out;
    const 表记录* t = 找(表名);
    if (!t) return out;
    for (const engine::AnimationClip* key : t->片段) {
        auto it = 全部().片段.find(key);
        if (it == 全部().片段.end()) continue;
        const 片段记录& clip = it->second;
        for (const 事件记录& e : clip.事件) {
            // Skips what a row or 由代码处理 took, and what fired without reaching a table. With 触发 2,
            // 到表 2 and 处理 0 the event is listed as having run no row; with 触发 0 it is listed as
            // never fired.
            if (e.处理 > 0 || (e.触发 > 0 && e.到表 == 0)) continue;
            char frame[32];
            std::snprintf(frame, sizeof frame, "%g", e.帧位);
            out.push_back("clip " + clip.名称 + ": " + e.调用 + "(" + std::to_string(e.帧) + ") at frame " + frame +
                          (e.触发 > 0 ? " reached the tables and ran no row" : " never fired"));
        }
    }
    return out;
}

// The previous name is saved before the body overwrites it, so a table run from inside another's
// row gives the outer name back when it ends.
帧表统计::执行中::执行中(std::string_view 表名) : 上一个_(全部().当前) { 全部().当前 = 表名; }

帧表统计::执行中::~执行中() { 全部().当前 = 上一个_; }
