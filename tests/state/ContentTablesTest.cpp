/*
 * Checks the tables 忍者池, 秘卷池 and 通灵池 against the templates their rows bind, and checks how the
 * table reader treats malformed text. The suite setup fills the shared engine::Resources registry
 * once, and the tests then compare the pointers held in rows with what the registry returns for a
 * name. Rows are reached by position, so the index constants in MyTools have to agree with the
 * order of the tables. The last test uses a live World to follow the component that carries the
 * tables from scene to scene.
 */
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Content.h"
#include "engine/ContentDir.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "state/MyTools.h"
#include "state/角色信息SO.h"
#include "state/预制体池.h"

namespace {

const char* kPlaceholder = "占位角色";

class ContentTablesTest : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite. Load and build problems go into one list, and
    // only those whose file path contains "fighters" fail here.
    static void SetUpTestSuite() {
        std::vector<engine::ContentError> problems = engine::Resources::LoadAll();
        for (engine::ContentError& built : engine::Resources::BuildAll()) problems.push_back(std::move(built));
        for (const engine::ContentError& e : problems)
            if (e.file.find("fighters") != std::string::npos) ADD_FAILURE() << e.ToString();
    }
};

TEST_F(ContentTablesTest, ThePlaceholderFighterLoadsCleanly) {
    ASSERT_TRUE(engine::Resources::Has(kPlaceholder));
    const engine::TemplateInfo* info = engine::Resources::Info(kPlaceholder);
    ASSERT_NE(info, nullptr);
    for (const engine::ContentError& finding : info->findings) ADD_FAILURE() << finding.ToString();
    const engine::GameObject* placeholder = engine::Resources::Load(kPlaceholder);
    EXPECT_NE(placeholder->transform()->Find("角色位置/角色图片"), nullptr);
}

TEST_F(ContentTablesTest, TheShippedTablesLoadWithoutAnyComplaint) {
    // Opened before the first Load, so that any line above Info level logged by one of the three
    // loads is still there to be reported at the end.
    engine::LogCapture log;
    for (const char* name : {"忍者池", "秘卷池", "通灵池"}) {
        角色信息SO table = 角色信息SO::Load(name);
        EXPECT_FALSE(table.角色信息.empty()) << name;
        std::set<std::string> icons;
        for (size_t i = 0; i < table.角色信息.size(); ++i) {
            const 角色信息类& row = table.角色信息[i];
            // 取行 selects by position, so a number that differs from its position would point a
            // reader of the table at another row than the code gets.
            EXPECT_EQ(row.序号, static_cast<int>(i)) << name << " row " << i;
            EXPECT_FALSE(row.图标名称.empty()) << name << " row " << i;
            EXPECT_FALSE(row.展示名称.empty()) << name << " row " << i;
            // insert gives false for an icon already seen. The set is new for each table, so one
            // name may stand in two tables, as 禁用 does in 秘卷池 and 通灵池.
            EXPECT_TRUE(icons.insert(row.图标名称).second) << name << ": " << row.图标名称 << " twice";
        }
    }
    for (const engine::LogLine& line : log.Lines())
        if (line.level != engine::LogLevel::Info) ADD_FAILURE() << line.message;
}

// A row spawns the fighter's own template once it is built (named as the row's icon), else the
// placeholder fighter.
TEST_F(ContentTablesTest, EveryFighterRowButTheEmptyOneSpawnsAFighter) {
    角色信息SO fighters = 角色信息SO::Load("忍者池");
    const engine::GameObject* placeholder = engine::Resources::Load(kPlaceholder);
    // Two war mobs spawn a template named as the director's kill rules read them, not as their icon.
    const std::map<std::string, std::string> mobTemplates = {{"Orrisk", "强化Melvrik"}, {"小Polvrin", "Polvrin小怪"}};
    for (size_t i = 0; i < fighters.角色信息.size(); ++i) {
        const 角色信息类& row = fighters.角色信息[i];
        const auto mob = mobTemplates.find(row.图标名称);
        const std::string name = mob != mobTemplates.end() ? mob->second : row.图标名称;
        // The order of the cases matters: the empty row must bind nothing, even though every other
        // row without a template of its own gets the placeholder. Orrisk, for example, is looked
        // up as 强化Melvrik, and the placeholder is expected if the registry has no such template.
        const engine::GameObject* expected = static_cast<int>(i) == MyTools::暂无序号常量 ? nullptr
                                             : engine::Resources::Has(name)
                                                 ? engine::Resources::Load(name)
                                                 : placeholder;
        // Compares addresses: the row must bind the registry's own object, not an equal copy.
        EXPECT_EQ(row.图标绑定对象.Get(), expected) << row.图标名称;
    }
}

