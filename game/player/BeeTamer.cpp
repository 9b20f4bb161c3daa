/*
 * Announces wild bees that enter the trigger once a short start delay has passed; when a Player
 * exists among the parents, the event is wired to its TameBee.
 */
#include "player/BeeTamer.h"

#include "bees/Bee.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "player/Player.h"

void BeeTamer::Awake() {
    StartRoutine(BecomeReady());
    if (Player* p = GetComponentInParent<Player>()) {
        // The listener holds a handle and checks it on each event, since the keeper may be gone by
        // then.
        eng::Ref<Player> keeper = p;
        tamed.Add(*this, [keeper](Bee& bee) {
            if (Player* k = keeper.get()) k->TameBee(bee);
        });
    }
}

eng::Routine BeeTamer::BecomeReady() {
    co_await eng::WaitRealSeconds(kReadyDelay);
    isReady_ = true;
}

void BeeTamer::OnTriggerEnter(eng::Collider& other) {
    if (!isReady_) return;
    Bee* bee = other.object().GetComponentInParent<Bee>();
    if (bee && bee->beeState == BeeState::Wild) tamed.Invoke(*bee);
}
