// The buttons of the six bodies: which stage a press starts, its cost and its cooldown, alone and
// in a team. Every rule is a test that does nothing when it fails; the callers retry each frame.
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "roster/celestial/six_path/Havrenn.h"
#include "roster/celestial/six_path/六道管理脚本.h"
#include "summon/秘卷通灵功能.h"

using 道 = Havrenn::E_所属六道;

// ---- normal attack -----------------------------------------------------------------------------

void Havrenn::使用普攻() {
    // Being in a hit state blocks the press completely, so neither chain below has to test for it.
    if (受击状态 != "无") return;
    if (是(道::天道)) 使用普攻天道();
    else 使用普攻其他道();
}

// Alone the chain runs 普攻1段 to 普攻5段. In a team 普攻3段 leads to 普攻6段 instead, and the next press
// there asks for a switch of body.
void Havrenn::使用普攻天道() {
    const bool team = 是否六道集结;
    const bool 可接 = 普攻可接;
    // A reference to the live stage, not a copy: after 转阶段 it may already read as the new stage.
    // That is why a branch returns, or is the last one, once it has changed the stage.
    const std::string& s = 攻击状态;
    // The window is closed before the stage changes, so one opening of 普攻可接 pays for one step of
    // the chain.
    auto enter = [&](const char* stage) {
        普攻可接 = false;
        转阶段(stage);
    };
    if (s == "无") return enter("普攻1段");
    // Tested before the ordinary chain and without 普攻可接: with both windows open, 强化普攻 wins over
    // 普攻2段. Both flags are used up, so the same opening cannot also feed the next stage.
    if (s == "普攻1段" && 组合技可接 && !team) {
        普攻可接 = 组合技可接 = false;
        return 转阶段("强化普攻");
    }
    if (可接) {
        if (s == "普攻1段") return enter("普攻2段");
        if (s == "普攻2段") return enter("普攻3段");
        if (s == "普攻3段") return enter(team ? "普攻6段" : "普攻4段");
        if (s == "普攻4段") return enter("普攻5段");
        if (s == "强化普攻") {
            自身翻转();
            return enter("普攻4段");
        }
        if (s == "普攻6段") {
            普攻可接 = false;
            return 六道切人("普攻");
        }
        if (s == "六道普攻") {
            普攻可接 = false;
            return 六道切人("普攻");
        }
        if (s == "阎王子技能") {
            普攻可接 = false;
            // Stays in the same clip but jumps to frame 26, covered by 0.1 s of invulnerability.
            转阶段("阎王子技能", 26);
            定时无敌(0.1f);
        }
    }
}

