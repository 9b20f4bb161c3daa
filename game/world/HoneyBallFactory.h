#pragma once
// Makes the honey ball of a flower piece that broke off: honey balls are the bees' code, so the
// flower asks through this interface and the bees' side registers the maker
// (bees/HoneyBallMaker.h). With none registered a broken piece gives no ball.
#include <cstdint>

#include "core/Registered.h"

namespace eng {
class Object;
}
class HoneyBall;
class IKeeper;

class HoneyBallFactory : public Registered<HoneyBallFactory> {
  public:
    virtual ~HoneyBallFactory() = default;
    // A ball of `value` honey of that grade on `piece`, for `collector` (may be null);
    // `isCollectable` lets it fly to the keeper on its own.
    virtual HoneyBall& MakeHoneyBall(eng::Object& piece, int32_t currencyLevel, double value,
                                     IKeeper* collector, bool isCollectable) const = 0;
};
