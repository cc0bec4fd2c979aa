/*
 * Owns a forest of game objects and runs it frame by frame: UI events, fixed steps with physics,
 * updates, routines, animators, then queued destroys and a pending scene load. An object is first
 * linked into the tree, then registered, then awoken. Registration numbers each component, and
 * lists sorted by that number hold the ones a pass must visit; state changes go through Relist to
 * keep them right. Passes tolerate hooks that create, disable or destroy, because stopping and
 * removing are mostly marks that later cleanup acts on.
 */
#include "engine/World.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Log.h"
#include "engine/Physics2DWorld.h"
#include "engine/UIEventSystem.h"

namespace engine {

namespace {

// The world that the free Instantiate functions use. Code that switches it for a while saves the
// old value and puts it back, so worlds can nest.
World* g_current = nullptr;

std::unordered_map<std::string, World::SceneBuilder>& SceneRegistry() {
    // Built on first use, so scenes can be registered from static initialisers of other source
    // files whatever order those run in.
    static std::unordered_map<std::string, World::SceneBuilder> registry;
    return registry;
}

}  // namespace

// ---- construction -------------------------------------------------------------------------

World::World() : previousCurrent_(g_current) {
    // Set before the subsystems are built, so their constructors already find this world as the
    // current one.
    g_current = this;
    physics_ = std::make_unique<Physics2DWorld>(*this);
    ui_ = std::make_unique<UIEventSystem>(*this);
}

World::~World() {
    World* saved = g_current;
    // Disable and destroy hooks run below, and they must see this world as the current one.
    g_current = this;
    // Routine frames go while the objects still exist, as their locals may refer to them.
    for (auto& entry : routines_) {
        if (entry->handle) entry->handle.destroy();
    }
    routines_.clear();
    routineById_.clear();
    while (!roots_.empty()) DestroyNow(roots_.back().get());
    components_.clear();
    for (LiveList& list : lists_) list.items.clear();
    animators_.clear();
    ui_.reset();
    physics_.reset();
    // If this world was the current one, its predecessor comes back; if another had taken over,
    // that one stays.
    g_current = saved == this ? previousCurrent_ : saved;
}

World* World::Current() { return g_current; }

void World::MakeCurrent() { g_current = this; }

// ---- objects --------------------------------------------------------------------------------

GameObject* World::CreateObject(std::string name, Transform* parent) {
    auto object = std::make_unique<GameObject>(std::move(name));
    GameObject* raw = object.get();
    Adopt(std::move(object), parent);
    // Attaching comes after adopting because the active state is worked out from the parent, and
    // before awakening because the hooks expect a world and a registered component.
    AttachWorld(*raw);
    if (raw->activeInHierarchy()) Awaken(*raw);
    return raw;
}

void World::Adopt(std::unique_ptr<GameObject> object, Transform* parent) {
    GameObject* raw = object.get();
    // Without a parent, or with one that belongs to another world, the object becomes a root.
    if (parent && parent->gameObject() && parent->gameObject()->world() == this) {
        raw->parent_ = parent->gameObject();
        parent->gameObject()->children_.push_back(std::move(object));
    } else {
        raw->parent_ = nullptr;
        roots_.push_back(std::move(object));
    }
}

// Hands over ownership of a root, or returns null when the object is not one; children are taken
// out of their parent's list by DestroyNow instead.
std::unique_ptr<GameObject> World::Detach(GameObject* object) {
    // From the back: teardown and unloads go that way.
    for (size_t i = roots_.size(); i-- > 0;) {
        if (roots_[i].get() == object) {
            std::unique_ptr<GameObject> owned = std::move(roots_[i]);
            roots_.erase(roots_.begin() + static_cast<std::ptrdiff_t>(i));
            return owned;
        }
    }
    return nullptr;
}

void World::AttachWorld(GameObject& object) {
    object.ForEachInTree([&](GameObject& o) {
        o.world_ = this;
        // Reads the parent's flag, so a parent has to be visited before its children.
        o.activeInHierarchy_ = o.activeSelf_ && (!o.parent_ || o.parent_->activeInHierarchy());
        for (auto& c : o.components_) RegisterComponent(c.get());
    });
}

void World::RegisterComponent(Component* component) {
    component->orderIndex_ = components_.size();
    components_.push_back(component);
    // Unlike orderIndex_, which shifts when the table is compacted, this number stays for life and
    // only grows. It is the sort key of the live lists, and 0 means not registered.
    component->creation_ = nextCreation_++;
    component->hooks_ = component->HookMask() | (dynamic_cast<Camera*>(component) ? kIsCamera : 0u) |
                        (dynamic_cast<Canvas*>(component) ? kIsCanvas : 0u);
    Relist(*component);
}

// ---- the live lists -------------------------------------------------------------------------

void World::Relist(Component& c) {
    if (c.creation_ == 0) return;  // not taken in by a scene
    unsigned want = 0;
    const GameObject* o = c.gameObject_;
    if (c.enabled_ && !c.destroyed_ && o && o->world_ == this && o->activeInHierarchy_) {
        // A component still waiting for Start is put in both the fixed and the update list,
        // whichever pass comes first. One with only Start and Update hooks leaves the fixed list
        // once it has started.
        const bool startDue = !c.started_ && (c.hooks_ & kHookStart);
        if ((c.hooks_ & kHookFixedUpdate) || startDue) want |= 1u << kFixedUpdateList;
        if ((c.hooks_ & kHookUpdate) || startDue) want |= 1u << kUpdateList;
        if (c.hooks_ & kIsCamera) want |= 1u << kCameraList;
        if (c.hooks_ & kIsCanvas) want |= 1u << kCanvasList;
    }
    // Nothing to do leaves the change counters alone, so a running pass need not find its place
    // again.
    if (want == c.listed_) return;
    auto before = [](const Component* l, uint64_t creation) { return l->creation_ < creation; };
    for (int k = 0; k < kListCount; ++k) {
        const unsigned bit = 1u << k;
        if ((want & bit) == (c.listed_ & bit)) continue;
        LiveList& list = lists_[k];
        // Tells a running RunHook that its index into this list no longer holds.
        ++list.changes;
        if (want & bit) {
            // Newcomers are usually the newest components: they go at the end.
            if (list.items.empty() || list.items.back()->creation_ < c.creation_)
                list.items.push_back(&c);
            else
                list.items.insert(std::lower_bound(list.items.begin(), list.items.end(), c.creation_, before), &c);
        } else {
            // The list is sorted by creation number, so a binary search finds the slot; the
            // pointer is still compared before erasing.
            auto it = std::lower_bound(list.items.begin(), list.items.end(), c.creation_, before);
            if (it != list.items.end() && *it == &c) list.items.erase(it);
        }
    }
    c.listed_ = want;
}

// Takes the component out of its lists whatever its state says, for use just before it is freed.
void World::Unlist(Component& c) {
    if (c.listed_ == 0) return;
    auto before = [](const Component* l, uint64_t creation) { return l->creation_ < creation; };
    for (int k = 0; k < kListCount; ++k) {
        if (!(c.listed_ & (1u << k))) continue;
        LiveList& list = lists_[k];
        ++list.changes;
        auto it = std::lower_bound(list.items.begin(), list.items.end(), c.creation_, before);
        if (it != list.items.end() && *it == &c) list.items.erase(it);
    }
    c.listed_ = 0;
}

void World::RefreshActive(GameObject& object) {
    const bool now = object.activeSelf_ && (!object.parent_ || object.parent_->activeInHierarchy());
    if (now == object.activeInHierarchy_) return;  // nothing below changes either
    // Set before going down, since the children work out their own state from this flag.
    object.activeInHierarchy_ = now;
    for (auto& c : object.components_) Relist(*c);
    for (auto& child : object.children_) RefreshActive(*child);
}

void World::Awaken(GameObject& object) { ActivateTree(object); }

void World::ActivateTree(GameObject& object) {
    // Pre-order over the part of the tree that is now active: Awake then OnEnable per component.
    if (!object.activeSelf_ || object.destroyRequested_) return;
    // Walked by index with the size read each time, because a hook may add components and move the
    // array.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component* c = object.components_[i].get();
        if (c->destroyed_) continue;
        if (!c->awoken_) {
            // Marked before the call, so activating the tree again from inside Awake does not run
            // it twice.
            c->awoken_ = true;
            c->Awake();
        }
        if (!object.activeInHierarchy()) return;  // Awake turned it off
        if (c->enabled_ && !c->enableCalled_ && !c->destroyed_) {
            // This flag pairs the hooks: OnDisable runs only after a matching OnEnable, and clears
            // it again.
            c->enableCalled_ = true;
            c->OnEnable();
        }
        if (!object.activeInHierarchy()) return;
    }
    for (size_t i = 0; i < object.children_.size(); ++i) ActivateTree(*object.children_[i]);
}

