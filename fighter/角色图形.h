#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/AnimationClip.h"
#include "engine/DrawHook.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/SpriteView.h"
#include "engine/TextMesh.h"
#include "fighter/受击状态.h"

class Character;
class 角色信息SO;
namespace engine {
class World;
}

// A fighter drawn as a jointed figure: head, torso, two arms and two legs (and the fighter's
// weapon where it has one), posed from the clip that plays. The pieces below are pure so that
// tests (and clones of a figure) can call them directly; the component at the end puts them
// together before every drawn frame.

// ---- what the figure is doing -------------------------------------------------------------------

enum class 动作类别 {
    待机, 行走, 冲刺, 跳起, 跳落, 攻击, 结印, 出场, 胜利,
    僵直, 浮空, 躺地, 抓取, 起身, 替身, 死亡,
};
inline constexpr int k动作类别数 = static_cast<int>(动作类别::死亡) + 1;
const char* 类别名(动作类别 类别);

// The way an attack stage strikes.
enum class 出招式 { 直拳, 横扫, 踢, 上勾, 双手 };

// What the kind of a figure's action is read from.
struct 图形状态 {
    std::string 片段;            // the clip the animator plays
    受击状态值 受击状态;
    std::string 攻击状态 = "无";
    bool 跳跃 = false;
    float 下落速度 = 0;          // positive while rising
    bool 冲刺 = false;
};

// The hit state decides first (dead, grabbed, lying, airborne, stunned), then a clip of a known
// kind by its name (substitution, getting up, victory, entrance, scroll and summon, the hit
// clips), then a running move (an attack), then the motion: jumping, dashing, walking, idle.
动作类别 判断类别(const 图形状态& 状态);
// The stage's strike: both hands for an ultimate, else by the stage number of the clip name
// (skills offset from normal stages) or, without one, by the name itself.
出招式 判断出招式(const std::string& 片段);
// The times (normalised to the clip's length, in order) at which the clip calls A动画事件: the
// frames where a move spawns what strikes.
std::vector<float> 出招时刻(const engine::AnimationClip& 片段);

// ---- pose -----------------------------------------------------------------------------------------

// Joint angles in radians. Limbs hang straight down at 0 and swing toward the facing side for a
// positive angle; index 0 is the near limb, 1 the far one.
struct 姿势 {
    float 躯干 = 0;       // lean of the torso about the hip, forward positive
    float 头 = 0;         // tilt of the head on the torso
    float 上臂[2]{};      // on the torso
    float 前臂[2]{};      // elbow bend on the upper arm, forward positive
    float 大腿[2]{};
    float 小腿[2]{};      // knee bend on the thigh; negative folds the foot back
    engine::Vec2 重心;    // the hip moved from its standing place, in figure heights
    float 转身 = 0;       // the whole figure turned about the hip, counter-clockwise positive
    float 烟雾 = 0;       // 0..1: how much of the figure is hidden in a substitution puff
    bool 着地 = true;     // the lowest of the feet, knees and body rests on the floor (false: airborne)
};

姿势 插值(const 姿势& a, const 姿势& b, float t);
// The largest difference between two poses over every joint and offset.
float 姿势差(const 姿势& a, const 姿势& b);

// The pose of a kind at normalised time `时间`. The looping kinds (idle, walk, dash, held) repeat
// every 1; the others hold their last pose past 1. An attack winds up before its first strike
// time, strikes on each of `出招时刻` (an attack without one strikes at a third of its clip) and
// recovers toward idle by its end.
姿势 计算姿势(动作类别 类别, float 时间, const std::vector<float>& 出招时刻 = {}, 出招式 式 = 出招式::直拳);

// ---- colours ---------------------------------------------------------------------------------------

struct 配色 {
    engine::Color 衣;    // torso and arms
    engine::Color 裤;    // legs
    engine::Color 饰;    // headband and sash
    engine::Color 肤;    // head and hands
    engine::Color 发;
};

// How different two colours look: the CIE 1976 difference (ΔE) of their sRGB values in L*a*b*
// (D65 white). About 2 is the least the eye tells apart side by side; 10 and more reads as
// another colour.
float 色差(engine::Color a, engine::Color b);
// How different two schemes look on a figure: the torso and arms count fully, the legs half and
// the headband and sash a quarter, sqrt(ΔE衣² + (ΔE裤/2)² + (ΔE饰/4)²) (skin and hair are few and
// shared by many).
float 配色差(const 配色& a, const 配色& b);

// Scheme `序` of the roster's palette. The torso colours are picked one by one from a grid of the
// colour wheel at a few saturations and brightnesses, each the candidate farthest (in ΔE) from
// every one picked before; each scheme's legs then take the dark colour that keeps its scheme
// farthest from the earlier ones. So the first n schemes lie as far apart as such a greedy
// choice gets, and a scheme never changes when more are taken. A negative `序` counts as 0.
配色 调色板配色(int 序);
// The scheme of row `位置` of the fighter table: scheme `位置` of the palette, so every row of the
// roster looks unlike every other. A position outside the table gets the scheme of its number.
配色 角色配色(const 角色信息SO& 表, int 位置);
// The scheme a second copy of a fighter wears on the field (a mirror match): the torso in the
// palette's colour farthest from the original torso and clear of its legs, another headband;
// skin and hair stay.
配色 替换配色(const 配色& 原);

