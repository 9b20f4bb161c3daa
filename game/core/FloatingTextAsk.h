#pragma once
// The shape of the event through which gameplay asks for a floating reward text: the text, the
// world position it rises from and the icon beside it (empty: the text alone). Gameplay sits below
// the interface, so a class raises an event of its own of this shape and the UI manager makes the
// text.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

using FloatingTextEvent = eng::Event<const std::string&, eng::vec3, const std::string&>;
