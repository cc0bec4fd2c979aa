#pragma once
#include <string>

namespace engine {

// The shortest text that reads back as the same number, as std::to_chars gives it without a
// format: fixed or scientific, whichever is shorter (fixed on a tie). 1.02f is "1.02", 1e20 is
// "1e+20", 0.001 is "0.001". Saves and JSON texts use it, so they are the same bytes on every build.
std::string ShortestText(float value);
std::string ShortestText(double value);

// The same, worked out with printf and strtod: for a standard library without the floating-point
// to_chars (the browser build's). ShortestText uses it there; elsewhere it is only checked
// against to_chars.
std::string ShortestTextByPrintf(float value);
std::string ShortestTextByPrintf(double value);

}  // namespace engine
