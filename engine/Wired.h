#pragma once
// A guard against a fault of the code's wiring rather than of its input: a director, owner,
// template, component or table row the code itself must have set up. It reads as whether `value`
// is there, so a guard stays one line,
//
//   if (!INKSTORM_WIRED(owner, "a box row spawned by an effect bound to no fighter")) return;
//
// and the release build takes the quiet way out as before. The builds without NDEBUG (the debug
// and sanitizer builds) stop at the guard instead, naming what is missing and where, so a test
// fails at the fault and not at "the move does nothing". Input from files, options and the page
// is no wiring: it keeps its own log line and its fallback. The release build does not evaluate
// `what`: a helper that only builds the message is [[maybe_unused]].
#include "engine/Assert.h"

#ifdef NDEBUG
#define INKSTORM_WIRED(value, what) static_cast<bool>(value)
#else
#define INKSTORM_WIRED(value, what) \
    (static_cast<bool>(value) || (::engine::AssertFailed(#value, (what), __FILE__, __LINE__), false))
#endif
