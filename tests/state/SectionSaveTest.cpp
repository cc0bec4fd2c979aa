/*
 * Checks how the five sections of a save travel between record, JSON text and file, and what
 * happens to files that do not read well. A record becomes JSON, which is wrapped in a string
 * record: a fixed header, a length prefix, the text and one end byte; reading goes the same way
 * back. Tests either save through SaveSystem or plant bytes with EncodeSectionFile and WriteBytes,
 * then look at the record, the log and the files left in the folder. A LogCapture has to exist
 * before the call whose lines it is to hold. Behind the damage tests stands one rule: a save may
 * not replace a file with faults unless its bytes were kept aside first.
 */
#include <bit>
#include <chrono>
#include <cfloat>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/headless/ScratchDataFolder.h"
#include "state/NrbfString.h"
#include "state/SaveSystem.h"
#include "tests/support/AsideNames.h"

namespace {

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogLevel;

class SectionSaveTest : public testing::Test {
protected:
    // Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as an
    // empty string, so a comparison with non-empty bytes fails instead of throwing.
    static std::string ReadBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    // Replaces what the file held before. The stream is a temporary, so it is flushed and closed
    // when the statement ends and the next read sees all the bytes.
    static void WriteBytes(const std::string& path, const std::string& bytes) {
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // GoogleTest builds a new fixture object for each test, so each test starts with a scratch
    // folder of its own. SaveSystem's functions are static and take no folder: they work in the
    // current data folder, and the saves lie in game_SaveData below folder_.path().
    engine::ScratchDataFolder folder_{"section-save"};
};

// The 22 fixed bytes in front of the length prefix.
const std::string kPrefix{"\x00"
                          "\x01\x00\x00\x00"
                          "\xff\xff\xff\xff"
                          "\x01\x00\x00\x00"
                          "\x00\x00\x00\x00"
                          "\x06"
                          "\x01\x00\x00\x00",
                          22};

// Comparing bit patterns tells -0.0f from 0.0f, which == treats as equal.
uint32_t Bits(float value) { return std::bit_cast<uint32_t>(value); }

TEST_F(SectionSaveTest, KeyLayoutFileIsTheStringRecordByteForByte) {
    存档类键位 layout;
    layout.电脑按键 = {106, 117};
    ASSERT_TRUE(SaveSystem::创建具体存档(layout));

    const std::string json = R"({"电脑按键":[106,117],"手机键位":[],"手机按键缩放":[]})";
    // The size counts UTF-8 bytes, three for each Chinese character. 68 is 0x44, which fits one
    // length byte, so the file has 22 + 1 + 68 + 1 = 92 bytes.
    ASSERT_EQ(json.size(), 68u);
    std::string bytes = ReadBytes(SaveSystem::FilePath(SaveSystem::kKeyLayoutFile));
    EXPECT_EQ(bytes.size(), 92u);
    EXPECT_EQ(bytes, kPrefix + "\x44" + json + "\x0b");
}

TEST_F(SectionSaveTest, LengthPrefixTakesSevenBitsPerByteLowestFirst) {
    struct Case {
        uint32_t length;
        std::string prefix;
    };
    // Each byte holds seven bits of the length, and its top bit says that another byte follows.
    // For 300 the low seven bits are 0x2c, written as 0xac with the top bit set, and 300 >> 7 = 2
    // follows. The largest length fills four bytes with 28 bits and leaves three bits, 0x07, for
    // the fifth. The prefix for 0 needs an explicit size, because a string built from "\x00" alone
    // would be empty.
    const Case cases[] = {
        {0, std::string("\x00", 1)},
        {68, "\x44"},
        {127, "\x7f"},
        {128, "\x80\x01"},
        {300, "\xac\x02"},
        {16383, "\xff\x7f"},
        {16384, "\x80\x80\x01"},
        {0x7fffffffu, "\xff\xff\xff\xff\x07"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        EXPECT_EQ(NrbfString::EncodeLength(c.length), c.prefix);
    }
}

TEST_F(SectionSaveTest, TextOf127And128BytesTakesOneAndTwoLengthBytes) {
    // The base record's JSON grows by one byte per character of 存档验证.
    const size_t emptyJsonSize = 存档类基本{}.ToJson().size();
    struct Case {
        size_t jsonSize;
        std::string prefix;
    };
    const Case cases[] = {{127, "\x7f"}, {128, "\x80\x01"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.jsonSize);
        存档类基本 base;
        // 'v' needs no escape, so each one adds exactly one byte. The subtraction is unsigned and
        // relies on the JSON of an empty record being no longer than 127 bytes.
        base.存档验证 = std::string(c.jsonSize - emptyJsonSize, 'v');
        ASSERT_EQ(base.ToJson().size(), c.jsonSize);
        ASSERT_TRUE(SaveSystem::创建具体存档(base));

        std::string bytes = ReadBytes(SaveSystem::FilePath(SaveSystem::kBaseFile));
        // The final 1 is the end byte: 22 + 1 + 127 + 1 = 151 bytes for the first case and 22 + 2
        // + 128 + 1 = 153 for the second, where the second length byte moves the text along by
        // one.
        ASSERT_EQ(bytes.size(), kPrefix.size() + c.prefix.size() + c.jsonSize + 1);
        EXPECT_EQ(bytes.substr(0, kPrefix.size()), kPrefix);
        EXPECT_EQ(bytes.substr(kPrefix.size(), c.prefix.size()), c.prefix);
        EXPECT_EQ(bytes.back(), '\x0b');
        EXPECT_EQ(SaveSystem::读取基本存档()->存档验证, base.存档验证);
    }
}

TEST_F(SectionSaveTest, FreshSettingsWriteTheirKeysInDeclarationOrder) {
    // Pins the construction values as well as the order. Other tests compare with 存档类设置{}, so a
    // changed default shows up here by name.
    EXPECT_EQ(存档类设置{}.ToJson(),
              R"({"背景音量":1,"音效音量":1,"是否动态模糊":true,"是否屏幕抖动":true,)"
              R"("是否练习场关闭暴击":false,"是否无尽匹配乱入":false,"主界面序号":0,"摇杆模式":0})");
}

TEST_F(SectionSaveTest, FloatsAreWrittenInTheirShortestText) {
    存档类基本 base;
    // The shortest text that reads back as the same float is wanted. Widened to double first, 0.1f
    // would come out as 0.10000000149011612.
    base.版本号 = 1.01f;
    EXPECT_EQ(base.ToJson(), R"({"版本号":1.01,"金币数量":0,"纹印数量":0,"存档验证":""})");
    base.版本号 = 0.1f;
    EXPECT_EQ(base.ToJson(), R"({"版本号":0.1,"金币数量":0,"纹印数量":0,"存档验证":""})");
}

TEST_F(SectionSaveTest, EveryRecordReadsBackEqualWithFloatsBitForBit) {
    // Values that lose something easily on the way through text: a negative zero, the smallest
    // subnormal float, both ends of the range, a third with no finite decimal form, and 16777217,
    // which is 2^24 + 1 and is already rounded to 16777216 as a float.
    const std::vector<float> awkward = {0.1f, 1.01f, -0.0f, 1e-45f, FLT_MIN, FLT_MAX, -FLT_MAX, 3.4028e38f,
                                        1.0f / 3.0f, 16777217.0f, -123.456f};

    存档类基本 base;
    base.版本号 = 1.01f;
    base.金币数量 = std::numeric_limits<int>::min();
    base.纹印数量 = std::numeric_limits<int>::max();
    // Covers what JSON has to escape (quotes, the backslash, control characters) beside characters
    // outside ASCII.
    base.存档验证 = "校验 \"quoted\" \\ \n\t\x01 ✓";
    ASSERT_TRUE(SaveSystem::创建具体存档(base));
    auto baseBack = SaveSystem::读取基本存档();
    ASSERT_NE(baseBack, nullptr);
    EXPECT_EQ(*baseBack, base);
    EXPECT_EQ(Bits(baseBack->版本号), Bits(base.版本号));

    存档类设置 settings;
    settings.背景音量 = 0.1f;
    // A writer or reader that dropped the sign would still pass the record comparison; only the
    // Bits check on this field finds it.
    settings.音效音量 = -0.0f;
    settings.是否动态模糊 = false;
    settings.是否屏幕抖动 = false;
    settings.是否练习场关闭暴击 = true;
    settings.是否无尽匹配乱入 = true;
    settings.主界面序号 = 3;
    settings.摇杆模式 = 1;
    ASSERT_TRUE(SaveSystem::创建具体存档(settings));
    auto settingsBack = SaveSystem::读取设置存档();
    ASSERT_NE(settingsBack, nullptr);
    EXPECT_EQ(*settingsBack, settings);
    EXPECT_EQ(Bits(settingsBack->背景音量), Bits(settings.背景音量));
    EXPECT_EQ(Bits(settingsBack->音效音量), Bits(settings.音效音量));

    存档类键位 layout;
    layout.电脑按键 = {106, 0, 265, 303};
    // Each value is stored together with its negation, so x and y both meet it and a swap of the
    // two is noticed.
    for (float f : awkward) layout.手机键位.push_back({f, -f});
    layout.手机按键缩放 = awkward;
    ASSERT_TRUE(SaveSystem::创建具体存档(layout));
    auto layoutBack = SaveSystem::读取键位存档();
    ASSERT_NE(layoutBack, nullptr);
    // Stops the test on a mismatch, because the loop below indexes the lists that were read by the
    // length of awkward.
    ASSERT_EQ(*layoutBack, layout);
    for (size_t i = 0; i < awkward.size(); ++i) {
        EXPECT_EQ(Bits(layoutBack->手机键位[i].x), Bits(layout.手机键位[i].x)) << i;
        EXPECT_EQ(Bits(layoutBack->手机键位[i].y), Bits(layout.手机键位[i].y)) << i;
        EXPECT_EQ(Bits(layoutBack->手机按键缩放[i]), Bits(layout.手机按键缩放[i])) << i;
    }

    存档类奖励 reward;
    reward.是否解锁奖励 = {true, false, false, true, true};
    reward.奖池抽奖次数 = {0, -1, 2, 1000000};
    reward.备用浮点存档数据 = awkward;
    ASSERT_TRUE(SaveSystem::创建具体存档(reward));
    auto rewardBack = SaveSystem::读取奖励存档();
    ASSERT_NE(rewardBack, nullptr);
    ASSERT_EQ(*rewardBack, reward);
    for (size_t i = 0; i < awkward.size(); ++i)
        EXPECT_EQ(Bits(rewardBack->备用浮点存档数据[i]), Bits(awkward[i])) << i;

    存档类玩法 play;
    // The whole numbers differ from one another, so two fields stored under each other's key would
    // make the records unequal.
    play.无尽当前奥义点 = 3;
    play.无尽当前存档序号 = 2;
    play.无尽下局增幅 = 1;
    play.无尽当前能量 = 77.7f;
    play.无尽当前血量比例 = 0.3f;
    play.无尽是否再战 = true;
    play.无尽试炼当前层 = 12;
    play.无尽试炼最高层 = 40;
    play.群雄大战最高分 = 98765;
    play.无尽试炼小祝福 = {1, 2, 3};
    play.无尽试炼中祝福 = {0};
    play.强者挑战最高分.assign(42, 7);
    play.肉鸽整型存档数据 = {-5};
    play.肉鸽浮点存档数据 = awkward;
    play.肉鸽布尔存档数据 = {false, true};
    ASSERT_TRUE(SaveSystem::创建具体存档(play));
    auto playBack = SaveSystem::读取玩法存档();
    ASSERT_NE(playBack, nullptr);
    ASSERT_EQ(*playBack, play);
    EXPECT_EQ(Bits(playBack->无尽当前能量), Bits(play.无尽当前能量));
    EXPECT_EQ(Bits(playBack->无尽当前血量比例), Bits(play.无尽当前血量比例));
    for (size_t i = 0; i < awkward.size(); ++i)
        EXPECT_EQ(Bits(playBack->肉鸽浮点存档数据[i]), Bits(awkward[i])) << i;
}

TEST_F(SectionSaveTest, FieldsAbsentFromTheTextKeepTheirConstructionValues) {
    // The text leaves out 是否无尽匹配乱入 and adds a key the record does not know, with a nested value
    // that has to be skipped whole. The values given all differ from the construction values, so a
    // field that was not read cannot pass by chance.
    WriteBytes(SaveSystem::FilePath(SaveSystem::kSettingsFile),
               SaveSystem::EncodeSectionFile(R"({"背景音量":0.5,"音效音量":0.25,"是否动态模糊":false,)"
                                             R"("是否屏幕抖动":false,"是否练习场关闭暴击":true,)"
                                             R"("主界面序号":2,"摇杆模式":1,"以后的字段":[1,{"a":2}]})"));
    auto settings = SaveSystem::读取设置存档();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->背景音量, 0.5f);
    EXPECT_EQ(settings->音效音量, 0.25f);
    EXPECT_FALSE(settings->是否动态模糊);
    EXPECT_FALSE(settings->是否屏幕抖动);
    EXPECT_TRUE(settings->是否练习场关闭暴击);
    EXPECT_FALSE(settings->是否无尽匹配乱入);
    EXPECT_EQ(settings->主界面序号, 2);
    EXPECT_EQ(settings->摇杆模式, 1);

    // An object without fields is still a valid section: the result is a record with its
    // construction values, not null.
    WriteBytes(SaveSystem::FilePath(SaveSystem::kSettingsFile), SaveSystem::EncodeSectionFile("{}"));
    EXPECT_EQ(*SaveSystem::读取设置存档(), 存档类设置{});
}

TEST_F(SectionSaveTest, ValuesOfTheWrongTypeKeepTheConstructionValueWithAWarning) {
    struct Case {
        std::string json;
        std::string field;
    };
    // Each value is valid JSON but does not fit its field: a string for a float, a number for a
    // bool, a fraction for an int, and two numbers out of range. 4294967296 is 2^32, which cut to
    // 32 bits would be 0, the same as the default, so only the warning shows that it was refused.
    // 1e300 is past FLT_MAX and would become infinity.
    const Case cases[] = {
        {R"({"背景音量":"loud"})", "背景音量"},
        {R"({"是否动态模糊":0})", "是否动态模糊"},
        {R"({"主界面序号":1.5})", "主界面序号"},
        {R"({"摇杆模式":4294967296})", "摇杆模式"},
        {R"({"音效音量":1e300})", "音效音量"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        WriteBytes(SaveSystem::FilePath(SaveSystem::kSettingsFile), SaveSystem::EncodeSectionFile(c.json));
        LogCapture log;
        auto settings = SaveSystem::读取设置存档();
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(*settings, 存档类设置{});
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.field));
    }

