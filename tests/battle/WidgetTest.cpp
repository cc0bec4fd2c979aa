#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BattleTestFighter.h"
#include "battle/HUD布局.h"
#include "battle/小怪血条脚本.h"
#include "battle/战斗玩法宝箱脚本.h"
#include "battle/战斗通用事件.h"
#include "battle/显示UI脚本.h"
#include "battle/调试文字脚本.h"
#include "fighter/贴图存储脚本.h"
#include "engine/Animator.h"
#include "engine/Content.h"
#include "engine/ContentDir.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Camera.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SpriteView.h"
#include "engine/TextMesh.h"
#include "engine/Transform.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "engine/World.h"
#include "engine/headless/ScratchDataFolder.h"
#include "fighter/Character.h"
#include "state/全局管理脚本.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The templates of the HUD's own content folder.
void LoadContentOnce() {
    static const bool loaded = [] {
        engine::Resources::LoadAll(engine::ContentDir::FilePath("hud"));
        return true;
    }();
    (void)loaded;
}

class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        LoadContentOnce();
        global_ = world_.CreateObject("全局管理脚本")->AddComponent<全局管理脚本>();
        global_->玩法模式 = 玩法模式值::解析("部件测试");
        director_ = world_.CreateObject("战斗通用事件")->AddComponent<战斗通用事件>();
    }

    void Run(float seconds) {
        for (float t = 0; t < seconds - kFrame / 2; t += kFrame) world_.Step(kFrame);
    }

    engine::ScratchDataFolder data_{"widgets"};
    engine::World world_;
    全局管理脚本* global_ = nullptr;
    战斗通用事件* director_ = nullptr;
};

TEST(WidgetContentTest, TheHudTemplatesLoadClean) {
    std::vector<engine::ContentError> problems = engine::CheckAllContent(engine::ContentDir::FilePath("hud"));
    for (const engine::ContentError& problem : problems) ADD_FAILURE() << problem.ToString();
    EXPECT_TRUE(engine::Resources::Has("小怪血条"));
    EXPECT_TRUE(engine::Resources::Has("调试文字"));
}

// ---- mob health bar ------------------------------------------------------------------------------

// The name over a bar of this HUD's bar layer, "" when it has none.
std::string NameOverBar(const 小怪血条脚本& bar) {
    const engine::TextMesh* text = bar.gameObject()->GetComponentInChildren<engine::TextMesh>();
    return text ? text->text : std::string();
}

