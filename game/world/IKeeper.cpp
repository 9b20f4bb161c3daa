/*
 * Holds the keeper in play as a component handle and cross-casts it to IKeeper on request.
 */
#include "world/IKeeper.h"

#include "engine/core/Component.h"

IKeeper* IKeeper::Current() {
    return dynamic_cast<IKeeper*>(current_.get());
}

void IKeeper::SetCurrent(eng::Component& keeper) {
    current_ = &keeper;
}