    // A list with one bad item is not taken at all.
    WriteBytes(SaveSystem::FilePath(SaveSystem::kKeyLayoutFile),
               SaveSystem::EncodeSectionFile(R"({"电脑按键":[1,"2"],"手机键位":[{"x":1},{"y":"a"}],"手机按键缩放":[0.5]})"));
    // One warning for each refused list. The first falls with its "2", the second with the "a" in
    // its last position even though the position before it is usable, and the third is taken
    // because a bad list does not affect its neighbours.
    LogCapture log;
    auto layout = SaveSystem::读取键位存档();
    ASSERT_NE(layout, nullptr);
    EXPECT_TRUE(layout->电脑按键.empty());
    EXPECT_TRUE(layout->手机键位.empty());
    EXPECT_EQ(layout->手机按键缩放, std::vector<float>{0.5f});
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

TEST_F(SectionSaveTest, ReaderAcceptsAnyNumberFormAndEscapedText) {
    // The first key is 版本号 written in escapes, so names have to be matched after unescaping. 1.2e3
    // is a whole number and fits an int, unlike the 1.5 refused above; -0.0 becomes plain 0; and
    // the last two escapes are a surrogate pair that forms a single character.
    WriteBytes(SaveSystem::FilePath(SaveSystem::kBaseFile),
               SaveSystem::EncodeSectionFile(R"({"\u7248\u672c\u53f7":1.0199999809265137,"金币数量":1.2e3,)"
                                             R"("纹印数量":-0.0,"存档验证":"\u4f60\u597d\ud83d\ude00"})"));
    auto base = SaveSystem::读取基本存档();
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(Bits(base->版本号), Bits(1.02f));
    EXPECT_EQ(base->金币数量, 1200);
    EXPECT_EQ(base->纹印数量, 0);
    EXPECT_EQ(base->存档验证, "你好😀");

    // A position with a coordinate left out has 0 there.
    WriteBytes(SaveSystem::FilePath(SaveSystem::kKeyLayoutFile),
               SaveSystem::EncodeSectionFile(R"({"手机键位":[{"x":2},{"y":-3},{}]})"));
    auto layout = SaveSystem::读取键位存档();
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->手机键位, (std::vector<engine::Vec2>{{2, 0}, {0, -3}, {0, 0}}));
}

TEST_F(SectionSaveTest, ShortKeyListReadsBackAsStored) {
    存档类键位 layout;
    // The list comes back with its 17 entries, neither padded nor cut to another length.
    layout.电脑按键.assign(17, 97);
    ASSERT_TRUE(SaveSystem::创建具体存档(layout));
    EXPECT_EQ(SaveSystem::读取键位存档()->电脑按键, layout.电脑按键);
}

// Reads the section of `file`; true when a record came back.
bool ReadSectionOf(const std::string& file) {
    // Any name other than the first four reads the play section. A read is not free of side
    // effects: a damaged file is moved aside by it.
    if (file == SaveSystem::kBaseFile) return SaveSystem::读取基本存档() != nullptr;
    if (file == SaveSystem::kSettingsFile) return SaveSystem::读取设置存档() != nullptr;
    if (file == SaveSystem::kKeyLayoutFile) return SaveSystem::读取键位存档() != nullptr;
    if (file == SaveSystem::kRewardFile) return SaveSystem::读取奖励存档() != nullptr;
    return SaveSystem::读取玩法存档() != nullptr;
}

TEST_F(SectionSaveTest, EachSectionLogsItsWriteReadAndMissingLines) {
    struct Case {
        const char* file;
        const char* written;
        const char* read;
        const char* missing;
    };
    // The texts are written out for each section because they follow no single pattern: the first
    // three say 部分读档, the last two only 读档.
    const Case cases[] = {
        {SaveSystem::kBaseFile, "基本存档完成！！", "基本部分读档完成！！", "基本部分读档失败！！"},
        {SaveSystem::kSettingsFile, "设置存档完成！！", "设置部分读档完成！！", "设置部分读档失败！！"},
        {SaveSystem::kKeyLayoutFile, "键位存档完成！！", "键位部分读档完成！！", "键位部分读档失败！！"},
        {SaveSystem::kRewardFile, "奖励存档完成！！", "奖励读档完成！！", "奖励读档失败！！"},
        {SaveSystem::kPlayFile, "玩法存档完成！！", "玩法读档完成！！", "玩法读档失败！！"},
    };
    const auto read = ReadSectionOf;
    auto write = [](const std::string& file) {
        if (file == SaveSystem::kBaseFile) return SaveSystem::创建具体存档(存档类基本{});
        if (file == SaveSystem::kSettingsFile) return SaveSystem::创建具体存档(存档类设置{});
        if (file == SaveSystem::kKeyLayoutFile) return SaveSystem::创建具体存档(存档类键位{});
        if (file == SaveSystem::kRewardFile) return SaveSystem::创建具体存档(存档类奖励{});
        return SaveSystem::创建具体存档(存档类玩法{});
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        LogCapture log;
        // Has to come before the write, while the section has no file yet. A missing file is
        // normal on a first start, so its line must not be an error.
        EXPECT_FALSE(read(c.file));
        EXPECT_TRUE(log.Contains(c.missing));
        EXPECT_EQ(log.Count(LogLevel::Error), 0);

        log.Clear();
        EXPECT_TRUE(write(c.file));
        EXPECT_TRUE(log.Contains(c.written));
        EXPECT_TRUE(fs::is_regular_file(SaveSystem::FilePath(c.file)));

        log.Clear();
        EXPECT_TRUE(read(c.file));
        EXPECT_TRUE(log.Contains(c.read));
    }
    // Every write went through a temporary file that is gone again.
    int files = 0;
    for (const auto& entry : fs::directory_iterator(SaveSystem::FolderPath())) {
        EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
        ++files;
    }
    // One file for each section; the five writes above leave nothing else in the folder.
    EXPECT_EQ(files, 5);
}

TEST_F(SectionSaveTest, SaveFolderIsMadeOnceAndFoundAfterwards) {
    LogCapture log;
    SaveSystem::创建存档文件夹();
    EXPECT_TRUE(log.Contains(engine::DataFolder::Path()));
    EXPECT_TRUE(log.Contains("创建新的存档文件夹"));
    EXPECT_TRUE(fs::is_directory(folder_.path() / "game_SaveData"));
    // Without this the line of the first call would still be in the capture, and the check that no
    // new folder is reported could not hold.
    log.Clear();
    SaveSystem::创建存档文件夹();
    EXPECT_TRUE(log.Contains("获取到存档文件夹"));
    EXPECT_FALSE(log.Contains("创建新的存档文件夹"));
}

TEST_F(SectionSaveTest, AWriteThatFailsReturnsFalseAndSaysSo) {
    // A folder where the file should go makes the final rename fail.
    fs::create_directories(fs::path(SaveSystem::FilePath(SaveSystem::kBaseFile)) / "blocker");
    LogCapture log;
    // A file cannot be renamed over a folder, so the write fails at its last step. The caller has
    // to learn this from the result, the success line must not appear, and what stood in the way
    // stays as it was.
    EXPECT_FALSE(SaveSystem::创建具体存档(存档类基本{}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "game_Base101.txt"));
    EXPECT_FALSE(log.Contains("基本存档完成！！"));
    EXPECT_TRUE(fs::is_directory(fs::path(SaveSystem::FilePath(SaveSystem::kBaseFile)) / "blocker"));
}

// Damaged section files: each gives an error line with its reason, no record, and is kept aside.
TEST_F(SectionSaveTest, DamagedFilesAreReportedMovedAsideAndLeaveTheRestAlone) {
    // The edits below count bytes from the start of the file: the root id begins at 1, the version
    // at 9, and the record type of the string is at 17. The string's own id stays 1, so a root id
    // of 2 matches no object.
    const std::string goodJson = R"({"金币数量":5})";
    const std::string good = SaveSystem::EncodeSectionFile(goodJson);
    std::string notAString = good;
    notAString[17] = '\x01';
    std::string badVersion = good;
    badVersion[9] = '\x02';
    std::string otherRootId = good;
    otherRootId[1] = '\x02';
    std::string wrongEnd = good;
    wrongEnd.back() = '\x0c';
    // The nesting limit is 64. This text has 65 levels, while deepInObject has the object and 63
    // arrays, exactly 64, and still reads.
    std::string nested = std::string(65, '[') + std::string(65, ']');
    std::string deepInObject = "{\"a\":" + std::string(63, '[') + std::string(63, ']') + "}";

    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    };
    // goodJson has 18 bytes, so with the end byte 19 follow the length; size + 2 = 20 is the
    // smallest length that runs past the end. In the "31 bits" case the fifth byte is 0x0f, which
    // sets bit 31 and makes the length 0xffffffff; with 0x07 it is in range and fails only against
    // the file size. The 65 arrays are also no object at the root, yet the reason is the nesting,
    // so the depth is judged before the kind of root.
    const Case cases[] = {
        {"empty", "", "文件为空"},
        {"cut in the header", good.substr(0, 10), "截断"},
        {"cut before the length", good.substr(0, 22), "长度前缀在文件末尾截断"},
        {"cut inside the length", kPrefix + "\x80\x80", "长度前缀在文件末尾截断"},
        {"length of six bytes", kPrefix + "\x80\x80\x80\x80\x80\x01" + goodJson + "\x0b", "长度前缀超过五个字节"},
        {"length past 31 bits", kPrefix + "\xff\xff\xff\xff\x0f" + goodJson + "\x0b", "长度前缀超出范围"},
        {"length past the end", kPrefix + "\xff\xff\xff\xff\x07" + goodJson + "\x0b", "长度前缀超出文件末尾"},
        {"length one past the end", kPrefix + NrbfString::EncodeLength(goodJson.size() + 2) + goodJson + "\x0b",
         "长度前缀超出文件末尾"},
        {"cut in the text", good.substr(0, good.size() - 4), "长度前缀超出文件末尾"},
        {"no message end", good.substr(0, good.size() - 1), "缺少结束记录"},
        {"wrong message end", wrongEnd, "结束记录无效"},
        {"root is not a string", notAString, "根对象不是字符串"},
        {"unknown version", badVersion, "文件头无效"},
        {"not a header", "\x01" + good.substr(1), "文件头无效"},
        {"root id points nowhere", otherRootId, "找不到根对象"},
        {"text not JSON", SaveSystem::EncodeSectionFile("{\"金币数量\":"), "文本不是有效的JSON"},
        {"text not UTF-8", SaveSystem::EncodeSectionFile("{\"\xff\":1}"), "文本不是有效的JSON"},
        {"nested 65 deep", SaveSystem::EncodeSectionFile(nested), "嵌套过深"},
        {"nested 65 deep in an object", SaveSystem::EncodeSectionFile("{\"a\":" + nested + "}"), "嵌套过深"},
        {"array at the root", SaveSystem::EncodeSectionFile("[1,2]"), "文本不是JSON对象"},
        {"string at the root", SaveSystem::EncodeSectionFile("\"text\""), "文本不是JSON对象"},
    };

