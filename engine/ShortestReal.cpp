/*
 * Writes a float or double as the shortest decimal text that reads back as the same value.
 * ShortestText picks std::to_chars where the library has it for floating point, and ByPrintf
 * otherwise. ByPrintf finds the digits by trial in ShortestDigits, builds a scientific and a fixed
 * form from them, and keeps the shorter.
 */
#include "engine/ShortestReal.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {

template <typename Real>
Real Parse(const char* text) {
    // A float is parsed straight to float, as going through double would round twice.
    if constexpr (sizeof(Real) == sizeof(float)) return std::strtof(text, nullptr);
    else return std::strtod(text, nullptr);
}

// The fewest significant digits that read back as `value`, and its decimal exponent.
template <typename Real>
void ShortestDigits(Real value, std::string& digits, int& exponent) {
    // 9 significant digits identify any float and 17 any double, so the loop has an answer by
    // then.
    const int most = sizeof(Real) == sizeof(float) ? 9 : 17;
    char buffer[64];
    for (int precision = 1; precision <= most; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, static_cast<double>(value));
        if (Parse<Real>(buffer) == value || precision == most) break;
    }
    // buffer: [-]d[.ddd]e±xx
    const char* p = buffer;
    if (*p == '-') ++p;
    digits.clear();
    // For 1.02f the loop stops at "1.02e+00", which leaves the digits "102" and exponent 0.
    for (; *p && *p != 'e'; ++p)
        if (*p != '.') digits += *p;
    exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

template <typename Real>
std::string ByPrintf(Real value) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    // signbit rather than a comparison, so that negative zero keeps its sign and gives "-0".
    const std::string sign = std::signbit(value) ? "-" : "";
    if (value == 0) return sign + "0";
    std::string digits;
    int exponent = 0;
    ShortestDigits(value, digits, exponent);
    const int count = static_cast<int>(digits.size());

    std::string scientific = digits.substr(0, 1);
    if (count > 1) scientific.append(".").append(digits, 1);
    char tail[16];
    std::snprintf(tail, sizeof tail, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    scientific += tail;

    std::string fixed;
    if (exponent < 0) {
        // For 0.001 the digits are "1" and the exponent -3: two zeros go between the point and the
        // digit.
        fixed = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    } else if (exponent + 1 >= count) {
        // A whole number: as long as the shortest digits padded with zeros, and to_chars then
        // writes the exact digits (the smallest difference to the value).
        char whole[400];
        // The largest double has 309 digits before the point, which fit in the buffer.
        std::snprintf(whole, sizeof whole, "%.0f", std::fabs(static_cast<double>(value)));
        fixed = whole;
    } else {
        fixed = digits.substr(0, static_cast<size_t>(exponent + 1)) + "." + digits.substr(static_cast<size_t>(exponent + 1));
    }
    // 10000 ties with 1e+04 and stays fixed; 100000 is longer than 1e+05 and turns scientific.
    return sign + (fixed.size() <= scientific.size() ? fixed : scientific);
}

#if defined(__cpp_lib_to_chars) || (defined(__GLIBCXX__) && __GNUC__ >= 11)
template <typename Real>
std::string ByToChars(Real value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the end comes from result.ptr.
    return std::string(buffer, result.ptr);
}
#define INKSTORM_FLOAT_TO_CHARS 1
#endif

}  // namespace

std::string ShortestTextByPrintf(float value) { return ByPrintf(value); }
std::string ShortestTextByPrintf(double value) { return ByPrintf(value); }

#ifdef INKSTORM_FLOAT_TO_CHARS
std::string ShortestText(float value) { return ByToChars(value); }
std::string ShortestText(double value) { return ByToChars(value); }
#else
std::string ShortestText(float value) { return ByPrintf(value); }
std::string ShortestText(double value) { return ByPrintf(value); }
#endif

}  // namespace engine
