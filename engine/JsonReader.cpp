/*
 * Parses JSON text and reads typed fields out of the result, reporting failure through the return
 * value and a logged warning. ParseJson checks the nesting depth before the library parser sees
 * the text. Each ReadField overload picks a converter and a phrase for the warning, then goes
 * through ReadScalar or ReadList. Both look the field up with FindField and convert into a local
 * first, so the caller's variable changes only after the whole read has succeeded.
 */
#include "engine/JsonReader.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "engine/Log.h"

namespace engine {

using nlohmann::json;

namespace {

// Doubles from here on round to infinity as floats; below it they round to a finite float.
constexpr double kFloatOverflow = 0x1.ffffffp127;

// Integers are accepted too; those beyond 2^53 may be rounded, as a double cannot hold them all
// exactly.
bool JsonToDouble(const json& value, double& out) {
    if (!value.is_number()) return false;
    out = value.get<double>();
    return true;
}

bool JsonToBool(const json& value, bool& out) {
    if (!value.is_boolean()) return false;
    out = value.get<bool>();
    return true;
}

bool JsonToString(const json& value, std::string& out) {
    if (!value.is_string()) return false;
    out = value.get<std::string>();
    return true;
}

// The library's type_name says "number" for integers and reals alike, so these are told apart here
// to make a warning such as "should be a 32-bit integer but is a real number" useful.
std::string TypeName(const json& value) {
    if (value.is_number_integer()) return "an integer";
    if (value.is_number_float()) return "a real number";
    return std::string("a value of type ") + value.type_name();
}

// The value as it stands in the text, cut short for the log.
std::string Shown(const json& value) {
    constexpr size_t kMaxShown = 60;
    // With the replace handler, dump substitutes invalid UTF-8 instead of throwing, so logging a
    // bad value cannot itself fail on its encoding.
    std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
    if (text.size() > kMaxShown) text = text.substr(0, kMaxShown) + "...";
    return text;
}

// The returned pointer refers into `object` and is good only while that value lives unchanged.
// Null means the warning has already been logged, so callers just return false.
const json* FindField(const json& object, std::string_view name) {
    if (!object.is_object()) {
        Log::Warning("JSON field \"" + std::string(name) + "\" cannot be read: the enclosing value is " +
                     TypeName(object) + ", not an object");
        return nullptr;
    }
    auto found = object.find(name);
    if (found == object.end()) {
        Log::Warning("JSON field \"" + std::string(name) + "\" is missing");
        return nullptr;
    }
    return &*found;
}

template <typename T, typename Convert>
bool ReadScalar(const json& object, std::string_view name, T& out, Convert convert, const char* expected) {
    const json* value = FindField(object, name);
    if (!value) return false;
    // The converter writes to a local, which keeps `out` untouched whatever a failing converter
    // does.
    T converted{};
    if (!convert(*value, converted)) {
        Log::Warning("JSON field \"" + std::string(name) + "\" should be " + expected + " but is " +
                     TypeName(*value) + " (" + Shown(*value) + ")");
        return false;
    }
    out = converted;
    return true;
}

template <typename T, typename Convert>
bool ReadList(const json& object, std::string_view name, std::vector<T>& out, Convert convert,
              const char* expected) {
    const json* value = FindField(object, name);
    if (!value) return false;
    if (!value->is_array()) {
        Log::Warning("JSON field \"" + std::string(name) + "\" should be a list of " + expected +
                     " but is " + TypeName(*value));
        return false;
    }
    std::vector<T> converted;
    converted.reserve(value->size());
    for (size_t index = 0; index < value->size(); ++index) {
        const json& item = (*value)[index];
        // Converting into a separate element also serves vector<bool>, whose items cannot be bound
        // to a bool reference.
        T element{};
        if (!convert(item, element)) {
            Log::Warning("JSON field \"" + std::string(name) + "\" item " + std::to_string(index) +
                         " should be " + expected + " but is " + TypeName(item) + " (" + Shown(item) + ")");
            // One bad item drops the whole list: [1, 2, "x"] read as integers warns about item 2,
            // counted from 0, and leaves `out` with its former contents.
            return false;
        }
        converted.push_back(std::move(element));
    }
    out = std::move(converted);
    return true;
}

}  // namespace

std::optional<json> ParseJson(std::string_view text, int maxDepth) {
    // The nesting is measured on the text before parsing: a parser callback would do it too, but
    // the parser then scans a list for discarded values at the end of each of its items, which
    // makes a list of n objects cost n^2. Brackets inside strings do not count; text that is not
    // JSON is left to the parser.
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // The character after a backslash is skipped, so \" does not end the string, while in
            // "\\" the two backslashes pair up and the next quote does.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With maxDepth 1, the text [[1]] is refused at its second bracket, where depth
            // becomes 2. Stopping here also bounds how deep the parser can go.
            if (++depth > maxDepth) {
                Log::Warning("Invalid JSON: nested deeper than " + std::to_string(maxDepth) + " levels");
                return std::nullopt;
            }
        } else if (c == ']' || c == '}') {
            // Depth may drop below zero on a stray closing bracket. That does not let deep nesting
            // through, because the parser rejects the text at that bracket.
            --depth;
        }
    }
    try {
        return json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/false);
    } catch (const json::exception& error) {
        Log::Warning(std::string("Invalid JSON: ") + error.what());
        return std::nullopt;
    }
}