    // A good neighbour written before the damage: its bytes are compared after each case to show
    // that a fault in one section does not reach another.
    ASSERT_TRUE(SaveSystem::创建具体存档(存档类设置{}));
    const std::string settingsBytes = ReadBytes(SaveSystem::FilePath(SaveSystem::kSettingsFile));
    const std::string basePath = SaveSystem::FilePath(SaveSystem::kBaseFile);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(basePath + ".bad");  // the copy of the case before (a copy there is never replaced)
        WriteBytes(basePath, c.bytes);
        LogCapture log;
        EXPECT_EQ(SaveSystem::读取基本存档(), nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "基本部分读档失败")) << "no error line";
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.reason)) << "reason missing";
        EXPECT_TRUE(log.Contains(LogLevel::Error, "game_Base101.txt.bad"));
        EXPECT_FALSE(log.Contains("基本部分读档完成！！"));
        // A file that gives no record is moved, not copied: the old name is free again and the
        // .bad file holds the same bytes.
        EXPECT_FALSE(fs::exists(basePath));
        EXPECT_EQ(ReadBytes(basePath + ".bad"), c.bytes);
        // The rest of the save is untouched.
        EXPECT_EQ(ReadBytes(SaveSystem::FilePath(SaveSystem::kSettingsFile)), settingsBytes);
    }

    // Nesting up to the limit still reads.
    WriteBytes(basePath, SaveSystem::EncodeSectionFile(deepInObject));
    // A record comes back although "a" is unknown and the real fields are absent; only the depth
    // is at stake here.
    EXPECT_NE(SaveSystem::读取基本存档(), nullptr);

    // After a damaged read the next save writes a fresh file and the damaged one stays aside.
    存档类基本 base;
    base.金币数量 = 9;
    ASSERT_TRUE(SaveSystem::创建具体存档(base));
    EXPECT_EQ(SaveSystem::读取基本存档()->金币数量, 9);
    EXPECT_TRUE(fs::exists(basePath + ".bad"));
}

