// Wall boxes and detection boxes: the bounce, pushing fighters out, stopping projectiles, and the
// detection box configured on a template.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/TestDirector.h"
#include "engine/Animator.h"
#include "engine/BoxTrigger.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Body.h"
#include "engine/SpriteView.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "fighter/Character.h"
#include "fighter/墙体框.h"
#include "fighter/攻击特效脚本.h"
#include "fighter/检测框.h"
#include "fighter/纯特效脚本.h"
#include "state/ObjectPool.h"
#include "tests/support/TestFighter.h"

#include "BoxTestFixture.h"
#include "fighter/攻击框行.h"

namespace {

class WallDetectionBoxTest : public BoxTestFixture {
protected:
    WallDetectionBoxTest() : BoxTestFixture(3) {}

    TestFighter* 角色(const std::string& 归属, float x, float y = 0) {
        return 建角色<TestFighter>("WallDetectionBoxTest角色", 归属, x, y);
    }

    墙体框* 最新墙() const {
        墙体框* last = nullptr;
        for (墙体框* wall : world.FindObjectsOfType<墙体框>())
            if (!dynamic_cast<检测框*>(wall)) last = wall;
        return last;
    }

    // A harmless wall of an explicit side.
    墙体框* 墙(Character* owner, const std::string& kind, const std::string& side, engine::Vec2 at,
               engine::Vec2 size) {
        const 墙体框行 row{.说明 = "测试墙", .墙体类型 = kind.c_str(), .归属 = side.c_str(), .宽 = size.x, .深 = size.y,
                           .高度 = {.高 = 20}, .持续 = 10};
        director->生成墙体框(row, at, owner);
        return 最新墙();
    }

    // A damaging bounce wall of the owner's side.
    墙体框* 弹墙(Character* owner, engine::Vec2 at, engine::Vec2 size, std::vector<float> band = {0, 20}) {
        director->生成墙体框({.说明 = "弹墙", .墙体类型 = "反弹", .宽 = size.x, .深 = size.y,
                              .高度 = {.低 = band.at(0), .高 = band.at(1)}, .持续 = 10, .伤害 = 200, .强度 = 2, .击飞力度 = 10,
                              .击退 = {"水平击退", 1, 5, 10}, .击退方向 = -1, .卡肉 = 0.1f, .抖动 = {"暂无", 0}},
                             at, owner);
        return 最新墙();
    }

    static void 放到(Character* fighter, float x, float y = 0) { fighter->底座位置->SetPosition({x, y, 0}); }
};

TEST_F(WallDetectionBoxTest, AFighterKnockedIntoABounceWallIsBouncedOncePerEntry) {
    TestFighter* owner = 角色("己方", 0);
    TestFighter* walker = 角色("敌方", 30);
    TestFighter* flyer = 角色("敌方", 40);
    墙体框* wall = 弹墙(owner, {10, 0}, {6, 12});
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->归属, "己方");

    // Standing fighters walk through.
    放到(walker, 10);
    帧(3);
    EXPECT_EQ(walker->当前血量, 10000);
    EXPECT_EQ(walker->受击状态, 受击态::无);

    flyer->击飞(5, 5, "空中受击1");
    帧(1);
    放到(flyer, 10);
    帧(2);
    EXPECT_EQ(flyer->当前血量, 9800);
    EXPECT_EQ(flyer->受击状态, 受击态::浮空);
    EXPECT_TRUE(flyer->是否时停);  // the wall's hit-stop
    EXPECT_TRUE(flyer->是否击退);
    EXPECT_FLOAT_EQ(flyer->冲刺方向.x, -1);  // the direction as given, not turned by any facing
    EXPECT_GT(flyer->下落速度, 0);           // launched by the wall

    // Inside, it is not bounced again; leaving and coming back is a new entry.
    帧(10);
    EXPECT_EQ(flyer->当前血量, 9800);
    ASSERT_EQ(flyer->受击状态, 受击态::浮空);
    放到(flyer, 40);
    帧(2);
    放到(flyer, 10);
    帧(2);
    EXPECT_EQ(flyer->当前血量, 9600);
}

TEST_F(WallDetectionBoxTest, TheBounceNeedsALyingOrFlyingBodyWithinTheBand) {
    struct Case {
        const char* what;
        受击状态值 state;
        std::vector<float> band;
        bool bounced;
    };
    const Case cases[] = {
        {"airborne within the band", "浮空", {0, 20}, true},
        {"lying within the band", "躺地", {0, 20}, true},
        {"standing", "无", {0, 20}, false},
        {"stunned", "僵直", {0, 20}, false},
        // The lying or flying body is 2.5 high: a band above it misses.
        {"airborne below the band", "浮空", {3, 5}, false},
        {"airborne, band reaching the body top", "浮空", {2.5f, 5}, true},
    };
    TestFighter* owner = 角色("己方", 0);
    float x = 50;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestFighter* target = 角色("敌方", x += 10);
        target->受击状态 = c.state;
        弹墙(owner, {-50, 0}, {1, 1}, c.band)->弹墙判定(target);
        EXPECT_EQ(target->当前血量 < 10000, c.bounced);
        EXPECT_EQ(target->是否击退, c.bounced);
    }
}

