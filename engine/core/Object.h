/*
 * Joins components, the transform tree and the active flags in one node. AddComponent builds the
 * component, records which frame hooks its type overrides and passes it to Attach. Lookups use
 * dynamic_cast, so T may be a base class, and they skip destroyed components; the child and parent
 * variants walk the transform tree. The Component templates at the end forward to the owning
 * object.
 */
#pragma once
// A node of the scene: name, active flag, transform and components. Objects are owned by the
// World; create them with World::CreateObject or eng::Instantiate and end them with Destroy.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace eng {

namespace detail {
// Whether T leaves a hook as Component has it. `&T::Update` names Component::Update unless T or a
// base between overrides it; an override T keeps private fails the test and counts as overridden.
template <class T, class = void>
struct KeepsFixedUpdate : std::false_type {};
template <class T>
struct KeepsFixedUpdate<T, std::enable_if_t<std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>>>
    : std::true_type {};
template <class T, class = void>
struct KeepsUpdate : std::false_type {};
template <class T>
struct KeepsUpdate<T, std::enable_if_t<std::is_same_v<decltype(&T::Update), void (Component::*)()>>>
    : std::true_type {};
template <class T, class = void>
struct KeepsLateUpdate : std::false_type {};
template <class T>
struct KeepsLateUpdate<T, std::enable_if_t<std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>>>
    : std::true_type {};

// Builds the mask from the static type: a T that overrides just Update gets kUpdateHook alone. A
// doubtful case sets the bit rather than losing the hook.
template <class T>
constexpr uint8_t FrameHooksOf() {
    return uint8_t((KeepsFixedUpdate<T>::value ? 0 : kFixedUpdateHook) | (KeepsUpdate<T>::value ? 0 : kUpdateHook) |
                   (KeepsLateUpdate<T>::value ? 0 : kLateUpdateHook));
}
}  // namespace detail

class Object {
public:
    std::string name;
    std::string tag;
    int layer = 0;
    Transform transform;

    explicit Object(std::string n);
    ~Object();
    // The slot table, the transform and the attached components all hold this object's address,
    // which a copy would not share.
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    SlotId slotId() const { return slot_; }
    bool IsDestroyed() const { return destroyed_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool on);

    // Survives scene loads (only meaningful on a root object; children follow their root).
    bool persistent() const;
    void MarkPersistent() { persistent_ = true; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        // Must come before Attach, which registers the component with the World. T is known here,
        // while Attach sees a plain Component.
        static_cast<Component&>(ref).frameHooks_ = detail::FrameHooksOf<T>();
        Attach(std::move(owned));
        return ref;
    }
    // The first match in order of attachment, or null.
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, own object included; inactive objects are skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // An inactive object ends the search of its whole subtree, since none of its descendants
        // can be active in the hierarchy either.
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* c : transform.children())
            if (T* t = c->object().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    // Starts at this object itself and climbs to the root; inactive objects are not skipped.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform; t; t = t->parent())
            if (T* c = t->object().GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class World;
    friend class Transform;
    friend class Component;
    void Attach(std::unique_ptr<Component> c);
    void OnParentChanged();
    void RefreshActive(bool parentActive);
    // Appends to one shared vector, parents before their children, so the recursion has no partial
    // lists to merge.
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (Transform* ch : transform.children())
            ch->object().CollectInChildren(out, includeInactive);
    }

    SlotId slot_;
    bool activeSelf_ = true;
    // True when this object and all its ancestors have activeSelf_ set; RefreshActive keeps it
    // current. Under an inactive parent a child can have activeSelf_ true and this false. Attach
    // gives components its address.
    bool activeInHierarchy_ = true;
    bool persistent_ = false;
    bool destroyed_ = false;
    bool pendingDestroy_ = false;
    // Owned, in order of attachment. Each component has its own allocation, so references returned
    // by AddComponent stay valid when the vector grows.
    std::vector<std::unique_ptr<Component>> components_;
};

// Defined here because the body needs the complete Object. Attach sets object_ after the
// component's constructor has run, so that constructor cannot use these lookups.
template <class T>
T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return object_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return object_->GetComponentInParent<T>();
}

}  // namespace eng