// Files no reader can use are damaged files: a section file far larger than memory (sparse, so it
// costs no disk) and a named pipe in a section file's place. Neither is opened (a pipe would block
// the start for ever), each is moved aside whole and the next save writes a fresh file.
TEST_F(SectionSaveTest, OversizedFilesAndNamedPipesAreDamagedAndMovedAside) {
    struct Case {
        const char* name;
        // The lambdas below capture nothing, so they convert to a plain function pointer.
        void (*make)(const std::string& path);
        const char* reason;
        bool pipe;
    };
    const Case cases[] = {
        {"sparse 100 GiB",
         [](const std::string& path) {
             WriteBytes(path, "");
             // Growing the file this way writes no data. The ull matters: 100 << 30 does not fit
             // an int.
             fs::resize_file(path, 100ull << 30);
         },
         "文件过大", false},
        {"one byte past the limit",
         [](const std::string& path) { WriteBytes(path, std::string(SaveSystem::kMaxFileBytes + 1, '\0')); }, "文件过大",
         false},
        {"named pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }, "不是普通文件", true},
    };
    const std::string path = SaveSystem::FilePath(SaveSystem::kPlayFile);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // mkfifo makes no parent folders and fails when the name is taken, so the folder is made
        // first and the file saved by the case before is removed.
        fs::create_directories(SaveSystem::FolderPath());
        fs::remove(path);
        fs::remove(path + ".bad");
        c.make(path);
        // Runs on another thread because opening a pipe for reading waits for a writer; a read
        // that hangs then fails the test after ten seconds instead of stopping the whole run.
        std::future<std::shared_ptr<存档类玩法>> reading = std::async(std::launch::async, SaveSystem::读取玩法存档);
        if (reading.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            ADD_FAILURE() << "the read blocks";
            // get() below waits for the thread, so a reader stuck in open has to be released
            // first. With O_NONBLOCK this open returns at once even when nobody is reading, and
            // closing it again gives the reader an end of file.
            close(open(path.c_str(), O_WRONLY | O_NONBLOCK));  // a writer end lets a blocked open go on
        }
        EXPECT_EQ(reading.get(), nullptr);
        EXPECT_FALSE(fs::exists(path));
        // The pipe has to be a pipe still under its new name, which shows that it was renamed and
        // not read and written out again.
        EXPECT_EQ(fs::is_fifo(path + ".bad"), c.pipe);
        EXPECT_TRUE(fs::exists(path + ".bad"));
        ASSERT_TRUE(SaveSystem::创建具体存档(存档类玩法{}));
        EXPECT_NE(SaveSystem::读取玩法存档(), nullptr);
    }
    // The line is the usual damaged one, with the reason.
    fs::remove(path);
    // The pipe of the last case still holds the .bad name, and a file kept there is never
    // replaced. The text looked for below is only the beginning of a name, so it also matches one
    // with a number after .bad.
    cases[0].make(path);
    LogCapture log;
    SaveSystem::读取玩法存档();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "玩法读档失败：存档文件 game_Play130.txt 已损坏（文件过大"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "已移至 game_Play130.txt.bad"));
}

