// The launcher's battle options: the global state each mode gets, as the menus would write it,
// and the one-line refusal of a bad option.
#include <array>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/启动参数.h"
#include "battle/战斗UI管理脚本.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "state/MyTools.h"
#include "state/全局管理脚本.h"
#include "state/存档读档脚本.h"
#include "state/预制体池.h"

namespace {

// Turns options into battle state and checks what arrives. A test sets fields on a 启动参数 object and
// passes it to Write, which runs 写入 against the fixture's 全局管理脚本 and 预制体池; the assertions then
// read the global state or the refusal text. Resources load once for the suite, before SetUp
// builds the two components and checks that the fighter table is filled. The global state lives as
// long as one test, so a test that writes several times also shows whether values from an earlier
// write are replaced. The list, name lookup and key help are called directly, without Write.
class LauncherStateTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { engine::Resources::LoadAll(); }

    void SetUp() override {
        // Fighters left out of a lineup are drawn at random, so a fixed seed gives the same picks
        // on each run.
        engine::Random::Seed(7);
        global = world.CreateObject("全局管理")->AddComponent<全局管理脚本>();
        tables = world.CreateObject("预制体池")->AddComponent<预制体池>();
        // A fatal failure in SetUp makes gtest skip the test body, so no test goes on to index a
        // nearly empty table.
        ASSERT_GT(tables->忍者池.角色信息.size(), 15u) << "the fighter table is content";
    }

    // Clearing first means that the text streamed by a failing assertion belongs to this call and
    // not to an earlier one.
    bool Write(const 启动参数& options) {
        error.clear();
        return options.写入(*global, *tables, error);
    }

    // Gives the row number, or -1 for a name that stands for no single row, as the placeholder's
    // name does.
    int Row(const std::string& name) const { return 启动参数::查找行(tables->忍者池, name); }

    engine::World world;
    // Both pointers are borrowed: the world owns the objects that carry these components.
    全局管理脚本* global = nullptr;
    预制体池* tables = nullptr;
    std::string error;
};

TEST_F(LauncherStateTest, NoOptionsIsAVersusBattleAgainstTheComputer) {
    // These three values differ from what a default battle expects, so the checks below pass only
    // if the write replaces them rather than leaving them alone.
    global->是否有2p选人 = true;
    global->双方当前登场位 = {2, 1};
    global->己方对战继承信息 = 全局管理脚本::对战继承信息{0.3f, 5, 0, "x"};
    ASSERT_TRUE(Write(启动参数{})) << error;
    EXPECT_EQ(global->玩法模式.文本(), "忍术对战");
    EXPECT_TRUE(global->玩法模式细分 == 玩法细分::人机单人);
    EXPECT_FALSE(global->是否有2p选人);
    EXPECT_TRUE(global->是否对战人机);
    EXPECT_FALSE(global->是否小队模式);
    EXPECT_FALSE(global->是否计算积分);
    EXPECT_EQ(global->双方当前登场位, (std::vector<int>{0, 0}));
    // The records are dereferenced in the loop header, so a missing one has to end the test here.
    ASSERT_TRUE(global->己方对战继承信息 && global->敌方对战继承信息);
    for (const auto& record : {*global->己方对战继承信息, *global->敌方对战继承信息}) {
        EXPECT_EQ(record.当前血量比例, 1);
        EXPECT_EQ(record.当前能量, 0);
        EXPECT_EQ(record.当前奥义点数, 2);
        EXPECT_EQ(record.当前状态, "暂无");
    }
    EXPECT_EQ(global->对战玩法战斗时间, 99);
    EXPECT_EQ(global->对战玩法血量倍率, 1);
    // A lineup has nine slots: fighters in 0 to 2, scrolls in 3 to 5, summons in 6 to 8. Member m
    // uses slots m, m + 3 and m + 6, and -1 marks an empty slot. A single battle therefore fills
    // 0, 3 and 6 and leaves the rest at -1.
    for (const std::vector<int>* lineup : {&global->己方阵容, &global->敌方阵容}) {
        ASSERT_EQ(lineup->size(), 9u);
        EXPECT_GE((*lineup)[0], 0);
        // No lineup was given, so slot 0 holds a random pick, and that pick has to be a row with a
        // built fighter.
        EXPECT_TRUE(启动参数::已制作(tables->忍者池, (*lineup)[0])) << (*lineup)[0];
        EXPECT_EQ((*lineup)[1], -1);
        EXPECT_EQ((*lineup)[2], -1);
        EXPECT_EQ((*lineup)[3], MyTools::通用秘卷常量);
        EXPECT_EQ((*lineup)[6], MyTools::通用通灵常量);
        EXPECT_EQ((*lineup)[4], -1);
        EXPECT_EQ((*lineup)[8], -1);
    }
    // The first fighters' templates and the equipped scroll and summon names.
    EXPECT_EQ(global->己方登场角色.Get(), tables->忍者池.取行(global->己方阵容[0])->图标绑定对象.Get());
    EXPECT_EQ(global->敌方登场角色.Get(), tables->忍者池.取行(global->敌方阵容[0])->图标绑定对象.Get());
    // The template comparison for the own side would also hold if both sides of it were null; this
    // rules that out.
    EXPECT_NE(global->己方登场角色, nullptr);
    EXPECT_EQ(global->己方登场秘卷, tables->秘卷池.取行(MyTools::通用秘卷常量)->图标名称);
    EXPECT_EQ(global->敌方登场通灵, tables->通灵池.取行(MyTools::通用通灵常量)->图标名称);
}

