/*
 * Drives a summon from its animation events: B动画事件 takes the playing clip's name and the frame
 * label, offers them to 定制帧事件, and otherwise looks the pair up in k帧表, whose handlers play sounds,
 * move the summon, shake the screen or spawn boxes from 通灵框表. The spawned boxes carry text keys,
 * and 命中回调 and 抓取回调 choose an effect by such a key. Frames and callbacks share 循环计数, 是否触发效果 and
 * 命中目标列表, so a hit can change what a later frame does. Update adds the per-frame work of the
 * "Dalvrok" clip.
 */
#include "battle/镜头效果.h"
#include "summon/通灵特效脚本.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/TextMesh.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "fighter/Character.h"
#include "fighter/基础阶段.h"
#include "fighter/帧事件表.h"
#include "fighter/战斗对象缓存.h"
#include "summon/Fimbrel攻击脚本.h"
#include "summon/秘卷通灵功能.h"
#include "summon/通灵框表.h"

ENGINE_REGISTER_COMPONENT(通灵特效脚本);

namespace {
const char* const k己方 = "己方";
const char* const k敌方 = "敌方";

std::string 去掉克隆(std::string name) {
    const std::string clone = "(Clone)";
    // Each pass erases one marker and searches again from the start until none is left, so
    // "角色3(Clone)(Clone)" becomes "角色3".
    for (std::size_t at; (at = name.find(clone)) != std::string::npos;) name.erase(at, clone.size());
    return name;
}

// Faces +x (unrotated root) or -x (root turned half about the vertical axis).
void 朝向(通灵特效脚本& s, bool 向右) {
    // The field and the root's rotation have to change together: 反转朝向 picks its rotation from the
    // field, and 生成通用纯特效 mirrors its offset by it.
    s.攻击方向 = 向右 ? 1 : -1;
    s.底座变换()->SetEulerAngles({0, 向右 ? 0.0f : 180.0f, 0});
}

// The cast cuts toward zero: 1010 at 0.04 is 40.4 and gives 40. The product is computed in float,
// so totals above 16777216 are no longer exact.
int 按比例(int 总量, float 比例) { return static_cast<int>(static_cast<float>(总量) * 比例); }

// The box rows of a clip's frame with another hit callback (the partner variant of "Trosvin攻击").
void 生成改写回调框体(通灵特效脚本& s, const std::string& 片段, int 帧, const char* 回调) {
    // The row is taken by value, so the new callback goes into a copy and the shared table keeps
    // its own.
    for (攻击框行 row : 通灵框表::攻击框()) {
        if (片段 != row.片段 || row.帧 != 帧) continue;
        row.命中回调 = 回调;
        s.生成攻击框(row);
    }
}

// ---- summons whose frames need more than a row ----

// "鲨鱼" frame 4: a shark whose grab caught nobody turns and runs once more the other way.
void 鲨鱼回程(通灵特效脚本& s) {
    // The value 9 means that no return run is due. It is set below when the return run starts, and
    // by 抓取回调 when the grab reports "鲨鱼回头". With an empty grab the first frame 4 sees 0 and turns,
    // and the second sees 9, resets to 0 and lets the clip go on.
    if (s.循环计数 == 9) {
        s.循环计数 = 0;
        return;
    }
    s.反转朝向();
    // Set before the jump back to phase 1, so that the next frame 4 ends the run instead of
    // turning again.
    s.循环计数 = 9;
    s.特效限位 = false;
    s.特效转阶段("鲨鱼", 1);
}

// "Trosvin攻击" frame 0: each start of the attack counts; the seventh start leaves for the exit.
void Trosvin计数(通灵特效脚本& s) {
    // The first six starts raise the counter from 0 to 6; the next one finds 6, resets it for a
    // later use of the object and leaves the attack clip.
    if (s.循环计数 > 5) {
        s.循环计数 = 0;
        s.特效转阶段("Trosvin", 10);
    } else {
        ++s.循环计数;
    }
}

void Trosvin攻击框(通灵特效脚本& s, int 帧) {
    // "清除霸体" has a branch in 命中回调 that calls 霸体解除 on the target; "暂无" matches no branch there, so
    // those boxes have no extra effect.
    生成改写回调框体(s, "Trosvin攻击", 帧, s.特殊功能 == "Fravolk" ? "清除霸体" : "暂无");
}

// "忍犬" frame 0: the dog is stronger for its partner.
void 忍犬出场(通灵特效脚本& s) {
    s.播放音效(0);
    const Character* summoner = s.绑定角色.Get();
    // Assigned on every entrance, also to false when there is no summoner, so a value left from an
    // earlier use of the object cannot reach event 999.
    s.是否专属强化 = summoner && summoner->角色名称 == "Lorrand";
}

// "忍犬" event 999: the partner's dog jumps onto the nearest opponent when one is that close.
void 忍犬扑击(通灵特效脚本& s) {
    s.播放音效(1);
    if (s.是否专属强化) s.追踪(6.5f, 3.5f);
}

using 帧行 = 帧事件行<通灵特效脚本>;

// The frames of the creature summons, by clip in the catalogue's order and by label.
const 帧行 k帧表[] = {
    // 熊猫
    {"熊猫", 0, [](通灵特效脚本& s) { s.播放音效(0); }},
    {"熊猫", 1, [](通灵特效脚本& s) { s.生成表中框体("熊猫", 1); s.屏幕抖动("上下", 2); }},
    // 新春熊猫
    {"新春熊猫", 0, [](通灵特效脚本& s) { s.播放音效(0); }},
    {"新春熊猫", 1, [](通灵特效脚本& s) { s.生成表中框体("新春熊猫", 1); s.屏幕抖动("上下", 2); }},
    {"新春熊猫", 2, [](通灵特效脚本& s) { s.播放音效(1); }},
    // 蛞蝓
    {"蛞蝓", 0, [](通灵特效脚本& s) { s.播放音效(0); }},
    {"蛞蝓", 1, [](通灵特效脚本& s) { s.生成表中框体("蛞蝓", 1); s.屏幕抖动("上下", 2); }},
    {"蛞蝓", 2, [](通灵特效脚本& s) { s.通灵范围回血(16, 8, 0.14f); }},
    // 鲨鱼
    {"鲨鱼", 0, [](通灵特效脚本& s) { s.播放音效(0); }},
    {"鲨鱼", 1, [](通灵特效脚本& s) { s.水平移动(12, 16); s.生成表中框体("鲨鱼", 1); }},
    {"鲨鱼", 2, [](通灵特效脚本& s) { s.生成表中框体("鲨鱼", 2); s.特效限位 = true; }},
    {"鲨鱼", 3, [](通灵特效脚本& s) { s.生成表中框体("鲨鱼", 3); }},
    {"鲨鱼", 4, 鲨鱼回程},
    // 西瓜
    {"西瓜", 0,
     [](通灵特效脚本& s) {
         s.生成表中框体("西瓜", 0);
         s.屏幕抖动("上下", 1);
         s.生成通用纯特效("圆形坑", 0, 0, {2, 2}, "不跟随");
         s.特效限位 = true;
     }},
    {"西瓜", 1, [](通灵特效脚本& s) { s.生成表中框体("西瓜", 1); s.水平移动(4.5f, 8); }},
    // Trosvin and its attack clip
    {"Trosvin", 0, [](通灵特效脚本& s) { s.播放音效(0); }},
    {"Trosvin", 1, [](通灵特效脚本& s) { s.特效转阶段("Trosvin攻击", 0); }},
    {"Trosvin攻击", 0, Trosvin计数},
    {"Trosvin攻击", 1, [](通灵特效脚本& s) { Trosvin攻击框(s, 1); s.径向模糊(2, 0.3f); }},
    {"Trosvin攻击", 2, [](通灵特效脚本& s) { Trosvin攻击框(s, 2); }},
    // 忍犬
    {"忍犬", 0, 忍犬出场},
    {"忍犬", 1, [](通灵特效脚本& s) { s.生成表中框体("忍犬", 1); s.屏幕抖动("单次", 2); s.水平移动(25, 20); }},
    {"忍犬", 2, [](通灵特效脚本& s) { s.特效单次限位(2); s.生成表中框体("忍犬", 2); }},
    {"忍犬", 3, [](通灵特效脚本& s) { s.特效单次限位(0); s.播放音效(1); s.生成表中框体("忍犬", 3); }},
    {"忍犬", 4, [](通灵特效脚本& s) { s.生成表中框体("忍犬", 4); }},
    {"忍犬", 999, 忍犬扑击},
    // 大象
    {"大象", 1, [](通灵特效脚本& s) { s.生成表中框体("大象", 1); s.径向模糊(1.5f, 0.3f); }},
    {"大象", 2, [](通灵特效脚本& s) { s.生成表中框体("大象", 2); }},
    {"大象", 11, [](通灵特效脚本& s) { s.播放音效(0); }},
    {"大象", 12, [](通灵特效脚本& s) { s.播放音效(1); }},
    // 贝壳
    {"贝壳", 0, [](通灵特效脚本& s) { s.播放音效(0); }},
    {"贝壳", 1, [](通灵特效脚本& s) { s.生成表中框体("贝壳", 1); }},
    {"贝壳", 2, [](通灵特效脚本& s) { s.生成表中框体("贝壳", 2); }},
    {"贝壳", 3, [](通灵特效脚本& s) { s.生成表中框体("贝壳", 3); s.径向模糊(2, 0.3f); }},
    {"贝壳", 4,
     [](通灵特效脚本& s) {
         s.生成表中框体("贝壳", 4);
         s.径向模糊(4, 0.3f);
         s.屏幕抖动("定格", 1);
     }},
    // 犀牛
    {"犀牛", 0, [](通灵特效脚本& s) { s.播放音效(0); s.生成通用纯特效("分身烟雾", 0, 3, {2.5f, 2.5f}, "不跟随"); }},
    {"犀牛", 1, [](通灵特效脚本& s) { s.生成表中框体("犀牛", 1); }},
    {"犀牛", 21, [](通灵特效脚本& s) { s.播放音效(2); s.生成表中框体("犀牛", 21); s.水平移动(25, 50); }},
    {"犀牛", 22, [](通灵特效脚本& s) { s.生成表中框体("犀牛", 22); }},
    {"犀牛", 23,
     [](通灵特效脚本& s) {
         s.生成表中框体("犀牛", 23);
         s.特效单次限位(-4);
         s.屏幕抖动("上下", 1);
         s.生成通用纯特效("砸地坑", 0, 0, {2.5f, 2.5f}, "不跟随", 1);
     }},
    {"犀牛", 24,
     [](通灵特效脚本& s) {
         // The reversal comes first, so the box, the movement and everything else in this step
         // start with the new 攻击方向.
         s.反转朝向();
         s.播放音效(2);
         s.生成表中框体("犀牛", 24);
         s.水平移动(21, 45);
     }},
    {"犀牛", 31,
     [](通灵特效脚本& s) {
         s.生成表中框体("犀牛", 31);
         s.特效单次限位(-4);
         s.播放音效(3);
         s.屏幕抖动("上下", 2);
         s.生成通用纯特效("砸地坑", 0, 0, {2.5f, 2.5f}, "不跟随", 1);
     }},
    {"犀牛", 32,
     [](通灵特效脚本& s) {
         s.生成表中框体("犀牛", 32);
         s.播放音效(1);
         s.生成通用纯特效("分身烟雾", 0, 3, {2.5f, 2.5f}, "不跟随");
     }},
    // 螃蟹
    {"螃蟹", 0, [](通灵特效脚本& s) { s.播放音效(0); s.命中目标列表.clear(); }},
    {"螃蟹", 1, [](通灵特效脚本& s) { s.播放音效(1); s.生成表中框体("螃蟹", 1); }},
    {"螃蟹", 2, [](通灵特效脚本& s) { s.播放音效(1); s.生成表中框体("螃蟹", 2); }},
    {"螃蟹", 3, [](通灵特效脚本& s) { s.播放音效(0); }},
};
}  // namespace

