/*
 * Directs one battle scene. 场景开始 chooses stage, limits and panels by play mode, then spawns the
 * fighters at once or starts a sequence that spawns them, plays the opening show and finally
 * raises 是否战斗状态. While that flag is up, Update reads the keys, runs the battle clock, ends time
 * stops and slow motion and eases the camera; FixedUpdate drives the clocks of the war, endless
 * and strong-enemy modes. Fighters use the spawn and camera methods, which build boxes, effects
 * and numbers from templates found by name. The live fighters are held in 全局管理脚本 and are looked up
 * again when needed, since they can change or vanish during a wait.
 */
#include "battle/战斗通用事件.h"

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "battle/伤害跳字.h"
#include "battle/战斗UI管理脚本.h"
#include "battle/调试文字脚本.h"
#include "battle/显示UI脚本.h"
#include "battle/战斗服务实现.h"
#include "battle/镜头跟随脚本.h"
#include "control/人机控制脚本.h"
#include "control/控制服务.h"
#include "engine/AudioDevice.h"
#include "engine/AudioSource.h"
#include "engine/Input.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "state/MyTools.h"
#include "state/TimeDelayer.h"
#include "state/存档读档脚本.h"
#include "state/音频管理脚本.h"
#include "state/预制体池.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "fighter/Character.h"
#include "fighter/抓取框.h"
#include "fighter/攻击框.h"
#include "fighter/攻击特效脚本.h"
#include "fighter/墙体框.h"
#include "fighter/贴图存储脚本.h"
#include "fighter/纯特效脚本.h"
#include "state/ObjectPool.h"
#include "state/全局管理脚本.h"

ENGINE_REGISTER_COMPONENT(战斗通用事件);

engine::Ref<战斗通用事件> 战斗通用事件::Instance;

namespace {

// The transform of the owner's base, or nullptr.
engine::Transform* 底座of(const Character* 角色) { return 角色 ? 角色->底座位置.Get() : nullptr; }
engine::Transform* 角色位置of(const Character* 角色) { return 角色 ? 角色->角色位置.Get() : nullptr; }
// The transform of the effect's root, or nullptr.
engine::Transform* 特效底座of(const 攻击特效脚本* 特效) { return 特效 ? 特效->底座变换() : nullptr; }

engine::Transform* 主相机(const engine::World& world) {
    engine::Camera* camera = engine::Camera::FirstActive(world);
    return camera ? camera->transform() : nullptr;
}

// The object itself is tried before its children, so a box on the template's root wins over a
// nested one.
template <class Box>
Box* 框体组件(engine::GameObject& object) {
    if (Box* box = object.GetComponent<Box>()) return box;
    return object.GetComponentInChildren<Box>(true);
}

// Returns the bound template, or loads it by name and stores it in the caller's handle, so later
// calls skip the load. An empty name with no bound template gives nullptr, which callers must
// handle.
const engine::GameObject* 解析模板(engine::Ref<const engine::GameObject>& 模板, const std::string& 名称) {
    if (const engine::GameObject* found = 模板.Get()) return found;
    if (名称.empty()) return nullptr;
    const engine::GameObject* loaded = engine::Resources::Load(名称);
    模板 = loaded;
    return loaded;
}

// In these two modes the three 镜头特写 variants return before touching either the camera follower or
// the zoom.
bool 禁止特写() {
    const 全局管理脚本* global = 全局管理脚本::Instance.Get();
    return global && (global->玩法模式 == 玩法::群雄大战 || global->玩法模式 == 玩法::忍术擂台);
}

constexpr const char* k己方 = "己方";
constexpr const char* k敌方 = "敌方";

// Clocks add whole fixed steps; a period counts as reached within this margin, so that a 25 s
// clock fires on its 1250th step of 0.02 s and not one later through rounding.
constexpr float kClockMargin = 1e-4f;

全局管理脚本* 全局状态() { return 全局管理脚本::Instance.Get(); }

bool 模式是(玩法 模式) {
    const 全局管理脚本* global = 全局状态();
    return global && global->玩法模式 == 模式;
}

// True when the current sub-mode is one of those listed. Without the global state it is false, so
// callers that chain several of these tests fall through all of them.
bool 细分是(std::initializer_list<玩法细分> 细分) {
    const 全局管理脚本* global = 全局状态();
    if (!global) return false;
    for (玩法细分 s : 细分)
        if (global->玩法模式细分 == s) return true;
    return false;
}

// A panel shown by activating its object and hidden by deactivating it; a missing panel is skipped.
void 显示面板(const engine::Ref<engine::GameObject>& 面板, bool 显示) {
    if (engine::GameObject* o = 面板.Get()) o->SetActive(显示);
}

void 显示辅助功能面板(bool 显示) {
    if (战斗UI管理脚本* panels = 战斗UI管理脚本::Instance.Get()) 显示面板(panels->辅助功能面板, 显示);
}

// Takes a pointer to the panel member, so the HUD is looked up and checked in one place and a call
// without a HUD does nothing.
void 显示HUD面板(engine::Ref<engine::GameObject> 显示UI脚本::*面板, bool 显示) {
    if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) 显示面板(hud->*面板, 显示);
}

void 重设镜头范围(float 镜头大小, float x1, float y1, float y2) {
    if (镜头跟随脚本* follow = 镜头跟随脚本::主镜头()) follow->重设镜头范围(镜头大小, x1, y1, y2);
}

void 设置镜头大小(engine::World& world, float size) {
    if (engine::Camera* camera = engine::Camera::FirstActive(world)) camera->orthographicSize = size;
}

void 图标显示模式(const std::string& 设备类型) {
    if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->图标显示模式(设备类型);
}

// The computer control of a fighter: the one it names, else the first in its tree.
人机控制脚本* 人机of(Character* c) {
    if (!c) return nullptr;
    if (人机控制脚本* ai = c->人机控制器.Get()) return ai;
    if (engine::GameObject* root = c->底座对象())
        if (人机控制脚本* ai = root->GetComponentInChildren<人机控制脚本>(true)) return ai;
    return c->gameObject()->GetComponentInChildren<人机控制脚本>(true);
}

// Does nothing when the enemy slot is empty or its fighter has no computer control, so the
// sequences can call it without checking first.
void 启用敌方人机() {
    if (全局管理脚本* global = 全局状态())
        if (人机控制脚本* ai = 人机of(global->敌方角色实例.Get())) ai->是否启用人机 = true;
}

// The bound object of fighter-table row i, or an empty handle (logged) when the row is missing.
engine::Ref<const engine::GameObject> 忍者池对象(int i) {
    const 预制体池* pools = 预制体池::Instance.Get();
    if (!pools || i < 0 || i >= static_cast<int>(pools->忍者池.角色信息.size())) {
        engine::Log::Warning("战斗通用事件: no fighter-table row " + std::to_string(i));
        return {};
    }
    return pools->忍者池.角色信息[i].图标绑定对象;
}

// The ceiling of the remaining seconds as the timer label shows it, written into 字 (room for any int).
std::string_view 倒计时文字(float t, char (&字)[16]) {
    const auto end = std::to_chars(字, 字 + sizeof 字, static_cast<int>(std::ceil(t)));
    return std::string_view(字, static_cast<size_t>(end.ptr - 字));
}

