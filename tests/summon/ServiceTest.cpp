// The scroll and summon service: the two catalogues (cooldowns, charges, what is spawned where),
// the timed stat buffs and the member switch of the endless squad.
#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/战斗通用事件.h"
#include "battle/显示UI脚本.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SpriteView.h"
#include "engine/Transform.h"
#include "engine/UIText.h"
#include "engine/World.h"
#include "fighter/Character.h"
#include "fighter/攻击特效脚本.h"
#include "fighter/纯特效脚本.h"
#include "fighter/负面效果脚本.h"
#include "state/ObjectPool.h"
#include "state/全局管理脚本.h"
#include "summon/秘卷通灵功能.h"
#include "tests/summon/SummonTestScene.h"

namespace {

// One frame at 60 per second, used where a test needs hooks and clip requests to take effect while
// as little time as possible passes.
constexpr float kFrame = 1.0f / 60.0f;

// Every clip the catalogues ask the spawned objects to play.
const std::vector<std::string>& 全部片段() {
    // Built once on first use and kept for the whole run, so the returned reference stays valid
    // and the catalogues are not walked again.
    static const std::vector<std::string> clips = [] {
        std::vector<std::string> c = 秘卷通灵功能::秘卷名称表();
        for (const std::string& n : 秘卷通灵功能::通灵名称表()) c.push_back(n);
        // Clips whose names are not catalogue names, such as the three variants of 粽子 or the buff
        // icons, have to be listed by hand. A catalogue row that plays a new clip of this sort
        // needs it added here.
        for (const char* extra :
             {"粽子1", "粽子2", "粽子3", "幻影剑受击", "时空间特效缩小", "时空间特效放大", "攻击增加", "攻击减少",
              "防御增加", "移速增加", "移速减少", "通灵印", "新春熊猫", "Yarvolt砸地", "Ravindt吸", "Ambrisk强化",
              "Ambrisk新春", "怒鬼1", "怒鬼2", "怒鬼3", "Ulvick攻击", "Hendrisk大笑", "待机", "复", "愈"})
            c.push_back(extra);
        return c;
    }();
    return clips;
}

// Effect templates that content does not define yet get a stand-in of the right kind: an
// animator that knows every clip, and an attack-effect or pure-effect script.
void 准备模板() {
    // The suite hook runs once for ServiceTest and again for ServiceSquadTest, which inherits it,
    // so the flag keeps the templates from being registered twice.
    static bool done = false;
    if (done) return;
    done = true;
    if (!engine::Resources::Has("buff特效")) engine::Resources::LoadAll();
    // These names get a pure-effect script and the remaining ones an attack-effect script. The
    // choice decides whether a spawned object turns up in NewPureEffects or in NewEffects.
    const std::set<std::string> pure = {"灵能", "buff特效", "通灵印", "时空间特效", "霸体"};
    // Clip names double as template names here, so a few templates are made that no row spawns;
    // the set drops names that occur in both sources.
    std::set<std::string> names(全部片段().begin(), 全部片段().end());
    names.insert(pure.begin(), pure.end());
    for (const std::string& name : names) summon_test::添加替身模板(name, 全部片段(), true, pure.count(name) > 0);
}

// What a spawned object looks like one frame later.
struct 生成物 {
    std::string 名称;  // object name without "(Clone)"
    // Clip that is current after the frame in Settle; empty if the object has no animator.
    std::string 动画;
    // Position at the moment of spawning as recorded by Settle, not where the object has moved to
    // since.
    engine::Vec3 位置;
    // Read from the attack-effect script, as are the two strings below; a pure effect leaves it 0
    // and them empty.
    int 特殊序号 = 0;
    std::string 特殊功能;
    std::string 归属;
};

// Looks for the animator on the root first and then below it, because an effect may have a base
// object with the animated part as a child.
std::string 片段of(engine::GameObject* root) {
    engine::Animator* a = root->GetComponent<engine::Animator>();
    if (!a) a = root->GetComponentInChildren<engine::Animator>(true);
    return a ? a->CurrentStateName() : std::string();
}

// The fighter is split over two objects: the root carries the position on the ground, while the
// character component sits on the body below it, whose local y is the height. Tests move and
// destroy the root.
struct 测试角色 {
    engine::GameObject* root = nullptr;
    Character* c = nullptr;
};

class ServiceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { 准备模板(); }

    void SetUp() override {
        // The pool is shared by the whole process while the world is rebuilt for each test, so it
        // is initialised again before anything is spawned.
        ObjectPool::Instance().对象池初始化();
        // A fixed seed makes random draws repeat from run to run.
        engine::Random::Seed(11);
        director_ = world_.CreateObject("战斗通用事件")->AddComponent<战斗通用事件>();
        engine::GameObject* hudObject = world_.CreateObject("显示UI");
        hud_ = hudObject->AddComponent<显示UI脚本>();
        // The caption label is created and attached by hand; Caption() reads the text the service
        // shows through it.
        hud_->字幕显示文本 = hudObject->CreateChild("字幕")->AddComponent<engine::UIText>();
        global_ = world_.CreateObject("全局管理")->AddComponent<全局管理脚本>();
        service_ = world_.CreateObject("秘卷通灵功能")->AddComponent<秘卷通灵功能>();
        // Stops at once if another instance still counts as the live one, since the tests would
        // then be looking at the wrong service.
        ASSERT_EQ(秘卷通灵功能::Instance.Get(), service_);
    }

    // A started fighter whose base is at `base`, its body 1.5 above, facing `facing`, carrying
    // the scroll `scroll` (armed by the start hook).
    测试角色 MakeFighter(const std::string& rootName = "测试角色(Clone)", engine::Vec3 base = {2, -2, 0},
                         int facing = -1, const std::string& scroll = "", const std::string& side = "己方") {
        测试角色 f;
        f.root = world_.CreateObject(rootName);
        f.root->transform()->localPosition = base;
        f.c = summon_test::添加裸角色(f.root, side);
        // The scroll has to be bound before the frame below, because the start hook that arms its
        // charges runs in that frame.
        f.c->绑定秘卷 = scroll;
        Frame();
        f.c->设置朝向(facing);  // the start hook faces each side its own way
        // The height separates the two anchors an effect can have: with the default base,
        // something placed at the body stands at y -0.5 and something placed at the ground at y
        // -2.
        f.c->transform()->localPosition = {0, 1.5f, 0};  // raised, as in a jump, until the next frame
        return f;
    }