void Havrenn::使用普攻其他道() {
    const bool team = 是否六道集结;
    const std::string& s = 攻击状态;
    auto enter = [&](const char* stage, int frame = 0) {
        普攻可接 = false;
        转阶段(stage, frame);
    };
    auto switchOn = [&] {
        普攻可接 = false;
        六道切人("普攻");
    };
    if (s == "无") return enter("普攻1段");
    // The slide has its own flag, raised when 使用一技能其他道 starts 一技能1段, and so stands above the 普攻可接
    // test. It replaces the 1 s cooldown set there with 2 s.
    if (是(道::畜生道) && s == "一技能1段" && 一技能可滑普攻) {
        一技能可滑普攻 = false;
        转阶段("一技能滑普攻");
        一技能冷却计时 = 2;
        return;
    }
    // From here down a press counts only while the window is open.
    if (!普攻可接) return;
    if (s == "普攻1段") return enter("普攻2段");
    // 地狱道 has two normal stages: in a team the second one switches, alone nothing follows it.
    if (team && s == "普攻2段" && 是(道::地狱道)) return switchOn();
    if (s == "普攻2段" && !是(道::地狱道)) return enter("普攻3段");
    if (s == "普攻3段" && 是(道::修罗道)) return enter("普攻4段");
    // Must come before the 普攻4段 test below, otherwise 修罗道 in a team would go on to 普攻5段 instead of
    // switching.
    if (team && ((s == "普攻3段" && (是(道::人间道) || 是(道::饿鬼道) || 是(道::畜生道))) ||
                 (s == "普攻4段" && 是(道::修罗道))))
        return switchOn();
    if (s == "普攻4段") return enter("普攻5段");
    if (s == "一技能1段" && 是(道::饿鬼道)) {
        enter("一技能1段", 15);
        定时无敌(0.1f);
        return;
    }
    if (s == "一技能1段" && 是(道::地狱道)) {
        enter("普攻2段");
        定时无敌(0.1f);
        return;
    }
    if (s == "一技能空中" && 是(道::畜生道)) {
        起跳(0.1f, 1, 1);
        水平冲刺(0.1f, 1, 5);
        return enter("普攻3段");
    }
    if (s == "二技能1段" && 是(道::畜生道)) return enter("二技能空中");
    if ((s == "一技能1段" || s == "二技能1段") && 是(道::人间道)) return enter("普攻3段");
    // Ends the timed stage early by the same exit that 修罗道维护 takes on timeout, frame 22. The timer
    // is zeroed first, so the upkeep does not count it down and force that jump a second time.
    if (s == "二技能1段" && 是(道::修罗道)) {
        修罗道二技能持续时间 = 0;
        二技能黄条值 = 0;
        变速解除();
        return enter("二技能1段", 22);
    }
    if (s == "六道普攻") return switchOn();
    if (s == "阎王子技能") {
        enter("阎王子技能", 26);
        定时无敌(0.1f);
    }
}

// ---- skill one ---------------------------------------------------------------------------------

void Havrenn::使用一技能() {
    if (受击状态 != "无") return;
    if (是(道::天道)) 使用一技能天道();
    else 使用一技能其他道();
}

// The order of the tests matters: an open 一技能可接 also makes `free` true, so the follow-ups and the
// combination have to be tried before the plain 一技能1段.
void Havrenn::使用一技能天道() {
    const bool free = 攻击状态 == "无" || 一技能可接;
    const bool ready = 一技能冷却计时 <= 0;
    const std::string& s = 攻击状态;
    if (!是否六道集结) {
        // Needs no finished cooldown, since it extends the running one by 3 s. The old rods are
        // recalled before the handle is overwritten with the new ones.
        if (s == "一技能2段" && 一技能可接) {
            一技能可接 = false;
            一技能冷却计时 += 3;
            回收天道一技能特效();
            天道一技能特效 = 特效对象(技能特效(3), "一技能黑棒特效", 6);
            播放音效(14);
        } else if (s == "强化普攻" && 组合技可接 && ready) {
            组合技可接 = false;
            转阶段("一技能2段");
            技能冷却("一技能", 10);
        } else if (s == "一技能1段" && 组合技可接) {
            组合技可接 = false;
            一技能冷却计时 += 2;
            攻击转阶段("一技能2段", "一技能1段", 35, false);
        } else if (属于(s, {"二技能2段", "二技能3段", "二技能3段空中"}) && 一技能可接 && ready) {
            一技能可接 = false;
            转阶段("组合技");
            技能冷却("一技能", 10);
        } else if (free && ready) {
            转阶段("一技能1段");
            技能冷却("一技能", 9);
        }
        return;
    }
    // The second team stage is paid for by the 3 s window that the first one opens, not by the
    // cooldown, so it is tested before `ready`. The third needs either follow-up window during the
    // second.
    if (free && 一技能2段可接计时 > 0) {
        一技能2段可接计时 = 0;
        转阶段("一技能六道2段");
        技能冷却("一技能", 18);
    } else if (s == "一技能六道2段" && (普攻可接 || 一技能可接)) {
        普攻可接 = false;
        转阶段("一技能六道3段");
        技能冷却("一技能", 20);
    } else if (free && ready) {
        转阶段("一技能六道1段");
        // Update divides this time by 3 for the yellow bar, so the bar starts full; change the two
        // together.
        一技能2段可接计时 = 3;
        技能冷却("一技能", 18);
    }
}