void World::DeactivateTree(GameObject& object) {
    // Visits the part of the tree that was active: disable hooks and routines stop.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component* c = object.components_[i].get();
        // Routines stop even on a component that is itself disabled, since they belong to the
        // object's active time.
        StopRoutinesOf(c->Id());
        if (c->enableCalled_) {
            c->enableCalled_ = false;
            c->OnDisable();
        }
    }
    for (size_t i = 0; i < object.children_.size(); ++i)
        if (object.children_[i]->activeSelf_) DeactivateTree(*object.children_[i]);
}

GameObject* World::Instantiate(const GameObject& source, Transform* parent) {
    return Copy(source, parent, nullptr, nullptr);
}

GameObject* World::Instantiate(const GameObject& source, Vec3 position, Vec3 eulerAngles, Transform* parent) {
    return Copy(source, parent, &position, &eulerAngles);
}

std::unique_ptr<GameObject> World::CopyTree(const GameObject& source, GameObject* copyParent,
                                            CloneContext& context) {
    // Takes the identity reserved earlier for this source object, so handles already pointed at
    // that identity reach the copy.
    auto copy = std::unique_ptr<GameObject>(new GameObject(source.name, context.Map(source.Id())));
    copy->tag = source.tag;
    copy->activeSelf_ = source.activeSelf_;
    copy->parent_ = copyParent;
    for (const auto& c : source.components_) {
        if (c->destroyed_) continue;
        // Names the component about to be cloned; it has to come right before the clone so that
        // the two are matched.
        context.ExpectCopyOf(c->Id());
        std::unique_ptr<Component> cc = c->CloneComponent();
        cc->gameObject_ = copy.get();
        if (auto* t = dynamic_cast<Transform*>(cc.get())) copy->transform_ = t;
        copy->AppendComponent(std::move(cc));
    }
    for (const auto& child : source.children_) {
        // Children already marked for destruction are left out of the copy.
        if (child->destroyRequested_) continue;
        copy->children_.push_back(CopyTree(*child, copy.get(), context));
    }
    return copy;
}

