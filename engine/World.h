#pragma once
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Routine.h"
#include "engine/Time.h"

namespace engine {

class Animator;
class Physics2DWorld;
class UIEventSystem;

// The running scene: owns the live objects, the clocks, the routines and the frame loop.
//
// One frame, in order: input (filled by the platform) -> UI pointer events -> fixed steps
// (0.02 s of scaled time each): FixedUpdate hooks, then trigger detection and callbacks ->
// Update hooks in creation order -> routines due -> wall-clock tasks due -> animators advance and
// fire clip events -> deferred destroys -> scene load if one was asked -> (render by the platform).
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world that static helpers (Time, Input, Instantiate ...) act on.
    static World* Current();
    void MakeCurrent();

    TimeState time;
    InputState input;

    // Objects.
    GameObject* CreateObject(std::string name, Transform* parent = nullptr);
    // Deep copy of a template or a live object (its components with their current field values,
    // its children active or not). Handles inside the source tree point into the copy. The copy
    // keeps the source's local placement under `parent`; without one, it stands where the
    // source stands in the world.
    GameObject* Instantiate(const GameObject& source, Transform* parent = nullptr);
    GameObject* Instantiate(const GameObject& source, Vec3 position, Vec3 eulerAngles,
                            Transform* parent = nullptr);
    void Destroy(GameObject* object, float delaySeconds = 0);
    void Destroy(Component* component, float delaySeconds = 0);
    void DestroyImmediate(GameObject* object);
    void DontDestroyOnLoad(GameObject* object);

    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    // An active object by name, or by a path of names from a root ("Canvas/Panel").
    GameObject* Find(std::string_view nameOrPath) const;
    // First object by name, active or not.
    GameObject* FindIncludingInactive(std::string_view name) const;