    // Runs the start hooks of new objects and lets requested clips become current.
    void Frame() { world_.Step(kFrame); }
    void Run(float seconds) {
        // The small tolerance absorbs rounding in the summed time. Run(0.2f) takes four steps of
        // 0.05; without it a sum slightly below 0.2 would add a fifth.
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f) world_.Step(0.05f);
    }

    // Attack effects and pure effects that are live now and were not before `Mark()`, with the
    // position they were given (taken by `Settle()` before a frame lets them move) and the clip
    // they play once that frame has made it current.
    void Settle() {
        // Has to run after the service call and before the effects are read. Positions are stored
        // first and the frame comes last, because that frame makes the clips current but may also
        // move the objects.
        for (攻击特效脚本* s : world_.FindObjectsOfType<攻击特效脚本>()) {
            engine::GameObject* root = s->特效底座 ? s->特效底座.Get() : s->gameObject();
            // Two different keys are in use: seen_ holds the object with the script, placed_ the
            // base object if there is one. NewEffects picks the root in the same way, so its
            // lookup matches.
            if (!seen_.count(s->gameObject())) placed_[root] = root->transform()->position();
        }
        for (纯特效脚本* s : world_.FindObjectsOfType<纯特效脚本>())
            if (!seen_.count(s->gameObject())) placed_[s->gameObject()] = s->gameObject()->transform()->position();
        Frame();
    }
    engine::Vec3 PlacedAt(engine::GameObject* root) const {
        auto it = placed_.find(root);
        // An effect that was not recorded, for instance one that first appeared during the frame
        // in Settle, reports its present position.
        return it != placed_.end() ? it->second : root->transform()->position();
    }
    void Mark() {
        // Old positions are dropped together with the old set, so that a stale entry cannot answer
        // for an object spawned later.
        placed_.clear();
        seen_.clear();
        for (攻击特效脚本* s : world_.FindObjectsOfType<攻击特效脚本>()) seen_.insert(s->gameObject());
        for (纯特效脚本* s : world_.FindObjectsOfType<纯特效脚本>()) seen_.insert(s->gameObject());
    }
    std::vector<生成物> NewEffects() {
        // Only reads state, so it can be called repeatedly after one Settle with the same result.
        // The order is that of the world's search; tests that care about order sort the list
        // themselves.
        std::vector<生成物> out;
        for (攻击特效脚本* s : world_.FindObjectsOfType<攻击特效脚本>()) {
            if (seen_.count(s->gameObject())) continue;
            engine::GameObject* root = s->特效底座 ? s->特效底座.Get() : s->gameObject();
            out.push_back({ObjectPool::KeyOf(root->name), 片段of(root), PlacedAt(root), s->特殊序号,
                           s->特殊功能, s->归属});
        }
        return out;
    }
    std::vector<生成物> NewPureEffects() {
        std::vector<生成物> out;
        for (纯特效脚本* s : world_.FindObjectsOfType<纯特效脚本>()) {
            if (seen_.count(s->gameObject())) continue;
            // A pure effect has no separate base, so its own object supplies the name, the clip
            // and the position.
            engine::GameObject* root = s->gameObject();
            out.push_back({ObjectPool::KeyOf(root->name), 片段of(root), PlacedAt(root), 0, "", ""});
        }
        return out;
    }

    std::string Caption() const { return hud_->字幕显示文本->text; }

    engine::World world_;
    // The component pointers are borrowed: the world creates and owns the objects, and SetUp fills
    // the pointers again for each test.
    战斗通用事件* director_ = nullptr;
    显示UI脚本* hud_ = nullptr;
    全局管理脚本* global_ = nullptr;
    秘卷通灵功能* service_ = nullptr;
    // Objects with an effect script that were live at the last Mark, compared by address only.
    std::set<engine::GameObject*> seen_;
    std::map<engine::GameObject*, engine::Vec3> placed_;
};

// Compares within 0.0001 and leaves z out; the message names the object and clip, since several
// effects may be checked in one case.
void ExpectAt(const 生成物& e, float x, float y) {
    EXPECT_NEAR(e.位置.x, x, 1e-4f) << e.名称 << " " << e.动画;
    EXPECT_NEAR(e.位置.y, y, 1e-4f) << e.名称 << " " << e.动画;
}

// ---- scroll catalogue ------------------------------------------------------------------------

// Base (2, -2), body y -0.5, facing left: an offset k lands at x = 2 - k.
struct 秘卷例 {
    // Passed to the service and also bound to the fighter, so that a charge scroll is armed by the
    // start hook.
    const char* 名称;
    float 冷却;  // 0: spends one charge instead
    int 特效数;  // attack effects spawned
    const char* 模板;
    // Empty if the clip is not to be checked, as for 粽子, which picks one of three.
    const char* 动画;
    // First means largest x, then largest y, after the sort in the test. For a fighter facing left
    // that is the effect least far ahead or furthest behind.
    float x, y;  // where the first attack effect stands
};
// 朗枪 at x -5 has offset 7, since 2 - 7 = -5. 傀儡术 at x 4 has offset -2, so its first effect stands
// behind the fighter. A y of -0.5 is the height of the raised body, -2 the ground.
constexpr 秘卷例 k秘卷例[] = {
    {"灵能", 20, 0, "", "", 0, 0},
    {"禁用", 99, 0, "", "", 0, 0},
    {"雷电击", 15, 1, "雷电击", "雷电击", -1, -2},
    {"霸体", 30, 0, "", "", 0, 0},
    {"散", 23, 1, "散", "散", 2, -2},
    {"水缚术", 0, 1, "水缚术", "水缚术", -2, -2},
    {"怒", 26, 1, "怒", "怒", 2, -2},
    {"子弹", 19, 1, "子弹", "子弹", 0, -2},
    {"时空间", 20, 1, "时空间", "时空间", 2, -2},
    {"复", 25, 0, "", "", 0, 0},
    {"火炎阵", 25, 1, "火炎阵", "火炎阵", 2, -2},
    {"反", 22, 1, "反", "反", 2, 1.5f},
    {"风杀阵", 25, 1, "风杀阵", "风杀阵", 0.5f, -2},
    {"烈火矢", 20, 3, "烈火矢", "烈火矢", -1, -2},
    {"朗枪", 28, 1, "朗枪", "朗枪", -5, -2},
    {"毒池", 25, 1, "毒池", "毒池", 2, -2},
    {"鬼灯笼", 0, 1, "鬼灯笼", "鬼灯笼", 0, -2},
    {"气旋", 25, 1, "气旋", "气旋", -2, -2},
    {"傀儡术", 18, 2, "傀儡术", "傀儡术", 4, -1},
    {"斩龙剑", 16, 1, "斩龙剑", "斩龙剑", 2, -2},
    {"粽子", 0, 1, "粽子", "", -4, -2},
    {"幻分身", 20, 1, "傀儡术", "幻分身", 1, -2},
    {"扦插", 26, 1, "扦插", "扦插", -3, -2},
    {"Fimbrel", 18, 1, "Fimbrel", "Fimbrel", -2, -2},
    {"三连炮", 21, 1, "三连炮", "三连炮", -3.5f, -2},
    {"八连臭火", 22, 1, "八连臭火", "八连臭火", 0.5f, -2},
    {"水龙卷", 20, 1, "水龙卷", "水龙卷", 0, -2},
    {"愈", 24, 0, "", "", 0, 0},
    {"沸蒸", 23, 1, "沸蒸", "沸蒸", 2, -2},
    {"幻影剑", 22, 1, "幻影剑", "幻影剑", 2, -0.5f},
    {"传送门", 0, 1, "传送门", "传送门", 2, -0.5f},
};

