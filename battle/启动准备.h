#pragma once
#include <string>

#include "battle/启动参数.h"

namespace engine {
class World;
}

// What the start screen, the main menu and the ladder panel have done by the time a battle
// starts, for a run that starts at the battle (the launcher stands in for those menus).
class 启动准备 {
public:
    // Everything a launch does before loading the battle: the objects kept across loads with
    // every save section read (创建常驻对象), the ladder points of a ranked battle stored
    // (写入天梯积分), then the battle itself (写入战斗; an arena stake is taken only when the
    // launch goes straight into the battle, 进入战斗, and otherwise when a menu starts it). False
    // with a one-line message when the options are refused.
    static bool 开始(engine::World& world, const 启动参数& battle, std::string& error, bool 进入战斗 = true);

    // Creates whichever of the objects every scene finds already there is missing: the global
    // state 全局管理脚本 (its device type "暂无" is detected when it wakes; it reads the key
    // layout), the save script 存档读档脚本, the ranked record SaveManager (it loads the stored
    // record) and the roster tables 预制体池. When the save script is created here, the base,
    // settings, reward and play sections are read into the global state and the section records,
    // so that what a battle saves is the player's progress and not a fresh record.
    static void 创建常驻对象(engine::World& world);

    // Sets the points of the stored ranked record (the stored record is loaded first, so its
    // streak, fighter counts and achievements stay) and stores it.
    static void 写入天梯积分(int points);

    // Writes the battle into the global state as the menus would. A ranked battle plays at the
    // stored record's points for the stakes of its points and streak, as the ladder panel sets them.
    // An arena stake above the stored coins is refused; with 取走赌注 the stake is taken from the
    // stored coins (and the base section saved).
    static bool 写入战斗(const 启动参数& battle, std::string& error, bool 取走赌注 = true);
};