TEST_F(WallDetectionBoxTest, AWallPassesNoExtraBonusAndADetectionBoxPassesOne) {
    TestFighter* owner = 角色("己方", 0);
    TestFighter* first = 角色("敌方", 50);
    TestFighter* second = 角色("敌方", 60);
    first->受击状态 = second->受击状态 = "浮空";

    墙体框* wall = 弹墙(owner, {-50, 0}, {1, 1});
    wall->攻击伤害 = 100;
    wall->弹墙判定(first);
    EXPECT_EQ(first->当前血量, 10000 - 100);

    // A detection box on the owner's own tree, configured as a template would be.
    engine::GameObject* sensor = owner->底座对象()->CreateChild("检测");
    sensor->AddComponent<engine::BoxTrigger>();
    auto* detector = sensor->AddComponent<检测框>();
    detector->墙体类型 = "反弹";
    detector->攻击伤害 = 100;
    detector->对空范围 = {0, 20};
    detector->弹墙判定(second);
    EXPECT_EQ(second->当前血量, 10000 - 200);  // bonus 1 doubles it
}

TEST_F(WallDetectionBoxTest, ADetectionBoxTakesOwnerAndSideFromItsTreeAndNeverBlocks) {
    TestFighter* owner = 角色("己方", 0);
    // An effect object of the owner carrying a detection box on its root.
    engine::GameObject* root = world.CreateObject("WallDetectionBoxTest特效");
    root->transform()->localPosition = {10, 0, 0};
    auto* fx = root->CreateChild("本体")->AddComponent<攻击特效脚本>();
    fx->初始化(owner, "己方", 1, "", 0);
    engine::GameObject* sensor = root->CreateChild("检测");
    sensor->AddComponent<engine::BoxTrigger>()->size = {4, 12};
    auto* detector = sensor->AddComponent<检测框>();
    detector->墙体类型 = "反弹";
    detector->攻击伤害 = 100;
    detector->对空范围 = {0, 20};

    TestFighter* flyer = 角色("敌方", 40);
    TestFighter* ally = 角色("己方", 45);
    flyer->击飞(5, 5, "空中受击1");
    ally->击飞(5, 5, "空中受击1");
    帧(1);
    放到(flyer, 10);
    放到(ally, 10);
    帧(2);
    EXPECT_EQ(flyer->当前血量, 10000 - 200);
    EXPECT_EQ(ally->当前血量, 10000);

    // Set to block, it still does not push anyone.
    detector->墙体类型 = "阻挡";
    TestFighter* walker = 角色("敌方", 10.2f);
    帧(3);
    EXPECT_FLOAT_EQ(walker->底座位置->position().x, 10.2f);
}

TEST_F(WallDetectionBoxTest, TheDetectionBoxDamageFormScalesByTheOwnersBonus) {
    TestFighter* owner = 角色("己方", 0);
    owner->伤害加成 = 0.5f;
    engine::GameObject* sensor = world.CreateObject("检测");
    sensor->AddComponent<engine::BoxTrigger>();
    auto* detector = sensor->AddComponent<检测框>();
    detector->初始化({.说明 = "检测", .墙体类型 = "反弹", .高度 = {.高 = 20}, .持续 = 5, .伤害 = 101, .强度 = 2,
                      .击飞力度 = 10, .击退 = {"暂无", 1, 0, 0}, .击退方向 = 1, .抖动 = {"暂无", 0}},
                     owner);
    EXPECT_EQ(detector->攻击伤害, 151);  // (0.5 + 1) x 101 = 151.5, truncated
    EXPECT_EQ(detector->归属, "己方");
}

TEST_F(WallDetectionBoxTest, ABlockingWallPushesOpponentsOutToTheNearerSide) {
    struct Case {
        const char* what;
        const char* side;
        const char* kind;
        float x, y;
        bool grabbed;
        float expectedX, expectedY;
    };
    // The wall covers x -1..1 and depth -2..2; a body's collider is 1.6 wide and 3.2 deep.
    const Case cases[] = {
        {"level with the centre goes left", "敌方", "阻挡", 0, 0, false, -1.9f, 0},
        {"right of the centre goes right", "敌方", "阻挡", 0.5f, 0, false, 1.9f, 0},
        {"left of the centre goes left", "敌方", "阻挡", -0.3f, 1, false, -1.9f, 1},
        {"outside the depth, pushed in depth", "敌方", "阻挡", 0.5f, -2.5f, false, 0.5f, -3.7f},
        {"a grabbed fighter passes", "敌方", "阻挡", 0.2f, 0, true, 0.2f, 0},
        {"the own side passes", "己方", "阻挡", 0.2f, 0, false, 0.2f, 0},
        {"a wall against attacks lets fighters pass", "敌方", "阻挡攻击", 0.2f, 0, false, 0.2f, 0},
        {"an unknown kind does nothing", "敌方", "乱写", 0.2f, 0, false, 0.2f, 0},
    };
    TestFighter* owner = 角色("己方", -40);
    float wallX = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestFighter* fighter = 角色(c.side, wallX + c.x, c.y);
        if (c.grabbed) fighter->抓取(0, "抓取受击1", 5, "测试", 0);
        ASSERT_NE(墙(owner, c.kind, "己方", {wallX, 0}, {2, 4}), nullptr);
        帧(3);
        const engine::Vec3 base = fighter->底座位置->position();
        EXPECT_NEAR(base.x - wallX, c.expectedX, 1e-4f);
        EXPECT_NEAR(base.y, c.expectedY, 1e-4f);
        wallX += 100;
    }
}