TEST_F(ServiceTest, EveryScrollStartsItsCooldownOrSpendsACharge) {
    // A row added to the catalogue without a case here fails at once instead of going untested.
    ASSERT_EQ(std::size(k秘卷例), 秘卷通灵功能::秘卷名称表().size()) << "every catalogue row has a case";
    for (const 秘卷例& row : k秘卷例) {
        SCOPED_TRACE(row.名称);
        测试角色 f = MakeFighter("测试角色(Clone)", {2, -2, 0}, -1, row.名称);
        // Read before the scroll is used, so the test depends on one charge being spent and not on
        // how many the scroll starts with.
        const int charges = f.c->当前秘卷充能点;
        if (row.冷却 == 0) {
            EXPECT_TRUE(f.c->开启秘卷充能);
            EXPECT_GE(charges, 1);
        } else {
            EXPECT_FALSE(f.c->开启秘卷充能);
        }
        // Marked after the fighter exists and directly before the use, so only what the scroll
        // spawns is counted.
        Mark();
        service_->秘卷(row.名称, f.c);
        if (row.冷却 == 0) {
            EXPECT_EQ(f.c->当前秘卷充能点, charges - 1);
            EXPECT_EQ(f.c->秘卷冷却计时, 0) << "a charge scroll starts no cooldown";
        } else {
            // Checked before Settle, because a frame would already count the timer down.
            EXPECT_FLOAT_EQ(f.c->秘卷冷却计时, row.冷却);
        }
        Settle();
        std::vector<生成物> spawned = NewEffects();
        // Has to abort on a mismatch: the code below takes the first element, which an
        // unexpectedly empty list would not have.
        ASSERT_EQ(static_cast<int>(spawned.size()), row.特效数);
        if (row.特效数 == 0) {
            world_.Destroy(f.root);
            continue;
        }
        // The search order is not relied on, so the effects are sorted from right to left. For 烈火矢
        // that gives x -1, -7, -13, and the row is compared with -1.
        std::sort(spawned.begin(), spawned.end(), [](const 生成物& a, const 生成物& b) {
            return a.位置.x != b.位置.x ? a.位置.x > b.位置.x : a.位置.y > b.位置.y;
        });
        for (const 生成物& e : spawned) {
            EXPECT_EQ(e.名称, row.模板);
            if (*row.动画) {
                EXPECT_EQ(e.动画, row.动画);
            }
            EXPECT_EQ(e.归属, "己方");
            EXPECT_EQ(e.特殊功能, "暂无");
        }
        ExpectAt(spawned.front(), row.x, row.y);
        // Removing the fighter keeps it from standing in the scene while the next row is tried.
        world_.Destroy(f.root);
    }
}

TEST_F(ServiceTest, UnknownScrollNamesAndHitScrollsOtherThanThePhantomSwordDoNothing) {
    测试角色 f = MakeFighter();
    Mark();
    // The third name is a real one with a trailing blank: names have to match exactly.
    for (const char* name : {"", "暂无", "雷电击 ", "不存在"}) service_->秘卷(name, f.c);
    // Calls for the whole catalogue share one Mark, so a single scroll that reacted would show up
    // in the checks after the loop.
    for (const std::string& name : 秘卷通灵功能::秘卷名称表())
        if (name != "幻影剑") service_->受击秘卷(name, f.c);
    Settle();
    EXPECT_EQ(f.c->秘卷冷却计时, 0);
    EXPECT_TRUE(NewEffects().empty());
    EXPECT_TRUE(NewPureEffects().empty());

    service_->受击秘卷("幻影剑", f.c);
    Settle();
    // The phantom sword costs 32 s when used out of a hit, against 22 s in the catalogue, plays
    // another clip and stands on the ground instead of at body height.
    EXPECT_FLOAT_EQ(f.c->秘卷冷却计时, 32);
    std::vector<生成物> spawned = NewEffects();
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(spawned[0].名称, "幻影剑");
    EXPECT_EQ(spawned[0].动画, "幻影剑受击");
    ExpectAt(spawned[0], 2, -2);
}

TEST_F(ServiceTest, ScrollsWithEffectsOfTheirOwn) {
    // 灵能 raises the points above the maximum until the fighter's upkeep caps them.
    {
        测试角色 f = MakeFighter();
        f.c->当前奥义点数 = 3;
        Mark();
        service_->秘卷("灵能", f.c);
        // 3 + 2 = 5 straight after the call; the frame inside Settle then lets the upkeep cut it
        // to 4.
        EXPECT_EQ(f.c->当前奥义点数, 5);
        Settle();
        EXPECT_EQ(f.c->当前奥义点数, 4);
        std::vector<生成物> pure = NewPureEffects();
        ASSERT_EQ(pure.size(), 1u);
        EXPECT_EQ(pure[0].名称, "灵能");
        EXPECT_EQ(pure[0].动画, "灵能");
        ExpectAt(pure[0], 2, -0.5f);
        world_.Destroy(f.root);
    }
    // 复 takes 6 s off the three skill timers, within [0.1, 99]; a ready timer becomes 0.1.
    {
        测试角色 f = MakeFighter();
        // The three timers cover both outcomes: 0 and 3 would end below zero and are raised to
        // 0.1, while 10 simply becomes 4.
        f.c->一技能冷却计时 = 0;
        f.c->二技能冷却计时 = 10;
        f.c->奥义冷却计时 = 3;
        service_->秘卷("复", f.c);
        EXPECT_FLOAT_EQ(f.c->一技能冷却计时, 0.1f);
        EXPECT_FLOAT_EQ(f.c->二技能冷却计时, 4);
        EXPECT_FLOAT_EQ(f.c->奥义冷却计时, 0.1f);
        world_.Destroy(f.root);
    }
    // 霸体 gives 4.5 s of super-armour; 散 removes one damage-over-time component.
    {
        测试角色 f = MakeFighter();
        service_->秘卷("霸体", f.c);
        EXPECT_TRUE(f.c->是否霸体);
        EXPECT_FLOAT_EQ(f.c->霸体持续计时, 4.5f);
        // The damage component goes on the body object that also carries the character, which is
        // where the check below looks for it.
        f.c->gameObject()->AddComponent<负面效果脚本>();
        service_->秘卷("散", f.c);
        // The component is looked for only after a frame, giving the removal time to take effect.
        Frame();
        EXPECT_EQ(f.c->gameObject()->GetComponent<负面效果脚本>(), nullptr);
        service_->秘卷("散", f.c);  // nothing left to remove
        world_.Destroy(f.root);
    }
    // 愈 heals 4 % of the maximum at once.
    {
        测试角色 f = MakeFighter();
        f.c->总血量 = 12345;
        f.c->当前血量 = 5000;
        service_->秘卷("愈", f.c);
        // 4 % of 12345 is 493.8, and the fraction is dropped, so the gain is 493.
        EXPECT_EQ(f.c->当前血量, 5000 + 493);
        world_.Destroy(f.root);
    }
    // 沸蒸 adds two speed boosts.
    {
        测试角色 f = MakeFighter();
        service_->秘卷("沸蒸", f.c);
        // The boosts add up instead of replacing one another: 1.8 + 3.6 = 5.4.
        EXPECT_FLOAT_EQ(f.c->额外移速, 12 * 0.15f + 12 * 0.3f);
        world_.Destroy(f.root);
    }
}

