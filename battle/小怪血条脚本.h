#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/TextMesh.h"

namespace engine {
class SpriteView;
class TextMesh;
class Transform;
}  // namespace engine
class Character;

// The health bar over a mob, made by the HUD (显示UI脚本.生成小怪血条). Once bound it follows the
// mob's base 5 units up and shows its health; it destroys itself when the mob is gone or has no
// health left.
//
// The bar is world-space placeholder art: 贴图 is the fill sprite, shown as the left part of its
// full width (its size when created). A name over the bar (a text child "名称", where the HUD
// gives one) rides over its bar; the bar and its name step up together clear of the bars and
// names made before them, so fighters standing together are all named and their bars keep apart.
// On a small screen the name grows to kMinNameCss CSS px.
class 小怪血条脚本 : public engine::Component {
    ENGINE_COMPONENT(小怪血条脚本)
public:
    engine::Ref<Character> 绑定角色;
    bool 是否启用 = false;
    engine::Ref<engine::Transform> 位置;        // this object's transform when left empty
    engine::Ref<engine::SpriteView> 贴图;   // the first sprite below named "填充" when left empty
    std::string 蓝条 = "蓝条";                  // sprite of bars over own-side mobs
    engine::Color 蓝条颜色{0.25f, 0.55f, 1, 1};

    float 填充 = 1;    // 0..1, as last drawn
    float 满条宽度 = 0;

    void 初始化(Character* 角色);

    void Awake() override;
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;

    // Where the name (a text child "名称") stands when nothing is in its way, above the bar.
    static constexpr float k名称高度 = 0.55f;
    static constexpr float kMinNameCss = engine::kMinFieldTextCss;
    // Device pixels per CSS pixel; 0 asks the page (engine::WebHost::PixelRatio).
    float 像素比 = 0;

private:
    void 设置填充(float fill);
    void 名称让位();
    // The box of the bar and its name with the bar's centre at 中心.
    engine::Bounds2D 块(engine::Vec2 中心) const;
    float 名称字高_ = 0;

    engine::Ref<engine::TextMesh> 名称_;
    bool 已找名称_ = false;
};
