/*
 * Drives a stalagmite that first hovers beside its owner and then drops, and also the row of
 * strikes of the 地石笋 clip. Awake resolves the stone and remembers its place, and OnEnable puts it
 * back on each reuse. Animation events go through k帧表 to spawn boxes and to release the stone,
 * while Update moves it according to the clip now playing. The landing is found in Update and not
 * by an event: it spawns the last box and the pit, then hands the effect back to the pool.
 */
#include "battle/镜头效果.h"
#include "roster/organisation/Quarrik/Jolvane地石笋特效.h"

#include <algorithm>
#include <cmath>

#include "battle/战斗通用事件.h"
#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "fighter/Character.h"
#include "fighter/帧事件表.h"
#include "fighter/攻击框行.h"

ENGINE_REGISTER_COMPONENT(Jolvane地石笋特效);

namespace {

using 行 = 攻击框行;
using 效 = 攻击框行::状态效果;
using 特 = Jolvane地石笋特效;

constexpr 效 无{"暂无", 0, "受击动作"};
constexpr 效 飞(float a) { return {"击飞", a, "空中受击1"}; }

constexpr 行 B(const char* 说明, float dx, float 宽, float 高, float 持续, int 伤害, 效 浮空, 效 站立, 效 躺地, int 击向, float 击速, float 击阻,
              框跟随值 跟随 = "跟随底座") {
    // The knockback strength is fixed at 1. 击向 goes into 击退方向, apart from the sign of 击速, so a row
    // can set either of them.
    return 行{.说明 = 说明, .给豆类型 = "二技能", .伤害 = 伤害, .强度 = 1, .跟随 = 跟随, .dx = dx, .宽 = 宽, .深 = 2.3f, .持续 = 持续,
            .高度 = {false, 0, 高}, .浮空 = 浮空, .站立 = 站立, .躺地 = 躺地, .击退 = {"水平击退", 1, 击速, 击阻}, .音效 = 0, .被抓 = 无,
            .击退方向 = 击向};
}
constexpr 行 吸(行 r, float x, float t, float v) { r.吸附 = {"水平吸附", x, t, v}; return r; }
constexpr 行 火7(行 r) { r.火花 = {"打击", 7}; return r; }

// Takes 不跟随 in place of the default 跟随底座, because Update returns the effect to its pool right
// after spawning this box, while the box itself is meant to last 0.2 s.
constexpr 行 k落地 = [] {
    行 r = B("地面二技能", 0, 7, 7.2f, 0.2f, 100, 飞(6), 飞(6), 飞(7), 1, -7, 3, "不跟随");
    r.卡肉 = 0.1f;
    r.自身卡肉 = 0.1f;
    r.命中滤镜 = "闪白";
    return r;
}();
constexpr 行 k出场 = B("飞天二技能", 3, 11, 0, 0.4f, 150, 飞(4), {"僵直", 1.5f, "地面受击1"}, 飞(5), 1, 5, 5);
constexpr 行 k攻击 = B("地面二技能", 0, 7, 0, 0.4f, 180, 飞(4), {"僵直", 1, "地面受击1"}, {"暂无", 5, "空中受击1"}, 1, 5, 3);
// The four ground strikes grow from 150 to 230 damage, 760 together. The first three pull targets
// in, and k地3 drops the pull for the strongest launch, with 击退方向 -1.
constexpr 行 k地0 = 火7(吸(B("地面二技能", -6, 12, 4, 0.4f, 150, 飞(6), 飞(10), 飞(10), 1, 10, 10), 1, 0.1f, 20));
constexpr 行 k地1 = 火7(吸(B("地面二技能", 0, 15, 5.5f, 0.4f, 180, {"浮空", 2.5f, "空中受击1"}, 飞(5), 飞(8), 1, 10, 10), 3, 0.1f, 30));
constexpr 行 k地2 = 火7(吸(B("地面二技能", 0, 17, 6, 0.4f, 200, {"浮空", 2.5f, "空中受击1"}, 飞(1.5f), 飞(5), 1, 20, 10), 4, 0.1f, 30));
constexpr 行 k地3 = [] {
    行 r = 火7(B("地面二技能", 0, 13, 6, 0.4f, 230, 飞(10), 飞(12), 飞(12), -1, 15, 10));
    r.卡肉 = 0.15f;
    return r;
}();

using 镜头效果::抖动;

// A box of `r` whose x is the root's x + `offset` × facing, clamped to the stage widened by `margin`.
void 限位框(特& s, 行 r, float offset, float margin) {
    // The box wants a distance along the facing, so the clamped world x is turned back into one.
    // With x 10, facing 1, offset 4, right edge 10 and margin 2.5, the wanted 14 is cut to 12.5
    // and dx becomes 2.5. A facing of 0 gives dx 0 and avoids the division. Without the battle
    // object nothing is clamped.
    const 战斗通用事件* d = 战斗通用事件::Instance.Get();
    const float f = static_cast<float>(s.攻击方向);
    const float x = s.底座变换()->position().x;
    float at = x + offset * f;
    if (d) at = std::clamp(at, d->地图x轴边缘[0] - margin, d->地图x轴边缘[1] + margin);
    r.dx = f != 0 ? (at - x) / f : 0;
    s.生成攻击框(r);
}

// Event 1 of 出场 only raises the flag; the flight itself happens in Update. In 地石笋 the first strike
// keeps the row's own dx of -6, and the later ones get theirs from 限位框.
const 帧事件行<特> k帧表[] = {
    {"出场", 0, [](特& s) { s.特效限位 = true; 抖动("上下", 1); s.生成攻击框(k出场); }},
    {"出场", 1, [](特& s) { s.是否开始移动到人物 = true; }},
    {"攻击", 0, [](特& s) { s.水平移动(100, 50); s.生成攻击框(k攻击); }},
    {"地石笋", 0, [](特& s) { 抖动("上下", 1); s.生成攻击框(k地0); }},
    {"地石笋", 1, [](特& s) { 抖动("单次", 1); 限位框(s, k地1, -2, 0); }},
    {"地石笋", 2, [](特& s) { 抖动("单次", 1); 限位框(s, k地2, 0, 0); }},
    {"地石笋", 3, [](特& s) { 抖动("上下", 3); 限位框(s, k地3, 4, 2.5f); }},
};

}  // namespace