GameObject* World::Copy(const GameObject& source, Transform* parent, const Vec3* position, const Vec3* euler) {
    std::unique_ptr<GameObject> copy;
    {
        // The context ends with this block, before any Awake runs, so copies made by those hooks
        // get contexts of their own.
        CloneContext context;
        // Reserve the copy's identities first, so that every handle into the tree can be
        // retargeted whatever order the copy is built in.
        const_cast<GameObject&>(source).ForEachInTree([&](GameObject& o) {
            context.Reserve(o.Id());
            for (auto& c : o.components_) context.Reserve(c->Id());
        });
        copy = CopyTree(source, nullptr, context);
    }
    copy->name = source.name + "(Clone)";
    GameObject* raw = copy.get();
    // The copy keeps the source's local placement, under `parent` when one is given; a copy of
    // a child that lands at the root stands where the source stands in the world.
    Adopt(std::move(copy), parent);
    if (!raw->parent_ && source.parent_) {
        const Transform* from = source.transform();
        raw->transform()->localPosition = from->position();
        raw->transform()->localEulerAngles = from->eulerAngles();
        raw->transform()->localScale = from->lossyScale();
    }
    // Set after adopting, because a world position depends on the parent, and before activation,
    // so Awake finds the object in place.
    if (position) raw->transform()->SetPosition(*position);
    if (euler) raw->transform()->SetEulerAngles(*euler);
    AttachWorld(*raw);
    if (raw->activeInHierarchy()) ActivateTree(*raw);
    return raw;
}