TEST_F(ContentTablesTest, TheFixedRowsOfTheModesHoldTheirFighters) {
    角色信息SO fighters = 角色信息SO::Load("忍者池");
    struct Case {
        int row;
        const char* icon;
    };
    // Pairs each index constant with the icon expected at that position, so a row inserted further
    // up the table shows here as a shifted name.
    const Case cases[] = {
        {MyTools::暂无序号常量, "暂无"},
        {MyTools::六道Varreth序号常量, "六道饿鬼道"},
        {MyTools::Melvrik序号, "Melvrik"},
        {MyTools::Orrisk序号, "Orrisk"},
        {MyTools::武士序号, "武士"},
        {MyTools::小Polvrin序号, "小Polvrin"},
        {MyTools::魔像序号, "魔像"},
    };
    for (const Case& c : cases) {
        const 角色信息类* row = fighters.取行(c.row);
        ASSERT_NE(row, nullptr) << c.icon;
        EXPECT_EQ(row->图标名称, c.icon);
    }
    // The endless trial draws a random fighter from rows 0 to 14 and the invasion stage takes rows
    // 3 to 10: all of them are playable fighters, none the empty entry or a mob.
    const std::set<std::string> notPickable = {"暂无", "Melvrik", "Orrisk", "武士", "小Polvrin", "魔像"};
    // The bound is inclusive, fifteen rows, so this one loop covers the invasion's rows 3 to 10 as
    // well.
    for (int i = 0; i <= 14; ++i) EXPECT_EQ(notPickable.count(fighters.取行(i)->图标名称), 0u) << i;
}

TEST_F(ContentTablesTest, ScrollAndSummonTablesHoldTheNamesTheServicesKnow) {
    角色信息SO scrolls = 角色信息SO::Load("秘卷池");
    角色信息SO summons = 角色信息SO::Load("通灵池");
    auto names = [](const 角色信息SO& table) {
        std::set<std::string> out;
        for (const 角色信息类& row : table.角色信息) out.insert(row.图标名称);
        return out;
    };
    const std::set<std::string> scrollNames = names(scrolls);
    // Only presence is asked for: the order of the rows is free, and further rows do not fail the
    // test.
    for (const char* name : {"禁用", "水缚术", "鬼灯笼", "粽子", "传送门", "时空间", "烈火矢", "幻影剑", "愈", "沸蒸"})
        EXPECT_EQ(scrollNames.count(name), 1u) << name;
    const std::set<std::string> summonNames = names(summons);
    for (const char* name : {"禁用", "Oskarn", "Dalvrok", "Ravindt", "Quorvask", "Hendrisk", "怒鬼"})
        EXPECT_EQ(summonNames.count(name), 1u) << name;

    EXPECT_NE(scrolls.取行(MyTools::通用秘卷常量), nullptr);
    EXPECT_NE(scrolls.取行(MyTools::乱入秘卷常量), nullptr);
    EXPECT_NE(summons.取行(MyTools::通用通灵常量), nullptr);
    EXPECT_NE(summons.取行(MyTools::乱入通灵常量), nullptr);
}

TEST_F(ContentTablesTest, RowPositionsNotTheirNumbersSelectARow) {
    // The numbers 5 and 0 contradict the positions 0 and 1 on purpose. A lookup by number would
    // give 乙 for 0 and find nothing for 1.
    auto table = 角色信息SO::FromJsonText(
        R"({"角色信息": [
            {"序号": 5, "图标名称": "甲", "展示名称": "甲", "图标贴图": "", "图标绑定对象": "", "介绍文案": ""},
            {"序号": 0, "图标名称": "乙", "展示名称": "乙", "图标贴图": "", "图标绑定对象": "", "介绍文案": ""}]})",
        "位置测试");
    ASSERT_TRUE(table.has_value());
    EXPECT_EQ(table->取行(0)->图标名称, "甲");
    EXPECT_EQ(table->取行(1)->图标名称, "乙");

    engine::LogCapture log;
    EXPECT_EQ(table->取行(-1), nullptr);  // an empty slot
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    // One past the last of the two rows. Unlike -1, this and -5 count as mistakes, and each adds
    // one warning.
    EXPECT_EQ(table->取行(2), nullptr);
    EXPECT_EQ(table->取行(-5), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
}

