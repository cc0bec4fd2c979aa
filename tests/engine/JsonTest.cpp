/*
 * Checks JSON text in both directions: ParseJson turns text into a value or nothing, ReadField
 * copies one named field into a typed variable, and JsonWriter builds text call by call. Refusals
 * are judged by the result and by the warning that a LogCapture collects, so the capture has to
 * exist before the call under test. Later tests join the halves, sending numbers and strings out
 * through the writer and back through ParseJson, with reals compared by bit pattern.
 */
#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/JsonReader.h"
#include "engine/JsonWriter.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace engine {
namespace {

using nlohmann::json;

// Builds lists inside one another with nothing in the innermost: depth 2 gives "[[]]". The depth
// must not be negative, since the cast to size_t would turn it into a huge length.
std::string Nested(int depth) { return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']'); }

TEST(ParseJsonTest, AcceptsValidTextWithRawUtf8AndEscapes) {
    std::optional<json> parsed = ParseJson(R"({"raw":"中文é😀","escaped":"\u4e2d\u6587\u00e9\ud83d\ude00","n":[1,2.5,-3e2],"t":true,"z":null})");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ((*parsed)["raw"], (*parsed)["escaped"]);
    EXPECT_EQ((*parsed)["raw"].get<std::string>(), "中文é😀");
    EXPECT_EQ((*parsed)["n"][2].get<double>(), -300.0);
    EXPECT_EQ(ParseJson("  42 \n"), json(42));
}

TEST(ParseJsonTest, RejectsInvalidTextWithAWarning) {
    const std::string invalid[] = {
        "", "{", "[1,]", "{'a':1}", "nul", "1 2", "{\"a\":1}}", "/* comment */ 1", "\"\xff\"",
        R"("\ud800")", "{\"a\" 1}", "[1e]", "NaN", "\"tab\there\"",
    };
    for (const std::string& text : invalid) {
        SCOPED_TRACE(text);
        LogCapture capture;
        std::optional<json> parsed;
        EXPECT_NO_THROW(parsed = ParseJson(text));
        EXPECT_FALSE(parsed.has_value());
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Invalid JSON"));
    }
}

TEST(ParseJsonTest, RejectsNestingDeeperThanTheLimit) {
    struct Case {
        std::string text;
        int maxDepth;
        bool accepted;
    };
    // Depth counts the lists and objects open at the deepest point: {"a":{"b":[1]}} is 3, and a {}
    // in place of the 1 makes it 4. The case with two branches holds five containers but at most
    // three at once, so closing one must lower the count. A bare 7 has depth 0, an empty list 1.
    const Case cases[] = {
        {"[[[1]]]", 3, true},
        {"[[[[1]]]]", 3, false},
        {R"({"a":{"b":[1]}})", 3, true},
        {R"({"a":{"b":[{}]}})", 3, false},
        {R"([{"a":[]},{"b":{}}])", 3, true},
        {"7", 0, true},
        {"[]", 0, false},
        {Nested(64), 64, true},
        {Nested(65), 64, false},
        {Nested(200000), 64, false},  // far past the limit: no stack trouble
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        LogCapture capture;
        std::optional<json> parsed = ParseJson(c.text, c.maxDepth);
        EXPECT_EQ(parsed.has_value(), c.accepted);
        EXPECT_EQ(capture.Contains(LogLevel::Warning, "deeper than"), !c.accepted);
    }
    EXPECT_TRUE(ParseJson(Nested(64)).has_value()) << "the default limit is 64";
    EXPECT_FALSE(ParseJson(Nested(65)).has_value());
}

// Reads {"f": <text>} into a value that starts as `initial`.
template <typename T>
struct FieldCase {
    std::string text;
    bool accepted;
    T expected;  // the value after reading (the initial value when refused)
};