void Havrenn::使用一技能其他道() {
    const bool team = 是否六道集结;
    const bool free = 攻击状态 == "无" || 一技能可接;
    const bool ready = 一技能冷却计时 <= 0;
    if (是(道::修罗道)) {
        // The window comes from a hit of the first stage (see 命中回调) and ignores the running
        // cooldown. It is cleared on use, so one hit gives one second stage.
        if (free && 一技能2段可接计时 > 0) {
            一技能2段可接计时 = 0;
            转阶段("一技能2段");
            技能冷却("一技能", 12);
        } else if (free && ready && 浮空高度 > 0.1f) {
            转阶段("一技能空中");
            技能冷却("一技能", team ? 15 : 10);
        } else if (free && ready) {
            转阶段("一技能1段");
            技能冷却("一技能", team ? 18 : 10);
        }
        return;
    }
    if (是(道::地狱道)) {
        if (free && ready) {
            转阶段("一技能1段");
            技能冷却("一技能", team ? 20 : 12);
        }
        return;
    }
    if (是(道::人间道) || 是(道::饿鬼道)) {
        if (free && ready) {
            转阶段("一技能1段");
            技能冷却("一技能", team ? 18 : 10);
        }
        return;
    }
    if (!是(道::畜生道)) return;
    if (team) {
        if (free && ready && (是否跳跃 || 浮空高度 >= 0.2f)) {
            转阶段("一技能空中");
            技能冷却("一技能", 18);
        } else if (free && ready) {
            // A height below 0.2 counts as ground here, so what is left of it is removed before
            // the ground stage starts.
            落地();
            转阶段("一技能六道");
            技能冷却("一技能", 18);
        }
        return;
    }
    // Alone this body pays 50 energy a use: from 100 it can act twice, 100 to 50 to 0, with the 1
    // s cooldown between. Below 50 the press is ignored.
    if (当前能量 < 50) return;
    bool used = false;
    if (free && ready && (是否跳跃 || 浮空高度 >= 0.1f)) {
        转阶段("一技能空中");
        used = true;
    } else if (攻击状态 == "二技能空中" && 组合技可接 && ready) {
        转阶段("组合技");
        组合技可接 = false;
        used = true;
    } else if (free && ready) {
        转阶段("一技能1段");
        一技能可滑普攻 = true;
        used = true;
    }
    // Energy and cooldown are charged only when a stage really started, so a press that fits no
    // case costs nothing.
    if (!used) return;
    一技能冷却计时 = 1;
    当前能量 -= 50;
    一技能命中 = false;
}

// ---- skill two ---------------------------------------------------------------------------------

void Havrenn::使用二技能() {
    if (受击状态 != "无") return;
    if (!是否六道集结) return 使用二技能单人();
    if (!绑定六道管理器) return;
    if (二技能冷却计时 > 0) return;
    // In a team the skill may cut into any stage except the entry and the team ultimate; those two
    // let it through only while 二技能可接 is open.
    if (!((攻击状态 != "六道出场" && 攻击状态 != "奥义（六道）") || 二技能可接)) return;
    技能冷却("二技能", 10);
    六道切人("二技能");
}

void Havrenn::使用二技能单人() {
    const bool free = 攻击状态 == "无" || 二技能可接;
    const bool ready = 二技能冷却计时 <= 0;
    const std::string& s = 攻击状态;
    if (是(道::修罗道)) {
        // As with skill one, the window opened by a hit replaces the cooldown test and is spent on
        // use.
        if (free && 二技能2段可接计时 > 0) {
            二技能2段可接计时 = 0;
            转阶段("二技能2段");
            技能冷却("二技能", 12);
            return;
        }
        if (free && ready && 浮空高度 >= 0.1f) {
            转阶段("二技能空中");
            技能冷却("二技能", 10);
            return;
        }
    } else if (是(道::畜生道)) {
        if (free && ready && 浮空高度 >= 0.1f) {
            转阶段("二技能空中");
            技能冷却("二技能", 3);
            return;
        }
    } else if (是(道::天道)) {
        // 天道 returns from its own branch because its cooldown is 8 s. 修罗道 and 畜生道 on the ground
        // fall through to the common 10 s start at the end.
        if ((s == "普攻4段" || s == "普攻5段") && 组合技可接 && ready) {
            组合技可接 = false;
            转阶段("二技能空中");
            技能冷却("二技能", 8);
        } else if ((s == "二技能1段" || s == "二技能2段" || s == "二技能空中") && 二技能可接) {
            是否天道斥力长按可接 = true;
        } else if (free && ready) {
            转阶段("二技能1段");
            技能冷却("二技能", 8);
        }
        return;
    }
    if (free && ready) {
        转阶段("二技能1段");
        技能冷却("二技能", 10);
    }
}

