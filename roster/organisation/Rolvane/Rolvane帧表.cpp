// Rolvane's frame script: what each clip's frame events do, and the boxes they spawn.
#include "battle/战斗通用事件.h"
#include "battle/显示UI脚本.h"
#include "engine/Camera.h"
#include "engine/Transform.h"
#include "fighter/帧事件表.h"
#include "roster/organisation/Rolvane/Rolvane.h"
#include "roster/organisation/Rolvane/Rolvane特效脚本.h"
#include "roster/organisation/Rolvane/Rolvane行.h"
#include "state/RadialBlur.h"

namespace {

using namespace rolvane;
using R = Rolvane;

constexpr const char* 底 = "跟随底座";

constexpr 行 k普攻1 = 花(抖(B("普攻1段", "普攻", 140, 0, 底, 1, 7.5f, 1.5f, 离地(5), 0.15f, 飞(5), 僵(0.5f, "地面受击1"), k无, 0, 20, 5, 1), "单次", 1), "斩击", 1);
constexpr 行 k强化 = 花(抖(肉(B("普攻1段", "普攻", 160, 1, 底, -1, 10, 2, 离地(6.5f), 0.25f, 飞(12), 飞(14), 飞(14), 1, 20, 7, 3), 0.15f), "单次", 2), "打击", 4);
constexpr 行 k普攻2a = 花(抖(B("普攻2段", "普攻", 80, 0, 底, 0, 7.5f, 1.5f, 离地(5), 0.15f, 浮(1.5f), 僵(0.5f, "地面受击2"), k无, 0, 20, 6, 2), "单次", 1), "打击", 1);
constexpr 行 k普攻2b = 花(抖(肉(B("普攻2段", "普攻", 120, 0, 底, 1, 10, 1.5f, 离地(6.5f), 0.15f, 飞(6), 飞(12), k无, 0, 25, 5, 3), 0.1f), "单次", 2), "打击", 1);
constexpr 行 k普攻4a = 花(抖(吸(B("普攻2段", "普攻", 60, 0, 底, 7.5f, 16, 1.5f, 离地(7), 0.15f, 浮(2.5f), 飞(6), 飞(6), 0, 23, 7, 6), "水平吸附", 0, 0.1f, 15), "单次", 1), "打击", 6);
constexpr 行 k普攻4b = 花(抖(肉(B("普攻2段", "普攻", 150, 0, 底, 7.5f, 17, 1.5f, 离地(8), 0.15f, 飞(10), 飞(12), 飞(12), 0, 15, 10, 7), 0.15f), "单次", 1), "打击", 6);
constexpr 行 k二技能41 = 抖(吸(抓效(B("二技能", "二技能", 100, 1, 底, 0, 8, 2, 离地(6), 0.15f, 浮(2, "空中受击2"), 飞(6, "空中受击2"), 飞(6, "空中受击2"), 1, 5, 16, 4), {"暂无", 14, "空中受击1"}), "水平吸附", 2, 0.15f, 20), "单次", 1);
constexpr 行 k二技能42 = 抖(肉(抓效(B("二技能", "二技能", 100, 1, 底, -1, 10, 2, 离地(6), 0.15f, 飞(10), 飞(12), 飞(12), 2, 20, 10, 5), {"暂无", 14, "空中受击1"}), 0.15f), "单次", 2);
// Spawned at labels 2 and 4, before and after the swap at label 3. As it does not follow the
// fighter, the first box stays at the old place and the second appears at the clone's.
constexpr 行 k二技能2 = 抖(抓效(B("二技能", "二技能", 100, 1, "不跟随", 0, 7, 2, 离地(6), 0.15f, 飞(10, "空中受击2"), 飞(12, "空中受击2"), 飞(12, "空中受击2"), 2, 5, 15, 0), {"暂无", 14, "空中受击1"}), "单次", 1);
constexpr 行 k组合4 = 肉(吸(B("组合技", "组合技", 200, 1, 底, 0, 14, 2.5f, 离地(8), 0.2f, 浮(2.5f), 飞(5), 飞(5), 1, 20, 8, 0), "中心吸附", 0, 0.15f, 20), 0.1f);
constexpr 行 k组合5 = 花(肉(B("组合技", "组合技", 200, 1, 底, 0, 14, 2.5f, 离地(8), 0.2f, 飞(13), 飞(14), 飞(14), 1, 20, 8, 0), 0.15f), "打击", 4);
// Copies of the combo boxes, so damage and size are tuned in one place. The counter relabels them
// as "奥义" and stops them from following the base.
constexpr 行 k反击4 = [] { 行 r = k组合4; r.说明 = r.给豆类型 = "奥义"; r.跟随 = "不跟随底座"; return r; }();
constexpr 行 k反击5 = [] { 行 r = k组合5; r.说明 = r.给豆类型 = "奥义"; r.跟随 = "不跟随底座"; return r; }();
constexpr 抓 k奥义抓 = [] {
    抓 r = G("奥义", "奥义", 300, 底, 9, 25, 6, 16, "Rolvane奥义抓取", 0.1f, "抓取受击1", 4, "Rolvane一技能抓取", 1, 3);
    r.火花 = {"打击", 4};
    r.命中滤镜 = "闪黑";
    // Must be spelled as in Rolvane::抓取回调, which compares this string before it marks the target;
    // otherwise the ultimate would count as a miss.
    r.抓取回调 = "奥义抓取命中检测";
    return r;
}();

float 朝向(const R& r) { return r.攻击方向.x; }
engine::Vec3 底座(const R& r) { return r.底座位置 ? r.底座位置->position() : engine::Vec3{}; }
void 抖动(const char* 类型, int n) {
    if (战斗通用事件* d = 战斗通用事件::Instance.Get()) d->屏幕抖动(类型, n);
}
void 模糊(float s, float t) {
    if (RadialBlur* b = RadialBlur::OnMainCamera()) b->径向模糊(s, t);
}
// Returns the spawned object so that rows can keep it as a clone or flame reference. The facing
// mirrors the offset and also sets the direction.
engine::GameObject* 特效(R& r, const char* clip, float dx, int 序号 = 0) {
    const engine::Vec3 b = 底座(r);
    return r.生成攻击特效(r.技能特效(序号), {b.x + dx * 朝向(r), b.y}, {1, 1}, static_cast<int>(朝向(r)), clip, &r, r.角色归属,
                          "暂无", 0);
}
void 屏幕(R& r, const char* clip) {
    const engine::GameObject* tpl = r.技能特效(2);
    if (!tpl) return;
    engine::Vec2 at{0, 0};
    if (engine::Camera* camera = engine::Camera::main(); camera && camera->gameObject()) {
        const engine::Vec3 p = camera->transform()->position();
        at = {p.x, p.y};
    }
    r.生成纯特效(tpl, at, {1, 1}, static_cast<int>(朝向(r)), clip, "跟随相机", &r);
}
// Trades places with clone C: the base to (C's x, base y), C's object to where the base was.
bool 换位(R& r, Rolvane特效脚本* c, bool 转身 = false, const char* stage = nullptr) {
    engine::Transform* root = c ? c->底座变换() : nullptr;
    if (!root || !r.底座位置) return false;
    // Saved before anything moves, since the clone is sent here afterwards. With the fighter at x
    // 2 and the clone at x 9, they end at 9 and 2. A missing base on either side leaves both where
    // they are and returns false.
    const engine::Vec3 p = 底座(r);
    r.底座位置->SetPosition({root->position().x, p.y, 0});
    if (转身) r.自身翻转();
    if (stage) r.攻击转阶段(stage, stage, 0, false);
    root->SetPosition(p);
    return true;
}
bool 上(const R& r) { return r.输入方向.y > 0; }

void 分身步(R& r) {
    Rolvane特效脚本* c = r.效果(r.普攻分身);
    if (!c) return;
    // With up held the fighter trades places, turns round and goes into "普攻4段". Otherwise it stays
    // in stage 3 and the clone throws from its start.
    if (上(r)) {
        换位(r, c, true, "普攻4段");
        c->特效转阶段("分身手里剑", 25);
    } else {
        c->特效转阶段("分身手里剑", 0);
        const float cx = c->底座变换()->position().x;
        // Puts the fighter 15 behind the clone: with the clone at x 10 and facing right, the new x
        // is 10 - 15 = -5. The height of the base is kept.
        if (r.底座位置) r.底座位置->SetPosition({cx - 15 * 朝向(r), 底座(r).y, 0});
    }
}
// A later chance for the swap, at label 3 of "普攻3段" and label 4 of "普攻4段". It turns the fighter
// but names no stage, so the current clip goes on.
void 分身换位(R& r) {
    Rolvane特效脚本* c = r.效果(r.普攻分身);
    if (!c || !上(r)) return;
    换位(r, c, true);
    c->特效转阶段("分身手里剑", 45);
}
void 反击现身(R& r) {
    if (Character* foe = R::在场(r.防反追踪敌方); foe && r.底座位置) {
        // Takes over the opponent's facing; any value other than 1 or -1 leaves the fighter's own
        // as it is.
        if (foe->攻击方向.x == 1) r.设置朝向(1);
        else if (foe->攻击方向.x == -1) r.设置朝向(-1);
        const engine::Vec3 q = foe->底座位置->position();
        r.底座位置->SetPosition({q.x, q.y, 0});
    }
    模糊(3, 0.5f);
    抖动("定格", 1);
    r.播放音效(30, 31);
}
void 反击换位(R& r) {
    if (Character* foe = R::在场(r.防反追踪敌方); foe && r.底座位置) {
        const engine::Vec3 q = foe->底座位置->position();
        const engine::Vec3 p = 底座(r);
        // An opponent with 霸体等级 above 2 is not moved. The fighter still goes to its place, so the
        // two then share a spot instead of trading. Both positions are read before either base is
        // set.
        if (foe->霸体等级 <= 2) foe->底座位置->SetPosition({p.x, p.y, 0});
        r.底座位置->SetPosition({q.x, q.y, 0});
        if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->字幕显示("你看到的，只是影子。", 2);
    }
    模糊(3, 0.5f);
    抖动("定格", 1);
    r.播放音效(30, 31);
}

// Rows that spawn a clone keep it in a member for later labels, and the chain clears 普攻分身 at the
// start of a stage, so a later swap cannot pick up the clone of an earlier chain.
const 帧事件行<R> k帧表[] = {
    {"出场", 1, [](R& r) { r.播放音效(0, 1); }},
    {"普攻1段", 1, [](R& r) { r.水平冲刺(0.5f, 15, 15); r.播放音效(3, 4); }},
    {"普攻1段", 2, [](R& r) { r.生成攻击框(k普攻1); }},
    {"强化普攻", 1, [](R& r) { r.四面瞬移(0, 1); r.水平冲刺(8, 45, 15); r.播放音效(9, 10); }},
    {"强化普攻", 2, [](R& r) { r.生成攻击框(k强化); }},
    {"普攻2段", 1, [](R& r) { r.普攻分身 = nullptr; r.水平冲刺(1.5f, 20, 20); r.播放音效(5, 6); }},
    {"普攻2段", 2, [](R& r) { r.生成攻击框(k普攻2a); }},
    {"普攻2段", 3, [](R& r) { r.水平冲刺(2, 25, 20); r.播放音效(7, 8); }},
    {"普攻2段", 4, [](R& r) { r.生成攻击框(k普攻2b); }},
    {"普攻2段", 5, [](R& r) { r.普攻分身 = 特效(r, "分身普攻1", 0); }},
    {"普攻2段改", 1, [](R& r) { r.普攻分身 = nullptr; r.水平冲刺(0.5f, 15, 15); r.播放音效(3, 4); }},
    {"普攻2段改", 2, [](R& r) { r.普攻分身 = 特效(r, "分身普攻1", 0); }},
    {"普攻3段", 1, [](R& r) { r.播放音效(8, 9); }},
    {"普攻3段", 2, [](R& r) { 分身步(r); }},
    {"普攻3段", 3, [](R& r) { 分身换位(r); }},
    {"普攻4段", 1, [](R& r) { r.播放音效(11, 12); }},
    {"普攻4段", 2, [](R& r) { r.播放音效(13); }},
    {"普攻4段", 4, [](R& r) { 分身换位(r); }},
    {"普攻4段", 31, [](R& r) { r.生成攻击框(k普攻4a); }},
    {"普攻4段", 32, [](R& r) { r.生成攻击框(k普攻4b); }},
    {"普攻5段", 1, [](R& r) { r.播放音效(14, 15); }},
    {"普攻5段", 2, [](R& r) { 特效(r, "烈火球", 2); }},
    {"一技能1段", 2, [](R& r) { r.播放音效(16, 17); 特效(r, "冥火一技能", 9); }},
    {"一技能2段", 1, [](R& r) { r.播放音效(33, 34, 35); r.一技能冥火 = 特效(r, "冥火移动", 3); }},
    {"一技能2段", 2, [](R& r) { if (r.一技能2段可接计时 > 0) r.攻击转阶段("一技能2段", "一技能2段", 3, false); }},
    {"二技能1段", 1, [](R& r) { r.播放音效(20, 21); }},
    {"二技能1段", 2,
     [](R& r) {
         r.二技能分身 = 特效(r, "分身二技能", 0);
         // Opens 3 s in which a second press of skill two swaps with this clone; 使用二技能 checks this
         // timer before the cooldown.
         r.二技能2段可接计时 = 3;
         r.定时无敌(1.2f);
     }},
    {"二技能1段", 3, [](R& r) { r.水平冲刺(13, 25, 15); }},
    {"二技能1段", 41, [](R& r) { r.生成攻击框(k二技能41); }},
    {"二技能1段", 42, [](R& r) { r.生成攻击框(k二技能42); r.水平冲刺(3, 30, 25); }},
    {"二技能2段", 1, [](R& r) { r.播放音效(22, 23); }},
    {"二技能2段", 2, [](R& r) { r.定时消失(0.5f); r.生成攻击框(k二技能2); }},
    {"二技能2段", 3,
     [](R& r) {
         Rolvane特效脚本* c = r.效果(r.二技能分身);
         // If the clone has already gone there is no swap, and the 2 s of empowered attack are not
         // granted either.
         if (!c) return;
         换位(r, c);
         c->特效转阶段("分身二技能", 98);
         // Dropped after the swap so the same clone cannot be used twice.
         r.二技能分身 = nullptr;
         r.普攻强化计时 = 2;
     }},
    {"二技能2段", 4, [](R& r) { r.生成攻击框(k二技能2); }},
    {"组合技一", 1,
     [](R& r) {
         r.播放音效(36);
         // The combo replaces the second skill's clone, which is returned to the pool before the
         // combo effect appears.
         if (Rolvane特效脚本* c = r.效果(r.二技能分身)) c->对象池销毁();
         特效(r, "组合技一", 0);
     }},
    {"组合技一", 2, [](R& r) { r.定时消失(0.9f); }},
    {"组合技一", 3, [](R& r) { r.水平瞬移(-12); 模糊(3, 0.5f); }},
    {"组合技一", 4, [](R& r) { r.生成攻击框(k组合4); }},
    {"组合技一", 5, [](R& r) { r.生成攻击框(k组合5); }},
    {"组合技一", 6, [](R& r) { r.普攻强化计时 = 2; }},
    {"组合技二", 1, [](R& r) { r.组合技分身 = nullptr; r.播放音效(10, 11); }},
    {"组合技二", 2, [](R& r) { r.组合技分身 = 特效(r, "组合技", 1); }},
    {"秘卷分身", 1, [](R& r) { r.播放音效(32); }},
    {"秘卷分身", 2, [](R& r) { 特效(r, "分身大爆炸", 1); }},
    {"主动替身", 1,
     [](R& r) {
         r.播放音效(37);
         r.主动替身防反成功 = false;
         // The counter plays this same clip again from another point. The flag keeps a repeated
         // pass through this label from raising 无敌 twice, while 解除主动替身无敌 lowers it once.
         if (!r.主动替身无敌) {
             r.无敌();
             r.主动替身无敌 = true;
         }
         r.防反可触发计时 = 0.6f;
     }},
    {"主动替身", 2,
     [](R& r) {
         // Nothing was parried: jump to the end part of the clip and become visible again. After a
         // parry the clip must run on into the counter.
         if (r.主动替身防反成功) return;
         r.攻击转阶段("主动替身", "主动替身", 67);
         r.消失解除();
     }},
    {"主动替身", 3, [](R& r) { 反击现身(r); }},
    {"主动替身", 4, [](R& r) { r.生成攻击框(k反击4); }},
    {"主动替身", 5, [](R& r) { r.生成攻击框(k反击5); }},
    {"主动替身", 6, [](R& r) { r.消失解除(); }},
    {"主动替身", 32, [](R& r) { 反击换位(r); }},
    {"奥义", 1,
     [](R& r) {
         r.时停(1.5f);
         if (战斗通用事件* d = 战斗通用事件::Instance.Get()) {
             const engine::Vec3 s = r.角色位置 ? r.角色位置->position() : 底座(r);
             d->镜头特写({s.x + 6 * 朝向(r), s.y + 4, 0}, 20, 2, 0.8f, 20);
         }
         r.播放音效(24, 25);
         // Reset before the grab at label 2, so a catch from an earlier ultimate cannot decide the
         // route at label 4.
         r.奥义抓取命中 = false;
         r.奥义标记敌方 = nullptr;
     }},
    {"奥义", 2, [](R& r) { 抖动("上下", 2); r.生成抓取框(k奥义抓); }},
    {"奥义", 4,
     [](R& r) {
         // Three routes through one clip: 强者 jumps to 170 and vanishes for 1.5 s whether or not
         // the grab caught; a catch plays straight on and hides the fighter for 7.5 s; a miss
         // jumps to 100 with 4 s.
         if (r.强者()) {
             r.定时消失(1.5f);
             r.攻击转阶段("奥义", "奥义", 170, false);
         } else if (r.奥义抓取命中) {
             r.定时消失(7.5f);
         } else {
             r.定时消失(4);
             r.攻击转阶段("奥义", "奥义", 100, false);
         }
     }},
    {"奥义", 5, [](R& r) { r.播放音效(28, 29, 1); }},
    {"奥义", 6, [](R&) {
         if (战斗通用事件* d = 战斗通用事件::Instance.Get()) d->镜头恢复();
     }},
    {"奥义", 31, [](R& r) { r.播放音效(r.奥义抓取命中 ? 38 : 39); 屏幕(r, "奥义滤镜"); }},
    {"奥义", 32,
     [](R& r) {
         // The marked opponent may have died since the grab, so it is checked again. Without it
         // the other effect is spawned at the fighter's own base.
         Character* marked = r.奥义抓取命中 ? R::在场(r.奥义标记敌方) : nullptr;
         if (marked) {
             const engine::Vec3 p = marked->底座位置->position();
             r.生成攻击特效(r.技能特效(1), {p.x, p.y}, {1, 1}, static_cast<int>(朝向(r)), "奥义特效", &r, r.角色归属, "暂无", 0);
         } else {
             特效(r, "奥义特效2", 0, 1);
         }
     }},
};

}  // namespace

// Character handles the event first, then the row for the current clip and label runs.
void Rolvane::A动画事件(int 触发帧) {
    Character::A动画事件(触发帧);
    执行帧事件<Rolvane>("Rolvane帧表", k帧表, *this, 当前动画名, 触发帧);
}
