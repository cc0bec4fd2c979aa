// The director's camera commands and screen shake: the shake rows and their timing, dropping a
// shake while a size shake runs, the option switch, shakes during a zoom, the close-ups and their
// limits by mode, and the early end of a close-up.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/战斗通用事件.h"
#include "battle/镜头跟随脚本.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/headless/HeadlessRunner.h"
#include "state/全局管理脚本.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A world with a camera of size 8 and the director, but no follow that could move the camera as
// well. A test asks for a shake, whose first step happens within the call, and then runs frames
// until it is over. Size shakes can be watched through 是否正在抖动; up-down shakes do not set it.
class CameraShakeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Made current first, because calls such as engine::Time::SetTimeScale name no world.
        world_.MakeCurrent();
        global_ = world_.CreateObject("全局管理")->AddComponent<全局管理脚本>();
        global_->玩法模式 = 玩法模式值::解析("镜头测试");
        global_->是否屏幕抖动 = true;
        cameraObject_ = world_.CreateObject("Main Camera");
        camera_ = cameraObject_->AddComponent<engine::Camera>();
        camera_->orthographicSize = 8;
        director_ = world_.CreateObject("战斗通用事件")->AddComponent<战斗通用事件>();
        runner_.Run(1);
    }

    // Records the camera size after every frame until the shake ends (at most `frames`).
    std::vector<float> SizesUntilIdle(int frames) {
        std::vector<float> sizes;
        // The flag is read before each frame, so the last size recorded is the one the shake ended
        // on, and the number of sizes is the number of frames it took. With no shake running the
        // result is empty; when the limit is reached the shake may still be going, which only the
        // flag tells.
        for (int i = 0; i < frames && director_->是否正在抖动; ++i) {
            runner_.Run(1);
            sizes.push_back(camera_->orthographicSize);
        }
        return sizes;
    }

    engine::World world_;
    engine::HeadlessRunner runner_{world_};
    全局管理脚本* global_ = nullptr;
    engine::GameObject* cameraObject_ = nullptr;
    engine::Camera* camera_ = nullptr;
    战斗通用事件* director_ = nullptr;
};

TEST_F(CameraShakeTest, SizeRowsPunchInThenReturnToTheBase) {
    struct Case {
        抖动类型值 kind;
        int strength;
        float firstFactor;
        float seconds;  // sum of the row's waits
    };
    // The factors apply to the base of 8, so 单次 at strength 3 starts at 7.2 and 定格 at strength 3
    // at 5.2.
    const Case cases[] = {
        {"单次", 0, 0.98f, 0.015f}, {"单次", 1, 0.96f, 0.02f},  {"单次", 2, 0.93f, 0.036f},
        {"单次", 3, 0.9f, 0.054f},  {"两次", 1, 0.92f, 0.106f}, {"两次", 2, 0.87f, 0.113f},
        {"两次", 3, 0.83f, 0.133f}, {"定格", 1, 0.8f, 0.198f},  {"定格", 2, 0.7f, 0.393f},
        {"定格", 3, 0.65f, 0.407f},
    };
    for (const Case& c : cases) {
        camera_->orthographicSize = 8;
        director_->屏幕抖动(c.kind, c.strength);
        EXPECT_TRUE(director_->是否正在抖动) << c.kind.名称() << c.strength;
        // Read before a frame has run: the first punch must be made inside the call itself.
        EXPECT_FLOAT_EQ(camera_->orthographicSize, 8 * c.firstFactor) << c.kind.名称() << c.strength;
        const std::vector<float> sizes = SizesUntilIdle(60);
        EXPECT_FALSE(director_->是否正在抖动) << c.kind.名称() << c.strength;
        EXPECT_FLOAT_EQ(camera_->orthographicSize, 8) << c.kind.名称() << c.strength;
        // The routine waits in game time and resumes at frame boundaries.
        const float lasted = static_cast<float>(sizes.size()) * kFrame;
        // Waits end at frame boundaries, so a row may last longer than their sum but not shorter:
        // 单次 at strength 3 waits 0.054 s, or 3.24 frames, and may take 4 to 8 frames. The 1e-4
        // absorbs rounding.
        EXPECT_GE(lasted + 1e-4f, c.seconds) << c.kind.名称() << c.strength;
        EXPECT_LE(lasted, c.seconds + 5 * kFrame) << c.kind.名称() << c.strength;
    }
}

TEST_F(CameraShakeTest, TwoBeatRowShowsItsSecondPunch) {
    director_->屏幕抖动("定格", 2);
    // The punch to 0.7 was made in the call, so the sizes recorded after it must include 0.8 and
    // 0.75 of 8, which are 6.4 and 6. Their order is not checked.
    std::vector<float> sizes = SizesUntilIdle(60);
    bool sawSecond = false, sawThird = false;
    for (float s : sizes) {
        sawSecond |= std::abs(s - 8 * 0.8f) < 1e-4f;
        sawThird |= std::abs(s - 8 * 0.75f) < 1e-4f;
    }
    EXPECT_TRUE(sawSecond);
    EXPECT_TRUE(sawThird);
}