TEST_F(LauncherStateTest, LineupsTakeNamesOrIndexesForFighterScrollAndSummon) {
    启动参数 options;
    // The form is fighter:scroll:summon. Cindrow is row 1, so the values 1, 2 and 5 land in slots
    // 0, 3 and 6.
    options.己方阵容 = "Cindrow:2:5";
    // A bare number is taken as a row index instead of a name.
    options.敌方阵容 = "8";
    ASSERT_TRUE(Write(options)) << error;
    EXPECT_EQ(global->己方阵容, (std::vector<int>{1, -1, -1, 2, -1, -1, 5, -1, -1}));
    EXPECT_EQ(global->敌方阵容[0], 8);
    EXPECT_EQ(global->己方登场秘卷, tables->秘卷池.取行(2)->图标名称);
    EXPECT_EQ(global->己方登场通灵, tables->通灵池.取行(5)->图标名称);

    // The display name finds the row too.
    options.己方阵容 = "六道Varreth";
    ASSERT_TRUE(Write(options)) << error;
    EXPECT_EQ(global->己方阵容[0], 50);
}

TEST_F(LauncherStateTest, TeamModesFillThreeMembersAndTwoPlayerModesPickASecondPlayer) {
    struct Case {
        const char* sub;
        bool twoPlayer;
        bool team;
        bool secondPlayer;
        bool computer;
    };
    // The columns are sub-mode, two-player option, team, second player expected, computer
    // expected. 玩家强者 is the odd one: it expects neither a second player nor the computer.
    const Case cases[] = {
        {"人机单人", false, false, false, true}, {"人机小队", false, true, false, true},
        {"人机强者", false, false, false, true}, {"玩家单人", true, false, true, false},
        {"玩家小队", true, true, true, false},   {"玩家强者", false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sub);
        启动参数 options;
        options.玩法模式细分 = c.sub;
        options.双人 = c.twoPlayer;
        // The team gets two names for three places, which leaves the third member to the random
        // draw. Ulrevin is row 0 and Dastrel row 2.
        options.己方阵容 = c.team ? "Ulrevin,Dastrel" : "Ulrevin";
        ASSERT_TRUE(Write(options)) << error;
        EXPECT_EQ(global->玩法模式细分.文本(), c.sub);
        EXPECT_EQ(global->是否小队模式, c.team);
        EXPECT_EQ(global->是否有2p选人, c.secondPlayer);
        EXPECT_EQ(global->是否对战人机, c.computer);
        EXPECT_EQ(global->己方阵容[0], 0);
        if (c.team) {
            EXPECT_EQ(global->己方阵容[1], 2);
            EXPECT_GE(global->己方阵容[2], 0);  // the member left out is a random fighter
            // The opposing lineup is not given at all, so its members are drawn too.
            EXPECT_GE(global->敌方阵容[2], 0);
            // Slot 5 is 2 + 3, the third member's scroll: a randomly drawn member gets the common
            // scroll as well.
            EXPECT_EQ(global->己方阵容[5], MyTools::通用秘卷常量);
        } else {
            EXPECT_EQ(global->敌方阵容[1], -1);
        }
    }
    // With --two-player alone the versus battle is between two players.
    启动参数 twoPlayer;
    // The sub-mode stays unset here. Without this flag the same options give 人机单人, so the flag
    // alone changes the default.
    twoPlayer.双人 = true;
    ASSERT_TRUE(Write(twoPlayer)) << error;
    EXPECT_TRUE(global->玩法模式细分 == 玩法细分::玩家单人);
    EXPECT_TRUE(global->是否有2p选人);
}