// The steps of a screen shake. A size step sets the camera to base x 值 (1 for "base"); a bump
// moves the camera up by 值 (down when negative). Each then waits 等待 seconds of game time.
struct 抖动步 {
    bool 位移 = false;
    float 值 = 1;
    float 等待 = 0;
};

// Turns a shake name and strength into its list of steps. A pair that is not in the tables gives
// an empty list, which 屏幕抖动协程 takes as no shake.
std::vector<抖动步> 抖动步骤(const std::string& 类型, int 参数) {
    auto 尺寸 = [](std::initializer_list<std::pair<float, float>> steps) {
        std::vector<抖动步> out;
        for (auto [f, t] : steps) out.push_back({false, f, t});
        return out;
    };
    auto 上下 = [](std::initializer_list<std::pair<float, float>> steps) {
        std::vector<抖动步> out;
        for (auto [d, t] : steps) out.push_back({true, d, t});
        return out;
    };
    // Size shakes end on factor 1, so the last step puts the camera back to its reference size
    // whatever came before.
    if (类型 == "单次") {
        switch (参数) {
            case 0: return 尺寸({{0.98f, 0.015f}, {1, 0}});
            case 1: return 尺寸({{0.96f, 0.02f}, {1, 0}});
            case 2: return 尺寸({{0.93f, 0.036f}, {1, 0}});
            case 3: return 尺寸({{0.9f, 0.054f}, {1, 0}});
        }
    } else if (类型 == "两次") {
        switch (参数) {
            case 1: return 尺寸({{0.92f, 0.036f}, {1, 0.017f}, {0.92f, 0.036f}, {1, 0.017f}});
            case 2: return 尺寸({{0.87f, 0.045f}, {1, 0.034f}, {0.92f, 0.034f}, {1, 0}});
            case 3: return 尺寸({{0.83f, 0.054f}, {1, 0.045f}, {0.87f, 0.034f}, {1, 0}});
        }
    } else if (类型 == "定格") {
        switch (参数) {
            case 1: return 尺寸({{0.8f, 0.072f}, {1, 0.072f}, {0.9f, 0.054f}, {1, 0}});
            case 2:
                return 尺寸({{0.7f, 0.09f}, {1, 0.072f}, {0.8f, 0.072f}, {0.75f, 0.054f}, {1, 0.051f},
                             {0.9f, 0.054f}, {1, 0}});
            case 3:
                return 尺寸({{0.65f, 0.108f}, {1, 0.085f}, {0.8f, 0.072f}, {0.75f, 0.054f}, {1, 0.034f},
                             {0.9f, 0.054f}, {1, 0}});
        }
    } else if (类型 == "上下") {
        // The bumps of one shake add up to zero, for example 0.3 - 0.3 - 0.2 + 0.2, so the camera
        // ends at the height it would have had without the shake. A new row has to keep that sum.
        switch (参数) {
            case 1: return 上下({{0.3f, 0.025f}, {-0.3f, 0.025f}, {-0.2f, 0.025f}, {0.2f, 0}});
            case 2: return 上下({{0.4f, 0.035f}, {-0.4f, 0.035f}, {-0.25f, 0.03f}, {0.25f, 0}});
            case 3: return 上下({{0.5f, 0.05f}, {-0.5f, 0.05f}, {-0.35f, 0.04f}, {0.35f, 0}});
        }
    }
    return {};
}

}  // namespace

// ---- lifecycle ------------------------------------------------------------------------------

void 战斗通用事件::Awake() {
    Component::Awake();
    // A second director removes itself before it can take over Instance, install the services or
    // clear the fighter handles of the running battle.
    if (Instance != nullptr && Instance.Get() != this) {
        world()->Destroy(gameObject());
        return;
    }
    // Set before the services are installed, since they take this handle.
    Instance = this;
    安装战斗服务();
    // The live instances of the previous battle are gone: the new battle starts with none, and
    // its spawners write the new ones.
    if (全局管理脚本* global = 全局管理脚本::Instance.Get()) {
        global->己方角色实例 = nullptr;
        global->敌方角色实例 = nullptr;
    }
}

void 战斗通用事件::Start() {
    Component::Start();
    if (Instance.Get() != this) return;  // a second director is on its way out
    场景开始();
}

void 战斗通用事件::OnDestroy() {
    // A pause or slow motion must not leak into the next scene.
    engine::Time::SetTimeScale(1);
    Component::OnDestroy();
}

void 战斗通用事件::VisitFields(engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("伤害跳字预制体名称", 伤害跳字预制体名称);
    v.Field("调试文字预制体名称", 调试文字预制体名称);
    v.Field("攻击框预制体名称", 攻击框预制体名称);
    v.Field("抓取框预制体名称", 抓取框预制体名称);
    v.Field("墙体框预制体名称", 墙体框预制体名称);
    v.Field("原始镜头大小", 原始镜头大小);
    v.Field("战斗倒计时", 战斗倒计时);
    v.Field("是否战斗状态", 是否战斗状态);
}

// ---- boxes ----------------------------------------------------------------------------------

engine::GameObject* 战斗通用事件::创建框体(const engine::GameObject* tpl, const std::string& 模板名称,
                                           engine::Vec2 生成位置, float z) {
    // A missing template is logged under its name and gives nullptr, so the spawn methods just
    // stop instead of failing.
    if (!tpl) {
        engine::Log::Warning("战斗通用事件：框体模板缺失：" + 模板名称);
        return nullptr;
    }
    return world()->Instantiate(*tpl, engine::Vec3{生成位置.x, 生成位置.y, z}, engine::Vec3{});
}

namespace {

// The box component of a placed template; a template without one is warned about and its object
// stays as it is.
template <typename Box>
Box* 放置的框体(engine::GameObject& object, const char* 种类) {
    Box* box = 框体组件<Box>(object);
    if (!box) engine::Log::Warning(std::string("战斗通用事件：") + 种类 + "模板上没有" + 种类 + "组件");
    return box;
}

}  // namespace

// Shared first half of 生成攻击框 and 生成抓取框: finds the base to bind to, places the template at that
// base's depth, attaches it if the row asks for it and sizes it. A bound effect takes precedence
// over the fighter as the owner. It returns nullptr when owner or template is missing; filling in
// the box's data is left to the caller.
template <typename Box>
engine::GameObject* 战斗通用事件::放置框体(engine::Ref<const engine::GameObject>& 模板, const std::string& 模板名称,
                                           框跟随值 跟随, engine::Vec2 生成位置, engine::Vec2 大小,
                                           Character* 绑定角色, 攻击特效脚本* 绑定特效, const char* 用途) {
    engine::Transform* base = 绑定特效 ? 特效底座of(绑定特效) : 底座of(绑定角色);
    if (!base) {
        engine::Log::Warning(std::string("战斗通用事件：") + 用途 + (绑定特效 ? "的绑定特效不存在" : "的绑定角色不存在"));
        return nullptr;
    }
    engine::GameObject* object = 创建框体(解析模板(模板, 模板名称), 模板名称, 生成位置, base->position().z);
    if (!object) return nullptr;
    if (跟随 == 框跟随方式::跟随底座) {
        // Only a box that follows a fighter counts as 随身框; one that follows an effect is attached
        // in the same way but keeps the flag as the template has it.
        if (Box* box = 框体组件<Box>(*object); box && !绑定特效) box->是否随身框 = true;
        object->transform()->SetParent(base, true);
    }
    // Written after the attachment, so the row's width and depth are the final local scale
    // whatever attaching did to it.
    object->transform()->localScale = engine::Vec3{大小.x, 大小.y, 1};
    return object;
}