bool JsonToInt(const json& value, int& out) {
    constexpr auto kMin = std::numeric_limits<int>::min();
    constexpr auto kMax = std::numeric_limits<int>::max();
    // Unsigned values must be tested first, since is_number_integer is true for them as well. Read
    // as int64_t, 18446744073709551615 would turn into -1 and pass the range check.
    if (value.is_number_unsigned()) {
        auto number = value.get<uint64_t>();
        if (number > static_cast<uint64_t>(kMax)) return false;
        out = static_cast<int>(number);
        return true;
    }
    if (value.is_number_integer()) {
        auto number = value.get<int64_t>();
        if (number < kMin || number > kMax) return false;
        out = static_cast<int>(number);
        return true;
    }
    if (value.is_number_float()) {
        double number = value.get<double>();
        // 3.0 gives 3, 3.5 fails the trunc test and 1e10 fails the range test. NaN is refused
        // because it differs from itself. The checks must precede the cast, which is undefined for
        // a double outside int range.
        if (number != std::trunc(number) || number < kMin || number > kMax) return false;
        out = static_cast<int>(number);
        return true;
    }
    return false;
}

bool JsonToFloat(const json& value, float& out) {
    double number = 0;
    if (!JsonToDouble(value, number)) return false;
    // The limit lies halfway between FLT_MAX and 2^128, and a tie rounds to even, which here is
    // infinity; hence >= and not >. So 3.5e38 is refused.
    if (std::fabs(number) >= kFloatOverflow) return false;
    // Between FLT_MAX and the overflow point the nearest float is FLT_MAX itself (the shortest
    // text of FLT_MAX, 3.4028235e+38, lies there).
    if (number > FLT_MAX) number = FLT_MAX;
    if (number < -FLT_MAX) number = -FLT_MAX;
    // Values too small for a float are no failure: 1e-50 becomes 0.
    out = static_cast<float>(number);
    return true;
}

// The overloads differ only in the converter and the phrase, which completes "should be ..." in
// the warning. A converter's accepted range and its phrase therefore have to change together.
bool ReadField(const json& object, std::string_view name, int& out) {
    return ReadScalar(object, name, out, JsonToInt, "a 32-bit integer");
}
bool ReadField(const json& object, std::string_view name, float& out) {
    return ReadScalar(object, name, out, JsonToFloat, "a number within float range");
}
bool ReadField(const json& object, std::string_view name, double& out) {
    return ReadScalar(object, name, out, JsonToDouble, "a number");
}
bool ReadField(const json& object, std::string_view name, bool& out) {
    return ReadScalar(object, name, out, JsonToBool, "true or false");
}
bool ReadField(const json& object, std::string_view name, std::string& out) {
    return ReadScalar(object, name, out, JsonToString, "a string");
}
// For lists the phrase is plural because it follows "should be a list of".
bool ReadField(const json& object, std::string_view name, std::vector<int>& out) {
    return ReadList(object, name, out, JsonToInt, "32-bit integers");
}
bool ReadField(const json& object, std::string_view name, std::vector<float>& out) {
    return ReadList(object, name, out, JsonToFloat, "numbers within float range");
}
bool ReadField(const json& object, std::string_view name, std::vector<double>& out) {
    return ReadList(object, name, out, JsonToDouble, "numbers");
}
bool ReadField(const json& object, std::string_view name, std::vector<bool>& out) {
    return ReadList(object, name, out, JsonToBool, "true or false");
}
bool ReadField(const json& object, std::string_view name, std::vector<std::string>& out) {
    return ReadList(object, name, out, JsonToString, "strings");
}

}  // namespace engine
