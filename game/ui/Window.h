#pragma once
// Base of the interface windows (offline income, money reward). UIManager::GetWindow finds them
// by their exact class.
//
// A window that asks the host for a native advertisement keeps a slot of kNativeSlotSize free at
// the bottom of the safe area (engine/ui/NativeAdSlot.h) and lays its panel out in the room
// above it (engine/ui/FitInside.h), so the advertisement never covers one of its buttons.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

inline constexpr eng::vec2 kNativeSlotSize{600.0f, 170.0f};  // screen canvas units
inline constexpr float kWindowMargin = 16.0f;

class Window : public eng::Component {};
