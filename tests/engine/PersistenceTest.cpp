#include <algorithm>
#include <bit>
#include <cfloat>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/AtomicFile.h"
#include "engine/DataFolder.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/headless/ScratchDataFolder.h"
#include "tests/support/AsideNames.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A fresh folder per test, removed afterwards. These tests pick the data folder themselves (or
// test how it is found), so they start with no override.
class PersistenceFolder : public testing::Test {
protected:
    void SetUp() override { DataFolder::SetOverride(""); }

    std::string In(const std::string& name) const { return folder_.In(name); }

    std::vector<std::string> FilesIn(const fs::path& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    static void WriteRaw(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    ScratchDataFolder folder_{"persistence"};
};

// Sets (or with nullopt removes) environment variables for one test and puts them back after.
class ScopedEnvironment {
public:
    void Set(const char* name, std::optional<std::string> value) {
        const char* old = std::getenv(name);
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnvironment() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second) {
                setenv(it->first.c_str(), it->second->c_str(), 1);
            } else {
                unsetenv(it->first.c_str());
            }
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

using DataFolderTest = PersistenceFolder;

TEST_F(DataFolderTest, ResolvesTheFirstSetLocationAndCreatesIt) {
    const std::string root = folder_.path().string();
    struct Case {
        const char* what;
        std::optional<std::string> dataDir, xdgDataHome, home;
        std::string expected;
    };
    const Case cases[] = {
        {"test variable wins", root + "/test", root + "/xdg", root + "/home", root + "/test"},
        {"XDG data home", std::nullopt, root + "/xdg", root + "/home", root + "/xdg/inkstorm"},
        {"empty test variable is unset", "", root + "/xdg", root + "/home", root + "/xdg/inkstorm"},
        {"trailing slashes dropped", std::nullopt, root + "/xdg2//", root + "/home", root + "/xdg2/inkstorm"},
        {"relative XDG data home ignored", std::nullopt, "relative/xdg", root + "/home",
         root + "/home/.local/share/inkstorm"},
        {"empty XDG data home ignored", std::nullopt, "", root + "/home2/", root + "/home2/.local/share/inkstorm"},
        {"test variable without trailing slash", root + "/slash/", std::nullopt, std::nullopt, root + "/slash"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedEnvironment environment;
        environment.Set("INKSTORM_DATA_DIR", c.dataDir);
        environment.Set("XDG_DATA_HOME", c.xdgDataHome);
        environment.Set("HOME", c.home);
        EXPECT_EQ(DataFolder::Path(), c.expected);
        EXPECT_TRUE(fs::is_directory(c.expected));
        EXPECT_EQ(DataFolder::FilePath("prefs.json"), c.expected + "/prefs.json");
    }
}

TEST_F(DataFolderTest, OverrideWinsUntilCleared) {
    ScopedEnvironment environment;
    environment.Set("INKSTORM_DATA_DIR", In("from-environment"));
    DataFolder::SetOverride(In("overridden") + "/");
    EXPECT_EQ(DataFolder::Path(), In("overridden"));
    EXPECT_TRUE(fs::is_directory(In("overridden")));
    DataFolder::SetOverride("");
    EXPECT_EQ(DataFolder::Path(), In("from-environment"));

    // A folder removed behind its back is made again.
    fs::remove_all(In("from-environment"));
    EXPECT_EQ(DataFolder::Path(), In("from-environment"));
    EXPECT_TRUE(fs::is_directory(In("from-environment")));
}

TEST_F(DataFolderTest, FolderThatCannotBeCreatedIsLogged) {
    WriteRaw(In("a-file"), "x");
    DataFolder::SetOverride(In("a-file") + "/data");
    LogCapture capture;
    EXPECT_EQ(DataFolder::Path(), In("a-file") + "/data");
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "data folder"));
}

// The test fixtures' data folder: fresh and empty, the data folder while it lives, and gone with
// the override after (a leftover override would send later tests' files into a removed folder).
TEST(ScratchDataFolderTest, IsAFreshDataFolderWhileItLivesAndLeavesNothingBehind) {
    std::string first;
    {
        ScratchDataFolder scratch("scratch");
        first = scratch.path().string();
        EXPECT_TRUE(fs::is_directory(scratch.path()));
        EXPECT_TRUE(fs::is_empty(scratch.path()));
        EXPECT_EQ(DataFolder::Path(), first);
        EXPECT_EQ(scratch.In("prefs.json"), first + "/prefs.json");
        fs::create_directories(scratch.In("inside"));
        ASSERT_TRUE(WriteFileAtomic(scratch.In("inside/file"), "x"));
    }
    EXPECT_FALSE(fs::exists(first));
    EXPECT_NE(DataFolder::Path(), first);

    ScratchDataFolder next("scratch");
    EXPECT_NE(next.path().string(), first);
    EXPECT_TRUE(fs::is_empty(next.path()));
}

using AtomicFileTest = PersistenceFolder;

TEST_F(AtomicFileTest, WritesAndReplacesWholeFiles) {
    const std::string path = In("save.json");
    std::string binary("a\0b\xff\n", 5);
    std::string large(1 << 20, 'x');
    for (const std::string& content : {std::string("first"), std::string("second, longer"), std::string(), binary, large,
                                       std::string("short")}) {
        ASSERT_TRUE(WriteFileAtomic(path, content));
        std::optional<std::string> read = ReadWholeFile(path);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(*read, content);
        // Nothing but the target is left in the folder.
        EXPECT_EQ(FilesIn(folder_.path()), std::vector<std::string>{"save.json"});
    }
}

TEST_F(AtomicFileTest, FailedWriteKeepsTheOldTargetAndLeavesNoTemporary) {
    // The target is a folder, so the final rename fails after the temporary file was written.
    fs::create_directories(In("target"));
    WriteRaw(In("target") + "/inside", "kept");
    LogCapture capture;
    EXPECT_FALSE(WriteFileAtomic(In("target"), "new content"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "target"));
    EXPECT_TRUE(fs::is_directory(In("target")));
    EXPECT_EQ(ReadWholeFile(In("target") + "/inside"), "kept");
    EXPECT_EQ(FilesIn(folder_.path()), std::vector<std::string>{"target"});
}

TEST_F(AtomicFileTest, WriteIntoMissingFolderFails) {
    LogCapture capture;
    EXPECT_FALSE(WriteFileAtomic(In("missing") + "/file", "x"));
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    EXPECT_FALSE(fs::exists(In("missing")));
}

TEST_F(AtomicFileTest, ReadingMissingOrUnreadableGivesNothing) {
    LogCapture capture;
    EXPECT_EQ(ReadWholeFile(In("missing")), std::nullopt);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 0) << "a missing file is an ordinary case";
    EXPECT_EQ(ReadWholeFile(folder_.path().string()), std::nullopt);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
}

using KeyValueStoreTest = PersistenceFolder;

TEST_F(KeyValueStoreTest, ValuesSurviveAReload) {
    const std::string path = In("prefs.json");
    const std::vector<float> floats = {0.0f, 0.1f, 1.0f, -2.5f, 1e-45f, FLT_MAX, -FLT_MAX, 16777216.0f, 3.0e-39f};
    const std::vector<std::string> strings = {"", "plain", "quote \" and \\ backslash", "line\nbreak\ttab\x01",
                                              "中文 é 😀"};
    {
        KeyValueStore store(path);
        for (size_t i = 0; i < floats.size(); ++i) store.SetFloat("float" + std::to_string(i), floats[i]);
        for (size_t i = 0; i < strings.size(); ++i) store.SetString("string" + std::to_string(i), strings[i]);
        store.SetInt("int min", INT_MIN);
        store.SetInt("int max", INT_MAX);
        store.SetInt("int", -7);
    }
    KeyValueStore reloaded(path);
    for (size_t i = 0; i < floats.size(); ++i) {
        EXPECT_EQ(std::bit_cast<uint32_t>(reloaded.GetFloat("float" + std::to_string(i), 99.0f)),
                  std::bit_cast<uint32_t>(floats[i]))
            << floats[i];
    }
    for (size_t i = 0; i < strings.size(); ++i) EXPECT_EQ(reloaded.GetString("string" + std::to_string(i)), strings[i]);
    EXPECT_EQ(reloaded.GetInt("int min"), INT_MIN);
    EXPECT_EQ(reloaded.GetInt("int max"), INT_MAX);
    EXPECT_EQ(reloaded.GetInt("int"), -7);
}

TEST_F(KeyValueStoreTest, ReadsByKindTheSameBeforeAndAfterAReload) {
    const std::string path = In("prefs.json");
    KeyValueStore store(path);
    store.SetFloat("whole float", 3.0f);
    store.SetFloat("fraction", 2.5f);
    store.SetFloat("huge", 1e20f);
    store.SetInt("int", 7);
    store.SetString("text", "12");
    KeyValueStore reloaded(path);
    for (KeyValueStore* s : {&store, &reloaded}) {
        SCOPED_TRACE(s == &store ? "in memory" : "reloaded");
        EXPECT_EQ(s->GetInt("whole float", -1), 3);
        EXPECT_EQ(s->GetInt("fraction", -1), -1);
        EXPECT_EQ(s->GetInt("huge", -1), -1);
        EXPECT_EQ(s->GetFloat("fraction", -1), 2.5f);
        EXPECT_EQ(s->GetFloat("int", -1), 7.0f);
        EXPECT_EQ(s->GetInt("text", -1), -1);
        EXPECT_EQ(s->GetFloat("text", -1), -1.0f);
        EXPECT_EQ(s->GetString("int", "fallback"), "fallback");
        EXPECT_EQ(s->GetString("text", "fallback"), "12");
        EXPECT_EQ(s->GetString("absent", "fallback"), "fallback");
        EXPECT_EQ(s->GetInt("absent", 4), 4);
        EXPECT_TRUE(s->HasKey("text"));
        EXPECT_FALSE(s->HasKey("absent"));
    }
}

TEST_F(KeyValueStoreTest, WritesOneOrderedObject) {
    const std::string path = In("prefs.json");
    KeyValueStore store(path);
    store.SetString("b", "x");
    store.SetFloat("c", 0.5f);
    store.SetInt("a", 1);
    store.SetInt("a", 2);  // replaced, not added
    EXPECT_EQ(ReadWholeFile(path), R"({"a":2,"b":"x","c":0.5})");
}

TEST_F(KeyValueStoreTest, DeletionsAreSaved) {
    const std::string path = In("prefs.json");
    KeyValueStore store(path);
    store.SetInt("keep", 1);
    store.SetInt("drop", 2);
    store.DeleteKey("drop");
    store.DeleteKey("never there");
    EXPECT_FALSE(KeyValueStore(path).HasKey("drop"));
    EXPECT_TRUE(KeyValueStore(path).HasKey("keep"));
    store.DeleteAll();
    EXPECT_FALSE(KeyValueStore(path).HasKey("keep"));
    EXPECT_EQ(ReadWholeFile(path), "{}");
}

TEST_F(KeyValueStoreTest, WithoutAutoSaveOnlySaveWrites) {
    const std::string path = In("prefs.json");
    KeyValueStore store(path, /*autoSave=*/false);
    store.SetInt("score", 10);
    store.SetString("name", "x");
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(store.GetInt("score"), 10);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(KeyValueStore(path).GetInt("score"), 10);
    store.SetInt("score", 11);
    EXPECT_EQ(KeyValueStore(path).GetInt("score"), 10);
}

TEST_F(KeyValueStoreTest, LoadsOnFirstUse) {
    const std::string path = In("prefs.json");
    KeyValueStore store(path);
    WriteRaw(path, R"({"written":"after construction"})");
    EXPECT_EQ(store.GetString("written"), "after construction");
}

TEST_F(KeyValueStoreTest, DamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    const std::string damaged[] = {
        "{\"a\":1",                                // cut short
        "",                                        // empty
        "[1,2]",                                   // not an object
        "\"text\"",                                // not an object
        "{\"a\":\"\xff\"}",                        // not UTF-8
        std::string(100, '[') + std::string(100, ']'),  // too deep
    };
    const std::string path = In("prefs.json");
    for (const std::string& content : damaged) {
        SCOPED_TRACE(content);
        fs::remove(path + ".bad");
        WriteRaw(path, content);
        LogCapture capture;
        KeyValueStore store(path);
        EXPECT_EQ(store.GetInt("a", -1), -1);
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "damaged"));
        EXPECT_FALSE(fs::exists(path));
        EXPECT_EQ(ReadWholeFile(path + ".bad"), content);
        store.SetInt("a", 5);
        EXPECT_EQ(KeyValueStore(path).GetInt("a", -1), 5);
    }
}

