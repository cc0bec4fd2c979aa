/*
 * Runs the timed screen effects of a camera in a small world and checks both sides of them: the
 * values an effect puts in its material and the passes that ScreenEffects then draws. The effects
 * share one slot, so a start is ignored while another effect runs, and a test has to step one to
 * its end before it starts the next. Time advances through Frames in steps of 0.125 s, so an
 * effect of one second is over on the eighth step.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/RenderList.h"
#include "engine/ScreenEffects.h"
#include "engine/World.h"
#include "state/RadialBlur.h"
#include "state/全局管理脚本.h"

namespace {

using Kind = engine::ScreenPassKind;

// Frames of 1/8 s: exact in binary, so countdowns reach 0 exactly.
constexpr float kFrame = 0.125f;

class ScreenEffectsTest : public ::testing::Test {
protected:
    // The motion effects are ignored unless 是否动态模糊 is on, so it is set before any test starts one.
    // ScreenEffects is looked up last because nothing here adds it by hand: it has to be there
    // once the camera and the blur are.
    void SetUp() override {
        global_ = world_.CreateObject("全局")->AddComponent<全局管理脚本>();
        global_->是否动态模糊 = true;
        engine::GameObject* camera = world_.CreateObject("Main Camera");
        camera->AddComponent<engine::Camera>();
        blur_ = camera->AddComponent<RadialBlur>();
        effects_ = camera->GetComponent<engine::ScreenEffects>();
    }

    void Frames(int count) {
        for (int n = 0; n < count; ++n) world_.Step(kFrame);
    }
    // The strength of a pass drawn this frame, or 0.
    float Pass(Kind kind) const {
        // A result of 0 can also mean a pass that is drawn with strength 0, so tests for "nothing
        // drawn" look at ActivePasses().empty() instead.
        for (const engine::ScreenPassDraw& pass : effects_->ActivePasses())
            if (pass.kind == kind) return pass.strength;
        return 0;
    }
    engine::Color FlashColor() const {
        // Without a flash pass this gives a default Color, so it says nothing about whether a
        // flash is drawn.
        for (const engine::ScreenPassDraw& pass : effects_->ActivePasses())
            if (pass.kind == Kind::Flash) return pass.color;
        return {};
    }

    engine::World world_;
    全局管理脚本* global_ = nullptr;
    RadialBlur* blur_ = nullptr;
    engine::ScreenEffects* effects_ = nullptr;
};

TEST_F(ScreenEffectsTest, CallersFindTheEffectOnTheMainCameraAndItDrawsThroughItsPasses) {
    EXPECT_EQ(RadialBlur::OnMainCamera(), blur_);
    ASSERT_NE(effects_, nullptr);
    EXPECT_TRUE(effects_->ActivePasses().empty());

    blur_->径向模糊(2, 1);
    EXPECT_TRUE(blur_->是否启用);
    EXPECT_FLOAT_EQ(blur_->径向模糊材质.GetFloat("_BlurAmount"), 2);
    EXPECT_FLOAT_EQ(Pass(Kind::RadialBlur), 2 / RadialBlur::kBlurAmountAtFullStrength);  // shown at once
    Frames(8);
    EXPECT_FALSE(blur_->是否启用);
    EXPECT_TRUE(effects_->ActivePasses().empty());  // the picture passes unchanged again
}

TEST_F(ScreenEffectsTest, EachEffectUsesItsMaterialAndPass) {
    struct Case {
        const char* name;
        std::function<void(RadialBlur&)> start;
        // A pointer to member, the same form as _material, so one table serves any RadialBlur;
        // blur_->*c.material turns it into the address that materialInUse returns.
        engine::Material RadialBlur::*material;
        Kind pass;
    };
    const std::vector<Case> cases = {
        {"径向模糊", [](RadialBlur& b) { b.径向模糊(4, 1); }, &RadialBlur::径向模糊材质, Kind::RadialBlur},
        {"反色", [](RadialBlur& b) { b.反色(1); }, &RadialBlur::反色材质, Kind::Invert},
        {"黑白化", [](RadialBlur& b) { b.黑白化(1); }, &RadialBlur::黑白化材质, Kind::Greyscale},
        {"黑白闪", [](RadialBlur& b) { b.黑白闪(0.5f, 0.5f, 1); }, &RadialBlur::黑白闪材质, Kind::Flash},
        {"波动", [](RadialBlur& b) { b.波动(1, 100); }, &RadialBlur::波动材质, Kind::Wave},
        {"色相分离", [](RadialBlur& b) { b.色相分离(1); }, &RadialBlur::色相分离材质, Kind::HueSplit},
    };
    for (const Case& c : cases) {
        c.start(*blur_);
        // The hue split starts at strength 0, so one step must pass before each pass can be
        // expected above 0.
        Frames(1);
        EXPECT_EQ(blur_->_material, c.material) << c.name;
        EXPECT_EQ(blur_->materialInUse(), &(blur_->*c.material)) << c.name;
        EXPECT_GT(Pass(c.pass), 0) << c.name;
        // Nine steps in all make 1.125 s, past the one second each case lasts; an effect still
        // running would swallow the next case's start.
        Frames(8);
        EXPECT_FALSE(blur_->是否启用) << c.name;
        EXPECT_TRUE(effects_->ActivePasses().empty()) << c.name;
    }
}

TEST_F(ScreenEffectsTest, AStartWhileAnEffectRunsChangesNothing) {
    blur_->反色(1);
    // The refused requests carry values that differ from the idle ones, so a field written before
    // the refusal would show up below.
    blur_->径向模糊(0.5f, 1);
    blur_->黑白闪(0.1f, 0.1f, 1);
    blur_->波动(3, 50);
    EXPECT_EQ(blur_->_material, &RadialBlur::反色材质);
    EXPECT_FLOAT_EQ(blur_->模糊强度, 0);
    EXPECT_FLOAT_EQ(blur_->持续时间, 1);
    EXPECT_FLOAT_EQ(blur_->波动等级, 0);
    EXPECT_FLOAT_EQ(blur_->暗闪持续时间, 0);
    EXPECT_FLOAT_EQ(Pass(Kind::Invert), 1);
    EXPECT_FLOAT_EQ(Pass(Kind::RadialBlur), 0);

    Frames(8);  // over: the next request is taken
    blur_->黑白化(1);
    EXPECT_EQ(blur_->_material, &RadialBlur::黑白化材质);
}

TEST_F(ScreenEffectsTest, WithMotionBlurOffOnlyTheMotionEffectsAreIgnored) {
    struct Case {
        const char* name;
        std::function<void(RadialBlur&)> start;
        bool runs;
    };
    const std::vector<Case> cases = {
        {"径向模糊", [](RadialBlur& b) { b.径向模糊(1, 1); }, false},
        {"波动", [](RadialBlur& b) { b.波动(1, 50); }, false},
        {"色相分离", [](RadialBlur& b) { b.色相分离(1); }, false},
        {"反色", [](RadialBlur& b) { b.反色(1); }, true},
        {"黑白化", [](RadialBlur& b) { b.黑白化(1); }, true},
        {"黑白闪", [](RadialBlur& b) { b.黑白闪(0.5f, 0.5f, 1); }, true},
    };
    global_->是否动态模糊 = false;
    for (const Case& c : cases) {
        c.start(*blur_);
        EXPECT_EQ(blur_->是否启用, c.runs) << c.name;
        EXPECT_EQ(effects_->ActivePasses().empty(), !c.runs) << c.name;
        // Ends the effects that did start, so that the next case finds the slot free.
        Frames(8);
    }
}

TEST_F(ScreenEffectsTest, TheFlashIsBlackForItsDarkTimeThenWhiteUntilTheEnd) {
    // The duration is the dark time plus the white time, 0.25 + 0.5 = 0.75 s; the third argument
    // goes to _Hardness.
    blur_->黑白闪(0.25f, 0.5f, 1);
    EXPECT_FLOAT_EQ(blur_->持续时间, 0.75f);
    EXPECT_FLOAT_EQ(blur_->黑白闪材质.GetFloat("_Hardness"), 1);
    const engine::Color black{0, 0, 0, 1};
    const engine::Color white = engine::Color::White();
    EXPECT_EQ(FlashColor(), black);
    EXPECT_FLOAT_EQ(Pass(Kind::Greyscale), 1);

    Frames(1);  // 0.125 s
    EXPECT_FLOAT_EQ(blur_->黑白闪材质.GetFloat("_Invert"), 0);
    EXPECT_EQ(FlashColor(), black);
    Frames(1);  // 0.25 s: the dark time has run out exactly, the flash turns white
    EXPECT_FLOAT_EQ(blur_->黑白闪材质.GetFloat("_Invert"), 1);
    EXPECT_EQ(FlashColor(), white);
    Frames(3);  // 0.625 s
    EXPECT_TRUE(blur_->是否启用);
    EXPECT_EQ(FlashColor(), white);
    Frames(1);  // 0.75 s
    EXPECT_FALSE(blur_->是否启用);
    EXPECT_FLOAT_EQ(Pass(Kind::Flash), 0);
}

TEST_F(ScreenEffectsTest, AFlashWithoutADarkTimeStartsWhite) {
    blur_->黑白闪(0, 0.5f, 0);
    EXPECT_FLOAT_EQ(blur_->黑白闪材质.GetFloat("_Invert"), 1);
    EXPECT_EQ(FlashColor(), engine::Color::White());
}

TEST_F(ScreenEffectsTest, TheWaveFadesFromItsPeakAndTheHueSplitRises) {
    // The strength is the peak times the share of time left: 2 × 0.5 = 1 after four steps and 2 ×
    // 0.25 = 0.5 after six.
    blur_->波动(1, 2);
    EXPECT_FLOAT_EQ(blur_->波动材质.GetFloat("_WaveStrength"), 2);
    Frames(4);  // half-way
    EXPECT_FLOAT_EQ(blur_->波动材质.GetFloat("_WaveStrength"), 1);
    EXPECT_FLOAT_EQ(Pass(Kind::Wave), 1 / RadialBlur::kWaveStrengthAtFull);
    Frames(2);
    EXPECT_FLOAT_EQ(blur_->波动材质.GetFloat("_WaveStrength"), 0.5f);
    Frames(2);
    EXPECT_FALSE(blur_->是否启用);

    // The split rises with the share of time gone: 0.5 / 2 = 0.25 after four steps and 1.5 / 2 =
    // 0.75 after twelve.
    blur_->色相分离(2);
    EXPECT_FLOAT_EQ(blur_->色相分离材质.GetFloat("_TotalIntensity"), 0);
    Frames(4);
    EXPECT_FLOAT_EQ(blur_->色相分离材质.GetFloat("_TotalIntensity"), 0.25f);
    Frames(8);
    EXPECT_FLOAT_EQ(blur_->色相分离材质.GetFloat("_TotalIntensity"), 0.75f);
    EXPECT_FLOAT_EQ(Pass(Kind::HueSplit), 0.75f);
}

TEST_F(ScreenEffectsTest, WhilePausedARunningEffectKeepsItsLook) {
    blur_->波动(1, 100);
    Frames(2);
    world_.time.timeScale = 0;
    const float strength = blur_->波动材质.GetFloat("_WaveStrength");
    // Forty steps would be 5 s of running time, far more than the 0.75 s left, so a countdown that
    // ignored timeScale would end the effect here.
    Frames(40);
    EXPECT_TRUE(blur_->是否启用);
    EXPECT_FLOAT_EQ(blur_->持续时间, 0.75f);
    EXPECT_FLOAT_EQ(blur_->波动材质.GetFloat("_WaveStrength"), strength);
    EXPECT_FLOAT_EQ(Pass(Kind::Wave), strength / RadialBlur::kWaveStrengthAtFull);

    world_.time.timeScale = 1;
    Frames(6);
    EXPECT_FALSE(blur_->是否启用);
}

TEST_F(ScreenEffectsTest, AnEffectOfNoDurationEndsAtOnceAndBlocksNothing) {
    // NAN compares false with everything, so a plain "duration <= 0" check would let it through
    // and the countdown would never reach its end.
    const float durations[] = {0, -1, NAN};
    for (float duration : durations) {
        blur_->反色(duration);
        EXPECT_FALSE(blur_->是否启用) << duration;
        EXPECT_TRUE(effects_->ActivePasses().empty()) << duration;
        blur_->黑白化(0.25f);  // taken at once, without waiting a frame
        EXPECT_TRUE(blur_->是否启用) << duration;
        Frames(2);
        EXPECT_FALSE(blur_->是否启用) << duration;
    }
    // For the flash the sum of both times counts, here 0 + 0.
    blur_->黑白闪(0, 0, 1);
    EXPECT_FALSE(blur_->是否启用);
    blur_->波动(-2, 10);
    EXPECT_FALSE(blur_->是否启用);
}

TEST_F(ScreenEffectsTest, WithoutACameraEffectCallersGetNothing) {
    // The blur goes with its camera object, so blur_ and effects_ are not used after this.
    world_.DestroyImmediate(blur_->gameObject());
    EXPECT_EQ(RadialBlur::OnMainCamera(), nullptr);
}

}  // namespace
