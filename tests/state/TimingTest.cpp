/*
 * Checks the random number helpers, the wall-clock delay, the frame limiter and the parallax layer
 * against exact numbers. The random tests seed the engine's shared generator first, so their draws
 * repeat from run to run. The others build a world of their own and step it by fixed frames, which
 * turns a time into a count of frames. Several set the time scale to 0 to tell real time from game
 * time.
 */
#include <climits>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/UIText.h"
#include "engine/World.h"
#include "engine/headless/HeadlessRunner.h"
#include "state/FrameLimit.h"
#include "state/MyTools.h"
#include "state/ParallaxLayer.h"
#include "state/TimeDelayer.h"
#include "state/全局管理脚本.h"

namespace {

// --- random numbers -------------------------------------------------------------------------

TEST(TimingRandomTest, WholeNumbersIncludeBothEnds) {
    struct Case {
        int i, j;
        std::set<int> expected;  // every value that must turn up, and nothing else
    };
    // The rows at the limits of int matter because an inclusive range worked out as j + 1 in int
    // would overflow at INT_MAX.
    const std::vector<Case> cases = {
        {3, 3, {3}},
        {0, 1, {0, 1}},
        {-2, 2, {-2, -1, 0, 1, 2}},
        {INT_MAX - 1, INT_MAX, {INT_MAX - 1, INT_MAX}},
        {INT_MIN, INT_MIN + 1, {INT_MIN, INT_MIN + 1}},
        {5, 2, {5}},  // reversed bounds give the lower end
    };
    engine::Random::Seed(7);
    for (const Case& c : cases) {
        std::set<int> seen;
        // With at most five values to hit, 400 draws leave practically no chance of missing one.
        // Comparing whole sets catches both a value that never comes and one outside the bounds.
        for (int n = 0; n < 400; ++n) seen.insert(MyTools::生成随机数(c.i, c.j));
        EXPECT_EQ(seen, c.expected) << c.i << ".." << c.j;
    }
}

TEST(TimingRandomTest, WholeNumbersOverEveryIntegerStayInRange) {
    engine::Random::Seed(3);
    std::set<int> seen;
    // The range holds 2^32 values, more than an int can count. Every int is in range, so only the
    // variety of the draws can be checked.
    for (int n = 0; n < 50; ++n) seen.insert(MyTools::生成随机数(INT_MIN, INT_MAX));
    EXPECT_GT(seen.size(), 40u);  // not stuck at one value
}

TEST(TimingRandomTest, RealNumbersReachOnePastTheUpperBound) {
    engine::Random::Seed(11);
    // Both start outside the possible range on the far side, so the first draw replaces them.
    float low = 10, high = -10;
    for (int n = 0; n < 2000; ++n) {
        float value = MyTools::生成随机小数(0, 1);
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 2);
        low = std::min(low, value);
        high = std::max(high, value);
    }
    EXPECT_LT(low, 0.05f);
    EXPECT_GT(high, 1.95f);
    // One is added to the upper bound: 0 and 1 give values from 0 to 2, and 4 and 3 give 4 to 3 +
    // 1, which leaves only 4.
    EXPECT_FLOAT_EQ(MyTools::生成随机小数(4, 3), 4);  // [4, 4]
}

TEST(TimingRandomTest, ASeededRunDrawsTheSameNumbers) {
    auto draw = [] {
        engine::Random::Seed(2024);
        std::vector<float> values;
        for (int n = 0; n < 20; ++n) {
            // Whole and real draws alternate, so the test also covers how the two kinds share one
            // sequence.
            values.push_back(static_cast<float>(MyTools::生成随机数(0, 99)));
            values.push_back(MyTools::生成随机小数(-1, 1));
        }
        return values;
    };
    EXPECT_EQ(draw(), draw());
}

// --- wall-clock delays ----------------------------------------------------------------------

engine::Routine WaitThenMark(float seconds, bool& done) {
    // The flag is held by reference while the routine is suspended, so the caller's variable has
    // to live until the delay ends.
    co_await TimeDelayer().TimeDelay(seconds);
    done = true;
}

TEST(TimingDelayTest, ADelayCompletesOnTheWallClockWhileTheGameIsPaused) {
    engine::World world;
    engine::HeadlessRunner runner(world);
    bool done = false;
    world.StartTask(WaitThenMark(2, done));
    world.time.timeScale = 0;  // paused right after the start

    runner.Run(119);  // 1.983 s
    EXPECT_FALSE(done);
    runner.Run(1);  // 2 s
    EXPECT_TRUE(done);
    EXPECT_EQ(world.time.time, 0);  // no game time passed
}