// The release flag and 石笋初始位置 are not listed, as OnEnable and Awake set them.
void Jolvane地石笋特效::VisitFields(engine::FieldVisitor& v) {
    攻击特效脚本::VisitFields(v);
    v.Field("土坑名称", 土坑名称);
    v.Field("石笋名称", 石笋名称);
    v.Field("石笋垂直偏移", 石笋垂直偏移);
    v.Field("石笋水平偏移", 石笋水平偏移);
    v.Field("石笋移动速度", 石笋移动速度);
}

void Jolvane地石笋特效::Awake() {
    攻击特效脚本::Awake();
    // A stone or pit that is already set wins over its name. If no child has the name, 石笋 stays
    // empty and the later uses skip it.
    if (!石笋 && !石笋名称.empty())
        if (engine::Transform* t = transform()->Find(石笋名称)) 石笋 = t->gameObject();
    // Must come after the lookup and before the stone is first moved, since OnEnable restores this
    // very value.
    if (engine::GameObject* stone = 石笋.Get()) 石笋初始位置 = stone->transform()->localPosition;
    if (!土坑 && !土坑名称.empty()) 土坑 = engine::Resources::Load(土坑名称);
}

void Jolvane地石笋特效::OnEnable() {
    攻击特效脚本::OnEnable();
    是否开始移动到人物 = false;
    // The position is local, so the stone returns to its place within the effect wherever the
    // effect is spawned next.
    if (engine::GameObject* stone = 石笋.Get()) stone->transform()->localPosition = 石笋初始位置;
}

void Jolvane地石笋特效::Update() {
    const engine::Animator* animator = 特效动画.Get();
    const std::string clip = animator ? animator->CurrentStateName() : std::string();
    Character* owner = 绑定角色.Get();
    const float dt = engine::Time::deltaTime();
    engine::GameObject* stone = 石笋.Get();
    if ((clip == "飞天" || clip == "出场") && owner) {
        if (是否开始移动到人物 && stone) {
            const engine::Vec3 own = owner->transform()->position();
            // With the default offsets, an owner at (5, 1) facing left gets the stone at (3, 5).
            const engine::Vec3 to{own.x + 石笋水平偏移 * 攻击方向, own.y + 石笋垂直偏移, 0};
            const engine::Vec3 at = stone->transform()->position();
            const float d = engine::Vec3::Distance(at, to), step = 石笋移动速度 * dt;
            // One step at speed 30 in a 0.02 s frame is 0.6. When no more than that is left the
            // stone is set on the target itself, so it neither overshoots nor trembles around it.
            stone->transform()->SetPosition(d <= step || d <= 0 ? to : at + (to - at) * (step / d));
        }
        if (owner->底座位置) 底座变换()->SetPosition(owner->底座位置->position());
    } else if (clip == "攻击" && owner && owner->底座位置) {
        engine::Transform* root = 底座变换();
        const engine::Vec3 r = root->position();
        // Only the height follows the owner now; x is left to the 水平移动 started by event 0 of this
        // clip.
        root->SetPosition({r.x, owner->底座位置->position().y, 0});
        if (stone) {
            const engine::Vec3 p = stone->transform()->position();
            // The stone sinks 40 per second, so 4 above the root lasts about 0.1 s. The height is
            // compared before moving, and the landing is noticed on the frame after the stone has
            // passed below the root.
            if (p.y >= root->position().y) {
                stone->transform()->SetPosition({p.x, p.y - 40 * dt, 0});
            } else {
                生成攻击框(k落地);
                抖动("上下", 1);
                if (const engine::GameObject* pit = 土坑.Get()) {
                    const engine::Vec3 at = transform()->position();
                    生成纯特效({.特效 = pit, .生成位置 = {at.x, at.y}, .水平方向 = 1, .动画 = "落地", .绑定特效 = this});
                }
                对象池销毁();
                // The base update is skipped because the effect has just gone back to its pool.
                return;
            }
        }
    }
    攻击特效脚本::Update();
}

void Jolvane地石笋特效::B动画事件(int 触发帧) {
    engine::Animator* animator = 特效动画.Get();
    if (!animator) return;
    执行帧事件<特>("Quarrik特效帧表", k帧表, *this, animator->CurrentStateName(), 触发帧);
}
