// The heal-over-time of the scroll "愈" and the boil aura of the scroll "沸蒸", driven through the
// scroll service the way a fighter uses them.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/战斗通用事件.h"
#include "battle/显示UI脚本.h"
#include "engine/AnimationClip.h"
#include "engine/BoxTrigger.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SpriteView.h"
#include "engine/Transform.h"
#include "engine/UIText.h"
#include "engine/World.h"
#include "fighter/Character.h"
#include "fighter/攻击特效脚本.h"
#include "fighter/纯特效脚本.h"
#include "state/ObjectPool.h"
#include "state/全局管理脚本.h"
#include "summon/幻分身脚本.h"
#include "summon/新春木龙红包脚本.h"
#include "summon/群雄大战祝福脚本.h"
#include "summon/沸蒸脚本.h"
#include "summon/愈脚本.h"
#include "summon/秘卷通灵功能.h"
#include "tests/summon/SummonTestScene.h"

namespace {

// 1/8 s is exact in binary, so twelve frames make exactly one 1.5 s heal interval.
constexpr float kEighth = 0.125f;

// Presence of 沸蒸 stands for the whole resource set: LoadAll runs when that one key is absent and
// is skipped otherwise.
void 准备灵能模板() {
    if (!engine::Resources::Has("沸蒸")) engine::Resources::LoadAll();
    summon_test::添加替身模板("灵能", {"愈", "灵能"}, true);
}

// GoogleTest builds a new fixture for each test, so world_ and the objects made in it start fresh.
// service_ is a plain pointer to a component of world_ and must not be used past the world's
// lifetime.
class SpecialScriptTest : public ::testing::Test {
protected:
    // The two derived fixtures inherit this, so it runs once per suite, three times in all; the
    // check in 准备灵能模板 spares the later runs a second load.
    static void SetUpTestSuite() { 准备灵能模板(); }

    void SetUp() override {
        // The pool is reached through a global instance that outlives a single test, so it is
        // initialised again before anything is spawned. The fixed seed makes random draws repeat
        // from run to run.
        ObjectPool::Instance().对象池初始化();
        engine::Random::Seed(5);
        world_.CreateObject("战斗通用事件")->AddComponent<战斗通用事件>();
        engine::GameObject* hudObject = world_.CreateObject("显示UI");
        // The subtitle text is wired by hand because the UI object is built in code here; the
        // blessing test later reads the shown caption through it.
        hudObject->AddComponent<显示UI脚本>()->字幕显示文本 =
            hudObject->CreateChild("字幕")->AddComponent<engine::UIText>();
        world_.CreateObject("全局管理")->AddComponent<全局管理脚本>();
        service_ = world_.CreateObject("秘卷通灵功能")->AddComponent<秘卷通灵功能>();
    }

    // Health is written after one step, so whatever the fighter sets up in its first frame cannot
    // overwrite the numbers a test asks for. The world owns the returned fighter.
    Character* MakeFighter(int 总血量, int 当前血量) {
        engine::GameObject* root = world_.CreateObject("测试角色(Clone)");
        root->transform()->localPosition = {2, -2, 0};
        Character* c = summon_test::添加裸角色(root);
        world_.Step(1.0f / 60);
        c->总血量 = 总血量;
        c->当前血量 = 当前血量;
        return c;
    }

    void Frames(int n, float dt = kEighth) {
        for (int i = 0; i < n; ++i) world_.Step(dt);
    }