TEST_F(CameraShakeTest, UpDownBumpsMoveTheCameraAndComeBack) {
    for (int strength : {1, 2, 3}) {
        cameraObject_->transform()->SetPosition({0, 0, -10});
        director_->屏幕抖动("上下", strength);
        EXPECT_FALSE(director_->是否正在抖动) << "up-down shakes are not tracked";
        const float first = strength == 1 ? 0.3f : strength == 2 ? 0.4f : 0.5f;
        EXPECT_NEAR(cameraObject_->transform()->position().y, first, 1e-5f);
        // A fixed number of frames, since the flag cannot tell when a bump is over and
        // SizesUntilIdle would return at once.
        runner_.Run(20);
        EXPECT_NEAR(cameraObject_->transform()->position().y, 0, 1e-5f) << strength;
        EXPECT_EQ(camera_->orthographicSize, 8);
    }
}

TEST_F(CameraShakeTest, RequestsDuringASizeShakeAreDropped) {
    director_->屏幕抖动("定格", 1);
    director_->屏幕抖动("单次", 3);
    director_->屏幕抖动("上下", 1);
    // Still 6.4 from the first shake; the second would have set 7.2.
    EXPECT_FLOAT_EQ(camera_->orthographicSize, 8 * 0.8f);
    EXPECT_EQ(cameraObject_->transform()->position().y, 0) << "the up-down request was dropped too";
    SizesUntilIdle(60);
    EXPECT_FLOAT_EQ(camera_->orthographicSize, 8);
}

TEST_F(CameraShakeTest, UpDownShakesOverlapAndLetASizeShakeStart) {
    director_->屏幕抖动("上下", 1);
    director_->屏幕抖动("上下", 1);
    // A bump is added to wherever the camera is, so two give 0.3 + 0.3. Each has to take back its
    // own share for the height to return to 0 below.
    EXPECT_NEAR(cameraObject_->transform()->position().y, 0.6f, 1e-5f);
    // This one is accepted because bumps under way do not count as a running shake; in the
    // opposite order the bump would be dropped.
    director_->屏幕抖动("单次", 2);
    EXPECT_TRUE(director_->是否正在抖动);
    runner_.Run(30);
    EXPECT_NEAR(cameraObject_->transform()->position().y, 0, 1e-5f);
    EXPECT_FALSE(director_->是否正在抖动);
}

TEST_F(CameraShakeTest, UnknownRowsAndTheOptionOffChangeNothing) {
    // A kind that names no shake ("乱晃") does not compile (tests/docs/state_names_test.py); "暂无" is none.
    struct Row {
        抖动类型值 kind;
        int strength;
    };
    // 单次 ends at strength 3, while 两次 and 上下 begin at 1, so these strengths have no row.
    for (auto [kind, strength] : {Row{"单次", 4}, Row{"两次", 0}, Row{"上下", 0}, Row{"暂无", 1}}) {
        director_->屏幕抖动(kind, strength);
        EXPECT_FALSE(director_->是否正在抖动) << kind.名称() << strength;
        EXPECT_EQ(camera_->orthographicSize, 8) << kind.名称() << strength;
    }
    global_->是否屏幕抖动 = false;
    for (const 抖动方式 kind : {抖动方式::单次, 抖动方式::两次, 抖动方式::定格, 抖动方式::上下}) {
        // Strength 2 has a row for all four kinds, so only the option can be what stops them.
        director_->屏幕抖动(kind, 2);
        EXPECT_FALSE(director_->是否正在抖动);
        EXPECT_EQ(camera_->orthographicSize, 8);
        EXPECT_EQ(cameraObject_->transform()->position().y, 0);
    }
}

TEST_F(CameraShakeTest, PauseFreezesAShake) {
    director_->屏幕抖动("单次", 3);
    engine::Time::SetTimeScale(0);
    // Thirty frames are half a second, far beyond this shake's 0.054 s, so it would be over if its
    // waits did not follow the time scale.
    runner_.Run(30);
    EXPECT_TRUE(director_->是否正在抖动);
    EXPECT_FLOAT_EQ(camera_->orthographicSize, 8 * 0.9f);
    engine::Time::SetTimeScale(1);
    runner_.Run(10);
    EXPECT_FALSE(director_->是否正在抖动);
}

TEST_F(CameraShakeTest, ShakeDuringAZoomUsesTheZoomBase) {
    director_->是否战斗状态 = true;
    // With a resting size other than 8 the two possible bases give different results: 8 * 1.25 *
    // 0.9 = 9, against about 11.8 from 10.5.
    director_->原始镜头大小 = 10.5f;
    director_->视野缩放(1.25f, 5);
    director_->屏幕抖动("单次", 3);
    EXPECT_FLOAT_EQ(camera_->orthographicSize, 8 * 1.25f * 0.9f) << "reference 8, not the resting size";
    // The zoom ends during the shake: the last step uses factor 1 with the same reference.
    director_->视角缩放倍数 = 1;
    director_->是否视角缩放 = false;
    runner_.Run(5);
    EXPECT_FALSE(director_->是否正在抖动);
    EXPECT_GT(camera_->orthographicSize, 8) << "then the frame loop eases toward 10.5";
}

