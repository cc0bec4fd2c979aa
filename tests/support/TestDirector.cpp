/*
 * Plays the battle's part for fighters under test: they call the installed 战斗接口 object, which
 * forwards to the live 测试导演 component. Hit, grab and wall boxes are copied from templates,
 * parented and sized before 初始化 binds them, while pure effects come from the object pool. Numbers,
 * shakes and deaths are only appended to lists. Awake has to run before the services are used, and
 * Update runs the time stop and slow motion down while 是否战斗状态 is set.
 */
#include "tests/support/TestDirector.h"

#include <string_view>

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "fighter/Character.h"
#include "fighter/墙体框.h"
#include "fighter/战斗服务.h"
#include "fighter/抓取框.h"
#include "fighter/攻击框.h"
#include "fighter/攻击特效脚本.h"
#include "fighter/纯特效脚本.h"
#include "state/ObjectPool.h"

ENGINE_REGISTER_COMPONENT(测试导演);

engine::Ref<测试导演> 测试导演::Instance;

namespace {

// Needs a live director, which 在场() reports; the reference is good only as long as that component
// lives.
测试导演& 导演() { return *测试导演::Instance.Get(); }

// The installed service: each call goes to the live stand-in, as battle/'s goes to the director.
class 测试战斗实现 final : public 战斗接口 {
public:
    // OnDestroy does not uninstall the service, so presence is judged by the component behind it
    // and not by the installation.
    bool 在场() const override { return 测试导演::Instance.Get() != nullptr; }
    std::array<float, 2>& 地图x轴边缘() override { return 导演().地图x轴边缘; }
    std::array<float, 2>& 地图y轴边缘() override { return 导演().地图y轴边缘; }
    const engine::Vec2& 己方移动按键输入() const override { return 导演().己方移动按键输入; }
    const engine::Vec2& 敌方移动按键输入() const override { return 导演().敌方移动按键输入; }
    bool 是否战斗状态() const override { return 导演().是否战斗状态; }
    const std::string& 战斗结果() const override { return 导演().战斗结果; }
    // Handed out by reference, as are the timers below: what a fighter writes here lands in the
    // very fields Update counts down.
    bool& 战斗时停() override { return 导演().战斗时停; }
    float& 时停计时() override { return 导演().时停计时; }
    bool& 时间缓速() override { return 导演().时间缓速; }
    float& 时缓计时() override { return 导演().时缓计时; }
    float& 时缓尺度() override { return 导演().时缓尺度; }
    engine::GameObject* 生成攻击框(const 攻击框行& r, engine::Vec2 at, float f, Character* c,
                                   攻击特效脚本* e) override {
        return 导演().生成攻击框(r, at, f, c, e);
    }
    engine::GameObject* 生成抓取框(const 抓取框行& r, engine::Vec2 at, float f, Character* c,
                                   攻击特效脚本* e) override {
        return 导演().生成抓取框(r, at, f, c, e);
    }
    void 生成墙体框(const 墙体框行& r, engine::Vec2 at, Character* c) override { 导演().生成墙体框(r, at, c); }
    engine::GameObject* 生成纯特效(const 纯特效参数& 参数) override { return 导演().生成纯特效(参数); }
    void 生成伤害跳字(const 伤害跳字参数& 参数) override { 导演().生成伤害跳字(参数); }
    void 生成恢复跳字(int v, engine::Vec2 at) override { 导演().生成恢复跳字(v, at); }
    void 屏幕抖动(抖动类型值 kind, int n) override { 导演().屏幕抖动(kind, n); }
    void 角色死亡结算(Character* c) override { 导演().角色死亡结算(c); }
};

// Lives at namespace scope, so the pointer given to 安装 outlasts each single director a test
// creates and destroys.
测试战斗实现 k测试战斗;

engine::Transform* 底座of(const Character* c) { return c ? c->底座位置.Get() : nullptr; }
engine::Transform* 特效底座of(const 攻击特效脚本* e) { return e ? e->底座变换() : nullptr; }

// Gives nullptr without an active camera; an effect meant to follow the camera is then spawned
// without a parent.
engine::Transform* 主相机(const engine::World& world) {
    engine::Camera* camera = engine::Camera::FirstActive(world);
    return camera ? camera->transform() : nullptr;
}

template <class Box>
Box* 框体组件(engine::GameObject& object) {
    // The object itself is tried before its children, so a template may carry the box component at
    // either level.
    if (Box* box = object.GetComponent<Box>()) return box;
    return object.GetComponentInChildren<Box>(true);
}

// A box of a fighter's own follows its owner; one of an effect object only moves with it.
template <class Box>
Box* 随身框(engine::GameObject& object, 框跟随值 跟随, const 攻击特效脚本* 绑定特效) {
    Box* box = 框体组件<Box>(object);
    if (box && !绑定特效 && 跟随 == 框跟随方式::跟随底座) box->是否随身框 = true;
    return box;
}

// A box template's copy at 生成位置 and depth z, parented to 依附 for "跟随底座" and sized (宽, 深);
// nullptr when the owner or the template is missing.
engine::GameObject* 放置框体(engine::World& world, const char* 模板, engine::Transform* 依附, float z,
                             框跟随值 跟随, engine::Vec2 生成位置, engine::Vec2 大小) {
    if (!依附 || !engine::Resources::Has(模板)) return nullptr;
    engine::GameObject* object =
        world.Instantiate(*engine::Resources::Load(模板), engine::Vec3{生成位置.x, 生成位置.y, z}, engine::Vec3{});
    if (!object) return nullptr;
    if (跟随 == 框跟随方式::跟随底座) object->transform()->SetParent(依附, true);
    // Written after parenting so that this value is the last word on the local scale: a row 3 wide
    // and 2 deep ends at (3, 2, 1).
    object->transform()->localScale = engine::Vec3{大小.x, 大小.y, 1};
    return object;
}

// A hit or grab box of a fighter (at the depth of its base) or of an effect object (at the depth
// of the effect's root), bound from its row.
template <class Box, class Row>
engine::GameObject* 生成框(engine::World& world, const char* 模板, const Row& r, engine::Vec2 生成位置, float 朝向,
                          Character* 绑定角色, 攻击特效脚本* 绑定特效) {
    // The effect wins when both owners are given: its root supplies parent and depth, though 绑定角色
    // is still passed to 初始化.
    engine::Transform* base = 绑定特效 ? 特效底座of(绑定特效) : 底座of(绑定角色);
    // Without a base the depth of 0 is only a filler, since 放置框体 returns nullptr before using it.
    engine::GameObject* object =
        放置框体(world, 模板, base, base ? base->position().z : 0, r.跟随, 生成位置, {r.宽, r.深});
    if (!object) return nullptr;
    // A template without this component still yields its object, just unbound.
    if (Box* box = 随身框<Box>(*object, r.跟随, 绑定特效)) box->初始化(r, 朝向, 绑定角色, 绑定特效);
    return object;
}

}  // namespace

