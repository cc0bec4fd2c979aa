// The frame upkeep of Character: the upkeep chain of the frame hook, the timers (time stop, speed
// changes, stun, grab and lying, invincibility, the cooldown tick), the animation-frame checks,
// state upkeep with the death test, the move cancel and the win check.
#include <string>

#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/SpriteView.h"
#include "engine/Transform.h"
#include "fighter/Character.h"
#include "fighter/Character内部.h"
#include "fighter/基础阶段.h"
#include "fighter/状态名.h"

using namespace 角色内部;

namespace {

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

}  // namespace

// ---- frame upkeep ---------------------------------------------------------------------------

void Character::Update() {
    Component::Update();
    // The order matters: 浮空下落 has to refresh 浮空高度 before 计时轮循 uses it, and 状态维护 comes after the
    // timers so it sees reactions that ended this frame.
    底座维护();
    浮空下落();
    计时轮循();
    动画帧检测();
    霸体更新();
    状态维护();
    默认状态维护();
    移动取消后摇();
    // Only a free fighter celebrates, so a running move or hit reaction finishes first.
    if (状态是(攻击状态, 基础阶段::无) && 受击状态 == "无" && 判断胜利()) 攻击转阶段(基础阶段::胜利, "胜利", 0);
}
void Character::计时轮循() {
    const float dt = Dt();

    if (是否时停 && 时停计时 > 0) {
        时停计时 -= dt;
        if (时停计时 <= 0) {
            时停计时 = 0;
            是否时停 = false;
            // A separate animation freeze keeps its hold and is not undone by the end of the time
            // stop.
            if (!是否动画停止)
                if (engine::Animator* animator = 角色动画.Get()) animator->speed = 1;
            // Releases the knock-back that 击退 held back; its direction and drag were already set.
            if (击退存储速度 != 0) {
                冲刺速度.x = 击退存储速度;
                击退存储速度 = 0;
            }
        }
    }

    if (是否减速 && 减速计时 > 0) {
        减速计时 -= dt;
        if (减速计时 <= 0) {
            // The whole accumulated slow is handed back at once, then zeroed so it cannot be
            // returned twice. Speed-ups below mirror this.
            额外移速 += 减速累积;
            是否减速 = false;
            减速累积 = 0;
            减速计时 = 0;
        }
    }
    if (是否加速 && 加速计时 > 0) {
        加速计时 -= dt;
        if (加速计时 <= 0) {
            额外移速 -= 加速累积;
            是否加速 = false;
            加速累积 = 0;
            加速计时 = 0;
        }
    }

    // Stun, grab and lying times stand still during a time stop.
    if (受击状态 != "无" && !是否时停) {
        if (受击状态 == "僵直") {
            僵直计时 -= dt;
            if (僵直计时 <= 0) {
                僵直计时 = 0;
                // A fighter stunned at 0.3 or more above its base falls on; lower than that it is
                // free.
                受击状态 = 浮空高度 >= 0.3f ? 受击态::浮空 : 受击态::无;
            }
        } else if (受击状态 == "抓取") {
            抓取计时 -= dt;
            if (抓取计时 <= 0) {
                抓取计时 = 0;
                跟随抓取计时 = 0;
                // Strength 2 passes the armour levels a grab accepts, up to 2. The state is still
                // 抓取 at this call, so 击飞 leaves 是否可起立 set. The falling animation then replaces the
                // launch one.
                击飞(2, 3, "空中受击1");
                受击动画("下落");
            }
        } else if (受击状态 == "躺地") {
            躺地计时 -= dt;
            if (躺地计时 <= 0) {
                躺地计时 = 0;
                受击动画("起身");
                躺地结束();
            }
        }
    }

    auto endVanish = [this] {
        if (!是否消失) return;
        if (底座贴图) 底座贴图->color = engine::Color(1, 1, 1, 1);
        是否消失 = false;
    };
    // Nothing below starts or ends the battle's time stop: it is asked once.
    const bool battleStopped = BattleTimeStopped();
    // Each of the two timers removes one layer when it runs out, and only the last layer ends the
    // invincibility: with two layers, the first expiry leaves one.
    if (是否无敌) {
        if (无敌持续计时 > 0 && !是否时停) {
            无敌持续计时 -= dt;
            if (无敌持续计时 <= 0) {
                无敌持续计时 = 0;
                无敌层数 -= 1;
                if (无敌层数 <= 0) {
                    是否无敌 = false;
                    无敌层数 = 0;
                    endVanish();
                    if (替身无敌计时 <= 0 && 角色贴图) 角色贴图->color.a = 1;
                }
            }
        }
        // Asked again because the block above may just have ended it. This timer waits for the
        // battle's time stop, the other for the fighter's own.
        if (是否无敌 && 替身无敌计时 > 0 && !battleStopped) {
            替身无敌计时 -= dt;
            if (替身无敌计时 <= 0) {
                替身无敌计时 = 0;
                无敌层数 -= 1;
                if (无敌层数 <= 0) {
                    是否无敌 = false;
                    无敌层数 = 0;
                    if (角色贴图) 角色贴图->color.a = 1;
                    endVanish();
                }
            }
        }
    }

    if (!battleStopped) {
        技能冷却刷新计时 += dt;
        if (技能冷却刷新计时 >= 0.1f) {
            // Passes the time really gathered, not a fixed 0.1: with 0.016 s frames the seventh
            // makes 0.112, and all of it counts.
            技能冷却刷新(技能冷却刷新计时);
            技能冷却刷新计时 = 0;
        }
    }

    if (攻击转阶段保护计时 > 0) {
        攻击转阶段保护计时 -= dt;
        if (攻击转阶段保护计时 < 0) 攻击转阶段保护计时 = 0;
    }
}