// A field of the wrong type reads as its default and the next save writes that default: the file
// as it was is kept aside first, while the fields that read well are used. When no copy can be
// kept, no save writes over the file.
TEST_F(SectionSaveTest, AFieldOfTheWrongTypeKeepsTheFileAsideBeforeASaveReplacesIt) {
    const std::string path = SaveSystem::FilePath(SaveSystem::kBaseFile);
    // 金币数量 holds the string "500" where a number belongs. It is not converted but reads as 0,
    // while 纹印数量 beside it keeps its 7.
    const std::string bytes = SaveSystem::EncodeSectionFile(R"({"金币数量":"500","纹印数量":7})");
    WriteBytes(path, bytes);
    {
        LogCapture log;
        auto base = SaveSystem::读取基本存档();
        ASSERT_NE(base, nullptr);
        EXPECT_EQ(base->金币数量, 0);
        EXPECT_EQ(base->纹印数量, 7);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "game_Base101.txt 有1个字段类型不符"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "已复制到 game_Base101.txt.bad"));
        EXPECT_EQ(ReadBytes(path), bytes) << "the file itself stays until a save";
        EXPECT_EQ(ReadBytes(path + ".bad"), bytes);
        // This save writes 金币数量 as 0 over the original, so from here on the "500" exists only in
        // the copy.
        ASSERT_TRUE(SaveSystem::创建具体存档(*base));
        EXPECT_EQ(ReadBytes(path + ".bad"), bytes);
    }

    // Fields that all read well keep no copy.
    fs::remove(path + ".bad");
    // The save above wrote each field with its proper type, so this read has nothing to keep
    // aside.
    SaveSystem::读取基本存档();
    EXPECT_FALSE(fs::exists(path + ".bad"));

    WriteBytes(path, bytes);
    // With the names for a copy used up, the record can still be read and used, but the save has
    // to refuse: it would destroy the only copy of the original bytes.
    TakeEveryAsideName(path);
    LogCapture log;
    auto base = SaveSystem::读取基本存档();
    ASSERT_NE(base, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "原文件无法复制"));
    EXPECT_FALSE(SaveSystem::创建具体存档(*base));
    EXPECT_EQ(ReadBytes(path), bytes);
}