TEST_F(ServiceTest, FireArrowsAimWithTheStickAndCountTheirIndexes) {
    // With a neutral stick the arrows are 6 apart on the ground. Aimed up or down, the x steps are
    // 4.5 and 5.5 and each later arrow is 2 higher or lower. The first arrow stands at the same
    // point in the three cases.
    struct Case {
        float aimY;
        float x[3];
        float y[3];
    } cases[] = {
        {0, {-1, -7, -13}, {-2, -2, -2}},
        {-1, {-1, -5.5f, -11}, {-2, -4, -6}},
        {1, {-1, -5.5f, -11}, {-2, 0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.aimY);
        测试角色 f = MakeFighter();
        f.c->输入方向 = {0, c.aimY};
        Mark();
        service_->秘卷("烈火矢", f.c);
        Settle();
        std::vector<生成物> arrows = NewEffects();
        ASSERT_EQ(arrows.size(), 3u);
        // Sorted by index and not by position, so the loop can check that the indexes run 1, 2, 3
        // and that each belongs to the right place.
        std::sort(arrows.begin(), arrows.end(), [](const 生成物& a, const 生成物& b) { return a.特殊序号 < b.特殊序号; });
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(arrows[i].特殊序号, i + 1);
            ExpectAt(arrows[i], c.x[i], c.y[i]);
        }
        world_.Destroy(f.root);
    }
}

TEST_F(ServiceTest, SpaceTimeScrollLeavesAMarkerOrJumpsBackToItsFlag) {
    // Faces right, unlike the other fighters here, so the jump leads towards larger x.
    测试角色 f = MakeFighter("测试角色(Clone)", {2, -2, 0}, 1);
    f.c->输入方向 = {0, 1};
    Mark();
    service_->秘卷("时空间", f.c);
    EXPECT_FLOAT_EQ(f.c->秘卷冷却计时, 20);
    // The jump happens within the call: 2 + 12 = 14 before any frame has run.
    EXPECT_FLOAT_EQ(f.root->transform()->position().x, 14) << "12 along the facing";
    Settle();
    std::vector<生成物> marker = NewEffects();
    ASSERT_EQ(marker.size(), 1u);
    // The marker stays at the point of departure, not at the point of arrival.
    ExpectAt(marker[0], 2, -2);
    std::vector<生成物> pure = NewPureEffects();
    ASSERT_EQ(pure.size(), 2u);
    // Sorted by x, the effect at the place left comes first and the one at the place reached
    // second.
    std::sort(pure.begin(), pure.end(), [](const 生成物& a, const 生成物& b) { return a.位置.x < b.位置.x; });
    EXPECT_EQ(pure[0].动画, "时空间特效缩小");
    ExpectAt(pure[0], 2, 0);
    EXPECT_EQ(pure[1].动画, "时空间特效放大");
    ExpectAt(pure[1], 14, 0);

    // The marker was triggered: the next use jumps (12 along the facing, 2 x stick y) and
    // spends the flag.
    f.c->特殊标志位表 = {"其他", "时空间强化"};
    // Cleared so that the value checked below can only come from the second use.
    f.c->秘卷冷却计时 = 0;
    f.c->输入方向 = {0, 1};
    Mark();
    service_->秘卷("时空间", f.c);
    // Jumping with the flag costs 25 s instead of the 20 s of the use that leaves a marker.
    EXPECT_FLOAT_EQ(f.c->秘卷冷却计时, 25);
    // Only the flag that was used is removed; an unrelated entry in the same list has to survive.
    EXPECT_EQ(f.c->特殊标志位表, std::vector<std::string>{"其他"});
    // The second jump starts where the first one ended: 14 + 12 = 26.
    EXPECT_FLOAT_EQ(f.root->transform()->position().x, 26);
    EXPECT_FLOAT_EQ(f.root->transform()->position().y, 0);
    Settle();
    EXPECT_TRUE(NewEffects().empty()) << "no marker this time";
    EXPECT_EQ(NewPureEffects().size(), 2u);
}

TEST_F(ServiceTest, RiceDumplingsPickEachOfTheirThreeClips) {
    std::set<std::string> clips;
    测试角色 f = MakeFighter();
    f.c->绑定秘卷 = "粽子";
    Frame();
    // Thirty uses give the pick ample room to show its variants. The set ignores repeats and
    // order, but a clip outside the expected three would still fail the comparison.
    for (int i = 0; i < 30; ++i) {
        // Refilled before each use; otherwise the charges would run out after a few rounds.
        f.c->当前秘卷充能点 = 3;
        Mark();
        service_->秘卷("粽子", f.c);
        EXPECT_EQ(f.c->当前秘卷充能点, 2);
        Settle();
        for (const 生成物& e : NewEffects()) clips.insert(e.动画);
    }
    EXPECT_EQ(clips, (std::set<std::string>{"粽子1", "粽子2", "粽子3"}));
}

TEST_F(ServiceTest, ChargeScrollsArmTheirCharges) {
    struct Case {
        const char* name;
        // Charges held at the start and the most that can be held. 水缚术 starts one short of its
        // maximum with 1 of 2, while 传送门 starts full.
        int start, max;
        float seconds;
    } cases[] = {{"水缚术", 1, 2, 22}, {"鬼灯笼", 2, 3, 14}, {"粽子", 2, 3, 18}, {"传送门", 2, 2, 18}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        测试角色 f = MakeFighter();
        service_->充能秘卷初始化(c.name, f.c);
        EXPECT_TRUE(f.c->开启秘卷充能);
        EXPECT_EQ(f.c->当前秘卷充能点, c.start);
        EXPECT_EQ(f.c->总秘卷充能点, c.max);
        EXPECT_FLOAT_EQ(f.c->秘卷充能总时间, c.seconds);
        world_.Destroy(f.root);
    }
    测试角色 f = MakeFighter();
    service_->充能秘卷初始化("雷电击", f.c);
    // An ordinary scroll leaves charging off and the maximum at 0.
    EXPECT_FALSE(f.c->开启秘卷充能);
    EXPECT_EQ(f.c->总秘卷充能点, 0);

    // The last charge gone, the key is refused until the next charge is complete.
    service_->充能秘卷初始化("水缚术", f.c);
    // 水缚术 starts with a single charge, so one use is enough to empty it.
    service_->秘卷("水缚术", f.c);
    EXPECT_EQ(f.c->当前秘卷充能点, 0);
    Run(0.2f);
    // The timer reads 0.2 and not 0 after the wait, and a timer above zero is what holds the key
    // back although the scroll itself starts no cooldown.
    EXPECT_FLOAT_EQ(f.c->秘卷冷却计时, 0.2f);
}

TEST_F(ServiceTest, AChargeScrollWithNoChargeLeftStaysAtNoCharge) {
    for (const char* name : {"水缚术", "鬼灯笼", "粽子", "传送门"}) {
        SCOPED_TRACE(name);
        测试角色 f = MakeFighter();
        service_->充能秘卷初始化(name, f.c);
        // Emptied by hand, which allows the service to be called directly with nothing to spend;
        // the count has to stop at 0 and not reach -1, even on a repeated call.
        f.c->当前秘卷充能点 = 0;
        service_->秘卷(name, f.c);
        EXPECT_EQ(f.c->当前秘卷充能点, 0);
        service_->秘卷(name, f.c);
        EXPECT_EQ(f.c->当前秘卷充能点, 0);
        world_.Destroy(f.root);
    }
}