// The field is inherited, so it is assigned in the body; a constructor's initializer list can only
// name the class's own members and its bases.
通灵特效脚本::通灵特效脚本() { 下落加速度 = -20; }

void 通灵特效脚本::VisitFields(engine::FieldVisitor& v) {
    攻击特效脚本::VisitFields(v);
    // 追踪目标 and 命中目标列表 are not visited: they refer to live fighters and are filled in during
    // battle.
    v.Field("循环计数", 循环计数);
    v.Field("是否专属强化", 是否专属强化);
    v.Field("是否触发效果", 是否触发效果);
    v.Field("是否触发效果2", 是否触发效果2);
    v.Field("效果计时器", 效果计时器);
    v.Field("图标贴图", 图标贴图);
}

// ---- enable, disable and the frame step ----

void 通灵特效脚本::OnEnable() {
    攻击特效脚本::OnEnable();
    // Listed only after the base has been enabled; OnDisable undoes the two steps in the opposite
    // order.
    战斗对象缓存::注册通灵(engine::Ref<通灵特效脚本>(this));
}

void 通灵特效脚本::OnDisable() {
    战斗对象缓存::注销通灵(engine::Ref<通灵特效脚本>(this));
    攻击特效脚本::OnDisable();
}

void 通灵特效脚本::Update() {
    攻击特效脚本::Update();
    engine::Animator* animator = 特效动画.Get();
    if (!animator || animator->CurrentStateName() != "Dalvrok") return;

    // The shield's pulse: allies near it are untouchable for 0.25 s every 0.2 s.
    if (是否触发效果 && 效果计时器 > 0) {
        效果计时器 -= engine::Time::deltaTime();
        if (效果计时器 <= 0) {
            // The timer is set anew rather than increased, so any overshoot is dropped: with
            // frames of 0.03 s the seventh brings it to -0.01, and the pulses are 0.21 s apart.
            // The 0.25 s granted below leaves room for such a delay.
            效果计时器 = 0.2f;
            if (engine::World* w = world()) {
                const engine::Vec3 root = 底座世界位置();
                for (Character* fighter : w->FindObjectsOfType<Character>()) {
                    if (fighter->角色归属 != 归属 || fighter->底座位置 == nullptr) continue;
                    const engine::Vec3 b = fighter->底座位置->position();
                    if (std::fabs(b.x - root.x) > 7 || std::fabs(b.y - root.y) > 2) continue;
                    // Fighters with a running 替身无敌计时 or in the 起身 stage are passed over, so the
                    // pulse does not touch them.
                    if (fighter->替身无敌计时 > 0 || fighter->攻击状态 == 基础阶段::起身) continue;
                    fighter->定时无敌(0.25f);
                }
            }
        }
    }

    // The shield slows while its summoner is frozen by a time stop.
    if (const Character* summoner = 绑定角色.Get()) {
        if (summoner->是否时停 && 是否触发效果) animator->speed = 0.1f;
        // Restoring does not depend on 是否触发效果. While this clip plays and the summoner is not
        // time-stopped, any other animator speed is put back to 1 on the next Update.
        if (!summoner->是否时停 && animator->speed != 1) animator->speed = 1;
    }
}

