#pragma once
// SDL_ttf for the text cache. Natively the library is not linked: it is opened by its soname when
// the first text cache starts, so a run that draws no text (headless) loads neither it nor the
// font libraries it links. The browser build links it. Include this instead of <SDL_ttf.h>:
// natively the TTF_ functions below then call through the opened library.
#include <SDL_ttf.h>

namespace engine {

struct FontLibrary {
    decltype(&::TTF_Init) Init;
    decltype(&::TTF_Quit) Quit;
    decltype(&::TTF_OpenFontIndexRW) OpenFontIndexRW;
    decltype(&::TTF_CloseFont) CloseFont;
    decltype(&::TTF_FontHeight) FontHeight;
    decltype(&::TTF_RenderUTF8_Blended_Wrapped) RenderUTF8_Blended_Wrapped;

    // Opens the library once; false (and a log line naming it) when it or one of the functions
    // is missing. The browser build's is linked, so there it is always true.
    static bool Open();
    // The functions; only after Open returned true.
    static const FontLibrary& Functions();
};

}  // namespace engine

#ifndef __EMSCRIPTEN__
#define TTF_Init (::engine::FontLibrary::Functions().Init)
#define TTF_Quit (::engine::FontLibrary::Functions().Quit)
#define TTF_OpenFontIndexRW (::engine::FontLibrary::Functions().OpenFontIndexRW)
#define TTF_CloseFont (::engine::FontLibrary::Functions().CloseFont)
#define TTF_FontHeight (::engine::FontLibrary::Functions().FontHeight)
#define TTF_RenderUTF8_Blended_Wrapped (::engine::FontLibrary::Functions().RenderUTF8_Blended_Wrapped)
#endif
