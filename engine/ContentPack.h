#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ContentTree.h"

namespace engine {

// The content files, read once by the YAML reader and kept as their trees in one file that loads
// without parsing: the build writes it from the content folders. The YAML files stay the source:
// a tree is found by the hash and length of the bytes it was made from, so a file changed since
// the pack was written is read as YAML again, and a file the pack never saw too.
// A pack may also carry its files: a folder written under the name it is read by (the browser's
// /content) is listed file by file, and the game then reads that folder from the pack alone, so
// the YAML need not be shipped beside it.
class ContentPack {
public:
    // Reads every .yaml / .yml file under the folders and writes their trees to `path` (a file that
    // the YAML reader refuses is left out: loading it reports the reader's error). `files` counts
    // the trees written. A folder given as "DIR@NAME" is also listed: its files as NAME/<path
    // under DIR>.
    static bool Write(const std::vector<std::string>& folders, const std::string& path, std::string& error,
                      int& files);

    // Reads a pack written by Write; false (and why) when it is missing, of another format or
    // damaged.
    bool Read(const std::string& path, std::string& error);

    // The tree made from exactly these bytes, or nullptr.
    const ContentTreeData* Find(std::string_view bytes) const;
    size_t Size() const { return entries_.size(); }

    // The tree of a file the pack carries by its path, or nullptr.
    const ContentTreeData* FindFile(std::string_view path) const;
    // The files the pack carries under `folder`, sorted; empty when it carries none there.
    std::vector<std::string> FilesUnder(std::string_view folder) const;

    // The build's pack: the file $INKSTORM_CONTENT_PACK names when set (empty: none), else the one
    // the build wrote beside the game. Read at the first call; nullptr when there is none (a pack
    // that is there but cannot be read is logged once).
    static const ContentPack* Default();

private:
    struct Entry {
        uint64_t hash = 0;
        uint64_t size = 0;
        ContentTreeData tree;
    };
    std::unique_ptr<uint64_t[]> buffer_;  // the whole file, 8-byte aligned (read over, never zeroed first)
    std::vector<Entry> entries_;     // sorted by hash
    struct File {
        std::string path;
        uint32_t entry = 0;
    };
    std::vector<File> files_;  // sorted by path
};

}  // namespace engine
