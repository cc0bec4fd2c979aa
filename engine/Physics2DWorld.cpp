#include "engine/Physics2DWorld.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/TriggerArea.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

namespace {

bool KeyLess(uint64_t a1, uint64_t b1, uint64_t a2, uint64_t b2) {
    return a1 < a2 || (a1 == a2 && b1 < b2);
}

// A box placed at NaN or infinity (a script's division by zero) meets nothing.
bool IsFinite(const Bounds2D& b) {
    return std::isfinite(b.min.x) && std::isfinite(b.max.x) && std::isfinite(b.min.y) && std::isfinite(b.max.y);
}

// An active, enabled collider whose box holds a point within `radius` of `center`.
bool TouchesCircle(const TriggerArea* collider, Vec2 center, float radius) {
    if (!collider || !collider->isActiveAndEnabled()) return false;
    Bounds2D box = collider->WorldBounds();
    if (!IsFinite(box)) return false;
    Vec2 closest{Clamp(center.x, box.min.x, box.max.x), Clamp(center.y, box.min.y, box.max.y)};
    return (center - closest).SqrLength() <= radius * radius;
}

}  // namespace

Physics2DWorld::Side::Side(TriggerArea* c) : id(c ? c->Id() : ObjectId{}), collider(c) {}

TriggerArea* Physics2DWorld::Side::Get(uint64_t trusted) const {
    return Object::Releases() == trusted ? collider : static_cast<TriggerArea*>(Object::Resolve(id));
}

Physics2DWorld::Physics2DWorld(World& world) : world_(world) {}

Physics2DWorld::~Physics2DWorld() {
    for (const Entry& e : colliders_) {
        if (!e.collider) continue;
        e.collider->registration_.physics = nullptr;
        e.collider->registration_.order = 0;
    }
}

// ---- registration ---------------------------------------------------------------------------

void Physics2DWorld::Register(TriggerArea* collider) {
    if (!collider || collider->registration_.physics) return;
    // Holes left by unregistered colliders are squeezed out here too, in case no step runs
    // for a while (a paused game spawning and dropping boxes).
    if (holes_ > 32 && holes_ * 2 > colliders_.size()) SqueezeHoles();
    collider->registration_.physics = this;
    collider->registration_.order = nextOrder_++;
    colliders_.push_back({collider, collider->registration_.order});
}

std::vector<Physics2DWorld::Pair> Physics2DWorld::Forget(TriggerArea* collider) {
    std::vector<Pair> ended;
    if (!collider || collider->registration_.physics != this) return ended;
    uint64_t order = collider->registration_.order;
    auto it = std::lower_bound(colliders_.begin(), colliders_.end(), order,
                               [](const Entry& e, uint64_t o) { return e.order < o; });
    if (it != colliders_.end() && it->order == order) {
        it->collider = nullptr;  // a hole, squeezed out later: unloading a scene stays linear
        ++holes_;
    }
    collider->registration_.physics = nullptr;
    collider->registration_.order = 0;
    // One pass: the collider's pairs go out in their order, the others close up in theirs.
    size_t kept = 0;
    for (size_t k = 0; k < pairs_.size(); ++k) {
        if (pairs_[k].a == order || pairs_[k].b == order) {
            ended.push_back(pairs_[k]);
            continue;
        }
        if (kept != k) pairs_[kept] = pairs_[k];
        ++kept;
    }
    if (!ended.empty()) {
        pairs_.resize(kept);
        ++pairsLayout_;
    }
    return ended;
}

void Physics2DWorld::Unregister(TriggerArea* collider, bool ownSideDestroyed) {
    if (!collider || collider->registration_.physics != this) return;
    uint64_t order = collider->registration_.order;
    // The collider and its pairs are out before any exit runs, so the exits see a settled world.
    std::vector<Pair> ended = Forget(collider);
    // Destruction outside a frame is a scene unload or the world's teardown: the survivors are
    // about to go too, and nothing they hold can be trusted, so the pairs end quietly.
    if (ownSideDestroyed && !world_.InFrame()) return;
    const uint64_t trusted = Object::Releases();
    for (Pair& pair : ended) {
        if (ownSideDestroyed) {
            // Only the other side hears of it.
            if (pair.a == order) pair.firstEntered = false;
            if (pair.b == order) pair.secondEntered = false;
        }
        DeliverExit(pair, trusted);
    }
}