// ---- summon catalogue ------------------------------------------------------------------------

struct 通灵例 {
    // Catalogue name, which can differ from the template and the clip: 新春熊猫 spawns the template 熊猫
    // with a clip of its own.
    const char* 名称;
    float 冷却;
    int 特效数;
    const char* 模板;
    // Empty for rows whose several effects play different clips, as with 怒鬼 and Ulvick.
    const char* 动画;
    float x, y;  // the first effect (largest x)
};
// Same scene as for the scrolls, so x = 2 - k holds here too: 熊猫 at -5 stands 7 ahead, 大象 at 6
// stands 4 behind. Summoners with special treatment are left to a test of their own.
constexpr 通灵例 k通灵例[] = {
    {"熊猫", 35, 1, "熊猫", "熊猫", -5, -2},
    {"新春熊猫", 35, 1, "熊猫", "新春熊猫", -5, -2},
    {"禁用", 999, 0, "", "", 0, 0},
    {"鲨鱼", 35, 1, "鲨鱼", "鲨鱼", 0, -2},
    {"西瓜", 30, 1, "西瓜", "西瓜", -1, -2},
    {"蛞蝓", 35, 1, "蛞蝓", "蛞蝓", -3, -2},
    {"Trosvin", 35, 1, "Trosvin", "Trosvin", 1, -2},
    {"忍犬", 30, 1, "忍犬", "忍犬", -0.5f, -2},
    {"大象", 35, 1, "大象", "大象", 6, -2},
    {"Yarvolt", 28, 1, "Yarvolt", "Yarvolt砸地", -2, -2},
    {"贝壳", 35, 1, "贝壳", "贝壳", -6, -2},
    {"Ravindt", 40, 1, "Ravindt", "Ravindt吸", -2, -2},
    {"Tendrisk", 35, 1, "Tendrisk", "Tendrisk", 4, -2},
    {"Zestrin", 35, 1, "Tendrisk", "Zestrin", 4, -2},
    {"Wendrik", 38, 1, "Wendrik", "Wendrik", 5, -2},
    {"Yostrel", 35, 1, "Yostrel", "Yostrel", -0.5f, -2},
    {"犀牛", 40, 1, "犀牛", "犀牛", 4, -2},
    {"Nestrom", 60, 1, "Nestrom", "Nestrom", 2, -0.5f},
    {"Bendrow", 35, 1, "Bendrow", "Bendrow", 5, -2},
    {"队长", 35, 1, "队长", "队长", 0, -2},
    {"怒鬼", 35, 3, "怒鬼", "", 6, -2},
    {"Sulvorn", 40, 1, "Sulvorn", "Sulvorn", -1, -2},
    {"Ambrisk", 40, 1, "Ambrisk", "Ambrisk", 0, -2},
    {"新春Ambrisk", 40, 1, "Ambrisk", "Ambrisk新春", 0, -2},
    {"螃蟹", 35, 1, "螃蟹", "螃蟹", 2, -2},
    {"Mendrask", 42, 1, "Mendrask", "Mendrask", 6, -2},
    {"Ubrell酱", 35, 1, "Ubrell酱", "Ubrell酱", 1, -2},
    {"鹰", 35, 1, "鹰", "鹰", 0, -2},
    {"骸骨骑士", 40, 1, "骸骨骑士", "骸骨骑士", -8, -2},
    {"Quorvask", 35, 1, "Quorvask", "Quorvask", 0, -2},
    {"新春木龙", 33, 1, "新春木龙", "新春木龙", -8, -2},
    {"Oskarn", 35, 1, "Oskarn", "电击", 0, -2},
    {"Ulvick", 40, 2, "Ulvick", "", 0, -2},
    {"星空Axvolm", 35, 1, "星空Axvolm", "星空Axvolm", 5, -2},
    {"古魔像", 40, 1, "古魔像", "古魔像", 2, -2},
    {"Dalvrok", 35, 1, "Dalvrok", "Dalvrok", -1, -2},
    {"Vostrim", 40, 1, "Vostrim", "Vostrim", 4, -2},
    {"Welmark", 35, 1, "Welmark", "Welmark", 3, -2},
    {"Hendrisk", 35, 1, "Hendrisk", "Hendrisk", -1, -2},
};

TEST_F(ServiceTest, EverySummonShowsTheSealAndStartsItsCooldown) {
    ASSERT_EQ(std::size(k通灵例), 秘卷通灵功能::通灵名称表().size()) << "every catalogue row has a case";
    for (const 通灵例& row : k通灵例) {
        SCOPED_TRACE(row.名称);
        测试角色 f = MakeFighter();
        Mark();
        service_->通灵(row.名称, f.c);
        // The fighter has no cooldown reduction, so the timer shows the catalogue value itself.
        EXPECT_FLOAT_EQ(f.c->通灵冷却计时, row.冷却);
        Settle();
        // A summon may bring other pure effects with it, so only the seals are counted.
        std::vector<生成物> seals;
        for (const 生成物& e : NewPureEffects())
            if (e.名称 == "通灵印") seals.push_back(e);
        ASSERT_EQ(seals.size(), 1u);
        EXPECT_EQ(seals[0].动画, "通灵印");
        // The seal appears one unit ahead of the fighter and on the ground: 2 - 1 = 1 when facing
        // left.
        ExpectAt(seals[0], 1, -2);

        std::vector<生成物> spawned = NewEffects();
        // Rows without effects, such as 禁用, still have to show the seal, which is why it is
        // checked before this count.
        ASSERT_EQ(static_cast<int>(spawned.size()), row.特效数);
        if (row.特效数 > 0) {
            std::sort(spawned.begin(), spawned.end(),
                      [](const 生成物& a, const 生成物& b) { return a.位置.x > b.位置.x; });
            for (const 生成物& e : spawned) {
                EXPECT_EQ(e.名称, row.模板);
                if (*row.动画) {
                EXPECT_EQ(e.动画, row.动画);
            }
                EXPECT_EQ(e.归属, "己方");
            }
            ExpectAt(spawned.front(), row.x, row.y);
        }
        world_.Destroy(f.root);
    }
}

TEST_F(ServiceTest, SummonCooldownsTakeTheReductionButTheBlockedSummonDoesNot) {
    测试角色 f = MakeFighter();
    f.c->通灵冷却缩减 = 40;
    service_->通灵("熊猫", f.c);
    // 35 - 40 would be negative; the result is held at a minimum of 0.5 s.
    EXPECT_FLOAT_EQ(f.c->通灵冷却计时, 0.5f);
    service_->通灵("禁用", f.c);
    EXPECT_FLOAT_EQ(f.c->通灵冷却计时, 999);

    // An unknown name shows only the seal.
    f.c->通灵冷却计时 = 0;
    Mark();
    service_->通灵("不存在", f.c);
    Settle();
    EXPECT_EQ(f.c->通灵冷却计时, 0);
    EXPECT_TRUE(NewEffects().empty());
    EXPECT_EQ(NewPureEffects().size(), 1u);
}

