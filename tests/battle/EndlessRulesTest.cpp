// The endless trial's per-step rules: blessings of the own side and floor rules of the opposing
// side, driven step by step on the headless engine with seeded draws.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "BattleTestFighter.h"
#include "battle/伤害跳字.h"
#include "battle/战斗通用事件.h"
#include "battle/显示UI脚本.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/TextMesh.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/UIText.h"
#include "engine/World.h"
#include "fighter/Character.h"
#include "state/ObjectPool.h"
#include "state/全局管理脚本.h"
#include "state/存档读档脚本.h"

namespace {

// Fixed steps of 0.02 s per second.
constexpr int kStepsPerSecond = 50;

// Registers a plain effect template (an animator with the given clips) under `name`.
void AddEffectTemplate(const std::string& name, std::vector<std::string> clips) {
    auto root = std::make_unique<engine::GameObject>(name);
    auto* animator = root->AddComponent<engine::Animator>();
    for (const auto& clip : clips) animator->AddClip(Clip(clip));
    engine::TemplateInfo info;
    info.name = name;
    // Ownership moves to Resources here, so the animator and its clips have to be complete before
    // this line.
    engine::Resources::Add(std::move(root), std::move(info));
}

// Fixture that drives the endless rules without the battle scene. It binds two fighters, a play
// record, a caption and a number template to a bare director, and the tests then call its step
// method directly. Timers are therefore counted in exact steps, and the world's own clock moves
// just where a test calls world_.Step.
class EndlessRulesTest : public ::testing::Test {
protected:
    // Templates go into the shared Resources, so they are added once for the suite and not per
    // test.
    static void SetUpTestSuite() {
        // Two clips, because the lightning test tells the strike at the fighter from the scattered
        // ones by the clip being played.
        AddEffectTemplate("雷电击", {"雷电击", "雷电击（无尽）"});
        AddEffectTemplate("圣光", {"圣光"});
        AddEffectTemplate("水龙卷", {"水龙卷（无尽）"});
        AddEffectTemplate("风杀阵", {"风杀阵（无尽）"});
        AddEffectTemplate("灵能", {"灵能"});
        // Added just when absent, since the name may already be registered by the time this suite
        // starts.
        if (!engine::Resources::Has("buff特效")) AddEffectTemplate("buff特效", {"攻击提升"});
    }

    // Builds the state that each test starts from: pool reset, fixed seed, fresh record, director,
    // two fighters, no blessings and floor 1, which is below the first floor rule tested, at 20.
    // The pool and the play record are shared by the whole process, so they are renewed before
    // anything uses them.
    void SetUp() override {
        ObjectPool::Instance().对象池初始化();
        engine::Random::Seed(5);
        saved_ = 存档读档脚本::存档实例玩法;
        // The tests and the director share this one object, so a change through record_ takes
        // effect at the next step.
        record_ = std::make_shared<存档类玩法>(存档读档脚本::DefaultPlayRecord());
        存档读档脚本::存档实例玩法 = record_;

        global_ = world_.CreateObject("全局管理脚本")->AddComponent<全局管理脚本>();
        global_->玩法模式 = 玩法::无尽试炼;
        hud_ = world_.CreateObject("显示UI脚本")->AddComponent<显示UI脚本>();
        caption_ = world_.CreateObject("字幕")->AddComponent<engine::UIText>();
        hud_->字幕显示文本 = caption_;
        director_ = world_.CreateObject("战斗通用事件")->AddComponent<战斗通用事件>();
        director_->是否战斗状态 = true;
        // Stays outside the world as a template; number_ owns it and the director merely points to
        // it.
        number_ = std::make_unique<engine::GameObject>("伤害跳字");
        number_->AddComponent<engine::TextMesh>();
        number_->AddComponent<伤害跳字>();
        director_->伤害跳字预制体 = number_.get();

        // The two stand at different x and different depth, so the trap test can tell whose
        // position an effect was given.
        own_ = BattleTestFighter::Make(world_, "己方", {-3, -1, 0}).character;
        foe_ = BattleTestFighter::Make(world_, "敌方", {3, -2.5f, 0}, 1.5f, /*facingLeft=*/true).character;
        global_->己方角色实例 = own_;
        global_->敌方角色实例 = foe_;
        Blessings({}, {}, {});
        record_->无尽试炼当前层 = 1;

        // The director's scene start runs in the first frame; with a mode outside its table it
        // sets nothing up and leaves the two fighters bound.
        global_->玩法模式 = 玩法模式值::解析("未选择");
        world_.Step(1.0f / 60);
        // Back to endless mode after the neutral first frame. The fighters and the fighting state
        // are set again, so each test starts from them whatever that frame did.
        global_->玩法模式 = 玩法::无尽试炼;
        global_->己方角色实例 = own_;
        global_->敌方角色实例 = foe_;
        director_->是否战斗状态 = true;
    }
    // The play record is static, so the earlier one has to return or later tests would see this
    // test's blessings and floor.
    void TearDown() override { 存档读档脚本::存档实例玩法 = saved_; }

