#pragma once
// The engine's half of the world check: a pass over the whole world that tests what must hold in
// any frame, for tests, the autoplay bot and developer runs (`--check`) to call between frames.
// The game adds its own half (game/frame/WorldCheck.h). A check stops at the first failure and
// says which object and which field, so that a long run that goes wrong names its first fault.
#include <string>

#include "engine/core/Math.h"

namespace eng {

class Object;

struct CheckResult {
    bool ok = true;
    std::string message;  // empty when ok; else "world check failed: <what>"

    static CheckResult Pass() { return {}; }
    static CheckResult Fail(const std::string& what) { return {false, "world check failed: " + what}; }
};

// Where an object sits, from its root: "WorldDynamic/Island01/Flowers/Flower[12]/Content". A name
// that several siblings share carries its index among them, so the path finds one object.
std::string ObjectPath(const Object& o);

// Empty when every component is finite, else the first one that is not: ".y is nan".
std::string NonFinite(vec3 v);
std::string NonFinite(quat q);
// A number as the check's messages print it ("nan", "-inf", "12.5").
std::string CheckNumber(double v);

// Every live object's transform: local position, rotation and scale, and the world position,
// all finite. Objects are visited depth first from the roots, so the first failure is the one
// highest in its tree (a broken parent before the children it spoils).
CheckResult CheckTransforms();

}  // namespace eng