void World::Destroy(GameObject* object, float delaySeconds) {
    if (!object || object->world_ != this) return;
    // Marked at once, though the object is destroyed later: from now on searches by plain name
    // skip it, copies of its parent leave it out and it is no longer activated.
    if (delaySeconds <= 0) object->destroyRequested_ = true;
    // Minus infinity is due at whatever the clock reads. With a delay, 2.5 seconds asked for at
    // time 10 fall due at 12.5, in scaled time, so a paused game holds them back.
    double due = delaySeconds > 0 ? time.time + delaySeconds : -std::numeric_limits<double>::infinity();
    pendingDestroys_.push_back({object->Id(), due});
}

void World::Destroy(Component* component, float delaySeconds) {
    if (!component || component->world() != this) return;
    double due = delaySeconds > 0 ? time.time + delaySeconds : -std::numeric_limits<double>::infinity();
    // Queued by identity rather than by pointer, as the component may be gone before the request
    // is handled.
    pendingDestroys_.push_back({component->Id(), due});
}

void World::DestroyImmediate(GameObject* object) {
    if (!object || object->world_ != this) return;
    DestroyNow(object);
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    while (object->parent_) object = object->parent_;  // the whole tree is kept
    // Only roots are checked at a scene load, which is why the flag goes on the topmost object.
    object->keptAcrossLoads_ = true;
}

// Per component the order is OnDisable, the destroyed mark, leaving the live lists, then
// OnDestroy, which runs only if Awake did. Routines are stopped again at the end because the hooks
// may have started new ones. Parents come before children.
void World::RunDestroyHooks(GameObject& object) {
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component* c = object.components_[i].get();
        if (c->destroyed_) continue;
        c->beingDestroyed_ = true;
        StopRoutinesOf(c->Id());
        if (c->enableCalled_) {
            c->enableCalled_ = false;
            c->OnDisable();
        }
        c->destroyed_ = true;
        Relist(*c);
        if (c->awoken_) c->OnDestroy();
        StopRoutinesOf(c->Id());
    }
    for (size_t i = 0; i < object.children_.size(); ++i) RunDestroyHooks(*object.children_[i]);
}

void World::DestroyNow(GameObject* object) {
    object->destroyRequested_ = true;
    // The hooks run over the whole tree while it is still linked and allocated, so they can reach
    // siblings and children. Only then are the tables cleared and the object unlinked and freed.
    RunDestroyHooks(*object);
    object->ForEachInTree([&](GameObject& o) {
        for (auto& c : o.components_) {
            Unlist(*c);
            if (c->orderIndex_ < components_.size() && components_[c->orderIndex_] == c.get()) {
                // The slot is emptied rather than erased, which keeps the other components'
                // orderIndex_ valid until CompactComponents closes the gaps.
                components_[c->orderIndex_] = nullptr;
                componentsDirty_ = true;
            }
        }
    });
    std::unique_ptr<GameObject> owned;
    if (object->parent_) {
        auto& siblings = object->parent_->children_;
        for (auto it = siblings.begin(); it != siblings.end(); ++it) {
            if (it->get() == object) {
                // Ownership is moved out first, so the object is freed after the sibling list is
                // whole again.
                owned = std::move(*it);
                siblings.erase(it);
                break;
            }
        }
    } else {
        owned = Detach(object);
    }
    owned.reset();
}

void World::DestroyComponentNow(Component* component) {
    GameObject* o = component->gameObject();
    // An object relies on its transform throughout, so a request for the transform alone is
    // refused with a warning.
    if (!o || component == o->transform()) {
        Log::Warning("a transform is destroyed only with its object");
        return;
    }
    // The same sequence as RunDestroyHooks, for one component; it is skipped when those hooks have
    // already run.
    if (!component->destroyed_) {
        component->beingDestroyed_ = true;
        StopRoutinesOf(component->Id());
        if (component->enableCalled_) {
            component->enableCalled_ = false;
            component->OnDisable();
        }
        component->destroyed_ = true;
        Relist(*component);
        if (component->awoken_) component->OnDestroy();
        StopRoutinesOf(component->Id());
    }
    Unlist(*component);
    o->RemoveBoxHearer(component);
    if (component->orderIndex_ < components_.size() && components_[component->orderIndex_] == component) {
        components_[component->orderIndex_] = nullptr;
        componentsDirty_ = true;
    }
    auto& list = o->components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == component) {
            list.erase(it);
            break;
        }
    }
}