// A war mob's own slight difference from its template, from a number of its spawn (never from
// the game's random draws): its colours a little lighter or darker and its drawn height within a
// few per cent. The rules, boxes and colliders keep their sizes.
struct 个体差异 {
    float 明暗 = 1;   // colours multiplied by this (about 0.75..1.25)
    float 身高 = 1;   // the drawn height multiplied by this (about 0.94..1.06)
    float 相位 = 0;   // added to the normalised time of a looping clip as drawn (0..1)
};
个体差异 个体差异Of(uint32_t 种子);
配色 套用差异(const 配色& 色, const 个体差异& 差);

// The contrast ratio of two colours by their relative luminance (sRGB), (L1 + 0.05) / (L2 + 0.05)
// with L1 the lighter: 1 for equal colours, 21 for black on white.
float 对比度(engine::Color a, engine::Color b);

// The colours of the stage a figure stands on: its backdrop and its floor band.
struct 场地色 {
    engine::Color 背景;
    engine::Color 地面;
};
// The stage of a world: the sprites "背景" and "地面" of the instance of a stage template (an
// object whose pool name starts with "地图"); false when the world holds no stage.
bool 找场地色(const engine::World& 世界, 场地色& out);
// A figure part's colour reads against a stage colour from this contrast ratio on.
inline constexpr float k图形对比下限 = 3.0f;
// The outline a part keeps on the stage: none (both alphas 0) where the part stands off the
// backdrop and the floor by k图形对比下限 or more. Otherwise one ring (内), black or white,
// whichever stands further off the part and the stage colours it is close to, when that one
// stands off all of them by k图形对比下限; else (a part close to a light backdrop and a dark
// floor at once) two: the ink that stands further off the part inside and the other one round it,
// so whichever stage colour lies behind, one ring stands off it and the inner one off the part.
struct 描边 {
    engine::Color 内 = engine::Color::Clear();
    engine::Color 外 = engine::Color::Clear();
};
描边 描边色(engine::Color 部位, const 场地色& 场地);

// The side mark under a fighter: the colour of the band round its base ring by side (己方 and
// 敌方; any other side has no band and gets white).
engine::Color 阵营色(const std::string& 归属);

// ---- drawing ---------------------------------------------------------------------------------------

// What a fighter carries in its hand, or the build of a war mob's body: the two-blade fighter its
// current blade (by its form); the golem stone (broad, blocky, no headband), the giant heavy
// (broad limbs), the great spirit broad and horned.
enum class 饰物 { 无, 雷刀, 炎刀, 石身, 巨身, 巨灵 };
饰物 角色饰物(const std::string& 角色名称, const std::string& 特殊形态);

// Where the parts of a drawn figure lie in the list it was appended to: its body parts are
// [首, 尾) (the substitution puff follows them), the torso and the face two of them, the head
// (hair, face, eye, headband or horns) [头首, 头尾).
struct 图形部位 {
    size_t 首 = 0, 尾 = 0;
    size_t 躯干 = 0, 脸 = 0;
    size_t 头首 = 0, 头尾 = 0;
};
// The figure as sketch parts, `身高` tall, feet centred on `脚底` (in the sprite's local units,
// facing +x), appended to `out`.
图形部位 画出(const 姿势& 姿, const 配色& 色, float 身高, engine::Vec2 脚底, 饰物 物,
              std::vector<engine::SketchPart>& out);
// Puts an outline `宽` wide behind the figure's body parts: each part whose colour is close to
// the stage's (描边色) gets a copy grown by `宽` in its inner ink (and one grown by twice that in
// its outer ink, under all inner ones), under every body part, so only the silhouette's edge
// shows. The indices in `部位` move with the parts.
void 加描边(std::vector<engine::SketchPart>& out, 图形部位& 部位, float 宽, const 场地色& 场地);
// The mark over the own fighter in a crowd: a chevron in the side's colour pointing down at the
// head, with a dark rim, `身高` above feet at `脚底`, bobbing with `时间` (seconds).
void 画己方标记(float 身高, engine::Vec2 脚底, float 时间, std::vector<engine::SketchPart>& out);

// The fighter's head and shoulders for a portrait box, in the box's own units (its centre at the
// origin, its edges at -0.5 and 0.5), facing +x or, with `向左`, -x; appended to `out`. A war mob's
// build (`物`) shows as its field figure shows it: broader shoulders and neck, the golem's
// boulder shoulders and bare stone head, the great spirit's horns.
void 画头像(const 配色& 色, bool 向左, std::vector<engine::SketchPart>& out, 饰物 物 = 饰物::无);

