#pragma once
#include "frame/Singleton.h"

// Manager whose passes are filled in by its own subsystem; it exists now so that the start-up
// order and the accessor are in place.
class GameManager : public Singleton<GameManager> {};