void World::ProcessDestroys(bool everything) {
    // Destroy hooks may ask for more destroys; those due now land in this frame too.
    for (int round = 0; round < 64; ++round) {
        std::vector<PendingDestroy> due;
        std::vector<PendingDestroy> later;
        for (const PendingDestroy& p : pendingDestroys_) {
            if (everything || p.due <= time.time)
                due.push_back(p);
            else
                later.push_back(p);
        }
        // The queue is replaced before anything is destroyed, so requests from hooks go into it
        // and not into the list being walked.
        pendingDestroys_ = std::move(later);
        if (due.empty()) return;
        for (const PendingDestroy& p : due) {
            Object* target = Object::Resolve(p.target);
            // A second request for the same target, or one whose parent went earlier in the round,
            // ends here.
            if (!target) continue;
            if (auto* o = dynamic_cast<GameObject*>(target)) {
                if (o->world_ == this) DestroyNow(o);
            } else if (auto* c = dynamic_cast<Component*>(target)) {
                if (c->world() == this) DestroyComponentNow(c);
            }
        }
    }
}

GameObject* World::Find(std::string_view nameOrPath) const {
    if (nameOrPath.empty()) return nullptr;
    // With a slash the name is a path from a root: "/A/B/C" looks for an active root "A" and asks
    // its transform for "B/C". Roots sharing the name are tried in turn until one leads to an
    // active object.
    if (nameOrPath.find('/') != std::string_view::npos) {
        std::string_view path = nameOrPath.front() == '/' ? nameOrPath.substr(1) : nameOrPath;
        size_t slash = path.find('/');
        std::string_view first = path.substr(0, slash);
        for (const auto& root : roots_) {
            if (root->name != first || !root->activeSelf_) continue;
            if (slash == std::string_view::npos) return root.get();
            Transform* t = root->transform()->Find(path.substr(slash + 1));
            if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
        }
        return nullptr;
    }
    for (const auto& root : roots_)
        if (GameObject* found = FindActive(*root, nameOrPath)) return found;
    return nullptr;
}

GameObject* World::FindActive(GameObject& object, std::string_view name) {
    // A switched-off or doomed object hides its whole branch, so a match is active and so are its
    // ancestors. Parents are tested before their children, and the first match wins.
    if (!object.activeSelf_ || object.destroyRequested_) return nullptr;
    if (object.name == name) return &object;
    for (auto& child : object.children_)
        if (GameObject* found = FindActive(*child, name)) return found;
    return nullptr;
}

GameObject* World::FindIncludingInactive(std::string_view name) const {
    GameObject* found = nullptr;
    for (const auto& root : roots_) {
        root->ForEachInTree([&](GameObject& o) {
            // The tree walk cannot be cut short, so the test on found keeps the first match.
            if (!found && o.name == name && !o.destroyRequested_) found = &o;
        });
        if (found) break;
    }
    return found;
}

// ---- routines -------------------------------------------------------------------------------

RoutineHandle World::StartTask(Routine routine) {
    if (!routine.Valid()) return {};
    return StartRoutine(routine.Release(), {}, true);
}

void World::StopTask(RoutineHandle handle) { StopRoutine(handle.entry); }

RoutineHandle World::StartRoutine(Routine::Handle handle, ObjectId owner, bool task) {
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = nextRoutineId_++;
    entry->handle = handle;
    entry->owner = owner;
    entry->task = task;
    // The promise learns its entry and world before the first resume, because the body may ask for
    // them straight away.
    handle.promise().entry = entry->id;
    handle.promise().world = this;
    RoutineEntry* raw = entry.get();
    routineById_[raw->id] = raw;
    routines_.push_back(std::move(entry));
    // The body runs up to its first wait before this returns. The entry is held by pointer, so it
    // stays put if the body starts more routines and the array grows.
    ResumeEntry(*raw);
    return {raw->id};
}

