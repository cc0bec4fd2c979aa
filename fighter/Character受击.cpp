// Hit reactions, grabs, the get-up, and the armour, block and shield operations of Character.
#include "engine/Animator.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "fighter/战斗服务.h"
#include "fighter/Character.h"
#include "fighter/基础阶段.h"
#include "fighter/状态名.h"

namespace {

// The aura is loaded by the first name and looked up under the sprite by the second, so both have
// to change together or 霸体 stops noticing an aura that already shows.
constexpr const char* k霸体特效 = "霸体";
constexpr const char* k霸体特效实例 = "霸体(Clone)";

// Puts the sprite `高度` above the base.
void 精灵置于底座上方(Character& self, float 高度) {
    engine::Transform* sprite = self.角色位置.Get();
    const engine::Transform* base = self.底座位置.Get();
    if (!sprite || !base) return;
    sprite->SetPosition(base->position() + engine::Vec3{0, 高度, 0});
}

// Raises the sprite by `高度` from where it is.
void 精灵抬高(Character& self, float 高度) {
    if (engine::Transform* sprite = self.角色位置.Get())
        sprite->SetPosition(sprite->position() + engine::Vec3{0, 高度, 0});
}

// The first launch of a combo records the health it started from.
void 记录首次击飞(Character& self) {
    // The flag is set again in 躺地结束, so one health figure serves the whole combo. 浮空下落 measures
    // 扫地保护值 against it to choose the lying time.
    if (!self.是否首次击飞) return;
    self.是否首次击飞 = false;
    self.首次击飞时血量 = self.当前血量;
}

// A grabber on the fighter's left (抓取方向 -1) makes it face right, and the reverse.
void 面向抓取方(Character& self, int 抓取方向) {
    if (抓取方向 == -1)
        self.设置朝向(1);
    else if (抓取方向 == 1)
        self.设置朝向(-1);
}

// The state fields every grab kind sets.
void 进入抓取(Character& self, const std::string& 受击动作, float 抓取时间, const std::string& 抓取标志) {
    self.抓取计时 = 抓取时间;
    self.受击状态 = "抓取";
    self.是否可起立 = true;
    self.抓取标志 = 抓取标志;
    self.是否可弹地 = true;
    self.受击动画(受击动作);
}

void 设置动画速度(Character& self, float speed) {
    if (engine::Animator* animator = self.角色动画.Get()) animator->speed = speed;
}

}  // namespace

void Character::受击动画(const std::string& 动画名) {
    // "暂无" is how an attack's description names no animation.
    if (动画名.empty() || 动画名 == "暂无") return;
    // A fighter with separate form animations plays the name with the form in full-width brackets:
    // 下落 in form X becomes 下落（X）. Outside any form the plain name is used.
    engine::Animator* animator = 角色动画.Get();
    if (!animator) return;
    if (是否双形态受击 && !状态是(特殊形态, "暂无"))
        animator->Play(动画名 + "（" + 特殊形态 + "）");
    else
        animator->Play(动画名);
}

void Character::击飞(int 攻击强度, float 击飞力度, const std::string& 受击动作) {
    // Cleared before the armour test, so even a launch that armour stops clears it. A grabbed
    // fighter keeps the flag, which 进入抓取 has just set.
    if (是否可起立 && 受击状态 != "抓取") 是否可起立 = false;
    // Strength equal to the armour level still gets through: 2 against level 2 launches, 1 does
    // not. The other reactions use the same test.
    if (攻击强度 < 霸体等级) return;
    受击状态 = "浮空";
    是否可弹地 = true;
    受击动画(受击动作);
    // The force gives both an immediate lift and the upward speed: a force of 3 raises the sprite
    // by 0.3 and starts it at speed 3, which 浮空下落 then changes frame by frame.
    精灵抬高(*this, 击飞力度 / 10);
    下落速度 = 击飞力度;
    记录首次击飞(*this);
}

void Character::击落(int 攻击强度, float 击飞力度, const std::string& 受击动作) {
    if (是否可起立 && 受击状态 != "抓取") 是否可起立 = false;
    if (攻击强度 < 霸体等级) return;
    受击状态 = "浮空";
    // Makes the next landing bounce whatever 浮空保护等级 and 是否霸体 say; 浮空下落 clears it on that bounce.
    是否强制弹地 = true;
    是否可弹地 = true;
    受击动画(受击动作);
    // Negative is downward. A force of 4 starts the fall at -10, and since a bounce returns 0.4 of
    // the landing speed, the fighter rebounds at about 4, before what 下落加速度 adds on the way.
    下落速度 = 击飞力度 * -2.5f;
    记录首次击飞(*this);
}