// ---- the frame script ----

void 通灵特效脚本::B动画事件(int 触发帧) {
    engine::Animator* animator = 特效动画.Get();
    if (!animator) return;
    // Kept as a copy because a handler may jump to another clip, while the lookup must go by the
    // clip that was playing when the event came.
    const std::string clip = animator->CurrentStateName();
    if (定制帧事件(clip, 触发帧)) return;
    执行帧事件<通灵特效脚本>("通灵帧表", k帧表, *this, clip, 触发帧);
}

void 通灵特效脚本::生成表中框体(const std::string& 片段, int 帧, int 变体) {
    // A summon box gives the summon's points unless its row names another kind.
    auto attacks = [&](std::span<const 攻击框行> table) {
        // Rows are copied, so filling in the default point type below does not alter the table.
        // The test reads the first character, so 给豆类型 must point to a string, even if an empty
        // one.
        for (攻击框行 row : table) {
            if (片段 != row.片段 || row.帧 != 帧 || row.变体 != 变体) continue;
            if (!*row.给豆类型) row.给豆类型 = "通灵";
            生成攻击框(row);
        }
    };
    auto grabs = [&](std::span<const 抓取框行> table) {
        // Grab rows have no variants: they belong to variant 0.
        if (变体 != 0) return;
        for (抓取框行 row : table) {
            if (片段 != row.片段 || row.帧 != 帧) continue;
            if (!*row.给豆类型) row.给豆类型 = "通灵";
            生成抓取框(row);
        }
    };
    // All attack boxes are spawned before any grab box, and within each kind the common table
    // comes before the custom one. A call with a variant other than 0 spawns attack boxes only.
    attacks(通灵框表::攻击框());
    attacks(通灵定制攻击框());
    grabs(通灵框表::抓取框());
    grabs(通灵定制抓取框());
}

