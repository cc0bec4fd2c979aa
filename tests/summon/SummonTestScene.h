#pragma once
// What the summon tests share: stand-in effect templates, a battle scene with the director, the
// HUD and the scroll and summon service around a test fighter, and a recorder of the attack and
// grab boxes that appear while the scene runs.
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "battle/战斗通用事件.h"
#include "battle/显示UI脚本.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SpriteView.h"
#include "engine/Transform.h"
#include "engine/UIText.h"
#include "engine/World.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/headless/ScratchDataFolder.h"
#include "fighter/Attack.h"
#include "fighter/Character.h"
#include "fighter/抓取框.h"
#include "fighter/攻击特效脚本.h"
#include "fighter/纯特效脚本.h"
#include "state/ObjectPool.h"
#include "summon/秘卷通灵功能.h"
#include "tests/support/TestFighter.h"

namespace summon_test {

// An effect template that content leaves to the art gets a stand-in named `name`: an animator that
// knows `clips` (one second each, looping or not) and a pure-effect script, or an attack-effect
// script when `pure` is false. A name content (or an earlier stand-in) defines is left as it is.
inline void 添加替身模板(const std::string& name, const std::vector<std::string>& clips, bool loop,
                        bool pure = true) {
    if (engine::Resources::Has(name)) return;
    auto root = std::make_unique<engine::GameObject>(name);
    auto* animator = root->AddComponent<engine::Animator>();
    for (const std::string& clipName : clips) {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = clipName;
        clip->length = 1;
        clip->loop = loop;
        animator->AddClip(clip);
    }
    if (pure)
        root->AddComponent<纯特效脚本>();
    else
        root->AddComponent<攻击特效脚本>();
    engine::TemplateInfo info;
    info.name = name;
    engine::Resources::Add(std::move(root), info);
}

// Loads the content unless its template `contentTemplate` is there already, then gives the summon
// seal "通灵印", which content leaves to the art, a one-clip stand-in.
inline void 准备通灵印(const std::string& contentTemplate) {
    if (!engine::Resources::Has(contentTemplate)) engine::Resources::LoadAll();
    添加替身模板("通灵印", {"通灵印"}, false);
}

// A bare fighter under `root` (which stands at the fighter's base): the body "角色位置" 1.5 above
// it with its picture, and the Character on the body, of side `side`. Not started: the next frame
// runs its start hook.
inline Character* 添加裸角色(engine::GameObject* root, const std::string& side = "己方") {
    engine::GameObject* body = root->CreateChild("角色位置");
    body->transform()->localPosition = {0, 1.5f, 0};
    body->CreateChild("角色图片")->AddComponent<engine::SpriteView>();
    Character* c = body->AddComponent<Character>();
    c->角色归属 = side;
    c->角色控制方 = side;
    return c;
}

// An effect of template `tpl` playing `clip` (current after one frame), spawned the way the scroll
// and summon service spawns one: `by`'s 生成攻击特效 at `at`, facing `facing`, on by's side, with the
// special index and function given. Returns its script of type Script (null, with a failure, when
// the template spawns nothing).
template <class Script>
Script* 生成特效(Character* by, const std::string& tpl, const std::string& clip, engine::Vec3 at, int facing,
                 int index = 0, const std::string& 特殊功能 = "暂无") {
    engine::GameObject* object = by->生成攻击特效(engine::Resources::Load(tpl), {at.x, at.y}, {1, 1}, facing, clip,
                                                 by, by->角色归属, 特殊功能, index);
    EXPECT_NE(object, nullptr) << tpl;
    return object ? object->GetComponentInChildren<Script>(true) : nullptr;
}

// One box the scene saw appear: what it was made with, read when it appeared (boxes end after
// their duration), and its place relative to the effect it was measured from.
template <class Effect>
struct SeenBox {
    bool grab = false;
    std::string clip;            // the clip of the effect that spawned it
    engine::Ref<Effect> effect;  // the effect that spawned it, when it is an Effect
    float dx = 0;                // box x − the effect's root x
    float dy = 0;
    engine::Vec3 at;
    float width = 0;
    float depth = 0;
    int facing = 0;
    Character* owner = nullptr;
    std::string 说明, 给豆类型, 命中回调, 抓取回调, 对站立效果, 破抓标志, 站立动作, 浮空动作, 躺地动作, 命中滤镜;
    int 伤害 = 0, 强度 = 0, 击退方向 = 0;
    float 持续时间 = 0, 吸附水平位置 = 0, 抓取水平偏移 = 0, 抓取时间 = 0;
    std::vector<float> 对空范围;
};

// Records every attack and grab box that appears in a world, in order, each once. A box bound to
// an Effect gets that effect's clip and facing; its offsets are measured from that effect's root,
// or from the root of the effect given to Collect.
template <class Effect>
class BoxRecorder {
public:
    explicit BoxRecorder(engine::World& world) : world_(world) {}

    // Records the boxes that appeared since the last call.
    void Collect(const 攻击特效脚本* measuredFrom = nullptr) {
        for (Attack* box : world_.FindObjectsOfType<Attack>()) {
            bool known = false;
            for (const engine::Ref<Attack>& k : known_) known = known || k.Get() == box;
            if (known) continue;
            known_.push_back(box);
            seen.push_back(Read(box, measuredFrom));
        }
    }
    // Runs frames and records after each.
    void Run(engine::HeadlessRunner& runner, int frames, const 攻击特效脚本* measuredFrom = nullptr) {
        for (int i = 0; i < frames; ++i) {
            runner.Run(1);
            Collect(measuredFrom);
        }
    }

