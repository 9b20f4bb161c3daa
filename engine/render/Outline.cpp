/*
 * Lists each outline in the registry for exactly as long as the component object exists.
 */
#include "engine/render/Outline.h"

#include <algorithm>

#include "engine/render/Registry.h"

namespace eng {
Outline::Outline() {
    Registry<Outline>::Add(this);
}

Outline::~Outline() {
    Registry<Outline>::Remove(this);
}

const std::vector<Outline*>& Outline::All() {
    return Registry<Outline>::List();
}

}  // namespace eng