TEST_F(ServiceTest, SummonerSpecificRows) {
    // Sharks: the strong Jastrel gets three and +25 %, anyone else one and +15 %.
    struct Shark {
        const char* root;
        const char* form;
        int sharks;
        float bonus;
    } sharks[] = {{"Jastrel(Clone)", "强者", 3, 0.25f}, {"Jastrel(Clone)", "暂无", 1, 0.25f},
                  {"Cindrow(Clone)", "强者", 1, 0.15f}};
    for (const Shark& s : sharks) {
        SCOPED_TRACE(std::string(s.root) + s.form);
        测试角色 f = MakeFighter(s.root);
        // Set after the start hook has run and before the summon reads it.
        f.c->强化形态 = s.form;
        Mark();
        service_->通灵("鲨鱼", f.c);
        Settle();
        EXPECT_EQ(static_cast<int>(NewEffects().size()), s.sharks);
        EXPECT_FLOAT_EQ(f.c->伤害加成, s.bonus);
        world_.Destroy(f.root);
    }
    // New-year dragon: 28 s for four summoners, 33 s for the others.
    for (const char* root : {"Bostrem(Clone)", "Derrask(Clone)", "Emvolt(Clone)", "Amrelk(Clone)", "Bostrem"}) {
        SCOPED_TRACE(root);
        测试角色 f = MakeFighter(root);
        service_->通灵("新春木龙", f.c);
        // The object name has to match including its "(Clone)" suffix, so the plain name Bostrem
        // gets the ordinary 33 s.
        EXPECT_FLOAT_EQ(f.c->通灵冷却计时, std::string(root) == "Bostrem" ? 33 : 28);
        world_.Destroy(f.root);
    }
    // Hendrisk laughs only with the stick straight down.
    for (float y : {-1.0f, -0.7f}) {
        测试角色 f = MakeFighter();
        // Gives {0, -1} for straight down and {-0.7, -0.7} for a diagonal, which must count as an
        // ordinary use.
        f.c->输入方向 = {y == -1 ? 0.0f : -0.7f, y};
        Mark();
        service_->通灵("Hendrisk", f.c);
        Settle();
        std::vector<生成物> e = NewEffects();
        ASSERT_EQ(e.size(), 1u);
        EXPECT_EQ(e[0].动画, y == -1 ? "Hendrisk大笑" : "Hendrisk");
        // The super-armour comes with the laugh only.
        EXPECT_EQ(f.c->是否霸体, y == -1);
        world_.Destroy(f.root);
    }
    // Trosvin's partners, Ambrisk's partner, Ulvick's second object at a fixed point.
    {
        测试角色 f = MakeFighter("Fravolk(Clone)");
        Mark();
        service_->通灵("Trosvin", f.c);
        service_->通灵("Ulvick", f.c);
        // Ulvick is used last and has 40 s in the catalogue, but this summoner ends up with 35.
        EXPECT_FLOAT_EQ(f.c->通灵冷却计时, 35);
        Settle();
        std::vector<生成物> e = NewEffects();
        // One object from Trosvin and two from Ulvick, counted together because both calls follow
        // the same Mark.
        ASSERT_EQ(e.size(), 3u);
        // Counts the Ulvick object that plays the clip of the same name, so the position check
        // cannot pass merely because no such object was found.
        int fixed = 0;
        for (const 生成物& x : e) {
            if (x.名称 == "Trosvin") {
                EXPECT_EQ(x.特殊功能, "Fravolk");
            }
            if (x.动画 == "Ulvick") {
                ++fixed;
                ExpectAt(x, 0, -2);
            }
        }
        EXPECT_EQ(fixed, 1);
        world_.Destroy(f.root);
    }
    {
        测试角色 f = MakeFighter("Corrath(Clone)");
        Mark();
        service_->通灵("Ambrisk", f.c);
        Settle();
        ASSERT_EQ(NewEffects().size(), 1u);
        EXPECT_EQ(NewEffects()[0].动画, "Ambrisk强化");
        world_.Destroy(f.root);
    }
}

TEST_F(ServiceTest, AngryGhostsStayInsideTheArena) {
    测试角色 f = MakeFighter("测试角色(Clone)", {-14, -2, 0}, 1);
    // Set by hand, so the left edge lies just one unit behind the fighter.
    director_->地图x轴边缘 = {-15, 15};
    Mark();
    service_->通灵("怒鬼", f.c);
    Settle();
    std::vector<生成物> ghosts = NewEffects();
    ASSERT_EQ(ghosts.size(), 3u);
    // The clip names end in 1 to 3, so sorting by clip puts the ghosts in their numbered order.
    std::sort(ghosts.begin(), ghosts.end(), [](const 生成物& a, const 生成物& b) { return a.动画 < b.动画; });
    EXPECT_EQ(ghosts[0].动画, "怒鬼1");
    EXPECT_NEAR(ghosts[0].位置.x, -10, 1e-4f);
    EXPECT_NEAR(ghosts[1].位置.x, -14, 1e-4f);
    // The catalogue case shows one ghost 4 behind the fighter; from -14 that would be -18, outside
    // the arena, so it is moved to -15 + 0.2 = -14.8.
    EXPECT_NEAR(ghosts[2].位置.x, -14.8f, 1e-4f) << "clamped to the left edge + 0.2";
}

TEST_F(ServiceTest, SummonsUsedWhileHit) {
    测试角色 f = MakeFighter();
    Mark();
    // Dalvrok reacts to being used while hit and is tried on its own below; Oskarn depends on a
    // companion and gets a separate call.
    for (const std::string& name : 秘卷通灵功能::通灵名称表())
        if (name != "Dalvrok" && name != "Oskarn") service_->受击通灵(name, f.c);
    service_->受击通灵("Oskarn", f.c);  // no companion out
    Settle();
    EXPECT_EQ(f.c->通灵冷却计时, 0);
    EXPECT_TRUE(NewEffects().empty());
    EXPECT_TRUE(NewPureEffects().empty()) << "no seal while hit";

    service_->受击通灵("Dalvrok", f.c);
    // Used out of a hit it costs 45 s, compared with 35 s in the catalogue.
    EXPECT_FLOAT_EQ(f.c->通灵冷却计时, 45);
    Settle();
    std::vector<生成物> e = NewEffects();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].动画, "Dalvrok");
    EXPECT_EQ(e[0].特殊序号, 1);
    ExpectAt(e[0], -1, -2);
}

TEST_F(ServiceTest, TheCompanionSummonMarksItsOwner) {
    测试角色 f = MakeFighter();
    service_->通灵("Oskarn", f.c);
    // Compares the whole list, so the flag has to be entered exactly once.
    EXPECT_EQ(f.c->特殊标志位表, std::vector<std::string>{"Oskarn"});
    EXPECT_FLOAT_EQ(f.c->通灵冷却计时, 35);
}

// ---- timed stat buffs ------------------------------------------------------------------------

