#pragma once
// Stands where the game's bridge object stands ("SDKProxy") and writes down what the host says:
// the rewarded outcomes by name, the identity values as "Method=value".
#include <string>
#include <vector>

#include "engine/host/HostMessages.h"

namespace testing_support {

class HostListener : public eng::HostReceiver {
  public:
    std::vector<std::string> got;
    HostListener() {
        for (const char* m : {"_rewardVideoComplete", "_rewardVideoError"})
            OnHostMessage(m, [this, m] { got.push_back(m); });
        for (const char* m : {"GetAppName", "GetChannel", "GetVersion", "GetUserId"})
            OnHostMessage(m, [this, m](const std::string& v) { got.push_back(std::string(m) + "=" + v); });
    }
};

}  // namespace testing_support