void Physics2DWorld::SqueezeHoles() {
    colliders_.erase(std::remove_if(colliders_.begin(), colliders_.end(),
                                    [](const Entry& e) { return e.collider == nullptr; }),
                     colliders_.end());
    holes_ = 0;
}

Physics2DWorld::Pair* Physics2DWorld::FindPair(const Call& call) {
    // Usually no pair has ended since the call was made, and the pair is still where it was.
    if (call.layout == pairsLayout_) return &pairs_[call.index];
    const uint64_t a = call.a, b = call.b;
    if (call.index < pairs_.size() && pairs_[call.index].a == a && pairs_[call.index].b == b)
        return &pairs_[call.index];
    auto it = std::lower_bound(pairs_.begin(), pairs_.end(), std::make_pair(a, b),
                               [](const Pair& p, const std::pair<uint64_t, uint64_t>& key) {
                                   return KeyLess(p.a, p.b, key.first, key.second);
                               });
    return it != pairs_.end() && it->a == a && it->b == b ? &*it : nullptr;
}

// ---- the step -------------------------------------------------------------------------------

void Physics2DWorld::FindOverlaps() {
    if (holes_ > 0) SqueezeHoles();
    gathered_.clear();
    for (size_t k = 0; k < colliders_.size(); ++k) {
        Entry& e = colliders_[k];
        TriggerArea* c = e.collider;
        Bounds2D b;
        if (!c || !c->isActiveAndEnabled() || !IsFinite(b = c->WorldBounds())) {  // NaN would break the sort
            e.rank = kUnranked;
            continue;
        }
        gathered_.push_back({b, e.order, c, c->gameObject(), k});
    }
    SortBoxes();
    found_.clear();
    const size_t n = boxes_.size();
    for (size_t i = 0; i < n; ++i) {
        const SweptBox& s = boxes_[i];
        for (size_t j = i + 1; j < n && boxes_[j].bounds.min.x <= s.bounds.max.x; ++j) {
            const SweptBox& t = boxes_[j];
            if (t.bounds.min.y > s.bounds.max.y || t.bounds.max.y < s.bounds.min.y) continue;
            if (s.object == t.object) continue;  // colliders of one object never pair
            const auto first = static_cast<uint32_t>(s.entry), second = static_cast<uint32_t>(t.entry);
            found_.push_back(first < second ? Found{first, second} : Found{second, first});
        }
    }
    SortFound();
}

namespace {
constexpr size_t kFewPairs = 32;
}  // namespace

void Physics2DWorld::SortFound() {
    // colliders_ is in registration order, so its indices order the pairs as (a, b) does; the
    // keys are unique, so any sort gives the one sorted sequence. A few pairs (a versus) sort in
    // place; a crowd's go through two counting passes over the colliders.
    if (found_.size() <= kFewPairs) {
        std::sort(found_.begin(), found_.end(), [](const Found& l, const Found& r) {
            return l.first < r.first || (l.first == r.first && l.second < r.second);
        });
        return;
    }
    const size_t buckets = colliders_.size() + 1;
    auto pass = [&](std::vector<Found>& from, std::vector<Found>& to, bool bySecond) {
        bucketStarts_.assign(buckets + 1, 0);
        for (const Found& f : from) ++bucketStarts_[(bySecond ? f.second : f.first) + 1];
        for (size_t k = 1; k <= buckets; ++k) bucketStarts_[k] += bucketStarts_[k - 1];
        to.resize(from.size());
        for (const Found& f : from) to[bucketStarts_[bySecond ? f.second : f.first]++] = f;
    };
    pass(found_, foundScratch_, true);
    pass(foundScratch_, found_, false);
}