// ---- heal and tracking ----

void 通灵特效脚本::通灵范围回血(float 水平范围, float 竖直范围, float 回血比例) {
    engine::World* w = world();
    if (!w) return;
    const engine::Vec3 root = 底座世界位置();
    for (Character* fighter : w->FindObjectsOfType<Character>()) {
        if (fighter->角色归属 != 归属 || fighter->底座位置 == nullptr) continue;
        const engine::Vec3 b = fighter->底座位置->position();
        if (std::fabs(b.x - root.x) > 水平范围 || std::fabs(b.y - root.y) > 竖直范围) continue;
        fighter->血量回复(按比例(fighter->总血量, 回血比例));
    }
}

void 通灵特效脚本::追踪(float 追踪x, float 追踪y) {
    const std::string enemy = 敌对归属();
    engine::World* w = world();
    // With no opposing side the name is empty and would match fighters whose 角色归属 is empty too, so
    // the search stops here.
    if (enemy.empty() || !w) return;
    const engine::Vec3 root = 底座世界位置();
    float best = 100;
    bool found = false;
    engine::Vec3 target;
    for (Character* fighter : w->FindObjectsOfType<Character>()) {
        if (fighter->角色归属 != enemy || fighter->底座位置 == nullptr) continue;
        const engine::Vec3 b = fighter->底座位置->position();
        const float d = std::hypot(b.x - root.x, b.y - root.y);
        if (d <= best) {
            best = d;
            target = b;
            found = true;
        }
    }
    if (!found) return;
    // The limits are tested only for the nearest fighter by straight distance. With 6.5 and 3.5, a
    // nearest one at (0, 4) fails the depth limit and the root stays put, even if another stands
    // at (6, 0).
    if (std::fabs(target.x - root.x) <= 追踪x && std::fabs(target.y - root.y) <= 追踪y)
        底座变换()->SetPosition({target.x, target.y, 0});
}

