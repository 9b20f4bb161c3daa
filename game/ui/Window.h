#pragma once
// Base of the interface windows (offline income, money reward). UIManager::GetWindow finds them
// by their exact class.
#include "engine/core/Component.h"

class Window : public eng::Component {};
