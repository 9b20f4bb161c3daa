#pragma once
// The HUD's vertical bag bar: its height is the bag's fill share of the full height (the height of
// the fill-numbers element), split into one coloured segment per grade in proportion to that
// grade's share of the bag. A grade that leaves the bag loses its segment in the same frame.
//
// Colour is not the only cue: each segment's image carries its grade's bands across the bar
// (ui/GradeBandSprite.h), as many as the honey balls of that grade carry, darkening the colour
// under them; the fill numbers over the bar stay readable on them.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class CurrencyUI;
class UICurrenciesFill;

class UICurrentBagFill : public eng::Component {
  public:
    eng::Ref<UICurrenciesFill> uiCurrenciesFill;
    float maxHeight = 0;  // the bar's full height
    std::vector<eng::Ref<CurrencyUI>> currencyUIs;
    std::string currencyUITemplate = "BagSegment";

    void Awake() override;
    void Update() override;
};
