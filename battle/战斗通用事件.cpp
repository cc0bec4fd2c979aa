#include "battle/战斗通用事件.h"

#include "battle/伤害跳字.h"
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
#include "fighter/纯特效脚本.h"
#include "state/ObjectPool.h"
#include "state/全局管理脚本.h"

ENGINE_REGISTER_COMPONENT(战斗通用事件);

engine::Ref<战斗通用事件> 战斗通用事件::Instance;

namespace {

constexpr const char* k跟随底座 = "跟随底座";
constexpr const char* k跟随角色 = "跟随角色";
constexpr const char* k跟随相机 = "跟随相机";

// The transform of the owner's base, or nullptr.
engine::Transform* 底座of(const Character* 角色) { return 角色 ? 角色->底座位置.Get() : nullptr; }
engine::Transform* 角色位置of(const Character* 角色) { return 角色 ? 角色->角色位置.Get() : nullptr; }
// The transform of the effect's root, or nullptr.
engine::Transform* 特效底座of(const 攻击特效脚本* 特效) { return 特效 ? 特效->底座变换() : nullptr; }

engine::Transform* 主相机(const engine::World& world) {
    engine::Camera* camera = engine::Camera::FirstActive(world);
    return camera ? camera->transform() : nullptr;
}

template <class Box>
Box* 框体组件(engine::GameObject& object) {
    if (Box* box = object.GetComponent<Box>()) return box;
    return object.GetComponentInChildren<Box>(true);
}

const engine::GameObject* 解析模板(engine::Ref<const engine::GameObject>& 模板, const std::string& 名称) {
    if (const engine::GameObject* found = 模板.Get()) return found;
    if (名称.empty()) return nullptr;
    const engine::GameObject* loaded = engine::Resources::Load(名称);
    模板 = loaded;
    return loaded;
}

bool 禁止特写() {
    const 全局管理脚本* global = 全局管理脚本::Instance.Get();
    return global && (global->玩法模式 == "群雄大战" || global->玩法模式 == "忍术擂台");
}

}  // namespace

// ---- lifecycle ------------------------------------------------------------------------------

void 战斗通用事件::Awake() {
    Component::Awake();
    if (Instance != nullptr && Instance.Get() != this) {
        world()->Destroy(gameObject());
        return;
    }
    Instance = this;
}

void 战斗通用事件::OnDestroy() {
    // A pause or slow motion must not leak into the next scene.
    engine::Time::SetTimeScale(1);
    Component::OnDestroy();
}

void 战斗通用事件::VisitFields(engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("伤害跳字预制体名称", 伤害跳字预制体名称);
    v.Field("攻击框预制体名称", 攻击框预制体名称);
    v.Field("抓取框预制体名称", 抓取框预制体名称);
    v.Field("墙体框预制体名称", 墙体框预制体名称);
    v.Field("原始镜头大小", 原始镜头大小);
    v.Field("战斗倒计时", 战斗倒计时);
    v.Field("是否战斗状态", 是否战斗状态);
}

void 战斗通用事件::Update() {
    Component::Update();
    if (!是否战斗状态) return;
    const float dt = engine::Time::deltaTime();
    // Keyboard check, battle timer and camera easing: filled in with the battle flow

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
            engine::Time::SetTimeScale(1);
        }
    }
}

// ---- boxes ----------------------------------------------------------------------------------

engine::GameObject* 战斗通用事件::创建框体(const engine::GameObject* tpl, const std::string& 模板名称,
                                           engine::Vec2 生成位置, float z) {
    if (!tpl) {
        engine::Log::Warning("战斗通用事件：框体模板缺失：" + 模板名称);
        return nullptr;
    }
    return world()->Instantiate(*tpl, engine::Vec3{生成位置.x, 生成位置.y, z}, engine::Vec3{});
}

