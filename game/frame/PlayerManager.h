#pragma once
#include "core/Singleton.h"

// Has no state; both start-up passes do nothing.
class PlayerManager : public Singleton<PlayerManager> {};
