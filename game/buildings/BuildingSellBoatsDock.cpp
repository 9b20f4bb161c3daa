#include "buildings/BuildingSellBoatsDock.h"

#include "balance/SettingsManager.h"
#include "buildings/SellBoat.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "player/HoneyBag.h"
#include "player/Player.h"

void BuildingSellBoatsDock::Start() {
    Building::Start();
    if (SellBoat* boat = currentSellBoat.get()) {
        startPoint = boat->transform().position();
        Berth(*boat);
    }
}

void BuildingSellBoatsDock::LoadBoat() {
    SellBoat* boat = currentSellBoat.get();
    if (!boat) return;
    boat->capacity = Record().GetCurrenciesCount();
    if (Player* keeper = Player::Current())
        if (HoneyBag* bag = keeper->honeyBag.get(); bag && bag->material)
            boat->SetTexture(bag->material->GetTexture("RainbowTexture"));
}

void BuildingSellBoatsDock::Activate(eng::Object& activator) {
    Building::Activate(activator);
    LoadBoat();
    isSelling = true;
    keeperArrived.Invoke(*this);
}

void BuildingSellBoatsDock::DeActivate(eng::Object& deActivator) {
    if (SellBoat* boat = currentSellBoat.get(); isBoatArrived && boat && boat->currentSoldAmount > 0)
        NextBoat();
    isSelling = false;
    Building::DeActivate(deActivator);
    keeperLeft.Invoke(*this);
}

void BuildingSellBoatsDock::OnDestroy() {
    stream_.SettleAll();
}

void BuildingSellBoatsDock::NextBoat() {
    isBoatArrived = false;
    Invoke("ChangeBoat", kBoatChangeDelay, [this] { ChangeBoat(); });
}

void BuildingSellBoatsDock::ChangeBoat() {
    if (SellBoat* leaving = currentSellBoat.get()) {
        leaving->SailTo(exitPoint ? exitPoint->transform.position() : leaving->transform().position());
        boatDeparted.Invoke(*leaving);
    }
    // A new boat comes in facing the way the spawn point looks (towards the dock, as placed).
    eng::vec3 from = spawnPoint ? spawnPoint->transform.position() : startPoint;
    eng::quat facing = spawnPoint ? spawnPoint->transform.rotation() : eng::Identity();
    eng::Object* o = eng::Instantiate(sellBoatTemplate, from, facing, &object().transform);
    SellBoat* boat = o ? o->GetComponent<SellBoat>() : nullptr;
    currentSellBoat = boat;
    if (!boat) return;  // without a template the dock stays empty rather than selling into nothing
    Berth(*boat);
    boat->SailTo(startPoint);
}

void BuildingSellBoatsDock::Berth(SellBoat& boat) {
    boat.buildingSellBoatsDock = this;
    boat.arrived.Add(*this, [this](SellBoat& b) {
        if (currentSellBoat.get() == &b)
            BoatArrived();
        else
            eng::Destroy(b.object());  // a boat that left has reached the exit
    });
}

void BuildingSellBoatsDock::BoatArrived() {
    isBoatArrived = true;
    if (isSelling) LoadBoat();
}

void BuildingSellBoatsDock::Update() {
    // Replaces the base step: the dock has no panel to unfold.
    stream_.SettleLost();
    sellCooldown -= eng::Time::deltaTime;
    if (sellCooldown > 0) return;
    sellCooldown = SettingsManager::Instance().sellCooldown;  // the overshoot is dropped
    SellBoat* boat = currentSellBoat.get();
    if (!isSelling || !isBoatArrived || !boat) return;
    if (eng::Object* hold = boat->honeySeller.get()) stream_.Tick(honeyCounter, *hold);
    // Full to within a unit: the last portion rarely matches the capacity exactly.
    if (boat->currentSoldAmount > 0 && boat->currentSoldAmount - boat->capacity > -1) NextBoat();
}
