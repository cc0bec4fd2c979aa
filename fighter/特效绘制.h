#pragma once
#include <string>
#include <vector>

#include "engine/DrawHook.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/SpriteView.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

class 攻击特效脚本;
class 纯特效脚本;
class 墙体框;

// Draws an effect object by what it is, before each drawn frame (a headless run never calls it):
//   飞行物  an attack effect that travels (its travel runs, or its root moves): a pointed form
//           facing where it goes with a short trail behind it;
//   场      an attack effect that stays where it is, and every pure effect that is no spark: a
//           translucent field of its sprite's size and shape with a bright rim and a ripple (the
//           sand fighter's effect: a mound of sand, as 画物件 draws "沙底座");
//   火花    a pure effect a hit (or a wall's bounce) started as its spark: a burst of the box
//           row's spark kind ("打击" rays, "斩击" a cut, "属性" a ring, "弹墙" rays and an
//           impact bar, "自定义" rays) that opens over the clip;
//   墙      a wall box: a translucent pane over its footprint, up to its height band, coloured
//           by its wall kind;
//   屏幕    a pure effect of a template named a screen or a filter (…屏幕, …滤镜: a darkening, a
//           flash, a tint): its sprite's colour over the camera's whole view, one plain pane;
//   生物    an attack effect made from a summoned creature's template (while a clip of the
//           creature itself plays): the silhouette of its kind (生物类Of) within its sprite,
//           facing the way the sprite faces and moving with the clip.
// Sparks draw over the fighters; attack effects and walls sort by their depth on the floor as
// the fighters do (their own sorting orders break ties). Everything fades in at the start of the effect's clip and out toward its end (a wall: over its
// life). The drawing is the sketch of the effect's sprites, so the game's own colours, alpha,
// flip and material still apply; the main sprite (the first on the script's object or below it)
// takes the form, the other sprites of the effect's tree their own shape (画物件) without a label,
// but for the text sprite a 文字方向固定 keeps readable (the buff icon's), which prints the state
// the effect plays (its clip's name) as a text and draws no shape, and for a part named or tagged
// after one of the object's clips, which is that clip's text (its label, under that clip only).
// Sprites under another effect or a fighter within the tree are theirs to draw.
//
// The effect scripts and the wall box add this component to their object when they wake.
class 特效绘制 : public engine::DrawHook {
    ENGINE_COMPONENT(特效绘制)
public:
    enum class 形态 { 场, 飞行物, 火花, 墙, 生物, 屏幕 };
    // The kinds of summoned creatures, each drawn as its own silhouette.
    // 黏土人: a squat clay man below the head its template carries as a sprite of its own.
    enum class 生物类 { 无, 人形, 四足, 熊, 蛙, 蛇, 鱼, 鸟, 蟹, 球, 贝, 蛞蝓, 鬼, 小兽, 黏土人 };
    // The kind of the creature a summon's template (its pool name) shows while clip `片段` plays;
    // 无 for a template of no creature, and for a clip of what the creature leaves or calls (a
    // shock wave, a bolt). A template of several things is a creature only in the clips that
    // are one (the clay template's bursting clay man, which a substitution leaves behind).
    static 生物类 生物类Of(const std::string& 模板, const std::string& 片段);
    // The silhouette of kind `类` filling the half extents `half` round the origin (the floor at
    // -half.y), facing +x, at normalised clip time `t`, its parts `a` opaque; shades of white, so
    // the sprite's colour tints it.
    static void 画生物(生物类 类, engine::Vec2 half, float a, float t, std::vector<engine::SketchPart>& out);
    // A sprite that is no effect's main form drawn as what it is, by its object's name: "沙底座" a
    // mound of sand with ripples and grains, "沙柱" a pillar of sand in strata with a crumbling
    // top, "沙盾" a shell of sand; any other its plain shape. Within the sprite's size, shades of
    // white with alpha `a` (the sprite's colour tints them), moving with `t` (seconds). No label.
    static void 画物件(const engine::SpriteView& view, float a, float t, std::vector<engine::SketchPart>& out);
    // The text a clip of the object shows, on a part named after that clip: the part's label as
    // a text at its place, `a` its alpha (0 hides it); the part's own shape is not drawn. The
    // second form prints `文字` instead of the label.
    static void 片段文字(engine::SpriteView& view, float a);
    static void 片段文字(engine::SpriteView& view, float a, const std::string& 文字);
    // Added to a spark's sorting order: above every fighter (fighters sort by -100 x their
    // depth on the floor).
    static constexpr int k前景排序 = 100000;

    // The spark kind and variant a hit gave this pure effect for its current use; "" when it is
    // no spark. Cleared when the effect goes back to its pool.
    std::string 火花类型;
    int 火花参数 = 0;

    void OnEnable() override;
    void OnDisable() override;
    void BeforeDraw() override;

    // What the last drawn frame showed this effect as.
    形态 当前形态() const { return 形态_; }
    // The opacity of the fade at normalised clip time t: up over the first 12 %, down to a
    // quarter over the last 25 % (a clip that does not loop holds that quarter past its end); a
    // looping clip fades in on its first pass only.
    static float 淡入淡出(float t, bool 循环);
    // Marks `spark` (a pure effect just taken from its pool) as the spark of kind `类型`.
    static void 标记火花(engine::GameObject* spark, const std::string& 类型, int 参数);

private:
    void 找视图();
    void 画飞行物(engine::SpriteView& view, float a, engine::Vec2 方向, float 速度);
    void 画墙(engine::SpriteView& view);
    static void 画屏幕(engine::SpriteView& view, float a);
    std::string 当前片段() const;
    float 片段时间(bool& 循环) const;

    engine::Ref<攻击特效脚本> 攻击特效_;
    engine::Ref<纯特效脚本> 纯特效_;
    engine::Ref<墙体框> 墙_;
    engine::Ref<engine::Animator> 动画_;
    engine::Ref<engine::GameObject> 底座_;
    engine::Ref<engine::SpriteView> 主视图_;
    std::vector<engine::Ref<engine::SpriteView>> 其他视图_;
    // The text sprite the effect's 文字方向固定 keeps readable (a buff icon's), if it has one.
    engine::Ref<engine::Transform> 文字贴图_;
    // The sorting orders the sprites had: the drawing puts them in front by depth or kind.
    int 主视图排序_ = 0;
    std::vector<int> 其他视图排序_;
    bool 已找视图_ = false;
    形态 形态_ = 形态::场;
    std::string 模板_;  // the pool name of the effect's root
    // Motion of the root between two drawn frames of the same use.
    int 记录代数_ = -1;
    bool 已移动_ = false;
    bool 有记录_ = false;
    engine::Vec2 上次位置_;
    float 上次时刻_ = 0;
    engine::Vec2 速度_;
    float 出现时刻_ = 0;
};