// An ultimate's own look, drawn behind the figure while an ultimate clip plays (normalised time
// `时间`): a white flash that bursts from the body over the clip's first fifth and dies away,
// then an aura in the scheme's headband colour, `身高` tall round feet at `脚底`. Appended to `out`.
void 画奥义光(const 配色& 色, float 时间, float 身高, engine::Vec2 脚底, std::vector<engine::SketchPart>& out);
// Whether a clip is an ultimate (its name holds "奥义"), and the name the move shows while it
// plays: the clip's name without a form suffix ("奥义（炎刀）" shows "奥义").
bool 是奥义(const std::string& 片段);
std::string 招式名(const std::string& 片段);

// ---- the component --------------------------------------------------------------------------------

// On the fighter's body sprite (角色图片): before each drawn frame it reads the fighter's clip,
// its normalised time and state, and redraws the sprite's sketch. The fighter base adds one to
// its body sprite. Height from the fighter's 角色体型 (entry 0, standing), or the height of its
// body box where that is taller (a war mob's giant body), colours from the
// fighter's row in the fighter table (the alternate scheme for the opposing copy of a fighter the
// own side fields; a war mob a little lighter or darker and taller or shorter by its spawn);
// facing, alpha and flash come from the sprite's own
// transform, colour and material. The fighter's name shows on the base ring below it in the
// debug view (Physics2D::showHitBoxes or 全局管理脚本.是否显示判定框) and nowhere otherwise. A
// band round the base ring (a child view "阵营标记" of the ring) marks the sides 己方 and 敌方;
// while an ultimate plays its flash and aura lie behind the figure and the fighter's and the
// move's names show over its head (a text child "奥义名"). The colour the body sprite had in its
// template is placeholder art: the figure wears its scheme instead, and what the fighter's moves
// set on the sprite later (a fade, a grey tint, a flash) still lies over it. On a stage whose
// colours are close to the scheme's the figure keeps an outline (加描边). In a crowd (three or
// more other fighters on the field) the player's fighter (全局管理脚本's 己方角色实例, and a
// second player's on the own side) draws over the others with a mark over its head. The figure's bounds stay visible through the HUD (engine::RenderCollector::
// KeepVisible). None of this touches a rule.
class 角色图形 : public engine::DrawHook {
    ENGINE_COMPONENT(角色图形)
public:
    void BeforeDraw() override;

    // The fighter-table row this figure's colours came from (-1 when none was found).
    int 配色行() const { return 配色行_; }
    const 配色& 当前配色() const { return 配色_; }
    // The scheme the figure is drawn in, found first if it has not been yet (or found again when
    // the fighter changed sides): the HUD's portrait draws in it too.
    const 配色& 显示配色();
    // Whether this copy wears the alternate scheme of a mirror match.
    bool 替换配色中() const { return 替换_; }
    const 个体差异& 差异() const { return 差异_; }
    // The band round the base ring in the side's colour (nullptr before one was needed).
    const engine::SpriteView* 阵营标记视图() const { return 阵营标记_.Get(); }
    // The move's name over the figure while an ultimate plays ("" otherwise, or before any).
    std::string 奥义名称() const;
    // Where the last drawn frame put the torso and the face in the sprite's sketch.
    const 图形部位& 部位() const { return 部位_; }
    // The world rectangle the head takes (its outline included), as the last drawn frame drew
    // it and moved since with the body sprite; false while the figure is unseen or before it
    // was drawn.
    bool 头部框(engine::Bounds2D& out) const;
    // Whether the last drawn frame marked this figure as the own fighter in a crowd.
    bool 标记中() const { return 标记_; }

private:
    void 准备();
    void 底座名牌(Character& c);
    void 阵营标记(Character& c, engine::SpriteView& ring);
    void 奥义名牌(const std::string& 名称, float 身高, engine::Vec2 脚底);

    void 分离底色();
    void 保持可见(const engine::SpriteView& view);
    bool 在人群中(const Character& c);

    bool 已准备_ = false;
    bool 底色已分离_ = false;
    bool 有场地_ = false;
    场地色 场地_{};
    图形部位 部位_{};
    bool 有头框_ = false;
    engine::Bounds2D 头框_{};
    engine::Vec3 头框时位置_{};  // the body sprite's place when 头框_ was drawn
    float 头框外扩_ = 0;         // the outline's reach round the head (its two rings)
    std::vector<engine::Ref<engine::SpriteView>> 附件_;
    bool 标记_ = false;
    std::string 准备归属_;
    bool 替换_ = false;
    个体差异 差异_{};
    engine::Ref<engine::TextMesh> 奥义名_;
    engine::Ref<engine::SpriteView> 阵营标记_;
    engine::Ref<Character> 角色_;
    engine::Ref<engine::SpriteView> 贴图_;
    配色 配色_{};
    int 配色行_ = -1;
    engine::ClipPtr 缓存片段_;
    std::vector<float> 缓存时刻_;
    出招式 缓存式_ = 出招式::直拳;
    // The scene's fighters (on or off), found again once an object was made or given up.
    std::vector<engine::Ref<Character>> 场上角色_;
    engine::ObjectStamp 角色已找_;
};