    engine::World world_;
    秘卷通灵功能* service_ = nullptr;
};

// ---- 愈 -----------------------------------------------------------------------------------------

TEST_F(SpecialScriptTest, HealTicksFiveTimesEveryOneAndAHalfSecondsThenGoes) {
    Character* c = MakeFighter(10000, 1000);
    service_->秘卷("愈", c);
    EXPECT_EQ(c->当前血量, 1400);  // 4 % at once
    ASSERT_NE(c->gameObject()->GetComponent<愈脚本>(), nullptr);
    for (int tick = 1; tick <= 5; ++tick) {
        // Eleven frames make 1.375 s, just short of the interval, and the twelfth lands exactly on
        // 1.5 s. A tick is worth 0.8 % of the maximum, 80 of 10000, so the third one takes health
        // from 1560 to 1640.
        Frames(11);
        EXPECT_EQ(c->当前血量, 1400 + 80 * (tick - 1)) << "just before tick " << tick;
        Frames(1);
        EXPECT_EQ(c->当前血量, 1400 + 80 * tick) << "at tick " << tick;
    }
    EXPECT_EQ(c->gameObject()->GetComponent<愈脚本>(), nullptr);
    // Two more intervals pass with no change: 1000 + 400 at once + 5 * 80 = 1800 is the final
    // total.
    Frames(24);
    EXPECT_EQ(c->当前血量, 1800);
}

// The immediate 4 % is kept in each case; a hit costs just the ticks still to come. With 18 frames
// (2.25 s) the tick at frame 12 has already landed, hence 1000 + 400 + 80 = 1480.
TEST_F(SpecialScriptTest, HealStopsAsSoonAsTheFighterIsHit) {
    struct Case {
        const char* 说明;
        int 受击前帧数;  // frames of 1/8 s before the hit
        int 预期血量;
    } cases[] = {
        {"hit before the first tick", 6, 1400},
        {"hit between the first and second tick", 18, 1480},
        {"already being hit when the scroll is used", 0, 1400},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.说明);
        Character* c = MakeFighter(10000, 1000);
        auto 受击 = [c] {
            c->受击状态 = "僵直";
            c->僵直计时 = 10;  // held until the test releases it
        };
        // For zero frames the fighter is put into the hit state before the scroll is used, so the
        // heal starts on a fighter already staggered.
        if (k.受击前帧数 == 0) 受击();
        service_->秘卷("愈", c);
        Frames(k.受击前帧数);
        受击();
        Frames(1);
        EXPECT_EQ(c->gameObject()->GetComponent<愈脚本>(), nullptr);
        // The hit state is lifted first, so a heal that had merely been paused would resume. Sixty
        // frames cover five whole intervals, enough for a leftover tick to show in the health.
        c->受击状态 = "无";
        c->僵直计时 = 0;
        Frames(60);
        EXPECT_EQ(c->当前血量, k.预期血量);
        // Destroying the base object takes the whole fighter out of the world before the next case
        // makes its own.
        world_.Destroy(c->底座对象());
        Frames(1);
    }
}

// With a maximum of 100 the first heal is 4, taking 10 to 14, while a tick of 0.8 truncates to 0
// as an integer.
TEST_F(SpecialScriptTest, HealTicksOfASmallMaximumTruncateToNothing) {
    Character* c = MakeFighter(100, 10);
    service_->秘卷("愈", c);
    EXPECT_EQ(c->当前血量, 14);
    // Five intervals of twelve frames plus one spare frame.
    Frames(12 * 5 + 1);
    EXPECT_EQ(c->当前血量, 14);
    EXPECT_EQ(c->gameObject()->GetComponent<愈脚本>(), nullptr);  // five ticks counted all the same
}

TEST_F(SpecialScriptTest, HealCountsScaledTimeSoAPauseHoldsIt) {
    Character* c = MakeFighter(10000, 1000);
    service_->秘卷("愈", c);
    // Forty frames would hold three intervals at normal speed. After the release a full twelve
    // frames are needed for the first tick, which shows that nothing was counted during the pause.
    world_.time.timeScale = 0;
    Frames(40);
    EXPECT_EQ(c->当前血量, 1400);
    world_.time.timeScale = 1;
    Frames(12);
    EXPECT_EQ(c->当前血量, 1480);
}