// Runs the cases for one type: each text becomes the field "f" and is read into a fresh copy of
// `initial`. A refused case expects `initial` again, which shows that a failed read leaves the
// variable alone.
template <typename T>
void CheckFieldCases(const std::vector<FieldCase<T>>& cases, T initial) {
    for (const FieldCase<T>& c : cases) {
        SCOPED_TRACE(c.text);
        std::optional<json> object = ParseJson("{\"f\":" + c.text + "}");
        ASSERT_TRUE(object.has_value());
        T value = initial;
        // Begun after parsing, so that it collects only what ReadField says.
        LogCapture capture;
        EXPECT_EQ(ReadField(*object, "f", value), c.accepted);
        EXPECT_EQ(value, c.expected);
        EXPECT_EQ(capture.Contains(LogLevel::Warning, "\"f\""), !c.accepted);
    }
}

TEST(ReadFieldTest, IntegerFields) {
    // The value counts, not its spelling: 3.0 and 1e2 are whole and fit, while 1e10 is whole but
    // past 2147483647. 18446744073709551615 is 2^64 - 1, which a plain narrowing would turn into
    // -1.
    CheckFieldCases<int>({{"5", true, 5},
                          {"-2147483648", true, INT_MIN},
                          {"2147483647", true, INT_MAX},
                          {"2147483648", false, 77},
                          {"-2147483649", false, 77},
                          {"18446744073709551615", false, 77},
                          {"1.5", false, 77},
                          {"-0.25", false, 77},
                          {"3.0", true, 3},
                          {"1e2", true, 100},
                          {"1e10", false, 77},
                          {"\"5\"", false, 77},
                          {"true", false, 77},
                          {"null", false, 77},
                          {"[5]", false, 77}},
                         77);
}

TEST(ReadFieldTest, FloatFields) {
    // Lost precision is accepted, lost range is not. 16777217 is 2^24 + 1, one bit more than a
    // float holds, and rounds to 16777216; 1e-46 is below half the smallest float and rounds to 0.
    // 3.4028236e38 would round to infinity and is refused.
    CheckFieldCases<float>({{"1", true, 1.0f},
                            {"-7", true, -7.0f},
                            {"0.1", true, 0.1f},
                            {"3.4028235e38", true, FLT_MAX},
                            {"-3.4028235e38", true, -FLT_MAX},
                            {"3.40282356e38", true, FLT_MAX},  // just below the rounding point to infinity
                            {"3.4028236e38", false, 0.5f},
                            {"1e39", false, 0.5f},
                            {"-1e39", false, 0.5f},
                            {"1e-46", true, 0.0f},
                            {"16777217", true, 16777216.0f},
                            {"\"1\"", false, 0.5f},
                            {"false", false, 0.5f},
                            {"{}", false, 0.5f}},
                           0.5f);
}

TEST(ReadFieldTest, DoubleBoolAndStringFields) {
    CheckFieldCases<double>({{"0.1", true, 0.1}, {"1e300", true, 1e300}, {"-4", true, -4.0}, {"\"x\"", false, 2.0}},
                            2.0);
    CheckFieldCases<bool>({{"true", true, true}, {"false", true, false}, {"1", false, true}, {"\"true\"", false, true}},
                          true);
    CheckFieldCases<std::string>({{"\"text\"", true, "text"},
                                  {"\"\\u00e9\\n\"", true, "é\n"},
                                  {"\"\"", true, ""},
                                  {"12", false, "keep"},
                                  {"null", false, "keep"},
                                  {"[\"a\"]", false, "keep"}},
                                 "keep");
}