engine::GameObject* 战斗通用事件::生成攻击框(const 攻击框行& r, engine::Vec2 生成位置, float 朝向, Character* 绑定角色,
                                             攻击特效脚本* 绑定特效) {
    engine::GameObject* object = 放置框体<攻击框>(攻击框预制体, 攻击框预制体名称, r.跟随, 生成位置, {r.宽, r.深},
                                                  绑定角色, 绑定特效, "生成攻击框");
    if (!object) return nullptr;
    // The object is returned even when the template carries no box component; in that case it is
    // placed and sized but never initialised.
    if (攻击框* box = 放置的框体<攻击框>(*object, "攻击框")) box->初始化(r, 朝向, 绑定角色, 绑定特效);
    return object;
}

engine::GameObject* 战斗通用事件::生成抓取框(const 抓取框行& r, engine::Vec2 生成位置, float 朝向, Character* 绑定角色,
                                             攻击特效脚本* 绑定特效) {
    engine::GameObject* object = 放置框体<抓取框>(抓取框预制体, 抓取框预制体名称, r.跟随, 生成位置, {r.宽, r.深},
                                                  绑定角色, 绑定特效, "生成抓取框");
    if (!object) return nullptr;
    if (抓取框* box = 放置的框体<抓取框>(*object, "抓取框")) box->初始化(r, 朝向, 绑定角色, 绑定特效);
    return object;
}

// Differs from the other two boxes: the owner is a fighter, never an effect, and the wall is
// created at depth 0 instead of the base's depth. The fighter's base is required even when the
// wall does not follow it.
void 战斗通用事件::生成墙体框(const 墙体框行& r, engine::Vec2 生成位置, Character* 绑定角色) {
    engine::Transform* base = 底座of(绑定角色);
    if (!base) {
        engine::Log::Warning("战斗通用事件：生成墙体框的绑定角色不存在");
        return;
    }
    const engine::GameObject* tpl = 解析模板(墙体框预制体, 墙体框预制体名称);
    engine::GameObject* object = 创建框体(tpl, 墙体框预制体名称, 生成位置, 0);
    if (!object) return;
    if (r.跟随 == 框跟随方式::跟随底座) object->transform()->SetParent(base, true);
    object->transform()->localScale = engine::Vec3{r.宽, r.深, 1};
    if (墙体框* box = 放置的框体<墙体框>(*object, "墙体框")) box->初始化(r, 绑定角色);
}

// ---- pure effects ---------------------------------------------------------------------------

engine::GameObject* 战斗通用事件::取出纯特效(const engine::GameObject* 特效, engine::Vec2 生成位置,
                                             engine::Transform* 父节点) {
    engine::GameObject* object = ObjectPool::Instance().GetObject(特效);
    if (!object) return nullptr;
    object->transform()->SetPosition(engine::Vec3{生成位置.x, 生成位置.y, 0});
    if (父节点) object->transform()->SetParent(父节点, true);
    return object;
}

// Binds the effect to its fighter, starts its animation and then applies size and facing. The
// script is searched for in the whole object, while an animator on the root wins over one in a
// child.
void 战斗通用事件::启动纯特效(engine::GameObject* 对象, Character* 绑定角色, engine::Vec2 生成大小, int 水平方向,
                              const std::string& 动画) {
    if (纯特效脚本* script = 对象->GetComponentInChildren<纯特效脚本>(true)) script->初始化(绑定角色, 对象);
    engine::Animator* animator = 对象->GetComponent<engine::Animator>();
    if (!animator) animator = 对象->GetComponentInChildren<engine::Animator>(true);
    if (animator) animator->Play(动画);
    engine::Transform* t = 对象->transform();
    t->localScale = engine::Vec3{生成大小.x * t->localScale.x, 生成大小.y * t->localScale.y, 1};
    // Facing 1 is unrotated and -1 is a half turn about the vertical axis, which mirrors the
    // picture. Any other value leaves the rotation as it is.
    if (水平方向 == 1)
        t->SetEulerAngles(engine::Vec3{0, 0, 0});
    else if (水平方向 == -1)
        t->SetEulerAngles(engine::Vec3{0, 180, 0});
}

// Picks the parent, takes the object from the pool and starts it, then sets its lifetime if one
// was given. With a bound effect, following the base means the effect's base, and following the
// fighter's body attaches to nothing.
engine::GameObject* 战斗通用事件::生成纯特效(const 纯特效参数& 参数) {
    攻击特效脚本* 绑定特效 = 参数.绑定特效;
    engine::Transform* parent = nullptr;
    switch (参数.跟随类型.值()) {
        case 跟随方式::跟随底座: parent = 绑定特效 ? 特效底座of(绑定特效) : 底座of(参数.绑定角色); break;
        case 跟随方式::跟随角色: parent = 绑定特效 ? nullptr : 角色位置of(参数.绑定角色); break;
        case 跟随方式::跟随相机: parent = 主相机(*world()); break;
        case 跟随方式::不跟随: break;
    }
    engine::GameObject* object = 取出纯特效(参数.特效, 参数.生成位置, parent);
    if (!object) return nullptr;
    // An effect spawned by another effect belongs to the fighter who owns that one, so the fighter
    // named in the parameters is ignored here.
    Character* 绑定角色 = 绑定特效 ? 绑定特效->绑定角色.Get() : 参数.绑定角色;
    启动纯特效(object, 绑定角色, 参数.生成大小, 参数.水平方向, 参数.动画);
    // Without a lifetime no timed removal is requested here.
    if (参数.消失时间)
        if (纯特效脚本* script = object->GetComponentInChildren<纯特效脚本>(true)) script->定时销毁(*参数.消失时间);
    return object;
}

// ---- floating numbers -----------------------------------------------------------------------

const engine::GameObject* 战斗通用事件::伤害跳字模板() { return 解析模板(伤害跳字预制体, 伤害跳字预制体名称); }

void 战斗通用事件::生成伤害跳字(const 伤害跳字参数& 参数) {
    engine::GameObject* object = ObjectPool::Instance().GetObject(伤害跳字模板());
    if (!object) return;
    object->transform()->SetPosition(engine::Vec3{参数.生成位置.x, 参数.生成位置.y, 0});
    if (伤害跳字* number = object->GetComponentInChildren<伤害跳字>(true))
        number->初始化(参数.伤害值, 参数.归属, 参数.是否暴击);
}

// Healing numbers share the damage number's template but use the one-argument 初始化. The random
// offset of up to 0.8 sideways and 0.5 up or down keeps several heals at one spot from covering
// each other.
void 战斗通用事件::生成恢复跳字(int 恢复值, engine::Vec2 生成位置) {
    engine::GameObject* object = ObjectPool::Instance().GetObject(伤害跳字模板());
    if (!object) return;
    const float dx = engine::Random::Range(-0.8f, 0.8f);
    const float dy = engine::Random::Range(-0.5f, 0.5f);
    object->transform()->SetPosition(engine::Vec3{生成位置.x + dx, 生成位置.y + dy, 0});
    if (伤害跳字* number = object->GetComponentInChildren<伤害跳字>(true)) number->初始化(恢复值);
}