// Every block starts from fresh options but writes to the same global state. Later blocks thus
// also check that earlier values are reset, such as the scoring flag set by the first block and
// cleared by the second.
TEST_F(LauncherStateTest, ModeParametersReachTheGlobalState) {
    {
        启动参数 o;
        o.玩法模式细分 = "人机小队";
        // Giving ladder points is what makes the battle ranked: the scoring flag and both stakes
        // follow from it.
        o.天梯积分 = 1000;
        o.人机难度 = "极难";
        o.战斗时间 = 999;
        o.血量倍率 = 1.5f;
        ASSERT_TRUE(Write(o)) << error;
        EXPECT_TRUE(global->是否计算积分);
        EXPECT_EQ(global->当前积分, 1000);
        EXPECT_EQ(global->获胜积分奖励, 16);  // no streak: the base
        EXPECT_EQ(global->失败积分惩罚, 20);
        EXPECT_EQ(global->对战玩法人机难度, E_人机难度::极难);
        EXPECT_EQ(global->对战玩法战斗时间, 999);
        EXPECT_EQ(global->对战玩法血量倍率, 1.5f);
    }
    {
        启动参数 o;
        o.玩法模式 = "群雄大战";
        o.群战关卡 = "Varreth入侵";
        o.双人 = true;
        o.血量倍率 = 2;
        ASSERT_TRUE(Write(o)) << error;
        EXPECT_EQ(global->群战关卡选择, "Varreth入侵");
        EXPECT_TRUE(global->群战是否双人挑战);
        EXPECT_TRUE(global->是否有2p选人);
        // In this mode the multiplier goes to the war foes. The versus multiplier has to fall back
        // to 1 and not keep the 1.5 of the block before.
        EXPECT_EQ(global->群战敌人血量倍率, 2);
        EXPECT_EQ(global->对战玩法血量倍率, 1);
        EXPECT_FALSE(global->是否计算积分);
    }
    {
        启动参数 o;
        o.玩法模式 = "强者挑战";
        // One name serves two purposes: it fills slot 0 of the opposing lineup with its row and is
        // also kept as the challenge target's name.
        o.敌方阵容 = "Ostellan";
        o.强者挑战难度 = "困难";
        o.强者挑战目标序号 = 2;
        ASSERT_TRUE(Write(o)) << error;
        EXPECT_EQ(global->强者挑战难度, "困难");
        EXPECT_EQ(global->强者挑战目标, "Ostellan");
        EXPECT_EQ(global->强者挑战目标序号, 2);
        EXPECT_EQ(global->敌方阵容[0], Row("Ostellan"));
        EXPECT_FALSE(global->是否有2p选人);
    }
    {
        启动参数 o;
        o.玩法模式 = "忍术擂台";
        o.擂台阵容 = "0,1,2,4";
        o.擂台助威方 = 1;
        o.擂台助威金币 = 40;
        ASSERT_TRUE(Write(o)) << error;
        EXPECT_EQ(global->忍术擂台阵容信息, (std::array<int, 4>{0, 1, 2, 4}));
        EXPECT_EQ(global->忍术擂台助威方, 1);
        EXPECT_EQ(global->忍术擂台助威金币, 40);
        // A stake of 40 coins gives a reward of 80.
        EXPECT_EQ(global->忍术擂台金币奖励, 80);
    }
    {
        启动参数 o;
        o.玩法模式 = "无尽试炼";
        o.玩法模式细分 = "无尽小队";
        // Three members are accepted in this sub-mode although the team flag, checked below, stays
        // false.
        o.己方阵容 = "0,1,2";
        ASSERT_TRUE(Write(o)) << error;
        EXPECT_EQ(global->己方阵容[2], 2);
        EXPECT_EQ(global->敌方阵容[1], -1);  // one opposing fighter per floor
        EXPECT_FALSE(global->是否小队模式);  // the versus team bouts are not this
    }
}