TEST_F(SpecialScriptTest, ASecondHealWhileTheFirstRunsStaysIdleAndRestartsNothing) {
    Character* c = MakeFighter(10000, 1000);
    service_->秘卷("愈", c);
    Frames(6);
    service_->秘卷("愈", c);  // 400 more at once; the first component only re-binds
    EXPECT_EQ(c->当前血量, 1800);
    std::vector<愈脚本*> scripts = c->gameObject()->GetComponents<愈脚本>();
    ASSERT_EQ(scripts.size(), 2u);
    EXPECT_TRUE(scripts[0]->是否启用);
    EXPECT_FALSE(scripts[1]->是否启用);
    // Six frames before the second scroll and six after it make the twelve of the first interval.
    // Had the second use restarted the timer, health would still be 1800 here instead of 1880.
    Frames(6);  // the first tick keeps its own timing
    EXPECT_EQ(c->当前血量, 1880);
}

TEST_F(SpecialScriptTest, ScriptsWhoseFighterIsGoneDoNothing) {
    Character* c = MakeFighter(10000, 1000);
    // The object is fetched beforehand because c must not be dereferenced once the component is
    // destroyed. heal and boil stay readable since their object survives.
    engine::GameObject* body = c->gameObject();
    auto* heal = body->AddComponent<愈脚本>();
    auto* boil = body->AddComponent<沸蒸脚本>();
    heal->初始化(c);
    boil->初始化(c);
    world_.Destroy(c);  // the fighter component alone goes; its object stays
    Frames(60);
    EXPECT_EQ(heal->回血计数, 0);
    EXPECT_EQ(boil->持续计数, 0);
}

TEST_F(SpecialScriptTest, ScriptsAreIdleUntilInitialised) {
    Character* c = MakeFighter(10000, 1000);
    auto* heal = c->gameObject()->AddComponent<愈脚本>();
    auto* boil = c->gameObject()->AddComponent<沸蒸脚本>();
    Frames(60);
    EXPECT_EQ(heal->回血计时, 0);
    EXPECT_EQ(boil->持续计时, 0);
    EXPECT_EQ(c->当前血量, 1000);
}

TEST_F(SpecialScriptTest, ACopyOfTheLiveFighterDoesNotCarryTheRunningScripts) {
    Character* c = MakeFighter(10000, 1000);
    service_->秘卷("愈", c);
    service_->秘卷("沸蒸", c);
    Frames(6);
    // The copy is made from the base object, so the fighter's whole hierarchy is duplicated while
    // both scripts are part-way through their first interval.
    engine::GameObject* copyRoot = world_.Instantiate(*c->底座对象());
    ASSERT_NE(copyRoot, nullptr);
    Character* copy = copyRoot->GetComponentInChildren<Character>(true);
    ASSERT_NE(copy, nullptr);
    // The copied health is overwritten with a known value, so a single heal on the copy would show
    // as a difference from 1000.
    copy->当前血量 = 1000;
    Frames(1);
    EXPECT_EQ(copy->gameObject()->GetComponent<愈脚本>(), nullptr);
    EXPECT_EQ(copy->gameObject()->GetComponent<沸蒸脚本>(), nullptr);
    // The original has now run 6 + 1 + 12 = 19 frames: past the tick at frame 12, short of the one
    // at frame 24, so it stands at 1480.
    Frames(12);
    EXPECT_EQ(copy->当前血量, 1000);
    EXPECT_EQ(c->当前血量, 1480);  // the original keeps ticking
    ASSERT_NE(c->gameObject()->GetComponent<愈脚本>(), nullptr);
}

// ---- 沸蒸 ---------------------------------------------------------------------------------------