void 测试导演::Awake() {
    Component::Awake();
    // A second director gives way to the live one: its object is destroyed, and the early return
    // keeps Instance and the installed service as they were.
    if (Instance != nullptr && Instance.Get() != this) {
        world()->Destroy(gameObject());
        return;
    }
    Instance = this;
    战斗接口::安装(&k测试战斗);
}

void 测试导演::Update() {
    Component::Update();
    // Outside a battle both timers stand still and a flag that is set stays set.
    if (!是否战斗状态) return;
    const float dt = engine::Time::deltaTime();
    // A stop raised without time on 时停计时 is not ended here and lasts until something else clears
    // the flag. With 0.1 s left and a step of 0.25 s the timer reaches -0.15, so it is put back to
    // 0.
    if (战斗时停 && 时停计时 > 0) {
        时停计时 -= dt;
        if (时停计时 <= 0) {
            时停计时 = 0;
            战斗时停 = false;
        }
    }
    if (时间缓速 && 时缓计时 > 0) {
        时缓计时 -= dt;
        if (时缓计时 <= 0) {
            时间缓速 = false;
            时缓计时 = 0;
            时缓尺度 = 1;
            // The engine holds its own time scale, so resetting 时缓尺度 alone would leave the world
            // slow after the flag has cleared.
            engine::Time::SetTimeScale(1);
        }
    }
}

void 测试导演::OnDestroy() {
    // Slow motion must not reach the next test's world.
    engine::Time::SetTimeScale(1);
    Component::OnDestroy();
}

engine::GameObject* 测试导演::生成攻击框(const 攻击框行& r, engine::Vec2 生成位置, float 朝向, Character* 绑定角色,
                                         攻击特效脚本* 绑定特效) {
    return 生成框<攻击框>(*world(), "攻击框", r, 生成位置, 朝向, 绑定角色, 绑定特效);
}

engine::GameObject* 测试导演::生成抓取框(const 抓取框行& r, engine::Vec2 生成位置, float 朝向, Character* 绑定角色,
                                         攻击特效脚本* 绑定特效) {
    return 生成框<抓取框>(*world(), "抓取框", r, 生成位置, 朝向, 绑定角色, 绑定特效);
}

