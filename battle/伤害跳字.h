#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/DrawHook.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "fighter/服务参数.h"

class 角色图形;

namespace engine {
class TextMesh;
}

// A floating damage or heal number (pooled under its template's name). It stands still for
// 停留时间, then rises at 移动速度 while its alpha fades at 销毁速度, and goes back to the pool
// once it is invisible. It never rises into the HUD: its top stays below the band of the main
// camera's view that the bars and the pause button take (顶部HUD占比 of the view's height); and it
// never stands past the sides of that view, where it would be cut. A number that would stand over
// one that started before it and still shows (as it starts, as it stands, as it rises, under that
// band) moves up (or, under the band, aside, never past the view's sides) until it stands clear;
// after each number's step it gives way again, and so does every one that started after it and
// that its new place runs into, in the order they started, so two never print over each other, a
// heal over a hit or a hit over a heal no more than two hits. Nor does it print over a fighter's
// head: one that starts over a head (hits and heals start about the head of the fighter they
// come from) stands beside it, to the side it started on, clear of the heads beside that one
// too, and rises from there; a head that comes into it on the way moves it aside again (in its
// step, and again in each drawn frame against the heads as drawn). On a small screen it reads at least
// engine::kMinFieldTextCss CSS px high. Only where and how large the number is drawn changes:
// nothing of the battle reads it.
class 伤害跳字 : public engine::DrawHook {
    ENGINE_COMPONENT(伤害跳字)
public:
    // Preset colours by index.
    static constexpr int 敌方普通 = 0;
    static constexpr int 敌方暴击 = 1;
    static constexpr int 己方普通 = 2;
    static constexpr int 己方暴击 = 3;
    static constexpr int 恢复 = 4;
    static constexpr float 默认停留时间 = 0.5f;
    static constexpr float 顶部HUD占比 = 0.3f;

    engine::Ref<engine::TextMesh> 文本组件;  // found on the same object when created
    engine::Color 颜色;
    std::array<engine::Color, 5> 预设颜色 = {
        engine::Color{1, 1, 1, 1},         // a normal hit on an opposing fighter
        engine::Color{1, 0.85f, 0.1f, 1},  // a critical hit on an opposing fighter
        engine::Color{1, 0.35f, 0.3f, 1},  // a normal hit on an own-side fighter
        engine::Color{1, 0.1f, 0.1f, 1},   // a critical hit on an own-side fighter
        engine::Color{0.3f, 1, 0.4f, 1},   // a heal
    };
    bool 是否暴击 = false;
    float 停留时间 = 默认停留时间;
    float 销毁速度 = 0.8f;
    engine::Vec3 移动速度{0, 10, 0};
    // The font size the number was started with, and the world height of one font-size unit.
    int 字体大小 = 8;
    float 字号比例 = 0.1f;

    // A damage number; 归属 is the side of the fighter that was hit.
    void 初始化(int 伤害值, 阵营值 归属, bool 是否暴击);
    // A heal number.
    void 初始化(int 恢复值);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // A drawn frame places it once more against the heads as that frame draws them (after the
    // figures have posed).
    void BeforeDraw() override;
    bool DrawsLate() const override { return true; }
    void VisitFields(engine::FieldVisitor& v) override;

    // The drawn box of a number `字数` characters long, `字高` tall, centred on `中心`.
    static engine::Bounds2D 文字框(engine::Vec2 中心, size_t 字数, float 字高);
    // Where a box of half extents `半` that starts centred on `起点` stands clear of every box of
    // `占用`: the start itself when it is clear, else the lowest clear place straight above it
    // whose top stays under `上限`, else the nearest clear place to either side at the start's
    // height (or under `上限`), else a row lower, each between `左` and `右`.
    static engine::Vec2 避让位置(engine::Vec2 起点, engine::Vec2 半, const std::vector<engine::Bounds2D>& 占用,
                                 float 上限, float 左 = -1e30f, float 右 = 1e30f);
    // Where a box of half extents `半` centred on `起点` stands clear of the heads `头部` (each
    // kept `间隙` off): the start itself when it is clear, else straight to the side `侧` (+1
    // right, -1 left) past every head in the way, else to the other side, between `左` and `右`
    // (`起点` when neither side has room).
    static engine::Vec2 头旁位置(engine::Vec2 起点, engine::Vec2 半, const std::vector<engine::Bounds2D>& 头部,
                                 int 侧, float 间隙, float 左 = -1e30f, float 右 = 1e30f);
    // The room kept between a number and a head beside it.
    static constexpr float k头旁间隙 = 0.15f;

private:
    void 显示(int 数值, int 预设, int 字号);
    // The preset's size, or as large as reads on a small screen (the field shrinks with the
    // screen; a number does not shrink below engine::kMinFieldTextCss CSS px).
    void 保持可读();
    // The heads of the world's figures now (their rectangles), and the side of them this number
    // keeps to (0 until it first stepped aside). Once the figures have posed for drawing (画前) they
    // stand still for the rest of the frame, so every number placed then reads the same heads; a
    // number's own step gives way to the other numbers only.
    static const std::vector<engine::Bounds2D>& 场上头部(const engine::World& w, bool 画前);
    void 让开头部(const std::vector<engine::Bounds2D>& heads);
    int 头旁侧_ = 0;
    void 避开其他跳字(bool 画前 = false);
    // It takes room on the screen: it has its text, is seen (alpha above 0) and is on.
    bool 显示中() const;
    float 顶部上限() const;
    // The main camera's view from side to side (false: no camera).
    bool 视野(float& 左, float& 右) const;
    // The numbers switched on in any world, in the order they started, and the order this one
    // started in among them.
    static std::vector<伤害跳字*>& 在场();
    uint64_t 序号_ = 0;
    void 留在场内();
};