TEST_F(WallDetectionBoxTest, WallsAgainstAttacksStopOpposingProjectilesWithinTheirDepth) {
    struct Case {
        const char* what;
        const char* kind;
        const char* wallSide;
        bool projectile;
        float rootY;
        bool stopped;
    };
    const Case cases[] = {
        {"an opposing projectile", "阻挡攻击", "己方", true, 0, true},
        {"a blocking wall stops it too", "阻挡", "己方", true, 0, true},
        {"root outside the wall's depth", "阻挡攻击", "己方", true, 3, false},
        {"a projectile of the wall's side", "阻挡攻击", "敌方", true, 0, false},
        {"an effect that is no projectile", "阻挡攻击", "己方", false, 0, false},
        {"a bounce wall", "反弹", "己方", true, 0, false},
    };
    TestFighter* owner = 角色("己方", -40);
    TestFighter* enemy = 角色("敌方", -60);
    float y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        y += 100;
        ASSERT_NE(墙(owner, c.kind, c.wallSide, {5, y}, {1, 4}), nullptr);
        engine::GameObject* root = world.CreateObject("WallDetectionBoxTest飞镖");
        root->transform()->localPosition = {0, y + c.rootY, 0};
        auto* fx = root->CreateChild("本体")->AddComponent<攻击特效脚本>();
        fx->初始化(enemy, "敌方", 1, "", 0);
        fx->飞行物(c.projectile ? 1 : 0);
        fx->水平移动(12, 10);
        // Its hit box rides on the root and is deep enough to reach the wall from y + 3.
        director->生成攻击框(攻击框行{.说明 = "飞镖", .给豆类型 = "普攻", .伤害 = 10, .跟随 = "跟随底座", .宽 = 1, .深 = 4,
                                      .持续 = 10, .高度 = {.高 = 6}, .浮空 = {"暂无", 0, "暂无"}, .站立 = {"暂无", 0, "暂无"},
                                      .躺地 = {"暂无", 0, "暂无"}, .音效 = 1000, .被抓 = {"暂无", 0, "暂无"}},
                             {0, y + c.rootY}, 1, enemy, fx);
        帧(90);
        EXPECT_TRUE(fx->是否停止移动);  // stopped by the wall, or at the end of its travel
        const float x = root->transform()->position().x;
        if (c.stopped) {
            EXPECT_LT(x, 6);
        } else {
            EXPECT_GE(x, 12);
        }
    }
}

TEST_F(WallDetectionBoxTest, AWallWhoseOwnerIsGoneBouncesWithoutDamageNobody) {
    TestFighter* owner = 角色("己方", 0);
    墙体框* wall = 弹墙(owner, {10, 0}, {6, 12});
    world.Destroy(owner->底座对象());
    帧(1);
    TestFighter* flyer = 角色("敌方", 40);
    flyer->击飞(5, 5, "空中受击1");
    帧(1);
    放到(flyer, 10);
    帧(2);
    EXPECT_EQ(flyer->当前血量, 10000);
    EXPECT_FALSE(flyer->是否击退);
    EXPECT_EQ(wall->绑定角色, nullptr);
}

TEST_F(WallDetectionBoxTest, AWallEndsAfterItsDurationAndABounceSparkComesFromThePool) {
    TestFighter* owner = 角色("己方", 0);
    director->生成墙体框({.说明 = "弹墙", .墙体类型 = "反弹", .宽 = 6, .深 = 12, .高度 = {.高 = 20}, .持续 = 0.25f,
                          .伤害 = 200, .强度 = 2, .击飞力度 = 10, .击退 = {"暂无", 1, 5, 10}, .击退方向 = -1,
                          .抖动 = {"暂无", 0}},
                         {10, 0}, owner);
    engine::Ref<墙体框> wall = 最新墙();
    ASSERT_NE(wall, nullptr);
    TestFighter* target = 角色("敌方", 40);
    target->受击状态 = "浮空";
    wall->生成命中特效(target);
    bool spark = false;
    for (纯特效脚本* pure : world.FindObjectsOfType<纯特效脚本>())
        if (pure->gameObject()->name == "弹墙火花(Clone)") {
            spark = true;
            const float y = pure->transform()->position().y - target->transform()->position().y;
            EXPECT_GE(y, 0.4f - 1e-5f);
            EXPECT_LE(y, 0.6f + 1e-5f);
        }
    EXPECT_TRUE(spark);
    帧(14);
    EXPECT_NE(wall, nullptr);
    帧(2);
    EXPECT_EQ(wall, nullptr);
}

}  // namespace
