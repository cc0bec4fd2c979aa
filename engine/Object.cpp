/*
 * Hands out generation-checked identities for objects and keeps the table that resolves them.
 * Constructors take a slot and store the object in it; the destructor releases the slot, whose
 * generation then moves on so that old ids stop matching. g_handleView mirrors the table for
 * inline lookups, so its pointer, size and counters must follow the changes made here. A
 * CloneContext reserves slots ahead of a deep copy, and the copy constructor claims them.
 */
#include "engine/Object.h"

#include <vector>

namespace engine {

constinit HandleView g_handleView;

namespace {

struct HandleTable {
    std::vector<HandleSlot> slots{1};  // slot 0 is the null handle
    std::vector<uint32_t> free;

    HandleTable() { Publish(); }
    // With size 0, a Resolve after the table is gone returns nullptr instead of reading freed
    // slots.
    ~HandleTable() { g_handleView.slots = nullptr; g_handleView.size = 0; }
    HandleTable(const HandleTable&) = delete;
    HandleTable& operator=(const HandleTable&) = delete;

    // The slots may have moved or grown: the view reads them where they are now.
    void Publish() {
        g_handleView.slots = slots.data();
        g_handleView.size = static_cast<uint32_t>(slots.size());
    }

    ObjectId Allocate() {
        uint32_t index;
        if (!free.empty()) {
            index = free.back();
            free.pop_back();
        } else {
            index = static_cast<uint32_t>(slots.size());
            slots.push_back({});
            // Only growth needs this: reusing a freed slot changes neither the address nor the
            // size.
            Publish();
        }
        slots[index].reserved = true;
        return {index, slots[index].generation};
    }

    void Release(ObjectId id) {
        if (id.index == 0 || id.index >= slots.size()) return;
        HandleSlot& slot = slots[id.index];
        // Slot 5 handed out at generation 1 is at 2 once released, so a second release of {5, 1}
        // stops here and can't free a later owner's slot.
        if (slot.generation != id.generation) return;
        ++g_handleView.releases;
        // A reserved slot that never got its object was not counted as live.
        if (slot.object) --g_handleView.live;
        slot.object = nullptr;
        slot.reserved = false;
        ++slot.generation;
        free.push_back(id.index);
    }
};

HandleTable& Table() {
    static HandleTable table;
    return table;
}

// The innermost clone on this thread. Each context restores the one before it, so nested contexts
// must end in reverse order.
thread_local CloneContext* g_currentClone = nullptr;

}  // namespace

Object::Object() {
    HandleTable& table = Table();
    id_ = table.Allocate();
    table.slots[id_.index].object = this;
    ++g_handleView.live;
}

Object::Object(const Object& other) {
    HandleTable& table = Table();
    CloneContext* context = g_currentClone;
    ObjectId pending = context ? context->pending_ : ObjectId{};
    // Cleared at once, so that one copy alone takes the identity.
    if (context) context->pending_ = {};
    // Without a reservation, Map returns the source's own id; comparing with other.id_ sends that
    // case to a fresh slot.
    if (!pending.IsNone() && pending != other.id_ && pending.index < table.slots.size() &&
        table.slots[pending.index].generation == pending.generation &&
        table.slots[pending.index].object == nullptr) {
        id_ = pending;
    } else {
        id_ = table.Allocate();
    }
    table.slots[id_.index].object = this;
    ++g_handleView.live;
}

Object::Object(UseReserved, ObjectId reserved) {
    HandleTable& table = Table();
    bool usable = reserved.index != 0 && reserved.index < table.slots.size() &&
                  table.slots[reserved.index].generation == reserved.generation &&
                  table.slots[reserved.index].reserved && table.slots[reserved.index].object == nullptr;
    id_ = usable ? reserved : table.Allocate();
    table.slots[id_.index].object = this;
    ++g_handleView.live;
}

Object::~Object() { Table().Release(id_); }

CloneContext::CloneContext() : previous_(g_currentClone) { g_currentClone = this; }

CloneContext::~CloneContext() {
    // Reserved identities that never got their object are handed back.
    HandleTable& table = Table();
    for (auto& [source, copy] : map_) {
        // A claimed identity has its object and stays; if that object has already died, the
        // generation no longer matches.
        if (copy.index < table.slots.size() && table.slots[copy.index].generation == copy.generation &&
            table.slots[copy.index].object == nullptr) {
            table.Release(copy);
        }
    }
    g_currentClone = previous_;
}

ObjectId CloneContext::Reserve(ObjectId source) {
    auto it = map_.find(source);
    if (it != map_.end()) return it->second;
    ObjectId id = Table().Allocate();
    map_.emplace(source, id);
    return id;
}

ObjectId CloneContext::Map(ObjectId source) const {
    auto it = map_.find(source);
    return it == map_.end() ? source : it->second;
}

CloneContext* CloneContext::Current() { return g_currentClone; }

}  // namespace engine