TEST_F(ServiceTest, BuffsAddShowAndTakeBackExactly) {
    enum Kind { AttackUp, AttackDown, Defence, CritRate, CritDamage };
    struct Case {
        Kind kind;
        float amount;
        // A pointer to the member lets one loop check different stats of the fighter.
        float Character::*stat;
        // Signed change to the stat. The attack reduction takes a positive amount and subtracts
        // it, whereas the defence call takes the sign from the amount: -0.12 lowers the stat, and
        // the caption shows the minus.
        float change;
        const char* caption;
        const char* icon;  // "" for none
        float iconX, iconY;
    } cases[] = {
        {AttackUp, 0.15f, &Character::伤害加成, 0.15f, "攻击增加15%", "攻击增加", 2, -0.5f},
        {AttackUp, 0.25f, &Character::伤害加成, 0.25f, "攻击增加25%", "攻击增加", 2, -0.5f},
        {AttackDown, 0.2f, &Character::伤害加成, -0.2f, "攻击削弱20%", "攻击减少", 2, -0.5f},
        {Defence, 0.3f, &Character::叠加防御力, 0.3f, "防御增加30%", "防御增加", 2, 2.5f},
        {Defence, -0.12f, &Character::叠加防御力, -0.12f, "防御减少-12%", "攻击减少", 2, -0.5f},
        {CritRate, 10, &Character::暴击率, 10, "暴击率加10%", "", 0, 0},
        {CritDamage, 0.5f, &Character::暴击倍率, 0.5f, "暴击伤害加50%", "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        测试角色 f = MakeFighter();
        // Starting values other than zero reveal a buff that overwrites the stat, or resets it to
        // zero at the end, instead of adding and subtracting.
        f.c->伤害加成 = 0.37f;
        f.c->叠加防御力 = 0.21f;
        // Read after the lines above, so it holds the prepared value of the stat this case is
        // about.
        const float before = f.c->*c.stat;
        Mark();
        switch (c.kind) {
            case AttackUp: service_->秘卷通灵加攻击(c.amount, 1, f.c); break;
            case AttackDown: service_->秘卷通灵减攻击(c.amount, 1, f.c); break;
            case Defence: service_->秘卷通灵加减防御(c.amount, 1, f.c); break;
            case CritRate: service_->通灵加暴击(c.amount, 1, f.c); break;
            case CritDamage: service_->通灵加暴伤(c.amount, 1, f.c); break;
        }
        // Caption and stat are checked before any frame, since both have to change within the
        // call.
        EXPECT_EQ(Caption(), c.caption);
        EXPECT_FLOAT_EQ(hud_->字幕显示倒计时, 2);
        EXPECT_FLOAT_EQ(f.c->*c.stat, before + c.change);
        Settle();  // the icon follows the body down to the base in this frame
        std::vector<生成物> icons = NewPureEffects();
        if (*c.icon) {
            ASSERT_EQ(icons.size(), 1u);
            EXPECT_EQ(icons[0].名称, "buff特效");
            EXPECT_EQ(icons[0].动画, c.icon);
            ExpectAt(icons[0], c.iconX, c.iconY);
        } else {
            EXPECT_TRUE(icons.empty());
        }
        // Settle has already used one frame, so about 0.92 s of the 1 s have gone here; the next
        // run goes past the end at about 1.12 s.
        Run(0.9f);
        EXPECT_FLOAT_EQ(f.c->*c.stat, before + c.change) << "still running";
        Run(0.2f);
        // Compared exactly, with the same two float operations in the same order. The result may
        // differ from the starting value in the last digit, so comparing with that value could
        // fail.
        EXPECT_EQ(f.c->*c.stat, (before + c.change) - c.change) << "the same amount taken back";
        world_.Destroy(f.root);
    }
}

TEST_F(ServiceTest, OverlappingBuffsStack) {
    测试角色 f = MakeFighter();
    service_->秘卷通灵加攻击(0.15f, 10, f.c);
    Run(4);
    service_->秘卷通灵加攻击(0.15f, 10, f.c);
    EXPECT_FLOAT_EQ(f.c->伤害加成, 0.3f);
    // The first buff covers 0 to 10 s and the second 4 to 14 s. At 9.9 s both count, at 10.1 s
    // only the second, and at 14.1 s neither.
    Run(5.9f);
    EXPECT_FLOAT_EQ(f.c->伤害加成, 0.3f);
    Run(0.2f);
    EXPECT_FLOAT_EQ(f.c->伤害加成, 0.15f);
    Run(4);
    // Exact zero is a fair demand: doubling 0.15 and subtracting it twice leaves no rounding
    // error.
    EXPECT_EQ(f.c->伤害加成, 0);
}

TEST_F(ServiceTest, PausingHoldsABuff) {
    测试角色 f = MakeFighter();
    service_->通灵加暴击(10, 1, f.c);
    world_.time.timeScale = 0;
    // Longer than the whole buff, so a timer that ignored the time scale would have ended it by
    // now.
    Run(3);
    EXPECT_FLOAT_EQ(f.c->暴击率, 20);
    world_.time.timeScale = 1;
    // The pause must not have used up any of the 1 s, and 1.1 s of running time is enough to
    // finish it.
    Run(1.1f);
    EXPECT_FLOAT_EQ(f.c->暴击率, 10);
}

TEST_F(ServiceTest, ABuffWhoseFighterIsGoneEndsQuietly) {
    测试角色 gone = MakeFighter();
    测试角色 stays = MakeFighter("其他(Clone)");
    service_->秘卷通灵加攻击(0.2f, 1, gone.c);
    service_->秘卷通灵加减防御(-0.1f, 1, gone.c);
    // A buff on a surviving fighter runs alongside, showing that the lost one does not keep the
    // others from ending.
    service_->秘卷通灵加攻击(0.2f, 1, stays.c);
    // Built before the fighter goes, started after.
    engine::Routine late = service_->秘卷通灵加暴击携程(10, 1, gone.c);
    world_.Destroy(gone.root);
    // Stepped before the late routine starts, so the fighter is gone by then and the two running
    // buffs have met its absence.
    Frame();
    // The routine is moved into the service, which runs it from here on.
    service_->StartRoutine(std::move(late));
    Run(1.2f);  // under the sanitizer a touch of the destroyed fighter would fail here
    EXPECT_EQ(stays.c->伤害加成, 0);

    // A null fighter starts nothing.
    service_->秘卷通灵加攻击(0.2f, 1, nullptr);
    service_->通灵加暴伤(0.2f, 1, nullptr);
    // Gives anything that was started by mistake a chance to run and touch the null fighter.
    Run(0.1f);
}

// ---- endless squad switch --------------------------------------------------------------------

class ServiceSquadTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        for (int i = 0; i < 3; ++i) {
            // Member 0 stands in the arena at x 1 facing left. The reserves wait far outside at x
            // -99 facing right, so position and facing taken over in a switch are easy to
            // recognise.
            members_[i] = MakeFighter("成员" + std::to_string(i) + "(Clone)", {i == 0 ? 1.0f : -99.0f, -1, 0},
                                      i == 0 ? -1 : 1);
            director_->无尽小队角色.push_back(members_[i].root);
        }
        // The entries are member indexes: the first is the one on the field, the second comes in
        // with the scroll key, the third with the summon key.
        director_->无尽小队登场顺序 = {0, 1, 2};
        Frame();
        Character& a = *members_[0].c;
        // Set after the last start frame, so the upkeep does not change the values before a test
        // uses them.
        a.当前血量 = 6543;
        a.当前奥义点数 = 3;
        // Not zero, so the summon key starts out blocked while the scroll key is ready.
        a.通灵冷却计时 = 7;
        a.秘卷冷却计时 = 0;
        a.是否主控 = true;
        for (int i = 1; i < 3; ++i) members_[i].c->是否脱战 = true;
    }
    Character& M(int i) { return *members_[i].c; }
    测试角色 members_[3];
};

