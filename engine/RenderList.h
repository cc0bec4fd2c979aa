#pragma once
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

class World;

// What a frame draws, gathered from the scene and handed to a backend (SDL, or none when
// headless). World-space items are in world units; UI items in canvas units (1920x1080,
// origin lower-left), scaled to the screen by the backend.
enum class ShapeKind { Rectangle, Ellipse, Outline };

struct SpriteDraw {
    Vec2 corners[4];      // world-space quad (lower-left, lower-right, upper-right, upper-left)
    Color color;
    ShapeKind shape = ShapeKind::Rectangle;
    bool flipX = false;
    int sortingOrder = 0;
    std::string label;    // placeholder art prints its name
    float labelSize = 0.3f;  // world units
};

struct TextDraw {
    Vec2 position;        // world units, centre of the text
    std::string text;
    float size = 0.4f;    // world units (height of a line)
    Color color;
    int sortingOrder = 0;
};

enum class UIDrawKind { Image, Text };

struct UIDraw {
    UIDrawKind kind = UIDrawKind::Image;
    Rect rect;               // canvas units
    Color color;
    float fillAmount = 1;    // images: horizontal fill from the left
    std::string text;        // texts (UTF-8)
    float fontSize = 36;     // canvas units
    int alignment = 0;       // texts: -1 left, 0 centre, 1 right
    std::string label;       // images: sprite name, printed on placeholder art
};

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
};

struct RenderList {
    CameraView camera;
    std::vector<SpriteDraw> sprites;  // sorted by sortingOrder, then submission order
    std::vector<TextDraw> texts;
    std::vector<UIDraw> ui;           // in drawing order
    std::vector<ScreenPassDraw> passes;
};

}  // namespace engine