void 战斗通用事件::生成调试文字(Character* 绑定角色) {
    // The label follows its fighter and destroys itself once the fighter is gone or dead.
    if (!绑定角色) return;
    const engine::GameObject* tpl = 解析模板(调试文字预制体, 调试文字预制体名称);
    engine::GameObject* object = tpl ? ObjectPool::Instance().GetObject(tpl) : nullptr;
    if (!object) return;
    if (调试文字脚本* label = object->GetComponentInChildren<调试文字脚本>(true)) label->初始化(绑定角色);
}

// ---- camera commands and screen shake -------------------------------------------------------


// ---- scene start ----------------------------------------------------------------------------

std::string 战斗通用事件::随机地图名称(int 抽签) {
    // The first stage is listed twice, so draws 0 and 1 both give it and it has two chances in
    // eleven. A draw outside 0 to 10 gives an empty name, which 加载地图 takes as no stage.
    static const char* const kStages[] = {"地图（决斗场）", "地图（决斗场）", "地图（草地）", "地图（大桥）",
                                          "地图（雪地）", "地图（林城暴雨）", "地图（月球）", "地图（Uvrell）",
                                          "地图（警卫所）", "地图（雾港）", "地图（列国议厅）"};
    if (抽签 < 0 || 抽签 > 10) return {};
    return kStages[抽签];
}

engine::GameObject* 战斗通用事件::加载地图(const std::string& 名称) {
    if (名称.empty()) return nullptr;
    // Checked with Has first, so an unknown name ends in the warning below and not in a failed
    // load.
    const engine::GameObject* stage = engine::Resources::Has(名称) ? engine::Resources::Load(名称) : nullptr;
    if (!stage) {
        engine::Log::Warning("战斗通用事件: no stage " + 名称);
        return nullptr;
    }
    engine::GameObject* instance = world()->Instantiate(*stage, engine::Vec3{}, engine::Vec3{});
    // Remembered because the end of 场景开始 looks for the stage's music in this instance.
    场景地图实例 = instance;
    return instance;
}

// A stage object chosen beforehand wins over the index and keeps its own position. Otherwise the
// index picks from the table: 2 gives 地图（月球）, and a value outside 0 to 8 loads nothing. The caller
// must have checked that the global state exists.
void 战斗通用事件::演练地图() {
    全局管理脚本* global = 全局状态();
    if (const engine::GameObject* chosen = global->地图场景.Get()) {
        场景地图实例 = world()->Instantiate(*chosen, chosen->transform()->localPosition, engine::Vec3{});
        return;
    }
    static const char* const kPractice[] = {"地图（决斗场）", "地图（列国议厅）", "地图（月球）", "地图（林城暴雨）",
                                            "地图（雪地）",   "地图（警卫所）",   "地图（Uvrell）", "地图（雾港）",
                                            "地图（决斗场）"};
    const int i = global->演练模式地图序号;
    if (i < 0 || i > 8) return;  // no stage
    // Entries 0 and 8 name the same stage, so 8 is stored back as 0.
    if (i == 0 || i == 8) global->演练模式地图序号 = 0;
    加载地图(kPractice[i]);
}

void 战斗通用事件::场景开始() {
    // Without the global state there is no battle to set up (a director on its own).
    全局管理脚本* global = 全局状态();
    if (!global) {
        engine::Log::Warning("战斗通用事件: no global state, the battle is not set up");
        return;
    }
    // The pool is set up before anything is spawned, because effects and floating numbers are
    // drawn from it.
    ObjectPool::Instance().对象池初始化();
    // The battle starts at normal speed even if an earlier scene left the game paused or slowed.
    engine::Time::SetTimeScale(1);
    const std::optional<玩法> 模式 = global->玩法模式.模式();
    // The practice and test modes are ready at once: they spawn both sides here and start without
    // a time limit. The other modes prepare only the stage and panels here and leave the start of
    // the fight to their sequence.
    if (模式 == 玩法::测试模式 || 模式 == 玩法::演练模式) {
        演练地图();
        if (模式 == 玩法::演练模式) {
            地图x轴边缘 = {-18, 18};
            显示辅助功能面板(true);
        }
        显示HUD面板(&显示UI脚本::敌方UI面板, true);
        if (模式 == 玩法::测试模式 && global->玩法模式细分 == 玩法细分::无尽小队) {
            角色生成in无尽小队();
        } else {
            角色生成(k己方);
        }
        角色生成(k敌方);
        战斗倒计时 = k无时限;
        是否战斗状态 = true;
    } else if (模式 == 玩法::忍术对战) {
        if (细分是({玩法细分::玩家单人, 玩法细分::玩家小队})) {
            加载地图("地图（擂台）");
            地图x轴边缘 = {-18, 18};
            重设镜头范围(10.5f, 18, 5, 5);
            设置镜头大小(*world(), 10.5f);
            显示辅助功能面板(false);
            显示HUD面板(&显示UI脚本::敌方UI面板, true);
        } else if (细分是({玩法细分::人机单人, 玩法细分::人机小队})) {
            加载地图(随机地图名称(engine::Random::Range(0, 11)));
            地图x轴边缘 = {-18, 18};
            显示辅助功能面板(false);
            显示HUD面板(&显示UI脚本::敌方UI面板, false);
        } else if (细分是({玩法细分::玩家强者})) {
            加载地图("地图（强者）");
            地图x轴边缘 = {-18, 18};
            重设镜头范围(10.5f, 18, 5, 5);
            显示辅助功能面板(false);
            显示HUD面板(&显示UI脚本::敌方UI面板, true);
        } else if (细分是({玩法细分::人机强者})) {
            加载地图("地图（强者）");
            地图x轴边缘 = {-18, 18};
            显示辅助功能面板(false);
            显示HUD面板(&显示UI脚本::敌方UI面板, false);
        }
        战斗初始化in对战();
    } else if (模式 == 玩法::群雄大战) {
        群战设置();
        战斗初始化in群雄大战();
    } else if (模式 == 玩法::无尽试炼) {
        加载地图(随机地图名称(engine::Random::Range(0, 11)));
        地图x轴边缘 = {-18, 18};
        显示辅助功能面板(false);
        显示HUD面板(&显示UI脚本::敌方UI面板, false);
        if (engine::GameObject* panel = 无尽层数面板.Get()) {
            panel->SetActive(true);
            // Layer 0 is shown when no play save is loaded.
            const int 层 = 存档读档脚本::存档实例玩法 ? 存档读档脚本::存档实例玩法->无尽试炼当前层 : 0;
            if (engine::UIText* text = panel->GetComponentInChildren<engine::UIText>(true))
                text->text = "当前层数：" + std::to_string(层);
        }
        战斗初始化in无尽试炼();
    } else if (模式 == 玩法::强者挑战) {
        加载地图("地图（断崖谷）");
        地图x轴边缘 = {-20, 20};
        显示辅助功能面板(false);
        显示HUD面板(&显示UI脚本::敌方UI面板, false);
        战斗初始化in强者挑战();
    } else if (模式 == 玩法::忍术擂台) {
        加载地图("地图（忍术擂台）");
        地图x轴边缘 = {-18, 18};
        地图y轴边缘 = {-6.6f, 2};
        设置镜头大小(*world(), 11.5f);
        重设镜头范围(11.5f, 18, 5.5f, 5.5f);
        显示辅助功能面板(false);
        显示HUD面板(&显示UI脚本::己方UI面板, false);
        显示HUD面板(&显示UI脚本::敌方UI面板, false);
        战斗初始化in忍术擂台();
    }

    // The opening show's sting, readied before the show plays it.
    if (战斗UI管理脚本* panels = 战斗UI管理脚本::Instance.Get())
        if (engine::GameObject* show = panels->过场展示.Get())
            if (engine::AudioSource* sting = show->GetComponentInChildren<engine::AudioSource>(true))
                engine::AudioDevice::Current().Preload(sting->clip);

    // The stage music, unless the player muted it.
    if (engine::GameObject* stage = 场景地图实例.Get(); stage && global->背景音量 != 0) {
        // The player's volume scales the level authored on the source: 0.8 at a setting of 0.5
        // plays at 0.4.
        if (engine::AudioSource* music = stage->GetComponentInChildren<engine::AudioSource>(true)) {
            music->SetVolume(music->volume * global->背景音量);
            music->Play();
        }
    }
}

