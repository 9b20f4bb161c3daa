#pragma once
// Base of all behaviour. A component lives on one Object and receives the hooks below from the
// World, in the order documented in World.h. Hooks are virtual no-ops; override what you need.
//
// Lifetime: a component is created by Object::AddComponent and ends with Destroy (end of frame) or
// DestroyImmediate (at once). Keep references to other components as Ref<T>, never raw pointers
// across frames.
#include <cstdint>
#include <functional>
#include <type_traits>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace eng {

class Object;
class Transform;
class Collider;  // engine/physics

// The per-frame hooks a component's class overrides, worked out from its type when it is added
// (Object::AddComponent): each pass of the frame walks only the components that have something to
// do in it, in creation order as before.
enum FrameHook : uint8_t { kFixedUpdateHook = 1, kUpdateHook = 2, kLateUpdateHook = 4 };

class Component {
public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& object() const { return *object_; }
    Transform& transform() const;
    SlotId slotId() const { return slot_; }
    bool IsDestroyed() const { return destroyed_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Enabled, awake and on an object active in the hierarchy: the component receives hooks.
    // Inline: every pass of the frame asks it of every component.
    bool isActiveAndEnabled() const { return !destroyed_ && enabled_ && awoken_ && *objectActive_; }

    // Hooks, in frame order (see World.h).
    virtual void Awake() {}      // once, when first active after creation (after the whole build)
    virtual void OnEnable() {}   // after Awake, and whenever enabled/activated again
    virtual void Start() {}      // once, before the first FixedUpdate/Update
    virtual void FixedUpdate() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Convenience lookups on the own object.
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Timed routines owned by this component: they stop when it is destroyed or its object goes
    // inactive. A routine runs at once until its first wait.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle h);
    void StopAllRoutines();

    // Delayed calls by name, in game time; they stop with the component.
    void Invoke(const std::string& name, float delaySeconds, std::function<void()> fn);
    void InvokeRepeating(const std::string& name, float delaySeconds, float repeatSeconds,
                         std::function<void()> fn);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

private:
    friend class Object;
    friend class World;
    Object* object_ = nullptr;
    uint8_t frameHooks_ = kFixedUpdateHook | kUpdateHook | kLateUpdateHook;
    const bool* objectActive_ = &kInactive;  // the object's activeInHierarchy flag (set by Attach)
    static constexpr bool kInactive = false;
    SlotId slot_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool enabledNotified_ = false;  // OnEnable delivered and OnDisable not yet
};

}  // namespace eng