engine::GameObject* 战斗通用事件::生成攻击框(
    engine::Vec2 生成位置, const std::string& 跟随类型, engine::Vec2 攻击框大小, const std::string& 说明,
    Character* 绑定角色, const std::vector<float>& 对空范围, float 持续时间, int 攻击伤害, int 攻击强度,
    const std::string& 给豆类型, const std::string& 对浮空效果, float 对浮空参数, const std::string& 对浮空受击动作,
    const std::string& 对站立效果, float 对站立参数, const std::string& 对站立受击动作, const std::string& 对躺地效果,
    float 对躺地参数, const std::string& 对躺地受击动作, const std::string& 对抓取效果, float 对抓取参数,
    const std::string& 对抓取受击动作, const std::string& 破抓标志, const std::string& 击退效果, int 击退强度,
    int 击退方向, float 击退速度, float 击退阻力, const std::string& 吸附效果, float 吸附水平位置, float 吸附距离,
    float 吸附速度, float 卡肉时间, float 自身卡肉时间, const std::string& 抖动类型, int 抖动参数,
    int 命中音效索引, const std::string& 命中特效类型, int 命中特效参数, const std::string& 命中滤镜,
    const std::string& 命中回调) {
    engine::Transform* base = 底座of(绑定角色);
    if (!base) {
        engine::Log::Warning("战斗通用事件：生成攻击框的绑定角色不存在");
        return nullptr;
    }
    const engine::GameObject* tpl = 解析模板(攻击框预制体, 攻击框预制体名称);
    engine::GameObject* object = 创建框体(tpl, 攻击框预制体名称, 生成位置, base->position().z);
    if (!object) return nullptr;
    攻击框* box = 框体组件<攻击框>(*object);
    if (跟随类型 == k跟随底座) {
        if (box) box->是否随身框 = true;
        object->transform()->SetParent(base, true);
    }
    object->transform()->localScale = engine::Vec3{攻击框大小.x, 攻击框大小.y, 1};
    if (box)
        box->初始化(说明, 绑定角色, 对空范围, 持续时间, 攻击伤害, 攻击强度, 给豆类型, 对浮空效果, 对浮空参数,
                    对浮空受击动作, 对站立效果, 对站立参数, 对站立受击动作, 对躺地效果, 对躺地参数, 对躺地受击动作,
                    对抓取效果, 对抓取参数, 对抓取受击动作, 破抓标志, 击退效果, 击退强度, 击退方向, 击退速度,
                    击退阻力, 吸附效果, 吸附水平位置, 吸附距离, 吸附速度, 卡肉时间, 自身卡肉时间, 抖动类型,
                    抖动参数, 命中音效索引, 命中特效类型, 命中特效参数, 命中滤镜, 命中回调);
    else
        engine::Log::Warning("战斗通用事件：攻击框模板上没有攻击框组件");
    return object;
}

void 战斗通用事件::生成攻击框(
    engine::Vec2 生成位置, const std::string& 跟随类型, engine::Vec2 攻击框大小, const std::string& 说明,
    Character* 绑定角色, 攻击特效脚本* 绑定特效, const std::vector<float>& 对空范围, float 持续时间, int 攻击伤害,
    int 攻击强度, const std::string& 给豆类型, const std::string& 对浮空效果, float 对浮空参数,
    const std::string& 对浮空受击动作, const std::string& 对站立效果, float 对站立参数,
    const std::string& 对站立受击动作, const std::string& 对躺地效果, float 对躺地参数,
    const std::string& 对躺地受击动作, const std::string& 对抓取效果, float 对抓取参数,
    const std::string& 对抓取受击动作, const std::string& 破抓标志, const std::string& 击退效果, int 击退强度,
    int 击退方向, float 击退速度, float 击退阻力, const std::string& 吸附效果, float 吸附水平位置, float 吸附距离,
    float 吸附速度, float 卡肉时间, float 自身卡肉时间, const std::string& 抖动类型, int 抖动参数,
    int 命中音效索引, const std::string& 命中特效类型, int 命中特效参数, const std::string& 命中滤镜,
    const std::string& 命中回调) {
    engine::Transform* root = 特效底座of(绑定特效);
    if (!root) {
        engine::Log::Warning("战斗通用事件：生成攻击框的绑定特效不存在");
        return;
    }
    const engine::GameObject* tpl = 解析模板(攻击框预制体, 攻击框预制体名称);
    engine::GameObject* object = 创建框体(tpl, 攻击框预制体名称, 生成位置, root->position().z);
    if (!object) return;
    if (跟随类型 == k跟随底座) object->transform()->SetParent(root, true);
    object->transform()->localScale = engine::Vec3{攻击框大小.x, 攻击框大小.y, 1};
    if (攻击框* box = 框体组件<攻击框>(*object))
        box->初始化(说明, 绑定角色, 绑定特效, 对空范围, 持续时间, 攻击伤害, 攻击强度, 给豆类型, 对浮空效果,
                    对浮空参数, 对浮空受击动作, 对站立效果, 对站立参数, 对站立受击动作, 对躺地效果, 对躺地参数,
                    对躺地受击动作, 对抓取效果, 对抓取参数, 对抓取受击动作, 破抓标志, 击退效果, 击退强度, 击退方向,
                    击退速度, 击退阻力, 吸附效果, 吸附水平位置, 吸附距离, 吸附速度, 卡肉时间, 自身卡肉时间,
                    抖动类型, 抖动参数, 命中音效索引, 命中特效类型, 命中特效参数, 命中滤镜, 命中回调);
    else
        engine::Log::Warning("战斗通用事件：攻击框模板上没有攻击框组件");
}

