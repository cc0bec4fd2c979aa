#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/AnimationClip.h"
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

// A clip's label events, each counted as run when a row of a table runs for it: an event whose
// row is missing (deleted) is named as fired with no row, one the run never reached as unfired;
// events of other calls and events of clips that never ran the table are not the table's.
TEST(FrameTableTest, TheLabelEventsOfAClipThatRanATableAreNamedUntilARowRunsForThem) {
    帧表统计::清空();
    engine::AnimationClip clip;
    clip.name = "普攻1段";
    const auto label = [](float time, int n) {
        engine::ClipEvent e{time, "A动画事件", {}};
        e.arg.intValue = n;
        return e;
    };
    clip.events = {label(0.1f, 0), label(0.2f, 1), label(0.3f, 5), {0.4f, "攻击结束", {}}, label(0.5f, 7)};
    engine::AnimationClip other = clip;
    other.name = "普攻2段";
    Script s;
    const auto fire = [&s](const engine::AnimationClip& c, int label) {
        帧表统计::片段事件 running(&c, "A动画事件", label);
        执行帧事件<Script>("测试表", kTable, s, c.name, label);
    };
    for (int label : {0, 1, 5}) fire(clip, label);
    {
        帧表统计::片段事件 running(&clip, "A动画事件", 1);  // a label the script's own code takes: no table
    }
    EXPECT_EQ(帧表统计::未处理事件("测试表"),
              (std::vector<std::string>{"clip 普攻1段: A动画事件(5) at frame 9 reached the tables and ran no row",
                                        "clip 普攻1段: A动画事件(7) at frame 15 never fired"}));
    {
        帧表统计::片段事件 running(&clip, "A动画事件", 7);
    }
    EXPECT_EQ(帧表统计::未处理事件("测试表").size(), 1u) << "an event the code took before any table is not named";
    {
        帧表统计::片段事件 running(&other, "A动画事件", 0);  // runs no table
    }
    EXPECT_EQ(帧表统计::未处理事件("测试表").size(), 1u) << "a clip that ran no table is not the table's";
    fire(other, 0);
    EXPECT_EQ(帧表统计::未处理事件("测试表").size(), 4u) << "now its unfired events are";
    帧表统计::清空();
    EXPECT_TRUE(帧表统计::未处理事件("测试表").empty());
}

// A box row taken by an index known only at run time, past its table's end: the program stops at
// once, naming the table (under the frame-event table running), the index, the length and the
// table's last row, in every build.
TEST(FrameTableDeathTest, ABoxRowTakenPastItsTablesEndStopsNamingTableIndexAndLastRow) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    static const 帧事件行<BoxScript> events[] = {
        {"奥义", 1, [](BoxScript& s) { s.boxes.push_back(表行按号(kBoxes, s.boxes.size() + 3).说明); }},
        {"奥义", 2, [](BoxScript& s) { s.boxes.push_back(表行按号(kBoxes, s.boxes.size() + 2).说明); }},
    };
    帧表统计::清空();
    BoxScript s;
    执行帧事件<BoxScript>("越界表", events, s, "奥义", 2);
    EXPECT_EQ(s.boxes, (std::vector<std::string>{"第三框"})) << "the last row is taken";
    s.boxes.clear();
    EXPECT_DEATH(执行帧事件<BoxScript>("越界表", events, s, "奥义", 1),
                 "box table 越界表/框表1: row 3 taken, past the end of its 3 rows \\(its last row: 奥义 label 2 box "
                 "第三框\\)");
}

}  // namespace
