/*
 * Checks how the camera follows a fighter on a stage with edges at -15 and 15. The aim is the
 * fighter's x plus 6 in the direction it faces, held between -5 and 5 because the range keeps 10
 * clear of each edge. The fixture builds a small world by hand; the tests move the fighter or call
 * the follow, step frames and read the camera's position. The range is kept in the follow and the
 * resting camera size in the director, so the range tests read both.
 */
#include <string>

#include <gtest/gtest.h>

#include "BattleTestFighter.h"
#include "battle/战斗通用事件.h"
#include "battle/镜头跟随脚本.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/headless/ScratchDataFolder.h"
#include "fighter/Character.h"
#include "state/全局管理脚本.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A camera with the follow, a director with the stage edges -15 and 15, and one fighter.
class CameraFollowTest : public ::testing::Test {
protected:
    void SetUp() override {
        global_ = world_.CreateObject("全局管理脚本")->AddComponent<全局管理脚本>();
        director_ = world_.CreateObject("战斗通用事件")->AddComponent<战斗通用事件>();
        director_->地图x轴边缘 = {-15, 15};
        engine::GameObject* cameraObject = world_.CreateObject("Main Camera");
        cameraObject->transform()->localPosition = {0, 2, -10};
        cameraObject->AddComponent<engine::Camera>();
        follow_ = cameraObject->AddComponent<镜头跟随脚本>();
        fighter_ = BattleTestFighter::Make(world_, "己方");
        follow_->镜头绑定(fighter_.root);
        // A mode the director's scene set-up does not know: no stage, no spawns.
        global_->玩法模式 = 玩法模式值::解析("镜头测试");
        // After this first frame the edges and the camera's place are set again, so a test starts
        // from known values whatever the frame did to them.
        world_.Step(kFrame);
        director_->地图x轴边缘 = {-15, 15};
        follow_->transform()->localPosition = {0, 2, -10};
    }

    void Run(float seconds) {
        // The half frame taken off keeps rounding in the summed t from adding a step: 0.5 s gives
        // 30 steps, not 31.
        for (float t = 0; t < seconds - kFrame / 2; t += kFrame) world_.Step(kFrame);
    }
    engine::Vec3 Camera() const { return follow_->transform()->position(); }
    void PlaceFighter(engine::Vec3 at, bool facingLeft) {
        // The root is moved and carries the child with the Character along. The facing counts as
        // much as the place, since it decides on which side the look-ahead of 6 falls.
        fighter_.root->transform()->localPosition = at;
        fighter_.character->设置朝向(facingLeft ? -1 : 1);
    }

    // Declared before the world, so it still exists while the world is destroyed.
    engine::ScratchDataFolder data_{"camera"};
    engine::World world_;
    全局管理脚本* global_ = nullptr;
    战斗通用事件* director_ = nullptr;
    镜头跟随脚本* follow_ = nullptr;
    BattleTestFighter fighter_;
};

TEST_F(CameraFollowTest, BindingFindsTheFighterBelowTheObject) {
    // The root was bound, but the Character sits on its child: the search goes down the hierarchy,
    // while the transform followed stays the root's.
    EXPECT_EQ(follow_->主控角色.Get(), fighter_.character);
    EXPECT_EQ(follow_->target.Get(), fighter_.root->transform());
    EXPECT_EQ(镜头跟随脚本::主镜头(), follow_);
}

TEST_F(CameraFollowTest, TheCameraStaysInsideTheStageEdges) {
    struct Case {
        const char* name;
        engine::Vec3 fighter;
        bool facingLeft;
        float x;
    };
    // At -3 facing right the aim is -3 + 6 = 3, at 2 facing left 2 - 6 = -4, and at 100 it is cut
    // to 15 - 10 = 5.
    const Case cases[] = {
        {"far right", {100, 0, 0}, false, 5},
        {"far left", {-100, 0, 0}, true, -5},
        {"centre facing left: the aim -6 is clamped", {0, 0, 0}, true, -5},
        {"looking ahead inside the edges", {-3, 0, 0}, false, 3},
        {"high up: the height stays at 2", {2, 9, 0}, true, -4},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        PlaceFighter(k.fighter, k.facingLeft);
        // Each frame closes only a fraction of the gap, so the camera needs time to settle within
        // 0.001 of the aim.
        Run(6);
        EXPECT_NEAR(Camera().x, k.x, 1e-3f);
        EXPECT_NEAR(Camera().y, 2, 1e-3f);
        EXPECT_FLOAT_EQ(Camera().z, -10) << "z is never touched";
    }
}