void 战斗通用事件::生成抓取框(
    engine::Vec2 生成位置, const std::string& 跟随类型, engine::Vec2 攻击框大小, const std::string& 说明,
    Character* 绑定角色, const std::vector<float>& 对空范围, float 持续时间, int 攻击伤害, int 攻击强度,
    const std::string& 给豆类型, bool 抓取是否对地, const std::string& 抓取标志, const std::string& 对抓取效果,
    float 抓取高度, const std::string& 对抓取受击动作, float 抓取时间, const std::string& 破抓标志,
    float 抓取水平偏移, const std::string& 击退效果, int 击退强度, int 击退方向, float 击退速度, float 击退阻力,
    float 卡肉时间, float 自身卡肉时间, const std::string& 抖动类型, int 抖动参数, int 命中音效索引,
    const std::string& 命中特效类型, int 命中特效参数, const std::string& 命中滤镜, const std::string& 命中回调,
    const std::string& 抓取回调) {
    engine::Transform* base = 底座of(绑定角色);
    if (!base) {
        engine::Log::Warning("战斗通用事件：生成抓取框的绑定角色不存在");
        return;
    }
    const engine::GameObject* tpl = 解析模板(抓取框预制体, 抓取框预制体名称);
    engine::GameObject* object = 创建框体(tpl, 抓取框预制体名称, 生成位置, base->position().z);
    if (!object) return;
    抓取框* box = 框体组件<抓取框>(*object);
    if (跟随类型 == k跟随底座) {
        if (box) box->是否随身框 = true;
        object->transform()->SetParent(base, true);
    }
    object->transform()->localScale = engine::Vec3{攻击框大小.x, 攻击框大小.y, 1};
    if (box)
        box->初始化(说明, 绑定角色, 对空范围, 持续时间, 攻击伤害, 攻击强度, 给豆类型, 抓取是否对地, 抓取标志,
                    对抓取效果, 抓取高度, 对抓取受击动作, 抓取时间, 破抓标志, 抓取水平偏移, 击退效果, 击退强度,
                    击退方向, 击退速度, 击退阻力, 卡肉时间, 自身卡肉时间, 抖动类型, 抖动参数, 命中音效索引,
                    命中特效类型, 命中特效参数, 命中滤镜, 命中回调, 抓取回调);
    else
        engine::Log::Warning("战斗通用事件：抓取框模板上没有抓取框组件");
}