// Where the HUD binds no fighter to either side (the arena's four fighters), each bar carries
// its fighter's name over it; once a side has its fighter on the HUD, mobs' bars carry none.
TEST_F(WidgetTest, BarsCarryTheirFightersNamesWhereNoFighterIsOnTheHud) {
    显示UI脚本* hud = HUD布局::创建战斗HUD(world_);
    BattleTestFighter a = BattleTestFighter::Make(world_, "己方", {-4, -2, 0});
    BattleTestFighter b = BattleTestFighter::Make(world_, "敌方", {4, -2, 0});
    a.character->角色名称 = "Ulrevin";
    b.character->角色名称.clear();  // not started yet: the name its root gives it
    b.root->name = "Cindrow(Clone)";
    hud->生成小怪血条(a.character);
    hud->生成小怪血条(b.character);
    world_.Step(kFrame);
    std::vector<std::string> names;
    for (const 小怪血条脚本* bar : world_.FindObjectsOfType<小怪血条脚本>()) {
        names.push_back(NameOverBar(*bar));
        const engine::TextMesh* text = bar->gameObject()->GetComponentInChildren<engine::TextMesh>();
        ASSERT_NE(text, nullptr);
        EXPECT_GT(text->transform()->position().y, bar->transform()->position().y) << "over its bar";
        EXPECT_GT(text->sortingOrder, 1000) << "over the fighters";
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Ulrevin", "Cindrow"}));

    hud->UI绑定(a.character, "己方");
    BattleTestFighter mob = BattleTestFighter::Make(world_, "敌方", {6, -2, 0});
    mob.character->角色名称 = "小Polvrin";
    hud->生成小怪血条(mob.character);
    world_.Step(kFrame);
    const auto bars = world_.FindObjectsOfType<小怪血条脚本>();
    ASSERT_EQ(bars.size(), 3u);
    EXPECT_EQ(NameOverBar(*bars[2]), "");
}

// The arena's four standing together: each name steps up just clear of the names before it, so
// all four read; the bars stay over their fighters, and once the fighters part every name sits
// back over its bar.
TEST_F(WidgetTest, NamesOfBarsStandingTogetherStepUpClearOfEachOther) {
    显示UI脚本* hud = HUD布局::创建战斗HUD(world_);
    const char* names[] = {"Solvik", "Gavrinn", "Kestivar", "六道天道"};
    std::vector<BattleTestFighter> fighters;
    for (int i = 0; i < 4; ++i) {
        fighters.push_back(BattleTestFighter::Make(world_, i < 2 ? "己方" : "敌方", {6 + 0.3f * i, -2, 0}));
        fighters.back().character->角色名称 = names[i];
        hud->生成小怪血条(fighters.back().character);
    }
    world_.Step(kFrame);
    const auto bars = world_.FindObjectsOfType<小怪血条脚本>();
    ASSERT_EQ(bars.size(), 4u);
    auto textOf = [](const 小怪血条脚本& bar) { return bar.gameObject()->GetComponentInChildren<engine::TextMesh>(); };
    std::vector<engine::Bounds2D> boxes;
    for (const 小怪血条脚本* bar : bars) {
        const engine::TextMesh* text = textOf(*bar);
        ASSERT_NE(text, nullptr);
        const engine::Vec3 at = text->transform()->position(), over = bar->transform()->position();
        EXPECT_FLOAT_EQ(at.x, over.x) << text->text << ": over its own bar";
        EXPECT_GE(at.y, over.y + 小怪血条脚本::k名称高度 - 1e-4f) << text->text;
        // Drawn about 0.6 of its height per narrow letter, a CJK letter twice that.
        const float width = text->text == "六道天道" ? 4 * 1.2f * text->size : text->text.size() * 0.6f * text->size;
        boxes.push_back({{at.x - width / 2, at.y - text->size / 2}, {at.x + width / 2, at.y + text->size / 2}});
    }
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(boxes[i].Overlaps(boxes[j])) << textOf(*bars[i])->text << " prints over " << textOf(*bars[j])->text;
    EXPECT_FLOAT_EQ(textOf(*bars[0])->transform()->localPosition.y, 小怪血条脚本::k名称高度) << "the first stays";

    for (int i = 0; i < 4; ++i) fighters[static_cast<size_t>(i)].root->transform()->SetPosition({-12 + 8.0f * i, -2, 0});
    world_.Step(kFrame);
    for (const 小怪血条脚本* bar : bars)
        EXPECT_FLOAT_EQ(textOf(*bar)->transform()->localPosition.y, 小怪血条脚本::k名称高度) << textOf(*bar)->text;
}

// The bars a bar steps clear of are those shown now: one switched off or gone frees its place at
// once, and one made later steps clear of those before it.
TEST_F(WidgetTest, ABarSwitchedOffOrGoneFreesItsPlaceAndALaterOneStepsClear) {
    显示UI脚本* hud = HUD布局::创建战斗HUD(world_);
    std::vector<BattleTestFighter> fighters;
    auto add = [&](float x) {
        fighters.push_back(BattleTestFighter::Make(world_, "己方", {x, -2, 0}));
        fighters.back().character->角色名称 = "Solvik";
        hud->生成小怪血条(fighters.back().character);
    };
    add(6);
    add(6.3f);
    world_.Step(kFrame);
    auto bars = world_.FindObjectsOfType<小怪血条脚本>();
    ASSERT_EQ(bars.size(), 2u);
    const float ground = bars[0]->transform()->position().y;
    ASSERT_GT(bars[1]->transform()->position().y, ground + 0.1f) << "the second steps up over the first";

    bars[0]->gameObject()->SetActive(false);
    world_.Step(kFrame);
    EXPECT_FLOAT_EQ(bars[1]->transform()->position().y, ground) << "the first switched off";

    bars[0]->gameObject()->SetActive(true);
    world_.Step(kFrame);
    EXPECT_GT(bars[1]->transform()->position().y, ground + 0.1f) << "the first back";

    world_.Destroy(bars[0]->gameObject());
    world_.Step(kFrame);
    world_.Step(kFrame);
    EXPECT_FLOAT_EQ(bars[1]->transform()->position().y, ground) << "the first gone";

    add(6.6f);
    world_.Step(kFrame);
    bars = world_.FindObjectsOfType<小怪血条脚本>();
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_FLOAT_EQ(bars[0]->transform()->position().y, ground);
    EXPECT_GT(bars[1]->transform()->position().y, ground + 0.1f) << "the one made later";
}

// Fighters standing together in the arena: each bar steps up with its name, clear of the bars and
// names before it, and stays over its own fighter; on a phone the names grow to a readable size.
TEST_F(WidgetTest, BarsOfFightersStandingTogetherKeepApartAsTheirNamesDo) {
    显示UI脚本* hud = HUD布局::创建战斗HUD(world_);
    auto* camera = world_.CreateObject("Main Camera")->AddComponent<engine::Camera>();
    camera->orthographicSize = 11.5f;
    world_.input.screenSize = {2001, 1125};  // a phone page of 667 x 375 CSS px at scale 3
    const char* names[] = {"Solvik", "Gavrinn", "Kestivar", "六道天道"};
    std::vector<BattleTestFighter> fighters;
    for (int i = 0; i < 4; ++i) {
        fighters.push_back(BattleTestFighter::Make(world_, i < 2 ? "己方" : "敌方", {2 + 0.4f * i, -2 + 0.2f * i, 0}));
        fighters.back().character->角色名称 = names[i];
        hud->生成小怪血条(fighters.back().character);
    }
    for (小怪血条脚本* bar : world_.FindObjectsOfType<小怪血条脚本>()) bar->像素比 = 3;
    world_.Step(kFrame);
    world_.Step(kFrame);
    const auto bars = world_.FindObjectsOfType<小怪血条脚本>();
    ASSERT_EQ(bars.size(), 4u);
    std::vector<engine::Bounds2D> boxes;
    for (size_t i = 0; i < bars.size(); ++i) {
        const 小怪血条脚本* bar = bars[i];
        const engine::Vec3 at = bar->transform()->position();
        EXPECT_FLOAT_EQ(at.x, fighters[i].root->transform()->position().x) << names[i] << ": over its own fighter";
        EXPECT_GE(at.y, fighters[i].root->transform()->position().y + 5 - 1e-4f) << names[i];
        const engine::TextMesh* text = bar->gameObject()->GetComponentInChildren<engine::TextMesh>();
        ASSERT_NE(text, nullptr);
        // 375 CSS px show 23 units: a name of 12 CSS px is 0.74 units high.
        EXPECT_GE(text->size, 12.0f * 23 / 375 - 1e-3f) << names[i];
        boxes.push_back({{at.x - 1.3f, at.y - 0.17f}, {at.x + 1.3f, at.y + 0.17f}});
        const engine::Vec3 name = text->transform()->position();
        const float width = text->text == "六道天道" ? 4 * 1.2f * text->size : text->text.size() * 0.6f * text->size;
        boxes.push_back({{name.x - width / 2, name.y - text->size / 2}, {name.x + width / 2, name.y + text->size / 2}});
    }
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(boxes[i].Overlaps(boxes[j])) << (i % 2 ? "name " : "bar ") << names[i / 2] << " and "
                                                      << (j % 2 ? "name " : "bar ") << names[j / 2];
}

TEST_F(WidgetTest, AMobBarFollowsItsMobAndGoesWithItsHealth) {
    显示UI脚本* hud = HUD布局::创建战斗HUD(world_);
    BattleTestFighter mob = BattleTestFighter::Make(world_, "敌方", {4, -2, 0});
    mob.character->总血量 = 2000;
    mob.character->当前血量 = 500;
    hud->生成小怪血条(mob.character);
    world_.Step(kFrame);
    auto bars = world_.FindObjectsOfType<小怪血条脚本>();
    ASSERT_EQ(bars.size(), 1u);
    小怪血条脚本* bar = bars[0];
    EXPECT_EQ(bar->transform()->parent(), hud->血条层.Get()) << "made under the bar layer";
    EXPECT_FLOAT_EQ(bar->填充, 0.25f);
    engine::Vec3 base = mob.root->transform()->position();
    EXPECT_FLOAT_EQ(bar->transform()->position().x, base.x);
    EXPECT_FLOAT_EQ(bar->transform()->position().y, base.y + 5);
    EXPECT_FLOAT_EQ(bar->transform()->position().z, 0);
    EXPECT_NE(bar->贴图->sprite, bar->蓝条) << "an opposing mob keeps the scene's sprite";
    // The fill keeps its left end in place.
    float width = bar->满条宽度;
    engine::Transform* fill = bar->贴图->transform();
    EXPECT_FLOAT_EQ(fill->localPosition.x - width * fill->localScale.x / 2, -width / 2);

    mob.character->当前血量 = 0;
    world_.Step(kFrame);
    EXPECT_TRUE(world_.FindObjectsOfType<小怪血条脚本>().empty()) << "gone in the frame after the health reaches 0";
}

TEST_F(WidgetTest, AnOwnSideMobGetsTheBlueBarAndAMissingMobRemovesIt) {
    const engine::GameObject* templ = engine::Resources::Load("小怪血条");
    ASSERT_NE(templ, nullptr);
    BattleTestFighter ally = BattleTestFighter::Make(world_, "己方");
    engine::GameObject* barObject = world_.Instantiate(*templ);
    auto* bar = barObject->GetComponent<小怪血条脚本>();
    EXPECT_FALSE(bar->是否启用);
    bar->初始化(ally.character);
    EXPECT_TRUE(bar->是否启用);
    EXPECT_EQ(bar->贴图->sprite, "蓝条");
    world_.Step(kFrame);
    world_.Destroy(ally.root);
    world_.Step(kFrame);
    world_.Step(kFrame);
    EXPECT_TRUE(world_.FindObjectsOfType<小怪血条脚本>().empty());
}

// ---- status text ---------------------------------------------------------------------------------

TEST_F(WidgetTest, TheStatusTextShowsArmourHeightAndStateOverItsFighter) {
    const engine::GameObject* templ = engine::Resources::Load("调试文字");
    ASSERT_NE(templ, nullptr);
    BattleTestFighter f = BattleTestFighter::Make(world_, "己方", {2, -1, 0}, 1.5f);
    auto* label = world_.Instantiate(*templ)->GetComponent<调试文字脚本>();
    label->初始化(f.character);
    f.character->霸体等级 = 2;
    f.character->浮空高度 = 1.26f;
    f.character->攻击状态 = "普攻1段";
    EXPECT_EQ(调试文字脚本::状态文本(*f.character), "霸体:2  H:1.3\n普攻1段");

    world_.Step(kFrame);
    engine::TextMesh* text = label->文本.Get();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->color, label->正常颜色);
    engine::Vec3 base = f.root->transform()->position();
    EXPECT_FLOAT_EQ(label->transform()->position().x, base.x);
    EXPECT_FLOAT_EQ(label->transform()->position().y, base.y + 5.5f);

    label->跟随角色 = true;
    f.character->是否无敌 = true;
    world_.Step(kFrame);
    EXPECT_EQ(text->color, label->无敌颜色);
    EXPECT_FLOAT_EQ(label->transform()->position().y, f.body->transform()->position().y + 5.5f);

    f.character->受击状态 = "死亡";
    world_.Step(kFrame);
    EXPECT_TRUE(world_.FindObjectsOfType<调试文字脚本>().empty()) << "a dead fighter's text destroys itself";
}

