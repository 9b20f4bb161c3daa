/*
 * Looks up the "DDOL" object by name, creating it when absent.
 */
#include "core/MonoSingleton.h"

eng::Object& PersistentHolder() {
    if (eng::Object* o = eng::World::Get().Find("DDOL")) return *o;
    eng::Object& o = eng::World::Get().CreateObject("DDOL");
    o.MarkPersistent();
    return o;
}
