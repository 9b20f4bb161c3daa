/*
 * Wraps any signed grade into 1..4: 4 gives 1, -1 gives 4.
 */
#include "balance/GradeLook.h"

int GradeBands(int32_t currencyLevel) {
    return (currencyLevel % kGradeBandKinds + kGradeBandKinds) % kGradeBandKinds + 1;
}
