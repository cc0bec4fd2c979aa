/*
 * Checks the code that keeps data on disk: finding the data folder, replacing files in one step,
 * keeping damaged files aside, holding the log file to its limit, and the key-value store. Tests
 * typically plant files with raw writes, run the code, then compare its results, the messages a
 * LogCapture collected and what is left in the folder. The override, the environment and the open
 * log file are shared by the whole process, so scoped objects or closing calls put them back.
 */
#include <algorithm>
#include <bit>
#include <cfloat>
#include <climits>
#include <cstdlib>
#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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
    // The scratch folder makes itself the data folder when it is built, which happens before
    // SetUp, so clearing the override here undoes that.
    void SetUp() override { DataFolder::SetOverride(""); }

    std::string In(const std::string& name) const { return folder_.In(name); }

    // Lists one level only, folders included. Sorting is needed because a directory is walked in
    // no fixed order and the tests compare whole lists.
    std::vector<std::string> FilesIn(const fs::path& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Puts bytes on disk without the code under test, replacing what was there. The unnamed stream
    // closes at the end of the statement, so the file is complete before the next line of a test
    // reads it.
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
        // Copied at once, as the pointer from getenv may go stale when the variable is changed
        // below.
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        // An empty string and nullopt differ: the first leaves a variable that is set but empty,
        // the second leaves none.
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnvironment() {
        // Undone backwards because one name may have been set twice: going from 1 to 2 to 3 saves
        // 1 and then 2, and only the reverse order ends at 1.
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
    // The order is INKSTORM_DATA_DIR as it stands, then XDG_DATA_HOME with /inkstorm added, then
    // HOME with /.local/share/inkstorm added. An empty value counts as not set, and a relative
    // XDG_DATA_HOME is passed over, so "relative/xdg" leads to the home folder.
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
        // Lives for one round, so the next case starts from the original environment.
        ScopedEnvironment environment;
        environment.Set("INKSTORM_DATA_DIR", c.dataDir);
        environment.Set("XDG_DATA_HOME", c.xdgDataHome);
        environment.Set("HOME", c.home);
        // Asking for the path also makes the folder, including missing levels in between such as
        // .local/share.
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
    // The path is the same as before, but having made the folder once must not keep a later call
    // from making it again.
    EXPECT_EQ(DataFolder::Path(), In("from-environment"));
    EXPECT_TRUE(fs::is_directory(In("from-environment")));
}

TEST_F(DataFolderTest, FolderThatCannotBeCreatedIsLogged) {
    // A plain file stands where a parent folder is needed, so creating the folder fails. The path
    // still comes back unchanged, and the failure shows in the log instead.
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

    // The same label must give another path, so a label alone does not name the folder.
    ScratchDataFolder next("scratch");
    EXPECT_NE(next.path().string(), first);
    EXPECT_TRUE(fs::is_empty(next.path()));
}

using AtomicFileTest = PersistenceFolder;

TEST_F(AtomicFileTest, WritesAndReplacesWholeFiles) {
    const std::string path = In("save.json");
    // The length 5 is stated because the text holds a NUL, where a plain literal would end.
    std::string binary("a\0b\xff\n", 5);
    std::string large(1 << 20, 'x');
    // Sizes go up and down, so an old tail would show if a shorter text, such as 5 bytes after 1
    // MiB, did not replace the whole file. An empty file must read as an empty string, not as
    // nothing.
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
    // Read again afterwards to show that the folder was not emptied to make room for the new file.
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
    // Something exists at this path but cannot be read as a file, so unlike the missing one it
    // brings a warning.
    EXPECT_EQ(ReadWholeFile(folder_.path().string()), std::nullopt);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
}

// What the reader refuses it refuses before allocating or opening: a 100 GiB sparse file, a named
// pipe (opening one would wait for a writer), a folder, and a file one byte past the limit.
TEST_F(AtomicFileTest, ReadRefusesWhatItCannotUseWithoutOpeningIt) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
        size_t limit;
        ReadStatus status;
    };
    // resize_file only raises the size, so the 100 GiB take no real space where the file system
    // keeps sparse files; the ull suffix is needed because 100 << 30 does not fit an int. The two
    // cases with limit 4 fix the boundary: four bytes pass, five do not.
    const Case cases[] = {
        {"sparse 100 GiB", [](const std::string& p) { WriteRaw(p, ""); fs::resize_file(p, 100ull << 30); },
         kMaxReadBytes, ReadStatus::TooLarge},
        {"named pipe", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }, kMaxReadBytes,
         ReadStatus::NotRegular},
        {"folder", [](const std::string& p) { fs::create_directories(p); }, kMaxReadBytes, ReadStatus::Folder},
        {"one past the limit", [](const std::string& p) { WriteRaw(p, "12345"); }, 4, ReadStatus::TooLarge},
        {"at the limit", [](const std::string& p) { WriteRaw(p, "1234"); }, 4, ReadStatus::Ok},
        {"missing", [](const std::string&) {}, kMaxReadBytes, ReadStatus::Missing},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = In("file" + std::to_string(n++));
        c.make(path);
        // Runs on a second thread so that a blocked open shows up as a time-out instead of hanging
        // the test. The writer end below is needed even after the failure is noted, because get()
        // waits for that thread.
        std::future<FileRead> reading = std::async(std::launch::async, [&] { return ReadFile(path, c.limit); });
        if (reading.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            ADD_FAILURE() << "the read blocks";
            close(open(path.c_str(), O_WRONLY | O_NONBLOCK));  // a writer end lets a blocked open go on
        }
        FileRead read = reading.get();
        EXPECT_EQ(read.status, c.status) << read.problem;
        // A refusal must hand back no bytes, not the part that fits the limit.
        EXPECT_EQ(read.bytes, c.status == ReadStatus::Ok ? "1234" : "");
    }
}

