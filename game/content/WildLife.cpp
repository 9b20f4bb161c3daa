#include "content/WildLife.h"

#include <string>

#include "bees/Tamable.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "flow/Level.h"

void PlaceWildBees(Level& level) {
    for (int i = 1;; ++i) {
        eng::Object* place = level.FindPlace("WildHive" + std::to_string(i));
        if (!place) break;
        if (place->transform.Find("WildBee")) continue;
        const char* kind = i % 2 == 0 ? "WildBeeEpic" : "WildBeeRare";
        eng::vec3 at = place->transform.position() + eng::vec3(4.0f, 2.5f, 1.5f);
        eng::Object* bee = eng::Instantiate(kind, at, eng::Identity(), &place->transform);
        if (!bee) continue;
        bee->name = "WildBee";
        if (auto* t = bee->GetComponent<Tamable>()) t->tameID = 10 * i + 1;
    }
}
