/*
 * Tests a fighter's clip events for dashes and sounds, and an area that pulls opposing fighters
 * toward its centre. The first fixture loads a fighter from YAML text, then drives it by stepping
 * frames or by calling its motion and sound lists directly; results are read back from the
 * fighter's dash fields and from the names of played sounds. The second fixture builds its
 * fighters in code with their own component disabled, so a change in base position comes from the
 * pull. Both step a headless runner, because events, trigger entries and exits, and pulling take
 * effect only as frames run.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/TestDirector.h"
#include "engine/Animator.h"
#include "engine/AudioDevice.h"
#include "engine/BoxTrigger.h"
#include "engine/Content.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SilentAudioDevice.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/headless/HeadlessRunner.h"
#include "fighter/Character.h"
#include "fighter/位移列表.h"
#include "fighter/纯吸附脚本.h"
#include "fighter/音效列表.h"
#include "state/ObjectPool.h"
#include "state/音频管理脚本.h"
#include "tests/support/RecordingAudioDevice.h"

namespace {

// Must equal the `template:` line of the text below, since SetUp loads the fighter by this name.
const char* const kFighter = "AnimationEventTest.武者";

// A fighter with both tables, a clip whose events dash and play sounds, and four sounds.
const char* const kFighterText = R"(
template: AnimationEventTest.武者
fps: 30
components:
  - Body: {bodyType: Kinematic, gravityScale: 0}
children:
  - name: 角色位置
    components:
      - Character
      - BoxTrigger: {size: [1.6, 3.2], offset: [0, 1.6]}
      - 位移列表: {列表: [3, 20, 5, 2, -15, 4], 列表1: [1, 2, 3, 4]}
      - 音效列表: {列表: ["", "0", "0 1", "0 1 2", "0 1 2 3", "0 1 2 3 4", "9"]}
      - Animator: {defaultState: 待机}
clips:
  待机: {frames: 30, loop: true}
  移动: {frames: 24, loop: true}
  冲刺测试:
    frames: 30
    events:
      - 3 冲刺 1
      - 6 冲刺 7
      - 9 音效 1
sounds:
  角色音频: ["AnimationEventTest.a:0.1", "AnimationEventTest.b:0.1", "AnimationEventTest.c:0.1", "AnimationEventTest.d:0.1"]
)";

// The tables and the Character sit on the child 角色位置, so SetUp finds them through the root's
// children. Components belong to world_; the raw pointers here only refer to them.
class AnimationEventTest : public ::testing::Test {
protected:
    // Templates are registered once for the whole suite, while SetUp instantiates a fresh fighter
    // for each test. A parse error is reported as a failure here rather than surfacing later as a
    // missing template.
    static void SetUpTestSuite() {
        for (const auto& e : engine::LoadTemplatesFromString(kFighterText, "animation_event.yaml"))
            ADD_FAILURE() << e.ToString();
    }
    // The fixed seed makes the random sound picks repeat from run to run. The recording device
    // goes in before the objects are created, so whatever they play ends up in played_.
    void SetUp() override {
        engine::Random::Seed(7);
        ObjectPool::Instance().对象池初始化();
        engine::AudioDevice::Install(std::make_unique<RecordingAudioDevice>(played_));
        director_ = world_.CreateObject("测试导演")->AddComponent<测试导演>();
        world_.CreateObject("音频管理")->AddComponent<音频管理脚本>();
        engine::GameObject* root = world_.Instantiate(*engine::Resources::Load(kFighter));
        fighter_ = root->GetComponentInChildren<Character>();
        fighter_->角色归属 = "己方";
        fighter_->角色控制方 = "己方";
        motion_ = root->GetComponentInChildren<位移列表>();
        sounds_ = root->GetComponentInChildren<音效列表>();
    }
    // The pool and the audio device are global and outlive the fixture. The recording device was
    // given played_, so it is replaced here, before the fixture's members are destroyed.
    void TearDown() override {
        ObjectPool::Instance().对象池初始化();
        engine::AudioDevice::Install(std::make_unique<engine::SilentAudioDevice>());
    }

    engine::World world_;
    engine::HeadlessRunner runner_{world_};
    std::vector<std::string> played_;
    测试导演* director_ = nullptr;
    Character* fighter_ = nullptr;
    位移列表* motion_ = nullptr;
    音效列表* sounds_ = nullptr;
};

// A 列表 record takes three numbers (distance, speed, drag), so the six values 3, 20, 5, 2, -15, 4
// make two records. A 列表1 record takes four, the third being 竖直速度, so 1, 2, 3, 4 makes one. Each
// sound string becomes one group, and the empty string still counts as a group of size 0, which
// keeps later group indexes in place.
TEST_F(AnimationEventTest, TheTablesAreReadFromFlatContentLists) {
    ASSERT_NE(motion_, nullptr);
    ASSERT_EQ(motion_->列表.size(), 2u);
    EXPECT_FLOAT_EQ(motion_->列表[1].冲刺距离, 2);
    EXPECT_FLOAT_EQ(motion_->列表[1].冲刺速度, -15);
    EXPECT_FLOAT_EQ(motion_->列表[1].冲刺阻力, 4);
    ASSERT_EQ(motion_->列表1.size(), 1u);
    EXPECT_FLOAT_EQ(motion_->列表1[0].竖直速度, 3);
    ASSERT_NE(sounds_, nullptr);
    std::vector<size_t> sizes;
    for (const auto& group : sounds_->列表) sizes.push_back(group.音效.size());
    EXPECT_EQ(sizes, (std::vector<size_t>{0, 1, 2, 3, 4, 5, 1}));
    EXPECT_EQ(sounds_->列表[3].音效, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(motion_->角色.Get(), fighter_);
    EXPECT_EQ(sounds_->角色.Get(), fighter_);
}

// Five numbers at three per record leave one record and drop the 4 and 5; three numbers cannot
// fill a record of four, so 列表1 ends up empty. In a sound string a word that is not a number is
// skipped without losing those after it, and extra spaces add no entries.
TEST_F(AnimationEventTest, ListsThatDoNotFitTheirRecordsKeepOnlyWholeRecords) {
    const char* text = R"(
template: AnimationEventTest.残表
children:
  - name: 角色位置
    components:
      - 位移列表: {列表: [1, 2, 3, 4, 5], 列表1: [1, 2, 3]}
      - 音效列表: {列表: ["1 x 2", " 3  "]}
)";
    ASSERT_TRUE(engine::LoadTemplatesFromString(text, "short_tables.yaml").empty());
    engine::GameObject* root = world_.Instantiate(*engine::Resources::Load("AnimationEventTest.残表"));
    auto* motion = root->GetComponentInChildren<位移列表>();
    ASSERT_EQ(motion->列表.size(), 1u);
    EXPECT_FLOAT_EQ(motion->列表[0].冲刺阻力, 3);
    EXPECT_TRUE(motion->列表1.empty());
    auto* sounds = root->GetComponentInChildren<音效列表>();
    ASSERT_EQ(sounds->列表.size(), 2u);
    EXPECT_EQ(sounds->列表[0].音效, (std::vector<int>{1, 2}));
    EXPECT_EQ(sounds->列表[1].音效, (std::vector<int>{3}));
}

TEST_F(AnimationEventTest, AClipEventDashGoesToTheMotionListAloneWithTheEntrysValues) {
    runner_.Run(1);  // the fighter's start hook faces it right
    ASSERT_FLOAT_EQ(fighter_->攻击方向.x, 1);
    fighter_->攻击转阶段("冲刺", "冲刺测试", 0);
    int frames = 0;
    // Waits for the event at clip frame 3 instead of assuming a step count; the limit of 30 ends
    // the loop if the dash never starts.
    while (!fighter_->是否冲刺 && frames < 30) {
        runner_.Run(1);
        ++frames;
    }
    ASSERT_TRUE(fighter_->是否冲刺);
    // Entry 1: 2 units at -15 (backwards), drag 4.
    EXPECT_FLOAT_EQ(fighter_->冲刺距离, 2);
    // The table's speed is -15 and the fighter faces +1. The sign ends up in the direction (-1),
    // and the speed is stored as the positive 15.
    EXPECT_FLOAT_EQ(fighter_->冲刺速度.x, 15);
    EXPECT_FLOAT_EQ(fighter_->冲刺方向.x, -1);
    EXPECT_FLOAT_EQ(fighter_->冲刺阻力, 4);

    // The fighter itself does not answer the event: its own 冲刺 is the per-frame dash step.
    engine::ClipEventArg arg;
    // Index 0 is a valid motion entry, so the refusal below cannot be blamed on an index out of
    // range.
    arg.intValue = 0;
    EXPECT_FALSE(fighter_->OnAnimationEvent("冲刺", arg));

    // The event "冲刺 7" lies outside the table and changes nothing.
    runner_.Run(8);
    EXPECT_FLOAT_EQ(fighter_->冲刺阻力, 4);
}

// With two entries, 2 is the first index past the end. The closing call with 0 shows that the
// table does work: its positive speed of 20 keeps the direction the fighter faces.
TEST_F(AnimationEventTest, DashIndexesOutsideTheTableDoNothing) {
    runner_.Run(1);
    for (int n : {-1, 2, 100}) {
        motion_->冲刺(n);
        EXPECT_FALSE(fighter_->是否冲刺) << n;
    }
    motion_->冲刺(0);
    EXPECT_TRUE(fighter_->是否冲刺);
    EXPECT_FLOAT_EQ(fighter_->冲刺速度.x, 20);
    EXPECT_FLOAT_EQ(fighter_->冲刺方向.x, 1);
}

// Group 5 is silent because of its size, group 6 because its single index, 9, has no match among
// the four sounds.
TEST_F(AnimationEventTest, ASoundGroupOfOneToFourPlaysOneOfItsSoundsAndAnyOtherSizeNothing) {
    runner_.Run(1);
    const std::vector<std::string> names = {"AnimationEventTest.a", "AnimationEventTest.b", "AnimationEventTest.c",
                                            "AnimationEventTest.d"};
    struct Case {
        int group;
        size_t expectPlayed;
        size_t choices;  // the sound is one of the first `choices` names
    } cases[] = {
        {0, 0, 0},  // empty group
        {1, 1, 1}, {2, 1, 2}, {3, 1, 3}, {4, 1, 4},
        {5, 0, 0},    // five indexes
        {6, 0, 0},    // an index outside the fighter's sound list
        {-1, 0, 0},   // outside the table
        {7, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        // The pick is random, so each group is tried several times. This checks that every pick
        // stays within the group, not that each sound gets its turn.
        for (int repeat = 0; repeat < 8; ++repeat) {
            played_.clear();
            sounds_->音效(c.group);
            ASSERT_EQ(played_.size(), c.expectPlayed);
            if (c.expectPlayed) {
                // Searches only the first `choices` names: for group 2 that is a and b, so c would
                // reach the end of that range and fail.
                EXPECT_NE(std::find(names.begin(), names.begin() + c.choices, played_[0]), names.begin() + c.choices)
                    << played_[0];
            }
        }
    }
}

// Group 1 holds only index 0, so the expected name does not depend on the random pick. The clip's
// dash events play nothing, which leaves exactly one entry.
TEST_F(AnimationEventTest, AClipEventPlaysItsSoundGroup) {
    runner_.Run(1);
    fighter_->攻击转阶段("冲刺", "冲刺测试", 0);
    runner_.Run(22);  // frame 9 of 30 per second
    EXPECT_EQ(played_, std::vector<std::string>{"AnimationEventTest.a"});
}

// ---- the pull area ----

class AnimationEventPullTest : public ::testing::Test {
protected:
    // The area hangs under the owner, from which the pull learns its side, and sits 0.5 above the
    // owner's base. That offset lets the tests tell a pull along the floor from one on both axes.
    void SetUp() override {
        director_ = world_.CreateObject("测试导演")->AddComponent<测试导演>();
        owner_ = MakeFighter("甲", "己方", {0, 0, 0});
        engine::GameObject* area = owner_->gameObject()->CreateChild("吸附区");
        area->transform()->localPosition = {0, 0.5f, 0};
        box_ = area->AddComponent<engine::BoxTrigger>();
        box_->size = {10, 6};
        pull_ = area->AddComponent<纯吸附脚本>();
        pull_->高度min = 0;
        pull_->高度max = 2;
        pull_->吸附速度 = 10;
    }

    // A fighter whose own upkeep plays no part; its body collider is what the area sees.
    Character* MakeFighter(const std::string& name, const std::string& side, engine::Vec3 at) {
        engine::GameObject* root = world_.CreateObject(name + "(Clone)");
        root->transform()->SetPosition(at);
        engine::GameObject* body = root->CreateChild("角色位置");
        body->AddComponent<engine::BoxTrigger>()->size = {1, 1};
        auto* fighter = body->AddComponent<Character>();
        // The pull moves this base, the root object, not the body child. Tests therefore read
        // positions through Base() and remove a fighter by destroying its body's parent.
        fighter->底座位置 = root->transform();
        fighter->角色归属 = side;
        fighter->SetEnabled(false);
        return fighter;
    }
    engine::Vec3 Base(Character* fighter) { return fighter->底座位置->position(); }
    bool Listed(Character* fighter) {
        return std::any_of(pull_->target.begin(), pull_->target.end(),
                           [&](const engine::Ref<Character>& t) { return t == fighter; });
    }

    engine::World world_;
    // At 0.02 s a frame and the default pull speed of 10, a fighter moves 0.2 units per frame.
    engine::HeadlessRunner runner_{world_, 0.02f};
    测试导演* director_ = nullptr;
    Character* owner_ = nullptr;
    engine::BoxTrigger* box_ = nullptr;
    纯吸附脚本* pull_ = nullptr;
};

// The ally at -3 is as close as the foe at 3, so only its side keeps it out; the far fighter is an
// enemy, so only distance does. A size of 1 after several frames also shows that staying inside
// adds no second entry.
TEST_F(AnimationEventPullTest, OnlyOpposingFightersInsideAreListedOnceEach) {
    Character* foe = MakeFighter("乙", "敌方", {3, 0, 0});
    Character* ally = MakeFighter("丙", "己方", {-3, 0, 0});
    Character* far = MakeFighter("丁", "敌方", {30, 0, 0});
    runner_.Run(3);
    EXPECT_EQ(pull_->归属.Get(), owner_);
    EXPECT_EQ(pull_->target.size(), 1u);
    EXPECT_TRUE(Listed(foe));
    EXPECT_FALSE(Listed(ally));
    EXPECT_FALSE(Listed(far));

    // Leaving the area takes it off the list.
    foe->底座位置->SetPosition({40, 0, 0});
    runner_.Run(2);
    EXPECT_TRUE(pull_->target.empty());
}

// The fighter starts 0.1 away, less than one step, so an unclamped move would carry it past the
// point. Its y stays 0 although the area is at 0.5, since 是否y轴 is off by default.
TEST_F(AnimationEventPullTest, AFighterCloserThanOneStepLandsExactlyOnThePoint) {
    Character* foe = MakeFighter("乙", "敌方", {0.1f, 0, 0});
    runner_.Run(2);  // speed 10, frame 0.02 s: a step of 0.2
    EXPECT_EQ(Base(foe), engine::Vec3(0, 0, 0));
}

TEST_F(AnimationEventPullTest, ThePullFollowsTheFloorOnlyUnlessBothAxesAreAsked) {
    struct Case {
        bool bothAxes;
        engine::Vec3 expect;
    } cases[] = {{false, {0, -1, 0}}, {true, {0, 0.5f, 0}}};
    // At this speed a step is 20 units, so the foe arrives at once and only the choice of axes
    // affects the result. From (2, -1) it ends at y -1 with the flag off and at the area's 0.5
    // with it on.
    pull_->吸附速度 = 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bothAxes);
        pull_->是否y轴 = c.bothAxes;
        Character* foe = MakeFighter("乙", "敌方", {2, -1, 0});
        runner_.Run(2);
        EXPECT_EQ(Base(foe), c.expect);
        world_.Destroy(foe->gameObject()->parent());
        // Runs a frame so that the destroyed fighter is off the list before the next case adds its
        // own.
        runner_.Run(1);
    }
}

// In these cases level 0 is pulled either way, level 1 unless the pull is a normal attack, level 2
// only when 吸霸体 is set, and level 3 not even then.
TEST_F(AnimationEventPullTest, ArmourDecidesWhoIsPulled) {
    struct Case {
        int level;
        bool normalAttack;
        bool pullsArmour;
        bool expectPulled;
    } cases[] = {
        {0, false, false, true}, {0, true, false, true},  {1, false, false, true}, {1, true, false, false},
        {2, false, false, false}, {2, false, true, true}, {2, true, true, true},   {3, false, true, false},
        {3, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + (c.normalAttack ? ", normal attack" : "") +
                     (c.pullsArmour ? ", pulls armour" : ""));
        pull_->是否普攻 = c.normalAttack;
        pull_->吸霸体 = c.pullsArmour;
        Character* foe = MakeFighter("乙", "敌方", {3, 0, 0});
        foe->霸体等级 = c.level;
        runner_.Run(5);
        // Armour does not affect the listing: a fighter that resists stays in the list and is
        // passed over when the pull is applied.
        EXPECT_TRUE(Listed(foe));
        EXPECT_EQ(Base(foe).x < 3, c.expectPulled) << Base(foe).x;
        EXPECT_FLOAT_EQ(Base(foe).y, 0);
        world_.Destroy(foe->gameObject()->parent());
        runner_.Run(1);
    }
}

// Both ends of the band from 0 to 2 count as inside. The height compared is 浮空高度; every foe's base
// stands at y 0.
TEST_F(AnimationEventPullTest, OnlyFightersWithinTheHeightBandArePulled) {
    struct Case {
        float height;
        bool expectPulled;
    } cases[] = {{-0.5f, false}, {0, true}, {1, true}, {2, true}, {2.5f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        Character* foe = MakeFighter("乙", "敌方", {3, 0, 0});
        foe->浮空高度 = c.height;
        runner_.Run(5);
        EXPECT_EQ(Base(foe).x < 3, c.expectPulled);
        world_.Destroy(foe->gameObject()->parent());
        runner_.Run(1);
    }
}

// Invincibility is checked at each pull, not on entry, so one frame after it ends the fighter
// moves a full step, from 3 to 2.8, without having to enter again.
TEST_F(AnimationEventPullTest, AnInvincibleFighterStaysListedAndIsPulledOnceItsInvincibilityEnds) {
    Character* foe = MakeFighter("乙", "敌方", {3, 0, 0});
    foe->是否无敌 = true;
    runner_.Run(10);
    EXPECT_TRUE(Listed(foe));
    EXPECT_FLOAT_EQ(Base(foe).x, 3);
    foe->是否无敌 = false;
    runner_.Run(1);
    EXPECT_FLOAT_EQ(Base(foe).x, 3 - 10 * 0.02f);
}

TEST_F(AnimationEventPullTest, DisablingTheAreaEmptiesTheListAndOnlyANewEntryCountsAgain) {
    Character* foe = MakeFighter("乙", "敌方", {3, 0, 0});
    runner_.Run(2);
    ASSERT_TRUE(Listed(foe));
    // Only the trigger box is switched off; the pull component stays enabled and has to clear its
    // own list.
    box_->SetEnabled(false);
    pull_->target.push_back(foe);  // even an entry that no exit removed is dropped
    runner_.Run(1);
    EXPECT_TRUE(pull_->target.empty());
    // Taken after the frame that cleared the list, so the five frames that follow must add no
    // movement at all.
    const float x = Base(foe).x;
    runner_.Run(5);
    EXPECT_FLOAT_EQ(Base(foe).x, x);

    box_->SetEnabled(true);  // the fighter is still inside: its entry is reported again
    runner_.Run(2);
    EXPECT_TRUE(Listed(foe));
    EXPECT_LT(Base(foe).x, x);
}

TEST_F(AnimationEventPullTest, AFighterDestroyedInsideIsDroppedAndTheOthersStillPulled) {
    Character* gone = MakeFighter("乙", "敌方", {3, 0, 0});
    Character* stays = MakeFighter("丁", "敌方", {-3, 0, 0});
    runner_.Run(2);
    world_.Destroy(gone->gameObject()->parent());
    runner_.Run(1);
    EXPECT_EQ(pull_->target.size(), 1u);
    // Read after the frame that dropped the destroyed fighter, so the next step shows the pull
    // still working through the rest of the list. At 0.2 per frame the fighter from -3 is still
    // well left of 0, so its x must grow.
    const float x = Base(stays).x;
    runner_.Run(1);
    EXPECT_GT(Base(stays).x, x);  // pulled toward 0 from the left
}

}  // namespace
