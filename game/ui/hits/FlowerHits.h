#pragma once
// What the keeper reads of his own hits: the flower he is hitting shows its health as a bar over
// it, and every hit rises from it as a small number (the damage, in the short number form). Only
// the keeper's hits count; a bee's gathering shows nothing here. Listens to Flower::valueChanged
// and Flower::died.
//
// What a designer can rely on:
// - A bar shows from the first hit, follows its flower's health, stays while hits keep coming and
//   kBarSeconds after the last one, and goes at once when its flower dies (the break-up says the
//   rest).
// - At most kBars bars and kNumbers numbers show at once; a new one takes the place of the oldest.
//   All of them are made when the component is built, so a hit creates nothing.
// - They sit on a screen canvas of their own under the HUD's (kSortingOrder), so a bar or a number
//   never covers a HUD button, and they keep one size on screen whatever the camera's distance.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {
class Image;
class Object;
class RectTransform;
class Text;
}  // namespace eng
class Flower;

class FlowerHits : public eng::Component {
  public:
    static constexpr int kBars = 4;
    static constexpr int kNumbers = 8;
    static constexpr float kBarSeconds = 2.0f;     // a bar's stay after its flower's last hit
    static constexpr float kNumberSeconds = 0.9f;  // a number's rise and fade
    static constexpr float kNumberRise = 70.0f;    // canvas units over its life
    static constexpr float kAboveFlower = 2.4f;    // metres over a flower of scale 1: over its blossom
    static constexpr int kSortingOrder = 8;        // under the HUD (10)

    // The flower's bar while it shows, else null.
    const eng::Image* BarOf(const Flower& flower) const;
    int numbersShowing() const;

    void Awake() override;
    void LateUpdate() override;
    // A change of a flower's health by `change` from `changer`; only the keeper's hits show.
    void OnValueChanged(Flower& flower, double change, eng::Object* changer);

  private:
    struct Bar {
        eng::Ref<eng::Image> plate;
        eng::Ref<eng::Image> fill;
        eng::Ref<Flower> flower;
        float left = 0;  // seconds it still shows
    };
    struct Number {
        eng::Ref<eng::Text> text;
        eng::vec3 at{0.0f};  // the world point it rises from
        float age = kNumberSeconds;
        float drift = 0;  // canvas units to the side, so quick hits do not stack on one spot
    };
    void Build();
    Bar& BarFor(Flower& flower);
    // The screen point over `world` in the canvas's units; false when it is behind the camera.
    bool Place(eng::vec3 world, eng::vec2& at) const;
    static eng::vec3 Over(const Flower& flower);

    std::array<Bar, kBars> bars_;
    std::array<Number, kNumbers> numbers_;
    int nextNumber_ = 0;
};

// The canvas with its pools, for the game scene.
FlowerHits& BuildFlowerHits();
