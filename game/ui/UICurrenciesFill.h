#pragma once
// The HUD's bag numbers: honey held and capacity in short form, and a "full" label shown while the
// bag holds its capacity or more.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Object;
class Text;
}  // namespace eng

class UICurrenciesFill : public eng::Component {
  public:
    eng::Ref<eng::Text> currentValueText;
    eng::Ref<eng::Text> maxValueText;
    eng::Ref<eng::Object> fullText;

    void Update() override;

    // The record's honey total and the keeper's bag capacity (0 without a keeper).
    static double Fill();
    static double Capacity();
};
