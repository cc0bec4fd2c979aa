#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/Content.h"
#include "engine/ContentDir.h"
#include "engine/ContentPack.h"
#include "engine/ContentTree.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const std::string& path) {
    std::string text;
    EXPECT_TRUE(ReadContentFile(path, text)) << path;
    return text;
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Two trees are the same when every node has the same kind, line, children and text.
void ExpectSameTree(const ContentTreeData& a, const ContentTreeData& b, const std::string& file) {
    ASSERT_EQ(a.nodeCount, b.nodeCount) << file;
    for (uint32_t i = 0; i < a.nodeCount; ++i) {
        const ContentNodeRecord &x = a.nodes[i], &y = b.nodes[i];
        ASSERT_EQ(x.kind, y.kind) << file << " node " << i;
        ASSERT_EQ(x.line, y.line) << file << " node " << i;
        ASSERT_EQ(x.first, y.first) << file << " node " << i;
        ASSERT_EQ(x.count, y.count) << file << " node " << i;
        ASSERT_EQ(std::string_view(a.text + x.text, x.textLength), std::string_view(b.text + y.text, y.textLength))
            << file << " node " << i;
    }
}

class ContentPackTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("inkstorm-pack-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

    fs::path dir_;
};

// The pack gives the loader exactly what the YAML reader makes of every content file, so the
// templates built from it are the same.
TEST_F(ContentPackTest, EveryContentFileComesBackAsTheTreeTheYamlReaderMakes) {
    const std::string pack = Path("content.pack");
    std::string error;
    int files = 0;
    ASSERT_TRUE(ContentPack::Write({ContentDir::Path()}, pack, error, files)) << error;
    ContentPack read;
    ASSERT_TRUE(read.Read(pack, error)) << error;
    std::vector<std::string> paths;
    ASSERT_TRUE(ListContentFiles(ContentDir::Path(), paths, error)) << error;
    ASSERT_GT(paths.size(), 100u);
    EXPECT_EQ(static_cast<size_t>(files), read.Size());
    for (const std::string& path : paths) {
        const std::string bytes = ReadFile(path);
        ContentTree tree;
        int line = 0;
        ASSERT_TRUE(ContentTree::FromYaml(bytes, tree, error, line)) << path << ": " << error;
        const ContentTreeData* packed = read.Find(bytes);
        ASSERT_NE(packed, nullptr) << path;
        ExpectSameTree(*packed, tree.Data(), path);
    }
}

// A file changed after the pack was written, or one it never saw, is not found in it (the
// loader reads it as YAML); a file the YAML reader refuses is left out, so loading it still
// reports the reader's error.
TEST_F(ContentPackTest, OnlyTheBytesAPackWasWrittenFromFindTheirTree) {
    fs::create_directories(dir_ / "content");
    const std::string good = "template: A\ncomponents: [Body]\n";
    WriteFile(Path("content/a.yaml"), good);
    WriteFile(Path("content/broken.yaml"), "template: [unclosed\n");
    std::string error;
    int files = 0;
    ASSERT_TRUE(ContentPack::Write({Path("content")}, Path("p.pack"), error, files)) << error;
    EXPECT_EQ(files, 1);
    ContentPack pack;
    ASSERT_TRUE(pack.Read(Path("p.pack"), error)) << error;
    EXPECT_NE(pack.Find(good), nullptr);
    EXPECT_EQ(pack.Find("template: B\ncomponents: [Body]\n"), nullptr);  // same length, other bytes
    EXPECT_EQ(pack.Find(good + " "), nullptr);
    EXPECT_EQ(pack.Find("template: [unclosed\n"), nullptr);
    EXPECT_EQ(pack.Find(""), nullptr);
}