// The temporary files a killed write left are removed; those of a running process (this one, the
// first process) and files that only look alike stay.
TEST_F(AtomicFileTest, StaleTemporaryFilesOfEndedProcessesAreRemoved) {
    // Yields the number of a process that has ended. waitpid is part of that: until a child is
    // collected it remains as a zombie and its number still counts as taken.
    pid_t child = fork();
    // _exit leaves without running exit handlers or flushing the buffers copied from the parent.
    if (child == 0) _exit(0);
    ASSERT_GT(child, 0);
    waitpid(child, nullptr, 0);
    const std::string dead = std::to_string(child);
    // The full pattern is .tmp, a process number, a dash and a counter. Three names here miss it,
    // by a letter for the number, no dash, or no counter. The names with this process and process
    // 1 are well formed, but their owners still run.
    const std::string kept[] = {"save.txt", "save.txt.tmp" + std::to_string(getpid()) + "-3", "save.txt.tmp1-0",
                                "save.txt.tmpx-1", "save.txt.tmp" + dead, "save.txt.tmp" + dead + "-"};
    for (const std::string& name : kept) WriteRaw(In(name), "kept");
    WriteRaw(In("save.txt.tmp" + dead + "-0"), "left by a killed save");
    WriteRaw(In("prefs.json.tmp" + dead + "-12"), "left by a killed save");
    // Has the full pattern but is a folder, so it stays and is not in the count of 2.
    fs::create_directories(In("folder.tmp" + dead + "-1"));

    EXPECT_EQ(RemoveStaleTemporaryFiles(folder_.path().string()), 2);
    std::vector<std::string> expected(std::begin(kept), std::end(kept));
    expected.push_back("folder.tmp" + dead + "-1");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FilesIn(folder_.path()), expected);
}

// Each damaged file kept aside takes a name of its own: a later one never replaces an earlier copy,
// whether it is moved there or copied there.
TEST_F(AtomicFileTest, ACopyKeptAsideIsNeverReplaced) {
    const std::string path = In("save.json");
    const std::string expected[] = {"first damage", "second damage", "third damage", "fourth damage"};
    for (int n = 0; n < 4; ++n) {
        WriteRaw(path, expected[n]);
        // Even rounds move the file; odd rounds copy it and leave the original for the next round
        // to overwrite. Both draw names from one series: .bad, .bad1, .bad2, .bad3.
        const std::optional<std::string> aside =
            n % 2 == 0 ? MoveAside(path) : KeepCopyAside(path, expected[n]);
        ASSERT_TRUE(aside.has_value());
        EXPECT_EQ(*aside, path + ".bad" + (n == 0 ? "" : std::to_string(n)));
    }
    // Read only after the last round, so a later copy that replaced an earlier one would show.
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(ReadWholeFile(path + ".bad" + (n == 0 ? "" : std::to_string(n))), expected[n]) << n;
    }
}

