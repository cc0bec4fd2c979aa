#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One save slot of the endless trial: the run's points, resources, floor and blessings.
// In the backup file a slot is a fixed run of little-endian fields followed by three counted lists:
//
//   offset  size    field
//   0       4       无尽当前奥义点 (int)
//   4       4       无尽下局增幅 (int)
//   8       4       无尽当前能量 (float)
//   12      4       无尽当前血量比例 (float)
//   16      1       无尽是否再战 (bool: written 0 or 1, any non-zero byte reads true)
//   17      4       无尽试炼当前层 (int, unaligned)
//   21      4 + 4n  无尽试炼小祝福 (count, then the elements)
//   then    4 + 4n  无尽试炼中祝福
//   then    4 + 4n  无尽试炼大祝福
//
// An empty list is written with count 0 and reads back as an empty list.
class 存档类无尽备份 {
public:
    int 无尽当前奥义点 = 0;
    int 无尽下局增幅 = 0;
    float 无尽当前能量 = 0;
    float 无尽当前血量比例 = 0;
    bool 无尽是否再战 = false;
    int 无尽试炼当前层 = 0;
    std::vector<int> 无尽试炼小祝福;
    std::vector<int> 无尽试炼中祝福;
    std::vector<int> 无尽试炼大祝福;

    // Size of a slot with no list elements.
    static constexpr size_t FixedBytes = 21 + 3 * 4;

    // Appends this slot to `out`.
    void WriteToStream(std::string& out) const;
    // Reads one slot starting at `offset` and moves `offset` past it. A slot that runs past the end
    // of `bytes`, or a list count that is negative or larger than the bytes left can hold, gives
    // nullopt with the reason in `error` (offset is then left where the fault was found).
    static std::optional<存档类无尽备份> ReadFromStream(std::string_view bytes, size_t& offset,
                                                        std::string& error);

    // A count (0 for an empty list) followed by the elements in list order.
    static void WriteList(std::string& out, const std::vector<int>& list);
    static std::optional<std::vector<int>> ReadList(std::string_view bytes, size_t& offset, std::string& error);

    bool operator==(const 存档类无尽备份&) const = default;
};
