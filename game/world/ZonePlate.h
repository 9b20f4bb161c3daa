#pragma once
// A text plate that names the current island ("岛屿 3"), or reads "奖励岛" on a bonus island.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Text;
}

class ZonePlate : public eng::Component {
  public:
    eng::Ref<eng::Text> levelText;

    static std::string PlateText(bool bonus, int levelNumber);
    void Start() override;
};