// A damaged key name reads as a missing field that takes its default, and the next save would drop
// the unknown key: the file is kept aside byte for byte before that save, and one line names the
// fields. A second damaged file keeps its own copy beside the first.
TEST_F(SectionSaveTest, AnUnknownKeyOrAMissingFieldKeepsTheFileAsideAndNamesTheField) {
    struct Case {
        const char* file;
        const char* json;
        const char* line;
        // The result of the read is used without a null check, so each case must be a file that
        // still gives a record.
        std::function<bool()> readsDefault;  // reads the file; whether the field took its default
    };
    // In the first case one character of 纹印数量 differs, which makes one unknown key and one missing
    // field at once. The play file lacks many fields and the line is searched as a substring, so
    // naming the first two is enough. Faults inside a position carry the list's name and an index
    // from 0, and they come after those of the record itself.
    const Case cases[] = {
        {SaveSystem::kBaseFile, R"({"版本号":1.01,"金币数量":12,"纹卯数量":7,"存档验证":""})",
         "game_Base101.txt 有未知字段\"纹卯数量\"，缺少字段\"纹印数量\"，已使用默认值",
         [] { return SaveSystem::读取基本存档()->纹印数量 == 0; }},
        {SaveSystem::kPlayFile, R"({"无尽试炼小祝福":[3,4],"无尽试炼中祝福":[]})",
         "缺少字段\"无尽当前奥义点\"、\"无尽当前存档序号\"",
         [] { return SaveSystem::读取玩法存档()->无尽试炼小祝福 == std::vector<int>{3, 4}; }},
        {SaveSystem::kKeyLayoutFile, R"({"电脑按键":[1,2],"手机键位":[],"手机按键缩放":[],"后来":1})",
         "game_Key130.txt 有未知字段\"后来\"，已使用默认值",
         [] { return SaveSystem::读取键位存档()->电脑按键 == std::vector<int>{1, 2}; }},
        // The same inside a position of the phone layout: a damaged "x" would read as 0 and the
        // editor's next save would drop it.
        {SaveSystem::kKeyLayoutFile,
         R"({"电脑按键":[],"手机键位":[{"x":1,"y":2},{"Q":13.5,"y":-2.25}],"手机按键缩放":[]})",
         "game_Key130.txt \"手机键位\"[1]有未知字段\"Q\"，缺少字段\"x\"，已使用默认值",
         [] { return SaveSystem::读取键位存档()->手机键位 == std::vector<engine::Vec2>{{1, 2}, {0, -2.25f}}; }},
        {SaveSystem::kKeyLayoutFile, R"({"电脑按键":[],"手机键位":[{"x":1,"y":2,"z":3}],"手机按键缩放":[]})",
         "game_Key130.txt \"手机键位\"[0]有未知字段\"z\"，已使用默认值",
         [] { return SaveSystem::读取键位存档()->手机键位 == std::vector<engine::Vec2>{{1, 2}}; }},
        {SaveSystem::kKeyLayoutFile, R"({"电脑按键":[],"手机键位":[{"x":1},{"y":5}],"手机按键缩放":[],"后来":1})",
         "game_Key130.txt 有未知字段\"后来\"，\"手机键位\"[0]缺少字段\"y\"，\"手机键位\"[1]缺少字段\"x\"，已使用默认值",
         [] { return SaveSystem::读取键位存档()->手机键位 == std::vector<engine::Vec2>{{1, 0}, {0, 5}}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const std::string path = SaveSystem::FilePath(c.file);
        const std::string bytes = SaveSystem::EncodeSectionFile(c.json);
        WriteBytes(path, bytes);
        {
            LogCapture log;
            EXPECT_TRUE(c.readsDefault());
            EXPECT_TRUE(log.Contains(LogLevel::Error, c.line));
            EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("已复制到 ") + c.file + ".bad"));
            // Holds for the last case too, where three faults in different places are joined into
            // a single line.
            EXPECT_EQ(log.Count(LogLevel::Error), 1) << "one line for the file";
        }
        EXPECT_EQ(ReadBytes(path + ".bad"), bytes);
        // Read again (the next start, the file still as it was): a copy of its own, the first kept.
        c.readsDefault();
        EXPECT_EQ(ReadBytes(path + ".bad"), bytes);
        EXPECT_EQ(ReadBytes(path + ".bad1"), bytes);
        // Both names are freed, because several cases use the key layout file and each expects its
        // first copy at .bad.
        fs::remove(path + ".bad");
        fs::remove(path + ".bad1");
    }

    // What the game writes itself holds every field and nothing else: no copy, no line.
    fs::remove_all(SaveSystem::FolderPath());
    ASSERT_TRUE(SaveSystem::创建具体存档(存档类基本{}));
    ASSERT_TRUE(SaveSystem::创建具体存档(存档类设置{}));
    ASSERT_TRUE(SaveSystem::创建具体存档(存档类键位{}));
    ASSERT_TRUE(SaveSystem::创建具体存档(存档类奖励{}));
    ASSERT_TRUE(SaveSystem::创建具体存档(存档类玩法{}));
    LogCapture log;
    SaveSystem::读取基本存档();
    SaveSystem::读取设置存档();
    SaveSystem::读取键位存档();
    SaveSystem::读取奖励存档();
    SaveSystem::读取玩法存档();
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    // extension() gives the part after the last dot, so a copy named game_Base101.txt.bad would
    // show up as ".bad".
    for (const auto& entry : fs::directory_iterator(SaveSystem::FolderPath()))
        EXPECT_EQ(entry.path().extension(), ".txt") << entry.path();
}

