#pragma once
// The boats dock: the second way to sell honey at the base. A boat lies at the dock; while the
// keeper stands in the dock's zone his honey flies into the boat through the same SellStream as
// at the sell market (same portions, same cadence, same gold), with no warm-up.
//
// What a designer can rely on:
// - A boat takes as much honey as the keeper carried when it docked or when he arrived. It sails
//   off towards `exitPoint` once it holds that amount to within one unit, or when the keeper walks
//   away after it took any honey; an untouched boat stays. One second after either, a fresh boat
//   from `sellBoatTemplate` appears at `spawnPoint` and sails to the docking place (where the
//   scene's first boat lay); selling waits until it has docked.
// - A boat whose capacity was taken from an empty bag leaves with the first honey sold to it.
// - The tick cooldown runs also while the keeper is away, so a return starts within one tick.
// - Balls in flight follow the boat they were sent to and are paid by it; one whose boat is gone
//   is paid all the same (SellStream).
#include "buildings/Building.h"
#include "buildings/SellStream.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

class SellBoat;

class BuildingSellBoatsDock : public Building {
  public:
    static constexpr float kBoatChangeDelay = 1;  // seconds from a boat's leave to the next one
    // A loaded boat casts off for the exit point (with what it took on board).
    // Raised by ChangeBoat; nothing in the game answers (the autoplay bot counts boats).
    static inline eng::Event<SellBoat&> boatDeparted;
    // The keeper walked into and out of the dock's zone (the camera looks out over the berth).
    // Raised by Activate; the camera answers.
    static inline eng::Event<BuildingSellBoatsDock&> keeperArrived;
    // Raised by DeActivate; the camera answers.
    static inline eng::Event<BuildingSellBoatsDock&> keeperLeft;

    bool isSelling = false;              // the keeper is in the zone
    eng::Ref<SellBoat> currentSellBoat;  // the boat at, or sailing to, the dock
    std::string sellBoatTemplate = "SellBoat";
    eng::Ref<eng::Object> spawnPoint;       // where new boats appear
    eng::Ref<eng::Object> exitPoint;        // where boats that leave sail to
    eng::Ref<eng::Object> cameraViewPoint;  // where the camera looks while the keeper sells here
    eng::vec3 startPoint{0.0f};             // the docking place: the first boat's position
    bool isBoatArrived = true;              // a boat lies at the dock
    float sellCooldown = 0.1f;              // seconds to the next tick
    int honeyCounter = 0;                   // ticks since the last honey-carrying ball

    void Start() override;
    void Update() override;
    void Activate(eng::Object& activator) override;
    void DeActivate(eng::Object& deActivator) override;
    void OnDestroy() override;
    // Sends the current boat off and calls the next one, after kBoatChangeDelay.
    void NextBoat();
    // The current boat reached the docking place (its `arrived`).
    void BoatArrived();

  private:
    void ChangeBoat();
    // Makes `boat` this dock's: it answers the boat's arrivals from now on.
    void Berth(SellBoat& boat);
    // The current boat's capacity and look from what the keeper carries now.
    void LoadBoat();
    SellStream stream_;
};
