#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "state/存档类无尽备份.h"

// The endless trial's three save slots, kept together in "EndlessSave100.txt" in the save folder:
// slot 0, 1 and 2 one after the other, nothing before, between or after them. A missing file is
// created with three default slots; every write goes through a temporary file renamed over the old.
//
// A damaged file (cut short, a list count that is negative or larger than the rest of the file,
// too large, not a regular file) is logged as an error and moved aside to "EndlessSave100.txt.bad"
// (or the next free name), so no later save replaces what the player may want back; the slots then
// fall back to the default slot and a fresh default file takes its place. A file that cannot be
// moved aside, or read at all, is left as it is: no later save writes over it.
class EndlessSaveMgr {
public:
    using Slots = std::array<存档类无尽备份, 3>;

    // <data folder>/game_SaveData/EndlessSave100.txt (follows the data folder, which tests move).
    static std::string SavePath();

    // The default slot: 2 ultimate points, health ratio 1, floor 1, each blessing list 12 zeros.
    static const 存档类无尽备份 save;

    // Creates the save folder when missing and, when the file does not exist, writes the default
    // slot three times. False (and an error in the log) when the folder or file cannot be made, or
    // when it cannot be told whether the file exists (nothing is written over it then).
    static bool EnsureDirectoryAndDefaultFile();
    // Replaces the file's content with the three slots, in this order. False when it cannot be
    // written (the old file is then left as it was).
    static bool Save(const 存档类无尽备份& s1, const 存档类无尽备份& s2, const 存档类无尽备份& s3);
    // The three slots of the file, slot 0 first (three default slots for a missing or damaged file).
    static Slots Load();

    // The file's bytes for three slots.
    static std::string Serialize(const 存档类无尽备份& s1, const 存档类无尽备份& s2, const 存档类无尽备份& s3);
    // The three slots of a file's bytes; nullopt with the reason in `error` when they are damaged.
    // Bytes after the third slot are not part of the layout and are ignored.
    static std::optional<Slots> Parse(std::string_view bytes, std::string& error);
};
