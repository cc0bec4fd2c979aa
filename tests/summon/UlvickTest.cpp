// The Ulvick summon: the strike and the shock wave the service spawns, their boxes and the two
// hit callbacks.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/战斗通用事件.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SpriteView.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/headless/HeadlessRunner.h"
#include "fighter/Attack.h"
#include "fighter/纯特效脚本.h"
#include "state/ObjectPool.h"
#include "summon/Ulvick脚本.h"
#include "summon/秘卷通灵功能.h"
#include "tests/support/TestFighter.h"
#include "tests/summon/SummonTestScene.h"

namespace {

using engine::Vec3;

// Summons through the service in a seeded scene, then finds the two spawned scripts by the clip
// each is playing. From there the tests follow the boxes to their end, call the hit callbacks
// directly on fresh targets, and let the wave hit fighters by itself. Each test gets its own world
// and owner, while the loaded templates are shared. A summon needs one frame before its scripts
// can be looked up.
class UlvickScriptTest : public summon_test::SummonTestScene {
protected:
    static void SetUpTestSuite() { summon_test::准备通灵印("Ulvick"); }

    void SetUp() override { OpenScene(3, {-50, 50}, {-8, 8}); }

    // Matches on the current clip, so a script is found only while that clip is its animator's
    // state; otherwise the result is null.
    Ulvick脚本* Toad(const std::string& clip) {
        for (Ulvick脚本* s : world.FindObjectsOfType<Ulvick脚本>())
            if (s->特效动画->CurrentStateName() == clip) return s;
        return nullptr;
    }
};

TEST_F(UlvickScriptTest, TheStrikeLandsInFrontAndTheShockWaveAtTheFixedPointThenBothReturn) {
    service->通灵("Ulvick", owner);
    runner.Run(1);
    Ulvick脚本* strike = Toad("Ulvick攻击");
    Ulvick脚本* wave = Toad("Ulvick");
    ASSERT_NE(strike, nullptr);
    ASSERT_NE(wave, nullptr);
    EXPECT_FLOAT_EQ(strike->下落加速度, -20);

    // Handles rather than raw pointers, because a box can end while the loop is still running and
    // its handle then reads null.
    std::vector<engine::Ref<Attack>> boxes;
    bool vanished = false;
    for (int i = 0; i < 30; ++i) {
        runner.Run(1);
        // Latched on each frame, since the owner is back before the checks further down.
        vanished = vanished || owner->是否消失;
        for (Attack* box : world.FindObjectsOfType<Attack>()) {
            bool known = false;
            for (const auto& b : boxes) known = known || b.Get() == box;
            if (!known) boxes.emplace_back(box);
        }
    }
    ASSERT_EQ(boxes.size(), 2u);
    for (const auto& handle : boxes) {
        Attack* box = handle.Get();
        if (!box) continue;  // a short box may be gone already
        // A box not bound to the strike is taken for the wave's; the parent check below confirms
        // that.
        const bool isStrike = box->绑定特效.Get() == strike;
        SCOPED_TRACE(isStrike ? "strike" : "wave");
        const Vec3 root = (isStrike ? strike : wave)->底座变换()->position();
        EXPECT_EQ(box->transform()->parent(), (isStrike ? strike : wave)->底座变换());
        EXPECT_NEAR(box->transform()->position().x, root.x, 1e-4f);
        EXPECT_EQ(box->说明, "通灵");
        EXPECT_EQ(box->给豆类型, "通灵");
        EXPECT_EQ(box->击退效果, "水平击退");
        EXPECT_EQ(box->命中滤镜, "闪白");
        EXPECT_EQ(box->命中特效类型, "打击");
        EXPECT_EQ(box->命中特效参数, 7);
        if (isStrike) {
            EXPECT_NEAR(root.x, 2, 1e-4f);
            EXPECT_EQ(box->攻击伤害, 300);
            EXPECT_EQ(box->命中回调, "蛤蟆命中");
            EXPECT_EQ(box->对站立效果, "僵直");
            EXPECT_FLOAT_EQ(box->卡肉时间, 0.3f);
            EXPECT_EQ(box->对空范围, (std::vector<float>{0, 7}));
        } else {
            EXPECT_NEAR(root.x, 0, 1e-4f);
            EXPECT_NEAR(root.y, -2, 1e-4f);
            EXPECT_EQ(box->攻击伤害, 100);
            EXPECT_EQ(box->命中回调, "蛤蟆减速");
            EXPECT_EQ(box->对站立效果, "检测");
            // The sign is dropped because mirroring can make the x scale negative.
            EXPECT_NEAR(std::fabs(box->transform()->lossyScale().x), 45, 1e-3f);
            EXPECT_EQ(box->对空范围, (std::vector<float>{0, 12}));
        }
    }
    EXPECT_TRUE(vanished) << "the summoner vanishes as the toad strikes";
    runner.Run(60);  // both clips end within 1.4 s
    EXPECT_FALSE(owner->是否消失) << "for half a second";
    // The effects are switched off, not destroyed, so both pointers can still be read here.
    EXPECT_FALSE(strike->特效底座->activeSelf());
    EXPECT_FALSE(wave->特效底座->activeSelf());
}

// The chip is a hundredth of 总血量 in whole numbers: 10000 loses 100, 99 loses 0. Hit stop still
// applies at 霸体等级 2 but not at 3, while the slow, chip and flash ignore that level. An unknown key
// changes nothing.
TEST_F(UlvickScriptTest, TheCallbacksSlowChipAndFlash) {
    struct Case {
        const char* key;
        int 霸体等级;
        int 总血量;
        float slowFor;
        int chip;
        bool hitStop;
        bool flash;
    } cases[] = {
        {"蛤蟆命中", 0, 10000, 1.7f, 0, false, false},
        {"蛤蟆减速", 0, 10000, 0.9f, 100, true, true},
        {"蛤蟆减速", 2, 10000, 0.9f, 100, true, true},
        {"蛤蟆减速", 3, 10000, 0.9f, 100, false, true},
        {"蛤蟆减速", 0, 99, 0.9f, 0, true, true},
        {"其他", 0, 10000, 0, 0, false, false},
    };
    service->通灵("Ulvick", owner);
    runner.Run(1);
    Ulvick脚本* wave = Toad("Ulvick");
    ASSERT_NE(wave, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.霸体等级) + " " + std::to_string(c.总血量));
        // At x 30 the target is outside the wave's own box, which reaches 22.5 either side of 0,
        // so only the direct call affects it.
        TestFighter* target = Spawn("敌方", {30, 0, 0});
        runner.Run(1);
        // Set after the starting frame, so the fighter's start cannot overwrite these values.
        target->总血量 = c.总血量;
        target->当前血量 = c.总血量;
        target->霸体等级 = c.霸体等级;
        wave->命中回调(c.key, owner, target);
        EXPECT_FLOAT_EQ(target->减速计时, c.slowFor);
        EXPECT_NEAR(target->额外移速, -target->移动速度 * (c.slowFor > 0 ? 0.6f : 0), 1e-4f);
        EXPECT_EQ(c.总血量 - target->当前血量, c.chip);
        EXPECT_EQ(target->是否时停, c.hitStop);
        if (c.hitStop) {
            EXPECT_FLOAT_EQ(target->时停计时, 0.2f);
        }
        const engine::Material& m = target->角色贴图->material;
        EXPECT_FLOAT_EQ(m.GetFloat("_FlashAmount"), c.flash ? 0.5f : 0);
        if (c.flash) {
            EXPECT_EQ(m.GetColor("_FlashColor"), (engine::Color{1, 0, 0, 1}));
            // Kept after the other checks, because these frames also let time pass for the slow
            // and the hit stop.
            runner.Run(15);
            EXPECT_FLOAT_EQ(target->角色贴图->material.GetFloat("_FlashAmount"), 0) << "reset after 0.2 s";
        }
        world.Destroy(target->底座位置->gameObject());
        runner.Run(1);
    }
    wave->命中回调("蛤蟆减速", owner, nullptr);  // a target gone: nothing

    // A fighter caught by both objects is slowed by both calls.
    Ulvick脚本* strike = Toad("Ulvick攻击");
    // The strike must still be in its clip here. The table has used 73 frames since the summon: 1
    // at first, 2 for each of six cases and 15 for each of four flashes.
    ASSERT_NE(strike, nullptr);
    TestFighter* both = Spawn("敌方", {30, 0, 0});
    runner.Run(1);
    strike->命中回调("蛤蟆命中", owner, both);
    wave->命中回调("蛤蟆减速", owner, both);
    // The slows add up without a cap at full speed: 0.6 twice gives 1.2 times 移动速度.
    EXPECT_NEAR(both->减速累积, 2 * 0.6f * both->移动速度, 1e-4f);
}

TEST_F(UlvickScriptTest, TheShockWaveReachesOpponentsAcrossTheStage) {
    // Both opponents are within 22.5 of the wave's centre at x 0, one on each side. The ally at x
    // 5 is inside that width too, so only its side spares it.
    TestFighter* far = Spawn("敌方", {-20, 1, 0});
    TestFighter* near = Spawn("敌方", {18, -4, 0});
    TestFighter* ally = Spawn("己方", {5, 0, 0});
    runner.Run(1);
    service->通灵("Ulvick", owner);
    runner.Run(30);
    for (TestFighter* f : {far, near}) {
        // If the box's 攻击伤害 of 100 also counted, this would be 9800.
        EXPECT_EQ(f->当前血量, 10000 - 100) << "the chip: a touch report deals no damage of its own";
        EXPECT_TRUE(f->是否减速);
        EXPECT_EQ(f->受击状态, 受击态::无) << "a standing fighter is only touched";
    }
    EXPECT_EQ(ally->当前血量, 10000);
}

}  // namespace
