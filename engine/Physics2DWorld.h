#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class TriggerArea;
class GameObject;
class World;

// The trigger pairs of one world's 2D colliders.
//
// After each fixed step, Step() finds the overlapping pairs of the registered colliders with a
// sweep over their boxes sorted by min x, compares them with the pairs of the previous step and
// calls, on every component of both objects while the object is active (enabled or not):
// OnBoxEnter for a new pair, OnBoxStay for a pair that still overlaps, OnBoxExit for a pair that
// parted.
// A collider that is disabled, deactivated or destroyed ends its pairs at once: the other side
// gets its exit, and so does its own side unless its object is inactive or being destroyed.
// Destruction outside a frame (scene unload, the world's teardown) ends pairs without calls.
// Pairs, and the calls within a pair (lower side first), run in registration order.
class Physics2DWorld {
public:
    explicit Physics2DWorld(World& world);
    ~Physics2DWorld();
    Physics2DWorld(const Physics2DWorld&) = delete;
    Physics2DWorld& operator=(const Physics2DWorld&) = delete;

    // Finds the overlapping pairs after a fixed step and sends enter, stay and exit.
    void Step();

    // Active, enabled colliders whose box touches the circle / the box, in registration order.
    std::vector<TriggerArea*> OverlapCircleAll(Vec2 center, float radius) const;
    TriggerArea* OverlapCircle(Vec2 center, float radius) const;
    std::vector<TriggerArea*> OverlapBoxAll(Vec2 center, Vec2 size) const;

    // Registered colliders in registration order (for the hit-box outlines).
    std::vector<TriggerArea*> Colliders() const;
    // Pairs that overlapped at the last step and have not ended since.
    size_t PairCount() const { return pairs_.size(); }

private:
    friend class TriggerArea;

    enum class Callback { Enter, Stay, Exit };

    static constexpr uint32_t kUnranked = UINT32_MAX;
    struct Entry {
        TriggerArea* collider = nullptr;  // nullptr once unregistered (a hole until squeezed out)
        uint64_t order = 0;
        uint32_t rank = kUnranked;  // its place in the last step's sweep order (kUnranked: none)
    };
    // `a` < `b` are the registration orders of the two colliders.
    // The sides are held by identity (a handle without the copy-time remapping: pairs are copied
    // on every step) and by the pointer seen when the pair was last built: a registered collider
    // is alive, so the pointer is good as long as no identity was given up since `trusted`
    // (Object::Releases() at that moment); after that the identity is looked up.
    struct Side {
        ObjectId id;
        TriggerArea* collider = nullptr;
        Side() = default;
        Side(TriggerArea* collider);
        TriggerArea* Get(uint64_t trusted) const;
    };
    struct Pair {
        uint64_t a = 0, b = 0;
        Side first, second;
        bool firstEntered = false, secondEntered = false;  // enter sent to that side
    };
    struct SweptBox {
        Bounds2D bounds;
        uint64_t order = 0;
        TriggerArea* collider = nullptr;
        const GameObject* object = nullptr;
        size_t entry = 0;  // its index in colliders_
    };
    // An overlap of the step: the indices in colliders_ of its sides (registration order, so
    // first < second orders them as a < b).
    struct Found {
        uint32_t first = 0, second = 0;
    };
    // A call of the step: an enter or stay names its pair by key and by where it sat in pairs_
    // when the call was made; an exit names its pair in the step's list of ended pairs.
    struct Call {
        Callback kind = Callback::Enter;
        size_t index = 0;
        uint64_t a = 0, b = 0;
        uint64_t layout = 0;  // pairsLayout_ then: while it holds, the pair is still at `index`
    };

    void Register(TriggerArea* collider);
    // Ends the collider's pairs; `ownSideDestroyed` keeps its own object out of the exits.
    void Unregister(TriggerArea* collider, bool ownSideDestroyed);
    // Takes the collider and its pairs out without callbacks; returns the pairs it was in.
    std::vector<Pair> Forget(TriggerArea* collider);
    void SqueezeHoles();
    // The live pair of a call, or nullptr once it has ended.
    Pair* FindPair(const Call& call);
    void FindOverlaps();
    // Puts boxes_ in sweep order (min x, then registration order), starting from the last
    // step's order.
    void SortBoxes();
    // Sorts found_ by (a, b): a few in place, more by two counting passes over the collider indices.
    void SortFound();
    // `trusted`: Object::Releases() when the pointers of the pairs were known good.
    void DeliverLive(const Call& call, uint64_t trusted);
    void DeliverExit(const Pair& pair, uint64_t trusted);
    // Calls the hook on every component of `object` (enabled or not) while it is active.
    static void Notify(GameObject* object, Callback kind, TriggerArea* other);

    World& world_;
    std::vector<Entry> colliders_;  // registration order
    size_t holes_ = 0;
    std::vector<Pair> pairs_;       // sorted by (a, b)
    uint64_t pairsLayout_ = 0;      // grows whenever pairs_ is rebuilt or loses a pair
    uint64_t nextOrder_ = 1;
    // Scratch space of Step, reused between steps.
    std::vector<SweptBox> boxes_;
    std::vector<SweptBox> gathered_;
    std::vector<size_t> byRank_;
    size_t ranked_ = 0;  // boxes in the last step's sweep order
    std::vector<Found> found_;
    std::vector<Found> foundScratch_;
    std::vector<size_t> bucketStarts_;
    std::vector<Pair> nextPairs_;
    std::vector<Call> calls_;
    std::vector<Pair> ended_;
};

}  // namespace engine