TEST(ReadFieldTest, ListFieldsAreReadWholeOrNotAtAll) {
    // In the refused lists the bad item comes after a good one, so getting {9} back shows that no
    // partial {1} was stored. An empty list is accepted and clears the old items.
    CheckFieldCases<std::vector<int>>({{"[]", true, {}},
                                       {"[1,-2,3]", true, {1, -2, 3}},
                                       {"[1,2.5,3]", false, {9}},
                                       {"[1,\"2\"]", false, {9}},
                                       {"[1,[2]]", false, {9}},
                                       {"1", false, {9}}},
                                      {9});
    CheckFieldCases<std::vector<float>>({{"[0.1,2,-1e-45]", true, {0.1f, 2.0f, -1e-45f}},
                                         {"[1,1e39]", false, {9.0f}},
                                         {"{\"a\":1}", false, {9.0f}}},
                                        {9.0f});
    CheckFieldCases<std::vector<double>>({{"[0.1,2]", true, {0.1, 2.0}}, {"[null]", false, {9.0}}}, {9.0});
    CheckFieldCases<std::vector<bool>>({{"[true,false]", true, {true, false}}, {"[true,0]", false, {true}}}, {true});
    CheckFieldCases<std::vector<std::string>>({{"[\"a\",\"中\"]", true, {"a", "中"}}, {"[\"a\",1]", false, {"x"}}},
                                              {"x"});

    // A bad item is named by its place in the list.
    std::optional<json> object = ParseJson(R"({"ids":[1,2,"three"]})");
    std::vector<int> ids;
    LogCapture capture;
    EXPECT_FALSE(ReadField(*object, "ids", ids));
    // Items are counted from zero, so "three" after 1 and 2 is item 2.
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "\"ids\" item 2"));
}

TEST(ReadFieldTest, MissingFieldOrNonObjectKeepsTheValue) {
    json object = json::parse(R"({"present":1})");
    int value = 5;
    LogCapture capture;
    EXPECT_FALSE(ReadField(object, "absent", value));
    EXPECT_EQ(value, 5);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "\"absent\" is missing"));

    // None of these has fields. The last is a string whose text equals the field name, which must
    // not be taken for a match.
    const json notObjects[] = {json::array({1}), json(3), json(nullptr), json("present")};
    for (const json& notObject : notObjects) {
        capture.Clear();
        EXPECT_FALSE(ReadField(notObject, "present", value));
        EXPECT_EQ(value, 5);
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, "\"present\""));
    }
}

TEST(JsonWriterTest, WritesFieldsInTheOrderGiven) {
    JsonWriter writer;
    writer.BeginObject();
    // The keys are given as z, b, a, so a writer that sorted them would fail the comparison.
    writer.Key("z");
    writer.Value(1);
    writer.Key("b");
    writer.BeginArray();
    writer.Value(1);
    writer.Value(-2);
    writer.EndArray();
    writer.Key("a");
    // A string literal converts more readily to bool than to a string class, so the quoted "x" in
    // the expected text also shows that the call does not end up writing true.
    writer.Value("x");
    writer.Key("empty object");
    writer.BeginObject();
    writer.EndObject();
    writer.Key("empty list");
    writer.BeginArray();
    writer.EndArray();
    writer.Key("nested");
    writer.BeginArray();
    writer.BeginObject();
    writer.Key("t");
    writer.Value(true);
    writer.Key("f");
    writer.Value(false);
    writer.EndObject();
    writer.Value(std::string("s"));
    writer.Value(std::string_view("v"));
    writer.Value(0.5);
    writer.EndArray();
    writer.EndObject();
    EXPECT_EQ(writer.Text(),
              R"({"z":1,"b":[1,-2],"a":"x","empty object":{},"empty list":[],"nested":[{"t":true,"f":false},"s","v",0.5]})");
    EXPECT_TRUE(ParseJson(writer.Text()).has_value());

    JsonWriter scalar;
    // A single value needs no list or object around it. INT_MIN has no positive counterpart in
    // int, so its digits cannot be had by negating it.
    scalar.Value(INT_MIN);
    EXPECT_EQ(scalar.Text(), "-2147483648");
}

std::string WrittenFloat(float value) {
    JsonWriter writer;
    writer.Value(value);
    return writer.Text();
}

TEST(JsonWriterTest, FloatsUseTheShortestText) {
    struct Case {
        float value;
        const char* text;
    };
    // The text has just enough digits to read back as the same float: 1.01f is really about
    // 1.00999999, yet "1.01" leads back to it. Negative zero gets a decimal point, which marks it
    // as a real number, since an integer 0 has no sign.
    const Case cases[] = {{1.0f, "1"},          {1.01f, "1.01"},  {0.1f, "0.1"},       {-2.5f, "-2.5"},
                          {0.0f, "0"},          {-0.0f, "-0.0"},  {1e20f, "1e+20"},    {1e-7f, "1e-07"},
                          {16777216.0f, "16777216"}, {3.4028235e38f, "3.4028235e+38"}, {1e-45f, "1e-45"}};
    for (const Case& c : cases) EXPECT_EQ(WrittenFloat(c.value), c.text);
}