void World::StopRoutine(uint64_t id) {
    auto it = routineById_.find(id);
    // Stopping only marks the entry. The frame is destroyed later, so a routine can stop itself
    // while it is running.
    if (it != routineById_.end()) it->second->stopped = true;
}

void World::StopRoutinesOf(ObjectId owner) {
    // Tasks are started with an empty owner, so an empty identity must not match them.
    if (owner.IsNone()) return;
    for (auto& entry : routines_)
        if (entry->owner == owner) entry->stopped = true;
}

bool World::RoutineFinished(uint64_t id) const {
    auto it = routineById_.find(id);
    // Collected routines leave the map, so an unknown id counts as finished.
    return it == routineById_.end() || it->second->stopped;
}

void World::DescribeRoutine(uint64_t id, ObjectId& owner, bool& task) const {
    auto it = routineById_.find(id);
    if (it == routineById_.end()) return;
    owner = it->second->owner;
    task = it->second->task;
}

void World::ResumeEntry(RoutineEntry& entry) {
    if (entry.stopped || !entry.handle || entry.handle.done()) return;
    World* saved = g_current;
    g_current = this;
    // The wait just served is cleared, so it cannot be taken for the next one.
    entry.handle.promise().wait = {};
    // While this is above zero LoadScene only records its request, since loading would destroy
    // objects and frames still in use.
    ++resumeDepth_;
    entry.handle.resume();
    --resumeDepth_;
    g_current = saved;
    // Reaching the end counts as being stopped, which lets the code below and the collector treat
    // both alike.
    if (entry.handle.done()) entry.stopped = true;
    entry.suspendedFrame = time.frameCount;
    if (!entry.stopped) return;
    // A parent waiting on this routine goes on at once, as if the child's last step were its own.
    uint64_t finished = entry.id;
    // A parent that finishes here resumes its own parent in turn, so a chain of nested routines
    // unwinds in one go. An index is used because resumed code may append routines.
    for (size_t i = 0; i < routines_.size(); ++i) {
        RoutineEntry& parent = *routines_[i];
        if (parent.stopped || !parent.handle || parent.handle.done()) continue;
        const RoutineWait& wait = parent.handle.promise().wait;
        if (wait.kind == WaitKind::Child && wait.child == finished) ResumeEntry(parent);
    }
}

bool World::WaitOver(const RoutineEntry& entry) const {
    const RoutineWait& wait = entry.handle.promise().wait;
    // Timed waits need a later frame as well as the due time: a wait of zero seconds begun in
    // frame 10 ends in frame 11 at the earliest. Predicates and child waits may end in the same
    // frame.
    bool nextFrame = time.frameCount > entry.suspendedFrame;
    switch (wait.kind) {
        case WaitKind::None:
        case WaitKind::NextFrame: return nextFrame;
        case WaitKind::ScaledTime: return nextFrame && time.time >= wait.due;
        case WaitKind::UnscaledTime: return nextFrame && time.unscaledTime >= wait.due;
        case WaitKind::WallClock: return nextFrame && time.wallClock >= wait.due;
        case WaitKind::Predicate: return wait.predicate ? wait.predicate() : true;
        case WaitKind::Child: return RoutineFinished(wait.child);
    }
    return true;
}

void World::ResumeRoutines(bool tasks) {
    // Routines started during this pass have already run to their first wait, so the pass does not
    // visit them again.
    size_t count = routines_.size();
    for (size_t i = 0; i < count && i < routines_.size(); ++i) {
        RoutineEntry& entry = *routines_[i];
        if (entry.task != tasks || entry.stopped) continue;
        if (!entry.task) {
            auto* owner = static_cast<Component*>(Object::Resolve(entry.owner));
            // A component's routine ends with its owner; tasks have none and skip this check.
            if (!owner || owner->destroyed_) {
                entry.stopped = true;
                continue;
            }
        }
        if (WaitOver(entry)) ResumeEntry(entry);
    }
    CollectFinishedRoutines();
}

