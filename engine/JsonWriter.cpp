/*
 * Builds JSON text piece by piece, with a stack of open containers deciding what may come next.
 * Each value, nested objects and lists included, first passes BeginValue, which checks its place
 * and writes a list's comma; Key writes the commas of objects. A call out of place is logged and
 * adds nothing to the text. The text is complete once a top-level value is written and the
 * containers are closed again.
 */
#include "engine/JsonWriter.h"

#include <cmath>
#include <cstdint>

#include "engine/Log.h"
#include "engine/ShortestReal.h"

namespace engine {

namespace {

// The length of the valid UTF-8 sequence at the start of text, or 0 if it is not valid
// (overlong forms, surrogates and code points past U+10FFFF are not valid).
size_t Utf8SequenceLength(std::string_view text) {
    // The cast matters where char is signed: bytes from 0x80 up would be negative and fail the
    // comparisons below.
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    auto continuation = [&](size_t i) { return i < text.size() && (byte(i) & 0xC0) == 0x80; };
    // The text must not be empty; WriteString calls this only with at least one byte left.
    unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms. The bytes C3 A9
    // give 2.
    if (lead >= 0xC2 && lead <= 0xDF) return continuation(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (!continuation(1) || !continuation(2)) return 0;
        if (lead == 0xE0 && byte(1) < 0xA0) return 0;   // overlong
        if (lead == 0xED && byte(1) >= 0xA0) return 0;  // surrogate
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (!continuation(1) || !continuation(2) || !continuation(3)) return 0;
        if (lead == 0xF0 && byte(1) < 0x90) return 0;   // overlong
        if (lead == 0xF4 && byte(1) >= 0x90) return 0;  // past U+10FFFF
        return 4;
    }
    return 0;
}

template <typename Real>
void AppendShortestReal(std::string& text, Real value) {
    // JSON has no notation for NaN or infinities, so a 0 keeps the text parseable.
    if (!std::isfinite(value)) {
        Log::Warning("JSON writer: " + std::string(std::isnan(value) ? "NaN" : "an infinity") +
                     " cannot be written, writing 0");
        text += '0';
        return;
    }
    if (value == 0 && std::signbit(value)) {
        text += "-0.0";  // "-0" would read back as the integer 0
        return;
    }
    text += ShortestText(value);
}

}  // namespace

// On false the caller must append nothing. Inside an object a value only uses up the pending key,
// as Key has already placed the comma: Key a, Value 1, Key b, Value 2 gives {"a":1,"b":2}.
bool JsonWriter::BeginValue(std::string_view what) {
    if (open_.empty()) {
        if (hasTopValue_) {
            Log::Warning("JSON writer: " + std::string(what) + " after the end of the text, ignored");
            return false;
        }
        hasTopValue_ = true;
        return true;
    }
    Container& container = open_.back();
    if (container.isObject) {
        if (!container.hasKey) {
            Log::Warning("JSON writer: " + std::string(what) + " in an object without a key, ignored");
            return false;
        }
        container.hasKey = false;
        return true;
    }
    if (!container.empty) text_ += ',';
    container.empty = false;
    return true;
}

void JsonWriter::Key(std::string_view name) {
    // A second key before the first has its value is refused too, and the first stays pending.
    if (open_.empty() || !open_.back().isObject || open_.back().hasKey) {
        Log::Warning("JSON writer: key \"" + std::string(name) + "\" out of place, ignored");
        return;
    }
    Container& container = open_.back();
    if (!container.empty) text_ += ',';
    container.empty = false;
    container.hasKey = true;
    WriteString(name);
    text_ += ':';
}

void JsonWriter::BeginObject() {
    // This must come before the push, because it settles the comma or key of the enclosing
    // container, not of the new one.
    if (!BeginValue("an object")) return;
    text_ += '{';
    open_.push_back({true, true, false});
}

void JsonWriter::BeginArray() {
    if (!BeginValue("a list")) return;
    text_ += '[';
    open_.push_back({false, true, false});
}

void JsonWriter::EndObject() { End(true); }
void JsonWriter::EndArray() { End(false); }

void JsonWriter::End(bool isObject) {
    const char* name = isObject ? "object" : "list";
    // Only the innermost container can be closed; a mismatched end leaves it open.
    if (open_.empty() || open_.back().isObject != isObject) {
        Log::Warning(std::string("JSON writer: end of an ") + name + " that is not open, ignored");
        return;
    }
    // Ending right after Key a yields {"a":null}, which still parses.
    if (open_.back().hasKey) {
        Log::Warning("JSON writer: the last key of an object has no value, writing null");
        text_ += "null";
    }
    open_.pop_back();
    text_ += isObject ? '}' : ']';
}

void JsonWriter::Value(int value) {
    if (!BeginValue("a number")) return;
    text_ += std::to_string(value);
}

void JsonWriter::Value(float value) {
    if (!BeginValue("a number")) return;
    AppendShortestReal(text_, value);
}

void JsonWriter::Value(double value) {
    if (!BeginValue("a number")) return;
    AppendShortestReal(text_, value);
}

void JsonWriter::Value(bool value) {
    if (!BeginValue("a boolean")) return;
    text_ += value ? "true" : "false";
}

void JsonWriter::Value(std::string_view value) {
    if (!BeginValue("a string")) return;
    WriteString(value);
}

// Without this overload a string literal would pick Value(bool), since pointer to bool is a
// standard conversion and beats the one to string_view. Null is written as an empty string.
void JsonWriter::Value(const char* value) { Value(std::string_view(value ? value : "")); }

void JsonWriter::Value(const std::string& value) { Value(std::string_view(value)); }

void JsonWriter::WriteString(std::string_view value) {
    static const char kHex[] = "0123456789abcdef";
    bool replaced = false;
    text_ += '"';
    size_t i = 0;
    while (i < value.size()) {
        auto byte = static_cast<unsigned char>(value[i]);
        if (byte == '"' || byte == '\\') {
            text_ += '\\';
            text_ += static_cast<char>(byte);
            ++i;
        } else if (byte < 0x20) {
            text_ += "\\u00";
            text_ += kHex[byte >> 4];
            text_ += kHex[byte & 0xF];
            ++i;
        } else if (size_t length = Utf8SequenceLength(value.substr(i)); length > 0) {
            text_.append(value.substr(i, length));
            i += length;
        } else {
            // Only one byte is skipped, so valid text after it survives: FF 41 becomes U+FFFD
            // followed by A.
            text_ += "\xEF\xBF\xBD";  // U+FFFD
            replaced = true;
            ++i;
        }
    }
    text_ += '"';
    if (replaced) Log::Warning("JSON writer: a string that is not valid UTF-8 had bytes replaced by U+FFFD");
}

// The reference is to the writer's own buffer, so later writes show through it. With containers
// still open it returns the unfinished text after the warning.
const std::string& JsonWriter::Text() const {
    if (!open_.empty()) Log::Warning("JSON writer: the text is taken with an object or list still open");
    return text_;
}

}  // namespace engine