// ---- callbacks of the summon's boxes ----

void 通灵特效脚本::命中回调(const std::string& key, Character* 特效绑定角色, Character* target) {
    (void)特效绑定角色;
    // Each of these may be null, as may the target, so every branch checks what it uses. A key
    // that matches no branch does nothing.
    Character* summoner = 绑定角色.Get();
    秘卷通灵功能* service = 秘卷通灵功能::Instance.Get();
    engine::Animator* animator = 特效动画.Get();

    if (key == "清除霸体") {
        if (target) target->霸体解除();
    } else if (key == "Yarvolt命中减速") {
        // Only the first hit slows; later ones stop here until the flag is cleared.
        if (是否触发效果) return;
        是否触发效果 = true;
        if (target) target->移速减少(0.7f, 5);
    } else if (key == "Yarvolt舔对面检测对方" || key == "Yarvolt坠机检测对方" || key == "Yarvolt喷火检测对方") {
        if (!target) return;
        面向(target->transform()->position().x);
        const char* next = key == "Yarvolt舔对面检测对方" ? "Yarvolt舔对面"
                           : key == "Yarvolt坠机检测对方" ? "Yarvolt砸地2"
                                                          : "Yarvolt喷火";
        if (animator) animator->Play(next);
        // The counter restarts with the new clip, so loops counted during the detection phase do
        // not carry over.
        循环计数 = 0;
    } else if (key == "Tendrisk命中") {
        if (target) {
            target->一技能冷却计时 += 3;
            target->二技能冷却计时 += 3;
        }
        // The summoner heals 4% of its own total health, whether or not a target was passed.
        if (summoner) summoner->血量回复(按比例(summoner->总血量, 0.04f));
    } else if (key == "Zestrin命中1") {
        if (target && service) service->秘卷通灵减攻击(0.2f, 8, target);
    } else if (key == "Zestrin命中2") {
        反色(0.12f);
        if (target) target->伤害结算(按比例(target->总血量, 0.03f), 10, 1.5f, 1, true);
    } else if (key == "Bendrow标记") {
        // The first fighter marked stays the target; a later hit does not replace it.
        if (追踪目标 == nullptr && target) 追踪目标 = target;
    } else if (key == "队长命中1") {
        if (target) target->移速减少(0.7f, 3);
    } else if (key == "怒鬼检测") {
        if (!target || target->底座位置 == nullptr) return;
        const float x = target->底座位置->position().x;
        const float rootX = 底座世界位置().x;
        // Turns only when the target is behind the summon. A target exactly level with the root
        // leaves the facing as it is.
        if (x > rootX && 攻击方向 == -1) 面向(x);
        else if (x < rootX && 攻击方向 == 1) 面向(x);
    } else if (key == "Sulvorn命中") {
        if (!target) return;
        const engine::Vec3 body =
            target->角色位置 != nullptr ? target->角色位置->position() : target->transform()->position();
        if (const engine::GameObject* tpl = 通用特效(0))
            target->生成纯特效({.特效 = tpl, .生成位置 = {body.x, body.y + 2}, .水平方向 = 攻击方向, .动画 = "Sulvorn命中特效", .跟随类型 = "跟随角色",
                           .绑定角色 = target});
    } else if (key == "Ambrisk命中") {
        // The fighter is recorded before the effect is applied, so several boxes touching the same
        // one lower its defence once.
        if (!target || 已命中(target)) return;
        命中目标列表.emplace_back(target);
        if (service) service->秘卷通灵加减防御(-0.12f, 8, target);
    } else if (key == "螃蟹命中") {
        // The list is emptied at frame 0 of "螃蟹", so both attack frames together weaken and slow a
        // fighter once per run.
        if (!target || 已命中(target)) return;
        命中目标列表.emplace_back(target);
        if (service) service->秘卷通灵减攻击(0.2f, 5, target);
        target->移速减少(0.5f, 5);
    } else if (key == "鹰检测") {
        if (是否触发效果) return;
        是否触发效果 = true;
        // A target level with the root counts as being on the +x side here, whereas 面向 would turn
        // to -x.
        if (target && target->底座位置 != nullptr) 朝向(*this, target->底座位置->position().x >= 底座世界位置().x);
        特效转阶段("鹰", 72);
    } else if (key == "鹰命中") {
        是否触发效果2 = true;
    } else if (key == "骸骨骑士命中") {
        反色(0.2f);
    } else if (key == "星空Axvolm命中") {
        if (target) {
            target->一技能冷却计时 += 0.5f;
            target->二技能冷却计时 += 0.5f;
        }
    } else if (key == "Welmark命中") {
        if (target) {
            engine::GameObject* body = target->gameObject();
            bool marked = false;
            engine::Transform* bodyTransform = body->transform();
            // An existing mark is recognised by its exact object name and only among the body's
            // direct children, so renaming that object or nesting it deeper would allow a second
            // mark.
            for (int i = 0; i < bodyTransform->childCount(); ++i)
                marked = marked || bodyTransform->GetChild(i)->gameObject()->name == "Fimbrel攻击特效(Clone)";
            if (!marked && summoner) {
                const engine::Vec3 at = body->transform()->position();
                if (const engine::GameObject* tpl = 通用特效(0)) {
                    engine::GameObject* mark = summoner->生成纯特效({.特效 = tpl, .生成位置 = {at.x, at.y}, .水平方向 = 攻击方向,
                                                                .动画 = "Fimbrel攻击特效2", .跟随类型 = "跟随角色", .绑定角色 = target});
                    // The mark's script needs its target and owner handed over; the search
                    // includes inactive children.
                    if (Fimbrel攻击脚本* script = mark ? mark->GetComponentInChildren<Fimbrel攻击脚本>(true) : nullptr) {
                        script->命中目标 = target;
                        script->绑定角色 = summoner;
                    }
                }
                engine::TextMesh* label = gameObject()->GetComponentInChildren<engine::TextMesh>(true);
                if (label && target->底座位置 != nullptr) label->text = 去掉克隆(target->底座位置->gameObject()->name);
            }
        }
        // The sound plays once per flag, although further fighters can still be marked afterwards.
        if (!是否触发效果) {
            是否触发效果 = true;
            播放音效(7);
        }
    }
}

