#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fighter/帧事件表.h"
#include "fighter/攻击框行.h"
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

// A box table whose rows are taken by index from the rows of an event table: it is counted under
// that event table, and the rows neither table ever ran are named by clip, label and box label.
struct BoxScript {
    std::vector<std::string> boxes;
};
constexpr 攻击框行 kBoxes[] = {{.说明 = "第一框"}, {.说明 = "第二框"}, {.片段 = "奥义", .帧 = 2, .说明 = "第三框"}};
const 帧事件行<BoxScript> kBoxEvents[] = {
    {"普攻1段", 0, [](BoxScript& s) { s.boxes.push_back(表行(kBoxes, 0).说明); }},
    {"普攻1段", 1, [](BoxScript& s) { s.boxes.push_back(表行(kBoxes, 1).说明); }},
};

TEST(FrameTableTest, BoxRowsTakenByIndexAreCountedUnderTheRunningEventTable) {
    帧表统计::清空();
    BoxScript s;
    EXPECT_EQ(&表行(kBoxes, 0), &kBoxes[0]) << "the row itself";
    帧表统计::清空();
    执行帧事件<BoxScript>("框事件表", kBoxEvents, s, "普攻1段", 0);
    EXPECT_EQ(s.boxes, (std::vector<std::string>{"第一框"}));
    ASSERT_EQ(帧表统计::下属表("框事件表"), (std::vector<std::string>{"框事件表/框表1"}));
    EXPECT_EQ(帧表统计::行数("框事件表/框表1"), 3) << "the whole box table, not only the rows taken";
    EXPECT_EQ(帧表统计::未触发("框事件表/框表1"), (std::vector<int>{1, 2}));
    EXPECT_EQ(帧表统计::未触发("框事件表"), (std::vector<int>{1}));
    EXPECT_EQ(帧表统计::行名("框事件表", 1), "普攻1段 label 1");
    EXPECT_EQ(帧表统计::行名("框事件表/框表1", 1), "box 第二框");
    EXPECT_EQ(帧表统计::行名("框事件表/框表1", 2), "奥义 label 2 box 第三框");
    执行帧事件<BoxScript>("框事件表", kBoxEvents, s, "普攻1段", 1);
    EXPECT_EQ(帧表统计::下属表("框事件表").size(), 1u) << "registered once";
    EXPECT_EQ(帧表统计::未触发("框事件表/框表1"), (std::vector<int>{2}));
}

}  // namespace