// ---- war chest -----------------------------------------------------------------------------------

class WidgetChestTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        engine::Random::Seed(7);
        global_->玩法模式 = 玩法模式值::解析("宝箱测试");  // a mode the director's scene set-up leaves alone
        hud_ = HUD布局::创建战斗HUD(world_);
        chest_ = HUD布局::创建宝箱面板(hud_->gameObject());
        player_ = BattleTestFighter::Make(world_, "己方");
        second_ = BattleTestFighter::Make(world_, "敌方");
        world_.Step(kFrame);
        global_->玩法模式 = 玩法::群雄大战;
        global_->己方角色实例 = player_.character;
        global_->敌方角色实例 = second_.character;
        // The war waves show the panel, stop the fight and open the chest.
        chest_->gameObject()->SetActive(true);
        director_->是否战斗状态 = false;
        world_.Step(kFrame);
    }

    // Opens the chest with the given effects on its three options.
    void Offer(int a, int b, int c) {
        chest_->初始化("小宝箱");
        chest_->生成选项(0, a);
        chest_->生成选项(1, b);
        chest_->生成选项(2, c);
    }

    显示UI脚本* hud_ = nullptr;
    战斗玩法宝箱脚本* chest_ = nullptr;
    BattleTestFighter player_, second_;
};