TEST(JsonWriterTest, NonFiniteRealsAreWrittenAsZero) {
    const double values[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()};
    for (double value : values) {
        LogCapture capture;
        JsonWriter writer;
        writer.BeginArray();
        // JSON has no text for NaN or infinity, so a zero keeps the item's place in the list. The
        // float and the double call each warn once, hence the count of two.
        writer.Value(static_cast<float>(value));
        writer.Value(value);
        writer.EndArray();
        EXPECT_EQ(writer.Text(), "[0,0]");
        EXPECT_EQ(capture.Count(LogLevel::Warning), 2);
    }
}

// Writes the floats as a list, reads them back through ParseJson and ReadField.
std::vector<float> FloatsThroughJson(const std::vector<float>& values) {
    JsonWriter writer;
    writer.BeginObject();
    writer.Key("values");
    writer.BeginArray();
    for (float value : values) writer.Value(value);
    writer.EndArray();
    writer.EndObject();
    std::vector<float> read;
    std::optional<json> parsed = ParseJson(writer.Text());
    // An ASSERT would return without a value, which a function returning a list cannot do. A
    // failure leaves the list empty, and the caller's size check reports it.
    EXPECT_TRUE(parsed.has_value()) << writer.Text().substr(0, 200);
    if (parsed) {
        EXPECT_TRUE(ReadField(*parsed, "values", read));
    }
    return read;
}

TEST(JsonWriterTest, FloatsReadBackBitIdentical) {
    std::vector<float> values = {0.0f, -0.0f, 1.0f, 1.01f, 0.1f, -0.3f, 3.14159265f, FLT_MAX, -FLT_MAX,
                                 FLT_MIN, 1.17549435e-38f, 1e-45f, -1e-45f, 1.0e-40f, 16777217.0f,
                                 16777215.0f, 1e20f, 1e-7f, 123456789.0f, 1.2345679e11f,
                                 std::nextafter(1.0f, 2.0f), std::nextafter(FLT_MIN, 0.0f)};
    // And a sweep of arbitrary bit patterns.
    Random random(2718);
    while (values.size() < 20000) {
        // A pattern with every exponent bit set is infinite or NaN and would be written as 0, so
        // it is passed over. Looping on the list's size keeps the total at 20000 all the same.
        float value = std::bit_cast<float>(random.NextBits());
        if (std::isfinite(value)) values.push_back(value);
    }
    std::vector<float> read = FloatsThroughJson(values);
    ASSERT_EQ(read.size(), values.size());
    // Patterns are compared because -0.0f == 0.0f holds although the bits are 0x80000000 and 0.
    for (size_t i = 0; i < values.size(); ++i) {
        // Negative zero keeps its sign.
        ASSERT_EQ(std::bit_cast<uint32_t>(read[i]), std::bit_cast<uint32_t>(values[i]))
            << values[i] << " written as " << WrittenFloat(values[i]);
    }
}

TEST(JsonWriterTest, DoublesReadBackBitIdentical) {
    // 9007199254740993 is 2^53 + 1, which no double holds, so the literal is already
    // 9007199254740992 here. 5e-324 is the smallest double above zero.
    std::vector<double> values = {0.0, -0.0, 1.0, 0.1, 1.0 / 3.0, DBL_MAX, DBL_MIN, 5e-324, -5e-324,
                                  9007199254740993.0, 1e300, 1e-300, 123456789012345678.0};
    Random random(314);
    while (values.size() < 20000) {
        // Two 32-bit draws make one pattern. The cast comes before the shift, since shifting a
        // 32-bit value by 32 places is undefined.
        uint64_t bits = (static_cast<uint64_t>(random.NextBits()) << 32) | random.NextBits();
        double value = std::bit_cast<double>(bits);
        if (std::isfinite(value)) values.push_back(value);
    }
    JsonWriter writer;
    writer.BeginArray();
    for (double value : values) writer.Value(value);
    writer.EndArray();
    std::optional<json> parsed = ParseJson("{\"values\":" + writer.Text() + "}");
    ASSERT_TRUE(parsed.has_value());
    std::vector<double> read;
    ASSERT_TRUE(ReadField(*parsed, "values", read));
    ASSERT_EQ(read.size(), values.size());
    for (size_t i = 0; i < values.size(); ++i) {
        ASSERT_EQ(std::bit_cast<uint64_t>(read[i]), std::bit_cast<uint64_t>(values[i])) << values[i];
    }
}