TEST_F(KeyValueStoreTest, DamagedFileThatCannotBeMovedIsNotReportedAsMovedNorWrittenOver) {
    const std::string path = In("prefs.json");
    WriteRaw(path, "{\"a\":1");
    fs::create_directories(path + ".bad/blocked");  // a non-empty folder is in the way of the move
    {
        LogCapture capture;
        KeyValueStore store(path);
        EXPECT_EQ(store.GetInt("a", -1), -1);
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "was moved to " + path + ".bad1"));
        EXPECT_EQ(ReadWholeFile(path + ".bad1"), "{\"a\":1");
    }

    fs::remove(path + ".bad1");
    WriteRaw(path, "{\"a\":1");
    TakeEveryAsideName(path);
    LogCapture capture;
    KeyValueStore store(path);
    EXPECT_EQ(store.GetInt("a", -1), -1);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "cannot be moved"));
    EXPECT_FALSE(capture.Contains("was moved"));
    store.SetInt("a", 5);
    EXPECT_EQ(ReadWholeFile(path), "{\"a\":1");
}

TEST_F(KeyValueStoreTest, EntryOfAnotherKindIsSkipped) {
    const std::string path = In("prefs.json");
    WriteRaw(path, R"({"flag":true,"list":[1],"score":3,"big":4294967296})");
    LogCapture capture;
    KeyValueStore store(path);
    EXPECT_EQ(store.GetInt("score"), 3);
    EXPECT_EQ(store.GetFloat("big"), 4294967296.0f);
    EXPECT_FALSE(store.HasKey("flag"));
    EXPECT_FALSE(store.HasKey("list"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "\"flag\""));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "\"list\""));
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
    EXPECT_TRUE(fs::exists(path));
}

