/*
 * Flattens YAML text into one array of node records plus one string of scalar bytes, and reads
 * such arrays back through light node handles. FromYaml has yaml-cpp load the documents, then
 * ContentTreeWriter copies them into nodes_ and text_ and Refresh points data_ at both.
 * ContentNode and ContentIterator own nothing and look records up by index without a bounds check,
 * so they rely on the rules Valid tests and on the tree staying in place and unchanged.
 */
#include "engine/ContentTree.h"

#include <yaml-cpp/yaml.h>

#include <cstring>
#include <utility>

namespace engine {

bool ContentTreeData::Valid() const {
    if (nodeCount == 0 || !nodes) return false;
    for (uint32_t i = 0; i < nodeCount; ++i) {
        const ContentNodeRecord& r = nodes[i];
        if (r.kind > ContentNodeRecord::Map) return false;
        // Testing textLength first keeps the unsigned subtraction from wrapping.
        if (r.textLength > textSize || r.text > textSize - r.textLength) return false;
        if (r.count == 0) continue;
        // With 5 nodes, first 3 and count 3 fail, since 3 > 5 - 3; first is tested beforehand so
        // that the difference cannot wrap.
        if (r.first <= i || r.first > nodeCount || r.count > nodeCount - r.first) return false;
        if (r.kind == ContentNodeRecord::Map && r.count % 2 != 0) return false;
    }
    return true;
}

std::string_view ContentNode::Scalar() const {
    if (!IsScalar()) return {};
    const ContentNodeRecord& r = Record();
    return std::string_view(tree_->text + r.text, r.textLength);
}

uint32_t ContentNode::ChildCount() const {
    if (!tree_) return 0;
    const ContentNodeRecord& r = Record();
    return r.kind == ContentNodeRecord::Sequence || r.kind == ContentNodeRecord::Map ? r.count : 0;
}

size_t ContentNode::size() const { return IsMap() ? ChildCount() / 2 : ChildCount(); }

ContentNode ContentNode::operator[](size_t i) const {
    // An index of -1 through the int overload arrives as a huge size_t and gives no node.
    if (!IsSequence() || i >= ChildCount()) return {};
    return Child(static_cast<uint32_t>(i));
}

ContentNode ContentNode::operator[](std::string_view key) const {
    if (!IsMap()) return {};
    const uint32_t count = ChildCount();
    for (uint32_t k = 0; k < count; k += 2) {
        ContentNode candidate = Child(k);
        if (candidate.IsScalar() && candidate.Scalar() == key) return Child(k + 1);
    }
    return {};
}

ContentEntry ContentIterator::operator*() const {
    ContentEntry entry;
    if (node_->IsMap()) {
        entry.first = node_->Child(position_);
        entry.second = node_->Child(position_ + 1);
    } else {
        // For a list only the entry's own node part is set, and first and second stay undefined;
        // for a map it is the other way round.
        static_cast<ContentNode&>(entry) = node_->Child(position_);
    }
    return entry;
}

ContentTree& ContentTree::operator=(ContentTree&& other) noexcept {
    nodes_ = std::move(other.nodes_);
    text_ = std::move(other.text_);
    // A moved-from vector or string may still hold something, so both are emptied before other's
    // view is rebuilt. Nodes taken from other earlier still point at its data_, now empty, and
    // must not be read.
    other.nodes_.clear();
    other.text_.clear();
    Refresh();
    other.Refresh();
    return *this;
}

// Has to run after a change to nodes_ or text_, since growth can move their storage and leave
// data_ pointing at freed memory.
void ContentTree::Refresh() {
    data_.nodes = nodes_.data();
    data_.nodeCount = static_cast<uint32_t>(nodes_.size());
    data_.text = text_.data();
    data_.textSize = static_cast<uint32_t>(text_.size());
}

ContentTree ContentTree::OfScalar(std::string_view text) {
    ContentTree tree;
    tree.text_ = std::string(text);
    ContentNodeRecord record;
    record.kind = ContentNodeRecord::Scalar;
    record.textLength = static_cast<uint32_t>(text.size());
    tree.nodes_.push_back(record);
    tree.Refresh();
    return tree;
}

namespace {

// A tree far larger than any content file: anchors that point back into themselves would
// otherwise be unrolled without end.
constexpr size_t kMaxNodes = size_t{1} << 24;
// Documents are at depth 1. A list that holds only itself adds one node a level, so this limit
// stops it long before kMaxNodes.
constexpr size_t kMaxDepth = 1000;

struct Pending {
    YAML::Node node;
    uint32_t index;
    size_t depth;
};

}  // namespace

// Copies the reader's nodes: each node's children are given their places together, then each
// child is filled in, depth first.
class ContentTreeWriter {
public:
    explicit ContentTreeWriter(ContentTree& tree) : tree_(tree) {}

