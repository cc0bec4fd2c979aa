#pragma once
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

class World;

// What a frame draws, gathered from the scene and handed to a backend (SDL, or none when
// headless). World-space items are in world units; UI items in canvas units (1920x1080,
// origin lower-left), scaled to the screen by the backend.
// Rectangle, Ellipse and Outline fill (or trace) the parallelogram of corners 0, 1 and 3.
// Capsule is a bar with round ends: the band from the middle of edge 0-3 to the middle of edge
// 1-2, as wide as those edges. Polygon fills the four corners as given (convex; a triangle
// repeats a corner).
enum class ShapeKind { Rectangle, Ellipse, Outline, Capsule, Polygon };

// Where a sprite shows with respect to the frame's masks.
enum class MaskMode {
    None,     // everywhere (masks do not touch it)
    Inside,   // only inside the masks (nowhere when there is none)
    Outside,  // only outside the masks (everywhere when there is none)
};

struct SpriteDraw {
    Vec2 corners[4];      // world-space quad (lower-left, lower-right, upper-right, upper-left)
    Color color;          // after the material's tint, negative image and flash
    ShapeKind shape = ShapeKind::Rectangle;
    bool flipX = false;
    int sortingOrder = 0;
    std::string label;    // placeholder art prints its name
    float labelSize = 0.3f;  // world units
    MaskMode mask = MaskMode::None;
    float outlineWidth = 0;  // world units; a border around the shape when above 0
    Color outlineColor{1, 1, 1, 1};
    float wave = 0;          // world units of sideways sway (0: none)
};

// A world-space area that sprites with a MaskMode show inside or outside of.
struct MaskDraw {
    Vec2 corners[4];      // as SpriteDraw
    ShapeKind shape = ShapeKind::Rectangle;
};

struct TextDraw {
    Vec2 position;        // world units, centre of the text
    std::string text;
    float size = 0.4f;    // world units (height of a line)
    Color color;
    int sortingOrder = 0;
    bool outerRim = false;  // a second rim round the first (TextOuterRimColorOf)
};

enum class UIDrawKind { Image, Text };

// A shape drawn over a UI image, in canvas units (corners as SpriteDraw's).
struct UIShape {
    ShapeKind shape = ShapeKind::Rectangle;
    Vec2 corners[4];
    Color color;
};

struct UIDraw {
    UIDrawKind kind = UIDrawKind::Image;
    Rect rect;               // canvas units
    Color color;
    float fillAmount = 1;    // images: horizontal fill from the left
    std::string text;        // texts (UTF-8)
    float fontSize = 36;     // canvas units
    int alignment = 0;       // texts: -1 left, 0 centre, 1 right
    bool outerRim = false;   // texts: a second rim round the first (TextOuterRimColorOf)
    std::string label;       // images: sprite name, printed on placeholder art
    std::vector<UIShape> shapes;  // images: drawn over the fill, in order, under the label

    // The ink of an image's label (printed without a rim, as the sprites' labels are printed: white
    // at 60 %) and its size: min(kLabelShare x the image's height, kLabelMax) canvas units.
    static constexpr Color kLabelInk{1, 1, 1, 0.6f};
    static constexpr float kLabelShare = 0.4f;
    static constexpr float kLabelMax = 24;
};

// The relative luminance of an sRGB colour (its alpha ignored), and the contrast ratio of two
// colours (1 to 21).
inline float RelativeLuminance(Color c) {
    auto channel = [](float v) {
        v = Clamp01(v);
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}
inline float ContrastRatio(Color a, Color b) {
    const float x = RelativeLuminance(a), y = RelativeLuminance(b);
    return (std::max(x, y) + 0.05f) / (std::min(x, y) + 0.05f);
}
// Texts on the field and on the HUD are drawn with a rim in this colour (its alpha the text's):
// black round a light text (above the middle of the contrast scale), white round a dark one, at
// least 4.5:1 against the text either way.
inline Color TextRimColorOf(Color text) {
    constexpr float kMiddle = 0.179f;  // sqrt(1.05 * 0.05) - 0.05: equal contrast to black and white
    return RelativeLuminance(text) >= kMiddle ? Color{0, 0, 0, text.a} : Color{1, 1, 1, text.a};
}
// A text that floats over anything (a number over the stage and the fighters) may carry a second
// rim round the first, in the other of black and white: whatever lies under it, one of the two
// rims stands at least sqrt(21) = 4.58:1 off it.
inline Color TextOuterRimColorOf(Color text) {
    const Color rim = TextRimColorOf(text);
    return {1 - rim.r, 1 - rim.g, 1 - rim.b, text.a};
}

// A full-screen pass with its material's float parameters.
enum class ScreenPassKind { Invert, Greyscale, Flash, RadialBlur, Wave, HueSplit };

struct ScreenPassDraw {
    ScreenPassKind kind = ScreenPassKind::Invert;
    float strength = 1;      // 0..1
    Color color{1, 1, 1, 1}; // Flash
    Vec2 center{0.5f, 0.5f}; // RadialBlur, viewport units
};

struct CameraView {
    Vec2 center;
    float orthographicSize = 5;  // half the view height in world units
    Color background{0.08f, 0.09f, 0.12f, 1};
    // The part of the screen the view fills, in viewport units (0..1, origin lower-left).
    Rect viewport{0, 0, 1, 1};
    bool clearBackground = true;  // fill the viewport with `background` before drawing
};

// What one camera draws: the world seen through it and its own full-screen passes.
struct WorldPicture {
    CameraView camera;
    std::vector<SpriteDraw> sprites;  // sorted by sortingOrder, then submission order
    std::vector<TextDraw> texts;
    std::vector<MaskDraw> masks;
    std::vector<ScreenPassDraw> passes;
};

// The main camera's picture, the pictures of the other cameras drawn over it, and the UI on top.
struct RenderList : WorldPicture {
    std::vector<UIDraw> ui;               // in drawing order
    std::vector<WorldPicture> overlays;   // by camera depth, then creation order
};

}  // namespace engine