TEST_F(ContentTablesTest, ATextThatIsNotATableGivesNoTableAndAnError) {
    // Each text fails as a whole: empty, cut off, a list at the top, the key missing, the key
    // holding a number, and lists nested deep. A single bad entry among good rows is treated more
    // mildly, as the next test shows.
    const char* texts[] = {
        "",
        "{\"角色信息\": [",
        "[]",
        "{\"行\": []}",
        "{\"角色信息\": 3}",
        "{\"角色信息\": [[[[[[[[[[1]]]]]]]]]]}",
    };
    for (const char* text : texts) {
        engine::LogCapture log;
        EXPECT_FALSE(角色信息SO::FromJsonText(text, "坏表").has_value()) << text;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "坏表")) << text;
    }
    engine::LogCapture log;
    // Load has no optional to return, so a missing table comes back with no rows and the error in
    // the log is what tells it apart.
    EXPECT_TRUE(角色信息SO::Load("没有这张表").角色信息.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "没有这张表"));
}

TEST_F(ContentTablesTest, BadRowsKeepTheirPlaceAndBadFieldsTheirDefaults) {
    engine::LogCapture log;
    auto table = 角色信息SO::FromJsonText(
        R"({"角色信息": [
            "不是一行",
            {"序号": "一", "图标名称": "丙", "展示名称": 7, "图标贴图": "丙", "图标绑定对象": "不存在的模板", "介绍文案": "x"},
            {"序号": 2, "图标名称": "丁", "展示名称": "丁", "图标贴图": "丁", "图标绑定对象": "占位角色", "介绍文案": ""}]})",
        "坏行测试");
    ASSERT_TRUE(table.has_value());
    ASSERT_EQ(table->角色信息.size(), 3u);
    // Keeping a row here holds later rows at their positions: 丁 stays at index 2.
    EXPECT_EQ(table->角色信息[0].图标名称, "");  // an empty row in place of the bad entry
    const 角色信息类& bad = table->角色信息[1];
    EXPECT_EQ(bad.序号, 0);
    EXPECT_EQ(bad.图标名称, "丙");
    EXPECT_EQ(bad.展示名称, "");
    EXPECT_EQ(bad.图标绑定对象, nullptr);
    EXPECT_EQ(bad.介绍文案, "x");
    EXPECT_EQ(table->角色信息[2].图标绑定对象.Get(), engine::Resources::Load(kPlaceholder));
    // An unknown template is logged as an error, so it does not count among the three warnings
    // below.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "不存在的模板"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3);  // the bad entry, 序号, 展示名称
}

TEST_F(ContentTablesTest, TheFirstHolderSurvivesSceneLoadsAndALaterCopyDestroysItself) {
    engine::World world;
    engine::World::RegisterScene("ContentTablesTest下一场景", [](engine::World& w) {
        w.CreateObject("预制体池副本")->AddComponent<预制体池>();
    });
    预制体池* first = world.CreateObject("预制体池")->AddComponent<预制体池>();
    ASSERT_EQ(预制体池::Instance.Get(), first);
    ASSERT_FALSE(first->忍者池.角色信息.empty());
    // Marks the first holder's data, so that the checks after the scene load can tell it from a
    // table freshly read.
    first->忍者池.角色信息[0].展示名称 = "只在第一个里";

    world.LoadScene("ContentTablesTest下一场景");
    world.Step(1.0f / 60);
    // The search includes inactive objects, so a copy that was merely switched off would still be
    // found.
    EXPECT_EQ(world.FindIncludingInactive("预制体池副本"), nullptr);
    ASSERT_EQ(预制体池::Instance.Get(), first);
    EXPECT_EQ(预制体池::Instance->忍者池.取行(0)->展示名称, "只在第一个里");
    EXPECT_EQ(预制体池::Instance->秘卷池.取行(MyTools::通用秘卷常量)->图标名称,
              角色信息SO::Load("秘卷池").取行(MyTools::通用秘卷常量)->图标名称);
}

}  // namespace
