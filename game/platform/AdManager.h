#pragma once
// The advertisement manager of the start-up passes. Advertisements themselves go through
// AdvManager; this manager's own operation is a stand-in that always succeeds.
#include "core/Singleton.h"

class AdManager : public Singleton<AdManager> {
  public:
    void Initialize() override {}
    void AfterInit() override {}
    bool ShowAdvertisement() { return true; }
};
