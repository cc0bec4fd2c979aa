/*
 * Packs parsed YAML trees into one binary file and reads them back without parsing. Write gathers
 * the trees, drops duplicates by hash and length, sorts them and lays them out as header, entries,
 * records, text and file list. Read loads that file into one buffer and checks it piece by piece,
 * leaving each entry's tree pointing into the buffer. The lookups are binary searches, so they
 * depend on the order Write sorts into and Read enforces. Default keeps one shared pack for the
 * whole process.
 */
#include "engine/ContentPack.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/Content.h"
#include "engine/Log.h"

#ifndef INKSTORM_CONTENT_PACK
#define INKSTORM_CONTENT_PACK ""
#endif

namespace engine {

namespace {

// The layout, every number little-endian:
//   "INKPACK" and a format byte, then entry count, record count, text size and file count (u32
//   each);
//   each entry: hash and byte length of its file (u64), first record, record count, text offset,
//   text size (u32);
//   the records of every tree (six u32 each, as ContentNodeRecord), then their texts;
//   each carried file (none in a pack of no listed folder): its entry and path length (u32), then
//   its path, sorted by path.
// A record's child index counts from its own tree's first record, its text offset from its own
// tree's text.
constexpr char kMagic[8] = {'I', 'N', 'K', 'P', 'A', 'C', 'K', 1};
constexpr size_t kHeaderSize = 8 + 4 * 4;
constexpr size_t kEntrySize = 8 + 8 + 4 * 4;
// Records are copied to and from the file as raw memory, so a change in the struct's size changes
// the format and must fail the build here.
static_assert(sizeof(ContentNodeRecord) == 24);

template <class T>
void Put(std::string& out, T value) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    out.append(bytes, sizeof(T));
}

// Copies the bytes instead of casting the pointer, because numbers in the file list follow paths
// of arbitrary length and may sit at unaligned addresses.
template <class T>
T Get(const char* at) {
    T value;
    std::memcpy(&value, at, sizeof(T));
    return value;
}

}  // namespace

// Builds the whole pack in memory and touches the disk last, so a folder or file that cannot be
// read leaves an existing pack as it was. The count in files is of distinct trees: two files with
// the same bytes count once, and it stays 0 on failure.
bool ContentPack::Write(const std::vector<std::string>& folders, const std::string& path, std::string& error,
                        int& files) {
    files = 0;
    if constexpr (std::endian::native != std::endian::little) {
        error = "the content pack is written on little-endian machines only";
        return false;
    }
    struct Made {
        uint64_t hash, size;
        ContentTree tree;
    };
    struct Listed {
        std::string path;
        uint64_t hash, size;
    };
    std::vector<Made> made;
    std::vector<Listed> listed;
    for (const std::string& given : folders) {
        // "assets@/content/" splits into folder "assets" and name "/content". Without an '@' the
        // position is npos, so substr takes the whole string as the folder and nothing is listed.
        const size_t at = given.find('@');
        const std::string folder = given.substr(0, at);
        std::string name = at == std::string::npos ? std::string() : given.substr(at + 1);
        while (name.size() > 1 && name.back() == '/') name.pop_back();
        std::vector<std::string> paths;
        if (!ListContentFiles(folder, paths, error)) return false;
        for (const std::string& file : paths) {
            std::string text;
            if (!ReadContentFile(file, text)) {
                error = "cannot read " + file;
                return false;
            }
            ContentTree tree;
            std::string problem;
            int line = 0;
            // Skipping here also skips the listing below, so every listed file is sure to have a
            // tree in made.
            if (!ContentTree::FromYaml(text, tree, problem, line)) continue;
            uint64_t hash = ContentHash(text);
            bool seen = std::any_of(made.begin(), made.end(),
                                    [&](const Made& m) { return m.hash == hash && m.size == text.size(); });
            if (!seen) made.push_back({hash, text.size(), std::move(tree)});
            if (at != std::string::npos) {
                // With folder "assets" and name "/content", the file "assets/a/b.yaml" is listed
                // as "/content/a/b.yaml". The generic form keeps '/' as the separator on every
                // platform, which the path lookups expect.
                std::string inside = std::filesystem::path(file).lexically_relative(folder).generic_string();
                listed.push_back({name + "/" + inside, hash, text.size()});
            }
        }
    }
    // Both orders are part of the format: Read refuses a pack that breaks them, since Find and
    // FindFile search by halves.
    std::sort(made.begin(), made.end(), [](const Made& a, const Made& b) { return a.hash < b.hash; });
    std::sort(listed.begin(), listed.end(), [](const Listed& a, const Listed& b) { return a.path < b.path; });

    std::string out(kMagic, sizeof kMagic);
    // Summed in 64 bits so that a total too large for the 32-bit header fields is noticed before
    // the casts below could cut it short.
    uint64_t records = 0, textSize = 0;
    for (const Made& m : made) {
        records += m.tree.Nodes().size();
        textSize += m.tree.Text().size();
    }
    if (records > UINT32_MAX || textSize > UINT32_MAX) {
        error = "the content is too large for one pack";
        return false;
    }
    Put<uint32_t>(out, static_cast<uint32_t>(made.size()));
    Put<uint32_t>(out, static_cast<uint32_t>(records));
    Put<uint32_t>(out, static_cast<uint32_t>(textSize));
    Put<uint32_t>(out, static_cast<uint32_t>(listed.size()));
    // Running offsets of each tree within the shared record and text blocks. Trees of 3 and 5
    // records get first records 0 and 3. Neither offset can overflow, as the totals were checked
    // above.
    uint32_t firstRecord = 0, textOffset = 0;
    for (const Made& m : made) {
        Put<uint64_t>(out, m.hash);
        Put<uint64_t>(out, m.size);
        Put<uint32_t>(out, firstRecord);
        Put<uint32_t>(out, static_cast<uint32_t>(m.tree.Nodes().size()));
        Put<uint32_t>(out, textOffset);
        Put<uint32_t>(out, static_cast<uint32_t>(m.tree.Text().size()));
        firstRecord += static_cast<uint32_t>(m.tree.Nodes().size());
        textOffset += static_cast<uint32_t>(m.tree.Text().size());
    }
    // The blocks must follow the same order of made as the entries did, or the offsets just
    // written would point at other trees.
    for (const Made& m : made)
        out.append(reinterpret_cast<const char*>(m.tree.Nodes().data()), m.tree.Nodes().size() * sizeof(ContentNodeRecord));
    for (const Made& m : made) out += m.tree.Text();
    for (const Listed& file : listed) {
        // The index is looked up only now because sorting moved the trees. The pair of hash and
        // size is the same key that removed duplicates, so files with equal bytes share one entry.
        auto entry = std::find_if(made.begin(), made.end(),
                                  [&](const Made& m) { return m.hash == file.hash && m.size == file.size; });
        Put<uint32_t>(out, static_cast<uint32_t>(entry - made.begin()));
        Put<uint32_t>(out, static_cast<uint32_t>(file.path.size()));
        out += file.path;
    }

    // Written beside and renamed over, so a reader never sees half a pack.
    const std::string temp = path + ".part";
    {
        // The inner block closes the stream before the rename. The explicit flush brings out a
        // write error, such as a full disk, while the old pack is still in place.
        std::ofstream file(temp, std::ios::binary | std::ios::trunc);
        if (!file || !file.write(out.data(), static_cast<std::streamsize>(out.size())) || !file.flush()) {
            error = "cannot write " + temp;
            return false;
        }
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        error = "cannot rename " + temp + " to " + path;
        return false;
    }
    files = static_cast<int>(made.size());
    return true;
}

