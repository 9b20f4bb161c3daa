#pragma once
// How long one stage of a station panel's opening or closing takes. The designer value belongs to
// the interface's manager, which registers itself as the source; with none a stage takes
// kDefaultSeconds.
#include "core/Registered.h"

class PanelTiming : public Registered<PanelTiming> {
  public:
    static constexpr float kDefaultSeconds = 0.25f;

    virtual ~PanelTiming() = default;
    virtual float PanelStageSeconds() const = 0;
};