TEST(JsonWriterTest, StringsAreEscapedAndReadBack) {
    struct Case {
        std::string value;
        std::string text;
    };
    const Case cases[] = {
        {"plain", R"("plain")"},
        {"quote \" backslash \\ slash /", R"("quote \" backslash \\ slash /")"},
        {"line\nfeed\ttab\r", R"("line\u000afeed\u0009tab\u000d")"},
        {std::string("nul\0 unit\x1f", 10), R"("nul\u0000 unit\u001f")"},
        {"delete \x7f", "\"delete \x7f\""},
        {"中文 é 😀", "\"中文 é 😀\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        JsonWriter writer;
        writer.BeginObject();
        // One text serves as key and value, so both must be escaped alike, and the key must be
        // found again after parsing.
        writer.Key(c.value);
        writer.Value(c.value);
        writer.EndObject();
        EXPECT_EQ(writer.Text(), "{" + c.text + ":" + c.text + "}");
        std::optional<json> parsed = ParseJson(writer.Text());
        ASSERT_TRUE(parsed.has_value());
        std::string read;
        EXPECT_TRUE(ReadField(*parsed, c.value, read));
        EXPECT_EQ(read, c.value);
    }
}

TEST(JsonWriterTest, BytesThatAreNotUtf8BecomeReplacementCharacters) {
    struct Case {
        std::string value;
        std::string read;
    };
    const std::string replacement = "\xEF\xBF\xBD";
    // Each bad byte gets its own replacement: the cut "\xe4\xb8" lacks its third byte and gives
    // two. The literal "a\xff" "b" is split because b is a hex digit and would be drawn into the
    // escape.
    const Case cases[] = {
        {"a\xff" "b", "a" + replacement + "b"},
        {"\xc0\x80", replacement + replacement},             // overlong NUL
        {"\xed\xa0\x80", replacement + replacement + replacement},  // surrogate
        {"\xf4\x90\x80\x80", replacement + replacement + replacement + replacement},  // past U+10FFFF
        {"cut \xe4\xb8", "cut " + replacement + replacement},
        {"\x80", replacement},
    };
    for (const Case& c : cases) {
        LogCapture capture;
        JsonWriter writer;
        writer.Value(c.value);
        EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
        std::optional<json> parsed = ParseJson(writer.Text());
        ASSERT_TRUE(parsed.has_value()) << writer.Text();
        EXPECT_EQ(parsed->get<std::string>(), c.read);
    }
}

TEST(JsonWriterTest, CallsOutOfPlaceAreIgnoredWithAWarning) {
    LogCapture capture;
    JsonWriter writer;
    writer.Key("outside");     // no object open
    writer.BeginObject();
    writer.Value(1);           // no key
    writer.Key("a");
    writer.Key("b");           // two keys in a row
    // Goes to "a": the second key was dropped and did not replace the first.
    writer.Value(2);
    writer.EndArray();         // no list open
    writer.EndObject();
    writer.Value(3);           // after the end
    EXPECT_EQ(writer.Text(), R"({"a":2})");
    EXPECT_EQ(capture.Count(LogLevel::Warning), 5);

    capture.Clear();
    JsonWriter dangling;
    dangling.BeginObject();
    dangling.Key("k");
    dangling.EndObject();      // a key without value is closed with null
    EXPECT_EQ(dangling.Text(), R"({"k":null})");
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);

    capture.Clear();
    JsonWriter open;
    open.BeginArray();
    // Asking early returns the text so far, unclosed, together with a warning.
    EXPECT_EQ(open.Text(), "[");
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "still open"));
}

}  // namespace
}  // namespace engine