void 战斗通用事件::生成抓取框(
    engine::Vec2 生成位置, const std::string& 跟随类型, engine::Vec2 攻击框大小, const std::string& 说明,
    Character* 绑定角色, 攻击特效脚本* 绑定特效, const std::vector<float>& 对空范围, float 持续时间, int 攻击伤害,
    int 攻击强度, const std::string& 给豆类型, bool 抓取是否对地, const std::string& 抓取标志,
    const std::string& 对抓取效果, float 抓取高度, const std::string& 对抓取受击动作, float 抓取时间,
    const std::string& 破抓标志, float 抓取水平偏移, const std::string& 击退效果, int 击退强度, int 击退方向,
    float 击退速度, float 击退阻力, float 卡肉时间, float 自身卡肉时间, const std::string& 抖动类型, int 抖动参数,
    int 命中音效索引, const std::string& 命中特效类型, int 命中特效参数, const std::string& 命中滤镜,
    const std::string& 命中回调, const std::string& 抓取回调) {
    engine::Transform* root = 特效底座of(绑定特效);
    if (!root) {
        engine::Log::Warning("战斗通用事件：生成抓取框的绑定特效不存在");
        return;
    }
    const engine::GameObject* tpl = 解析模板(抓取框预制体, 抓取框预制体名称);
    engine::GameObject* object = 创建框体(tpl, 抓取框预制体名称, 生成位置, root->position().z);
    if (!object) return;
    if (跟随类型 == k跟随底座) object->transform()->SetParent(root, true);
    object->transform()->localScale = engine::Vec3{攻击框大小.x, 攻击框大小.y, 1};
    if (抓取框* box = 框体组件<抓取框>(*object))
        box->初始化(说明, 绑定角色, 绑定特效, 对空范围, 持续时间, 攻击伤害, 攻击强度, 给豆类型, 抓取是否对地,
                    抓取标志, 对抓取效果, 抓取高度, 对抓取受击动作, 抓取时间, 破抓标志, 抓取水平偏移, 击退效果,
                    击退强度, 击退方向, 击退速度, 击退阻力, 卡肉时间, 自身卡肉时间, 抖动类型, 抖动参数,
                    命中音效索引, 命中特效类型, 命中特效参数, 命中滤镜, 命中回调, 抓取回调);
    else
        engine::Log::Warning("战斗通用事件：抓取框模板上没有抓取框组件");
}

void 战斗通用事件::生成墙体框(engine::Vec2 生成位置, const std::string& 跟随类型, engine::Vec2 攻击框大小,
                              const std::string& 说明, Character* 绑定角色, const std::string& 墙体类型,
                              const std::vector<float>& 对空范围, float 持续时间, int 攻击伤害, int 攻击强度,
                              float 击飞力度, const std::string& 击退效果, int 击退强度, int 击退方向,
                              float 击退速度, float 击退阻力, float 卡肉时间, const std::string& 抖动类型,
                              int 抖动参数) {
    engine::Transform* base = 底座of(绑定角色);
    if (!base) {
        engine::Log::Warning("战斗通用事件：生成墙体框的绑定角色不存在");
        return;
    }
    const engine::GameObject* tpl = 解析模板(墙体框预制体, 墙体框预制体名称);
    engine::GameObject* object = 创建框体(tpl, 墙体框预制体名称, 生成位置, 0);
    if (!object) return;
    if (跟随类型 == k跟随底座) object->transform()->SetParent(base, true);
    object->transform()->localScale = engine::Vec3{攻击框大小.x, 攻击框大小.y, 1};
    if (墙体框* box = 框体组件<墙体框>(*object))
        box->初始化(说明, 绑定角色, 墙体类型, 对空范围, 持续时间, 攻击伤害, 攻击强度, 击飞力度, 击退效果, 击退强度,
                    击退方向, 击退速度, 击退阻力, 卡肉时间, 抖动类型, 抖动参数);
    else
        engine::Log::Warning("战斗通用事件：墙体框模板上没有墙体框组件");
}

