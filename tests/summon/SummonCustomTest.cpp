// Scenario tests of the custom summons: Yarvolt and Hendrisk, the multi-phase creatures, both
// groups of guest summons and the evolving Quorvask. Each summon is spawned as the scroll and
// summon service spawns it (the summoner's 生成攻击特效 with the template and clip) in a seeded
// headless scene, and either runs its clips or, where one frame's rule is the point, has that frame
// called on a frozen clip.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/HUD布局.h"
#include "battle/战斗通用事件.h"
#include "battle/显示UI脚本.h"
#include "engine/Animator.h"
#include "engine/AudioDevice.h"
#include "engine/Content.h"
#include "engine/ContentDir.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SilentAudioDevice.h"
#include "engine/Transform.h"
#include "engine/UIImage.h"
#include "engine/World.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/headless/ScratchDataFolder.h"
#include "fighter/墙体框.h"
#include "fighter/帧表统计.h"
#include "fighter/抓取框.h"
#include "fighter/攻击框.h"
#include "fighter/纯特效脚本.h"
#include "state/ObjectPool.h"
#include "state/全局管理脚本.h"
#include "state/音频管理脚本.h"
#include "summon/新春木龙红包脚本.h"
#include "summon/秘卷通灵功能.h"
#include "summon/通灵特效脚本.h"
#include "tests/support/TestFighter.h"
#include "tests/summon/SummonTestScene.h"

namespace {

using engine::Vec3;

// A silent device that remembers every clip it was asked to play.
class RecordingAudio : public engine::SilentAudioDevice {
public:
    // Grows in play order for the whole test, duplicates included, so a test that counts sounds
    // once per case has to clear it at the start of each case.
    std::vector<std::string> played;
    // The name is logged before the silent device handles the call, so a clip counts as played
    // whatever the base returns. That return value goes back to the caller unchanged.
    int Play(const std::string& clip, float volume, bool loop) override {
        played.push_back(clip);
        return SilentAudioDevice::Play(clip, volume, loop);
    }
};

// One box the scene saw appear, read when it appeared; its offset is measured from the summon the
// test spawned last.
using SeenBox = summon_test::SeenBox<通灵特效脚本>;

// Scene, helpers and shared state for the suites below. Each suite is only an alias of this class,
// so a change to its set-up reaches all of them.
class SummonCustomFixture : public summon_test::SummonTestScene {
protected:
    SummonCustomFixture() : SummonTestScene("summon-custom") {}
    // Every alias of this class used in TEST_F is a suite of its own to GoogleTest, so the
    // templates are loaded once per suite instead of once per test.
    static void SetUpTestSuite() { engine::Resources::LoadAll(); }

    // The order matters: the recording device goes in before the scene starts, so that no sound is
    // missed, and the summoner is spawned only after the managers, director and service are there.
    void SetUp() override {
        // The raw pointer is kept before the device is moved away, since the unique_ptr is empty
        // afterwards. Tests may use it until TearDown installs another device.
        auto device = std::make_unique<RecordingAudio>();
        audio = device.get();
        engine::AudioDevice::Install(std::move(device));
        // The fixed seed makes random draws repeat from run to run, which gives tests such as the
        // Hendrisk draw the same split each time.
        StartScene(2026);
        global = world.CreateObject("全局管理脚本")->AddComponent<全局管理脚本>();
        AddDirector();
        AddService();
        world.CreateObject("音频管理脚本")->AddComponent<音频管理脚本>();
        SpawnOwner();
        // After the director's scene set-up, which picks the stage's own edges.
        SetEdges({-50, 50}, {-10, 10});
    }
    // The scene is taken down while the recording device is still installed. The new silent device
    // then replaces it, and audio must not be used after that.
    void TearDown() override {
        SummonTestScene::TearDown();
        engine::AudioDevice::Install(std::make_unique<engine::SilentAudioDevice>());
    }

    // What the service does for a summon: the summoner's 生成攻击特效 with the template and clip.
    通灵特效脚本* Summon(const std::string& tpl, const std::string& clip, int facing, Vec3 at, int index = 0,
                        Character* by = nullptr) {
        // The result is stored as well as returned, because Run measures box offsets from this
        // member and RunUntilReturned watches its root. Without a by argument the fixture's owner
        // is the summoner.
        summon = summon_test::生成特效<通灵特效脚本>(by ? by : owner, tpl, clip, at, facing, index);
        return summon;
    }
    // The same, with the clip made current but frozen: nothing fires until a test calls a frame.
    通灵特效脚本* Frozen(const std::string& tpl, const std::string& clip, int facing, Vec3 at, int index = 0) {
        通灵特效脚本* s = Summon(tpl, clip, facing, at, index);
        // A failed spawn is passed on as null, before the lines below read the animator through
        // it.
        if (!s) return nullptr;
        // The speed has to be zero before the frame is run. The other way round, that frame could
        // already move the clip on and fire an early event.
        s->特效动画->speed = 0;
        runner.Run(1);
        return s;
    }

    // Runs frames and records every attack and grab box that appears, in order.
    void Run(int frames) { boxes.Run(runner, frames, summon); }
    // Records the boxes present now without advancing the scene. This suits boxes made by a
    // directly called frame, whose positions can then be checked before anything moves.
    void Collect() { boxes.Collect(summon); }
    // Runs until the summon is back in its pool (or the frames run out).
    bool RunUntilReturned(int maxFrames) {
        // The root's active flag tells that the summon went back to its pool. The loop steps
        // through Run, so boxes that appear on the way are recorded too, and the result is false
        // if the frames ran out first.
        engine::GameObject* root = summon->特效底座.Get();
        for (int i = 0; i < maxFrames && root->activeSelf(); ++i) Run(1);
        return !root->activeSelf();
    }

    std::string Clip(const 通灵特效脚本* s) const { return s->特效动画->CurrentStateName(); }
    // The animation frame the summon's clip has reached.
    float ClipFrame(const 通灵特效脚本* s) const {
        // Normalized time multiplied by length gives seconds, and 30 turns them into frames. Half
        // way through a clip of 4 seconds this is 0.5 * 4 * 30 = 60.
        const engine::Animator* a = s->特效动画.Get();
        return a->NormalizedTime() * a->CurrentClipLength() * 30;
    }
    // Counts exact name matches, each true comparison adding 1. It counts requests to play, not
    // sounds still running.
    int Played(const std::string& clip) const {
        int n = 0;
        for (const std::string& c : audio->played) n += c == clip;
        return n;
    }
    // Pure effects now on the stage playing the animation.
    std::vector<纯特效脚本*> Effects(const std::string& 动画) {
        std::vector<纯特效脚本*> found;
        for (纯特效脚本* e : world.FindObjectsOfType<纯特效脚本>()) {
            // The animator is looked for on the object and its children, inactive ones included.
            // An effect without an animator is left out of the result instead of being read
            // through null.
            const engine::Animator* a = e->gameObject()->GetComponentInChildren<engine::Animator>(true);
            if (a && a->CurrentStateName() == 动画) found.push_back(e);
        }
        return found;
    }
    // Summon objects now playing the clip.
    std::vector<通灵特效脚本*> Playing(const std::string& clip) {
        // Selection goes by the clip now current and not by the template. That is how the golem's
        // bolts can be found apart from the golem, which plays another clip.
        std::vector<通灵特效脚本*> found;
        for (通灵特效脚本* s : world.FindObjectsOfType<通灵特效脚本>())
            if (Clip(s) == clip) found.push_back(s);
        return found;
    }
    // The order of appearance is kept, so an index into the result is the number of the strike,
    // counted from 0.
    std::vector<SeenBox> Labelled(const std::string& 说明) const {
        std::vector<SeenBox> found;
        for (const SeenBox& s : seen)
            if (s.说明 == 说明) found.push_back(s);
        return found;
    }