void Character::动画帧检测() {
    engine::Animator* animator = 角色动画.Get();
    if (!animator) return;
    engine::ClipPtr clip = animator->CurrentClip();
    if (!clip) return;
    if (当前动画名 != clip->name) 当前动画名 = clip->name;
    // The name searches run only when the clip changes; their results are kept for the frames
    // between.
    if (clip != 检测片段_) {
        检测片段_ = clip;
        片段是起身_ = Contains(clip->name, "起身");
        片段转下落_ = Contains(clip->name, "空中受击1") || Contains(clip->name, "空中受击2") || Contains(clip->name, "弹地");
    }
    if (auto* sprite = 角色贴图.Get())
        if (engine::Transform* base = 底座位置.Get()) sprite->sortingOrder = -static_cast<int>(base->position().y * 100);
    // A play that is still pending means the finished clip is about to be replaced, so its end
    // must not trigger anything.
    if (animator->NormalizedTime() >= 0.99f && !animator->HasPendingPlay()) {
        if (片段是起身_) {
            animator->Play("待机");
            // Frees the fighter from the phase that 躺地结束 set.
            起身();
        }
        if (片段转下落_ && 受击状态 == "浮空") 受击动画("下落");
    }
}

void Character::状态维护() {
    const float dt = Dt();
    if (当前血量 > 总血量) {
        当前血量 = 总血量;
    } else if (当前血量 < 1) {
        // Health below 1 counts as none, and 角色死亡 is called on each pass for as long as that
        // lasts.
        当前血量 = 0;
        角色死亡();
    }
    if (当前能量 > 总能量) 当前能量 = 总能量;
    if (当前奥义点数 > 总奥义点数) 当前奥义点数 = 总奥义点数;

    // A hit reaction overrides whatever phase was running.
    if (受击状态 != "无" && !状态是(攻击状态, 基础阶段::无)) 攻击状态 = 基础阶段::无;

    if (是否霸体 && !是否时停 && 霸体使用保护计时 >= 0) 霸体使用保护计时 -= dt;

    if (霸体持续计时 > 0 && 是否霸体 && !是否时停) {
        if (霸体等级 < 2) {
            霸体等级 = 2;
        } else if (霸体等级 >= 3 && 霸体使用保护计时 <= 0) {
            是否霸体 = false;
            霸体持续计时 = 0;
        }
        霸体持续计时 -= dt;
        if (霸体持续计时 <= 0) {
            if (霸体等级 < 3) {
                霸体持续计时 = 0;
                // A block still up takes over the armour flag and level when the armour time ends.
                if (!是否格挡) {
                    是否霸体 = false;
                    霸体等级 = 1;
                }
            } else {
                是否霸体 = false;
                霸体持续计时 = 0;
            }
        }
    }

    if (格挡持续计时 > 0 && 是否霸体 && !是否时停) {
        if (霸体等级 <= 1) 霸体等级 = 2;
        格挡持续计时 -= dt;
        if (格挡持续计时 <= 0 && 是否格挡) {
            // Remaining Nestrom格挡次数 keep the block standing past its time.
            if (Nestrom格挡次数 < 1)
                格挡清除();
            else
                格挡次数 = 0;
        }
    }

    // A reaction that got through breaks the shield and its damage reduction.
    if (是否护盾 && 受击状态 != "无") {
        是否霸体 = false;
        是否护盾 = false;
        霸体等级 = 1;
        免伤率 = 0;
    }
    if (受击状态 != "无" && 是否格挡) 格挡清除();

    if (是否脱战 && 状态是(攻击状态, 基础阶段::无) && 受击状态 == "无") 攻击转阶段(基础阶段::退场, "秘卷通灵", 0);
}

void Character::移动取消后摇() {
    // The cancel needs the permission in 移动可接, which is used up here, and waits for 攻击转阶段保护计时 so
    // that a phase just entered is not cut off.
    if (攻击转阶段保护计时 > 0 || 受击状态 != "无" || 是否时停 || !移动可接) return;
    if (输入方向.x == 0 && 输入方向.y == 0) return;
    移动可接 = false;
    engine::Log::Info("移动取消后摇" + 攻击状态);
    移动取消阶段序号 = 阶段序号;
    攻击状态 = 基础阶段::无;
    移动取消后摇计时 = 0;
}

bool Character::判断胜利() const {
    战斗接口* director = Director();
    if (!director) return false;
    const std::string& result = director->战斗结果();
    // The result is told from the own side's view, so 失败 is a win for the opposing side.
    return (状态是(result, "胜利") && 状态是(角色归属, "己方")) || (状态是(result, "失败") && 状态是(角色归属, "敌方"));
}

void Character::起身() {
    攻击状态 = 基础阶段::无;
    受击状态 = "无";
}