using LogFileTest = PersistenceFolder;

// The log file is held to its limit: an old file too large is cut when opened, and writing on cuts
// it again, each time to its newest whole lines.
TEST_F(LogFileTest, TheLogFileKeepsItsNewestLinesWithinTheLimit) {
    const std::string path = In("inkstorm.log");
    std::string old;
    // Ten lines of 18 bytes and ninety of 19 make 1890 bytes, far over the limit of 400.
    for (int i = 0; i < 100; ++i) old += "[info] old line " + std::to_string(i) + "\n";
    WriteRaw(path, old);
    // Set before opening, since opening is what cuts the old file.
    Log::SetFileLimit(400);
    ASSERT_TRUE(Log::OpenFile(path));
    std::string opened = ReadWholeFile(path).value_or("");
    EXPECT_LE(opened.size(), 400u);
    EXPECT_TRUE(opened.ends_with("[info] old line 99\n"));
    // A cut in the middle of a line would leave a torn start, which this check rules out.
    EXPECT_TRUE(opened.starts_with("[info] old line "));

    // Nearly 20000 bytes pass through, so the file has to be cut many times. The size is checked
    // after each line because the limit must hold in between, not just at the end.
    for (int i = 0; i < 1000; ++i) {
        Log::Info("new line " + std::to_string(i));
        ASSERT_LE(fs::file_size(path), 400u) << "after line " << i;
    }
    // An empty path closes the file. The open file and the limit are process-wide, so both are
    // reset for the tests that follow.
    Log::OpenFile("");
    Log::SetFileLimit(Log::kDefaultFileLimit);
    std::string last = ReadWholeFile(path).value_or("");
    EXPECT_TRUE(last.starts_with("[info] new line ")) << last;
    EXPECT_TRUE(last.ends_with("[info] new line 999\n")) << last;
    EXPECT_EQ(FilesIn(folder_.path()), std::vector<std::string>{"inkstorm.log"});
}

TEST_F(LogFileTest, ANamedPipeForTheLogFileIsNotOpened) {
    const std::string path = In("inkstorm.log");
    ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
    std::future<bool> opening = std::async(std::launch::async, [&] { return Log::OpenFile(path); });
    if (opening.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "the open blocks";
        // Opening the reading end lets a blocked writer go on; without it get() would wait for
        // ever.
        close(open(path.c_str(), O_RDONLY | O_NONBLOCK));
    }
    EXPECT_FALSE(opening.get());
    Log::OpenFile("");
}