    // The components of type T in the scene, in creation order: the enabled ones of active
    // objects, and with `includeInactive` every one (disabled, or on an inactive object).
    // Destroyed components are left out.
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : components_)
            if (auto* t = dynamic_cast<T*>(c); t && Searchable(*c, includeInactive)) out.push_back(t);
        return out;
    }
    // The first of them, or nullptr.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* c : components_)
            if (auto* t = dynamic_cast<T*>(c); t && Searchable(*c, includeInactive)) return t;
        return nullptr;
    }

    // Wall-clock tasks: owned by the scene, keep running at time scale 0, end with the scene.
    RoutineHandle StartTask(Routine routine);
    void StopTask(RoutineHandle handle);

    // Scenes.
    using SceneBuilder = std::function<void(World&)>;
    static void RegisterScene(const std::string& name, SceneBuilder builder);
    static bool HasScene(const std::string& name);
    // Loads at the end of the current frame (or at once when no frame is running).
    void LoadScene(const std::string& name);
    const std::string& activeSceneName() const { return sceneName_; }

    // Runs one frame of `realSeconds` of real (wall-clock) time.
    void Step(float realSeconds);
    bool InFrame() const { return inFrame_; }

    // The enabled cameras of active objects, in creation order (what FindObjectsOfType<Camera>
    // gives), kept up to date as they change.
    const std::vector<Component*>& liveCameras() const { return lists_[kCameraList].items; }
    // The same for the enabled canvases (what FindObjectsOfType<Canvas> gives).
    const std::vector<Component*>& liveCanvases() const { return lists_[kCanvasList].items; }

    Physics2DWorld& physics() { return *physics_; }
    UIEventSystem& ui() { return *ui_; }

    // Used by the components that the frame loop drives directly.
    void RegisterAnimator(Animator* animator);
    void UnregisterAnimator(Animator* animator);

    // Scheduler internals, used by Component and the routine awaiters.
    RoutineHandle StartRoutine(Routine::Handle handle, ObjectId owner, bool task);
    void StopRoutine(uint64_t entry);
    void StopRoutinesOf(ObjectId owner);
    bool RoutineFinished(uint64_t entry) const;
    // Owner and kind of a running routine (for children started from it).
    void DescribeRoutine(uint64_t entry, ObjectId& owner, bool& task) const;

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    struct RoutineEntry {
        uint64_t id = 0;
        Routine::Handle handle;
        ObjectId owner;  // none for tasks
        bool task = false;
        bool stopped = false;
        uint64_t suspendedFrame = 0;
    };
    struct PendingDestroy {
        ObjectId target;
        double due = 0;
    };

    // The live components (enabled, on an active object of this scene) that a pass visits, in
    // creation order: those whose class has the list's hook, and those whose Start is still due.
    enum ListKind { kFixedUpdateList, kUpdateList, kCameraList, kCanvasList, kListCount };
    struct LiveList {
        std::vector<Component*> items;  // sorted by Component::creation_
        uint64_t changes = 0;           // grows with every insertion and removal
    };
    static constexpr unsigned kIsCamera = 1u << 16;  // beside the ComponentHooks in hooks_
    static constexpr unsigned kIsCanvas = 1u << 17;
    // Puts the component into the lists it belongs in now and takes it out of the others.
    void Relist(Component& component);
    void Unlist(Component& component);
    // Recomputes activeInHierarchy below `object` after it was switched or moved.
    void RefreshActive(GameObject& object);

    // The first object named `name` in `object`'s tree, depth first, not below an inactive one.
    static GameObject* FindActive(GameObject& object, std::string_view name);
    static bool Searchable(const Component& c, bool includeInactive) {
        return !c.destroyed_ && (includeInactive || c.isActiveAndEnabled());
    }
    GameObject* Copy(const GameObject& source, Transform* parent, const Vec3* position, const Vec3* euler);
    std::unique_ptr<GameObject> CopyTree(const GameObject& source, GameObject* copyParent, CloneContext& context);
    void Adopt(std::unique_ptr<GameObject> object, Transform* parent);
    std::unique_ptr<GameObject> Detach(GameObject* object);
    void AttachWorld(GameObject& object);
    void RegisterComponent(Component* component);
    void Awaken(GameObject& object);  // Awake and OnEnable for an object that became active
    void ActivateTree(GameObject& object);
    void DeactivateTree(GameObject& object);
    void DestroyNow(GameObject* object);
    void DestroyComponentNow(Component* component);
    void RunDestroyHooks(GameObject& object);
    void RunHook(ListKind list, void (Component::*hook)());
    void RunFixedStep();
    void RunUpdates();
    void ResumeRoutines(bool tasks);
    bool WaitOver(const RoutineEntry& entry) const;
    void ResumeEntry(RoutineEntry& entry);
    void CollectFinishedRoutines();
    void AdvanceAnimators();
    void ProcessDestroys(bool everything);
    void PerformSceneLoad();
    void CompactComponents();

    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Component*> components_;  // creation order; nulls are compacted at frame end
    LiveList lists_[kListCount];
    uint64_t nextCreation_ = 1;
    std::vector<Animator*> animators_;
    std::deque<std::unique_ptr<RoutineEntry>> routines_;
    std::map<uint64_t, RoutineEntry*> routineById_;
    uint64_t nextRoutineId_ = 1;
    std::vector<PendingDestroy> pendingDestroys_;
    std::unique_ptr<Physics2DWorld> physics_;
    std::unique_ptr<UIEventSystem> ui_;
    std::string sceneName_;
    std::string pendingScene_;
    bool inFrame_ = false;
    int resumeDepth_ = 0;
    bool componentsDirty_ = false;
    World* previousCurrent_ = nullptr;
};

// Static shorthands on the current world.
GameObject* Instantiate(const GameObject& source, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& source, Vec3 position, Vec3 eulerAngles, Transform* parent = nullptr);
void Destroy(GameObject* object, float delaySeconds = 0);
void Destroy(Component* component, float delaySeconds = 0);

}  // namespace engine