// Unlike the other sequenced modes, the war spawns its player fighters here, before its start
// sequence begins to wait. In the two-player war the enemy slot holds the second player, which is
// why the enemy panels are shown and the camera gets wider limits. An unknown stage choice loads
// no stage.
void 战斗通用事件::群战设置() {
    全局管理脚本* global = 全局状态();
    显示辅助功能面板(false);
    if (global->群战关卡选择 == "Melvrik战场") {
        加载地图("地图（森林）");
        地图x轴边缘 = {-20, 20};
    } else if (global->群战关卡选择 == "Varreth入侵") {
        加载地图("地图（Varreth入侵）");
        地图x轴边缘 = {-20, 20};
    }
    角色生成in群战(k己方);
    if (global->群战是否双人挑战) {
        角色生成in群战(k敌方);
        显示HUD面板(&显示UI脚本::敌方UI面板, true);
        显示HUD面板(&显示UI脚本::敌方状态面板, true);
        重设镜头范围(11, 20, 5, 5);
    } else {
        显示HUD面板(&显示UI脚本::敌方UI面板, false);
        显示HUD面板(&显示UI脚本::敌方状态面板, false);
    }
    显示面板(群战模式面板, true);
}

// ---- start sequences ------------------------------------------------------------------------
//
// Wall-clock tasks of the battle scene: they keep running while the game is paused and end when
// the scene unloads. The director may be destroyed while one waits, so every step re-checks it.

void 战斗通用事件::战斗初始化in对战() { world()->StartTask(对战开始序列()); }
void 战斗通用事件::战斗初始化in强者挑战() { world()->StartTask(强者挑战开始序列()); }
void 战斗通用事件::战斗初始化in忍术擂台() { world()->StartTask(忍术擂台开始序列()); }
void 战斗通用事件::战斗初始化in群雄大战() { world()->StartTask(群雄大战开始序列()); }
void 战斗通用事件::战斗初始化in无尽试炼() { world()->StartTask(无尽试炼开始序列()); }

// Plays the opening animation and its sound at the player's volume. Without the panel manager or
// the show object it returns silently, and the sequences carry on with their waits.
void 战斗通用事件::开场展示() {
    战斗UI管理脚本* panels = 战斗UI管理脚本::Instance.Get();
    engine::GameObject* show = panels ? panels->过场展示.Get() : nullptr;
    if (!show) return;
    show->SetActive(true);
    if (engine::Animator* animator = show->GetComponentInChildren<engine::Animator>(true)) animator->Play("开始战斗");
    if (engine::AudioSource* sound = show->GetComponentInChildren<engine::AudioSource>(true)) {
        const 全局管理脚本* global = 全局状态();
        sound->SetVolume(sound->volume * (global ? global->背景音量 : 1));
        sound->Play();
    }
}

// Waits 0.5 s in total before spawning, then 2 s, the show and 2 s more before the clock and the
// fight start together. Both the director and the global state are checked after each wait,
// because either may have gone in the meantime.
engine::Routine 战斗通用事件::对战开始序列() {
    engine::Ref<战斗通用事件> self = this;
    co_await TimeDelayer::TimeDelay(0.2f);
    if (self == nullptr || !全局状态()) co_return;
    if (细分是({玩法细分::玩家单人, 玩法细分::玩家小队, 玩法细分::玩家强者})) 图标显示模式("电脑");
    co_await TimeDelayer::TimeDelay(0.3f);
    if (self == nullptr || !全局状态()) co_return;
    if (细分是({玩法细分::人机强者, 玩法细分::玩家强者})) {
        角色生成in强者对战(k己方);
        角色生成in强者对战(k敌方);
    } else {
        角色生成in对战(k己方);
        角色生成in对战(k敌方);
    }
    if (全局状态()->是否小队模式)
        if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->小队头像显示();
    co_await TimeDelayer::TimeDelay(2);
    if (self == nullptr || !全局状态()) co_return;
    开场展示();
    co_await TimeDelayer::TimeDelay(2);
    if (self == nullptr || !全局状态()) co_return;
    const 全局管理脚本* global = 全局状态();
    // A scored squad match against the computer lasts a fixed 60 seconds; other matches use the
    // configured time.
    战斗倒计时 = (global->是否计算积分 && global->玩法模式细分 == 玩法细分::人机小队) ? 60 : global->对战玩法战斗时间;
    是否战斗状态 = true;
    // Enabled in the same step that starts the fight, after the show, and only where the computer
    // plays the enemy.
    if (细分是({玩法细分::人机单人, 玩法细分::人机小队, 玩法细分::人机强者})) 启用敌方人机();
}

// Spawns the player and then the boss for the chosen difficulty, and allows 300 seconds. After the
// later waits only the director is checked, because the calls that follow handle a missing global
// state themselves.
engine::Routine 战斗通用事件::强者挑战开始序列() {
    engine::Ref<战斗通用事件> self = this;
    co_await TimeDelayer::TimeDelay(0.3f);
    if (self == nullptr || !全局状态()) co_return;
    角色生成(k己方);
    角色生成in强者(全局状态()->强者挑战难度);
    co_await TimeDelayer::TimeDelay(2);
    if (self == nullptr) co_return;
    开场展示();
    co_await TimeDelayer::TimeDelay(2);
    if (self == nullptr) co_return;
    战斗倒计时 = 300;
    是否战斗状态 = true;
    启用敌方人机();
}

engine::Routine 战斗通用事件::忍术擂台开始序列() {
    engine::Ref<战斗通用事件> self = this;
    co_await TimeDelayer::TimeDelay(0.5f);
    if (self == nullptr || !全局状态()) co_return;
    角色生成in忍术擂台();
    co_await TimeDelayer::TimeDelay(2);
    if (self == nullptr) co_return;
    图标显示模式("电脑");
    开场展示();
    co_await TimeDelayer::TimeDelay(2);
    if (self == nullptr) co_return;
    战斗倒计时 = k无时限;
    是否战斗状态 = true;
    // Here every computer control in the scene is enabled, not just that of the enemy slot.
    for (人机控制脚本* ai : world()->FindObjectsOfType<人机控制脚本>(true)) ai->是否启用人机 = true;
}