TEST_F(SpecialScriptTest, BoilSpawnsSevenLastingBurstsAtTheCurrentBaseEvenWhenHit) {
    Character* c = MakeFighter(10000, 10000);
    service_->秘卷("沸蒸", c);
    ASSERT_NE(c->gameObject()->GetComponent<沸蒸脚本>(), nullptr);
    const float dt = 0.05f;
    std::vector<float> times;
    std::vector<float> offsets;  // spawn x minus the base x at that moment
    float t = 0;
    // 120 frames of 0.05 s make 6 s. The seventh burst is due at 4.9 s and an eighth would fall at
    // 5.6 s, so a surplus burst would be caught by the count.
    for (int frame = 0; frame < 120; ++frame) {
        // The base moves 1.4 units between two bursts 0.7 s apart, so a burst placed at a
        // remembered position would fail the offset check. The hit at frame 30 (1.5 s) falls
        // between the second and third burst.
        c->底座位置->localPosition.x = static_cast<float>(frame) * 0.1f;  // the fighter walks
        if (frame == 30) {  // hits do not cancel the aura
            c->受击状态 = "僵直";
            c->僵直计时 = 100;
        }
        world_.Step(dt);
        t += dt;
        for (攻击特效脚本* s : world_.FindObjectsOfType<攻击特效脚本>()) {
            // The effect script may sit below its effect's base object, so the animator and the
            // position are looked up from that base when one is set.
            engine::GameObject* root = s->特效底座 ? s->特效底座.Get() : s->gameObject();
            auto* a = root->GetComponent<engine::Animator>();
            if (!a) a = root->GetComponentInChildren<engine::Animator>(true);
            if (!a || a->CurrentStateName() != "沸蒸持续") continue;
            // Bursts last longer than a frame and turn up again in later scans. Normalized time
            // times clip length gives the seconds played, and a burst is recorded while that is no
            // more than one frame.
            if (a->NormalizedTime() * a->CurrentClipLength() > dt + 1e-4f) continue;  // not new this frame
            times.push_back(t);
            offsets.push_back(root->transform()->position().x - c->底座位置->position().x);
        }
    }
    ASSERT_EQ(times.size(), 7u);
    for (size_t i = 0; i < times.size(); ++i) {
        // Bursts can appear on frame boundaries alone, so one frame of tolerance is allowed around
        // multiples of 0.7 s, such as 2.1 s for the third.
        EXPECT_NEAR(times[i], 0.7f * static_cast<float>(i + 1), dt + 1e-3f) << "burst " << i;
        EXPECT_NEAR(offsets[i], 0, 1e-3f) << "burst " << i;
    }
    EXPECT_EQ(c->gameObject()->GetComponent<沸蒸脚本>(), nullptr);
}

// ---- red packets --------------------------------------------------------------------------------

class SpecialScriptRedPacketTest : public SpecialScriptTest {
protected:
    // A packet owned by `owner`, falling in "红包0".
    新春木龙红包脚本* MakePacket(Character* owner) {
        // These clips carry a name, length and frame rate but no events, so the tests call B动画事件
        // themselves. The first step comes before 初始化, and the last one lets the switch to "红包0"
        // take effect before the packet is handed out.
        engine::GameObject* o = world_.CreateObject("新春木龙(Clone)");
        auto* animator = o->AddComponent<engine::Animator>();
        for (const char* name : {"红包0", "红包1", "红包2"}) {
            auto clip = std::make_shared<engine::AnimationClip>();
            clip->name = name;
            clip->length = 3;
            clip->frameRate = 30;
            animator->AddClip(clip);
        }
        auto* packet = o->AddComponent<新春木龙红包脚本>();
        world_.Step(1.0f / 60);
        packet->初始化(owner, owner->角色归属, 1, "暂无", 0);
        packet->特效转阶段("红包0", 0);
        world_.Step(1.0f / 60);
        return packet;
    }
    // The fighter's body collider, as the engine reports it to the packet's trigger area.
    engine::TriggerArea* BodyOf(Character* c) {
        // An existing collider is reused, so repeated calls for one fighter return the same area
        // rather than stacking new ones.
        auto* box = c->gameObject()->GetComponent<engine::BoxTrigger>();
        return box ? box : c->gameObject()->AddComponent<engine::BoxTrigger>();
    }
    std::string ClipOf(新春木龙红包脚本* p) { return p->特效动画->CurrentStateName(); }
};

