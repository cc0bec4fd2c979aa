#pragma once
#include <string>

namespace engine {
class GameObject;
class World;
}  // namespace engine
class 显示UI脚本;
class 战斗玩法宝箱脚本;

// Builds the head-up display of the battle scene in code, with placeholder art: a canvas holding
// 显示UI脚本 and every widget it draws (portraits with names and team portraits, health, white,
// energy and yellow bars, ultimate-point pips, protection frames, the action icons with their
// cooldown overlays and numbers, scroll-charge pips, combo texts, emotes, subtitles), the two
// control panels with their touch buttons, the normal-attack button and the joystick, and a
// world-space layer for the mob health bars.
class HUD布局 {
public:
    // The HUD of the battle scene in `world`; returns its script (already Instance when it is the
    // first live HUD). The chest panel and the result show are built by the functions below.
    static 显示UI脚本* 创建战斗HUD(engine::World& world);

    // The war-mode chest panel on a canvas (hidden; the director shows it).
    static 战斗玩法宝箱脚本* 创建宝箱面板(engine::GameObject* 画布);

    // The result show (`过场展示`): an image with a 贴图存储脚本 (sprites 0 "开始战斗", 1 "胜负已分",
    // 3 "胜利", 4 "失败", 5 "平局"), the image's word printed large on it, an animator with the
    // states "开始战斗", "胜负已分", "胜利", "失败", "平局" and an audio source. Hidden until shown.
    static engine::GameObject* 创建过场展示(engine::GameObject* 画布);
    // Puts sprite 贴图序号 of the show's 贴图存储脚本 on its image, shows it and plays 状态 on its
    // animator (the show is activated first). An index out of range keeps the sprite.
    static void 过场展示切换(engine::GameObject* 过场展示, int 贴图序号, const std::string& 状态);
    // Shows or hides the show's image and its word (which then reads the image's sprite).
    static void 过场展示可见(engine::GameObject* 过场展示, bool 可见);

    // The states of the ultimate-point animator are made for these totals.
    static constexpr int kMaxUltimatePoints = 8;
};