TEST_F(LauncherStateTest, PracticeStagesByNumberOrNameAndThePhoneLayout) {
    // A known value to start from, so that an untouched device type can be told from a written
    // one.
    global->设备显示类型 = "电脑";
    启动参数 o;
    o.玩法模式 = "演练模式";
    ASSERT_TRUE(Write(o)) << error;
    // With no stage named, practice uses stage 0.
    EXPECT_EQ(global->演练模式地图序号, 0);
    EXPECT_EQ(global->设备显示类型, "电脑");  // left as detected

    o.地图 = "3";
    ASSERT_TRUE(Write(o)) << error;
    EXPECT_EQ(global->演练模式地图序号, 3);
    // A stage given by number is carried by the index alone; the scene reference stays null.
    EXPECT_EQ(global->地图场景, nullptr);

    // A name ends up in the same index field as a number does, here as 7.
    o.地图 = "地图（雾港）";
    o.手机布局 = true;
    ASSERT_TRUE(Write(o)) << error;
    EXPECT_EQ(global->演练模式地图序号, 7);
    EXPECT_EQ(global->设备显示类型, "手机");
}

// Four things are checked for each refusal: Write returns false, the message contains the expected
// hint, it is a single line, and the mode in the global state is unchanged.
TEST_F(LauncherStateTest, BadOptionsAreRefusedWithWhatIsAllowedAndWriteNothing) {
    struct Case {
        const char* what;
        启动参数 options;
        const char* mentions;
    };
    // Builds a case from default options plus one change function, so what the lambda sets is all
    // that can make it invalid. Cases for another mode have to set that mode first to reach the
    // check they are about.
    auto make = [](auto change) {
        启动参数 o;
        change(o);
        return o;
    };
    // The third value is a fragment of the expected message, so the rest of the wording may change
    // freely. Not-a-number has a case of its own because every ordered comparison with it is
    // false: a check that asks just for too low or too high would let it through.
    const std::vector<Case> cases = {
        {"unknown mode", make([](启动参数& o) { o.玩法模式 = "乱战"; }), "忍术对战, 演练模式"},
        {"sub-mode of another mode", make([](启动参数& o) { o.玩法模式细分 = "无尽小队"; }), "人机单人"},
        {"unknown difficulty", make([](启动参数& o) { o.人机难度 = "很难"; }), "简单, 一般, 困难"},
        {"unknown fighter", make([](启动参数& o) { o.己方阵容 = "Nobody"; }), "--list"},
        {"empty table row", make([](启动参数& o) { o.己方阵容 = "暂无"; }), "no fighter"},
        {"fighter index past the table", make([](启动参数& o) { o.敌方阵容 = "999"; }), "no fighter"},
        {"unknown scroll", make([](启动参数& o) { o.己方阵容 = "0:卷轴"; }), "scroll"},
        {"team in a single battle", make([](启动参数& o) { o.己方阵容 = "0,1"; }), "人机小队"},
        {"four members", make([](启动参数& o) {
             o.玩法模式细分 = "人机小队";
             o.己方阵容 = "0,1,2,4";
         }),
         "at most 3"},
        {"two players against the computer", make([](启动参数& o) {
             o.玩法模式细分 = "人机单人";
             o.双人 = true;
         }),
         "玩家单人"},
        {"stage outside practice", make([](启动参数& o) { o.地图 = "1"; }), "演练模式"},
        {"unknown stage", make([](启动参数& o) {
             o.玩法模式 = "演练模式";
             o.地图 = "地图（海底）";
         }),
         "地图（决斗场）"},
        {"war stage", make([](启动参数& o) {
             o.玩法模式 = "群雄大战";
             o.群战关卡 = "别处";
         }),
         "Melvrik战场, Varreth入侵"},
        {"boss difficulty", make([](启动参数& o) {
             o.玩法模式 = "强者挑战";
             o.强者挑战难度 = "地狱";
         }),
         "普通, 困难"},
        {"arena of three", make([](启动参数& o) {
             o.玩法模式 = "忍术擂台";
             o.擂台阵容 = "0,1,2";
         }),
         "four fighters"},
        {"ladder outside ranked", make([](启动参数& o) { o.天梯积分 = 10; }), "人机小队"},
        {"time of zero", make([](启动参数& o) { o.战斗时间 = 0; }), "above 0"},
        {"health multiplier past the int range", make([](启动参数& o) { o.血量倍率 = 1e30f; }), "--hp-mult"},
        {"health multiplier that leaves no health", make([](启动参数& o) { o.血量倍率 = 1e-30f; }), "--hp-mult"},
        {"infinite health multiplier",
         make([](启动参数& o) { o.血量倍率 = std::numeric_limits<float>::infinity(); }), "--hp-mult"},
        {"health multiplier not a number",
         make([](启动参数& o) { o.血量倍率 = std::numeric_limits<float>::quiet_NaN(); }), "--hp-mult"},
        {"health multiplier of zero", make([](启动参数& o) { o.血量倍率 = 0; }), "0.001 to 500"},
        {"war foes' multiplier past the range", make([](启动参数& o) {
             o.玩法模式 = "群雄大战";
             o.血量倍率 = 501;
         }),
         "--hp-mult"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A marker that no real mode uses. It is set again for each case, so a write that happened
        // before the refusal shows up in the last check of the loop.
        global->玩法模式 = 玩法模式值::解析("untouched");
        EXPECT_FALSE(Write(c.options));
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
        EXPECT_EQ(global->玩法模式.文本(), "untouched");
    }
}

// A gauntlet target's won score is stored in its best-score entry: a target is taken only where the
// stored play record has one, however many it holds.
TEST_F(LauncherStateTest, AGauntletTargetIsTakenOnlyWhereABestScoreIsStored) {
    struct Case {
        size_t stored;
        int target;
        bool taken;
    };
    // The boundary is the number of stored scores: with 42 entries, targets 0 to 41 are taken and
    // 42 is refused. With none stored, even target 0 is refused.
    const Case cases[] = {{42, 0, true}, {42, 41, true}, {42, 42, false}, {42, 1000, false},
                          {3, 2, true},  {3, 3, false},  {0, 0, false}};
    // The play record is static and shared with the other tests, so it is held here and put back
    // after the loop. The loop uses EXPECT and not ASSERT, because an early return would skip that
    // restore.
    const std::shared_ptr<存档类玩法> kept = 存档读档脚本::存档实例玩法;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + " stored, target " + std::to_string(c.target));
        存档读档脚本::存档实例玩法 = std::make_shared<存档类玩法>(存档读档脚本::DefaultPlayRecord());
        // Replaces the default record's scores, so the list has exactly the length that the case
        // asks for.
        存档读档脚本::存档实例玩法->强者挑战最高分.assign(c.stored, 0);
        启动参数 o;
        o.玩法模式 = "强者挑战";
        o.强者挑战目标序号 = c.target;
        // A value that no case uses as its target, so a write by a refused option would be seen.
        global->强者挑战目标序号 = -7;
        EXPECT_EQ(Write(o), c.taken) << error;
        if (c.taken) {
            EXPECT_EQ(global->强者挑战目标序号, c.target);
        } else {
            EXPECT_NE(error.find("--boss-index: target " + std::to_string(c.target) + ", but only " +
                                 std::to_string(c.stored) + " best scores stored"),
                      std::string::npos)
                << error;
            EXPECT_EQ(global->强者挑战目标序号, -7) << "a refused target writes nothing";
        }
    }
    存档读档脚本::存档实例玩法 = kept;
}