// A run that only looks (the launcher's --help) reads what it can, moves and copies nothing, and
// notes each fault for its caller to show; a data folder that is missing is not made.
TEST_F(SectionSaveTest, ARunThatOnlyLooksLeavesEveryFileAsItFindsIt) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* problem;
        // An empty list and nullopt mean different things here: a record whose keys took their
        // default, and no record at all.
        std::optional<std::vector<int>> keys;  // what the record reads as; nullopt: no record
    };
    const Case cases[] = {
        {"cut short", "garbage", "已损坏（", std::nullopt},
        {"a field of the wrong type", SaveSystem::EncodeSectionFile(R"({"电脑按键":"J","手机键位":[],"手机按键缩放":[]})"),
         "有1个字段类型不符", std::vector<int>{}},
        {"a damaged position key",
         SaveSystem::EncodeSectionFile(R"({"电脑按键":[122],"手机键位":[{"Q":1,"y":2}],"手机按键缩放":[]})"),
         "\"手机键位\"[0]有未知字段\"Q\"，缺少字段\"x\"", std::vector<int>{122}},
    };
    const std::string path = SaveSystem::FilePath(SaveSystem::kKeyLayoutFile);
    // The setting belongs to DataFolder and not to this test's folder, so it is switched back at
    // the end; left on, it would also govern the tests that run later in the same process.
    engine::DataFolder::SetLookOnly(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(path, c.bytes);
        // The list of faults grows from read to read, so each case compares with its length just
        // before and looks at the last entry.
        const size_t before = SaveSystem::LookedAtFaults().size();
        LogCapture log;
        std::shared_ptr<存档类键位> layout = SaveSystem::读取键位存档();
        ASSERT_EQ(layout != nullptr, c.keys.has_value());
        if (layout) {
            EXPECT_EQ(layout->电脑按键, *c.keys);
        }
        EXPECT_TRUE(log.Contains(LogLevel::Error, "只查看"));
        const std::vector<SaveSystem::LookedAtFault> faults = SaveSystem::LookedAtFaults();
        ASSERT_EQ(faults.size(), before + 1);
        EXPECT_EQ(faults.back().file, SaveSystem::kKeyLayoutFile);
        EXPECT_NE(faults.back().problem.find(c.problem), std::string::npos) << faults.back().problem;
        // In a normal run the first case would be moved and the other two copied to a .bad name.
        // Here the bytes stay in place and the loop below finds no second file.
        EXPECT_EQ(ReadBytes(path), c.bytes);
        for (const auto& entry : fs::directory_iterator(SaveSystem::FolderPath()))
            EXPECT_EQ(entry.path().filename(), SaveSystem::kKeyLayoutFile) << "a file was kept aside";
    }
    fs::remove_all(folder_.path());
    // With the data folder gone the read gives no record, and it must not bring the folder back on
    // its way.
    EXPECT_EQ(SaveSystem::读取键位存档(), nullptr);
    EXPECT_FALSE(fs::exists(folder_.path())) << "the missing data folder was made";
    engine::DataFolder::SetLookOnly(false);
}

