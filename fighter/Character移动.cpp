// Movement of Character: the base's upkeep (controls read into the input direction, walking,
// the double tap, the map's edges), dashes and knock-backs, falls, jumps, bounces, pulls and
// follow-grabs, landing and the end of a speed change.
#include <cmath>

#include "engine/Log.h"
#include "engine/Transform.h"
#include "fighter/Character.h"
#include "fighter/Character内部.h"
#include "fighter/基础阶段.h"
#include "fighter/状态名.h"

using engine::Vec2;
using engine::Vec3;
using namespace 角色内部;

namespace {

// Compares the squared length, so a vector shorter than 0.00001 counts as zero.
bool IsZero(Vec2 v) { return v.SqrLength() < 1e-10f; }

float Sign(float v) { return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f); }

}  // namespace

// ---- movement -------------------------------------------------------------------------------

void Character::底座维护() {
    // Runs first in the frame. Both steps that move the base here come before the edge test, so
    // walking and dashing cannot leave the fighter outside the map.
    if (操作接口* controls = Controls(); controls && Live(摇杆组件)) 摇杆方向数据 = controls->摇杆方向(摇杆组件);
    if (连按倒计时 > 0) 连按倒计时 -= Dt();
    Move();
    冲刺();

    engine::Transform* base = 底座位置.Get();
    战斗接口* director = Director();
    if (!base || !director) return;
    // A fighter leaving the battle is exempt from the edges in these two phases, so it can go past
    // them.
    if (是否脱战 && (状态是(攻击状态, 基础阶段::无) || 状态是(攻击状态, 基础阶段::退场))) return;
    Vec3 p = base->position();
    const auto& xs = director->地图x轴边缘();
    const auto& ys = director->地图y轴边缘();
    if (p.x < xs[0]) p.x = xs[0];
    else if (p.x > xs[1]) p.x = xs[1];
    if (p.y < ys[0]) p.y = ys[0];
    else if (p.y > ys[1]) p.y = ys[1];
    base->SetPosition(Vec3(p.x, p.y, 0));
}

// Chooses the input direction by side and control, then uses it three times: to walk a free
// fighter, to detect a double tap, and to steer a speed change during a phase.
void Character::Move() {
    const float dt = Dt();
    战斗接口* director = Director();
    const bool inBattle = director && director->是否战斗状态();
    操作接口* controls = Controls();
    bool opponentDrives = false;
    if (controls && Live(人机控制器)) opponentDrives = controls->人机启用(人机控制器);
    bool analog = false;

    // A phantom clone keeps the direction its script gives it: no controls read into it.
    if (状态是(角色控制方, "幻分身")) {
    } else if (inBattle && 状态是(角色归属, "己方")) {
        // While the computer drives the fighter, 输入方向 is left as it was set elsewhere.
        if (!opponentDrives) {
            if (是否主控) {
                Vec2 stickDirection;
                int stickHorizontal = 0;
                bool stickAnalog = false;
                if (controls && Live(摇杆组件)) {
                    stickDirection = controls->摇杆方向(摇杆组件);
                    stickHorizontal = controls->摇杆水平方向(摇杆组件);
                    stickAnalog = controls->三百六十度(摇杆组件);
                }
                // A centred stick hands over to the keys; 摇杆水平方向 is cleared so that an old stick
                // side does not keep turning the fighter.
                if (IsZero(stickDirection)) {
                    摇杆水平方向 = 0;
                    输入方向 = director->己方移动按键输入();
                } else {
                    输入方向 = stickDirection;
                    摇杆水平方向 = stickHorizontal;
                    analog = stickAnalog;
                }
            } else if (是否副控) {
                // The second controlled fighter on the own side reads the same keys as the
                // opposing side.
                输入方向 = director->敌方移动按键输入();
            } else {
                输入方向 = Vec2();
            }
        }
    } else if (inBattle && 状态是(角色归属, "敌方")) {
        if (!opponentDrives) 输入方向 = director->敌方移动按键输入();
    } else {
        输入方向 = Vec2();
    }

    engine::Transform* base = 底座位置.Get();
    if (状态是(攻击状态, 基础阶段::无) && 受击状态 == "无") {
        if (输入方向.x > 0) {
            移动方向.x = 1;
            设置朝向(1);
        } else if (输入方向.x < 0) {
            移动方向.x = -1;
            设置朝向(-1);
        } else {
            移动方向.x = 0;
            // Without a horizontal part in the direction, the stick's side can still turn the
            // fighter.
            if (摇杆水平方向 == -1) 设置朝向(-1);
            else if (摇杆水平方向 == 1) 设置朝向(1);
        }
        // Each axis is reduced to -1, 0 or 1, so key diagonals move at full speed on both axes. An
        // analog stick then replaces 移动方向 with its exact direction, while 攻击方向 keeps the sign.
        移动方向.y = Sign(输入方向.y);
        攻击方向.y = Sign(输入方向.y);
        if (analog) 移动方向 = 输入方向;

        // A free fighter has no dash left. Zeroing the speed also lets 冲刺 end a knock-back, unless
        // a speed is stored for after a time stop.
        是否冲刺 = false;
        冲刺速度.x = 0;
        冲刺阻力 = 0;
        if (!是否时停 && base) {
            // A total of 12 walks at 11 units a second. The lower limit keeps a heavily slowed
            // fighter moving and stops a negative sum from reversing it.
            float speed = (移动速度 + 额外移速) * 11.0f / 12.0f;
            if (speed < 1) speed = 1;
            else if (speed > 99) speed = 99;
            Vec3 p = base->position();
            p.x += speed * 移动方向.x * dt;
            // Vertical movement is scaled down: 11 sideways is 6.05 up or down.
            p.y += speed * 移动方向.y * 0.55f * dt;
            p.z = 0;
            base->SetPosition(p);
        }
    }

    if (!IsZero(输入方向)) {
        // A held direction refills the countdown each frame, so it only runs down after release.
        // With 0.01 s frames it has to be below 0.10 and above 0, so the same direction must
        // return roughly 0.05 to 0.15 s later. A different direction starts a new count.
        if (连按倒计时 > 0 && 连按倒计时 < 0.15f - 5 * dt && IsZero(输入方向 - 双击摇杆输入方向)) {
            连按倒计时 = 0;
            双击摇杆输入方向 = Vec2();
            engine::Log::Info("双击摇杆！");
            // During a hit reaction the double tap is used up without any action.
            if (受击状态 == "无") 双击摇杆();
        } else {
            连按倒计时 = 0.15f;
            双击摇杆输入方向 = 输入方向;
        }
    }

    if (!状态是(攻击状态, 基础阶段::无) && 是否变速 && !是否时停 && base) {
        Vec3 p = base->position();
        // Replaces walking inside a phase, with separate speeds for the two axes; 冲刺 ends the
        // change once the phase is over.
        p.x += 输入方向.x * 变速速度 * dt;
        p.y += 输入方向.y * 0.55f * 变速速度2 * dt;
        p.z = 0;
        base->SetPosition(p);
    }
}