void Character::浮空(int 攻击强度, float 目标高度, const std::string& 受击动作) {
    if (攻击强度 < 霸体等级) return;
    是否可起立 = false;
    受击状态 = "浮空";
    是否可弹地 = true;
    受击动画(受击动作);
    // The height is absolute above the base, unlike the relative lift of 击飞, so repeated hits hold
    // the fighter at one height instead of stacking. With speed 0 it starts to fall from there.
    精灵置于底座上方(*this, 目标高度);
    下落速度 = 0;
    记录首次击飞(*this);
}

void Character::僵直(int 攻击强度, float 僵直时间, const std::string& 受击动作) {
    // Cleared before both tests, so a hit with no stun time, or one that armour stops, still
    // clears it.
    是否可起立 = false;
    if (!(僵直时间 > 0) || 攻击强度 < 霸体等级) return;
    僵直计时 = 僵直时间;
    受击状态 = "僵直";
    受击动画(受击动作);
}

void Character::吸附(int 攻击强度, const std::string& 吸附类型, float 吸附水平位置, float 吸附竖直位置,
                     float 时间, float 速度) {
    if (攻击强度 < 霸体等级 || 吸附类型 == "暂无") return;
    engine::Vec2 target;
    if (吸附类型 == "水平吸附") {
        const engine::Transform* base = 底座位置.Get();
        // A horizontal pull aims at the fighter's own base height, so only x changes.
        target = {吸附水平位置, base ? base->position().y : 0.0f};
    } else if (吸附类型 == "中心吸附") {
        target = {吸附水平位置, 吸附竖直位置};
    } else {
        return;
    }
    // Only the target is stored here; 浮空下落 moves the base towards it. A new pull replaces the
    // running one.
    吸附目标位置 = target;
    吸附速度 = 速度;
    吸附计时 = 时间;
    是否吸附 = true;
}

void Character::击退(const std::string& 击退类型, int 击退强度, int 击退方向, float 击退速度, float 击退阻力) {
    if (击退类型 == "水平击退") {
        if (击退强度 < 霸体等级) return;
        // Dashes and knock-backs share 冲刺方向, 冲刺速度 and 冲刺阻力, so a dash has to end before the
        // knock-back takes them over.
        是否冲刺 = false;
        // An airborne fighter slides further.
        const float drag = 受击状态 == "浮空" ? 击退阻力 * 0.8f : 击退阻力;
        冲刺方向.x = static_cast<float>(击退方向);
        if (是否时停) {
            // Held back until the time stop ends (the timer upkeep releases it).
            冲刺速度.x = 0;
            // While this is not 0, 冲刺 keeps 是否击退 set although the speed is 0; otherwise the
            // knock-back would be over before the time stop ends.
            击退存储速度 = 击退速度;
        } else {
            冲刺速度.x = 击退速度;
        }
        冲刺阻力 = drag;
        是否击退 = true;
    } else if (击退类型 == "停止") {
        if (击退强度 < 霸体等级) return;
        是否冲刺 = false;
        是否击退 = false;
        冲刺阻力 = 0;
        冲刺速度.x = 0;
        // The held-back speed goes too, or 计时轮循 would put it into 冲刺速度 when the time stop ends.
        击退存储速度 = 0;
    }
}

void Character::卡肉(float 卡肉时间) {
    if (!是否时停) {
        是否时停 = true;
        // 计时轮循 sets the speed back to 1 when 时停计时 runs out, unless 是否动画停止 holds the animation.
        设置动画速度(*this, 0);
        时停计时 = 卡肉时间;
    } else if (时停计时 < 卡肉时间) {
        时停计时 = 卡肉时间;  // a running stop is lengthened, never shortened
    }
}

void Character::自身卡肉(float 自身卡肉时间) {
    // Freezes the animation alone: 是否时停 stays as it is, so movement and timers run on.
    if (自身卡肉时间 > 0) StartRoutine(自身卡肉协程(自身卡肉时间));
}