// The waits add up to 3 s, after which the wave clock starts at 3, so the first wave comes about 3
// s of fixed steps after the fight opens. The fighters were already spawned by 群战设置.
engine::Routine 战斗通用事件::群雄大战开始序列() {
    engine::Ref<战斗通用事件> self = this;
    co_await TimeDelayer::TimeDelay(0.2f);
    if (self == nullptr || !全局状态()) co_return;
    if (全局状态()->群战是否双人挑战) 图标显示模式("电脑");
    co_await TimeDelayer::TimeDelay(1.3f);
    if (self == nullptr) co_return;
    开场展示();
    co_await TimeDelayer::TimeDelay(1.5f);
    if (self == nullptr || !全局状态()) co_return;
    // The wave and death counts are reset before 是否战斗状态 goes up, so the war begins from zero.
    当前层数 = 0;
    己方死亡次数 = 0;
    战斗倒计时 = k无时限;
    if (全局状态()->群战关卡选择 == "Varreth入侵") {
        engine::Log::Info("Varreth入侵");
        if (engine::GameObject* panel = 群战模式面板.Get()) {
            engine::UIImage* picture = nullptr;
            // Stops at the first child that has an image. The search goes through the children, so
            // an image on the panel object itself is not considered.
            for (const auto& child : panel->children())
                if ((picture = child->GetComponentInChildren<engine::UIImage>(true))) break;
            贴图存储脚本* store = panel->GetComponentInChildren<贴图存储脚本>(true);
            if (picture && store && !store->贴图.empty()) picture->sprite = store->贴图[0];
        }
        // Eight consecutive table rows are stored in order. A missing row adds an empty handle
        // instead of being skipped, because 群雄大战计时 addresses the list by position: 0 and 1 are the
        // two fighters it revives.
        for (int row = MyTools::六道Varreth序号常量; row < MyTools::六道Varreth序号常量 + 8; ++row)
            群战Varreth入侵角色预制体.push_back(忍者池对象(row));
    } else {
        Melvrik预制体 = 忍者池对象(MyTools::Melvrik序号);
        小Polvrin预制体 = 忍者池对象(MyTools::小Polvrin序号);
        武士预制体 = 忍者池对象(MyTools::武士序号);
        Orrisk预制体 = 忍者池对象(MyTools::Orrisk序号);
        魔像预制体 = 忍者池对象(MyTools::魔像序号);
    }
    群雄大战刷怪倒计时 = 3;
    是否战斗状态 = true;
}

// Endless squad mode spawns the player's side through its own method, while the enemy side is the
// same for both. The two table handles are filled only after the fight flag is up, in the same
// uninterrupted step.
engine::Routine 战斗通用事件::无尽试炼开始序列() {
    engine::Ref<战斗通用事件> self = this;
    co_await TimeDelayer::TimeDelay(0.3f);
    if (self == nullptr || !全局状态()) co_return;
    if (全局状态()->玩法模式细分 == 玩法细分::无尽小队) {
        角色生成in无尽小队();
    } else {
        角色生成in无尽(k己方);
    }
    角色生成in无尽(k敌方);
    co_await TimeDelayer::TimeDelay(2);
    if (self == nullptr) co_return;
    开场展示();
    co_await TimeDelayer::TimeDelay(2);
    if (self == nullptr) co_return;
    战斗倒计时 = 300;
    是否战斗状态 = true;
    Melvrik预制体 = 忍者池对象(MyTools::Melvrik序号);
    Orrisk预制体 = 忍者池对象(MyTools::Orrisk序号);
    启用敌方人机();
}

// ---- frame loop -----------------------------------------------------------------------------

void 战斗通用事件::Update() {
    Component::Update();
    const float dt = engine::Time::deltaTime();
    // Outside a fight no key, clock or zoom is processed. After a decided battle the camera size
    // is set directly, because 镜头缩放, which would ease it back, is not reached.
    if (!是否战斗状态) {
        if (战斗结果 == "胜利" || 战斗结果 == "失败" || 战斗结果 == "平局") 设置镜头大小(*world(), 原始镜头大小);
        return;
    }
    全局管理脚本* global = 全局状态();
    if (global && global->玩法模式 == 玩法::测试模式 && engine::Input::GetKey('t'))
        显示奥义图(global->己方角色实例.Get(), global->敌方角色实例.Get());
    // Keys are read before the clock runs, so input in the frame where the time runs out is still
    // handled.
    按键检测();
    战斗计时(dt);
    // The battle-wide time stop and slow motion that fighters start end here.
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
            // Speed goes back to 1 together with the flag, timer and scale, so nothing of the slow
            // motion outlasts it.
            engine::Time::SetTimeScale(1);
        }
    }
    镜头缩放(dt);
}

void 战斗通用事件::按键检测() {
    全局管理脚本* global = 全局状态();
    if (!global) return;
    const bool 测试 = global->玩法模式 == 玩法::测试模式;
    // Pausing with Tab works only in test mode and is handled before the early return below, as is
    // the single step with Alt.
    if (测试 && engine::Input::GetKeyDown(engine::KeyCode::Tab)) {
        global->是否tab时停 = !global->是否tab时停;
        engine::Time::SetTimeScale(global->是否tab时停 ? 0.0f : 1.0f);
    }
    // The flag blocks a second step while one is running, since two of them would both change the
    // time scale.
    if (测试 && global->是否tab时停 && !单帧步进标记 &&
        (engine::Input::GetKeyDown(engine::KeyCode::LeftAlt) || engine::Input::GetKeyDown(engine::KeyCode::RightAlt)))
        StartRoutine(单帧步进协程());
    // With no key held no axis leans and no action is pressed: the lookups below would all miss.
    if (!engine::Input::anyKey()) {
        // Cleared explicitly, otherwise the fighters would keep moving in the last direction after
        // the keys are released.
        己方移动按键输入 = 敌方移动按键输入 = {};
        return;
    }

    // The first key wins over the second.
    auto 轴 = [](int 先, float 先值, int 后, float 后值) -> float {
        if (engine::Input::GetKey(先)) return 先值;
        if (engine::Input::GetKey(后)) return 后值;
        return 0;
    };
    const std::vector<int>& keys = global->电脑按键;
    // An index beyond the configured key list counts as not pressed, so a short list disables the
    // later actions and is not read past its end.
    auto 按住 = [&keys](int i) { return i < static_cast<int>(keys.size()) && engine::Input::GetKey(keys[i]); };
    const bool 无尽小队 = global->玩法模式 == 玩法::无尽试炼 && global->玩法模式细分 == 玩法细分::无尽小队;

    // One side's nine actions from the keys at 起点 .. 起点 + 8. The fighter is looked up again
    // for every action: one may end it or switch the squad member.
    auto 动作 = [&](engine::Ref<Character> 全局管理脚本::*实例, int 起点, bool 小队切人) {
        for (int k = 0; k < 9; ++k) {
            if (!按住(起点 + k)) continue;
            Character* c = (global->*实例).Get();
            // Leaves the whole loop: once the fighter is gone, the remaining keys have nobody to
            // act on.
            if (!c) return;
            if (小队切人 && (k == 4 || k == 5)) {
                if (切人接口* service = 切人接口::当前()) {
                    if (k == 4) service->小队秘卷切人(c);
                    else service->小队通灵切人(c);
                }
                continue;
            }
            c->按下(static_cast<Character::出招按键>(k));  // keys 0-8 are the buttons in their order
        }
    };

    const auto& 己方键 = k移动按键[0];
    const auto& 敌方键 = k移动按键[1];
    // Horizontal is -1 for the first key and 1 for the second, vertical 1 for the third and -1 for
    // the fourth. Holding both keys of a pair gives the first one's value, not 0.
    己方移动按键输入 = {轴(己方键[0], -1, 己方键[1], 1), 轴(己方键[2], 1, 己方键[3], -1)};
    动作(&全局管理脚本::己方角色实例, 0, 无尽小队);
    敌方移动按键输入 = {轴(敌方键[0], -1, 敌方键[1], 1), 轴(敌方键[2], 1, 敌方键[3], -1)};
    // The second side's actions start at index 9, so its nine keys are 9 to 17, and 18 and 19
    // remain for the two emotes. Squad swapping is offered only to the own side.
    动作(&全局管理脚本::敌方角色实例, 9, false);
    if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) {
        if (按住(18)) hud->己方表情();
        if (按住(19)) hud->敌方表情();
    }
}