TEST_F(SpecialScriptRedPacketTest, OnlyTheSummonerTakesAnOpenPacketAndOnlyOnce) {
    Character* owner = MakeFighter(10000, 10000);
    Character* mate = MakeFighter(10000, 10000);
    新春木龙红包脚本* p = MakePacket(owner);
    p->红包初始化();
    // 红包初始化 draws the size at random, so the flag is set afterwards to make this packet small
    // whatever was drawn.
    p->是否大包 = false;
    p->B动画事件(5);  // still falling in "红包0": ignored
    EXPECT_FALSE(p->是否可以拾取);
    // The same event 5 that was ignored while falling opens the window once "红包1" is playing;
    // event 1 then closes it and event 7 opens it again.
    p->特效转阶段("红包1", 0);
    world_.Step(1.0f / 60);
    p->B动画事件(5);
    EXPECT_TRUE(p->是否可以拾取);
    p->B动画事件(1);
    EXPECT_FALSE(p->是否可以拾取);
    owner->通灵冷却计时 = 1;
    p->OnBoxEnter(BodyOf(owner));  // window closed
    EXPECT_FLOAT_EQ(owner->通灵冷却计时, 1);
    p->B动画事件(7);
    p->OnBoxEnter(BodyOf(mate));  // a team-mate leaves it
    EXPECT_TRUE(p->是否可以拾取);
    p->OnBoxEnter(BodyOf(owner));
    EXPECT_FALSE(p->是否可以拾取);
    EXPECT_FLOAT_EQ(owner->通灵冷却计时, -1);  // a small packet at 1 s leaves it at -1 s
    p->OnBoxEnter(BodyOf(owner));
    EXPECT_FLOAT_EQ(owner->通灵冷却计时, -1);
    // The damage bonus is read after a further step, whereas the cooldown changes within the
    // OnBoxEnter call itself.
    world_.Step(1.0f / 60);
    EXPECT_NEAR(owner->伤害加成, 0.05f, 1e-6f);
    EXPECT_NEAR(mate->伤害加成, 0, 1e-6f);
}

TEST_F(SpecialScriptRedPacketTest, ABigPacketMakesTheSummonReady) {
    Character* owner = MakeFighter(10000, 10000);
    新春木龙红包脚本* p = MakePacket(owner);
    p->是否大包 = true;
    p->特效转阶段("红包2", 0);
    world_.Step(1.0f / 60);
    p->B动画事件(3);
    // Seven seconds drop straight to 0; the small packet's cut of 2 s would have left 5.
    owner->通灵冷却计时 = 7;
    p->OnBoxEnter(BodyOf(owner));
    EXPECT_FLOAT_EQ(owner->通灵冷却计时, 0);
    world_.Step(1.0f / 60);
    EXPECT_NEAR(owner->伤害加成, 0.1f, 1e-6f);
    EXPECT_EQ(ClipOf(p), "红包2");
}

TEST_F(SpecialScriptRedPacketTest, OnePacketInTenIsBigAndItsClipSaysSo) {
    Character* owner = MakeFighter(10000, 10000);
    新春木龙红包脚本* p = MakePacket(owner);
    engine::Random::Seed(99);
    int big = 0;
    for (int i = 0; i < 2000; ++i) {
        p->红包初始化();
        if (p->是否大包) ++big;
    }
    // One in ten of 2000 draws gives a mean of 200 with a standard deviation of about 13, so the
    // bounds lie more than four deviations out. The seed set above keeps the count repeatable.
    EXPECT_GT(big, 140);
    EXPECT_LT(big, 260);
    p->红包初始化();
    world_.Step(1.0f / 60);
    EXPECT_EQ(ClipOf(p), p->是否大包 ? "红包2" : "红包1");
}

// ---- war blessings ------------------------------------------------------------------------------

class SpecialScriptBlessingTest : public SpecialScriptRedPacketTest {
protected:
    // The content blessing as the director places it, owned by `owner` on the own side.
    群雄大战祝福脚本* SpawnBlessing(Character* owner) {
        // The blessing is spawned through the owner's own effect path rather than assembled by
        // hand, so it brings its real clips. A failed spawn comes back as nullptr, which the
        // callers assert on.
        engine::GameObject* o = owner->生成攻击特效(engine::Resources::Load("群雄大战祝福"), {0, -2}, {1, 1}, 1,
                                                     "群雄大战祝福", owner, "己方", "暂无", 0);
        return o ? o->GetComponentInChildren<群雄大战祝福脚本>(true) : nullptr;
    }
    // This hides the packet overload of the same name from the base fixture; inside this fixture
    // ClipOf takes a blessing.
    std::string ClipOf(群雄大战祝福脚本* b) { return b->特效动画->CurrentStateName(); }
};