TEST_F(CameraFollowTest, FollowMovesAFractionOfTheWayEachFrame) {
    follow_->smoothSpeed = 6;
    PlaceFighter({-2, 0, 0}, false);  // aim x = 4
    world_.Step(kFrame);
    // One frame covers 6 / 60, a tenth of the gap from 0 to 4, which is 0.4.
    EXPECT_NEAR(Camera().x, 4 * 6 * kFrame, 1e-4f);
    // A paused game freezes the camera.
    world_.time.timeScale = 0;
    float frozen = Camera().x;
    Run(0.5f);
    EXPECT_FLOAT_EQ(Camera().x, frozen);
}

TEST_F(CameraFollowTest, CloseUpsStopAtTheirLimits) {
    struct Case {
        const char* name;
        engine::Vec3 point;
        float edge, bottom;
        float x, y;
    };
    // A limit widens the usual range by its amount: on x the bound 5 becomes 5 + 3 = 8, at the
    // bottom 2 becomes 2 - 3 = -1. A limit of 0 leaves the usual bound.
    const Case cases[] = {
        {"edge limit 3 toward x 9", {9, 2, 0}, 3, 0, 8, 2},
        {"toward y -4 with no bottom limit", {0, -4, 0}, 0, 0, 0, 2},
        {"toward y -4 with bottom limit 3", {0, -4, 0}, 0, 3, 0, -1},
        {"no upper bound", {0, 7, 0}, 0, 0, 0, 7},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        follow_->transform()->localPosition = {0, 2, -10};
        // Speed 100 reaches the stop well within the first second. The time of 2 s has the
        // close-up still running at the first check and over at the second, 2.1 s in.
        follow_->镜头特写(k.point, 100, 2, k.edge, k.bottom);
        Run(1);
        EXPECT_TRUE(follow_->是否镜头特写);
        EXPECT_NEAR(Camera().x, k.x, 1e-4f);
        EXPECT_NEAR(Camera().y, k.y, 1e-4f);
        EXPECT_FLOAT_EQ(Camera().z, -10);
        Run(1.1f);
        EXPECT_FALSE(follow_->是否镜头特写) << "the close-up ends when its time runs out";
    }
}

TEST_F(CameraFollowTest, ACloseUpMovesAtItsSpeedAndOfTimeZeroLastsOneFrame) {
    follow_->transform()->localPosition = {0, 2, -10};
    // The z of 99 must not count: the distance is 5 in the x-y plane, and speed 6 covers 0.1 per
    // frame, which leads to (0.06, 2.08).
    follow_->镜头特写({3, 6, 99}, 6, 0);
    world_.Step(kFrame);
    EXPECT_FALSE(follow_->是否镜头特写);
    EXPECT_NEAR(Camera().x, 0.6f * 6 * kFrame, 1e-4f);  // along (3, 4) of length 5
    EXPECT_NEAR(Camera().y, 2 + 0.8f * 6 * kFrame, 1e-4f);
    // A running close-up is replaced by the next one, which resets the limits.
    follow_->镜头特写({1, 2, 0}, 1, 5, 3, 3);
    follow_->镜头特写({2, 2, 0}, 1, 5);
    EXPECT_FLOAT_EQ(follow_->镜头特写目标点.x, 2);
    EXPECT_FLOAT_EQ(follow_->镜头特写x限制, 0);
    EXPECT_FLOAT_EQ(follow_->镜头特写y限制, 0);
}

