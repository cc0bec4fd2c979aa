#pragma once
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// Rendered text as textures, drawn with one CJK-capable font.
//
// The font is $INKSTORM_FONT when set, else Debian's WenQuanYi Micro Hei. Text is rendered white
// and tinted when drawn (texture colour and alpha modulation), so a text in several colours is one
// texture. Textures are kept by (text, pixel size); the least recently used ones are dropped past
// kMaxEntries.
//
// A rimmed text (a rim of one colour round every glyph, TextRim) is kept as one picture of its own
// with the rim baked in, so it draws in one copy: the rim is the glyphs' coverage shifted by the
// rim's radius in eight directions (sampled between pixels), laid under the glyphs. A black rim
// leaves the text white, to be tinted as a plain text is; a white rim keeps the text's colour in
// the picture (a tint cannot turn the rim white), and that is drawn untinted.
class SdlTextCache {
public:
#ifdef __EMSCRIPTEN__
    static constexpr const char* kDefaultFont = "/fonts/game-font.ttc";  // packed into the page
#else
    static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
#endif
    static constexpr size_t kMaxEntries = 384;
    static constexpr size_t kMaxFonts = 24;  // sizes open at once, the least recently used closed
    static constexpr int kMinPixelSize = 6;
    static constexpr int kMaxPixelSize = 256;

    // The rim round a text's glyphs: `radius` pixels (none when 0 or less), black or white; a
    // white rim's text is `color` (its alpha unused).
    struct Rim {
        float radius = 0;
        bool white = false;
        uint8_t r = 255, g = 255, b = 255;
        // A second rim of the same radius round the first, in the other of black and white; the
        // text's colour is then in the picture (r, g, b) whichever the first rim is.
        bool outer = false;
    };

    struct Text {
        // Owned by the cache; valid until the next Get. With textures made on demand, nullptr
        // until TextureOf made it.
        SDL_Texture* texture = nullptr;
        SDL_Surface* surface = nullptr;  // the same pixels, for drawing in software; owned likewise
        // With `placed` asked for: the surface at PlacedWidth() x PlacedHeight(), stretched as the
        // texture scales (the surface itself when the sizes agree); owned likewise, may be nullptr.
        SDL_Surface* placed = nullptr;
        int width = 0, height = 0;       // pixels of the texture
        float scale = 1;                 // draw at this scale to reach the size asked for
        uint64_t id = 0;                 // names these pixels: no other entry, now or later, has it
        int pad = 0;                     // pixels of rim round the text's own box on every side
        bool coverage = true;            // white pixels with the coverage in alpha (false: a rimmed picture)

        // The whole pixels a software copy of the texture at `scale` covers.
        int PlacedWidth() const { return static_cast<int>(width * scale); }
        int PlacedHeight() const { return static_cast<int>(height * scale); }
    };

    explicit SdlTextCache(SDL_Renderer* renderer);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    bool HasFont() const { return hasFont_; }
    // Whether a new text gets its texture only when TextureOf asks for it: a renderer that draws
    // its texts from an atlas of their surfaces needs one only for a text the atlas cannot take.
    void MakeTexturesOnDemand(bool on) { texturesOnDemand_ = on; }
    // The texture of the text `id` names (made now when it has none yet), or nullptr when that
    // text is no longer kept or its texture cannot be made.
    SDL_Texture* TextureOf(uint64_t id);
    // The text at a line height of `pixelSize` pixels (lines split at '\n'); an empty text, no
    // font or a failure give no texture. Sizes are rounded to whole pixels and clamped to
    // kMinPixelSize..kMaxPixelSize, with `scale` making up for the rounding and the clamp.
    // `placed` also readies Text::placed (kept for the size last asked of each text).
    Text Get(const std::string& text, float pixelSize, bool placed = false);
    // With a rim: the rimmed picture, `pad` pixels larger on every side.
    Text Get(const std::string& text, float pixelSize, bool placed, const Rim& rim);
    // `glyphs` (white, coverage in alpha, ARGB8888) with `rim` baked round it, `pad` pixels larger
    // on every side (straight alpha); nullptr when it cannot be made.
    static SDL_Surface* BakeRim(SDL_Surface* glyphs, const Rim& rim, int pad);
    // A rim of radius `radius` in grey `edge` (0 black, 1 white) round a baked picture, which lies
    // over it, `pad` pixels wider on every side.
    static SDL_Surface* AddOuterRim(SDL_Surface* picture, float radius, float edge, int pad);
    // The pixels of rim a picture needs round its text for `rim`.
    static int RimPad(const Rim& rim);
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::string key;
        Text text;
        SDL_Surface* placed = nullptr;  // the surface stretched to another size, or nullptr
    };
    // The entry's surface at w x h pixels.
    SDL_Surface* Placed(Entry& entry, int w, int h);
    // Makes the entry's texture when it has none; false when it cannot be made (one warning).
    bool Textured(Entry& entry);
    static void Free(Entry& entry);
    // The font at `points`, opened on font_'s bytes when first asked for; nullptr when it cannot be.
    TTF_Font* FontAt(int points);
    // The font file's bytes, for the faces to read: mapped where the system maps files, read
    // into memory once elsewhere.
    class FontFile {
    public:
        FontFile() = default;
        ~FontFile();
        FontFile(const FontFile&) = delete;
        FontFile& operator=(const FontFile&) = delete;
        // False (SDL_GetError says why) when the file cannot be opened or is empty.
        bool Open(const std::string& path);
        void Close();
        const uint8_t* bytes() const { return mapped_ ? mapped_ : copy_.data(); }
        size_t size() const { return size_; }

    private:
        const uint8_t* mapped_ = nullptr;
        std::vector<uint8_t> copy_;
        size_t size_ = 0;
    };
    struct Face {
        TTF_Font* font = nullptr;
        uint64_t used = 0;  // fontUses_ when last asked for
    };
    SDL_Renderer* renderer_ = nullptr;
    FontFile font_;              // the faces read its bytes; it outlives them
    std::map<int, Face> fonts_;      // by point size
    uint64_t fontUses_ = 0;
    bool hasFont_ = false;
    bool ttfStarted_ = false;
    float lineHeightPerPoint_ = 1;  // the font's line height over its point size
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
    std::unordered_map<uint64_t, std::list<Entry>::iterator> byId_;
    bool texturesOnDemand_ = false;
    std::unordered_map<std::string, bool> failed_;
    uint64_t made_ = 0;  // entries made so far
};

}  // namespace engine
