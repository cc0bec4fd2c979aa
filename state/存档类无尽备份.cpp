/*
 * Packs one endless-trial slot into raw bytes and unpacks it again. WriteToStream appends the
 * fields in a fixed order, and ReadFromStream must take them in that same order, because the bytes
 * carry no names or tags. One offset is passed by reference through every read helper and moves
 * only when a read succeeds, so slots can be read back to back. The first failure ends the read
 * with a reason in the error text.
 */
#include "state/存档类无尽备份.h"

#include <cstdint>
#include <cstring>

namespace {

// Shifting puts the low byte first whatever the byte order of the machine: 258 is written as 02 01
// 00 00.
void WriteUint32(std::string& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

void WriteInt(std::string& out, int value) { WriteUint32(out, static_cast<uint32_t>(value)); }

// Copies the bit pattern, so the value comes back exactly: 1.0f is 0x3F800000, written 00 00 80
// 3F.
void WriteFloat(std::string& out, float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    WriteUint32(out, bits);
}

// Needs offset <= bytes.size(), since the unsigned subtraction would otherwise wrap to a huge
// number and pass the test. The cast to unsigned char keeps bytes from 0x80 up from spreading sign
// bits over the higher ones.
bool ReadUint32(std::string_view bytes, size_t& offset, uint32_t& out) {
    if (bytes.size() - offset < 4) return false;
    out = 0;
    for (int i = 0; i < 4; ++i) out |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
    offset += 4;
    return true;
}

bool ReadInt(std::string_view bytes, size_t& offset, int& out) {
    uint32_t bits = 0;
    if (!ReadUint32(bytes, offset, bits)) return false;
    out = static_cast<int>(bits);
    return true;
}

bool ReadFloat(std::string_view bytes, size_t& offset, float& out) {
    uint32_t bits = 0;
    if (!ReadUint32(bytes, offset, bits)) return false;
    std::memcpy(&out, &bits, sizeof out);
    return true;
}

bool ReadBool(std::string_view bytes, size_t& offset, bool& out) {
    if (offset >= bytes.size()) return false;
    out = bytes[offset] != 0;
    offset += 1;
    return true;
}

}  // namespace

void 存档类无尽备份::WriteToStream(std::string& out) const {
    WriteInt(out, 无尽当前奥义点);
    WriteInt(out, 无尽下局增幅);
    WriteFloat(out, 无尽当前能量);
    WriteFloat(out, 无尽当前血量比例);
    out.push_back(无尽是否再战 ? 1 : 0);
    WriteInt(out, 无尽试炼当前层);
    WriteList(out, 无尽试炼小祝福);
    WriteList(out, 无尽试炼中祝福);
    WriteList(out, 无尽试炼大祝福);
}

std::optional<存档类无尽备份> 存档类无尽备份::ReadFromStream(std::string_view bytes, size_t& offset,
                                                              std::string& error) {
    存档类无尽备份 slot;
    // The offset test must come first, as ReadUint32 relies on it. The chain stops at the first
    // field that does not fit and leaves offset at its start: a slot at offset 0 in an 18-byte
    // buffer reports byte 17.
    if (offset > bytes.size() || !ReadInt(bytes, offset, slot.无尽当前奥义点) ||
        !ReadInt(bytes, offset, slot.无尽下局增幅) || !ReadFloat(bytes, offset, slot.无尽当前能量) ||
        !ReadFloat(bytes, offset, slot.无尽当前血量比例) || !ReadBool(bytes, offset, slot.无尽是否再战) ||
        !ReadInt(bytes, offset, slot.无尽试炼当前层)) {
        error = "文件在第" + std::to_string(offset) + "字节处提前结束";
        return std::nullopt;
    }
    // ReadList has already filled in the error when it gives nullopt.
    std::optional<std::vector<int>> small = ReadList(bytes, offset, error);
    if (!small) return std::nullopt;
    std::optional<std::vector<int>> medium = ReadList(bytes, offset, error);
    if (!medium) return std::nullopt;
    std::optional<std::vector<int>> large = ReadList(bytes, offset, error);
    if (!large) return std::nullopt;
    slot.无尽试炼小祝福 = std::move(*small);
    slot.无尽试炼中祝福 = std::move(*medium);
    slot.无尽试炼大祝福 = std::move(*large);
    return slot;
}

void 存档类无尽备份::WriteList(std::string& out, const std::vector<int>& list) {
    WriteInt(out, static_cast<int>(list.size()));
    for (int value : list) WriteInt(out, value);
}

std::optional<std::vector<int>> 存档类无尽备份::ReadList(std::string_view bytes, size_t& offset, std::string& error) {
    int count = 0;
    size_t countOffset = offset;
    if (offset > bytes.size() || !ReadInt(bytes, offset, count)) {
        error = "文件在第" + std::to_string(countOffset) + "字节处提前结束";
        return std::nullopt;
    }
    if (count < 0) {
        error = "第" + std::to_string(countOffset) + "字节处的列表长度为负数（" + std::to_string(count) + "）";
        return std::nullopt;
    }
    // Checked before anything is reserved, so a damaged count never allocates more than the file holds.
    size_t room = (bytes.size() - offset) / 4;
    // With 10 bytes left room is 2, so a count of 3 is refused. The cast is harmless because
    // negative counts were turned away above.
    if (static_cast<size_t>(count) > room) {
        error = "第" + std::to_string(countOffset) + "字节处的列表长度" + std::to_string(count) +
                "超过文件剩余的" + std::to_string(room) + "个整数";
        return std::nullopt;
    }
    std::vector<int> list;
    list.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        int value = 0;
        // The result can be ignored: the room check guarantees four bytes for each element.
        ReadInt(bytes, offset, value);
        list.push_back(value);
    }
    return list;
}
