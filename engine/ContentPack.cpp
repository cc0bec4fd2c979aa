#include "engine/ContentPack.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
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
//   "INKPACK" and a format byte, then entry count, record count and text size (u32 each) and a
//   u32 of padding;
//   each entry: hash and byte length of its file (u64), first record, record count, text offset,
//   text size (u32);
//   the records of every tree (six u32 each, as ContentNodeRecord), then their texts.
// A record's child index counts from its own tree's first record, its text offset from its own
// tree's text.
constexpr char kMagic[8] = {'I', 'N', 'K', 'P', 'A', 'C', 'K', 1};
constexpr size_t kHeaderSize = 8 + 4 * 4;
constexpr size_t kEntrySize = 8 + 8 + 4 * 4;
static_assert(sizeof(ContentNodeRecord) == 24);

template <class T>
void Put(std::string& out, T value) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    out.append(bytes, sizeof(T));
}

template <class T>
T Get(const char* at) {
    T value;
    std::memcpy(&value, at, sizeof(T));
    return value;
}

}  // namespace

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
    std::vector<Made> made;
    for (const std::string& folder : folders) {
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
            if (!ContentTree::FromYaml(text, tree, problem, line)) continue;
            uint64_t hash = ContentHash(text);
            bool seen = std::any_of(made.begin(), made.end(),
                                    [&](const Made& m) { return m.hash == hash && m.size == text.size(); });
            if (!seen) made.push_back({hash, text.size(), std::move(tree)});
        }
    }
    std::sort(made.begin(), made.end(), [](const Made& a, const Made& b) { return a.hash < b.hash; });

    std::string out(kMagic, sizeof kMagic);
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
    Put<uint32_t>(out, 0);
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
    for (const Made& m : made)
        out.append(reinterpret_cast<const char*>(m.tree.Nodes().data()), m.tree.Nodes().size() * sizeof(ContentNodeRecord));
    for (const Made& m : made) out += m.tree.Text();

    // Written beside and renamed over, so a reader never sees half a pack.
    const std::string temp = path + ".part";
    {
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

bool ContentPack::Read(const std::string& path, std::string& error) {
    buffer_.clear();
    entries_.clear();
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
    std::streamoff size = in.tellg();
    in.seekg(0);
    // A pack is a few megabytes; anything past this is not one.
    if (size < static_cast<std::streamoff>(kHeaderSize) || size > (std::streamoff{1} << 30)) {
        error = path + " is not a content pack (its size)";
        return false;
    }
    const size_t bytes = static_cast<size_t>(size);
    buffer_.assign((bytes + 7) / 8, 0);
    char* data = reinterpret_cast<char*>(buffer_.data());
    if (!in.read(data, size)) {
        error = "cannot read " + path;
        buffer_.clear();
        return false;
    }
    auto fail = [&](const std::string& why) {
        error = path + ": " + why;
        buffer_.clear();
        entries_.clear();
        return false;
    };
    if (std::memcmp(data, kMagic, sizeof kMagic) != 0) return fail("not a content pack of this format");
    const uint64_t count = Get<uint32_t>(data + 8), records = Get<uint32_t>(data + 12),
                   textSize = Get<uint32_t>(data + 16);
    const uint64_t recordsAt = kHeaderSize + count * kEntrySize;
    const uint64_t textAt = recordsAt + records * sizeof(ContentNodeRecord);
    if (textAt + textSize != bytes) return fail("its size does not match its header");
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
        if (first + n > records || textOffset + textLength > textSize) return fail("an entry points outside it");
        entry.tree.nodes = allRecords + first;
        entry.tree.nodeCount = static_cast<uint32_t>(n);
        entry.tree.text = allText + textOffset;
        entry.tree.textSize = static_cast<uint32_t>(textLength);
        if (!entry.tree.Valid()) return fail("a tree in it is damaged");
        if (!entries_.empty() && entries_.back().hash > entry.hash) return fail("its entries are out of order");
        entries_.push_back(entry);
    }
    return true;
}

const ContentTreeData* ContentPack::Find(std::string_view bytes) const {
    if (entries_.empty()) return nullptr;
    const uint64_t hash = ContentHash(bytes);
    auto it = std::lower_bound(entries_.begin(), entries_.end(), hash,
                               [](const Entry& e, uint64_t h) { return e.hash < h; });
    for (; it != entries_.end() && it->hash == hash; ++it)
        if (it->size == bytes.size()) return &it->tree;
    return nullptr;
}

const ContentPack* ContentPack::Default() {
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
