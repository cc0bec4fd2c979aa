/*
 * Wraps one string in a fixed 22-byte prefix, a variable-length size and a closing byte, and
 * unwraps it again. Encode appends the parts in stream order, and Decode walks the same order,
 * checking each part before it reads the next. The offsets in Decode (1, 9, 13, 17, 18) follow
 * from the order of the writes in Encode, so the two must change together.
 */
#include "state/NrbfString.h"

namespace {

constexpr uint8_t kSerializedStreamHeader = 0x00;
constexpr uint8_t kBinaryObjectString = 0x06;
constexpr uint8_t kMessageEnd = 0x0B;

constexpr int32_t kRootId = 1;
constexpr int32_t kHeaderId = -1;
constexpr int32_t kMajorVersion = 1;
constexpr int32_t kMinorVersion = 0;
constexpr int32_t kStringObjectId = 1;

// Shifting the unsigned form keeps negative values well defined: -1 comes out as four 0xFF bytes.
void AppendInt32(std::string& out, int32_t value) {
    auto bits = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((bits >> shift) & 0xFF));
}

// The caller must make sure that four bytes exist at `at`. Each char goes through uint8_t first,
// because a signed char of 0x80 or more would otherwise spread its sign into the higher bytes.
int32_t ReadInt32(std::string_view bytes, size_t at) {
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
    return static_cast<int32_t>(bits);
}

uint8_t ByteAt(std::string_view bytes, size_t at) { return static_cast<uint8_t>(bytes[at]); }

}  // namespace

std::string NrbfString::EncodeLength(uint32_t length) {
    std::string out;
    // The loop body runs at least once, so length 0 still gives one 0x00 byte. For 300 the low
    // group is 0x2C, stored as 0xAC because more follows, and then comes 0x02.
    do {
        uint8_t group = length & 0x7F;
        length >>= 7;
        if (length != 0) group |= 0x80;
        out.push_back(static_cast<char>(group));
    } while (length != 0);
    return out;
}

std::string NrbfString::Encode(std::string_view text) {
    std::string out;
    out.reserve(kPrefixSize + kMaxLengthBytes + text.size() + 1);
    out.push_back(static_cast<char>(kSerializedStreamHeader));
    AppendInt32(out, kRootId);
    AppendInt32(out, kHeaderId);
    AppendInt32(out, kMajorVersion);
    AppendInt32(out, kMinorVersion);
    out.push_back(static_cast<char>(kBinaryObjectString));
    AppendInt32(out, kStringObjectId);
    out += EncodeLength(static_cast<uint32_t>(text.size()));
    out.append(text.data(), text.size());
    out.push_back(static_cast<char>(kMessageEnd));
    return out;
}

std::optional<std::string> NrbfString::Decode(std::string_view bytes, std::string& reason) {
    if (bytes.empty()) {
        reason = "文件为空";
        return std::nullopt;
    }
    // This check covers all the fixed offsets below; the last of them reads bytes 18 to 21.
    if (bytes.size() < kPrefixSize) {
        reason = "文件在开头记录中截断";
        return std::nullopt;
    }
    if (ByteAt(bytes, 0) != kSerializedStreamHeader || ReadInt32(bytes, 9) != kMajorVersion ||
        ReadInt32(bytes, 13) != kMinorVersion) {
        reason = "文件头无效";
        return std::nullopt;
    }
    if (ByteAt(bytes, 17) != kBinaryObjectString) {
        reason = "根对象不是字符串";
        return std::nullopt;
    }
    // The two ids only have to agree with each other; they need not be 1 as Encode writes them.
    if (ReadInt32(bytes, 18) != ReadInt32(bytes, 1)) {
        reason = "找不到根对象";
        return std::nullopt;
    }

    // The length: 7 bits a byte, lowest group first, high bit set on every byte but the last.
    size_t at = kPrefixSize;
    uint32_t length = 0;
    for (size_t group = 0;; ++group) {
        // Reached when the fifth byte still has its high bit set.
        if (group == kMaxLengthBytes) {
            reason = "长度前缀超过五个字节";
            return std::nullopt;
        }
        if (at >= bytes.size()) {
            reason = "长度前缀在文件末尾截断";
            return std::nullopt;
        }
        uint8_t byte = ByteAt(bytes, at++);
        // The fifth group holds the top bits of a 32-bit value; a length is never negative.
        if (group == kMaxLengthBytes - 1 && (byte & 0x7F) > 0x07) {
            reason = "长度前缀超出范围";
            return std::nullopt;
        }
        length |= static_cast<uint32_t>(byte & 0x7F) << (7 * group);
        if ((byte & 0x80) == 0) break;
    }

    // `at` never passes the end here, so the subtraction cannot wrap. Comparing length with what
    // remains also avoids an overflow in at + length.
    size_t remaining = bytes.size() - at;
    if (length > remaining) {
        reason = "长度前缀超出文件末尾";
        return std::nullopt;
    }
    // The text would take up every remaining byte and leave none for the end record. For "AB" the
    // stream has 26 bytes: at is 23, remaining 3, length 2, and the end byte sits at 25.
    if (length == remaining) {
        reason = "缺少结束记录";
        return std::nullopt;
    }
    if (ByteAt(bytes, at + length) != kMessageEnd) {
        reason = "结束记录无效";
        return std::nullopt;
    }
    // Bytes after the end record are ignored.
    return std::string(bytes.substr(at, length));
}
