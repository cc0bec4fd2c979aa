#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The binary framing of a section file: one string as the root object of a .NET Remoting Binary
// Format stream.
//
//   SerializationHeaderRecord  0x00, RootId 1, HeaderId -1, MajorVersion 1, MinorVersion 0
//   BinaryObjectString         0x06, ObjectId 1, length (7 bits a byte, low group first), UTF-8 text
//   MessageEnd                 0x0B
//
// Integers are 32-bit little-endian. The reader works on a byte buffer and never allocates more
// than the buffer holds.
class NrbfString {
public:
    // The fixed bytes before the length prefix: the 17-byte header plus the string record's type
    // byte and object id.
    static constexpr size_t kPrefixSize = 22;
    // A 32-bit length takes at most five 7-bit groups.
    static constexpr size_t kMaxLengthBytes = 5;

    // The whole stream for `text`.
    static std::string Encode(std::string_view text);
    // The 7-bit length prefix alone.
    static std::string EncodeLength(uint32_t length);

    // The text of a stream that holds one string root. On damaged bytes: nullopt, and `reason`
    // says what is wrong (in the words of the save layer's log lines).
    static std::optional<std::string> Decode(std::string_view bytes, std::string& reason);
};