void 通灵特效脚本::抓取回调(const std::string& key, Character* 特效绑定角色, Character* 命中目标) {
    (void)特效绑定角色;
    (void)命中目标;
    // Makes 鲨鱼回程 treat the return run as done, so a shark that caught someone does not turn at
    // frame 4.
    if (key == "鲨鱼回头") 循环计数 = 9;
}

// ---- helpers ----

void 通灵特效脚本::反转朝向() {
    // The old facing is kept because both tests below must see the value from before the reversal;
    // testing the changed field would pick the wrong rotation.
    const int d = 攻击方向;
    攻击方向 = -d;
    if (d == -1) 底座变换()->SetEulerAngles({0, 0, 0});
    if (d == 1) 底座变换()->SetEulerAngles({0, 180, 0});
}

void 通灵特效脚本::面向(float 目标x) { 朝向(*this, 目标x > 底座世界位置().x); }

void 通灵特效脚本::生成通用纯特效(const std::string& 动画, float dx, float dy, engine::Vec2 大小,
                                  跟随类型值 跟随类型, int 预制体序号) {
    const engine::GameObject* tpl = 通用特效(预制体序号);
    if (!tpl) return;
    const engine::Vec3 root = 底座世界位置();
    // Only the horizontal offset is mirrored: dx 3 lands 3 to the right for facing 1 and 3 to the
    // left for facing -1.
    生成纯特效({.特效 = tpl, .生成位置 = {root.x + dx * static_cast<float>(攻击方向), root.y + dy}, .生成大小 = 大小, .水平方向 = 攻击方向, .动画 = 动画,
           .跟随类型 = 跟随类型, .绑定特效 = this});
}

void 通灵特效脚本::屏幕抖动(抖动类型值 抖动类型, int 抖动参数) {
    镜头效果::抖动(抖动类型, 抖动参数);
}

void 通灵特效脚本::径向模糊(float 强度, float 时间) {
    镜头效果::径向模糊(强度, 时间);
}

void 通灵特效脚本::波动(float 时间, float 波动等级) {
    镜头效果::波动(时间, 波动等级);
}

void 通灵特效脚本::反色(float 时间) {
    镜头效果::反色(时间);
}

std::string 通灵特效脚本::敌对归属() const {
    if (归属 == k己方) return k敌方;
    if (归属 == k敌方) return k己方;
    return {};
}

engine::Vec3 通灵特效脚本::底座世界位置() const { return 底座变换()->position(); }

bool 通灵特效脚本::已命中(const Character* 目标) const {
    // Without this check a null argument would equal any entry whose reference has become null.
    if (!目标) return false;
    return std::any_of(命中目标列表.begin(), 命中目标列表.end(),
                       [目标](const engine::Ref<Character>& c) { return c.Get() == 目标; });
}
