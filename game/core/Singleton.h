#pragma once
// The one way to reach a manager. Instance() returns the live T: the one already known, else the
// first active T found in the loaded scenes. The slot is a checked handle: an instance the engine
// destroyed counts as empty, so the next call looks again.
//
// A T found nowhere: while managers may be made on demand (Manager::MadeOnDemand: a test scene
// built in part) Instance() makes one on a new object named "[SINGLETON] <type>" that survives
// scene loads. Once the game scene has placed its managers it is a fault of the caller: a checked
// build stops with a message naming the manager; a shipped build logs that message and makes one
// as above, so the game goes on. Existing() never makes one: ask it where a manager may rightly
// be missing.
#include <string>

#include "core/Manager.h"
#include "core/TypeName.h"
#include "engine/core/Check.h"
#include "engine/core/World.h"

template <class T>
class Singleton : public Manager {
  public:
    static T& Instance() {
        if (T* t = slot_.get()) return *t;
        if (T* found = eng::World::Get().FindObjectOfType<T>()) {
            slot_ = found;
            return *found;
        }
        ENG_CHECK(MadeOnDemand(), TypeName<T>() + "::Instance(): no " + TypeName<T>() +
                                      " in the scene, which has placed its managers (frame/ManagerOrder.h)."
                                      " Place it there, or ask Existing() where it may be missing");
        eng::Object& o = eng::World::Get().CreateObject("[SINGLETON] " + TypeName<T>());
        o.MarkPersistent();
        T& made = o.AddComponent<T>();
        slot_ = &made;
        return made;
    }
    // The live instance, or null; never creates one.
    static T* Existing() { return slot_.get(); }

  private:
    static inline eng::Ref<T> slot_;
};
