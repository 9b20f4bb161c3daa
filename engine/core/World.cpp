/*
 * Owns the objects and drives their components through the frame: hooks, systems, routines,
 * delayed calls, deferred destruction and scene loads. Hooks may change almost anything while
 * lists are being walked, so the code walks by index up to a size taken beforehand, marks dead
 * entries instead of erasing them, and sweeps them out at a point where no walk is running.
 * Objects and components are freed only in Compact, near the end of a frame, or with the world
 * itself. Routines and delayed calls name their owner by slot, so they notice when it is gone.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Check.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Event.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {
namespace {
World* current = nullptr;  // deliberately leaked at exit: hooks must not run during static teardown
// Built at first use, so hooks can be added during static initialisation. A reset runs them
// without removing them, so they run again at the next one.
std::vector<std::function<void()>>& ResetHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}
}  // namespace

World& World::Get() {
    if (!current) current = new World();
    return *current;
}

void World::AddResetHook(std::function<void()> hook) {
    ResetHooks().push_back(std::move(hook));
}

// Objects go first, while the world still exists for their OnDisable and OnDestroy. The reset
// hooks run after it is deleted, so a hook that calls Get starts a new world.
void World::Reset() {
    if (current) {
        World& w = *current;
        ++w.buildDepth_;  // nothing wakes while tearing down
        auto roots = w.RootObjects();
        for (Object* o : roots) w.DestroyNow(*o);
        for (auto& r : w.routines_)
            if (r.h) r.h.destroy();
        // The entries hold bare handles; clearing them keeps the destructor from destroying the
        // same frames a second time.
        w.routines_.clear();
        delete current;
        current = nullptr;
    }
    for (auto& h : ResetHooks()) h();
    Time::Reset();
    Input::Reset();
    EventRegistry::ClearAll();
    Application::isFocused = true;
    Application::quitRequested = false;
    Application::unloadCount = 0;
}

// A coroutine handle does not free its frame when it goes away, so frames still waiting must be
// destroyed by hand.
World::~World() {
    for (auto& r : routines_)
        if (r.h) r.h.destroy();
}

// The new object takes the parent without keeping its world pose, so its local pose stays as
// constructed. The reference survives growth of the list, which holds pointers to the objects.
Object& World::CreateObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<Object>(std::move(name)));
    Object& o = *objects_.back();
    if (parent) o.transform.SetParent(parent, false);
    return o;
}

std::vector<Object*> World::RootObjects() const {
    std::vector<Object*> out;
    for (auto& o : objects_)
        if (!o->destroyed_ && !o->transform.parent()) out.push_back(o.get());
    return out;
}

// Returns the first match in creation order. Inactive objects are passed over, even when the name
// fits.
Object* World::Find(const std::string& name) const {
    for (auto& o : objects_)
        if (!o->destroyed_ && o->activeInHierarchy_ && o->name == name) return o.get();
    return nullptr;
}

// Entering the lists and waking are separate: a component on an inactive object is listed at once,
// but its Awake waits until NotifyActive reports the object active. During a build it is queued
// even if active, so that its siblings exist by the time it wakes.
void World::Register(Component& c) {
    components_.push_back(&c);
    if (c.frameHooks_ & kFixedUpdateHook) fixedUpdaters_.push_back(&c);
    if (c.frameHooks_ & kUpdateHook) updaters_.push_back(&c);
    if (c.frameHooks_ & kLateUpdateHook) lateUpdaters_.push_back(&c);
    pendingStart_.push_back(&c);
    if (buildDepth_ > 0)
        pendingWake_.push_back(&c);
    else if (c.object_->activeInHierarchy_)
        Wake(c);
}

// Each flag is set before its hook, so a hook that leads back here cannot run twice. The state is
// read again after Awake, which may have disabled or destroyed the component.
void World::Wake(Component& c) {
    if (c.awoken_ || c.destroyed_) return;
    c.awoken_ = true;
    c.Awake();
    if (!c.destroyed_ && c.enabled_ && c.object_->activeInHierarchy_ && !c.enabledNotified_) {
        c.enabledNotified_ = true;
        c.OnEnable();
    }
}

void World::EndBuild() {
    if (!ENG_CHECK(buildDepth_ > 0, "World::EndBuild without its BeginBuild: pair them (BuildScope does)")) return;
    if (--buildDepth_ > 0) return;
    while (!pendingWake_.empty()) {
        // Awake may queue more components, so each round works on its own batch and the loop goes
        // on until none are left. Those on inactive objects are dropped here and wake through
        // NotifyActive later.
        std::vector<Component*> batch;
        batch.swap(pendingWake_);
        for (Component* c : batch)
            if (!c->destroyed_ && c->object_->activeInHierarchy_) Wake(*c);
    }
}

// Walks by index because a hook may add components to the object. OnEnable and OnDisable stay
// paired through enabledNotified_: a component that never got OnEnable gets no OnDisable.
void World::NotifyActive(Object& o, bool active) {
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component* c = o.components_[i].get();
        if (c->destroyed_) continue;
        if (active) {
            if (!c->awoken_) {
                if (buildDepth_ > 0)
                    pendingWake_.push_back(c);
                else
                    Wake(*c);
            } else if (c->enabled_ && !c->enabledNotified_) {
                c->enabledNotified_ = true;
                c->OnEnable();
            }
        } else if (c->enabledNotified_) {
            c->enabledNotified_ = false;
            c->OnDisable();
        }
        if (o.destroyed_ || !o.activeInHierarchy_ != !active) return;  // a hook changed the tree
    }
}

// Only queues; the object stays usable until the end of the frame. The pending flag keeps it from
// being queued twice.
void World::Destroy(Object& o) {
    if (o.destroyed_ || o.pendingDestroy_) return;
    o.pendingDestroy_ = true;
    destroyQueue_.push_back(&o);
}

void World::Destroy(Component& c) {
    if (c.destroyed_) return;
    destroyCompQueue_.push_back(&c);
}

// Runs the destroy hooks now, but the memory stays until Compact, so pointers held by a running
// walk can still be read for their destroyed flag.
void World::DestroyImmediate(Object& o) {
    DestroyNow(o);
}
void World::DestroyImmediate(Component& c) {
    DestroyComponentNow(c);
}

void World::DestroyNow(Object& o) {
    if (o.destroyed_) return;
    o.destroyed_ = true;  // set first so that hooks below cannot destroy it twice
    // A copy, because each child removes itself from the parent's list as it is destroyed.
    // Children therefore get their hooks before this object's own components do.
    auto kids = o.transform.children_;
    for (Transform* k : kids) DestroyNow(k->object());
    for (size_t i = 0; i < o.components_.size(); ++i) DestroyComponentNow(*o.components_[i]);
    if (Transform* p = o.transform.parent_) {
        auto& sib = p->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), &o.transform), sib.end());
        o.transform.parent_ = nullptr;
    }
    slots::Release(o.slot_);
    dirty_ = true;
}

// OnDisable still sees a live component, while OnDestroy runs with the destroyed flag set and only
// if Awake ran. Cancelling comes after both hooks, so a delayed call added by either of them does
// not outlive the component.
void World::DestroyComponentNow(Component& c) {
    if (c.destroyed_) return;
    if (c.enabledNotified_) {
        c.enabledNotified_ = false;
        c.OnDisable();
    }
    c.destroyed_ = true;
    if (c.awoken_) c.OnDestroy();
    StopRoutines(c);
    CancelInvoke(c, nullptr);
    slots::Release(c.slot_);
    dirty_ = true;
}

// The raw pointer lists must be cleaned before the objects are freed, because the test reads the
// flag through each pointer. Removal keeps the order of the survivors, and so the order in which
// hooks run.
void World::Compact() {
    if (!dirty_) return;
    dirty_ = false;
    auto dead = [](Component* c) { return c->destroyed_; };
    components_.erase(std::remove_if(components_.begin(), components_.end(), dead), components_.end());
    for (auto* list : {&fixedUpdaters_, &updaters_, &lateUpdaters_})
        list->erase(std::remove_if(list->begin(), list->end(), dead), list->end());
    pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(), dead),
                        pendingStart_.end());
    pendingWake_.erase(std::remove_if(pendingWake_.begin(), pendingWake_.end(), dead), pendingWake_.end());
    for (auto& o : objects_) {
        if (o->destroyed_) continue;
        auto& cs = o->components_;
        cs.erase(std::remove_if(cs.begin(), cs.end(), [](auto& c) { return c->destroyed_; }), cs.end());
    }
    // Destroyed objects are freed together with their components.
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](auto& o) { return o->destroyed_; }),
                   objects_.end());
}

void World::RegisterScene(int index, std::function<void()> build) {
    scenes_[index] = std::move(build);
}

void World::LoadScene(int index) {
    if (!ENG_CHECK(scenes_.count(index) > 0, "World::LoadScene(" + std::to_string(index) +
                                                 "): no scene has that index; RegisterScene it first"))
        return;  // the current scene stays
    // One slot, not a queue: of several loads asked for in the same frame, the last one wins.
    pendingScene_ = index;
    // Inside a frame or a load (a loader's Awake asking for the next scene) the load waits, so
    // that nothing is destroyed under a running hook.
    if (inFrame_ || loading_) return;
    RunPendingLoads();
}

// The slot is emptied before loading, so a scene whose hooks ask for another one is followed by
// that load in the next round.
void World::RunPendingLoads() {
    while (pendingScene_ >= 0) {
        int s = pendingScene_;
        pendingScene_ = -1;
        DoLoadScene(s);
    }
}

void World::DoLoadScene(int index) {
    auto it = scenes_.find(index);
    if (it == scenes_.end()) {
        Log::Error("no scene with index " + std::to_string(index));
        return;
    }
    loading_ = true;
    // Walks a snapshot of the roots, since OnDestroy may create objects. Only the root's
    // persistent flag counts; children share its fate. The active index changes afterwards, so
    // these hooks still see the old scene's index.
    for (Object* o : RootObjects())
        if (!o->persistent_) DestroyNow(*o);
    activeScene_ = index;
    auto build = it->second;  // the builder may register scenes
    BeginBuild();
    build();
    EndBuild();
    loading_ = false;
}

int World::AddSystem(Stage stage, SystemFn fn) {
    systems_.push_back({nextSystemId_, stage, std::move(fn)});
    return nextSystemId_++;
}

void World::RemoveSystem(int id) {
    // While systems run, one removed is only marked (it no longer runs), so the walk's indices hold.
    for (System& s : systems_)
        if (s.id == id) s.removed = true;
    // Erasing at once would also free the function of a system that removes itself while running.
    if (runningSystems_ == 0)
        systems_.erase(std::remove_if(systems_.begin(), systems_.end(), [](auto& s) { return s.removed; }),
                       systems_.end());
}

void World::RunSystems(Stage s) {
    // The systems there were when the stage began; one added meanwhile runs from the next stage on.
    const size_t n = systems_.size();
    ++runningSystems_;
    for (size_t i = 0; i < n && i < systems_.size(); ++i) {
        if (systems_[i].stage != s || systems_[i].removed) continue;
        systems_[i].fn();  // a system added meanwhile goes to the end and moves none
    }
    if (--runningSystems_ == 0)
        systems_.erase(std::remove_if(systems_.begin(), systems_.end(), [](auto& s) { return s.removed; }),
                       systems_.end());
}

void World::Frame(float dt) {
    // A hook, a system, a routine or a tween that runs a frame would walk the lists the running
    // frame is walking: frames follow one another, from the caller's loop.
    if (!ENG_CHECK(!inFrame_, "World::Frame called while a frame runs (from a hook, a system, a routine "
                              "or a tween): run the next frame from the loop that runs this one"))
        return;
    inFrame_ = true;
    // 0. Writes the data folder's worker finished since the last frame are told here.
    DataFolder::FinishWrites();
    Time::unscaledDeltaTime = dt;
    // Only scaled time is cut. With a scale of 1 and a maximum of 1/3, a frame of 0.5 s advances
    // game time by about 0.333 s and unscaled time by the full 0.5 s.
    float scaled = std::min(dt, Time::maximumDeltaTime) * Time::timeScale;
    Time::deltaTime = Time::frameDeltaTime = scaled;
    Time::time += scaled;
    Time::unscaledTime += dt;
    ++Time::frameCount;
    RunSystems(Stage::Input);

    // 2. Fixed steps.
    fixedAccumulator_ += scaled;
    int steps = 0;
    // Whole intervals are spent and the rest carries over: 0.05 s at an interval of 0.02 gives two
    // steps and leaves about 0.01. An interval of 0 or less runs no steps, where it would
    // otherwise never use up the time.
    while (Time::fixedDeltaTime > 0 && fixedAccumulator_ >= Time::fixedDeltaTime && steps < kMaxFixedSteps) {
        Time::inFixedStep = true;
        Time::deltaTime = Time::fixedDeltaTime;
        size_t n = fixedUpdaters_.size();
        for (size_t i = 0; i < n; ++i) {
            Component* c = fixedUpdaters_[i];
            // Start comes later in the frame than this, so a new component gets its first
            // FixedUpdate in the frame after its Start at the earliest.
            if (c->started_ && c->isActiveAndEnabled()) c->FixedUpdate();
        }
        RunSystems(Stage::FixedStep);
        fixedAccumulator_ -= Time::fixedDeltaTime;
        ++steps;
    }
    // After a frame that hit the step limit, at most one interval is still owed. With 0.5 s left
    // at an interval of 0.02, 0.48 s is dropped, so slow frames do not pile up ever more steps.
    if (steps == kMaxFixedSteps)
        fixedAccumulator_ = std::min(fixedAccumulator_, double(Time::fixedDeltaTime));
    Time::inFixedStep = false;
    Time::deltaTime = scaled;

    // 3. Start. The batch and the waiting list are members so that their storage is kept from
    // frame to frame: a frame allocates nothing for components that wait to start.
    if (!pendingStart_.empty()) {
        // The swap leaves the pending list empty, so a component added by a Start hook waits for
        // the next frame instead of growing the list being walked.
        startBatch_.swap(pendingStart_);
        startWaiting_.clear();
        for (Component* c : startBatch_) {
            if (c->destroyed_ || c->started_) continue;
            if (c->isActiveAndEnabled()) {
                c->started_ = true;
                c->Start();
            } else {
                startWaiting_.push_back(c);
            }
        }
        startBatch_.clear();
        // Those still waiting go in front of the ones added meanwhile, which keeps the order of
        // registration.
        pendingStart_.insert(pendingStart_.begin(), startWaiting_.begin(), startWaiting_.end());
    }

    // 4. Update.
    size_t n = updaters_.size();
    // Components added during this walk lie beyond n and are left for the next frame. The list
    // only shrinks in Compact, so the indices hold.
    for (size_t i = 0; i < n; ++i) {
        Component* c = updaters_[i];
        if (c->started_ && c->isActiveAndEnabled()) c->Update();
    }

    // 5. Routines and delayed calls.
    RunRoutines();
    RunInvokes();
    // 6. Tweens.
    RunSystems(Stage::Tween);
    // 7. LateUpdate.
    n = lateUpdaters_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = lateUpdaters_[i];
        if (c->started_ && c->isActiveAndEnabled()) c->LateUpdate();
    }
    // 8, 9.
    RunSystems(Stage::Late);
    RunSystems(Stage::Draw);
    // 10.
    EndOfFrame();
    inFrame_ = false;
}

// Destroy hooks may queue more, so both queues are drained before Compact frees anything they
// point to. Loads come after that, still inside the frame, so a LoadScene called by the new
// scene's hooks is picked up by RunPendingLoads rather than nested.
void World::EndOfFrame() {
    while (!destroyQueue_.empty() || !destroyCompQueue_.empty()) {
        destroyCompBatch_.swap(destroyCompQueue_);
        for (Component* c : destroyCompBatch_) DestroyComponentNow(*c);
        destroyCompBatch_.clear();
        destroyObjBatch_.swap(destroyQueue_);
        for (Object* o : destroyObjBatch_) DestroyNow(*o);
        destroyObjBatch_.clear();
    }
    Compact();
    RunPendingLoads();
    Input::EndFrame();
}

// The flag is set before the hooks, so they read the new state. Components that are awake but not
// yet started are told as well.
void World::SetFocus(bool focused) {
    Application::isFocused = focused;
    size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c->isActiveAndEnabled()) c->OnApplicationFocus(focused);
    }
}

// --- routines -------------------------------------------------------------------------------

namespace {
double WaitSecondsOf(const RoutineWait& w) {
    return w.seconds;
}
}  // namespace

// Takes over the frame and runs it up to its first wait before returning. A null routine or a
// destroyed owner gives 0; one that finishes at once still gives its id, which then matches no
// entry.
RoutineHandle World::StartRoutine(Component& owner, Routine r) {
    Routine::Handle h = r.Release();
    if (!h) return 0;
    if (owner.destroyed_) {
        h.destroy();
        return 0;
    }
    RoutineHandle id = nextRoutineId_++;
    h.resume();
    // The first stretch may destroy its owner. StopRoutines could not see this routine, which has
    // no entry yet, so its frame is destroyed here.
    if (h.done() || owner.destroyed_) {
        h.destroy();
        return id;
    }
    routines_.push_back({id, owner.slot_, h, WaitSecondsOf(h.promise().wait), Time::frameCount});
    return id;
}

// Only marks the entry, because a routine may stop itself and its frame cannot be destroyed while
// it runs. The next RunRoutines frees it.
void World::StopRoutine(RoutineHandle id) {
    for (auto& e : routines_)
        if (e.id == id) e.stopped = true;
}

void World::StopRoutines(const Component& owner) {
    for (auto& e : routines_)
        if (e.owner == owner.slot_) e.stopped = true;
}

// Counts the owner's live routines and gives the shortest game-time wait among them. Routines that
// RunRoutines is about to end are left out.
World::RoutineWaits World::RoutinesOf(const Component& owner) const {
    RoutineWaits w;
    if (owner.destroyed_ || !owner.object_->activeInHierarchy_) return w;  // ended at the next step
    for (const RoutineEntry& e : routines_) {
        if (!e.h || e.stopped || e.owner != owner.slot_) continue;
        ++w.count;
        if (e.h.promise().wait.kind == RoutineWait::Kind::GameSeconds)
            w.gameSecondsLeft = std::min(w.gameSecondsLeft, e.remaining);
    }
    return w;
}

// Shortens game-time waits and delayed calls without running anything or moving the clock; what
// falls due runs in a later frame. The negated test also turns away NaN.
void World::FastForward(double gameSeconds) {
    if (!(gameSeconds > 0)) return;
    for (RoutineEntry& e : routines_)
        if (e.h && e.h.promise().wait.kind == RoutineWait::Kind::GameSeconds) e.remaining -= gameSeconds;
    for (InvokeEntry& e : invokes_)
        if (!e.cancelled) e.remaining -= gameSeconds;
}

void World::RunRoutines() {
    size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineEntry& e = routines_[i];
        if (!e.h) continue;
        auto* owner = static_cast<Component*>(slots::Get(e.owner));
        // The object's activity decides, not the component's enabled flag. This comes before the
        // frame check, so a stopped routine is freed even if its wait began in this frame.
        if (e.stopped || !owner || !owner->object_->activeInHierarchy_) {
            e.h.destroy();
            e.h = {};
            continue;
        }
        if (e.waitFrame == Time::frameCount) continue;  // the wait began this frame
        RoutineWait& w = e.h.promise().wait;
        bool ready = false;
        switch (w.kind) {
            case RoutineWait::Kind::None:
            case RoutineWait::Kind::NextFrame:
                ready = true;
                break;
            case RoutineWait::Kind::GameSeconds:
                // A wait of 0.05 s begun in frame 10 at 0.02 s a frame is at 0.03 in frame 11,
                // 0.01 in frame 12 and below zero in frame 13, where it resumes.
                e.remaining -= Time::deltaTime;
                ready = e.remaining <= 0;
                break;
            case RoutineWait::Kind::RealSeconds:
                e.remaining -= Time::unscaledDeltaTime;
                ready = e.remaining <= 0;
                break;
            case RoutineWait::Kind::Until:
                ready = !w.until || w.until();
                break;
        }
        if (!ready) continue;
        Routine::Handle h = e.h;
        h.resume();
        RoutineEntry& after = routines_[i];  // the vector may have grown
        if (h.done()) {
            h.destroy();
            after.h = {};
        } else {
            // A new wait starts from its full length; the time by which the last one overshot is
            // not carried over.
            after.remaining = WaitSecondsOf(h.promise().wait);
            after.waitFrame = Time::frameCount;
        }
    }
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](auto& e) { return !e.h; }),
                    routines_.end());
}

void World::AddInvoke(Component& owner, const std::string& name, double delay, double repeat,
                      std::function<void()> fn) {
    invokes_.push_back({owner.slot_, name, delay, repeat, std::move(fn), Time::frameCount});
}

// A null name cancels every delayed call of the owner. Entries are only marked, so this may be
// called from inside a delayed call.
void World::CancelInvoke(const Component& owner, const std::string* name) {
    for (auto& e : invokes_)
        if (e.owner == owner.slot_ && (!name || e.name == *name)) e.cancelled = true;
}

bool World::IsInvoking(const Component& owner, const std::string& name) const {
    for (auto& e : invokes_)
        if (!e.cancelled && e.owner == owner.slot_ && e.name == name) return true;
    return false;
}

// Unlike routines, delayed calls go on while the owner's object is inactive; only its destruction
// or a cancel ends them.
void World::RunInvokes() {
    size_t n = invokes_.size();
    for (size_t i = 0; i < n; ++i) {
        InvokeEntry& e = invokes_[i];
        if (e.cancelled) continue;
        if (!slots::Get(e.owner)) {
            e.cancelled = true;
            continue;
        }
        if (e.addedFrame == Time::frameCount) continue;
        e.remaining -= Time::deltaTime;
        if (e.remaining > 0) continue;
        // A negative repeat means once. Otherwise the overshoot is kept, and a late call catches
        // up by one run a frame: with 1 s left and a repeat of 2, a fast-forward of 10 leaves -9,
        // so it runs in each of the next five short frames before waiting again.
        if (e.repeat >= 0)
            e.remaining += std::max(e.repeat, 0.0);
        else
            e.cancelled = true;
        auto fn = e.fn;  // the call may add invokes
        fn();
    }
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [](auto& e) { return e.cancelled; }),
                   invokes_.end());
}

}  // namespace eng
