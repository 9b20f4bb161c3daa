#pragma once
// The manager protocol: the root ToolBox calls Initialize on every manager, then AfterInit on
// every manager, in its fixed order. Nothing else calls them.
#include "engine/core/Component.h"

class Manager : public eng::Component {
  public:
    virtual void Initialize() {}
    virtual void AfterInit() {}
};