    // Sets the three blessing lists from {index, level} pairs; every other level is 0.
    void Blessings(std::vector<std::pair<int, int>> small, std::vector<std::pair<int, int>> medium,
                   std::vector<std::pair<int, int>> large) {
        // Each list gets 12 zeros before the given levels are written, so an index must lie
        // between 0 and 11. For instance {{2, 3}} gives level 3 at index 2 and 0 elsewhere.
        auto fill = [](std::vector<int>& list, const std::vector<std::pair<int, int>>& levels) {
            list.assign(12, 0);
            for (auto [i, level] : levels) list[i] = level;
        };
        fill(record_->无尽试炼小祝福, small);
        fill(record_->无尽试炼中祝福, medium);
        fill(record_->无尽试炼大祝福, large);
    }

    // Calls the rules alone: animators, pooled effects and the world's time stand still. One call
    // counts as 0.02 s, so 8 s are 400 calls.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) director_->无尽试炼事件();
    }

    // The caption shown since the last call, then cleared.
    std::string TakeCaption() {
        // Clearing is what makes "" mean that no new caption came; otherwise an old text would be
        // read again on the next call.
        std::string text = caption_->text;
        caption_->text.clear();
        return text;
    }

    // Live objects made from the effect template `name`.
    std::vector<engine::GameObject*> Effects(const std::string& name) {
        // Names are compared by their pool key, as an instance's name need not equal its
        // template's. The trap test takes the last entry as the newest effect, so it relies on the
        // order of this search.
        std::vector<engine::GameObject*> out;
        for (engine::Animator* a : world_.FindObjectsOfType<engine::Animator>())
            if (ObjectPool::KeyOf(a->gameObject()->name) == name) out.push_back(a->gameObject());
        return out;
    }

    // The interference mob templates: "干扰N" (normal) and "干扰S" (strong).
    void UseInterferenceTemplates() {
        // The Character sits on a child, so tests reach a mob's root through 底座对象() to read its
        // name and position or to destroy it. The templates stay owned by the fixture while the
        // director points to them.
        interferenceNormal_ = std::make_unique<engine::GameObject>("干扰N");
        interferenceNormal_->CreateChild("角色位置")->AddComponent<Character>();
        interferenceStrong_ = std::make_unique<engine::GameObject>("干扰S");
        interferenceStrong_->CreateChild("角色位置")->AddComponent<Character>();
        director_->Melvrik预制体 = interferenceNormal_.get();
        director_->Orrisk预制体 = interferenceStrong_.get();
    }

    // Fighters other than the own and the opposing one.
    std::vector<Character*> Mobs() {
        // Tells mobs from the two fighters by pointer, so it also works for mobs whose names are
        // alike.
        std::vector<Character*> out;
        for (Character* c : world_.FindObjectsOfType<Character>(true))
            if (c != own_ && c != foe_) out.push_back(c);
        return out;
    }

