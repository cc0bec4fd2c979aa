/*
 * Answers questions about the hosting browser page through small JavaScript functions, or with
 * fixed values when built without Emscripten, and turns a URL query into launcher arguments. The
 * query parser is compiled in both builds; in the browser it is fed a heap string that the page
 * side allocates and the C++ side frees.
 */
#include "engine/WebHost.h"

#include <cstdlib>
#include <string_view>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/html5.h>

#include "engine/Time.h"
#endif

namespace engine {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Percent-decoding of one query component ('+' is a space); a broken escape stays as written.
std::string Decode(std::string_view text) {
    std::string out;
    // Decoding never makes the text longer, so one reservation is enough.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
            // "%41" gives 4 * 16 + 1 = 65, the letter A. A multi-byte UTF-8 character is rebuilt
            // one byte at a time.
            out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

#ifdef __EMSCRIPTEN__

// Both signs are required: a laptop with a touch screen and a mouse has touch points but a fine
// primary pointer, and answers 0.
EM_JS(int, inkstorm_touch_first, (), {
    var coarse = typeof matchMedia === 'function' && matchMedia('(pointer: coarse)').matches;
    var touches = typeof navigator !== 'undefined' && navigator.maxTouchPoints > 0;
    return coarse && touches ? 1 : 0;
});

EM_JS(void, inkstorm_persist_saves, (), {
    if (Module.inkstormPersist) Module.inkstormPersist();
});

EM_JS(int, inkstorm_rehearsing, (), {
    return Module.inkstormRehearsal ? 1 : 0;
});

EM_JS(void, inkstorm_note_seed, (const char* seed), {
    Module.inkstormSeed = UTF8ToString(seed);
});

EM_JS(void, inkstorm_note_sound, (const char* clip, const char* kind, float volume, float seconds), {
    if (Module.inkstormSoundStarted) Module.inkstormSoundStarted(UTF8ToString(clip), UTF8ToString(kind), volume, seconds);
});

// The extra byte holds the terminator. The string lives on the module's heap and the caller must
// free it.
EM_JS(char*, inkstorm_query, (), {
    // (the page's rehearsal worker is handed the page's query)
    var query = typeof Module.inkstormQuery === "string" ? Module.inkstormQuery
              : (typeof location !== "undefined" && location.search) ? location.search : "";
    var size = lengthBytesUTF8(query) + 1;
    var out = _malloc(size);
    stringToUTF8(query, out, size);
    return out;
});

bool WebHost::InBrowser() { return true; }
bool WebHost::TouchFirst() { return inkstorm_touch_first() != 0; }
float WebHost::PixelRatio() {
    // Asked by many parts of a frame (each bar over a fighter among them): the page is asked once
    // a frame of a running world, as a page zoomed or turned shows it from its next frame on.
    static uint64_t askedAt = ~uint64_t{0};
    static float ratio = 1;
    // The starting askedAt matches no real frame, so the first call asks the page. At frame 0 the
    // count does not move yet, so each call asks again instead of keeping an early answer.
    if (const uint64_t frame = Time::frameCount(); frame == 0 || frame != askedAt) {
        askedAt = frame;
        const double got = emscripten_get_device_pixel_ratio();
        ratio = got > 0 ? static_cast<float>(got) : 1.0f;
    }
    return ratio;
}
void WebHost::PersistSaves() { inkstorm_persist_saves(); }
bool WebHost::Rehearsing() { return inkstorm_rehearsing() != 0; }
void WebHost::NoteSeed(const std::string& seed) { inkstorm_note_seed(seed.c_str()); }
void WebHost::NoteSound(const std::string& clip, const char* kind, float volume, float seconds) {
    inkstorm_note_sound(clip.c_str(), kind, volume, seconds);
}
std::vector<std::string> WebHost::AddressArguments() {
    char* query = inkstorm_query();
    std::vector<std::string> out = ArgumentsFromQuery(query ? query : "");
    // Pairs with the _malloc in inkstorm_query; the arguments are already copies by now.
    std::free(query);
    return out;
}

#else

bool WebHost::InBrowser() { return false; }
bool WebHost::TouchFirst() { return false; }
float WebHost::PixelRatio() { return 1; }
void WebHost::PersistSaves() {}
bool WebHost::Rehearsing() { return false; }
void WebHost::NoteSeed(const std::string&) {}
void WebHost::NoteSound(const std::string&, const char*, float, float) {}
std::vector<std::string> WebHost::AddressArguments() { return {}; }

#endif

std::vector<std::string> WebHost::ArgumentsFromQuery(const std::string& query) {
    std::string_view rest = query;
    if (!rest.empty() && rest.front() == '?') rest.remove_prefix(1);
    std::vector<std::string> out;
    while (!rest.empty()) {
        const size_t amp = rest.find('&');
        const std::string_view part = rest.substr(0, amp);
        // Without a further '&' the part is all that was left, and emptying the rest ends the
        // loop.
        rest = amp == std::string_view::npos ? std::string_view{} : rest.substr(amp + 1);
        if (part.empty()) continue;
        const size_t eq = part.find('=');
        // Splitting comes before decoding, so an escaped separator stays inside its text:
        // "a%3Db=c" gives the key "a=b" and the value "c".
        const std::string key = Decode(part.substr(0, eq));
        // A part such as "=x" is dropped together with its value.
        if (key.empty()) continue;
        out.push_back("--" + key);
        // "own=" yields "--own" and an empty argument, while a bare "own" yields the flag alone.
        if (eq != std::string_view::npos) out.push_back(Decode(part.substr(eq + 1)));
    }
    return out;
}

}  // namespace engine
