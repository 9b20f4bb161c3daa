#pragma once
// The keeper's honey bag. The honey itself lives in the record's currency list; the bag knows the
// capacity, is the one door through which gathered honey enters the record (cut to the free
// space) and draws the fill: a honey mesh whose level eases toward the true fill at one whole bag
// per second and whose colour is that of the last grade that came in.
#include <cstdint>

#include "data/PlayerSettings.h"
#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace eng {
class Object;
}

class HoneyBag : public eng::Component {
  public:
    static constexpr const char* kFinalCurrencyKey = kFinalCurrencyLevel.key;
    static constexpr int kTextureSize = 128;

    int32_t upgradeLevel = 0;       // the record's bagLevel, copied by UpdateBag
    double capacity = 60;           // all grades together
    double absoluteFillAmount = 0;  // honey total / capacity; 0 at or below 0.01
    double currentFillAmount = 0;   // the fill shown
    eng::Ref<eng::Object> honey;    // the honey mesh inside the bag
    eng::MaterialPtr material;      // the honey mesh's own material, taken at start
    double fillRange = 3.7;         // shader value of an empty bag
    double fillShaderValue = 0;
    double honeyTotal = 0;
    eng::DateTime nextTextureUpdate;  // earliest moment of the next colour update
    float textureUpdateInterval = 0.5f;
    int32_t finalCurrencyLevel = 0;  // grade of the honey that came in last (kept in the prefs)
    eng::TexturePtr texture;         // the colour texture last applied

    HoneyBag();
    // Puts honey into the record, up to the free space; records the grade as the last one.
    void AddCurrency(int32_t currencyLevel, double value);
    // Re-reads level and capacity and resizes the bag.
    void UpdateBag();
    // The shader value for a shown fill (10 empty, -10 brimming, else fillRange x (1 - fill)).
    static double FillShaderValueFor(double shownFill, double fillRange);

    void Awake() override;
    void Update() override;

  private:
    void RefreshLook();
    void RememberGrade(int32_t level);

    eng::vec4 textureColor_{0.0f};  // the colour `texture` was made with
};