void World::CollectFinishedRoutines() {
    // Frames are destroyed here, never while they run.
    for (auto it = routines_.begin(); it != routines_.end();) {
        RoutineEntry& entry = **it;
        if (entry.stopped) {
            routineById_.erase(entry.id);
            Routine::Handle handle = entry.handle;
            // The entry leaves the map and the array before its frame is destroyed, so locals
            // whose destructors ask about the routine find it finished.
            entry.handle = {};
            it = routines_.erase(it);
            if (handle) handle.destroy();
        } else {
            ++it;
        }
    }
}

// ---- animators ----------------------------------------------------------------------------

void World::RegisterAnimator(Animator* animator) {
    if (std::find(animators_.begin(), animators_.end(), animator) == animators_.end())
        animators_.push_back(animator);
}

void World::UnregisterAnimator(Animator* animator) {
    auto it = std::find(animators_.begin(), animators_.end(), animator);
    // Emptied rather than erased, because AdvanceAnimators may be walking the array by index; the
    // gaps are removed after its loop.
    if (it != animators_.end()) *it = nullptr;
}

void World::AdvanceAnimators() {
    // Animators registered while others advance wait for the next frame.
    size_t count = animators_.size();
    for (size_t i = 0; i < count && i < animators_.size(); ++i) {
        Animator* a = animators_[i];
        if (a && a->isActiveAndEnabled()) a->Advance(time.deltaTime, time.unscaledDeltaTime);
    }
    animators_.erase(std::remove(animators_.begin(), animators_.end(), nullptr), animators_.end());
}

// ---- scenes ---------------------------------------------------------------------------------

void World::RegisterScene(const std::string& name, SceneBuilder builder) {
    SceneRegistry()[name] = std::move(builder);
}

bool World::HasScene(const std::string& name) { return SceneRegistry().count(name) != 0; }

void World::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("no scene named " + name);
        return;
    }
    // Only one request is kept, so of several made in a frame the last wins.
    pendingScene_ = name;
    // Within a frame or a running routine the load waits for the end of Step; otherwise it happens
    // before this returns.
    if (!inFrame_ && resumeDepth_ == 0) PerformSceneLoad();
}

void World::PerformSceneLoad() {
    std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    auto it = SceneRegistry().find(name);
    if (it == SceneRegistry().end()) return;
    // Tasks end with their scene.
    for (auto& entry : routines_)
        if (entry->task) entry->stopped = true;
    // Gathered first because DestroyNow changes the list of roots. The newest roots then go first.
    std::vector<GameObject*> doomed;
    for (auto& root : roots_)
        if (!root->keptAcrossLoads_) doomed.push_back(root.get());
    for (size_t i = doomed.size(); i-- > 0;) DestroyNow(doomed[i]);
    // Frames of the ended tasks and the table's gaps are cleared before the builder fills the
    // world again.
    CollectFinishedRoutines();
    CompactComponents();
    sceneName_ = name;
    SceneBuilder builder = it->second;  // the builder may register scenes
    World* saved = g_current;
    g_current = this;
    builder(*this);
    g_current = saved;
}

// ---- the frame ------------------------------------------------------------------------------

void World::CompactComponents() {
    if (!componentsDirty_) return;
    size_t out = 0;
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (!c) continue;
        // Live components slide down in order and learn their new slot: A, empty, C becomes A, C,
        // and C's index goes from 2 to 1.
        c->orderIndex_ = out;
        components_[out++] = c;
    }
    components_.resize(out);
    componentsDirty_ = false;
}

