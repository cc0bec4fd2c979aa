/*
 * Pins down the byte layout of the endless save and what EndlessSaveMgr does when the file is
 * missing, damaged or cannot be written. The file is three slots back to back without a header,
 * each made of 21 bytes of fixed fields and three lists, a list being a four-byte count and its
 * values. Small helpers build the expected bytes by hand, so the writer is not measured only
 * against itself. Load hands back three slots even on failure and tells of the trouble through the
 * log, while Save and Parse report failure in their results.
 */
#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/headless/ScratchDataFolder.h"
#include "state/EndlessSaveMgr.h"
#include "state/存档类无尽备份.h"
#include "tests/support/AsideNames.h"

namespace {

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogLevel;

// Each test gets its own data folder, removed afterwards.
class EndlessBackupTest : public testing::Test {
protected:
    // A file that cannot be read gives the same empty string as an empty one.
    static std::string FileBytes(const std::string& path) { return engine::ReadWholeFile(path).value_or(""); }
    static void WriteRaw(const std::string& path, const std::string& bytes) {
        // An ofstream does not create folders, so the parents come first. Binary mode keeps
        // newline bytes as they are, and the temporary stream is closed at the end of its
        // statement, before anything reads the file.
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // Built before each test body, since SavePath lies inside this folder.
    engine::ScratchDataFolder folder_{"endless"};
};

std::string LittleEndian(uint32_t value) {
    std::string bytes;
    // Shifting takes the lowest byte first whatever the byte order of the host: 0x01020304 becomes
    // 04 03 02 01.
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    return bytes;
}
// The cast keeps the two's complement pattern, so -7 is written as F9 FF FF FF.
std::string Int(int value) { return LittleEndian(static_cast<uint32_t>(value)); }
std::string Float(float value) { return LittleEndian(std::bit_cast<uint32_t>(value)); }

// The fixed part of a slot followed by three lists given as raw bytes.
std::string SlotBytes(const std::string& lists) {
    // Four fields of 4 bytes, the flag byte and the floor make 21 bytes. The flag is built with a
    // count because a "\0" literal would append nothing.
    return Int(2) + Int(0) + Float(0) + Float(1) + std::string(1, '\0') + Int(1) + lists;
}

存档类无尽备份 DistinctSlot() {
    // The values make mix-ups visible: no two fixed fields share a bit pattern, the floor has four
    // different bytes, the middle list is empty between two filled ones, and the last holds both
    // ends of the int range.
    存档类无尽备份 slot;
    slot.无尽当前奥义点 = -7;
    slot.无尽下局增幅 = 3;
    slot.无尽当前能量 = 0.1f;
    slot.无尽当前血量比例 = -0.0f;
    slot.无尽是否再战 = true;
    slot.无尽试炼当前层 = 0x01020304;
    slot.无尽试炼小祝福 = {1, -1};
    slot.无尽试炼中祝福 = {};
    slot.无尽试炼大祝福 = {std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), 0};
    return slot;
}

TEST_F(EndlessBackupTest, MissingFileBecomesThreeDefaultSlots) {
    ASSERT_FALSE(fs::exists(EndlessSaveMgr::SavePath()));
    EXPECT_EQ(EndlessSaveMgr::SavePath(), (folder_.path() / "game_SaveData" / "EndlessSave100.txt").string());

    EndlessSaveMgr::Slots slots = EndlessSaveMgr::Load();

    std::string bytes = FileBytes(EndlessSaveMgr::SavePath());
    // Three slots of 177 bytes, each 21 + 3 x (4 + 12 x 4).
    ASSERT_EQ(bytes.size(), 531u);
    std::string zeros12;
    for (int i = 0; i < 12; ++i) zeros12 += Int(0);
    std::string defaultSlot = SlotBytes(Int(12) + zeros12 + Int(12) + zeros12 + Int(12) + zeros12);
    ASSERT_EQ(defaultSlot.size(), 177u);
    EXPECT_EQ(bytes, defaultSlot + defaultSlot + defaultSlot);

    for (const 存档类无尽备份& slot : slots) {
        EXPECT_EQ(slot, EndlessSaveMgr::save);
        EXPECT_EQ(slot.无尽当前奥义点, 2);
        EXPECT_EQ(slot.无尽当前血量比例, 1.0f);
        EXPECT_EQ(slot.无尽试炼当前层, 1);
        EXPECT_EQ(slot.无尽试炼小祝福, std::vector<int>(12, 0));
    }
    // Each slot has lists of its own.
    slots[0].无尽试炼小祝福[0] = 9;
    EXPECT_EQ(slots[1].无尽试炼小祝福[0], 0);
}

TEST_F(EndlessBackupTest, SlotLayoutIsPackedLittleEndian) {
    存档类无尽备份 empty;
    std::string bytes;
    empty.WriteToStream(bytes);
    EXPECT_EQ(bytes.size(), 33u) << "a slot with empty lists is 21 + 3 x 4 bytes";

    // The buffer is used again, so it is emptied to hold the second slot alone.
    bytes.clear();
    DistinctSlot().WriteToStream(bytes);
    std::string expected = Int(-7) + Int(3) + Float(0.1f) + Float(-0.0f) + std::string(1, '\1') + Int(0x01020304) +
                           Int(2) + Int(1) + Int(-1) + Int(0) + Int(3) + Int(std::numeric_limits<int>::max()) +
                           Int(std::numeric_limits<int>::min()) + Int(0);
    EXPECT_EQ(bytes, expected);
    // The floor starts right after the one-byte flag, unaligned.
    EXPECT_EQ(bytes.substr(17, 4), std::string("\x04\x03\x02\x01"));
}

TEST_F(EndlessBackupTest, SavedSlotsReadBackEqualFloatsBitForBit) {
    存档类无尽备份 first = DistinctSlot();
    存档类无尽备份 second;  // all zero, empty lists
    存档类无尽备份 third = EndlessSaveMgr::save;
    // NaN is unequal even to itself, so the third slot cannot be compared as a whole. Its fields
    // are checked one by one below, this one by its bits.
    third.无尽当前能量 = std::numeric_limits<float>::quiet_NaN();
    third.无尽当前血量比例 = std::numeric_limits<float>::denorm_min();

    ASSERT_TRUE(EndlessSaveMgr::Save(first, second, third));
    EXPECT_EQ(FileBytes(EndlessSaveMgr::SavePath()), EndlessSaveMgr::Serialize(first, second, third));

    EndlessSaveMgr::Slots slots = EndlessSaveMgr::Load();
    EXPECT_EQ(slots[0], first);
    // The == above cannot tell -0.0f from 0.0f, hence the look at the bits.
    EXPECT_EQ(std::bit_cast<uint32_t>(slots[0].无尽当前血量比例), std::bit_cast<uint32_t>(-0.0f));
    EXPECT_EQ(slots[1], second);
    EXPECT_TRUE(slots[1].无尽试炼大祝福.empty());
    EXPECT_EQ(std::bit_cast<uint32_t>(slots[2].无尽当前能量), std::bit_cast<uint32_t>(third.无尽当前能量));
    EXPECT_EQ(slots[2].无尽当前血量比例, std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(slots[2].无尽试炼中祝福, third.无尽试炼中祝福);

    // Saving replaces the whole content and leaves no temporary file behind.
    ASSERT_TRUE(EndlessSaveMgr::Save(second, second, second));
    // The file shrinks from 53 + 33 + 177 = 263 bytes to 3 x 33 = 99, so a tail left over from the
    // longer content would show here.
    EXPECT_EQ(FileBytes(EndlessSaveMgr::SavePath()).size(), 3 * 存档类无尽备份::FixedBytes);
    for (const auto& entry : fs::directory_iterator(folder_.path() / "game_SaveData"))
        EXPECT_EQ(entry.path().filename(), "EndlessSave100.txt");
}

TEST_F(EndlessBackupTest, AnyNonZeroFlagByteReadsTrue) {
    const std::string emptyLists = Int(0) + Int(0) + Int(0);
    // 0x02 would catch a reader that compares with 1, and 0x80 and 0xFF one that takes the byte as
    // signed and asks for more than zero.
    for (unsigned char flag : {0x00, 0x01, 0x02, 0x7F, 0x80, 0xFF}) {
        std::string slot = SlotBytes(emptyLists);
        // The flag follows four fields of 4 bytes, which puts it at offset 16.
        slot[16] = static_cast<char>(flag);
        std::string error;
        std::optional<EndlessSaveMgr::Slots> slots = EndlessSaveMgr::Parse(slot + slot + slot, error);
        ASSERT_TRUE(slots) << error;
        EXPECT_EQ((*slots)[0].无尽是否再战, flag != 0) << int(flag);
    }
}

TEST_F(EndlessBackupTest, BytesAfterTheThirdSlotAreIgnoredWithAWarning) {
    std::string file = EndlessSaveMgr::Serialize(DistinctSlot(), DistinctSlot(), DistinctSlot()) + "xyz";
    WriteRaw(EndlessSaveMgr::SavePath(), file);
    LogCapture capture;
    EndlessSaveMgr::Slots slots = EndlessSaveMgr::Load();
    EXPECT_EQ(slots[2], DistinctSlot());
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "多余字节"));
    // Extra bytes do not count as damage, so Load neither moves nor rewrites the file.
    EXPECT_EQ(FileBytes(EndlessSaveMgr::SavePath()), file);
}

