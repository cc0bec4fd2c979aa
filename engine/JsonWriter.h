#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Writes compact JSON text with the fields in the order they are written:
//
//   JsonWriter writer;
//   writer.BeginObject();
//   writer.Key("a"); writer.Value(1);
//   writer.Key("b"); writer.BeginArray(); writer.Value(1); writer.Value(2); writer.EndArray();
//   writer.EndObject();
//   writer.Text();  // {"a":1,"b":[1,2]}
//
// Reals are written in the shortest text that reads back to the same float (or double): 1.0f is
// `1`, 0.1f is `0.1`. Negative zero is written `-0.0` so that it reads back negative; NaN and
// infinities are written `0` with a warning. Strings are escaped (quote, backslash, control
// characters as \u00XX); other UTF-8 is written as it is, and bytes that are not UTF-8 become
// U+FFFD with a warning, so the text always parses. A call out of place (a value in an object
// without a key, an unmatched end) is logged and ignored.
class JsonWriter {
public:
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Key(std::string_view name);

    void Value(int value);
    void Value(float value);
    void Value(double value);
    void Value(bool value);
    void Value(std::string_view value);
    void Value(const char* value);
    void Value(const std::string& value);

    // The text so far; a warning is logged if an object or list is still open.
    const std::string& Text() const;

private:
    struct Container {
        bool isObject = false;
        bool empty = true;
        bool hasKey = false;  // objects only: a key was written and waits for its value
    };

    // Writes the separator a value needs here; false (and a warning) when no value may go here.
    bool BeginValue(std::string_view what);
    void WriteString(std::string_view text);
    void End(bool isObject);

    std::string text_;
    std::vector<Container> open_;
    bool hasTopValue_ = false;
};

}  // namespace engine