TEST_F(KeyValueStoreTest, StringThatIsNotUtf8DoesNotDamageTheFile) {
    const std::string path = In("prefs.json");
    KeyValueStore store(path);
    store.SetInt("score", 8);
    store.SetString("name", "bad \xff byte");
    LogCapture capture;
    KeyValueStore reloaded(path);
    EXPECT_EQ(reloaded.GetInt("score"), 8);
    EXPECT_EQ(reloaded.GetString("name"), "bad \xEF\xBF\xBD byte");
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
}

TEST_F(KeyValueStoreTest, NonFiniteFloatIsRefused) {
    const std::string path = In("prefs.json");
    KeyValueStore store(path);
    store.SetFloat("volume", 0.5f);
    LogCapture capture;
    store.SetFloat("volume", std::numeric_limits<float>::quiet_NaN());
    store.SetFloat("volume", std::numeric_limits<float>::infinity());
    EXPECT_EQ(capture.Count(LogLevel::Warning), 2);
    EXPECT_EQ(KeyValueStore(path).GetFloat("volume"), 0.5f);
}

TEST_F(KeyValueStoreTest, FailedSaveKeepsTheValuesInMemory) {
    KeyValueStore store(In("missing") + "/prefs.json", /*autoSave=*/false);
    store.SetInt("score", 3);
    LogCapture capture;
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    EXPECT_EQ(store.GetInt("score"), 3);
}

TEST_F(KeyValueStoreTest, DefaultStoreLivesInTheDataFolder) {
    DataFolder::SetOverride(In("first"));
    KeyValueStore::Default().SetInt("level", 4);
    EXPECT_EQ(KeyValueStore::Default().Path(), In("first") + "/prefs.json");
    EXPECT_EQ(KeyValueStore(In("first") + "/prefs.json").GetInt("level"), 4);

    DataFolder::SetOverride(In("second"));
    EXPECT_EQ(KeyValueStore::Default().Path(), In("second") + "/prefs.json");
    EXPECT_FALSE(KeyValueStore::Default().HasKey("level"));
}

}  // namespace
}  // namespace engine
