#pragma once
#include <cstdint>

// Following: owned and free (wandering near the keeper or gathering). Reserved behaves like
// Following and is never entered. Returning: flying back to deliver. Loaded: carrying honey.
// Wild: not tamed yet.
enum class BeeState : int32_t { Following = 0, Reserved = 1, Returning = 2, Loaded = 3, Wild = 4 };