    std::vector<SeenBox<Effect>> seen;

private:
    static SeenBox<Effect> Read(Attack* box, const 攻击特效脚本* measuredFrom) {
        SeenBox<Effect> s;
        s.grab = dynamic_cast<抓取框*>(box) != nullptr;
        s.at = box->transform()->position();
        s.width = std::fabs(box->transform()->lossyScale().x);
        s.depth = box->transform()->lossyScale().y;
        engine::Vec3 origin;
        if (auto* effect = dynamic_cast<Effect*>(box->绑定特效.Get())) {
            origin = effect->底座变换()->position();
            s.facing = effect->攻击方向;
            const engine::Animator* a = effect->特效动画.Get();
            s.clip = a ? a->CurrentStateName() : std::string();
            s.effect = effect;
        }
        if (measuredFrom) origin = measuredFrom->底座变换()->position();
        s.dx = s.at.x - origin.x;
        s.dy = s.at.y - origin.y;
        s.owner = box->绑定角色.Get();
        s.说明 = box->说明;
        s.给豆类型 = box->给豆类型;
        s.命中回调 = box->命中回调;
        s.抓取回调 = box->抓取回调;
        s.对站立效果 = box->对站立效果;
        s.破抓标志 = box->破抓标志;
        s.站立动作 = box->对站立受击动作;
        s.浮空动作 = box->对浮空受击动作;
        s.躺地动作 = box->对躺地受击动作;
        s.命中滤镜 = box->命中滤镜;
        s.伤害 = box->攻击伤害;
        s.强度 = box->攻击强度;
        s.击退方向 = box->击退方向;
        s.持续时间 = box->持续时间;
        s.吸附水平位置 = box->吸附水平位置;
        s.抓取水平偏移 = box->抓取水平偏移;
        s.抓取时间 = box->抓取时间;
        s.对空范围 = box->对空范围;
        return s;
    }

    engine::World& world_;
    std::vector<engine::Ref<Attack>> known_;
};

// The parts of a battle scene beside the director and the owner.
struct SceneParts {
    bool hud = false;     // the HUD with its caption line
    bool service = true;  // the scroll and summon service
};

// A seeded headless battle scene. A fixture's SetUp builds it from the pieces it needs (or all of
// them at once with OpenScene); TearDown empties the object pool again.
class SummonTestScene : public ::testing::Test {
protected:
    SummonTestScene() = default;
    // With a fresh data folder named after `dataFolder`, made before the world and removed after it.
    explicit SummonTestScene(std::string_view dataFolder) : data(std::in_place, dataFolder) {}

    // Seeds the random numbers and empties the object pool.
    void StartScene(std::uint32_t seed) {
        engine::Random::Seed(seed);
        ObjectPool::Instance().对象池初始化();
    }
    // The battle director, in battle.
    void AddDirector() {
        director = world.CreateObject("战斗通用事件")->AddComponent<战斗通用事件>();
        director->是否战斗状态 = true;
    }
    void SetEdges(std::array<float, 2> x, std::array<float, 2> y) {
        director->地图x轴边缘 = x;
        director->地图y轴边缘 = y;
    }
    void AddHud() {
        engine::GameObject* hudObject = world.CreateObject("显示UI");
        hud = hudObject->AddComponent<显示UI脚本>();
        hud->字幕显示文本 = hudObject->CreateChild("字幕")->AddComponent<engine::UIText>();
    }
    void AddService() { service = world.CreateObject("秘卷通灵功能")->AddComponent<秘卷通灵功能>(); }
    // The owner, of side "己方", at the origin, started by one frame.
    void SpawnOwner() {
        owner = Spawn("己方", {0, 0, 0});
        runner.Run(1);
    }
    // The whole scene: seed and pool, the director with the stage's edges, the parts asked for,
    // and the started owner.
    void OpenScene(std::uint32_t seed, std::array<float, 2> x, std::array<float, 2> y, SceneParts parts = {}) {
        StartScene(seed);
        AddDirector();
        SetEdges(x, y);
        if (parts.hud) AddHud();
        if (parts.service) AddService();
        SpawnOwner();
    }

    void TearDown() override { ObjectPool::Instance().对象池初始化(); }

    // A test fighter of side `side` whose base stands at `at`.
    TestFighter* Spawn(const std::string& side, engine::Vec3 at) {
        const engine::GameObject* tpl = engine::Resources::Load("测试角色");
        EXPECT_NE(tpl, nullptr);
        if (!tpl) return nullptr;
        TestFighter* f = world.Instantiate(*tpl, at, engine::Vec3())->GetComponentInChildren<TestFighter>(true);
        f->角色归属 = side;
        f->角色控制方 = side;
        return f;
    }

    std::optional<engine::ScratchDataFolder> data;
    engine::World world;
    engine::HeadlessRunner runner{world};
    战斗通用事件* director = nullptr;
    显示UI脚本* hud = nullptr;
    秘卷通灵功能* service = nullptr;
    TestFighter* owner = nullptr;
};

}  // namespace summon_test