// Each damaged file is logged, moved aside untouched and replaced by default slots; the reader
// never trusts a count beyond the bytes that are left.
TEST_F(EndlessBackupTest, DamagedFilesFallBackToDefaultSlots) {
    const std::string good = EndlessSaveMgr::Serialize(DistinctSlot(), DistinctSlot(), DistinctSlot());
    const std::string emptyLists = Int(0) + Int(0) + Int(0);
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    };
    // A slot here is 53 bytes and the good file 159. Cutting at 23 lands inside the first count,
    // at bytes 21 to 24; cutting two bytes off the end leaves 10 of the 12 the last list claims;
    // two thirds are 106 bytes, exactly two slots. The count 0x40000000 times 4 is 2^32, which
    // wraps to 0 in 32 bits, so a bounds check must not multiply in that width.
    const Case cases[] = {
        {"empty file", "", "提前结束"},
        {"cut inside the fixed fields", good.substr(0, 10), "提前结束"},
        {"cut right after the flag", good.substr(0, 17), "提前结束"},
        {"cut inside a count", good.substr(0, 23), "提前结束"},
        {"cut inside a list", good.substr(0, good.size() - 2), "超过"},
        {"third slot missing", good.substr(0, 2 * good.size() / 3), "存档3"},
        {"negative count", SlotBytes(Int(-1)), "负数"},
        {"most negative count", SlotBytes(Int(std::numeric_limits<int>::min())), "负数"},
        {"huge count in a small file", SlotBytes(Int(std::numeric_limits<int>::max()) + Int(5)), "超过"},
        {"count one past the end", SlotBytes(Int(2) + Int(7)), "超过"},
        {"count past the end of a later slot",
         SlotBytes(emptyLists) + SlotBytes(Int(0) + Int(0) + Int(0x40000000)), "存档2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string path = EndlessSaveMgr::SavePath();
        // Clears the copy set aside by the case before, so that the one compared below comes from
        // this case.
        fs::remove(path + ".bad");
        WriteRaw(path, c.bytes);

        std::string error;
        // Parse is asked directly for the exact reason; the log of Load is checked only for the
        // general message.
        EXPECT_FALSE(EndlessSaveMgr::Parse(c.bytes, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;

        LogCapture capture;
        EndlessSaveMgr::Slots slots = EndlessSaveMgr::Load();
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "无尽存档已损坏")) << c.what;
        for (const 存档类无尽备份& slot : slots) EXPECT_EQ(slot, EndlessSaveMgr::save);
        EXPECT_EQ(FileBytes(path + ".bad"), c.bytes) << "the damaged file is kept as it was";
        EXPECT_EQ(FileBytes(path), EndlessSaveMgr::Serialize(EndlessSaveMgr::save, EndlessSaveMgr::save,
                                                             EndlessSaveMgr::save));
        // The fresh default file reads cleanly.
        LogCapture again;
        // The load above wrote the defaults back, so a second one must find nothing to complain
        // about.
        EndlessSaveMgr::Load();
        EXPECT_EQ(again.Count(LogLevel::Error), 0);
    }
}