void Physics2DWorld::SortBoxes() {
    // The boxes go in the order of the last step first (newcomers after), then an insertion
    // sort: between two steps few boxes pass each other, so it is about linear in the boxes. The
    // order is total (registration orders differ), so any sort gives the same sequence.
    constexpr size_t kNone = SIZE_MAX;
    byRank_.assign(ranked_, kNone);
    boxes_.clear();
    for (size_t k = 0; k < gathered_.size(); ++k) {
        const uint32_t rank = colliders_[gathered_[k].entry].rank;
        if (rank < ranked_ && byRank_[rank] == kNone) byRank_[rank] = k;
        else colliders_[gathered_[k].entry].rank = kUnranked;
    }
    for (size_t k : byRank_)
        if (k != kNone) boxes_.push_back(gathered_[k]);
    for (const SweptBox& box : gathered_)
        if (colliders_[box.entry].rank == kUnranked) boxes_.push_back(box);
    auto less = [](const SweptBox& l, const SweptBox& r) {
        return l.bounds.min.x < r.bounds.min.x || (l.bounds.min.x == r.bounds.min.x && l.order < r.order);
    };
    const size_t n = boxes_.size();
    size_t moves = 0;
    const size_t budget = 8 * n + 64;  // a shuffled crowd (a scene change) sorts the usual way
    for (size_t i = 1; i < n && moves <= budget; ++i) {
        if (!less(boxes_[i], boxes_[i - 1])) continue;
        SweptBox moving = boxes_[i];
        size_t j = i;
        for (; j > 0 && less(moving, boxes_[j - 1]); --j) boxes_[j] = boxes_[j - 1];
        boxes_[j] = moving;
        moves += i - j;
    }
    if (moves > budget) std::sort(boxes_.begin(), boxes_.end(), less);
    for (size_t k = 0; k < n; ++k) colliders_[boxes_[k].entry].rank = static_cast<uint32_t>(k);
    ranked_ = n;
}

void Physics2DWorld::Step() {
    FindOverlaps();
    // Every pointer below comes from a registered collider (or a pair of two), all alive now.
    const uint64_t trusted = Object::Releases();

    // Merge the new overlaps with the pairs of the last step (both sorted by key). A callback may
    // run a step of its own, so the lists of this one are taken out of the members meanwhile.
    std::vector<Call> calls = std::move(calls_);
    std::vector<Pair> ended = std::move(ended_);
    calls.clear();
    ended.clear();
    std::vector<Pair>& next = nextPairs_;
    next.clear();
    const uint64_t layout = ++pairsLayout_;  // pairs_ is about to become `next`
    size_t i = 0, j = 0;
    while (i < pairs_.size() || j < found_.size()) {
        uint64_t a = 0, b = 0;
        if (j < found_.size()) {
            a = colliders_[found_[j].first].order;
            b = colliders_[found_[j].second].order;
        }
        bool takeOld = j == found_.size() || (i < pairs_.size() && KeyLess(pairs_[i].a, pairs_[i].b, a, b));
        bool takeNew = i == pairs_.size() || (j < found_.size() && KeyLess(a, b, pairs_[i].a, pairs_[i].b));
        if (takeOld) {
            calls.push_back({Callback::Exit, ended.size(), pairs_[i].a, pairs_[i].b, 0});
            ended.push_back(pairs_[i++]);
        } else if (takeNew) {
            Pair pair;
            pair.a = a;
            pair.b = b;
            pair.first = Side(colliders_[found_[j].first].collider);
            pair.second = Side(colliders_[found_[j].second].collider);
            calls.push_back({Callback::Enter, next.size(), a, b, layout});
            next.push_back(pair);
            ++j;
        } else {
            calls.push_back({Callback::Stay, next.size(), a, b, layout});
            next.push_back(pairs_[i++]);
            ++j;
        }
    }
    pairs_.swap(next);

    // Callbacks may disable, destroy or spawn colliders: every call re-checks its pair.
    for (const Call& call : calls) {
        if (call.kind == Callback::Exit) DeliverExit(ended[call.index], trusted);
        else DeliverLive(call, trusted);
    }

    calls.clear();
    ended.clear();
    if (calls_.capacity() < calls.capacity()) calls_ = std::move(calls);
    if (ended_.capacity() < ended.capacity()) ended_ = std::move(ended);
}

void Physics2DWorld::DeliverExit(const Pair& pair, uint64_t trusted) {
    // The pair is over; each side that heard the enter hears the exit while both exist.
    for (int side = 0; side < 2; ++side) {
        if (!(side == 0 ? pair.firstEntered : pair.secondEntered)) continue;
        TriggerArea* self = (side == 0 ? pair.first : pair.second).Get(trusted);
        TriggerArea* other = (side == 0 ? pair.second : pair.first).Get(trusted);
        if (!self || !other) return;
        // An object without a box hook needs no call.
        GameObject* object = self->gameObject();
        if (object && !object->boxHearers_.empty()) Notify(object, Callback::Exit, other);
    }
}