TEST(TimingDelayTest, ADelayIsCutToWholeMilliseconds) {
    struct Case {
        float time;
        float waited;
    };
    // 0.0015 s is 1.5 ms and is cut to 1 ms, and 0.0009 s is cut to nothing. As a float, 0.29 lies
    // slightly below its decimal value, so cutting the exact product would give 289 ms; 290 is
    // expected. Negative times and NaN count as no wait.
    const Case cases[] = {
        {2, 2}, {0.29f, 0.29f}, {0.0015f, 0.001f}, {0.0009f, 0}, {0, 0}, {-1, 0}, {NAN, 0},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(TimeDelayer::WholeMilliseconds(c.time), c.waited) << c.time;
}

TEST(TimingDelayTest, ADelayOfNothingResumesAtTheNextFrame) {
    engine::World world;
    bool done = false;
    // 0.4 ms is cut to 0, yet the routine still suspends once: the flag is unset right after the
    // start and set after one step.
    world.StartTask(WaitThenMark(0.0004f, done));
    EXPECT_FALSE(done);
    world.Step(1.0f / 60);
    EXPECT_TRUE(done);
}

// --- frame limiter --------------------------------------------------------------------------

class TimingFrameLimitTest : public ::testing::Test {
protected:
    // A FrameLimit with two labels, made from a template so that its fields are set before it
    // wakes.
    FrameLimit* Make(FrameLimit::LimitType limit, float period = 1) {
        engine::GameObject* fps = world_.CreateObject("帧率");
        engine::GameObject* version = world_.CreateObject("版本号");
        fpsText_ = fps->AddComponent<engine::UIText>();
        versionText_ = version->AddComponent<engine::UIText>();
        // A marker text, so that a label which was cleared can be told from one that was never
        // written.
        fpsText_->text = "旧";
        versionText_->text = "旧";
        // The blueprint is a local object outside the world and is gone after the return. The
        // limiter handed back is the instance in world_, and its label fields still refer to the
        // labels made above.
        engine::GameObject blueprint("帧率限制");
        auto* limiter = blueprint.AddComponent<FrameLimit>();
        limiter->limitType = limit;
        limiter->帧率显示频率 = period;
        limiter->framerateText = fpsText_;
        limiter->版本号文本 = versionText_;
        return world_.Instantiate(blueprint)->GetComponent<FrameLimit>();
    }

    engine::World world_;
    engine::UIText* fpsText_ = nullptr;
    engine::UIText* versionText_ = nullptr;
};

TEST_F(TimingFrameLimitTest, CreationSetsTheApplicationFrameRateAndTurnsSyncOff) {
    const FrameLimit::LimitType limits[] = {FrameLimit::LimitType::NoLimt, FrameLimit::LimitType::Limit30,
                                            FrameLimit::LimitType::Limit60, FrameLimit::LimitType::Limit120};
    const int rates[] = {-1, 30, 60, 120};
    for (int k = 0; k < 4; ++k) {
        // Switched on again in each pass, or the check below would hold from the second pass on
        // without the limiter doing anything.
        engine::Application::vSync = true;
        Make(limits[k]);
        EXPECT_EQ(engine::Application::targetFrameRate, rates[k]);
        EXPECT_FALSE(engine::Application::vSync);
    }
}

TEST_F(TimingFrameLimitTest, TheReadoutComesAboutOncePerPeriodAndTheFrameAfterReloadsTheCountdown) {
    FrameLimit* limiter = Make(FrameLimit::LimitType::Limit60, 0.5f);
    engine::HeadlessRunner runner(world_, 1.0f / 32);  // exact in binary: the countdown hits 0
    std::vector<uint64_t> readouts;
    float timerBefore = 0;
    for (int frame = 1; frame <= 200; ++frame) {
        // A countdown at or below 0 before the step means that this frame reloads it to the full
        // period.
        timerBefore = limiter->_timer;
        runner.StepFrame();
        if (timerBefore <= 0) {
            EXPECT_FLOAT_EQ(limiter->_timer, 0.5f) << "frame " << frame;
        }
        if (limiter->_timer <= 0) readouts.push_back(static_cast<uint64_t>(frame));
    }
    // 200 frames of 1/32 s; a readout every 16 frames of countdown plus the frame that reloads it.
    ASSERT_GE(readouts.size(), 10u);
    // Frame 1 reloads the countdown to 0.5 s, and frames 2 to 17 take off 16 * 1/32 s, so it
    // reaches 0 at frame 17. Frame 18 reloads it and the next readout comes at frame 34, which is
    // 17 later.
    EXPECT_EQ(readouts[0], 17u);
    for (size_t k = 1; k < readouts.size(); ++k) EXPECT_EQ(readouts[k] - readouts[k - 1], 17u);
    EXPECT_EQ(fpsText_->text, "32.0FPS");
    EXPECT_FLOAT_EQ(limiter->_averageFramerate, 32);
    EXPECT_EQ(versionText_->text, "v" + engine::Application::version);
}

TEST_F(TimingFrameLimitTest, InTestModeBothLabelsStayEmpty) {
    // Created before the limiter, so the mode is already set when the limiter wakes.
    auto* global = world_.CreateObject("全局")->AddComponent<全局管理脚本>();
    global->玩法模式 = 玩法::测试模式;
    Make(FrameLimit::LimitType::Limit60);
    engine::HeadlessRunner runner(world_);
    // 200 frames are 3.3 s, well over the period of 1 s, so a readout would have shown by then.
    runner.Run(200);
    EXPECT_EQ(fpsText_->text, "");
    EXPECT_EQ(versionText_->text, "");
}

TEST_F(TimingFrameLimitTest, APauseDoesNotStopTheReadout) {
    FrameLimit* limiter = Make(FrameLimit::LimitType::Limit60);
    world_.time.timeScale = 0;
    engine::HeadlessRunner runner(world_);
    runner.Run(130);
    EXPECT_EQ(fpsText_->text, "60.0FPS");
    // At time scale 0 the scaled frame time is 0, and a rate divided by it would not be finite.
    EXPECT_TRUE(std::isfinite(limiter->_averageFramerate));
}

// --- parallax -------------------------------------------------------------------------------

TEST(TimingParallaxTest, ALayerMovesAgainstTheDeltaByItsFactor) {
    engine::World world;
    auto* layer = world.CreateObject("远景")->AddComponent<ParallaxLayer>();
    layer->transform()->localPosition = {1, 2, 3};
    layer->parallaxFactor = 0.5f;
    layer->Move(4);
    layer->Move(-1);
    // Each move subtracts the delta times the factor: 1 - 4 * 0.5 = -1, then -1 + 1 * 0.5 = -0.5.
    // The height stays as it was.
    EXPECT_FLOAT_EQ(layer->transform()->localPosition.x, -0.5f);
    EXPECT_FLOAT_EQ(layer->transform()->localPosition.y, 2);
}

}  // namespace
