#pragma once
// Sold honey shown as one growing "+ <gold>" over the keeper instead of one text per ball: each
// payment adds to the sum, moves the text to the keeper and pops it; once no payment has come for
// `holdSeconds` the text rises and fades as every floating text does, and the next payment starts
// a new one. Lives on the UI manager's object and uses its floating text template.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

class FloatingInfo;

class SaleTally : public eng::Component {
  public:
    static constexpr float kPopScale = 1.3f;
    static constexpr float kPopSeconds = 0.08f;
    float holdSeconds = 0.8f;

    void Add(double gold, eng::vec3 at);
    double sum() const { return sum_; }
    FloatingInfo* live() const { return live_.get(); }
    void Update() override;

  private:
    eng::Ref<FloatingInfo> live_;
    double sum_ = 0;
    float quiet_ = 0;
};
