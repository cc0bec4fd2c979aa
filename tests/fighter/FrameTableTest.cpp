#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fighter/帧事件表.h"
#include "fighter/帧表统计.h"

// The shared frame-event dispatcher: which rows run, in which order, and what the count shows.
namespace {

struct Script {
    std::vector<std::string> done;
};

const 帧事件行<Script> kTable[] = {
    {"普攻1段", 0, [](Script& s) { s.done.push_back("a"); }},
    {"普攻1段", 1, [](Script& s) { s.done.push_back("b"); }},
    {"普攻1段", 1, [](Script& s) { s.done.push_back("c"); }},  // a second row of the same label
    {"普攻2段", 0, [](Script& s) { s.done.push_back("d"); }},
    {"普攻2段", 9, nullptr},                                   // a row that only marks the label
    {"奥义", 3, [](Script& s) { s.done.push_back("e"); }},
};

TEST(FrameTableTest, EveryMatchingRowRunsInTableOrderAndNothingElse) {
    帧表统计::清空();
    Script s;
    struct Case {
        const char* clip;
        int label;
        bool matched;
        std::vector<std::string> done;
    };
    const Case cases[] = {
        {"普攻1段", 1, true, {"b", "c"}}, {"普攻1段", 0, true, {"a"}}, {"普攻1段", 2, false, {}},
        {"普攻3段", 0, false, {}},        {"普攻2段", 9, true, {}},    {"普攻1", 0, false, {}},
    };
    for (const Case& c : cases) {
        s.done.clear();
        EXPECT_EQ(执行帧事件<Script>("测试表", kTable, s, c.clip, c.label), c.matched) << c.clip << " " << c.label;
        EXPECT_EQ(s.done, c.done) << c.clip << " " << c.label;
    }
}

TEST(FrameTableTest, TheCountShowsWhichRowsNeverRan) {
    帧表统计::清空();
    Script s;
    EXPECT_EQ(帧表统计::行数("测试表"), -1) << "a table that never ran is not registered";
    执行帧事件<Script>("测试表", kTable, s, "没有的片段", 0);
    EXPECT_EQ(帧表统计::行数("测试表"), 6);
    EXPECT_EQ(帧表统计::未触发("测试表"), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    执行帧事件<Script>("测试表", kTable, s, "普攻1段", 1);
    执行帧事件<Script>("测试表", kTable, s, "普攻1段", 1);
    执行帧事件<Script>("测试表", kTable, s, "奥义", 3);
    EXPECT_EQ(帧表统计::次数("测试表", 1), 2);
    EXPECT_EQ(帧表统计::次数("测试表", 2), 2);
    EXPECT_EQ(帧表统计::次数("测试表", 99), 0);
    EXPECT_EQ(帧表统计::未触发("测试表"), (std::vector<int>{0, 3, 4}));
    帧表统计::清空();
    EXPECT_EQ(帧表统计::行数("测试表"), -1);
}

}  // namespace