engine::Routine Character::自身卡肉协程(float 自身卡肉时间) {
    设置动画速度(*this, 0);
    co_await engine::Seconds{自身卡肉时间};
    // A time stop or a frozen animation that began meanwhile owns the speed now: it restores it
    // itself when it ends.
    if (!是否时停 && !是否动画停止) 设置动画速度(*this, 1);
}

void Character::抓取(float 抓取高度, const std::string& 受击动作, float 抓取时间, const std::string& 标志,
                     int 抓取方向) {
    // A grab has no strength to compare: armour level 3 or more refuses it and level 2 does not.
    // The negated test also turns away a time that is not a number.
    if (!(抓取时间 > 0) || 霸体等级 > 2) return;
    // Drops what an earlier follow-grab left behind, or 浮空下落 would pull the fighter to the old
    // anchor.
    抓取来源 = nullptr;
    跟随抓取绑定位置 = nullptr;
    跟随抓取绑定对象 = nullptr;
    跟随抓取计时 = 0;
    进入抓取(*this, 受击动作, 抓取时间, 标志);
    精灵置于底座上方(*this, 抓取高度);
    面向抓取方(*this, 抓取方向);
    下落速度 = 0;
}

void Character::跟随抓取(engine::Transform* 抓取绑定位置, const std::string& 受击动作, float 抓取时间,
                         const std::string& 标志, int 抓取方向, engine::Vec2 抓取位置) {
    if (!(抓取时间 > 0) || 霸体等级 > 2) return;
    抓取来源 = nullptr;
    跟随抓取绑定对象 = nullptr;
    跟随抓取绑定位置 = 抓取绑定位置;
    跟随抓取偏移位置 = 抓取位置;
    // 浮空下落 follows the anchor only while this is above 0, so a grab of 0.05 s or less holds the
    // fighter without following.
    跟随抓取计时 = 抓取时间 - 0.05f;
    进入抓取(*this, 受击动作, 抓取时间, 标志);
    if (抓取绑定位置) {
        const engine::Vec3 bound = 抓取绑定位置->position();
        // The base moves first: a sprite below it in the hierarchy is carried along, and its own
        // position is then set on top.
        if (engine::Transform* base = 底座位置.Get())
            base->SetPosition({bound.x + 抓取位置.x, bound.y, 0});
        if (engine::Transform* sprite = 角色位置.Get())
            sprite->SetPosition({bound.x + 抓取位置.x, bound.y + 抓取位置.y, 0});
    }
    面向抓取方(*this, 抓取方向);
    下落速度 = 0;
}

void Character::跟随抓取(Character* 抓取绑定对象, const std::string& 受击动作, float 抓取时间,
                         const std::string& 标志, int 抓取方向, engine::Vec2 抓取位置) {
    if (!(抓取时间 > 0) || 霸体等级 > 2) return;
    // From the next frame the upkeep keeps the fighter on the grabber's base and height.
    抓取来源 = nullptr;
    跟随抓取绑定对象 = 抓取绑定对象;
    // With no grabber, or one without a base, there is no anchor and the fighter is held where it
    // is.
    跟随抓取绑定位置 = 抓取绑定对象 ? 抓取绑定对象->底座位置.Get() : nullptr;
    跟随抓取偏移位置 = 抓取位置;
    跟随抓取计时 = 抓取时间 - 0.05f;
    进入抓取(*this, 受击动作, 抓取时间, 标志);
    面向抓取方(*this, 抓取方向);
    下落速度 = 0;
}

// 计时轮循 calls this when the lying time runs out. The phase set here lasts until 动画帧检测 finds the
// get-up clip finished and calls 起身.
void Character::躺地结束() {
    // The layers are set to one rather than added to, and 无敌持续计时 is emptied, so 替身无敌计时 alone
    // decides when the invincibility ends.
    无敌层数 = 1;
    无敌持续计时 = 0;
    是否无敌 = true;
    替身无敌计时 = 起身无敌时间;

    是否吸附 = false;
    是否冲刺 = false;
    是否击退 = false;
    是否跳跃 = false;

    攻击状态 = 基础阶段::起身;
    // Has to be cleared along with the phase change: 状态维护 resets the phase of a fighter that is
    // still in a hit reaction.
    受击状态 = "无";
    移动可接 = false;
    一技能可接 = false;
    二技能可接 = false;
    奥义可接 = false;
    秘卷通灵可接 = false;
    普攻可接 = false;

    角色透明(0.5f);  // back to opaque when the invincibility ends

    // The combo ends here: the next launch records health afresh and the protection values start
    // from 0.
    是否首次击飞 = true;
    是否可弹地 = true;
    保护值免伤率 = 0;
    扫地保护值 = 0;
    浮空保护值 = 0;
    浮空保护等级 = 0;
    if (面板接口* hud = 面板接口::当前()) hud->保护值UI更新(this, 阵营of(角色控制方), 0);
}