void 测试导演::生成墙体框(const 墙体框行& r, engine::Vec2 生成位置, Character* 绑定角色) {
    // Unlike the other boxes a wall sits at depth 0, yet it still needs an owner with a base:
    // without one nothing is placed.
    engine::GameObject* object = 放置框体(*world(), "墙体框", 底座of(绑定角色), 0, r.跟随, 生成位置, {r.宽, r.深});
    if (!object) return;
    if (墙体框* box = 框体组件<墙体框>(*object)) box->初始化(r, 绑定角色);
}

engine::GameObject* 测试导演::取出纯特效(const engine::GameObject* 特效, engine::Vec2 生成位置,
                                         engine::Transform* 父节点, Character* 绑定角色, engine::Vec2 生成大小,
                                         int 水平方向, const std::string& 动画) {
    engine::GameObject* object = ObjectPool::Instance().GetObject(特效);
    if (!object) return nullptr;
    engine::Transform* t = object->transform();
    t->SetPosition(engine::Vec3{生成位置.x, 生成位置.y, 0});
    if (父节点) t->SetParent(父节点, true);
    if (纯特效脚本* script = object->GetComponentInChildren<纯特效脚本>(true)) script->初始化(绑定角色, object);
    if (engine::Animator* animator = object->GetComponentInChildren<engine::Animator>(true)) animator->Play(动画);
    // Multiplies the scale the object already has, where a box's scale is simply set: a current x
    // of 2 and a 生成大小.x of 1.5 give 3.
    t->localScale = engine::Vec3{生成大小.x * t->localScale.x, 生成大小.y * t->localScale.y, 1};
    // 1 sets the rotation to zero and -1 turns the effect half round its y axis; other values keep
    // the rotation it has.
    if (水平方向 == 1 || 水平方向 == -1) t->SetEulerAngles(engine::Vec3{0, 水平方向 == 1 ? 0.0f : 180.0f, 0});
    return object;
}

engine::GameObject* 测试导演::生成纯特效(const 纯特效参数& 参数) {
    攻击特效脚本* 绑定特效 = 参数.绑定特效;
    engine::Transform* parent = nullptr;
    switch (参数.跟随类型.值()) {
        case 跟随方式::跟随底座: parent = 绑定特效 ? 特效底座of(绑定特效) : 底座of(参数.绑定角色); break;
        // Applies only without a bound effect; with one, the pure effect gets no parent.
        case 跟随方式::跟随角色:
            parent = !绑定特效 && 参数.绑定角色 ? 参数.绑定角色->角色位置.Get() : nullptr;
            break;
        case 跟随方式::跟随相机: parent = 主相机(*world()); break;
        case 跟随方式::不跟随: break;
    }
    // A bound effect's own fighter replaces the one in 参数, which counts only when no effect is
    // given.
    Character* 绑定角色 = 绑定特效 ? 绑定特效->绑定角色.Get() : 参数.绑定角色;
    engine::GameObject* object =
        取出纯特效(参数.特效, 参数.生成位置, parent, 绑定角色, 参数.生成大小, 参数.水平方向, 参数.动画);
    if (!object) return nullptr;
    // Tested for presence and not for size, so a time of 0 is still passed to 定时销毁.
    if (参数.消失时间)
        if (纯特效脚本* script = object->GetComponentInChildren<纯特效脚本>(true)) script->定时销毁(*参数.消失时间);
    return object;
}

void 测试导演::生成伤害跳字(const 伤害跳字参数& 参数) {
    跳字.push_back({参数.伤害值, 参数.生成位置, 参数.归属.文本(), 参数.是否暴击, false});
}

void 测试导演::生成恢复跳字(int 恢复值, engine::Vec2 生成位置) {
    // The director scatters a heal number with two draws of the game's generator; the same draws
    // here keep every later roll of a test where it falls in a battle.
    (void)engine::Random::Range(-0.8f, 0.8f);
    (void)engine::Random::Range(-0.5f, 0.5f);
    跳字.push_back({恢复值, 生成位置, "", false, true});
}

void 测试导演::屏幕抖动(抖动类型值 抖动类型, int 抖动参数) { 抖动.emplace_back(抖动类型.文本(), 抖动参数); }

// Only noted down: 是否战斗状态 and 战斗结果 stay as they are, so a death does not end the battle here.
void 测试导演::角色死亡结算(Character* 角色) { 死亡报告.emplace_back(角色); }