// Lets a paused game advance briefly: time runs until at least one fixed step has passed and one
// more frame has begun, then stops again. Waiting for fixedTime to grow matters because a rendered
// frame need not contain a fixed step.
engine::Routine 战斗通用事件::单帧步进协程() {
    单帧步进标记 = true;
    engine::Time::SetTimeScale(1);
    co_await engine::NextFrame{};
    const double fixedBefore = world()->time.fixedTime;
    co_await engine::Until{[this, fixedBefore] { return world()->time.fixedTime > fixedBefore; }};
    co_await engine::NextFrame{};
    engine::Time::SetTimeScale(0);
    单帧步进标记 = false;
}

void 战斗通用事件::战斗计时(float dt) {
    // Runs only for a value strictly between 0 and k无时限. A finished clock therefore cannot end the
    // battle a second time, and an unlimited battle never counts down. Time stops and the 奥义图
    // display hold it.
    if (!(战斗倒计时 > 0 && 战斗倒计时 < k无时限) || 战斗时停 || 是否正在奥义图) return;
    战斗倒计时 -= dt;
    if (engine::UIText* text = 战斗倒计时文本.Get()) {
        // The shown seconds change once a second: the text is written only when they do.
        char 字[16];
        // Limited to 0 because the subtraction may overshoot, and written before the end check so
        // that the label shows 0 when the battle ends.
        const std::string_view shown = 倒计时文字(std::max(战斗倒计时, 0.0f), 字);
        if (text->text != shown) text->text = shown;
    }
    if (战斗倒计时 <= 0) {
        战斗倒计时 = 0;
        战斗结束();
    }
}

// Moves the camera size towards the requested zoom while one is active and back to 原始镜头大小
// afterwards. The target is 8 times the factor, so a factor of 0.5 aims at 4.
void 战斗通用事件::镜头缩放(float dt) {
    engine::Camera* camera = engine::Camera::FirstActive(*world());
    if (!camera) return;
    float& z = camera->orthographicSize;
    if (是否视角缩放) {
        // With the timer at zero or below, the zoom neither moves nor ends, so the size stays put
        // until the timer is set again. 镜头恢复 relies on this rule.
        if (!(视角缩放计时 > 0)) return;
        const float 目标 = 8 * 视角缩放倍数;
        if (视角缩放倍数 > 1 && z < 目标) z += dt * 视角缩放速度;
        if (z > 目标) z -= dt * 视角缩放速度;
        视角缩放计时 -= dt;
        if (视角缩放计时 > 0) return;
        视角缩放计时 = 0;
        是否视角缩放 = false;
        视角缩放倍数 = 1;
    }
    // A size shake writes the camera size itself, so easing waits for it. The exact comparison
    // works because the steps below stop precisely on the original size.
    if (是否正在抖动 || z == 原始镜头大小) return;
    if (z > 原始镜头大小) {
        // At 100 units a second a 0.02 s frame moves 2 units; the limit after it keeps the size
        // from swinging around the original value.
        z -= 100 * dt;
        if (z < 原始镜头大小) z = 原始镜头大小;
    } else {
        z += 100 * dt;
        if (z > 原始镜头大小) z = 原始镜头大小;
    }
}

// ---- fixed step -----------------------------------------------------------------------------

void 战斗通用事件::FixedUpdate() {
    Component::FixedUpdate();
    const 全局管理脚本* global = 全局状态();
    if (!global) return;
    const float dt = engine::Time::fixedDeltaTime();
    if (global->玩法模式 == 玩法::无尽试炼) {
        if (是否战斗状态) 无尽试炼事件();
    } else if (global->玩法模式 == 玩法::群雄大战) {
        if (!战斗时停) 群雄大战计时(dt);
    } else if (global->玩法模式 == 玩法::强者挑战) {
        if (是否战斗状态 && !强者敌方是否回豆) 强者暴怒();
    }
}

void 战斗通用事件::群雄大战计时(float dt) {
    全局管理脚本* global = 全局状态();
    // Once the battle is decided the war clocks stop.
    if (!战斗结果.empty()) return;
    if (群雄大战刷怪倒计时 > 0) {
        群雄大战刷怪倒计时 -= dt;
        if (群雄大战刷怪倒计时 <= 0) {
            群雄大战刷怪倒计时 = 0;
            群雄大战刷怪();
            // Spawning a wave may itself decide the war, so the result is checked again before the
            // other clocks run.
            if (!战斗结果.empty()) return;
        }
    }
    // From wave 4 on, the invasion revives two fighters on one clock that is not reset: the first
    // at 20 s and the second at 45 s, 25 s later. 群战Varreth复活数量 records which is next and keeps
    // each from coming twice.
    if (global->群战关卡选择 == "Varreth入侵" && 当前层数 > 3 && 群战Varreth复活数量 <= 3) {
        群战Varreth复活计时 += dt;
        auto 复活 = [this](size_t i, const char* 字幕, float x) {
            if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->字幕显示(字幕, 2);
            const engine::GameObject* tpl =
                i < 群战Varreth入侵角色预制体.size() ? 群战Varreth入侵角色预制体[i].Get() : nullptr;
            if (tpl) {
                // The caption appears and the count advances even if the template is missing, so a
                // gap in the table costs that fighter but does not block the next revival.
                生成首领in群战(tpl, engine::Vec3{x, -2, 0}, 10000);
            } else {
                engine::Log::Warning("战斗通用事件: no invasion fighter " + std::to_string(i));
            }
        };
        if (群战Varreth复活计时 + kClockMargin >= 20 && 群战Varreth复活数量 == 0) {
            复活(0, "饿鬼道复活！", 10);
            群战Varreth复活数量 = 1;
        } else if (群战Varreth复活计时 + kClockMargin >= 45 && 群战Varreth复活数量 == 1) {
            复活(1, "畜生道复活！", -10);
            群战Varreth复活数量 = 2;
        }
    }
    if (群战祝福计时 < 25) {
        群战祝福计时 += dt;
        if (群战祝福计时 + kClockMargin >= 25) {
            // Reset before the fighter is checked, so a dead fighter or a missing template skips
            // this blessing and the next attempt comes 25 s later.
            群战祝福计时 = 0;
            Character* own = global->己方角色实例.Get();
            if (own && !own->是否死亡) {
                const engine::GameObject* blessing =
                    engine::Resources::Has("群雄大战祝福") ? engine::Resources::Load("群雄大战祝福") : nullptr;
                if (blessing) {
                    own->生成攻击特效(blessing, {0, -2}, {1, 1}, 1, "群雄大战祝福", own, k己方, "暂无", 0);
                } else {
                    engine::Log::Warning("战斗通用事件: no template 群雄大战祝福");
                }
            }
        }
    }
}

