// The hit trace: the file INKSTORM_HIT_TRACE names when the start reads it gets one line per
// landed hit; what the environment says once the battle runs changes nothing.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/Resources.h"
#include "engine/headless/HeadlessRunner.h"
#include "fighter/命中记录.h"
#include "tests/support/TestFighter.h"
#include "BoxTestFixture.h"

namespace {

class HitTraceTest : public BoxTestFixture {
protected:
    HitTraceTest() : BoxTestFixture(7) {}

    void SetUp() override {
        BoxTestFixture::SetUp();
        // A folder of each case's own: ctest runs the cases side by side, and one case's set-up
        // must not clear the file another is writing.
        folder_ = std::filesystem::path(INKSTORM_TEST_DATA_DIR) / "hit-trace" /
                  ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        unsetenv("INKSTORM_HIT_TRACE");
        命中记录::开始();  // closes the file
        std::filesystem::remove_all(folder_);
        BoxTestFixture::TearDown();
    }

    // The own fighter's normal attack, pressed, until it has hit the fighter in front of it.
    void 普攻命中() {
        // The own fighter from its template, so its normal attack plays the clip that spawns the box.
        const engine::GameObject* tpl = engine::Resources::Load("测试角色");
        ASSERT_NE(tpl, nullptr);
        auto* own = world.Instantiate(*tpl, engine::Vec3{0, 0, 0}, engine::Vec3{})->GetComponentInChildren<TestFighter>();
        own->角色归属 = own->角色控制方 = "己方";
        auto* foe = 建角色<TestFighter>("敌方角色", "敌方", 1.5f, 0);
        own->按下(Character::出招按键::普攻);
        engine::HeadlessRunner runner(world);
        const int health = foe->当前血量;
        for (int frame = 0; frame < 30 && foe->当前血量 == health; ++frame) runner.StepFrame();
        ASSERT_LT(foe->当前血量, health) << "the normal attack did not land";
    }

    static std::string 读(const std::filesystem::path& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path folder_;
};

TEST_F(HitTraceTest, TheTraceGoesToTheFileNamedAtTheStartWhateverTheEnvironmentSaysLater) {
    const std::filesystem::path atStart = folder_ / "start.txt", later = folder_ / "later.txt";
    setenv("INKSTORM_HIT_TRACE", atStart.c_str(), 1);
    命中记录::开始();
    setenv("INKSTORM_HIT_TRACE", later.c_str(), 1);
    普攻命中();
    const std::string trace = 读(atStart);
    EXPECT_NE(trace.find("普攻 damage 500 -> "), std::string::npos) << trace;
    EXPECT_EQ(trace.find('\n'), trace.size() - 1) << "one line per hit: " << trace;
    EXPECT_FALSE(std::filesystem::exists(later));
}

TEST_F(HitTraceTest, WithoutTheVariableAtTheStartNoTraceIsWrittenEvenIfItIsSetLater) {
    unsetenv("INKSTORM_HIT_TRACE");
    命中记录::开始();
    const std::filesystem::path later = folder_ / "later.txt";
    setenv("INKSTORM_HIT_TRACE", later.c_str(), 1);
    普攻命中();
    EXPECT_FALSE(std::filesystem::exists(later));
}

}  // namespace