// A link at the log's name is never written through, a symbolic one or a hard one (the file has
// another name, which is some other file of the player's): it is moved aside as it is (still
// naming its file, which stays untouched) and the log starts as a fresh file of its own.
TEST_F(LogFileTest, ALinkForTheLogFileIsMovedAsideAndTheLogStartsAfresh) {
    struct Case {
        const char* name;
        std::function<void(const std::string& other, const std::string& path)> link;
        const char* line;
        std::function<bool(const std::string& other, const std::string& aside)> stillTheLink;
    };
    // A symbolic link can be told by its type, but a hard link looks like any other file, so its
    // check asks whether the moved name and the other name still lead to the same file.
    const Case cases[] = {
        {"symbolic link", [](const std::string& other, const std::string& path) { fs::create_symlink(other, path); },
         "was a symbolic link: moved to ",
         [](const std::string&, const std::string& aside) { return fs::is_symlink(aside); }},
        {"hard link", [](const std::string& other, const std::string& path) { fs::create_hard_link(other, path); },
         "was a hard link (one of 2 names of a file): moved to ",
         [](const std::string& other, const std::string& aside) { return fs::equivalent(other, aside); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = In(std::string(c.name) + ".log");
        const std::string other = In(std::string(c.name) + "-someone-elses-file");
        WriteRaw(other, "not the game's\n");
        c.link(other, path);
        // Takes the first aside name, so the link has to go to .bad1 and this copy has to survive.
        WriteRaw(path + ".bad", "an older copy");
        {
            LogCapture capture;
            ASSERT_TRUE(Log::OpenFile(path));
            Log::Info("a line of this run");
            Log::OpenFile("");
            EXPECT_TRUE(capture.Contains(LogLevel::Warning, c.line + path + ".bad1"));
        }
        EXPECT_EQ(ReadWholeFile(other), "not the game's\n");
        EXPECT_FALSE(fs::is_symlink(path));
        // A count of 1 means that the new log shares its contents with no other name.
        EXPECT_EQ(fs::hard_link_count(path), 1u);
        EXPECT_TRUE(c.stillTheLink(other, path + ".bad1"));
        EXPECT_EQ(ReadWholeFile(path + ".bad"), "an older copy");
        const std::string log = ReadWholeFile(path).value_or("");
        EXPECT_TRUE(log.find("[info] a line of this run\n") != std::string::npos) << log;
    }

    // A log of its own (one name) is appended to as it is.
    const std::string own = In("own.log");
    // An ordinary file keeps its earlier line in front of the new one, so opening neither empties
    // it nor moves it.
    WriteRaw(own, "[info] an earlier run\n");
    LogCapture capture;
    ASSERT_TRUE(Log::OpenFile(own));
    Log::Info("this run");
    Log::OpenFile("");
    EXPECT_EQ(ReadWholeFile(own), "[info] an earlier run\n[info] this run\n");
    EXPECT_FALSE(fs::exists(own + ".bad"));
    EXPECT_FALSE(capture.Contains("moved to"));
}

using KeyValueStoreTest = PersistenceFolder;

TEST_F(KeyValueStoreTest, ValuesSurviveAReload) {
    const std::string path = In("prefs.json");
    const std::vector<float> floats = {0.0f, 0.1f, 1.0f, -2.5f, 1e-45f, FLT_MAX, -FLT_MAX, 16777216.0f, 3.0e-39f};
    const std::vector<std::string> strings = {"", "plain", "quote \" and \\ backslash", "line\nbreak\ttab\x01",
                                              "中文 é 😀"};
    {
        // The inner block ends this store before the file is read again, so the values below can
        // come only from disk. Auto-save is the default, which is why there is no call to Save.
        KeyValueStore store(path);
        for (size_t i = 0; i < floats.size(); ++i) store.SetFloat("float" + std::to_string(i), floats[i]);
        for (size_t i = 0; i < strings.size(); ++i) store.SetString("string" + std::to_string(i), strings[i]);
        store.SetInt("int min", INT_MIN);
        store.SetInt("int max", INT_MAX);
        store.SetInt("int", -7);
    }
    KeyValueStore reloaded(path);
    for (size_t i = 0; i < floats.size(); ++i) {
        // The fallback 99 is not among the values, so a missing key cannot pass.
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
    // A whole float such as 3.0 may be written as 3 and come back as an integer, so reads go by
    // value and not by the kind first stored. GetInt therefore takes 3.0, but neither 2.5 nor
    // 1e20, which is whole yet too large for an int.
    store.SetFloat("whole float", 3.0f);
    store.SetFloat("fraction", 2.5f);
    store.SetFloat("huge", 1e20f);
    store.SetInt("int", 7);
    // Text is not turned into a number even where it looks like one, nor the int into text; both
    // reads give the fallback.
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
    // Keys come out sorted, though they were first set in the order b, c, a.
    EXPECT_EQ(ReadWholeFile(path), R"({"a":2,"b":"x","c":0.5})");
}

TEST_F(KeyValueStoreTest, DeletionsAreSaved) {
    const std::string path = In("prefs.json");
    KeyValueStore store(path);
    store.SetInt("keep", 1);
    store.SetInt("drop", 2);
    store.DeleteKey("drop");
    store.DeleteKey("never there");
    // A new store for each question reads the file, so the answer does not come from the first
    // store's memory.
    EXPECT_FALSE(KeyValueStore(path).HasKey("drop"));
    EXPECT_TRUE(KeyValueStore(path).HasKey("keep"));
    store.DeleteAll();
    EXPECT_FALSE(KeyValueStore(path).HasKey("keep"));
    // Deleting everything leaves an empty object, not a missing file.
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
    // The 11 is only in memory so far; the file still answers 10.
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
        // Frees the first aside name, or the second round's file would go to .bad1.
        fs::remove(path + ".bad");
        WriteRaw(path, content);
        LogCapture capture;
        KeyValueStore store(path);
        // This first read loads the file, and the move aside happens as part of it, so the checks
        // below have to come after it.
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
    // A folder at .bad counts as a taken name just as a file does, so the move goes on to .bad1.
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
    // A save here would destroy the one copy of the damaged file, so the new value must not reach
    // the disk.
    store.SetInt("a", 5);
    EXPECT_EQ(ReadWholeFile(path), "{\"a\":1");
}

TEST_F(KeyValueStoreTest, EntryOfAnotherKindIsSkipped) {
    const std::string path = In("prefs.json");
    // 4294967296 is 2^32: too large for an int but exact as a float, so it is kept as a number.
    // The boolean and the list are skipped with a warning, and the file is not treated as damaged
    // but stays in place.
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
    // Written as it is, the byte would make the whole file unreadable at the next load and take
    // the score with it. The replacement character goes to disk instead.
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
    // Auto-save is off, so the one attempt to write is the explicit Save below.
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

    // The default store follows the data folder: a new override gives it another file, and the
    // level set in the first folder is not carried over.
    DataFolder::SetOverride(In("second"));
    EXPECT_EQ(KeyValueStore::Default().Path(), In("second") + "/prefs.json");
    EXPECT_FALSE(KeyValueStore::Default().HasKey("level"));
}

// A file too large to read and a named pipe are damaged files: moved aside, and the store starts
// empty and writes a fresh file.
TEST_F(KeyValueStoreTest, OversizedOrPipeFileIsMovedAsideAsDamaged) {
    const std::string path = In("prefs.json");
    for (bool pipe : {false, true}) {
        SCOPED_TRACE(pipe ? "pipe" : "sparse 100 GiB");
        // Clears the file saved by the round before, since mkfifo fails when the name exists.
        fs::remove(path);
        fs::remove(path + ".bad");
        if (pipe) {
            ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
        } else {
            WriteRaw(path, "{}");
            fs::resize_file(path, 100ull << 30);
        }
        LogCapture capture;
        KeyValueStore store(path);
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "damaged"));
        // The pipe is still a pipe under its new name, so it was moved as it is and not read into
        // a copy.
        EXPECT_EQ(fs::is_fifo(path + ".bad"), pipe);
        store.SetInt("a", 1);
        EXPECT_EQ(KeyValueStore(path).GetInt("a"), 1);
    }
}

// Values of another kind are dropped by the next save, so the file as it was is kept aside first;
// the raw text of every value that is not a string stays readable.
TEST_F(KeyValueStoreTest, ValuesOfAnotherKindKeepACopyOfTheFileAndTheirRawText) {
    const std::string path = In("prefs.json");
    const std::string content = R"({"flag":true,"list":[1,"x"],"score":3,"real":2.5,"name":"n"})";
    WriteRaw(path, content);
    KeyValueStore store(path);
    struct Case {
        const char* key;
        std::optional<std::string> raw;
    };
    // A string comes back bare, without its quotes, while other kinds come back as JSON text, so a
    // list can be read here although HasKey denies such entries.
    const Case cases[] = {{"flag", "true"}, {"list", R"([1,"x"])"}, {"score", "3"},
                          {"real", "2.5"},  {"name", "n"},          {"none", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(store.GetRawText(c.key), c.raw) << c.key;
    // This save is the first since loading and would drop the list, so the copy has to be made
    // before the file is replaced.
    store.SetInt("flag", 1);
    EXPECT_EQ(store.GetRawText("flag"), "1");
    EXPECT_EQ(ReadWholeFile(path + ".bad"), content);

    // With every name taken, no copy can be kept: the file is not written over.
    fs::remove(path + ".bad");
    WriteRaw(path, content);
    TakeEveryAsideName(path);
    LogCapture capture;
    KeyValueStore held(path);
    // Without a copy the save is held back, because writing would lose the flag and the list for
    // good.
    held.SetInt("score", 4);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "no copy"));
    EXPECT_EQ(ReadWholeFile(path), content);
}

}  // namespace
}  // namespace engine