    engine::World world_;
    std::shared_ptr<存档类玩法> saved_;
    std::shared_ptr<存档类玩法> record_;
    全局管理脚本* global_ = nullptr;
    显示UI脚本* hud_ = nullptr;
    engine::UIText* caption_ = nullptr;
    战斗通用事件* director_ = nullptr;
    std::unique_ptr<engine::GameObject> number_;
    Character* own_ = nullptr;
    Character* foe_ = nullptr;
    std::unique_ptr<engine::GameObject> interferenceNormal_, interferenceStrong_;
};

// The state is chosen to tempt the rules: own health at 1000, a substitution, and a foe at 500,
// below the 1999 that sets off the second wind at floor 20. 120 s is longer than any period in
// these tests, so a timer running by mistake would show.
TEST_F(EndlessRulesTest, NoBlessingBelowFloorTwentyDoesNothing) {
    record_->无尽试炼当前层 = 19;
    own_->当前血量 = 1000;
    own_->攻击状态 = "替身";
    foe_->当前血量 = 500;
    // Read from the fighters instead of assumed, because the test is about change and not about
    // the starting value.
    const int ownPoints = own_->当前奥义点数, foePoints = foe_->当前奥义点数;
    Steps(120 * kStepsPerSecond);
    EXPECT_EQ(own_->当前血量, 1000);
    EXPECT_EQ(foe_->当前血量, 500);
    EXPECT_EQ(own_->当前奥义点数, ownPoints);
    EXPECT_EQ(foe_->当前奥义点数, foePoints);
    EXPECT_FALSE(own_->是否霸体);
    EXPECT_FALSE(foe_->是否霸体);
    EXPECT_EQ(TakeCaption(), "");
    EXPECT_TRUE(Mobs().empty());
    EXPECT_FALSE(director_->无尽试炼是否替身落雷);
    EXPECT_FALSE(director_->无尽敌方是否回豆);
}

