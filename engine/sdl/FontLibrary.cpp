/*
 * Fills one process-wide table of SDL_ttf functions, from linked symbols under Emscripten and from
 * the shared library elsewhere. Functions only returns the table, so Open must have succeeded
 * before anything is called through it.
 */
#include "engine/sdl/FontLibrary.h"

#include "engine/sdl/LoadedLibrary.h"

namespace engine {

namespace {
FontLibrary& Table() {
    static FontLibrary table{};
    return table;
}

bool Load() {
#ifdef __EMSCRIPTEN__
    // Matched to the table by position, so the order here matters.
    Table() = {&::TTF_Init,      &::TTF_Quit,       &::TTF_OpenFontIndexRW,
               &::TTF_CloseFont, &::TTF_FontHeight, &::TTF_RenderUTF8_Blended_Wrapped};
    return true;
#else
    LoadedLibrary library("libSDL2_ttf-2.0.so.0", "no text");
    FontLibrary& t = Table();
    library.Take(t.Init, "TTF_Init");
    library.Take(t.Quit, "TTF_Quit");
    library.Take(t.OpenFontIndexRW, "TTF_OpenFontIndexRW");
    library.Take(t.CloseFont, "TTF_CloseFont");
    library.Take(t.FontHeight, "TTF_FontHeight");
    library.Take(t.RenderUTF8_Blended_Wrapped, "TTF_RenderUTF8_Blended_Wrapped");
    // The library stays open for the rest of the run: the fonts' faces live in it.
    return library.complete();
#endif
}
}  // namespace

bool FontLibrary::Open() {
    // Load runs once; later calls repeat its result, so a failure is not retried.
    static const bool opened = Load();
    return opened;
}

const FontLibrary& FontLibrary::Functions() { return Table(); }

}  // namespace engine