void 战斗通用事件::强者暴怒() {
    全局管理脚本* global = 全局状态();
    Character* boss = global->敌方角色实例.Get();
    // Triggers below 30% of full health: with a maximum of 1000, at 299 but not at 300. Without a
    // boss the check is repeated on the next fixed step.
    if (!boss || !(boss->总血量 * 0.3f > boss->当前血量)) return;
    // Set at once, since FixedUpdate stops calling this when it is up; the rage therefore happens
    // a single time.
    强者敌方是否回豆 = true;
    if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->字幕显示("敌人开始暴怒！！", 2);
    boss->奥义点变动(global->强者挑战难度 == "普通" ? 1 : 2);
    if (音频管理脚本* audio = 音频管理脚本::Instance.Get()) audio->播放音频("灵能", 1);
    engine::Vec2 at;
    // The effect appears 1.5 above the body's position, or at the default point if the body
    // transform is missing.
    if (engine::Transform* t = boss->角色位置.Get()) {
        const engine::Vec3 p = t->position();
        at = {p.x, p.y + 1.5f};
    }
    const engine::GameObject* aura = engine::Resources::Has("灵能") ? engine::Resources::Load("灵能") : nullptr;
    if (aura) boss->生成纯特效({.特效 = aura, .生成位置 = at, .水平方向 = static_cast<int>(boss->攻击方向.x), .动画 = "灵能", .绑定角色 = boss});
}

// ---- camera commands and screen shake -------------------------------------------------------

void 战斗通用事件::视野缩放(float 缩放倍数, float 缩放恢复时间) { 视野缩放(缩放倍数, 缩放恢复时间, 10); }

// Only records the request; 镜头缩放 carries it out over the following frames. A new call replaces the
// zoom in progress, including its remaining time.
void 战斗通用事件::视野缩放(float 缩放倍数, float 缩放恢复时间, float 缩放速度) {
    视角缩放倍数 = 缩放倍数;
    视角缩放计时 = 缩放恢复时间;
    视角缩放速度 = 缩放速度;
    是否视角缩放 = true;
}

namespace {
// Two human players share the screen: every close-up keeps the wide limits.
bool 双人对战() { return 模式是(玩法::忍术对战) && 细分是({玩法细分::玩家单人, 玩法细分::玩家小队}); }
}  // namespace

// Sends the camera follower to the spot and zooms for the same length of time. The zoom is
// requested even when there is no follower.
void 战斗通用事件::镜头特写(engine::Vec3 位置, float 速度, float 时间, float 缩放倍数, float 缩放速度) {
    if (禁止特写()) return;
    if (镜头跟随脚本* follow = 镜头跟随脚本::主镜头()) {
        if (双人对战()) {
            follow->镜头特写(位置, 速度, 时间, 20, 20);
        } else {
            follow->镜头特写(位置, 速度, 时间);
        }
    }
    视野缩放(缩放倍数, 时间, 缩放速度);
}

void 战斗通用事件::镜头特写不限位(engine::Vec3 位置, float 速度, float 时间, float 缩放倍数, float 缩放速度) {
    if (禁止特写()) return;
    if (镜头跟随脚本* follow = 镜头跟随脚本::主镜头()) follow->镜头特写(位置, 速度, 时间, 20, 20);
    视野缩放(缩放倍数, 时间, 缩放速度);
}

// As 镜头特写, but with the caller's edge and bottom limits. These are overridden by 20 and 20 when
// two players share the screen.
void 战斗通用事件::镜头特写限位(engine::Vec3 位置, float 速度, float 时间, float 缩放倍数, float 缩放速度,
                                float 边缘限制, float 底部限制) {
    if (禁止特写()) return;
    if (镜头跟随脚本* follow = 镜头跟随脚本::主镜头()) {
        if (双人对战()) {
            follow->镜头特写(位置, 速度, 时间, 20, 20);
        } else {
            follow->镜头特写(位置, 速度, 时间, 边缘限制, 底部限制);
        }
    }
    视野缩放(缩放倍数, 时间, 缩放速度);
}

void 战斗通用事件::镜头恢复() {
    // A tiny positive time, not 0: 镜头缩放 ignores a timer at zero and would leave 是否视角缩放 set. With
    // 0.01 the zoom ends by its normal path, which also resets the factor to 1.
    视角缩放计时 = 0.01f;
    if (镜头跟随脚本* follow = 镜头跟随脚本::主镜头()) follow->镜头特写时间 = 0.01f;
}

void 战斗通用事件::屏幕抖动(抖动类型值 抖动类型, int 抖动参数) {
    const 全局管理脚本* global = 全局状态();
    // A size shake in progress refuses new shakes of either kind, so two of them never compete for
    // the camera size. The player's setting switches shaking off altogether.
    if (是否正在抖动 || !global || !global->是否屏幕抖动) return;
    StartRoutine(屏幕抖动协程(抖动类型.文本(), 抖动参数));
}

// The name is taken by value, because the coroutine outlives the call that started it and a
// reference could dangle across a wait.
engine::Routine 战斗通用事件::屏幕抖动协程(std::string 类型, int 参数) {
    const std::vector<抖动步> steps = 抖动步骤(类型, 参数);
    if (steps.empty()) co_return;
    const bool 尺寸抖动 = !steps.front().位移;
    // During a zoom the shake works around the zoom's target, otherwise around the original size.
    // With a factor of 0.5, a step of 0.9 gives 8 * 0.5 * 0.9 = 3.6.
    const float 镜头参考大小 = 是否视角缩放 ? 8 : 原始镜头大小;
    // Only size shakes raise the flag. Vertical ones are relative moves that cancel out, so they
    // may overlap and leave the size easing alone.
    if (尺寸抖动) 是否正在抖动 = true;
    for (int i = 0; i < static_cast<int>(steps.size()); ++i) {
        const 抖动步& step = steps[i];
        // The camera is looked up at every step: a scene change may take it away.
        if (engine::Camera* camera = engine::Camera::FirstActive(*world())) {
            if (step.位移) {
                engine::Transform* t = camera->transform();
                engine::Vec3 p = t->position();
                p.y += step.值;
                t->SetPosition(p);
            } else {
                camera->orthographicSize = 镜头参考大小 * 视角缩放倍数 * step.值;
            }
        }
        // A step without a wait falls straight through, so the closing step and the release of the
        // flag happen in the same pass.
        if (step.等待 > 0) co_await engine::Seconds{step.等待};
    }
    if (尺寸抖动) 是否正在抖动 = false;
}