// ---- scroll, summon, ultimate, substitution ------------------------------------------------------

void Havrenn::使用秘卷() {
    // Only the "幻分身" scroll in a team is handled here; every other case goes to the base class.
    if (!是否六道集结 || 绑定秘卷 != "幻分身") {
        Character::使用秘卷();
        return;
    }
    if (受击状态 != "无" || !(攻击状态 == "无" || 秘卷通灵可接) || 秘卷冷却计时 > 0 || 是否时停) return;
    攻击转阶段("秘卷", "秘卷通灵", 0);
    // The burst blocks skill two for a moment; a longer running cooldown stays.
    if (二技能冷却计时 < 0.2f) 技能冷却("二技能", 0.2f);
    霸体等级 = 3;
    落地();
    秘卷冷却计时 = 18;
    特效对象(管理器特效(2), "炸气", 0);
}

void Havrenn::使用通灵() {
    秘卷通灵功能* service = 秘卷通灵功能::Instance.Get();
    if (受击状态 == "无" && (攻击状态 == "无" || 秘卷通灵可接) && 通灵冷却计时 <= 0 && !是否时停) {
        攻击转阶段("通灵", "秘卷通灵", 0);
        霸体等级 = 3;
        落地();
        if (service) service->通灵(绑定通灵, this);
        // The effect lives 10 s, as long as the attack bonus below it, so the two durations belong
        // together. The bonus does not depend on the effect: it is given even when the template or
        // the base is absent.
        if (是(道::畜生道)) {
            if (const engine::GameObject* buff = engine::Resources::Load("buff特效"); buff && 底座位置) {
                const engine::Vec3 base = 底座位置->position();
                生成纯特效({.特效 = buff, .生成位置 = {base.x, base.y}, .水平方向 = static_cast<int>(攻击方向.x), .动画 = "攻击提升",
                       .跟随类型 = "跟随角色", .绑定角色 = this, .消失时间 = 10});
            }
            if (service) service->秘卷通灵加攻击(0.1f, 10, this);
        }
    } else if (受击状态 != "无" && 通灵冷却计时 <= 0 && !是否时停) {
        if (service) service->受击通灵(绑定通灵, this);
    }
}

void Havrenn::使用奥义() {
    // Null when alone or when no manager is bound; both then take the solo path below.
    六道管理脚本* m = 是否六道集结 ? 绑定六道管理器.Get() : nullptr;
    // The other five paths do not perform the team ultimate but ask for a switch, provided body 0
    // exists and is not being hit. No points are taken here.
    if (m && !是(道::天道)) {
        Havrenn* heaven = m->身体(0);
        if (当前奥义点数 > 3 && 受击状态 == "无" && !是否时停 && heaven && heaven->受击状态 == "无")
            六道切人("奥义");
        return;
    }
    if (当前奥义点数 < 4 || 受击状态 != "无" || !(攻击状态 == "无" || 奥义可接) || 是否时停) return;
    落地();
    转阶段(m ? "奥义（六道）" : "奥义");
    // All points go, including those above the 4 required.
    当前奥义点数 = 0;
    霸体等级 = 3;
}

void Havrenn::使用替身() { Character::使用替身(); }

void Havrenn::使用子技能一() {
    六道管理脚本* m = 是否六道集结 ? 绑定六道管理器.Get() : nullptr;
    if (m && (m->当前副道序号 == 3 || m->当前副道序号 == 4)) m->六道子技能();
}