void Character::冲刺() {
    const float dt = Dt();
    engine::Transform* base = 底座位置.Get();
    engine::Transform* sprite = 角色位置.Get();
    if (!base || !sprite) return;

    if (受击状态 == "无") {
        if (是否冲刺) {
            Vec3 p = base->position();
            p.x += 冲刺方向.x * 冲刺速度.x * dt;
            base->SetPosition(p);
            // 当前冲刺距离 is the x the distance is measured from. The dash keeps full speed until 冲刺距离
            // is covered and only then brakes: speed 10 with drag 5 loses 50 a second and stops
            // after 0.2 s.
            if (std::fabs(sprite->position().x - 当前冲刺距离) >= 冲刺距离) {
                冲刺速度.x -= 冲刺阻力 * 10 * dt;
                if (冲刺速度.x <= 0) 是否冲刺 = false;
            }
        }
        // At its height a jump loses both speed and flag, so the sprite hangs there until 落地 puts
        // it on the base.
        if (是否跳跃 && std::fabs(sprite->position().y - 当前跳跃高度) >= 跳跃高度) {
            下落速度 = 0;
            跳跃加速度 = 0;
            是否跳跃 = false;
        }
        // A free fighter in no form stands on its base. A jump it is still in ends by itself, at
        // its height or on the base; a hover a move left behind never would, so once the fighter
        // is free (and out of any form) it lands.
        const bool 悬停 = 是否跳跃 && 下落速度 == 0.0f && 跳跃加速度 == 0.0f;
        // Remembers a hover only while a phase runs, so the landing below applies to a hover
        // carried out of a move and not to one that began while free.
        if (!状态是(攻击状态, 基础阶段::无)) 招后悬停 = 悬停;
        else if (!悬停) 招后悬停 = false;
        if (状态是(攻击状态, 基础阶段::无) && (!是否跳跃 || 招后悬停) && 状态是(特殊形态, "暂无")) {
            落地();
            招后悬停 = false;
        }
    } else {
        // A hit reaction ends a dash or speed change; a knock-back goes on below.
        是否冲刺 = false;
        if (是否变速) 变速解除();
    }
    if ((状态是(攻击状态, 基础阶段::无) || 状态是(攻击状态, 基础阶段::替身)) && 是否变速) 变速解除();

    if (是否击退) {
        if (冲刺速度.x > 0) {
            Vec3 p = base->position();
            p.x += 冲刺方向.x * 冲刺速度.x * dt;
            base->SetPosition(p);
            冲刺速度.x -= 冲刺阻力 * 10 * dt;
        }
        // Speed 0 with a stored speed means the knock-back is waiting for the time stop to end.
        if (冲刺速度.x <= 0 && 击退存储速度 == 0) 是否击退 = false;
    }
}