    bool Write(const std::vector<YAML::Node>& documents, std::string& error) {
        tree_.nodes_.assign(1, ContentNodeRecord{});
        tree_.nodes_[0].kind = ContentNodeRecord::Sequence;
        std::vector<Pending> stack;
        if (!PlaceChildren(0, documents.size(), error)) return false;
        // Pushed last to first, so the stack hands the first document back first and scalar text
        // is appended in reading order.
        for (size_t i = documents.size(); i-- > 0;)
            stack.push_back({documents[i], tree_.nodes_[0].first + static_cast<uint32_t>(i), 1});
        while (!stack.empty()) {
            Pending p = std::move(stack.back());
            stack.pop_back();
            if (p.depth > kMaxDepth) {
                error = "nested too deeply";
                return false;
            }
            ContentNodeRecord& r = tree_.nodes_[p.index];
            const YAML::Mark mark = p.node.Mark();
            r.line = mark.is_null() ? 0 : static_cast<uint32_t>(mark.line + 1);
            switch (p.node.Type()) {
                case YAML::NodeType::Scalar: {
                    const std::string& s = p.node.Scalar();
                    r.kind = ContentNodeRecord::Scalar;
                    r.text = static_cast<uint32_t>(tree_.text_.size());
                    r.textLength = static_cast<uint32_t>(s.size());
                    tree_.text_ += s;
                    break;
                }
                case YAML::NodeType::Sequence: {
                    r.kind = ContentNodeRecord::Sequence;
                    if (!PlaceChildren(p.index, p.node.size(), error)) return false;
                    // PlaceChildren may have moved the array, so r is no longer usable and the
                    // record is found again by index.
                    const uint32_t first = tree_.nodes_[p.index].first;
                    for (size_t i = p.node.size(); i-- > 0;)
                        stack.push_back({p.node[i], first + static_cast<uint32_t>(i), p.depth + 1});
                    break;
                }
                case YAML::NodeType::Map: {
                    r.kind = ContentNodeRecord::Map;
                    if (!PlaceChildren(p.index, p.node.size() * 2, error)) return false;
                    const uint32_t first = tree_.nodes_[p.index].first;
                    std::vector<Pending> pairs;
                    uint32_t k = 0;
                    for (auto entry : p.node) {
                        pairs.push_back({entry.first, first + k, p.depth + 1});
                        pairs.push_back({entry.second, first + k + 1, p.depth + 1});
                        k += 2;
                    }
                    // Pushed backwards so that the first key is popped first. With first at 10,
                    // three pairs have keys at 10, 12 and 14 and values at 11, 13 and 15.
                    for (size_t i = pairs.size(); i-- > 0;) stack.push_back(std::move(pairs[i]));
                    break;
                }
                default:
                    r.kind = ContentNodeRecord::Null;
                    break;
            }
        }
        // Offsets were cut to 32 bits while copying; a longer text makes them wrong, so the tree
        // is refused before data_ is refreshed.
        if (tree_.text_.size() > UINT32_MAX) {
            error = "too large";
            return false;
        }
        tree_.Refresh();
        return true;
    }

private:
    bool PlaceChildren(uint32_t parent, size_t count, std::string& error) {
        if (tree_.nodes_.size() + count > kMaxNodes) {
            error = "too many nodes (an anchor inside itself?)";
            return false;
        }
        tree_.nodes_[parent].first = static_cast<uint32_t>(tree_.nodes_.size());
        tree_.nodes_[parent].count = static_cast<uint32_t>(count);
        tree_.nodes_.resize(tree_.nodes_.size() + count);
        return true;
    }

    ContentTree& tree_;
};

bool ContentTree::FromYaml(const std::string& text, ContentTree& out, std::string& error, int& errorLine) {
    out = ContentTree();
    errorLine = 0;
    std::vector<YAML::Node> documents;
    try {
        documents = YAML::LoadAll(text);
        ContentTreeWriter writer(out);
        if (writer.Write(documents, error)) return true;
    } catch (const YAML::Exception& e) {
        error = e.msg;
        errorLine = e.mark.is_null() ? 0 : e.mark.line + 1;
    }
    // Reached both when the writer gives up, with errorLine still 0, and after a reader exception,
    // so the caller gets no half-filled tree.
    out = ContentTree();
    return false;
}

uint64_t ContentHash(std::string_view bytes) {
    // Eight bytes a step, each step mixed by a multiply and a shift; the length goes in last.
    constexpr uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
    uint64_t h = 0x243F6A8885A308D3ull;
    size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        uint64_t word;
        // Copying avoids an unaligned read; the word follows the machine's byte order, and so does
        // the hash.
        std::memcpy(&word, bytes.data() + i, 8);
        h = (h ^ word) * kMultiplier;
        h ^= h >> 29;
    }
    uint64_t tail = 0;
    if (i < bytes.size()) std::memcpy(&tail, bytes.data() + i, bytes.size() - i);
    // The length tells apart inputs whose zero-filled tails look alike: "a" and "a" plus a zero
    // byte share a tail but have lengths 1 and 2.
    h = (h ^ tail ^ (static_cast<uint64_t>(bytes.size()) << 56)) * kMultiplier;
    h ^= h >> 32;
    h *= kMultiplier;
    h ^= h >> 29;
    return h;
}

}  // namespace engine
