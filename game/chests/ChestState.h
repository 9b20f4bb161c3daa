#pragma once
// Where a bonus chest stands in its life: Unset until it starts, Closed while it can be hit,
// Opened for good once hit (or at the start of a chest already claimed on this island).
#include <cstdint>

enum class ChestState : int32_t { Unset = 0, Closed = 1, Opened = 2 };