TEST_F(CameraShakeTest, ShakeWithoutAZoomUsesTheRestingSize) {
    director_->原始镜头大小 = 10.5f;
    camera_->orthographicSize = 10.5f;
    director_->屏幕抖动("两次", 1);
    // This is 9.66; the reference of 8 that a zoom uses would give 7.36.
    EXPECT_FLOAT_EQ(camera_->orthographicSize, 10.5f * 0.92f);
}

class CameraCloseUpTest : public CameraShakeTest {
protected:
    void SetUp() override {
        // Has to come first, as it creates the camera object the follow is added to.
        CameraShakeTest::SetUp();
        follow_ = cameraObject_->AddComponent<镜头跟随脚本>();
    }
    镜头跟随脚本* follow_ = nullptr;
};

TEST_F(CameraCloseUpTest, CloseUpsSetTheFollowAndAZoomOfTheSameLength) {
    struct Case {
        const char* mode;
        const char* sub;
        int command;  // 0 镜头特写, 1 不限位, 2 限位 (3, 4)
        bool acts;
        float xLimit, yLimit;
    };
    // The limits 3 and 4 passed to 限位 hold in 人机单人 but give way to 20 in 玩家小队, and 20 is also what
    // 不限位 sets. In the 群雄大战 and 忍术擂台 rows the command must start neither the zoom nor the
    // close-up.
    const Case cases[] = {
        {"忍术对战", "人机单人", 0, true, 0, 0},   {"忍术对战", "玩家单人", 0, true, 20, 20},
        {"忍术对战", "玩家小队", 2, true, 20, 20}, {"忍术对战", "人机单人", 2, true, 3, 4},
        {"演练模式", "", 1, true, 20, 20},          {"群雄大战", "", 0, false, 0, 0},
        {"忍术擂台", "", 2, false, 0, 0},           {"群雄大战", "", 1, false, 0, 0},
    };
    for (const Case& c : cases) {
        global_->玩法模式 = 玩法模式值::解析(c.mode);
        global_->玩法模式细分 = 玩法细分值::解析(c.sub);
        follow_->是否镜头特写 = false;
        // No row expects -1, so a limit of 0 can only have been written by the call.
        follow_->镜头特写x限制 = follow_->镜头特写y限制 = -1;
        // A zoom left on by the row before would look like an effect where the command must do
        // nothing.
        director_->是否视角缩放 = false;
        director_->视角缩放倍数 = 1;
        const engine::Vec3 at{3, 1, 0};
        if (c.command == 0) director_->镜头特写(at, 5, 0.7f, 0.8f, 6);
        if (c.command == 1) director_->镜头特写不限位(at, 5, 0.7f, 0.8f, 6);
        if (c.command == 2) director_->镜头特写限位(at, 5, 0.7f, 0.8f, 6, 3, 4);
        const std::string label = std::string(c.mode) + " " + c.sub + " " + std::to_string(c.command);
        EXPECT_EQ(director_->是否视角缩放, c.acts) << label;
        EXPECT_EQ(follow_->是否镜头特写, c.acts) << label;
        // The values checked below may be left from an earlier row when the command did nothing.
        if (!c.acts) continue;
        EXPECT_FLOAT_EQ(director_->视角缩放倍数, 0.8f) << label;
        EXPECT_FLOAT_EQ(director_->视角缩放计时, 0.7f) << label;
        EXPECT_FLOAT_EQ(director_->视角缩放速度, 6) << label;
        // The follow and the director each count their own time, so both must receive the same 0.7
        // s to end together.
        EXPECT_FLOAT_EQ(follow_->镜头特写时间, 0.7f) << label;
        EXPECT_FLOAT_EQ(follow_->镜头特写x限制, c.xLimit) << label;
        EXPECT_FLOAT_EQ(follow_->镜头特写y限制, c.yLimit) << label;
    }
}

TEST_F(CameraCloseUpTest, ZoomAndRestoreActInEveryMode) {
    global_->玩法模式 = 玩法::群雄大战;
    // Close-ups do nothing in this mode, but a plain zoom does act. No speed is passed, and the
    // check below expects 10.
    director_->视野缩放(1.2f, 3);
    EXPECT_TRUE(director_->是否视角缩放);
    EXPECT_EQ(director_->视角缩放速度, 10);
    follow_->镜头特写时间 = 5;
    director_->镜头恢复();
    // Restoring does not clear the zoom on the spot. It cuts both timers to 0.01 s, less than the
    // 0.0167 s of a frame, so the frames run below bring the zoom to its end and the factor back
    // to exactly 1.
    EXPECT_FLOAT_EQ(director_->视角缩放计时, 0.01f);
    EXPECT_FLOAT_EQ(follow_->镜头特写时间, 0.01f);
    director_->是否战斗状态 = true;
    runner_.Run(2);
    EXPECT_FALSE(director_->是否视角缩放);
    EXPECT_EQ(director_->视角缩放倍数, 1);
}

}  // namespace
