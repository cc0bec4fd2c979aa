#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// Parses JSON text (raw UTF-8 and \u escapes). Invalid text and nesting deeper than maxDepth
// containers (`[[1]]` is two deep) give nullopt and a warning with the reason; nothing throws.
std::optional<nlohmann::json> ParseJson(std::string_view text, int maxDepth = 64);

// Typed field readers. Each one reads object[name] into `out` and returns true; on a missing
// field or a value of the wrong type it logs a warning naming the field, leaves `out` as it was
// and returns false. A list is read whole or not at all.
//   int:    a JSON integer in 32-bit range; a number with a fraction is refused, a whole number
//           written as a real (3.0, 1e2) is accepted.
//   float:  any JSON number within float range (rounded to the nearest float).
//   double: any JSON number.
bool ReadField(const nlohmann::json& object, std::string_view name, int& out);
bool ReadField(const nlohmann::json& object, std::string_view name, float& out);
bool ReadField(const nlohmann::json& object, std::string_view name, double& out);
bool ReadField(const nlohmann::json& object, std::string_view name, bool& out);
bool ReadField(const nlohmann::json& object, std::string_view name, std::string& out);
bool ReadField(const nlohmann::json& object, std::string_view name, std::vector<int>& out);
bool ReadField(const nlohmann::json& object, std::string_view name, std::vector<float>& out);
bool ReadField(const nlohmann::json& object, std::string_view name, std::vector<double>& out);
bool ReadField(const nlohmann::json& object, std::string_view name, std::vector<bool>& out);
bool ReadField(const nlohmann::json& object, std::string_view name, std::vector<std::string>& out);

// ReadField for a field that may be left out: true when the key is absent (out unchanged) or read,
// false (with ReadField's warning) when it holds a value of the wrong type.
template <class T>
bool ReadFieldIfPresent(const nlohmann::json& object, std::string_view name, T& out) {
    return !object.is_object() || object.find(name) == object.end() || ReadField(object, name, out);
}

// The conversions behind ReadField, for callers that walk values themselves (no logging).
bool JsonToInt(const nlohmann::json& value, int& out);
bool JsonToFloat(const nlohmann::json& value, float& out);

}  // namespace engine