TEST_F(CameraFollowTest, RangeOperationsAreHeldDuringTwoHumanBattles) {
    struct Case {
        const char* mode;
        const char* subMode;
        bool twoPlayers;
        bool held;
    };
    // The two-player flag does not decide alone: 群雄大战 is held only with it, the 玩家 sub-modes and
    // 忍术擂台 are held without it, and 人机单人 and 演练模式 stay free despite it.
    const Case cases[] = {
        {"忍术对战", "玩家单人", false, true}, {"忍术对战", "玩家强者", false, true}, {"忍术对战", "人机单人", true, false},
        {"忍术擂台", "", false, true},         {"群雄大战", "", true, true},          {"群雄大战", "", false, false},
        {"演练模式", "", true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.mode) + "/" + k.subMode);
        global_->玩法模式 = 玩法模式值::解析(k.mode);
        global_->玩法模式细分 = 玩法细分值::解析(k.subMode);
        global_->是否有2p选人 = k.twoPlayers;
        follow_->镜头设置恢复();  // outside the fight it always applies
        director_->是否战斗状态 = true;
        follow_->重设镜头范围(12, 8, 6, 7, 3);
        // Held means the values restored above are still in place; otherwise the call must have
        // replaced all three.
        EXPECT_EQ(follow_->widthX == 10, k.held);
        EXPECT_EQ(director_->原始镜头大小 == 8, k.held);
        EXPECT_EQ(follow_->前视点数值 == 6, k.held);
        follow_->重设聚焦位置(9);
        EXPECT_EQ(follow_->高度数值 == 9, !k.held);
        director_->是否战斗状态 = false;
        follow_->重设镜头范围(12, 8, 6, 7);
        EXPECT_FLOAT_EQ(follow_->widthX, 8);
        EXPECT_FLOAT_EQ(follow_->minY, 6);
        EXPECT_FLOAT_EQ(follow_->maxY, 7);
        EXPECT_FLOAT_EQ(director_->原始镜头大小, 12);
        // Restoring the range leaves the height alone, so a 9 from this row would carry over and
        // fail a held row after it.
        follow_->重设聚焦位置(3);
    }
}

TEST_F(CameraFollowTest, RestoringTheRangeKeepsTheHeight) {
    follow_->重设镜头范围(12, 8, 6, 7, 3);
    follow_->重设聚焦位置(4.5f);
    follow_->镜头设置恢复();
    EXPECT_FLOAT_EQ(follow_->widthX, 10);
    EXPECT_FLOAT_EQ(follow_->minY, 2);
    EXPECT_FLOAT_EQ(follow_->maxY, 2);
    EXPECT_FLOAT_EQ(follow_->前视点数值, 6);
    EXPECT_FLOAT_EQ(director_->原始镜头大小, 8);
    EXPECT_FLOAT_EQ(follow_->高度数值, 4.5f);
}

TEST(CameraFollowClampTest, CrossedBoundsGiveTheLowerBoundOnlyBelowIt) {
    EXPECT_FLOAT_EQ(镜头跟随脚本::限位(-3, -2, 2), -2);
    EXPECT_FLOAT_EQ(镜头跟随脚本::限位(3, -2, 2), 2);
    EXPECT_FLOAT_EQ(镜头跟随脚本::限位(1, -2, 2), 1);
    // Bounds crossed (a stage narrower than the view): below 4 gives 4, anything else -4.
    EXPECT_FLOAT_EQ(镜头跟随脚本::限位(3, 4, -4), 4);
    // With 10 kept clear, edges at -6 and 6 would give such bounds: -6 + 10 = 4 and 6 - 10 = -4. A
    // value of 5 is not below the lower bound, so the upper one cuts it.
    EXPECT_FLOAT_EQ(镜头跟随脚本::限位(5, 4, -4), -4);
}

TEST(CameraFollowUnboundTest, AnUnboundCameraStaysPut) {
    engine::World world;
    engine::GameObject* cameraObject = world.CreateObject("Main Camera");
    cameraObject->transform()->localPosition = {1, 2, -10};
    cameraObject->AddComponent<镜头跟随脚本>();
    // This world has no fighter, director or global object, so the frame must pass without them.
    world.Step(kFrame);
    EXPECT_FLOAT_EQ(cameraObject->transform()->position().x, 1);
    EXPECT_FLOAT_EQ(cameraObject->transform()->position().y, 2);
}

}  // namespace