void 战斗通用事件::生成墙体框(engine::Vec2 生成位置, const std::string& 跟随类型, engine::Vec2 攻击框大小,
                              const std::string& 说明, Character* 绑定角色, const std::string& 墙体类型,
                              const std::string& 墙体归属, const std::vector<float>& 对空范围, float 持续时间) {
    engine::Transform* base = 底座of(绑定角色);
    if (!base) {
        engine::Log::Warning("战斗通用事件：生成墙体框的绑定角色不存在");
        return;
    }
    const engine::GameObject* tpl = 解析模板(墙体框预制体, 墙体框预制体名称);
    engine::GameObject* object = 创建框体(tpl, 墙体框预制体名称, 生成位置, 0);
    if (!object) return;
    if (跟随类型 == k跟随底座) object->transform()->SetParent(base, true);
    object->transform()->localScale = engine::Vec3{攻击框大小.x, 攻击框大小.y, 1};
    if (墙体框* box = 框体组件<墙体框>(*object))
        box->初始化(说明, 绑定角色, 墙体类型, 墙体归属, 对空范围, 持续时间);
    else
        engine::Log::Warning("战斗通用事件：墙体框模板上没有墙体框组件");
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

void 战斗通用事件::启动纯特效(engine::GameObject* 对象, Character* 绑定角色, engine::Vec2 生成大小, int 水平方向,
                              const std::string& 动画) {
    if (纯特效脚本* script = 对象->GetComponentInChildren<纯特效脚本>(true)) script->初始化(绑定角色, 对象);
    engine::Animator* animator = 对象->GetComponent<engine::Animator>();
    if (!animator) animator = 对象->GetComponentInChildren<engine::Animator>(true);
    if (animator) animator->Play(动画);
    engine::Transform* t = 对象->transform();
    t->localScale = engine::Vec3{生成大小.x * t->localScale.x, 生成大小.y * t->localScale.y, 1};
    if (水平方向 == 1)
        t->SetEulerAngles(engine::Vec3{0, 0, 0});
    else if (水平方向 == -1)
        t->SetEulerAngles(engine::Vec3{0, 180, 0});
}

engine::GameObject* 战斗通用事件::生成纯特效(const engine::GameObject* 特效, engine::Vec2 生成位置,
                                             engine::Vec2 生成大小, int 水平方向, const std::string& 动画,
                                             const std::string& 跟随类型, Character* 绑定角色) {
    engine::Transform* parent = nullptr;
    if (跟随类型 == k跟随底座)
        parent = 底座of(绑定角色);
    else if (跟随类型 == k跟随角色)
        parent = 角色位置of(绑定角色);
    else if (跟随类型 == k跟随相机)
        parent = 主相机(*world());
    engine::GameObject* object = 取出纯特效(特效, 生成位置, parent);
    if (!object) return nullptr;
    启动纯特效(object, 绑定角色, 生成大小, 水平方向, 动画);
    return object;
}

engine::GameObject* 战斗通用事件::生成纯特效(const engine::GameObject* 特效, engine::Vec2 生成位置,
                                             engine::Vec2 生成大小, int 水平方向, const std::string& 动画,
                                             const std::string& 跟随类型, Character* 绑定角色, float 消失时间) {
    engine::GameObject* object = 生成纯特效(特效, 生成位置, 生成大小, 水平方向, 动画, 跟随类型, 绑定角色);
    if (!object) return nullptr;
    if (纯特效脚本* script = object->GetComponentInChildren<纯特效脚本>(true)) script->定时销毁(消失时间);
    return object;
}

engine::GameObject* 战斗通用事件::生成纯特效(const engine::GameObject* 特效, engine::Vec2 生成位置,
                                             engine::Vec2 生成大小, int 水平方向, const std::string& 动画,
                                             const std::string& 跟随类型, 攻击特效脚本* 绑定特效) {
    engine::Transform* parent = nullptr;
    if (跟随类型 == k跟随底座)
        parent = 特效底座of(绑定特效);
    else if (跟随类型 == k跟随相机)
        parent = 主相机(*world());
    engine::GameObject* object = 取出纯特效(特效, 生成位置, parent);
    if (!object) return nullptr;
    启动纯特效(object, 绑定特效 ? 绑定特效->绑定角色.Get() : nullptr, 生成大小, 水平方向, 动画);
    return object;
}

// ---- floating numbers -----------------------------------------------------------------------

const engine::GameObject* 战斗通用事件::伤害跳字模板() { return 解析模板(伤害跳字预制体, 伤害跳字预制体名称); }

void 战斗通用事件::生成伤害跳字(int 伤害值, engine::Vec2 生成位置, const std::string& 归属, bool 是否暴击) {
    engine::GameObject* object = ObjectPool::Instance().GetObject(伤害跳字模板());
    if (!object) return;
    object->transform()->SetPosition(engine::Vec3{生成位置.x, 生成位置.y, 0});
    if (伤害跳字* number = object->GetComponentInChildren<伤害跳字>(true)) number->初始化(伤害值, 归属, 是否暴击);
}

void 战斗通用事件::生成恢复跳字(int 恢复值, engine::Vec2 生成位置) {
    engine::GameObject* object = ObjectPool::Instance().GetObject(伤害跳字模板());
    if (!object) return;
    const float dx = engine::Random::Range(-0.8f, 0.8f);
    const float dy = engine::Random::Range(-0.5f, 0.5f);
    object->transform()->SetPosition(engine::Vec3{生成位置.x + dx, 生成位置.y + dy, 0});
    if (伤害跳字* number = object->GetComponentInChildren<伤害跳字>(true)) number->初始化(恢复值);
}

void 战斗通用事件::生成调试文字(Character* 绑定角色) {
    (void)绑定角色;
    // The pooled status label over a fighter: filled in with the battle flow
}

// ---- camera commands and screen shake -------------------------------------------------------

void 战斗通用事件::视野缩放(float 缩放倍数, float 缩放恢复时间) { 视野缩放(缩放倍数, 缩放恢复时间, 10); }

void 战斗通用事件::视野缩放(float 缩放倍数, float 缩放恢复时间, float 缩放速度) {
    视角缩放倍数 = 缩放倍数;
    视角缩放计时 = 缩放恢复时间;
    视角缩放速度 = 缩放速度;
    是否视角缩放 = true;
}

void 战斗通用事件::镜头特写(engine::Vec3 位置, float 速度, float 时间, float 缩放倍数, float 缩放速度) {
    if (禁止特写()) return;
    (void)位置;
    (void)速度;
    // The close-up of the camera follow (limits 20 and 20 in a two-human versus battle, else
    // none): filled in with the battle flow
    视野缩放(缩放倍数, 时间, 缩放速度);
}

void 战斗通用事件::镜头特写不限位(engine::Vec3 位置, float 速度, float 时间, float 缩放倍数, float 缩放速度) {
    if (禁止特写()) return;
    (void)位置;
    (void)速度;
    // The close-up of the camera follow with limits 20 and 20: filled in with the battle flow
    视野缩放(缩放倍数, 时间, 缩放速度);
}

void 战斗通用事件::镜头特写限位(engine::Vec3 位置, float 速度, float 时间, float 缩放倍数, float 缩放速度,
                                float 边缘限制, float 底部限制) {
    if (禁止特写()) return;
    (void)位置;
    (void)速度;
    (void)边缘限制;
    (void)底部限制;
    // The close-up of the camera follow with the given limits: filled in with the battle flow
    视野缩放(缩放倍数, 时间, 缩放速度);
}

void 战斗通用事件::镜头恢复() {
    视角缩放计时 = 0.01f;
    // The camera follow's close-up time to 0.01 s: filled in with the battle flow
}

void 战斗通用事件::屏幕抖动(const std::string& 抖动类型, int 抖动参数) {
    (void)抖动类型;
    (void)抖动参数;
    // filled in with the battle flow
}

engine::Routine 战斗通用事件::屏幕抖动协程(std::string 类型, int 参数) {
    (void)类型;
    (void)参数;
    // filled in with the battle flow
    co_return;
}

// ---- deaths and war spawns ------------------------------------------------------------------

void 战斗通用事件::角色死亡结算(Character* 角色) {
    (void)角色;
    // Revival, ultimate-kill splash and battle end by mode: filled in with the battle flow
}

void 战斗通用事件::生成小怪in群战(const engine::GameObject* 小怪预制体, engine::Vec3 生成位置, int 血量) {
    (void)小怪预制体;
    (void)生成位置;
    (void)血量;
    // filled in with the battle flow
}

void 战斗通用事件::生成魔像in群战(const engine::GameObject* 小怪预制体, engine::Vec3 生成位置, int 血量) {
    (void)小怪预制体;
    (void)生成位置;
    (void)血量;
    // filled in with the battle flow
}

void 战斗通用事件::生成武士in群战(const engine::GameObject* 小怪预制体, engine::Vec3 生成位置, int 血量) {
    (void)小怪预制体;
    (void)生成位置;
    (void)血量;
    // filled in with the battle flow
}

void 战斗通用事件::生成首领in群战(const engine::GameObject* 小怪预制体, engine::Vec3 生成位置, int 血量) {
    (void)小怪预制体;
    (void)生成位置;
    (void)血量;
    // filled in with the battle flow
}