TEST_F(EndlessBackupTest, UnwritableSaveFolderIsReportedAndNothingIsLost) {
    // The save folder's name is taken by a file, so neither the folder nor the backup can be made.
    WriteRaw(folder_.In("game_SaveData"), "a file");

    LogCapture capture;
    EXPECT_FALSE(EndlessSaveMgr::Save(DistinctSlot(), DistinctSlot(), DistinctSlot()));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "无尽存档保存失败"));
    // With no file to read and no way to create one, Load still gives defaults, and the file that
    // blocks the folder keeps its content.
    EndlessSaveMgr::Slots slots = EndlessSaveMgr::Load();
    for (const 存档类无尽备份& slot : slots) EXPECT_EQ(slot, EndlessSaveMgr::save);
    EXPECT_EQ(FileBytes(folder_.In("game_SaveData")), "a file");
}

// The move aside is reported as it went. A folder holding the ".bad" name sends the file to the
// next free name; when every name is taken the file is logged as not moved, stays where it is and
// no save writes over it (its intact slots are not lost), until the way is clear again.
TEST_F(EndlessBackupTest, ADamagedFileThatCannotBeMovedAsideIsReportedSoAndNotWrittenOver) {
    const std::string path = EndlessSaveMgr::SavePath();
    // Forty bytes end inside the count of the first slot's third list, at bytes 37 to 40, so no
    // slot can be read in full.
    const std::string damaged = EndlessSaveMgr::Serialize(DistinctSlot(), DistinctSlot(), DistinctSlot()).substr(0, 40);
    WriteRaw(path, damaged);
    // Writing a file beneath it turns the ".bad" name into a folder that is not empty, which a
    // file cannot be renamed over.
    WriteRaw(path + ".bad/kept", "an older file");
    {
        LogCapture capture;
        EndlessSaveMgr::Load();
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "已移至" + path + ".bad1"));
        EXPECT_EQ(FileBytes(path + ".bad1"), damaged);
        EXPECT_EQ(FileBytes(path + ".bad/kept"), "an older file");
    }

    fs::remove(path + ".bad1");
    WriteRaw(path, damaged);
    TakeEveryAsideName(path);
    LogCapture capture;
    EndlessSaveMgr::Slots slots = EndlessSaveMgr::Load();
    for (const 存档类无尽备份& slot : slots) EXPECT_EQ(slot, EndlessSaveMgr::save);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "无法移至"));
    EXPECT_FALSE(capture.Contains("已移至"));
    EXPECT_EQ(FileBytes(path), damaged);
    // Save must refuse as long as the damaged file sits at the path, since writing would destroy
    // the only copy of it.
    EXPECT_FALSE(EndlessSaveMgr::Save(slots[0], slots[1], slots[2]));
    EXPECT_EQ(FileBytes(path), damaged);

    // Moved once the way is clear, only then said to be, and then written again.
    fs::remove_all(path + ".bad");
    // The message about the failed move is still in the capture and would spoil the check that it
    // does not come again.
    capture.Clear();
    EndlessSaveMgr::Load();
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "已移至" + path + ".bad"));
    EXPECT_FALSE(capture.Contains("无法移至"));
    EXPECT_EQ(FileBytes(path + ".bad"), damaged);
    // The load before this moved the damaged file away, which is what lets Save write to the path
    // again.
    EXPECT_TRUE(EndlessSaveMgr::Save(DistinctSlot(), slots[1], slots[2]));
    EXPECT_EQ(EndlessSaveMgr::Load()[0], DistinctSlot());
}

// A backup whose existence cannot be checked (a link that points at itself) is an error; no
// default file is written in its place.
TEST_F(EndlessBackupTest, ABackupThatCannotBeCheckedIsAnErrorAndIsNotReplaced) {
    const std::string path = EndlessSaveMgr::SavePath();
    fs::create_directories(fs::path(path).parent_path());
    // The target is the link's own name, resolved in its own folder, so following it never ends.
    // The existence check then fails with an error, which is a different answer from "not there".
    fs::create_symlink(fs::path(path).filename(), path);

    LogCapture capture;
    EXPECT_FALSE(EndlessSaveMgr::EnsureDirectoryAndDefaultFile());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "无法检查无尽存档"));
    EXPECT_FALSE(EndlessSaveMgr::Save(DistinctSlot(), DistinctSlot(), DistinctSlot()));
    for (const 存档类无尽备份& slot : EndlessSaveMgr::Load()) EXPECT_EQ(slot, EndlessSaveMgr::save);
    // is_symlink looks at the link itself without following it, so it works even on this loop.
    EXPECT_TRUE(fs::is_symlink(path)) << "the path is left as it was";
}

}  // namespace