// A file whose existence cannot be checked (here a link that points at itself) may still hold the
// player's save: it is an error, not the quiet line of a missing file, and nothing replaces it.
TEST_F(SectionSaveTest, ASectionFileThatCannotBeCheckedIsAnError) {
    const struct {
        // The failure text is kept without its ending, because both lines begin with it: the error
        // goes on with a colon and the reason, the line for a missing file with ！！.
        const char* file;
        const char* failed;
    } cases[] = {
        {SaveSystem::kBaseFile, "基本部分读档失败"},   {SaveSystem::kSettingsFile, "设置部分读档失败"},
        {SaveSystem::kKeyLayoutFile, "键位部分读档失败"}, {SaveSystem::kRewardFile, "奖励读档失败"},
        {SaveSystem::kPlayFile, "玩法读档失败"},
    };
    fs::create_directories(SaveSystem::FolderPath());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = SaveSystem::FilePath(c.file);
        // The target is a relative name and resolves inside the same folder, so the link leads to
        // itself and following it fails with an error instead of "not found".
        fs::create_symlink(c.file, path);

        LogCapture log;
        EXPECT_FALSE(ReadSectionOf(c.file));
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string(c.failed) + "：无法检查存档文件 " + c.file));
        EXPECT_FALSE(log.Contains(LogLevel::Info, std::string(c.failed) + "！！")) << "not reported as missing";
        EXPECT_TRUE(fs::is_symlink(path));
        // symlink_status looks at the link itself. A link moved to the new name would point at a
        // file that no longer exists, and a plain exists() would follow it and miss it.
        EXPECT_FALSE(fs::exists(fs::symlink_status(path + SaveSystem::kDamagedSuffix))) << "nothing moved aside";
    }
}

TEST_F(SectionSaveTest, DecoderWorksOnBytesAloneAndIgnoresBytesAfterTheEnd) {
    std::string reason;
    // The end byte closes the record, so the eight bytes after it are neither read nor reported as
    // damage.
    auto object = SaveSystem::DecodeSectionFile(SaveSystem::EncodeSectionFile(R"({"a":1})") + "trailing", reason);
    ASSERT_TRUE(object.has_value()) << reason;
    EXPECT_EQ((*object)["a"], 1);

    // An empty text is a valid result: the optional holds a string of length 0, which a caller
    // must tell apart from a failed decode.
    auto text = NrbfString::Decode(NrbfString::Encode(""), reason);
    ASSERT_TRUE(text.has_value());
    EXPECT_TRUE(text->empty());
}

}  // namespace