    // Borrowed from the installed device; the fixture does not own it.
    RecordingAudio* audio = nullptr;
    全局管理脚本* global = nullptr;
    // Still set after the summon has returned to its pool, which lets tests read its final
    // counters and flags once RunUntilReturned is done.
    通灵特效脚本* summon = nullptr;
    summon_test::BoxRecorder<通灵特效脚本> boxes{world};
    // Must stay declared after boxes: members are initialised in order of declaration, and this
    // reference binds to a member of it.
    std::vector<SeenBox>& seen = boxes.seen;
};

// ---- content ---------------------------------------------------------------------------------

using SummonCustomContentTest = SummonCustomFixture;

// Names as Resources::Load takes them, without the .yaml ending. A new template has to be added
// here and to the file list in the test below, because neither list is derived from the other.
const char* const kTemplates[] = {"Yarvolt", "Hendrisk", "鹰", "队长", "怒鬼", "骸骨骑士", "古魔像", "新春木龙",
                                  "Tendrisk", "Wendrik", "Yostrel", "Bendrow", "Sulvorn", "Ambrisk", "Mendrask",
                                  "Ubrell酱", "星空Axvolm", "Dalvrok", "Vostrim", "Welmark", "Quorvask"};

TEST_F(SummonCustomContentTest, TheTemplatesLoadWithTheSummonScriptAndEveryEventHandled) {
    // The check below covers the whole summons folder, and this list limits the failures to these
    // files. Its last entry is not in kTemplates, so it is checked for content errors only.
    const std::vector<std::string> mine = {"Yarvolt.yaml", "Hendrisk.yaml", "鹰.yaml", "队长.yaml", "怒鬼.yaml",
                                           "骸骨骑士.yaml", "古魔像.yaml", "新春木龙.yaml", "Tendrisk.yaml",
                                           "Wendrik.yaml", "Yostrel.yaml", "Bendrow.yaml", "Sulvorn.yaml",
                                           "Ambrisk.yaml", "Mendrask.yaml", "Ubrell酱.yaml", "星空Axvolm.yaml",
                                           "Dalvrok.yaml", "Vostrim.yaml", "Welmark.yaml", "Quorvask.yaml",
                                           "通灵定制纯特效.yaml"};
    // A problem belongs to a file when its printed text contains the file's name, so this filter
    // depends on ToString naming the file.
    for (const engine::ContentError& problem : engine::CheckAllContent(engine::ContentDir::FilePath("summons"))) {
        const std::string text = problem.ToString();
        for (const std::string& file : mine)
            if (text.find(file) != std::string::npos) ADD_FAILURE() << text;
    }
    for (const char* name : kTemplates) {
        const engine::GameObject* tpl = engine::Resources::Load(name);
        // ASSERT stops the test here on a missing template, because the next line reads through
        // the pointer. The script is also searched for among inactive children.
        ASSERT_NE(tpl, nullptr) << name;
        EXPECT_NE(tpl->GetComponentInChildren<通灵特效脚本>(true), nullptr) << name;
    }
}

// Every (clip, label) of the custom frame table fires in some run of the summons' clips.
TEST_F(SummonCustomContentTest, EveryFrameRowFiresWhenTheSummonsPlayTheirClips) {
    // Rows fired earlier in the same process would otherwise count, and a row that no clip here
    // reaches could go unnoticed.
    帧表统计::清空();
    TestFighter* foe = Spawn("敌方", {4, 0, 0});
    // An opponent 4 ahead is in reach of most strikes and probes; 40 ahead it is out of reach.
    struct Run_ {
        const char* tpl;
        const char* clip;
        float foeX;
    } runs[] = {
        {"Yarvolt", "Yarvolt砸地", 40}, {"Yarvolt", "Yarvolt舔对面", 40}, {"Yarvolt", "Yarvolt喷火", 40},
        {"Yarvolt", "Yarvolt砸地2", 40}, {"Hendrisk", "Hendrisk", 4},     {"Hendrisk", "Hendrisk大笑", 4},
        {"鹰", "鹰", 40},                {"鹰", "鹰", 3},                  {"队长", "队长", 4},
        {"怒鬼", "怒鬼1", 4},            {"怒鬼", "怒鬼2", 4},             {"怒鬼", "怒鬼3", 4},
        {"骸骨骑士", "骸骨骑士", 4},     {"古魔像", "古魔像", 4},          {"新春木龙", "新春木龙", 4},
        {"Tendrisk", "Tendrisk", 4},     {"Tendrisk", "Zestrin", 4},       {"Wendrik", "Wendrik", 4},
        {"Yostrel", "Yostrel", 4},       {"Bendrow", "Bendrow", 4},        {"Sulvorn", "Sulvorn", 4},
        {"Ambrisk", "Ambrisk", 4},       {"Ambrisk", "Ambrisk新春", 4},    {"Mendrask", "Mendrask", 4},
        {"Ubrell酱", "Ubrell酱", 4},     {"星空Axvolm", "星空Axvolm", 4},  {"Dalvrok", "Dalvrok", 4},
        {"Vostrim", "Vostrim", 4},       {"Welmark", "Welmark", 4},        {"Quorvask", "Quorvask", 4},
        {"Quorvask", "Quorvask", 4},     {"Quorvask", "Quorvask", 4},      {"Quorvask", "Quorvask", 4},
    };
    // The hawk is listed twice because an opponent at 3 makes it skip the dive that one at 40 lets
    // it play. The four Quorvask runs must stay in a row: each leaves the summoner's marker for
    // the next, so together they go through stages one to four.
    for (const Run_& r : runs) {
        SCOPED_TRACE(std::string(r.clip) + " foe at " + std::to_string(r.foeX));
        foe->底座位置->SetPosition({r.foeX, 0, 0});
        // Health is refilled so that the damage of earlier summons cannot add up and bring the
        // opponent down part way through the table.
        foe->当前血量 = foe->总血量;
        owner->底座位置->SetPosition({0, 0, 0});
        Summon(r.tpl, r.clip, 1, {0, 0, 0});
        EXPECT_TRUE(RunUntilReturned(1500));
        // Gives the boxes and effects of this run time to end before the next summon appears at
        // the same spot.
        runner.Run(30);
    }
    // The counter of "Sulvorn" and the follow-up of "Welmark" need the opponent to strike or be
    // struck; they are called on their own.
    for (int label : {61, 62, 63, 64, 65, 66}) {
        Frozen("Sulvorn", "Sulvorn", 1, {0, 0, 0});
        // Set by hand to stand in for a countered strike, which would leave its attacker here,
        // since the frozen clip meets no strike.
        summon->追踪目标 = foe;
        summon->B动画事件(label);
        summon->对象池销毁();
    }
    // Each label gets its own summon, so whatever one frame changes on it does not reach the next
    // call.
    for (int label : {4, 21}) {
        Frozen("Welmark", "Welmark", 1, {0, 0, 0});
        summon->B动画事件(label);
        summon->对象池销毁();
    }
    // These bolts carry the default index 0, with which they do not seek an opponent. That is
    // enough here, because only the firing of the row is counted and not its effect.
    for (int label : {0, 1}) {
        Frozen("古魔像", "古魔像雷电", 1, {0, 0, 0});
        summon->B动画事件(label);
        summon->对象池销毁();
    }
    // Each missing row becomes its own failure, so a single run lists all the gaps.
    for (int row : 帧表统计::未触发("通灵定制帧表")) ADD_FAILURE() << "row " << row << " never fired";
}

// ---- Yarvolt ---------------------------------------------------------------------------------

using SummonCustomYarvoltTest = SummonCustomFixture;

TEST_F(SummonCustomYarvoltTest, TheProbeCycleCountsOneTwoThenLeaves) {
    通灵特效脚本* s = Frozen("Yarvolt", "Yarvolt", 1, {0, 0, 0});
    // Pinned to a known start, because the count lives on the summon and the test does not rely on
    // its value after spawning.
    s->循环计数 = 0;
    s->B动画事件(0);
    EXPECT_EQ(s->循环计数, 1);
    s->B动画事件(0);
    EXPECT_EQ(s->循环计数, 2);
    // This third call finds the count at 2. Instead of going to 3 it returns to 0 and requests the
    // leaving clip, which is checked one frame later.
    s->B动画事件(0);
    EXPECT_EQ(s->循环计数, 0);
    runner.Run(1);
    EXPECT_EQ(Clip(s), "Yarvolt销毁");
}

TEST_F(SummonCustomYarvoltTest, TheProbeShapeFollowsThePhaseAndGivesScrollPoints) {
    struct Case {
        // Written straight into 循环计数, the value by which frame 1 chooses the shape of its probe.
        int phase;
        // Null stands for a phase in which no box may appear; the width and the callback are then
        // not compared.
        const char* 说明;
        float width;
        const char* callback;
    } cases[] = {{0, "Yarvolt", 10, "Yarvolt舔对面检测对方"},
                 {1, "散", 15, "Yarvolt坠机检测对方"},
                 {2, "散", 25, "Yarvolt喷火检测对方"},
                 {3, nullptr, 0, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        seen.clear();
        通灵特效脚本* s = Frozen("Yarvolt", "Yarvolt", 1, {0, 0, 0});
        s->循环计数 = c.phase;
        s->B动画事件(1);
        Collect();
        if (!c.说明) {
            EXPECT_TRUE(seen.empty());
        } else {
            ASSERT_EQ(seen.size(), 1u);
            EXPECT_EQ(seen[0].说明, c.说明);
            EXPECT_NEAR(seen[0].width, c.width, 1e-4f);
            EXPECT_EQ(seen[0].命中回调, c.callback);
            EXPECT_EQ(seen[0].给豆类型, "秘卷");
            // A probe only finds opponents: it takes no health, and what follows is decided by the
            // callback it names.
            EXPECT_EQ(seen[0].伤害, 0);
        }
        s->对象池销毁();
        // The boxes are destroyed by hand along with the summon's return, so that the next phase
        // cannot pick up an old one and fail its count of one.
        for (Attack* box : world.FindObjectsOfType<Attack>()) world.Destroy(box->gameObject());
        runner.Run(1);
    }
}

TEST_F(SummonCustomYarvoltTest, WithNobodyNearItSmashesProbesThreeShapesAndLeaves) {
    Summon("Yarvolt", "Yarvolt砸地", 1, {0, 0, 0});
    summon->是否触发效果 = true;  // left set by an earlier use
    summon->循环计数 = 0;
    ASSERT_TRUE(RunUntilReturned(600));
    EXPECT_FALSE(summon->是否触发效果);  // the smash re-arms the one-time slow
    std::vector<std::string> labels;
    // Label and width are joined into one string, so a single comparison covers the number of
    // boxes, their order and their shape.
    for (const SeenBox& b : seen) labels.push_back(b.说明 + ":" + std::to_string(static_cast<int>(b.width)));
    EXPECT_EQ(labels, (std::vector<std::string>{"熊猫:10", "Yarvolt:10", "散:15", "散:25"}));
    // After the smash, the counts 0, 1 and 2 gave the probes of width 10, 15 and 25. The step
    // after the last one takes the count back to 0 and lets the summon leave.
    EXPECT_EQ(summon->循环计数, 0);
}

TEST_F(SummonCustomYarvoltTest, ADetectedOpponentIsFacedAndAnsweredThenTheProbingGoesOn) {
    // The opponent stands at -3, behind a summon that faces 1, so the answer has to include a
    // turn.
    TestFighter* foe = Spawn("敌方", {-3, 0, 0});
    Summon("Yarvolt", "Yarvolt", 1, {0, 0, 0});
    summon->循环计数 = 0;
    ASSERT_TRUE(runner.RunUntil([&] { return Clip(summon) == "Yarvolt舔对面"; }, 120));
    EXPECT_EQ(summon->攻击方向, -1);
    EXPECT_FLOAT_EQ(summon->底座变换()->eulerAngles().y, 180);
    // The very first probe found the opponent, so the count has not moved on when the answering
    // clip starts.
    EXPECT_EQ(summon->循环计数, 0);
    foe->底座位置->SetPosition({-40, 0, 0});  // out of reach: the next probes find nobody
    EXPECT_TRUE(runner.RunUntil([&] { return Clip(summon) == "Yarvolt"; }, 120));
}

TEST_F(SummonCustomYarvoltTest, TheCrashFromAboveLandsOnANearOpponentOnly) {
    struct Case {
        // The positions lie on both sides of the reach: 12 across and 6 in depth still land, while
        // 12.5 or 6.5 alone is too far. The pair with -11 and -5 shows that the distance counts in
        // both directions.
        Vec3 foe;
        bool lands;
    } cases[] = {{{12, 6, 0}, true}, {{-11, -5, 0}, true}, {{12.5f, 0, 0}, false}, {{3, 6.5f, 0}, false}};
    TestFighter* foe = Spawn("敌方", {0, 0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.foe.x) + "," + std::to_string(c.foe.y));
        foe->底座位置->SetPosition(c.foe);
        通灵特效脚本* s = Frozen("Yarvolt", "Yarvolt砸地2", 1, {0, 0, 0});
        s->B动画事件(0);
        const Vec3 root = s->底座世界位置();
        // A crash that finds nobody in reach leaves the summon at its spawn point, hence the 0.
        EXPECT_FLOAT_EQ(root.x, c.lands ? c.foe.x : 0);
        EXPECT_FLOAT_EQ(root.y, c.lands ? c.foe.y : 0);
        s->对象池销毁();
        runner.Run(1);
    }
}

// ---- Hendrisk --------------------------------------------------------------------------------

using SummonCustomHendriskTest = SummonCustomFixture;

TEST_F(SummonCustomHendriskTest, TheDrawPicksTheStandingReactionOnly) {
    for (const char* clip : {"Hendrisk", "Hendrisk大笑"}) {
        SCOPED_TRACE(clip);
        seen.clear();
        通灵特效脚本* s = Frozen("Hendrisk", clip, 1, {0, 0, 0});
        // Frame 2 is called 40 times without running the scene, so each call draws again and all
        // the boxes are still there to be collected together.
        for (int i = 0; i < 40; ++i) s->B动画事件(2);
        Collect();
        ASSERT_EQ(seen.size(), 40u);
        int second = 0;
        for (const SeenBox& b : seen) {
            EXPECT_TRUE(b.站立动作 == "地面受击1" || b.站立动作 == "地面受击2") << b.站立动作;
            second += b.站立动作 == "地面受击2";
            EXPECT_EQ(b.浮空动作, "空中受击1");
            EXPECT_EQ(b.躺地动作, "空中受击1");
            // The same frame number serves both clips, but the row depends on the clip: damage 60
            // for the plain one and 150 for the other, which also has its own hit filter.
            EXPECT_EQ(b.伤害, std::string(clip) == "Hendrisk" ? 60 : 150);
            EXPECT_EQ(b.命中滤镜, std::string(clip) == "Hendrisk" ? "暂无" : "闪黄");
        }
        // Strictly between 0 and 40 means that both standing reactions came up at least once,
        // while the airborne and lying reactions stayed fixed in the loop above.
        EXPECT_GT(second, 0);
        EXPECT_LT(second, 40);
        s->对象池销毁();
        for (Attack* box : world.FindObjectsOfType<Attack>()) world.Destroy(box->gameObject());
        runner.Run(1);
    }
}

// ---- 鹰 --------------------------------------------------------------------------------------

using SummonCustomHawkTest = SummonCustomFixture;

TEST_F(SummonCustomHawkTest, UnseenItDivesAndAMissedStrikeSkipsTheFollowUp) {
    // No opponent is in the scene, so the probe finds nobody and the strike at the end cannot
    // connect.
    Summon("鹰", "鹰", 1, {0, 0, 0});
    ASSERT_TRUE(RunUntilReturned(600));
    std::vector<int> damages;
    std::vector<bool> grabs;
    for (const SeenBox& b : seen) {
        damages.push_back(b.伤害);
        grabs.push_back(b.grab);
    }
    // The probe, the dive's three grabs, the catch, the strike; no follow-up after the miss.
    EXPECT_EQ(damages, (std::vector<int>{0, 300, 50, 50, 100, 120}));
    EXPECT_EQ(grabs, (std::vector<bool>{false, true, true, true, true, false}));
    // The flag stays unset after a miss and is set in the next test, where the strike hits and the
    // follow-ups come.
    EXPECT_FALSE(summon->是否触发效果2);
}

TEST_F(SummonCustomHawkTest, SeenItTurnsSkipsTheDiveAndAHitGoesOnToTheFollowUp) {
    // Placed behind the spawn facing, so that being seen must also turn the hawk to -1.
    Spawn("敌方", {-3, 0, 0});
    Summon("鹰", "鹰", 1, {0, 0, 0});
    ASSERT_TRUE(RunUntilReturned(600));
    EXPECT_EQ(summon->攻击方向, -1);
    std::vector<int> damages;
    for (const SeenBox& b : seen) damages.push_back(b.伤害);
    // The probe, then straight to the catch, the strike on the caught opponent and its follow-ups.
    EXPECT_EQ(damages, (std::vector<int>{0, 100, 120, 120, 120}));
    EXPECT_TRUE(summon->是否触发效果2);
}

// ---- 队长 ------------------------------------------------------------------------------------

using SummonCustomCaptainTest = SummonCustomFixture;

TEST_F(SummonCustomCaptainTest, TheSecondStrikesEffectStandsOnTheArenaEdgeAtMost) {
    struct Case {
        float x;
        int facing;
        // The effect belongs 8 ahead of the summon: 10 + 8 = 18 facing right and 10 - 8 = 2 facing
        // left. From 46 that would be 54, so it is held at the edge of 50 set in SetUp, and -46
        // mirrors this.
        float effectX;
    } cases[] = {{46, 1, 50}, {-46, -1, -50}, {10, 1, 18}, {10, -1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        通灵特效脚本* s = Frozen("队长", "队长", c.facing, {c.x, 1, 0});
        s->B动画事件(22);
        runner.Run(1);
        std::vector<纯特效脚本*> effects = Effects("队长攻击特效2");
        ASSERT_EQ(effects.size(), 1u);
        EXPECT_FLOAT_EQ(effects[0]->transform()->position().x, c.effectX);
        EXPECT_FLOAT_EQ(effects[0]->transform()->position().y, 1);
        // Effects outlive the summon's return, so they go back by hand; otherwise the next case
        // would find two instead of one.
        for (纯特效脚本* e : effects) e->对象池销毁();
        s->对象池销毁();
        runner.Run(1);
    }
}

// ---- 骸骨骑士 --------------------------------------------------------------------------------

using SummonCustomKnightTest = SummonCustomFixture;

TEST_F(SummonCustomKnightTest, WithNoOpponentItStaysWhereItWasSpawnedButStillCallsOut) {
    通灵特效脚本* s = Frozen("骸骨骑士", "骸骨骑士", 1, {10, 0, 0});
    s->B动画事件(1);
    s->B动画事件(6);
    EXPECT_FLOAT_EQ(s->底座世界位置().x, 10);
    EXPECT_EQ(s->攻击方向, 1);
    EXPECT_EQ(Played(s->特效音频[4]), 1);
    // Either of two clips may be drawn, so only the sum of their counts is fixed.
    EXPECT_EQ(Played(s->特效音频[1]) + Played(s->特效音频[2]), 1);
}

TEST_F(SummonCustomKnightTest, ItLandsOnTheNearestOpponentFacingAgainstIt) {
    TestFighter* foe = Spawn("敌方", {7, 2, 0});
    // Nearness is measured from the summon at 10: the first opponent is 3 away across and this one
    // 20, so the summon must land on the first.
    Spawn("敌方", {30, 0, 0});
    for (int foeFacing : {-1, 1}) {
        SCOPED_TRACE(foeFacing);
        foe->设置朝向(foeFacing);
        通灵特效脚本* s = Frozen("骸骨骑士", "骸骨骑士", 1, {10, 0, 0});
        s->B动画事件(1);
        // The summon takes the opposite of the opponent's facing: -1 gives 1 with no rotation, and
        // 1 gives -1 with a rotation of 180.
        EXPECT_EQ(s->攻击方向, -foeFacing);
        EXPECT_FLOAT_EQ(s->底座变换()->eulerAngles().y, foeFacing == -1 ? 0 : 180);
        EXPECT_FLOAT_EQ(s->底座世界位置().x, 7);
        EXPECT_FLOAT_EQ(s->底座世界位置().y, 2);
        s->对象池销毁();
        runner.Run(1);
    }
}

// ---- 古魔像 ----------------------------------------------------------------------------------

using SummonCustomGolemTest = SummonCustomFixture;

TEST_F(SummonCustomGolemTest, ItCallsThreeNumberedBoltsAtTheSummoner) {
    owner->底座位置->SetPosition({-4, 1, 0});
    // The summoner faces left and the golem right, so the -1 expected on the bolts can only come
    // from the summoner.
    owner->设置朝向(-1);
    通灵特效脚本* s = Frozen("古魔像", "古魔像", 1, {5, 0, 0});
    s->B动画事件(2);
    s->B动画事件(3);
    s->B动画事件(4);
    runner.Run(1);
    std::vector<通灵特效脚本*> bolts = Playing("古魔像雷电");
    ASSERT_EQ(bolts.size(), 3u);
    std::vector<int> indexes;
    for (通灵特效脚本* b : bolts) {
        indexes.push_back(b->特殊序号);
        EXPECT_EQ(b->归属, "己方");
        EXPECT_EQ(b->攻击方向, -1);
        EXPECT_EQ(b->绑定角色.Get(), owner);
    }
    // Sorted first, so that the check does not depend on the order in which the scene lists its
    // objects.
    std::sort(indexes.begin(), indexes.end());
    EXPECT_EQ(indexes, (std::vector<int>{1, 2, 3}));
}

TEST_F(SummonCustomGolemTest, EachBoltSeeksOnlyWithinItsOwnReach) {
    // Each reach is tried just inside and just outside: index 1 gets to 12 across but not 12.5,
    // index 2 to a depth of 3 but not 3.5, index 3 to 40 across but not 41. Index 0 does not move
    // even for an opponent at 1.
    struct Case {
        int index;
        Vec3 foe;
        bool moves;
    } cases[] = {{0, {1, 0, 0}, false},  {1, {12, 2, 0}, true},  {1, {12.5f, 0, 0}, false},
                 {2, {-15, 3, 0}, true}, {2, {5, 3.5f, 0}, false}, {3, {40, -4, 0}, true},
                 {3, {41, 0, 0}, false}};
    TestFighter* foe = Spawn("敌方", {0, 0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + " at " + std::to_string(c.foe.x));
        foe->底座位置->SetPosition(c.foe);
        通灵特效脚本* s = Frozen("古魔像", "古魔像雷电", 1, {0, 0, 0}, c.index);
        s->B动画事件(0);
        EXPECT_FLOAT_EQ(s->底座世界位置().x, c.moves ? c.foe.x : 0);
        s->对象池销毁();
        runner.Run(1);
    }
}

// ---- 新春木龙 --------------------------------------------------------------------------------

using SummonCustomDragonTest = SummonCustomFixture;

TEST_F(SummonCustomDragonTest, ThreePacketsFallAlongTheSummonersFacingForTheSummonerOnly) {
    // Opposite to the dragon's own facing of 1, which shows that the packets take their direction
    // from the summoner.
    owner->设置朝向(-1);
    通灵特效脚本* s = Frozen("新春木龙", "新春木龙", 1, {5, 1, 0});
    s->B动画事件(5);
    runner.Run(1);
    std::vector<float> xs;
    for (新春木龙红包脚本* p : world.FindObjectsOfType<新春木龙红包脚本>()) {
        xs.push_back(p->底座变换()->position().x);
        EXPECT_FLOAT_EQ(p->底座变换()->position().y, 1);
        EXPECT_EQ(p->绑定角色.Get(), owner);
        EXPECT_EQ(p->归属, "己方");
        EXPECT_EQ(p->攻击方向, -1);
        const std::string clip = p->特效动画->CurrentStateName();
        // The test does not fix which packets are large, so the clip is checked against each
        // packet's own flag.
        EXPECT_EQ(clip, p->是否大包 ? "红包2" : "红包1");
    }
    std::sort(xs.begin(), xs.end());
    // The packets lie 10 apart around the dragon's x of 5: 5 - 10, 5 and 5 + 10. These whole
    // numbers are exact as floats, so no tolerance is needed.
    EXPECT_EQ(xs, (std::vector<float>{-5, 5, 15}));
}

// ---- Tendrisk and Zestrin ----------------------------------------------------------------------

using SummonCustomTendriskTest = SummonCustomFixture;

TEST_F(SummonCustomTendriskTest, TheEffectPairsStandAlongTheFacingAtTheirOwnHeights) {
    for (int facing : {1, -1}) {
        SCOPED_TRACE(facing);
        通灵特效脚本* s = Frozen("Tendrisk", "Zestrin", facing, {5, 0, 0});
        s->B动画事件(11);
        runner.Run(1);
        std::vector<纯特效脚本*> first = Effects("Zestrin攻击特效");
        std::vector<纯特效脚本*> second = Effects("Zestrin攻击特效2");
        ASSERT_EQ(first.size(), 1u);
        ASSERT_EQ(second.size(), 1u);
        // The first effect stands 3 behind the summon and the second 28 ahead. From x 5 that is 2
        // and 33 when facing right, 8 and -23 when facing left.
        EXPECT_FLOAT_EQ(first[0]->transform()->position().x, 5 - 3.0f * facing);
        EXPECT_FLOAT_EQ(first[0]->transform()->position().y, 10);
        EXPECT_FLOAT_EQ(second[0]->transform()->position().x, 5 + 28.0f * facing);
        for (纯特效脚本* e : first) e->对象池销毁();
        for (纯特效脚本* e : second) e->对象池销毁();
        s->对象池销毁();
        runner.Run(1);
    }
}

// ---- Wendrik ---------------------------------------------------------------------------------

using SummonCustomWendrikTest = SummonCustomFixture;

TEST_F(SummonCustomWendrikTest, ItStrikesAroundTheSummonerWhereverItStandsAndBuffsIt) {
    // Kept 20 away from the summon at 8, so a box's position tells whether it was placed by the
    // summon or by the summoner.
    owner->底座位置->SetPosition({-12, 1, 0});
    owner->暴击率 = 10;
    const int points = owner->当前奥义点数;
    通灵特效脚本* s = Frozen("Wendrik", "Wendrik", 1, {8, 0, 0});
    s->B动画事件(2);
    s->B动画事件(3);
    s->B动画事件(4);
    Collect();
    // The boxes come in the order of the calls: index 0 belongs to frame 2, index 1 to frame 3 and
    // index 2 to frame 4.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_FLOAT_EQ(seen[0].at.x, 8);  // at the summon
    EXPECT_FLOAT_EQ(seen[1].at.x, -12);
    EXPECT_FLOAT_EQ(seen[1].at.y, 1);
    EXPECT_FLOAT_EQ(seen[2].at.x, -12);
    EXPECT_NEAR(seen[2].width, 13, 1e-4f);
    EXPECT_EQ(owner->当前奥义点数, points + 1);
    runner.Run(1);
    // The chance of 10 set above has grown by 20. It is read after one more frame, unlike the
    // added point, which is there straight after the calls.
    EXPECT_FLOAT_EQ(owner->暴击率, 30);
    EXPECT_EQ(Effects("攻击增加").size(), 1u);
}

// ---- Yostrel ---------------------------------------------------------------------------------

using SummonCustomYostrelTest = SummonCustomFixture;

TEST_F(SummonCustomYostrelTest, SevenStrikesWithBouncingWallsThenTheFinisherAlone) {
    // The edges are uneven on purpose of the check: a wall at -20 cannot be mistaken for one
    // mirrored from 30.
    director->地图x轴边缘 = {-20, 30};
    Summon("Yostrel", "Yostrel", 1, {0, 0, 0});
    summon->循环计数 = 5;  // left by an earlier use: frame 1 starts the count again
    int bouncing = 0, blocking = 0;
    std::vector<engine::Ref<墙体框>> walls;
    engine::GameObject* root = summon->特效底座.Get();
    for (int i = 0; i < 600 && root->activeSelf(); ++i) {
        Run(1);
        for (墙体框* w : world.FindObjectsOfType<墙体框>()) {
            // A wall can be met again on later frames, so those already seen are remembered and
            // each one is counted and checked once.
            bool known = false;
            for (const engine::Ref<墙体框>& k : walls) known = known || k.Get() == w;
            if (known) continue;
            walls.emplace_back(w);
            if (w->墙体类型 == "反弹") {
                ++bouncing;
                // A wall that pushes towards 1 stands on the left edge and the other on the right
                // edge, so both throw a fighter back into the arena.
                EXPECT_FLOAT_EQ(w->transform()->position().x, w->击退方向 == 1 ? -20 : 30);
            }
            if (w->墙体类型 == "阻挡") {
                ++blocking;
                EXPECT_FLOAT_EQ(w->transform()->position().x, 1.5f);  // in front of the summon
                EXPECT_EQ(w->归属, "己方");
            }
        }
    }
    ASSERT_FALSE(root->activeSelf());
    std::vector<SeenBox> strikes = Labelled("Yostrel");
    ASSERT_EQ(strikes.size(), 8u);
    for (int i = 0; i < 7; ++i) EXPECT_NEAR(strikes[static_cast<std::size_t>(i)].width, 12, 1e-4f) << i;
    EXPECT_NEAR(strikes[7].width, 13, 1e-4f);
    // Two walls, one per edge, for each of the seven strikes make 14. The finisher adds none, as
    // the next test checks.
    EXPECT_EQ(bouncing, 14);
    EXPECT_EQ(blocking, 1);
    // The count had to start again from the left-over 5, or fewer than seven strikes would have
    // been made before it reached 7.
    EXPECT_EQ(summon->循环计数, 7);
}

TEST_F(SummonCustomYostrelTest, AtSevenFrameTwoGivesTheFinisherAndFrameThreeLetsTheClipRunOn) {
    通灵特效脚本* s = Frozen("Yostrel", "Yostrel", -1, {0, 0, 0});
    s->循环计数 = 7;
    s->B动画事件(2);
    Collect();
    ASSERT_EQ(seen.size(), 1u);
    // Facing -1, a box half a unit ahead of the summon has an offset of -0.5.
    EXPECT_NEAR(seen[0].dx, -0.5f, 1e-4f);
    EXPECT_TRUE(world.FindObjectsOfType<墙体框>().empty());
    s->B动画事件(3);
    EXPECT_EQ(s->循环计数, 7);
    // A jump to another part of the clip would show up as a waiting play request. With none
    // waiting, the clip simply continues.
    EXPECT_FALSE(s->特效动画->HasPendingPlay());
}

// ---- Bendrow ---------------------------------------------------------------------------------

using SummonCustomBendrowTest = SummonCustomFixture;

TEST_F(SummonCustomBendrowTest, FrameEightGoesToTheMarkOrFourAheadAndTurns) {
    TestFighter* foe = Spawn("敌方", {14, 2, 0});
    struct Case {
        bool marked;
        // This case destroys the opponent that all the cases share, so it has to stay the last one
        // in the table.
        bool goneBeforeFrame;
        float x, y;
    } cases[] = {{false, false, 4, 0}, {true, false, 14, 2}, {true, true, 4, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.marked) + std::to_string(c.goneBeforeFrame));
        通灵特效脚本* s = Frozen("Bendrow", "Bendrow", 1, {0, 0, 0});
        s->B动画事件(0);
        EXPECT_EQ(s->追踪目标, nullptr);
        // Calls the hit callback directly, as a marking hit would, so the test needs no box to
        // connect.
        if (c.marked) s->命中回调("Bendrow标记", owner, foe);
        if (c.goneBeforeFrame) {
            world.Destroy(foe->底座位置->gameObject());
            runner.Run(1);
        }
        // With a live mark the summon goes to the opponent at 14, 2. Without one, or with one
        // whose fighter is gone, it falls back to 4 ahead of its spawn point.
        s->B动画事件(8);
        EXPECT_FLOAT_EQ(s->底座世界位置().x, c.x);
        EXPECT_FLOAT_EQ(s->底座世界位置().y, c.y);
        EXPECT_EQ(s->攻击方向, -1);
        EXPECT_FLOAT_EQ(s->底座变换()->eulerAngles().y, 180);
        s->对象池销毁();
        runner.Run(1);
    }
}

TEST_F(SummonCustomBendrowTest, FrameSixtyOneFollowsTheMarkOnly) {
    TestFighter* foe = Spawn("敌方", {9, 1, 0});
    通灵特效脚本* s = Frozen("Bendrow", "Bendrow", 1, {0, 0, 0});
    // An opponent is on the stage but not marked, so the summon must not move towards it.
    s->B动画事件(61);
    EXPECT_FLOAT_EQ(s->底座世界位置().x, 0);
    s->追踪目标 = foe;
    // Moved after being marked, so the check shows that the frame reads the opponent's current
    // position.
    foe->底座位置->SetPosition({-6, -1, 0});
    s->B动画事件(61);
    EXPECT_FLOAT_EQ(s->底座世界位置().x, -6);
    EXPECT_FLOAT_EQ(s->底座世界位置().y, -1);
}

// ---- Sulvorn ---------------------------------------------------------------------------------

using SummonCustomSulvornTest = SummonCustomFixture;

TEST_F(SummonCustomSulvornTest, AnOpposingStrikeIntoTheStanceIsCounteredFromBehind) {
    // The summoner is kept far off, so that the opponent's strike meets the summon's stance and
    // not the summoner.
    owner->底座位置->SetPosition({-30, 0, 0});
    TestFighter* foe = Spawn("敌方", {7, 0, 0});
    // Facing -1, the opponent has its back towards greater x, which is why the summon should end
    // up at 7 + 1 = 8.
    foe->设置朝向(-1);
    Summon("Sulvorn", "Sulvorn", 1, {5, 0, 0});
    // Lets the stance come up before the opponent strikes into it.
    runner.Run(3);
    foe->使用普攻();  // its box lands on the summon's counter area
    ASSERT_TRUE(runner.RunUntil([&] { return summon->是否触发效果; }, 40));
    EXPECT_EQ(summon->追踪目标.Get(), foe);
    ASSERT_TRUE(runner.RunUntil([&] { return ClipFrame(summon) >= 98; }, 60));
    // Waiting past 110 gives the frames that stop time and move the summon the chance to fire
    // before their results are read.
    ASSERT_TRUE(runner.RunUntil([&] { return ClipFrame(summon) > 110; }, 60));
    // Frame 62: behind the fighter it countered, facing its way.
    EXPECT_FLOAT_EQ(summon->底座世界位置().x, 7 + 1);
    EXPECT_EQ(summon->攻击方向, -1);
    EXPECT_TRUE(foe->是否时停);  // frame 61 stopped time for the summoner's opponents
    EXPECT_EQ(Played(summon->特效音频[2]), 1);
    EXPECT_EQ(Played(summon->特效音频[3]), 1);  // the counter trigger's sound
    EXPECT_EQ(Played(summon->特效音频[1]), 0);  // the normal approach never ran
}

TEST_F(SummonCustomSulvornTest, AnArmouredOrVanishedTargetStillGetsTheSoundButNoStop) {
    for (bool vanished : {false, true}) {
        SCOPED_TRACE(vanished);
        // Both passes share one log, and each expects exactly one sound.
        audio->played.clear();
        TestFighter* foe = Spawn("敌方", {6, 0, 0});
        foe->设置朝向(1);
        通灵特效脚本* s = Frozen("Sulvorn", "Sulvorn", 1, {0, 0, 0});
        foe->霸体等级 = 3;
        s->追踪目标 = foe;
        if (vanished) {
            // The armour is taken off again, so that in this pass only the opponent's
            // disappearance can prevent the stop.
            foe->霸体等级 = 0;
            world.Destroy(foe->底座位置->gameObject());
            runner.Run(1);
        }
        s->B动画事件(61);
        runner.Run(1);
        EXPECT_EQ(Played(s->特效音频[2]), 1);
        EXPECT_TRUE(Effects("Sulvorn命中特效").empty());
        if (!vanished) {
            EXPECT_FALSE(foe->是否时停);
        }
        // Behind an opponent at 6 that faces 1 is 6 - 1 = 5. With the opponent gone the summon
        // stays at 0, and the conditional also keeps the destroyed fighter from being read.
        const float behind = vanished ? 0 : 6 - foe->攻击方向.x;
        s->B动画事件(62);
        EXPECT_FLOAT_EQ(s->底座世界位置().x, behind);
        s->对象池销毁();
        if (!vanished) world.Destroy(foe->底座位置->gameObject());
        runner.Run(1);
    }
}

// ---- Ambrisk ---------------------------------------------------------------------------------

using SummonCustomAmbriskTest = SummonCustomFixture;

TEST_F(SummonCustomAmbriskTest, ThePartnersClipPlaysTheSameRowsAndForgetsWhoWasHit) {
    TestFighter* foe = Spawn("敌方", {3, 0, 0});
    通灵特效脚本* s = Frozen("Ambrisk", "Ambrisk强化", 1, {0, 0, 0});
    // Stands in for a hit left over from earlier, to show that frame 0 empties the list before
    // frame 1 raises the strike.
    s->命中目标列表.emplace_back(foe);
    s->B动画事件(0);
    EXPECT_TRUE(s->命中目标列表.empty());
    s->B动画事件(1);
    Collect();
    ASSERT_EQ(seen.size(), 1u);
    // The clip is another one, but the box carries the plain label, callback and damage, so both
    // clips share the row.
    EXPECT_EQ(seen[0].说明, "Ambrisk");
    EXPECT_EQ(seen[0].命中回调, "Ambrisk命中");
    EXPECT_EQ(seen[0].伤害, 100);
}

TEST_F(SummonCustomAmbriskTest, TheNewYearChargeHealsAlliesNearItOnly) {
    // At 16 across and 4 in depth this ally is still in reach, while the next one at 16.5 is not.
    TestFighter* mate = Spawn("己方", {16, 4, 0});
    TestFighter* far = Spawn("己方", {16.5f, 0, 0});
    TestFighter* foe = Spawn("敌方", {2, 0, 0});
    for (Character* c : std::vector<Character*>{owner, mate, far, foe}) {
        c->总血量 = 10000;
        // Half-empty health leaves room for the 60 points, giving 5060; at full health there would
        // be nothing to see.
        c->当前血量 = 5000;
    }
    通灵特效脚本* s = Frozen("Ambrisk", "Ambrisk新春", 1, {0, 0, 0});
    s->B动画事件(2);
    EXPECT_EQ(owner->当前血量, 5060);
    EXPECT_EQ(mate->当前血量, 5060);
    EXPECT_EQ(far->当前血量, 5000);
    EXPECT_EQ(foe->当前血量, 5000);
    Collect();
    ASSERT_EQ(seen.size(), 1u);
    // The health rose during the call itself and the box names no callback, so the healing does
    // not depend on a hit.
    EXPECT_EQ(seen[0].命中回调, "暂无");
}

// ---- Ubrell酱 --------------------------------------------------------------------------------

using SummonCustomUbrellTest = SummonCustomFixture;

TEST_F(SummonCustomUbrellTest, EachOfTheThreeStrikesCutsTheNearAlliesSkillsAgain) {
    TestFighter* mate = Spawn("己方", {-13, 3, 0});
    TestFighter* far = Spawn("己方", {13.5f, 0, 0});
    TestFighter* foe = Spawn("敌方", {1, 0, 0});
    for (Character* c : std::vector<Character*>{owner, mate, far, foe}) {
        c->一技能冷却计时 = 10;
        c->二技能冷却计时 = 10;
    }
    // Already at zero, to show that a cut does not push a cooldown below it.
    owner->奥义冷却计时 = 0;
    mate->奥义冷却计时 = 6;
    通灵特效脚本* s = Frozen("Ubrell酱", "Ubrell酱", 1, {0, 0, 0});
    s->B动画事件(3);
    // One strike takes off 1.5 seconds, so 10 becomes 8.5. After three strikes 10 has become 5.5
    // and the ally's 6 has become 1.5, as checked further down.
    EXPECT_FLOAT_EQ(owner->一技能冷却计时, 8.5f);
    EXPECT_FLOAT_EQ(owner->二技能冷却计时, 8.5f);
    EXPECT_FLOAT_EQ(owner->奥义冷却计时, 0);
    runner.Run(1);
    EXPECT_EQ(Effects("Ubrell强化特效").size(), 2u);  // on the summoner and the near ally
    s->B动画事件(4);
    s->B动画事件(5);
    EXPECT_FLOAT_EQ(owner->一技能冷却计时, 5.5f);
    EXPECT_FLOAT_EQ(mate->二技能冷却计时, 5.5f);
    EXPECT_FLOAT_EQ(mate->奥义冷却计时, 1.5f);
    EXPECT_FLOAT_EQ(far->一技能冷却计时, 10);
    EXPECT_FLOAT_EQ(foe->一技能冷却计时, 10);
}

// ---- Dalvrok ---------------------------------------------------------------------------------

using SummonCustomDalvrokTest = SummonCustomFixture;

TEST_F(SummonCustomDalvrokTest, ThePulseKeepsNearAlliesUntouchableFromFrameThreeToFrameFive) {
    TestFighter* edge = Spawn("己方", {10, 2, 0});     // 7 across and 2 in depth of the root
    TestFighter* beyond = Spawn("己方", {10.5f, 0, 0});
    TestFighter* rising = Spawn("己方", {4, 0, 0});
    TestFighter* swapped = Spawn("己方", {2, 0, 0});
    TestFighter* foe = Spawn("敌方", {10, -2, 0});  // in the pulse's reach, out of the strikes'
    // An ally getting up is not covered by the pulse even though it stands well within its reach.
    rising->攻击状态 = "起身";
    swapped->替身无敌计时 = 30;
    owner->底座位置->SetPosition({-30, 0, 0});
    Summon("Dalvrok", "Dalvrok", 1, {3, 0, 0});
    ASSERT_TRUE(runner.RunUntil([&] { return summon->是否触发效果; }, 60));
    // Held for the whole phase: 0.25 s given every 0.2 s.
    bool heldThroughout = true;
    int frames = 0;
    while (summon->是否触发效果 && frames++ < 120) {
        runner.Run(1);
        // The first six frames are left out to give the pulse time for its first layer. The flag
        // is tested again because the phase may have ended during the frame just run.
        if (frames > 6 && summon->是否触发效果) heldThroughout = heldThroughout && edge->是否无敌;
    }
    // Without this the check on the held state could pass on a phase too short to prove anything.
    EXPECT_GT(frames, 60);
    EXPECT_TRUE(heldThroughout);
    EXPECT_FALSE(beyond->是否无敌);
    EXPECT_FALSE(rising->是否无敌);
    EXPECT_FALSE(foe->是否无敌);
    // This ally has a protection of its own through 替身无敌计时, so the test reads the timer the pulse
    // would have set instead of 是否无敌.
    EXPECT_FLOAT_EQ(swapped->无敌持续计时, 0);
    runner.Run(30);  // the last layer runs out once the phase is over
    EXPECT_FALSE(edge->是否无敌);
}

TEST_F(SummonCustomDalvrokTest, RaisedWhileHitItSkipsItsFirstStrikesButStillRaisesTheWall) {
    // Index 1 marks a summon raised while its summoner is being hit, and 0 an ordinary one.
    for (int index : {0, 1}) {
        SCOPED_TRACE(index);
        seen.clear();
        owner->底座位置->SetPosition({0, 0, 0});
        Summon("Dalvrok", "Dalvrok", 1, {3, 0, 0}, index);
        engine::Ref<墙体框> wall;
        // Stops as soon as the wall is up, so that seen holds only the boxes that came until then.
        for (int i = 0; i < 40 && wall == nullptr; ++i) {
            Run(1);
            for (墙体框* w : world.FindObjectsOfType<墙体框>())
                if (w->说明 == "Dalvrok") wall = w;
        }
        ASSERT_NE(wall, nullptr);
        EXPECT_EQ(wall->墙体类型, "阻挡攻击");
        EXPECT_EQ(wall->归属, "己方");
        EXPECT_FLOAT_EQ(wall->transform()->position().x, 3);
        EXPECT_EQ(seen.size(), index == 0 ? 2u : 0u);  // the boxes of frames 2 and 3
        EXPECT_TRUE(summon->是否触发效果);
        RunUntilReturned(300);
        // Gives the wall and boxes of this pass time to go, so that the second pass waits for a
        // wall of its own.
        runner.Run(60);
    }
}

// ---- Welmark ---------------------------------------------------------------------------------

using SummonCustomWelmarkTest = SummonCustomFixture;

TEST_F(SummonCustomWelmarkTest, TheNameLabelTurnsOnlyOnASummonFacingLeft) {
    for (int facing : {1, -1}) {
        SCOPED_TRACE(facing);
        通灵特效脚本* s = Frozen("Welmark", "Welmark", facing, {0, 0, 0});
        engine::Transform* label = s->transform()->Find("名字");
        ASSERT_NE(label, nullptr);
        // Put back to zero first, since the label may still carry a turn from before. Facing
        // right, the frame must then leave it at 0.
        label->localEulerAngles = {0, 0, 0};
        s->B动画事件(4);
        EXPECT_FLOAT_EQ(label->localEulerAngles.y, facing == -1 ? 180 : 0);
        s->对象池销毁();
        runner.Run(1);
    }
}

TEST_F(SummonCustomWelmarkTest, AHitJumpsToTheFollowUpAndAMissLeaves) {
    for (bool hit : {true, false}) {
        SCOPED_TRACE(hit);
        audio->played.clear();
        TestFighter* foe = Spawn("敌方", {hit ? 9.0f : 30.0f, 0, 0});
        Summon("Welmark", "Welmark", 1, {0, 0, 0});
        summon->是否触发效果 = true;  // left by an earlier use: frame 1 clears it
        float furthest = 0;
        engine::GameObject* root = summon->特效底座.Get();
        // Steps the runner directly, since this test looks at the clip and the sounds and needs no
        // boxes recorded.
        for (int i = 0; i < 400 && root->activeSelf(); ++i) {
            runner.Run(1);
            // The frame just run may have returned the summon to its pool, so the clip is read
            // only while the root is still active.
            if (root->activeSelf()) furthest = std::max(furthest, ClipFrame(summon));
        }
        // The follow-up lies at frame 120 and beyond, so getting that far means the clip jumped
        // there. After a miss it must end earlier.
        EXPECT_EQ(furthest >= 120, hit);
        EXPECT_EQ(Played(summon->特效音频[6]), hit ? 0 : 1);
        // Removed so that the opponent at 9 is not still in reach during the pass that has to
        // miss.
        world.Destroy(foe->底座位置->gameObject());
        runner.Run(1);
    }
}

// ---- Quorvask --------------------------------------------------------------------------------

using SummonCustomQuorvaskTest = SummonCustomFixture;

TEST_F(SummonCustomQuorvaskTest, FourStagesByMarkerWithTheirCooldownsAndIconsThenStageOneAgain) {
    显示UI脚本* hud = HUD布局::创建战斗HUD(world);
    hud->UI绑定(owner, "己方");
    runner.Run(1);
    struct Stage {
        const char* clip;
        float cooldown;
        // The markers expected on the summoner once the stage has begun: the name of the stage to
        // come, or none after the fourth, which leads back to the first.
        std::vector<std::string> markers;
        const char* icon;
    } stages[] = {
        {"Quorvask1", 10, {"Quorvask2"}, "Quorvask2图标"},
        {"Quorvask2", 15, {"Quorvask3"}, "Quorvask3图标"},
        {"Quorvask3", 20, {"Quorvask4"}, "Quorvask4图标"},
        {"Quorvask4", 20, {}, "Quorvask1图标"},
        {"Quorvask1", 10, {"Quorvask2"}, "Quorvask2图标"},
    };
    for (const Stage& st : stages) {
        SCOPED_TRACE(st.clip);
        // Cleared so that the cooldown of the previous stage does not stand in the way of the next
        // use.
        owner->通灵冷却计时 = 0;
        秘卷通灵功能::Instance->通灵("Quorvask", owner);
        EXPECT_FLOAT_EQ(owner->通灵冷却计时, 35);  // the service's, until the entry frame
        std::vector<通灵特效脚本*> spawned = Playing("Quorvask");
        ASSERT_EQ(spawned.size(), 1u);
        // The service spawned this one, not the Summon helper, so the member is set by hand for
        // RunUntilReturned.
        summon = spawned[0];
        ASSERT_TRUE(runner.RunUntil([&] { return Clip(summon) == st.clip; }, 30));
        // The tolerance allows for the little time the cooldown may already have run since the
        // entry frame set it.
        EXPECT_NEAR(owner->通灵冷却计时, st.cooldown, 0.05f);
        EXPECT_EQ(owner->特殊标志位表, st.markers);
        EXPECT_EQ(hud->己方通灵图标->sprite, st.icon);
        // The summon must be back before the next round, which expects to find exactly one in its
        // entry clip.
        ASSERT_TRUE(RunUntilReturned(300));
    }
}

TEST_F(SummonCustomQuorvaskTest, BothLateMarkersMeanStageFourAndTheThirdStays) {
    // Frame 1 must prefer the later marker, use up only that one and leave the unrelated entry
    // alone.
    owner->特殊标志位表 = {"Quorvask3", "其他", "Quorvask4"};
    通灵特效脚本* s = Frozen("Quorvask", "Quorvask", 1, {0, 0, 0});
    s->B动画事件(1);
    runner.Run(1);
    EXPECT_EQ(Clip(s), "Quorvask4");
    EXPECT_EQ(owner->特殊标志位表, (std::vector<std::string>{"Quorvask3", "其他"}));
    EXPECT_FLOAT_EQ(owner->通灵冷却计时, 20);
}

TEST_F(SummonCustomQuorvaskTest, AMissingIconIsSkippedAndTheStageStillStarts) {
    通灵特效脚本* s = Frozen("Quorvask", "Quorvask", 1, {0, 0, 0});
    // With a single entry the list lacks the icon this stage asks for, yet the clip and the
    // cooldown of 10 must still be set.
    s->图标贴图 = {"只有一个"};
    owner->特殊标志位表.clear();
    s->B动画事件(1);
    runner.Run(1);
    EXPECT_EQ(Clip(s), "Quorvask1");
    EXPECT_FLOAT_EQ(owner->通灵冷却计时, 10);
}

}  // namespace