void World::RunHook(ListKind kind, void (Component::*hook)()) {
    // Components created during the pass wait for the next one; Start comes right before the
    // first FixedUpdate or Update. The hooks may change the list: after a change the pass goes
    // on from the first component created after the last one it visited.
    LiveList& list = lists_[kind];
    // Numbers given out from here on belong to components made during the pass. The list is
    // sorted, so meeting the first of them ends it.
    const uint64_t limit = nextCreation_;
    uint64_t last = 0;
    uint64_t seen = list.changes;
    size_t i = 0;
    for (;;) {
        if (list.changes != seen) {
            seen = list.changes;
            // Say 3, 7, 9, 12 are listed, 7 was visited last and its hook removes 3. The old index
            // 2 would now give 12 and skip 9; searching past 7 gives index 1, which is 9.
            i = static_cast<size_t>(
                std::upper_bound(list.items.begin(), list.items.end(), last,
                                 [](uint64_t creation, const Component* r) { return creation < r->creation_; }) -
                list.items.begin());
        }
        if (i >= list.items.size()) break;
        Component* c = list.items[i++];
        if (c->creation_ >= limit) break;
        last = c->creation_;
        if (!c->started_) {
            c->started_ = true;
            // Now that it has started, the component leaves any list it was in only for the sake
            // of Start.
            Relist(*c);
            c->Start();
            // Start may have switched the component off or destroyed it, and then its hook must
            // not run.
            if (!c->isActiveAndEnabled()) continue;
        }
        (c->*hook)();
    }
}

void World::RunFixedStep() {
    time.inFixedStep = true;
    RunHook(kFixedUpdateList, &Component::FixedUpdate);
    // Physics moves after the hooks, so what they set takes effect in this same step.
    physics_->Step();
    time.inFixedStep = false;
}

void World::RunUpdates() { RunHook(kUpdateList, &Component::Update); }

void World::Step(float realSeconds) {
    if (realSeconds < 0) realSeconds = 0;
    World* saved = g_current;
    g_current = this;
    inFrame_ = true;

    ++time.frameCount;
    time.wallClock += realSeconds;
    // The wall clock above takes the full real time, while the game's clocks advance by no more
    // than this cap, so a long stall does not turn into one huge step.
    time.unscaledDeltaTime = std::min(realSeconds, TimeState::kMaxDeltaTime);
    // A negative time scale counts as a pause.
    time.deltaTime = time.unscaledDeltaTime * std::max(0.0f, time.timeScale);
    time.unscaledTime += time.unscaledDeltaTime;

    // Input comes first, so fixed steps and updates of this frame already see its effects.
    ui_->Dispatch();

    // Fixed steps consume the scaled time of this frame; the clock of fixed code is fixedTime.
    time.fixedAccumulator += time.deltaTime;
    const double step = time.fixedDeltaTime;
    int guard = 0;
    // The small tolerance lets a step run when rounding leaves the sum a hair short. A delta of
    // 0.05 with steps of 0.02 runs two and carries 0.01 over. No more than 50 run in a frame, and
    // the remaining time stays in the accumulator.
    while (step > 0 && time.fixedAccumulator + 1e-9 >= step && guard++ < 50) {
        time.fixedAccumulator -= step;
        time.fixedTime += step;
        RunFixedStep();
    }
    // Moves after the fixed steps, so these still read the previous frame's time here.
    time.time += time.deltaTime;

    RunUpdates();
    // Component routines go before tasks, and both after the updates, whose changes they can
    // therefore test in their predicates.
    ResumeRoutines(false);
    ResumeRoutines(true);
    AdvanceAnimators();
    // Objects destroyed during the frame stay allocated up to this point, so pointers taken by the
    // passes above hold until they are done with immediate destroys aside.
    ProcessDestroys(false);
    CompactComponents();

    inFrame_ = false;
    // Runs with inFrame_ already cleared, so the world has left its passes before objects are torn
    // down in bulk.
    if (!pendingScene_.empty()) PerformSceneLoad();
    g_current = saved;
}

// ---- static shorthands ----------------------------------------------------------------------

GameObject* Instantiate(const GameObject& source, Transform* parent) {
    // Without a current world there is nowhere to put the copy, and the result is null.
    World* w = World::Current();
    return w ? w->Instantiate(source, parent) : nullptr;
}

GameObject* Instantiate(const GameObject& source, Vec3 position, Vec3 eulerAngles, Transform* parent) {
    World* w = World::Current();
    return w ? w->Instantiate(source, position, eulerAngles, parent) : nullptr;
}

void Destroy(GameObject* object, float delaySeconds) {
    // Goes to the world the object lives in, which need not be the current one.
    if (object && object->world()) object->world()->Destroy(object, delaySeconds);
}

void Destroy(Component* component, float delaySeconds) {
    if (component && component->world()) component->world()->Destroy(component, delaySeconds);
}

}  // namespace engine