void Physics2DWorld::DeliverLive(const Call& call, uint64_t trusted) {
    // Most pairs of a crowd are two bodies without a box hook, and nothing ended since the step
    // began: then all there is to do is the enter marks the loop below would set.
    if (call.layout == pairsLayout_ && Object::Releases() == trusted) {
        Pair& live = pairs_[call.index];
        const GameObject* first = live.first.collider->gameObject();
        const GameObject* second = live.second.collider->gameObject();
        if ((!first || first->boxHearers_.empty()) && (!second || second->boxHearers_.empty())) {
            if (call.kind == Callback::Enter) live.firstEntered = live.secondEntered = true;
            return;
        }
    }
    for (int side = 0; side < 2; ++side) {
        // A callback may have ended the pair (a side disabled or destroyed) in the meantime.
        Pair* live = FindPair(call);
        if (!live) return;
        TriggerArea* self = (side == 0 ? live->first : live->second).Get(trusted);
        TriggerArea* other = (side == 0 ? live->second : live->first).Get(trusted);
        if (!self || !other) return;
        if (call.kind == Callback::Enter) {
            (side == 0 ? live->firstEntered : live->secondEntered) = true;
        } else if (!(side == 0 ? live->firstEntered : live->secondEntered)) {
            continue;
        }
        GameObject* object = self->gameObject();
        if (object && !object->boxHearers_.empty()) Notify(object, call.kind, other);
    }
}

void Physics2DWorld::Notify(GameObject* object, Callback kind, TriggerArea* other) {
    if (!object || object->boxHearers_.empty()) return;
    // Only the components whose class has a box hook hear it (the others' hooks do nothing).
    // A hook may destroy either object: the pointers are checked again through their handles
    // whenever an object went since the last look.
    Ref<GameObject> objectRef(object);
    Ref<TriggerArea> otherRef(other);
    GameObject* o = object;
    TriggerArea* c = other;
    uint64_t releases = Object::Releases();
    const size_t count = o->boxHearers_.size();
    for (size_t k = 0; k < count; ++k) {
        if (Object::Releases() != releases) {
            releases = Object::Releases();
            o = objectRef.Get();
            c = otherRef.Get();
        }
        if (!o || !c || k >= o->boxHearers_.size()) return;
        // Every component of an active object hears the hook, a disabled one too; a destroyed
        // component does not, and an object switched off by an earlier hook stops hearing.
        if (!o->activeInHierarchy()) return;
        Component* target = o->boxHearers_[k];
        if (target->beingDestroyed()) continue;
        switch (kind) {
            case Callback::Enter: target->OnBoxEnter(c); break;
            case Callback::Stay: target->OnBoxStay(c); break;
            case Callback::Exit: target->OnBoxExit(c); break;
        }
    }
}

// ---- queries --------------------------------------------------------------------------------

std::vector<TriggerArea*> Physics2DWorld::OverlapCircleAll(Vec2 center, float radius) const {
    std::vector<TriggerArea*> out;
    for (const Entry& e : colliders_)
        if (TouchesCircle(e.collider, center, radius)) out.push_back(e.collider);
    return out;
}

TriggerArea* Physics2DWorld::OverlapCircle(Vec2 center, float radius) const {
    for (const Entry& e : colliders_)
        if (TouchesCircle(e.collider, center, radius)) return e.collider;
    return nullptr;
}

std::vector<TriggerArea*> Physics2DWorld::OverlapBoxAll(Vec2 center, Vec2 size) const {
    std::vector<TriggerArea*> out;
    Vec2 half{std::fabs(size.x) / 2, std::fabs(size.y) / 2};
    Bounds2D box{center - half, center + half};
    for (const Entry& e : colliders_) {
        if (!e.collider || !e.collider->isActiveAndEnabled()) continue;
        Bounds2D b = e.collider->WorldBounds();
        if (IsFinite(b) && box.Overlaps(b)) out.push_back(e.collider);
    }
    return out;
}

std::vector<TriggerArea*> Physics2DWorld::Colliders() const {
    std::vector<TriggerArea*> out;
    out.reserve(colliders_.size());
    for (const Entry& e : colliders_)
        if (e.collider) out.push_back(e.collider);
    return out;
}

}  // namespace engine
