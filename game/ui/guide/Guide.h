#pragma once
// The first-time guide: one short hint at a time on a card at the bottom of the safe area, with
// the guide's arrow at what it is about, following what the player does (the steps and their
// order: GuideSteps.h). It listens to the gameplay events that tell a step is learnt and looks at
// the world for the moment of each step; gameplay never calls it.
//
// What a designer can rely on:
// - A hint shows from the moment its step's condition holds until the player does what it asks,
//   and goes in the frame he does it; a notice goes after kNoticeSeconds on screen. Either is then
//   learnt for good (GuideSteps.h).
// - Nothing shows for kSettleSeconds after the scene starts or the island changes, nor while the
//   keeper is inside a station's zone (its panel is open), a window or the settings are open or the
//   screen is fading: a hint never covers a button or a window.
// - The card lets every touch through and sits under the boosters and the way home, clear of the
//   HUD's corners; its text wraps to two lines at most.
// - "Too tough" shows when the keeper's hit would take more than kToughSwings swings to fell the
//   flower at full health, once, pointing at that flower.
#include <array>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "ui/guide/GuideSteps.h"

namespace eng {
class Image;
class Object;
class RectTransform;
class Text;
}  // namespace eng
class Bee;
class Building;
class Flower;
class GuidePointer;
class HireBeeButton;

class Guide : public eng::Component {
  public:
    static constexpr float kNoticeSeconds = 5.0f;
    static constexpr float kSettleSeconds = 1.5f;
    static constexpr float kWalkMetres = 2.0f;    // steered this far, he knows how to walk
    static constexpr float kFlowersNear = 10.0f;  // metres: among the flowers
    static constexpr float kWildBeeNear = 15.0f;  // metres: a wild bee worth walking to
    static constexpr double kToughSwings = 25;
    static constexpr float kToughSeconds = 4.0f;  // the tough flower's notice waits this long for its turn
    static constexpr float kLookSeconds = 0.25f;  // how often the world is searched for the targets

    eng::Ref<eng::Image> card;
    eng::Ref<eng::Text> cardText;
    eng::Ref<GuidePointer> pointer;

    // The step on screen now.
    std::optional<GuideStep> showing() const { return showing_; }
    // Reads the learnt steps again after they were forgotten (the settings' "show all hints
    // again" raises GuideSettings::hintsAgain for it).
    void StartOver();
    // The player has shown he knows the step (and, for a step of the harvest loop, the loop's
    // steps before it): learnt for good, and off the screen in this frame.
    void Learn(GuideStep step);

    void Awake() override;
    void LateUpdate() override;

  private:
    bool Wanted(GuideStep step) const;
    bool Blocked() const;
    bool Point(GuideStep step);  // false: the step has nothing to point at now
    void Look();
    void Show(std::optional<GuideStep> step);
    void OnFlowerHit(Flower& flower, double change, eng::Object* changer);

    std::array<bool, kGuideStepCount> learnt_{};
    std::optional<GuideStep> showing_;
    float shownFor_ = 0;   // seconds the step on screen has shown
    float settle_ = kSettleSeconds;
    float lookIn_ = 0;     // seconds to the next search
    float walked_ = 0;     // metres steered
    eng::vec3 lastKeeper_{0.0f};
    bool hadKeeper_ = false;
    int level_ = -1;
    int activeStations_ = 0;
    bool windowOpen_ = false;
    eng::Ref<Flower> nearestFlower_;
    eng::Ref<Flower> toughFlower_;
    float toughLeft_ = 0;
    eng::Ref<Bee> wildBee_;
    eng::Ref<Building> hive_, market_, changer_;
    eng::Ref<HireBeeButton> hireButton_;
    eng::Ref<eng::RectTransform> bagBar_, gradeList_;
};