TEST_F(LauncherStateTest, HealthMultipliersAtTheEdgesOfTheRangeAreTaken) {
    // Both ends of the range belong to it, and the multiplier is stored unrounded, hence the exact
    // comparison.
    for (float multiplier : {启动参数::k最小血量倍率, 启动参数::k最大血量倍率}) {
        启动参数 o;
        o.血量倍率 = multiplier;
        ASSERT_TRUE(Write(o)) << error;
        EXPECT_EQ(global->对战玩法血量倍率, multiplier);
    }
}

TEST_F(LauncherStateTest, TheListNamesEverySection) {
    const std::string list = 启动参数::列表文本(*tables);
    for (const char* part : {"fighters:", "scrolls:", "summons:", "stages", "modes", "Ulrevin", "地图（决斗场）",
                             "忍术擂台", "玩家小队"})
        EXPECT_NE(list.find(part), std::string::npos) << part;
    // Cuts the text off at the scrolls heading. The empty-row name is looked for among the
    // fighters alone, since other sections are not the concern of this check.
    const std::string fighters = list.substr(0, list.find("scrolls:"));
    EXPECT_EQ(fighters.find("暂无"), std::string::npos) << "rows without a fighter are not offered";
}

// The HUD names a fighter by its template ("Polvrin小怪" for the row "小Polvrin"): a lineup may
// name it so, and the list shows that name beside the row's own.
TEST_F(LauncherStateTest, AFighterIsFoundByTheNameTheHudShows) {
    const std::string list = 启动参数::列表文本(*tables);
    for (size_t row = 0; row < tables->忍者池.角色信息.size(); ++row) {
        // Rows that are not built are skipped: the placeholder's name finds no row, so the lookup
        // below would fail for them.
        if (!启动参数::已制作(tables->忍者池, static_cast<int>(row))) continue;
        const 角色信息类& r = tables->忍者池.角色信息[row];
        const int found = Row(r.图标绑定对象名称);
        ASSERT_GE(found, 0) << r.图标绑定对象名称;
        // Several rows may share a template, so the row found need not be the one asked for; its
        // template name has to match.
        EXPECT_EQ(tables->忍者池.角色信息[found].图标绑定对象名称, r.图标绑定对象名称) << row;
        // The HUD name is printed just where it tells the reader something, that is, where it
        // differs from both the row's name and its display name.
        if (r.图标绑定对象名称 != r.图标名称 && r.图标绑定对象名称 != r.展示名称) {
            const std::string entry = "  " + std::to_string(row) + " " + r.图标名称 + " (HUD: " + r.图标绑定对象名称 + ")\n";
            EXPECT_NE(list.find(entry), std::string::npos) << entry;
        }
    }
    EXPECT_EQ(Row("小Polvrin"), Row("Polvrin小怪"));
    EXPECT_EQ(Row("占位角色"), -1) << "the placeholder stands for no one row";
}