// A damaged or foreign pack is refused with a reason, never read past its end.
TEST_F(ContentPackTest, ADamagedPackIsRefused) {
    fs::create_directories(dir_ / "content");
    WriteFile(Path("content/a.yaml"), "template: A\nchildren:\n  - name: B\n    components: [Body]\n");
    std::string error;
    int files = 0;
    ASSERT_TRUE(ContentPack::Write({Path("content")}, Path("good.pack"), error, files)) << error;
    const std::string good = ReadFile(Path("good.pack"));
    ASSERT_GT(good.size(), 64u);
    constexpr size_t kEntries = 24, kRecords = 24 + 32;  // after the header, after the one entry
    auto patched = [&](size_t at, uint32_t value) {
        std::string bytes = good;
        std::memcpy(bytes.data() + at, &value, sizeof value);
        return bytes;
    };
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"cut short", good.substr(0, good.size() - 1)},
        {"longer", good + "x"},
        {"another format", "INKPACK" + std::string(1, '\x02') + good.substr(8)},
        {"entry count too large", patched(8, 1000)},
        {"entry past the records", patched(kEntries + 16, 1000)},
        {"entry text past the text", patched(kEntries + 24, 1000)},
        {"child index past the tree", patched(kRecords + 16, 1000)},
        {"child pointing back", patched(kRecords + 24 + 16, 0)},
        {"unknown kind", patched(kRecords, 9)},
        {"text past the end", patched(kRecords + 24 * 2 + 8, 1u << 30)},
    };
    for (const auto& c : cases) {
        WriteFile(Path("bad.pack"), c.bytes);
        ContentPack pack;
        error.clear();
        EXPECT_FALSE(pack.Read(Path("bad.pack"), error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        EXPECT_EQ(pack.Size(), 0u) << c.what;
    }
    ContentPack missing;
    EXPECT_FALSE(missing.Read(Path("nothing.pack"), error));
}

// A folder written under a name is carried file by file: the game reads it from the pack alone
// (the browser ships no YAML beside it), each file by its path under that name, the same tree
// for two files of the same bytes; a folder written without a name carries no file.
TEST_F(ContentPackTest, AFolderWrittenUnderANameIsCarriedFileByFile) {
    fs::create_directories(dir_ / "content" / "fighters");
    fs::create_directories(dir_ / "app");
    const std::string a = "template: A\ncomponents: [Body]\n", b = "template: B\ncomponents: [Body]\n";
    WriteFile(Path("content/fighters/a.yaml"), a);
    WriteFile(Path("content/b.yml"), b);
    WriteFile(Path("content/notes.md"), "not content");
    WriteFile(Path("app/same.yaml"), a);
    std::string error;
    int files = 0;
    ASSERT_TRUE(ContentPack::Write({Path("content") + "@/content", Path("app") + "@/app-content/"}, Path("p.pack"),
                                   error, files))
        << error;
    EXPECT_EQ(files, 2);
    ContentPack pack;
    ASSERT_TRUE(pack.Read(Path("p.pack"), error)) << error;
    EXPECT_EQ(pack.FilesUnder("/content"), (std::vector<std::string>{"/content/b.yml", "/content/fighters/a.yaml"}));
    EXPECT_EQ(pack.FilesUnder("/content/"), pack.FilesUnder("/content"));
    EXPECT_EQ(pack.FilesUnder("/app-content"), std::vector<std::string>{"/app-content/same.yaml"});
    EXPECT_TRUE(pack.FilesUnder("/cont").empty());
    EXPECT_EQ(pack.FindFile("/content/fighters/a.yaml"), pack.Find(a));
    EXPECT_EQ(pack.FindFile("/app-content/same.yaml"), pack.Find(a));
    EXPECT_EQ(pack.FindFile("/content/b.yml"), pack.Find(b));
    EXPECT_EQ(pack.FindFile("/content/notes.md"), nullptr);
    EXPECT_EQ(pack.FindFile("/content/fighters"), nullptr);

    ASSERT_TRUE(ContentPack::Write({Path("content")}, Path("plain.pack"), error, files)) << error;
    ContentPack plain;
    ASSERT_TRUE(plain.Read(Path("plain.pack"), error)) << error;
    EXPECT_NE(plain.Find(a), nullptr);
    EXPECT_TRUE(plain.FilesUnder(Path("content")).empty());
    EXPECT_EQ(plain.FindFile(Path("content/b.yml")), nullptr);

    // Its file list damaged: cut short, an entry past the entries, a path past the end, out of order.
    const std::string good = ReadFile(Path("p.pack"));
    const std::string last = "/content/fighters/a.yaml";
    const size_t lastAt = good.size() - last.size() - 8;
    ASSERT_EQ(good.substr(lastAt + 8), last);
    auto patched = [&](size_t at, uint32_t value) {
        std::string bytes = good;
        std::memcpy(bytes.data() + at, &value, sizeof value);
        return bytes;
    };
    std::string swapped = good;
    swapped[lastAt + 8 + 1] = 'a';  // "/aontent/..." sorts before "/content/b.yml"
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"cut short", good.substr(0, good.size() - 1)},
        {"longer", good + "x"},
        {"entry past the entries", patched(lastAt, 2)},
        {"path past the end", patched(lastAt + 4, 1000)},
        {"more files than listed", patched(20, 4)},
        {"out of order", swapped},
    };
    for (const auto& c : cases) {
        WriteFile(Path("bad.pack"), c.bytes);
        ContentPack bad;
        error.clear();
        EXPECT_FALSE(bad.Read(Path("bad.pack"), error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        EXPECT_TRUE(bad.FilesUnder("/content").empty()) << c.what;
    }
}

// The tree keeps what the loader asks of a node: kinds (a plain null, ~ and an empty value are
// null; a quoted one is text), the line of every node, map order, the first of two equal keys,
// and what a missing key or index gives.
TEST(ContentTreeTest, NodesAnswerAsTheYamlReaderDid) {
    const std::string text =
        "a: 1\n"
        "b: [x, 'null', null, ~, '']\n"
        "c:\n"
        "d: {k: v}\n"
        "a: 2\n"
        "---\n"
        "- last\n";
    ContentTree tree;
    std::string error;
    int line = 0;
    ASSERT_TRUE(ContentTree::FromYaml(text, tree, error, line)) << error;
    ContentNode documents = tree.Root();
    ASSERT_TRUE(documents.IsSequence());
    ASSERT_EQ(documents.size(), 2u);
    ContentNode first = documents[0];
    ASSERT_TRUE(first.IsMap());
    EXPECT_EQ(first.size(), 5u);
    EXPECT_EQ(first["a"].Scalar(), "1");  // the first of the two
    EXPECT_EQ(first["a"].Line(), 1);
    ContentNode b = first["b"];
    ASSERT_TRUE(b.IsSequence());
    EXPECT_EQ(b.Line(), 2);
    EXPECT_TRUE(b[0].IsScalar());
    EXPECT_TRUE(b[1].IsScalar());
    EXPECT_EQ(b[1].Scalar(), "null");
    EXPECT_TRUE(b[2].IsNull());
    EXPECT_TRUE(b[3].IsNull());
    EXPECT_FALSE(b[9].IsDefined());
    EXPECT_TRUE(first["c"].IsNull());
    EXPECT_TRUE(first["c"].IsDefined());
    EXPECT_EQ(first["d"]["k"].Scalar(), "v");
    EXPECT_EQ(first["d"].Line(), 4);
    EXPECT_FALSE(first["missing"].IsDefined());
    EXPECT_FALSE(first["missing"]["deeper"].IsDefined());
    EXPECT_FALSE(first["a"]["not a map"].IsDefined());
    std::vector<std::string> keys;
    for (auto entry : first) keys.emplace_back(entry.first.Scalar());
    EXPECT_EQ(keys, (std::vector<std::string>{"a", "b", "c", "d", "a"}));
    EXPECT_EQ(documents[1][0].Scalar(), "last");
    EXPECT_EQ(documents[1][0].Line(), 7);
    int items = 0;
    for (const ContentNode& item : b) items += item.IsDefined() ? 1 : 0;
    EXPECT_EQ(items, 5);
}

TEST(ContentTreeTest, ReaderErrorsKeepTheirLine) {
    ContentTree tree;
    std::string error;
    int line = 0;
    EXPECT_FALSE(ContentTree::FromYaml("a: 1\nb: [unclosed\n", tree, error, line));
    EXPECT_FALSE(error.empty());
    EXPECT_GT(line, 0);
    EXPECT_EQ(tree.Data().nodeCount, 0u);
}

}  // namespace
}  // namespace engine