void Character::浮空下落() {
    const float dt = Dt();
    engine::Transform* base = 底座位置.Get();
    engine::Transform* sprite = 角色位置.Get();
    if (!base || !sprite) return;

    if (!是否时停) {
        if (受击状态 != "无") {
            // The base is the sprite's own transform or one above it: a sprite's move leaves an
            // ancestor where it was, so its height is read once.
            const float baseY = base->position().y;
            // Updated before the fall; the last line of the method measures it again after all
            // moves.
            浮空高度 = sprite->position().y - baseY;
            if (受击状态 == "浮空") {
                下落速度 += 下落加速度 * dt;
                sprite->localPosition.y += 下落速度 * dt;
                // When base and sprite are one transform there is no separate ground, so the first
                // downward step counts as the landing.
                if (sprite->position().y <= (base == sprite ? base->position().y : baseY) && 下落速度 < 0) {
                    弹地速度 = 下落速度 * 0.4f;
                    下落速度 = 0;
                    sprite->SetPosition(base->position());
                    // The ordinary bounce happens once per launch, needs 浮空保护等级 of at most 1 and
                    // is denied to armour; a forced one skips these limits. Landing at -10 gives a
                    // 弹地速度 of -4 and so a rise at 4.
                    if (是否强制弹地 || (是否可弹地 && 浮空保护等级 <= 1 && !是否霸体)) {
                        是否可弹地 = false;
                        下落速度 = -弹地速度;
                        受击动画("弹地");
                        是否强制弹地 = false;
                    } else {
                        受击动画("躺地");
                        受击状态 = "躺地";
                        // With 1000 health at the first launch, a 扫地保护值 below 100 gives 0.5 s on
                        // the ground, below 200 gives 0.3 s, and more gives 0.1 s.
                        if (首次击飞时血量 * 0.1f > 扫地保护值 || 是否首次击飞)
                            躺地计时 = 0.5f;
                        else if (首次击飞时血量 * 0.2f > 扫地保护值)
                            躺地计时 = 0.3f;
                        else
                            躺地计时 = 0.1f;
                    }
                }
            }
        } else if (是否跳跃) {
            下落速度 += 跳跃加速度 * dt;
            sprite->localPosition.y += 下落速度 * dt;
            if (sprite->position().y <= base->position().y && 下落速度 < 0) {
                下落速度 = 0;
                sprite->SetPosition(base->position());
                是否跳跃 = false;
            }
        }
    }

    // Pulls and follow-grabs run also during a time stop.
    if (是否吸附 && 吸附计时 > 0) {
        吸附计时 -= dt;
        // A grab outranks a pull: the pull's time runs on, but the base stays with the grab.
        if (受击状态 != "抓取" && 霸体等级 <= 2) {
            Vec3 from = base->position();
            Vec3 to(吸附目标位置.x, 吸附目标位置.y, 0);
            Vec3 delta = to - from;
            float distance = delta.Length();
            float step = 吸附速度 * dt;
            // At distance 3, speed 10 and a 0.1 s frame the step is 1, a third of the way. A step
            // that would overshoot lands on the target, and the zero test avoids dividing by 0.
            base->SetPosition(distance <= step || distance == 0 ? to : from + delta * (step / distance));
        }
        if (霸体等级 > 2 || 吸附计时 <= 0) 是否吸附 = false;
    }

    if (受击状态 == "抓取" && 跟随抓取计时 > 0) {
        if (engine::Transform* anchor = 跟随抓取绑定位置.Get()) {
            Vec3 p = anchor->position();
            Vec2 o = 跟随抓取偏移位置;
            Character* holder = 跟随抓取绑定对象.Get();
            if (!holder) {
                base->SetPosition(Vec3(p.x + o.x, p.y, 0));
                sprite->SetPosition(Vec3(p.x + o.x, p.y + o.y, 0));
            } else if (holder->受击状态 == "无") {
                base->SetPosition(Vec3(p.x + o.x, p.y, 0));
                // Adding the grabber's own height lifts the held fighter along when the grabber is
                // in the air.
                sprite->SetPosition(Vec3(p.x + o.x, p.y + holder->浮空高度 + o.y, 0));
            } else {
                // A grabber that is hit lets go: following stops at once, and 计时轮循 drops the
                // fighter when the last 0.1 s is over.
                跟随抓取绑定对象 = nullptr;
                跟随抓取计时 = 0;
                抓取计时 = 0.1f;
            }
        }
    }

    // Measured even during a time stop, since pulls and follow-grabs may have moved the fighter.
    // 计时轮循 reads it when a stun ends.
    浮空高度 = sprite->OffsetFrom(*base).y;
}

void Character::落地() {
    是否跳跃 = false;
    下落速度 = 0;
    跳跃加速度 = 0;
    // Only the sprite moves; the base marks the ground position and stays.
    if (角色位置 && 底座位置) 角色位置->SetPosition(底座位置->position());
}

void Character::变速解除() {
    是否变速 = false;
    变速速度 = 0;
    变速速度2 = 0;
}