TEST_F(LauncherStateTest, TheListMarksEveryRowThatStillPlaysThePlaceholder) {
    const std::string list = 启动参数::列表文本(*tables);
    const std::string fighters = list.substr(0, list.find("scrolls:"));
    int marked = 0;
    for (size_t row = 0; row < tables->忍者池.角色信息.size(); ++row) {
        const 角色信息类& r = tables->忍者池.角色信息[row];
        // A row without a bound template has no fighter and is not in the list.
        if (!r.图标绑定对象) continue;
        const std::string entry = "  " + std::to_string(row) + " " + r.图标名称;
        const size_t at = fighters.find(entry);
        ASSERT_NE(at, std::string::npos) << entry;
        // Takes the one line of this row, so that a mark on a neighbouring row cannot count for
        // it.
        const std::string line = fighters.substr(at, fighters.find('\n', at) - at);
        const bool placeholder = r.图标绑定对象名称 == "占位角色";
        // Checked in both directions: a placeholder row needs the mark and a built row must not
        // have it.
        EXPECT_EQ(line.find("(占位)") != std::string::npos, placeholder) << line;
        marked += placeholder;
    }
    // Without at least one placeholder row, the loop would have tested just the unmarked half.
    EXPECT_GT(marked, 0);
    EXPECT_NE(fighters.find("  0 Ulrevin\n"), std::string::npos) << "a built fighter has no mark";
    EXPECT_NE(fighters.find("  21 Navrick\n"), std::string::npos);
}

