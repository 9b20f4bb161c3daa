#pragma once
// The manager protocol: the root ToolBox calls Initialize on every manager, then AfterInit on
// every manager, in its fixed order (frame/ManagerOrder.h). Nothing else calls them.
#include "engine/core/Component.h"

class Manager : public eng::Component {
  public:
    virtual void Initialize() {}
    virtual void AfterInit() {}

    // Whether Singleton<T>::Instance() may make a manager that no scene placed (with its
    // constructor defaults). The game scene places every manager and then turns this off, so
    // from there on a manager asked for and not found is the caller's fault (a checked build
    // stops there). A test or tool that builds part of a scene, or none, leaves it on. A world
    // reset turns it on again.
    static bool MadeOnDemand() { return madeOnDemand_; }
    static void SetMadeOnDemand(bool allowed);

  private:
    static inline bool madeOnDemand_ = true;
};