// ---- armour, blocks and shields ----------------------------------------------------------------

void Character::霸体(float 时间) {
    // For this half second 状态维护 does not cut timed armour short on a fighter at level 3 or above.
    霸体使用保护计时 = 0.5f;
    霸体持续计时 = 时间;
    是否霸体 = true;
    // Lifts only the resting level, so the 3 of a shield is kept.
    if (霸体等级 <= 1) 霸体等级 = 2;

    engine::Transform* sprite = 角色位置.Get();
    if (!sprite || sprite->Find(k霸体特效实例)) return;  // the aura already shows
    if (const engine::GameObject* aura = engine::Resources::Load(k霸体特效)) {
        const engine::Vec3 at = sprite->position();
        生成纯特效({.特效 = aura, .生成位置 = {at.x, at.y}, .水平方向 = static_cast<int>(攻击方向.x), .动画 = "霸体", .跟随类型 = "跟随角色",
               .绑定角色 = this});
    }
}

void Character::霸体解除() {
    if (霸体等级 < 3) {
        霸体持续计时 = 0;
        // A running block also relies on the flag and the level, so only the armour time is
        // dropped then.
        if (!是否格挡) {
            是否霸体 = false;
            霸体等级 = 1;
        }
    } else {
        是否霸体 = false;
        霸体持续计时 = 0;
    }
}

void Character::格挡(float 时间, int 次数, float 防御) {
    霸体使用保护计时 = 0.5f;
    格挡持续计时 = 时间;
    格挡次数 = 次数;
    是否霸体 = true;
    是否格挡 = true;
    if (霸体等级 <= 1) 霸体等级 = 2;
    格挡防御 = 防御;
}

void Character::Nestrom格挡(float 时间, int 次数, float 防御) {
    霸体使用保护计时 = 0.5f;
    格挡持续计时 = 时间;
    // Counted apart from 格挡次数: while at least 1 is left, 格挡解除 and the timeout in 状态维护 empty only
    // the ordinary count and the block stays up.
    Nestrom格挡次数 = 次数;
    是否霸体 = true;
    是否格挡 = true;
    if (霸体等级 <= 1) 霸体等级 = 2;
    格挡防御 = 防御;
}

void Character::格挡解除() {
    if (Nestrom格挡次数 < 1)
        格挡清除();
    else
        格挡次数 = 0;
}

void Character::格挡清除() {
    // Armour that still has time left keeps its flag.
    if (!(霸体持续计时 > 0)) 是否霸体 = false;
    是否格挡 = false;
    格挡次数 = 0;
    Nestrom格挡次数 = 0;
    格挡防御 = 1;
    // A shield keeps its level. If timed armour is still running, the next 状态维护 raises the level
    // to 2 again.
    if (霸体等级 <= 2 && !是否护盾) 霸体等级 = 1;
}

void Character::护盾(float 免伤值) {
    if (受击状态 != "无") return;
    是否霸体 = true;
    是否护盾 = true;
    // Level 3 holds off strengths up to 2 as well as grabs and pulls; 防反 is the same with level 2,
    // which lets grabs and pulls through. Neither starts during a hit reaction, and neither has a
    // timer: 护盾解除 or the next hit reaction ends it.
    霸体等级 = 3;
    免伤率 = 免伤值;
}

void Character::防反(float 免伤值) {
    if (受击状态 != "无") return;
    是否霸体 = true;
    是否护盾 = true;
    霸体等级 = 2;
    免伤率 = 免伤值;
}

void Character::护盾解除() {
    是否霸体 = false;
    是否护盾 = false;
    霸体等级 = 1;
    免伤率 = 0;
}