TEST_F(LauncherStateTest, RandomPicksComeFromTheBuiltFighters) {
    std::vector<bool> picked(tables->忍者池.角色信息.size(), false);
    for (int draw = 0; draw < 300; ++draw) {
        // A different seed for each of the 300 draws, 1000 to 1299, keeps the run repeatable while
        // varying the picks. With six fighters a draw, 1800 picks are looked at.
        engine::Random::Seed(1000 + draw);
        启动参数 o;
        o.玩法模式细分 = "人机小队";
        ASSERT_TRUE(Write(o)) << error;
        for (const std::vector<int>* lineup : {&global->己方阵容, &global->敌方阵容})
            for (int m = 0; m < 3; ++m) {
                const int row = (*lineup)[m];
                // Has to be fatal, because the row is used as an index into the table and into the
                // vector right after.
                ASSERT_TRUE(启动参数::已制作(tables->忍者池, row)) << "row " << row;
                EXPECT_NE(tables->忍者池.取行(row)->图标绑定对象名称, "占位角色");
                picked[row] = true;
            }
    }
    for (int row : {0, 1, 2, 11, 12, 13, 14, 21}) EXPECT_TRUE(picked[row]) << "built row " << row << " never drawn";
}

TEST_F(LauncherStateTest, TheControlsNameTheKeyLayoutInForce) {
    global->电脑按键[0] = 'z';                             // the own normal attack moved to Z
    global->电脑按键[17] = engine::KeyCode::KeypadPlus;    // the opposing substitution to keypad +
    const std::string controls = 启动参数::操作说明(*global);
    // The parts cover both players' keys, the moves of each, and the pause, mouse and touch help.
    // The two moved keys must appear under their new names, and the other labels come from the
    // layout the global object starts with.
    for (const char* part :
         {"normal attack Z", "skill one U", "skill two I", "ultimate O", "scroll K", "summon L", "sub-skill one 7",
          "sub-skill two 8", "substitution Space", "emote Q", "normal attack Keypad 1", "substitution Keypad +",
          "emote Keypad 9", "A left, D right, W up, S down", "Left left, Right right, Up up, Down down", "jump:",
          "pause:", "mouse:", "touch:", "joystick"})
        EXPECT_NE(controls.find(part), std::string::npos) << part << "\n" << controls;
    EXPECT_EQ(controls.find("normal attack J"), std::string::npos) << "the moved key is not the default";
}

}  // namespace