// Drops the previous contents first, so a failed read leaves an empty pack, and tree pointers
// handed out earlier are no longer valid after any call.
bool ContentPack::Read(const std::string& path, std::string& error) {
    buffer_.reset();
    entries_.clear();
    files_.clear();
    if constexpr (std::endian::native != std::endian::little) {
        error = "the content pack is read on little-endian machines only";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    in.seekg(0, std::ios::end);
    // A failed tellg gives -1, which the size check below turns away as too small.
    std::streamoff size = in.tellg();
    in.seekg(0);
    // A pack is a few megabytes; anything past this is not one.
    if (size < static_cast<std::streamoff>(kHeaderSize) || size > (std::streamoff{1} << 30)) {
        error = path + " is not a content pack (its size)";
        return false;
    }
    const size_t bytes = static_cast<size_t>(size);
    // Rounds up to whole 8-byte words: 13 bytes take 2 words, leaving 3 bytes of padding at the
    // end.
    const size_t words = (bytes + 7) / 8;
    buffer_.reset(new uint64_t[words]);
    buffer_[words - 1] = 0;  // the bytes past the file's end read as zero
    char* data = reinterpret_cast<char*>(buffer_.get());
    if (!in.read(data, size)) {
        error = "cannot read " + path;
        buffer_.reset();
        return false;
    }
    auto fail = [&](const std::string& why) {
        error = path + ": " + why;
        buffer_.reset();
        entries_.clear();
        files_.clear();
        return false;
    };
    if (std::memcmp(data, kMagic, sizeof kMagic) != 0) return fail("not a content pack of this format");
    // Widened to 64 bits so that the sums and products below cannot wrap, whatever the header
    // claims.
    const uint64_t count = Get<uint32_t>(data + 8), records = Get<uint32_t>(data + 12),
                   textSize = Get<uint32_t>(data + 16), fileCount = Get<uint32_t>(data + 20);
    // With 2 entries, 10 records and 100 bytes of text, the records start at 24 + 2 * 32 = 88, the
    // text at 88 + 240 = 328 and the file list at 428.
    const uint64_t recordsAt = kHeaderSize + count * kEntrySize;
    const uint64_t textAt = recordsAt + records * sizeof(ContentNodeRecord);
    const uint64_t filesAt = textAt + textSize;
    // Without a file list the pack must end exactly here. With one, the exact end is known only
    // after walking it, so that check comes last.
    if (filesAt > bytes || (fileCount == 0 && filesAt != bytes)) return fail("its size does not match its header");
    if (recordsAt % alignof(ContentNodeRecord) != 0) return fail("its records are not aligned");
    const auto* allRecords = reinterpret_cast<const ContentNodeRecord*>(data + recordsAt);
    const char* allText = data + textAt;
    entries_.reserve(static_cast<size_t>(count));
    for (uint64_t i = 0; i < count; ++i) {
        const char* at = data + kHeaderSize + i * kEntrySize;
        Entry entry;
        entry.hash = Get<uint64_t>(at);
        entry.size = Get<uint64_t>(at + 8);
        const uint64_t first = Get<uint32_t>(at + 16), n = Get<uint32_t>(at + 20);
        const uint64_t textOffset = Get<uint32_t>(at + 24), textLength = Get<uint32_t>(at + 28);
        // Must come before the pointers are formed, so that Valid is only given ranges inside the
        // buffer.
        if (first + n > records || textOffset + textLength > textSize) return fail("an entry points outside it");
        entry.tree.nodes = allRecords + first;
        entry.tree.nodeCount = static_cast<uint32_t>(n);
        entry.tree.text = allText + textOffset;
        entry.tree.textSize = static_cast<uint32_t>(textLength);
        if (!entry.tree.Valid()) return fail("a tree in it is damaged");
        // Equal hashes may stand side by side, since Find tells them apart by size.
        if (!entries_.empty() && entries_.back().hash > entry.hash) return fail("its entries are out of order");
        entries_.push_back(entry);
    }
    uint64_t fileAt = filesAt;
    // Each listed file takes at least 8 bytes, so the reservation is capped by what the remaining
    // bytes could hold, not by the header's count alone.
    files_.reserve(static_cast<size_t>(std::min<uint64_t>(fileCount, (bytes - filesAt) / 8)));
    for (uint64_t i = 0; i < fileCount; ++i) {
        if (fileAt + 8 > bytes) return fail("its file list is cut short");
        const uint32_t entry = Get<uint32_t>(data + fileAt), length = Get<uint32_t>(data + fileAt + 4);
        fileAt += 8;
        // The check above keeps fileAt within bytes, so the subtraction cannot wrap.
        if (entry >= count || length > bytes - fileAt) return fail("a file in its list points outside it");
        std::string path(data + fileAt, length);
        fileAt += length;
        if (!files_.empty() && files_.back().path >= path) return fail("its files are out of order");
        files_.push_back({std::move(path), entry});
    }
    if (fileAt != bytes) return fail("its size does not match its header");
    return true;
}

// The result points into this pack and lasts until the next Read or the pack's destruction.
const ContentTreeData* ContentPack::FindFile(std::string_view path) const {
    auto it = std::lower_bound(files_.begin(), files_.end(), path,
                               [](const File& f, std::string_view p) { return f.path < p; });
    if (it == files_.end() || it->path != path) return nullptr;
    return &entries_[it->entry].tree;
}

std::vector<std::string> ContentPack::FilesUnder(std::string_view folder) const {
    std::string prefix(folder);
    while (prefix.size() > 1 && prefix.back() == '/') prefix.pop_back();
    // The closing slash keeps "/content" from also matching "/content2/a.yaml". Paths sharing a
    // prefix are neighbours in sorted order, so the loop stops at the first that differs.
    prefix += '/';
    std::vector<std::string> paths;
    for (auto it = std::lower_bound(files_.begin(), files_.end(), prefix,
                                    [](const File& f, const std::string& p) { return f.path < p; });
         it != files_.end() && it->path.compare(0, prefix.size(), prefix) == 0; ++it)
        paths.push_back(it->path);
    return paths;
}

const ContentTreeData* ContentPack::Find(std::string_view bytes) const {
    if (entries_.empty()) return nullptr;
    const uint64_t hash = ContentHash(bytes);
    auto it = std::lower_bound(entries_.begin(), entries_.end(), hash,
                               [](const Entry& e, uint64_t h) { return e.hash < h; });
    // Walks the run of equal hashes until the length matches too.
    for (; it != entries_.end() && it->hash == hash; ++it)
        if (it->size == bytes.size()) return &it->tree;
    return nullptr;
}

const ContentPack* ContentPack::Default() {
    // The static is initialised once, even with several threads calling, and a null result is kept
    // as well, so later changes to the variable or the file have no effect.
    static const std::unique_ptr<ContentPack> pack = [] {
        const char* env = std::getenv("INKSTORM_CONTENT_PACK");
        const std::string path = env ? env : INKSTORM_CONTENT_PACK;
        std::unique_ptr<ContentPack> read;
        if (path.empty()) return read;
        read = std::make_unique<ContentPack>();
        std::string error;
        if (read->Read(path, error)) return read;
        // A build that has not written its pack yet reads the YAML files; only a damaged pack is
        // worth a line.
        std::ifstream there(path, std::ios::binary);
        if (there) Log::Warning("content pack: " + error + "; the content files are read as YAML");
        read.reset();
        return read;
    }();
    return pack.get();
}

}  // namespace engine
