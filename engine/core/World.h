#pragma once
// The World owns every Object and drives the frame. This is the one place the frame order is
// written down; everything else relies on it.
//
// Frame(dt), in order:
//   0. The data folder's finished background writes are told (DataFolder::FinishWrites): a
//      save's failure and the written hook reach the game thread here.
//   1. Time: unscaledDeltaTime = dt, deltaTime = min(dt, maximumDeltaTime) * timeScale.
//      (Input has already been fed by the caller: the view, the headless runner or a test.)
//      Then the systems of stage Input: the interface event system routes the pointer here, so
//      clicks, the stick's direction and IsPointerOverUI are settled before any gameplay reads them.
//   2. Fixed steps: while enough scaled time has gathered (at most kMaxFixedSteps a frame):
//      FixedUpdate of started components, then the FixedStep systems (physics steps the world and
//      then delivers trigger enter/stay/exit as data gathered from the step).
//   3. Start of components that are active and have not started yet.
//   4. Update.
//   5. Timed routines, then delayed calls (Invoke), each in the order they were started.
//   6. Systems of stage Tween (tweens, delayed calls of the tweening library).
//   7. LateUpdate.
//   8. Systems of stage Late (particles, animators, interface layout): after all gameplay moved.
//   9. Systems of stage Draw (the desktop view draws here; absent headless).
//  10. End of frame: objects and components passed to Destroy are destroyed (children before
//      parents, OnDisable then OnDestroy), then a requested scene load happens, then the input
//      edges of this frame are cleared.
//
// Creation: Awake then OnEnable run when a component is added to an active object, except inside
// a build (scene build, template instantiation, BuildScope), where they run after the whole build
// in the order components were added. A component on an inactive object wakes when it is first
// activated. Hooks are never called on destroyed components; a component added during Update
// starts in the next frame's step 3.
//
// Tree changes during the walks are safe: the walks run over the list as it was when the walk
// began, skip what died meanwhile, and memory is only freed at the end of the frame.
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {

enum class Stage { Input, FixedStep, Tween, Late, Draw };

class World {
  public:
    static constexpr int kMaxFixedSteps = 8;

    // The current world. Reset() tears everything down (hooks run) and starts an empty world:
    // tests call it between cases; it also clears time, input, static events and templates.
    static World& Get();
    static void Reset();
    // Services with state of their own (physics, tweens, audio...) register once to be reset too.
    static void AddResetHook(std::function<void()> hook);

    Object& CreateObject(std::string name, Transform* parent = nullptr);
    // Deferred to the end of the frame.
    void Destroy(Object& o);
    void Destroy(Component& c);
    // At once: hooks run now and every Ref reads empty from now on.
    void DestroyImmediate(Object& o);
    void DestroyImmediate(Component& c);

    // First active object with that name (creation order).
    Object* Find(const std::string& name) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* c : components_)
            if (!c->destroyed_ && (includeInactive || c->object_->activeInHierarchy()))
                if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : components_)
            if (!c->destroyed_ && (includeInactive || c->object_->activeInHierarchy()))
                if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        return out;
    }
    size_t objectCount() const { return objects_.size(); }
    std::vector<Object*> RootObjects() const;

    void Frame(float dt);
    // The application gained or lost focus: OnApplicationFocus on every active component.
    void SetFocus(bool focused);

    // Scenes are builders registered by index. LoadScene happens at the end of the current frame
    // (at once when neither a frame nor another load runs; a load asked for during a load follows
    // it): every object not marked persistent is destroyed, then the builder runs inside a build.
    void RegisterScene(int index, std::function<void()> build);
    void LoadScene(int index);
    int activeScene() const { return activeScene_; }

    // Engine services hook into the frame here (see the order above).
    using SystemFn = std::function<void()>;
    int AddSystem(Stage stage, SystemFn fn);
    void RemoveSystem(int id);

    // Builds defer Awake/OnEnable until the outermost build ends.
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();

    // Routines and delayed calls (used by Component).
    RoutineHandle StartRoutine(Component& owner, Routine r);
    void StopRoutine(RoutineHandle h);
    void StopRoutines(const Component& owner);
    void AddInvoke(Component& owner, const std::string& name, double delay, double repeat,
                   std::function<void()> fn);
    void CancelInvoke(const Component& owner, const std::string* name);
    bool IsInvoking(const Component& owner, const std::string& name) const;
    // The owner's routines that will still resume (not stopped, owner active in the hierarchy):
    // how many, and the least game time left on those that wait in game seconds (infinity when
    // none does). Read by checks and tools, e.g. to see that a dead flower's respawn is on its way.
    struct RoutineWaits {
        int count = 0;
        double gameSecondsLeft = std::numeric_limits<double>::infinity();
    };
    RoutineWaits RoutinesOf(const Component& owner) const;
    // Lets `gameSeconds` of game time pass at once for every routine that waits in game seconds
    // and every delayed call (Invoke), as if that many seconds of frames had gone by for them:
    // what comes due resumes at the next frame's step 5, in the usual order. Nothing else moves
    // (Time::time, per-frame timers, tweens, physics). For tests and tools that must wait out a
    // long rule (a flower's 300 s respawn) without playing the frames in between.
    void FastForward(double gameSeconds);

    ~World();

  private:
    friend class Object;
    friend class Component;
    World() = default;
    void Register(Component& c);
    void Wake(Component& c);
    void NotifyActive(Object& o, bool active);
    void DestroyNow(Object& o);
    void DestroyComponentNow(Component& c);
    void EndOfFrame();
    void DoLoadScene(int index);
    void RunPendingLoads();
    void RunRoutines();
    void RunInvokes();
    void RunSystems(Stage s);
    void Compact();

    struct RoutineEntry {
        RoutineHandle id;
        SlotId owner;
        Routine::Handle h;
        double remaining;
        int64_t waitFrame;  // the frame in which the current wait began
        bool stopped = false;
    };
    struct InvokeEntry {
        SlotId owner;
        std::string name;
        double remaining;
        double repeat;  // < 0 once
        std::function<void()> fn;
        int64_t addedFrame;
        bool cancelled = false;
    };
    struct System {
        int id;
        Stage stage;
        SystemFn fn;
        bool removed = false;
    };

    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Component*> components_;  // all live and pending-free, creation order
    // Those of components_ whose class overrides the hook (Component::frameHooks_), same order.
    std::vector<Component*> fixedUpdaters_, updaters_, lateUpdaters_;
    std::vector<Component*> pendingWake_;
    std::vector<Component*> pendingStart_;
    std::vector<Object*> destroyQueue_;
    std::vector<Component*> destroyCompQueue_;
    // Frame scratch whose storage is kept (see Frame and EndOfFrame).
    std::vector<Component*> startBatch_, startWaiting_, destroyCompBatch_;
    std::vector<Object*> destroyObjBatch_;
    std::vector<RoutineEntry> routines_;
    std::vector<InvokeEntry> invokes_;
    std::deque<System> systems_;  // a deque: adding one keeps the others in place
    int runningSystems_ = 0;      // RunSystems calls under way
    std::map<int, std::function<void()>> scenes_;
    int activeScene_ = -1;
    int pendingScene_ = -1;
    int buildDepth_ = 0;
    int nextSystemId_ = 1;
    RoutineHandle nextRoutineId_ = 1;
    double fixedAccumulator_ = 0;
    bool inFrame_ = false;
    bool loading_ = false;
    bool dirty_ = false;  // something died: compact the lists at the end of the frame
};

// Build scope for code that creates several objects that must see each other in Awake.
struct BuildScope {
    BuildScope() { World::Get().BeginBuild(); }
    ~BuildScope() { World::Get().EndBuild(); }
};

// Shorthands.
inline Object& CreateObject(std::string name, Transform* parent = nullptr) {
    return World::Get().CreateObject(std::move(name), parent);
}
inline void Destroy(Object& o) {
    World::Get().Destroy(o);
}
inline void Destroy(Component& c) {
    World::Get().Destroy(c);
}
inline void DestroyImmediate(Object& o) {
    World::Get().DestroyImmediate(o);
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return World::Get().FindObjectOfType<T>(includeInactive);
}

}  // namespace eng
