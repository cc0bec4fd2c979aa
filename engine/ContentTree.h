#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A content file as a tree of nodes: what the YAML reader made of it, kept in one flat array so
// that it can be written out and read back as it is (the content pack). Node 0 is a list of the
// file's documents. The children of a node lie next to each other, after the node itself; a
// map's children are its keys and values, one after the other.
struct ContentNodeRecord {
    enum Kind : uint32_t { Null = 0, Scalar = 1, Sequence = 2, Map = 3 };
    uint32_t kind = Null;
    uint32_t line = 0;  // 1-based; 0 when the reader gave no position
    uint32_t text = 0;  // a scalar's bytes in the tree's text
    uint32_t textLength = 0;
    uint32_t first = 0;  // the first child's index
    uint32_t count = 0;  // children (a map: twice its pairs)
};

// The arrays of one tree; they belong to a ContentTree or to a content pack's buffer.
struct ContentTreeData {
    const ContentNodeRecord* nodes = nullptr;
    uint32_t nodeCount = 0;
    const char* text = nullptr;
    uint32_t textSize = 0;

    // Every child index and text range lies inside the arrays and every child comes after its
    // parent (so no walk can loop).
    bool Valid() const;
};

class ContentIterator;

// One node of a tree, or no node (a missing map key: not defined, of no kind).
class ContentNode {
public:
    ContentNode() = default;
    ContentNode(const ContentTreeData* tree, uint32_t index) : tree_(tree), index_(index) {}

    bool IsDefined() const { return tree_ != nullptr; }
    // The tree the node lies in and its place there: together they name the node's bytes.
    const ContentTreeData* tree() const { return tree_; }
    uint32_t index() const { return index_; }
    explicit operator bool() const { return IsDefined(); }
    bool IsNull() const { return Is(ContentNodeRecord::Null); }
    bool IsScalar() const { return Is(ContentNodeRecord::Scalar); }
    bool IsSequence() const { return Is(ContentNodeRecord::Sequence); }
    bool IsMap() const { return Is(ContentNodeRecord::Map); }

    // A scalar's text; empty for other nodes.
    std::string_view Scalar() const;
    // The 1-based line, or 0 when there is none.
    int Line() const { return tree_ ? static_cast<int>(Record().line) : 0; }
    // Items of a list, pairs of a map, else 0.
    size_t size() const;
    // The item of a list at `i`, or no node.
    ContentNode operator[](size_t i) const;
    ContentNode operator[](int i) const { return (*this)[static_cast<size_t>(i)]; }
    // The value of the first scalar key equal to `key` in a map, or no node.
    ContentNode operator[](std::string_view key) const;
    ContentNode operator[](const char* key) const { return (*this)[std::string_view(key)]; }

    // Lists and maps iterate (a list gives its items, a map its keys and values); other nodes
    // have no entries.
    ContentIterator begin() const;
    ContentIterator end() const;

private:
    friend class ContentIterator;
    const ContentNodeRecord& Record() const { return tree_->nodes[index_]; }
    bool Is(uint32_t kind) const { return tree_ && Record().kind == kind; }
    uint32_t ChildCount() const;
    ContentNode Child(uint32_t position) const { return {tree_, Record().first + position}; }

    const ContentTreeData* tree_ = nullptr;
    uint32_t index_ = 0;
};

// What iterating gives: a list's item (the node itself), or a map's key and value.
struct ContentEntry : ContentNode {
    ContentNode first, second;
};

class ContentIterator {
public:
    ContentIterator(const ContentNode* node, uint32_t position) : node_(node), position_(position) {}
    ContentEntry operator*() const;
    ContentIterator& operator++() {
        position_ += node_->IsMap() ? 2 : 1;
        return *this;
    }
    bool operator!=(const ContentIterator& other) const { return position_ != other.position_; }

private:
    const ContentNode* node_;
    uint32_t position_;
};

inline ContentIterator ContentNode::begin() const { return ContentIterator(this, 0); }
inline ContentIterator ContentNode::end() const { return ContentIterator(this, ChildCount()); }

// A tree that owns its arrays.
class ContentTree {
public:
    ContentTree() { Refresh(); }
    ContentTree(const ContentTree&) = delete;
    ContentTree& operator=(const ContentTree&) = delete;
    ContentTree(ContentTree&& other) noexcept { *this = std::move(other); }
    ContentTree& operator=(ContentTree&& other) noexcept;

    // A tree of one scalar (its root is that scalar, not a document list).
    static ContentTree OfScalar(std::string_view text);

    // Reads YAML text: the tree's root lists its documents. On a reader error the tree is
    // empty, `error` says what went wrong and `errorLine` where (1-based, 0 when unknown).
    static bool FromYaml(const std::string& text, ContentTree& out, std::string& error, int& errorLine);

    const ContentTreeData& Data() const { return data_; }
    ContentNode Root() const { return {&data_, 0}; }
    const std::vector<ContentNodeRecord>& Nodes() const { return nodes_; }
    const std::string& Text() const { return text_; }

private:
    friend class ContentTreeWriter;
    void Refresh();

    std::vector<ContentNodeRecord> nodes_;
    std::string text_;
    ContentTreeData data_;
};

// A hash of a file's bytes, by which the content pack finds the tree made from them.
uint64_t ContentHash(std::string_view bytes);

}  // namespace engine