// Each case checks the step before the period ends, the step that ends it, and the end of the next
// period. For the own side that is 5000 after 249 steps, 5300 after 250 and 5600 after 500.
TEST_F(EndlessRulesTest, TimedHealingOnBothSides) {
    struct Case {
        const char* name;
        int m2, floor;
        bool own;
        int period;  // steps
        int gain;
    };
    const Case cases[] = {
        {"own, medium 2 level 3", 3, 1, true, 5 * kStepsPerSecond, 300},
        {"foe, floor 60", 0, 60, false, 10 * kStepsPerSecond, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Blessings({}, {{2, c.m2}}, {});
        record_->无尽试炼当前层 = c.floor;
        // Both cases use the same director, so time left over from the first would make the second
        // heal early.
        director_->无尽己方回血计时 = director_->无尽敌方回血计时 = 0;
        Character* who = c.own ? own_ : foe_;
        who->当前血量 = 5000;
        // Two periods last 20 s at most, which keeps the floor 60 case short of the first trap at
        // 35 s.
        Steps(c.period - 1);
        EXPECT_EQ(who->当前血量, 5000);
        Steps(1);
        EXPECT_EQ(who->当前血量, 5000 + c.gain);
        Steps(c.period);
        EXPECT_EQ(who->当前血量, 5000 + 2 * c.gain);
        who->当前血量 = 10000;
    }
}

// The first part pins the timing with a level that cannot miss: nothing after 399 steps, one point
// at the 400th, a second after 400 more. The second part checks the chance at level 1 over many
// periods.
TEST_F(EndlessRulesTest, UltimatePointsEveryEightSeconds) {
    // Level 10: every period gives a point for certain.
    Blessings({}, {{3, 10}}, {});
    own_->当前奥义点数 = 0;
    Steps(8 * kStepsPerSecond - 1);
    EXPECT_EQ(own_->当前奥义点数, 0);
    Steps(1);
    EXPECT_EQ(own_->当前奥义点数, 1);
    Steps(8 * kStepsPerSecond);
    EXPECT_EQ(own_->当前奥义点数, 2);

    // Level 1: 11 chances in 101 per period.
    Blessings({}, {{3, 1}}, {});
    int gained = 0;
    for (int period = 0; period < 1000; ++period) {
        // Set to 0 each time so that gained adds up just the points of this one period.
        own_->当前奥义点数 = 0;
        Steps(8 * kStepsPerSecond);
        gained += own_->当前奥义点数;
    }
    // 1000 x 11 / 101 is about 109, and the bounds leave roughly 40 on either side for chance.
    EXPECT_GT(gained, 70);
    EXPECT_LT(gained, 150);
}

// Level 3 gives three strikes when a substitution begins. The flag 无尽试炼是否替身落雷 then blocks more
// until the fighter leaves that state.
TEST_F(EndlessRulesTest, LightningStrikesOncePerSubstitution) {
    Blessings({}, {}, {{0, 3}});
    const engine::Vec3 base = own_->底座位置->position();
    Steps(10);
    EXPECT_TRUE(Effects("雷电击").empty());

    own_->攻击状态 = "替身";
    Steps(1);
    world_.Step(0);  // the animators take the requested clips
    std::vector<engine::GameObject*> strikes = Effects("雷电击");
    ASSERT_EQ(strikes.size(), 3u);  // one at the fighter, two scattered
    EXPECT_EQ(TakeCaption(), "雷光降临");
    int atFighter = 0;
    // The bounds cover both kinds of strike: offsets of -4 to 3 in x and -2 to 1 in y from the
    // fighter's base, with 0, 0 for the one at the fighter.
    for (engine::GameObject* s : strikes) {
        const engine::Vec3 p = s->transform()->position();
        const float dx = p.x - base.x, dy = p.y - base.y;
        EXPECT_GE(dx, -4);
        EXPECT_LE(dx, 3);
        EXPECT_GE(dy, -2);
        EXPECT_LE(dy, 1);
        // The cast cuts off any fraction, so this holds for whole-number offsets alone.
        EXPECT_EQ(dx, static_cast<int>(dx));
        auto* a = s->GetComponent<engine::Animator>();
        if (a->IsCurrent("雷电击（无尽）")) {
            ++atFighter;
            EXPECT_EQ(p.x, base.x);
            EXPECT_EQ(p.y, base.y);
        }
    }
    EXPECT_EQ(atFighter, 1);

    // Staying in the substitution does not strike again; the next one does.
    Steps(200);
    // Still three after 200 steps in the same state, because the flag is set.
    EXPECT_EQ(Effects("雷电击").size(), 3u);
    own_->攻击状态 = "无";
    Steps(1);
    EXPECT_FALSE(director_->无尽试炼是否替身落雷);
    own_->攻击状态 = "替身";
    Steps(1);
    // The first three are still there, as nothing here steps the world on to end them, so the
    // second substitution brings the count to six.
    EXPECT_EQ(Effects("雷电击").size(), 6u);
}

// Plays 200 periods of 10 s and counts those that gave armour; about 142 are expected.
TEST_F(EndlessRulesTest, SuperArmourSevenInTenPeriods) {
    Blessings({}, {}, {{5, 2}});
    int fired = 0;
    for (int period = 0; period < 200; ++period) {
        // Armour from the last period is taken off first, otherwise one success would be counted
        // again in the periods after it.
        own_->是否霸体 = false;
        own_->霸体持续计时 = 0;
        Steps(10 * kStepsPerSecond);
        if (own_->是否霸体) {
            ++fired;
            EXPECT_FLOAT_EQ(own_->霸体持续计时, 4.5f);  // 1.5 x 2 + 1.5
            EXPECT_EQ(TakeCaption(), "势不可挡！");
        }
    }
    EXPECT_GT(fired, 120);  // 71 in 100 expected
    EXPECT_LT(fired, 170);
}

// Healing is tied to entering an ultimate, not to being in one. Going from 奥义 to 奥义2段 stays inside
// and heals nothing; after a step in 无, 空中奥义 is a new start, and 7000 becomes 9000.
TEST_F(EndlessRulesTest, FervourHealsOnceEachTimeAnUltimateStarts) {
    Blessings({}, {}, {{1, 2}});
    own_->当前血量 = 5000;
    own_->攻击状态 = "奥义";
    Steps(1);
    EXPECT_EQ(own_->当前血量, 7000);  // 2 x 0.1 x 10000
    // Either of two captions may come, so both are accepted.
    const std::string caption = TakeCaption();
    EXPECT_TRUE(caption == "热血！！！" || caption == "啊啊啊~热血沸腾！！") << caption;
    Steps(100);
    EXPECT_EQ(own_->当前血量, 7000);
    own_->攻击状态 = "奥义2段";  // still an ultimate state
    Steps(1);
    EXPECT_EQ(own_->当前血量, 7000);
    own_->攻击状态 = "无";
    Steps(1);
    own_->攻击状态 = "空中奥义";
    Steps(1);
    EXPECT_EQ(own_->当前血量, 9000);
}

// With full health at 10000, 2500 sets off the last stand alone and 1500 is low enough for the
// blood fury. Each rule has its own flag, which is what stops a second use.
TEST_F(EndlessRulesTest, LastStandThenBloodFuryEachOncePerFloor) {
    Blessings({}, {}, {{2, 2}, {4, 1}});
    own_->当前血量 = 2500;  // 25 %: only the last stand
    Steps(1);
    EXPECT_TRUE(director_->无尽试炼是否坚持);
    EXPECT_FALSE(director_->无尽试炼是否血怒);
    EXPECT_EQ(TakeCaption(), "还能再撑一下！");
    EXPECT_EQ(own_->无敌层数, 1);
    EXPECT_TRUE(own_->是否无敌);
    EXPECT_FLOAT_EQ(own_->替身无敌计时, 3.5f);
    EXPECT_EQ(own_->当前血量, 5500);  // + 2 x 0.15 x 10000

    // Health staying at 1500 afterwards shows that the last stand, which would have healed 3000,
    // did not come again.
    own_->当前血量 = 1500;  // 15 %: the blood fury; the last stand has been used
    Steps(1);
    EXPECT_TRUE(director_->无尽试炼是否血怒);
    EXPECT_EQ(TakeCaption(), "血怒，燃！！");
    EXPECT_FLOAT_EQ(own_->伤害加成, 0.5f);
    EXPECT_EQ(own_->当前血量, 1500);
    EXPECT_EQ(Effects("buff特效").size(), 1u);

    // Lower still and held for 100 steps: the damage bonus must stay at 0.5 and not grow with each
    // step.
    own_->当前血量 = 500;
    Steps(100);
    EXPECT_FLOAT_EQ(own_->伤害加成, 0.5f);
    EXPECT_EQ(own_->当前血量, 500);
    EXPECT_EQ(TakeCaption(), "");
}

// Once a second the rule compares own health with the value it recorded a second before and turns
// the loss into damage to the foe. In the squad sub-mode the same loss costs the foe nothing.
TEST_F(EndlessRulesTest, DamageReflectionOutsideTheSquad) {
    for (const char* sub : {"无尽单人", "无尽小队"}) {
        SCOPED_TRACE(sub);
        global_->玩法模式细分 = 玩法细分值::解析(sub);
        Blessings({}, {}, {{6, 2}});
        // Both runs share one director. With the record at 0, a health of 10000 is no loss, so the
        // first period stores it and harms nobody.
        director_->无尽反甲计时 = 0;
        director_->无尽反甲血量记录 = 0;
        own_->当前血量 = 10000;
        foe_->当前血量 = 10000;
        Steps(kStepsPerSecond);  // the first period only records
        EXPECT_EQ(foe_->当前血量, 10000);
        own_->当前血量 = 8000;
        Steps(kStepsPerSecond);
        const bool squad = std::string(sub) == "无尽小队";
        EXPECT_EQ(foe_->当前血量, squad ? 10000 : 10000 - 2800);  // 2 x 0.7 x 2000
        Steps(kStepsPerSecond);  // no new loss, no new reflection
        EXPECT_EQ(foe_->当前血量, squad ? 10000 : 10000 - 2800);
    }
}

// The last skill state is remembered, and a heal of 500 comes when a different one appears. So
// 1000 goes to 1500 for 一技能, stays there for 50 steps, and reaches 2000 for 二技能2段.
TEST_F(EndlessRulesTest, ReliefRollsOnceForEachNewSkillState) {
    Blessings({}, {}, {{8, 10}});  // r <= 100 always holds
    own_->当前血量 = 1000;
    own_->攻击状态 = "一技能";
    Steps(1);
    EXPECT_EQ(own_->当前血量, 1500);
    EXPECT_EQ(TakeCaption(), "舒服多了~");
    Steps(50);
    EXPECT_EQ(own_->当前血量, 1500);
    own_->攻击状态 = "二技能2段";
    Steps(1);
    EXPECT_EQ(own_->当前血量, 2000);
    own_->攻击状态 = "无";
    Steps(1);
    // Leaving the skill resets the memory, which is why the same 二技能2段 counts as new below and
    // brings 2500.
    EXPECT_EQ(director_->无尽技能状态记录, "暂无");
    own_->攻击状态 = "二技能2段";
    Steps(1);
    EXPECT_EQ(own_->当前血量, 2500);
}

// The two runs differ in the floor alone, so the refill to 4 points at 20 and its absence at 19
// come from the floor rule.
TEST_F(EndlessRulesTest, SecondWindFromFloorTwentyOnce) {
    for (int floor : {19, 20}) {
        SCOPED_TRACE(floor);
        record_->无尽试炼当前层 = floor;
        // The flag marks the refill as used, so it is cleared to give each floor the same start.
        director_->无尽敌方是否回豆 = false;
        foe_->当前奥义点数 = 0;
        foe_->当前血量 = 1999;
        Steps(1);
        EXPECT_EQ(foe_->当前奥义点数, floor >= 20 ? 4 : 0);
        EXPECT_EQ(director_->无尽敌方是否回豆, floor >= 20);
        EXPECT_EQ(Effects("灵能").size(), floor >= 20 ? 1u : 0u);
        // The points are spent again while health stays low; the flag has to keep the rule from
        // refilling them over the next 100 steps.
        foe_->当前奥义点数 = 0;
        Steps(100);
        EXPECT_EQ(foe_->当前奥义点数, 0);
    }
}

// A period is 1750 steps, and the last one brings one trap of a drawn kind. Holy light takes the
// foe's x, the tornado the foe's depth, and the wind the own fighter's depth at one of the stage's
// edges.
TEST_F(EndlessRulesTest, TrapsEveryThirtyFiveSecondsFromFloorForty) {
    record_->无尽试炼当前层 = 40;
    const engine::Vec3 foeBase = foe_->底座位置->position();
    const float ownDepth = own_->底座位置->position().y;
    int seen[3] = {0, 0, 0};  // holy light, water tornado, wind
    size_t total = 0;
    for (int period = 0; period < 30; ++period) {
        Steps(35 * kStepsPerSecond - 1);
        // All steps but the last must be silent, which pins the period to the exact step.
        EXPECT_EQ(TakeCaption(), "");
        Steps(1);
        const std::string caption = TakeCaption();
        if (caption == "圣光陷阱出现！") {
            ++seen[0];
            // Checked with ASSERT because back() on an empty vector is undefined.
            ASSERT_FALSE(Effects("圣光").empty());
            EXPECT_EQ(Effects("圣光").back()->transform()->position().x, foeBase.x);
        } else if (caption == "水龙卷陷阱出现！") {
            ++seen[1];
            ASSERT_FALSE(Effects("水龙卷").empty());
            EXPECT_EQ(Effects("水龙卷").back()->transform()->position().y, foeBase.y);
        } else {
            EXPECT_EQ(caption, "风杀陷阱出现！");
            ++seen[2];
            for (engine::GameObject* wind : Effects("风杀阵")) {
                const engine::Vec3 p = wind->transform()->position();
                EXPECT_EQ(p.y, ownDepth);
                // From an edge, facing inward.
                const float yaw = wind->transform()->localEulerAngles.y;
                if (p.x == director_->地图x轴边缘[0]) {
                    EXPECT_FLOAT_EQ(yaw, 0);
                } else {
                    EXPECT_EQ(p.x, director_->地图x轴边缘[1]);
                    // 180 and -180 degrees are the same facing, so the sign is dropped.
                    EXPECT_FLOAT_EQ(std::fabs(yaw), 180);
                }
            }
        }
        const size_t now = Effects("圣光").size() + Effects("水龙卷").size() + Effects("风杀阵").size();
        // The world is not stepped, so older traps stay and the sum over the three kinds grows by
        // exactly one per period.
        EXPECT_EQ(now, total + 1);
        total = now;
    }
    // The seed is fixed, so whether 30 draws cover all three kinds does not change from run to
    // run.
    for (int kind = 0; kind < 3; ++kind) EXPECT_GT(seen[kind], 0) << kind;
}

// Steps one at a time so that the exact step of each draw is known, until three draws of each kind
// have been seen.
TEST_F(EndlessRulesTest, InterferenceAlternatesMobsAndEmpowerment) {
    record_->无尽试炼当前层 = 100;
    UseInterferenceTemplates();

    // The first draw comes after 30 s; a mob draw sets the clock to 0 (next draw 30 s later),
    // an empowerment draw to 5 (next draw 25 s later).
    int step = 0, lastDraw = 0, mobsDrawn = 0, empowered = 0;
    std::string last;
    while (mobsDrawn < 3 || empowered < 3) {
        // 100000 steps are 2000 s, a limit that ends the test with a failure if one kind does not
        // come.
        ASSERT_LT(step, 100000);
        Steps(1);
        ++step;
        const std::string caption = TakeCaption();
        if (caption != "干扰Melvrik出现！" && caption != "敌人被强化了！") continue;  // traps and the rest
        // The wait depends on the draw before: 30 s, or 1500 steps, at first and after mobs, but
        // 25 s, or 1250 steps, after an empowerment, whose clock restarts from 5.
        const int expected = last.empty() ? 30 : last == "干扰Melvrik出现！" ? 30 : 25;
        EXPECT_EQ(step - lastDraw, expected * kStepsPerSecond) << caption;
        if (caption == "干扰Melvrik出现！") {
            ++mobsDrawn;
            EXPECT_FLOAT_EQ(director_->无尽敌方霸体Melvrik计时, 0);
        } else {
            EXPECT_EQ(caption, "敌人被强化了！");
            ++empowered;
            EXPECT_FLOAT_EQ(director_->无尽敌方霸体Melvrik计时, 5);
            EXPECT_TRUE(foe_->是否霸体);
            EXPECT_FLOAT_EQ(foe_->霸体持续计时, 1.5f);
        }
        last = caption;
        lastDraw = step;
    }
    // Floor 100: one normal mob per wave, within u + 10 for u in [-5, 5] and v in [-4, 0].
    const std::vector<Character*> mobs = Mobs();
    // One mob per wave at this floor, and none is removed, so the mobs present equal the mob draws
    // counted.
    EXPECT_EQ(static_cast<int>(mobs.size()), mobsDrawn);
    for (Character* m : mobs) {
        EXPECT_EQ(m->底座对象()->name, "干扰N(Clone)");
        EXPECT_EQ(m->当前血量, 1500);  // 5 x 100 + 1000
        const engine::Vec3 p = m->底座对象()->transform()->position();
        EXPECT_GE(p.x, 5);
        EXPECT_LE(p.x, 15);
        EXPECT_GE(p.y, -4);
        EXPECT_LE(p.y, 0);
    }
}

// The floors sit on and just below the points where a wave changes, such as 149 and 150 or 449 and
// 450. In these rows the armour time is 0.5 x (floor / 50, rounded down) + 0.5: floor 149 gives
// 1.5 and floor 450 gives 5.
TEST_F(EndlessRulesTest, InterferenceWaveAndArmourByFloor) {
    UseInterferenceTemplates();
    struct Case {
        int floor;
        int normal, strong;
        float armour;
    };
    const Case cases[] = {
        {149, 1, 0, 1.5f}, {150, 2, 0, 2},   {199, 2, 0, 2},   {200, 2, 1, 2.5f}, {250, 1, 2, 3},
        {300, 1, 2, 3.5f}, {350, 1, 2, 4},   {400, 1, 2, 4.5f}, {449, 1, 2, 4.5f}, {450, 0, 3, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        record_->无尽试炼当前层 = c.floor;
        bool sawMobs = false, sawArmour = false;
        // Draws until both outcomes have been seen, up to 40 times. That is 400 steps at most over
        // the ten rows, or 8 s, so no trap caption gets in between.
        for (int draw = 0; draw < 40 && !(sawMobs && sawArmour); ++draw) {
            // Last draw's mobs go first so that the counts below belong to one wave; the step of 0
            // s carries the removal out without moving time.
            for (Character* m : Mobs()) world_.Destroy(m->底座对象());
            world_.Step(0);
            foe_->是否霸体 = false;
            // One step of 0.02 s takes 29.99 past 30, so a single call makes the draw without
            // waiting out the period.
            director_->无尽敌方霸体Melvrik计时 = 29.99f;
            Steps(1);
            const std::string caption = TakeCaption();
            if (caption == "干扰Melvrik出现！") {
                sawMobs = true;
                int normal = 0, strong = 0;
                for (Character* m : Mobs()) {
                    const bool isStrong = m->底座对象()->name == "干扰S(Clone)";
                    (isStrong ? strong : normal)++;
                    // At floor 200, for instance, a strong mob has 8 x 200 + 1500 = 3100 and a
                    // normal one 5 x 200 + 1000 = 2000.
                    EXPECT_EQ(m->当前血量, isStrong ? 8 * c.floor + 1500 : 5 * c.floor + 1000);
                }
                EXPECT_EQ(normal, c.normal);
                EXPECT_EQ(strong, c.strong);
            } else {
                ASSERT_EQ(caption, "敌人被强化了！");
                sawArmour = true;
                EXPECT_FLOAT_EQ(foe_->霸体持续计时, c.armour);
            }
        }
        // Without this a row could pass although one of the two outcomes had not been checked at
        // all.
        EXPECT_TRUE(sawMobs && sawArmour);
    }
}

// Takes away the own fighter, then the foe, then the record, while many blessings and the floor
// rules are active. Running through is the check for these parts; 60 s is long enough for the
// traps and the interference to come due.
TEST_F(EndlessRulesTest, MissingFightersOrRecordAreTolerated) {
    Blessings({{1, 1}}, {{2, 5}, {3, 10}}, {{0, 3}, {1, 1}, {2, 1}, {4, 1}, {5, 1}, {6, 1}, {8, 1}});
    record_->无尽试炼当前层 = 450;
    global_->己方角色实例 = nullptr;
    Steps(60 * kStepsPerSecond);
    global_->己方角色实例 = own_;
    global_->敌方角色实例 = nullptr;
    own_->当前血量 = 100;
    Steps(60 * kStepsPerSecond);
    存档读档脚本::存档实例玩法 = nullptr;
    Steps(10);
    // Short lists read as blessings not held.
    存档读档脚本::存档实例玩法 = record_;
    // Index 0 is held at level 1 and the other indices lie past the end of the list. The
    // substitution must still set its flag, which shows that a short list does not stop the rules
    // that it does cover.
    record_->无尽试炼大祝福 = {1};
    own_->攻击状态 = "替身";
    // Cleared because a flag already set would satisfy the check without any new strike.
    director_->无尽试炼是否替身落雷 = false;
    Steps(1);
    EXPECT_TRUE(director_->无尽试炼是否替身落雷);
}

}  // namespace