TEST_F(WidgetChestTest, OpeningRollsThreeLabelledOptions) {
    chest_->初始化("小宝箱");
    EXPECT_TRUE(chest_->是否初始化);
    EXPECT_EQ(chest_->名称文本列表[3]->text, "小宝箱");
    for (int i = 0; i < 3; ++i) {
        int effect = chest_->当前宝箱效果序号[static_cast<size_t>(i)];
        EXPECT_GE(effect, 1);
        EXPECT_LE(effect, 6);
        EXPECT_EQ(chest_->名称文本列表[static_cast<size_t>(i)]->text, 战斗玩法宝箱脚本::效果名称(effect));
        EXPECT_EQ(chest_->描述文本列表[static_cast<size_t>(i)]->text, 战斗玩法宝箱脚本::效果描述(effect));
    }
    // Outside the war and endless modes the title is set but nothing is rolled.
    chest_->是否初始化 = false;
    global_->玩法模式 = 玩法::忍术对战;
    chest_->初始化("小宝箱");
    EXPECT_FALSE(chest_->是否初始化);
}

TEST_F(WidgetChestTest, EveryEffectChangesTheFighter) {
    struct Case {
        int effect;
        const char* name;
        const char* description;
        void (*prepare)(Character&);
        void (*check)(const Character&);
    };
    const Case cases[] = {
        {1, "增力丸", "攻击力增加10%", [](Character& c) { c.伤害加成 = 0; },
         [](const Character& c) { EXPECT_FLOAT_EQ(c.伤害加成, 0.1f); }},
        {2, "干粮丸", "生命值增加20%", [](Character& c) { c.总血量 = c.当前血量 = 1000; },
         [](const Character& c) {
             EXPECT_EQ(c.总血量, 1200);
             EXPECT_EQ(c.当前血量, 1240);
         }},
        {3, "飞毛腿", "移速增加2", [](Character& c) { c.移动速度 = 12; },
         [](const Character& c) { EXPECT_FLOAT_EQ(c.移动速度, 14); }},
        {4, "精准", "暴击增加15%", [](Character& c) { c.暴击率 = 10; },
         [](const Character& c) { EXPECT_FLOAT_EQ(c.暴击率, 25); }},
        {5, "愤怒", "暴击伤害增加30 %", [](Character& c) { c.暴击倍率 = 1.5f; },
         [](const Character& c) { EXPECT_FLOAT_EQ(c.暴击倍率, 1.8f); }},
        {6, "替身精进", "替身冷却减少2S", [](Character& c) { c.替身冷却 = 4; },
         [](const Character& c) { EXPECT_FLOAT_EQ(c.替身冷却, 3); }},
        {6, "替身精进", "替身冷却减少2S", [](Character& c) { c.替身冷却 = 20; },
         [](const Character& c) { EXPECT_FLOAT_EQ(c.替身冷却, 15); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Character& c = *player_.character;
        k.prepare(c);
        chest_->gameObject()->SetActive(true);
        director_->是否战斗状态 = false;
        Offer(5, k.effect, 5);
        EXPECT_EQ(chest_->名称文本列表[1]->text, k.name);
        EXPECT_EQ(chest_->描述文本列表[1]->text, k.description);
        engine::LogCapture log;
        chest_->宝箱选择(1);
        k.check(c);
        EXPECT_TRUE(log.Contains("选择：" + std::to_string(k.effect)));
        EXPECT_FALSE(chest_->是否初始化);
        EXPECT_TRUE(director_->是否战斗状态) << "the fight resumes";
        EXPECT_FALSE(chest_->gameObject()->activeSelf()) << "the panel hides itself";
    }
    EXPECT_FLOAT_EQ(second_.character->伤害加成, 0) << "one-player war: the other side is untouched";
}

TEST_F(WidgetChestTest, TheTwoPlayerWarBoostsBothFighters) {
    global_->群战是否双人挑战 = true;
    second_.character->移动速度 = 12;
    Offer(3, 3, 3);
    chest_->宝箱选择(0);
    EXPECT_FLOAT_EQ(player_.character->移动速度, 14);
    EXPECT_FLOAT_EQ(second_.character->移动速度, 14);
}

TEST_F(WidgetChestTest, TheButtonsPickAndAClosedChestIgnoresThem) {
    player_.character->暴击率 = 10;
    Offer(1, 4, 1);
    chest_->按钮列表[1]->Click();
    EXPECT_FLOAT_EQ(player_.character->暴击率, 25);
    chest_->宝箱选择(1);  // no options offered any more
    chest_->刷新宝箱();
    EXPECT_FLOAT_EQ(player_.character->暴击率, 25);
}

TEST_F(WidgetChestTest, ARefreshCostsThreeCoins) {
    struct Case {
        int coins;
        int left;
        const char* message;
    };
    const Case cases[] = {{3, 0, "刷新成功！"}, {2, 2, "金币不足！"}, {10, 7, "刷新成功！"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.coins);
        global_->金币数量 = k.coins;
        Offer(1, 1, 1);
        chest_->按钮列表[3]->Click();
        EXPECT_EQ(global_->金币数量, k.left);
        EXPECT_EQ(chest_->描述文本列表[3]->text, k.message);
        EXPECT_TRUE(chest_->是否初始化) << "options are still offered";
        if (k.left != k.coins) {
            EXPECT_EQ(chest_->金币数量文本->text, std::to_string(k.left));
        }
    }
}

// ---- the result show -----------------------------------------------------------------------------

TEST_F(WidgetTest, TheResultShowTakesItsSpriteAndState) {
    显示UI脚本* hud = HUD布局::创建战斗HUD(world_);
    engine::GameObject* show = HUD布局::创建过场展示(hud->gameObject());
    hud->过场展示 = show;
    EXPECT_FALSE(show->activeSelf());
    HUD布局::过场展示切换(show, 1, "胜负已分");
    world_.Step(kFrame);
    auto* image = show->GetComponent<engine::UIImage>();
    auto* animator = show->GetComponent<engine::Animator>();
    EXPECT_TRUE(show->activeSelf());
    EXPECT_EQ(image->sprite, "胜负已分");
    EXPECT_TRUE(animator->IsCurrent("胜负已分"));
    auto* word = show->GetComponentInChildren<engine::UIText>(true);
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->text, "胜负已分");
    Run(2.1f);
    EXPECT_FALSE(image->enabled()) << "a state that does not loop hides the show once played";
    EXPECT_FALSE(word->enabled());
    HUD布局::过场展示切换(show, 3, "胜利");
    Run(3);
    EXPECT_EQ(image->sprite, "胜利");
    EXPECT_TRUE(image->enabled()) << "the looping result stays";
    EXPECT_TRUE(word->enabled());
    EXPECT_EQ(word->text, "胜利");
    HUD布局::过场展示切换(show, 9, "失败");
    world_.Step(kFrame);
    EXPECT_EQ(image->sprite, "胜利") << "an index out of range keeps the sprite";
    EXPECT_TRUE(animator->IsCurrent("失败"));
}

}  // namespace