TEST_F(ServiceSquadTest, TheScrollKeyBringsInTheFirstReserve) {
    // The two members get different reductions, so the timer expected below tells whose is
    // applied.
    M(0).通灵冷却缩减 = 0;
    M(1).通灵冷却缩减 = 3.5f;
    Mark();
    service_->小队秘卷切人(&M(0));
    // The switch swaps two entries: the member going out takes the place of the one coming in.
    EXPECT_EQ(director_->无尽小队登场顺序, (std::array<int, 3>{1, 0, 2}));
    EXPECT_FALSE(M(0).是否主控);
    EXPECT_TRUE(M(0).是否脱战);
    Character& in = M(1);
    EXPECT_FALSE(in.是否脱战);
    EXPECT_TRUE(in.是否主控);
    // The new member appears 5 ahead of the old one, along the old one's facing.
    EXPECT_FLOAT_EQ(members_[1].root->transform()->position().x, 1 - 5);
    EXPECT_FLOAT_EQ(members_[1].root->transform()->position().y, -1);
    EXPECT_EQ(in.攻击方向, (engine::Vec2{-1, 0}));
    EXPECT_FLOAT_EQ(in.角色位置->localEulerAngles.y, 180);
    EXPECT_TRUE(in.是否无敌);
    // 0.8 s is the protection for an ordinary switch; coming in out of a hit gives 1.8 s.
    EXPECT_FLOAT_EQ(in.无敌持续计时, 0.8f);
    EXPECT_FLOAT_EQ(in.角色贴图->color.a, 0.5f);
    // The global manager and the HUD each keep their own reference to the fighter, and both have
    // to follow the switch.
    EXPECT_EQ(global_->己方角色实例.Get(), &in);
    EXPECT_EQ(hud_->己方角色.Get(), &in);
    EXPECT_FLOAT_EQ(in.通灵冷却计时, 7) << "the other key's timer is handed over";
    EXPECT_FLOAT_EQ(in.秘卷冷却计时, 27.5f);
    EXPECT_EQ(in.替身冷却计时, 0);
    // Health and points belong to the member going out and are carried over, so switching does not
    // heal.
    EXPECT_EQ(in.当前血量, 6543);
    EXPECT_EQ(in.当前奥义点数, 3);
    EXPECT_EQ(in.霸体等级, 3);
    EXPECT_EQ(in.攻击状态, "出场");
    Settle();
    std::vector<生成物> pure = NewPureEffects();
    ASSERT_EQ(pure.size(), 1u);
    EXPECT_EQ(pure[0].名称, "通灵印");
    ExpectAt(pure[0], 1 - 2, -1);

    // Pressed again once ready, the key brings the first member back.
    in.秘卷冷却计时 = 0;
    service_->小队秘卷切人(&in);
    // Swapping the same two entries again restores the original order.
    EXPECT_EQ(director_->无尽小队登场顺序, (std::array<int, 3>{0, 1, 2}));
    EXPECT_TRUE(M(0).是否主控);
    EXPECT_TRUE(M(1).是否脱战);
}

TEST_F(ServiceSquadTest, TheSummonKeyBringsInTheSecondReserve) {
    // Turned right by hand, which mirrors the facing of the other test: the arrival point becomes
    // 1 + 5 = 6 and the rotation 0.
    M(0).攻击方向 = {1, 0};
    M(0).秘卷冷却计时 = 4;
    service_->小队通灵切人(&M(0));
    EXPECT_FLOAT_EQ(M(0).通灵冷却计时, 7) << "the summon key was not ready";
    EXPECT_EQ(director_->无尽小队登场顺序, (std::array<int, 3>{0, 1, 2}));

    M(0).通灵冷却计时 = 0;
    service_->小队通灵切人(&M(0));
    // The first and third entries trade places, and the reserve of the scroll key stays where it
    // is.
    EXPECT_EQ(director_->无尽小队登场顺序, (std::array<int, 3>{2, 1, 0}));
    Character& in = M(2);
    EXPECT_FLOAT_EQ(members_[2].root->transform()->position().x, 6);
    EXPECT_EQ(in.攻击方向, (engine::Vec2{1, 0}));
    EXPECT_FLOAT_EQ(in.角色位置->localEulerAngles.y, 0);
    // The timer of the key that was not pressed is handed over unchanged; the pressed one starts
    // at 30.
    EXPECT_FLOAT_EQ(in.秘卷冷却计时, 4);
    EXPECT_FLOAT_EQ(in.通灵冷却计时, 30);
}

TEST_F(ServiceSquadTest, SwitchingOutOfAHit) {
    // A switch out of a hit needs one of the three states 僵直, 浮空 or 躺地, health above zero and no
    // time stop. The last row shows that zero health refuses it outside a hit as well.
    struct Case {
        受击状态值 state;
        int health;
        bool frozen;
        bool switches;
    } cases[] = {
        {"僵直", 6543, false, true}, {"浮空", 6543, false, true}, {"躺地", 6543, false, true},
        {"抓取", 6543, false, false}, {"死亡", 6543, false, false}, {"僵直", 0, false, false},
        {"僵直", 6543, true, false},  {"无", 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state.文本() + " " + std::to_string(c.health) + (c.frozen ? " frozen" : ""));
        // Put back for each case, because an earlier one may have swapped the members.
        director_->无尽小队登场顺序 = {0, 1, 2};
        M(0).受击状态 = c.state;
        M(0).当前血量 = c.health;
        M(0).是否时停 = c.frozen;
        M(0).秘卷冷却计时 = 0;
        // The protection values of the member coming in are cleared, so what is checked below
        // stems from this switch and not from the previous case.
        M(1).替身冷却计时 = 0;
        M(1).无敌持续计时 = 0;
        M(1).是否无敌 = false;
        service_->小队秘卷切人(&M(0));
        // The first entry of the order tells whether the switch took place.
        const bool switched = director_->无尽小队登场顺序[0] == 1;
        EXPECT_EQ(switched, c.switches);
        if (switched) {
            EXPECT_FLOAT_EQ(M(1).无敌持续计时, 1.8f);
            // Leaving a hit costs the incoming member 15 s on this timer, while an ordinary switch
            // leaves it at 0.
            EXPECT_FLOAT_EQ(M(1).替身冷却计时, 15);
        }
    }
}

TEST_F(ServiceSquadTest, ADeadReserveIsNotBroughtIn) {
    M(1).受击状态 = "死亡";
    service_->小队秘卷切人(&M(0));
    // The key does not fall back to the other reserve, although member 2 is still available;
    // nothing changes.
    EXPECT_EQ(director_->无尽小队登场顺序, (std::array<int, 3>{0, 1, 2}));
    EXPECT_TRUE(M(0).是否主控);
}

}  // namespace
