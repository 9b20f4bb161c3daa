#pragma once
// Helper for render components that step once a frame at Stage::Late (after LateUpdate, before
// drawing). The system is added to the current World the first time it is needed and again after
// every World::Reset, so components never register it by hand.
#include <functional>

namespace eng {

class LateSystem {
  public:
    explicit LateSystem(std::function<void()> step) : step_(std::move(step)) {}
    void Ensure();

  private:
    std::function<void()> step_;
    bool hooked_ = false;
    bool added_ = false;
};

}  // namespace eng