TEST_F(SpecialScriptBlessingTest, TheAppearanceClipDrawsABlessingThatOpensItsWindow) {
    ASSERT_TRUE(engine::Resources::Has("群雄大战祝福"));
    Character* owner = MakeFighter(10000, 10000);
    群雄大战祝福脚本* b = SpawnBlessing(owner);
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->是否可以拾取);
    bool opened = false;
    // No event is raised by hand here: stepping the world alone must open the window, within 4 s
    // at most. The draw is random, so any of the seven clip names is accepted.
    for (int i = 0; i < 120 && !opened; ++i) {
        world_.Step(1.0f / 30);
        opened = b->是否可以拾取;
    }
    EXPECT_TRUE(opened);
    const std::string clip = ClipOf(b);
    bool known = false;
    for (int r = 0; r < 7; ++r) known = known || clip == 群雄大战祝福脚本::祝福片段(r);
    EXPECT_TRUE(known) << clip;
}

TEST_F(SpecialScriptBlessingTest, OnlyAPlayerControlledFighterOfItsSideTakesIt) {
    // Each fighter isolates one condition: ai owns the blessing but has no control flag, foe has
    // the flag but the wrong side, and player has 是否副控 alone, which must be enough.
    Character* ai = MakeFighter(10000, 5000);
    Character* foe = MakeFighter(10000, 5000);
    foe->角色归属 = "敌方";
    foe->是否主控 = true;
    Character* player = MakeFighter(10000, 5000);
    player->是否副控 = true;
    Character* second = MakeFighter(10000, 5000);
    second->是否主控 = true;
    群雄大战祝福脚本* b = SpawnBlessing(ai);
    ASSERT_NE(b, nullptr);
    world_.Step(1.0f / 60);
    // The drawn blessing is replaced by a fixed one whose effect can be read from health: 30 % of
    // 10000 takes 5000 to 8000.
    b->特效转阶段("群雄大战祝福命", 0);
    world_.Step(1.0f / 60);
    b->B动画事件(1);
    b->OnBoxEnter(BodyOf(ai));   // computer-controlled: walks through
    b->OnBoxEnter(BodyOf(foe));  // the other side: never
    EXPECT_TRUE(b->是否可以拾取);
    b->OnBoxEnter(BodyOf(player));
    b->OnBoxEnter(BodyOf(second));  // same frame, second reported: finds it taken
    EXPECT_EQ(player->当前血量, 8000);
    EXPECT_EQ(second->当前血量, 5000);
    EXPECT_EQ(ai->当前血量, 5000);
    EXPECT_EQ(foe->当前血量, 5000);
    world_.Step(1.0f / 60);
    EXPECT_EQ(ClipOf(b), "群雄大战祝福拾取");
}

