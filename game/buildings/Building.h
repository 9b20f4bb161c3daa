#pragma once
// Base of every station that opens when the keeper walks into its zone (bee hive, markets, island
// changer, hives, pickups). The zone is a trigger volume carried by a BuildingActivator somewhere
// below the building; it calls Activate/DeActivate with the keeper's object.
//
// What a designer can rely on:
// - `hidingObjects` switch on and off at once with the keeper's presence.
// - A panel (`sizableObject` with its contents in `scalableObjects`) always starts folded, whatever
//   size it was built at, and unfolds in two stages of the UI manager's buildingUIAnimationSpeed
//   each (size first, then the contents' scale), and folds in the reverse order. An animation in
//   progress always finishes before the next one starts, so a quick in-and-out still ends folded.
// - Subclasses hook Start, Update, Activate and DeActivate and usually call the base first; a
//   subclass whose Update does not call the base never animates its panel.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {
class Canvas;
class Object;
class RectTransform;
}  // namespace eng

class BuildingActivator;

class Building : public eng::Component {
  public:
    // Raised by Activate (stations, pickups, chests); the camera and the station panels answer.
    static inline eng::Event<Building&> activated;    // after a building became active
    // Raised by DeActivate; the camera and the station panels answer.
    static inline eng::Event<Building&> deActivated;  // after a building became inactive

    std::vector<eng::Ref<eng::Object>> hidingObjects;    // shown only while active
    eng::Ref<eng::RectTransform> sizableObject;          // the panel whose size is animated
    eng::vec2 startSizableObjectSize{0.0f};              // the panel's designed size
    std::vector<eng::Ref<eng::Object>> scalableObjects;  // the panel's contents, scaled 0..1
    eng::Ref<BuildingActivator> buildingActivator;       // its zone; the zone sets it when it wakes
    eng::Ref<eng::Canvas> canvas;  // the world-space surface, found at start

    bool isActive = false;     // the keeper is inside the zone
    bool isAnimating = false;  // an open or close animation runs
    bool isOpen = false;       // the panel is fully open

    void Awake() override;
    void Start() override;
    void Update() override;
    virtual void Activate(eng::Object& activator);
    virtual void DeActivate(eng::Object& deActivator);
    // Second stage of closing; started by a delayed call named "DeSizeObject".
    void DeSizeObject();

    // Seconds of one animation stage (the UI manager's setting).
    static float AnimationStageTime();

  private:
    void Open();
    void Close();
};

// The zone of a building: tells the building when the keeper's body enters or leaves it.
class BuildingActivator : public eng::Component {
  public:
    void Awake() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;
    Building* building() const { return building_.get(); }

  private:
    eng::Ref<Building> building_;  // on the own object or the nearest parent carrying one
};