TEST_F(SpecialScriptBlessingTest, EachBlessingGivesItsOwnBonusAndSubtitle) {
    struct Case {
        const char* 片段;
        const char* 字幕;  // nullptr: no blessing subtitle
    } cases[] = {
        {"群雄大战祝福攻", nullptr},       {"群雄大战祝福韧", "韧之祝福！"}, {"群雄大战祝福土", "土之祝福！"},
        {"群雄大战祝福命", "命之祝福！"}, {"群雄大战祝福风", "风之祝福！"}, {"群雄大战祝福火", "火之祝福！"},
        {"群雄大战祝福暴", "暴走祝福！"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.片段);
        // The caption is cleared so that text left by the previous case cannot satisfy or spoil
        // the check below.
        显示UI脚本::Instance->字幕显示文本->text = "";
        Character* c = MakeFighter(10000, 5000);
        c->是否主控 = true;
        // Three steps of 1/60 s follow, about 0.05 s in all, so an untouched cooldown stays near
        // 19.95 and clears the bound of 19, while 暴 must bring it down to 0.1 or less.
        c->秘卷冷却计时 = 20;
        // Armour is compared as a difference, so the test does not depend on the value a new
        // fighter starts with.
        const float armourBefore = c->叠加防御力;
        群雄大战祝福脚本* b = SpawnBlessing(c);
        ASSERT_NE(b, nullptr);
        world_.Step(1.0f / 60);
        b->特效转阶段(k.片段, 0);
        world_.Step(1.0f / 60);
        b->B动画事件(1);
        b->OnBoxEnter(BodyOf(c));
        world_.Step(1.0f / 60);
        const std::string clip = k.片段;
        EXPECT_EQ(c->当前血量, clip == "群雄大战祝福命" ? 8000 : 5000);
        EXPECT_EQ(c->是否霸体, clip == "群雄大战祝福韧");
        EXPECT_NEAR(c->伤害加成, clip == "群雄大战祝福攻" ? 0.3f : 0.0f, 1e-6f);
        EXPECT_NEAR(c->叠加防御力 - armourBefore, clip == "群雄大战祝福土" ? 4.0f : 0.0f, 1e-6f);
        if (clip == "群雄大战祝福暴") EXPECT_LE(c->秘卷冷却计时, 0.1f + 1e-4f);
        else EXPECT_GT(c->秘卷冷却计时, 19.0f);
        const std::string& shown = 显示UI脚本::Instance->字幕显示文本->text;
        if (k.字幕) EXPECT_EQ(shown, k.字幕);
        else EXPECT_EQ(shown.find("祝福"), std::string::npos) << shown;  // only the buff's own caption
        world_.Destroy(c->底座对象());
        world_.Step(1.0f / 60);
    }
}

// ---- 幻分身 ---------------------------------------------------------------------------------------

TEST_F(SpecialScriptTest, APhantomCloneKeepsTheDirectionItsScriptGivesIt) {
    struct Case {
        const char* side;
        bool inBattle;
    } cases[] = {{"己方", true}, {"敌方", true}, {"己方", false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.side) + (k.inBattle ? " in battle" : " outside a battle"));
        战斗通用事件* director = 战斗通用事件::Instance.Get();
        ASSERT_NE(director, nullptr);
        director->是否战斗状态 = k.inBattle;
        // The bounds are wide so that the map edge does not cut short the clone's walk to the
        // left.
        director->地图x轴边缘 = {-50, 50};
        director->地图y轴边缘 = {-5, 5};
        Character* c = MakeFighter(10000, 10000);
        c->角色归属 = k.side;
        c->设置朝向(-1);
        service_->秘卷("幻分身", c);
        幻分身脚本* driver = nullptr;
        // The clone may take some frames to appear, so the search polls for up to half a second.
        // It keeps whichever driver it finds, which relies on the clone of the previous case
        // having been destroyed.
        for (int i = 0; i < 30 && !driver; ++i) {
            world_.Step(1.0f / 60);
            for (幻分身脚本* d : world_.FindObjectsOfType<幻分身脚本>()) driver = d;
        }
        ASSERT_NE(driver, nullptr);
        Character* clone = driver->绑定角色.Get();
        ASSERT_NE(clone, nullptr);
        const float start = clone->底座位置->position().x;
        // One second of walking gives anything that overwrites the input direction time to do so;
        // the clone must also have really moved more than 0.5 units left.
        for (int i = 0; i < 60; ++i) world_.Step(1.0f / 60);
        EXPECT_FLOAT_EQ(clone->输入方向.x, -1) << "the controls never overwrite it";
        EXPECT_FLOAT_EQ(clone->攻击方向.x, -1);
        EXPECT_LT(clone->底座位置->position().x, start - 0.5f) << "it walks the way it was sent";
        world_.Destroy(clone->底座对象());
        world_.Destroy(c->底座对象());
        world_.Step(1.0f / 60);
    }
}

}  // namespace
